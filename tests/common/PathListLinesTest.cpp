// The planner's path-list lines and the hand-off line a click reads back.
#include "crosscountry/pathlists/PathListLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace trelkin::pathlists {
namespace {

planner::TrackAirportListRecord airportAt(const std::string& id, double distance) {
    planner::TrackAirportListRecord r;
    r.airport.identifier = id;
    r.airport.stateName = "KANSAS";
    r.airport.cityName = "SALINA";
    r.airport.facilityName = "SALINA MUNI";
    r.airport.latitude = "38-47-27.8N";
    r.airport.longitude = "097-39-07.1W";
    r.airport.elevation = "1288";
    r.airport.magneticVariation = "08E";
    r.airport.runwayIds = "2;17/35;12/30";
    r.airport.runwayLengths = "2;12300;6510";
    r.airport.runwayWidths = "2;150;100";
    r.airport.runwaySurfaces = "2;CONC;ASPH";
    r.trueCourse = 123.456789;
    r.distance = distance;
    return r;
}

TEST(PathListLines, AirportAndNavAidLines) {
    EXPECT_EQ(airportLines(airportAt("SLN", 24.5)),
              (std::vector<std::string>{" ", "(SLN)  SALINA MUNI", "  SALINA KANSAS", "  Elevation = 1288",
                                        "  Rwy = 17/35 Rwy - L = 12300 CONC", "  Rwy = 12/30 Rwy - L = 6510 ASPH",
                                        "  Tc = 123.456789  Dist = 24.5  Var = 08E",
                                        "Lat =38-47-27.8N Lon =097-39-07.1W                     Var =08E Id =SLN"}));

    // Without a runway count no runway line is written.
    auto bare = airportAt("X1", 3);
    bare.airport.runwayIds = ";17/35";
    EXPECT_EQ(airportLines(bare).size(), 6u);

    planner::TrackNavAidListRecord nav;
    nav.navAid = {"SLN", "VORTAC", "KANSAS", "SALINA", "SALINA", "38-55-32N", "097-37-18W", "1290", "09E", "117.1", {}};
    nav.trueCourse = 7;
    nav.distance = 0.25;
    EXPECT_EQ(navAidLines(nav),
              (std::vector<std::string>{" ", "(SLN)  SALINA", "  SALINA  KANSAS", "  Type = VORTAC  Frequency = 117.1",
                                        "  Tc = 7  Dist = 0.25  Var = 09E",
                                        "Lat =38-55-32N Lon =097-37-18W                     Var =09E Id =SLN"}));
}

TEST(PathListLines, HandOffLineReadBack) {
    const std::string line = pointHandoffLine(" 38-47-27.8N ", "097-39-07.1W", "08E", "KSLNXY");
    auto five = readPointHandoffLine(line, IdentifierTail::FiveCharacters);
    ASSERT_TRUE(five);
    EXPECT_EQ(five->latitude, "38-47-27.8N");
    EXPECT_EQ(five->longitude, "097-39-07.1W");
    EXPECT_EQ(five->variation, "08E");
    EXPECT_EQ(five->identifier, "KSLNX"); // the path lists cut it to five characters

    auto whole = readPointHandoffLine(line + " (Apt)", IdentifierTail::WholeRest);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->identifier, "KSLNXY (Apt)");

    EXPECT_EQ(readPointHandoffLine("  Tc = 7  Dist = 1  Var = 08E", IdentifierTail::FiveCharacters), std::nullopt);
    EXPECT_EQ(readPointHandoffLine("lat =1 Lon =2 Var =3 Id =4", IdentifierTail::FiveCharacters), std::nullopt);

    // A line that starts like a hand-off line but lacks a marker, or has them out of order.
    for (const char* broken : {"Lat =1 Lon =2 Id =4", "Lat =1 Var =3 Lon =2 Id =4", "Id =4 Lat =1 Lon =2 Var =3"})
        EXPECT_THROW(readPointHandoffLine(broken, IdentifierTail::FiveCharacters), Failure) << broken;
}

std::vector<std::string> idsOnly(const planner::TrackAirportListRecord& r) { return {r.airport.identifier}; }

TEST(PathListLines, PointsStandInTheirDistanceBand) {
    const std::vector<planner::TrackAirportListRecord> records{airportAt("B", 25), airportAt("A", 24.99),
                                                               airportAt("C", 0), airportAt("D", 49.9)};
    // A 30-mile route: Int(39 / 25) + 1 = 2 bands; within one band, file order.
    const std::string rule = kRuleLine;
    EXPECT_EQ(bandedLines(records, 30, DistanceUnit::Statute, idsOnly),
              (std::vector<std::string>{" ", rule, "Range 0 to 25 Miles", rule, "A", "C", " ", rule,
                                        "Range 25 to 50 Miles", rule, "B", "D"}));
    EXPECT_EQ(rule.size(), 65u);

    // A route to the departure itself has one band, holding the departure.
    EXPECT_EQ(bandedLines(std::vector{airportAt("C", 0)}, 0, DistanceUnit::Nautical, idsOnly),
              (std::vector<std::string>{" ", rule, "Range 0 to 25 Knots", rule, "C"}));

    // Bands without points keep their headings: a 100-mile route has Int(130 / 25) + 1 = 6.
    EXPECT_EQ(bandedLines(std::vector<planner::TrackAirportListRecord>{}, 100, DistanceUnit::Statute, idsOnly).size(),
              24u);
}

} // namespace
} // namespace trelkin::pathlists
