#pragma once
// An aircraft data file (*.adf): a whole page of the preferences window kept under a name
// of the user's choice, so that a pilot who flies several aircraft, or from several home
// airports, can switch between them. One record of 21 items: the texts of boxes 1 to 20
// exactly as typed, in the order of the boxes' numbers (not loc.dat's order: the position
// stands before the wind here), then the distance units written bare.
#include "common/ItemLine.h"

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace trelkin {

inline constexpr const char* kAircraftDataExtension = ".adf";

struct AircraftDataFile {
    static constexpr int textCount = 20;
    std::array<std::string, textCount> texts; // boxes 1 to 20 of the preferences page
    double distanceUnits = 0;                 // 0 statute; anything else nautical

    // Reads the 20 texts and the units number. Throws Failure for a short record or a
    // units item that does not read as a number.
    static AircraftDataFile read(ItemReader& items);
    std::string line() const; // the record with its CR LF
    bool operator==(const AircraftDataFile&) const = default;
};

// The file a typed name stands for: the name as typed when it ends in ".adf" (letter case
// counts, so "C172.ADF" becomes "C172.ADF.adf"), otherwise the name with ".adf" added.
// Throws Failure for a name that is not a typed file name (TypedFileName.h): empty,
// hidden, too long, or one that could reach outside the program's folder; and for a name
// that holds ".adf" only inside ("x.adf.roc"), which would replace another kind of file.
std::string aircraftDataFileName(std::string_view typed);

// A listed file's name up to its first ".adf" (letter case counts). Throws Failure when
// the name holds ".adf" only in another case.
std::string aircraftDataBaseName(std::string_view listed);

// Reads or replaces one file whole. Throw Failure.
AircraftDataFile readAircraftDataFile(const std::filesystem::path& file);
void writeAircraftDataFile(const std::filesystem::path& file, const AircraftDataFile& record);

} // namespace trelkin
