// Number texts: what reads is finite, and a number written reads back as the same value
// (15 significant digits, 7 for a single) and is written again as the same text.
#include "FuzzSupport.h"

#include <cmath>

using namespace trelkin;

namespace {

// This is a relative tolerance of |a − b| ≤ |a|·digits. For a = 100 and digits = 1e-14, b may
// differ by up to 1e-12. When a is 0, b must be exactly 0.
bool near(double a, double b, double digits) { return std::fabs(a - b) <= std::fabs(a) * digits; }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = fuzz::text(data, size);
    const std::optional<double> value = tryParseNumber(text);
    trim(text);
    toUpper(text);
    if (!value) {
        // A text that tryParseNumber refuses must also make parseNumber refuse.
        fuzz::check(fuzz::refuses([&] { parseNumber(text); }), "parseNumber reads what tryParseNumber refuses", text);
        return 0;
    }
    fuzz::checkFinite(*value, "a number read");

    const std::string written = formatNumber(*value);
    const std::optional<double> back = tryParseNumber(written);
    fuzz::check(back.has_value(), "a written number does not read", written);
    // The written form may lose only about 15 significant digits: the difference must stay within
    // 1e-14 of the value.
    fuzz::check(near(*value, *back, 1e-14), "a written number reads back as another value", text + " / " + written);
    fuzz::check(formatNumber(*back) == written, "a number read back is written differently", written);

    // Half a unit past the largest single: from there on a number rounds to infinity.
    constexpr double kSingleOverflow = 0x1.ffffffp127;
    if (std::fabs(*value) < kSingleOverflow) {
        const float single = parseSingle(text);
        // Inside the single range, the throwing and optional readers must give the same float.
        fuzz::check(tryParseSingle(text) == single, "tryParseSingle and parseSingle disagree", text);
        const std::string singleText = formatSingle(single);
        const std::optional<double> singleBack = tryParseNumber(singleText);
        fuzz::check(singleBack.has_value(), "a written single does not read", singleText);
        // A written single must read back within 1e-6 of the float, about 7 digits.
        fuzz::check(near(single, *singleBack, 1e-6), "a written single reads back as another value",
                    text + " / " + singleText);
    } else {
        // From the overflow point on, both single readers must refuse.
        fuzz::check(fuzz::refuses([&] { parseSingle(text); }), "a single out of range is read", text);
        fuzz::check(!tryParseSingle(text), "a single out of range is read", text);
    }

    long long whole = 0;
    // The floor is checked only below 2^52, where whole + 1 is exact. For example, 2.5 must give 2
    // and −2.5 must give −3.
    if (!fuzz::refuses([&] { whole = intFloor(*value); }) && std::fabs(*value) < 0x1p52) {
        const double w = static_cast<double>(whole);
        fuzz::check(w <= *value && *value < w + 1, "Int is not the floor", text);
    }
    // Rounding to 0 to 4 decimals may refuse; any result it returns must be finite.
    for (int decimals = 0; decimals <= 4; ++decimals) {
        double rounded = 0;
        if (!fuzz::refuses([&] { rounded = halfUpRound(*value, decimals); }))
            fuzz::checkFinite(rounded, "a rounded number");
    }
    return 0;
}
