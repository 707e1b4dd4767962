#pragma once
// The planner's wind and fuel arithmetic: ground speed and time for the whole route, the
// fuel it takes, how far the aircraft gets before only an hour of fuel is left, and the
// refuelling stops that makes.
//
// Header-only, as the other toolkit-free planner files are.
#include "common/DistanceUnits.h"
#include "common/Failure.h"
#include "common/NumberText.h"
#include "crosscountry/planner/Corridor.h"
#include "crosscountry/planner/TrackFiles.h"

#include <cmath>
#include <string>

namespace trelkin::planner {

// The planner's boxes, read in single precision; the route's course and distance.
struct EnrouteInputs {
    float airspeed = 0;       // mph, or knots in nautical units
    float windSpeedKnots = 0;
    float windDirection = 0;  // degrees true, where it blows from
    double course = 0;        // the route's true course, unrounded
    double distance = 0;      // the route's distance, unrounded
    DistanceUnit distanceUnit = DistanceUnit::Statute;
};

struct Enroute {
    double windSpeed = 0;       // in the airspeed's unit
    double correctionAngle = 0; // radians
    double groundSpeed = 0;     // may be 0 or less: the caller refuses such a route
    double minutes = 0;         // only meaningful for a ground speed above 0
};

// The wind triangle along the route, without variation or heading. Throws Failure for an
// airspeed of 0 or a crosswind as strong as the airspeed or stronger. A ground speed of 0
// or less is returned as it is, with no time, for the caller to report.
inline Enroute enrouteWind(const EnrouteInputs& in) {
    const double pi = plannerPi();
    auto radians = [pi](double degrees) { return 2 * pi * degrees / 360; };
    Enroute out;
    // The wind is given in knots; statute profiles fly in miles per hour.
    out.windSpeed = in.distanceUnit == DistanceUnit::Statute ? static_cast<double>(in.windSpeedKnots) * 1.15
                                          : static_cast<double>(in.windSpeedKnots);
    const double airspeed = static_cast<double>(in.airspeed);
    require(airspeed != 0, "division by zero");
    const double d = radians(static_cast<double>(in.windDirection) - in.course);
    const double x = -out.windSpeed * std::sin(d) / airspeed;
    require(1 - x * x > 0, "crosswind as strong as the airspeed");
    out.correctionAngle = std::atan(x / std::sqrt(1 - x * x));
    out.groundSpeed = airspeed * std::cos(out.correctionAngle) - out.windSpeed * std::cos(d);
    if (out.groundSpeed > 0) out.minutes = in.distance / out.groundSpeed * 60;
    return out;
}

// "123 mph" ("kph" in nautical units, as the planner has always labelled knots) and
// "95 min": half up to whole numbers.
inline std::string groundSpeedText(double groundSpeed, DistanceUnit unit) {
    return std::to_string(intFloor(groundSpeed + 0.5)) + (unit == DistanceUnit::Statute ? " mph" : " kph");
}
inline std::string timeEnrouteText(double minutes) { return std::to_string(intFloor(minutes + 0.5)) + " min"; }

// Gallons and distances shown to one decimal, half up.
inline double toTenths(double value) { return static_cast<double>(intFloor((value + 0.05) * 10)) / 10; }

inline double fuelNeeded(double minutes, float fuelFlow) { return minutes * static_cast<double>(fuelFlow) / 60; }

// The gauge's empty part in percent of its height: the share of the tank the trip uses,
// at least 5 so that a full tank never quite reaches the top. Above 100 when the trip
// needs more than the tank holds (no bar is then seen). Throws Failure for an empty tank.
inline double gaugeUsedShare(float totalFuel, double needed) {
    const double total = static_cast<double>(totalFuel);
    require(total != 0, "division by zero");
    const double used = 100 * (1 - (total - needed) / total);
    return used < 5 ? 5 : used;
}

// Enough fuel for the reserve: the tank must hold more than one hour at the fuel flow,
// otherwise there is no range before the reserve and no count of stops to give.
inline bool fuelCoversReserve(float totalFuel, float fuelFlow) { return totalFuel > fuelFlow; }

// The distance flown until one hour of fuel is left. Throws Failure for a fuel flow of 0.
inline double oneHourReserveRange(double groundSpeed, float totalFuel, float fuelFlow) {
    require(fuelFlow != 0, "division by zero");
    return groundSpeed * (static_cast<double>(totalFuel) - fuelFlow) / static_cast<double>(fuelFlow);
}

// The fewest stops that cover the route, each leg at most `range` long: none when the
// range reaches the destination, otherwise ceil(D / R) - 1. The range must be above 0.
inline long long refuelStops(double distance, double range) {
    require(range > 0, "no range before the reserve");
    if (range >= distance) return 0;
    return intFloor(std::ceil(distance / range)) - 1;
}

// Where the i-th stop may be made: from half an hour of flight before the i-th reserve
// point to 0.15 hour after it, both ends out, in single precision.
struct StopWindow {
    float from = 0;
    float to = 0;
    bool holds(float distance) const { return distance > from && distance < to; }
};

inline StopWindow stopWindow(long long stop, double range, double groundSpeed) {
    const double i = static_cast<double>(stop);
    return {static_cast<float>(i * (range - 0.5 * groundSpeed)), static_cast<float>(i * (range + 0.15 * groundSpeed))};
}

// The most candidate lines the fuel window lists.
constexpr int kMaxCandidateLines = 5000;

// "2 KXYZ  Dist = 312.5  STATE  CITY  FIELD": the distance as written in gas.tmp.
inline std::string candidateLine(long long stop, const RefuelCandidateRecord& airport) {
    return std::to_string(stop) + " " + airport.identifier + "  Dist = " + airport.distance + "  " + airport.placeText;
}

} // namespace trelkin::planner
