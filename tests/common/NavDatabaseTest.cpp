/*
 * Tests the navigation database's text records. `RecordReader` splits comma-separated items,
 * either quoted texts or bare values, into typed records regardless of line breaks, and `line()`
 * writes each record back with its CRLF. The position lookups scan an airport-position file for a
 * typed identifier. They either stop at the first match or collect every match, and they call a
 * callback once per record read. `readAll` and `writeAll` let each test round-trip a whole file.
 */
#include "common/NavDatabase.h"

#include "common/Failure.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace trelkin {
namespace {

// Reads records until the end of the content. A malformed record makes `next` throw, which
// propagates out of the helper.
template <class Record>
std::vector<Record> readAll(const std::string& content) {
    RecordReader<Record> reader(content);
    std::vector<Record> records;
    while (!reader.atEnd()) records.push_back(reader.next());
    return records;
}

template <class Record>
std::string writeAll(const std::vector<Record>& records) {
    std::string out;
    // Each `line()` already ends in CRLF, so concatenating them rebuilds the file.
    for (const Record& r : records) out += r.line();
    return out;
}

const std::string airports =
    "\"BOI\",\"IDAHO\",\"BOISE\",\"BOISE AIR TERMINAL/GOWEN FLD\",\"43-33-51.6600N\",\"116-13-22.4310W\","
    "\"2871\",\"14E\",\"3;10L/28R;10R/28L;09/27\",\"3;9763;10000;5000\",\"3;150;150;75\","
    "\"3;ASPH-G;ASPH-G;ASPH-F\"\r\n"
    // an airport without runways: the reduction writes its four lists as the bare 0
    "\"ID01\",\"IDAHO\",\"SMILEY CREEK\",\"SMILEY CREEK, SOUTH\",\"43-54-43.0000N\",\"114-47-45.0000W\","
    "\"7160\",\"15E\",0,0,0,0\r\n"
    // blanks inside texts stay
    "\"U86\",\"IDAHO\",\" MURPHY \",\"\",\"43-13-00.0000N\",\"116-33-00.0000W\",\"\",\"\",\"1;12/30\","
    "\"1;2500\",\"1;50\",\"1;DIRT \"\r\n";

// Both aids share the identifier BOI but differ in type and state.
const std::string navAids =
    "\"BOI\",\"VORTAC\",\"IDAHO\",\"BOISE\",\"BOISE\",\"43-33-09.6900N\",\"116-11-32.5000W\",\"2860\","
    "\"18E\",\"112.90\"\r\n"
    "\"BOI\",\"NDB\",\"ARIZONA\",\"BOISE\",\"BOISE MOUNTAIN\",\"33-00-00.0000N\",\"112-00-00.0000W\","
    "\"1200\",\"11E\",\"338\"\r\n";

TEST(NavDatabaseRecords, RewrittenUnchangedComeBackByteForByte) {
    EXPECT_EQ(writeAll(readAll<AirportRecord>(airports)), airports);
    EXPECT_EQ(writeAll(readAll<NavAidRecord>(navAids)), navAids);
    const std::string positions = "\"BOI\",\"43-33-51.6600N\",\"116-13-22.4310W\",\"14E\"\r\n\"X\",,,\r\n";
    // Empty bare items such as "X",,, also come back unchanged.
    EXPECT_EQ(writeAll(readAll<PositionRecord>(positions)), positions);
}

TEST(NavDatabaseRecords, ItemsLandInTheirFields) {
    const auto a = readAll<AirportRecord>(airports);
    ASSERT_EQ(a.size(), 3u);
    EXPECT_EQ(a[0].facilityName, "BOISE AIR TERMINAL/GOWEN FLD");
    EXPECT_EQ(a[0].elevation, "2871");
    EXPECT_EQ(a[0].runwaySurfaces, "3;ASPH-G;ASPH-G;ASPH-F");
    EXPECT_EQ(a[1].facilityName, "SMILEY CREEK, SOUTH"); // a comma inside a text
    EXPECT_EQ(a[1].runwayIds, "0");
    EXPECT_EQ(a[2].cityName, " MURPHY ");

    const auto n = readAll<NavAidRecord>(navAids);
    ASSERT_EQ(n.size(), 2u);
    EXPECT_EQ(n[1].facilityType, "NDB");
    EXPECT_EQ(n[1].stateName, "ARIZONA");
    EXPECT_EQ(n[1].elevation, "1200");
    EXPECT_EQ(n[1].magneticVariation, "11E");
    EXPECT_EQ(n[1].frequency, "338");
}

TEST(NavDatabaseRecords, PositionRecordsTakeTheirItems) {
    const auto a = readAll<AirportRecord>(airports);
    // `position()` keeps only the identifier, latitude, longitude and magnetic variation.
    EXPECT_EQ(a[0].position().line(), "\"BOI\",\"43-33-51.6600N\",\"116-13-22.4310W\",\"14E\"\r\n");
    const auto n = readAll<NavAidRecord>(navAids);
    EXPECT_EQ(n[0].position().line(), "\"BOI\",\"43-33-09.6900N\",\"116-11-32.5000W\",\"18E\"\r\n");
}

TEST(NavDatabaseRecords, ABareItemThatNoLongerHoldsANumberIsQuoted) {
    AirportRecord r = readAll<AirportRecord>(airports)[1];
    r.runwayIds = "1;09/27";
    r.runwayLengths = "1";
    const std::string line = r.line();
    // "1" is still a number and stays bare, while the list with ";" is quoted. The untouched width
    // and surface lists stay as bare 0.
    EXPECT_NE(line.find(",\"1;09/27\",1,0,0\r\n"), std::string::npos) << line;
}

TEST(NavDatabaseRecords, ShortRecordOrTrailingBlankLineFails) {
    // one item missing from the last record
    EXPECT_THROW(
        readAll<PositionRecord>("\"A\",\"1-00-00N\",\"2-00-00W\",\"1E\"\r\n\"B\",\"1-00-00N\",\"2-00-00W\"\r\n"),
        Failure);
    // a blank line at the end is one more record, whose items run past the end
    EXPECT_THROW(readAll<PositionRecord>("\"A\",\"1-00-00N\",\"2-00-00W\",\"1E\"\r\n\r\n"), Failure);
}

TEST(NavDatabaseRecords, OneItemPerLineReadsTheSame) {
    // Four items spread over four lines form one record, because records are counted by items, not
    // lines.
    const auto records = readAll<PositionRecord>("\"A\"\r\n\"1-00-00N\"\r\n\"2-00-00W\"\r\n\"1E\"\r\n");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].magneticVariation, "1E");
}

