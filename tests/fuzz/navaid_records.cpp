// nav_1.dat: navigation-aid records read back as written, with their position records.
#include "FuzzSupport.h"

#include "common/NavDatabase.h"

using namespace trelkin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Every record that reads back as written is checked again through its position record.
    for (const NavAidRecord& navAid : fuzz::recordsReadBack<NavAidRecord>(fuzz::text(data, size))) {
        const PositionRecord position = navAid.position();
        ItemReader items(position.line());
        // The position's line, read with PositionRecord::read, must write out to the same line.
        fuzz::check(PositionRecord::read(items).line() == position.line(),
                    "a navigation aid's position reads back otherwise", position.line());
    }
    return 0;
}
