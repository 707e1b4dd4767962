#pragma once
// The pilot's settings the window tests fly with: an aircraft cruising at 120 mph on
// 8 gph out of 40 gallons, registered N12345, based at one of a few airports.
#include "common/Settings.h"

#include <filesystem>
#include <string>

namespace trelkin::testing {

// A home airport as the preferences hold it, with the zone of the pilot's clock.
struct HomeAirport {
    const char* identifier;
    const char* latitude;
    const char* longitude;
    const char* timeZone;
};
inline constexpr HomeAirport kBoise{"BOI", "43-33-51.8400N", "116-13-22.800W", "Mountain Standard"};
inline constexpr HomeAirport kAtlanta{"ATL", "33-38-12.1200N", "084-25-41.164W", "Eastern Standard"};
inline constexpr HomeAirport kNewYork{"JFK", "40-38-22.0092N", "073-46-45.541W", "Eastern Standard"};
inline constexpr HomeAirport kDallas{"DFW", "32-53-48.4836N", "097-02-16.807W", "Central Standard"};
// The planner tests' own departure, on the 100th meridian at 40N.
inline constexpr HomeAirport kMeridianDeparture{"DEP", "40-00-00N", "100-00-00W", "Central Standard"};

// The wind the preferences offer by default: knots, and degrees true it blows from.
struct DefaultWind {
    const char* knots;
    const char* fromDegrees;
};
inline constexpr DefaultWind kCalm{"0", "270"};

inline AircraftProfile testAircraft(const std::string& magneticVariation, int distanceUnits = 0) {
    AircraftProfile profile;
    profile.cruiseSpeed = "120";
    profile.fuelFlowGph = "8";
    profile.totalFuel = "40";
    profile.magneticVariation = magneticVariation;
    profile.distanceUnits = distanceUnits;
    return profile;
}

inline HomeLocation homeAt(const HomeAirport& airport, DefaultWind wind = kCalm) {
    HomeLocation home;
    home.departureIdentifier = airport.identifier;
    home.defaultWindSpeed = wind.knots;
    home.defaultWindDirection = wind.fromDegrees;
    home.homeLatitude = airport.latitude;
    home.homeLongitude = airport.longitude;
    home.preferredTimeZone = airport.timeZone;
    home.aircraftId = "N12345";
    return home;
}

// Preferences for a pilot at Boise who gave only what the route tools read of the aircraft:
// its cruise speed (mph, or knots when nautical), the home variation and the distance
// units. Fuel and weights stay blank.
struct CruiseOnly {
    std::string cruise = "120";
    std::string variation = "13E";
    int distanceUnits = 0;
};
inline void saveBoisePreferences(const std::filesystem::path& folder, const CruiseOnly& aircraft,
                                 DefaultWind wind = {"10", "270"}) {
    AircraftProfile profile;
    profile.cruiseSpeed = aircraft.cruise;
    profile.magneticVariation = aircraft.variation;
    profile.distanceUnits = aircraft.distanceUnits;
    saveSettings(folder, prepareSettings(profile, homeAt(kBoise, wind)));
}

// The planner tests' settings: from DEP with no wind, 8E, and the fuel aboard they ask for.
inline void savePlannerSettings(const std::filesystem::path& folder, int units = 0, const char* totalFuel = "40") {
    AircraftProfile profile = testAircraft("8E", units);
    profile.totalFuel = totalFuel;
    saveSettings(folder, prepareSettings(profile, homeAt(kMeridianDeparture)));
}

} // namespace trelkin::testing
