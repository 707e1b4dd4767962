#pragma once
// The data map's scratch files: what the last "PLOT" found, kept for the map's click.
//   tdr2.tmp  one LocalAirportRecord per airport in range, after a header record
//   tdr3.tmp  one LocalNavAidRecord per navigation aid in range, after a header record
// Course and distance are whole numbers held as quoted texts; the distance units (0
// statute, 1 nautical; empty when the aircraft profile could not be read) and the
// search distance are bare numbers.
#include "common/ItemLine.h"
#include "navdb/landingsites/LandingSites.h"

#include <filesystem>
#include <functional>
#include <string>

namespace trelkin::datamap {

inline constexpr const char* kAirportScratchFile = "tdr2.tmp";
inline constexpr const char* kNavAidScratchFile = "tdr3.tmp";

// tdr2.tmp holds the record of the landing-site search's tandrok.tmp, item for item.
using LocalAirportRecord = landingsites::LocalAirportRecord;
// Its first line: names of the items where they are texts, 0 elsewhere.
std::string airportHeaderLine();
bool isHeader(const LocalAirportRecord& record);

struct LocalNavAidRecord {
    std::string identifier;
    std::string cityName;
    std::string stateName;
    std::string facilityName;
    std::string facilityType;
    std::string frequency;
    std::string trueCourse; // whole degrees from the centre
    std::string distance;   // whole miles or nautical miles from the centre
    landingsites::UnitsItem distanceUnits;
    float searchDistance = 0;

    // Throws Failure for a short record or a number item that does not read.
    static LocalNavAidRecord read(ItemReader& items);
    std::string line() const;
};
std::string navAidHeaderLine();
bool isHeader(const LocalNavAidRecord& record);

// Reads every record of a scratch file in order and hands each to `each`; the header
// record is never handed on, wherever it stands. Throws Failure for a missing file or a
// record that cannot be read; the records handed on before stay handed on.
void forEachLocalAirport(const std::filesystem::path& file, const std::function<void(const LocalAirportRecord&)>& each);
void forEachLocalNavAid(const std::filesystem::path& file, const std::function<void(const LocalNavAidRecord&)>& each);

} // namespace trelkin::datamap
