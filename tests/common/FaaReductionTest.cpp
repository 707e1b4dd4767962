/*
 * Checks the reductions that read FAA fixed-column APT and NAV files and write quoted,
 * comma-separated databases: data.dat and apt_2.dat for airports, nav_1.dat and nav_2.dat for
 * stations. It also checks the buffered FaaLineReader beneath them. Input lines are built with the
 * Apt, Nav1, FaaLine and rwy helpers, written into a per-test temporary folder and reduced there.
 * The airports helper records each status callback as one pipe-joined text, so tests can check
 * what is shown for every facility, written or not.
 */
#include "navdb/reduction/AirportReduction.h"
#include "navdb/reduction/FaaFile.h"
#include "navdb/reduction/NavAidReduction.h"

#include "common/Failure.h"
#include "common/FileText.h"
#include "support/FaaLines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace trelkin {
namespace {

namespace fs = std::filesystem;

using testing::Apt;
using testing::FaaLine;
using testing::rwy;

class FaaReductionTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("faa-reduction-test-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    void write(const std::string& name, const std::string& content) { writeFileAtomically(folder / name, content); }
    std::string read(const std::string& name) { return readWholeFile(folder / name); }
    std::vector<std::string> files() {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    AirportReductionResult airports(const std::string& content) {
        write("APT.txt", content);
        // Cleared on every call, because some tests reduce several inputs in one run and check
        // only the latest statuses.
        statuses.clear();
        return reduceAirports("APT.txt", folder, [this](const AirportStatus& s) {
            // Fields are joined in this order: identifier, count of records written before this
            // facility, name, city, state and summary.
            statuses.push_back(std::string(s.identifier) + "|" + std::to_string(s.writtenBefore) + "|" +
                               std::string(s.name) + "|" + std::string(s.city) + "|" + std::string(s.state) + "|" +
                               std::string(s.summary));
        });
    }

    fs::path folder;
    std::vector<std::string> statuses;
};

// These are the first eight items of LZU's data.dat record as the default Apt produces them; each
// test appends its runway lists.
const std::string kLzuItems = "\"LZU\",\"GEORGIA\",\"LAWRENCEVILLE\",\"GWINNETT COUNTY - BRISCOE FIELD\","
                              "\"33-58-41.1600N\",\"083-57-44.670W\",\"1065\",\"06W\",";
// LZU's apt_2.dat record repeats the identifier, position and variation taken from the same APT
// line.
const std::string kLzuPosition = "\"LZU\",\"33-58-41.1600N\",\"083-57-44.670W\",\"06W\"\r\n";

TEST_F(FaaReductionTest, PublicAirportWithThreeRunwaysIsOneRecordOfEachFile) {
    const Apt lzu;
    // rwy without sizes gives 6000 by 100 ASPH-G, as the first list items show; the helipad H1 has
    // a single end.
    const auto result = airports(lzu.line() + rwy(lzu.site, "07/25") + rwy(lzu.site, "18/36", "3500", "75", "TURF") +
                                 rwy(lzu.site, "H1", "60", "60", "CONC"));
    EXPECT_EQ(result.written, 1);
    EXPECT_EQ(result.facilities, 1);
    // Each of the four runway lists is its count followed by one item per runway, joined by
    // semicolons.
    EXPECT_EQ(read("data.dat"), kLzuItems + "\"3;07/25;18/36;H1\",\"3;6000;3500;60\",\"3;100;75;60\","
                                            "\"3;ASPH-G;TURF;CONC\"\r\n");
    EXPECT_EQ(read("apt_2.dat"), kLzuPosition);
    EXPECT_EQ(airportResultLine(result), "Created 1 Records from 1 FAA Apt Facilities");
    ASSERT_EQ(statuses.size(), 1u);
    // The summary shows the type, the use and the runway count, then only the identification and
    // length lists.
    EXPECT_EQ(statuses[0], "LZU|0|GWINNETT COUNTY - BRISCOE FIELD|LAWRENCEVILLE|GEORGIA|"
                           "AIRPORT  PU  3   3;07/25;18/36;H1  3;6000;3500;60");
}

TEST_F(FaaReductionTest, OnlyPublicUseAirportsAreWrittenButEveryFacilityIsCountedAndShown) {
    Apt heliport;
    heliport.site = "00001.*H";
    heliport.id = "GA01";
    heliport.type = "HELIPORT";
    Apt seaplane;
    seaplane.site = "00002.*C";
    seaplane.id = "SEA";
    seaplane.type = "SEAPLANE BASE";
    Apt privateField;
    privateField.site = "00003.*A";
    privateField.id = "GA02";
    privateField.use = "PR";
    Apt lowerCase; // the tests are exact: "pu" is not public use
    lowerCase.site = "00004.*A";
    lowerCase.id = "LOW";
    lowerCase.use = "pu";
    const Apt lzu;

    const auto result = airports(heliport.line() + rwy(heliport.site, "H1", "40", "40", "CONC") + seaplane.line() +
                                 privateField.line() + lowerCase.line() + lzu.line() + rwy(lzu.site, "07/25"));
    // All five facilities are counted and shown, but only LZU, an AIRPORT of use "PU", is written.
    // The heliport is left out even though it shows PU.
    EXPECT_EQ(result.facilities, 5);
    EXPECT_EQ(result.written, 1);
    EXPECT_EQ(read("data.dat"), kLzuItems + "\"1;07/25\",\"1;6000\",\"1;100\",\"1;ASPH-G\"\r\n");
    EXPECT_EQ(read("apt_2.dat"), kLzuPosition);
    ASSERT_EQ(statuses.size(), 5u);
    EXPECT_TRUE(statuses[0].starts_with("GA01|0|"));
    EXPECT_TRUE(statuses[0].ends_with("|HELIPORT  PU  1   1;H1  1;40"));
    // A facility without runways shows 0 for its count and bare 0 lists.
    EXPECT_TRUE(statuses[2].ends_with("|AIRPORT  PR  0   0  0"));
    // LZU's writtenBefore is 0, since none of the four facilities before it was written.
    EXPECT_TRUE(statuses[4].starts_with("LZU|0|")); // the count written before it
}

TEST_F(FaaReductionTest, RunwayListsAtTheirLimits) {
    const Apt lzu;
    struct Case {
        const char* what;
        int runways;
        std::string expectedIds;
    };
    // For 27 runways the expected ids are the count 25, then R1 to R24, then R27 in the last slot,
    // because each runway past the 25th replaces slot 25 in turn.
    std::string ids25 = "25";
    for (int i = 1; i <= 24; ++i) ids25 += ";R" + std::to_string(i);
    const Case cases[] = {
        {"no runway: the bare 0 in all four lists", 0, ""},
        {"a 26th and 27th runway replace runway 25", 27, ids25 + ";R27"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string file = lzu.line();
        for (int i = 1; i <= c.runways; ++i) file += rwy(lzu.site, "R" + std::to_string(i));
        airports(file);
        const std::string data = read("data.dat");
        if (c.runways == 0) {
            // Without runways the four lists are written as unquoted 0s.
            EXPECT_EQ(data, kLzuItems + "0,0,0,0\r\n");
        } else {
            EXPECT_NE(data.find("\"" + c.expectedIds + "\""), std::string::npos) << data;
            // The length list carries the count 25, never 27.
            EXPECT_NE(data.find("\"25;6000;6000;"), std::string::npos);
        }
    }
}

TEST_F(FaaReductionTest, RunwaysOfAnotherSiteOrBeforeAnyAirportArePassedOver) {
    const Apt lzu;
    // The first runway comes before any airport. The next two carry site numbers other than LZU's,
    // so only 07/25 joins LZU.
    airports(rwy(lzu.site, "01/19") + lzu.line() + rwy("04508.*B", "02/20") + rwy("04508.*", "03/21") +
             rwy(lzu.site, "07/25"));
    EXPECT_EQ(read("data.dat"), kLzuItems + "\"1;07/25\",\"1;6000\",\"1;100\",\"1;ASPH-G\"\r\n");
}

TEST_F(FaaReductionTest, TagsCountOnlyAtTheStartOfALine) {
    // "APT" and "RWY" inside a name and inside other records neither cut the airport nor
    // start a record of their own.
    Apt baptist;
    baptist.name = "BAPTIST HOSPITAL APT RWY FIELD";
    baptist.id = "BAP";
    const std::string remark =
        FaaLine("RMK").at(4, baptist.site).at(15, "GA").at(17, "A81").at(30, "RWY 07 APCH RATIO 20:1; APT CLSD").line();
    const std::string attendance = FaaLine("ATT").at(4, baptist.site).at(19, "ALL/ALL/ALL").line();
    // An APT record moved three columns right must not count as a facility.
    const std::string indented = "   " + Apt{.site = "09999.*A", .id = "XXX"}.line();

    const auto result = airports(baptist.line() + attendance + rwy(baptist.site, "07/25") + remark + indented +
                                 rwy(baptist.site, "18/36"));
    // Only BAP is counted: the indented record and the tags inside the remark are ignored, and the
    // runways on both sides of them still belong to BAP.
    EXPECT_EQ(result.facilities, 1);
    EXPECT_EQ(result.written, 1);
    EXPECT_EQ(read("data.dat"),
              "\"BAP\",\"GEORGIA\",\"LAWRENCEVILLE\",\"BAPTIST HOSPITAL APT RWY FIELD\",\"33-58-41.1600N\","
              "\"083-57-44.670W\",\"1065\",\"06W\",\"2;07/25;18/36\",\"2;6000;6000\",\"2;100;100\","
              "\"2;ASPH-G;ASPH-G\"\r\n");
}

TEST_F(FaaReductionTest, ShortRecordsArePaddedWithBlanksWhateverTheLineEnd) {
    // An airport record that ends after its use, and runway records that end early: the
    // missing columns are blank, and no line end becomes part of a field.
    const Apt lzu;
    // 163 columns stop just after the use field at 162-163, leaving no position, elevation or
    // variation.
    const std::string shortApt = lzu.build().text().substr(0, 163);
    for (const char* end : {"\r\n", "\n"}) {
        SCOPED_TRACE(end[0] == '\r' ? "CR LF" : "LF");
        airports(shortApt + end + FaaLine("RWY").at(4, lzu.site).at(17, "07/25").at(24, "6000").line(end) +
                 FaaLine("RWY").at(4, lzu.site).at(17, "18/36").at(24, "3500").at(29, "75").at(33, "TURF").line(end));
        // Missing columns give empty items, including empty runway widths and surfaces such as
        // "2;;75".
        EXPECT_EQ(read("data.dat"), "\"LZU\",\"GEORGIA\",\"LAWRENCEVILLE\",\"GWINNETT COUNTY - BRISCOE FIELD\","
                                    "\"\",\"\",\"\",\"\",\"2;07/25;18/36\",\"2;6000;3500\",\"2;;75\",\"2;;TURF\"\r\n");
    }
}

TEST_F(FaaReductionTest, TheLastAirportIsCompleteAtTheEndOfTheFileEvenInsideARecord) {
    const Apt lzu;
    Apt second;
    second.site = "04509.*A";
    second.id = "ATL";
    // The file ends inside the last runway record, without a line end.
    const std::string lastRunway = FaaLine("RWY").at(4, second.site).at(17, "08L/26R").at(24, "9000").text();
    const auto result = airports(lzu.line() + second.line() + lastRunway);
    EXPECT_EQ(result.facilities, 2);
    EXPECT_EQ(result.written, 2);
    // The last runway is kept even though its record stops inside it; its width and surface items
    // are empty.
    EXPECT_TRUE(read("data.dat").ends_with("\"1;08L/26R\",\"1;9000\",\"1;\",\"1;\"\r\n"));
    EXPECT_EQ(statuses.back().substr(0, 4), "ATL|");
}

TEST_F(FaaReductionTest, AFileWithoutTagsGivesTwoEmptyFiles) {
    // Both an empty file and a file whose tags stand only mid-line count as holding no facility.
    for (const std::string& content : {std::string(), std::string("HELLO\r\nWORLD\r\n  APT RWY NAV1\r\n")}) {
        const auto result = airports(content);
        EXPECT_EQ(airportResultLine(result), "Created 0 Records from 0 FAA Apt Facilities");
        // Both output files are still written, and they are empty.
        EXPECT_EQ(read("data.dat"), "");
        EXPECT_EQ(read("apt_2.dat"), "");
    }
}

TEST_F(FaaReductionTest, AFailedReductionLeavesThePreviousFilesAsTheyWere) {
    write("data.dat", "old data\r\n");
    write("apt_2.dat", "old positions\r\n");
    write("NAV.txt", "NAV1\r\n");
    struct Case {
        const char* what;
        fs::path input;
    };
    // Inputs that cannot be read, or that name an output file, must throw before anything is
    // replaced.
    const Case cases[] = {
        {"no file name", ""},
        {"a missing file", "missing.txt"},
        {"a folder", folder},
        {"the airport file itself", "data.dat"},
        {"the position file by its full name", folder / "apt_2.dat"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_THROW(reduceAirports(c.input, folder), Failure);
        EXPECT_EQ(read("data.dat"), "old data\r\n");
        EXPECT_EQ(read("apt_2.dat"), "old positions\r\n");
        // No temporary file may be left in the folder either.
        EXPECT_EQ(files(), (std::vector<std::string>{"NAV.txt", "apt_2.dat", "data.dat"})) << "no file left behind";
    }
    // The navigation-aid reduction refuses its own outputs, not the airport files.
    write("nav_1.dat", "old stations\r\n");
    // nav_1.dat is an output of this reduction, so naming it as the input throws and leaves it
    // unchanged.
    EXPECT_THROW(reduceNavAids("nav_1.dat", folder), Failure);
    EXPECT_EQ(read("nav_1.dat"), "old stations\r\n");
}

// ---- navigation aids ----

std::string nav1(const std::string& type, const std::string& id, const std::string& state, const std::string& channel,
                 const std::string& frequency) {
    // Builds one NAV1 line with these fields set and the rest taken from Nav1's defaults.
    return testing::Nav1{.type = type, .id = id, .state = state, .channel = channel, .frequency = frequency}.line();
}

TEST_F(FaaReductionTest, NavAidsKeepEveryStationWithAStateAndATacanItsChannel) {
    // BLK has no state and is dropped. TAC is a TACAN without a frequency. END's record is cut
    // short.
    write("NAV.txt", nav1("VORTAC", "AHN", "GEORGIA", "81X", "109.40") + nav1("TACAN", "TAC", "GEORGIA", "53X", "") +
                         nav1("NDB", "BLK", "", "", "341") +
                         // the file ends inside the last record
                         FaaLine("NAV1").at(9, "NDB").at(29, "END").at(93, "ALASKA").at(434, "400").text());
    std::vector<std::string> shown;
    const auto result = reduceNavAids("NAV.txt", folder, [&](const NavAidStatus& s) {
        shown.push_back(std::string(s.identifier) + "|" + std::string(s.name) + "|" + std::string(s.city) + "|" +
                        std::string(s.state) + "|" + std::string(s.summary));
    });
    EXPECT_EQ(result.written, 3);
    EXPECT_EQ(navAidResultLine(result), "Finshed Data Reduction Created 3 Data Records");
    // A TACAN's last item is its channel in place of a frequency. END lacks every column after its
    // state, so those items are empty.
    EXPECT_EQ(read("nav_1.dat"),
              "\"AHN\",\"VORTAC\",\"GEORGIA\",\"ATHENS\",\"ATHENS\",\"33-56-56.0160N\",\"083-19-29.574W\",\"801\","
              "\"05W\",\"109.40\"\r\n"
              "\"TAC\",\"TACAN\",\"GEORGIA\",\"ATHENS\",\"ATHENS\",\"33-56-56.0160N\",\"083-19-29.574W\",\"801\","
              "\"05W\",\"53X\"\r\n"
              "\"END\",\"NDB\",\"ALASKA\",\"\",\"\",\"\",\"\",\"\",\"\",\"400\"\r\n");
    EXPECT_EQ(read("nav_2.dat"), "\"AHN\",\"33-56-56.0160N\",\"083-19-29.574W\",\"05W\"\r\n"
                                 "\"TAC\",\"33-56-56.0160N\",\"083-19-29.574W\",\"05W\"\r\n"
                                 "\"END\",\"\",\"\",\"\"\r\n");
    ASSERT_EQ(shown.size(), 3u);
    // The summary joins the position, the variation and the frequency or channel with three
    // blanks.
    EXPECT_EQ(shown[0], "AHN|ATHENS|ATHENS|GEORGIA|33-56-56.0160N   083-19-29.574W   05W   109.40");
    EXPECT_TRUE(shown[1].ends_with("   05W   53X")) << shown[1];
}

TEST_F(FaaReductionTest, NavAidRecordsCloserThanARecordLengthAreBothKept) {
    // Short lines: the second tag stands well within the first record's length.
    const std::string a = FaaLine("NAV1").at(9, "VOR").at(29, "AAA").at(93, "OHIO").line();
    const std::string b = FaaLine("NAV1").at(9, "NDB").at(29, "BBB").at(93, "OHIO").line();
    const std::string remark = FaaLine("NAV2").at(5, "AAA").at(29, "SEE NAV1 RECORD").line();
    // The two blanks indent the first b, so it is not a record; the second b stands at a line
    // start and is one. The NAV2 line is not a NAV1 record.
    write("NAV.txt", a + remark + "  " + b + b);
    const auto result = reduceNavAids("NAV.txt", folder);
    EXPECT_EQ(result.written, 2);
    EXPECT_EQ(read("nav_2.dat"), "\"AAA\",\"\",\"\",\"\"\r\n\"BBB\",\"\",\"\",\"\"\r\n");

    write("NAV.txt", "NO TAGS HERE\r\n");
    EXPECT_EQ(navAidResultLine(reduceNavAids("NAV.txt", folder)), "Finshed Data Reduction Created 0 Data Records");
    // With no tags in the input, nav_1.dat is written empty.
    EXPECT_EQ(read("nav_1.dat"), "");
}

// ---- the buffered line reader ----

std::vector<std::string> linesOf(const fs::path& file, std::size_t keep, std::size_t buffer) {
    std::vector<std::string> lines;
    FaaLineReader reader(file, keep, buffer);
    // Each line is cut to keep characters, so only the part the reader is asked to keep is
    // compared.
    reader.forEachLine([&](std::string_view line) { lines.emplace_back(line.substr(0, keep)); });
    return lines;
}

TEST_F(FaaReductionTest, LinesComeOutTheSameWhereverTheBlocksEnd) {
    // Line ends of both kinds, a CR that is not a line end, an empty line, lines longer
    // than what is kept, and a last line without a line end.
    const std::string content =
        "APT12345\r\nRWY1\n\r\nLONG" + std::string(40, 'x') + "\r\nA\rB\n" + std::string(9, 'y') + "\r\r\nEND";
    write("lines.txt", content);
    // The lone CR in "A\rB" stays part of its line. Of "\r\r\n", only the CR directly before the
    // LF is taken as the line end.
    const std::vector<std::string> expected = {"APT12345", "RWY1", "", "LONGxxxxxx", "A\rB", "yyyyyyyyy\r", "END"};
    // Buffers from 1 byte upwards put the block edges at every kind of place, including between CR
    // and LF and inside lines longer than the kept width.
    for (std::size_t buffer : {1u, 2u, 3u, 7u, 10u, 11u, 64u, 4096u}) {
        SCOPED_TRACE(buffer);
        EXPECT_EQ(linesOf(folder / "lines.txt", 10, buffer), expected);
    }
}

} // namespace
} // namespace trelkin
