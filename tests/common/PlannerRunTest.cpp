// A planner calculation over a small database laid out around an east-west track, flown
// both ways.
#include "crosscountry/planner/PlannerRun.h"

#include "common/Coordinates.h"
#include "common/Failure.h"
#include "common/FileText.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace trelkin::planner {
namespace {

namespace fs = std::filesystem;

// Miles of latitude per degree on the statute radius.
constexpr double kMilesPerDegree = 3963 * 3.14159265358979323846 / 180;

// Formats decimal degrees through formatCoordinateText with the given hemisphere letter, so test
// points match the database's coordinate text.
std::string lat(double degrees) { return formatCoordinateText(degrees, 'N'); }
std::string lon(double degrees) { return formatCoordinateText(degrees, 'W'); }
// Latitude `miles` north (negative: south) of 40N.
std::string northOf40(double miles) { return lat(40 + miles / kMilesPerDegree); }

// The defaults give a Kansas airport with one counted paved runway. Entries override them to
// exercise the runway-count, surface and state rules.
struct Airport {
    const char* id;
    std::string latitude;
    std::string longitude;
    const char* state = "KANSAS";
    const char* ids = "1;09/27";
    const char* lengths = "1;5000";
    const char* surfaces = "1;ASPH-G";
};

// Builds the twelve quoted fields of an airport database line, ending in CRLF, with the length
// list repeated as the width list. City and facility names come from the identifier, so place
// texts such as "KANSAS  CITY EBH  FIELD EBH" can be predicted.
std::string airportLine(const Airport& a) {
    return "\"" + std::string(a.id) + "\",\"" + a.state + "\",\"CITY " + a.id + "\",\"FIELD " + a.id + "\",\"" +
           a.latitude + "\",\"" + a.longitude + "\",\"1500\",\"8E\",\"" + a.ids + "\",\"" + a.lengths + "\",\"" +
           a.lengths + "\",\"" + a.surfaces + "\"\r\n";
}

struct NavAid {
    const char* id;
    const char* type;
    const char* frequency;
    std::string latitude;
    std::string longitude;
    const char* state = "KANSAS";
};

// Builds the ten quoted fields of a navigation-aid database line, ending in CRLF, with a fixed
// city, elevation and variation.
std::string navAidLine(const NavAid& n) {
    return "\"" + std::string(n.id) + "\",\"" + n.type + "\",\"" + n.state + "\",\"CITY\",\"NAME " + n.id + "\",\"" +
           n.latitude + "\",\"" + n.longitude + "\",\"1500\",\"8E\",\"" + n.frequency + "\"\r\n";
}

// The departure DEP at 40N 100W and the destination DST at 40N 98W: 106 miles due east.
const std::vector<Airport> kAirports = {
    {"BHD", lat(40), lon(100.05)}, // 2.6 behind DEP
    {"FAR", lat(40), lon(100.1)},  // 5.3 behind DEP
    {"DEP", lat(40), lon(100), "KANSAS", "2;09/27;18/36", "2;5000;3000", "2;ASPH-G;TURF"},
    {"NTH", northOf40(20), lon(99)}, // 20 north of the track
    {"OUT", northOf40(30), lon(99)}, // beyond the corridor's edge
    {"SOU", northOf40(-10), lon(98.5), "KANSAS", "1;NE/SW", "1;2600", "1;TURF"},
    {"NCT", lat(40), lon(99.5), "KANSAS", "09/27", "5000", "ASPH"}, // runway lists without a count
    {"OTH", northOf40(5), lon(99.25), "NEBRASKA"},
    {"SHN", "40-00-00.0000S", lon(99)}, // not a northern latitude
    {"EST", lat(40), "099-00-00.000E"}, // not a western longitude
    {"LWR", northOf40(3), lon(98.75), "KANSAS", "1;18/36", "1;4000", "1;asph"},
    {"DST", lat(40), lon(98)},
    {"EBH", lat(40), lon(97.95)}, // 2.6 past DST
    {"BYD", lat(40), lon(97.3)},  // beyond 1.3 times the route
};

// FAN2 has an empty frequency to check that such a record still passes through. VTC1, FAR1 and
// OTN1 are each shut out by a different rule: route distance, corridor edge and state.
const std::vector<NavAid> kNavAids = {
    {"NDB1", "NDB", "365", northOf40(4), lon(99.6)},
    {"VOT1", "VOT", "108.2", lat(40), lon(99.3)},
    {"FAN1", "FAN", "75", northOf40(-2), lon(99.1)},
    {"FAN2", "FAN", "", northOf40(-2), lon(98.9)},
    {"VTC1", "VORTAC", "113.1", lat(40), lon(97.3)},  // beyond 1.3 times the route
    {"FAR1", "VOR", "110.2", northOf40(40), lon(99)}, // outside the corridor
    {"OTN1", "VOR/DME", "111.0", lat(40), lon(98.6), "NEBRASKA"},
};

class PlannerRunTest : public ::testing::Test {
protected:
    // The process id together with a static counter gives every test its own folder, so parallel
    // processes and repeated fixtures never share files.
    void SetUp() override {
        static std::atomic<int> counter{0};
        folder_ =
            fs::temp_directory_path() / ("planner-run-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::create_directories(folder_);
        std::string airports, navAids;
        for (const Airport& a : kAirports) airports += airportLine(a);
        for (const NavAid& n : kNavAids) navAids += navAidLine(n);
        // The databases go under the names the passes open inside the folder.
        write(kAirportDatabase, airports);
        write(kNavAidDatabase, navAids);
    }
    // Removes the folder and every file a pass wrote into it.
    void TearDown() override { fs::remove_all(folder_); }

    void write(const std::string& name, const std::string& content) { writeFileAtomically(folder_ / name, content); }
    std::string read(const std::string& name) { return readWholeFile(folder_ / name); }

    // The two plotted lists keep the order in which the passes hand points over. places is shared
    // by both passes and keyed by identifier.
    struct Run {
        Route route;
        std::vector<std::string> plottedAirports, plottedNavAids;
        std::map<std::string, CorridorPlace> places;
    };

    // Runs end-point lookup, the route in statute units, a corridor with its edge at 25, the
    // airport pass and then the navigation-aid pass. The state limit always takes the departure's
    // state.
    Run run(const char* from, const char* to, bool stateLimited = true) {
        Run r;
        const EndPoints ends = findEndPoints(folder_ / kAirportDatabase, from, to);
        r.route = makeRoute(*ends.departure, *ends.destination, DistanceUnit::Statute);
        const CorridorFrame frame = r.route.frame(25);
        const PassOptions options{stateLimited, ends.departure->stateName};
        // The callback receives only drawn points. Which of them reach the track files is checked
        // separately by reading those files back.
        airportPass(folder_, r.route, frame, options, {}, [&](const AirportRecord& a, const CorridorPlace& p) {
            r.plottedAirports.push_back(a.identifier);
            r.places[a.identifier] = p;
        });
        navAidPass(folder_, r.route, frame, options, {}, [&](const NavAidRecord& n, const CorridorPlace& p) {
            r.plottedNavAids.push_back(n.identifier);
            r.places[n.identifier] = p;
        });
        return r;
    }

    template <class Record>
    std::vector<std::string> identifiers(const char* file) {
        std::vector<std::string> ids;
        for (const auto& record : readTrackFile<Record>(folder_ / file)) ids.push_back(record.identifier);
        return ids;
    }

    fs::path folder_;
};

using Ids = std::vector<std::string>;

TEST_F(PlannerRunTest, EastBoundCorridor) {
    const Run r = run(" dep ", "dst");
    EXPECT_EQ(r.route.course, 90);
    // Two degrees of longitude at 40N is 2 x 69.16 x cos 40 = 105.96 miles. The label rounds this
    // to 106.
    EXPECT_NEAR(r.route.distance, 2 * kMilesPerDegree * std::cos(40 * 3.14159265358979323846 / 180), 1e-9);
    EXPECT_EQ(courseText(r.route), "90 deg");
    EXPECT_EQ(distanceText(r.route), "106 Miles");

    // Drawn: inside the corridor, not 5 behind the departure, of the departure's state.
    EXPECT_EQ(r.plottedAirports, (Ids{"BHD", "DEP", "NTH", "SOU", "NCT", "LWR", "DST", "EBH", "BYD"}));
    // Kept: besides, nearer than 1.3 routes and with a runway count.
    EXPECT_EQ(identifiers<TrackAirportPlotRecord>(kAirportPlotFile),
              (Ids{"BHD", "DEP", "NTH", "SOU", "LWR", "DST", "EBH"}));
    EXPECT_EQ(identifiers<RefuelCandidateRecord>(kRefuelFile), (Ids{"BHD", "DEP", "NTH", "SOU", "LWR", "DST", "EBH"}));

    // North of the track stands above the course line, south below.
    EXPECT_NEAR(r.places.at("NTH").crossTrackOffset, -20, 0.2);
    EXPECT_NEAR(r.places.at("SOU").crossTrackOffset, 10, 0.2);
    // 0.05 degrees of longitude at 40N is 0.05 x 69.16 x 0.766, or about 2.65 behind.
    EXPECT_NEAR(r.places.at("BHD").alongTrack, -2.65, 0.01);
    EXPECT_NEAR(r.places.at("DST").alongTrack, r.route.distance, 1e-9);

    // The plot, list, position and refuelling records of the departure.
    const auto plot = readTrackFile<TrackAirportPlotRecord>(folder_ / kAirportPlotFile);
    // The departure's summary takes its longer runway, 09/27 at 5000 with ASPH-G, and it sits at
    // the frame origin.
    EXPECT_EQ(plot[1].line(), "\"DEP\",\"1;5000;09/27\",0,0,\"8E\",\"1500\"\r\n");
    EXPECT_EQ(plot[3].runwaySummary, "0;2600;NE/SW"); // turf
    EXPECT_EQ(plot[4].runwaySummary, "0;4000;18/36"); // "asph" in small letters
    const std::string list = read(kAirportListFile);
    const std::string departureLine = airportLine(kAirports[2]);
    // The list line for the departure is its database line without the CRLF, followed by a true
    // course and distance of 0.
    EXPECT_NE(list.find(departureLine.substr(0, departureLine.size() - 2) + ",0,0\r\n"), std::string::npos);
    EXPECT_EQ(readTrackFile<TrackAirportListRecord>(folder_ / kAirportListFile)[0].trueCourse, 270); // BHD due west
    const std::string firstPosition = "\"BHD\",\"" + lat(40) + "\",\"" + lon(100.05) + "\",\"8E\"\r\n";
    // Position records hold the identifier, latitude, longitude and variation.
    EXPECT_EQ(read(kAirportTrackFile).substr(0, firstPosition.size()), firstPosition);
    EXPECT_EQ(readTrackFile<RefuelCandidateRecord>(folder_ / kRefuelFile)[6].placeText, "KANSAS  CITY EBH  FIELD EBH");

    // Navigation aids: every one of the plot is handed over, also beyond the files' limit;
    // the VOT goes into the files like any other.
    EXPECT_EQ(r.plottedNavAids, (Ids{"NDB1", "VOT1", "FAN1", "FAN2", "VTC1"}));
    EXPECT_EQ(identifiers<TrackNavAidPlotRecord>(kNavAidPlotFile), (Ids{"NDB1", "VOT1", "FAN1", "FAN2"}));
    const auto navPlot = readTrackFile<TrackNavAidPlotRecord>(folder_ / kNavAidPlotFile);
    EXPECT_EQ(navPlot[3].frequency, "");
    EXPECT_EQ(navPlot[0].facilityType, "NDB");
    EXPECT_EQ(readTrackFile<TrackNavAidListRecord>(folder_ / kNavAidListFile)[2].navAid.frequency, "75");
    // The navigation-aid position file has the same four records as its plot file.
    EXPECT_EQ(readTrackFile<PositionRecord>(folder_ / kNavAidTrackFile).size(), 4u);
}

TEST_F(PlannerRunTest, WestBoundCorridorKeepsNorthAboveTheTrack) {
    const Run r = run("DST", "DEP");
    EXPECT_EQ(r.route.course, 270);
    // Flying west, FAR lies 5.3 past DEP, the destination, and is well inside 1.3 routes. BYD now
    // lies about 37 behind the departure, so it is no longer drawn.
    EXPECT_EQ(r.plottedAirports, (Ids{"BHD", "FAR", "DEP", "NTH", "SOU", "NCT", "LWR", "DST", "EBH"}));
    EXPECT_EQ(identifiers<TrackAirportPlotRecord>(kAirportPlotFile),
              (Ids{"BHD", "FAR", "DEP", "NTH", "SOU", "LWR", "DST", "EBH"}));
    EXPECT_NEAR(r.places.at("NTH").crossTrackOffset, -20, 0.2);
    EXPECT_NEAR(r.places.at("SOU").crossTrackOffset, 10, 0.2);
    // EBH, 2.65 past DST, ends up 2.65 behind the new departure, which is still under 5 behind, so
    // it remains drawn.
    EXPECT_NEAR(r.places.at("EBH").alongTrack, -2.65, 0.01); // now just behind the departure
    EXPECT_EQ(r.plottedNavAids, (Ids{"NDB1", "VOT1", "FAN1", "FAN2"}));
}

TEST_F(PlannerRunTest, StateLimitedSearchOnlyWhenAskedFor) {
    const Run r = run("DEP", "DST", false);
    // Without the state limit, the Nebraska airport OTH and navigation aid OTN1 join at their file
    // positions.
    EXPECT_EQ(r.plottedAirports, (Ids{"BHD", "DEP", "NTH", "SOU", "NCT", "OTH", "LWR", "DST", "EBH", "BYD"}));
    EXPECT_EQ(r.plottedNavAids, (Ids{"NDB1", "VOT1", "FAN1", "FAN2", "VTC1", "OTN1"}));
}

TEST_F(PlannerRunTest, ARouteToTheDepartureItselfKeepsTheDeparture) {
    const Run r = run("DEP", "DEP");
    EXPECT_EQ(r.route.distance, 0);
    // With a zero route only a distance of 0 passes the file limit, so the departure is kept
    // alone. Its refuel distance is written as "0".
    EXPECT_EQ(identifiers<TrackAirportPlotRecord>(kAirportPlotFile), (Ids{"DEP"}));
    EXPECT_EQ(readTrackFile<RefuelCandidateRecord>(folder_ / kRefuelFile)[0].distance, "0");
    // Every navigation aid lies some distance from the departure, so none reaches the files.
    EXPECT_EQ(identifiers<TrackNavAidPlotRecord>(kNavAidPlotFile), Ids{});
}

TEST_F(PlannerRunTest, EndPointsMatchTrimmedInAnyCaseAndStopOnceBothAreFound) {
    // A second DEP before DST replaces the first; the broken record after DST is never read.
    const std::string database = airportLine({"DEP", lat(41), lon(100)}) + airportLine({"DEP", lat(42), lon(100)}) +
                                 airportLine({"DST", lat(40), lon(98)});
    write(kAirportDatabase, database + "\"broken\"\r\n");
    // Identifiers are matched after trimming and without regard to case.
    const EndPoints ends = findEndPoints(folder_ / kAirportDatabase, "  dep", "Dst ");
    ASSERT_TRUE(ends.departure && ends.destination);
    // The later DEP at 42N replaces the first. The search stops once both ends are found, so the
    // broken line is never parsed.
    EXPECT_EQ(ends.departure->latitude, lat(42));
    // With no departure the search reads on to the end, hits the broken line, and throws.
    EXPECT_THROW(findEndPoints(folder_ / kAirportDatabase, "XXX", "DST"), Failure); // reads on into the broken line

    write(kAirportDatabase, database);
    const EndPoints one = findEndPoints(folder_ / kAirportDatabase, "XXX", "DST");
    // A missing end is returned empty rather than thrown, and it is left to the caller to handle.
    EXPECT_FALSE(one.departure);
    EXPECT_TRUE(one.destination);
    EXPECT_THROW(findEndPoints(folder_ / "missing.dat", "DEP", "DST"), Failure);
}

TEST_F(PlannerRunTest, AFailedPassLeavesThePreviousFilesWhole) {
    // The four airport-pass outputs are seeded with known text, so any partial write would show.
    const std::array<const char*, 4> files = {kAirportPlotFile, kAirportListFile, kAirportTrackFile, kRefuelFile};
    for (const char* file : files) write(file, std::string("old ") + file + "\r\n");
    const EndPoints ends = findEndPoints(folder_ / kAirportDatabase, "DEP", "DST");
    const Route route = makeRoute(*ends.departure, *ends.destination, DistanceUnit::Statute);

    // Good records first, then one whose latitude has its letter but no "-".
    std::string database;
    for (const Airport& a : kAirports) database += airportLine(a);
    // The bad record comes last, so good records are handled before the failure is thrown.
    write(kAirportDatabase, database + airportLine({"BAD", "40N", lon(99)}));
    EXPECT_THROW(airportPass(folder_, route, route.frame(25), PassOptions{true, "KANSAS"}), Failure);
    // Each old file must come through whole, and no leftover ".part" file may remain in the
    // folder.
    for (const char* file : files) EXPECT_EQ(read(file), std::string("old ") + file + "\r\n");
    for (const auto& entry : fs::directory_iterator(folder_))
        EXPECT_EQ(entry.path().filename().string().find(".part"), std::string::npos) << entry.path();
}

} // namespace
} // namespace trelkin::planner
