/*
 * Converts the angle to radians; the sine gives the east offset and the cosine the north offset
 * from the centre at 50. North is subtracted from y because y grows downwards.
 */
#include "common/CompassLine.h"

#include "common/Failure.h"
#include "common/WindTriangle.h"

#include <cmath>

namespace trelkin {

CompassSegment compassLine(double degrees, double halfLength) {
    require(std::isfinite(degrees) && std::isfinite(halfLength), "compass line without a finite angle");
    const double a = exactPi() * degrees / 180;
    const double dx = halfLength * std::sin(a);
    const double dy = halfLength * std::cos(a);
    return {static_cast<float>(50 + dx), static_cast<float>(50 - dy), static_cast<float>(50 - dx),
            static_cast<float>(50 + dy)};
}

} // namespace trelkin
