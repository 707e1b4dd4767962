#include "common/RunwayList.h"

#include "common/Crosswind.h"
#include "common/Failure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace trelkin {
namespace {

TEST(SplitRunwayLists, CountAndValuesInRunwayOrder) {
    struct Case {
        const char* ids;
        const char* lengths;
        const char* surfaces;
        std::vector<std::string> expectedIds; // slots 1..n
        std::vector<std::string> expectedLengths;
        std::vector<std::string> expectedSurfaces;
    };
    const Case cases[] = {
        {"3;09/27;18/36;H1",
         "3;5000;4000;60",
         "3;ASPH;CONC-G;TURF",
         {"09/27", "18/36", "H1"},
         {"5000", "4000", "60"},
         {"ASPH", "CONC-G", "TURF"}},
        {"1;NE/SW", "1;2200", "1; DIRT ", {"NE/SW"}, {"2200"}, {" DIRT "}}, // values keep their blanks
        {"0", "0", "0", {}, {}, {}},                                        // the bare 0 of no runway
        {"2", "2", "2", {}, {}, {}},                                        // no ";" at all
        {";09/27", ";2000", ";ASPH", {}, {}, {}},                           // ";" first
        {"", "", "", {}, {}, {}},
        // the identifications decide the cut: a longer count in another list spills into its first value
        {"2;09/27;18/36", "02;2000;3500", "2;A;B", {"09/27", "18/36"}, {"", "2000;3500"}, {"A", "B"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ids);
        const RunwayList list = splitRunwayLists(c.ids, c.lengths, c.lengths, c.surfaces);
        ASSERT_EQ(list.count, static_cast<int>(c.expectedIds.size()));
        for (int i = 1; i <= list.count; ++i) {
            const auto slot = static_cast<size_t>(i);
            EXPECT_EQ(list.ids[slot], c.expectedIds[slot - 1]);
            EXPECT_EQ(list.lengths[slot], c.expectedLengths[slot - 1]);
            EXPECT_EQ(list.widths[slot], c.expectedLengths[slot - 1]);
            EXPECT_EQ(list.surfaces[slot], c.expectedSurfaces[slot - 1]);
        }
        EXPECT_EQ(list.ids[static_cast<size_t>(list.count) + 1], ""); // slot 1 of no runway reads as ""
    }
}

TEST(SplitRunwayLists, TwentyFiveRunwaysFitAndMoreDoNot) {
    std::string ids = "25", lengths = "25";
    for (int i = 1; i <= 25; ++i) {
        ids += ";" + std::to_string(i) + "/X";
        lengths += ";" + std::to_string(1000 + i);
    }
    const RunwayList list = splitRunwayLists(ids, lengths, lengths, lengths);
    EXPECT_EQ(list.count, 25);
    EXPECT_EQ(list.ids[25], "25/X");
    EXPECT_EQ(list.lengths[1], "1001");
    EXPECT_THROW(splitRunwayLists("26;" + ids.substr(3), lengths, lengths, lengths), Failure);
}

TEST(SplitRunwayLists, FailsWhenAListIsShorterThanItsCount) {
    EXPECT_THROW(splitRunwayLists("3;09/27;18/36", "3;1;2;3", "3;1;2;3", "3;1;2;3"), Failure);
    EXPECT_THROW(splitRunwayLists("2;09/27;18/36", "2;1;2", "2;1", "2;1;2"), Failure); // widths short
    EXPECT_THROW(splitRunwayLists("X;09/27", "1;1", "1;1", "1;1"), Failure);           // count not a number
    EXPECT_THROW(splitRunwayLists("09/27;18/36", "2000;3500", "1;1", "1;1"), Failure); // count left out
    EXPECT_THROW(splitRunwayLists("1.5;09/27", "1;1", "1;1", "1;1"), Failure);
}

TEST(LongestRunway, FirstOfTheGreatestLengths) {
    struct Case {
        const char* lengths;
        int slot;
    };
    const Case cases[] = {
        {"3;5000;4000;60", 1},
        {"3;4000;5000;5000", 2}, // equal longest: the first
        {"2;0;0", 1},            // none above 0
        {"2;900;10000", 2},      // compared as numbers, not as texts
        {"0", 1},                // no runway
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lengths);
        const std::string ids = std::string(c.lengths); // same count, any values
        EXPECT_EQ(longestRunway(splitRunwayLists(ids, c.lengths, ids, ids)), c.slot);
    }
    EXPECT_THROW(longestRunway(splitRunwayLists("2;A/B;C/D", "2;5000;", "2;1;2", "2;1;2")), Failure);
}

TEST(RunwayEndHeading, FromCompassWordOrNumber) {
    struct Case {
        const char* id;
        double heading;
    };
    const Case cases[] = {
        {"SW/NE", 225}, {"W/E", 270},     {"N/S", 360},   {"NE/SW", 45},    {"E/W", 90},
        {"SE/NW", 135}, {"S/N", 180},     {"NW/SE", 315}, {"18L/36R", 180}, {"09/27", 90},
        {"4/22", 40},   {" 36 /18", 360}, {"H1", 0},      {"/09", 0},       {"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_DOUBLE_EQ(runwayEndHeading(c.id), c.heading);
    }
    for (const char* bad : {"4L/22R", "ALL/WAY", " /09"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(runwayEndHeading(bad), Failure);
    }
}

TEST(RunwayNumber, WhatTheSurfaceCalculationsAreHanded) {
    using std::nullopt;
    struct Case {
        const char* id;
        std::optional<std::string> number;
    };
    const Case cases[] = {
        {"18L/36R", "18"},
        {"17C/35C", "17"},
        {"9/27", "9"},
        {"04/22", "04"},
        {"4L/22R", "4"},
        {" 36 /18", "36"},
        // Letters for water, ultralights, gliders and the like go as the sides do.
        {"18W/36W", "18"},
        {"08G/26G", "08"},
        // An end written in degrees is read as the heading reads it: its first two digits.
        {"176/356", "17"},
        {"009/189", "00"},
        // Compass words give the runway number of their heading.
        {"N/S", "36"},
        {"E/W", "09"},
        {"S/N", "18"},
        {"W/E", "27"},
        {"NE/SW", "05"},
        {"SE/NW", "14"},
        {"SW/NE", "23"},
        {"NW/SE", "32"},
        // No direction: no number, rather than a piece of the name.
        {"ALL/WAY", nullopt},
        {"H1", nullopt},
        {"36", nullopt},
        {"/09", nullopt},
        {" /09", nullopt},
        {"NNE/SSW", nullopt},
        {"", nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const std::optional<std::string> number = runwayNumber(c.id);
        EXPECT_EQ(number, c.number);
        if (!number) continue;
        // The crosswind calculation reads it, and it points the way the runway is drawn.
        const CrosswindBoxes shown = crosswindComponent(*number, "27", "10");
        if (const auto heading = readableRunwayHeading(c.id)) {
            EXPECT_LE(std::fabs(std::stod(shown.runway) - *heading), 5) << shown.runway;
        }
    }
}

} // namespace
} // namespace trelkin
