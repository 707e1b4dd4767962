#pragma once
// What a clicked line of a result list hands to the airport surface calculations. The
// lists mark their lines with "Elevation =" (the field elevation follows) and "Rwy ="
// (a runway identification such as "18R/36L" follows).
#include <optional>
#include <string>
#include <string_view>

namespace trelkin {

struct SurfaceLine {
    std::optional<std::string> elevation; // the field elevation, when the line gives one
    // The runway number of the first end, when the line is a runway line: empty for a
    // runway that names no direction (a water lane "ALL/WAY", a helipad "H1").
    std::optional<std::string> runway;
    bool opens = false; // true when the surface calculations are to be shown
};

// The runway number of a runway line: the identification that follows the line's first
// "=", read by runwayNumber() (common/RunwayList.h), so "Rwy = 18R/36L" gives "18",
// "Rwy = 09/27" gives "09" and "Rwy = N/S" gives "36"; empty when the identification
// names no direction ("Rwy = ALL/WAY", "Rwy = H1"), never a piece of its name. Throws
// Failure for a line without "=" or with a "/" before it (a line of some other kind).
std::string runwayNumberOfLine(std::string_view line);

// Reads a clicked line: "Elevation =" gives the text after the line's first "=", trimmed;
// "Rwy =" gives runwayNumberOfLine. Either opens the surface calculations; a line with
// neither marker gives nothing and opens nothing. Throws Failure as runwayNumberOfLine
// does.
SurfaceLine runwayNumberFromLine(std::string_view line);

} // namespace trelkin
