#include "common/Conversions.h"

#include "common/Failure.h"
#include "common/NumberText.h"
#include "common/UnitSuffix.h"

#include <array>
#include <cmath>
#include <limits>

namespace trelkin {

namespace {

constexpr const char* kDistanceMessage = "Unanticipated Error Please Check Input Values";
// The Celsius-to-Fahrenheit message has its comma; the others do not.
constexpr const char* kFahrenheitMessage = "Unanticipated Error, Please Check Input Values";
constexpr const char* kWeightMessage = "Possible input error check weight";
constexpr const char* kLengthMessage = "Possible input error check length";
constexpr const char* kGallonsMessage = "Possible input error check gallons";
constexpr const char* kQuartsMessage = "Possible input error check quarts";

constexpr double kFeetInMetres = 0.0254 * 12;
constexpr double kKilometresInMiles = 1000.0 / 5280;

constexpr auto kRounded = UnitConverter::Finish::Rounded;
constexpr auto kCut = UnitConverter::Finish::CutInSinglePrecision;

// The factors are combined in the order written here: the last digits of a result
// depend on it, and the rounding that follows can tip on them.
const std::array<UnitConverter, 16> kConverters = {{
    {"Form20", "Command3", "nM --> sM", "Text2", [](double x) { return x * 1.15; }, 2, kRounded, " sM",
     kDistanceMessage},
    {"Form20", "Command4", "sM --> nM", "Text2", [](double x) { return x / 1.15; }, 2, kRounded, " nM",
     kDistanceMessage},
    {"Form20", "Command2", "C ---> F", "Text1", [](double x) { return x * (9.0 / 5) + 32; }, 1, kRounded, " F",
     kFahrenheitMessage},
    {"Form20", "Command1", "F ---> C", "Text1", [](double x) { return (x - 32) * (5.0 / 9); }, 1, kCut, " C",
     kDistanceMessage},
    {"Form20", "Command5", "in Hg -> mbar", "Text3", [](double x) { return x * 1013.25 / 29.92; }, 4, kRounded, " mbar",
     kDistanceMessage},
    {"Form20", "Command6", "mbar -> in Hg", "Text3", [](double x) { return x * 29.92 / 1013.25; }, 4, kRounded,
     " in Hg", kDistanceMessage},
    {"Form8", "Command1", "lbm -> kgm", "Text1", [](double x) { return x * 0.454; }, 1, kRounded, " kgm",
     kWeightMessage},
    {"Form8", "Command6", "kgm -> lbm", "Text1", [](double x) { return x * (1 / 0.454); }, 1, kRounded, " lbs",
     kWeightMessage},
    {"Form8", "Command2", "ft -> m", "Text2", [](double x) { return x * kFeetInMetres; }, 1, kRounded, " meter",
     kLengthMessage},
    {"Form8", "Command7", "m -> ft", "Text2", [](double x) { return x * (1 / kFeetInMetres); }, 1, kRounded, " feet",
     kLengthMessage},
    {"Form8", "Command3", "Km -> Sm", "Text3", [](double x) { return x * (1 / kFeetInMetres) * kKilometresInMiles; }, 1,
     kRounded, " S Mile", kLengthMessage},
    {"Form8", "Command8", "Sm -> Km", "Text3", [](double x) { return x * kFeetInMetres * (1 / kKilometresInMiles); }, 1,
     kRounded, " Kmeter", kLengthMessage},
    {"Form8", "Command4", "Gal -> lbs", "Text4", [](double x) { return x * 6; }, 1, kRounded, " lbs", kGallonsMessage},
    {"Form8", "Command9", "lbs -> gals", "Text4", [](double x) { return x * (1.0 / 6); }, 1, kRounded, " Gals",
     kWeightMessage},
    {"Form8", "Command5", "qts -> lbs", "Text5", [](double x) { return x * (7.0 / 4); }, 1, kRounded, " lbs",
     kQuartsMessage},
    {"Form8", "Command10", "lbs-> qts", "Text5", [](double x) { return x * (4.0 / 7); }, 1, kRounded, " qts",
     kWeightMessage},
}};

// Celsius: the result narrowed to single precision and cut to tenths, the tenfold value
// also taken in single precision. 42.98 F is 6.1 C, held as 6.0999999 in single
// precision; ten times that is 61 in single precision, but 60.999999 in double precision,
// which would cut to 6.0.
double cutToTenthsInSinglePrecision(double value) {
    require(std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max(), "out of range");
    const float single = static_cast<float>(value);
    const float tenfold = 10.0f * single;
    return static_cast<double>(intFloor(tenfold)) / 10;
}

} // namespace

std::span<const UnitConverter> unitConverters() { return kConverters; }

const UnitConverter& unitConverter(std::string_view form, std::string_view button) {
    for (const UnitConverter& converter : kConverters)
        if (form == converter.form && button == converter.button) return converter;
    throw Failure("no converter " + std::string(form) + "." + std::string(button));
}

std::string convertUnitBox(const UnitConverter& converter, std::string_view boxText) {
    const float value = UnitSuffixParse(boxText);
    const double converted = converter.convert(value);
    const double rounded = converter.finish == UnitConverter::Finish::CutInSinglePrecision
                               ? cutToTenthsInSinglePrecision(converted)
                               : halfUpRound(converted, converter.decimals);
    return formatNumber(rounded) + converter.unitWord;
}

HoursMinutesSeconds hoursToHms(std::string_view hoursBox) {
    const double hours = parseSingle(hoursBox);
    long long wholeHours = intFloor(hours);
    double minutes = (hours - static_cast<double>(wholeHours)) * 60;
    double seconds = (minutes - static_cast<double>(intFloor(minutes))) * 60;
    // The hours are held in single precision, so a time typed to the second may stand a
    // hair below it; the seconds are cut after a small allowance rather than rounded.
    long long wholeSeconds = intFloor(seconds + 0.05);
    if (wholeSeconds > 59) {
        minutes += 1;
        wholeSeconds -= 60;
    }
    if (intFloor(minutes) >= 60) {
        wholeHours += 1;
        minutes -= 60;
    }
    return {wholeHours, intFloor(minutes), wholeSeconds};
}

std::string hmsToHoursText(std::string_view hoursBox, std::string_view minutesBox, std::string_view secondsBox) {
    const double hours = parseSingle(hoursBox);
    // Only a box left exactly empty counts as none; a blank is not a number.
    const double minutes = minutesBox.empty() ? 0.0 : static_cast<double>(parseSingle(minutesBox));
    const double seconds = secondsBox.empty() ? 0.0 : static_cast<double>(parseSingle(secondsBox));
    const double total = (seconds / 60 + minutes) / 60 + hours;
    return formatNumber(halfUpRound(total, 5));
}

bool bankAngleAllowed(float degrees) { return std::fabs(degrees) < 90; }

LoadFactorTexts loadFactorForBank(std::string_view angleBox) {
    const float angle = UnitSuffixParse(angleBox);
    require(bankAngleAllowed(angle), "bank angle of 90 degrees or more");
    const double pi = 4 * std::atan(1.0);
    const double cosine = std::cos(angle * pi / 180);
    require(cosine > 0, "no level turn at this bank");
    const double loadFactor = 1 / cosine;
    const double stallIncrease = 100 * (std::sqrt(loadFactor) - 1);
    return {formatSingle(angle) + " deg",
            formatNumber(static_cast<double>(intFloor((loadFactor + 0.001) * 100)) / 100) + " g",
            std::to_string(intFloor(stallIncrease)) + " %"};
}

} // namespace trelkin
