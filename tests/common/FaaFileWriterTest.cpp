/*
 * Checks the writer that turns ReferenceData into FAA-style fixed-column APT and NAV files and
 * into the shipped state, city and outline files. The free field formatters are tested first on
 * worked values. smallWorld then builds one small data set, which the fixture tests write into a
 * per-test temporary folder and read back line by line, checking fields by their 1-based FAA
 * column ranges. One test closes the loop: it feeds the written files to reduceAirports and
 * reduceNavAids and requires that compact and full-size forms reduce to byte-identical databases.
 */
#include "FaaFileWriter.h"
#include "ShippedData.h"

#include "navdb/reduction/AirportReduction.h"
#include "navdb/reduction/NavAidReduction.h"

#include "common/Failure.h"
#include "common/FileText.h"
#include "common/ItemLine.h"
#include "common/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <unistd.h>

namespace trelkin::faagen {
namespace {

namespace fs = std::filesystem;

TEST(FaaFields, TextsAsTheFaaWritesThem) {
    // Latitude is degrees, minutes and seconds to four decimals: 0.9781 degrees is 58.686 minutes,
    // and 0.686 minutes is 41.16 seconds, giving 33-58-41.1600N.
    EXPECT_EQ(faaLatitude(33.9781), "33-58-41.1600N");
    EXPECT_EQ(faaLatitude(61.5949), "61-35-41.6400N");
    // Longitude has three-digit degrees and seconds to three decimals: 0.962408 degrees is
    // 57.74448 minutes, and 0.74448 minutes is 44.6688 seconds, rounded to 44.669.
    EXPECT_EQ(faaLongitude(-83.962408), "083-57-44.669W");
    EXPECT_EQ(faaLongitude(-149.08901), "149-05-20.436W");
    // East of 180 the longitude goes on westwards: the program knows west longitudes only.
    EXPECT_EQ(faaLongitude(174.113998), "185-53-09.607W");
    // Both texts are 14 characters wide, 2+1+2+1+7+1 for latitude and 3+1+2+1+6+1 for longitude,
    // so every position fills its column range exactly.
    EXPECT_EQ(faaLatitude(33.9781).size(), 14u);
    EXPECT_EQ(faaLongitude(-64.5).size(), 14u);
    // Seconds that round up to 60 carry into the minutes.
    EXPECT_EQ(faaLatitude(40.0 + 59.0 / 60 + 59.99999 / 3600), "41-00-00.0000N");

    struct Variation {
        double east;
        const char* text;
    };
    // Variation rounds the east degrees to a whole two-digit number and takes E or W from the
    // sign, so 14.5 goes up to 15. The sign is kept even when the value rounds to zero, so -0.4
    // gives 00W.
    for (const Variation& v :
         {Variation{-5.9, "06W"}, {4.1, "04E"}, {14.5, "15E"}, {0.4, "00E"}, {-0.4, "00W"}, {-21.0, "21W"}}) {
        EXPECT_EQ(faaVariation(v.east), v.text) << v.east;
    }

    struct Runway {
        const char* low;
        const char* high;
        const char* text;
    };
    // A single leading digit is padded to two, so "9L" becomes "09L", while letter-only ends stay
    // as they are. An empty or repeated high end leaves only the low end, as for helipad "H1".
    for (const Runway& r : {Runway{"9", "27", "09/27"},
                            {"9L", "27R", "09L/27R"},
                            {"18", "36", "18/36"},
                            {"N", "S", "N/S"},
                            {"H1", "", "H1"},
                            {"H1", "H1", "H1"},
                            {"ALL", "WAY", "ALL/WAY"}}) {
        EXPECT_EQ(faaRunwayIdentification(r.low, r.high), r.text) << r.low << "/" << r.high;
    }

    struct Surface {
        const char* source;
        const char* text;
    };
    // Long and short source words map onto one FAA code, and FAA codes pass through. "Grass" shows
    // that case does not matter. An unknown text is cut to 12 characters.
    for (const Surface& s : {Surface{"ASP", "ASPH"},
                             {"ASPH-G", "ASPH-G"},
                             {"CON", "CONC"},
                             {"CONCRETE", "CONC"},
                             {"GRS", "TURF"},
                             {"GRASS / SOD", "TURF"},
                             {"TURF-DIRT-P", "TURF-DIRT-P"},
                             {"GRAVEL / CINDERS / CRUSHED ROCK / CORAL/SHELLS / SLAG", "GRVL"},
                             {"WATER", "WATER"},
                             {"DIRT", "DIRT"},
                             {"ASPHALT/CONCRETE", "ASPH-CONC"},
                             {"Grass", "TURF"},
                             {"UNKNOWN SURFACE", "UNKNOWN SURF"}}) {
        EXPECT_EQ(faaSurface(s.source), s.text) << s.source;
    }

    // VOR-family frequencies come in kilohertz and leave as megahertz with two decimals, so 116900
    // becomes 116.90. NDB frequencies, NDB/DME included, stay as given, and an empty frequency
    // stays empty.
    EXPECT_EQ(faaFrequency("VORTAC", "116900"), "116.90");
    EXPECT_EQ(faaFrequency("DME", "116750"), "116.75");
    EXPECT_EQ(faaFrequency("NDB", "341"), "341");
    EXPECT_EQ(faaFrequency("NDB/DME", "278"), "278");
    EXPECT_EQ(faaFrequency("VOR", ""), "");
    EXPECT_EQ(faaChannel("053X"), "53X");
    EXPECT_EQ(faaChannel("114Y"), "114Y");
    EXPECT_EQ(faaNavAidType("VOR-DME"), "VOR/DME");
    EXPECT_EQ(faaNavAidType("NDB-DME"), "NDB/DME");
}

TEST(FaaFields, NamesBecomePlainCapitals) {
    // UTF-8 letters with marks become their plain capital, an okina is dropped and an en dash
    // becomes a hyphen. A character with no plain letter, or a cut-short byte sequence, throws
    // Failure.
    EXPECT_EQ(asciiCaps("Pi\xC3\xB1on Canyon Airport"), "PINON CANYON AIRPORT");
    EXPECT_EQ(asciiCaps("Hale\xE2\x80\x98iwa"), "HALEIWA");                    // the okina is left out
    EXPECT_EQ(asciiCaps("Winona\xE2\x80\x93Montgomery"), "WINONA-MONTGOMERY"); // en dash
    EXPECT_EQ(asciiCaps("Montezuma Co\xC3\xB6p"), "MONTEZUMA COOP");
    EXPECT_THROW(asciiCaps("Price \xE2\x82\xAC"), Failure); // a character without a plain letter
    EXPECT_THROW(asciiCaps("cut \xC3"), Failure);           // a character cut short
}

// A small world: two states, an airport with runways, a heliport, a private field, a
// facility whose name holds the tags, and three stations.
ReferenceData smallWorld() {
    ReferenceData d;
    // PUERTO RICO has no airport here; it is listed so the state list can be shown leaving
    // territories out.
    d.states = {{"GA", "GEORGIA"}, {"AK", "ALASKA"}, {"PR", "PUERTO RICO"}};
    // Items are identifier, type, name, state code, city, latitude, longitude, elevation text and
    // east variation. SYA lies east of 180 degrees, 02GA and GA03 have four-character identifiers,
    // and GA03 has no elevation.
    d.airports = {
        {"LZU", "medium_airport", "Gwinnett County - Briscoe Field", "GA", "Lawrenceville", 33.9781, -83.962408, "1065",
         -5.9},
        {"SYA", "medium_airport", "Eareckson Air Station", "AK", "Shemya", 52.712299, 174.113998, "95", -1.0},
        {"02GA", "heliport", "Baptist Hospital Apt Heliport", "GA", "Atlanta", 33.75, -84.39, "1050", -5.5},
        {"GA03", "small_airport", "Private Strip", "GA", "Macon", 32.8, -83.6, "", -4.8},
    };
    // Runways are tied to airports by identifier and are given out of order, so the writer must
    // gather LZU's two runways under LZU. GA03's runway has no width.
    d.runways = {
        {"LZU", "7", "25", "6000", "100", "ASPH-G"},
        {"SYA", "10", "28", "10004", "150", "ASP"},
        {"LZU", "18", "36", "3500", "75", "GRS"},
        {"GA03", "N", "S", "2000", "", "TURF"},
    };
    // TLA has no elevation. AA has no channel and is the only Alaskan station.
    d.navaids = {
        {"AHN", "VORTAC", "Athens", "109400", 33.9489, -83.3249, "801", -5.0, "031X", "GA"},
        {"TLA", "TACAN", "Tallahassee Test", "115800", 33.5, -84.0, "", -5.2, "105X", "GA"},
        {"AA", "NDB", "Kenie", "365", 61.2, -150.0, "100", 15.5, "", "AK"},
    };
    d.cities = {
        {"Athens", "GA", "127315", "33.96095", "-83.37794", 33.96095, -83.37794},
        {"Atlanta", "GA", "463878", "33.749", "-84.38798", 33.749, -84.38798},
        {"Anchorage", "AK", "291826", "61.21806", "-149.90028", 61.21806, -149.90028},
    };
    return d;
}

class FaaFileWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder name holds the process id and the test name, so tests and concurrent test
        // processes never share files. Removing the folder first clears anything an aborted run
        // left.
        folder = fs::temp_directory_path() / ("faa-writer-test-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // Splits the file on LF and requires a CR before each LF, returning the lines without their
    // line ends.
    std::vector<std::string> lines(const fs::path& file) {
        std::vector<std::string> out;
        std::istringstream in(readWholeFile(file));
        for (std::string line; std::getline(in, line);) {
            EXPECT_TRUE(line.ends_with("\r")) << "every line ends with CR LF";
            line.pop_back();
            out.push_back(line);
        }
        return out;
    }
    // Takes FAA columns first to last, 1-based and inclusive, so columns(line, 28, 31) is
    // substr(27, 4). A line shorter than the first column gives an empty text, and a line ending
    // inside the range gives only what it holds.
    static std::string columns(const std::string& line, std::size_t first, std::size_t last) {
        return line.size() < first ? "" : line.substr(first - 1, last - first + 1);
    }
    // A text field as it stands in its columns: at the left, blanks after it.
    static std::string field(std::string text, std::size_t width) {
        text.resize(width, ' ');
        return text;
    }

    fs::path folder;
};

TEST_F(FaaFileWriterTest, AirportFieldsStandInTheirColumns) {
    writeFaaAirportFile(smallWorld(), folder / "APT.txt");
    const auto l = lines(folder / "APT.txt");
    // By state name, then identifier: ALASKA first.
    ASSERT_EQ(l.size(), 8u);
    EXPECT_EQ(l[0].substr(0, 14), "APT00001.*A   ");
    EXPECT_EQ(columns(l[0], 28, 31), "SYA ");
    // Runway records put the state at 15-16, the identification at 17-23, the length right-aligned
    // at 24-28, the width at 29-32 and the surface from 33 on; "ASP" became "ASPH".
    EXPECT_EQ(l[1], "RWY00001.*A   AK10/28  10004 150ASPH");
    // The site number ends in a facility letter: H for the heliport, A for airports.
    EXPECT_EQ(columns(l[2], 4, 14), "00002.*H   "); // the heliport of Georgia
    EXPECT_EQ(columns(l[2], 15, 27), field("HELIPORT", 13));
    EXPECT_EQ(columns(l[2], 118, 159), field("BAPTIST HOSPITAL APT HELIPORT", 42));
    EXPECT_EQ(columns(l[2], 162, 163), "PR"); // four characters: private use

    const std::string& lzu = l[5];
    EXPECT_EQ(columns(lzu, 1, 14), "APT00004.*A   ");
    EXPECT_EQ(columns(lzu, 15, 27), field("AIRPORT", 13));
    EXPECT_EQ(columns(lzu, 28, 31), "LZU ");
    EXPECT_EQ(columns(lzu, 49, 68), field("GEORGIA", 20));
    EXPECT_EQ(columns(lzu, 92, 117), field("LAWRENCEVILLE", 26));
    EXPECT_EQ(columns(lzu, 118, 159), field("GWINNETT COUNTY - BRISCOE FIELD", 42));
    EXPECT_EQ(columns(lzu, 162, 163), "PU");
    EXPECT_EQ(columns(lzu, 362, 375), "33-58-41.1600N");
    EXPECT_EQ(columns(lzu, 387, 400), "083-57-44.669W");
    EXPECT_EQ(columns(lzu, 413, 417), " 1065");
    EXPECT_EQ(columns(lzu, 419, 421), "06W");
    // 421 is the last column of the variation field, so the compact record stops there.
    EXPECT_EQ(lzu.size(), 421u); // trailing blanks are left out of the compact file
    EXPECT_EQ(columns(l[6], 17, 44), "07/25   6000 100ASPH-G");
    // "GRS" becomes TURF, and the width 75 is right-aligned in its four columns.
    EXPECT_EQ(columns(l[7], 17, 44), "18/36   3500  75TURF");
}

TEST_F(FaaFileWriterTest, NavAidFieldsStandInTheirColumns) {
    writeFaaNavAidFile(smallWorld(), folder / "NAV.txt");
    const auto l = lines(folder / "NAV.txt");
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(columns(l[0], 1, 4), "NAV1");
    EXPECT_EQ(columns(l[0], 9, 28), field("VORTAC", 20));
    EXPECT_EQ(columns(l[0], 29, 32), "AHN ");
    EXPECT_EQ(columns(l[0], 41, 66), field("ATHENS", 26));
    EXPECT_EQ(columns(l[0], 67, 92), field("ATHENS", 26)); // the nearest city of its state
    EXPECT_EQ(columns(l[0], 93, 112), field("GEORGIA", 20));
    // 33.9489 is 56.934 minutes past 33 degrees, and 0.934 minutes is 56.04 seconds.
    EXPECT_EQ(columns(l[0], 282, 295), "33-56-56.0400N");
    EXPECT_EQ(columns(l[0], 307, 320), "083-19-29.640W");
    // Elevation is right-aligned in five columns, and the variation takes the first three of the
    // five after it.
    EXPECT_EQ(columns(l[0], 383, 387), "  801");
    EXPECT_EQ(columns(l[0], 388, 392), "05W  ");
    // The channel fills 430-433 and the frequency 434-439; "031X" lost its leading zero and 109400
    // became 109.40.
    EXPECT_EQ(columns(l[0], 430, 439), "31X 109.40");
    // TLA at 33.5, -84.0 is about 0.25 and 0.39 degrees from Atlanta but 0.46 and 0.68 from
    // Athens, so Atlanta is its nearest Georgian city.
    EXPECT_EQ(columns(l[1], 67, 92), field("ATLANTA", 26));
    // The compact line ends after the channel, so columns returns only these four characters.
    EXPECT_EQ(columns(l[1], 430, 439), "105X"); // a TACAN: the channel, no frequency
    EXPECT_EQ(columns(l[2], 67, 92), field("ANCHORAGE", 26));
    // The NDB has no channel, so four blanks stand before its frequency.
    EXPECT_EQ(columns(l[2], 430, 439), "    365");
}

// Writes both forms of both files for the same world into separate subfolders, reduces each one in
// place, and then compares the reduced files across the two subfolders.
TEST_F(FaaFileWriterTest, FullSizeFilesReduceToTheSameDatabaseAsCompactOnes) {
    const ReferenceData world = smallWorld();
    for (const char* form : {"compact", "full"}) {
        const fs::path sub = folder / form;
        fs::create_directories(sub);
        const FaaFileOptions options{std::string(form) == "full"};
        const FaaFileSummary apt = writeFaaAirportFile(world, sub / "APT.txt", options);
        const FaaFileSummary nav = writeFaaNavAidFile(world, sub / "NAV.txt", options);
        EXPECT_EQ(apt.facilities, 4);
        EXPECT_EQ(nav.facilities, 3);
        // The byte count the writer reports must match the size of the file on disk.
        EXPECT_EQ(static_cast<std::uintmax_t>(fs::file_size(sub / "APT.txt")), apt.bytes);
        // Only SYA and LZU are public-use airports. The heliport and GA03 have four-character
        // identifiers and so are private; they are counted but not written.
        EXPECT_EQ(airportResultLine(reduceAirports("APT.txt", sub)), "Created 2 Records from 4 FAA Apt Facilities");
        EXPECT_EQ(reduceNavAids("NAV.txt", sub).written, 3);
        if (options.fullSize) {
            const auto l = lines(sub / "APT.txt");
            EXPECT_GT(l.size(), 8u) << "attendance and remark records";
            // Full-size lines are all padded to kFaaRecordLength, and extra ATT and RMK records
            // are written, which the reduction must pass over.
            for (const std::string& line : l) EXPECT_EQ(line.size(), kFaaRecordLength);
            const auto kinds = [&](const char* tag) {
                return std::count_if(l.begin(), l.end(), [&](const std::string& x) { return x.starts_with(tag); });
            };
            EXPECT_EQ(kinds("APT"), 4);
            EXPECT_EQ(kinds("RWY"), 4);
            EXPECT_GE(kinds("ATT"), 2); // one for each public airport at least
            EXPECT_GE(kinds("RMK"), 8); // four remarks or more for each public airport
            for (const std::string& line : lines(sub / "NAV.txt")) EXPECT_EQ(line.size(), kFaaRecordLength);
        }
    }
    // The reduced databases must be byte-identical, so neither the padding nor the extra records
    // changes anything the reduction keeps.
    for (const char* file : {"data.dat", "apt_2.dat", "nav_1.dat", "nav_2.dat"})
        EXPECT_EQ(readWholeFile(folder / "full" / file), readWholeFile(folder / "compact" / file)) << file;
    // SYA's 52.712299 gives 42.73794 minutes and 44.2764 seconds. Its east longitude shows as 185
    // degrees west, and its elevation loses its padding. Each runway list is its count followed by
    // its items, all joined by semicolons.
    EXPECT_EQ(readWholeFile(folder / "compact" / "data.dat"),
              "\"SYA\",\"ALASKA\",\"SHEMYA\",\"EARECKSON AIR STATION\",\"52-42-44.2764N\",\"185-53-09.607W\","
              "\"95\",\"01W\",\"1;10/28\",\"1;10004\",\"1;150\",\"1;ASPH\"\r\n"
              "\"LZU\",\"GEORGIA\",\"LAWRENCEVILLE\",\"GWINNETT COUNTY - BRISCOE FIELD\",\"33-58-41.1600N\","
              "\"083-57-44.669W\",\"1065\",\"06W\",\"2;07/25;18/36\",\"2;6000;3500\",\"2;100;75\","
              "\"2;ASPH-G;TURF\"\r\n");
}

TEST(ShippedFiles, StateListAndCityFiles) {
    ReferenceData world = smallWorld();
    world.cities.push_back({"Washington, D.C.", "DC", "601723", "38.89511", "-77.03637", 38.89511, -77.03637});
    world.states.push_back({"DC", "DISTRICT OF COLUMBIA"});
    // The territories have no place in the state list; the rest stand by name.
    EXPECT_EQ(stateListFile(world), "\"AK\",\"ALASKA\"\r\n\"DC\",\"DISTRICT OF COLUMBIA\"\r\n\"GA\",\"GEORGIA\"\r\n");
    // City lines quote the capitalized name, leave the population and latitude bare, and drop the
    // minus from west longitudes, so -83.37794 is written as 83.37794.
    EXPECT_EQ(cityFile(world, "GA"), "\"ATHENS\",127315,33.96095,83.37794\r\n\"ATLANTA\",463878,33.749,84.38798\r\n");
    EXPECT_EQ(cityFile(world, "DC"), "\"WASHINGTON, D.C.\",601723,38.89511,77.03637\r\n");
}

// The dots of an outline file, after its count.
std::vector<std::pair<double, double>> dotsOf(const std::string& file, double& count) {
    ItemReader items(file);
    count = items.readNumber();
    std::vector<std::pair<double, double>> dots;
    while (!items.atEnd()) {
        const double lon = items.readNumber();
        const double lat = items.readNumber();
        dots.emplace_back(lon, lat);
    }
    return dots;
}

TEST(ShippedFiles, OutlinesAreDotsAboutAPixelApartWithinTheMap) {
    ReferenceData world;
    world.states = {{"GA", "GEORGIA"}, {"AK", "ALASKA"}};
    // A square ring 10 degrees across in Georgia; an Alaskan ring east of 180.
    const double square[][2] = {{-90, 30}, {-80, 30}, {-80, 40}, {-90, 40}, {-90, 30}};
    // The five corners close the square, so the outline runs all the way round.
    for (int i = 0; i < 5; ++i) world.outlines.push_back({"GA", 1, square[i][0], square[i][1]});
    // East longitudes 172 and 173 are 188 and 187 degrees west.
    for (double lon : {172.0, 173.0, 173.0, 172.0}) world.outlines.push_back({"AK", 1, lon, 52.5});

    double count = 0;
    // Both states are asked for, but only the Georgian square lies in the lower-48 frame, so every
    // dot checked below comes from it.
    const auto dots = dotsOf(outlineFile(world, {"GA", "AK"}, kLower48Frame), count);
    EXPECT_EQ(count, static_cast<double>(dots.size()));
    // Pixels per degree: the frame's width and height are divided by 64 degrees across and 28
    // degrees down.
    const double xScale = kLower48Frame.widthPixels / 64, yScale = kLower48Frame.heightPixels / 28;
    // 10 degrees across are 97.6 pixels, 10 degrees down 86 pixels: about 367 dots round.
    EXPECT_NEAR(static_cast<double>(dots.size()), 2 * (10 * xScale + 10 * yScale), 3);
    for (std::size_t i = 1; i < dots.size(); ++i) {
        const double dx = (dots[i].first - dots[i - 1].first) * xScale;
        const double dy = (dots[i].second - dots[i - 1].second) * yScale;
        // Consecutive dots may be at most 1.02 pixels apart, so no gap shows when the outline is
        // drawn.
        EXPECT_LE(std::hypot(dx, dy), 1.02) << "a gap after dot " << i;
        // Dots may not overshoot the square's sides by more than 0.0005 degrees.
        EXPECT_GE(dots[i].first, -90.0005);
        EXPECT_LE(dots[i].first, -79.9995);
    }
    // The Alaskan ring lies far outside both maps (at 187 to 188 degrees west).
    const auto alaska = dotsOf(outlineFile(world, {"AK"}, kAlaskaFrame), count);
    // Nothing inside the Alaska frame gives an empty file body and a count of 0.
    EXPECT_TRUE(alaska.empty());
    EXPECT_EQ(count, 0);
}

} // namespace
} // namespace trelkin::faagen
