#include "navdb/editors/RecordEdits.h"

namespace trelkin::editors {

namespace detail {

bool readDecimal(std::string_view text, size_t& at) {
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

bool containsEither(std::string_view text, char upper) {
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(upper)));
    return text.find(upper) != std::string_view::npos || text.find(lower) != std::string_view::npos;
}

} // namespace detail

bool isCoordinateText(std::string_view typed, char letter) {
    const std::string text = trim(typed);
    size_t at = 0;
    while (at < text.size() && detail::isDigit(text[at])) ++at;
    if (at < 1 || at > 3) return false;
    if (text.size() < at + 4 || text[at] != '-' || !detail::isDigit(text[at + 1]) || !detail::isDigit(text[at + 2]) ||
        text[at + 3] != '-')
        return false;
    at += 4;
    if (!detail::readDecimal(text, at)) return false;
    return at + 1 == text.size() && std::toupper(static_cast<unsigned char>(text[at])) == letter;
}

bool isVariationText(std::string_view typed) {
    const std::string text = trim(typed);
    size_t at = 0;
    if (!detail::readDecimal(text, at)) return false;
    return at + 1 == text.size() && (text[at] == 'E' || text[at] == 'W');
}

std::optional<std::string> refusal(std::string_view latitude, std::string_view longitude, std::string_view variation) {
    if (!isVariationText(variation)) return kVariationRefused;
    const auto coordinate = [](std::string_view text, char letter, const char* general,
                               const char* letterMissing) -> std::optional<std::string> {
        if (text.find('-') == std::string_view::npos) return general;
        if (!detail::containsEither(text, letter)) return letterMissing;
        if (!isCoordinateText(text, letter)) return general;
        return std::nullopt;
    };
    if (auto refused = coordinate(latitude, 'N', kLatitudeRefused, kLatitudeLetterMissing)) return refused;
    return coordinate(longitude, 'W', kLongitudeRefused, kLongitudeLetterMissing);
}

} // namespace trelkin::editors
