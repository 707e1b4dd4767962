// aircrft.dat, the aircraft catalogue: every entry read is listed, and every list line
// picked gives values or is refused; a cruise speed picked is a finite number.
#include "FuzzSupport.h"

#include "common/Settings.h"

using namespace trelkin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ItemReader items(fuzz::text(data, size));
    while (!items.atEnd()) {
        AircraftCatalogEntry entry;
        if (fuzz::refuses([&] { entry = AircraftCatalogEntry::read(items); })) break;
        for (const std::string& line : entry.listLines()) {
            for (bool nautical : {false, true}) {
                CatalogPick pick;
                if (fuzz::refuses([&] { pick = pickFromCatalogLine(line, nautical); })) continue;
                if (pick.cruiseSpeed) {
                    const auto speed = tryParseNumber(*pick.cruiseSpeed);
                    fuzz::check(speed.has_value(), "a cruise speed picked is not a finite number", *pick.cruiseSpeed);
                }
            }
        }
    }
    return 0;
}
