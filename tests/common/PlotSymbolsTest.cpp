/*
 * Checks the plot-symbol builders by turning each returned PlotCommands list into short text lines
 * and comparing them with expected scripts. The helper n prints numbers to four decimals without
 * trailing zeros. The helper lines maps every command kind to one readable line, adding a colour
 * only where a command carries its own. The tests cover the track-relative angle, the airport
 * symbol and its labels, and the navigation-aid symbols for the track plot, the first plot and the
 * data map. FirstPlotNavAids keeps state between calls, so its checks depend on the order in which
 * symbols are drawn.
 */
#include "common/PlotSymbols.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

namespace trelkin::symbols {
namespace {

// Degrees to radians; the expected angles below are written in degrees and scaled by this before
// comparing.
constexpr double kDegree = std::numbers::pi / 180;

// Commands as short readable lines; numbers to four decimals.
std::string n(double v) {
    char buffer[32];
    // Values closer to zero than half the last printed digit become plain zero, so a rounding
    // residue such as -0.00001 prints as "0" rather than "-0.0000".
    std::snprintf(buffer, sizeof buffer, "%.4f", std::fabs(v) < 5e-5 ? 0.0 : v);
    std::string s = buffer;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

// Gives one line per command in the same order, so the expected vectors also pin the count and
// order of drawing steps.
std::vector<std::string> lines(const PlotCommands& commands) {
    using Op = PlotCommand::Op;
    std::vector<std::string> out;
    for (const PlotCommand& c : commands) {
        // The colour suffix appears only when a shape carries a colour other than
        // PlotCommand::kForeColor, so "circle 10,5 r0.5 c4" marks an explicit colour and a bare
        // circle uses the current fore colour.
        const std::string colour = c.color == PlotCommand::kForeColor ? "" : " c" + std::to_string(c.color);
        switch (c.op) {
        case Op::ForeColor: out.push_back("fore " + std::to_string(c.value)); break;
        case Op::FillColor: out.push_back("fillcolour " + std::to_string(c.value)); break;
        case Op::FillStyle: out.push_back(c.fill == Fill::Solid ? "fill solid" : "fill none"); break;
        case Op::LineStyle:
            out.push_back(c.stroke == Stroke::Solid ? "solid" : c.stroke == Stroke::Dash ? "dash" : "dot");
            break;
        case Op::DrawWidth: out.push_back("width " + std::to_string(c.value)); break;
        case Op::XorPen: out.push_back(c.value ? "xor" : "normal"); break;
        case Op::MoveTo: out.push_back("at " + n(c.x1) + "," + n(c.y1)); break;
        case Op::Circle:
            // The aspect is shown only when it differs from 1, which keeps plain circles short and
            // marks the fan marker's flattened ellipse.
            out.push_back("circle " + n(c.x1) + "," + n(c.y1) + " r" + n(c.radius) +
                          (c.aspect == 1 ? "" : " aspect " + n(c.aspect)) + colour);
            break;
        case Op::Line: out.push_back("line " + n(c.x1) + "," + n(c.y1) + " " + n(c.x2) + "," + n(c.y2) + colour); break;
        case Op::Box: out.push_back("box " + n(c.x1) + "," + n(c.y1) + " " + n(c.x2) + "," + n(c.y2) + colour); break;
        case Op::FontSize: out.push_back("size " + std::to_string(c.value)); break;
        case Op::Print: out.push_back("print " + c.text); break;
        }
    }
    return out;
}

using Lines = std::vector<std::string>;

TEST(TrackRelativeAngle, BearingsOnTheTrackFrame) {
    struct Case {
        double bearing, course, degrees;
    };
    // Each case gives bearing, course and expected angle in degrees; the result is compared in
    // radians.
    const Case cases[] = {
        {360, 90, -90},                   // a north-south runway on an east-bound track stands upright
        {90, 90, 0},                      // along the course
        {270, 90, 0},                     // against it
        {130, 90, -40},                   // 13/31 descends to the right
        {16, 90, 74},                     // a north tick with 16E leans 16 degrees towards the destination
        {0, 90, 90},                      // 90 - bearing is 0: the positive sign
        {45, 0, 45},     {200, 180, -20}, // the sign follows 90 - bearing, not the side of the course
        {160, 180, -20}, {80, 100, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.bearing) + " on " + std::to_string(c.course));
        EXPECT_NEAR(trackRelativeAngle(c.bearing, c.course), c.degrees * kDegree, 1e-9);
    }
}

// The expected radii fit 0.75 per 5280 ft of runway with a floor of 0.7: 9000 * 0.75 / 5280 =
// 1.2784, and 4928 gives exactly 0.7, so the floor takes over for anything shorter.
TEST(AirportSymbol, RadiusFollowsTheRunwayWithAFloor) {
    EXPECT_DOUBLE_EQ(airportRadius(3000), 0.7);
    EXPECT_DOUBLE_EQ(airportRadius(4928), 0.7);
    EXPECT_DOUBLE_EQ(airportRadius(5280), 0.75);
    EXPECT_NEAR(airportRadius(9000), 1.2784, 1e-4);
}

TEST(AirportSymbol, PavedUnpavedAndLongRunways) {
    struct Case {
        const char* what;
        bool paved;
        double length;
        const char* runway;
        Lines expected;
    };
    // With course 90 and no variation, a 09/27 runway lies along the track, so the bar runs
    // horizontally from x - r to x + r. At 7999 ft, r = 1.1362, giving 48.8638 to 51.1362.
    // Reaching 8000 ft swaps the fill and bar colours.
    const Case cases[] = {
        {"paved below 8000 ft: cyan fill, white bar",
         true,
         7999,
         "09/27",
         {"fore 4", "fill solid", "width 3", "fillcolour 3", "circle 50,20 r1.1362", "fore 15", "width 2",
          "line 48.8638,20 51.1362,20", "fore 4"}},
        {"paved from 8000 ft: white fill, black bar",
         true,
         8000,
         "09/27",
         {"fore 4", "fill solid", "width 3", "fillcolour 15", "circle 50,20 r1.1364", "fore 0", "width 2",
          "line 48.8636,20 51.1364,20", "fore 4"}},
        {"upright bar for 36/18 on an east-bound course",
         true,
         3000,
         "36/18",
         {"fore 4", "fill solid", "width 3", "fillcolour 3", "circle 50,20 r0.7", "fore 15", "width 2",
          "line 50,19.3 50,20.7", "fore 4"}},
        {"unpaved: open ring, no bar",
         false,
         8000,
         "09/27",
         {"fore 4", "width 2", "fill none", "circle 50,20 r1.1364"}},
        {"a designation without a heading: no bar",
         true,
         3000,
         "ALL/WAY",
         {"fore 4", "fill solid", "width 3", "fillcolour 3", "circle 50,20 r0.7", "fore 15", "width 2", "fore 4"}},
        {"a runway number with a letter in the wrong place",
         true,
         3000,
         "4L/22R",
         {"fore 4", "fill solid", "width 3", "fillcolour 3", "circle 50,20 r0.7", "fore 15", "width 2", "fore 4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case is drawn at 50,20 with no variation on an east-bound course; only paving,
        // length and runway designation change.
        EXPECT_EQ(lines(airportSymbol(50, 20, c.paved, c.length, c.runway, 0, 90)), c.expected);
    }
}

TEST(AirportSymbol, TheVariationTurnsTheBar) {
    // 09/27 with 40E on an east-bound course: bearing 130, drawn at -40 degrees, the bar
    // descending to the right (y grows downwards).
    const auto commands = airportSymbol(0, 0, true, 5280, "09/27", 40, 90);
    // Index 7 is the bar in the paved sequence: fore, fill, width, fill colour, circle, fore,
    // width, then the line.
    const PlotCommand& bar = commands[7];
    ASSERT_EQ(bar.op, PlotCommand::Op::Line);
    // The bar ends at the radius, 0.75 for 5280 ft; a -40 degree angle gives a positive y because
    // y grows downwards.
    EXPECT_NEAR(bar.x2, 0.75 * std::cos(40 * kDegree), 1e-9);
    EXPECT_NEAR(bar.y2, 0.75 * std::sin(40 * kDegree), 1e-9);
}

TEST(AirportLabel, PlaceAndColourByRunwayLengthAndView) {
    // Below 8000 ft the label sits 1.5 right and 1 up in colour 3; from 8000 ft it moves 5 left
    // and 5 up in colour 0.
    EXPECT_EQ(lines(trackPlotAirportLabel(50, 20, 7999, "AB1")), (Lines{"fore 3", "at 51.5,19", "print AB1"}));
    EXPECT_EQ(lines(trackPlotAirportLabel(50, 20, 8000, "AB1")), (Lines{"fore 0", "at 45,15", "print AB1"}));
    // Magnifier: offset by the radius (9000 ft gives 1.28); unpaved stays cyan.
    EXPECT_EQ(lines(magnifierAirportLabel(50, 20, true, 9000, "AB1")),
              (Lines{"fore 0", "at 48.7216,18.7216", "print AB1"}));
    // In these cases the offset direction follows the length: up-left by the radius at 9000 ft,
    // down-right by 0.7 at 3000 ft. Colour 0 needs both paving and length.
    EXPECT_EQ(lines(magnifierAirportLabel(50, 20, false, 9000, "AB1")),
              (Lines{"fore 3", "at 48.7216,18.7216", "print AB1"}));
    EXPECT_EQ(lines(magnifierAirportLabel(50, 20, true, 3000, "AB1")), (Lines{"fore 3", "at 50.7,20.7", "print AB1"}));
}

TEST(NavAidSymbol, EachKindOfNavigationAid) {
    // An NDB is a solid centre dot of radius 0.25 and nine dotted rings from 0.5 to 2.5 in steps
    // of 0.25, labelled 2.5 right and 2.5 up with the pen in xor mode.
    const Lines ndb = {"width 1",
                       "fill solid",
                       "dash",
                       "fore 12",
                       "circle 10,5 r0.25",
                       "fill none",
                       "dot",
                       "circle 10,5 r0.5",
                       "circle 10,5 r0.75",
                       "circle 10,5 r1",
                       "circle 10,5 r1.25",
                       "circle 10,5 r1.5",
                       "circle 10,5 r1.75",
                       "circle 10,5 r2",
                       "circle 10,5 r2.25",
                       "circle 10,5 r2.5",
                       "xor",
                       "at 12.5,2.5",
                       "print AB 365",
                       "normal"};
    // Course 90 and no variation: the north tick points up, stretched to 6 across the track.
    const Lines vor = {"fore 1",         "fill solid", "circle 10,5 r0.25",
                       "fill none",      "solid",      "width 2",
                       "circle 10,5 r3", "xor",        "at 13,2",
                       "print AB 365",   "width 3",    "line 10,5 10,-1 c15",
                       "fore 4",         "width 2",    "normal"};
    // A TACAN differs from a VOR only in its label, placed 3 to the right at the symbol's own
    // height; index 8 is the label position.
    Lines tacan = vor;
    tacan[8] = "at 13,5";
    // A fan marker is an ellipse of radius 4 with aspect 0.1429, labelled 4 to the right.
    const Lines fan = {"width 1", "dash",    "fillcolour 9", "fore 9", "fill solid", "circle 10,5 r4 aspect 0.1429",
                       "xor",     "at 14,5", "print AB 365", "normal"};
    // A fan marker with a frequency is followed by the full VOR-family sequence.
    Lines fanWithVor = fan;
    fanWithVor.insert(fanWithVor.end(), vor.begin(), vor.end());
    // Without a frequency the label still prints the identifier and a blank; index 8 is the print
    // command.
    Lines fanWithoutFrequency = fan;
    fanWithoutFrequency[8] = "print AB ";

    struct Case {
        const char* type;
        const char* frequency;
        Lines expected;
    };
    // Lower-case "ndb" and types such as "MARINE NDB" draw the NDB. VOT and a VOR without a
    // frequency produce no commands at all.
    const Case cases[] = {
        {"NDB", "365", ndb},        {"ndb", "365", ndb},
        {"NDB/DME", "365", ndb},    {"MARINE NDB", "365", ndb},
        {"VOT", "365", {}},         {"VOT/DME", "365", vor},
        {"VORTAC", "365", vor},     {"VOR/DME", "365", vor},
        {"TACAN", "365", tacan},    {"VOR", "", {}},
        {"FAN", "365", fanWithVor}, {"FAN MARKER", "", fanWithoutFrequency},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " '" + c.frequency + "'");
        EXPECT_EQ(lines(navAidSymbol(10, 5, "AB", c.type, c.frequency, 0, 90, NorthTick::StretchedAcross)), c.expected);
    }
}

TEST(NavAidSymbol, NorthTickFollowsTheVariation) {
    struct Case {
        double variation, course;
        NorthTick tick;
        double angle, length;
    };
    const Case cases[] = {
        {16, 90, NorthTick::StretchedAcross, 74, 3 + 3 * std::sin(74 * kDegree)},
        {16, 90, NorthTick::Fixed, 74, 3},
        {0, 0, NorthTick::StretchedAcross, 0, 3}, // along a north-bound track
    };
    for (const Case& c : cases) {
        const auto commands = navAidSymbol(0, 0, "V", "VOR", "110.0", c.variation, c.course, c.tick);
        // Index 11 is the north tick in the VOR sequence, right after the width 3 change.
        const PlotCommand& tick = commands[11];
        ASSERT_EQ(tick.op, PlotCommand::Op::Line);
        // The stretched tick is 3 + 3 sin(angle) long, so it is 3 along the track and 6 across it,
        // matching the 10,5 to 10,-1 tick above. The y end is negated because y grows downwards.
        EXPECT_NEAR(tick.x2, c.length * std::cos(c.angle * kDegree), 1e-9);
        EXPECT_NEAR(tick.y2, -c.length * std::sin(c.angle * kDegree), 1e-9);
    }
}

TEST(FirstPlot, PlainSymbolsWithAlternatingLabels) {
    // The label is cut to fifteen characters and placed 1.5 right and 1.5 up of a radius 0.5
    // circle in colour 4.
    EXPECT_EQ(lines(firstPlotAirport(10, 5, "ABCDEFGHIJKLMNOPQ")),
              (Lines{"fill none", "circle 10,5 r0.5 c4", "fore 3", "at 11.5,3.5", "print ABCDEFGHIJKLMNO"}));

    // The object remembers which side the last NDB and the last VOR-family label took, so these
    // calls must run in this order.
    FirstPlotNavAids plot;
    // NDB labels above, then below, then above again; VOR labels alternate on their own.
    EXPECT_EQ(lines(plot.symbol(10, 5, "N1", "NDB", "300")),
              (Lines{"fore 1", "fill solid", "fillcolour 12", "circle 10,5 r1 c12", "at 10,-1", "print N1 300"}));
    EXPECT_EQ(lines(plot.symbol(20, 5, "V1", "VORTAC", "113.1")),
              (Lines{"fore 1", "fill none", "circle 20,5 r3.5 c1", "at 17,-3", "print V1 113.1"}));
    // The second NDB label goes 6 below (y 11) after the first went 6 above (y -1).
    EXPECT_EQ(lines(plot.symbol(30, 5, "N2", "NDB", "310")).at(4), "at 30,11");
    // VOT, and DME further down, draw nothing beyond setting the fore colour.
    EXPECT_EQ(lines(plot.symbol(40, 5, "T1", "VOT", "108.2")), (Lines{"fore 1"}));
    EXPECT_EQ(lines(plot.symbol(50, 5, "D1", "DME", "")), (Lines{"fore 1"}));
    EXPECT_EQ(
        lines(plot.symbol(60, 5, "F1", "FAN", "")),
        (Lines{"fore 1", "fill solid", "fillcolour 9", "circle 60,5 r4 aspect 0.1429 c9", "at 60,7", "print F1 "}));
    // A fan marker with a frequency also gets the VOR-family circle, on the next VOR side.
    const Lines fan = lines(plot.symbol(70, 5, "F2", "FAN", "75"));
    // The fan's own commands and label come first, then fill none, the radius 3.5 circle and a
    // second label: ten lines in all.
    EXPECT_EQ(fan.size(), 10u);
    EXPECT_EQ(fan.at(6), "fill none");
    // 67,13 is 3 left and 8 below: the first VOR label went above, so this second VOR-family label
    // goes below.
    EXPECT_EQ(fan.at(8), "at 67,13");
    EXPECT_EQ(fan.back(), "print F2 75");
    // The third NDB label returns above, unaffected by the VOR and fan calls in between.
    EXPECT_EQ(lines(plot.symbol(80, 5, "N3", "NDB", "320")).at(4), "at 80,-1");
}

TEST(DataMapSymbols, TheCentreAndTheOtherAirports) {
    // Map of 50 miles: the centre at 55. The small circles take whatever fill colour is
    // current (the centre's brown), so they set none of their own.
    EXPECT_EQ(lines(dataMapCentreAirport(55, "ATLANTA")),
              (Lines{"fillcolour 6", "circle 55,55 r2 c2", "fore 0", "size 6", "at 58,58", "print ATLANTA"}));
    // The label is cut to fifteen characters, trailing blank included, and placed 3 to the right
    // in font size 5.
    EXPECT_EQ(lines(dataMapAirport(40, 30, "PEACHTREE CITY GA")),
              (Lines{"fore 4", "size 5", "circle 40,30 r0.5", "at 43,30", "print PEACHTREE CITY "}));
}

// The expected NDB matches the track-plot one with fore 1 and solid added before it and a return
// to solid after it.
TEST(DataMapSymbols, EachKindOfNavigationAid) {
    // The NDB's centre dot keeps the fill colour the previous symbol left: no fill colour
    // of its own.
    const Lines ndb = {"fore 1",
                       "solid",
                       "width 1",
                       "fill solid",
                       "dash",
                       "fore 12",
                       "circle 10,20 r0.25",
                       "fill none",
                       "dot",
                       "circle 10,20 r0.5",
                       "circle 10,20 r0.75",
                       "circle 10,20 r1",
                       "circle 10,20 r1.25",
                       "circle 10,20 r1.5",
                       "circle 10,20 r1.75",
                       "circle 10,20 r2",
                       "circle 10,20 r2.25",
                       "circle 10,20 r2.5",
                       "xor",
                       "at 12.5,17.5",
                       "print AB 365",
                       "normal",
                       "solid"};
    const Lines family = {"fill solid", "fillcolour 1",    "fore 1",          "box 9.5,20.5 11,22",
                          "fill none",  "circle 10,20 r7", "line 10,20 10,13"};
    // Each expected data-map sequence here starts with fore 1 and solid; the lambda adds the
    // shared body and the two label lines that differ between cases.
    auto vor = [&](const char* labelAt, const char* label) {
        Lines out = {"fore 1", "solid"};
        out.insert(out.end(), family.begin(), family.end());
        out.push_back(labelAt);
        out.push_back(label);
        return out;
    };
    const Lines fanMarker = {"fore 1", "solid",      "fillcolour 9",
                             "fore 9", "fill solid", "circle 10,20 r4 aspect 0.1429"};
    Lines fanAlone = fanMarker;
    fanAlone.insert(fanAlone.end(), {"at 10,17.5", "print FM "});
    // With a frequency, the fan's own label is followed by the VOR-family body labelled 5 left and
    // 10 up.
    Lines fanWithFrequency = fanMarker;
    fanWithFrequency.insert(fanWithFrequency.end(), {"at 10,17.5", "print FM 75"});
    fanWithFrequency.insert(fanWithFrequency.end(), family.begin(), family.end());
    fanWithFrequency.insert(fanWithFrequency.end(), {"at 5,10", "print FM 75"});

    struct Case {
        const char* id;
        const char* type;
        const char* frequency;
        Lines expected;
    };
    // Here VOT draws the VOR-family symbol, unlike on the track plot, and a VOR with no frequency
    // draws only the two opening commands.
    const Case cases[] = {
        {"AB", "NDB", "365", ndb},
        {"AB", "NDB/DME", "365", ndb},
        {"AB", "ndb", "365", ndb},
        {"AB", "VORTAC", "116.9", vor("at 5,10", "print AB 116.9")}, // above left
        {"AB", "VOR/DME", "116.9", vor("at 5,10", "print AB 116.9")},
        {"AB", "TACAN", "77X", vor("at 11,20", "print AB 77X")}, // to the right
        {"AB", "tacan", "77X", vor("at 5,10", "print AB 77X")},  // only the capital word counts
        {"AB", "VOT", "108.2", vor("at 5,10", "print AB 108.2")},
        {"FM", "FAN MARKER", "", fanAlone},
        {"FM", "FAN", "75", fanWithFrequency},
        {"AB", "VOR", "", {"fore 1", "solid"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " '" + c.frequency + "'");
        // Each aid is drawn at 10,20, and the expected coordinates are built around that point.
        EXPECT_EQ(lines(dataMapNavAid(10, 20, c.id, c.type, c.frequency)), c.expected);
    }
}

} // namespace
} // namespace trelkin::symbols
