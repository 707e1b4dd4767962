#include "common/CompassLine.h"

#include "common/Failure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace trelkin {
namespace {

TEST(CompassLine, FirstEndPointsTheCompassWayWithNorthUp) {
    struct Case {
        double degrees;
        double halfLength;
        float x1, y1, x2, y2;
    };
    const double d45 = 25 * std::sqrt(0.5);
    const Case cases[] = {
        {0, 25, 50, 25, 50, 75},   // north: first end at the top
        {360, 25, 50, 25, 50, 75}, // a full turn is north again
        {90, 25, 75, 50, 25, 50},  // east: first end on the right
        {180, 25, 50, 75, 50, 25},
        {270, 12.5, 37.5, 50, 62.5, 50},
        {45, 25, static_cast<float>(50 + d45), static_cast<float>(50 - d45), static_cast<float>(50 - d45),
         static_cast<float>(50 + d45)},
        {-90, 25, 25, 50, 75, 50}, // negative angles turn west
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        const CompassSegment s = compassLine(c.degrees, c.halfLength);
        EXPECT_NEAR(s.x1, c.x1, 1e-4);
        EXPECT_NEAR(s.y1, c.y1, 1e-4);
        EXPECT_NEAR(s.x2, c.x2, 1e-4);
        EXPECT_NEAR(s.y2, c.y2, 1e-4);
        // Always through the centre.
        EXPECT_NEAR((s.x1 + s.x2) / 2, 50, 1e-4);
        EXPECT_NEAR((s.y1 + s.y2) / 2, 50, 1e-4);
    }
}

TEST(CompassLine, AnUndefinedAngleIsRefused) {
    EXPECT_THROW(compassLine(std::numeric_limits<double>::quiet_NaN(), 25), Failure);
    EXPECT_THROW(compassLine(std::numeric_limits<double>::infinity(), 25), Failure);
}

} // namespace
} // namespace trelkin
