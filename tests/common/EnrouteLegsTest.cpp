/*
 * calculateEnroute takes the fixed array of kLegs legs, each as place, distance and ground speed
 * texts, together with the fuel burn text. It returns minutes and gallons for each leg, rounded
 * half up to one decimal, with totals and an average ground speed. A leg without a place is
 * skipped and its texts are never read. A leg at zero or negative speed adds its distance but no
 * time or fuel, and zeroTime reports that no leg took time. Text that does not read, or a result
 * too large to round, is a Failure.
 */
#include "planningforms/EnrouteLegs.h"
#include "common/Failure.h"

#include <gtest/gtest.h>

#include <string>

namespace trelkin::enroute {
namespace {

using Legs = std::array<LegTexts, kLegs>;

// The boxes as the window starts: no place typed, distance 0 at 100.
Legs untouched() {
    Legs legs;
    legs.fill({"", "0", "100"});
    return legs;
}

TEST(EnrouteLegs, TimesFuelAndTotalsOfTheFlownLegs) {
    struct Case {
        const char* what;
        Legs legs;
        EnrouteResults expected;
    };
    Legs one = untouched();
    one[0] = {"BOI", "100", "120"};
    Legs two = untouched();
    two[0] = {"BOI", "100", "100"};
    two[2] = {"MYL", "65", "130"}; // a gap between flown legs is fine
    Legs rounding = untouched();
    rounding[4] = {"A", "10", "7"}; // 85.714... minutes, 11.428... gallons
    Legs unflown = untouched();
    unflown[1] = {"", "letters are never read", "nor here"};
    unflown[3] = {"SUN", "50", "100"};

    // Minutes are distance over speed times 60, and gallons are minutes over 60 times the burn of
    // 8. So 100 at 100 takes 60 minutes and 8 gallons, and 65 at 130 takes 30 minutes and 4
    // gallons, which makes 165 over 1.5 hours, an average of 110.
    const Case cases[] = {
        {"one leg: 50 minutes, 6.666 gallons shown 6.7", one, {{50, 0, 0, 0, 0}, {6.7, 0, 0, 0, 0}, 100, 120, 50, 6.7}},
        {"average ground speed weighted by time", two, {{60, 0, 30, 0, 0}, {8, 0, 4, 0, 0}, 165, 110, 90, 12}},
        {"half up to one decimal", rounding, {{0, 0, 0, 0, 85.7}, {0, 0, 0, 0, 11.4}, 10, 7, 85.7, 11.4}},
        {"a leg without a place is left out", unflown, {{0, 0, 0, 30, 0}, {0, 0, 0, 4, 0}, 50, 100, 30, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // In the rounding case the average comes out exactly 7, so it is not taken from the
        // rounded 85.7 minutes.
        const EnrouteResults r = calculateEnroute(c.legs, "8");
        EXPECT_EQ(r.minutes, c.expected.minutes);
        EXPECT_EQ(r.gallons, c.expected.gallons);
        EXPECT_DOUBLE_EQ(r.totalDistance, c.expected.totalDistance);
        EXPECT_DOUBLE_EQ(r.averageSpeed, c.expected.averageSpeed);
        EXPECT_DOUBLE_EQ(r.totalMinutes, c.expected.totalMinutes);
        EXPECT_DOUBLE_EQ(r.totalGallons, c.expected.totalGallons);
        EXPECT_FALSE(r.zeroTime);
    }
}

TEST(EnrouteLegs, NoFlownLegMeansZeroTimeAndNoAverage) {
    const EnrouteResults r = calculateEnroute(untouched(), "8");
    EXPECT_TRUE(r.zeroTime);
    EXPECT_EQ(r.averageSpeed, 0);
    EXPECT_EQ(r.totalDistance, 0);
    EXPECT_EQ(r.totalGallons, 0);
}

TEST(EnrouteLegs, ALegAtNoGroundSpeedCountsItsDistanceButNoTimeOrFuel) {
    for (size_t stalled = 0; stalled < kLegs; ++stalled) {
        for (const char* speed : {"0", "-20"}) {
            SCOPED_TRACE(std::to_string(stalled + 1) + " at " + speed);
            Legs legs = untouched();
            legs[stalled] = {"X", "40", speed};
            EnrouteResults alone = calculateEnroute(legs, "8");
            EXPECT_EQ(alone.minutes[stalled], 0);
            EXPECT_EQ(alone.gallons[stalled], 0);
            EXPECT_EQ(alone.totalDistance, 40);
            EXPECT_TRUE(alone.zeroTime);
            EXPECT_EQ(alone.averageSpeed, 0);

            // Beside a leg that does fly, the average is that leg's speed.
            legs[(stalled + 1) % kLegs] = {"Y", "100", "100"};
            EnrouteResults mixed = calculateEnroute(legs, "8");
            EXPECT_EQ(mixed.totalDistance, 140);
            EXPECT_EQ(mixed.totalMinutes, 60);
            // The stalled leg's 40 counts in the total distance but not in the average, which is
            // 100 over one hour rather than 140.
            EXPECT_EQ(mixed.averageSpeed, 100);
        }
    }
}

TEST(EnrouteLegs, ATableValueThatDoesNotReadFails) {
    struct Case {
        const char* what;
        size_t leg;
        LegTexts texts;
        const char* fuelBurn;
    };
    const Case cases[] = {
        {"distance in letters", 2, {"A", "abc", "100"}, "8"},
        {"speed left empty", 0, {"A", "100", ""}, "8"},
        {"speed with a unit word", 4, {"A", "100", "120 kts"}, "8"},
        {"fuel burn in letters, even with no leg flown", 0, {"", "0", "100"}, "eight"},
        {"a result too large to round", 1, {"A", "3E38", "1E-30"}, "8"},
    };
    for (const Case& c : cases) {
        Legs legs = untouched();
        legs[c.leg] = c.texts;
        // The fuel burn is read even when no leg is flown, and 3E38 over 1E-30 gives a value too
        // large to round.
        EXPECT_THROW(calculateEnroute(legs, c.fuelBurn), Failure) << c.what;
    }
}

} // namespace
} // namespace trelkin::enroute
