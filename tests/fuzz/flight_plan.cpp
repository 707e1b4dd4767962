// faa.flt, the saved flight plan: twenty texts, line breaks inside them kept, read back
// as written.
#include "FuzzSupport.h"

#include "planningforms/FlightPlanRecord.h"

using namespace trelkin;
using namespace trelkin::flightplan;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FlightPlanTexts texts;
    // Input that readFlightPlan refuses ends the run.
    if (fuzz::refuses([&] { texts = readFlightPlan(fuzz::text(data, size)); })) return 0;
    const std::string line = flightPlanLine(texts);
    FlightPlanTexts back;
    fuzz::check(!fuzz::refuses([&] { back = readFlightPlan(line); }), "a saved flight plan does not read", line);
    // Each of the kItems boxes must equal the stored form of its original text.
    for (int i = 0; i < kItems; ++i)
        fuzz::check(back[static_cast<size_t>(i)] == fuzz::asStored(texts[static_cast<size_t>(i)]),
                    "a flight plan box reads back otherwise", texts[static_cast<size_t>(i)]);
    // Saving the texts read back must give the same line again.
    fuzz::check(flightPlanLine(back) == line, "a flight plan read back is saved differently", line);
    return 0;
}
