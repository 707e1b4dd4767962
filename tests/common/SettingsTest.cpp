/*
 * Tests the settings records. AircraftProfile, HomeLocation, DeparturePointRecord and
 * AircraftCatalogEntry each read their items from an ItemReader, and most write themselves back as
 * one line through line(). prepareSettings builds the records from a profile and a home location,
 * and saveSettings writes them as crft.dat, loc.dat and form14.dat in one folder; the fixture
 * gives each test its own empty temporary folder. meetsSettingRule decides which typed values each
 * kind of preference box stores, and pickFromCatalogLine decides what a clicked catalog line
 * copies.
 */
#include "common/Settings.h"
#include "common/Failure.h"
#include "common/FileText.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace trelkin {
namespace {

// A profile as it is written: thirteen quoted texts, then the distance unit as an unquoted number,
// ending in CR LF.
const char* const kProfileOnOneLine =
    "\"120\",\"8.5\",\"2300\",\"1400\",\"39\",\"37\",\"73\",\"95\",\"48\",\"-15\",\"123\",\"40\",\"16E\",1\r\n";

TEST(AircraftProfile, ReadsTheSameWhereverItsItemsStand) {
    const char* const onePerLine =
        "\"120\"\r\n\"8.5\"\r\n\"2300\"\r\n\"1400\"\r\n\"39\"\r\n\"37\"\r\n\"73\"\r\n\"95\"\r\n\"48\"\r\n\"-15\"\r\n"
        "\"123\"\r\n\"40\"\r\n\"16E\"\r\n1\r\n";
    for (const char* content : {kProfileOnOneLine, onePerLine}) {
        ItemReader items(content);
        const AircraftProfile p = AircraftProfile::read(items);
        EXPECT_EQ(p.cruiseSpeed, "120");
        EXPECT_EQ(p.armOil, "-15");
        EXPECT_EQ(p.totalFuel, "40");
        EXPECT_EQ(p.magneticVariation, "16E");
        // The unquoted 1 at the end is the distance unit, and here it reads as nautical.
        EXPECT_TRUE(isNautical(p.distanceUnit()));
        EXPECT_TRUE(items.atEnd());
        EXPECT_EQ(p.line(), kProfileOnOneLine) << "written back on one line";
    }
}

TEST(AircraftProfile, AReaderOfTheTextsAloneIgnoresTheUnits) {
    ItemReader items(kProfileOnOneLine);
    // TextsOnly stops after the thirteen texts, so the unit stays unread: distanceUnits keeps 0
    // and the reader is not at its end.
    const AircraftProfile p = AircraftProfile::read(items, ProfileItems::TextsOnly);
    EXPECT_EQ(p.magneticVariation, "16E");
    EXPECT_EQ(p.distanceUnits, 0);
    EXPECT_FALSE(items.atEnd());
}

TEST(AircraftProfile, ShortRecordsAndUnreadableUnitsFail) {
    const std::string thirteenTexts =
        "\"120\",\"8.5\",\"2300\",\"1400\",\"39\",\"37\",\"73\",\"95\",\"48\",\"-15\",\"123\",\"40\",\"16E\"";
    const std::string cases[] = {
        "\"120\",\"8.5\",\"2300\"\r\n", // 3 items
        thirteenTexts + "\r\n",         // no units
        thirteenTexts + ",x\r\n",       // units that are not a number
        "",
    };
    // Each case must throw rather than yield a profile with blank or default items.
    for (const std::string& content : cases) {
        ItemReader items(content);
        EXPECT_THROW(AircraftProfile::read(items), Failure) << content;
    }
}

TEST(HomeLocation, ReadsItsSevenItemsInFileOrderAndFailsWhenShort) {
    // One item per line; the wind stands before the position.
    const std::string content = "\"BOI\"\r\n\"10\"\r\n\"270\"\r\n\"43-33-52.7N\"\r\n\"116-13-22.4310W\"\r\n"
                                "\"Mountain Standard\"\r\n\"N123AB\"\r\n";
    ItemReader items(content);
    const HomeLocation home = HomeLocation::read(items);
    EXPECT_EQ(home.departureIdentifier, "BOI");
    EXPECT_EQ(home.defaultWindSpeed, "10");
    EXPECT_EQ(home.defaultWindDirection, "270");
    EXPECT_EQ(home.homeLatitude, "43-33-52.7N");
    EXPECT_EQ(home.homeLongitude, "116-13-22.4310W");
    EXPECT_EQ(home.preferredTimeZone, "Mountain Standard");
    EXPECT_EQ(home.aircraftId, "N123AB");
    EXPECT_EQ(home.line(),
              "\"BOI\",\"10\",\"270\",\"43-33-52.7N\",\"116-13-22.4310W\",\"Mountain Standard\",\"N123AB\"\r\n");

    // Six items: enough for the clock, which reads six, not for a reader of all seven.
    const std::string six = "\"BOI\",\"10\",\"270\",\"43-33-52.7N\",\"116-13-22.4310W\",\"Mountain Standard\"\r\n";
    ItemReader forClock(six);
    // A count of 6 stops before the aircraft id, so a six-item file still yields the time zone.
    EXPECT_EQ(HomeLocation::read(forClock, 6).preferredTimeZone, "Mountain Standard");
    ItemReader forAll(six);
    EXPECT_THROW(HomeLocation::read(forAll), Failure);
}

TEST(DeparturePoint, IsTheHomePositionInDegreesMinutesAndHundredths) {
    const DeparturePointRecord point = DeparturePointRecord::fromHome("43-30-45.1230N", "116-13-22.4310W");
    // Seconds become hundredths of a minute: 45.1230 / 60 × 100 = 75.205 and 22.4310 / 60 × 100 =
    // 37.385; leading zeros of degrees and minutes are dropped.
    EXPECT_EQ(point.line(), "43,30,75.205,116,13,37.385\r\n");
    ItemReader items(point.line());
    // The written line reads back to an equal record.
    EXPECT_EQ(DeparturePointRecord::read(items), point);

    // A lower-case letter is accepted; whole seconds give whole hundredths.
    EXPECT_EQ(DeparturePointRecord::fromHome("07-05-00n", "98-00-30w").line(), "7,5,0,98,0,50\r\n");
}

// South and east hemispheres are refused, as are positions that do not split on dashes or that
// hold a part that is not a number.
TEST(DeparturePoint, APositionThatDoesNotReadFails) {
    const struct {
        const char* latitude;
        const char* longitude;
    } cases[] = {
        {"43-30-45S", "116-13-22W"},                       // a south latitude: no "N"
        {"43 30 45N", "116-13-22W"},                       // no "-"
        {"43-30-xxN", "116-13-22W"},                       // seconds not a number
        {"4x-30-45N", "116-13-22W"},                       // degrees not a number
        {"43-3x-45N", "116-13-22W"},                       // minutes not a number
        {"43-30-45N", "116-13-22E"},                       // an east longitude
        {"43-30-45N", ""},           {"Text15", "Text16"}, // the design texts of a window that could not load
    };
    for (const auto& c : cases)
        EXPECT_THROW(DeparturePointRecord::fromHome(c.latitude, c.longitude), Failure)
            << c.latitude << " " << c.longitude;
}

class SaveSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Naming the folder after the running test keeps tests apart, and removing it first clears
        // anything left by an earlier run.
        dir_ = std::filesystem::temp_directory_path() /
               ("trelkin_settings_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    static SettingsRecords sample() {
        ItemReader items(kProfileOnOneLine);
        HomeLocation home{"BOI", "10", "270", "43-30-45.1230N", "116-13-22.4310W", "Mountain Standard", "N123AB"};
        // The profile is read from the sample line so that crft.dat can be compared with it byte
        // for byte.
        return prepareSettings(AircraftProfile::read(items), home);
    }

