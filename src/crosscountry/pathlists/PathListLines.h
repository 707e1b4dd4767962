#pragma once
// The lines of the planner's two path lists (airports and navigation aids along the
// track) and the one-line form in which a listed point is handed to the route plan.
//
// Header-only, as the other toolkit-free planner files are, so that the toolkit-free
// tests reach it without linking any window code.
#include "common/DistanceUnits.h"
#include "common/Failure.h"
#include "common/NumberText.h"
#include "common/RunwayList.h"
#include "crosscountry/planner/Corridor.h"
#include "crosscountry/planner/TrackFiles.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trelkin::pathlists {

inline constexpr const char* kRuleLine = "- - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - -";

// "Range 25 to 50 Miles", or "... Knots" for nautical units.
inline std::string bandHeading(long long lower, DistanceUnit unit) {
    return "Range " + std::to_string(lower) + " to " + std::to_string(lower + planner::kBandWidth) +
           " " + distanceWord(unit);
}

// The line under each listed point that a click hands to the route plan. The texts go in
// as the record stores them, blanks included; the reader trims them.
inline std::string pointHandoffLine(const std::string& latitude, const std::string& longitude,
                                    const std::string& magneticVariation, const std::string& identifier) {
    return "Lat =" + latitude + " Lon =" + longitude + std::string(20, ' ') + " Var =" + magneticVariation +
           " Id =" + identifier;
}

struct HandedPoint {
    std::string latitude;
    std::string longitude;
    std::string variation;
    std::string identifier;
};

// How much of the line after " Id =" is the identifier: the path lists take 5 characters,
// the details window, whose lines end in " (Apt)" or " (Nav)", the whole rest.
enum class IdentifierTail { FiveCharacters, WholeRest };

// Reads a hand-off line: none when the line holds no "Lat =" (any other line of a list).
// Throws Failure when a marker after it is missing or out of order.
inline std::optional<HandedPoint> readPointHandoffLine(std::string_view line, IdentifierTail tail) {
    const size_t lat = line.find("Lat =");
    if (lat == std::string_view::npos) return std::nullopt;
    const size_t lon = line.find(" Lon =");
    const size_t var = line.find(" Var =");
    const size_t id = line.find(" Id =");
    if (lon == std::string_view::npos || var == std::string_view::npos || id == std::string_view::npos)
        throw Failure("hand-off line without its markers");
    const size_t latStart = lat + 5, lonStart = lon + 6, varStart = var + 6, idStart = id + 5;
    if (lon < latStart || var < lonStart || id < varStart) throw Failure("hand-off line with its markers out of order");
    HandedPoint point;
    point.latitude = trim(line.substr(latStart, lon - latStart));
    point.longitude = trim(line.substr(lonStart, var - lonStart));
    point.variation = trim(line.substr(varStart, id - varStart));
    const std::string_view rest = line.substr(idStart);
    point.identifier = trim(tail == IdentifierTail::FiveCharacters ? rest.substr(0, 5) : rest);
    return point;
}

inline std::string courseAndDistanceLine(double trueCourse, double distance, const std::string& variation) {
    return "  Tc = " + formatNumber(trueCourse) + "  Dist = " + formatNumber(distance) + "  Var = " + variation;
}

// What one airport adds to its list. Throws Failure for runway lists that do not split.
inline std::vector<std::string> airportLines(const planner::TrackAirportListRecord& record) {
    const AirportRecord& a = record.airport;
    std::vector<std::string> lines{" ", "(" + a.identifier + ")  " + a.facilityName,
                                   "  " + a.cityName + " " + a.stateName, "  Elevation = " + a.elevation};
    if (planner::hasRunwayCount(a)) {
        const RunwayList runways = splitRunwayLists(a.runwayIds, a.runwayLengths, a.runwayWidths, a.runwaySurfaces);
        for (size_t i = 1; i <= static_cast<size_t>(runways.count); ++i)
            lines.push_back("  Rwy = " + runways.ids[i] + " Rwy - L = " + runways.lengths[i] + " " +
                            runways.surfaces[i]);
    }
    lines.push_back(courseAndDistanceLine(record.trueCourse, record.distance, a.magneticVariation));
    lines.push_back(pointHandoffLine(a.latitude, a.longitude, a.magneticVariation, a.identifier));
    return lines;
}

// What one navigation aid adds to its list; city and state stand two blanks apart here.
inline std::vector<std::string> navAidLines(const planner::TrackNavAidListRecord& record) {
    const NavAidRecord& n = record.navAid;
    return {" ",
            "(" + n.identifier + ")  " + n.facilityName,
            "  " + n.cityName + "  " + n.stateName,
            "  Type = " + n.facilityType + "  Frequency = " + n.frequency,
            courseAndDistanceLine(record.trueCourse, record.distance, n.magneticVariation),
            pointHandoffLine(n.latitude, n.longitude, n.magneticVariation, n.identifier)};
}

// The body of a path list: every 25-unit band from the departure with its heading, and
// under it the points whose distance falls in it, in file order.
template <class Record, class LinesOf>
std::vector<std::string> bandedLines(const std::vector<Record>& records, double routeDistance, DistanceUnit unit,
                                     LinesOf linesOf) {
    std::vector<std::string> out;
    const long long bands = planner::distanceBandCount(routeDistance);
    for (long long band = 0; band < bands; ++band) {
        const long long lower = band * planner::kBandWidth;
        out.insert(out.end(), {" ", kRuleLine, bandHeading(lower, unit), kRuleLine});
        for (const Record& record : records) {
            if (!planner::inDistanceBand(record.distance, lower)) continue;
            const std::vector<std::string> lines = linesOf(record);
            out.insert(out.end(), lines.begin(), lines.end());
        }
    }
    return out;
}

} // namespace trelkin::pathlists
