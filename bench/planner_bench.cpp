// The cross-country planner on the shipped database, across the country: New York (JFK)
// to San Francisco (SFO), some 2,600 miles, with the state limit off so that the corridor
// runs through every state on the way. Both passes on, the track files written, the first
// plot drawn, the fuel analysed. Timed on the same files in the same run:
//   - reading data.dat and nav_1.dat once, record by record: what any scan must pay;
//   - the calculation without its window (the toolkit-free steps, the first plot's
//     symbols included);
//   - the calculation through the planner window's "Calculate Parameters", status
//     strips, plot, fuel window and all.
//
// Aims: the calculation under 50 ms, through the window under 200 ms.
//
// Other work on the machine makes single timings wander, so the aims are judged on
// rounds that run the three one right after the other, taking the best time of each.
#include "BenchAims.h"
#include "BenchmarkRuns.h"
#include "ShippedDatabaseBench.h"
#include "WindowBench.h"
#include "common/FileText.h"
#include "common/NavDatabase.h"
#include "common/PlotSymbols.h"
#include "common/Settings.h"
#include "crosscountry/planner/FuelAnalysis.h"
#include "crosscountry/planner/PlannerRun.h"
#include "platform/Services.h"
#include "platform/TestServices.h"
#include "platform/WindowRegistry.h"
#include "support/PilotSettings.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace trelkin;
using bench::check;

const fs::path kFolder = fs::path(TRELKIN_BINARY_DIR) / "bench-data" / "planner";
constexpr const char* kFrom = testing::kNewYork.identifier;
constexpr const char* kTo = "SFO";

RecordingMessages* messages = nullptr;
Form* plannerWindow = nullptr;

// The calculation as the window runs it, without the window: the end points, the route,
// both passes with the first plot's symbols, the fuel and the refuelling candidates.
size_t runCore() {
    const float width = 25;
    const planner::EndPoints ends = planner::findEndPoints(kFolder / planner::kAirportDatabase, kFrom, kTo);
    const planner::Route route = planner::makeRoute(*ends.departure, *ends.destination, DistanceUnit::Statute);
    const planner::CorridorFrame frame = route.frame(width);
    const planner::PassOptions options{false, ends.departure->stateName};
    size_t drawn = 0;
    planner::airportPass(
        kFolder, route, frame, options, {}, [&](const AirportRecord& a, const planner::CorridorPlace& p) {
            drawn += symbols::firstPlotAirport(p.alongTrack, width + p.crossTrackOffset, a.identifier).size();
        });
    symbols::FirstPlotNavAids sides;
    planner::navAidPass(
        kFolder, route, frame, options, {}, [&](const NavAidRecord& n, const planner::CorridorPlace& p) {
            drawn += sides.symbol(p.alongTrack, width + p.crossTrackOffset, n.identifier, n.facilityType, n.frequency)
                         .size();
        });

    planner::EnrouteInputs in;
    in.airspeed = 120;
    in.course = route.course;
    in.distance = route.distance;
    const planner::Enroute enroute = planner::enrouteWind(in);
    const double range = planner::oneHourReserveRange(enroute.groundSpeed, 40, 8);
    const long long stops = planner::refuelStops(route.distance, range);
    const auto candidates = planner::readTrackFile<planner::RefuelCandidateRecord>(kFolder / planner::kRefuelFile);
    for (long long stop = 1; stop <= stops; ++stop) {
        const auto window = planner::stopWindow(stop, range, enroute.groundSpeed);
        drawn += static_cast<size_t>(std::count_if(candidates.begin(), candidates.end(),
                                                   [&](const auto& c) { return window.holds(c.distanceValue()); }));
    }
    return drawn;
}

void runWindow() { plannerWindow->findChild<QPushButton*>("Command1")->click(); }

void prepareFolder() {
    bench::copyShippedFiles(kFolder, {"data.dat", "nav_1.dat"});
    saveSettings(kFolder, prepareSettings(testing::testAircraft("13W"), testing::homeAt(testing::kNewYork)));
}

} // namespace

int main(int argc, char** argv) {
    bench::preferHeadless();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (!bench::shippedFilePresent("data.dat", "database")) return 0;
    prepareFolder();

    messages = bench::startProgram(kFolder);
    plannerWindow = windows().show("Form201");
    plannerWindow->findChild<QCheckBox*>("Check3")->setChecked(false);
    plannerWindow->findChild<QLineEdit*>("Text2")->setText(kTo);

    const size_t drawn = runCore();
    runWindow();
    if (!bench::reportedNothing(*messages, "planner")) return 1;
    size_t kept = 0;
    for (const char* file : {planner::kAirportPlotFile, planner::kNavAidPlotFile}) {
        const std::string content = readWholeFile(kFolder / file);
        kept += static_cast<size_t>(std::count(content.begin(), content.end(), '\n'));
    }
    std::printf("%s to %s: %zu points kept in the track files, %zu drawing commands and candidates.\n", kFrom, kTo,
                kept, drawn);

    const bench::ScanTimes best =
        bench::timeScan(kFolder, "core_planner", runCore, "window_planner", runWindow, messages);
    std::printf("\nBest of the rounds: reading data.dat and nav_1.dat once %.1f ms, calculation %.1f ms, "
                "through the window %.1f ms.\nAims:\n",
                best.read * 1e3, best.core * 1e3, best.window * 1e3);
    bool ok = check("calculation (ms)", best.core * 1e3, 50);
    ok &= check("through the window (ms)", best.window * 1e3, 200);
    return bench::finish(ok, *messages);
}
