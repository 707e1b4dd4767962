/*
 * Works the standard atmosphere: the pressure altitude, the standard pressure and temperature at a
 * height, and the density altitude found by a secant search on the difference between the
 * station's air and the standard air at a trial height. The airspeed conversions use a density
 * worked out in one step. Intermediate values pass through finite or divide, so overflow or a zero
 * divisor throws Failure instead of carrying NaN or infinity onward.
 */
#include "common/Atmosphere.h"

#include "common/Failure.h"
#include "common/NumberText.h"

#include <cmath>

namespace trelkin {

namespace {

constexpr double kPressureScale = 11880.516;
constexpr double kPressureExponent = 0.1902632;
constexpr double kLapseRate = 0.0065; // K per metre
constexpr double kDryAirMolarMass = 28.9644;
constexpr double kVapourMolarMass = 18;
constexpr double kGasConstant = 83.14; // as used with millibars and litres
constexpr int kMaxSecantSteps = 100;

double finite(double value, const char* what) {
    require(std::isfinite(value), what);
    return value;
}

double divide(double numerator, double denominator, const char* what) {
    require(denominator != 0, what);
    return finite(numerator / denominator, what);
}

double celsius(double fahrenheit) { return (fahrenheit - 32) * 5 / 9; }

// Saturation vapour pressure over water, mb, times the relative humidity.
double vapourPressure(double celsiusValue, double humidity) {
    // 6.11 x 10^(7.5 c / (c + 237.7)) mb, written as exp of logarithms; at c = -237.7 divide
    // throws.
    const double exponent = std::log(10.0) * 7.5 * divide(celsiusValue, celsiusValue + 237.7, "vapour pressure");
    return finite(std::exp(std::log(6.11) + exponent), "vapour pressure") * humidity;
}

} // namespace

double PressureAltitude(double elevationFeet, double altimeterInHg) {
    // Example: 1000 ft elevation with 30.921 inHg gives 1000 - 1 x 1000 = 0 ft.
    return finite(elevationFeet - (altimeterInHg - kStandardAltimeterInHg) * 1000, "pressure altitude");
}

double standardPressureMb(double heightMetres) {
    // At h = 0 the ratio is about 3.731, and the result is about 1013.3 mb.
    const double ratio = (kPressureModelTopMetres - heightMetres) / kPressureScale;
    // The logarithm has no value at or above the model's top.
    require(ratio > 0, "height above the standard atmosphere");
    return finite(std::exp(std::log(ratio) / kPressureExponent), "standard pressure");
}

StandardAtmosphereValues StandardAtmosphere(double heightMetres, AtmosphereConstants constants) {
    const double pressure = standardPressureMb(heightMetres);
    const double temperature = constants.seaLevelTemperature - kLapseRate * heightMetres;
    require(temperature > 0, "standard temperature at or below absolute zero");
    return {pressure, temperature};
}

DensityAltitudeResult DensityAltitude(const DensityAltitudeInput& input, AirModel model,
                                      AtmosphereConstants constants) {
    DensityAltitudeResult result;
    const double pa = PressureAltitude(input.elevationFeet, input.altimeterInHg);
    result.pressureAltitudeFeet = pa;

    // A linear station pressure, used only for the first guess.
    const double linearPressure = kStandardAltimeterInHg - pa / 1000;
    const double c = celsius(input.temperatureF);
    const double t = c + constants.kelvinOffset;
    require(t != 0, "temperature at absolute zero");

    // The height at which a linear standard atmosphere (1 inHg and 2 K less per 1000 ft)
    // has the same ratio of pressure to temperature: close enough for the secant to start.
    const double t0 = constants.seaLevelTemperature;
    const double guess =
        divide(kStandardAltimeterInHg - t0 * linearPressure / t, 0.001 - 0.002 * linearPressure / t, "first guess");
    result.firstGuessFeet = guess;

    // The secant starts from two heights in metres: the pressure altitude and the first guess.
    const double x0 = pa * kMetresPerFoot;
    double x1 = guess * kMetresPerFoot;
    // The station pressure is the standard pressure at the pressure altitude, not the altimeter
    // setting itself.
    const double stationPressure = standardPressureMb(x0);

    // DryRatio compares pressure over temperature alone, so its factor is 1; the other models
    // scale the standard side by molar mass over the gas constant to match the station side.
    const double gasFactor = model == AirModel::DryRatio ? 1.0 : kDryAirMolarMass / kGasConstant;
    double station = 0;
    switch (model) {
    case AirModel::Humid: {
        const double e = vapourPressure(c, input.humidity);
        // The dry part (pressure less vapour pressure) and the vapour part are each weighted by
        // their own molar mass, so moist air comes out lighter than dry air at the same pressure
        // and temperature.
        station =
            (stationPressure - e) / t * (kDryAirMolarMass / kGasConstant) + e / t * (kVapourMolarMass / kGasConstant);
        break;
    }
    case AirModel::Dry: station = stationPressure / t * gasFactor; break;
    case AirModel::DryRatio: station = stationPressure / t; break;
    }
    finite(station, "station air density");

    const auto difference = [&](double heightMetres) {
        const auto standard = StandardAtmosphere(heightMetres, constants);
        return finite(station - standard.pressureMb / standard.temperatureK * gasFactor, "air density difference");
    };

    double f0 = difference(x0);
    double f1 = difference(x1);
    double step = x1 - x0;
    result.end = IterationEnd::StepsUsedUp;
    for (int i = 0; i < kMaxSecantSteps; ++i) {
        // Equal values would divide by zero: the first guess is returned in place of x1, with the
        // steps counted so far.
        if (f1 - f0 == 0) {
            result.end = IterationEnd::FlatSecant;
            result.feet = guess;
            return result;
        }
        // The height change that would bring the difference to zero if it ran straight between the
        // last two points.
        const double d = finite(-f1 * step / (f1 - f0), "secant step");
        // A step under 1 m ends the search without being taken; after 100 steps the end stays
        // StepsUsedUp and the last x1 is returned.
        if (std::fabs(d) < 1) {
            result.end = IterationEnd::Converged;
            break;
        }
        x1 += d;
        step = d;
        f0 = f1;
        f1 = difference(x1);
        ++result.steps;
    }
    result.feet = x1 / kMetresPerFoot;
    return result;
}

double airDensity(double altitudeFeet, double altimeterInHg, double temperatureF) {
    const double h = PressureAltitude(altitudeFeet, altimeterInHg) * kMetresPerFoot;
    const double p = standardPressureMb(h);
    const double t = celsius(temperatureF) + kClimbConstants.kelvinOffset;
    // At 0 ft, 29.921 inHg and 59 F: p is about 1013.3 mb and t is 288.15 K, giving about 1.225.
    return divide(p, t, "air density") * 0.3483677;
}

long long indicatedAirspeed(double trueAirspeedValue, double density) {
    const double ratio = density / kSeaLevelDensity;
    require(ratio >= 0, "square root of a negative density ratio");
    // Adding 0.5 before the floor rounds halves up: 120 kt at a density ratio of 0.81 gives 108.
    return intFloor(trueAirspeedValue * std::sqrt(ratio) + 0.5);
}

long long trueAirspeed(double indicatedAirspeedValue, double density) {
    // divide throws for a zero density; a negative density gives a negative ratio, which the next
    // line refuses.
    const double ratio = divide(kSeaLevelDensity, density, "density ratio");
    require(ratio >= 0, "square root of a negative density ratio");
    return intFloor(indicatedAirspeedValue * std::sqrt(ratio) + 0.5);
}

} // namespace trelkin
