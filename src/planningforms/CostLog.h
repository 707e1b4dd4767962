#pragma once
// The aircraft operating-cost log without the toolkit: its entries, the file cost.dat
// that keeps them, the entry number a pilot types, and the totals and rates.
//
// cost.dat holds the grid's row count (entries + 1, the header row counted) as a bare
// number on its first line, then one line of seven quoted texts per entry, in grid
// order. A double quote cannot be read back inside a quoted text, so it is saved as a
// single quote.
#include "common/Failure.h"
#include "common/ItemLine.h"
#include "common/NumberText.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace trelkin::costlog {

inline constexpr const char* kCostLogFile = "cost.dat";

constexpr int kColumns = 7;
constexpr int kNumberColumn = 0;
constexpr int kDateColumn = 1;
constexpr int kTachColumn = 2;
constexpr int kFuelColumn = 3;
constexpr int kOilColumn = 4;
constexpr int kOtherColumn = 5;
constexpr int kCostColumn = 6;
inline constexpr std::array<const char*, kColumns> kHeaders = {
    "No.", "Date", "Tach", "Fuel", "Oil", "Other and Maintenance", "Cost $"};

// The seven cell texts of one grid row, exactly as typed: number, date, tachometer
// hours, fuel gallons, oil quarts, other items and maintenance, cost in dollars.
using CostEntry = std::array<std::string, kColumns>;

// The highest entry number accepted. Far beyond any log a pilot keeps; it keeps a
// mistyped number from growing the grid by millions of empty rows.
constexpr long long kMaxEntryNumber = 32767;

// The entry number typed in its box: a whole number from 1 up. Nothing for anything
// else (0 would write into the header row).
std::optional<long long> entryNumber(const std::string& typed);

// The whole file for the entries of grid rows 1 onwards.
std::string costLogFile(const std::vector<CostEntry>& entries);

// Every entry of a saved log. The whole file is read before anything is returned, so a
// caller changes nothing when it throws: Failure for a row count that is not a whole
// number of at least 2 (the header and one entry row), or fewer entries than it counts.
std::vector<CostEntry> readCostLog(std::string content);

struct CostTotals {
    double cost = 0;          // dollars, to the cent
    double costPerHour = 0;   // dollars per tachometer hour, to the cent
    double gph = 0;           // fuel gallons per tachometer hour, to a tenth
    double hoursPerQuart = 0; // tachometer hours per quart of oil, to a tenth

    std::string costText() const { return "Total Operating Costs are $" + formatNumber(cost); }
    std::string costPerHourText() const { return "Operating Cost per Hour is  $" + formatNumber(costPerHour); }
    std::string gphText() const { return "Fuel Consumption Rate in gph is  " + formatNumber(gph); }
    std::string hoursPerQuartText() const { return "Oil Consumption in hrs/qrt is  " + formatNumber(hoursPerQuart); }
};

namespace detail {
// A cell as a single-precision number; an empty cell counts as 0. Throws Failure for
// text that is not a number.
double cellValue(const std::string& cell);
} // namespace detail

// Totals over the entry rows: fuel, oil and cost summed; the hours are the tachometer of
// the last row less that of the first. Rates need hours above 0 (an empty or falling
// last reading gives 0) and the oil rate oil above 0. Throws Failure for a cell that is
// not a number, or a total too large to round.
CostTotals costTotals(const std::vector<CostEntry>& entries);

} // namespace trelkin::costlog
