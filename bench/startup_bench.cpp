// Start-up time: from process start to the main window shown (offscreen), beside a
// minimal Qt Widgets program measured the same way in the same run. Target: at most 1.5 x.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <spawn.h>
#include <string>
#include <sys/wait.h>

extern char** environ;

namespace {

double runOnce(const std::string& program, const std::string& argument) {
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    std::string prog = program, arg = argument;
    char* argv[] = {prog.data(), arg.empty() ? nullptr : arg.data(), nullptr};
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void timeProcess(benchmark::State& state, const std::string& program, const std::string& argument) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    for (auto _ : state) {
        const double seconds = runOnce(program, argument);
        if (seconds < 0) {
            state.SkipWithError(("could not run " + program).c_str());
            break;
        }
        state.SetIterationTime(seconds);
    }
}

void BM_MinimalQtWindow(benchmark::State& state) {
    timeProcess(state, std::string(TRELKIN_BINARY_DIR) + "/bench/startup_probe_minimal", "");
}

void BM_TrelkinToMainWindow(benchmark::State& state) {
    timeProcess(state, std::string(TRELKIN_BINARY_DIR) + "/bench/startup_probe_trelkin", TRELKIN_PROGRAM_DIR);
}

} // namespace

BENCHMARK(BM_MinimalQtWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_TrelkinToMainWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_MAIN();
