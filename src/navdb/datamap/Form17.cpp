/*
 * Builds the data map window and runs its search. Load fills the boxes from the home location and
 * reads the aircraft profile's distance units. "PLOT" finds the centre airport, scales the map
 * around it and runs the airport and navigation-aid passes. Each pass lists every point in range
 * and draws it on the map. The two scratch files are then written together. A click on the map
 * reads those files back to list the points under it, but only while `scratchFilesCurrent_` says
 * they belong to the map shown. Moving the pointer reads out its distance.
 */
#include "navdb/datamap/Form17.h"

#include "common/FileText.h"
#include "common/NumberText.h"
#include "common/PlotSymbols.h"
#include "common/Settings.h"
#include "navdb/datamap/DataMapHandoff.h"
#include "navdb/datamap/DataMapPick.h"
#include "navdb/datamap/DataMapSearch.h"
#include "platform/AppState.h"
#include "platform/Controls.h"
#include "platform/ErrorTrap.h"
#include "platform/Palette.h"
#include "platform/PictureBox.h"
#include "platform/QtText.h"
#include "platform/Services.h"
#include "platform/StatusStrip.h"
#include "platform/SymbolReplay.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>

namespace trelkin {

namespace {

using namespace datamap;

constexpr const char* kLoadMessage = "Possible Data Error; Check Data File";
constexpr const char* kNotFoundMessage = "Identifier Not Found";
constexpr const char* kInputMessage = "Possible Input Error: Please Check Input Values";
// A click on a map whose "PLOT" did not finish: nothing on it can be picked.
constexpr const char* kNothingToPick = "Nothing to Pick: The Last PLOT Did Not Finish";

// The bottom strip steps every kScanStep records, each step a piece kStepPiece long.
constexpr int kScanStep = 25;
constexpr double kStepPiece = 24;
// What the distance box holds until the user types another.
constexpr const char* kDefaultSearchDistance = "50";

constexpr int kMapSide = 6960;
constexpr int kColumn = 7260;
constexpr int kColumnWidth = 2040;

// Clears a result list down to its caution line (creating its window unseen when needed).
void restartList(const char* form) {
    QListWidget* list = dataMapList(form);
    list->clear();
    list->addItem(kCautionLine);
}

} // namespace

Form17::Form17() : Form("Form17", "USA/FAA Data Map ", 9600, 8070) {
    QWidget* c = client();

    map_ = new PictureBox(c, "Picture1", 120, 120, kMapSide, kMapSide);
    map_->setBackColor(bgrColor(kPlotYellow));
    map_->setCursor(Qt::CrossCursor);
    // The first two integers of the signal are dropped; only the map-scaled x and y go on, so
    // picks and read-outs work in the units `setScale` gave.
    connect(map_, &PictureBox::mouseDown, this, [this](int, int, double x, double y) { Picture1_MouseDown(x, y); });
    connect(map_, &PictureBox::mouseMove, this, [this](int, int, double x, double y) { Picture1_MouseMove(x, y); });

    makeLabel(c, "Label1", "Airport ID", kColumn, 120, kColumnWidth, 240);
    airportBox_ = makeTextBox(c, "Text1", "", kColumn, 360, 1500, 315);
    makeLabel(c, "Label2", "Distance", kColumn, 780, kColumnWidth, 240);
    distanceBox_ = makeTextBox(c, "Text2", "", kColumn, 1020, 1500, 315);
    stateLimitedCheck_ = makeCheck(c, "Check1", "State Limited", kColumn, 1500, kColumnWidth, 270);
    airportsCheck_ = makeCheck(c, "Check2", "Airports", kColumn, 1800, kColumnWidth, 270);
    navAidsCheck_ = makeCheck(c, "Check3", "Nav", kColumn, 2100, kColumnWidth, 270);
    auto* plotButton = makeButton(c, "Command1", "PLOT", kColumn, 2520, 1500, 480);
    connect(plotButton, &QPushButton::clicked, this, &Form17::Command1_Click);

    // The compass cross beside the map: north is up.
    const int crossX = kColumn + 750;
    // The vertical bar runs from 3600 to 4800 and the horizontal bar sits at 4200, its middle, so
    // the two cross at their centres.
    new LineControl(c, crossX, 3600, crossX, 4800, paletteColor(0), 2);
    new LineControl(c, crossX - 450, 4200, crossX + 450, 4200, paletteColor(0), 2);
    for (const auto& [name, letter, top] : {std::tuple{"Label3", "N", 3300}, std::tuple{"Label4", "S", 4830}}) {
        QLabel* mark = makeLabel(c, name, letter, crossX - 150, top, 300, 270);
        mark->setAlignment(Qt::AlignCenter);
        setLettering(mark, "MS Sans Serif", 9.75, LetterWeight::Bold);
    }

    auto* searching = makeLabel(c, "Label5", "Searching", kColumn, 5520, kColumnWidth, 240);
    setLettering(searching, "MS Sans Serif", 8.25, LetterWeight::Bold);
    phaseStrip_ = new StatusStrip(c, "Picture3", kColumn, 5790, kColumnWidth, 285);
    phaseStrip_->setForeColor(paletteColor(1));

    // Sits 90 below the map and spans the client width less 120 on each side.
    bottomStrip_ = new StatusStrip(c, "Picture2", 120, 120 + kMapSide + 90, clientWidthTwips() - 240, 285);
    bottomStrip_->setForeColor(paletteColor(4));
    bottomStrip_->setDrawWidth(18);
}

void Form17::load() {
    // Each step keeps its effect when a later one throws: a failed profile read still leaves the
    // airport, distance and checks filled, with `distanceUnits_` unchanged.
    guarded(
        [&] {
            AppState::makeProgramFolderCurrent();
            const HomeLocation home =
                readHomeLocation(AppState::file(kHomeLocationFile), HomeLocation::throughHomePosition);
            airportBox_->setText(qtext(home.departureIdentifier));
            distanceBox_->setText(kDefaultSearchDistance);
            // All three checks start on, so a first "PLOT" searches within the state and finds
            // both airports and navigation aids.
            for (QCheckBox* check : {stateLimitedCheck_, airportsCheck_, navAidsCheck_}) check->setChecked(true);
            const AircraftProfile profile = readAircraftProfile(AppState::file(kAircraftProfileFile));
            distanceUnits_ = profile.distanceUnit();
        },
        [](const std::exception&) { Services::messages().show(kLoadMessage); });
}

void Form17::Command1_Click() {
    WaitCursor hourglass;
    // Cleared before `plot` runs. Any exception or early return inside it therefore leaves clicks
    // blocked; only the end of a full `plot` sets the flag again.
    scratchFilesCurrent_ = false;
    guarded([&] { plot(); }, beepAndShow(kInputMessage));
}

void Form17::plot() {
    AppState::makeProgramFolderCurrent();
    auto airports = RecordReader<AirportRecord>::fromFile(AppState::file(kAirportDatabase));
    SearchSettings settings;
    settings.key = trim(stdtext(airportBox_));
    settings.searchDistance = searchDistanceOf(stdtext(distanceBox_));
    settings.stateLimited = stateLimitedCheck_->isChecked();
    settings.distanceUnits = distanceUnits_;
    const double d = static_cast<double>(settings.searchDistance);
    // The map is a square of 10 + 2d map units. The default distance 50 gives a side of 110, so
    // both axes run from 0 to 110.
    const double side = 10 + 2 * d;

    map_->cls();
    map_->setForeColor(paletteColor(0));
    bottomStrip_->cls();
    phaseStrip_->cls();
    map_->setFillStyle(FillStyle::Solid);
    map_->setScale(0, 0, side, side);
    // Never set back to false, so after a "PLOT" that finds no centre the read-out still works in
    // that plot's new scale.
    mapScaled_ = true;
    map_->setFontName("Small Fonts");
    map_->setFontBold(true);
    map_->setFontSize(5);

    // Both lists drop the last search's lines before anything can fail, so a failed "PLOT" leaves
    // them holding only the caution line.
    restartList(kAirportsForm);
    restartList(kNavAidsForm);

    phaseStrip_->showLine("Identifier");
    std::optional<AirportRecord> centre;
    {
        ScanProgress progress(*bottomStrip_, kScanStep, kExpectedAirports);
        progress.drawPieces(kStepPiece);
        centre = findFirstRecord(airports, settings.key, [&] { progress.step(); });
    }
    // Returns before the scratch files are written, so `scratchFilesCurrent_` stays false and
    // clicks on this map pick nothing.
    if (!centre) {
        Services::messages().show(kNotFoundMessage);
        phaseStrip_->showLine("No APT ID");
        return;
    }
    replaySymbol(*map_, symbols::dataMapCentreAirport(mapCentre(d), centre->cityName));
    const DataMapSearch search(settings, *centre);

    // When "Airports" is unchecked, the file is still rewritten with only this header. It then
    // never carries records around an older centre.
    std::string airportScratch = airportHeaderLine();
    if (airportsCheck_->isChecked()) {
        QListWidget* list = showDataMapList(kAirportsForm);
        bottomStrip_->cls();
        phaseStrip_->showLine("Airports");
        ScanProgress progress(*bottomStrip_, kScanStep, kExpectedAirports);
        progress.drawPieces(kStepPiece);
        airportScratch = airportPass(
            AppState::file(kAirportDatabase), search, [&] { progress.step(); },
            [&](const AirportRecord& airport, const Placement& at) {
                addLines(list, airportListLines(airport, at, settings.unit()));
                // The centre airport's own disc already stands for it.
                if (search.isCentre(airport)) return;
                replaySymbol(*map_, symbols::dataMapAirport(at.point.x, at.point.y, airport.cityName));
            });
    }

    std::string navAidScratch = navAidHeaderLine();
    if (navAidsCheck_->isChecked()) {
        QListWidget* list = showDataMapList(kNavAidsForm);
        // These settings stay on the map for the navigation-aid symbols until the next "PLOT"
        // resets the fill style and font at its start.
        map_->setFillStyle(FillStyle::Transparent);
        map_->setFontSize(6);
        bottomStrip_->cls();
        phaseStrip_->showLine("Nav Aids");
        ScanProgress progress(*bottomStrip_, kScanStep, kExpectedNavAids);
        progress.drawPieces(kStepPiece);
        navAidScratch = navAidPass(
            AppState::file(kNavAidDatabase), search, [&] { progress.step(); },
            [&](const NavAidRecord& aid, const Placement& at) {
                addLines(list, navAidListLines(aid, at, settings.unit()));
                replaySymbol(*map_, symbols::dataMapNavAid(at.point.x, at.point.y, aid.identifier, aid.facilityType,
                                                           aid.frequency));
            });
    }

    // Both files change together, and only once the whole search has succeeded: until
    // then they hold the last search that did, which the click reads again only after
    // this one has finished.
    PendingFile airportFile(AppState::file(kAirportScratchFile), Durability::Scratch);
    PendingFile navAidFile(AppState::file(kNavAidScratchFile), Durability::Scratch);
    airportFile.write(airportScratch);
    navAidFile.write(navAidScratch);
    commitTogether({&airportFile, &navAidFile});
    // The only place the flag turns true again, after both files have been committed.
    scratchFilesCurrent_ = true;

    phaseStrip_->showLine("Done");
    bottomStrip_->cls();
}

void Form17::Picture1_MouseDown(double x, double y) {
    WaitCursor hourglass;
    guarded(
        [&] {
            // A click after a failed "PLOT" writes only to the strip, without a beep or a message
            // box.
            if (!scratchFilesCurrent_) {
                bottomStrip_->showLine(kNothingToPick);
                return;
            }
            AppState::makeProgramFolderCurrent();
            // The checks are read at click time, not as they stood at "PLOT". A kind unchecked
            // since is not picked. A kind checked since finds only the header in its file, so
            // nothing is listed.
            if (airportsCheck_->isChecked()) {
                pickAirports(AppState::file(kAirportScratchFile), x, y, [](const LocalAirportRecord& record) {
                    const auto lines = pickedAirportLines(record);
                    // Lines are added to the local lists without clearing them, so each click's
                    // points gather below the earlier ones.
                    addLines(showDataMapList(kLocalAirportsForm), lines);
                });
            }
            if (navAidsCheck_->isChecked()) {
                pickNavAids(AppState::file(kNavAidScratchFile), x, y, [](const LocalNavAidRecord& record) {
                    const auto lines = pickedNavAidLines(record);
                    addLines(showDataMapList(kLocalNavAidsForm), lines);
                });
            }
        },
        beepOnly);
}

void Form17::Picture1_MouseMove(double x, double y) {
    // Until a "PLOT" has given the map its scale the pointer is in no map units: there is
    // no distance to read out.
    if (!mapScaled_) return;
    // A distance box that holds no number leaves the read-out as it was.
    silently([&] {
        // The distance box is read anew on each move.
        phaseStrip_->showLine(qtext(pointerReadout(stdtext(distanceBox_), x, y, landingsites::unitOf(distanceUnits_))));
    });
}

} // namespace trelkin
