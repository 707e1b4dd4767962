/*
 * Checks the flight-log functions against fixed tables of cells. computeTotals turns the distance
 * and time cells of the legs into a distance, a time and a speed line in either of two styles.
 * legNumberFromBox and nextLegNumber choose the row a leg goes in, buildReport lays out a
 * printable report as ReportLine values, and regularRouteRecords writes one quoted record per
 * filled leg. The report and route tests share logWithLegsOneAndThree, a header row plus legs in
 * rows 1 and 3, and texts, which flattens report lines to strings so a whole report compares as
 * one vector.
 */
#include "common/Failure.h"
#include "crosscountry/flightlog/FlightLogRow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace trelkin::flightlog {
namespace {

using Legs = std::vector<std::pair<std::string, std::string>>; // distance and time cells of rows 1 to 20

// Ending expected after the speed figure in every "Avg Speed" line, whatever the style or the
// legs.
const std::string kPm = " \xC2\xB1 2";

TEST(FlightLogTotals, TheTwoRoundingRulesOfTheProducers) {
    struct Case {
        const char* what;
        Legs legs;
        TotalsStyle style;
        const char* distance;
        const char* time;
        const char* speed;
    };
    // Most cases come in pairs with the same legs, so any difference between a pair's expected
    // lines comes only from the style.
    const std::vector<Case> cases = {
        // 50 / 66 x 60 = 45.45: plus 0.55 gives 46, plus 0.5 gives 45.
        {"two legs, wind correction",
         {{"20", "30"}, {"30", "36"}},
         TotalsStyle::TotalDistance,
         "Total Distance = 50",
         "Enroute Time = 66",
         "46"},
        {"two legs, route plan",
         {{"20", "30"}, {"30", "36"}},
         TotalsStyle::EnrouteDistance,
         "Enroute Distance = 50",
         "Enroute Time = 66",
         "45"},
        // 50.4 + 49.4 = 99.8 shows as 100; 100 / 59 x 60 = 101.69 but 99.8 / 59 x 60 = 101.49.
        {"rounded distance divides",
         {{"50.4", "30"}, {"49.4", "29"}},
         TotalsStyle::TotalDistance,
         "Total Distance = 100",
         "Enroute Time = 59",
         "102"},
        {"distance sum divides",
         {{"50.4", "30"}, {"49.4", "29"}},
         TotalsStyle::EnrouteDistance,
         "Enroute Distance = 100",
         "Enroute Time = 59",
         "101"},
        // The time shows as summed in one style and made whole in the other.
        {"time unrounded",
         {{"20", "30.5"}, {"30", "36"}},
         TotalsStyle::TotalDistance,
         "Total Distance = 50",
         "Enroute Time = 66.5",
         "45"},
        {"time made whole",
         {{"20", "30.5"}, {"30", "36"}},
         TotalsStyle::EnrouteDistance,
         "Enroute Distance = 50",
         "Enroute Time = 67",
         "45"},
        // Empty rows and cells that do not read count as absent; they do not stop the sum.
        {"gaps and bad cells",
         {{"20", "30"}, {"", ""}, {"abc", "12 min"}, {"30", "36"}},
         TotalsStyle::TotalDistance,
         "Total Distance = 50",
         "Enroute Time = 66",
         "46"},
        {"no time", {{"20", ""}}, TotalsStyle::TotalDistance, "Total Distance = 20", "Enroute Time = 0", "0"},
        {"empty log", {}, TotalsStyle::EnrouteDistance, "Enroute Distance = 0", "Enroute Time = 0", "0"},
    };
    // A zero time, as in the "no time" and "empty log" cases, must give a speed of 0 rather than a
    // division by zero.
    for (const auto& c : cases) {
        const FlightLogTotals totals = computeTotals(c.legs, c.style);
        EXPECT_EQ(totals.distanceLine, c.distance) << c.what;
        EXPECT_EQ(totals.timeLine, c.time) << c.what;
        // Each case checks all three lines, and its name goes into the failure message so a broken
        // row is found by its text.
        EXPECT_EQ(totals.speedLine, std::string("Avg Speed = ") + c.speed + kPm) << c.what;
    }
}

TEST(FlightLogTotals, TheDistanceSumIsHeldInSinglePrecision) {
    // Twenty legs of 2.475 sum to 49.49999 as floats, which shows as 49; summed as
    // doubles they would make 49.5 and show as 50.
    Legs legs(20, {"2.475", "1"});
    // Only the distance line is checked here.
    EXPECT_EQ(computeTotals(legs, TotalsStyle::TotalDistance).distanceLine, "Total Distance = 49");
}

TEST(FlightLogLegNumber, TheBoxPicksARowBetweenOneAndTwenty) {
    struct Case {
        const char* box;
        int row;
        bool capped;
    };
    // The box text is trimmed of blanks and a fraction is cut down (2.7 gives row 2). Anything
    // above 20, 20.5 included, gives row 20 and sets capped, while 0 and negatives give row 1
    // without setting it.
    const std::vector<Case> cases = {
        {"1", 1, false},    {" 7 ", 7, false}, {"20", 20, false}, {"21", 20, true}, {"25", 20, true},
        {"20.5", 20, true}, {"2.7", 2, false}, {"0", 1, false},   {"-3", 1, false},
    };
    for (const auto& c : cases) {
        const LegNumber leg = legNumberFromBox(c.box);
        EXPECT_EQ(leg.row, c.row) << c.box;
        EXPECT_EQ(leg.capped, c.capped) << c.box;
    }
    // Empty text, letters, or a number followed by words fail rather than pick a row.
    for (const char* bad : {"", "abc", "3 legs"}) EXPECT_THROW(legNumberFromBox(bad), Failure) << bad;

    // The count stops at 20, the last row, so the leg after the last one stays on it.
    EXPECT_EQ(nextLegNumber(1), 2);
    EXPECT_EQ(nextLegNumber(19), 20);
    EXPECT_EQ(nextLegNumber(20), 20);
}

TEST(FlightLogRow, CellsComeInColumnOrderAfterTheLegNumber) {
    FlightLogRow row{"Pt 3", "Pt 4", "270", "100", "16E", "120", "90", "12", "108", "-5", "259", "56"};
    // The leg number passed in comes first as text, followed by the row's cells in the order they
    // were given.
    const auto cells = row.cells(3);
    const std::array<std::string, kColumns> expected{"3",  "Pt 3", "Pt 4", "270", "100", "16E", "120",
                                                     "90", "12",   "108",  "-5",  "259", "56"};
    EXPECT_EQ(cells, expected);
}

// A log with legs in rows 1 and 3 and row 2 left empty.
LogCells logWithLegsOneAndThree() {
    // Row 0 holds the headers and rows 1 to kLegs the legs, so a leg's row index equals its leg
    // number; rows not set here stay empty.
    LogCells cells(kLegs + 1);
    for (int c = 0; c < kColumns; ++c) cells[0][static_cast<size_t>(c)] = kHeaders[static_cast<size_t>(c)];
    cells[1] = {"1", "Pt 1", "Pt 2", "270", "100", "16E", "120", "90", "12", "108", "-5", "259", "56"};
    cells[3] = {"3", "BOI", "MYL", "10", "50.5", "15E", "120", "0", "0", "120", "0", "355", "25"};
    return cells;
}

// Blank lines become empty strings, titles and rules are tagged in brackets with a rule's color,
// and text lines are prefixed by their color number, so a failure shows both which line differs
// and how it is drawn.
std::vector<std::string> texts(const std::vector<ReportLine>& lines) {
    std::vector<std::string> out;
    for (const ReportLine& line : lines) {
        switch (line.kind) {
        case ReportLine::Kind::Blank: out.push_back(""); break;
        case ReportLine::Kind::Title: out.push_back("[title] " + line.text); break;
        case ReportLine::Kind::Rule: out.push_back("[rule " + std::to_string(line.color) + "]"); break;
        case ReportLine::Kind::Text: out.push_back(std::to_string(line.color) + ": " + line.text); break;
        }
    }
    return out;
}

TEST(FlightLogReport, PrintsTheFilledLegsAndSumsOnlyThem) {
    // Each filled leg takes two lines: its number and names, then its Tc, Dx, Gs, Mh and Time
    // under the header tabs. The empty row 2 prints nothing, and the totals are 100 + 50.5 = 150.5
    // and 56 + 25 = 81.
    const std::vector<std::string> expected = {
        "",
        "",
        "",
        "[title] Flight Log",
        "",
        "[rule 2]",
        "",
        "1: \t\t\t\t\tTc\tDx\tGs\tMh\tTime",
        "0: 1\tPt 1 To Pt 2",
        "0: \t\t\t\t\t270\t100\t108\t259\t56",
        "0: 3\tBOI To MYL",
        "0: \t\t\t\t\t10\t50.5\t120\t355\t25",
        "",
        "[rule 2]",
        "",
        // 150.5 / 81 x 60 = 111.48, plus 0.5
        "2: TOTALS\t\t\t\t\t\t150.5\t111\t\t81",
        "",
        "2: 9:30  7/4/26",
    };
    // The time and date texts go unchanged into the last line, two blanks apart.
    EXPECT_EQ(texts(buildReport(logWithLegsOneAndThree(), "9:30", "7/4/26")), expected);
}

TEST(FlightLogReport, AnEmptyLogStillPrintsItsFrameAndZeroTotals) {
    // Only the header row is filled; every leg row is empty.
    LogCells cells(kLegs + 1);
    for (int c = 0; c < kColumns; ++c) cells[0][static_cast<size_t>(c)] = kHeaders[static_cast<size_t>(c)];
    const auto lines = texts(buildReport(cells, "t", "d"));
    // The frame is the same as for a filled log, with no leg lines and totals of 0 distance, 0
    // speed and 0 time.
    const std::vector<std::string> expected = {
        "", "",         "", "[title] Flight Log",
        "", "[rule 2]", "", "1: \t\t\t\t\tTc\tDx\tGs\tMh\tTime",
        "", "[rule 2]", "", "2: TOTALS\t\t\t\t\t\t0\t0\t\t0",
        "", "2: t  d",
    };
    EXPECT_EQ(lines, expected);
}

TEST(FlightLogReport, ALegWhoseDistanceOrTimeDoesNotReadStopsTheReport) {
    // computeTotals skips cells that do not read, but buildReport throws for a filled leg whose
    // distance or time does not read; each pair spoils one of the two cells of leg 3.
    for (const auto& [distance, time] : std::vector<std::pair<std::string, std::string>>{{"abc", "25"}, {"50", "x"}}) {
        LogCells cells = logWithLegsOneAndThree();
        cells[3][kDistanceColumn] = distance;
        cells[3][kTimeColumn] = time;
        EXPECT_THROW(buildReport(cells, "t", "d"), Failure) << distance << "/" << time;
    }
}

TEST(FlightLogReport, AnEmptyDistanceOrTimeCountsAsAbsent) {
    // A route-plan leg sent before any calculation has only its names.
    LogCells withEmpty = logWithLegsOneAndThree();
    withEmpty[3][kDistanceColumn] = "";
    withEmpty[3][kTimeColumn] = "";
    LogCells withZero = logWithLegsOneAndThree();
    withZero[3][kDistanceColumn] = "0";
    withZero[3][kTimeColumn] = "0";
    // Picks out the totals line so the two logs are compared only on their sums; a missing line
    // gives a marker text, so the check fails instead of passing on two empty results.
    const auto totals = [](const LogCells& cells) {
        for (const auto& line : buildReport(cells, "t", "d"))
            if (line.text.starts_with("TOTALS")) return line.text;
        return std::string("no totals line");
    };
    EXPECT_EQ(totals(withEmpty), totals(withZero));
    // With leg 3's distance gone, only leg 1's 100 remains in the distance total.
    EXPECT_TRUE(totals(withEmpty).starts_with("TOTALS\t\t\t\t\t\t100\t"));
}

TEST(FlightLogRoutes, OneQuotedRecordPerFilledLeg) {
    LogCells cells = logWithLegsOneAndThree();
    cells[5] = {"5", "", "X", "1", "2", "3", "", "", "", "", "", "", ""}; // no "From": left out
    cells[3][kFromColumn] = "Say \"hi\"";                                 // a quote cannot be stored as such
    // Records follow leg order, with their fields labeled Fm, To, Dx, Tc and Mv and set two blanks
    // apart. Each record ends in CR LF.
    EXPECT_EQ(regularRouteRecords(cells), "\"Fm = Pt 1  To = Pt 2  Dx = 100  Tc = 270  Mv = 16E\"\r\n"
                                          "\"Fm = Say 'hi'  To = MYL  Dx = 50.5  Tc = 10  Mv = 15E\"\r\n");
    // A log with no filled leg gives no text at all, not an empty record.
    EXPECT_EQ(regularRouteRecords(LogCells(kLegs + 1)), "");
}

} // namespace
} // namespace trelkin::flightlog