TEST(NavDatabaseRecords, StateAndCityRecords) {
    const auto states = readAll<StateRecord>("\"ID\",\"IDAHO\"\r\n\"NM\",\"NEW MEXICO\"\r\n");
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[1], (StateRecord{"NM", "NEW MEXICO"}));

    // Bare numbers are kept as their original text, so ".5" is not normalised.
    const auto cities = readAll<CityRecord>("\"SPRINGFIELD\",1200,39.8017,89.6436\r\n\"CAIRO, N\",\"\",.5,90\r\n");
    ASSERT_EQ(cities.size(), 2u);
    EXPECT_EQ(cities[0], (CityRecord{"SPRINGFIELD", "1200", "39.8017", "89.6436"}));
    EXPECT_EQ(cities[1].cityName, "CAIRO, N");
    EXPECT_EQ(cities[1].decimalLatitude, ".5");
}

// apt_2.dat where one identifier ends another: the lookup compares whole identifiers,
// ignores case and blanks, and stops at the first match.
const std::string positionFile = "\"KBOI\",\"43-33-51.6600N\",\"116-13-22.4310W\",\"14E\"\r\n"
                                 "\"BOI\",\"43-33-51.6600N\",\"116-13-22.4310W\",\"15E\"\r\n"
                                 "\"S78\",\"43-10-00.0000N\",\"116-00-00.0000W\",\"14E\"\r\n"
                                 "\"BOI\",\"44-00-00.0000N\",\"117-00-00.0000W\",\"16E\"\r\n";

TEST(PositionLookup, FirstAirportMatchWholeIdentifierAnyCase) {
    struct Case {
        const char* typed;
        const char* variation; // of the record found, "" for none
        int recordsRead;
    };
    const Case cases[] = {
        {"boi ", "15E", 2}, // the second record, though "KBOI" ends in BOI; the scan stops there
        {"KBOI", "14E", 1}, {" s78", "14E", 3}, {"OI", "", 4}, // only the last letters of an identifier
        {"", "", 4},                                           // a blank entry matches no record with an identifier
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        RecordReader<AirportPositionRecord> reader(positionFile);
        int read = 0;
        // The callback counts records read. With "boi " the scan stops at the second record; "OI"
        // and "" read all four and find nothing.
        const auto found = findFirstRecord(reader, c.typed, [&read] { ++read; });
        EXPECT_EQ(found ? found->magneticVariation : "", c.variation);
        EXPECT_EQ(read, c.recordsRead);
    }
}

TEST(PositionLookup, NavAidsCollectEveryMatch) {
    RecordReader<NavAidPositionRecord> reader(positionFile);
    int read = 0;
    // Every match is returned in file order, and the whole file is always read.
    const auto found = findAllRecords(reader, "Boi", [&read] { ++read; });
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].magneticVariation, "15E");
    EXPECT_EQ(found[1].magneticVariation, "16E");
    EXPECT_EQ(read, 4);
}

TEST(PositionLookup, ReadsTheFileAndFailsWhenItIsMissing) {
    // The process id keeps the folder apart from other test runs.
    const auto folder = std::filesystem::temp_directory_path() / ("trelkin_lookup_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "apt_2.dat", std::ios::binary) << positionFile;
    EXPECT_EQ(findAirportPosition(folder / "apt_2.dat", "s78")->latitude, "43-10-00.0000N");
    EXPECT_EQ(findNavAidPositions(folder / "apt_2.dat", "BOI").size(), 2u);
    // A missing file throws `Failure` instead of returning no match.
    EXPECT_THROW(findAirportPosition(folder / "missing.dat", "BOI"), Failure);
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace trelkin
