/*
 * Turns a line clicked in the enlargement's lists into a key, scans the list file for the first
 * record with that key, and renders it as the path list's lines without the first, with a kind tag
 * on the last. Airports match on the identifier alone; navigation aids also need a facility type
 * holding the line's type word.
 */
#include "crosscountry/details/SelectedDetails.h"

namespace trelkin::details {

std::optional<PointKey> airportKey(std::string_view line) {
    const std::string text = trim(line);
    const size_t blank = text.find(' ');
    if (blank == std::string::npos) return std::nullopt;
    // The identifier is the trimmed text before the first blank; the rest of the airport line is
    // not used.
    return PointKey{trim(std::string_view(text).substr(0, blank)), {}};
}

std::optional<PointKey> navAidKey(std::string_view line) {
    const std::string text = trim(line);
    const size_t blank = text.find(' ');
    if (blank == std::string::npos) return std::nullopt;
    const std::string rest = trim(std::string_view(text).substr(blank));
    if (rest.empty()) return std::nullopt;
    // Example: "ABC  VOR/DME  113.1" leaves the rest "VOR/DME  113.1", whose text up to its next
    // blank, "VOR/DME", becomes the type word.
    return PointKey{trim(std::string_view(text).substr(0, blank)), rest.substr(0, rest.find(' '))};
}

std::vector<std::string> airportDetailLines(const planner::TrackAirportListRecord& record) {
    std::vector<std::string> lines = pathlists::airportLines(record);
    lines.erase(lines.begin());
    // The tag on the last line, the hand-off line, tells the route plan which kind of point it
    // receives.
    lines.back() += pathlists::kAirportTag;
    return lines;
}

std::vector<std::string> navAidDetailLines(const planner::TrackNavAidListRecord& record) {
    std::vector<std::string> lines = pathlists::navAidLines(record);
    lines.erase(lines.begin());
    lines.back() += pathlists::kNavAidTag;
    return lines;
}

std::optional<std::vector<std::string>> airportDetails(const std::filesystem::path& listFile, std::string_view line) {
    const auto key = airportKey(line);
    if (!key) return std::nullopt;
    const auto record = firstRecord<planner::TrackAirportListRecord>(
        listFile, [&](const auto& r) { return identifierMatch(r.airport.identifier, key->identifier); });
    if (!record) return std::nullopt;
    return airportDetailLines(*record);
}

std::optional<std::vector<std::string>> navAidDetails(const std::filesystem::path& listFile, std::string_view line) {
    const auto key = navAidKey(line);
    if (!key) return std::nullopt;
    const auto record = firstRecord<planner::TrackNavAidListRecord>(listFile, [&](const auto& r) {
        return identifierMatch(r.navAid.identifier, key->identifier) &&
               r.navAid.facilityType.find(key->typeWord) != std::string::npos;
    });
    if (!record) return std::nullopt;
    return navAidDetailLines(*record);
}

} // namespace trelkin::details
