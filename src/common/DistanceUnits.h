#pragma once
// The distance units of the aircraft profile: statute miles (speeds in mph) or nautical
// miles (speeds in knots), with the words the windows write after a distance or a speed.
#include <string>

namespace trelkin {

enum class DistanceUnit { Statute, Nautical };

// The units a stored number names (crft.dat, *.adf): 0 is statute, any other value nautical.
inline DistanceUnit distanceUnitOf(double stored) {
    return stored == 0 ? DistanceUnit::Statute : DistanceUnit::Nautical;
}

inline bool isNautical(DistanceUnit unit) { return unit == DistanceUnit::Nautical; }

// Miles per hour in a knot, as the wind is converted for statute profiles.
inline constexpr double kMphPerKnot = 1.15;

// A wind given in knots, in the speed unit the profile flies: miles per hour (unrounded)
// for statute units, knots unchanged for nautical ones.
inline double windSpeedIn(DistanceUnit unit, double knots) { return isNautical(unit) ? knots : knots * kMphPerKnot; }

// The word after a distance: "Miles", or "Knots" for nautical miles, as every distance
// read-out has always named them.
inline std::string distanceWord(DistanceUnit unit) { return isNautical(unit) ? "Knots" : "Miles"; }

// The shorter word after a distance in the lists of airports found around a point (the
// landing-site search, the data map): "Miles", or "Kts" for nautical miles.
inline std::string listDistanceWord(DistanceUnit unit) { return isNautical(unit) ? "Kts" : "Miles"; }

// The word after a speed, in every window: "mph", or "kts" for knots.
inline std::string speedWord(DistanceUnit unit) { return isNautical(unit) ? "kts" : "mph"; }

} // namespace trelkin
