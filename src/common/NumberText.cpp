#include "common/NumberText.h"

#include "common/Failure.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace trelkin {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Accepts [sign] digits [. digits] [E|D [sign] digits] with at least one digit in the mantissa.
bool isPlainNumber(std::string_view s) {
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t mantissaDigits = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
        ++i;
        ++mantissaDigits;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
            ++i;
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        size_t expDigits = 0;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
            ++i;
            ++expDigits;
        }
        if (expDigits == 0) return false;
    }
    return i == s.size();
}

std::string formatWithDigits(double value, int digits) {
    if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value > 0 ? "Inf" : "-Inf");
    if (value == 0.0) return "0";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
    std::string text(buffer);
    // %g switches to an exponent for large and small magnitudes; write those plainly
    // with as many decimals as the significant digits need.
    const auto e = text.find('e');
    if (e != std::string::npos) {
        const int exponent = std::atoi(text.c_str() + e + 1);
        if (exponent >= -digits - 4 && exponent < 0) {
            const int decimals = digits - 1 - exponent;
            std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
            text = buffer;
        } else if (exponent >= digits && exponent < 20) {
            // A whole number wider than the significant digits: the rounded digits of the
            // mantissa followed by zeros.
            std::string plain = value < 0 ? "-" : "";
            for (size_t i = 0; i < e; ++i)
                if (std::isdigit(static_cast<unsigned char>(text[i]))) plain += text[i];
            const size_t shown = plain.size() - (value < 0 ? 1 : 0);
            plain.append(static_cast<size_t>(exponent + 1) - shown, '0');
            return plain;
        } else {
            return text; // keep the exponent form for extreme magnitudes
        }
    }
    if (text.find('.') != std::string::npos) {
        while (!text.empty() && text.back() == '0') text.pop_back();
        if (!text.empty() && text.back() == '.') text.pop_back();
    }
    if (text == "-0") text = "0";
    return text;
}

} // namespace

std::optional<double> tryParseNumber(std::string_view text) {
    size_t begin = 0, end = text.size();
    while (begin < end && isBlank(text[begin])) ++begin;
    while (end > begin && isBlank(text[end - 1])) --end;
    const std::string_view core = text.substr(begin, end - begin);
    if (!isPlainNumber(core)) return std::nullopt;
    const std::string owned(core);
    char* stop = nullptr;
    const double value = std::strtod(owned.c_str(), &stop);
    if (stop != owned.c_str() + owned.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

double parseNumber(std::string_view text) {
    if (auto value = tryParseNumber(text)) return *value;
    throw Failure("not a number: \"" + std::string(text) + "\"");
}

std::optional<float> tryParseSingle(std::string_view text) {
    const std::optional<double> value = tryParseNumber(text);
    if (!value) return std::nullopt;
    // Rounded to the nearest single: from half a unit past the largest single on, that
    // is infinity, which no box may hold.
    const float single = static_cast<float>(*value);
    if (std::isinf(single)) return std::nullopt;
    return single;
}

float parseSingle(std::string_view text) {
    if (const std::optional<float> single = tryParseSingle(text)) return *single;
    if (tryParseNumber(text)) throw Failure("number out of range: \"" + std::string(text) + "\"");
    throw Failure("not a number: \"" + std::string(text) + "\"");
}

std::string formatNumber(double value) { return formatWithDigits(value, 15); }

std::string formatSingle(float value) {
    // Seven digits name a single only roughly: where a power of ten splits a single's
    // binary range, the digits above it are coarser than the singles and those below
    // finer, so "1e+28" written for one single reads back as another that writes as
    // "9.999999e+27". A file written and read again must say the same: the text written
    // is the one that the single it reads back as writes again. That moves the value by
    // at most a unit in the last digit, and only far from any position, weight or speed:
    // of all singles, only the few just above 1e28 and 1e-38 write differently for it.
    std::string text = formatWithDigits(static_cast<double>(value), 7);
    for (int settle = 0; settle < 4; ++settle) {
        const std::optional<float> readBack = tryParseSingle(text);
        if (!readBack) break;
        std::string again = formatWithDigits(static_cast<double>(*readBack), 7);
        if (again == text) break;
        text = std::move(again);
    }
    return text;
}

std::string formatNumberSigned(double value) {
    const std::string text = formatNumber(value);
    return (text.empty() || text[0] == '-') ? text : " " + text;
}

long long intFloor(double value) {
    if (std::isnan(value)) throw Failure("Int of an undefined value");
    const double f = std::floor(value);
    // 2^63 is exactly representable; anything at or above it does not fit.
    if (f >= 9223372036854775808.0 || f < -9223372036854775808.0) throw Failure("Int out of range");
    return static_cast<long long>(f);
}

double halfUpRound(double value, int decimals) {
    if (decimals <= 0) return static_cast<double>(intFloor(value + 0.5));
    const double scale = std::pow(10.0, decimals);
    return static_cast<double>(intFloor((value + 0.5 / scale) * scale)) / scale;
}

bool readDecimalDigits(std::string_view text, size_t& at) {
    const auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    const size_t start = at;
    while (at < text.size() && isDigit(text[at])) ++at;
    if (at == start) return false;
    if (at < text.size() && text[at] == '.') {
        const size_t fraction = ++at;
        while (at < text.size() && isDigit(text[at])) ++at;
        if (at == fraction) return false;
    }
    return true;
}

std::string trim(std::string_view text) {
    size_t begin = 0, end = text.size();
    while (begin < end && isBlank(text[begin])) ++begin;
    while (end > begin && isBlank(text[end - 1])) --end;
    return std::string(text.substr(begin, end - begin));
}

std::string toUpper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

} // namespace trelkin
