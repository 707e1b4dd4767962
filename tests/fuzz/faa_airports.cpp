// The FAA airport reduction: the input is the FAA file. What it writes reads back as
// records, as many as it reports, and apt_2.dat holds the position of every airport of
// data.dat in the same order.
#include "FuzzSupport.h"

#include "common/NavDatabase.h"
#include "navdb/reduction/AirportReduction.h"

using namespace trelkin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path& folder = fuzz::scratchFolder();
    std::filesystem::remove(folder / "data.dat");
    std::filesystem::remove(folder / "apt_2.dat");
    const std::filesystem::path faa = fuzz::scratchFile("APT.txt", fuzz::text(data, size));
    AirportReductionResult result;
    if (fuzz::refuses([&] { result = reduceAirports(faa, folder); })) return 0;

    const auto airports = fuzz::recordsReadBack<AirportRecord>(readWholeFile(folder / "data.dat"));
    const auto positions = fuzz::recordsReadBack<PositionRecord>(readWholeFile(folder / "apt_2.dat"));
    fuzz::check(static_cast<long>(airports.size()) == result.written, "data.dat holds another number of airports");
    fuzz::check(positions.size() == airports.size(), "apt_2.dat holds another number of positions");
    for (std::size_t i = 0; i < airports.size(); ++i)
        fuzz::check(positions[i].line() == airports[i].position().line(), "apt_2.dat and data.dat disagree",
                    airports[i].line());
    return 0;
}
