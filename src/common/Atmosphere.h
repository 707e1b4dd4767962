#pragma once
// The standard atmosphere the flight computer works on, and the density altitude found
// from it by a secant iteration on the air density.
//
// Heights inside the model are in metres, pressures in millibars, temperatures in kelvins;
// the windows give feet, inches of mercury and degrees Fahrenheit. Boxes are read in
// single precision and widened; everything here runs in double precision.
namespace trelkin {

inline constexpr double kStandardAltimeterInHg = 29.921;
// 0.3048 m, kept as 12 x 0.0254 so that the conversion is the same wherever it is made.
inline constexpr double kMetresPerFoot = 12 * 0.0254;
// The pressure formula has no value at or above this height (metres).
inline constexpr double kPressureModelTopMetres = 44331.514;
// Air density at sea level, kg per cubic metre (airspeeds).
inline constexpr double kSeaLevelDensity = 1.225;

// The message a window shows when the secant iteration cannot take a step.
inline constexpr const char* kNotConvergedMessage = "Iterative Solution Refinement Did Not Converge";

// The two constants that differ between the windows using the model.
struct AtmosphereConstants {
    double seaLevelTemperature; // T0, kelvins
    double kelvinOffset;        // K0, added to degrees Celsius
};
// The density-altitude window and the airport surface calculations.
inline constexpr AtmosphereConstants kDensityAltitudeConstants{288.16, 273.16};
// The time-to-altitude tool; the airspeed window uses its kelvin offset too.
inline constexpr AtmosphereConstants kClimbConstants{288.15, 273.15};

// Which air the station value is worked out for.
enum class AirModel {
    Humid,    // moist-air density in kg per cubic metre (with the relative humidity)
    Dry,      // dry-air density in kg per cubic metre
    DryRatio, // pressure over temperature, without the gas factor
};

// Elevation less the altimeter's departure from 29.921 inHg at 1000 ft per inHg, in feet.
double PressureAltitude(double elevationFeet, double altimeterInHg);

struct StandardAtmosphereValues {
    double pressureMb;
    double temperatureK;
};
// Pressure ((44331.514 - h) / 11880.516) ^ (1 / 0.1902632) mb and temperature
// T0 - 0.0065 h at height h in metres. Throws Failure at or above kPressureModelTopMetres,
// for a temperature at or below absolute zero and for values too large to represent.
StandardAtmosphereValues StandardAtmosphere(double heightMetres, AtmosphereConstants constants);
double standardPressureMb(double heightMetres);

struct DensityAltitudeInput {
    double elevationFeet = 0;
    double altimeterInHg = 0;
    double temperatureF = 0;
    double humidity = 0; // relative humidity as a fraction (the percent box times 0.01); humid model only
};

enum class IterationEnd {
    Converged,   // a secant step shorter than 1 m
    StepsUsedUp, // 100 steps without converging: the last estimate, silently
    FlatSecant,  // the two last values were equal: no step can be taken (the caller shows
                 // kNotConvergedMessage and the first guess)
};

struct DensityAltitudeResult {
    double feet = 0;           // the density altitude; the first guess when the secant was flat
    double firstGuessFeet = 0; // from a linear standard atmosphere (1 inHg and 2 K per 1000 ft)
    double pressureAltitudeFeet = 0;
    int steps = 0; // secant steps added to the first guess
    IterationEnd end = IterationEnd::Converged;
};

// The height of the standard atmosphere whose air has the same density (or, for
// DryRatio, the same pressure to temperature ratio) as the station's air. Throws Failure
// for inputs the formulas cannot take (a temperature at absolute zero, a height at or
// above the model's top, overflow).
DensityAltitudeResult DensityAltitude(const DensityAltitudeInput& input, AirModel model, AtmosphereConstants constants);

// The airspeed window's air density, without iteration: P(pressure altitude) over the
// temperature (K0 = 273.15) times 0.3483677, kg per cubic metre. Throws Failure as
// StandardAtmosphere does.
double airDensity(double altitudeFeet, double altimeterInHg, double temperatureF);
// Int(true airspeed x sqrt(rho / 1.225) + 0.5). Throws Failure for a density below zero.
long long indicatedAirspeed(double trueAirspeed, double density);
// Int(indicated airspeed x sqrt(1.225 / rho) + 0.5). Throws Failure for a density at or
// below zero.
long long trueAirspeed(double indicatedAirspeed, double density);

} // namespace trelkin
