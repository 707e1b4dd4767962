/*
 * Works out the wind triangle along the route and, from its results, the texts and fuel figures
 * the planner shows: ground speed and time, the gauge's empty share, the range to a one-hour
 * reserve, the count of refuelling stops and where each may be made, the pointer read-out over the
 * track plot and the fuel window's candidate lines. The functions keep no shared state; the caller
 * carries the results along: enrouteWind's ground speed feeds oneHourReserveRange, and that range
 * feeds refuelStops and stopWindow. Each divisor is checked with require, which throws Failure,
 * before the division.
 */
#include "crosscountry/planner/FuelAnalysis.h"

namespace trelkin::planner {

Enroute enrouteWind(const EnrouteInputs& in) {
    const double pi = plannerPi();
    auto radians = [pi](double degrees) { return 2 * pi * degrees / 360; };
    Enroute out;
    // The wind is given in knots; statute profiles fly in miles per hour.
    out.windSpeed = windSpeedIn(in.distanceUnit, static_cast<double>(in.windSpeedKnots));
    const double airspeed = static_cast<double>(in.airspeed);
    require(airspeed != 0, "division by zero");
    // d is the angle from the course to where the wind blows from. For example, airspeed 100, wind
    // 20 from 180 and course 90 give d = 90°, x = -0.2, a correction angle of about -0.201 rad and
    // a ground speed of about 97.98; a headwind along the course gives d = 0 and a ground speed of
    // 80.
    const double d = radians(static_cast<double>(in.windDirection) - in.course);
    const double x = -out.windSpeed * std::sin(d) / airspeed;
    // atan(x / sqrt(1 - x²)) is asin(x), so |x| must stay below 1 for the square root and the
    // division.
    require(1 - x * x > 0, "crosswind as strong as the airspeed");
    out.correctionAngle = std::atan(x / std::sqrt(1 - x * x));
    out.groundSpeed = airspeed * std::cos(out.correctionAngle) - out.windSpeed * std::cos(d);
    // With a ground speed of 0 or less, minutes stays 0. For example, 150 units at 100 give 90
    // minutes.
    if (out.groundSpeed > 0) out.minutes = in.distance / out.groundSpeed * 60;
    return out;
}

std::string groundSpeedText(double groundSpeed, DistanceUnit unit) {
    // Adding 0.5 before flooring rounds half up: 97.98 becomes "98".
    return std::to_string(intFloor(groundSpeed + 0.5)) + " " + speedWord(unit);
}

double gaugeUsedShare(float totalFuel, double needed) {
    const double total = static_cast<double>(totalFuel);
    require(total != 0, "division by zero");
    // This is 100 * needed / total. For example, 10 of 40 gallons gives 25; 1 of 40 gives 2.5,
    // which is raised to 5.
    const double used = 100 * (1 - (total - needed) / total);
    return used < 5 ? 5 : used;
}

double oneHourReserveRange(double groundSpeed, float totalFuel, float fuelFlow) {
    require(fuelFlow != 0, "division by zero");
    // (total - flow) / flow is the number of hours flown before one hour's fuel is left. For
    // example, ground speed 100, 40 gallons and 10 per hour give 300.
    return groundSpeed * (static_cast<double>(totalFuel) - fuelFlow) / static_cast<double>(fuelFlow);
}

long long refuelStops(double distance, double range) {
    require(range > 0, "no range before the reserve");
    if (range >= distance) return 0;
    // For example, 700 over a range of 300 gives ceil(2.33) - 1 = 2 stops; exactly 600 gives 1.
    return intFloor(std::ceil(distance / range)) - 1;
}

StopWindow stopWindow(long long stop, double range, double groundSpeed) {
    const double i = static_cast<double>(stop);
    // For example, stop 1 with a range of 300 and a ground speed of 100 gives 250 to 315.
    return {static_cast<float>(i * (range - 0.5 * groundSpeed)), static_cast<float>(i * (range + 0.15 * groundSpeed))};
}

PointerReadout pointerReadout(double x, double y, double trackWidth, DistanceUnit unit,
                              const std::string& groundSpeedLabel, std::string_view fuelFlowText) {
    const double w = trackWidth;
    // The departure sits at (0, w), so d is the straight distance from it to the pointer.
    const double d = std::sqrt((y - w) * (y - w) + x * x);
    PointerReadout out;
    out.distance = std::to_string(intFloor(d + 0.5)) + " " + distanceWord(unit);
    if (groundSpeedLabel.empty()) return out;
    // With no blank, find gives npos and the whole label is parsed.
    const double groundSpeed = parseNumber(groundSpeedLabel.substr(0, groundSpeedLabel.find(' ')));
    require(groundSpeed != 0, "division by zero");
    const double hours = d / groundSpeed;
    const long long wholeHours = intFloor(hours);
    const long long minutes = intFloor((hours - static_cast<double>(wholeHours)) * 60 + 0.5);
    // This is the fuel to the point, rounded to tenths half up. For example, 130 units at 100 give
    // 1.3 h (1 hr 18 min), and a flow of 10 gives 13.0 gals.
    const double gallons =
        static_cast<double>(intFloor((hours * static_cast<double>(parseSingle(fuelFlowText)) + 0.05) * 10)) / 10;
    out.timeAndFuel = " Cruise Time = " + std::to_string(wholeHours) + " hr " + std::to_string(minutes) +
                      " min  Cruise Fuel = " + formatNumber(gallons) + " gals";
    return out;
}

std::string candidateLine(long long stop, const RefuelCandidateRecord& airport) {
    return std::to_string(stop) + " " + airport.identifier + "  Dist = " + airport.distance + "  " + airport.placeText;
}

} // namespace trelkin::planner
