#pragma once
// The settings the planner tests fly with: 120 mph, 8 gph, 40 gallons by default, from
// DEP at 40N 100W with no wind.
#include "common/Settings.h"

#include <filesystem>

namespace trelkin::testing {

inline void savePlannerSettings(const std::filesystem::path& folder, int units = 0, const char* totalFuel = "40") {
    AircraftProfile profile;
    profile.cruiseSpeed = "120";
    profile.fuelFlowGph = "8";
    profile.totalFuel = totalFuel;
    profile.magneticVariation = "8E";
    profile.distanceUnits = units;
    HomeLocation home;
    home.departureIdentifier = "DEP";
    home.defaultWindSpeed = "0";
    home.defaultWindDirection = "270";
    home.homeLatitude = "40-00-00N";
    home.homeLongitude = "100-00-00W";
    home.preferredTimeZone = "Central Standard";
    home.aircraftId = "N12345";
    saveSettings(folder, prepareSettings(profile, home));
}

} // namespace trelkin::testing
