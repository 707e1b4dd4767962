/*
 * Runs the data map's search: it finds the centre airport, then makes one pass over data.dat for
 * airports or over nav_1.dat for navigation aids. DataMapSearch copies the settings and parses the
 * centre's position once, then place uses both for every record. A record is kept only when it is
 * in the allowed state, its position holds its letters and its rounded distance is below the
 * search distance. Each kept record is appended to the scratch content after the header line and
 * then handed to found, so the window can draw and list it while the pass runs.
 */
#include "navdb/datamap/DataMapSearch.h"

#include "common/Coordinates.h"
#include "common/CourseDistance.h"
#include "common/Failure.h"
#include "common/Identifier.h"
#include "common/NumberText.h"
#include "common/RunwayList.h"
#include "common/StateName.h"

#include <cmath>

namespace trelkin::datamap {

namespace {

// π computed as 4·atan(1).
double pi() { return 4 * std::atan(1.0); }

// "TC = 87  Dist = 12 Miles  Var = 06W": the last line of every block.
std::string courseLine(const Placement& at, DistanceUnit unit, const std::string& variation) {
    // Course and distance are whole numbers written without padding ("87", not "087"); the
    // variation item is copied as the record holds it.
    return "  TC = " + std::to_string(at.course) + "  Dist = " + std::to_string(at.distance) + " " +
           listDistanceWord(unit) + "  Var = " + variation;
}

} // namespace

double mapCentre(double searchDistance) { return 5 + searchDistance; }

MapPoint mapPoint(double searchDistance, double course, double distance) {
    // The course is narrowed to single precision before it turns into radians, as pointOf's
    // parseSingle also gives it, so a point rebuilt from a scratch record uses the same angle.
    const double a = static_cast<double>(static_cast<float>(course)) * pi() / 180;
    const double c = mapCentre(searchDistance);
    // Course 0 points up (y grows downwards) and 90 points right: with a search distance of 50,
    // course 90 and distance 10 give (65, 55).
    return {c + distance * std::sin(a), c - distance * std::cos(a)};
}

float searchDistanceOf(std::string_view box) {
    // A negative distance counts as its size; an infinite or NaN value is refused with Failure.
    const float d = std::fabs(parseSingle(box));
    require(std::isfinite(d), "search distance out of range");
    return d;
}

DataMapSearch::DataMapSearch(const SearchSettings& settings, const AirportRecord& centre)
    : settings_(settings), centre_(centre) {
    // The centre's coordinates are parsed once here and throw Failure if they do not parse, before
    // any pass starts.
    latitude_ = parseCoordinateText(centre.latitude, 'N').decimalDegrees;
    longitude_ = parseCoordinateText(centre.longitude, 'W').decimalDegrees;
}

bool DataMapSearch::isCentre(const AirportRecord& airport) const {
    // The typed key is compared with the airport identifier through identifierMatch.
    return identifierMatch(airport.identifier, settings_.key);
}

std::optional<Placement> DataMapSearch::place(std::string_view stateName, std::string_view latitude,
                                              std::string_view longitude) const {
    // The state test comes first, so in a state-limited search the coordinates of other states are
    // never parsed and cannot throw.
    if (settings_.stateLimited && !sameStateName(stateName, centre_.stateName)) return std::nullopt;
    // A position without its hemisphere letter is skipped rather than parsed, so only a coordinate
    // that holds its letter can throw.
    if (!holdsLetter(latitude, 'N') || !holdsLetter(longitude, 'W')) return std::nullopt;
    const double lat = parseCoordinateText(latitude, 'N').decimalDegrees;
    const double lon = parseCoordinateText(longitude, 'W').decimalDegrees;
    const CourseDistance cd = courseAndDistance(latitude_, longitude_, lat, lon, settings_.unit());
    Placement at;
    at.course = intFloor(cd.course + 0.5);
    at.distance = intFloor(cd.distance + 0.5);
    // The test is made on the rounded distance and is strict: with a search distance of 50, a
    // distance of 49.6 rounds to 50 and is left out.
    if (!(static_cast<double>(at.distance) < static_cast<double>(settings_.searchDistance))) return std::nullopt;
    // The point comes from the rounded course and distance, so the map shows exactly the numbers
    // the lists give.
    at.point = mapPoint(settings_.searchDistance, static_cast<double>(at.course), static_cast<double>(at.distance));
    return at;
}

std::vector<std::string> airportListLines(const AirportRecord& airport, const Placement& at, DistanceUnit unit) {
    // The blank first line separates one block from the next in the list.
    std::vector<std::string> lines{
        " ",
        airport.cityName + " " + airport.stateName + " (" + airport.identifier + ")  ",
        "  " + airport.facilityName,
        "  Elevation = " + airport.elevation,
    };
    const RunwayList runways =
        splitRunwayLists(airport.runwayIds, airport.runwayLengths, airport.runwayWidths, airport.runwaySurfaces);
    // Entries 1 through count are read and entry 0 is not used; a count of 0 adds no runway line.
    for (int i = 1; i <= runways.count; ++i) {
        const auto n = static_cast<size_t>(i);
        lines.push_back("  Rwy = " + runways.ids[n] + " Rwy - L = " + runways.lengths[n] + " " + runways.surfaces[n]);
    }
    lines.push_back(courseLine(at, unit, airport.magneticVariation));
    return lines;
}

std::vector<std::string> navAidListLines(const NavAidRecord& aid, const Placement& at, DistanceUnit unit) {
    return {
        " ",
        "(" + aid.identifier + ")  City = " + aid.cityName + " " + aid.stateName,
        "  " + aid.facilityName,
        "  Type = " + aid.facilityType + "  Frequency = " + aid.frequency,
        courseLine(at, unit, aid.magneticVariation),
    };
}

// The airport's scratch record gets the rounded course and distance, the profile's units item and
// the search distance that pointOf later rebuilds the centre from.
LocalAirportRecord localRecord(const AirportRecord& airport, const Placement& at, const SearchSettings& settings) {
    return LocalAirportRecord::found(airport, at.course, at.distance, settings.distanceUnits, settings.searchDistance);
}

LocalNavAidRecord localRecord(const NavAidRecord& aid, const Placement& at, const SearchSettings& settings) {
    LocalNavAidRecord r;
    r.identifier = aid.identifier;
    r.cityName = aid.cityName;
    r.stateName = aid.stateName;
    r.facilityName = aid.facilityName;
    r.facilityType = aid.facilityType;
    r.frequency = aid.frequency;
    r.trueCourse = std::to_string(at.course);
    r.distance = std::to_string(at.distance);
    // The units item is written from the profile units, as an empty item when no profile was read.
    r.distanceUnits = landingsites::unitsItem(settings.distanceUnits);
    r.searchDistance = settings.searchDistance;
    return r;
}

std::optional<AirportRecord> findCentreAirport(const std::filesystem::path& airportDatabase, std::string_view key,
                                               const ScanStep& step) {
    auto reader = RecordReader<AirportRecord>::fromFile(airportDatabase);
    // The first matching record ends the scan; step is passed on to findFirstRecord.
    return findFirstRecord(reader, key, step);
}

namespace {

// Shared by both passes: step runs before each read. A record out of range is skipped, and a kept
// record's scratch line is appended before found runs. A Failure from reading, placing or found
// leaves the pass without returning, so none of the accumulated content is returned.
template <class Record>
std::string pass(const std::filesystem::path& database, const DataMapSearch& search, const ScanStep& step,
                 const Found<Record>& found, std::string scratch) {
    auto reader = RecordReader<Record>::fromFile(database);
    while (!reader.atEnd()) {
        if (step) step();
        const Record record = reader.next();
        const auto at = search.place(record.stateName, record.latitude, record.longitude);
        if (!at) continue;
        scratch += localRecord(record, *at, search.settings()).line();
        if (found) found(record, *at);
    }
    return scratch;
}

} // namespace

std::string airportPass(const std::filesystem::path& airportDatabase, const DataMapSearch& search, const ScanStep& step,
                        const Found<AirportRecord>& found) {
    // The airport content starts with its header line; navAidPass starts with its own.
    return pass<AirportRecord>(airportDatabase, search, step, found, airportHeaderLine());
}

std::string navAidPass(const std::filesystem::path& navAidDatabase, const DataMapSearch& search, const ScanStep& step,
                       const Found<NavAidRecord>& found) {
    return pass<NavAidRecord>(navAidDatabase, search, step, found, navAidHeaderLine());
}

} // namespace trelkin::datamap
