#pragma once
// The lists by state: the three lines each airport and navigation aid gets, and what a
// clicked airport line hands to the airport surface calculations. Which records belong to
// the picked state is the shared rule of common/StateName.h.
//
// Header-only and toolkit-free, so the windows and the toolkit-free tests share it.
#include "common/NavDatabase.h"
#include "common/NumberText.h"
#include "common/RunwayList.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace trelkin::statesearch {

using Block = std::array<std::string, 3>;

// The airport's three lines, named after its longest runway; nothing for an airport whose
// identification list has no ";" after its count (no runway list: it is counted but not
// listed). Throws Failure for a runway list that does not split or a length that is not
// a number.
inline std::optional<Block> airportBlock(const AirportRecord& airport) {
    if (!holdsRunwayList(airport.runwayIds)) return std::nullopt;
    const RunwayList runways =
        splitRunwayLists(airport.runwayIds, airport.runwayLengths, airport.runwayWidths, airport.runwaySurfaces);
    const auto longest = static_cast<size_t>(longestRunway(runways));
    return Block{
        airport.cityName + "      RnWy (E-" + airport.elevation + " L-" + runways.lengths[longest] + " D-" +
            runways.ids[longest] + ")",
        "    " + airport.facilityName + "   (" + airport.identifier + ")",
        "    Surface Condition = " + runways.surfaces[longest],
    };
}

// The navigation aid's three lines.
inline Block navAidBlock(const NavAidRecord& aid) {
    return Block{
        aid.cityName + "  (" + aid.identifier + ")",
        "    " + aid.facilityName + "  " + aid.facilityType,
        "    Frequency = " + aid.frequency,
    };
}

// What a clicked line of the airport list gives the surface calculations. Each part is
// written as soon as it is read, so a line that stops early still leaves what it gave.
struct AirportHandoff {
    std::optional<std::string> title;     // the city (first line) or the facility name (second)
    std::optional<std::string> elevation; // field elevation in feet
    std::optional<std::string> runway;    // first end's number, empty for a helipad
    bool opens = false;                   // true when the window is to be shown
};

// The runway number of a runway identification's first end: the part before "/" without
// the side letter of a parallel runway, so "18L/36R" gives "18" and "17C/35C" gives "17";
// empty when there is no second end to tell it by ("H1").
inline std::string firstEndNumber(std::string_view identification) {
    std::string u = trim(identification);
    const size_t slash = u.find('/');
    u = slash != std::string::npos && slash > 0 ? u.substr(0, slash) : std::string();
    const size_t right = u.find('R');
    const size_t left = u.find('L');
    if (left != std::string::npos) u.resize(left);
    if (right != std::string::npos) u.resize(std::min(right, u.size()));
    // The middle one of three parallels carries a C after its number: left on, the
    // crosswind calculation could not read the number at all.
    const size_t n = u.size();
    if (n >= 2 && u[n - 1] == 'C' && u[n - 2] >= '0' && u[n - 2] <= '9') u.pop_back();
    return trim(u);
}

// Reads a clicked airport line. The first line, "CITY      RnWy (E-elev L-length D-id)",
// gives title, elevation and runway and opens the window; the second,
// "    FACILITY   (ID)", gives the title alone; the third gives nothing.
//
// The line's own bracket is its last "(": city and facility names may hold brackets of
// their own ("WAIMEA (KAMUELA)", "MONTGOMERY REGIONAL (DANNELLY FIELD) AIRPO"), and the
// markers are looked for only inside that last bracket and each after the one before,
// so such a name neither cuts the title short nor stands in for a marker.
inline AirportHandoff airportHandoffFromLine(std::string_view line) {
    AirportHandoff handoff;
    const size_t p = line.rfind('(');
    if (p == std::string_view::npos) return handoff;

    std::string title = trim(line.substr(0, p));
    const size_t marker = title.rfind("RnWy");
    if (marker != std::string::npos) title = trim(std::string_view(title).substr(0, marker));
    handoff.title = title;

    const std::string_view bracket = line.substr(p);
    const size_t e = bracket.find("E-");
    if (e == std::string_view::npos) return handoff;
    const size_t l = bracket.find("L-", e + 2);
    if (l == std::string_view::npos) return handoff;
    handoff.elevation = trim(bracket.substr(e + 2, l - e - 2));

    const size_t d = bracket.find("D-", l + 2);
    if (d == std::string_view::npos) return handoff;
    const size_t c = bracket.find(')', d + 2);
    if (c == std::string_view::npos) return handoff;
    handoff.runway = firstEndNumber(bracket.substr(d + 2, c - d - 2));
    handoff.opens = true;
    return handoff;
}

} // namespace trelkin::statesearch
