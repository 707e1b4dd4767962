// The settings files: the input is read as crft.dat, as loc.dat and as form14.dat. Each
// record reads back as written; the departure point that "Up Date Preferences" derives
// from a home location read is finite.
#include "FuzzSupport.h"

#include "common/Settings.h"

using namespace trelkin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string content = fuzz::text(data, size);
    fuzz::recordsReadBack<AircraftProfile>(content);
    fuzz::recordsReadBack<DeparturePointRecord>(content);
    for (const HomeLocation& home : fuzz::recordsReadBack<HomeLocation>(content)) {
        SettingsRecords records;
        if (fuzz::refuses([&] { records = prepareSettings(AircraftProfile{}, home); })) continue;
        fuzz::recordsReadBack<DeparturePointRecord>(records.departure.line());
    }
    return 0;
}
