// Climb tables (*.roc): every line read is written back as the same line, and a time to
// climb worked out from a table is finite (or refused).
#include "FuzzSupport.h"

#include "common/ClimbTable.h"

#include <cmath>

using namespace trelkin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> lines = readClimbTable(fuzz::scratchFile("table.roc", fuzz::text(data, size)));
    const std::vector<std::string> back = readClimbTable(fuzz::scratchFile("back.roc", climbTableText(lines)));
    fuzz::check(back.size() == lines.size(), "a climb table reads back with another number of lines");
    for (std::size_t i = 0; i < lines.size(); ++i)
        fuzz::check(back[i] == fuzz::asStored(lines[i]), "a climb table line reads back otherwise", lines[i]);

    std::vector<ClimbPoint> points;
    if (fuzz::refuses([&] { points = climbPoints(lines); })) return 0;
    // Climbs between the table's own altitudes and between points around them.
    std::vector<long long> altitudes{0, 1000, 5000, 12000};
    for (const ClimbPoint& p : points)
        if (std::fabs(p.altitude) < 1e15) altitudes.push_back(static_cast<long long>(p.altitude));
    for (long long from : altitudes)
        for (long long to : {from + 1, from + 2000, from - 1}) {
            ClimbEstimate estimate;
            if (fuzz::refuses([&] { estimate = timeToAltitude(points, from, to); })) continue;
            fuzz::checkFinite(estimate.rateOfClimb, "a rate of climb");
            fuzz::checkFinite(estimate.minutes, "a time to climb");
        }
    return 0;
}
