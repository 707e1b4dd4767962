/*
 * Formats the lines of the planner's path lists and reads back the one line per point that carries
 * its position. pointHandoffLine writes four markers, each followed by its value.
 * readPointHandoffLine finds those markers again and takes the text between them, so the two must
 * use the same marker strings and order. airportLines and navAidLines build the block for one
 * record, ending in a course-and-distance line and the hand-off line.
 */
#include "crosscountry/pathlists/PathListLines.h"

namespace trelkin::pathlists {

std::string bandHeading(long long lower, DistanceUnit unit) {
    return "Range " + std::to_string(lower) + " to " + std::to_string(lower + planner::kBandWidth) + " " +
           distanceWord(unit);
}

namespace {

// The markers of a hand-off line, each before its value.
constexpr std::string_view kLatitudeMarker = "Lat =";
constexpr std::string_view kLongitudeMarker = " Lon =";
constexpr std::string_view kVariationMarker = " Var =";
constexpr std::string_view kIdentifierMarker = " Id =";
// The blanks between the longitude and the variation.
constexpr size_t kBlanksBeforeVariation = 20;
// A path list's identifier: its first five characters after the marker.
constexpr size_t kPathListIdentifierLength = 5;

} // namespace

std::string pointHandoffLine(const std::string& latitude, const std::string& longitude,
                             const std::string& magneticVariation, const std::string& identifier) {
    std::string line(kLatitudeMarker);
    line += latitude;
    line += kLongitudeMarker;
    // The 20 blanks fall inside the slice the reader takes for the longitude, where trim removes
    // them again.
    line += longitude + std::string(kBlanksBeforeVariation, ' ');
    line += kVariationMarker;
    line += magneticVariation;
    line += kIdentifierMarker;
    return line + identifier;
}

std::optional<HandedPoint> readPointHandoffLine(std::string_view line, IdentifierTail tail) {
    const size_t lat = line.find(kLatitudeMarker);
    // Only a line that has "Lat =" but lacks a later marker counts as an error. Any other line is
    // simply not a hand-off line.
    if (lat == std::string_view::npos) return std::nullopt;
    const size_t lon = line.find(kLongitudeMarker);
    const size_t var = line.find(kVariationMarker);
    const size_t id = line.find(kIdentifierMarker);
    if (lon == std::string_view::npos || var == std::string_view::npos || id == std::string_view::npos)
        throw Failure("hand-off line without its markers");
    const size_t latStart = lat + kLatitudeMarker.size(), lonStart = lon + kLongitudeMarker.size(),
                 varStart = var + kVariationMarker.size(), idStart = id + kIdentifierMarker.size();
    // Each marker must start no earlier than the end of the one before, so every slice below has
    // non-negative length. With "Lat =" at 0, latStart is 5, and " Lon =" must be found at 5 or
    // later.
    if (lon < latStart || var < lonStart || id < varStart) throw Failure("hand-off line with its markers out of order");
    HandedPoint point;
    point.latitude = trim(line.substr(latStart, lon - latStart));
    point.longitude = trim(line.substr(lonStart, var - lonStart));
    point.variation = trim(line.substr(varStart, id - varStart));
    const std::string_view rest = line.substr(idStart);
    // With FiveCharacters, a padded identifier "ABC  " followed by more text still yields "ABC".
    // substr takes fewer characters when the rest is shorter than five.
    point.identifier = trim(tail == IdentifierTail::FiveCharacters ? rest.substr(0, kPathListIdentifierLength) : rest);
    return point;
}

std::string courseAndDistanceLine(double trueCourse, double distance, const std::string& variation) {
    return "  Tc = " + formatNumber(trueCourse) + "  Dist = " + formatNumber(distance) + "  Var = " + variation;
}

std::vector<std::string> airportLines(const planner::TrackAirportListRecord& record) {
    const AirportRecord& a = record.airport;
    std::vector<std::string> lines{" ", "(" + a.identifier + ")  " + a.facilityName,
                                   "  " + a.cityName + " " + a.stateName, "  Elevation = " + a.elevation};
    // Runway lines are added only when the airport's record has a runway count.
    if (planner::hasRunwayCount(a)) {
        const RunwayList runways = splitRunwayLists(a.runwayIds, a.runwayLengths, a.runwayWidths, a.runwaySurfaces);
        // The loop reads entries 1 through runways.count, so the split lists are taken as 1-based.
        for (size_t i = 1; i <= static_cast<size_t>(runways.count); ++i)
            lines.push_back("  Rwy = " + runways.ids[i] + " Rwy - L = " + runways.lengths[i] + " " +
                            runways.surfaces[i]);
    }
    lines.push_back(courseAndDistanceLine(record.trueCourse, record.distance, a.magneticVariation));
    lines.push_back(pointHandoffLine(a.latitude, a.longitude, a.magneticVariation, a.identifier));
    return lines;
}

std::vector<std::string> navAidLines(const planner::TrackNavAidListRecord& record) {
    const NavAidRecord& n = record.navAid;
    return {" ",
            "(" + n.identifier + ")  " + n.facilityName,
            "  " + n.cityName + "  " + n.stateName,
            "  Type = " + n.facilityType + "  Frequency = " + n.frequency,
            courseAndDistanceLine(record.trueCourse, record.distance, n.magneticVariation),
            pointHandoffLine(n.latitude, n.longitude, n.magneticVariation, n.identifier)};
}

} // namespace trelkin::pathlists
