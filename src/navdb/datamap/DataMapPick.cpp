/*
 * Puts scratch records back on the data map, tests a click against each point and builds the lines
 * the hits add to the pick lists. pointOf rebuilds a point from the search distance, course and
 * distance stored in the record, going through the same mapPoint the search drew with.
 * pickAirports and pickNavAids stream a scratch file and hand on each hit at once. pointerReadout
 * measures from the centre the distance box holds now, which can differ from the centre of the
 * last plot.
 */
#include "navdb/datamap/DataMapPick.h"

#include "common/Failure.h"
#include "common/NumberText.h"

#include <cmath>

namespace trelkin::datamap {

namespace {

// The course goes through parseSingle and the distance through parseNumber; an empty item counts
// as 0, so a record without them lands on the centre (5 + d, 5 + d).
MapPoint placed(float searchDistance, const std::string& course, const std::string& distance) {
    // An empty course or distance reads as 0, as every number of the scratch files does.
    auto number = [](const std::string& item) { return trim(item).empty() ? 0.0 : parseNumber(item); };
    const double angle = trim(course).empty() ? 0.0 : static_cast<double>(parseSingle(course));
    return mapPoint(static_cast<double>(searchDistance), angle, number(distance));
}

} // namespace

MapPoint pointOf(const LocalAirportRecord& r) { return placed(r.searchDistance, r.trueCourse, r.distance); }
MapPoint pointOf(const LocalNavAidRecord& r) { return placed(r.searchDistance, r.trueCourse, r.distance); }

bool hits(const MapPoint& p, double x, double y) {
    // The test is strict on both axes: for a point at (20, 30) a click needs 17.5 < x < 22.5 and
    // 27.5 < y < 32.5, so a click exactly on an edge misses.
    return p.x - kHitHalfSide < x && x < p.x + kHitHalfSide && p.y - kHitHalfSide < y && y < p.y + kHitHalfSide;
}

std::vector<std::string> pickedAirportLines(const LocalAirportRecord& r) {
    return landingsites::airportBlock(r, landingsites::Search::AroundAirport,
                                      landingsites::unitWord(landingsites::unitsOf(r.distanceUnits)));
}

std::vector<std::string> pickedNavAidLines(const LocalNavAidRecord& r) {
    return {
        "(" + r.identifier + ") - " + r.stateName + " - " + r.cityName,
        "    " + r.facilityName,
        "    Type = " + r.facilityType + "    Frequency = " + r.frequency,
        "    True Course = " + r.trueCourse + "  Distance = " + r.distance +
            landingsites::unitWord(landingsites::unitsOf(r.distanceUnits)),
    };
}

void pickAirports(const std::filesystem::path& file, double x, double y,
                  const std::function<void(const LocalAirportRecord&)>& hit) {
    forEachLocalAirport(file, [&](const LocalAirportRecord& r) {
        if (hits(pointOf(r), x, y)) hit(r);
    });
}

void pickNavAids(const std::filesystem::path& file, double x, double y,
                 const std::function<void(const LocalNavAidRecord&)>& hit) {
    forEachLocalNavAid(file, [&](const LocalNavAidRecord& r) {
        if (hits(pointOf(r), x, y)) hit(r);
    });
}

std::string pointerReadout(std::string_view distanceBox, double x, double y, DistanceUnit unit) {
    // The centre is the absolute box value plus 5, as mapCentre gives it: a box of "-40" puts it
    // at (45, 45). A pointer at (45, 0) is then 45 away and reads " 45 " followed by the unit
    // word.
    const double c = std::fabs(static_cast<double>(parseSingle(distanceBox))) + 5;
    const double r = std::sqrt((x - c) * (x - c) + (y - c) * (y - c));
    return " " + std::to_string(intFloor(r + 0.5)) + " " + distanceWord(unit);
}

} // namespace trelkin::datamap
