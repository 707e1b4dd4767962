#include "crosscountry/planner/TrackFiles.h"

namespace trelkin::planner {

bool hasRunwayCount(const AirportRecord& airport) {
    const size_t separator = airport.runwayIds.find(';');
    return separator != std::string::npos && separator > 0;
}

std::string lineWithCourseAndDistance(std::string databaseLine, double course, double distance) {
    // The database line ends in its CR LF: the two numbers go before it.
    while (!databaseLine.empty() && (databaseLine.back() == '\n' || databaseLine.back() == '\r'))
        databaseLine.pop_back();
    return databaseLine + "," + formatNumber(course) + "," + formatNumber(distance) + "\r\n";
}

} // namespace trelkin::planner
