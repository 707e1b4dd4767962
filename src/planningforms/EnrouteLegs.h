#pragma once
// The sums of the enroute parameters form: each leg's time and fuel from its distance,
// ground speed and the fuel burn, and the totals with the average ground speed weighted
// by time. Distances and speeds are in whatever units the pilot works in; time is in
// minutes and fuel in gallons.
//
// Header-only so that the toolkit-free tests reach it without linking window code.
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
inline EnrouteResults calculateEnroute(const std::array<LegTexts, kLegs>& legs, const std::string& fuelBurn) {
    const double gph = parseSingle(fuelBurn);
    std::array<double, kLegs> distance{}, minutes{}, gallons{};
    std::array<double, kLegs> speed;
    speed.fill(100);
    for (size_t i = 0; i < legs.size(); ++i) {
        if (legs[i].from.empty()) continue;
        distance[i] = parseSingle(legs[i].distance);
        speed[i] = parseSingle(legs[i].groundSpeed);
        // A leg at no ground speed (or a negative one) never arrives: its distance still
        // counts, but it gets no time and no fuel rather than a division by zero.
        if (speed[i] > 0) {
            minutes[i] = distance[i] / speed[i] * 60;
            gallons[i] = distance[i] / speed[i] * gph;
        }
    }

    double totalDistance = 0, totalMinutes = 0, totalGallons = 0, speedTimesMinutes = 0;
    for (size_t i = 0; i < legs.size(); ++i) {
        totalDistance += distance[i];
        totalMinutes += minutes[i];
        totalGallons += gallons[i];
        speedTimesMinutes += minutes[i] * speed[i];
    }

    EnrouteResults results;
    results.zeroTime = totalMinutes == 0;
    const double average = results.zeroTime ? 0 : speedTimesMinutes / totalMinutes;
    for (size_t i = 0; i < legs.size(); ++i) {
        results.minutes[i] = tenths(minutes[i]);
        results.gallons[i] = tenths(gallons[i]);
    }
    results.totalDistance = tenths(totalDistance);
    results.averageSpeed = tenths(average);
    results.totalMinutes = tenths(totalMinutes);
    results.totalGallons = tenths(totalGallons);
    return results;
}

} // namespace trelkin::enroute
