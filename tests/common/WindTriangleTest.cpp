#include "common/WindTriangle.h"

#include "common/Failure.h"
#include "common/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>

namespace trelkin {
namespace {

TEST(WindTriangle, WorkedLegs) {
    struct Case {
        double tas, course, windSpeed, windDirection, distance;
        const char* variation;
        double correction, groundSpeed, minutes; // unrounded, within 0.005
        const char* heading;
    };
    const Case cases[] = {
        // wind from the right: the heading lies right of the course
        {100, 270, 20, 360, 100, "16E", -11.537, 97.980, 61.237, "266"},
        // calm: heading = course + variation, west added and east subtracted
        {120, 90, 0, 0, 60, "5W", 0, 120, 30, "95"},
        {100, 270, 0, 0, 100, "16E", 0, 100, 60, "254"},
        {100, 90, 0, 0, 104, "16E", 0, 100, 62.4, "74"},
        {100, 0, 0, 0, 50, "5E", 0, 100, 30, "355"}, // below 0 wraps to 355
        // head wind and tail wind straight along the course
        {100, 90, 30, 90, 70, "0E", 0, 70, 60, "90"},
        {100, 90, 30, 270, 130, "0E", 0, 130, 60, "90"},
        // a variation the heading step cannot use: the rest is still computed
        {100, 90, 0, 0, 100, "???", 0, 100, 60, " ? "},
        {100, 90, 0, 0, 100, "16", 0, 100, 60, " ? "},
        {100, 90, 0, 0, 100, "5E5W", 0, 100, 60, " ? "},
        {100, 90, 0, 0, 100, "16e", 0, 100, 60, "74"},
    };
    for (double pi : {shortPi, exactPi()}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "pi " << pi << ", course " << c.course << ", wind " << c.windDirection
                                            << "@" << c.windSpeed << ", " << c.variation);
            const WindSolution s = windTriangle(c.tas, c.course, c.windSpeed, c.windDirection, c.distance, pi);
            EXPECT_NEAR(s.correctionAngle, c.correction, 0.005);
            EXPECT_NEAR(s.groundSpeed, c.groundSpeed, 0.005);
            EXPECT_NEAR(s.legMinutes, c.minutes, 0.005);
            EXPECT_EQ(magneticHeadingText(c.course, c.variation, s.correctionAngle), c.heading);
        }
    }
}

// The closed-form solution: the heading turns into the wind by arcsin(crosswind / TAS)
// and the ground speed is TAS x cos(correction) minus the head-wind component.
TEST(WindTriangle, AgreesWithTheClosedForm) {
    const double rad = std::acos(-1.0) / 180;
    int checked = 0;
    for (double tas : {60.0, 100.0, 155.0})
        for (double course = 0; course < 360; course += 15)
            for (double windDirection = 0; windDirection <= 360; windDirection += 20)
                for (double windSpeed : {0.0, 8.0, 25.0, 45.0}) {
                    const double cross = windSpeed * std::sin((windDirection - course) * rad);
                    const double correction = std::asin(cross / tas) / rad; // positive: to the right
                    const double groundSpeed =
                        tas * std::cos(correction * rad) - windSpeed * std::cos((windDirection - course) * rad);
                    for (double pi : {shortPi, exactPi()}) {
                        const WindSolution s = windTriangle(tas, course, windSpeed, windDirection, 100, pi);
                        ASSERT_NEAR(-s.correctionAngle, correction, 1e-4) << course << " " << windDirection;
                        ASSERT_NEAR(s.groundSpeed, groundSpeed, 1e-4) << course << " " << windDirection;
                        ++checked;
                    }
                }
    EXPECT_GT(checked, 3000);
    // The reference case: true course 270, TAS 100, wind from 360 at 20.
    const WindSolution s = windTriangle(100, 270, 20, 360, 100, exactPi());
    EXPECT_NEAR(-s.correctionAngle, 11.54, 0.005);
    EXPECT_NEAR(s.groundSpeed, 97.98, 0.005);
}

TEST(WindTriangle, LegsThatCannotBeFlownFail) {
    struct Case {
        const char* what;
        double tas, course, windSpeed, windDirection;
    };
    const Case cases[] = {
        {"airspeed 0", 0, 90, 10, 0},
        {"crosswind equal to the airspeed", 100, 0, 100, 90},
        {"crosswind from the left equal to the airspeed", 100, 90, 100, 0},
        {"crosswind above the airspeed", 100, 0, 120, 270},
        {"head wind stronger than the airspeed", 100, 90, 120, 90},
        {"head wind equal to the airspeed", 100, 90, 100, 90},
        {"strong quartering head wind: no ground speed left", 100, 0, 100, 45},
    };
    for (double pi : {shortPi, exactPi()})
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << ", pi " << pi);
            EXPECT_THROW(windTriangle(c.tas, c.course, c.windSpeed, c.windDirection, 100, pi), Failure);
        }
}

TEST(MagneticHeading, ShownWithinOneTurn) {
    struct Case {
        double course;
        const char* variation;
        double correction;
        const char* heading;
    };
    const Case cases[] = {
        {355, "10W", 0, "5"},                              // 365 is shown one turn less, as courses are
        {350, "10W", 0, "360"},                            // 360 stays 360
        {360, "0.6W", 0, "1"},      {358, "5W", -8, "11"}, // a correction to the right past north
        {0, "0.3E", 0, "360"},                             // -0.3 wraps to 359.7
        {0, "0.000001E", 0, "360"},                        // within the wrap tolerance, and still north
        {5, "5E", 0, "360"},        {10, " 4 e", 0, "6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.course << " " << c.variation);
        EXPECT_EQ(magneticHeadingText(c.course, c.variation, c.correction), c.heading);
    }
    EXPECT_THROW(magneticHeadingText(90, "16WE", 0), Failure);
    EXPECT_THROW(magneticHeadingText(90, "W", 0), Failure);
}

TEST(MagneticHeading, TheRoutePlanHoldsTheSumThroughItsText) {
    // 270 - 16 + 11.49997 is 265.49997 in single precision, whose shortest text is 265.5.
    EXPECT_EQ(magneticHeadingText(270, "16E", -11.49997), "265");
    EXPECT_EQ(magneticHeadingText(270, "16E", -11.49997, HeadingSum::ThroughText), "266");
}

} // namespace
} // namespace trelkin
