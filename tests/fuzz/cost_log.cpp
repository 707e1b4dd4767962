// cost.dat, the operating-cost log: the entries read are saved as the same entries, and
// the totals worked out from them are finite (or refused).
#include "FuzzSupport.h"

#include "planningforms/CostLog.h"

using namespace trelkin;
using namespace trelkin::costlog;

// Each input is read as a cost log. The saved form must read back cell for cell, save again to the
// same text, and give entry numbers and totals that hold.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<CostEntry> entries;
    // When readCostLog refuses the input, the run ends, so only logs it accepts have to
    // round-trip.
    if (fuzz::refuses([&] { entries = readCostLog(fuzz::text(data, size)); })) return 0;

    const std::string saved = costLogFile(entries);
    std::vector<CostEntry> back;
    // Whatever costLogFile writes must read again without refusal.
    fuzz::check(!fuzz::refuses([&] { back = readCostLog(saved); }), "a saved cost log does not read", saved);
    fuzz::check(back.size() == entries.size(), "a saved cost log reads back with another number of entries");
    for (std::size_t e = 0; e < entries.size(); ++e)
        for (std::size_t c = 0; c < entries[e].size(); ++c)
            fuzz::check(back[e][c] == fuzz::asStored(entries[e][c]), "a cost log cell reads back otherwise",
                        entries[e][c]);
    // A second save of the log read back must match the first save byte for byte.
    fuzz::check(costLogFile(back) == saved, "a cost log read back is saved differently", saved);

    // Entries whose first cell gives no number are skipped; any number found must lie from 1 to
    // kMaxEntryNumber.
    for (const CostEntry& entry : entries)
        if (const auto number = entryNumber(entry[0]))
            fuzz::check(*number >= 1 && *number <= kMaxEntryNumber, "an entry number out of range", entry[0]);
    CostTotals totals;
    // A refusal from costTotals is accepted; any totals it does return must be finite.
    if (fuzz::refuses([&] { totals = costTotals(entries); })) return 0;
    for (double value : {totals.cost, totals.costPerHour, totals.gph, totals.hoursPerQuart})
        fuzz::checkFinite(value, "a cost total");
    return 0;
}
