#include "common/CourseDistance.h"

#include "common/Failure.h"

#include <cmath>

namespace trelkin {

namespace {

// Below this many radians (about a third of a minute of arc) two latitudes count as one
// parallel and two longitudes as one meridian.
constexpr double sameLineThreshold = 0.0001;

// Arccosine through the arctangent, as the course routine has always computed it, so
// that results agree to the last digit with the figures the program has shown before.
// Rounding can carry an argument that is 1 in exact arithmetic a hair past it (a leg
// ending at the pole, or one a hair off a meridian); it is taken at the bound, where the
// arctangent form would divide by zero.
double arcCos(double x) {
    require(!std::isnan(x), "arccosine of an undefined value");
    if (x >= 1) return 0;
    if (x <= -1) return 4 * std::atan(1.0);
    return std::atan(-x / std::sqrt(1 - x * x)) + 2 * std::atan(1.0);
}

} // namespace

double earthRadius(DistanceUnit unit) { return unit == DistanceUnit::Statute ? 3963.0 : 3963.0 / 1.15; }

CourseDistance courseAndDistance(double referenceLatitude, double referenceLongitude, double targetLatitude,
                                 double targetLongitude, DistanceUnit unit) {
    const double pi = 4 * std::atan(1.0);
    const double r = earthRadius(unit);
    const double lat1 = referenceLatitude * pi / 180;
    const double lon1 = referenceLongitude * pi / 180;
    const double lat2 = targetLatitude * pi / 180;
    const double lon2 = targetLongitude * pi / 180;
    const double dLat = std::fabs(lat1 - lat2);
    const double dLon = std::fabs(lon1 - lon2);

    CourseDistance result;
    if (dLat < sameLineThreshold) {
        // Along the reference's parallel; also taken when both differences are tiny.
        result.course = lon2 < lon1 ? 90 : lon2 > lon1 ? 270 : 0;
        result.distance = dLon * r * std::sin(pi / 2 - lat1);
        return result;
    }
    if (dLon < sameLineThreshold) {
        result.course = lat2 < lat1 ? 180 : 360;
        result.distance = dLat * r;
        return result;
    }

    // The east-west leg measured on the target's parallel and on the reference's.
    const double b1 = dLon * std::sin(pi / 2 - lat2);
    const double b2 = dLon * std::sin(pi / 2 - lat1);
    const double c1 = arcCos(std::cos(dLat) * std::cos(b1));
    const double c2 = arcCos(std::cos(dLat) * std::cos(b2));
    result.distance = r * (c1 + c2) * 0.5;

    // Angle between the reference's meridian and the track, 0 to 90 degrees.
    const double tanC1 = std::tan(c1);
    require(tanC1 != 0, "division by zero");
    const double a = arcCos(std::tan(dLat) / tanC1) * 180 / pi;
    if (lon2 < lon1)
        result.course = lat2 > lat1 ? a : 180 - a;
    else
        result.course = lat2 < lat1 ? 180 + a : 360 - a;
    return result;
}

} // namespace trelkin
