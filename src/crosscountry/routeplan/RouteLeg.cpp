#include "crosscountry/routeplan/RouteLeg.h"

#include "common/CourseDistance.h"
#include "common/Failure.h"
#include "common/NumberText.h"
#include "common/WindTriangle.h"

namespace trelkin::routeplan {

namespace {

// The markers between the items of a navigation-aid pick-list line.
constexpr std::string_view kPickLatitude = " Lat = ";
constexpr std::string_view kPickLongitude = " Lon = ";
constexpr std::string_view kPickVariation = " Mv = ";

// The largest latitude, and the longitude a full turn west at which no longitude is.
constexpr double kPole = 90;
constexpr double kFullTurn = 360;

enum class Axis { Latitude, Longitude };

// One coordinate's three boxes as decimal degrees, held to what a position can be: no
// part negative (only north latitudes and west longitudes exist), minutes below 60,
// hundredths below 100, a latitude at most 90 and a longitude short of a full turn
// (past 180 W stays: the Aleutians). Throws Failure.
double degrees(const std::string& d, const std::string& m, const std::string& h, Axis axis) {
    const double degreePart = parseNumber(d);
    const double minutes = parseNumber(m);
    const double hundredths = parseNumber(h);
    require(degreePart >= 0 && minutes >= 0 && hundredths >= 0, "a negative part of a position");
    require(minutes < 60, "60 or more minutes");
    require(hundredths < 100, "100 or more hundredths of a minute");
    const double value = degreePart + (minutes + hundredths * 0.01) / 60.0;
    require(axis == Axis::Latitude ? value <= kPole : value < kFullTurn,
            axis == Axis::Latitude ? "a latitude past the pole" : "a longitude of a full turn or more");
    return value;
}

std::string whole(double value) { return formatNumber(value); }

} // namespace

std::string airspeedLabel(DistanceUnit unit) { return "Airspeed (" + speedWord(unit) + ")"; }

std::string navAidPickLine(const NavAidPositionRecord& navAid) {
    return navAid.identifier + std::string(kPickLatitude) + navAid.latitude + std::string(kPickLongitude) +
           navAid.longitude + std::string(kPickVariation) + navAid.magneticVariation;
}

NavAidPositionRecord readNavAidPickLine(const std::string& line) {
    // The markers are looked for from the end: the position and variation texts a line
    // shows hold none of them, so whatever stands before " Lat = " is the identifier.
    const size_t mv = line.rfind(kPickVariation);
    const size_t lon = mv == std::string::npos ? mv : line.rfind(kPickLongitude, mv);
    const size_t lat = lon == std::string::npos ? lon : line.rfind(kPickLatitude, lon);
    require(lat != std::string::npos && lon >= lat + kPickLatitude.size() && mv >= lon + kPickLongitude.size(),
            "not a navigation-aid line");
    NavAidPositionRecord navAid;
    navAid.identifier = trim(line.substr(0, lat));
    navAid.latitude = trim(line.substr(lat + kPickLatitude.size(), lon - lat - kPickLatitude.size()));
    navAid.longitude = trim(line.substr(lon + kPickLongitude.size(), mv - lon - kPickLongitude.size()));
    // The variation is the line's last item, taken whole: a variation the editors store
    // ("5.5W") keeps its hemisphere.
    navAid.magneticVariation = trim(line.substr(mv + kPickVariation.size()));
    return navAid;
}

CourseStep courseStep(const LegInputs& in) {
    const auto latitude = [](const BoxedPosition& p) {
        return degrees(p.latDegrees, p.latMinutes, p.latHundredths, Axis::Latitude);
    };
    const auto longitude = [](const BoxedPosition& p) {
        return degrees(p.lonDegrees, p.lonMinutes, p.lonHundredths, Axis::Longitude);
    };
    const double depLat = latitude(in.departure);
    const double depLon = longitude(in.departure);
    const double arrLat = latitude(in.arrival);
    const double arrLon = longitude(in.arrival);

    const CourseDistance leg = courseAndDistance(depLat, depLon, arrLat, arrLon, in.distanceUnit);
    CourseStep step;
    step.course = halfUpRound(leg.course);
    step.distance = halfUpRound(leg.distance);
    const std::string variation = trim(in.variation);
    step.lines = {
        in.departureName + " to " + in.arrivalName,
        "     True Course = " + whole(step.course),
        std::string("     ") +
            (in.distanceUnit == DistanceUnit::Statute ? "Distance (Staute Miles) = " : "Distance (Nautical Miles) = ") +
            whole(step.distance),
        "     Magnetic Variation = " + variation,
    };
    return step;
}

WindStep windStep(const LegInputs& in, const CourseStep& course) {
    const float airspeed = parseSingle(in.airspeed);
    const float windKnots = parseSingle(in.windSpeed);
    const float windDirection = parseSingle(in.windDirection);
    // In statute mode the wind, always typed in knots, becomes mph, unrounded.
    const double windSpeed = windSpeedIn(in.distanceUnit, static_cast<double>(windKnots));
    const std::string variation = trim(in.variation);

    const WindSolution wind =
        windTriangle(airspeed, course.course, windSpeed, windDirection, course.distance, exactPi());
    WindStep step;
    LegResult& r = step.result;
    r.course = whole(course.course);
    r.distance = whole(course.distance);
    r.variation = variation;
    r.airspeed = formatSingle(airspeed);
    r.windDirection = formatSingle(windDirection);
    r.windSpeed = formatNumber(windSpeed);
    r.heading = magneticHeadingText(course.course, variation, wind.correctionAngle, HeadingSum::ThroughText);
    r.correction = whole(-static_cast<double>(intFloor(wind.correctionAngle + 0.5)));
    r.groundSpeed = whole(static_cast<double>(intFloor(wind.groundSpeed + 0.5)));
    r.time = whole(static_cast<double>(intFloor(wind.legMinutes + 0.5)));

    const std::string speedWords = "Ground Speed (" + speedWord(in.distanceUnit) + ")    = ";
    step.lines = {
        "     Wind Correction Angle = " + r.correction,
        "     Magnetic Heading      = " + r.heading,
        std::string("     ") + speedWords + r.groundSpeed,
        "     Enroute Time          = " + r.time,
        "END OF LEG DATA",
        " ",
    };
    return step;
}

flightlog::FlightLogRow flightLogRow(const std::string& from, const std::string& to,
                                     const std::optional<LegResult>& leg) {
    flightlog::FlightLogRow row;
    row.from = from;
    row.to = to;
    if (!leg) return row;
    row.trueCourse = leg->course;
    row.distance = leg->distance;
    row.variation = leg->variation;
    row.airspeed = leg->airspeed;
    row.windDirection = leg->windDirection;
    row.windSpeed = leg->windSpeed;
    row.groundSpeed = leg->groundSpeed;
    row.windCorrection = leg->correction;
    row.heading = leg->heading;
    row.time = leg->time;
    return row;
}

} // namespace trelkin::routeplan
