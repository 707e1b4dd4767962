#include "crosscountry/regularroutes/RegularRouteLine.h"
#include "common/Failure.h"
#include "crosscountry/flightlog/FlightLogRow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace trelkin::regularroutes {
namespace {

TEST(RegularRouteLineTest, ARouteReadsBackAsTheValuesItWasBuiltFrom) {
    struct Case {
        RegularRoute route;
        const char* text;
    };
    const Case cases[] = {
        {{"A1", "B2", "104", "90", "16E"}, "Fm = A1  To = B2  Dx = 104  Tc = 90  Mv = 16E"},
        // Blanks and commas inside a value, and empty values, survive the round trip.
        {{"Boise Air Term", "Twin Falls, ID", "104.5", "090", "16 E"},
         "Fm = Boise Air Term  To = Twin Falls, ID  Dx = 104.5  Tc = 090  Mv = 16 E"},
        {{"", "", "", "", ""}, "Fm =   To =   Dx =   Tc =   Mv = "},
        {{"???", "???", "???", "???", "???"}, "Fm = ???  To = ???  Dx = ???  Tc = ???  Mv = ???"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(routeText(c.route), c.text);
        EXPECT_EQ(parseRouteText(c.text), c.route);
    }
}

TEST(RegularRouteLineTest, TheWindowAndTheFlightLogStoreALegInTheSameForm) {
    flightlog::LogCells cells(flightlog::kLegs + 1);
    auto& row = cells[1];
    row[flightlog::kFromColumn] = "Pt 1";
    row[flightlog::kToColumn] = "Pt 2";
    row[flightlog::kDistanceColumn] = "100";
    row[flightlog::kCourseColumn] = "270";
    row[flightlog::kVariationColumn] = "16E";
    const std::string stored = routesFileContent({routeText({"Pt 1", "Pt 2", "100", "270", "16E"})});
    EXPECT_EQ(flightlog::regularRouteRecords(cells), stored);
    EXPECT_EQ(readRoutesFile(stored), std::vector<std::string>{"Fm = Pt 1  To = Pt 2  Dx = 100  Tc = 270  Mv = 16E"});
}

// A route is stored only when its line gives back every value; otherwise the first value
// to blame is named.
TEST(RegularRouteLineTest, TheFirstValueALineWouldNotGiveBackIsNamed) {
    struct Case {
        RegularRoute route;
        int refused; // the value named, -1 for a route that reads back
    };
    const Case cases[] = {
        {{"A1", "B2", "104", "90", "16E"}, -1},
        // Keys that still read back whole: "Fm = " anywhere, a key after its own, keys
        // in other letter case; blanks around a value and a double quote as every route
        // stores them.
        {{"A1 Fm = X", "B2", "Dx = 9", "90", "Mv = 16E"}, -1},
        {{"A1 to = X", " B2 ", "104", "90", "16E \"est\""}, -1},
        {{"X  To = Y", "HUT", "104", "90", "16E"}, 0}, // would read back as From "X", To "Y  To = HUT"
        {{"KSUN To =", "B2", "104", "90", "16E"}, 0},  // the separator's blanks complete the key
        {{"Dx = 9", "B2", "104", "90", "16E"}, 0},     // no line that a click could read
        {{"A1", "B2  Dx = 5", "104", "90", "16E"}, 1},
        {{"A1", "B2", "104  Tc = 90", "90", "16E"}, 2},
        {{"A1", "B2", "104", "90 Mv = 5", "16E"}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(routeText(c.route));
        const auto refused = firstValueNotReadBack(c.route);
        EXPECT_EQ(refused ? static_cast<int>(*refused) : -1, c.refused);
    }

    // The flight log names the leg and the cell.
    flightlog::LogCells cells(flightlog::kLegs + 1);
    cells[1][flightlog::kFromColumn] = "Pt 1";
    cells[3][flightlog::kFromColumn] = "Pt 3";
    cells[3][flightlog::kCourseColumn] = "270  Mv = 3";
    const auto cell = flightlog::firstCellNotReadBack(cells);
    ASSERT_TRUE(cell.has_value());
    EXPECT_EQ(cell->leg, 3);
    EXPECT_EQ(cell->column, flightlog::kCourseColumn);
    cells[3][flightlog::kCourseColumn] = "270";
    EXPECT_FALSE(flightlog::firstCellNotReadBack(cells).has_value());
}

TEST(RegularRouteLineTest, ValuesAreTakenBetweenTheKeysWithBlanksRemoved) {
    EXPECT_EQ(parseRouteText("Fm =   A1    To = B2  Dx = 104  Tc = 90  Mv = 16E   "),
              (RegularRoute{"A1", "B2", "104", "90", "16E"}));
    // Only the first occurrence of a key counts, and the keys are matched as written.
    EXPECT_EQ(parseRouteText("Fm = to = X  To = B2  Dx = 1  Tc = 2  Mv = 3  Mv = 4"),
              (RegularRoute{"to = X", "B2", "1", "2", "3  Mv = 4"}));
}

TEST(RegularRouteLineTest, ALineThatIsNotARouteIsRefused) {
    const char* lines[] = {
        "",
        " ",                                             // the blank record a new routes file starts with
        "Fm = A1  To = B2  Dx = 104  Tc = 90",           // no variation
        "fm = A1  to = B2  dx = 104  tc = 90  mv = 16E", // keys in the wrong case
        "To = B2  Fm = A1  Dx = 104  Tc = 90  Mv = 16E", // keys out of order
        "Fm = A1  Dx = 104  To = B2  Tc = 90  Mv = 16E",
    };
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        EXPECT_THROW(parseRouteText(line), Failure);
    }
}

TEST(RegularRouteLineTest, TheFileHoldsOneQuotedTextPerLine) {
    EXPECT_EQ(routesFileContent({}), "");
    EXPECT_EQ(routesFileContent({" ", "Fm = A  To = B  Dx = 1  Tc = 2  Mv = 3E"}),
              "\" \"\r\n\"Fm = A  To = B  Dx = 1  Tc = 2  Mv = 3E\"\r\n");
    EXPECT_TRUE(readRoutesFile("").empty());
    EXPECT_EQ(readRoutesFile("\" \"\r\n\"Fm = A, x  To = B  Dx = 1  Tc = 2  Mv = 3E\"\n\"last\""),
              (std::vector<std::string>{" ", "Fm = A, x  To = B  Dx = 1  Tc = 2  Mv = 3E", "last"}));
}

TEST(RegularRouteLineTest, RoutesAppendedToTheFileAreThoseAfterTheListedOnes) {
    using Lines = std::vector<std::string>;
    struct Case {
        const char* name;
        Lines listed, inFile, appended;
    };
    const Case cases[] = {
        {"unchanged", {"a", "b"}, {"a", "b"}, {}},
        {"two appended", {"a"}, {"a", "b", "c"}, {"b", "c"}},
        {"appended to an empty list", {}, {"a", "b"}, {"a", "b"}},
        {"file changed otherwise", {"a", "b"}, {"x", "b", "c"}, {}},
        {"file shorter", {"a", "b"}, {"a"}, {}},
        {"no file", {"a"}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(routesAppendedSince(c.listed, c.inFile), c.appended);
    }
}

} // namespace
} // namespace trelkin::regularroutes
