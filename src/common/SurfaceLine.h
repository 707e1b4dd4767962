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
    std::optional<std::string> runway;    // the runway number of the first end
    // True when the surface calculations are to be shown. A runway line whose
    // identification has no second end opens nothing, though an elevation it also
    // carries is still handed over.
    bool opens = false;
};

// The runway number of a runway line: the text between the line's first "=" and its
// first "/", blanks removed, without the side letter of a parallel runway, so
// "Rwy = 18R/36L" gives "18", "Rwy = 17C/35C" gives "17", "Rwy = 09/27" gives "09" and
// "Rwy = NE/SW" gives "NE". (An R anywhere cuts the last character, and an L anywhere
// cuts it again; a C is cut only where it follows a digit at the end.)
// Nothing when the line holds no "/". Throws Failure when the "/" comes before any "="
// (a line of some other kind).
std::optional<std::string> runwayNumberOfLine(std::string_view line);

// Reads a clicked line: "Elevation =" gives the text after the line's first "=", trimmed;
// "Rwy =" gives runwayNumberOfLine. A line with neither marker gives nothing and opens
// nothing. Throws Failure as runwayNumberOfLine does.
SurfaceLine runwayNumberFromLine(std::string_view line);

} // namespace trelkin
