// data.dat: airport records with their runway lists. Records read back as written, the
// position record matches the airport's, the runway lists split into finite values or
// are refused, and a runway number handed on is one the crosswind calculation reads.
#include "FuzzSupport.h"

#include "common/Crosswind.h"
#include "common/NavDatabase.h"
#include "common/RunwayList.h"
#include "crosscountry/planner/TrackFiles.h"

using namespace trelkin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (const AirportRecord& airport : fuzz::recordsReadBack<AirportRecord>(fuzz::text(data, size))) {
        const PositionRecord position = airport.position();
        ItemReader items(position.line());
        fuzz::check(PositionRecord::read(items).line() == position.line(), "an airport's position reads back otherwise",
                    position.line());

        RunwayList runways;
        if (fuzz::refuses([&] {
                runways = splitRunwayLists(airport.runwayIds, airport.runwayLengths, airport.runwayWidths,
                                           airport.runwaySurfaces);
            }))
            continue;
        fuzz::check(runways.count >= 0 && runways.count <= RunwayList::maxRunways, "a runway count out of range");
        int longest = 0;
        if (!fuzz::refuses([&] { longest = longestRunway(runways); }))
            fuzz::check(longest >= 1 && longest <= std::max(1, runways.count), "the longest runway out of range");
        for (int i = 1; i <= runways.count; ++i) {
            const std::string& id = runways.ids[static_cast<size_t>(i)];
            double heading = 0;
            if (!fuzz::refuses([&] { heading = runwayEndHeading(id); })) fuzz::checkFinite(heading, "a runway heading");
            // The number a list hands to the surface calculations is one the crosswind reads.
            if (const auto number = runwayNumber(id))
                fuzz::check(!fuzz::refuses([&] { crosswindComponent(*number, "27", "10"); }),
                            "a runway number the crosswind cannot read", *number);
        }

        // The planner keeps the longest runway in one text and takes it apart again.
        planner::RunwaySummary summary;
        if (!planner::hasRunwayCount(airport) || fuzz::refuses([&] { summary = planner::RunwaySummary::of(airport); }))
            continue;
        const planner::RunwaySummary back = planner::RunwaySummary::parse(summary.text());
        fuzz::check(back.text() == summary.text(), "a runway summary reads back otherwise", summary.text());
        double feet = 0;
        if (!fuzz::refuses([&] { feet = back.lengthFeet(); })) fuzz::checkFinite(feet, "a runway length");
    }
    return 0;
}
