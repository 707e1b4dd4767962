/*
 * Looks up one airport of data.dat by identifier and shows it: the state, city, name, position,
 * elevation and variation in a column of boxes, its runways in a list, and the longest runway's
 * labels and axis in a figure. load fills the identifier from the home location. Command1_Click
 * clears the earlier airport, scans with a progress strip and hands a found record to showAirport,
 * which fills everything and calls drawLongestRunway. A runway-line click sends that line, the
 * facility name and the elevation to the surface calculations, and the density-altitude command
 * sends the elevation on.
 */
#include "navdb/lookup/Form2.h"

#include "common/CompassLine.h"
#include "common/NavDatabase.h"
#include "common/NumberText.h"
#include "common/RunwayList.h"
#include "common/Settings.h"
#include "common/SurfaceLine.h"
#include "flightcomputer/densityaltitude/DensityAltitudeHandoff.h"
#include "navdb/help/HelpWindows.h"
#include "navdb/lookup/SurfaceHandoff.h"
#include "platform/AppState.h"
#include "platform/Controls.h"
#include "platform/ErrorTrap.h"
#include "platform/Palette.h"
#include "platform/PictureBox.h"
#include "platform/QtText.h"
#include "platform/Services.h"
#include "platform/StatusStrip.h"
#include "platform/WindowRegistry.h"

#include <QAction>

#include <initializer_list>
#include <optional>

