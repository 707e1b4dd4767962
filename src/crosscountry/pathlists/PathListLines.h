#pragma once
// The lines of the planner's two path lists (airports and navigation aids along the
// track) and the one-line form in which a listed point is handed to the route plan.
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

// What follows a point's identifier when a list hands it to the route plan, so that the
// route plan names its arrival "ABC (Apt)" or "ABC (Nav)".
inline constexpr const char* kAirportTag = " (Apt)";
inline constexpr const char* kNavAidTag = " (Nav)";

inline constexpr const char* kRuleLine = "- - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - -";

// "Range 25 to 50 Miles", or "... Knots" for nautical units.
std::string bandHeading(long long lower, DistanceUnit unit);

// The line under each listed point that a click hands to the route plan. The texts go in
// as the record stores them, blanks included; the reader trims them.
std::string pointHandoffLine(const std::string& latitude, const std::string& longitude,
                             const std::string& magneticVariation, const std::string& identifier);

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
std::optional<HandedPoint> readPointHandoffLine(std::string_view line, IdentifierTail tail);

std::string courseAndDistanceLine(double trueCourse, double distance, const std::string& variation);

// What one airport adds to its list. Throws Failure for runway lists that do not split.
std::vector<std::string> airportLines(const planner::TrackAirportListRecord& record);

// What one navigation aid adds to its list; city and state stand two blanks apart here.
std::vector<std::string> navAidLines(const planner::TrackNavAidListRecord& record);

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
