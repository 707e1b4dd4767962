/*
 * Turns the planner's course and distance labels into numbers for the track views. The text before
 * the unit word is trimmed and parsed, and an empty number falls back to a default.
 */
#include "crosscountry/planner/TrackView.h"

#include "common/DistanceUnits.h"
#include "common/Failure.h"

#include <limits>

namespace trelkin::planner {

double courseFromLabel(std::string_view label) {
    const size_t unit = label.find("deg");
    const std::string number = trim(label.substr(0, unit));
    return number.empty() ? 0.0 : parseNumber(number);
}

int scrollMaximumFromLabel(std::string_view distanceLabel) {
    std::string_view number = distanceLabel;
    for (DistanceUnit unit : {DistanceUnit::Statute, DistanceUnit::Nautical}) {
        const size_t at = distanceLabel.find(distanceWord(unit));
        if (at != std::string_view::npos) {
            number = distanceLabel.substr(0, at);
            break;
        }
    }
    double routeDistance = trim(number).empty() ? kFirstPlotSpan : parseNumber(number);
    if (routeDistance < kFirstPlotSpan) routeDistance = kFirstPlotSpan;
    // Take a route of 312: 1.3 × 312 = 405.6, floored to 405, then 405 / 25 = 16.2, floored to 16,
    // and (16 + 1) × 25 = 425.
    const double maximum =
        25 * (static_cast<double>(intFloor(static_cast<double>(intFloor(1.3 * routeDistance)) / 25)) + 1);
    require(maximum <= std::numeric_limits<int>::max(), "overflow");
    return static_cast<int>(maximum);
}

} // namespace trelkin::planner
