// The map's outline files (st48_1.dat, st02_1.dat): the dots read are finite, and the
// progress the drawing reports after each dot is a finite share.
#include "FuzzSupport.h"

#include "crosscountry/macromap/MacroMap.h"

using namespace trelkin;
using namespace trelkin::macromap;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::optional<OutlineDots> dots;
    if (fuzz::refuses([&] { dots.emplace(fuzz::text(data, size)); })) return 0;
    fuzz::checkFinite(dots->pointCount(), "an outline's point count");
    TenthMarks marks(dots->pointCount());
    while (!dots->atEnd()) {
        Dot dot;
        if (fuzz::refuses([&] { dot = dots->next(); })) break;
        fuzz::checkFinite(dot.longitude, "an outline longitude");
        fuzz::checkFinite(dot.latitude, "an outline latitude");
        if (const std::optional<double> percent = marks.step()) fuzz::checkFinite(*percent, "the share drawn");
    }
    return 0;
}
