/*
 * Splits a box at its first blank and parses the front part as a single.
 */
#include "common/UnitSuffix.h"

#include "common/NumberText.h"

namespace trelkin {

UnitSuffixParts splitUnitSuffix(std::string_view text) {
    const std::string trimmed = trim(text);
    const auto blank = trimmed.find_first_of(" \t");
    // No blank: the whole trimmed text is the number.
    if (blank == std::string::npos) return {trimmed, {}};
    return {trimmed.substr(0, blank), trim(std::string_view(trimmed).substr(blank + 1))};
}

float UnitSuffixParse(std::string_view text) { return parseSingle(splitUnitSuffix(text).number); }

} // namespace trelkin
