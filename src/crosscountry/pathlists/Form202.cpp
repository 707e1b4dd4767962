/*
 * Builds the two path-list windows and the functions the planner calls to fill them. Both windows
 * share PathListForm, a heading label and a list in one palette colour, and a click on a line goes
 * to handPlannerListLine. That function either makes the line's point the route plan's arrival or,
 * for airports, passes other lines to the surface calculations. The planner calls clearPathLists
 * first, then a begin function to show a list with its caution line, then a fill function that
 * appends banded lines read from a track file. Each step skips a window that is not registered.
 */
#include "crosscountry/pathlists/Form202.h"

#include "crosscountry/pathlists/PathListLines.h"
#include "crosscountry/planner/Form201.h"
#include "crosscountry/planner/PlannerHandoff.h"
#include "crosscountry/routeplan/RoutePlanHandoff.h"
#include "navdb/lookup/SurfaceHandoff.h"
#include "platform/Controls.h"
#include "platform/ErrorTrap.h"
#include "platform/Palette.h"
#include "platform/QtText.h"
#include "platform/WindowRegistry.h"

#include <QListWidget>

namespace trelkin {

namespace {

constexpr const char* kAirportForm = "Form202";
constexpr const char* kNavAidForm = "Form203";
constexpr int kAirportColour = 2;
constexpr int kNavAidColour = 1;
constexpr const char* kNavAidSelectionMessage = "An Error Occured";

// The list of a path-list window, created unseen when it is not open.
QListWidget* pathList(const char* form) { return windows().form<PathListForm>(form)->list(); }

// The arrival's name is the identifier with the tag appended, so "ABC" and " (Apt)" give "ABC
// (Apt)".
void handPointToRoutePlan(const pathlists::HandedPoint& point, const char* tag) {
    routeplan::setArrival(point.identifier + tag, point.variation, point.latitude, point.longitude);
    routeplan::useTrackData(plannerTrackConditions());
}

// Record is the track-file record type, and LinesOf turns one record into its lines. The phase
// text shows while the file is read, and the lines are appended after whatever the list already
// holds, such as the caution line.
template <class Record, class LinesOf>
void fillPathList(const char* form, const char* phase, int colour, const std::filesystem::path& file,
                  double routeDistance, DistanceUnit unit, LinesOf linesOf) {
    planner::showPlannerStatus(phase);
    const auto records = planner::readTrackFile<Record>(file);
    QListWidget* list = pathList(form);
    setTextColor(list, paletteColor(colour));
    addLines(list, pathlists::bandedLines(records, routeDistance, unit, linesOf));
}

// For a form that is not registered, nothing is shown or added, so pathList never creates it here.
void beginPathList(const char* form, const char* cautionLine) {
    if (!windows().isRegistered(form)) return;
    windows().show(form);
    pathList(form)->addItem(cautionLine);
}

} // namespace

bool handPlannerListLine(const QString& line, pathlists::IdentifierTail tail, const char* tag,
                         SurfaceLines surfaceLines) {
    // The line reaches both status strips before it is parsed, so even a line that then throws
    // Failure is shown.
    planner::showPlannerStatus(line);
    routeplan::showRoutePlanStatus(line);
    const std::string text = stdtext(line);
    const auto point = pathlists::readPointHandoffLine(text, tail);
    // A line without "Lat =" hands nothing over. When asked, it goes to the surface calculations
    // unfiltered, and false is returned either way.
    if (!point) {
        if (surfaceLines == SurfaceLines::ToSurfaceCalculations) handLineToSurfaceCalculations(text);
        return false;
    }
    handPointToRoutePlan(*point, tag);
    return true;
}

// The window is 6000 by 6600 twips. The list fills the client area under the label with 120-twip
// margins: left 120, top 420, width client width minus 240, height client height minus 540.
PathListForm::PathListForm(const char* name, const char* caption, const char* heading, int colour)
    : Form(name, caption, 6000, 6600) {
    QWidget* c = client();
    auto* label = makeLabel(c, "Label1", heading, 120, 60, 5600, 300);
    setLettering(label, "MS Sans Serif", 9.75, LetterWeight::Bold);
    setTextColor(label, paletteColor(colour));
    list_ = makeListBox(c, "List1", 120, 420, clientWidthTwips() - 240, clientHeightTwips() - 540);
    setLettering(list_, "Small Fonts", 6.75, LetterWeight::Bold);
    setTextColor(list_, paletteColor(colour));
}

void PathListForm::handClickedLine(const char* tag, SurfaceLines surfaceLines, const char* failureMessage) {
    // The hourglass stays up for the whole handling. guarded runs the body and, on failure, calls
    // the beepAndShow handler with failureMessage, so the failure does not leave the click.
    WaitCursor hourglass;
    guarded(
        [&] {
            // A click that leaves no current item does nothing. The true or false result is not
            // used here.
            if (QListWidgetItem* item = list_->currentItem())
                handPlannerListLine(item->text(), pathlists::IdentifierTail::FiveCharacters, tag, surfaceLines);
        },
        beepAndShow(failureMessage));
}

Form202::Form202() : PathListForm(kAirportForm, "Flight Path Airports", "Airports Along Flight Path", kAirportColour) {
    connect(list(), &QListWidget::itemClicked, this, [this] { List1_Click(); });
}

void Form202::List1_Click() {
    handClickedLine(pathlists::kAirportTag, SurfaceLines::ToSurfaceCalculations, kListSelectionMessage);
}

Form203::Form203() : PathListForm(kNavAidForm, "Flight Path Nav Aids", "Nav Aids Along Flight Path", kNavAidColour) {
    connect(list(), &QListWidget::itemClicked, this, [this] { List1_Click(); });
}

// A navigation-aid list has no elevation or runway lines, so lines that hand nothing over are
// dropped.
void Form203::List1_Click() { handClickedLine(pathlists::kNavAidTag, SurfaceLines::Ignored, kNavAidSelectionMessage); }

void clearPathLists() {
    // Only registered windows are emptied, so pathList does not create a window the program lacks.
    for (const char* form : {kAirportForm, kNavAidForm})
        if (windows().isRegistered(form)) pathList(form)->clear();
}

void beginAirportPathList() { beginPathList(kAirportForm, "Always Check Latest Airport Data"); }

void beginNavAidPathList() { beginPathList(kNavAidForm, "Always Check Latest Navigational Data"); }

void fillAirportPathList(const std::filesystem::path& folder, double routeDistance, DistanceUnit unit) {
    // Returns before reading the file, so a missing airport window also skips the status text and
    // the file read.
    if (!windows().isRegistered(kAirportForm)) return;
    fillPathList<planner::TrackAirportListRecord>(kAirportForm, "Sorting Airport Data", kAirportColour,
                                                  folder / planner::kAirportListFile, routeDistance, unit,
                                                  pathlists::airportLines);
}

void fillNavAidPathList(const std::filesystem::path& folder, double routeDistance, DistanceUnit unit) {
    if (!windows().isRegistered(kNavAidForm)) return;
    fillPathList<planner::TrackNavAidListRecord>(kNavAidForm, "Sorting Navigational Data", kNavAidColour,
                                                 folder / planner::kNavAidListFile, routeDistance, unit,
                                                 pathlists::navAidLines);
}

} // namespace trelkin
