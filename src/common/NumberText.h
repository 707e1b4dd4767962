#pragma once
// The number rules of the program: strict text-to-number conversion, number to text,
// the floor that every "Int" means, and the half-up rounding of displayed numbers.
#include <optional>
#include <string>
#include <string_view>

namespace trelkin {

// Strict conversion with "." as the decimal point. Blanks around the number are
// accepted, so are ".5", "-.5", "5." and "5E5". Empty text, "12 kts", "inf", "nan",
// hexadecimal and thousands separators are not. Returns nothing when it does not read.
std::optional<double> tryParseNumber(std::string_view text);
// As tryParseNumber, but throws Failure when the text does not read as a number.
double parseNumber(std::string_view text);
// A box read in single precision: the double is narrowed to float, to the nearest single
// (a text just past the largest single that rounds to it reads as it). Nothing when the
// text does not read or the number overflows a single ("1e39", "-1e308").
std::optional<float> tryParseSingle(std::string_view text);
// As tryParseSingle, but throws Failure when the text does not read as a single.
float parseSingle(std::string_view text);

// Number to text: the shortest form with at most 15 significant digits, trailing
// zeros dropped, no decimal point when whole, "-0" written as "0", no exponent for
// ordinary magnitudes. A value below 1 is written with its leading zero ("0.5").
std::string formatNumber(double value);
// Single-precision values, as written to files: at most 7 significant digits.
std::string formatSingle(float value);
// The same text with a leading blank in place of a plus sign (numbers printed on a picture).
std::string formatNumberSigned(double value);

// Int(x) of the original formulas: the largest whole number not greater than x.
// Throws Failure for NaN or a value outside the range of a 64-bit integer.
long long intFloor(double value);

// Displayed numbers: the largest whole number not greater than v + 0.5 (2.5 -> 3,
// -2.5 -> -2); with `decimals` places, floor((v + 0.5/10^N) * 10^N) / 10^N.
double halfUpRound(double value, int decimals = 0);

// Digits, then optionally "." and more digits, as a pilot writes degrees: starting at
// `at`, which it moves past them. False when there is no digit at `at`, or none after
// the point.
bool readDecimalDigits(std::string_view text, size_t& at);

// Trims blanks (spaces and tabs) at both ends.
std::string trim(std::string_view text);
std::string toUpper(std::string_view text);

} // namespace trelkin
