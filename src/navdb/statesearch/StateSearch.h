#pragma once
// The lists by state: the three lines each airport and navigation aid gets, and what a
// clicked airport line hands to the airport surface calculations. Which records belong to
// the picked state is the shared rule of common/StateName.h.
#include "common/NavDatabase.h"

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
std::optional<Block> airportBlock(const AirportRecord& airport);

// The navigation aid's three lines.
Block navAidBlock(const NavAidRecord& aid);

// What a clicked line of the airport list gives the surface calculations. Each part is
// written as soon as it is read, so a line that stops early still leaves what it gave.
struct AirportHandoff {
    std::optional<std::string> title;     // the city (first line) or the facility name (second)
    std::optional<std::string> elevation; // field elevation in feet
    std::optional<std::string> runway;    // runwayNumber(), empty when it names no direction
    bool opens = false;                   // true when the window is to be shown
};

// Reads a clicked airport line. The first line, "CITY      RnWy (E-elev L-length D-id)",
// gives title, elevation and runway and opens the window; the second,
// "    FACILITY   (ID)", gives the title alone; the third gives nothing.
//
// The line's own bracket is its last "(": city and facility names may hold brackets of
// their own ("WAIMEA (KAMUELA)", "MONTGOMERY REGIONAL (DANNELLY FIELD) AIRPO"), and the
// markers are looked for only inside that last bracket and each after the one before,
// so such a name neither cuts the title short nor stands in for a marker.
AirportHandoff airportHandoffFromLine(std::string_view line);

} // namespace trelkin::statesearch
