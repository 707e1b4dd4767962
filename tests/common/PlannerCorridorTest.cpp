/*
 * Tests the planner's corridor geometry and its track-file rules. placeInCorridor turns a point's
 * course and distance from the departure into an along-track position and a cross-track offset on
 * a CorridorFrame built from route course, route length, edge distance and side sign.
 * withinTrackFiles and the distance-band functions decide which points reach the files and which
 * band each falls in. RunwaySummary condenses an airport's semicolon lists into a
 * "paved;length;identification" text. The track record types are written as quoted,
 * comma-separated CRLF lines and read back through ItemReader.
 */
#include "crosscountry/planner/Corridor.h"
#include "crosscountry/planner/TrackFiles.h"

#include "common/Failure.h"

#include <gtest/gtest.h>

#include <string>

namespace trelkin::planner {
namespace {

TEST(Corridor, PlacesPointsOnTheTrackFrame) {
    // Both frames have a 100 route and an edge at 25. The side sign is 1 going east and -1 going
    // west, so a point north of the track gets a negative offset on either heading.
    const CorridorFrame eastBound{90, 100, 25, 1};
    const CorridorFrame westBound{270, 100, 25, -1};
    struct Case {
        const char* what;
        CorridorFrame frame;
        double course, distance;
        bool inside, onPlot;
        double along, offset;
    };
    // The wrap case runs as follows. A course of 350 against a frame course of 10 is 20 degrees to
    // the left. That gives an along value of 50 cos 20 = 46.9846 and a cross value of 50 sin 20 =
    // 17.1010, negative because the point lies north.
    const Case cases[] = {
        {"north of an east-bound track stands above it", eastBound, 0, 24.9, true, true, 0, -24.9},
        {"north of a west-bound track stands above it too", westBound, 0, 24.9, true, true, 0, -24.9},
        {"south of a west-bound track stands below", westBound, 180, 10, true, true, 0, 10},
        {"exactly at the corridor's edge is outside", eastBound, 0, 25, false, false, 0, -25},
        {"ahead on the course line", eastBound, 90, 60, true, true, 60, 0},
        {"just behind the departure is drawn", eastBound, 270, 4.9, true, true, -4.9, 0},
        {"5 behind the departure is not", eastBound, 270, 5, true, false, -5, 0},
        {"the departure itself", eastBound, 0, 0, true, true, 0, 0},
        {"a course across north wraps", CorridorFrame{10, 100, 25, 1}, 350, 50, true, true, 46.9846, -17.1010},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // onPlot also needs the point to be less than 5 behind the departure, so an along value of
        // -4.9 is drawn and -5 is not, while inside stays true for both.
        const CorridorPlace place = placeInCorridor(c.frame, c.course, c.distance);
        EXPECT_EQ(place.inside, c.inside);
        EXPECT_EQ(place.onPlot(), c.onPlot);
        EXPECT_NEAR(place.alongTrack, c.along, 1e-4);
        EXPECT_NEAR(place.crossTrackOffset, c.offset, 1e-4);
    }
}

TEST(Corridor, TheAngleToTheCourseIsTakenInSinglePrecision) {
    // 89.9999999 degrees is 90 in single precision: the point stands exactly abeam the
    // departure, where in double it would be 1.7e-6 ahead.
    const CorridorPlace place = placeInCorridor(CorridorFrame{89.9999999, 100, 2000, 1}, 0, 1000);
    // The 1e-12 tolerance rejects the double-precision result of about 1000 cos(89.9999999) =
    // 1.7e-6, so it only passes if the angle is rounded to float first.
    EXPECT_NEAR(place.alongTrack, 0, 1e-12);
}

TEST(Corridor, SideSignFollowsTheDestinationsLongitude) {
    // West longitudes are positive degrees, so going from 100 to 98 means flying east. The sign is
    // 1 in that case and also when both longitudes are equal.
    EXPECT_EQ(sideSign(100, 98), 1.0);  // east-bound
    EXPECT_EQ(sideSign(98, 100), -1.0); // west-bound
    EXPECT_EQ(sideSign(98, 98), 1.0);   // due north or south
}

TEST(Corridor, TrackFilesHoldPointsWithinOnePointThreeRoutes) {
    struct Case {
        const char* what;
        double route, distance;
        bool kept;
    };
    // The limit is strict: points are kept while the distance is below 1.3 times the route, so
    // with a 100 route, 129.99 stays and 130 goes.
    const Case cases[] = {
        {"well inside", 100, 50, true},
        {"just short of the limit", 100, 129.99, true},
        {"at the limit", 100, 130, false},
        // Both sides in single precision: 100.000001 and 130.0000005 are 100 and 130.
        {"at the limit in single precision", 100.000001, 130.0000005, false},
        {"a route to the departure itself keeps the departure", 0, 0, true},
        {"and nothing else", 0, 0.5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the route length in the frame matters here; the course, edge and side values are
        // fixed.
        EXPECT_EQ(withinTrackFiles(CorridorFrame{90, c.route, 25, 1}, c.distance), c.kept);
    }
}

TEST(DistanceBands, CountAndMembership) {
    // The count is Int(1.3 x route / 25) + 1. For 100 that is Int(5.2) + 1 = 6, for 96.15 it is
    // Int(4.9998) + 1 = 5, and for 0 it is 1.
    EXPECT_EQ(distanceBandCount(0), 1);   // one band for a route to the departure itself
    EXPECT_EQ(distanceBandCount(100), 6); // 0 to 150 covers 1.3 x 100
    EXPECT_EQ(distanceBandCount(96.15), 5);
    EXPECT_TRUE(inDistanceBand(0, 0));
    // inDistanceBand takes the distance first and the band's lower bound second. A band runs from
    // its bound up to, but not including, the next multiple of 25.
    EXPECT_TRUE(inDistanceBand(25, 25)); // the lower bound belongs to the band
    EXPECT_FALSE(inDistanceBand(25, 0));
    EXPECT_TRUE(inDistanceBand(24.9999999, 25)); // 25 in single precision
}

// The width list reuses the length list because no case here depends on widths.
AirportRecord airport(const char* ids, const char* lengths, const char* surfaces) {
    AirportRecord a;
    a.identifier = "AB1";
    a.runwayIds = ids;
    a.runwayLengths = lengths;
    a.runwayWidths = lengths;
    a.runwaySurfaces = surfaces;
    return a;
}

TEST(RunwaySummary, LongestRunwayAndHardSurface) {
    struct Case {
        const char* ids;
        const char* lengths;
        const char* surfaces;
        const char* summary;
    };
    // The length and identification come from the longest runway, and the first one wins a tie.
    // When no length is above 0, runway 1 is used. In these cases the leading flag is 1 only where
    // the surface text holds ASPH or CONC in capitals.
    const Case cases[] = {
        {"2;09/27;18/36", "2;3000;5000", "2;TURF;ASPH-G", "1;5000;18/36"},
        {"2;09/27;18/36", "2;5000;5000", "2;CONC;TURF", "1;5000;09/27"}, // equal lengths: the first
        {"1;09/27", "1;3000", "1;asph", "0;3000;09/27"},                 // the surface words in capitals only
        {"2;09/27;H1", "2;0;0", "2;DIRT;GRVL", "0;0;09/27"},             // no length above 0: runway 1
        {"1;NE/SW", "1;2200", "1;TURF-ASPH", "1;2200;NE/SW"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ids);
        EXPECT_EQ(RunwaySummary::of(airport(c.ids, c.lengths, c.surfaces)).text(), c.summary);
    }
}

TEST(RunwaySummary, TakenApartAtItsFirstTwoSeparators) {
    // parse splits only at the first two semicolons. A text with fewer than two throws at once. A
    // non-numeric length throws only when lengthFeet reads it, and an empty length reads as 0.
    const RunwaySummary s = RunwaySummary::parse("1;5000;18/36");
    EXPECT_TRUE(s.paved());
    EXPECT_EQ(s.lengthFeet(), 5000);
    EXPECT_EQ(s.identification, "18/36");
    EXPECT_FALSE(RunwaySummary::parse("0;;").paved());
    EXPECT_EQ(RunwaySummary::parse("0;;").lengthFeet(), 0);
    EXPECT_THROW(RunwaySummary::parse("1;5000"), Failure);
    EXPECT_THROW(RunwaySummary::parse("1;long;18/36").lengthFeet(), Failure);
}

TEST(RunwaySummary, OnlyListsWithACountAreKept) {
    // A count followed by a separator is what qualifies. A list with no leading count, an empty
    // count, or a bare 0 is refused.
    EXPECT_TRUE(hasRunwayCount(airport("1;09/27", "", "")));
    EXPECT_TRUE(hasRunwayCount(airport("12;09/27", "", "")));
    EXPECT_FALSE(hasRunwayCount(airport("09/27", "", "")));
    EXPECT_FALSE(hasRunwayCount(airport(";09/27", "", "")));
    EXPECT_FALSE(hasRunwayCount(airport("0", "", ""))); // the bare 0 of an airport without runways
}

TEST(TrackRecords, WrittenAndReadBack) {
    const TrackAirportPlotRecord plot{"AB1", "1;5000;18/36", 12.5, -3.25, "12E", "4744"};
    // Text fields are quoted, numbers are written bare, and every record ends in CRLF.
    EXPECT_EQ(plot.line(), "\"AB1\",\"1;5000;18/36\",12.5,-3.25,\"12E\",\"4744\"\r\n");
    // Each read consumes one line from the reader, so two concatenated lines yield two records in
    // order.
    ItemReader plotItems(plot.line() + plot.line());
    const auto back = TrackAirportPlotRecord::read(plotItems);
    EXPECT_EQ(back.runwaySummary, "1;5000;18/36");
    EXPECT_EQ(back.crossTrackOffset, -3.25);
    EXPECT_EQ(TrackAirportPlotRecord::read(plotItems).elevation, "4744");

    const TrackNavAidPlotRecord nav{"AB", "NDB", "", 0.1, 2, "5W"};
    EXPECT_EQ(nav.line(), "\"AB\",\"NDB\",\"\",0.1,2,\"5W\"\r\n");

    // The list record is the database line as read with the course and distance after it.
    const std::string databaseLine = "\"AB1\",\"IDAHO\",\"BOISE\",\"FIELD\",\"43-34-07.6400N\",\"116-13-22.4310W\","
                                     "\"2871\",\"12E\",\"1;10/28\",\"1;10000\",\"1;150\",\"1;ASPH\"\r\n";
    ItemReader databaseItems(databaseLine);
    TrackAirportListRecord list{AirportRecord::read(databaseItems), 90.25, 12.5};
    // The list record repeats the database fields unchanged and then appends true course and
    // distance before the CRLF.
    EXPECT_EQ(list.line(), databaseLine.substr(0, databaseLine.size() - 2) + ",90.25,12.5\r\n");
    ItemReader listItems(list.line());
    EXPECT_EQ(TrackAirportListRecord::read(listItems).distance, 12.5);

    // The distance is kept as text so its digits survive a round trip exactly. placeOf joins
    // state, city and facility with two spaces.
    const RefuelCandidateRecord gas{"AB1", "312.123456789012", RefuelCandidateRecord::placeOf(list.airport)};
    EXPECT_EQ(gas.line(), "\"AB1\",312.123456789012,\"IDAHO  BOISE  FIELD\"\r\n");
    ItemReader gasItems(gas.line());
    const auto gasBack = RefuelCandidateRecord::read(gasItems);
    EXPECT_EQ(gasBack.distance, "312.123456789012");
    // distanceValue converts the text to float, so the comparison is made against a float literal.
    EXPECT_EQ(gasBack.distanceValue(), 312.123456789012f);
}

} // namespace
} // namespace trelkin::planner
