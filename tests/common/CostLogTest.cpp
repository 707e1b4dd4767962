/*
 * Checks the operating cost log: rows of seven texts, the totals and rates worked from them, entry
 * numbers, and the file written and read back. Fuel, oil and cost are summed over every row, but
 * flying hours come only from the first and last tach readings. A rate stays 0 when there are no
 * positive hours, and hours per quart also stays 0 when there is no oil. An empty cell is skipped,
 * and a cell that is not a number raises Failure.
 */
#include "planningforms/CostLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace trelkin::costlog {
namespace {

// The row order is the file's: number, a fixed date, tach, fuel, oil, other, cost, so cost comes
// last, after the free text.
CostEntry entry(const char* number, const char* tach, const char* fuel, const char* oil, const char* cost,
                const char* other = " * *") {
    return {number, "7/4/26", tach, fuel, oil, other, cost};
}

TEST(CostLog, TotalsAndRatesOfTheWorkedExample) {
    // Tach 1000 to 1005, 38 gallons, one quart, $270: $54 an hour, 7.6 gph, 5 hours a quart.
    const CostTotals t = costTotals({entry("1", "1000", "20", "1", "150"), entry("2", "1005", "18", "0", "120")});
    // The texts are compared whole: each rate text has two blanks before its number, and the total
    // has one.
    EXPECT_EQ(t.costText(), "Total Operating Costs are $270");
    EXPECT_EQ(t.costPerHourText(), "Operating Cost per Hour is  $54");
    EXPECT_EQ(t.gphText(), "Fuel Consumption Rate in gph is  7.6");
    EXPECT_EQ(t.hoursPerQuartText(), "Oil Consumption in hrs/qrt is  5");
}

TEST(CostLog, RatesNeedFlyingHoursAndOil) {
    struct Case {
        const char* what;
        std::vector<CostEntry> entries;
        double cost, costPerHour, gph, hoursPerQuart;
    };
    // With one row, the first and last tach are the same, so there are no hours; 99.999 rounds to
    // $100. A tach that goes down gives no hours, not negative rates. In the rounding case, oil
    // gives 3.33 h / 3 quarts = 1.11, shown as 1.1.
    const Case cases[] = {
        {"last tach empty", {entry("1", "1000", "20", "1", "150"), entry("2", "", "18", "0", "120")}, 270, 0, 0, 0},
        {"tach going down", {entry("1", "1005", "20", "1", "150"), entry("2", "1000", "18", "0", "120")}, 270, 0, 0, 0},
        {"no oil", {entry("1", "1000", "20", "0", "150"), entry("2", "1005", "18", "", "120")}, 270, 54, 7.6, 0},
        {"one row only", {entry("1", "1000", "20", "1", "99.999")}, 100, 0, 0, 0},
        {"empty cells skipped", {entry("1", "100", "", "", ""), entry("2", "", "", "", "")}, 0, 0, 0, 0},
        // Cents and tenths rounded half up: 10/3 h = 3.33.., $100/3.33 = 30 an hour, 12 gal / 3.33 = 3.6.
        {"rounding",
         {entry("1", "10", "12", "3", "50.004"), entry("2", "13.3333333", "", "", "49.99")},
         99.99,
         30,
         3.6,
         1.1},
        {"no entries at all", {}, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const CostTotals t = costTotals(c.entries);
        // Exact comparison works only because the totals are already rounded to cents or tenths.
        EXPECT_DOUBLE_EQ(t.cost, c.cost) << c.what;
        EXPECT_DOUBLE_EQ(t.costPerHour, c.costPerHour) << c.what;
        EXPECT_DOUBLE_EQ(t.gph, c.gph) << c.what;
        EXPECT_DOUBLE_EQ(t.hoursPerQuart, c.hoursPerQuart) << c.what;
    }
}

TEST(CostLog, CellsThatAreNotNumbersStopTheTotals) {
    for (const char* cell : {"20 gal", "twenty", "$150"}) {
        // A unit word, a spelled number or a currency sign each stop the whole total, in the fuel
        // cell and the cost cell alike.
        EXPECT_THROW(costTotals({entry("1", "1000", cell, "1", "150")}), Failure) << "fuel " << cell;
        EXPECT_THROW(costTotals({entry("1", "1000", "20", "1", cell)}), Failure) << "cost " << cell;
    }
    // Only the first and the last tach readings count.
    EXPECT_THROW(costTotals({entry("1", "n/a", "1", "1", "1"), entry("2", "5", "1", "1", "1")}), Failure);
    // A middle tach cell is never read, so text there passes.
    EXPECT_NO_THROW(
        costTotals({entry("1", "1", "", "", ""), entry("2", "n/a", "", "", ""), entry("3", "5", "", "", "")}));
}

TEST(CostLog, EntryNumbersAreWholeNumbersFromOne) {
    struct Case {
        const char* typed;
        std::optional<long long> number;
    };
    // A number must be whole and lie between 1 and 32767; "3.0" is still whole, but 32768 and 1e12
    // are out of range.
    const Case cases[] = {
        {"1", 1},
        {" 12 ", 12},
        {"3.0", 3},
        {"32767", 32767},
        {"0", std::nullopt},
        {"-1", std::nullopt},
        {"1.5", std::nullopt},
        {"", std::nullopt},
        {"two", std::nullopt},
        {"32768", std::nullopt},
        {"1e12", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(entryNumber(c.typed), c.number) << "'" << c.typed << "'";
}

TEST(CostLog, TheFileHoldsTheRowCountThenSevenQuotedTextsPerEntry) {
    const std::vector<CostEntry> entries = {
        entry("1", "1000", "20", "1", "150", "oil change, filter"),
        entry("2", "1002.5", "18", "0", "120", "5\" hose clamp"),
        entry("3", "1005", "", "", "", ""),
    };
    const std::string file = costLogFile(entries);
    // The first line counts the entries plus one, so it is 4 for three entries. Each line ends in
    // CR LF and every item is quoted, so a comma inside the text stays in its item.
    EXPECT_EQ(file, "4\r\n"
                    "\"1\",\"7/4/26\",\"1000\",\"20\",\"1\",\"oil change, filter\",\"150\"\r\n"
                    "\"2\",\"7/4/26\",\"1002.5\",\"18\",\"0\",\"5' hose clamp\",\"120\"\r\n"
                    "\"3\",\"7/4/26\",\"1005\",\"\",\"\",\"\",\"\"\r\n");
    std::vector<CostEntry> back = readCostLog(file);
    std::vector<CostEntry> expected = entries;
    // The writer turns a double quote into a single one, so the text read back differs from the
    // text written.
    expected[1][5] = "5' hose clamp"; // a double quote is kept as a single quote
    EXPECT_EQ(back, expected);
}

TEST(CostLog, AFileThatIsShortOrDamagedIsRefusedWhole) {
    const std::string one = "\"1\",\"7/4/26\",\"1000\",\"20\",\"1\",\" * *\",\"150\"\r\n";
    struct Case {
        const char* what;
        std::string content;
    };
    const Case cases[] = {
        {"empty", ""},
        {"count only", "2\r\n"},
        {"fewer entries than counted", "3\r\n" + one},
        {"an entry of six items", "2\r\n\"1\",\"7/4/26\",\"1000\",\"20\",\"1\",\"150\"\r\n"},
        {"count of the header alone", "1\r\n" + one},
        {"count 0", "0\r\n" + one},
        {"count not whole", "2.5\r\n" + one},
        {"count not a number", "two\r\n" + one},
    };
    // Each damage refuses the whole file rather than giving the rows read so far; a count of 1 or
    // 0 leaves no room for any entry.
    for (const Case& c : cases) EXPECT_THROW(readCostLog(c.content), Failure) << c.what;
    // A count of 2 means one entry, since the count includes one more than the rows.
    EXPECT_EQ(readCostLog("2\r\n" + one).size(), 1u);
}

} // namespace
} // namespace trelkin::costlog
