// The planner's track files: the input is read as each of them. Records read back as
// written; the runway summaries and refuelling distances read as finite numbers.
#include "FuzzSupport.h"

#include "crosscountry/planner/TrackFiles.h"

using namespace trelkin;
using namespace trelkin::planner;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string content = fuzz::text(data, size);
    for (const TrackAirportPlotRecord& plot : fuzz::recordsReadBack<TrackAirportPlotRecord>(content)) {
        RunwaySummary summary;
        if (fuzz::refuses([&] { summary = RunwaySummary::parse(plot.runwaySummary); })) continue;
        double feet = 0;
        if (!fuzz::refuses([&] { feet = summary.lengthFeet(); })) fuzz::checkFinite(feet, "a runway length");
    }
    fuzz::recordsReadBack<TrackNavAidPlotRecord>(content);
    fuzz::recordsReadBack<TrackAirportListRecord>(content);
    fuzz::recordsReadBack<TrackNavAidListRecord>(content);
    // The planner writes a candidate's distance as a number, bare; only such records are
    // ever written back.
    const auto numberDistance = [](const RefuelCandidateRecord& r) {
        return r.distance.empty() || (tryParseNumber(r.distance) && r.distance == trim(r.distance));
    };
    for (const RefuelCandidateRecord& candidate : fuzz::recordsReadBack<RefuelCandidateRecord>(
             content, [](ItemReader& items) { return RefuelCandidateRecord::read(items); }, numberDistance)) {
        float distance = 0;
        if (!fuzz::refuses([&] { distance = candidate.distanceValue(); }))
            fuzz::checkFinite(distance, "a refuelling distance");
    }
    return 0;
}
