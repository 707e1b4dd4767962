#pragma once
// Number boxes that may carry a unit word after the number ("270 magnetic", "25 kts"):
// the crosswind calculations, the unit converters and the bank angle. Whatever follows
// the first blank is not part of the number.
#include <string>
#include <string_view>

namespace trelkin {

struct UnitSuffixParts {
    std::string number; // the text before the first blank, blanks around the box removed
    std::string unit;   // what follows the first blank, trimmed; empty when there is none
};

// Takes a box's text apart at its first blank (after removing blanks at both ends).
UnitSuffixParts splitUnitSuffix(std::string_view text);

// The number of such a box in single precision. Throws Failure when the text before the
// first blank is empty or is not a number.
float UnitSuffixParse(std::string_view text);

} // namespace trelkin
