/*
 * Tests the weather conversions on the numbers the boxes hold: cloud base from the temperature and
 * dew point spread, relative humidity and its inverse the dew point, saturation vapour pressure,
 * wind chill with its cut-offs, and the danger band of a chill. The edge cases show where
 * rounding, refusal with Failure and an empty chill begin.
 */
#include "common/WeatherConversions.h"
#include "common/Failure.h"

#include <gtest/gtest.h>

#include <optional>

namespace trelkin {
namespace {

// Temperature and dew point or humidity as the boxes hold them, and what each gives.
struct PairCase {
    float temperature;
    // A dew point in degrees for the cloud base and the humidity, or a relative humidity in
    // percent for the dew point.
    float other;
    // The whole number the conversion returns.
    long long expected;
};

TEST(WeatherConversions, CloudBaseIs222FeetPerDegreeOfSpreadRoundedHalfUp) {
    // A spread of 59 - 32 = 27 degrees times 222 gives 5994 feet. A spread of 2.5 gives 555 feet.
    const PairCase cases[] = {
        {59, 32, 5994},
        {50, 50, 0},      // fog on the ground
        {32.25f, 32, 56}, // 55.5 rounds up
        {-10, -12.5f, 555},
    };
    for (const PairCase& c : cases) EXPECT_EQ(cumulusBaseFeet(c.temperature, c.other), c.expected) << c.temperature;
    EXPECT_THROW(cumulusBaseFeet(32, 59), Failure) << "a dew point above the temperature has no base";
    // The refusal follows the rounded feet rather than the raw spread: -0.01 x 222 = -2.22 fails,
    // while -0.001 x 222 = -0.222 rounds to 0.
    EXPECT_THROW(cumulusBaseFeet(50, 50.01f), Failure) << "a hundredth of a degree is enough";
    EXPECT_EQ(cumulusBaseFeet(50, 50.001f), 0) << "while a thousandth still rounds up to the ground";
}

TEST(WeatherConversions, RelativeHumidityFromTemperatureAndDewPoint) {
    const PairCase cases[] = {
        {59, 32, 36},   {50, 50, 100},
        {86, 68, 55},   {59, 70, 147}, // a dew point above the temperature is shown as it comes out
        {-20, -30, 58},
    };
    for (const PairCase& c : cases)
        EXPECT_EQ(relativeHumidityPercent(c.temperature, c.other), c.expected) << c.temperature << " " << c.other;
}

TEST(WeatherConversions, DewPointIsTheInverseOfTheHumidity) {
    // The case 86 with 55 % gives 68, which is the humidity case 86 with 68 giving 55 turned
    // round.
    const PairCase cases[] = {
        {59, 20, 18}, {59, 100, 59}, // saturated air: the temperature itself
        {86, 55, 68}, {32, 50, 15},  {59, 0.5f, -53},
    };
    for (const PairCase& c : cases)
        EXPECT_EQ(dewPointF(c.temperature, c.other), c.expected) << c.temperature << " " << c.other;
    // A humidity above 100, even by a hundredth, is refused, and so are zero and below. 0.5 %
    // still gives a dew point of -53.
    for (float humidity : {101.0f, 100.01f, -1.0f, 0.0f}) EXPECT_THROW(dewPointF(59, humidity), Failure) << humidity;
}

TEST(WeatherConversions, SaturationVapourPressureAndItsPole) {
    // At 0 the result is 6.11 to within 1e-12.
    EXPECT_NEAR(saturationVapourPressure(0), 6.11, 1e-12);
    EXPECT_NEAR(saturationVapourPressure(15), 17.03, 0.01);
    // -237.7 is the pole named by the test, and it is refused rather than returning an infinite
    // pressure.
    EXPECT_THROW(saturationVapourPressure(-237.7), Failure);
}

TEST(WindChill, ChillInWindsFromCalmToGale) {
    struct Case {
        float temperature;
        float wind;
        std::optional<long long> chill;
    };
    // A wind of exactly 5 mph still gives a chill (57 at 59 F), while anything below 5 gives none.
    // Winds above 55.0564 mph give the chill found at 55.0564.
    const Case cases[] = {
        {59, 10, 52},          {0, 20, -39},  {-30, 40, -100},
        {10, 55.0564f, -39},   {10, 60, -39},                            // no more chill above 55.0564 mph
        {10, 1000, -39},       {59, 5, 57},   {59, 4.99f, std::nullopt}, // too light a wind: the temperature stands
        {59, 0, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(windChillF(c.temperature, c.wind), c.chill) << c.temperature << " F, " << c.wind << " mph";
    EXPECT_THROW(windChillF(59, -1), Failure) << "no wind blows backwards";
}

TEST(WindChill, DangerBands) {
    // Chills down to -25 are Little, those below it down to -72 are FreezingFlesh, and anything
    // below -72 is Great.
    const std::pair<double, ChillDanger> cases[] = {
        {52, ChillDanger::Little},         {-25, ChillDanger::Little},        {-25.5, ChillDanger::FreezingFlesh},
        {-39, ChillDanger::FreezingFlesh}, {-72, ChillDanger::FreezingFlesh}, {-72.5, ChillDanger::Great},
        {-100, ChillDanger::Great},
    };
    for (const auto& [chill, danger] : cases) EXPECT_EQ(chillDanger(chill), danger) << chill;
}

} // namespace
} // namespace trelkin
