#pragma once
// The flight computer's wind solution for one leg.
#include <string>
#include <string_view>

namespace trelkin {

// The pi the wind correction and regular routes windows have always used; the route plan
// and the planner use 4 x arctangent(1). The short constant leaves a pure crosswind a
// hair off 90 degrees, which windTriangle treats as the full crosswind it is.
constexpr double shortPi = 3.1415926;
double exactPi(); // 4 x arctangent(1)

struct WindSolution {
    double correctionAngle = 0; // degrees; negative when the wind comes from the right
    double groundSpeed = 0;     // in the airspeed's unit
    double legMinutes = 0;      // distance / ground speed x 60
};

// Wind correction angle, ground speed and leg time. The wind speed is in the airspeed's
// unit (a caller with a wind in knots and a statute profile converts first); directions
// are degrees true, the wind's the one it blows from.
//
// Throws Failure when the leg cannot be flown: an airspeed of 0, a crosswind component
// as great as the airspeed or greater (including one that equals it to within the
// rounding of `pi`), or a ground speed of 0 or less (a head wind as strong as the
// airspeed), which would otherwise give an endless or negative leg time.
WindSolution windTriangle(double trueAirspeed, double trueCourse, double windSpeed, double windDirection,
                          double distance, double pi);

// How the heading sum is held before it is wrapped and rounded.
enum class HeadingSum {
    Single,      // in single precision
    ThroughText, // in single precision and through its shortest text, as the route plan does
};

// The magnetic heading as shown: true course + variation - correction angle (variation
// in the heading convention, east negative), in whole degrees within 1 to 360. A sum
// below 0 gets 360 added; a heading that would show as 0 shows 360 (course 5 with 5E),
// and one above 360 is shown one turn less (course 355 with 10W shows 5). A variation text with neither or both of "E"
// and "W" gives " ? ". Throws Failure when the characters before a letter are not a number.
std::string magneticHeadingText(double trueCourse, std::string_view variationText, double correctionAngle,
                                HeadingSum sum = HeadingSum::Single);

} // namespace trelkin