    std::filesystem::path dir_;
};

TEST_F(SaveSettingsTest, WritesTheThreeFilesThatTheToolsReadBack) {
    saveSettings(dir_, sample());
    EXPECT_EQ(readWholeFile(dir_ / "crft.dat"), kProfileOnOneLine);
    EXPECT_EQ(readHomeLocation(dir_ / "loc.dat").homeLatitude, "43-30-45.1230N");
    EXPECT_EQ(readWholeFile(dir_ / "form14.dat"), "43,30,75.205,116,13,37.385\r\n");
    // Exactly three entries: the settings files and nothing else left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 3);
}

TEST_F(SaveSettingsTest, AFileThatCannotBeReplacedFailsAndLeavesNoPartialFile) {
    // A folder in the place of form14.dat: its rename fails.
    std::filesystem::create_directory(dir_ / "form14.dat");
    EXPECT_THROW(saveSettings(dir_, sample()), Failure);
    // The failed save must leave the blocking folder where it was.
    EXPECT_TRUE(std::filesystem::is_directory(dir_ / "form14.dat"));
    // No entry whose name contains .part may remain after the failure.
    for (const auto& entry : std::filesystem::directory_iterator(dir_))
        EXPECT_EQ(entry.path().filename().string().find(".part"), std::string::npos) << entry.path();
}

