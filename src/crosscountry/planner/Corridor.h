#pragma once
// The planner's corridor: which airports and navigation aids lie along the straight track
// from the departure to the destination, and where they stand on the track frame.
#include "common/NumberText.h"

#include <cmath>

namespace trelkin::planner {

// Points up to this far behind the departure are still drawn.
inline constexpr double kBehindDeparture = -5;
// Points are kept in the track files up to this multiple of the route distance.
inline constexpr double kBeyondDestination = 1.3;

inline double plannerPi() { return 4 * std::atan(1.0); }

// The course and distance of the route and the corridor's half-width W, in the distance
// units of the aircraft profile.
struct CorridorFrame {
    double routeCourse = 0;   // degrees true, unrounded
    double routeDistance = 0; // unrounded
    float trackWidth = 25;    // as read from its box, in single precision
    // +1, or -1 when the destination lies farther west than the departure: points north of
    // an east-west track then stand above the course line whichever way it is flown.
    double side = 1;
};

// Longitudes in degrees, west positive.
double sideSign(double departureLongitude, double destinationLongitude);

struct CorridorPlace {
    bool inside = false;         // closer to the course line than the track width
    double alongTrack = 0;       // distance along the course line from the departure
    double crossTrackOffset = 0; // signed; the plots draw the point at y = W + this

    // Drawn on the plots: inside and not more than 5 units behind the departure.
    bool onPlot() const { return inside && alongTrack > kBehindDeparture; }
};

// A point at course `course` and distance `distance` from the departure. The angle to
// the route's course is taken in single precision, as it always was; the comparison with
// the width is strict, so a point exactly at the corridor's edge is outside.
CorridorPlace placeInCorridor(const CorridorFrame& frame, double course, double distance);

// Whether a point of the plot also goes into the track files: nearer than 1.3 times the
// route, both compared in single precision. A route whose two ends are the same airport
// has no length; the departure itself (distance 0) is then still kept, so that the route
// lists the one airport it is about.
bool withinTrackFiles(const CorridorFrame& frame, double distance);

// The path lists group their points in 25-unit slices of distance from the departure,
// enough of them to cover every point the track files can hold.
inline constexpr int kBandWidth = 25;

long long distanceBandCount(double routeDistance);

// The slice from `lower` to lower + 25: the lower bound in, the upper one out.
bool inDistanceBand(double distance, long long lower);

} // namespace trelkin::planner
