/*
 * Tests the steps of one route leg in the order they are used: courseStep turns the typed
 * positions into true course, distance and variation lines; windStep takes the same inputs plus
 * that course step and yields ground speed, correction and time; flightLogRow copies that result
 * into a flight-log row. It also checks that legs that cannot be flown or read throw Failure.
 * Finally it checks that a nav aid's pick-list line reads back to the record it came from, for
 * hand-made records and for every record in the shipped nav_2.dat.
 */
#include "crosscountry/routeplan/RouteLeg.h"
#include "common/Failure.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace trelkin::routeplan {
namespace {

// Due north (360, as pilots name it) from 40N 100W to 41N 100W: one degree of latitude,
// 69 statute miles.
LegInputs northboundLeg() {
    LegInputs in;
    in.departure = {"40", "0", "0", "100", "0", "0"};
    in.arrival = {"41", "0", "0", "100", "0", "0"};
    in.departureName = "DEP";
    in.arrivalName = "ARR";
    // The blanks around the variation are kept on purpose; the course line and the log row both
    // show it trimmed to 8E.
    in.variation = " 8E ";
    in.airspeed = "120";
    in.windDirection = "360";
    in.windSpeed = "20";
    return in;
}

TEST(RouteLegTest, AHeadwindLegGivesItsLinesAndTheRowForTheFlightLog) {
    const LegInputs in = northboundLeg();
    const CourseStep course = courseStep(in);
    EXPECT_EQ(course.lines,
              (std::vector<std::string>{"DEP to ARR", "     True Course = 360", "     Distance (Staute Miles) = 69",
                                        "     Magnetic Variation = 8E"}));

    // 20 knots on the nose are 23 mph: 97 mph over the ground, 42.7 minutes.
    const WindStep wind = windStep(in, course);
    EXPECT_EQ(wind.result.groundSpeed, "97");
    // A wind straight down the course needs no heading correction, so the correction is 0.
    EXPECT_EQ(wind.result.correction, "0");
    // The 42.7 minutes are shown rounded to whole minutes.
    EXPECT_EQ(wind.result.time, "43");
    EXPECT_EQ(wind.lines.back(), " ");

    const flightlog::FlightLogRow row = flightLogRow("DEP", "ARR", wind.result);
    EXPECT_EQ(row.distance, "69");
    EXPECT_EQ(row.variation, "8E");
    EXPECT_EQ(row.groundSpeed, "97");
    // With no wind result, the row has nothing to fill its distance from and leaves it empty.
    EXPECT_EQ(flightLogRow("DEP", "ARR", std::nullopt).distance, "");
}

TEST(RouteLegTest, ALegThatCannotBeFlownOrReadIsRefused) {
    struct Case {
        const char* what;
        // Each case spoils a fresh copy of the good northbound leg, so only the named item differs
        // from the first test.
        void (*spoil)(LegInputs&);
    };
    const Case cases[] = {
        {"no airspeed", [](LegInputs& in) { in.airspeed = "0"; }},
        {"airspeed not a number", [](LegInputs& in) { in.airspeed = "fast"; }},
        {"a crosswind as great as the airspeed",
         [](LegInputs& in) {
             in.windDirection = "90";
             in.windSpeed = "200";
         }},
        {"a headwind that stops the aircraft", [](LegInputs& in) { in.windSpeed = "120"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LegInputs in = northboundLeg();
        c.spoil(in);
        // The course step still succeeds on these spoiled legs; only the wind step refuses them.
        const CourseStep course = courseStep(in);
        EXPECT_THROW(windStep(in, course), Failure);
    }

    LegInputs unreadable = northboundLeg();
    // The minutes hold a letter O in place of a zero, so the course step itself throws.
    unreadable.arrival.latMinutes = "3O";
    EXPECT_THROW(courseStep(unreadable), Failure);
}

TEST(RouteLegTest, PickListLinesReadBackWhatTheyShow) {
    const NavAidPositionRecord navAid{"ABC", "43-33-52.000N", "116-13-22.000W", "15E", {}};
    EXPECT_EQ(navAidPickLine(navAid), "ABC Lat = 43-33-52.000N Lon = 116-13-22.000W Mv = 15E");
    // Every item comes back whole: a variation of any length (the editors store "5.5W"),
    // an identifier that holds a marker, empty items.
    const NavAidPositionRecord stored[] = {
        navAid,
        {"ABC", "43-33-52.000N", "116-13-22.000W", "5.5W", {}},
        {"ABC", "43-33-52.000N", "116-13-22.000W", "115.25E", {}},
        {"A Lat = B Mv = C", "43-33-52.000N", "116-13-22.000W", "15E", {}},
        {"", "", "", "", {}},
    };
    for (const NavAidPositionRecord& aid : stored) {
        SCOPED_TRACE(navAidPickLine(aid));
        EXPECT_EQ(readNavAidPickLine(navAidPickLine(aid)), aid);
    }

    // Refused lines: no markers at all, Lat and Lon in the wrong order, no Mv, and no Lon.
    for (const char* refused :
         {"ABC", "ABC Lon = 2W Lat = 1N Mv = 15E", "ABC Lat = 1N Lon = 2W", "ABC Lat = 1N Mv = 2W"})
        EXPECT_THROW(readNavAidPickLine(refused), Failure) << refused;
}

// The shipped navigation aids read back through the pick list exactly as nav_2.dat holds
// them.
TEST(RouteLegTest, EveryShippedNavAidReadsBackWholeFromItsPickLine) {
    auto reader =
        RecordReader<NavAidPositionRecord>::fromFile(std::filesystem::path(TRELKIN_SHIPPED_DATA) / "nav_2.dat");
    int read = 0;
    while (!reader.atEnd()) {
        NavAidPositionRecord navAid = reader.next();
        // The pick line does not carry the bare item, so it is cleared before comparing.
        navAid.bare = {};
        ASSERT_EQ(readNavAidPickLine(navAidPickLine(navAid)), navAid) << navAidPickLine(navAid);
        ++read;
    }
    // The count guards against an empty or cut-short file passing with no records checked.
    EXPECT_GT(read, 2700);
}

} // namespace
} // namespace trelkin::routeplan
