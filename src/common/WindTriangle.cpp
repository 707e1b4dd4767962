#include "common/WindTriangle.h"

#include "common/Coordinates.h"
#include "common/Failure.h"
#include "common/NumberText.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace trelkin {

namespace {

// A crosswind component closer to the airspeed than this share, or a ground speed closer
// to 0, counts as equal. The short pi leaves sin(90 degrees) about 1e-15 below 1; typed
// speeds are single precision, whose neighbouring values differ by about 1e-7, so no
// crosswind a pilot can type falls inside this margin by itself.
constexpr double equalityMargin = 1e-9;

} // namespace

double exactPi() { return 4 * std::atan(1.0); }

WindSolution windTriangle(double trueAirspeed, double trueCourse, double windSpeed, double windDirection,
                          double distance, double pi) {
    require(trueAirspeed != 0, "division by zero");
    auto radians = [pi](double degrees) { return pi * degrees * 2 / 360; };
    const double d = radians(windDirection) - radians(trueCourse);
    const double x = -(windSpeed * std::sin(d)) / trueAirspeed;
    require(std::fabs(x) < 1 - equalityMargin, "crosswind as strong as the airspeed");

    const double w = std::atan(x / std::sqrt(1 - x * x));
    WindSolution result;
    result.groundSpeed = (trueAirspeed - windSpeed * std::cos(d)) - (1 - std::cos(w)) * trueAirspeed;
    const double scale = std::max(std::fabs(trueAirspeed), std::fabs(windSpeed));
    require(result.groundSpeed > equalityMargin * scale, "ground speed of zero or less");
    result.correctionAngle = w * 360 / (pi * 2);
    result.legMinutes = distance / result.groundSpeed * 60;
    return result;
}

std::string magneticHeadingText(double trueCourse, std::string_view variationText, double correctionAngle,
                                HeadingSum sum) {
    const MagneticVariation variation = parseMagneticVariation(variationText, VariationSign::Heading);
    if (!variation.valid) return " ? ";

    auto hold = [sum](double value) {
        require(std::fabs(value) <= std::numeric_limits<float>::max(), "heading out of range");
        const float single = static_cast<float>(value);
        return sum == HeadingSum::ThroughText ? parseSingle(formatSingle(single)) : single;
    };
    float h = hold(trueCourse + variation.degrees - correctionAngle);
    if (static_cast<double>(h) < -0.00001) h = hold(static_cast<double>(h) + 360);

    // Headings are shown within 1 to 360, as a compass reads them: north is 360, never 0,
    // and a sum of a turn or more comes round again (course 355 with 10W shows 5).
    const long long rounded = intFloor(static_cast<double>(h) + 0.5);
    const long long shown = ((rounded - 1) % 360 + 360) % 360 + 1;
    return std::to_string(shown);
}

} // namespace trelkin
