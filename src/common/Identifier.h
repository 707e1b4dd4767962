#pragma once
#include <string_view>

namespace trelkin {

// A record's key matches a typed identifier when both, trimmed of blanks, are the same
// letters without regard to case. A blank entry matches only a blank key.
bool identifierMatch(std::string_view recordKey, std::string_view typed);

} // namespace trelkin
