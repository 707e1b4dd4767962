#include "planningforms/EnrouteLegs.h"

namespace trelkin::enroute {

EnrouteResults calculateEnroute(const std::array<LegTexts, kLegs>& legs, const std::string& fuelBurn) {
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
