/*
 * Converts the operating-cost log between its grid entries and the text of cost.dat, checks a
 * typed entry number, and sums the entries into totals and rates.
 */
#include "planningforms/CostLog.h"

namespace trelkin::costlog {

std::optional<long long> entryNumber(const std::string& typed) {
    const std::optional<double> value = tryParseNumber(typed);
    // "3" gives 3, while "2.5", "0" and "40000" each give nothing.
    if (!value || *value < 1 || *value > static_cast<double>(kMaxEntryNumber) || std::floor(*value) != *value)
        return std::nullopt;
    return static_cast<long long>(*value);
}

std::string costLogFile(const std::vector<CostEntry>& entries) {
    // The count includes the header row, so four entries write 5.
    std::string content = RecordWriter().number(static_cast<double>(entries.size() + 1)).line();
    for (const CostEntry& entry : entries) {
        RecordWriter writer;
        for (const std::string& cell : entry) writer.text(cell);
        content += writer.line();
    }
    return content;
}

std::vector<CostEntry> readCostLog(std::string content) {
    ItemReader items(std::move(content));
    const double rowCount = items.readNumber();
    // A count of 5 passes; 1, 0 or 4.5 throw before any entry is read.
    require(rowCount >= 2 && std::floor(rowCount) == rowCount, "row count of cost.dat");
    std::vector<CostEntry> entries;
    // Rows 1 to rowCount − 1 are read, seven texts each in column order: a count of 5 gives four
    // entries.
    for (double row = 1; row < rowCount; ++row) {
        CostEntry entry;
        for (std::string& cell : entry) cell = items.readText();
        entries.push_back(std::move(entry));
    }
    return entries;
}

namespace detail {

double cellValue(const std::string& cell) {
    // A blank or all-space cell counts as 0 rather than failing.
    if (trim(cell).empty()) return 0;
    return static_cast<double>(parseSingle(cell));
}

} // namespace detail

CostTotals costTotals(const std::vector<CostEntry>& entries) {
    CostTotals t;
    // An empty log gives all totals as 0.
    if (entries.empty()) return t;
    double fuel = 0, oil = 0, cost = 0;
    for (const CostEntry& entry : entries) {
        fuel += detail::cellValue(entry[kFuelColumn]);
        oil += detail::cellValue(entry[kOilColumn]);
        cost += detail::cellValue(entry[kCostColumn]);
    }
    const double hours =
        detail::cellValue(entries.back()[kTachColumn]) - detail::cellValue(entries.front()[kTachColumn]);
    if (hours > 0) {
        t.costPerHour = halfUpRound(cost / hours, 2);
        t.gph = halfUpRound(fuel / hours, 1);
        // Hours that went down are no flying time: no oil rate from them either.
        if (oil > 0) t.hoursPerQuart = halfUpRound(hours / oil, 1);
    }
    // The cost total is rounded even when there are no hours for the rates.
    t.cost = halfUpRound(cost, 2);
    return t;
}

} // namespace trelkin::costlog
