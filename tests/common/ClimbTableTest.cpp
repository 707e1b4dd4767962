/*
 * Tests the climb table helpers. climbTableLine builds an "Al = ... Roc = ... As = ..." line from
 * the texts as typed, and climbTableText quotes each line as one item ending in CR LF. climbPoint
 * reads the altitude and rate between the keys, and climbPoints keeps only the first fifty lines.
 * climbRateAt interpolates between the lines that bracket an altitude. timeToAltitude divides the
 * climb by the rate at the mean altitude. The base-name and typed-name helpers check ".roc" names.
 */
#include "common/ClimbTable.h"
#include "common/Failure.h"
#include "common/ItemLine.h"
#include "common/TypedFileName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace trelkin {
namespace {

// Builds points from (altitude, rate) pairs in the given order, unsorted, so tests can feed
// duplicate or out-of-order tables.
std::vector<ClimbPoint> table(std::initializer_list<std::pair<float, float>> rows) {
    std::vector<ClimbPoint> points;
    for (auto [a, r] : rows) points.push_back({a, r});
    return points;
}

TEST(ClimbTableTest, LinesAreWrittenAsTypedAndReadBackAsOneItemEach) {
    // The rate's leading blank is kept, giving two blanks after "Roc =".
    const std::string line = climbTableLine("2000", " 650", "75 kts");
    EXPECT_EQ(line, "Al = 2000  Roc =  650  As = 75 kts");
    const std::string text = climbTableText({line, climbTableLine("0", "700", "70")});
    EXPECT_EQ(text, "\"Al = 2000  Roc =  650  As = 75 kts\"\r\n\"Al = 0  Roc = 700  As = 70\"\r\n");
    ItemReader reader(text);
    EXPECT_EQ(reader.readText(), line);
    EXPECT_EQ(reader.readText(), "Al = 0  Roc = 700  As = 70");
    EXPECT_TRUE(reader.atEnd());
}

TEST(ClimbTableTest, ValuesAreTheTrimmedTextsBetweenTheKeys) {
    struct Case {
        const char* line;
        bool reads;
        float altitude;
        float rate;
    };
    // The second case shows trimmed values, an empty "As" value, and no blank needed before "As";
    // "1.5E2" reads as 150.
    const Case cases[] = {
        {"Al = 2000  Roc = 650  As = 75", true, 2000, 650},
        {"Al =  -50.5 Roc = 1.5E2As = ", true, -50.5f, 150},
        {"Al = 2000  Roc = 650", false, 0, 0},           // no "As = "
        {"Al = 2000  Rate = 650  As = 75", false, 0, 0}, // no "Roc = "
        {"al = 2000  Roc = 650  As = 75", false, 0, 0},  // keys are case-sensitive
        {"Al = 2 000  Roc = 650  As = 75", false, 0, 0},
        {"Al = ???  Roc = ???  As = ???", false, 0, 0},
        {"Roc = 650  Al = 2000  As = 75", false, 0, 0}, // keys out of order
    };
    for (const Case& c : cases) {
        if (!c.reads) {
            EXPECT_THROW(climbPoint(c.line), Failure) << c.line;
            continue;
        }
        const ClimbPoint p = climbPoint(c.line);
        EXPECT_EQ(p.altitude, c.altitude) << c.line;
        EXPECT_EQ(p.rateOfClimb, c.rate) << c.line;
    }
}

TEST(ClimbTableTest, OnlyTheFirstFiftyLinesTakePartAndOnlyTheyAreRead) {
    std::vector<std::string> lines;
    for (int j = 0; j < 60; ++j) lines.push_back(climbTableLine(std::to_string(j * 100), "500", "70"));
    lines[55] = "not a table line";
    const std::vector<ClimbPoint> points = climbPoints(lines);
    ASSERT_EQ(points.size(), 50u);
    EXPECT_EQ(points.back().altitude, 4900);
    // 5000 ft is on the sixty-line table, but beyond the lines that are used.
    EXPECT_FALSE(climbRateAt(points, 5000).has_value());
    EXPECT_TRUE(climbRateAt(points, 4900).has_value());
}

TEST(ClimbTableTest, RateAtAnAltitude) {
    const auto points = table({{0, 700}, {5000, 500}, {8000, 300}});
    struct Case {
        double altitude;
        std::optional<double> rate;
    };
    // At 1557, 700 + 1557 / 5000 x (500 - 700) = 637.72; at 6500, 500 + 1500 / 3000 x (300 - 500)
    // = 400.
    const Case cases[] = {
        {1557, 637.72}, // between the first two lines
        {6500, 400},    // between the last two
        {5000, 500},    // exactly on a line: that line's rate
        {0, 700},       // the lowest line
        {8000, 300},    // the highest line
        {8000.5, std::nullopt},
        {-0.5, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<double> rate = climbRateAt(points, c.altitude);
        ASSERT_EQ(rate.has_value(), c.rate.has_value()) << c.altitude;
        if (rate) { EXPECT_NEAR(*rate, *c.rate, 1e-9) << c.altitude; }
    }
    // With two lines at one altitude, the later one's rate counts, and an unordered
    // table brackets with its last pair that encloses the altitude.
    EXPECT_EQ(climbRateAt(table({{0, 700}, {1000, 600}, {1000, 550}}), 1000), 550);
    // The consecutive pairs enclosing 1000 give 600, then 700, then 500; the last, from (0, 900)
    // to (2000, 100), wins.
    EXPECT_NEAR(*climbRateAt(table({{0, 700}, {2000, 500}, {0, 900}, {2000, 100}}), 1000), 500, 1e-9);
    // An empty table has no line to bracket any altitude.
    EXPECT_FALSE(climbRateAt({}, 0).has_value());
}

TEST(ClimbTableTest, TimeToAltitudeAndItsRefusals) {
    const auto points = table({{0, 700}, {5000, 500}});
    // The mean of 1 and 3113 is 1557, where the rate is 637.72, so the climb of 3112 ft takes 3112
    // / 637.72, about 4.88 minutes.
    const ClimbEstimate climb = timeToAltitude(points, 1, 3113);
    EXPECT_EQ(climb.outcome, ClimbEstimate::Outcome::Done);
    EXPECT_NEAR(climb.rateOfClimb, 637.72, 1e-9);
    EXPECT_NEAR(climb.minutes, 3112 / 637.72, 1e-12);

    // A target below the start is an AltitudeProblem, not a descent.
    EXPECT_EQ(timeToAltitude(points, 3113, 1).outcome, ClimbEstimate::Outcome::AltitudeProblem);
    // The target 7000 and the mean 5500 both lie above the table's highest line, 5000.
    EXPECT_EQ(timeToAltitude(points, 4000, 7000).outcome, ClimbEstimate::Outcome::OutsideTable);
    // No climb takes no time, with no rate needed beyond the table check.
    EXPECT_EQ(timeToAltitude(points, 2000, 2000).minutes, 0);
    // A table that gives no climb at the mean altitude cannot give a time.
    EXPECT_THROW(timeToAltitude(table({{0, 100}, {2000, -100}}), 0, 2000), Failure);
    EXPECT_THROW(timeToAltitude(table({{0, 0}, {2000, 0}}), 1000, 1000), Failure);
}

TEST(ClimbTableTest, FileNames) {
    EXPECT_EQ(climbTableBaseName("c172.roc"), "c172");
    EXPECT_EQ(climbTableBaseName("a.roc.roc"), "a");
    EXPECT_EQ(climbTableBaseName(".roc"), "");
    EXPECT_THROW(climbTableBaseName("C172.ROC"), Failure);
    EXPECT_THROW(climbTableBaseName(""), Failure);

    // Typed names may hold any characters, including blanks, "?" and single dots, but not
    // separators or "..", even inside the name.
    for (const char* name : {"c172", "???", "Piper Cub", "a.b"}) EXPECT_TRUE(isTypedFileName(name)) << name;
    for (const char* name : {"", "../c172", "..", "sub/c172", "/tmp/c172", "a\\b", "x..y"})
        EXPECT_FALSE(isTypedFileName(name)) << name;
}

} // namespace
} // namespace trelkin
