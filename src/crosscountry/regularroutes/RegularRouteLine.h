#pragma once
// The stored regular routes, free of the toolkit: the text of one route as the list and
// fltpln.dat hold it ("Fm = A1  To = B2  Dx = 104  Tc = 90  Mv = 16E"), taking it apart
// again, and the file of routes, one quoted text per line.
//
// Header-only, as the flight log's row that uses it is: the wind correction window of
// another subsystem builds those rows without linking this subsystem.
#include "common/Failure.h"
#include "common/ItemLine.h"
#include "common/NumberText.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trelkin::regularroutes {

inline constexpr const char* kRoutesFile = "fltpln.dat";

// One stored route: every value is the text of its box (or flight-log cell) as it stood.
struct RegularRoute {
    std::string from, to, distance, trueCourse, magneticVariation;
    bool operator==(const RegularRoute&) const = default;
};

// The keys in the order they stand in a route's text.
inline constexpr std::array<std::string_view, 5> kKeys{"Fm = ", "To = ", "Dx = ", "Tc = ", "Mv = "};

// The text of a route: each key followed by its value, the pairs two blanks apart.
inline std::string routeText(const RegularRoute& route) {
    return std::string(kKeys[0]) + route.from + "  " + std::string(kKeys[1]) + route.to + "  " + std::string(kKeys[2]) +
           route.distance + "  " + std::string(kKeys[3]) + route.trueCourse + "  " + std::string(kKeys[4]) +
           route.magneticVariation;
}

// The five values of a listed route: the text between each key (its first occurrence)
// and the next, blanks around it removed. Throws Failure when a key is missing or the
// keys stand out of order (a blank record, a line edited by hand), so that no box is
// filled from a line that is not a route.
inline RegularRoute parseRouteText(std::string_view line) {
    std::array<size_t, kKeys.size()> at{};
    for (size_t k = 0; k < kKeys.size(); ++k) {
        at[k] = line.find(kKeys[k]);
        require(at[k] != std::string_view::npos, "a regular route without one of its keys");
        require(k == 0 || at[k] >= at[k - 1] + kKeys[k - 1].size(), "the keys of a regular route out of order");
    }
    auto value = [&](size_t k) {
        const size_t begin = at[k] + kKeys[k].size();
        const size_t end = k + 1 < kKeys.size() ? at[k + 1] : line.size();
        return trim(line.substr(begin, end - begin));
    };
    return {value(0), value(1), value(2), value(3), value(4)};
}

// The routes file's content: one record of one quoted text per line, in list order.
inline std::string routesFileContent(const std::vector<std::string>& lines) {
    std::string content;
    for (const std::string& line : lines) content += RecordWriter().text(line).line();
    return content;
}

// The lines of the routes file, one item each, until its end.
inline std::vector<std::string> readRoutesFile(const std::string& content) {
    std::vector<std::string> lines;
    ItemReader items(content);
    while (!items.atEnd()) lines.push_back(items.readText());
    return lines;
}

// The values of a route in the order its text holds them; 0 is "From", 4 the variation.
inline constexpr std::array<std::string RegularRoute::*, kKeys.size()> kValues{
    &RegularRoute::from, &RegularRoute::to, &RegularRoute::distance, &RegularRoute::trueCourse,
    &RegularRoute::magneticVariation};

namespace detail {

// A value as every stored route gives it back: without blanks at either end, and with a
// double quote stored as a single one.
inline std::string valueAsStored(std::string_view value) {
    std::string stored = trim(value);
    for (char& c : stored)
        if (c == '"') c = '\'';
    return stored;
}

// True when the line of `route`, written to the routes file and read again, gives back
// each of its values.
inline bool readsBack(const RegularRoute& route) {
    try {
        const std::vector<std::string> lines = readRoutesFile(routesFileContent({routeText(route)}));
        if (lines.size() != 1) return false;
        const RegularRoute back = parseRouteText(lines.front());
        for (auto value : kValues)
            if (back.*value != valueAsStored(route.*value)) return false;
        return true;
    } catch (const Failure&) { return false; }
}

} // namespace detail

// The first value of `route` (an index into kValues) that its stored line would not give
// back, or nothing when the route reads back as it stands. A value holding a key ("X  To
// = Y", or a From ending in "To =", which the blanks after it complete) comes back
// shifted into the boxes after it or leaves a line that cannot be read; a key that reads
// back whole (a variation holding "Fm = ") does no harm.
//
// Which value reads back depends only on the values before it, the keys being found from
// the start of the line: the value to name is the first whose route, cut after it, does
// not read back.
inline std::optional<size_t> firstValueNotReadBack(const RegularRoute& route) {
    RegularRoute upTo;
    for (size_t k = 0; k < kValues.size(); ++k) {
        upTo.*kValues[k] = route.*kValues[k];
        if (!detail::readsBack(upTo)) return k;
    }
    return std::nullopt;
}

// The routes the flight log appended to the file after the list was read: the file's
// lines past those listed, when the file still begins with the listed lines. A file
// that no longer does was changed otherwise, and the list stands as it is.
inline std::vector<std::string> routesAppendedSince(const std::vector<std::string>& listed,
                                                    const std::vector<std::string>& inFile) {
    if (inFile.size() <= listed.size()) return {};
    for (size_t i = 0; i < listed.size(); ++i)
        if (inFile[i] != listed[i]) return {};
    return {inFile.begin() + static_cast<std::ptrdiff_t>(listed.size()), inFile.end()};
}

} // namespace trelkin::regularroutes
