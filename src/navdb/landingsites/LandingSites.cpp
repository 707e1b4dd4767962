/*
 * Turns data.dat airport records into the records a landing-site search keeps. takeAirport filters
 * one record by state, hemisphere letters and rounded distance, and scanAirports feeds each record
 * of a reader through it to the caller's callback. Each kept record holds text and numbers that
 * round-trip through tandrok.tmp, and airportBlock turns it into result-list lines. plotPosition,
 * plotHit and pointerReadout share the frame of plotSize and plotCentre, with one plot unit per
 * distance unit.
 */
#include "navdb/landingsites/LandingSites.h"

namespace trelkin::landingsites {

DistanceUnit unitOf(const ProfileUnits& units) { return units.value_or(DistanceUnit::Statute); }

std::string unitWord(const ProfileUnits& units) { return " " + listDistanceWord(unitOf(units)); }

// Nautical gives 1 and any other unit 0. An unread profile stays empty, so the scratch file can
// tell it apart from statute.
UnitsItem unitsItem(const ProfileUnits& units) {
    if (!units) return std::nullopt;
    return isNautical(*units) ? 1.0 : 0.0;
}

ProfileUnits unitsOf(const UnitsItem& item) {
    if (!item) return std::nullopt;
    return distanceUnitOf(*item);
}

// Course and distance arrive already rounded and are kept as integer text, so 45 is stored as "45"
// with no decimals. The search distance goes into every record so that the plot's click can place
// a record in its own frame.
LocalAirportRecord LocalAirportRecord::found(const AirportRecord& airport, long long course, long long distance,
                                             const ProfileUnits& units, float searchDistance) {
    LocalAirportRecord r;
    r.identifier = airport.identifier;
    r.stateName = airport.stateName;
    r.cityName = airport.cityName;
    r.facilityName = airport.facilityName;
    r.elevation = airport.elevation;
    r.trueCourse = std::to_string(course);
    r.distance = std::to_string(distance);
    r.distanceUnits = unitsItem(units);
    r.runwayIds = airport.runwayIds;
    r.runwayLengths = airport.runwayLengths;
    r.runwayWidths = airport.runwayWidths;
    r.runwaySurfaces = airport.runwaySurfaces;
    r.searchDistance = searchDistance;
    return r;
}

// The item is consumed even when blank, which keeps the later items in place. Whitespace alone
// reads as nothing, and anything else must parse as a number.
UnitsItem readUnitsItem(ItemReader& items) {
    const Item units = items.next();
    if (trim(units.text).empty()) return std::nullopt;
    return parseNumber(units.text);
}

// An absent item is written unset, which readUnitsItem reads back as nothing, so the empty state
// survives the scratch file.
void writeUnitsItem(RecordWriter& record, const UnitsItem& item) {
    if (item)
        record.number(*item);
    else
        record.unset();
}

std::vector<std::string> airportBlock(const LocalAirportRecord& r, Search layout, std::string_view unit) {
    std::vector<std::string> lines{"(" + r.identifier + ") - " + r.stateName + " - " + r.cityName,
                                   "    " + r.facilityName};
    const std::string elevation = "    Elevation = " + r.elevation;
    const std::string course = "    True Course = " + r.trueCourse + "  Distance = " + r.distance + std::string(unit);
    if (layout == Search::AroundAirport) {
        lines.push_back(elevation);
        lines.push_back(course);
    } else {
        lines.push_back(course);
        lines.push_back(elevation);
    }
    // Without a runway list the block ends after its four fixed lines.
    if (!holdsRunwayList(r.runwayIds)) return lines;
    const RunwayList runways = splitRunwayLists(r.runwayIds, r.runwayLengths, r.runwayWidths, r.runwaySurfaces);
    const std::string gap = layout == Search::AroundAirport ? "  " : "    ";
    // Runways are read from position 1 through count of the split lists. Widths are split but not
    // listed.
    for (int i = 1; i <= runways.count; ++i) {
        const auto slot = static_cast<size_t>(i);
        lines.push_back("    Rwy = " + runways.ids[slot] + "  Rwy - L = " + runways.lengths[slot] + gap +
                        runways.surfaces[slot]);
    }
    return lines;
}

Position parsePosition(std::string_view latitude, std::string_view longitude) {
    return {parseCoordinateText(latitude, 'N').decimalDegrees, parseCoordinateText(longitude, 'W').decimalDegrees};
}

Position parseTypedPosition(std::string_view latitude, std::string_view longitude) {
    return {parseTypedCoordinateText(latitude, 'N').decimalDegrees,
            parseTypedCoordinateText(longitude, 'W').decimalDegrees};
}

std::optional<std::string> stateNameForCode(std::string_view typed, const std::filesystem::path& stateFile) {
    if (typed.size() != 2) return std::nullopt;
    const std::string code = toUpper(typed);
    auto states = RecordReader<StateRecord>::fromFile(stateFile);
    while (!states.atEnd()) {
        const StateRecord state = states.next();
        const std::string own = toUpper(state.stateCode);
        // A blank code is skipped because an empty string is found in any text, so it would make
        // that state match every code.
        if (!own.empty() && code.find(own) != std::string::npos) return trim(state.stateName);
    }
    return std::nullopt;
}

std::optional<LocalAirportRecord> takeAirport(const AirportRecord& airport, const SearchSettings& s) {
    // The state test comes first, so records outside the limit are never parsed. A latitude
    // without N or a longitude without W is dropped before parsePosition sees it.
    if (!withinStateLimit(airport.stateName, s.stateLimit)) return std::nullopt;
    const std::string latitude = toUpper(airport.latitude);
    const std::string longitude = toUpper(airport.longitude);
    if (latitude.find('N') == std::string::npos || longitude.find('W') == std::string::npos) return std::nullopt;

    const Position at = parsePosition(airport.latitude, airport.longitude);
    const CourseDistance cd =
        courseAndDistance(s.centre.latitude, s.centre.longitude, at.latitude, at.longitude, unitOf(s.distanceUnits));
    // The distance is rounded half up before the test. With a search distance of 50, 49.4 becomes
    // 49 and is taken, while 49.5 becomes 50 and is not.
    const long long distance = intFloor(cd.distance + 0.5);
    if (!(static_cast<double>(distance) < static_cast<double>(s.searchDistance))) return std::nullopt;

    return LocalAirportRecord::found(airport, intFloor(cd.course + 0.5), distance, s.distanceUnits, s.searchDistance);
}

void scanAirports(RecordReader<AirportRecord>& airports, const SearchSettings& s, const RecordStep& step,
                  const std::function<void(const LocalAirportRecord&)>& taken) {
    while (!airports.atEnd()) {
        // step runs before each read, so it counts every record reached, including one that then
        // fails to read.
        if (step) step();
        const AirportRecord airport = airports.next();
        if (const auto r = takeAirport(airport, s)) taken(*r);
    }
}

PlotPoint plotPosition(double searchDistance, double course, double distance) {
    const double pi = 4 * std::atan(1.0);
    const double c = plotCentre(searchDistance);
    // y subtracts the cosine because y grows downwards. With a search distance of 50 the centre is
    // (55, 55): course 0 at distance 20 lands at (55, 35), and course 90 lands at (75, 55).
    return {c + distance * std::sin(course * pi / 180), c - distance * std::cos(course * pi / 180)};
}

bool plotHit(const LocalAirportRecord& r, double x, double y) {
    const PlotPoint at =
        plotPosition(r.searchDistance, static_cast<double>(parseSingle(r.trueCourse)), parseNumber(r.distance));
    // The bounds are strict, so a click exactly 2.5 units off in either direction misses.
    return at.x - 2.5 < x && x < at.x + 2.5 && at.y - 2.5 < y && y < at.y + 2.5;
}

std::string pointerReadout(double searchDistance, const ProfileUnits& units, double x, double y) {
    const double c = plotCentre(searchDistance);
    // Plot units are distance units, so the straight-line distance is read directly. With 50 the
    // centre is (55, 55), and a pointer at (58, 59) reads 5.
    const double r = std::sqrt((x - c) * (x - c) + (y - c) * (y - c));
    return std::to_string(intFloor(r + 0.5)) + " " + distanceWord(unitOf(units)) + "   ";
}

} // namespace trelkin::landingsites
