#include "navdb/editors/form301.h"

#include "common/NavDatabase.h"
#include "platform/AppState.h"
#include "platform/Controls.h"
#include "platform/ErrorTrap.h"
#include "platform/QtText.h"
#include "platform/StatusStrip.h"
#include "platform/WindowRegistry.h"

namespace trelkin {

namespace {

constexpr const char* kDataMessage = "Possible Data Error Check File Data.Dat";
// An update or delete with no airport in the boxes to change, or of an airport whose line
// in data.dat is no longer the one found.
constexpr const char* kNothingShown = "No Airport Shown Use Identifier Search First Change Not Made";
constexpr const char* kChangedSinceSearch = "Airport Data Changed Since Search Change Not Made";
// The progress strip steps every kScanStep records of the kExpectedAirports it plans for.
constexpr int kScanStep = 25;
constexpr int kExpectedAirports = 5100;

// The boxes of the record, at their Text numbers.
enum Box : int {
    kIdentifierBox = 2,
    kStateBox = 3,
    kCityBox = 4,
    kNameBox = 5,
    kLatitudeBox = 6,
    kLongitudeBox = 7,
    kElevationBox = 8,
    kVariationBox = 9,
    kRunwayIdsBox = 10,
    kRunwayLengthsBox = 11,
    kRunwayWidthsBox = 12,
    kRunwaySurfacesBox = 13,
};

const EditorLayout kLayout{
    "AIRPORT DATA BASE INFORMATION UPDATE",
    {
        {"ID, State and City", {kIdentifierBox, kStateBox, kCityBox}},
        {"Name", {kNameBox}},
        {"Latitude, Longitude and Magnetic Variation", {kLatitudeBox, kLongitudeBox, kVariationBox}},
        {"Run Way Direction and Elevation", {kRunwayIdsBox, kElevationBox}},
        {"Run Way Length, Width and Condition", {kRunwayLengthsBox, kRunwayWidthsBox, kRunwaySurfacesBox}},
    },
    {{"Command5", "Up Date Airport Data"}, {"Command4", "Add Airport Data"}, {"Command3", "Delete Airport Data", true}},
    "CAUTION: make a backup copy of the files data.dat, apt_2.dat, nav_1.dat and nav_2.dat before you change the "
    "data base.  The program's functions need the data base in the FAA's character format: follow the format of an "
    "existing record, such as BOI, SUN or 0S5.  Type all data in capital letters and spell cities and states out in "
    "full.",
};

} // namespace

form301::form301() : RecordEditorForm("form301", "Update Airport Information", kLayout, MenuBar::With) {
    connect(control<QPushButton>("Command1"), &QPushButton::clicked, this, &form301::Command1_Click);
    connect(control<QPushButton>("Command5"), &QPushButton::clicked, this, &form301::Command5_Click);
    connect(control<QPushButton>("Command4"), &QPushButton::clicked, this, &form301::Command4_Click);
    connect(control<QPushButton>("Command3"), &QPushButton::clicked, this, &form301::Command3_Click);

    // The coordinate format help belongs to the landing sites and may not be there yet.
    addOpeningCommand("lalalalala", "Help - &Lat/Long Input", "Form49", OpenFailure::Beep);
    addOpeningCommand("lwoifo", "Help - &Airport Data Input", "Form50", OpenFailure::Beep);
}

AirportRecord form301::fromBoxes(BoxText boxText) const {
    const auto text = [&](Box box) { return boxText == BoxText::Trimmed ? trimmed(box) : typed(box); };
    AirportRecord airport;
    airport.identifier = text(kIdentifierBox);
    airport.stateName = text(kStateBox);
    airport.cityName = text(kCityBox);
    airport.facilityName = text(kNameBox);
    airport.latitude = text(kLatitudeBox);
    airport.longitude = text(kLongitudeBox);
    airport.elevation = text(kElevationBox);
    airport.magneticVariation = text(kVariationBox);
    airport.runwayIds = text(kRunwayIdsBox);
    airport.runwayLengths = text(kRunwayLengthsBox);
    airport.runwayWidths = text(kRunwayWidthsBox);
    airport.runwaySurfaces = text(kRunwaySurfacesBox);
    return airport;
}

void form301::showRecord(const AirportRecord& airport) {
    setBox(kIdentifierBox, airport.identifier);
    setBox(kStateBox, airport.stateName);
    setBox(kCityBox, airport.cityName);
    setBox(kNameBox, airport.facilityName);
    setBox(kLatitudeBox, airport.latitude);
    setBox(kLongitudeBox, airport.longitude);
    setBox(kElevationBox, airport.elevation);
    setBox(kVariationBox, airport.magneticVariation);
    setBox(kRunwayIdsBox, airport.runwayIds);
    setBox(kRunwayLengthsBox, airport.runwayLengths);
    setBox(kRunwayWidthsBox, airport.runwayWidths);
    setBox(kRunwaySurfacesBox, airport.runwaySurfaces);
}

// The first airport of the identifier becomes the record shown.
void form301::Command1_Click() {
    WaitCursor hourglass;
    shown_.reset();
    guarded(
        [&] {
            AppState::makeProgramFolderCurrent();
            auto reader = RecordReader<AirportRecord>::fromFile(AppState::file("data.dat"));
            const std::string key = searchKey();
            showStatus("Searching Data Base");
            ScanProgress progress(*progressStrip_, kScanStep, kExpectedAirports);
            for (int position = 0; !reader.atEnd(); ++position) {
                progress.step();
                const AirportRecord airport = reader.next();
                if (!identifierMatch(airport.identifier, key)) continue;
                showRecord(airport);
                shown_ = editors::shownRecord(position, airport, key);
                break;
            }
            if (!shown_) {
                Services::messages().show("Identifier Not Found");
                showNote(qtext("Airport Identifier Not Found  " + key));
            }
            showStatus("Done");
        },
        beepAndShow(kDataMessage));
}

// The airport shown becomes the boxes, exactly as typed; every other record stays as it
// was, also one of the same identifier. A record given a new identifier in the identifier
// box is saved under the new one.
void form301::Command5_Click() {
    if (!showsRecord(kNothingShown)) return;
    const editors::ShownRecord shown = *shown_;
    editors::RecordEdit<AirportRecord> edit(
        rewriteAirports, AppState::programFolder(),
        editProgress([this, shown] { showStatus(qtext("Updated Data for ID = " + shown.key)); },
                     "Writing New Airport Data"));
    runEdit(
        "Modifying Airport Data Base", edit,
        [&] {
            const RewriteOutcome outcome = edit.update(shown, fromBoxes(BoxText::AsTyped), kChangedSinceSearch);
            if (outcome == RewriteOutcome::Rewritten) shown_->line = edit.replacementLine();
            return outcome;
        },
        kDataMessage,
        [this, &shown] {
            Services::messages().show("Identifier Not Found Change Not Made");
            showNote(qtext("Airport Identifier Not Found  " + shown.key));
        });
}

// The boxes, each trimmed, as a new record right after the first airport of the state in
// the state box. The database is rewritten also when no airport of that state was found.
// The airport shown stays the one shown, one line further down when the new record went
// in before it.
void form301::Command4_Click() {
    const std::string state = trimmed(kStateBox);
    editors::RecordEdit<AirportRecord> edit(
        rewriteAirports, AppState::programFolder(),
        editProgress([this, state] { showStatus(qtext("Data added to " + state)); }, "Writing New Data Files"));
    runEdit(
        qtext(" Adding Data for ID = " + trimmed(kIdentifierBox)), edit,
        [&] {
            const RewriteOutcome outcome =
                edit.add(state, fromBoxes(BoxText::Trimmed), {.trimStoredState = false, .rewriteWhenNotAdded = true});
            keepShownAfterAdd(outcome, edit);
            return outcome;
        },
        kDataMessage,
        [this] {
            Services::messages().show("Change Not Made State Not Identified");
            showNote("State Not Located");
        });
}

// The airport shown is left out; every other record stays. No confirmation is asked.
void form301::Command3_Click() {
    if (!showsRecord(kNothingShown)) return;
    const editors::ShownRecord shown = *shown_;
    editors::RecordEdit<AirportRecord> edit(
        rewriteAirports, AppState::programFolder(),
        editProgress([this, shown] { showStatus(qtext("Deleted Airport " + shown.key)); }, "Writing New Data Files"));
    runEdit(
        "Modifying Airport Data", edit,
        [&] {
            const RewriteOutcome outcome = edit.remove(shown, kChangedSinceSearch);
            if (outcome == RewriteOutcome::Rewritten) shown_.reset();
            return outcome;
        },
        kDataMessage,
        [this] {
            Services::messages().show("Identifier Not Found Change Not Made");
            showNote("Airport Identifier Not Found");
            showStatus("No Changes");
        });
}

Form50::Form50() : Form("Form50", "Help Runway Data Input", 6000, 2100, FormStyle{.background = Qt::white}) {
    auto* text = makeLabel(
        client(), "Label1",
        "The airport runway conditions need to be input in a specific format.  The format looks like y;09/27;18/36.  "
        "Y indicates the number of runways.  The direction of the runways requires a / between the two directions.  "
        "The runway length input follows the same format; that is y;2000;3500.  The same format is used for the "
        "runway width and runway surface condition.  In the case of the runway direction input 9 as 09 rather than "
        "9 as the heading.",
        120, 120, clientWidthTwips() - 240, clientHeightTwips() - 240);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

} // namespace trelkin
