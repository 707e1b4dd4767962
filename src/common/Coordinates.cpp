#include "common/Coordinates.h"

#include "common/Failure.h"
#include "common/NumberText.h"

#include <cctype>
#include <cmath>

namespace trelkin {

namespace {

// Position (from 0) of the first `letter`, compared without regard to case, or npos.
size_t findLetterAnyCase(std::string_view text, char letter) {
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    for (size_t i = 0; i < text.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(text[i])) == upper) return i;
    return std::string_view::npos;
}

std::string twoDigits(long long value) {
    std::string text = std::to_string(value);
    return value < 10 ? "0" + text : text;
}

struct CutCoordinate {
    long long degrees;
    long long minutes;
    double minutesExact; // (value - degrees) x 60 before it is cut
};

CutCoordinate cutCoordinate(double value) {
    CutCoordinate c{};
    c.degrees = intFloor(value);
    c.minutesExact = (value - static_cast<double>(c.degrees)) * 60;
    c.minutes = intFloor(c.minutesExact);
    return c;
}

// The seconds cut to four decimals: Int(seconds x 10000) x 0.0001. The cut, not a
// rounding, is what shows 116.05 degrees as 59.9999 seconds.
double cutSeconds(const CutCoordinate& c) {
    const double seconds = (c.minutesExact - static_cast<double>(c.minutes)) * 60;
    return static_cast<double>(intFloor(seconds * 10000)) * 0.0001;
}

// A part of a typed coordinate, blanks around it allowed as the number reader allows
// them: digits alone, or (`decimals`) digits with at most one decimal point. Signs and
// exponents read as numbers, but no pilot types a position so: "43-30-1e1N" is a slip,
// not 10 seconds.
bool isTypedPart(std::string_view part, bool decimals) {
    const std::string text = trim(part);
    size_t digits = 0;
    size_t points = 0;
    for (char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c)))
            ++digits;
        else if (c == '.' && decimals)
            ++points;
        else
            return false;
    }
    return digits > 0 && points <= 1;
}

} // namespace

bool isVariationText(std::string_view typed) {
    const std::string text = trim(typed);
    size_t at = 0;
    if (!readDecimalDigits(text, at)) return false;
    if (at + 1 != text.size() || (text[at] != 'E' && text[at] != 'W')) return false;
    // Any number of digits reads; one past any variation ("340000...000E") would reach
    // the route plan as a position that fails.
    const auto degrees = tryParseNumber(std::string_view(text).substr(0, at));
    return degrees && *degrees <= kLargestVariation;
}

double degMinHundredthsToDegrees(double degrees, double minutes, double hundredths) {
    return degrees + (minutes + hundredths * 0.01) / 60;
}

DegMinHundredths CoordinateParts::boxes() const { return {degreeText, minuteText, formatNumber(hundredths)}; }

bool holdsLetter(std::string_view text, char letter) {
    const char lower = static_cast<char>(letter - 'A' + 'a');
    return text.find(letter) != std::string_view::npos || text.find(lower) != std::string_view::npos;
}

CoordinateParts parseCoordinateText(std::string_view text, char letter) {
    const size_t dash = text.find('-');
    if (dash == std::string_view::npos) throw Failure("coordinate without \"-\": \"" + std::string(text) + "\"");
    const size_t mark = findLetterAnyCase(text, letter);
    // The seconds start three characters after the first "-" (two minute digits and the
    // second "-"); a letter before that leaves no room for them.
    const size_t secondsStart = dash + 4;
    if (mark == std::string_view::npos || mark < secondsStart)
        throw Failure("coordinate without its " + std::string(1, letter) + ": \"" + std::string(text) + "\"");

    CoordinateParts parts;
    parts.degreeText = std::string(text.substr(0, dash));
    parts.minuteText = std::string(text.substr(dash + 1, 2));
    parts.secondsText = std::string(text.substr(secondsStart, mark - secondsStart));

    const double degrees = parseNumber(parts.degreeText);
    const double minutes = parseNumber(parts.minuteText);
    const double seconds = parseNumber(parts.secondsText);
    parts.hundredths = seconds * 100 / 60;
    parts.decimalDegrees = degrees + (minutes + parts.hundredths / 100) / 60;
    // Each part may read and still overflow on the way ("12E306" seconds): a position
    // that is no finite number is no position.
    if (!std::isfinite(parts.hundredths) || !std::isfinite(parts.decimalDegrees))
        throw Failure("coordinate out of range: \"" + std::string(text) + "\"");
    return parts;
}

CoordinateParts parseTypedCoordinateText(std::string_view text, char letter) {
    CoordinateParts parts = parseCoordinateText(text, letter);
    const auto refuse = [&](const char* why) { throw Failure(std::string(why) + ": \"" + std::string(text) + "\""); };
    if (!isTypedPart(parts.degreeText, false) || !isTypedPart(parts.minuteText, false) ||
        !isTypedPart(parts.secondsText, true))
        refuse("coordinate with a part that is not plain digits");
    if (parseNumber(parts.minuteText) >= 60) refuse("coordinate with 60 or more minutes");
    if (parseNumber(parts.secondsText) >= 60) refuse("coordinate with 60 or more seconds");
    if (letter == 'N' && parts.decimalDegrees > 90) refuse("latitude past the pole");
    if (letter == 'W' && parts.decimalDegrees >= 360) refuse("longitude of a full turn or more");
    return parts;
}

std::string formatCoordinateText(double decimalDegrees, char letter) {
    const CutCoordinate c = cutCoordinate(decimalDegrees);
    return std::to_string(c.degrees) + "-" + twoDigits(c.minutes) + "-" + formatNumber(cutSeconds(c)) + letter;
}

CoordinateBoxes formatCoordinateBoxes(double decimalDegrees) {
    const CutCoordinate c = cutCoordinate(decimalDegrees);
    return {std::to_string(c.degrees), std::to_string(c.minutes), formatNumber(cutSeconds(c))};
}

std::string formatCoordinateTextWholeSeconds(double decimalDegrees, char letter) {
    const CutCoordinate c = cutCoordinate(decimalDegrees);
    const long long seconds = intFloor((c.minutesExact - static_cast<double>(c.minutes)) * 60);
    return std::to_string(c.degrees) + "-" + twoDigits(c.minutes) + "-" + std::to_string(seconds) + letter;
}

MagneticVariation parseMagneticVariation(std::string_view text, VariationSign convention) {
    MagneticVariation result;
    if (convention == VariationSign::Heading) {
        const size_t e = findLetterAnyCase(text, 'E');
        const size_t w = findLetterAnyCase(text, 'W');
        if (e != std::string_view::npos) result.degrees = -static_cast<double>(parseSingle(text.substr(0, e)));
        if (w != std::string_view::npos) result.degrees = static_cast<double>(parseSingle(text.substr(0, w)));
        result.valid = (e != std::string_view::npos) != (w != std::string_view::npos);
        return result;
    }
    const size_t e = text.find('E');
    const size_t w = text.find('W');
    if (e != std::string_view::npos) result.degrees = parseNumber(text.substr(0, e));
    if (w != std::string_view::npos) result.degrees = -parseNumber(text.substr(0, w));
    result.valid = true;
    return result;
}

} // namespace trelkin
