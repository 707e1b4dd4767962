/*
 * Runs one planner calculation in steps. findEndPoints finds the two airports in the airport
 * database, and makeRoute turns their coordinate texts into a Route with its course and distance.
 * airportPass and navAidPass then read their databases through scanPoint, hand each point that
 * falls on the plot to the plot callback, and collect the kept records' lines in a PassFiles,
 * which commits them only after the whole database has been read. The Route and its CorridorFrame
 * are read, never changed, by every pass. The optional step callback runs before each record is
 * read.
 */
#include "crosscountry/planner/PlannerRun.h"

namespace trelkin::planner {

EndPoints findEndPoints(const std::filesystem::path& airportDatabase, std::string_view departure,
                        std::string_view destination, const std::function<void()>& step) {
    auto reader = RecordReader<AirportRecord>::fromFile(airportDatabase);
    EndPoints found;
    // The scan stops as soon as both ends are found. Until then a later match replaces an earlier
    // one.
    while (!reader.atEnd() && !(found.departure && found.destination)) {
        if (step) step();
        const AirportRecord record = reader.next();
        const EndPoint point{record.identifier, record.stateName, record.latitude, record.longitude};
        // The two tests are not exclusive, so a single record can fill both ends when the
        // identifiers match the same airport.
        if (identifierMatch(record.identifier, departure)) found.departure = point;
        if (identifierMatch(record.identifier, destination)) found.destination = point;
    }
    return found;
}

Route makeRoute(const EndPoint& departure, const EndPoint& destination, DistanceUnit unit) {
    Route route;
    route.departure = departure;
    route.destination = destination;
    route.distanceUnit = unit;
    route.departureLatitude = parseCoordinateText(departure.latitude, 'N').decimalDegrees;
    route.departureLongitude = parseCoordinateText(departure.longitude, 'W').decimalDegrees;
    // The destination latitude is needed only for the course and distance, so Route does not keep
    // it.
    const double destinationLatitude = parseCoordinateText(destination.latitude, 'N').decimalDegrees;
    route.destinationLongitude = parseCoordinateText(destination.longitude, 'W').decimalDegrees;
    const CourseDistance cd = courseAndDistance(route.departureLatitude, route.departureLongitude, destinationLatitude,
                                                route.destinationLongitude, unit);
    route.course = cd.course;
    route.distance = cd.distance;
    return route;
}

std::string distanceText(const Route& route) {
    // Half up: 312.5 gives "313".
    return std::to_string(intFloor(route.distance + 0.5)) + " " + distanceWord(route.distanceUnit);
}

std::optional<ScannedPoint> scanPoint(const Route& route, const CorridorFrame& frame, const PassOptions& options,
                                      std::string_view stateName, std::string_view latitude,
                                      std::string_view longitude) {
    // The state is tested first, so the coordinates of another state's records are never parsed
    // and cannot throw.
    if (options.stateLimited && stateName != options.departureState) return std::nullopt;
    // A coordinate without its letter returns nothing instead of reaching the parser, which would
    // throw.
    if (!holdsLetter(latitude, 'N')) return std::nullopt;
    const double lat = parseCoordinateText(latitude, 'N').decimalDegrees;
    if (!holdsLetter(longitude, 'W')) return std::nullopt;
    const double lon = parseCoordinateText(longitude, 'W').decimalDegrees;
    // Course and distance are measured from the departure to the point; placeInCorridor needs them
    // in that form.
    const CourseDistance cd =
        courseAndDistance(route.departureLatitude, route.departureLongitude, lat, lon, route.distanceUnit);
    ScannedPoint point;
    point.course = cd.course;
    point.distance = cd.distance;
    point.place = placeInCorridor(frame, cd.course, cd.distance);
    return point;
}

namespace {

// Hands `each` every record of `database` that falls on the first plot, with where it
// falls; `step` runs before each record is read.
template <class Record, class Each>
void forEachOnPlot(const std::filesystem::path& database, const Route& route, const CorridorFrame& frame,
                   const PassOptions& options, const std::function<void()>& step, const Each& each) {
    auto reader = RecordReader<Record>::fromFile(database);
    while (!reader.atEnd()) {
        if (step) step();
        const Record record = reader.next();
        const auto point = scanPoint(route, frame, options, record.stateName, record.latitude, record.longitude);
        // Records that are outside the search or off the plot reach neither the callback nor the
        // files.
        if (point && point->place.onPlot()) each(record, *point);
    }
}

} // namespace

PassCounts airportPass(const std::filesystem::path& folder, const Route& route, const CorridorFrame& frame,
                       const PassOptions& options, const std::function<void()>& step,
                       const std::function<void(const AirportRecord&, const CorridorPlace&)>& plot) {
    // The file indices below follow this order: 0 plot, 1 list, 2 track and 3 refuel.
    PassFiles<4> files(folder, {kAirportPlotFile, kAirportListFile, kAirportTrackFile, kRefuelFile});
    PassCounts counts;
    const auto take = [&](const AirportRecord& airport, const ScannedPoint& point) {
        // The count and the drawing come before the filters, so an airport that is drawn but not
        // kept still counts, and plotted is never below kept.
        ++counts.plotted;
        if (plot) plot(airport, point.place);
        // RunwaySummary::of needs a runway count, so this check must come before it.
        if (!withinTrackFiles(frame, point.distance) || !hasRunwayCount(airport)) return;
        const RunwaySummary summary = RunwaySummary::of(airport);
        files[0] += TrackAirportPlotRecord{airport.identifier,        summary.text(),
                                           point.place.alongTrack,    point.place.crossTrackOffset,
                                           airport.magneticVariation, airport.elevation}
                        .line();
        files[1] += lineWithCourseAndDistance(airport.line(), point.course, point.distance);
        files[2] += airport.position().line();
        // The distance is stored as text, so candidateLine later shows exactly what was written
        // here.
        files[3] += RefuelCandidateRecord{airport.identifier, formatNumber(point.distance),
                                          RefuelCandidateRecord::placeOf(airport)}
                        .line();
        ++counts.kept;
    };
    forEachOnPlot<AirportRecord>(folder / kAirportDatabase, route, frame, options, step, take);
    // This is reached only when no record threw; a Failure skips the commit and leaves the earlier
    // files as they were.
    files.commit();
    return counts;
}

PassCounts navAidPass(const std::filesystem::path& folder, const Route& route, const CorridorFrame& frame,
                      const PassOptions& options, const std::function<void()>& step,
                      const std::function<void(const NavAidRecord&, const CorridorPlace&)>& plot) {
    PassFiles<3> files(folder, {kNavAidPlotFile, kNavAidListFile, kNavAidTrackFile});
    PassCounts counts;
    const auto take = [&](const NavAidRecord& navAid, const ScannedPoint& point) {
        // Navigation aids need no runway count; only the track-file limit decides whether they are
        // written.
        if (withinTrackFiles(frame, point.distance)) {
            files[0] +=
                TrackNavAidPlotRecord{navAid.identifier,      navAid.facilityType,          navAid.frequency,
                                      point.place.alongTrack, point.place.crossTrackOffset, navAid.magneticVariation}
                    .line();
            files[1] += lineWithCourseAndDistance(navAid.line(), point.course, point.distance);
            files[2] += navAid.position().line();
            ++counts.kept;
        }
        // Every navigation aid on the plot is counted and drawn, whether or not it was written.
        ++counts.plotted;
        if (plot) plot(navAid, point.place);
    };
    forEachOnPlot<NavAidRecord>(folder / kNavAidDatabase, route, frame, options, step, take);
    files.commit();
    return counts;
}

} // namespace trelkin::planner
