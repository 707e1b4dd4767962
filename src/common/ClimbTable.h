#pragma once
// Rate-of-climb tables (*.roc) and the time to climb worked out from them.
//
// A table is a text file of lines such as "Al = 2000  Roc = 650  As = 75", each written
// as one quoted item, in ascending order of altitude (nothing checks the order). The
// altitude is in feet, the rate of climb in feet per minute; the climb airspeed is kept
// for the pilot and takes no part in the calculation.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trelkin {

// Only this many lines of a table take part in the calculation.
inline constexpr std::size_t kClimbTableLinesUsed = 50;

// "Al = " & altitude & "  Roc = " & rate & "  As = " & airspeed, each exactly as typed.
std::string climbTableLine(std::string_view altitude, std::string_view rateOfClimb, std::string_view airSpeed);

// Every item of a table file, in order. Throws Failure when the file cannot be read.
std::vector<std::string> readClimbTable(const std::filesystem::path& path);
// The file's content: each line as one quoted item.
std::string climbTableText(const std::vector<std::string>& lines);

// The text before the first ".roc" of a file name (case-sensitive, as the files are
// written). Throws Failure when the name has none.
std::string climbTableBaseName(std::string_view fileName);

struct ClimbPoint {
    float altitude;    // feet
    float rateOfClimb; // feet per minute
};

// The altitude and rate of one table line: the trimmed texts between "Al = " and
// "Roc = " and between "Roc = " and "As = ". Throws Failure when a key is missing or a
// value does not read as a number.
ClimbPoint climbPoint(std::string_view line);
// The first kClimbTableLinesUsed lines as points. Throws Failure as climbPoint does.
std::vector<ClimbPoint> climbPoints(const std::vector<std::string>& lines);

// The rate of climb at `altitude`, interpolated between the two lines that bracket it
// (the last such pair), or the rate of the last line at exactly that altitude.
// Altitudes are compared in single precision. Nothing when the table does not reach it.
std::optional<double> climbRateAt(const std::vector<ClimbPoint>& points, double altitude);

struct ClimbEstimate {
    enum class Outcome {
        Done,
        OutsideTable,    // the mean density altitude lies outside the table
        AltitudeProblem, // a negative time: the points and the rates disagree
    };
    Outcome outcome = Outcome::Done;
    double rateOfClimb = 0; // feet per minute at the mean density altitude
    double minutes = 0;
};

// The time to climb from density altitude `fromFeet` to `toFeet` at the table's rate at
// their mean. Throws Failure for a rate of 0.
ClimbEstimate timeToAltitude(const std::vector<ClimbPoint>& points, long long fromFeet, long long toFeet);

} // namespace trelkin
