#pragma once
// Small databases laid out along the meridian of 100W, north of 40N in KANSAS: the
// course from 40N 100W to any of their points is 360 (0 for the point itself) and the
// distance is the latitude difference, so a test places a point at an exact distance.
// Toolkit-free: the window tests and the toolkit-free tests build their files alike.
#include "common/Coordinates.h"
#include "common/NavDatabase.h"

#include <string>

namespace trelkin::testing {

// Statute miles of latitude per degree on the program's earth radius.
inline constexpr double kMilesPerDegree = 3963 * 3.14159265358979323846 / 180;

// The latitude `miles` north of 40N.
inline std::string northOf40(double miles) { return formatCoordinateText(40 + miles / kMilesPerDegree, 'N'); }

// An airport "CITY id" / "FIELD id", 2858 ft, variation 8E, with two runways 09/27
// (5000 ft, ASPH) and 18/36 (3200 ft, TURF) unless `runwayIds` says otherwise.
inline AirportRecord meridianAirport(const std::string& id, double milesNorth, const std::string& state = "KANSAS",
                                     const std::string& runwayIds = "2;09/27;18/36") {
    AirportRecord a;
    a.identifier = id;
    a.stateName = state;
    a.cityName = "CITY " + id;
    a.facilityName = "FIELD " + id;
    a.latitude = northOf40(milesNorth);
    a.longitude = "100-00-00W";
    a.elevation = "2858";
    a.magneticVariation = "8E";
    a.runwayIds = runwayIds;
    a.runwayLengths = "2;5000;3200";
    a.runwayWidths = "2;100;60";
    a.runwaySurfaces = "2;ASPH;TURF";
    return a;
}

// A navigation aid "NAME id" in TOWN, KANSAS.
inline NavAidRecord meridianNavAid(const std::string& id, const std::string& type, const std::string& frequency,
                                   double milesNorth) {
    NavAidRecord n;
    n.identifier = id;
    n.facilityType = type;
    n.stateName = "KANSAS";
    n.cityName = "TOWN";
    n.facilityName = "NAME " + id;
    n.latitude = northOf40(milesNorth);
    n.longitude = "100-00-00W";
    n.elevation = "1500";
    n.magneticVariation = "8E";
    n.frequency = frequency;
    return n;
}

} // namespace trelkin::testing
