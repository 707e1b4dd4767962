#pragma once
// What the planner's three track views (the scrolling plot, the enlargement and the
// magnifier) share: the stretch of the track they show, and the settings they read from
// the planner each time they draw.
#include "common/NumberText.h"

#include <string>
#include <string_view>
#include <vector>

namespace trelkin::planner {

// A stretch of the track by distance from the departure, both ends included.
struct TrackStretch {
    double from = 0;
    double to = 0;
    bool holds(double alongTrack) const { return alongTrack >= from && alongTrack <= to; }
};

// The records of a plot file whose along-track distance lies in the stretch, in file order.
template <class Record>
std::vector<Record> inStretch(const std::vector<Record>& records, TrackStretch stretch) {
    std::vector<Record> out;
    for (const Record& record : records)
        if (stretch.holds(record.alongTrack)) out.push_back(record);
    return out;
}

// One drawing of a track view: which stretch, the corridor's half-width W (the course line
// lies at y = W), the route's true course for the runway bars and north ticks, and the
// shortest runway worth drawing.
struct TrackView {
    TrackStretch stretch;
    double trackWidth = 25;
    double course = 0;
    double minimumRunway = 0;
};

// The true course shown by the planner ("90 deg"): the number before "deg", 0 when the
// planner has not calculated yet. Throws Failure for any other text.
double courseFromLabel(std::string_view label);

// The first plot covers this much of the track from the departure.
inline constexpr double kFirstPlotSpan = 150;

// How far the scrolling plot may be moved, from the route's length as the planner shows
// it ("312 Miles", "270 Knots"): the next multiple of 25 above 1.3 times the length, with
// at least the first plot's span of route (also when the label is empty). Throws Failure
// for a number that does not read or a maximum beyond a scroll bar's range.
int scrollMaximumFromLabel(std::string_view distanceLabel);

} // namespace trelkin::planner
