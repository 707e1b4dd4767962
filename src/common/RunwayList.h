#pragma once
// The four runway lists of an airport record, taken apart.
//
// A runway list is the runway count, then ";" and one value per runway, with no ";" at
// the end: "2;09/27;18/36" for the identifications, "2;2000;3500" for the lengths. The
// four lists of an airport hold their values in the same runway order. An airport
// without runways holds the count 0 alone.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace trelkin {

// Runways in slots 1 to count (slot 0 is never used), at most 25. Slots past the count
// hold empty texts, so slot 1 of an airport without runways reads as "".
struct RunwayList {
    static constexpr int maxRunways = 25;
    int count = 0;
    std::array<std::string, maxRunways + 1> ids;
    std::array<std::string, maxRunways + 1> lengths;
    std::array<std::string, maxRunways + 1> widths;
    std::array<std::string, maxRunways + 1> surfaces;
};

// Takes the four lists apart. The count and where it ends are read from the
// identifications list and the same number of characters is cut from all four. A list
// whose first ";" is missing or stands first is no runway at all. Values keep their
// blanks. Throws Failure for a count that is not a whole number from 0 to 25 or a list
// that holds fewer values than its count.
RunwayList splitRunwayLists(std::string_view ids, std::string_view lengths, std::string_view widths,
                            std::string_view surfaces);

// True when the identifications list holds a count: its first ";" stands after at least
// one character. Only then are the four texts taken apart as runway lists; otherwise the
// item names the runway itself ("H1") or holds the 0 of an airport without runways.
bool holdsRunwayList(std::string_view ids);

// True for the list of an airport without runways: the count 0 alone (written bare by the
// airport reduction), with no ";" and nothing after it.
bool holdsNoRunway(std::string_view ids);

// The slot of the longest runway: the first of the greatest lengths, read in single
// precision; slot 1 when no length is above 0 (also when there is no runway). Throws
// Failure for a length that is not a number.
int longestRunway(const RunwayList& runways);

// The heading in degrees of a runway identification's first end: the compass words N,
// NE, E, SE, S, SW, W, NW at 45-degree steps (N is 360), otherwise ten times the number
// formed by the end's first two characters ("18L/36R" gives 180, "4/22" gives 40). An
// identification without "/" ("H1") or starting with it gives 0. Throws Failure when the
// first two characters are not a number ("4L/22R", "ALL/WAY").
double runwayEndHeading(std::string_view identification);

// The same heading, or nothing when the first end gives none: a water lane "ALL/WAY"
// names no direction, so there is no axis to draw.
std::optional<double> readableRunwayHeading(std::string_view identification);

// The runway number of an identification's first end, as the crosswind calculation takes
// it (tens of degrees), or nothing when the identification names no direction. Every
// list that hands a runway on reads it here.
// - A numbered end gives the number it starts with, at most two digits, as written; a
//   side or use letter after it goes ("18L/36R", "18W/36W" give "18", "09/27" gives "09",
//   "9/27" gives "9", "4L/22R" gives "4"), and so do further digits, which the heading
//   above does not read either ("176/356" gives "17").
// - A compass word gives the runway number of its heading, rounded half up and written
//   with two digits: "N/S" gives "36", "E/W" "09", "NE/SW" "05", "SW/NE" "23".
// - Nothing for an identification without a second end ("H1"), with nothing before its
//   "/", or whose first end is neither a compass word nor starts with a digit ("ALL/WAY").
std::optional<std::string> runwayNumber(std::string_view identification);

} // namespace trelkin
