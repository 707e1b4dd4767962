#include "navdb/statesearch/StateSearch.h"

#include "common/Failure.h"
#include "common/StateName.h"

#include <gtest/gtest.h>

namespace trelkin::statesearch {
namespace {

AirportRecord airport(const std::string& city, const std::string& elevation, const std::string& ids,
                      const std::string& lengths, const std::string& surfaces) {
    AirportRecord a;
    a.identifier = "ID1";
    a.stateName = "IDAHO";
    a.cityName = city;
    a.facilityName = "SOME FIELD";
    a.elevation = elevation;
    a.runwayIds = ids;
    a.runwayLengths = lengths;
    a.runwayWidths = lengths; // the widths are not shown
    a.runwaySurfaces = surfaces;
    return a;
}

TEST(StateSearchTest, AStateMatchesOnlyItsOwnName) {
    struct Case {
        const char* record;
        const char* chosen;
        bool match;
    };
    const Case cases[] = {
        {"KANSAS", "KANSAS", true},
        {"KANSAS", "ARKANSAS", false},
        {"ARKANSAS", "KANSAS", false},
        {"VIRGINIA", "WEST VIRGINIA", false},
        {"WEST VIRGINIA", "VIRGINIA", false},
        {"Kansas", "KANSAS", true},    // without regard to case
        {"KANSAS", "  KANSAS ", true}, // blanks around the chosen name
        {"KANSAS ", "KANSAS", false},  // the record's blank is not in the chosen name
        {"", "KANSAS", false},         // a record without a state belongs to none
        {"", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(inPickedState(c.record, c.chosen), c.match) << '"' << c.record << "\" in \"" << c.chosen << '"';
}

TEST(StateSearchTest, AnAirportIsListedByItsLongestRunway) {
    struct Case {
        const char* name;
        AirportRecord record;
        Block lines;
    };
    const Case cases[] = {
        {"longest last, with its own surface",
         airport("BOISE", "2871", "3;10/28;18/36;NE/SW", "3;5000;6000;7000", "3;ASPH;CONC;TURF"),
         {"BOISE      RnWy (E-2871 L-7000 D-NE/SW)", "    SOME FIELD   (ID1)", "    Surface Condition = TURF"}},
        {"the first of equal lengths",
         airport("X", "10", "2;09/27;18/36", "2;4000;4000", "2;ASPH;DIRT"),
         {"X      RnWy (E-10 L-4000 D-09/27)", "    SOME FIELD   (ID1)", "    Surface Condition = ASPH"}},
        {"no length above 0: runway 1",
         airport("Y", "20", "2;09/27;18/36", "2;0;0", "2;GRVL;DIRT"),
         {"Y      RnWy (E-20 L-0 D-09/27)", "    SOME FIELD   (ID1)", "    Surface Condition = GRVL"}},
        {"a helipad",
         airport("Z", "", "1;H1", "1;60", "1;CONC"),
         {"Z      RnWy (E- L-60 D-H1)", "    SOME FIELD   (ID1)", "    Surface Condition = CONC"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto block = airportBlock(c.record);
        ASSERT_TRUE(block.has_value());
        EXPECT_EQ(*block, c.lines);
    }
}

TEST(StateSearchTest, AnAirportWithoutARunwayListIsNotListed) {
    // The bare 0 of an airport without runways, a runway named without a list, and a
    // list whose ";" stands first.
    for (const char* ids : {"0", "H1", ";09/27"})
        EXPECT_FALSE(airportBlock(airport("C", "1", ids, "0", "0")).has_value()) << ids;
    // A list that does not split, or a length that is not a number, is a fault of the file.
    EXPECT_THROW(airportBlock(airport("C", "1", "2;09/27", "2;3000", "2;A")), Failure);
    EXPECT_THROW(airportBlock(airport("C", "1", "1;09/27", "1;long", "1;A")), Failure);
}

TEST(StateSearchTest, ANavAidHasThreeLines) {
    NavAidRecord aid;
    aid.identifier = "BOI";
    aid.facilityType = "VORTAC";
    aid.cityName = "BOISE";
    aid.facilityName = "BOISE";
    aid.frequency = "113.3";
    EXPECT_EQ(navAidBlock(aid), Block({"BOISE  (BOI)", "    BOISE  VORTAC", "    Frequency = 113.3"}));
}

TEST(StateSearchTest, TheFirstLineOfABlockHandsOverTitleElevationAndRunway) {
    struct Case {
        const char* city;
        const char* elevation;
        const char* ids;
        const char* title;
        const char* handedElevation;
        const char* runway;
    };
    const Case cases[] = {
        {"BOISE", "4740", "1;02/20", "BOISE", "4740", "02"},
        {"BOISE", "4740", "1;18L/36R", "BOISE", "4740", "18"},
        {"BOISE", "4740", "1;18R/36L", "BOISE", "4740", "18"},
        {"BOISE", "4740", "1;17C/35C", "BOISE", "4740", "17"},
        {"BOISE", "4740", "1;NE/SW", "BOISE", "4740", "05"},
        {"SHAWANO", "813", "1;ALL/WAY", "SHAWANO", "813", ""}, // a water lane names no direction
        {"BOISE", " 4740 ", "1;9/27", "BOISE", "4740", "9"},
        {"BOISE", "", "1;H1", "BOISE", "", ""}, // a helipad neither
        // A city holding a bracket of its own keeps it in the title and still opens.
        {"WAIMEA (KAMUELA)", "2671", "1;04/22", "WAIMEA (KAMUELA)", "2671", "04"},
        // A city holding the markers' letters does not stand in for them.
        {"SEATTLE-TACOMA L-D-", "433", "1;16L/34R", "SEATTLE-TACOMA L-D-", "433", "16"},
    };
    for (const Case& c : cases) {
        const auto block = airportBlock(airport(c.city, c.elevation, c.ids, "1;5000", "1;ASPH"));
        ASSERT_TRUE(block.has_value());
        SCOPED_TRACE((*block)[0]);
        const AirportHandoff handoff = airportHandoffFromLine((*block)[0]);
        EXPECT_EQ(handoff.title, c.title);
        EXPECT_EQ(handoff.elevation, c.handedElevation);
        EXPECT_EQ(handoff.runway, c.runway);
        EXPECT_TRUE(handoff.opens);
    }
}

TEST(StateSearchTest, OtherLinesHandOverLessOrNothing) {
    struct Case {
        const char* line;
        std::optional<std::string> title;
        std::optional<std::string> elevation;
    };
    const Case cases[] = {
        // The second line of a block: the facility name, brackets and all.
        {"    SOME FIELD   (ID1)", "SOME FIELD", std::nullopt},
        {"    MONTGOMERY REGIONAL (DANNELLY FIELD) AIRPO   (MGM)", "MONTGOMERY REGIONAL (DANNELLY FIELD) AIRPO",
         std::nullopt},
        {"    SEATTLE-TACOMA INTERNATIONAL-AIRPORT   (SEA)", "SEATTLE-TACOMA INTERNATIONAL-AIRPORT", std::nullopt},
        {"    Surface Condition = ASPH", std::nullopt, std::nullopt},
        {"NO AIRPORT DATA FOUND", std::nullopt, std::nullopt},
        // A first line cut short: what it gives up to the cut is still handed over.
        {"BOISE      RnWy (E-4740 L-5000)", "BOISE", "4740"},
        {"BOISE      RnWy (E-4740 L-5000 D-02/20", "BOISE", "4740"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const AirportHandoff handoff = airportHandoffFromLine(c.line);
        EXPECT_EQ(handoff.title, c.title);
        EXPECT_EQ(handoff.elevation, c.elevation);
        EXPECT_FALSE(handoff.runway.has_value());
        EXPECT_FALSE(handoff.opens);
    }
}

} // namespace
} // namespace trelkin::statesearch
