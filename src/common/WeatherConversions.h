#pragma once
// The weather conversions: the base of cumulus clouds from the spread between
// temperature and dew point, relative humidity and dew point on the saturation vapour
// pressure over water, and the wind chill with its danger band. Temperatures are in
// degrees Fahrenheit, wind in miles per hour; the boxes are read in single precision
// and everything after that runs in double precision.
#include <optional>

namespace trelkin {

// Saturation vapour pressure in millibars at `celsius`:
// 6.11 x 10^(7.5 T / (T + 237.7)), worked out through logarithms as the tool always
// has. Throws Failure at -237.7 degrees, where the exponent divides by zero, and when
// the result is no finite number.
double saturationVapourPressure(double celsius);

// The cumulus cloud base in whole feet above ground: 222 ft per degree of spread,
// rounded half up. Throws Failure when the dew point lies above the temperature, which
// gives no base at all.
long long cumulusBaseFeet(float temperatureF, float dewPointF);

// The relative humidity in whole percent, rounded half up. A dew point above the
// temperature gives more than 100 %, which is shown as it is.
long long relativeHumidityPercent(float temperatureF, float dewPointF);

// The dew point in whole degrees Fahrenheit, rounded half up, from the temperature and
// the relative humidity. Throws Failure for a humidity above 100 or below 0, and for a
// humidity of 0, which has no dew point (the logarithm of zero).
long long dewPointF(float temperatureF, float humidityPercent);

// The wind chill in whole degrees Fahrenheit, rounded half up. Winds above 55.0564 mph
// (7.42 squared) add no more chill and count as that. Below 5 mph there is no wind
// chill: the result is empty and the temperature itself stands. Throws Failure for a
// negative wind (the square root of a negative), also below 5 mph.
std::optional<long long> windChillF(float temperatureF, float windMph);

// The danger a wind chill stands for. -72 itself belongs to the freezing band: the great
// danger starts below it.
enum class ChillDanger { Little, FreezingFlesh, Great };
ChillDanger chillDanger(double chillF);

} // namespace trelkin
