// The US macro map's "Map Background" for the lower 48 states, on the shipped outline
// (some 10,300 dots). Timed in the same run:
//   - reading st48_1.dat and taking every pair apart, without drawing: what any drawing
//     of the outline must pay;
//   - the click on "Map Background" through the window, from the click to the last dot
//     drawn and the status strips filled.
//
// Aim: from the click to the last dot under 30 ms.
//
// Other work on the machine makes single timings wander, so the aim is judged on rounds
// that run both one right after the other, taking the best time of each.
#include "BenchAims.h"
#include "BenchmarkRuns.h"
#include "WindowBench.h"
#include "common/FileText.h"
#include "common/Settings.h"
#include "crosscountry/macromap/MacroMap.h"
#include "platform/PictureBox.h"
#include "platform/Services.h"
#include "platform/TestServices.h"
#include "platform/WindowRegistry.h"

#include <QApplication>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace trelkin;
using bench::check;

const fs::path kFolder = fs::path(TRELKIN_BINARY_DIR) / "bench-data" / "macromap";

RecordingMessages* messages = nullptr;
Form* mapWindow = nullptr;

double readOutline() {
    macromap::OutlineDots dots(readWholeFile(kFolder / macromap::kLower48.file));
    macromap::TenthMarks marks(dots.pointCount());
    double sum = 0;
    while (!dots.atEnd()) {
        const macromap::Dot dot = dots.next();
        sum += dot.longitude + dot.latitude;
        if (const auto percent = marks.step()) sum += *percent;
    }
    return sum;
}

void clickMapBackground() { mapWindow->findChild<QPushButton*>("Command1")->click(); }

void BM_MapBackground(benchmark::State& state) {
    for (auto _ : state) clickMapBackground();
    if (!messages->messages.empty() || messages->beeps != 0) state.SkipWithError("the map reported an error");
}

void prepareFolder() {
    bench::copyShippedFiles(kFolder, {macromap::kLower48.file});
    AircraftProfile profile;
    profile.cruiseSpeed = "120";
    writeFileAtomically(kFolder / kAircraftProfileFile, profile.line());
}

} // namespace

int main(int argc, char** argv) {
    bench::preferHeadless();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (!bench::shippedFilePresent(macromap::kLower48.file, "outline")) return 0;
    prepareFolder();

    messages = bench::startProgram(kFolder);
    mapWindow = windows().show("Form800");

    clickMapBackground();
    if (!messages->messages.empty() || messages->beeps != 0) {
        std::printf("The map reported an error: %s\n", messages->texts().join("; ").toStdString().c_str());
        return 1;
    }
    const auto* map = mapWindow->findChild<PictureBox*>("Picture1");
    const auto dots = std::count_if(map->calls().begin(), map->calls().end(),
                                    [](const DrawCall& call) { return call.kind == DrawCall::Kind::Print; });
    std::printf("Lower 48 states: %td dots drawn.\n", dots);

    bench::registerRun("read_outline", readOutline);
    benchmark::RegisterBenchmark("map_background_lower48", BM_MapBackground)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RunSpecifiedBenchmarks();

    const std::vector<double> best = bench::bestOfRounds(15, {[] { readOutline(); }, clickMapBackground});
    const double read = best[0];
    const double window = best[1];
    std::printf("\nBest of the rounds: reading st48_1.dat %.1f ms, \"Map Background\" %.1f ms.\nAim:\n", read * 1e3,
                window * 1e3);
    bool ok = messages->messages.empty() && messages->beeps == 0;
    ok &= check("click to the last dot drawn (ms)", window * 1e3, 30);
    if (messages->beeps != 0) std::printf("  the map reported an error\n");

    bench::stopProgram();
    benchmark::Shutdown();
    return ok ? 0 : 1;
}
