/*
 * Places a point on the route's track frame and decides whether it is plotted, kept in the track
 * files, and in which 25-unit band it is listed. Several tests cast to float first, so those
 * comparisons are made in single precision.
 */
#include "crosscountry/planner/Corridor.h"

namespace trelkin::planner {

double sideSign(double departureLongitude, double destinationLongitude) {
    return destinationLongitude > departureLongitude ? -1.0 : 1.0;
}

CorridorPlace placeInCorridor(const CorridorFrame& frame, double course, double distance) {
    const float degrees = static_cast<float>(frame.routeCourse - course);
    const double a = static_cast<double>(degrees) * plannerPi() / 180;
    // Perpendicular distance from the course line: at 10 degrees off and distance 100, across is
    // about 17.4 and alongTrack about 98.5.
    const double across = distance * std::sin(a);
    CorridorPlace place;
    place.inside = std::fabs(across) < static_cast<double>(frame.trackWidth);
    place.alongTrack = distance * std::cos(a);
    place.crossTrackOffset = -frame.side * across;
    return place;
}

bool withinTrackFiles(const CorridorFrame& frame, double distance) {
    const float d = static_cast<float>(distance);
    const float route = static_cast<float>(frame.routeDistance);
    if (route == 0.0f) return d == 0.0f;
    return static_cast<double>(d) < kBeyondDestination * static_cast<double>(route);
}

long long distanceBandCount(double routeDistance) {
    // Enough bands to cover 1.3 times the route, plus one. A 100-unit route gives floor(130/25) +
    // 1 = 6 bands, from 0 up to 150.
    return intFloor(kBeyondDestination * routeDistance / kBandWidth) + 1;
}

bool inDistanceBand(double distance, long long lower) {
    const float d = static_cast<float>(distance);
    return static_cast<double>(lower) <= d && d < static_cast<double>(lower + kBandWidth);
}

} // namespace trelkin::planner
