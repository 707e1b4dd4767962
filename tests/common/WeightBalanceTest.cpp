/*
 * Tests the weight and balance sheet. Each row holds a weight text and an arm text.
 * calculateBalance sums the weights and the moments, and it gives a centre of gravity only when
 * the total weight is above zero. fuelPounds and oilPounds turn an amount into pounds at 6 and
 * 1.75 pounds per unit.
 */
#include "planningforms/WeightBalance.h"
#include "common/Failure.h"

#include <gtest/gtest.h>

namespace trelkin::weightbalance {
namespace {

using Sheet = std::array<ComponentTexts, kComponents>;
// The row order used to index the sheet array.
enum { kAircraft, kFuel, kOil, kPilot, kPassengers12, kPassengers34, kBaggage };

TEST(WeightBalance, TotalWeightAndCentreOfGravity) {
    Sheet loaded{};
    loaded[kAircraft] = {"1500", "85"};
    loaded[kFuel] = {"240", "95"};
    loaded[kPilot] = {"170", "80.5"};
    Balance b = calculateBalance(loaded);
    EXPECT_TRUE(b.positive);
    EXPECT_DOUBLE_EQ(b.totalWeight, 1910);
    EXPECT_DOUBLE_EQ(b.shownWeight, 1910);
    // The moments 127500 + 22800 + 13685 = 163985, divided by 1910, give 85.856, which is expected
    // here as 85.86.
    EXPECT_DOUBLE_EQ(b.centreOfGravity, 85.86); // 85.8560...

    // A passenger in a row without an arm, empty or 0, adds no moment but is still
    // aboard: 350 lb more, the same moment over a greater weight.
    for (const char* arm : {"", "0"}) {
        Sheet withPassenger = loaded;
        withPassenger[kPassengers34] = {"350", arm};
        b = calculateBalance(withPassenger);
        EXPECT_DOUBLE_EQ(b.totalWeight, 2260) << '"' << arm << '"';
        EXPECT_DOUBLE_EQ(b.centreOfGravity, 72.56) << '"' << arm << '"'; // 163985 / 2260
    }
}

TEST(WeightBalance, NoWeightAboveZeroGivesNoCentreOfGravity) {
    Sheet empty{};
    // With every box empty the total is 0, which is not above zero.
    EXPECT_FALSE(calculateBalance(empty).positive);
    Sheet negative{};
    negative[kBaggage] = {"-20", "140"};
    const Balance b = calculateBalance(negative);
    EXPECT_FALSE(b.positive);
    // The negative total is still reported; only the centre of gravity is withheld.
    EXPECT_DOUBLE_EQ(b.totalWeight, -20);
}

TEST(WeightBalance, ABoxThatIsNeitherEmptyNorANumberFails) {
    for (size_t row = 0; row < kComponents; ++row) {
        Sheet sheet{};
        // Every row is tried, so a bad weight fails in whichever row it stands.
        sheet[row] = {"heavy", "0"}; // read even where the arm adds no moment
        EXPECT_THROW(calculateBalance(sheet), Failure) << row;
        sheet[row] = {"100", "far aft"};
        EXPECT_THROW(calculateBalance(sheet), Failure) << row;
        sheet[row] = {" ", "80"}; // a blank is not an empty box
        EXPECT_THROW(calculateBalance(sheet), Failure) << row;
    }
}

TEST(WeightBalance, FuelAndOilToPounds) {
    struct Case {
        double (*convert)(const std::string&);
        const char* amount;
        double pounds;
    };
    const Case cases[] = {
        {fuelPounds, "40", 240}, {fuelPounds, "12.5", 75}, {fuelPounds, "0", 0},
        {oilPounds, "8", 14},    {oilPounds, "6", 10.5},   {oilPounds, "1", 1.75},
    };
    // 40 x 6 = 240 pounds of fuel and 6 x 1.75 = 10.5 pounds of oil.
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(c.convert(c.amount), c.pounds) << c.amount;
    // An empty amount is refused here, unlike an empty box on the sheet.
    for (const char* bad : {"", "forty", "40 gal"}) {
        EXPECT_THROW(fuelPounds(bad), Failure) << bad;
        EXPECT_THROW(oilPounds(bad), Failure) << bad;
    }
}

} // namespace
} // namespace trelkin::weightbalance
