// The data map's "PLOT" on the shipped database around Atlanta (ATL), 50 miles, both
// passes on, the state limit off. Timed on the same files in the same run:
//   - reading data.dat and nav_1.dat once, record by record: what any scan must pay;
//   - the search without its window: the centre airport, both passes with their list
//     lines, symbols and scratch records;
//   - "PLOT" itself through the data map window: status strips, map, both lists and the
//     scratch files written.
//
// Aim: "PLOT" under 30 ms.
//
// Other work on the machine makes single timings wander, so the aim is judged on rounds
// that run the three one right after the other, taking the best time of each.
#include "BenchAims.h"
#include "BenchmarkRuns.h"
#include "ShippedDatabaseBench.h"
#include "WindowBench.h"
#include "common/FileText.h"
#include "common/NavDatabase.h"
#include "common/PlotSymbols.h"
#include "common/Settings.h"
#include "navdb/datamap/DataMapSearch.h"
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

const fs::path kFolder = fs::path(TRELKIN_BINARY_DIR) / "bench-data" / "datamap";
constexpr const char* kCentre = testing::kAtlanta.identifier;
constexpr float kSearchDistance = 50;

RecordingMessages* messages = nullptr;
Form* mapWindow = nullptr;

// The search as the window runs it, without the window.
size_t runCore() {
    using namespace datamap;
    SearchSettings settings;
    settings.key = kCentre;
    settings.searchDistance = kSearchDistance;
    settings.stateLimited = false;
    settings.distanceUnits = DistanceUnit::Statute;
    const auto centre = findCentreAirport(kFolder / kAirportDatabase, settings.key);
    const DataMapSearch search(settings, *centre);
    size_t work = symbols::dataMapCentreAirport(mapCentre(kSearchDistance), centre->cityName).size();
    work += airportPass(kFolder / kAirportDatabase, search, {}, [&](const AirportRecord& a, const Placement& at) {
                work += airportListLines(a, at, settings.unit()).size();
                work += symbols::dataMapAirport(at.point.x, at.point.y, a.cityName).size();
            }).size();
    work += navAidPass(kFolder / kNavAidDatabase, search, {}, [&](const NavAidRecord& n, const Placement& at) {
                work += navAidListLines(n, at, settings.unit()).size();
                work +=
                    symbols::dataMapNavAid(at.point.x, at.point.y, n.identifier, n.facilityType, n.frequency).size();
            }).size();
    return work;
}

void runWindow() { mapWindow->findChild<QPushButton*>("Command1")->click(); }

void prepareFolder() {
    bench::copyShippedFiles(kFolder, {"data.dat", "nav_1.dat"});
    saveSettings(kFolder, prepareSettings(testing::testAircraft("5W"), testing::homeAt(testing::kAtlanta)));
}

size_t lines(const char* file) {
    const std::string content = readWholeFile(kFolder / file);
    return static_cast<size_t>(std::count(content.begin(), content.end(), '\n'));
}

} // namespace

int main(int argc, char** argv) {
    bench::preferHeadless();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (!bench::shippedFilePresent("data.dat", "database")) return 0;
    prepareFolder();

    messages = bench::startProgram(kFolder);
    mapWindow = windows().show("Form17");
    mapWindow->findChild<QCheckBox*>("Check1")->setChecked(false);

    const size_t work = runCore();
    runWindow();
    if (!bench::reportedNothing(*messages, "data map")) return 1;
    std::printf("%s at %.0f miles: %zu airports and %zu navigation aids (%zu lines, commands and bytes made).\n",
                kCentre, static_cast<double>(kSearchDistance), lines(datamap::kAirportScratchFile) - 1,
                lines(datamap::kNavAidScratchFile) - 1, work);

    const bench::ScanTimes best = bench::timeScan(kFolder, "core_search", runCore, "window_plot", runWindow, messages);
    std::printf("\nBest of the rounds: reading data.dat and nav_1.dat once %.1f ms, search %.1f ms, "
                "\"PLOT\" through the window %.1f ms.\nAim:\n",
                best.read * 1e3, best.core * 1e3, best.window * 1e3);
    const bool ok = bench::check("\"PLOT\", both passes (ms)", best.window * 1e3, 30);
    return bench::finish(ok, *messages);
}
