// Start-up: from process start to the main window shown (offscreen), beside a minimal Qt
// Widgets program (one window, one button) measured the same way in the same run.
//
// Aim: start-up at most 1.5 x the minimal program's, judged two ways:
//   - wall clock, the median of rounds that run the two programs one right after the
//     other, so that other work on the machine weighs on both alike;
//   - instructions of the main thread, counted by callgrind when valgrind is installed:
//     the same on a busy machine as on an idle one. The instructions of all threads are
//     printed beside them: the work begun on worker threads does not count against the
//     main thread, but it is work all the same.
#include "BenchAims.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using trelkin::bench::check;

struct Program {
    std::string path;
    std::vector<std::string> arguments;
};

const Program kMinimal{std::string(TRELKIN_BINARY_DIR) + "/bench/startup_probe_minimal", {}};
const Program kTrelkin{std::string(TRELKIN_BINARY_DIR) + "/bench/startup_probe_trelkin", {TRELKIN_PROGRAM_DIR}};

// Runs `command` to its end with its output thrown away; false when it could not run or failed.
bool run(std::vector<std::string> command) {
    std::vector<char*> argv;
    for (std::string& word : command) argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const bool spawned = posix_spawnp(&pid, argv[0], &quiet, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&quiet);
    if (!spawned) return false;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::vector<std::string> commandOf(const Program& program) {
    std::vector<std::string> command{program.path};
    command.insert(command.end(), program.arguments.begin(), program.arguments.end());
    return command;
}

// Seconds from spawning the program to its end; nothing when it failed.
std::optional<double> timeOnce(const Program& program) {
    const auto start = std::chrono::steady_clock::now();
    if (!run(commandOf(program))) return std::nullopt;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void timeProgram(benchmark::State& state, const Program& program) {
    for (auto _ : state) {
        const auto seconds = timeOnce(program);
        if (!seconds) {
            state.SkipWithError(("could not run " + program.path).c_str());
            break;
        }
        state.SetIterationTime(*seconds);
    }
}

void BM_MinimalQtWindow(benchmark::State& state) { timeProgram(state, kMinimal); }
void BM_TrelkinToMainWindow(benchmark::State& state) { timeProgram(state, kTrelkin); }

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Instructions {
    double mainThread = 0;
    double allThreads = 0;
};

// The instructions the program runs, counted by callgrind thread by thread; nothing when
// valgrind is not installed.
std::optional<Instructions> countInstructions(const Program& program, const fs::path& folder) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::vector<std::string> command{"valgrind", "--tool=callgrind", "--separate-threads=yes",
                                     "--callgrind-out-file=" + (folder / "count").string()};
    const std::vector<std::string> programCommand = commandOf(program);
    command.insert(command.end(), programCommand.begin(), programCommand.end());
    if (!run(command)) return std::nullopt;
    // One file per thread, the main thread's ending in "-01", each with a line
    // "summary: <instructions>".
    Instructions counted;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::ifstream file(entry.path());
        std::string line;
        while (std::getline(file, line)) {
            if (line.rfind("summary: ", 0) != 0) continue;
            const double count = std::stod(line.substr(9));
            counted.allThreads += count;
            if (entry.path().filename().string().ends_with("-01")) counted.mainThread = count;
            break;
        }
    }
    return counted;
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    benchmark::Initialize(&argc, argv);
    const auto unit = benchmark::kMillisecond;
    benchmark::RegisterBenchmark("minimal_qt_window", BM_MinimalQtWindow)->UseManualTime()->Unit(unit)->Iterations(20);
    benchmark::RegisterBenchmark("trelkin_to_main_window", BM_TrelkinToMainWindow)
        ->UseManualTime()
        ->Unit(unit)
        ->Iterations(20);
    benchmark::RunSpecifiedBenchmarks();

    std::vector<double> minimal;
    std::vector<double> trelkin;
    for (int round = 0; round < 30; ++round) {
        const auto minimalSeconds = timeOnce(kMinimal);
        const auto trelkinSeconds = timeOnce(kTrelkin);
        if (!minimalSeconds || !trelkinSeconds) {
            std::printf("A start-up probe failed to run.\n");
            return 1;
        }
        minimal.push_back(*minimalSeconds);
        trelkin.push_back(*trelkinSeconds);
    }
    const double wallClock = median(trelkin) / median(minimal);
    std::printf("\nWall clock over 30 rounds: Trelkin+ median %.1f ms (best %.1f), minimal Qt program median %.1f ms "
                "(best %.1f).\n",
                median(trelkin) * 1e3, *std::min_element(trelkin.begin(), trelkin.end()) * 1e3, median(minimal) * 1e3,
                *std::min_element(minimal.begin(), minimal.end()) * 1e3);

    const fs::path counts = fs::path(TRELKIN_BINARY_DIR) / "bench-data" / "startup-instructions";
    const auto minimalCount = countInstructions(kMinimal, counts / "minimal");
    const auto trelkinCount = countInstructions(kTrelkin, counts / "trelkin");
    if (minimalCount && trelkinCount)
        std::printf("Instructions (callgrind): Trelkin+ main thread %.1f M, all threads %.1f M; minimal Qt program "
                    "main thread %.1f M, all threads %.1f M; all threads %.2f x.\n",
                    trelkinCount->mainThread / 1e6, trelkinCount->allThreads / 1e6, minimalCount->mainThread / 1e6,
                    minimalCount->allThreads / 1e6, trelkinCount->allThreads / minimalCount->allThreads);
    else
        std::printf("No instruction count: valgrind is not installed.\n");

    std::printf("Aim, Trelkin+ start-up as a multiple of the minimal Qt program's:\n");
    bool ok = check("wall clock, median of the rounds", wallClock, 1.5);
    if (minimalCount && trelkinCount)
        ok &= check("instructions of the main thread", trelkinCount->mainThread / minimalCount->mainThread, 1.5);
    benchmark::Shutdown();
    return ok ? 0 : 1;
}
