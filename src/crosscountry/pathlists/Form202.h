#pragma once
// The planner's path lists: "Flight Path Airports" and "Flight Path Nav Aids", the points
// its corridor search found, grouped in 25-unit slices of distance from the departure. A
// click under a point hands it to the route plan as its arrival; a click on an airport's
// elevation or runway line fills the airport surface calculations.
#include "crosscountry/pathlists/PathListLines.h"
#include "platform/Form.h"

#include <filesystem>

class QListWidget;

namespace trelkin {

// What a click on a line of a planner's point list that hands no point over does with
// an airport's elevation or runway line.
enum class SurfaceLines {
    ToSurfaceCalculations, // they fill the airport surface calculations
    Ignored,               // a list of navigation aids has none
};

class PathListForm : public Form {
    Q_OBJECT
public:
    // The points' lines; the planner's calculation fills it through the functions below.
    QListWidget* list() const { return list_; }

protected:
    PathListForm(const char* name, const char* caption, const char* heading, int colour);
    // Hands the clicked line on; `tag` goes after the identifier in the route plan.
    void handClickedLine(const char* tag, SurfaceLines surfaceLines, const char* failureMessage);

private:
    QListWidget* list_ = nullptr;
};

class Form202 : public PathListForm {
    Q_OBJECT
public:
    Form202();
    void List1_Click();
};

class Form203 : public PathListForm {
    Q_OBJECT
public:
    Form203();
    void List1_Click();
};

// A click on a line of one of the planner's point lists (the path lists, the selected
// details): the line goes to the planner's and the route plan's status strips; a hand-off
// line makes its point the route plan's arrival, named by the identifier `tail` takes
// followed by `tag`, in "Track Data" mode with the planner's wind and airspeed; with
// SurfaceLines::ToSurfaceCalculations, an elevation or runway line fills the airport
// surface calculations. True when a point was handed over. Throws Failure for a hand-off
// line that does not read.
bool handPlannerListLine(const QString& line, pathlists::IdentifierTail tail, const char* tag,
                         SurfaceLines surfaceLines);

// How the planner's calculation writes the path lists; each does nothing while the
// path lists are not part of the program.
// Empties both lists of the calculation before.
void clearPathLists();
// Shows the list before its pass, with its caution line.
void beginAirportPathList();
void beginNavAidPathList();
// Fill the lists from the list files that the planner's passes left in `folder`, after
// their caution line, for a route of `routeDistance` in `unit`. Throws Failure for a
// missing or short file.
void fillAirportPathList(const std::filesystem::path& folder, double routeDistance, DistanceUnit unit);
void fillNavAidPathList(const std::filesystem::path& folder, double routeDistance, DistanceUnit unit);

} // namespace trelkin
