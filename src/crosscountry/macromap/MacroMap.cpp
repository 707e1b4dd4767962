/*
 * Pure helpers for the macro map: the pointer's read-out text, the palette number of the next leg,
 * and a leg's course and distance rounded to whole units. None of them keeps state between calls.
 */
#include "crosscountry/macromap/MacroMap.h"

namespace trelkin::macromap {

std::string pointerReadout(double degrees, char letter) {
    const long long wholeDegrees = intFloor(degrees);
    const double minutes = (degrees - static_cast<double>(wholeDegrees)) * 60;
    const long long wholeMinutes = intFloor(minutes);
    // Each part is floored, not rounded: 43.0833 degrees gives minutes 4.998, so 4, and seconds
    // floor(59.88) = 59, which reads "43-04-59N   ".
    const long long seconds = intFloor((minutes - static_cast<double>(wholeMinutes)) * 60);
    std::string text = std::to_string(wholeDegrees) + "-";
    if (wholeMinutes < 10) text += "0";
    text += std::to_string(wholeMinutes) + "-" + std::to_string(seconds) + letter + "   ";
    return text;
}

int nextLegColour(int previous) {
    int colour = previous + 1;
    if (colour == 6) colour = 8;
    if (colour > 13) colour = 0;
    return colour;
}

LegMeasure measureLeg(double fromX, double fromY, double toX, double toY, DistanceUnit unit) {
    const CourseDistance leg =
        courseAndDistance(std::fabs(fromY), std::fabs(fromX), std::fabs(toY), std::fabs(toX), unit);
    return {intFloor(leg.course + 0.5), intFloor(leg.distance + 0.5)};
}

} // namespace trelkin::macromap
