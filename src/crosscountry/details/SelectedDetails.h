#pragma once
// The details of a point picked in the enlargement's lists: the line clicked there names
// the point, which is looked up in the planner's list files (apt.srt, nav.srt) and
// described in full, ending in the line that hands it to the route plan.
#include "common/Identifier.h"
#include "common/ItemLine.h"
#include "common/NumberText.h"
#include "crosscountry/pathlists/PathListLines.h"
#include "crosscountry/planner/TrackFiles.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trelkin::details {

// What names a point in an enlargement line: its identifier, and for a navigation aid the
// first word of its facility type, which tells apart aids that share an identifier.
struct PointKey {
    std::string identifier;
    std::string typeWord; // navigation aids only
};

// "AB12  4744 msl  Rwy (04/22  9000)" names AB12. None for a line without a blank.
std::optional<PointKey> airportKey(std::string_view line);

// "ABC  VOR/DME  113.1" names ABC of a type holding "VOR/DME"; "AB1  NDB" (no frequency)
// names AB1 of a type holding "NDB". None for a line without a type.
std::optional<PointKey> navAidKey(std::string_view line);

// The first record of a list file that `matches`, read no further than needed. None when
// the file ends first. Throws Failure for a missing file or a short record before it.
template <class Record, class Matches>
std::optional<Record> firstRecord(const std::filesystem::path& file, Matches matches) {
    ItemReader items = ItemReader::fromFile(file);
    while (!items.atEnd()) {
        Record record = Record::read(items);
        if (matches(record)) return record;
    }
    return std::nullopt;
}

// The lines of one airport, as the path list shows them, without the path list's spacer
// line and with its hand-off line tagged (pathlists::kAirportTag), so the route plan
// learns what kind of point it is. Throws Failure for runway lists that do not split.
std::vector<std::string> airportDetailLines(const planner::TrackAirportListRecord& record);

std::vector<std::string> navAidDetailLines(const planner::TrackNavAidListRecord& record);

// The details of the airport an enlargement line names, found in apt.srt by its whole
// identifier (so ABC never finds XABC). None when the line names nothing or nothing
// matches. Throws Failure for a missing or short file.
std::optional<std::vector<std::string>> airportDetails(const std::filesystem::path& listFile, std::string_view line);

// The same for a navigation aid in nav.srt: the whole identifier, and a facility type that
// holds the line's type word (in its letter case).
std::optional<std::vector<std::string>> navAidDetails(const std::filesystem::path& listFile, std::string_view line);

} // namespace trelkin::details
