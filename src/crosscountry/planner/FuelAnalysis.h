#pragma once
// The planner's wind and fuel arithmetic: ground speed and time for the whole route, the
// fuel it takes, how far the aircraft gets before only an hour of fuel is left, and the
// refuelling stops that makes.
#include "common/DistanceUnits.h"
#include "common/Failure.h"
#include "common/NumberText.h"
#include "crosscountry/planner/Corridor.h"
#include "crosscountry/planner/TrackFiles.h"

#include <cmath>
#include <string>
#include <string_view>

namespace trelkin::planner {

// The planner's boxes, read in single precision; the route's course and distance.
struct EnrouteInputs {
    float airspeed = 0; // mph, or knots in nautical units
    float windSpeedKnots = 0;
    float windDirection = 0; // degrees true, where it blows from
    double course = 0;       // the route's true course, unrounded
    double distance = 0;     // the route's distance, unrounded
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
Enroute enrouteWind(const EnrouteInputs& in);

// "123 mph" ("123 kts" in nautical units) and "95 min": half up to whole numbers. The
// pointer read-out takes the ground speed back from the number before the blank.
std::string groundSpeedText(double groundSpeed, DistanceUnit unit);
inline std::string timeEnrouteText(double minutes) { return std::to_string(intFloor(minutes + 0.5)) + " min"; }

// Gallons and distances shown to one decimal, half up.
inline double toTenths(double value) { return static_cast<double>(intFloor((value + 0.05) * 10)) / 10; }

inline double fuelNeeded(double minutes, float fuelFlow) { return minutes * static_cast<double>(fuelFlow) / 60; }

// The gauge's empty part in percent of its height: the share of the tank the trip uses,
// at least 5 so that a full tank never quite reaches the top. Above 100 when the trip
// needs more than the tank holds (no bar is then seen). Throws Failure for an empty tank.
double gaugeUsedShare(float totalFuel, double needed);

// Enough fuel for the reserve: the tank must hold more than one hour at the fuel flow,
// otherwise there is no range before the reserve and no count of stops to give.
inline bool fuelCoversReserve(float totalFuel, float fuelFlow) { return totalFuel > fuelFlow; }

// The distance flown until one hour of fuel is left. Throws Failure for a fuel flow of 0.
double oneHourReserveRange(double groundSpeed, float totalFuel, float fuelFlow);

// The fewest stops that cover the route, each leg at most `range` long: none when the
// range reaches the destination, otherwise ceil(D / R) - 1. The range must be above 0.
long long refuelStops(double distance, double range);

// Where the i-th stop may be made: from half an hour of flight before the i-th reserve
// point to 0.15 hour after it, both ends out, in single precision.
struct StopWindow {
    float from = 0;
    float to = 0;
    bool holds(float distance) const { return distance > from && distance < to; }
};

StopWindow stopWindow(long long stop, double range, double groundSpeed);

// The read-out of the pointer over the track plot: the distance from the departure to the
// point (x along the track, y across it, the course line at y = `trackWidth`) and, once a
// ground speed is shown ("123 mph"), the cruise time and fuel to it.
struct PointerReadout {
    std::string distance;    // "123 Miles"
    std::string timeAndFuel; // " Cruise Time = 1 hr 5 min  Cruise Fuel = 9.5 gals"; empty without a ground speed
};
// The fuel flow box is read only when there is a ground speed. Throws Failure for a ground
// speed of 0 or a ground speed or fuel flow that does not read.
PointerReadout pointerReadout(double x, double y, double trackWidth, DistanceUnit unit,
                              const std::string& groundSpeedLabel, std::string_view fuelFlowText);

// The most candidate lines the fuel window lists.
constexpr int kMaxCandidateLines = 5000;

// "2 KXYZ  Dist = 312.5  STATE  CITY  FIELD": the distance as written in gas.tmp.
std::string candidateLine(long long stop, const RefuelCandidateRecord& airport);

} // namespace trelkin::planner
