#pragma once
// How other windows write into the route plan ("Form14"): an arrival point (the planner's
// lists and details, the city data, the navigation-aid pick list, the route plan's own
// searches), the planner's wind and airspeed with "Track Data" chosen, "FAA Data" chosen
// (the main window), and a line in its status strip.
//
// Header-only: it reaches the route plan through the window registry alone, so a window
// of any subsystem can use it without linking this one.
#include "common/Coordinates.h"
#include "platform/QtText.h"
#include "platform/StatusStrip.h"
#include "platform/WindowRegistry.h"

#include <QLineEdit>
#include <QRadioButton>

#include <string>

namespace trelkin::routeplan {

inline constexpr const char* kRoutePlanForm = "Form14";

// An arrival as the route plan's boxes hold it.
struct ArrivalPoint {
    std::string name;      // the "Arrival Point" box: identifier and its kind, or a city
    std::string variation; // the arrival's variation box
    DegMinHundredths latitude;
    DegMinHundredths longitude;
};

// An arrival whose position is given as coordinate texts ("43-33-52.000N",
// "116-13-22.000W"). Throws Failure when a text does not parse.
inline ArrivalPoint arrivalAt(std::string name, std::string variation, const std::string& latitude,
                              const std::string& longitude) {
    return {std::move(name), std::move(variation), parseCoordinateText(latitude, 'N').boxes(),
            parseCoordinateText(longitude, 'W').boxes()};
}

inline void setRoutePlanBox(const char* box, const std::string& text) {
    windows().control<QLineEdit>(kRoutePlanForm, box)->setText(qtext(text));
}

inline void setArrivalPosition(const DegMinHundredths& latitude, const DegMinHundredths& longitude) {
    setRoutePlanBox("Text10", latitude.degrees);
    setRoutePlanBox("Text11", latitude.minutes);
    setRoutePlanBox("Text12", latitude.hundredths);
    setRoutePlanBox("Text7", longitude.degrees);
    setRoutePlanBox("Text8", longitude.minutes);
    setRoutePlanBox("Text9", longitude.hundredths);
}

// Writes the arrival's name, variation and position boxes.
inline void setArrival(const ArrivalPoint& arrival) {
    setRoutePlanBox("Text13", arrival.name);
    setRoutePlanBox("Text15", arrival.variation);
    setArrivalPosition(arrival.latitude, arrival.longitude);
}

// The same for a point found by a search or handed from a list, whose position comes as
// coordinate texts: the name and variation are written first, then the position once
// both texts have read, so a position that does not read leaves the position boxes as
// they were (and the new name beside them) and throws Failure.
inline void setArrival(const std::string& name, const std::string& variation, const std::string& latitude,
                       const std::string& longitude) {
    setRoutePlanBox("Text15", variation);
    setRoutePlanBox("Text13", name);
    setArrivalPosition(parseCoordinateText(latitude, 'N').boxes(), parseCoordinateText(longitude, 'W').boxes());
}

// The wind and airspeed a leg from the planner's track files is solved with.
struct TrackConditions {
    QString windSpeed;     // knots
    QString windDirection; // degrees true
    QString airspeed;      // mph, or knots in nautical units
};

// Chooses "Track Data", writes the planner's wind and airspeed, and shows the route plan,
// so that the leg is solved as the planner solved it.
inline void useTrackData(const TrackConditions& conditions) {
    windows().control<QRadioButton>(kRoutePlanForm, "Option2")->setChecked(true);
    windows().control<QLineEdit>(kRoutePlanForm, "Text18")->setText(conditions.windSpeed);
    windows().control<QLineEdit>(kRoutePlanForm, "Text17")->setText(conditions.windDirection);
    windows().control<QLineEdit>(kRoutePlanForm, "Text16")->setText(conditions.airspeed);
    windows().show(kRoutePlanForm);
}

// Chooses "FAA Data": the route plan searches the database files.
inline void useFaaData() { windows().control<QRadioButton>(kRoutePlanForm, "Option1")->setChecked(true); }

// The route plan's status strip ("Searching Data Base"), which the planner's lists and
// read-outs also write.
inline StatusStrip* routePlanStatus() { return windows().control<StatusStrip>(kRoutePlanForm, "Picture1"); }
inline void showRoutePlanStatus(const QString& line) { routePlanStatus()->showLine(line); }

} // namespace trelkin::routeplan
