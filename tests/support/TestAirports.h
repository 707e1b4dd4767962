#pragma once
// Airport records for tests that place airports around a centre: each named after its
// identifier, at 1400 ft, with a paved and a turf runway. Toolkit-free.
#include "common/Coordinates.h"
#include "common/NavDatabase.h"

#include <string>

namespace trelkin::testing {

inline AirportRecord testAirport(const std::string& id, const std::string& state, double latitude, double longitude) {
    AirportRecord a;
    a.identifier = id;
    a.stateName = state;
    a.cityName = "TOWN " + id;
    a.facilityName = "FIELD " + id;
    a.latitude = formatCoordinateText(latitude, 'N');
    a.longitude = formatCoordinateText(longitude, 'W');
    a.elevation = "1400";
    a.magneticVariation = "5E";
    a.runwayIds = "2;17L/35R;N/S";
    a.runwayLengths = "2;6000;2500";
    a.runwayWidths = "2;100;60";
    a.runwaySurfaces = "2;ASPH;TURF";
    return a;
}

} // namespace trelkin::testing
