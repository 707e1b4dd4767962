#include "common/CourseDistance.h"

#include "common/Coordinates.h"
#include "common/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>

namespace trelkin {
namespace {

CourseDistance between(const char* fromLat, const char* fromLon, const char* toLat, const char* toLon, int units) {
    return courseAndDistance(parseCoordinateText(fromLat, 'N').decimalDegrees,
                             parseCoordinateText(fromLon, 'W').decimalDegrees,
                             parseCoordinateText(toLat, 'N').decimalDegrees,
                             parseCoordinateText(toLon, 'W').decimalDegrees, distanceUnitOf(units));
}

TEST(CourseAndDistance, WorkedLegsRoundedAsTheWindowsShowThem) {
    struct Case {
        const char *fromLat, *fromLon, *toLat, *toLon;
        double course, statute, nautical; // made whole by Int(x + 0.5); nautical < 0: not checked
    };
    const Case cases[] = {
        {"40-00-00N", "100-00-00W", "40-00-00N", "99-00-00W", 90, 53, 46},   // due east
        {"40-00-00N", "100-00-00W", "40-00-00N", "101-00-00W", 270, 53, 46}, // due west
        {"40-00-00N", "100-00-00W", "41-00-00N", "100-00-00W", 360, 69, 60}, // due north: 360, not 0
        {"40-00-00N", "100-00-00W", "39-00-00N", "100-00-00W", 180, 69, 60},
        {"40-30-00N", "100-00-00W", "39-30-00N", "99-00-00W", 142, 87, 76},  // south-east
        {"39-30-00N", "100-00-00W", "40-30-00N", "99-00-00W", 37, 87, -1},   // north-east
        {"39-30-00N", "100-00-00W", "40-30-00N", "101-00-00W", 323, 87, -1}, // north-west
        {"40-30-00N", "100-00-00W", "39-30-00N", "101-00-00W", 218, 87, -1}, // south-west
        {"40-00-00N", "100-00-00W", "41-00-00N", "99-59-30W", 0, 69, -1},    // a hair east of north
        {"40-00-00N", "100-00-00W", "41-00-00N", "100-00-30W", 360, 69, -1}, // a hair west of north
        {"40-00-00N", "100-00-00W", "40-00-10N", "100-00-10W", 270, 0, 0},   // latitudes within the threshold
        {"40-00-00N", "100-00-00W", "40-00-10N", "100-00-00W", 0, 0, 0},     // 10 seconds north: same parallel
        {"40-00-00N", "100-00-00W", "40-00-00N", "100-00-00W", 0, 0, 0},     // the same point
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fromLat) + " " + c.fromLon + " -> " + c.toLat + " " + c.toLon);
        const CourseDistance s = between(c.fromLat, c.fromLon, c.toLat, c.toLon, 0);
        EXPECT_EQ(halfUpRound(s.course), c.course);
        EXPECT_EQ(halfUpRound(s.distance), c.statute);
        if (c.nautical >= 0) {
            const CourseDistance n = between(c.fromLat, c.fromLon, c.toLat, c.toLon, 1);
            EXPECT_EQ(halfUpRound(n.course), c.course);
            EXPECT_EQ(halfUpRound(n.distance), c.nautical);
        }
    }
}

TEST(CourseAndDistance, UnroundedValuesThePlannerKeeps) {
    const CourseDistance east = courseAndDistance(40, 100, 40, 99, DistanceUnit::Statute);
    EXPECT_NEAR(east.distance, 52.9853, 0.00005);
    EXPECT_NEAR(courseAndDistance(40, 100, 40, 99, DistanceUnit::Nautical).distance, 46.0742, 0.00005);
    EXPECT_NEAR(courseAndDistance(40.5, 100, 39.5, 99, DistanceUnit::Statute).course, 142.34, 0.005);
    // any distance units other than 0 are nautical
    EXPECT_DOUBLE_EQ(courseAndDistance(40, 100, 41, 100, distanceUnitOf(7)).distance,
                     courseAndDistance(40, 100, 41, 100, DistanceUnit::Nautical).distance);
    EXPECT_DOUBLE_EQ(earthRadius(DistanceUnit::Nautical), 3446.0869565217395);
}

// Rounding can carry an arccosine argument that is exactly 1 a hair past it: a leg to
// the pole, whose east-west leg on the pole's parallel is 0. It is taken at the bound
// (the target lies due north) instead of failing or dividing by zero.
TEST(CourseAndDistance, AnArcCosineArgumentRoundedPastOneIsTakenAsOne) {
    const CourseDistance toPole = courseAndDistance(58.71, 157.94, 90, 167.41, DistanceUnit::Statute);
    EXPECT_DOUBLE_EQ(toPole.course, 360);
    // The mean of the meridian arc (2164) and the hypotenuse on the start's parallel.
    EXPECT_NEAR(toPole.distance, 2176.4, 0.5);
}

double greatCircle(double lat1, double lon1, double lat2, double lon2, double radius) {
    const double rad = std::acos(-1.0) / 180;
    const double h = std::pow(std::sin((lat2 - lat1) * rad / 2), 2) +
                     std::cos(lat1 * rad) * std::cos(lat2 * rad) * std::pow(std::sin((lon2 - lon1) * rad / 2), 2);
    return 2 * radius * std::asin(std::sqrt(h));
}

// The routine is not a great circle. Over legs under 1,000 statute miles between 30 and
// 48 degrees north it stays within 0.3 % of the great-circle distance on the same radius;
// the worst legs are long ones along the 48th parallel (0.28 %).
TEST(CourseAndDistance, StaysCloseToTheGreatCircleOverTheLower48) {
    double worst = 0;
    int legs = 0;
    for (double lat1 = 30; lat1 <= 48; lat1 += 1.5)
        for (double lat2 = 30; lat2 <= 48; lat2 += 0.75)
            for (double lon1 = 70; lon1 <= 126; lon1 += 4)
                for (double dLon = -20; dLon <= 20; dLon += 0.5) {
                    const double reference = greatCircle(lat1, lon1, lat2, lon1 + dLon, 3963);
                    if (reference < 1 || reference >= 1000) continue;
                    ++legs;
                    const double d = courseAndDistance(lat1, lon1, lat2, lon1 + dLon, DistanceUnit::Statute).distance;
                    worst = std::max(worst, std::fabs(d - reference) / reference);
                }
    EXPECT_GT(legs, 50000);
    EXPECT_LT(worst, 0.003);
    EXPECT_GT(worst, 0.002); // the drift is the formula's own: a true great circle would show none
}

} // namespace
} // namespace trelkin
