#pragma once
// The data files the program ships, all made from the reference data by our own code:
// the airport and navigation-aid database (by running our reductions on FAA-format
// files written from the reference data), the state list, one city file per state, the
// outline dots of the overview map, and the settings a new program folder starts with.
#include "ReferenceData.h"

#include "common/Settings.h"

#include <filesystem>
#include <string>
#include <vector>

namespace trelkin::faagen {

// Writes every shipped file into `target` and returns their names. The FAA-format
// files are written into a scratch folder, which is removed afterwards. The aircraft
// catalogue is no product of the reference data: the starting settings take their
// aircraft from `catalogue`.
std::vector<std::string> buildShippedData(const ReferenceData& data, const std::filesystem::path& target,
                                          const std::filesystem::path& catalogue);

// Builds the shipped files afresh into a scratch folder, with the catalogue of `shipped`,
// and compares them byte for byte with those in `shipped`. Returns the names of the files
// that differ or are missing, and of city files in `shipped` that would no longer be made.
std::vector<std::string> compareShippedData(const ReferenceData& data, const std::filesystem::path& shipped);

// The settings a new program folder starts with, so that no tool opens on a missing
// file: a common trainer of the aircraft catalogue, with its weight and speed as a click
// on its catalogue lines puts them into the preferences, the type's published fuel
// flow, usable fuel and moment arms, and a typical empty weight; based at an airport of
// the airport position file, with its position and variation as the preferences' search
// finds them; calm wind, statute units, and an aircraft identification for the pilot to
// replace. Throws Failure when the catalogue lacks the aircraft or the position file the
// airport.
inline constexpr const char* kStartingAircraft = "Cessna 172S Skyhawk SP";
inline constexpr const char* kStartingHome = "ICT";
SettingsRecords startingSettings(const std::filesystem::path& catalogue, const std::filesystem::path& airportPositions);

// The parts, for tests.
// state.dat: the 50 states and DC, by name.
std::string stateListFile(const ReferenceData& data);
// The city file of one state: name in capitals, population, latitude north and
// longitude west, both positive decimal degrees.
std::string cityFile(const ReferenceData& data, const std::string& stateCode);

// The overview map's two outline files. Each ring of a state's outline is resampled
// into dots about one pixel of the map apart, so that the outline looks continuous at
// the map's scale; dots that fall outside the map are left out.
struct MapFrame {
    double left, top, right, bottom; // degrees, west negative
    double widthPixels, heightPixels;
};
constexpr MapFrame kLower48Frame{-128, 51, -64, 23, 9372.0 / 15, 3612.0 / 15};
constexpr MapFrame kAlaskaFrame{-179, 72, -128, 51, 9372.0 / 15, 3612.0 / 15};
std::string outlineFile(const ReferenceData& data, const std::vector<std::string>& states, const MapFrame& frame);
std::vector<std::string> lower48States(const ReferenceData& data);

} // namespace trelkin::faagen
