// The FAA navigation-aid reduction: what it writes reads back as records, as many as it
// reports, and nav_2.dat holds the position of every station of nav_1.dat in order.
#include "FuzzSupport.h"

#include "common/NavDatabase.h"
#include "navdb/reduction/NavAidReduction.h"

using namespace trelkin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path& folder = fuzz::scratchFolder();
    std::filesystem::remove(folder / "nav_1.dat");
    std::filesystem::remove(folder / "nav_2.dat");
    const std::filesystem::path faa = fuzz::scratchFile("NAV.txt", fuzz::text(data, size));
    NavAidReductionResult result;
    if (fuzz::refuses([&] { result = reduceNavAids(faa, folder); })) return 0;

    const auto navAids = fuzz::recordsReadBack<NavAidRecord>(readWholeFile(folder / "nav_1.dat"));
    const auto positions = fuzz::recordsReadBack<PositionRecord>(readWholeFile(folder / "nav_2.dat"));
    fuzz::check(static_cast<long>(navAids.size()) == result.written, "nav_1.dat holds another number of stations");
    fuzz::check(positions.size() == navAids.size(), "nav_2.dat holds another number of positions");
    for (std::size_t i = 0; i < navAids.size(); ++i)
        fuzz::check(positions[i].line() == navAids[i].position().line(), "nav_2.dat and nav_1.dat disagree",
                    navAids[i].line());
    return 0;
}
