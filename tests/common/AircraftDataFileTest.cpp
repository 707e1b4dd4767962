/*
 * Tests the aircraft data record and its file names. The record's line() writes each text as a
 * quoted item, then the distance units as a bare number, ending with CR LF, and read() takes the
 * line back through an ItemReader. Short or damaged input makes read() throw Failure.
 * aircraftDataFileName turns a typed name into a ".adf" file name or refuses it.
 * aircraftDataBaseName strips the extension from a listed file name.
 */
#include "common/AircraftDataFile.h"
#include "common/Failure.h"

#include <gtest/gtest.h>

#include <string>

namespace trelkin {
namespace {

TEST(AircraftDataFile, RecordKeepsBoxOrderAndUnitsBare) {
    AircraftDataFile record;
    // Each box holds its 1-based position, so the expected line shows box order; that line has 20
    // quoted items, so textCount is 20.
    for (int i = 0; i < AircraftDataFile::textCount; ++i) record.texts[static_cast<size_t>(i)] = std::to_string(i + 1);
    record.texts[12] = "16E";
    record.texts[14] = "43-30-45.1230N";
    record.texts[18] = " Mountain Standard "; // kept exactly as typed, blanks included
    record.distanceUnits = 1;
    const std::string line = record.line();
    EXPECT_EQ(line, "\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\",\"8\",\"9\",\"10\",\"11\",\"12\",\"16E\",\"14\","
                    "\"43-30-45.1230N\",\"16\",\"17\",\"18\",\" Mountain Standard \",\"20\",1\r\n");
    ItemReader items(line);
    EXPECT_EQ(AircraftDataFile::read(items), record);
}

TEST(AircraftDataFile, ShortOrDamagedRecordsFail) {
    const std::string twenty = "\"a\",\"b\",\"c\",\"d\",\"e\",\"f\",\"g\",\"h\",\"i\",\"j\","
                               "\"k\",\"l\",\"m\",\"n\",\"o\",\"p\",\"q\",\"r\",\"s\",\"t\"";
    // Empty input, twenty texts with no units item, and units given as quoted text each throw.
    for (const std::string& content : {std::string(), twenty + "\r\n", twenty + ",\"nautical\"\r\n"}) {
        ItemReader items(content);
        EXPECT_THROW(AircraftDataFile::read(items), Failure) << content;
    }
    // An empty units item reads as 0, as every number item does.
    ItemReader items(twenty + ",\r\n");
    EXPECT_EQ(AircraftDataFile::read(items).distanceUnits, 0);
}

TEST(AircraftDataFile, TypedNameGivesFileName) {
    const struct {
        const char* typed;
        const char* file;
    } cases[] = {
        {"C172", "C172.adf"},
        {"C172.adf", "C172.adf"},
        {"C172.ADF", "C172.ADF.adf"}, // the extension is found with its letter case
        {"my plane", "my plane.adf"},
    };
    // The ".adf" test is case-sensitive, so "C172.ADF" still gets ".adf" appended.
    for (const auto& c : cases) EXPECT_EQ(aircraftDataFileName(c.typed), c.file) << c.typed;
}

// Refused: the empty name, a bare extension, either kind of path separator, a trailing slash,
// "..", and another extension after ".adf".
TEST(AircraftDataFile, NamesThatLeaveTheProgramFolderOrItsKindOfFileAreRefused) {
    for (const char* typed :
         {"", ".adf", "../C172", "..", "sub/C172", "/tmp/C172", "..\\C172", "C172/", "C172.adf.roc"})
        EXPECT_THROW(aircraftDataFileName(typed), Failure) << typed;
}

TEST(AircraftDataFile, ListedNameLosesItsExtension) {
    EXPECT_EQ(aircraftDataBaseName("C172.adf"), "C172");
    // Every trailing ".adf" is stripped, not just the last one.
    EXPECT_EQ(aircraftDataBaseName("a.adf.adf"), "a");
    EXPECT_EQ(aircraftDataBaseName(".adf"), "");
    EXPECT_THROW(aircraftDataBaseName("PA28.ADF"), Failure);
}

} // namespace
} // namespace trelkin
