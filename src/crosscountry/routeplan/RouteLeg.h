#pragma once
// The route plan's leg, free of the toolkit: course and distance between the departure
// and the arrival, the wind solution, the result lines the window lists, and the leg
// that "To Flight Log" hands over.
#include "common/DistanceUnits.h"
#include "common/NavDatabase.h"
#include "crosscountry/flightlog/FlightLogRow.h"

#include <optional>
#include <string>
#include <vector>

namespace trelkin::routeplan {

// A position as the window's three boxes hold it: degrees, minutes and hundredths of a
// minute, each the text of its box.
struct BoxedPosition {
    std::string latDegrees, latMinutes, latHundredths;
    std::string lonDegrees, lonMinutes, lonHundredths;
};

struct LegInputs {
    BoxedPosition departure;
    BoxedPosition arrival;
    std::string departureName; // the "Departure Point" box
    std::string arrivalName;   // the "Arrival Point" box
    std::string variation;     // the arrival's variation text
    std::string airspeed;      // mph, or knots in nautical mode
    std::string windDirection; // degrees true
    std::string windSpeed;     // always knots
    DistanceUnit distanceUnit = DistanceUnit::Statute;
};

// What one calculation leaves for "To Flight Log". Its values are taken over together,
// only when the whole calculation succeeded, so a logged row never mixes two legs.
struct LegResult {
    std::string course;        // whole degrees
    std::string distance;      // whole miles or nautical miles
    std::string variation;     // trimmed
    std::string airspeed;      // as read, single precision
    std::string windDirection; // as read, single precision
    std::string windSpeed;     // as used: knots x kMphPerKnot in statute mode, unrounded
    std::string groundSpeed;   // Int(gs + 0.5)
    std::string correction;    // -Int(w + 0.5)
    std::string heading;       // whole degrees, or " ? "
    std::string time;          // Int(t + 0.5) minutes
    bool operator==(const LegResult&) const = default;
};

// Step one: the coordinates and the course and distance, with their four lines.
// Throws Failure when a coordinate box does not hold a number or the boxes cannot be a
// position: a part below 0, minutes of 60 or more, hundredths of 100 or more, a latitude
// past 90 or a longitude of 360 or more. Longitudes past 180 W are taken.
struct CourseStep {
    double course = 0;   // whole degrees
    double distance = 0; // whole
    std::vector<std::string> lines;
};
CourseStep courseStep(const LegInputs& inputs);

// Step two: the wind solution of the course step, with the six lines that close the leg.
// Throws Failure when the leg cannot be flown (an airspeed of 0, a crosswind as great as
// the airspeed, a ground speed of 0 or less) or a box does not hold a number.
struct WindStep {
    LegResult result;
    std::vector<std::string> lines;
};
WindStep windStep(const LegInputs& inputs, const CourseStep& course);

// The flight log row of a leg: names as the boxes read now, values of the last
// calculation (all empty before the first).
flightlog::FlightLogRow flightLogRow(const std::string& from, const std::string& to,
                                     const std::optional<LegResult>& leg);

// Unit words of the labels and lines. Speeds in nautical mode are knots.
std::string airspeedLabel(DistanceUnit unit);

// A line of the pick list of navigation aids sharing an identifier:
// "ABC Lat = 43-33-52.000N Lon = 116-13-22.000W Mv = 15E".
std::string navAidPickLine(const NavAidPositionRecord& navAid);
// The navigation aid a pick-list line names; of the variation, at most three characters
// are taken. Throws Failure for a line that is not a pick-list line.
NavAidPositionRecord readNavAidPickLine(const std::string& line);

} // namespace trelkin::routeplan
