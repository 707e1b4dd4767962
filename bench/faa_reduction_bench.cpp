// The FAA data reductions at the real size of the FAA files.
//
// Makes full-size FAA files (records of 1531 characters, attendance and remark records)
// in the build folder from the reference data, then times, on the same files in the
// same run:
//   - `wc -l`, the cost of merely reading the file and finding its lines;
//   - the airport and navigation-aid reductions themselves;
//   - the same reductions started from their windows, status pictures included;
// and measures how far the reductions raise the peak memory of the process, on the
// full-size file and on a compact one many times smaller.
//
// Aims: a reduction within 2 x `wc -l`; through its window within 1.5 x the reduction;
// peak memory under 32 MB and the same whatever the size of the file.
//
// Other work on the machine makes single timings wander, so the aims are judged on
// rounds that run `wc -l`, the reduction and the window one right after the other,
// taking the best time of each over the rounds. The peak memory is measured in a fresh
// process of this program for each case, so that nothing run before hides it.
#include "BenchAims.h"
#include "FaaFileWriter.h"
#include "ReferenceData.h"

#include "navdb/FaaReductionWindow.h"
#include "navdb/reduction/AirportReduction.h"
#include "navdb/reduction/NavAidReduction.h"
#include "platform/AppState.h"
#include "platform/FileLists.h"
#include "platform/Services.h"
#include "platform/TestServices.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <tuple>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace trelkin;
using bench::check;
using bench::seconds;

const fs::path kFolder = fs::path(TRELKIN_BINARY_DIR) / "bench-data" / "faa";

struct Inputs {
    fs::path airportsFull = kFolder / "APT.txt";
    fs::path navaidsFull = kFolder / "NAV.txt";
    fs::path airportsCompact = kFolder / "APT-compact.txt";
    fs::path navaidsCompact = kFolder / "NAV-compact.txt";
};
const Inputs kInputs;

// `wc -l file`, its output thrown away.
void wcLines(const fs::path& file) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const std::string path = file.string();
    char* argv[] = {const_cast<char*>("wc"), const_cast<char*>("-l"), const_cast<char*>(path.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "wc", &actions, nullptr, argv, environ) != 0) std::abort();
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) std::abort();
}

// A status line of /proc/self/status in kB, or -1.
long statusKb(const char* key) {
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind(key, 0) == 0) return std::atol(line.c_str() + std::strlen(key));
    return -1;
}

// How far `work` raises the process's peak resident memory above what it used just
// before, in kB; -1 when it cannot be read.
long peakRiseKb(const std::function<void()>& work) {
    const long before = statusKb("VmRSS:");
    work();
    const long peak = statusKb("VmHWM:");
    return before < 0 || peak < 0 ? -1 : peak - before;
}

fs::path output(const char* name) {
    const fs::path folder = kFolder / name;
    fs::create_directories(folder);
    return folder;
}

void runCoreAirports(const fs::path& input) { reduceAirports(input, output("core")); }
void runCoreNavAids(const fs::path& input) { reduceNavAids(input, output("core")); }

// The window of one reduction, pointed at the folder of the files.
class WindowRun {
public:
    WindowRun(FaaReductionWindow* window) : window_(window) {
        window_->show();
        window_->findChild<DirListBox*>("Dir1")->setPath(QString::fromStdString(kFolder.string()));
    }
    void run(const fs::path& input) {
        window_->findChild<QLineEdit*>("Text1")->setText(QString::fromStdString(input.filename().string()));
        window_->findChild<QPushButton*>("Command1")->click();
    }

private:
    std::unique_ptr<FaaReductionWindow> window_;
};

std::unique_ptr<WindowRun> airportWindow, navAidWindow;
RecordingMessages* messages = nullptr;

void BM_WcLines(benchmark::State& state, const fs::path* file) {
    for (auto _ : state) wcLines(*file);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fs::file_size(*file)));
}
void BM_Core(benchmark::State& state, void (*reduce)(const fs::path&), const fs::path* file) {
    for (auto _ : state) reduce(*file);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fs::file_size(*file)));
}
void BM_Window(benchmark::State& state, std::unique_ptr<WindowRun>* window, const fs::path* file) {
    for (auto _ : state) (*window)->run(*file);
    if (!messages->messages.empty()) state.SkipWithError("the window reported an error");
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fs::file_size(*file)));
}

// One case of the memory measurement, run in a process of its own: prints the rise.
int measurePeak(int argc, char** argv) {
    if (argc != 4) return 2;
    const std::string what = argv[2];
    const fs::path file = argv[3];
    QApplication app(argc, argv);
    Services::setMessages(std::make_unique<RecordingMessages>());
    AppState::setProgramFolder(kFolder);
    AppState::makeProgramFolderCurrent();
    long rise = -1;
    if (what == "airports") {
        rise = peakRiseKb([&] { runCoreAirports(file); });
    } else if (what == "navaids") {
        rise = peakRiseKb([&] { runCoreNavAids(file); });
    } else if (what == "airport-window") {
        WindowRun window(new Form620);
        rise = peakRiseKb([&] { window.run(file); });
    } else {
        return 2;
    }
    std::printf("%ld\n", rise);
    return 0;
}

double peakRiseMb(const char* what, const fs::path& file) {
    const std::string command =
        "'" + fs::read_symlink("/proc/self/exe").string() + "' --peak " + what + " '" + file.string() + "'";
    std::FILE* child = popen(command.c_str(), "r");
    if (!child) return -1;
    long kb = -1;
    if (std::fscanf(child, "%ld", &kb) != 1) kb = -1;
    pclose(child);
    return kb < 0 ? -1 : kb / 1024.0;
}