namespace trelkin {

namespace {

// Each trap has its own message: the load, the lookup and a click on the runway list.
constexpr const char* kLoadMessage = "Possible Data Input Error; Check Data File";
constexpr const char* kLookupMessage = "Unanticipated Error Please Check Input File Data.Dat";
constexpr const char* kSelectionMessage = "Possible Selection Error";
constexpr const char* kNotFound = "Airport ID Not Found";
constexpr const char* kOrientationCaption = "A Runway Orientation";
// The progress strip steps every kScanStep records of the kExpectedAirports it plans for.
constexpr int kScanStep = 30;
constexpr int kExpectedAirports = 5100;

// One row of the stacked box column: the control name, its caption, and the member that receives
// the created box.
struct BoxPlace {
    const char* name;
    const char* caption;
    QLineEdit** box;
};

} // namespace

Form2::Form2() : Form("Form2", "U.S. Airport Data", 10200, 5400, FormStyle{.hasMenu = true}) {
    QWidget* c = client();
    constexpr int kPitch = 420, kBoxHeight = 315;

    makeLabel(c, "Caption_Text1", "Airport ID", 120, 165, 1500, 255);
    identifierBox_ = makeTextBox(c, "Text1", "", 1680, 120, 900, kBoxHeight);
    auto* findButton = makeButton(c, "Command1", "Find Public Airport Data", 2700, 90, 2400, 375);
    connect(findButton, &QPushButton::clicked, this, &Form2::Command1_Click);

    const BoxPlace boxes[] = {{"Text2", "State", &stateBox_},
                              {"Text3", "City", &cityBox_},
                              {"Text4", "Facility Name", &facilityBox_},
                              {"Text6", "Latitude", &latitudeBox_},
                              {"Text7", "Longitude", &longitudeBox_},
                              {"Text8", "Elevation", &elevationBox_},
                              {"Text9", "Magnetic Variation", &variationBox_}};
    // Seven rows from 600 at a 420 pitch put the last box at 3120, ending at 3435, above the
    // status strip at 3660.
    int top = 600;
    for (const BoxPlace& b : boxes) {
        const QString name = b.name;
        // Each caption sits 45 twips below its box's top.
        makeLabel(c, "Caption_" + name, b.caption, 120, top + 45, 1500, 255);
        *b.box = makeTextBox(c, name, "", 1680, top, 3420, kBoxHeight);
        top += kPitch;
    }

    statusStrip_ = new StatusStrip(c, "Picture2", 120, 3660, 4980, 240);
    statusStrip_->setForeColor(paletteColor(1));
    statusStrip_->setDrawWidth(3);
    reminderLabel_ = makeLabel(c, "Label13", "", 120, 4020, 4980, 255);
    setTextColor(reminderLabel_, paletteColor(4));

    // The figure on the right: the drawing, the longest runway's labels and the list.
    figure_ = new PictureBox(c, "Picture1", 5280, 60, 4740, 4560);
    figure_->setBackColor(bgrColor(0x00FFFFC0));
    figureTitle_ = makeLabel(figure_, "Label18", kOrientationCaption, 120, 60, 4500, 255);
    figureTitle_->setAlignment(Qt::AlignHCenter);
    // The drawing stays hidden until drawLongestRunway finds a heading to draw.
    runwayDrawing_ = new PictureBox(figure_, "Picture3", 1470, 360, 1800, 1800);
    runwayDrawing_->setBackColor(Qt::white);
    runwayDrawing_->setForeColor(Qt::black);
    runwayDrawing_->setDrawWidth(3);
    runwayDrawing_->hide();
    directionLabel_ = makeLabel(figure_, "Label14", "", 120, 2220, 4500, 255);
    directionLabel_->setAlignment(Qt::AlignHCenter);
    lengthLabel_ = makeLabel(figure_, "Label6", "", 120, 2490, 2200, 255);
    widthLabel_ = makeLabel(figure_, "Label16", "", 2400, 2490, 2220, 255);
    surfaceLabel_ = makeLabel(figure_, "Label11", "", 120, 2760, 4500, 255);
    surfaceLabel_->setAlignment(Qt::AlignHCenter);
    // These four labels show only for an airport whose runways come as a list.
    for (QLabel* label : {reminderLabel_, lengthLabel_, widthLabel_, surfaceLabel_}) label->hide();
    runwayList_ = makeListBox(figure_, "List1", 120, 3060, 4500, 1380);
    connect(runwayList_, &QListWidget::itemClicked, this, [this] { List1_Click(); });

    // The search and conversions commands ignore a failure to open and show an hourglass while
    // opening.
    addOpeningCommand("khelp", "&Help", "Form55");
    addOpeningCommand("search", "&Search States for Identifier", "Form3", OpenFailure::Ignore, OpenPointer::Hourglass);
    // The density altitude opens with this airport's elevation.
    QAction* densityAltitude = addMenuCommand("dfpge", "&Density Altitude");
    // The command is disabled when the density-altitude window is not registered.
    densityAltitude->setEnabled(windows().isRegistered(densityaltitude::kDensityAltitudeForm));
    connect(densityAltitude, &QAction::triggered, this, &Form2::dfpge_Click);
    addOpeningCommand("bbvbvbv", "&Conversions", "Form20", OpenFailure::Ignore, OpenPointer::Hourglass);
}

// The program folder is made current before the home-location file is read. On any failure the
// load message is shown and the identifier box keeps its text, since it is set only after the read
// succeeds.
void Form2::load() {
    guarded(
        [&] {
            AppState::makeProgramFolderCurrent();
            const HomeLocation home =
                readHomeLocation(AppState::file(kHomeLocationFile), HomeLocation::throughHomePosition);
            identifierBox_->setText(qtext(home.departureIdentifier));
        },
        beepAndShow(kLoadMessage));
}

void Form2::Command1_Click() {
    WaitCursor hourglass;
    guarded(
        [&] {
            AppState::makeProgramFolderCurrent();
            runwayList_->clear();
            auto reader = RecordReader<AirportRecord>::fromFile(AppState::file("data.dat"));
            // The identifier is trimmed, so spaces typed around it do not stop a match.
            const std::string key = trim(stdtext(identifierBox_));

            runwayDrawing_->hide();
            figure_->cls();
            statusStrip_->cls();
            runwayDrawing_->cls();
            for (QLabel* label : {reminderLabel_, surfaceLabel_, widthLabel_, lengthLabel_, directionLabel_}) {
                label->clear();
                label->hide();
            }
            // The count belongs to the airport just shown: an airport without a runway list
            // must not be shown beside the count of the one looked up before it.
            figureTitle_->setText(kOrientationCaption);

            ScanProgress progress(*statusStrip_, kScanStep, kExpectedAirports);
            // Each record findFirstRecord reads steps the progress strip through the callback.
            const auto found = findFirstRecord(reader, key, [&] { progress.step(); });
            if (found) {
                showAirport(*found);
            } else {
                // Nothing of the airport shown before may stay beside the new identifier,
                // or it would read as that airport's data.
                facilityBox_->setText(kNotFound);
                for (QLineEdit* box : {stateBox_, cityBox_, latitudeBox_, longitudeBox_, elevationBox_, variationBox_})
                    box->clear();
            }
            // Done replaces the progress whether or not the identifier was found, and the error
            // path shows it too.
            statusStrip_->showLine("Done");
        },
        [&](const std::exception& error) {
            // beepAndShow builds a handler that is called here at once, so the strip can still be
            // set to Done after the message.
            beepAndShow(kLookupMessage)(error);
            statusStrip_->showLine("Done");
        });
}

// Two tests split the runway item. holdsNoRunway alone decides whether a direction is named and
// drawn; holdsRunwayList decides whether the list, labels and count are filled.
void Form2::showAirport(const AirportRecord& airport) {
    std::string identification, length, width, surface;
    // An airport without runways (its list the bare count 0) has no runway to name or
    // draw: a runway "0" would read as a north-south runway.
    const bool runwayShown = !holdsNoRunway(airport.runwayIds);
    if (holdsRunwayList(airport.runwayIds)) {
        const RunwayList runways =
            splitRunwayLists(airport.runwayIds, airport.runwayLengths, airport.runwayWidths, airport.runwaySurfaces);
        // One list line per runway, with its length, width and surface.
        for (int i = 1; i <= runways.count; ++i) {
            const auto r = static_cast<size_t>(i);
            runwayList_->addItem(qtext("Rwy = " + runways.ids[r] + "  Length = " + runways.lengths[r] +
                                       "  Width = " + runways.widths[r] + "  " + runways.surfaces[r]));
        }
        // longestRunway gives the position, in the split lists, of the runway whose labels are
        // shown.
        const auto longest = static_cast<size_t>(longestRunway(runways));
        // Only a runway with some length is named; otherwise the labels stay blank.
        if (runways.count > 0 && parseSingle(runways.lengths[longest]) > 0) {
            identification = runways.ids[longest];
            length = runways.lengths[longest];
            width = runways.widths[longest];
            surface = runways.surfaces[longest];
        }
        reminderLabel_->setText("Remember to Always Check Airport Directory");
        lengthLabel_->setText(qtext("Runway Length " + length));
        widthLabel_->setText(qtext("Runway Width " + width));
        surfaceLabel_->setText(qtext(surface));
        // The title counts every runway, so three runways give "Longest Runway of 3 Runways
        // Shown".
        figureTitle_->setText(qtext("Longest Runway of " + std::to_string(runways.count) + " Runways Shown"));
        for (QLabel* label : {reminderLabel_, lengthLabel_, widthLabel_, surfaceLabel_}) label->show();
    } else {
        // No list to split ("H1", or the bare 0 of an airport without runways): the item
        // itself names the runway.
        identification = airport.runwayIds;
    }

    stateBox_->setText(qtext(airport.stateName));
    cityBox_->setText(qtext(airport.cityName));
    facilityBox_->setText(qtext(airport.facilityName));
    if (runwayShown) {
        // Only the exact item H1 reads as a helipad; any other identification gets the direction
        // caption.
        directionLabel_->setText(identification == "H1" ? QString("Heli Pad")
                                                        : qtext(identification + " - Direction of Longest Runway"));
        directionLabel_->show();
    }
    latitudeBox_->setText(qtext(airport.latitude));
    longitudeBox_->setText(qtext(airport.longitude));
    elevationBox_->setText(qtext(airport.elevation));
    variationBox_->setText(qtext(airport.magneticVariation));

    if (runwayShown) drawLongestRunway(identification);
}

void Form2::drawLongestRunway(const std::string& identification) {
    // A designation that names no direction (the water lane "ALL/WAY") has no axis: the
    // airport is shown as found and the drawing stays hidden.
    const std::optional<double> heading = readableRunwayHeading(identification);
    if (!heading) return;
    // The drawing uses a 0 to 100 frame on both axes, and the old axis is cleared before the new
    // one is drawn.
    runwayDrawing_->setScale(0, 0, 100, 100);
    const CompassSegment axis = compassLine(*heading, 25);
    runwayDrawing_->cls();
    runwayDrawing_->show();
    runwayDrawing_->line(axis.x1, axis.y1, axis.x2, axis.y2);
}

void Form2::List1_Click() {
    WaitCursor hourglass;
    guarded(
        [&] {
            QListWidgetItem* item = runwayList_->currentItem();
            // require throws when nothing is selected, so the trap below shows the selection
            // message instead of handing an empty line on.
            require(item != nullptr, "no line selected");
            const QString line = item->text();
            statusStrip_->showLine(line);
            // This list belongs to one airport, so its name and elevation go along with
            // whichever runway is clicked.
            SurfaceHandoffValues values;
            values.title = facilityBox_->text();
            values.elevation = elevationBox_->text();
            if (line.contains("Rwy = ")) {
                // A runway that names no direction (a helipad, a water lane) leaves the
                // runway box empty.
                values.runway = qtext(runwayNumberOfLine(stdtext(line)));
                values.opens = true;
            }
            handToSurfaceCalculations(values);
        },
        [](const std::exception&) { Services::messages().show(kSelectionMessage); });
}

void Form2::dfpge_Click() {
    WaitCursor hourglass;
    // An elevation box without a number opens nothing and says nothing.
    silently([&] {
        // The box is read as a single and written back by formatSingle, so the density altitude
        // window gets the number in that form rather than the text as typed.
        const float elevation = parseSingle(trim(stdtext(elevationBox_)));
        densityaltitude::handElevationToDensityAltitude(qtext(formatSingle(elevation)));
    });
}

// The help text, opened by the Help command of "U.S. Airport Data".
Form55::Form55() : Form("Form55", "Help - Public Airports", 5400, 2700, FormStyle{.background = Qt::white}) {
    helpText(
        this,
        "This function searches the data base and lists information for a given airport identifier.  Information "
        "associated with the longest runway direction is shown on the figure on the right side of the form.  All of "
        "the identifier's runways are listed also on the bottom of this figure.  Selecting the runway in this list "
        "allows one to calculate the density altitude and runway cross wind component for the selected runway.  "
        "Runways that begin with an H e.g. H1 are Helipads.");
}

} // namespace trelkin
