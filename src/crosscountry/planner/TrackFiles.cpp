/*
 * Builds and reads the "flag;length;id" runway summary kept in atp.tmp, tests whether an airport's
 * runway lists hold a count, and appends course and distance to a database line for the .srt
 * files. The airport pass calls RunwaySummary::of only after hasRunwayCount has passed for that
 * airport.
 */
#include "crosscountry/planner/TrackFiles.h"

namespace trelkin::planner {

RunwaySummary RunwaySummary::of(const AirportRecord& airport) {
    const RunwayList runways =
        splitRunwayLists(airport.runwayIds, airport.runwayLengths, airport.runwayWidths, airport.runwaySurfaces);
    RunwaySummary summary;
    // Runways are read from 1 through count; index 0 is not used.
    for (int i = 1; i <= runways.count; ++i) {
        const std::string& surface = runways.surfaces[static_cast<size_t>(i)];
        // The search is case-sensitive; one matching surface is enough, and hardFlag otherwise
        // stays "0".
        if (surface.find("ASPH") != std::string::npos || surface.find("CONC") != std::string::npos)
            summary.hardFlag = "1";
    }
    // Runway 1 also when no runway has a length above 0.
    const auto longest = static_cast<size_t>(longestRunway(runways));
    summary.length = runways.lengths[longest];
    summary.identification = runways.ids[longest];
    return summary;
}

RunwaySummary RunwaySummary::parse(std::string_view text) {
    const size_t first = text.find(';');
    // The second ";" is looked for only when a first exists; otherwise npos carries through to the
    // check.
    const size_t second = first == std::string_view::npos ? first : text.find(';', first + 1);
    if (second == std::string_view::npos) throw Failure("runway summary without its three parts");
    RunwaySummary summary;
    summary.hardFlag = std::string(text.substr(0, first));
    summary.length = std::string(text.substr(first + 1, second - first - 1));
    // For example, "1;5000;18/36" gives "1", "5000" and "18/36". Any further ";" stays in the
    // identification.
    summary.identification = std::string(text.substr(second + 1));
    return summary;
}

bool hasRunwayCount(const AirportRecord& airport) { return holdsRunwayList(airport.runwayIds); }

std::string lineWithCourseAndDistance(std::string databaseLine, double course, double distance) {
    // The database line ends in its CR LF: the two numbers go before it.
    while (!databaseLine.empty() && (databaseLine.back() == '\n' || databaseLine.back() == '\r'))
        databaseLine.pop_back();
    // Every trailing CR and LF is removed first, so exactly one CR LF ends the result, whatever
    // line ending came in.
    return databaseLine + "," + formatNumber(course) + "," + formatNumber(distance) + "\r\n";
}

} // namespace trelkin::planner
