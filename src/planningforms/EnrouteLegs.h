#pragma once
// The sums of the enroute parameters form: each leg's time and fuel from its distance,
// ground speed and the fuel burn, and the totals with the average ground speed weighted
// by time. Distances and speeds are in whatever units the pilot works in; time is in
// minutes and fuel in gallons.
#include "common/NumberText.h"

#include <array>
#include <string>

namespace trelkin::enroute {

constexpr int kLegs = 5;

// What a leg's boxes hold, as typed. A leg without a "From" place is not flown: its
// distance and speed boxes are not read at all.
struct LegTexts {
    std::string from;
    std::string distance;
    std::string groundSpeed;
};

// Every result rounded to one decimal, half up, ready to be shown.
struct EnrouteResults {
    std::array<double, kLegs> minutes{};
    std::array<double, kLegs> gallons{};
    double totalDistance = 0;
    double averageSpeed = 0;
    double totalMinutes = 0;
    double totalGallons = 0;
    // The total time came to zero: there is no average speed to weigh, and the pilot is told.
    bool zeroTime = false;
};

// One decimal, half up, as every result of the form is shown.
inline double tenths(double value) { return halfUpRound(value, 1); }

// Throws Failure when the fuel burn, or a flown leg's distance or speed, does not read as
// a number, or when a result is too large to round. Nothing is returned half done, so a
// window can compute everything before it writes a single box.
EnrouteResults calculateEnroute(const std::array<LegTexts, kLegs>& legs, const std::string& fuelBurn);

} // namespace trelkin::enroute
