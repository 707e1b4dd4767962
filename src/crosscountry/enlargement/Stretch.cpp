/*
 * Bounds for the enlargement and magnifier around a click, the typed magnifier range checked above
 * zero, and the sorted list lines for a stretch's airports and navigation aids.
 */
#include "crosscountry/enlargement/Stretch.h"

namespace trelkin::enlargement {

planner::TrackStretch enlargementStretch(double clickedAlongTrack, double trackWidth) {
    // A click at 50 with track width 10 gives the stretch 38 to 62.
    return {clickedAlongTrack - kStretchHalfWidths * trackWidth, clickedAlongTrack + kStretchHalfWidths * trackWidth};
}

MagnifierSquare magnifierSquare(double x, double y, double range) {
    // With x 3, y 4 and range 2 the square is left 1, top 2, right 5, bottom 6.
    return {x - range, y - range, x + range, y + range};
}

double magnifierRange(std::string_view text) {
    // The range is read in single precision, then widened.
    const float range = parseSingle(text);
    require(range > 0, "magnifier range not above 0");
    return static_cast<double>(range);
}

std::string airportLine(const planner::TrackAirportPlotRecord& airport) {
    const auto runway = planner::RunwaySummary::parse(airport.runwaySummary);
    return airport.identifier + "  " + airport.elevation + " msl  Rwy (" + runway.identification + "  " +
           runway.length + ")";
}

std::string navAidLine(const planner::TrackNavAidPlotRecord& navAid) {
    return navAid.identifier + "  " + navAid.facilityType + "  " + navAid.frequency;
}

bool caseBlindLess(std::string_view a, std::string_view b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // Each char goes through unsigned char first, since std::tolower on a negative value is
        // undefined.
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace trelkin::enlargement
