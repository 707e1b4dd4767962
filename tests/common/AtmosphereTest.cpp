#include "common/Atmosphere.h"
#include "common/Failure.h"
#include "common/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace trelkin {
namespace {

// Boxes are read in single precision and widened, as the windows do.
double box(const char* text) { return parseSingle(text); }

TEST(Atmosphere, WorkedExamplesOfTheWindows) {
    struct Case {
        const char* what;
        const char* elevation;
        const char* altimeter;
        const char* temperature;
        const char* humidityPercent;
        AirModel model;
        AtmosphereConstants constants;
        long long shown; // Int(result + 0.5)
        int steps;
        double firstGuess; // feet
    };
    const std::vector<Case> cases = {
        {"density window defaults", "6500", "29.92", "35", "30", AirModel::Humid, kDensityAltitudeConstants, 6479, 1,
         6466.96},
        {"density window, dry air", "6500", "29.92", "35", "0", AirModel::Humid, kDensityAltitudeConstants, 6447, 1,
         6466.96},
        {"surface window at 59 F", "6500", "29.92", "59", "0", AirModel::Dry, kDensityAltitudeConstants, 7986, 2,
         7762.84},
        {"climb tool at sea level", "0", "29.92", "59", "0", AirModel::DryRatio, kClimbConstants, 1, 0, 1.262},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DensityAltitudeInput input{box(c.elevation), box(c.altimeter), box(c.temperature),
                                         box(c.humidityPercent) * 0.01};
        const DensityAltitudeResult r = DensityAltitude(input, c.model, c.constants);
        EXPECT_EQ(r.end, IterationEnd::Converged);
        EXPECT_EQ(intFloor(r.feet + 0.5), c.shown);
        EXPECT_EQ(r.steps, c.steps);
        EXPECT_NEAR(r.firstGuessFeet, c.firstGuess, 0.01);
        // 29.92 read in single precision lies just under 29.921: the pressure altitude is 1 ft up.
        EXPECT_NEAR(r.pressureAltitudeFeet, box(c.elevation) + 1, 0.001);
    }
}

TEST(Atmosphere, PressuresMatchTheUsStandardAtmosphere1976) {
    // Tabulated pressures of the 1976 standard at geopotential heights in feet; within 0.05 mb.
    struct Case {
        double feet;
        double millibars;
    };
    const std::vector<Case> cases = {{0, 1013.25}, {5000, 843.07}, {10000, 696.8}, {15000, 571.82}};
    for (const Case& c : cases) {
        const auto values = StandardAtmosphere(c.feet * kMetresPerFoot, kClimbConstants);
        EXPECT_NEAR(values.pressureMb, c.millibars, 0.05) << c.feet << " ft";
        EXPECT_NEAR(values.temperatureK, 288.15 - 0.0065 * c.feet * 0.3048, 1e-9);
    }
}

// The National Weather Service's density altitude: station pressure from the altimeter
// setting, the virtual temperature for the humidity, then
// 145442.16 x (1 - (17.326 x P / Tv) ^ 0.235), P in inHg and Tv in degrees Rankine.
double nwsDensityAltitude(double elevationFeet, double altimeterInHg, double temperatureF, double humidity) {
    const double station = altimeterInHg * std::pow((288 - 0.0065 * elevationFeet * 0.3048) / 288, 5.2561);
    const double c = (temperatureF - 32) * 5 / 9;
    const double vapour = 6.11 * std::pow(10.0, 7.5 * c / (237.7 + c)) * humidity;
    const double kelvin = c + 273.15;
    const double virtualKelvin = kelvin / (1 - vapour / (station * 33.8639) * (1 - 0.622));
    const double rankine = virtualKelvin * 9 / 5;
    return 145442.16 * (1 - std::pow(17.326 * station / rankine, 0.235));
}

TEST(Atmosphere, DensityAltitudeAgreesWithTheNwsFormulaWithin30Feet) {
    // Fields from sea level to 10,000 ft, -20 to 110 F, dry to saturated air, at the
    // standard altimeter setting. (Away from 29.92 the two part ways by about 75 ft per
    // inHg: the pressure altitude here is the pilot's 1000 ft per inHg.)
    for (int elevation = 0; elevation <= 10000; elevation += 500) {
        for (int temperature = -20; temperature <= 110; temperature += 10) {
            for (double humidity : {0.0, 0.5, 1.0}) {
                const DensityAltitudeInput input{double(elevation), box("29.92"), double(temperature), humidity};
                const double reference = nwsDensityAltitude(elevation, 29.92, temperature, humidity);
                const double humid = DensityAltitude(input, AirModel::Humid, kDensityAltitudeConstants).feet;
                EXPECT_NEAR(humid, reference, 30) << elevation << " ft " << temperature << " F " << humidity;
                if (humidity == 0) {
                    const double dry = DensityAltitude(input, AirModel::Dry, kDensityAltitudeConstants).feet;
                    EXPECT_NEAR(dry, reference, 30) << elevation << " ft " << temperature << " F dry";
                }
            }
        }
    }
}

TEST(Atmosphere, AFlatSecantReturnsTheFirstGuess) {
    // A pressure altitude of exactly 0 at 59 F: the first guess lies on the pressure
    // altitude, both ends give the same value and no secant step can be taken.
    for (auto [model, constants] :
         {std::pair{AirModel::Dry, kDensityAltitudeConstants}, std::pair{AirModel::DryRatio, kClimbConstants}}) {
        const DensityAltitudeResult r = DensityAltitude({0, 29.921, 59, 0}, model, constants);
        EXPECT_EQ(r.end, IterationEnd::FlatSecant);
        EXPECT_EQ(r.feet, r.firstGuessFeet);
        EXPECT_EQ(r.steps, 0);
    }
}

TEST(Atmosphere, InputsTheFormulasCannotTakeFail) {
    struct Case {
        const char* what;
        DensityAltitudeInput input;
    };
    const std::vector<Case> cases = {
        {"pressure altitude above the model's top", {150000, 29.92, 59, 0}},
        {"pressure beyond any number", {-1e70, 29.92, 59, 0}},
        {"altimeter setting beyond any number", {0, 1e300, 59, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_THROW(DensityAltitude(c.input, AirModel::Humid, kDensityAltitudeConstants), Failure) << c.what;
        EXPECT_THROW(DensityAltitude(c.input, AirModel::Dry, kDensityAltitudeConstants), Failure) << c.what;
    }
    EXPECT_THROW(standardPressureMb(kPressureModelTopMetres), Failure);
    EXPECT_NO_THROW(standardPressureMb(kPressureModelTopMetres - 1));
}

TEST(Atmosphere, Airspeeds) {
    // 6500 ft, 29.92 inHg, 60 F as the airspeed window's boxes give them.
    const double rho = airDensity(box("6500"), box("29.92"), box("60"));
    EXPECT_EQ(indicatedAirspeed(box("100"), rho), 89);
    EXPECT_EQ(trueAirspeed(box("100"), rho), 113);

    // Standard sea level is sea-level density: both speeds agree.
    const double seaLevel = airDensity(0, 29.921, 59);
    EXPECT_NEAR(seaLevel, kSeaLevelDensity, 0.0001);
    EXPECT_EQ(indicatedAirspeed(120, seaLevel), 120);
    EXPECT_EQ(trueAirspeed(120, seaLevel), 120);

    // Below absolute zero the density turns negative; at it there is none.
    EXPECT_THROW(indicatedAirspeed(100, airDensity(0, 29.92, -500)), Failure);
    EXPECT_THROW(trueAirspeed(100, airDensity(0, 29.92, -500)), Failure);
    EXPECT_THROW(trueAirspeed(100, 0.0), Failure);
    EXPECT_THROW(airDensity(150000, 29.92, 59), Failure);
}

} // namespace
} // namespace trelkin
