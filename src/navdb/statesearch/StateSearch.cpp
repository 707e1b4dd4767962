/*
 * Builds the three found-list lines of an airport or navigation aid, and reads a clicked airport
 * line back into the values for the surface calculations.
 */
#include "navdb/statesearch/StateSearch.h"

#include "common/NumberText.h"
#include "common/RunwayList.h"

namespace trelkin::statesearch {

std::optional<Block> airportBlock(const AirportRecord& airport) {
    // Returning nothing leaves the airport counted by listPickedState but unlisted.
    if (!holdsRunwayList(airport.runwayIds)) return std::nullopt;
    const RunwayList runways =
        splitRunwayLists(airport.runwayIds, airport.runwayLengths, airport.runwayWidths, airport.runwaySurfaces);
    // The index chooses the same runway from the parallel ids, lengths and surfaces lists.
    const auto longest = static_cast<size_t>(longestRunway(runways));
    // City SPRINGFIELD, elevation 600 and longest runway 18/36 of 5000 give "SPRINGFIELD      RnWy
    // (E-600 L-5000 D-18/36)".
    return Block{
        airport.cityName + "      RnWy (E-" + airport.elevation + " L-" + runways.lengths[longest] + " D-" +
            runways.ids[longest] + ")",
        "    " + airport.facilityName + "   (" + airport.identifier + ")",
        "    Surface Condition = " + runways.surfaces[longest],
    };
}

Block navAidBlock(const NavAidRecord& aid) {
    return Block{
        aid.cityName + "  (" + aid.identifier + ")",
        "    " + aid.facilityName + "  " + aid.facilityType,
        "    Frequency = " + aid.frequency,
    };
}

AirportHandoff airportHandoffFromLine(std::string_view line) {
    AirportHandoff handoff;
    const size_t p = line.rfind('(');
    if (p == std::string_view::npos) return handoff;

    std::string title = trim(line.substr(0, p));
    const size_t marker = title.rfind("RnWy");
    // A second line has no "RnWy", so its whole trimmed facility name stays the title.
    if (marker != std::string::npos) title = trim(std::string_view(title).substr(0, marker));
    handoff.title = title;

    const std::string_view bracket = line.substr(p);
    const size_t e = bracket.find("E-");
    // A second line "    FACILITY   (ID)" stops here, with a title and `opens` still false.
    if (e == std::string_view::npos) return handoff;
    const size_t l = bracket.find("L-", e + 2);
    if (l == std::string_view::npos) return handoff;
    // For "(E-600 L-5000 D-18)" the text between "E-" and "L-" trims to "600".
    handoff.elevation = trim(bracket.substr(e + 2, l - e - 2));

    const size_t d = bracket.find("D-", l + 2);
    if (d == std::string_view::npos) return handoff;
    const size_t c = bracket.find(')', d + 2);
    if (c == std::string_view::npos) return handoff;
    // A runway that names no direction (a helipad, a water lane) empties the runway box.
    handoff.runway = runwayNumber(bracket.substr(d + 2, c - d - 2)).value_or("");
    // This is reached only when all three markers and the closing bracket were found.
    handoff.opens = true;
    return handoff;
}

} // namespace trelkin::statesearch
