// The planner's path lists: list records (apt.srt and nav.srt) become list lines, and a
// clicked hand-off line gives back the position and identifier it was made from. Any
// other line of the input is read as a clicked line too, and so are the lines handed to
// the surface calculations.
#include "FuzzSupport.h"

#include "common/SurfaceLine.h"
#include "crosscountry/pathlists/PathListLines.h"

using namespace trelkin;
using namespace trelkin::pathlists;

namespace {

bool holdsMarker(const std::string& text) {
    for (const char* marker : {"Lat =", " Lon =", " Var =", " Id ="})
        if (text.find(marker) != std::string::npos) return true;
    return false;
}

void clickLine(std::string_view line) {
    for (IdentifierTail tail : {IdentifierTail::FiveCharacters, IdentifierTail::WholeRest})
        fuzz::refuses([&] { readPointHandoffLine(line, tail); });
    fuzz::refuses([&] { runwayNumberFromLine(line); });
}

// The lines listed for a point at `lat`, `lon`, `var`, `id`: the hand-off line gives
// them back, trimmed, the identifier cut to five characters.
void clickListed(const std::vector<std::string>& lines, const std::string& lat, const std::string& lon,
                 const std::string& var, const std::string& id) {
    for (const std::string& line : lines) clickLine(line);
    if (holdsMarker(lat) || holdsMarker(lon) || holdsMarker(var) || holdsMarker(id)) return;
    const std::optional<HandedPoint> point = readPointHandoffLine(lines.back(), IdentifierTail::FiveCharacters);
    fuzz::check(point.has_value(), "a hand-off line is not read as one", lines.back());
    fuzz::check(point->latitude == trim(lat) && point->longitude == trim(lon) && point->variation == trim(var) &&
                    point->identifier == trim(std::string_view(id).substr(0, 5)),
                "a hand-off line gives another point", lines.back());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string content = fuzz::text(data, size);
    for (size_t start = 0; start <= content.size();) {
        const size_t end = std::min(content.find('\n', start), content.size());
        clickLine(std::string_view(content).substr(start, end - start));
        start = end + 1;
    }

    ItemReader airports(content);
    while (!airports.atEnd()) {
        planner::TrackAirportListRecord record;
        if (fuzz::refuses([&] { record = planner::TrackAirportListRecord::read(airports); })) break;
        std::vector<std::string> lines;
        if (fuzz::refuses([&] { lines = airportLines(record); })) continue;
        const AirportRecord& a = record.airport;
        clickListed(lines, a.latitude, a.longitude, a.magneticVariation, a.identifier);
    }
    ItemReader navAids(content);
    while (!navAids.atEnd()) {
        planner::TrackNavAidListRecord record;
        if (fuzz::refuses([&] { record = planner::TrackNavAidListRecord::read(navAids); })) break;
        const NavAidRecord& n = record.navAid;
        clickListed(navAidLines(record), n.latitude, n.longitude, n.magneticVariation, n.identifier);
    }
    return 0;
}
