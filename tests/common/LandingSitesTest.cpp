/*
 * Tests the landing-site search. `takeAirport` checks one airport record against `SearchSettings`
 * (centre, search distance, units, optional state limit) and, when it qualifies, gives a
 * `LocalAirportRecord` holding a rounded distance and a true course as text. `airportBlock` lays
 * that record out as report lines, and `line`/`read` carry it through a scratch file.
 * `SearchTally` counts added records and picks the nearest. The plot helpers turn course and
 * distance into pixel positions around the centre and back into a readout.
 */
#include "navdb/landingsites/LandingSites.h"

#include "common/FileText.h"
#include "support/TestAirports.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace trelkin::landingsites {
namespace {

// Every test airport is placed relative to this centre, which `around` also puts into the search
// settings.
constexpr double kCentreLatitude = 40;
constexpr double kCentreLongitude = 100;

AirportRecord airport(const std::string& id, const std::string& state, double latitude, double longitude) {
    return testing::testAirport(id, state, latitude, longitude);
}

// An airport due north of the centre whose distance, as the course routine gives it,
// is `miles` (statute).
AirportRecord airportNorthAt(const std::string& id, double miles) {
    const double pi = 4 * std::atan(1.0);
    // First guess, taking 3963 statute miles as the earth's radius. For example, 49.4 miles gives
    // 49.4 / 3963 × 57.2958, about 0.714 degrees north.
    double latitude = kCentreLatitude + miles / 3963 * 180 / pi;
    // Close in on the latitude the routine puts at exactly that distance.
    for (int i = 0; i < 3; ++i) {
        // Three corrections against the library's own distance bring the airport close enough to
        // the wanted miles. Without them, the 49.4 and 49.6 cases could fall on the wrong side of
        // the rounding to 49 or 50.
        const double d =
            courseAndDistance(kCentreLatitude, kCentreLongitude, latitude, kCentreLongitude, DistanceUnit::Statute)
                .distance;
        latitude += (miles - d) / 3963 * 180 / pi;
    }
    // The longitude equals the centre's, so any nonzero distance lies due north.
    return airport(id, "KANSAS", latitude, kCentreLongitude);
}

// An empty state string means no state limit, as the "no limit" case below relies on.
SearchSettings around(float distance, std::string state = {}, ProfileUnits units = DistanceUnit::Statute) {
    SearchSettings s;
    s.centre = {kCentreLatitude, kCentreLongitude};
    s.searchDistance = distance;
    s.distanceUnits = units;
    s.stateLimit = std::move(state);
    return s;
}

TEST(LandingSitesTest, AnAirportIsTakenOnlyWhenItsRoundedDistanceIsBelowTheLimit) {
    struct Case {
        double miles;
        bool taken;
        const char* distance;
    };
    // Shown distances are rounded. 49.4 becomes 49 and is taken, while 49.6 becomes 50, which is
    // not below the limit of 50.
    const Case cases[] = {
        {49.4, true, "49"},
        {49.6, false, ""}, // made 50, which is not below 50
        {0, true, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.miles);
        const auto r = takeAirport(airportNorthAt("X", c.miles), around(50));
        ASSERT_EQ(r.has_value(), c.taken);
        if (!r) continue;
        EXPECT_EQ(r->distance, c.distance);
        // Due north is written "360", not "0". Only an airport at the centre itself shows course
        // "0".
        EXPECT_EQ(r->trueCourse, c.miles == 0 ? "0" : "360");
    }
    // A negative distance typed in the box searches with its size.
    EXPECT_EQ(searchDistanceFromBox(" -50 "), 50.0f);
    EXPECT_EQ(searchDistanceFromBox("12.5"), 12.5f);
    // A trailing word fails, and so does 1e39, which is beyond the largest single-precision value.
    for (const char* bad : {"", "fifty", "50 miles", "1e39"}) EXPECT_THROW(searchDistanceFromBox(bad), Failure) << bad;
}

TEST(LandingSitesTest, TheStateLimitTakesWholeStateNamesAndTheLettersMustBeThere) {
    struct Case {
        const char* name;
        AirportRecord record;
        std::string limit;
        bool taken;
    };
    AirportRecord noNorth = airport("A", "KANSAS", 40.1, 100);
    // Dropping the last character removes the hemisphere letter.
    noNorth.latitude.pop_back();
    AirportRecord lowerCase = airport("B", "KANSAS", 40.1, 100);
    // Lowercase hemisphere letters are still accepted (case "letters in small case").
    lowerCase.latitude.back() = 'n';
    lowerCase.longitude.back() = 'w';
    AirportRecord noWest = airport("C", "KANSAS", 40.1, 100);
    // An east longitude is refused, not mirrored.
    noWest.longitude.back() = 'E';
    const Case cases[] = {
        {"same state", airport("K", "KANSAS", 40.1, 100), "KANSAS", true},
        {"a name holding the limit", airport("R", "ARKANSAS", 40.1, 100), "KANSAS", false},
        {"another case, blanks around", airport("K", "kansas ", 40.1, 100), " Kansas", true},
        {"west of the limit", airport("W", "WEST VIRGINIA", 40.1, 100), "VIRGINIA", false},
        {"no limit", airport("R", "ARKANSAS", 40.1, 100), "", true},
        {"latitude without N", noNorth, "", false},
        {"longitude without W", noWest, "", false},
        {"letters in small case", lowerCase, "", true},
    };
    // A state limit must match the whole name after trimming and ignoring case, so KANSAS does not
    // take ARKANSAS and VIRGINIA does not take WEST VIRGINIA.
    for (const Case& c : cases) EXPECT_EQ(takeAirport(c.record, around(50, c.limit)).has_value(), c.taken) << c.name;

    AirportRecord broken = airport("D", "KANSAS", 40.1, 100);
    // A coordinate with unreadable numbers throws `Failure` instead of simply not being taken.
    broken.latitude = "40-xx-00N";
    EXPECT_THROW(takeAirport(broken, around(50)), Failure);
}

TEST(LandingSitesTest, TheTwoSearchesLayTheirBlocksOutDifferently) {
    // At latitude 40, 0.1 degrees of longitude is about 0.1 × cos 40 × 69.17 ≈ 5.3 miles, so the
    // distance reads "5" and the course "90".
    const auto r = takeAirport(airport("E1", "KANSAS", 40, 99.9), around(50));
    ASSERT_TRUE(r);
    EXPECT_EQ(
        airportBlock(*r, Search::AroundAirport, " Miles"),
        (std::vector<std::string>{"(E1) - KANSAS - TOWN E1", "    FIELD E1", "    Elevation = 1400",
                                  "    True Course = 90  Distance = 5 Miles", "    Rwy = 17L/35R  Rwy - L = 6000  ASPH",
                                  "    Rwy = N/S  Rwy - L = 2500  TURF"}));
    // Around a position, the course line comes before the elevation, and the surface follows four
    // blanks instead of two.
    EXPECT_EQ(
        airportBlock(*r, Search::AroundPosition, " Kts"),
        (std::vector<std::string>{"(E1) - KANSAS - TOWN E1", "    FIELD E1", "    True Course = 90  Distance = 5 Kts",
                                  "    Elevation = 1400", "    Rwy = 17L/35R  Rwy - L = 6000    ASPH",
                                  "    Rwy = N/S  Rwy - L = 2500    TURF"}));

    // Runway lines come only after a ";" that follows the count.
    LocalAirportRecord none = *r;
    // A bare "0" count with no ";" gives no runway lines, leaving only the name, field, elevation
    // and course lines.
    for (std::string* list : {&none.runwayIds, &none.runwayLengths, &none.runwayWidths, &none.runwaySurfaces})
        *list = "0";
    EXPECT_EQ(airportBlock(none, Search::AroundAirport, " Miles").size(), 4u);
    LocalAirportRecord helipad = *r;
    // Widths keep their two-runway list; the expected blocks print no widths.
    helipad.runwayIds = "1;H1";
    helipad.runwayLengths = "1;60";
    helipad.runwaySurfaces = "1;CONC";
    EXPECT_EQ(airportBlock(helipad, Search::AroundAirport, " Miles").back(), "    Rwy = H1  Rwy - L = 60  CONC");
    LocalAirportRecord damaged = *r;
    // A count of 2 with only one length listed throws.
    damaged.runwayLengths = "2;6000";
    EXPECT_THROW(airportBlock(damaged, Search::AroundAirport, " Miles"), Failure);

    EXPECT_EQ(unitWord(DistanceUnit::Statute), " Miles");
    // Unknown units (the profile never read) fall back to miles.
    EXPECT_EQ(unitWord(std::nullopt), " Miles");
    EXPECT_EQ(unitWord(DistanceUnit::Nautical), " Kts");
}

TEST(LandingSitesTest, AScratchRecordReadsBackAsWritten) {
    auto r = takeAirport(airport("E1", "KANSAS", 40, 99.9), around(12.5f, "", DistanceUnit::Nautical));
    ASSERT_TRUE(r);
    // Quoted texts come first, then the bare units item (1 here, for nautical), then the search
    // distance as a bare number, with CRLF at the end.
    EXPECT_EQ(r->line(), "\"E1\",\"KANSAS\",\"TOWN E1\",\"FIELD E1\",\"1400\",\"90\",\"5\",1,\"2;17L/35R;N/S\","
                         "\"2;6000;2500\",\"2;100;60\",\"2;ASPH;TURF\",12.5\r\n");
    // Profile never read: the units item stays empty and reads back as unknown.
    r->distanceUnits.reset();
    const std::string line = r->line();
    EXPECT_NE(line.find("\"5\",,\"2;"), std::string::npos);
    // Two copies back to back check that a read stops exactly after its own record's line end.
    ItemReader items(line + line);
    EXPECT_EQ(LocalAirportRecord::read(items), *r);
    EXPECT_EQ(LocalAirportRecord::read(items), *r);
    // A record cut short after three items throws.
    ItemReader shortRecord("\"E1\",\"KANSAS\",\"TOWN\"\r\n");
    EXPECT_THROW(LocalAirportRecord::read(shortRecord), Failure);
}

TEST(LandingSitesTest, TheNearestIsTheFirstOfTheSmallestAndNeverTheCentreAirport) {
    // Builds a record with only the fields the tally and its description read.
    auto taken = [](const std::string& id, const std::string& distance) {
        LocalAirportRecord r;
        r.identifier = id;
        r.facilityName = "FIELD " + id;
        r.cityName = "TOWN";
        r.stateName = "KANSAS";
        r.distance = distance;
        return r;
    };
    // The centre identifier is matched trimmed and without regard to case. `add` returns true only
    // for that centre airport.
    SearchTally aroundAirport(Search::AroundAirport, " k1 ");
    EXPECT_TRUE(aroundAirport.add(taken("K1", "0")));
    EXPECT_FALSE(aroundAirport.add(taken("K2", "12")));
    EXPECT_FALSE(aroundAirport.add(taken("K3", "7")));
    EXPECT_FALSE(aroundAirport.add(taken("K4", "7"))); // as near as K3, but later
    // The centre airport is still counted and written, so the count is 4 and the scratch text has
    // 4 lines.
    EXPECT_EQ(aroundAirport.count(), 4);
    ASSERT_TRUE(aroundAirport.nearest().airport());
    // K3 and K4 tie at 7. The first added wins, and K1 at 0 is skipped as the centre.
    EXPECT_EQ(aroundAirport.nearest().airport()->identifier, "K3");
    EXPECT_EQ(aroundAirport.nearest().description(), "FIELD K3 in TOWN, KANSAS");
    EXPECT_EQ(std::count(aroundAirport.scratchText().begin(), aroundAirport.scratchText().end(), '\n'), 4);

    // Only the centre airport taken: no nearest at all.
    SearchTally onlyCentre(Search::AroundAirport, "K1");
    onlyCentre.add(taken("K1", "0"));
    // With nothing but the centre airport, the nearest is empty and its description is "".
    EXPECT_FALSE(onlyCentre.nearest().airport());
    EXPECT_EQ(onlyCentre.nearest().description(), "");

    // Around a position every airport may be the nearest, one at distance 0 too.
    SearchTally aroundPosition(Search::AroundPosition, "K1");
    EXPECT_FALSE(aroundPosition.add(taken("K2", "3")));
    // In a position search no airport is the centre, so K1 is neither flagged by `add` nor
    // excluded from the nearest.
    EXPECT_FALSE(aroundPosition.add(taken("K1", "0")));
    EXPECT_EQ(aroundPosition.nearest().airport()->identifier, "K1");
}

TEST(LandingSitesTest, ATwoLetterStateIsReadAsItsCode) {
    const auto folder = std::filesystem::temp_directory_path() / "landing-sites-states";
    std::filesystem::create_directories(folder);
    const auto file = folder / "state.dat";
    // The second name is padded with blanks to show that names come back trimmed.
    writeFileAtomically(file, "\"AR\",\"ARKANSAS\"\r\n\"KS\",\" KANSAS \"\r\n");
    struct Case {
        const char* typed;
        std::optional<std::string> name;
    };
    // A code matches only when the input is exactly two letters, in any case. "kS " fails because
    // of its trailing blank, and a full name is not looked up at all.
    const Case cases[] = {
        {"ks", "KANSAS"},      {"Ks", "KANSAS"},         {"AR", "ARKANSAS"}, {"zz", std::nullopt},
        {"kS ", std::nullopt}, {"KANSAS", std::nullopt}, {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(stateNameForCode(c.typed, file), c.name) << '"' << c.typed << '"';
    EXPECT_THROW(stateNameForCode("ks", folder / "missing.dat"), Failure);
    // Input that is not a two-letter code returns before the file is opened, so a missing file
    // only throws for real codes.
    EXPECT_EQ(stateNameForCode("KANSAS", folder / "missing.dat"), std::nullopt); // not read at all
    std::filesystem::remove_all(folder);
}

TEST(LandingSitesTest, ThePlotPlacesHitsAndMeasuresAroundTheCentre) {
    // The plot is twice the search distance plus 10 pixels square, with the centre at half of
    // that: 50 gives 110 and 55.
    EXPECT_EQ(plotSize(50), 110);
    EXPECT_EQ(plotCentre(50), 55);
    const PlotPoint east = plotPosition(50, 90, 20);
    // Course 90 moves right by the distance: 55 + 20 = 75.
    EXPECT_NEAR(east.x, 75, 1e-9);
    EXPECT_NEAR(east.y, 55, 1e-9);
    const PlotPoint north = plotPosition(50, 360, 20);
    EXPECT_NEAR(north.x, 55, 1e-9);
    // Course 360 moves up, so y falls: 55 − 20 = 35.
    EXPECT_NEAR(north.y, 35, 1e-9);

    LocalAirportRecord r;
    r.trueCourse = "90";
    r.distance = "20";
    r.searchDistance = 50;
    struct Hit {
        double x, y;
        bool hit;
    };
    // A hit must lie within less than 2.5 pixels of the point on each axis. 77.4 hits but 77.5
    // misses, and the centre itself is no hit.
    const Hit hits[] = {
        {75, 55, true},    {77.4, 57.4, true}, {72.6, 52.6, true}, {77.5, 55, false},
        {72.5, 55, false}, {75, 57.5, false},  {75, 52.5, false},  {55, 55, false},
    };
    for (const Hit& h : hits) EXPECT_EQ(plotHit(r, h.x, h.y), h.hit) << h.x << ", " << h.y;
    // With distance 10, the centre is 15, so course 90 at distance 20 lands at (35, 15).
    r.searchDistance = 10; // each record is placed by its own search distance
    EXPECT_TRUE(plotHit(r, 35, 15));
    // A course that is not a number throws when the record is placed.
    r.trueCourse = "east";
    EXPECT_THROW(plotHit(r, 35, 15), Failure);

    EXPECT_EQ(pointerReadout(50, DistanceUnit::Statute, 55, 55), "0 Miles   ");
    // The readout is the rounded pixel distance from the centre: 77.78 shows as 78.
    EXPECT_EQ(pointerReadout(50, DistanceUnit::Statute, 0, 0), "78 Miles   "); // the square root of 2 times 55
    // Nautical units are labelled "Knots" here, not the " Kts" of `unitWord`.
    EXPECT_EQ(pointerReadout(50, DistanceUnit::Nautical, 75, 55), "20 Knots   ");
    // With distance 0 the centre is 5, and (5, 8) lies 3 away. Unknown units read as miles.
    EXPECT_EQ(pointerReadout(0, std::nullopt, 5, 8), "3 Miles   ");
    // A search distance this large throws rather than giving an unusable plot.
    EXPECT_THROW(pointerReadout(1e30, DistanceUnit::Statute, 0, 0), Failure);
}

} // namespace
} // namespace trelkin::landingsites
