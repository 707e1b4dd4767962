/*
 * Checks the reading of a number and the unit word after it, the crosswind knots for a wind on a
 * runway, and the four box texts a calculation writes back. The runway and wind boxes are read in
 * tens of degrees, so "27" becomes "270 magnetic". A later call may be given the earlier boxes, so
 * text it wrote itself is read back as degrees and not multiplied again. Bad input raises Failure,
 * and crosswindFailedBoxes gives the stars shown then.
 */
#include "common/Crosswind.h"
#include "common/Failure.h"
#include "common/UnitSuffix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace trelkin {
namespace {

TEST(UnitSuffix, TheNumberStandsBeforeTheFirstBlank) {
    struct Case {
        const char* text;
        float value;
        const char* unit;
    };
    const std::vector<Case> cases = {
        {"27", 27, ""},           {"  27  ", 27, ""},          {"27 x", 27, "x"}, {"270 magnetic", 270, "magnetic"},
        {" 25  kts ", 25, "kts"}, {".5 deg C", 0.5f, "deg C"},
    };
    for (const Case& c : cases) {
        // The number stands before the first blank; the unit is the rest with outer blanks
        // dropped, keeping inner ones, as in "deg C".
        EXPECT_EQ(UnitSuffixParse(c.text), c.value) << c.text;
        EXPECT_EQ(splitUnitSuffix(c.text).unit, c.unit) << c.text;
    }
    // A comma, a word joined to the number, or a word first all fail.
    for (const char* bad : {"", "   ", "kts", "kts 25", "1,5 kts", "27x", "NE"})
        EXPECT_THROW(UnitSuffixParse(bad), Failure) << '"' << bad << '"';
}

TEST(Crosswind, ComponentAgreesWithTheFaaChart) {
    // Readings of the FAA crosswind component chart for a 20 kt wind, to the nearest knot.
    struct Case {
        float angle;
        int knots;
    };
    const std::vector<Case> cases = {{0, 0}, {10, 3}, {30, 10}, {45, 14}, {60, 17}, {90, 20}};
    for (const Case& c : cases) {
        // The wind is set off the runway heading of 270, so the component depends only on the
        // angle between them.
        const float x = crosswindKnots(270 + c.angle, 270, 20);
        EXPECT_NEAR(x, c.knots, 0.5) << c.angle;
        // The same knots come back on both sides, so the result carries no sign for side.
        EXPECT_EQ(crosswindKnots(270 - c.angle, 270, 20), x) << "either side of the runway";
    }
}

TEST(Crosswind, BoxesAfterACalculation) {
    struct Case {
        const char* runway;
        const char* direction;
        const char* velocity;
        CrosswindBoxes shown;
    };
    // Knots show Int(x + 0.5) and mph Int((x + 0.5) x 1.15): a 10 kt wind at 90 degrees gives 10.5
    // x 1.15 = 12.075, so 12 mph. A negative velocity is shown as typed but gives the same
    // positive crosswind.
    const std::vector<Case> cases = {
        {"36", "27", "10", {"360 magnetic", "270 magnetic", "10 kts", "10 kts; 12 mph"}},
        {"09", "27", "10", {"90 magnetic", "270 magnetic", "10 kts", "0 kts; 0 mph"}},
        {"27", "30", "20", {"270 magnetic", "300 magnetic", "20 kts", "10 kts; 12 mph"}},
        // 25 x sin 30 is 12.4999999999999985 in double precision, 12.5 in single: 13 kts,
        // and the mph from the half-shifted 13.0: Int(14.95).
        {"27", "30", "25", {"270 magnetic", "300 magnetic", "25 kts", "13 kts; 14 mph"}},
        {"27 x", "30 deg", "20 knots", {"270 magnetic", "300 magnetic", "20 kts", "10 kts; 12 mph"}},
        {"2.5", "5", "10", {"25 magnetic", "50 magnetic", "10 kts", "4 kts; 5 mph"}},
        {"27", "30", "-20", {"270 magnetic", "300 magnetic", "-20 kts", "10 kts; 12 mph"}},
        // The word the calculation writes back makes a typed number no degrees.
        {"27 magnetic", "30 Magnetic", "20 kts", {"270 magnetic", "300 magnetic", "20 kts", "10 kts; 12 mph"}},
        {"9", "27 magnetic", "10", {"90 magnetic", "270 magnetic", "10 kts", "0 kts; 0 mph"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(crosswindComponent(c.runway, c.direction, c.velocity), c.shown)
            << c.runway << " / " << c.direction << " / " << c.velocity;
    }
}

TEST(Crosswind, ASecondCalculationGivesTheSameAnswer) {
    for (auto [runway, direction, velocity] :
         {std::tuple{"27", "30", "25"}, {"2.5", "5", "10"}, {"36", "27", "10"}, {"999", "-99", "15"}}) {
        const CrosswindBoxes first = crosswindComponent(runway, direction, velocity);
        // Passing the first result makes each box that still shows its written-back text count as
        // degrees, not tens of degrees.
        const CrosswindBoxes second = crosswindComponent(first.runway, first.direction, first.velocity, first);
        EXPECT_EQ(second, first) << runway << " / " << direction;
    }
    // Only the box that still shows what was written back is taken as degrees.
    const CrosswindBoxes first = crosswindComponent("27", "30", "20");
    // "18" differs from what was written, so it is read afresh as tens: 180.
    EXPECT_EQ(crosswindComponent("18", first.direction, first.velocity, first).runway, "180 magnetic");
    // "2700 magnetic" is not the written "270 magnetic", so it is read as typed and is too long
    // for a runway.
    EXPECT_THROW(crosswindComponent("2700 magnetic", first.direction, first.velocity, first), Failure);
}

TEST(Crosswind, InputsThatAreNoDirectionOrNumberFail) {
    struct Case {
        const char* runway;
        const char* direction;
        const char* velocity;
    };
    const std::vector<Case> cases = {
        {"27.55", "30", "20"}, // longer than three characters: no runway number
        {"27", "2700", "20"},
        {"2700 deg", "30", "20"},
        {"2700 magnetic", "30", "20"}, // a word typed after it changes nothing
        {"27", "3000 magnetic", "20"},
        {"NE", "30", "20"},
        {"", "30", "20"},
        {"27", "30", "calm"},
        {"27", "30", "1e30"}, // no whole number of knots
    };
    // Each case fails in the calculation, before any box text is produced.
    for (const Case& c : cases)
        EXPECT_THROW(crosswindComponent(c.runway, c.direction, c.velocity), Failure)
            << c.runway << " / " << c.direction << " / " << c.velocity;
    // Every box shows the same stars after a failure.
    EXPECT_EQ(crosswindFailedBoxes(), (CrosswindBoxes{"* * *", "* * *", "* * *", "* * *"}));
}

} // namespace
} // namespace trelkin
