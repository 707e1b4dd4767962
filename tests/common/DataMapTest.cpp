// The data map's search, scratch files and pick over small databases laid out north of a
// centre airport at 40N 100W (same meridian: the distance is the latitude difference).
#include "navdb/datamap/DataMapPick.h"
#include "navdb/datamap/DataMapSearch.h"
#include "navdb/datamap/ScratchRecords.h"

#include "common/Coordinates.h"
#include "common/Failure.h"
#include "common/FileText.h"
#include "common/ItemLine.h"
#include "support/MeridianDatabase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace trelkin::datamap {
namespace {

namespace fs = std::filesystem;

using testing::northOf40;

// Places an airport on the 100W meridian the given distance north of the centre. The state
// defaults to KANSAS, so a state-limited search keeps it unless a case names another state.
AirportRecord airport(const std::string& id, double milesNorth, const std::string& state = "KANSAS") {
    return testing::meridianAirport(id, milesNorth, state);
}

// Builds a nav aid on the same meridian, so its distance from the centre airport is its
// milesNorth.
NavAidRecord navAid(const std::string& id, const std::string& type, const std::string& frequency, double milesNorth) {
    return testing::meridianNavAid(id, type, frequency, milesNorth);
}

// Each test gets its own folder under the system temp directory, named by process id and test name
// so that concurrent runs never share files. TearDown removes the folder and everything written
// into it.
class DataMapTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("datamap_" + std::to_string(::getpid()) + "_" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path write(const std::string& name, const std::string& content) {
        writeFileAtomically(folder_ / name, content);
        return folder_ / name;
    }
    // A database file is each record's own line() joined in the order given, so the order of the
    // vector is the order the passes read.
    template <class Record>
    fs::path database(const std::string& name, const std::vector<Record>& records) {
        std::string content;
        for (const Record& r : records) content += r.line();
        return write(name, content);
    }

    // The key is lower-case "dep" while the airport is "DEP", so every search also exercises
    // case-insensitive key matching. The defaults are 50 statute miles, state-limited.
    static SearchSettings settings(float distance = 50, bool stateLimited = true,
                                   landingsites::ProfileUnits units = DistanceUnit::Statute) {
        SearchSettings s;
        s.key = "dep";
        s.searchDistance = distance;
        s.stateLimited = stateLimited;
        s.distanceUnits = units;
        return s;
    }

    fs::path folder_;
};

TEST_F(DataMapTest, TheAirportPassKeepsWhatLiesInsideTheSearchDistance) {
    const auto data =
        database<AirportRecord>("data.dat", {airport("N1", 10), airport("DEP", 0), airport("IN", 49.4),
                                             airport("OUT", 49.6), airport("AR", 20, "ARKANSAS"), airport("FAR", 80)});
    // The key is trimmed and matched regardless of case, and an unknown key gives an empty result
    // rather than a failure.
    const auto centre = findCentreAirport(data, " dep ");
    ASSERT_TRUE(centre);
    EXPECT_EQ(centre->identifier, "DEP");
    EXPECT_FALSE(findCentreAirport(data, "NONE"));

    struct Case {
        const char* what;
        SearchSettings settings;
        std::vector<std::string> kept;
    };
    // A kept airport's rounded distance must be strictly below the search distance. With 50, IN at
    // 49.4 rounds to 49 and stays, while OUT at 49.6 rounds to 50 and goes. With 10, N1 at exactly
    // 10 goes. With 0, even DEP at 0 goes.
    const Case cases[] = {
        {"49.4 makes 49 and is in; 49.6 makes 50 and is out; ARKANSAS is not KANSAS", settings(), {"N1", "DEP", "IN"}},
        {"not state-limited", settings(50, false), {"N1", "DEP", "IN", "AR"}},
        {"the whole distance must stay below the search distance", settings(10), {"DEP"}},
        {"a search distance of 0 keeps nothing, not even the centre", settings(0), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DataMapSearch search(c.settings, *centre);
        std::vector<std::string> kept;
        std::vector<bool> centres;
        int steps = 0;
        const std::string scratch = airportPass(
            data, search, [&] { ++steps; },
            [&](const AirportRecord& a, const Placement&) {
                kept.push_back(a.identifier);
                centres.push_back(search.isCentre(a));
            });
        EXPECT_EQ(kept, c.kept);
        // The progress callback fires once per record read, all six of them, whether or not the
        // record is kept.
        EXPECT_EQ(steps, 6);
        // The file holds the header and one record per airport kept, in the same order.
        std::vector<std::string> written;
        ItemReader items(scratch);
        const LocalAirportRecord header = LocalAirportRecord::read(items);
        EXPECT_TRUE(isHeader(header));
        while (!items.atEnd()) written.push_back(LocalAirportRecord::read(items).identifier);
        EXPECT_EQ(written, c.kept);
        // isCentre holds only for the record matching the centre airport.
        for (size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(centres[i], kept[i] == "DEP");
    }
}

TEST_F(DataMapTest, PlacementOnTheMap) {
    // With search distance 50 the map centre is (55, 55), and one map unit is one distance unit:
    // going north subtracts from y, going south adds to it, and going east adds to x.
    const DataMapSearch search(settings(), airport("DEP", 0));
    struct Case {
        const char* what;
        std::string latitude, longitude;
        bool kept;
        long long course, distance;
        double x, y;
    };
    // Courses are whole degrees, with due north written as 360, while the centre itself has course
    // 0. A latitude ten minutes north rounds to 12 and lands at y 55 - 12 = 43.
    const Case cases[] = {
        {"the centre airport: course 0, distance 0, the map's centre", northOf40(0), "100-00-00W", true, 0, 0, 55, 55},
        {"due north: straight up", northOf40(20), "100-00-00W", true, 360, 20, 55, 35},
        {"due south: straight down", formatCoordinateText(40 - 30 / testing::kMilesPerDegree, 'N'), "100-00-00W", true,
         180, 30, 55, 85},
        {"a letter in lower case still counts", "40-10-00n", "100-00-00w", true, 360, 12, 55, 43},
        {"no N: not in the search", "40-10-00S", "100-00-00W", false, 0, 0, 0, 0},
        {"no W: not in the search", "40-10-00N", "100-00-00E", false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The state is passed as "kansas " in lower case with a trailing blank, and it still
        // matches the centre's KANSAS.
        const auto at = search.place("kansas ", c.latitude, c.longitude);
        ASSERT_EQ(at.has_value(), c.kept);
        if (!at) continue;
        EXPECT_EQ(at->course, c.course);
        EXPECT_EQ(at->distance, c.distance);
        EXPECT_NEAR(at->point.x, c.x, 1e-9);
        EXPECT_NEAR(at->point.y, c.y, 1e-9);
    }
    // A coordinate that holds its letter but no "-" is a fault, not a record to skip.
    EXPECT_THROW(search.place("KANSAS", "4010N", "100-00-00W"), Failure);
    // East: 90 degrees, drawn to the right of the centre.
    const MapPoint east = mapPoint(50, 90, 10);
    // mapPoint here takes search distance 50, course 90 and distance 10: the centre x of 55 plus
    // 10 gives 65, with y unchanged.
    EXPECT_NEAR(east.x, 65, 1e-9);
    EXPECT_NEAR(east.y, 55, 1e-9);
}

TEST_F(DataMapTest, SearchDistanceBox) {
    // The box text is trimmed and its sign dropped, so " -25.5 " reads as 25.5. Empty text, words,
    // a trailing unit and a value beyond float range such as 1e39 all fail rather than reading as
    // zero.
    EXPECT_EQ(searchDistanceOf("50"), 50.0f);
    EXPECT_EQ(searchDistanceOf(" -25.5 "), 25.5f);
    for (const char* bad : {"", "abc", "50 miles", "1e39"}) EXPECT_THROW(searchDistanceOf(bad), Failure) << bad;
}

TEST_F(DataMapTest, ListLinesInStatuteAndNauticalMode) {
    const AirportRecord a = airport("IN", 49.4);
    Placement at;
    at.course = 360;
    at.distance = 49;
    // The last line carries course, rounded distance and variation, with Miles for statute and Kts
    // for nautical. Each runway gets one line, built from the matching entries of the
    // ";"-separated id, length and surface lists.
    EXPECT_EQ(airportListLines(a, at, DistanceUnit::Statute),
              (std::vector<std::string>{" ", "CITY IN KANSAS (IN)  ", "  FIELD IN", "  Elevation = 2858",
                                        "  Rwy = 09/27 Rwy - L = 5000 ASPH", "  Rwy = 18/36 Rwy - L = 3200 TURF",
                                        "  TC = 360  Dist = 49 Miles  Var = 8E"}));
    EXPECT_EQ(airportListLines(a, at, DistanceUnit::Nautical).back(), "  TC = 360  Dist = 49 Kts  Var = 8E");
    EXPECT_EQ(
        navAidListLines(navAid("AB", "VORTAC", "116.9", 10), at, DistanceUnit::Statute),
        (std::vector<std::string>{" ", "(AB)  City = TOWN KANSAS", "  NAME AB", "  Type = VORTAC  Frequency = 116.9",
                                  "  TC = 360  Dist = 49 Miles  Var = 8E"}));

    // No runway: no runway line; more than 25: a fault.
    AirportRecord none = a;
    none.runwayIds = none.runwayLengths = none.runwayWidths = none.runwaySurfaces = "0";
    // A runway list of "0" leaves five lines with no runway line among them.
    EXPECT_EQ(airportListLines(none, at, DistanceUnit::Statute).size(), 5u);
    AirportRecord many = a;
    many.runwayIds = "26;09/27";
    EXPECT_THROW(airportListLines(many, at, DistanceUnit::Statute), Failure);
}

TEST_F(DataMapTest, ScratchRecordsAsWrittenAndReadBack) {
    // Both headers are fixed text ending in CR LF, and each is written as the first line of its
    // scratch file.
    EXPECT_EQ(airportHeaderLine(), "\"lc\",\"st\",\"cit\",\"nme\",\"ele\",0,0,0,\"dr\",\"lr\",\"rw\",\"sf\",0\r\n");
    EXPECT_EQ(navAidHeaderLine(), "\"lc\",\"cit\",\"st\",\"nme\",\"typ\",\"frq\",0,0,0,0\r\n");

    Placement at;
    at.course = 87;
    at.distance = 12;
    // After the names, an airport's items are course, distance, the units item (0 for statute),
    // the three runway lists as they stand in the database, and the search distance the record was
    // found with.
    EXPECT_EQ(localRecord(airport("IN", 12), at, settings(50)).line(),
              "\"IN\",\"KANSAS\",\"CITY IN\",\"FIELD IN\",\"2858\",\"87\",\"12\",0,\"2;09/27;18/36\","
              "\"2;5000;3200\",\"2;100;60\",\"2;ASPH;TURF\",50\r\n");
    // Nautical units are written as 1; units never read leave the item empty.
    EXPECT_EQ(localRecord(navAid("AB", "NDB", "365", 0), at, settings(25.5f, true, DistanceUnit::Nautical)).line(),
              "\"AB\",\"TOWN\",\"KANSAS\",\"NAME AB\",\"NDB\",\"365\",\"87\",\"12\",1,25.5\r\n");
    EXPECT_EQ(localRecord(navAid("AB", "NDB", "365", 0), at, settings(50, true, std::nullopt)).line(),
              "\"AB\",\"TOWN\",\"KANSAS\",\"NAME AB\",\"NDB\",\"365\",\"87\",\"12\",,50\r\n");

    // Reading a file hands on every record but the header.
    const auto file =
        write("tdr3.tmp", navAidHeaderLine() + localRecord(navAid("AB", "NDB", "365", 0), at, settings()).line());
    std::vector<std::string> read;
    forEachLocalNavAid(file, [&](const LocalNavAidRecord& r) { read.push_back(r.identifier + " " + r.distance); });
    EXPECT_EQ(read, std::vector<std::string>{"AB 12"});
    // A missing scratch file is a Failure rather than an empty read.
    EXPECT_THROW(forEachLocalNavAid(folder_ / "missing.tmp", [](const LocalNavAidRecord&) {}), Failure);
}

TEST_F(DataMapTest, TheNavAidPassWritesItsOwnRecordOrder) {
    const auto nav =
        database<NavAidRecord>("nav_1.dat", {navAid("AB", "NDB", "365", 10), navAid("FAR", "VOR", "1", 60)});
    const DataMapSearch search(settings(), airport("DEP", 0));
    std::vector<std::string> found;
    // An empty progress callback is accepted. FAR, at 60, lies beyond 50 and is neither reported
    // nor written.
    const std::string scratch = navAidPass(nav, search, {}, [&](const NavAidRecord& n, const Placement& at) {
        found.push_back(n.identifier + " " + std::to_string(at.distance));
    });
    EXPECT_EQ(found, std::vector<std::string>{"AB 10"});
    // Nav aid items put city before state, unlike airport items. The whole scratch text is
    // returned so that the caller can write it.
    EXPECT_EQ(scratch,
              navAidHeaderLine() + "\"AB\",\"TOWN\",\"KANSAS\",\"NAME AB\",\"NDB\",\"365\",\"360\",\"10\",0,50\r\n");
    EXPECT_THROW(navAidPass(folder_ / "none.dat", search), Failure);
}

TEST_F(DataMapTest, AClickHitsWhatLiesStrictlyWithinTwoAndAHalfUnits) {
    const DataMapSearch search(settings(), airport("DEP", 0));
    const auto data = database<AirportRecord>(
        "data.dat", {airport("DEP", 0), airport("N2", 2), airport("N4", 4), airport("N10", 10)});
    // The scratch text comes from a real airport pass, so the points pick computes match the
    // placement of each airport.
    write("tdr2.tmp", airportPass(data, search));
    auto picked = [&](double x, double y) {
        std::vector<std::string> ids;
        pickAirports(folder_ / "tdr2.tmp", x, y, [&](const LocalAirportRecord& r) { ids.push_back(r.identifier); });
        return ids;
    };
    using Ids = std::vector<std::string>;
    // Points: DEP (55, 55), N2 (55, 53), N4 (55, 51), N10 (55, 45).
    EXPECT_EQ(picked(55, 55), (Ids{"DEP", "N2"}));         // the centre with its neighbour, in file order
    EXPECT_EQ(picked(55, 52.6), (Ids{"DEP", "N2", "N4"})); // 2.4 from DEP
    EXPECT_EQ(picked(57.5, 45), Ids{});                    // exactly 2.5 across: out
    // A hit needs each axis offset strictly below 2.5; it is not a straight-line test. At (57.4,
    // 42.6), N10 is 2.4 off on both axes, about 3.4 away in a straight line, and is still hit.
    EXPECT_EQ(picked(57.4, 42.6), (Ids{"N10"}));
    EXPECT_EQ(picked(20, 20), Ids{});
    // The header record never counts as a point, not even at (5, 5) where it would stand.
    write("tdr2.tmp", airportHeaderLine());
    EXPECT_EQ(picked(5, 5), Ids{});
}

TEST_F(DataMapTest, TheClickPlacesARecordByItsOwnSearchDistance) {
    LocalAirportRecord r;
    r.trueCourse = "90";
    r.distance = "10";
    r.searchDistance = 20;
    // pointOf uses the search distance stored in the record, not the current setting. With 20 the
    // centre is (25, 25), and course 90 at distance 10 gives (35, 25).
    const MapPoint p = pointOf(r);
    EXPECT_NEAR(p.x, 35, 1e-9);
    EXPECT_NEAR(p.y, 25, 1e-9);
    // The click at (36, 26) is 1 off on each axis, well inside the 2.5 square.
    EXPECT_TRUE(hits(p, 36, 26));
    r.distance = "ten";
    // Course and distance are stored as text and read only when the record is placed, so text that
    // is not a number fails at that point.
    EXPECT_THROW(pointOf(r), Failure);
}

TEST_F(DataMapTest, PickedLines) {
    Placement at;
    at.course = 87;
    at.distance = 12;
    EXPECT_EQ(
        pickedAirportLines(localRecord(airport("IN", 12), at, settings())),
        (std::vector<std::string>{"(IN) - KANSAS - CITY IN", "    FIELD IN", "    Elevation = 2858",
                                  "    True Course = 87  Distance = 12 Miles", "    Rwy = 09/27  Rwy - L = 5000  ASPH",
                                  "    Rwy = 18/36  Rwy - L = 3200  TURF"}));
    EXPECT_EQ(
        pickedNavAidLines(localRecord(navAid("AB", "NDB", "365", 0), at, settings(50, true, DistanceUnit::Nautical))),
        (std::vector<std::string>{"(AB) - KANSAS - TOWN", "    NAME AB", "    Type = NDB    Frequency = 365",
                                  "    True Course = 87  Distance = 12 Kts"}));
    // Units never read count as statute.
    EXPECT_EQ(
        pickedNavAidLines(localRecord(navAid("AB", "NDB", "365", 0), at, settings(50, true, std::nullopt))).back(),
        "    True Course = 87  Distance = 12 Miles");
    // A runway count over 25 in a scratch record fails in the same way as it does in a database
    // record.
    LocalAirportRecord broken = localRecord(airport("IN", 12), at, settings());
    broken.runwayIds = "26;09/27";
    EXPECT_THROW(pickedAirportLines(broken), Failure);
}

TEST_F(DataMapTest, PointerReadout) {
    struct Case {
        const char* box;
        double x, y;
        DistanceUnit unit;
        const char* expected;
    };
    // The readout is the straight-line distance from the map centre, rounded and shown after a
    // leading blank. The centre comes from the box text: with "20" it is (25, 25), so (0, 0) reads
    // 25 x sqrt 2 = 35.36, shown as 35. The sign of the box is dropped, and nautical units are
    // spelt out as Knots here.
    const Case cases[] = {
        {"50", 0, 0, DistanceUnit::Statute, " 78 Miles"}, // 55 x sqrt 2 = 77.78
        {"50", 55, 55, DistanceUnit::Statute, " 0 Miles"},
        {"-50", 0, 0, DistanceUnit::Statute, " 78 Miles"},
        {"50", 0, 0, DistanceUnit::Nautical, " 78 Knots"},
        {"20", 0, 0, DistanceUnit::Statute, " 35 Miles"}, // a centre at 25 once a new distance is typed
    };
    for (const Case& c : cases) EXPECT_EQ(pointerReadout(c.box, c.x, c.y, c.unit), c.expected) << c.box;
    // Box text that does not read as a number fails rather than giving a readout.
    EXPECT_THROW(pointerReadout("fifty", 0, 0, DistanceUnit::Statute), Failure);
}

} // namespace
} // namespace trelkin::datamap
