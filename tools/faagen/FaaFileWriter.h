#pragma once
// Writes FAA-format airport and navigation-aid files from the reference data: fixed
// columns, one record per line ended by CR LF, each line starting with its tag.
//
// The compact form writes the records the reductions use ("APT", "RWY"; "NAV1") with
// their trailing blanks left out. The full-size form pads every record to the FAA's
// record length of 1531 characters and adds the attendance and remark records of a
// real file in realistic numbers, for measuring the reductions at the real size.
#include "ReferenceData.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace trelkin::faagen {

constexpr std::size_t kFaaRecordLength = 1531;

struct FaaFileOptions {
    bool fullSize = false;
};

struct FaaFileSummary {
    long facilities = 0; // APT or NAV1 records
    long lines = 0;
    std::uintmax_t bytes = 0;
};

FaaFileSummary writeFaaAirportFile(const ReferenceData& data, const std::filesystem::path& file,
                                   FaaFileOptions options = {});
FaaFileSummary writeFaaNavAidFile(const ReferenceData& data, const std::filesystem::path& file,
                                  FaaFileOptions options = {});

// The field texts, as the FAA writes them.
// "33-58-41.1600N": seconds to four decimals.
std::string faaLatitude(double degreesNorth);
// "083-57-44.670W": three-digit degrees, seconds to three decimals, so that the text
// fits its 14 columns. Longitudes east of 180 are counted on westwards past 180, since
// the program knows west longitudes only ("174-06-50.000E" becomes "185-53-10.000W").
std::string faaLongitude(double degreesEast);
// "06W": whole degrees and the letter; east positive in, "E" or "W" out.
std::string faaVariation(double degreesEast);
// "09/27", "09L/27R", "N/S", "H1": numbered ends get two digits; a helipad whose two
// ends carry the same name is written by that name once.
std::string faaRunwayIdentification(std::string_view lowEnd, std::string_view highEnd);
// The FAA's surface words: "ASP" and "ASPHALT" are ASPH, "CON" CONC, grass TURF, gravel
// GRVL, and so on, joined by "-" with the condition letter kept: "ASPH-G", "TURF-GRVL".
std::string faaSurface(std::string_view source);
// "116.90" (MHz) for the VOR family, "341" (kHz) for the NDBs, from a frequency in kHz.
std::string faaFrequency(std::string_view navAidType, std::string_view frequencyKhz);
// "53X" from "053X".
std::string faaChannel(std::string_view channel);
// VOR, VORTAC, VOR/DME, TACAN, DME, NDB, NDB/DME.
std::string faaNavAidType(std::string_view sourceType);

} // namespace trelkin::faagen
