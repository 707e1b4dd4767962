/*
 * Implements the weather conversions on the Magnus form of saturation vapour pressure: humidity
 * and dew point both go through saturationVapourPressure after Fahrenheit is turned into Celsius,
 * and every whole-number result is rounded half up as intFloor(x + 0.5).
 */
#include "common/WeatherConversions.h"

#include "common/Failure.h"
#include "common/NumberText.h"

#include <cmath>

namespace trelkin {

namespace {

constexpr double kMagnusA = 7.5;
constexpr double kMagnusB = 237.7;
constexpr double kPressureAtZero = 6.11; // millibars at 0 degrees Celsius

double celsius(double fahrenheit) { return (fahrenheit - 32) * (5.0 / 9.0); }

} // namespace

double saturationVapourPressure(double celsius) {
    const double denominator = celsius + kMagnusB;
    require(denominator != 0, "division by zero");
    const double pressure = std::exp((kMagnusA * celsius / denominator) * std::log(10.0) + std::log(kPressureAtZero));
    require(std::isfinite(pressure), "vapour pressure out of range");
    return pressure;
}

long long cumulusBaseFeet(float temperatureF, float dewPointF) {
    // Example: 70 F with a dew point of 60 F gives 10 x 222 + 0.5, floored to 2220 feet.
    const long long base = intFloor((static_cast<double>(temperatureF) - dewPointF) * 222 + 0.5);
    require(base >= 0, "dew point above the temperature");
    return base;
}

long long relativeHumidityPercent(float temperatureF, float dewPointF) {
    const double saturated = saturationVapourPressure(celsius(temperatureF));
    // Far below freezing the pressure can come out as 0 in double precision.
    require(saturated != 0, "division by zero");
    // The ratio of the dew point's pressure to the temperature's, in percent; a dew point equal to
    // the temperature gives 100.
    return intFloor(100 * saturationVapourPressure(celsius(dewPointF)) / saturated + 0.5);
}

long long dewPointF(float temperatureF, float humidityPercent) {
    require(humidityPercent <= 100 && humidityPercent >= 0, "humidity out of range");
    const double pressure = saturationVapourPressure(celsius(temperatureF)) * humidityPercent / 100;
    require(pressure > 0, "logarithm of zero");
    const double lnPressure = std::log(pressure);
    const double lnAtZero = std::log(kPressureAtZero);
    const double denominator = lnAtZero + (kMagnusA * std::log(10.0) - lnPressure);
    require(denominator != 0, "division by zero");
    // Inverts the Magnus form: with L = ln(p / 6.11), the dew point is 237.7 L / (7.5 ln 10 - L)
    // degrees Celsius.
    const double dewPointC = kMagnusB * (lnPressure - lnAtZero) / denominator;
    return intFloor(dewPointC * (9.0 / 5.0) + 32 + 0.5);
}

std::optional<long long> windChillF(float temperatureF, float windMph) {
    double wind = windMph;
    const double strongest = 7.42 * 7.42;
    // The cap keeps sqrt(wind) at no more than 7.42.
    if (wind > strongest) wind = strongest;
    // Checked before the below-5 return, so a negative wind throws instead of giving no chill.
    require(wind >= 0, "square root of a negative");
    const double t = temperatureF;
    const double w = 91.4 + (t - 91.4) * ((3.71 * std::sqrt(wind) + 5.81 - 0.25 * wind) * 0.0817);
    const long long chill = intFloor(w + 0.5);
    // The chill is worked out first and only then dropped for light winds.
    if (wind < 5) return std::nullopt;
    return chill;
}

ChillDanger chillDanger(double chillF) {
    if (chillF < -72) return ChillDanger::Great;
    if (chillF < -25) return ChillDanger::FreezingFlesh;
    return ChillDanger::Little;
}

} // namespace trelkin
