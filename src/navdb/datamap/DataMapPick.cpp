#include "navdb/datamap/DataMapPick.h"

#include "common/Failure.h"
#include "common/NumberText.h"
#include "common/RunwayList.h"

#include <cmath>

namespace trelkin::datamap {

namespace {

// An empty item reads as 0, as every number of the scratch files does.
double numberItem(const std::string& item) { return trim(item).empty() ? 0.0 : parseNumber(item); }
double singleItem(const std::string& item) { return trim(item).empty() ? 0.0 : static_cast<double>(parseSingle(item)); }

MapPoint placed(const std::string& searchDistance, const std::string& course, const std::string& distance) {
    return mapPoint(numberItem(searchDistance), singleItem(course), numberItem(distance));
}

std::string courseAndDistanceLine(const std::string& course, const std::string& distance,
                                  const std::string& units) {
    return "    True Course = " + course + "  Distance = " + distance + unitWord(nauticalItem(units));
}

} // namespace

MapPoint pointOf(const LocalAirportRecord& r) { return placed(r.searchDistance, r.trueCourse, r.distance); }
MapPoint pointOf(const LocalNavAidRecord& r) { return placed(r.searchDistance, r.trueCourse, r.distance); }

bool hits(const MapPoint& p, double x, double y) {
    return p.x - kHitHalfSide < x && x < p.x + kHitHalfSide && p.y - kHitHalfSide < y && y < p.y + kHitHalfSide;
}

std::vector<std::string> pickedAirportLines(const LocalAirportRecord& r) {
    std::vector<std::string> lines{
        "(" + r.identifier + ") - " + r.stateName + " - " + r.cityName,
        "    " + r.facilityName,
        "    Elevation = " + r.elevation,
        courseAndDistanceLine(r.trueCourse, r.distance, r.distanceUnits),
    };
    const RunwayList runways = splitRunwayLists(r.runwayIds, r.runwayLengths, r.runwayWidths, r.runwaySurfaces);
    for (int i = 1; i <= runways.count; ++i) {
        const auto n = static_cast<size_t>(i);
        lines.push_back("    Rwy = " + runways.ids[n] + "  Rwy - L = " + runways.lengths[n] + "  " +
                        runways.surfaces[n]);
    }
    return lines;
}

std::vector<std::string> pickedNavAidLines(const LocalNavAidRecord& r) {
    return {
        "(" + r.identifier + ") - " + r.stateName + " - " + r.cityName,
        "    " + r.facilityName,
        "    Type = " + r.facilityType + "    Frequency = " + r.frequency,
        courseAndDistanceLine(r.trueCourse, r.distance, r.distanceUnits),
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

std::string pointerReadout(std::string_view distanceBox, double x, double y, bool nautical) {
    const double c = std::fabs(static_cast<double>(parseSingle(distanceBox))) + 5;
    const double r = std::sqrt((x - c) * (x - c) + (y - c) * (y - c));
    return " " + std::to_string(intFloor(r + 0.5)) + (nautical ? " Knots" : " Miles");
}

} // namespace trelkin::datamap
