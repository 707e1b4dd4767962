// The local landing-site searches on the shipped database, 50 miles around Boise (BOI,
// two passes over data.dat: the centre airport, then the search) and around the city of
// Twin Falls, Idaho (one pass), both limited to Idaho. Timed on the same files in the
// same run:
//   - the search without its window: the scan, the list lines, the plot positions and
//     the scratch file tandrok.tmp written;
//   - each search through its button on the search window: progress strips, result
//     list, plot, scratch file, nearest airport.
//
// Aim: each search through the window under 30 ms.
//
// Other work on the machine makes single timings wander, so the aim is judged on rounds
// that run the four one right after the other, taking the best time of each.
#include "BenchAims.h"
#include "BenchmarkRuns.h"
#include "WindowBench.h"
#include "common/FileText.h"
#include "common/NavDatabase.h"
#include "common/Settings.h"
#include "navdb/landingsites/LandingSites.h"
#include "platform/Services.h"
#include "platform/TestServices.h"
#include "platform/WindowRegistry.h"
#include "support/PilotSettings.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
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
using trelkin::bench::check;
using namespace trelkin::landingsites;

const fs::path kFolder = fs::path(TRELKIN_BINARY_DIR) / "bench-data" / "landing-sites";
constexpr const char* kAirport = testing::kBoise.identifier;
constexpr const char* kCity = "TWIN FALLS";
constexpr const char* kCityLatitude = "42-33-46.6919N";
constexpr const char* kCityLongitude = "114-27-39.1319W";
constexpr const char* kState = "IDAHO";

RecordingMessages* messages = nullptr;
Form* searchWindow = nullptr;

// One search without the window: what it lists, where it draws, what it keeps.
size_t runCore(Search kind) {
    const fs::path database = kFolder / "data.dat";
    SearchSettings search;
    search.searchDistance = 50;
    search.distanceUnits = DistanceUnit::Statute;
    search.stateLimit = kState;
    if (kind == Search::AroundAirport) {
        auto first = RecordReader<AirportRecord>::fromFile(database);
        const auto centre = findFirstRecord(first, kAirport);
        search.centre = parsePosition(centre->latitude, centre->longitude);
    } else {
        search.centre = parsePosition(kCityLatitude, kCityLongitude);
    }
    SearchTally tally(kind, kind == Search::AroundAirport ? kAirport : "");
    size_t work = 0;
    auto airports = RecordReader<AirportRecord>::fromFile(database);
    scanAirports(airports, search, {}, [&](const LocalAirportRecord& r) {
        work += airportBlock(r, kind, unitWord(search.distanceUnits)).size();
        const PlotPoint at = plotPosition(search.searchDistance, std::stod(r.trueCourse), std::stod(r.distance));
        work += at.x > 0 ? 1 : 0;
        tally.add(r);
    });
    writeFileAtomically(kFolder / kScratchFile, tally.scratchText());
    return work + static_cast<size_t>(tally.count());
}

void press(const char* button) { searchWindow->findChild<QPushButton*>(button)->click(); }
void runAirportWindow() { press("Command1"); }
void runCityWindow() { press("Command2"); }

void prepareFolder() {
    bench::copyShippedFiles(kFolder, {"data.dat", "state.dat"});
    testing::saveBoisePreferences(kFolder, {});
}

// The headless platform says on every raise that it cannot raise windows; that is no news.
void quietHeadlessNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith("This plugin does not support")) return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

int main(int argc, char** argv) {
    bench::preferHeadless();
    qInstallMessageHandler(quietHeadlessNotes);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (!bench::shippedFilePresent("data.dat", "database")) return 0;
    prepareFolder();

    messages = bench::startProgram(kFolder);
    searchWindow = windows().show("Form7");
    auto box = [](const char* name) { return searchWindow->findChild<QLineEdit*>(name); };
    box("Text7")->setText(kCity);
    box("Text8")->setText(kCityLatitude);
    box("Text9")->setText(kCityLongitude);
    box("Text11")->setText(kState);

    runAirportWindow();
    const QString aroundAirport = box("Text3")->text() + " airports, nearest " + box("Text4")->text();
    runCityWindow();
    const QString aroundCity = box("Text3")->text() + " airports, nearest " + box("Text4")->text();
    if (!bench::reportedNothing(*messages, "search")) return 1;
    std::printf("Around %s: %s. Around %s: %s. Core: %zu and %zu lines and points.\n", kAirport,
                qPrintable(aroundAirport), kCity, qPrintable(aroundCity), runCore(Search::AroundAirport),
                runCore(Search::AroundPosition));

    bench::registerRun("core_search_around_airport", [] { return runCore(Search::AroundAirport); });
    bench::registerRun("core_search_around_city", [] { return runCore(Search::AroundPosition); });
    bench::registerWindowRun("window_search_around_airport", runAirportWindow, messages);
    bench::registerWindowRun("window_search_around_city", runCityWindow, messages);
    benchmark::RunSpecifiedBenchmarks();

    const std::vector<double> best =
        bench::bestOfRounds(15, {[] { runCore(Search::AroundAirport); }, [] { runCore(Search::AroundPosition); },
                                 runAirportWindow, runCityWindow});
    const double coreAirport = best[0];
    const double coreCity = best[1];
    const double windowAirport = best[2];
    const double windowCity = best[3];
    std::printf("\nBest of the rounds: without the window %.1f ms around the airport, %.1f ms around the city; "
                "through the window %.1f ms and %.1f ms.\nAims:\n",
                coreAirport * 1e3, coreCity * 1e3, windowAirport * 1e3, windowCity * 1e3);
    bool ok = check("search around the airport, through the window (ms)", windowAirport * 1e3, 30);
    ok &= check("search around the city, through the window (ms)", windowCity * 1e3, 30);
    return bench::finish(ok, *messages);
}
