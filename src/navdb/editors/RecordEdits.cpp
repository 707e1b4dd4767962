#include "navdb/editors/RecordEdits.h"

#include "common/Failure.h"
#include "common/NumberText.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace trelkin::editors {

namespace {

bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// True when the `count` values the reader took from `list` are all it holds after its
// first `cut` characters, one value each: none holds a ";" (the last value takes the rest
// of a list longer than its count) and nothing is left over (a count of 0).
bool valuesFillList(std::string_view list, size_t cut,
                    const std::array<std::string, RunwayList::maxRunways + 1>& values, int count) {
    std::string joined;
    for (int i = 1; i <= count; ++i) {
        const std::string& value = values[static_cast<size_t>(i)];
        if (value.find(';') != std::string::npos) return false;
        if (i > 1) joined += ';';
        joined += value;
    }
    return list.substr(std::min(cut, list.size())) == joined;
}

// True when `read` throws Failure: the reader it calls refuses the text.
template <class Read>
bool readerRefuses(Read&& read) {
    try {
        read();
        return false;
    } catch (const Failure&) { return true; }
}

} // namespace

bool isCoordinateText(std::string_view typed, char letter) {
    const std::string text = trim(typed);
    size_t at = 0;
    while (at < text.size() && isDigit(text[at])) ++at;
    if (at < 1 || at > 3) return false;
    if (text.size() < at + 4 || text[at] != '-' || !isDigit(text[at + 1]) || !isDigit(text[at + 2]) ||
        text[at + 3] != '-')
        return false;
    at += 4;
    if (!readDecimalDigits(text, at)) return false;
    return at + 1 == text.size() && std::toupper(static_cast<unsigned char>(text[at])) == letter;
}

std::optional<std::string> refusal(std::string_view latitude, std::string_view longitude, std::string_view variation) {
    if (!isVariationText(variation)) return kVariationRefused;
    const auto coordinate = [](std::string_view text, char letter, const char* general,
                               const char* letterMissing) -> std::optional<std::string> {
        if (text.find('-') == std::string_view::npos) return general;
        if (!holdsLetter(text, letter)) return letterMissing;
        if (!isCoordinateText(text, letter)) return general;
        // Written right, but no position: 60 minutes or seconds, a latitude past the pole.
        if (readerRefuses([&] { parseTypedCoordinateText(trim(text), letter); })) return general;
        return std::nullopt;
    };
    if (auto refused = coordinate(latitude, 'N', kLatitudeRefused, kLatitudeLetterMissing)) return refused;
    return coordinate(longitude, 'W', kLongitudeRefused, kLongitudeLetterMissing);
}

std::optional<std::string> runwayRefusal(const AirportRecord& airport) {
    const std::string& ids = airport.runwayIds;
    struct Other {
        const std::string& list;
        const char* message;
    };
    const Other others[] = {{airport.runwayLengths, kRunwayLengthRefused},
                            {airport.runwayWidths, kRunwayWidthRefused},
                            {airport.runwaySurfaces, kRunwayConditionRefused}};
    // One list read against the identifications; its values come back as the lengths.
    const auto read = [&ids](const std::string& list) { return splitRunwayLists(ids, list, list, list); };

    RunwayList own;
    if (readerRefuses([&] { own = read(ids); })) return kRunwayDirectionRefused;
    if (!holdsRunwayList(ids)) {
        // The item names the runway itself ("H1"), holds the 0 of no runways or is blank.
        // No reader looks at the other lists then, so runways typed there would be lost:
        // the directions lack their count.
        for (const Other& other : others)
            if (holdsRunwayList(other.list)) return kRunwayDirectionRefused;
        return std::nullopt;
    }

    const size_t cut = ids.find(';') + 1;
    if (!valuesFillList(ids, cut, own.ids, own.count)) return kRunwayDirectionRefused;
    for (const Other& other : others) {
        RunwayList values;
        if (other.list.compare(0, cut, ids, 0, cut) != 0 || readerRefuses([&] { values = read(other.list); }) ||
            !valuesFillList(other.list, cut, values.lengths, values.count))
            return other.message;
    }

    const RunwayList runways =
        splitRunwayLists(ids, airport.runwayLengths, airport.runwayWidths, airport.runwaySurfaces);
    if (readerRefuses([&] { longestRunway(runways); })) return kRunwayLengthRefused;
    return std::nullopt;
}

bool isElevationText(std::string_view typed) {
    const std::string text = trim(typed);
    return text.empty() || !readerRefuses([&] { parseSingle(text); });
}

std::optional<std::string> itemRefusal(std::initializer_list<std::string_view> items, std::string_view identifier) {
    for (std::string_view item : items)
        if (item.find_first_of(std::string_view("\t\r\n\0", 4)) != std::string_view::npos) return kCharacterRefused;
    if (trim(identifier).empty()) return kIdentifierMissing;
    return std::nullopt;
}

std::optional<std::string> refusal(const NavAidRecord& aid) {
    if (auto refused = itemRefusal({aid.identifier, aid.facilityType, aid.stateName, aid.cityName, aid.facilityName,
                                    aid.latitude, aid.longitude, aid.elevation, aid.magneticVariation, aid.frequency},
                                   aid.identifier))
        return refused;
    return refusal(aid.latitude, aid.longitude, aid.magneticVariation);
}

std::optional<std::string> refusal(const AirportRecord& airport) {
    if (auto refused =
            itemRefusal({airport.identifier, airport.stateName, airport.cityName, airport.facilityName,
                         airport.latitude, airport.longitude, airport.elevation, airport.magneticVariation,
                         airport.runwayIds, airport.runwayLengths, airport.runwayWidths, airport.runwaySurfaces},
                        airport.identifier))
        return refused;
    if (auto refused = refusal(airport.latitude, airport.longitude, airport.magneticVariation)) return refused;
    if (auto refused = runwayRefusal(airport)) return refused;
    if (!isElevationText(airport.elevation)) return kElevationRefused;
    return std::nullopt;
}

} // namespace trelkin::editors
