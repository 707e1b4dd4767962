#pragma once
// The data map's scratch files: what the last "PLOT" found, kept for the map's click.
//   tdr2.tmp  one LocalAirportRecord per airport in range, after a header record
//   tdr3.tmp  one LocalNavAidRecord per navigation aid in range, after a header record
// Course and distance are whole numbers held as quoted texts; the distance units (0
// statute, 1 nautical; empty when the aircraft profile could not be read) and the
// search distance are bare numbers. A record keeps each item as the text it was read as.
#include "common/ItemLine.h"

#include <filesystem>
#include <functional>
#include <string>

namespace trelkin::datamap {

inline constexpr const char* kAirportScratchFile = "tdr2.tmp";
inline constexpr const char* kNavAidScratchFile = "tdr3.tmp";

struct LocalAirportRecord {
    std::string identifier;
    std::string stateName;
    std::string cityName;
    std::string facilityName;
    std::string elevation;
    std::string trueCourse; // whole degrees
    std::string distance;   // whole miles or nautical miles
    std::string distanceUnits;
    std::string runwayIds;
    std::string runwayLengths;
    std::string runwayWidths;
    std::string runwaySurfaces;
    std::string searchDistance;

    static LocalAirportRecord read(ItemReader& items);
    std::string line() const;
    // The first line of the file: names of the items where they are texts, 0 elsewhere.
    static std::string headerLine();
    bool isHeader() const;
};

struct LocalNavAidRecord {
    std::string identifier;
    std::string cityName;
    std::string stateName;
    std::string facilityName;
    std::string facilityType;
    std::string frequency;
    std::string trueCourse;
    std::string distance;
    std::string distanceUnits;
    std::string searchDistance;

    static LocalNavAidRecord read(ItemReader& items);
    std::string line() const;
    static std::string headerLine();
    bool isHeader() const;
};

// The unit word of the list lines: " Miles" for distance units 0 (or never read), " Kts"
// otherwise.
const char* unitWord(bool nautical);
// The same for a record's distance-units item: empty or a number equal to 0 is statute.
bool nauticalItem(const std::string& distanceUnits);

// Reads every record of a scratch file in order and hands each to `each`; the header
// record is never handed on, wherever it stands. Throws Failure for a missing file or a
// record that cannot be read; the records handed on before stay handed on.
void forEachLocalAirport(const std::filesystem::path& file, const std::function<void(const LocalAirportRecord&)>& each);
void forEachLocalNavAid(const std::filesystem::path& file, const std::function<void(const LocalNavAidRecord&)>& each);

} // namespace trelkin::datamap