// The edges of what the preferences store, read in single precision as their readers
// read them.
TEST(SettingRule, HoldsEachKindOfBoxToWhatItsReadersTake) {
    using enum SettingRule;
    // Per the cases below: WindSpeed takes blank, or 0 to 999; WindDirection takes blank, or 0 to
    // 360; Variation takes a number up to 180 followed by a capital E or W; each must also fit a
    // single.
    const struct {
        SettingRule rule;
        const char* typed;
        bool stored;
    } cases[] = {
        {Number, "", true}, // read as 0
        {Number, "-14", true},
        {Number, "1e38", true},
        {Number, "1e39", false}, // past a single
        {Number, "nan", false},
        {AboveZero, "0.1", true},
        {AboveZero, " 9 ", true},
        {AboveZero, "  ", false},
        {AboveZero, "-0", false},
        {AboveZero, "1e-46", false}, // 0 in a single
        {WindSpeed, " ", true},
        {WindSpeed, "-0", true},
        {WindSpeed, "999", true},
        {WindSpeed, "999.0001", false},
        {WindSpeed, "-0.5", false},
        {WindSpeed, "inf", false},
        {WindDirection, "", true},
        {WindDirection, "0", true},
        {WindDirection, "360", true},
        {WindDirection, "360.001", false},
        {WindDirection, "-0.001", false},
        {WindDirection, "270T", false},
        {Variation, " 16E ", true},
        {Variation, "180W", true},
        {Variation, "180.5W", false},
        {Variation, "16e", false}, // the plots read only capitals
        {Variation, "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(meetsSettingRule(c.typed, c.rule), c.stored) << static_cast<int>(c.rule) << " \"" << c.typed << "\"";
}

TEST(AircraftCatalog, AnEntryMayHaveItsNameOnALineOfItsOwn) {
    // The first entry has its name on a line of its own; the second has it on one line with its
    // numbers; both must read the same way.
    ItemReader items("\"Cessna 152\"\r\n1670,26,123,400\r\n\"Piper J-3 Cub\",1220,12,73,220\r\n");
    const AircraftCatalogEntry first = AircraftCatalogEntry::read(items);
    const AircraftCatalogEntry second = AircraftCatalogEntry::read(items);
    EXPECT_EQ(first, (AircraftCatalogEntry{"Cessna 152", "1670", "26", "123", "400"}));
    EXPECT_EQ(second.aircraftName, "Piper J-3 Cub");
    EXPECT_TRUE(items.atEnd());
    // The range line has no blank after its "=", and a single blank line closes each entry.
    EXPECT_EQ(first.listLines(),
              (std::vector<std::string>{"Cessna 152", "  Gross Weight = 1670", "  Total Fuel Gals = 26",
                                        "  Cruise Speed mph = 123", "  Range miles =400", " "}));
}

TEST(AircraftCatalog, ABlankLastLineReadsAsOneMoreEntryThatFails) {
    ItemReader items("\"Cessna 152\",1670,26,123,400\r\n\r\n");
    // The first entry reads; the blank line after it is still left in the reader.
    AircraftCatalogEntry::read(items);
    ASSERT_FALSE(items.atEnd());
    EXPECT_THROW(AircraftCatalogEntry::read(items), Failure);
}

TEST(AircraftCatalog, ALineClickedCopiesItsValueInTheDistanceUnits) {
    const struct {
        const char* line;
        bool nautical;
        // In nautical units the mph value matches dividing by 1.15 and rounding to whole knots:
        // 150 gives 130.43, shown as 130; 144 gives 125.22, shown as 125.
        CatalogPick pick;
    } cases[] = {
        {"  Cruise Speed mph = 150", false, {.cruiseSpeed = "150"}},
        {"  Cruise Speed mph = 150", true, {.cruiseSpeed = "130"}}, // 130.43 knots
        {"  Cruise Speed mph = 151", true, {.cruiseSpeed = "131"}}, // 131.30
        {"  Cruise Speed mph = 144", true, {.cruiseSpeed = "125"}}, // 125.22
        {"  Gross Weight = 2550", true, {.grossWeight = "2550"}},   // weights and fuel never convert
        {"  Total Fuel Gals = 56", true, {.totalFuel = "56"}},
        {"  Total Fuel Gals = 56", false, {.totalFuel = "56"}},
        {"Cessna 172S Skyhawk SP", true, {}},
        {"  Range miles =736", false, {}},
        {" ", false, {}},
        {"  gross weight = 2550", false, {}}, // the markers are matched with their letter case
    };
    // Name lines, the range line and blank lines copy nothing, so they give an empty pick.
    for (const auto& c : cases) EXPECT_EQ(pickFromCatalogLine(c.line, c.nautical), c.pick) << c.line;
    // A cruise speed that is not a number throws instead of giving an empty pick.
    EXPECT_THROW(pickFromCatalogLine("  Cruise Speed mph = fast", false), Failure);
}

} // namespace
} // namespace trelkin
