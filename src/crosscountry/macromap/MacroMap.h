#pragma once
// What the US macro map computes without the toolkit: the outline files it draws as dots,
// the progress of that drawing, the pointer's position as text, the colours of the legs
// and the course and distance of a leg dragged across the map.
#include "common/CourseDistance.h"
#include "common/Failure.h"
#include "common/ItemLine.h"
#include "common/NumberText.h"

#include <cmath>
#include <optional>
#include <string>

namespace trelkin::macromap {

// The map's scale in degrees, (left, top)-(right, bottom), longitude negative west, and
// how far each outline dot is moved up so that the "." sits on its point rather than
// below it.
struct MapArea {
    double left, top, right, bottom;
    double dotOffset;
};

// Before any outline is drawn.
inline constexpr MapArea kLoadArea{-128, 50, -64, 22, 0};

struct MapBackground {
    const char* file;
    MapArea area;
};
inline constexpr MapBackground kLower48{"st48_1.dat", {-128, 51, -64, 23, 1.5}};
inline constexpr MapBackground kAlaska{"st02_1.dat", {-179, 72, -128, 51, 1.0}};

struct Dot {
    double longitude = 0; // negative west
    double latitude = 0;
};

// An outline file: the number of points first, then longitude and latitude pairs up to
// the end of the file, however they are spread over lines. The count only scales the
// progress; the pairs are read until the file ends.
class OutlineDots {
public:
    // Throws Failure when the count does not read, or is 0: it would scale the progress
    // by a division by zero.
    explicit OutlineDots(std::string content) : items_(std::move(content)) {
        pointCount_ = items_.readNumber();
        require(pointCount_ != 0, "outline file without points");
    }

    double pointCount() const { return pointCount_; }
    bool atEnd() const { return items_.atEnd(); }
    // The next pair. Throws Failure for an item that is not a number or a longitude
    // without its latitude.
    Dot next() {
        Dot dot;
        dot.longitude = items_.readNumber();
        dot.latitude = items_.readNumber();
        return dot;
    }

private:
    ItemReader items_;
    double pointCount_ = 0;
};

// The progress bar of the drawing: after each dot, the share drawn so far in percent;
// the bar is redrawn each time that share passes the next tenth.
class TenthMarks {
public:
    explicit TenthMarks(double pointCount) : pointCount_(pointCount) {}

    // Called after each dot; the share to draw to when the bar is due, otherwise nothing.
    std::optional<double> step() {
        ++drawn_;
        const double percent = drawn_ / pointCount_ * 100;
        // A count far below 1 makes the share too large for any number: no bar then.
        if (!std::isfinite(percent) || !(percent > nextMark_)) return std::nullopt;
        nextMark_ += 10;
        return percent;
    }
    long long drawn() const { return static_cast<long long>(drawn_); }

private:
    double pointCount_;
    double drawn_ = 0;
    double nextMark_ = 10;
};

// The pointer's read-out: whole degrees, two-digit minutes and whole seconds, each cut
// rather than rounded, the letter, and three blanks ("43-05-59N   "). A longitude is
// given as its absolute value.
std::string pointerReadout(double degrees, char letter);

// The palette colour of the next leg: 1 to 5, then 8 to 13, then 0 (black), and round
// again. 6 and 7 are left out, and so are 14 and 15, which hardly show on the map.
int nextLegColour(int previous);

struct LegMeasure {
    long long course = 0;   // whole degrees true, 360 for due north
    long long distance = 0; // whole statute or nautical miles, by the distance units
};

// A leg from the point where the button went down to the point where it came up, in
// map units (longitude negative west, latitude). Latitudes and west longitudes count as
// their absolute values, so a leg dragged off the map's edge is still measured.
LegMeasure measureLeg(double fromX, double fromY, double toX, double toY, DistanceUnit unit);

} // namespace trelkin::macromap
