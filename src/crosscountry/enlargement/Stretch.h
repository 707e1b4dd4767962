#pragma once
// The enlargement of the planner's track plot and its magnifier: which stretch of the
// corridor each shows around a click, and the lines that name the enlargement's airports
// and navigation aids.
#include "common/Failure.h"
#include "common/NumberText.h"
#include "crosscountry/planner/TrackFiles.h"
#include "crosscountry/planner/TrackView.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

namespace trelkin::enlargement {

// The enlargement shows 1.2 track widths either side of the clicked distance, a little
// more than the corridor is wide, so its picture is about as wide as it is high.
inline constexpr double kStretchHalfWidths = 1.2;

planner::TrackStretch enlargementStretch(double clickedAlongTrack, double trackWidth);

// The magnifier's square: `range` every way from the point clicked on the enlargement.
// Its points are chosen by distance along the track alone, so a point far off the course
// at the clicked distance is drawn outside the visible square.
struct MagnifierSquare {
    double left = 0, top = 0, right = 0, bottom = 0;
    planner::TrackStretch stretch() const { return {left, right}; }
};

MagnifierSquare magnifierSquare(double x, double y, double range);

// The range typed beside the enlargement, read as its box is. Throws Failure unless it
// is a number above 0: a square without size shows nothing, a negative one is upside down.
double magnifierRange(std::string_view text);

// "AB12  4744 msl  Rwy (04/22  9000)": the identifier, the field elevation and the
// longest runway with its length. Throws Failure for a runway summary that does not split.
std::string airportLine(const planner::TrackAirportPlotRecord& airport);

// "ABC  VOR/DME  113.1": the identifier, the facility type and the frequency, which may be
// empty.
std::string navAidLine(const planner::TrackNavAidPlotRecord& navAid);

// The lists keep their lines in alphabetical order without regard to case; lines that
// differ only in case keep the order they came in.
bool caseBlindLess(std::string_view a, std::string_view b);

// The list lines of the records of a stretch, sorted as the lists keep them.
template <class Record, class LineOf>
std::vector<std::string> sortedLines(const std::vector<Record>& records, LineOf lineOf) {
    std::vector<std::string> lines;
    lines.reserve(records.size());
    for (const Record& record : records) lines.push_back(lineOf(record));
    std::stable_sort(lines.begin(), lines.end(),
                     [](const std::string& a, const std::string& b) { return caseBlindLess(a, b); });
    return lines;
}

} // namespace trelkin::enlargement