struct Best {
    double wc = 1e9, core = 1e9, window = 1e9;
};

// Rounds of wc -l, the reduction and its window on one file, the best of each.
Best rounds(int count, const fs::path& file, void (*reduce)(const fs::path&), WindowRun& window) {
    Best best;
    for (int i = 0; i < count; ++i) {
        best.wc = std::min(best.wc, seconds([&] { wcLines(file); }));
        best.core = std::min(best.core, seconds([&] { reduce(file); }));
        best.window = std::min(best.window, seconds([&] { window.run(file); }));
    }
    return best;
}

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (argc > 1 && std::string(argv[1]) == "--peak") return measurePeak(argc, argv);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);

    const fs::path shared = TRELKIN_SHARED_DATA;
    if (!fs::exists(shared / "airports.csv")) {
        std::printf("No reference data in %s: nothing to measure.\n", shared.c_str());
        return 0;
    }
    fs::create_directories(kFolder);
    std::printf("Making the FAA files in %s ...\n", kFolder.c_str());
    {
        const auto data = faagen::ReferenceData::load(shared);
        for (const auto& [file, full, airports] :
             {std::tuple{kInputs.airportsFull, true, true}, std::tuple{kInputs.navaidsFull, true, false},
              std::tuple{kInputs.airportsCompact, false, true}, std::tuple{kInputs.navaidsCompact, false, false}}) {
            const auto s = airports ? faagen::writeFaaAirportFile(data, file, {full})
                                    : faagen::writeFaaNavAidFile(data, file, {full});
            std::printf("  %-16s %6ld facilities %8ld lines %10.1f MB\n", file.filename().c_str(), s.facilities,
                        s.lines, static_cast<double>(s.bytes) / 1e6);
        }
    }

    auto recording = std::make_unique<RecordingMessages>();
    messages = recording.get();
    Services::setMessages(std::move(recording));
    AppState::setProgramFolder(kFolder);
    AppState::makeProgramFolderCurrent();
    airportWindow = std::make_unique<WindowRun>(new Form620);
    navAidWindow = std::make_unique<WindowRun>(new Form601);

    const auto unit = benchmark::kMillisecond;
    benchmark::RegisterBenchmark("wc_airports", BM_WcLines, &kInputs.airportsFull)->Unit(unit)->UseRealTime();
    benchmark::RegisterBenchmark("core_airports", BM_Core, &runCoreAirports, &kInputs.airportsFull)
        ->Unit(unit)
        ->UseRealTime();
    benchmark::RegisterBenchmark("window_airports", BM_Window, &airportWindow, &kInputs.airportsFull)
        ->Unit(unit)
        ->UseRealTime();
    benchmark::RegisterBenchmark("wc_navaids", BM_WcLines, &kInputs.navaidsFull)->Unit(unit)->UseRealTime();
    benchmark::RegisterBenchmark("core_navaids", BM_Core, &runCoreNavAids, &kInputs.navaidsFull)
        ->Unit(unit)
        ->UseRealTime();
    benchmark::RegisterBenchmark("window_navaids", BM_Window, &navAidWindow, &kInputs.navaidsFull)
        ->Unit(unit)
        ->UseRealTime();
    benchmark::RunSpecifiedBenchmarks();

    const Best airports = rounds(9, kInputs.airportsFull, runCoreAirports, *airportWindow);
    const Best navaids = rounds(25, kInputs.navaidsFull, runCoreNavAids, *navAidWindow);
    const bool clean = messages->messages.empty();

    const double fullAirports = peakRiseMb("airports", kInputs.airportsFull);
    const double compactAirports = peakRiseMb("airports", kInputs.airportsCompact);
    const double fullNavAids = peakRiseMb("navaids", kInputs.navaidsFull);
    const double compactNavAids = peakRiseMb("navaids", kInputs.navaidsCompact);
    const double windowAirports = peakRiseMb("airport-window", kInputs.airportsFull);

    bool ok = clean;
    std::printf("\nBest of the rounds: airports wc -l %.1f ms, reduction %.1f ms, window %.1f ms;\n"
                "navigation aids wc -l %.1f ms, reduction %.1f ms, window %.1f ms.\n",
                airports.wc * 1e3, airports.core * 1e3, airports.window * 1e3, navaids.wc * 1e3, navaids.core * 1e3,
                navaids.window * 1e3);
    std::printf("Aims:\n");
    ok &= check("airports: reduction / wc -l", airports.core / airports.wc, 2.0);
    ok &= check("airports: through the window / reduction", airports.window / airports.core, 1.5);
    ok &= check("navigation aids: reduction / wc -l", navaids.core / navaids.wc, 2.0);
    ok &= check("navigation aids: through the window / reduction", navaids.window / navaids.core, 1.5);
    if (fullAirports >= 0 && compactAirports >= 0 && fullNavAids >= 0 && compactNavAids >= 0) {
        ok &= check("airports: peak memory rise, full-size file (MB)", fullAirports, 32);
        ok &= check("airports: peak memory rise, compact file (MB)", compactAirports, 32);
        ok &= check("airports: full-size less compact (MB)", fullAirports - compactAirports, 1);
        ok &= check("navigation aids: peak memory rise, full-size file (MB)", fullNavAids, 32);
        ok &= check("navigation aids: full-size less compact (MB)", fullNavAids - compactNavAids, 1);
        ok &= check("airports through the window: peak memory rise (MB)", windowAirports, 32);
    } else {
        std::printf("  (the peak memory cannot be measured here)\n");
    }
    if (!clean) std::printf("  the windows reported an error\n");

    airportWindow.reset();
    navAidWindow.reset();
    Services::reset();
    benchmark::Shutdown();
    return ok ? 0 : 1;
}
