/*
 * Tests runwayNumberFromLine, which reads one line of an airport's detail text and reports what
 * that line hands to the surface calculations. After "Elevation =" it hands the trimmed elevation;
 * after "Rwy =" it hands the number of the runway's first end, or an empty runway when the runway
 * names no direction. Either marker also marks the line as one that opens the calculation, and
 * lines with neither marker hand nothing. runwayNumberOfLine is checked only for the lines it
 * refuses with Failure.
 */
#include "common/SurfaceLine.h"

#include "common/Failure.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace trelkin {
namespace {

TEST(RunwayNumberFromLine, WhatEachLineHandsOver) {
    using std::nullopt;
    struct Case {
        const char* line;
        std::optional<std::string> elevation;
        std::optional<std::string> runway;
        bool opens;
    };
    const Case cases[] = {
        {"    Elevation = 4740", "4740", nullopt, true},
        {"  Elevation =   12  ", "12", nullopt, true},
        {"Rwy = 18R/36L  Length = 5000  Width = 100  ASPH", nullopt, "18", true},
        {"Rwy = 18L/36R", nullopt, "18", true},
        {"Rwy = 09/27", nullopt, "09", true},
        {"Rwy = NE/SW  Length = 2200", nullopt, "05", true},
        {"Rwy = 17C/35C", nullopt, "17", true}, // the centre parallel gives its number too
        {"Rwy = 9/27", nullopt, "9", true},
        // A runway that names no direction opens with an empty runway box, whatever the
        // rest of the line holds.
        {"Rwy = ALL/WAY  Length = 12000  Width = 1000  WATER", nullopt, "", true},
        {"Rwy = H1  Length = 60  Width = 60  CONC", nullopt, "", true},
        {"    Rwy = H1  Rwy - L = 60  TURF/GRVL", nullopt, "", true},
        // Markers are case-sensitive and need their " =".
        {"rwy = 18/36", nullopt, nullopt, false},
        {"Rwy 18/36", nullopt, nullopt, false},
        {"elevation = 4740", nullopt, nullopt, false},
        {"  City = BOISE    Name = BOISE AIR TERMINAL/GOWEN FIELD", nullopt, nullopt, false},
        {"", nullopt, nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The three outputs are checked together because a line can open with an elevation but no
        // runway, or the reverse.
        const SurfaceLine read = runwayNumberFromLine(c.line);
        EXPECT_EQ(read.elevation, c.elevation);
        EXPECT_EQ(read.runway, c.runway);
        EXPECT_EQ(read.opens, c.opens);
    }
}

TEST(RunwayNumberFromLine, ALineWithBothMarkersHandsBoth) {
    const SurfaceLine read = runwayNumberFromLine("Elevation = 100 Rwy = H1");
    // The elevation is not cut at the next marker, yet the runway is still found from "Rwy = H1",
    // which gives an empty runway.
    EXPECT_EQ(read.elevation, "100 Rwy = H1"); // everything after the first "="
    EXPECT_EQ(read.runway, "");
    EXPECT_TRUE(read.opens);
}

TEST(RunwayNumberOfLine, ASlashBeforeTheMarkerIsNoRunwayLine) {
    // A slash that stands before the "Rwy =" marker, a missing marker, and a marker without its "
    // =" are all refused.
    EXPECT_THROW(runwayNumberOfLine("A/B Rwy = 18"), Failure);
    EXPECT_THROW(runwayNumberOfLine("no marker 18/36"), Failure);
    EXPECT_THROW(runwayNumberOfLine("Rwy 18/36"), Failure);
}

} // namespace
} // namespace trelkin
