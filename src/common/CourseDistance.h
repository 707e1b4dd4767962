#pragma once
// True course and distance from a reference point to a target point.
//
// The program solves a right spherical triangle whose legs are the latitude difference
// along the reference's meridian and the longitude difference along a parallel, taking
// the mean of the hypotenuses measured on the two parallels. It is not a great-circle
// formula: over the legs a light aircraft flies in the lower 48 states it stays within a
// few tenths of a percent of one, and every window uses this same routine so that their
// figures agree with each other.
#include "common/DistanceUnits.h"

namespace trelkin {

// Earth radius in the distance units of the aircraft profile (nautical: the statute
// radius / 1.15).
double earthRadius(DistanceUnit unit);

struct CourseDistance {
    double course = 0;   // degrees true; a target due north on the same meridian gives 360
    double distance = 0; // statute or nautical miles as the units choose
};

// Positions in decimal degrees, north latitude and west longitude both positive (a
// larger longitude lies further west). The results are unrounded. A target at the
// reference's position gives course 0 and distance 0. Points a quarter of the earth apart
// or more lie outside the program's use: what it gives for them is finite but means
// nothing (the US map can measure a leg dragged off its edge). Throws Failure only for
// positions that are not numbers.
CourseDistance courseAndDistance(double referenceLatitude, double referenceLongitude, double targetLatitude,
                                 double targetLongitude, DistanceUnit unit);

} // namespace trelkin
