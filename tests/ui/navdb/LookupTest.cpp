/*
 * Exercises the airport lookup window Form2 and the nav-aid window Form5 by driving the running
 * program through ProgramFixture. Each test puts loc.dat (the home airport) and data.dat or
 * nav_1.dat in the working folder, or copies the shipped file, before start(). It then types an
 * identifier, clicks Command1 and reads back the boxes, labels, runway list, the orientation
 * drawing in Picture3 and the status strip Picture2. Clicking a runway line hands the airport to
 * the kSurfaceForm window, and the menus open Form30 and Form55. The fixture's messages object
 * records message texts and beeps, so most tests end by checking that none or exactly the expected
 * ones appeared.
 */
#include "common/CompassLine.h"
#include "navdb/lookup/SurfaceHandoff.h"
#include "platform/PictureBox.h"
#include "support/DrawnCalls.h"
#include "support/ProgramFixture.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <fstream>
#include <iterator>
#include <optional>

namespace trelkin::testing {
namespace {

// One loc.dat record; its first field AAA is the home airport that Form2 puts in box 1 when it is
// shown.
const char* kHome = "\"AAA\",\"10\",\"270\",\"43-33-51.8400N\",\"116-13-22.800W\",\"Mountain Standard\",\"N1\"\r\n";

// A few airports, one for each way a runway list can be stored.
const char* kAirports =
    // Two runways of the greatest length: the earlier one is the longest.
    "\"AAA\",\"IDAHO\",\"ALPHA\",\"ALPHA FIELD\",\"43-00-00.0000N\",\"116-00-00.000W\",\"2871\",\"13E\","
    "\"4;18R/36L;09/27;NE/SW;17C/35C\",\"4;5000;6000;6000;4000\",\"4;100;150;75;100\",\"4;ASPH;CONC;TURF;ASPH\"\r\n"
    // A longer identifier that merely contains a shorter one.
    "\"AAAB\",\"IDAHO\",\"BETA\",\"BETA FIELD\",\"43-01-00.0000N\",\"116-01-00.000W\",\"3000\",\"13E\","
    "\"1;04/22\",\"1;3000\",\"1;60\",\"1;DIRT\"\r\n"
    "\"NEA\",\"IOWA\",\"NORTH\",\"NE STRIP\",\"42-00-00.0000N\",\"093-00-00.000W\",\"900\",\"01E\","
    "\"1;NE/SW\",\"1;2200\",\"1;100\",\"1;TURF\"\r\n"
    "\"HEL\",\"IDAHO\",\"HILL\",\"HILL HELIPORT\",\"43-10-00.0000N\",\"116-10-00.000W\",\"  4740 \",\"13E\","
    "\"1;H1\",\"1;60\",\"1;60\",\"1;CONC\"\r\n"
    // No runways: the bare 0 of the database reduction.
    "\"ZRO\",\"ALASKA\",\"ZED\",\"ZERO STRIP\",\"61-00-00.0000N\",\"150-00-00.000W\",\"\",\"09E\",0,0,0,0\r\n"
    "\"WES\",\"OHIO\",\"WEST\",\"WEST FIELD\",\"40-00-00.0000N\",\"083-00-00.000W\",\"800\",\"06W\","
    "\"2;W/E;9/27\",\"2;2000;2500\",\"2;50;60\",\"2;DIRT;GRVL\"\r\n"
    // No length above 0: nothing is named.
    "\"NOL\",\"OHIO\",\"NOWHERE\",\"NO LENGTH\",\"40-10-00.0000N\",\"083-10-00.000W\",\"810\",\"06W\","
    "\"2;09/27;18/36\",\"2;0;0\",\"2;0;0\",\"2;;\"\r\n"
    // A longest runway whose first end is neither a compass word nor a number.
    "\"BAD\",\"OHIO\",\"BADTOWN\",\"BAD FIELD\",\"40-20-00.0000N\",\"083-20-00.000W\",\"820\",\"06W\","
    "\"1;ALL/WAY\",\"1;3000\",\"1;60\",\"1;DIRT\"\r\n";

// Shares one airport file between most tests; each test runs in a fresh fixture, so files written
// by one test never reach another.
class LookupTest : public ProgramFixture {
protected:
    LookupTest() : ProgramFixture("Form2") {}
    // data.dat is written only for a non-null argument, so a test can copy the shipped data.dat
    // first and pass nullptr without overwriting it.
    void startWith(const char* airports = kAirports) {
        writeFile("loc.dat", kHome);
        if (airports) writeFile("data.dat", airports);
        start();
    }

    QLabel* label(const char* name) { return control<QLabel>("Form2", name); }
    QStringList listLines(const char* form = "Form2") { return ProgramFixture::listLines(list(form)); }
    // Form2 is shown first so its controls are visible before typing; the text is set exactly as
    // given, so trimming and case folding (" nea ", "wes") are left to the program.
    void find(const QString& identifier) {
        windows().show("Form2");
        box(1)->setText(identifier);
        control<QPushButton>("Form2", "Command1")->click();
    }
    void clickLine(int row, const char* form = "Form2") { ProgramFixture::clickLine(list(form), row); }
    // Looks the menu action up by object name among the form's children; it yields null if no
    // action has that name.
    QAction* action(const char* form, const char* name) { return windows().find(form)->findChild<QAction*>(name); }
    // The one line of the orientation drawing, when it is drawn and shown.
    std::optional<DrawCall> runwayAxis() {
        auto* picture = control<PictureBox>("Form2", "Picture3");
        if (picture->isHidden()) return std::nullopt;
        std::optional<DrawCall> axis;
        for (const DrawCall& call : picture->calls()) {
            if (call.kind == DrawCall::Kind::Cls) axis.reset();
            if (call.kind == DrawCall::Kind::Line) axis = call;
        }
        return axis;
    }
};

TEST_F(LookupTest, EachWayOfStoringRunwaysIsListedNamedAndDrawn) {
    struct Case {
        const char* typed;
        const char* facility;
        int lines;
        const char* label14;
        const char* label18;
        const char* length; // Label6; nullptr when the longest-runway labels stay hidden
        const char* width;
        const char* surface;
        // Compass degrees that compassLine turns into the expected endpoints at length 25, e.g.
        // runway 09/27 gives 90 and NE/SW gives 45.
        double heading;
    };
    // AAA has two 6000 ft runways and the earlier one, 09/27, is named. HEL's H1 becomes "Heli
    // Pad" with a 0 heading. WES's one-digit "9" still gives 90. NOL has only zero lengths, so the
    // labels show with empty values and the axis falls back to heading 0.
    const Case cases[] = {
        {"AAA", "ALPHA FIELD", 4, "09/27 - Direction of Longest Runway", "Longest Runway of 4 Runways Shown",
         "Runway Length 6000", "Runway Width 150", "CONC", 90},
        {" nea ", "NE STRIP", 1, "NE/SW - Direction of Longest Runway", "Longest Runway of 1 Runways Shown",
         "Runway Length 2200", "Runway Width 100", "TURF", 45},
        {"HEL", "HILL HELIPORT", 1, "Heli Pad", "Longest Runway of 1 Runways Shown", "Runway Length 60",
         "Runway Width 60", "CONC", 0},
        {"wes", "WEST FIELD", 2, "9/27 - Direction of Longest Runway", "Longest Runway of 2 Runways Shown",
         "Runway Length 2500", "Runway Width 60", "GRVL", 90},
        {"NOL", "NO LENGTH", 2, " - Direction of Longest Runway", "Longest Runway of 2 Runways Shown", "Runway Length ",
         "Runway Width ", "", 0},
    };
    // All cases run in one program session, so each lookup has to overwrite every label the
    // previous airport set.
    startWith();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        find(c.typed);
        EXPECT_EQ(box(4)->text(), c.facility);
        EXPECT_EQ(listLines().size(), c.lines);
        EXPECT_EQ(label("Label14")->text(), c.label14);
        EXPECT_FALSE(label("Label14")->isHidden());
        EXPECT_EQ(label("Label18")->text(), c.label18);
        EXPECT_EQ(label("Label6")->isHidden(), c.length == nullptr);
        EXPECT_EQ(label("Label13")->isHidden(), c.length == nullptr);
        if (c.length) {
            EXPECT_EQ(label("Label6")->text(), c.length);
            EXPECT_EQ(label("Label16")->text(), c.width);
            EXPECT_EQ(label("Label11")->text(), c.surface);
            EXPECT_EQ(label("Label13")->text(), "Remember to Always Check Airport Directory");
        }
        const auto axis = runwayAxis();
        // An axis is expected in every case, including the heli pad and the zero-length airport,
        // where it is the north-south bar of heading 0.
        ASSERT_TRUE(axis.has_value());
        const CompassSegment expected = compassLine(c.heading, 25);
        EXPECT_NEAR(axis->x1, expected.x1, 1e-5);
        EXPECT_NEAR(axis->y1, expected.y1, 1e-5);
        EXPECT_NEAR(axis->x2, expected.x2, 1e-5);
        EXPECT_NEAR(axis->y2, expected.y2, 1e-5);
        // Picture2 ends with "Done" after every successful lookup.
        EXPECT_EQ(lastPrinted(control<PictureBox>("Form2", "Picture2")), "Done");
    }
    // Checked once after all cases: none of the five lookups may have raised a message.
    EXPECT_TRUE(messages->texts().isEmpty());
}

// The shipped database is used because 0AK and A41 are the airports in it stored without runways.
TEST_F(LookupTest, AnAirportWithoutRunwaysShowsAndDrawsNoRunway) {
    copyShippedFile("data.dat");
    writeFile("loc.dat", kHome);
    start();
    // Each after an airport with runways, whose label and drawing must not stay either.
    for (const char* id : {"0AK", "A41"}) {
        SCOPED_TRACE(id);
        // BOI is looked up before each case so that a runway list, label or axis left over from it
        // would show up as a failure.
        find("BOI");
        ASSERT_TRUE(runwayAxis().has_value());
        find(id);
        EXPECT_EQ(box(2)->text(), "ALASKA");
        EXPECT_TRUE(listLines().isEmpty());
        EXPECT_TRUE(label("Label14")->isHidden());
        // Beyond being hidden, the label must no longer hold the previous airport's direction
        // text.
        EXPECT_FALSE(label("Label14")->text().contains("Direction")) << label("Label14")->text().toStdString();
        for (const char* name : {"Label6", "Label13", "Label16", "Label11"}) EXPECT_TRUE(label(name)->isHidden());
        // Label18 falls back to this text when there is no runway to describe.
        EXPECT_EQ(label("Label18")->text(), "A Runway Orientation");
        EXPECT_FALSE(runwayAxis().has_value()); // no north-south bar
        EXPECT_EQ(lastPrinted(control<PictureBox>("Form2", "Picture2")), "Done");
    }
    // A41 was the last lookup in the loop, so box 4 holds its facility name.
    EXPECT_EQ(box(4)->text(), "KOGRU RIVER AIRFIELD");
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(LookupTest, TheFoundAirportFillsTheBoxesAndListsItsRunways) {
    startWith();
    windows().show("Form2");
    // The home airport from loc.dat is prefilled when Form2 is shown, before any search.
    EXPECT_EQ(box(1)->text(), "AAA"); // the home airport
    find("AAA");
    EXPECT_EQ(box(2)->text(), "IDAHO");
    EXPECT_EQ(box(3)->text(), "ALPHA");
    EXPECT_EQ(box(6)->text(), "43-00-00.0000N");
    EXPECT_EQ(box(7)->text(), "116-00-00.000W");
    EXPECT_EQ(box(8)->text(), "2871");
    EXPECT_EQ(box(9)->text(), "13E");
    // Runway lines keep the order of the file's lists, not an order by length, and each part is
    // separated by two spaces.
    EXPECT_EQ(listLines(),
              QStringList(
                  {"Rwy = 18R/36L  Length = 5000  Width = 100  ASPH", "Rwy = 09/27  Length = 6000  Width = 150  CONC",
                   "Rwy = NE/SW  Length = 6000  Width = 75  TURF", "Rwy = 17C/35C  Length = 4000  Width = 100  ASPH"}));
}

// Looks up a full airport before each miss so that leftovers from it can be detected.
TEST_F(LookupTest, AnAirportNotFoundLeavesNothingOfThePreviousOneShowing) {
    startWith();
    find("AAA");
    ASSERT_EQ(listLines().size(), 4);
    // "AA" is only part of AAA's identifier and AAAB's, so it matches neither.
    for (const char* typed : {"QQQ", "AA"}) {
        SCOPED_TRACE(typed);
        find(typed);
        // Box 4 shows the not-found text, and the other boxes below are emptied.
        EXPECT_EQ(box(4)->text(), "Airport ID Not Found");
        for (int n : {2, 3, 6, 7, 8, 9}) EXPECT_EQ(box(n)->text(), "") << "Text" << n;
        EXPECT_TRUE(listLines().isEmpty());
        EXPECT_FALSE(runwayAxis().has_value());
        for (const char* name : {"Label6", "Label11", "Label13", "Label14", "Label16"})
            EXPECT_TRUE(label(name)->isHidden()) << name;
        EXPECT_EQ(label("Label18")->text(), "A Runway Orientation");
        EXPECT_EQ(lastPrinted(control<PictureBox>("Form2", "Picture2")), "Done");
        // Restores a fully shown airport, so the next typed miss again starts from populated
        // controls.
        find("AAA");
    }
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(LookupTest, LookupFailuresShowTheirMessage) {
    struct Case {
        const char* name;
        const char* data; // nullptr: no data.dat
        const char* typed;
    };
    // A missing file, a record with too few fields and a non-numeric length all end in the same
    // message.
    const Case cases[] = {
        {"no data.dat", nullptr, "AAA"},
        {"short record", "\"AAA\",\"IDAHO\",\"ALPHA\"\r\n", "AAA"},
        {"length not a number",
         "\"LEN\",\"S\",\"C\",\"F\",\"N\",\"W\",\"1\",\"1E\",\"1;09/27\",\"1;long\",\"1;1\",\"1;A\"\r\n", "LEN"},
    };
    writeFile("loc.dat", kHome);
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing a file that is not there is not an error for std::filesystem::remove, so the
        // nullptr case really runs with no data.dat.
        std::filesystem::remove(folder() / "data.dat");
        if (c.data) writeFile("data.dat", c.data);
        // Cleared each round so every case is checked for exactly one message and one beep of its
        // own.
        clearMessages();
        find(c.typed);
        EXPECT_EQ(messages->texts(), QStringList({"Unanticipated Error Please Check Input File Data.Dat"}));
        EXPECT_EQ(messages->beeps, 1);
        EXPECT_EQ(lastPrinted(control<PictureBox>("Form2", "Picture2")), "Done");
    }
    // The runway lines added before the failure stay.
    EXPECT_EQ(listLines(), QStringList({"Rwy = 09/27  Length = long  Width = 1  A"}));
}

// A longest runway that names no direction (a seaplane's water lane) is no fault of the
// data: the airport is shown as found, without an axis and without a message.
TEST_F(LookupTest, ALongestRunwayWithoutDirectionShowsTheAirportWithoutAnAxis) {
    struct Case {
        const char* typed;
        const char* facility;
        const char* elevation;
        const char* longest;
        int lines;
    };
    const Case cases[] = {
        {"BAD", "BAD FIELD", "820", "ALL/WAY", 1},
        {"EZS", "SHAWANO MUNICIPAL AIRPORT", "813", "ALL/WAY", 3}, // shipped: 12000 ft water lane
    };
    // The fixture's airports and the shipped ones in one file.
    copyShippedFile("data.dat");
    std::ifstream shipped(folder() / "data.dat", std::ios::binary);
    // kAirports comes first and the shipped records follow, so both BAD and EZS can be found in
    // the one file.
    const std::string all = std::string(kAirports) + std::string(std::istreambuf_iterator<char>(shipped), {});
    shipped.close();
    writeFile("data.dat", all);
    writeFile("loc.dat", kHome);
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // AAA is found first so a stale axis would be seen if the direction-less runway did not
        // clear it.
        find("AAA");
        ASSERT_TRUE(runwayAxis().has_value());
        find(c.typed);
        EXPECT_EQ(box(4)->text(), c.facility);
        EXPECT_EQ(box(8)->text(), c.elevation);
        EXPECT_EQ(listLines().size(), c.lines);
        // The first runway end is still named in the label even though no axis can be drawn from
        // it.
        EXPECT_EQ(label("Label14")->text(), QString(c.longest) + " - Direction of Longest Runway");
        EXPECT_FALSE(runwayAxis().has_value()); // neither drawn nor the previous airport's axis left
        EXPECT_EQ(lastPrinted(control<PictureBox>("Form2", "Picture2")), "Done");
    }
    EXPECT_TRUE(messages->texts().isEmpty());
    EXPECT_EQ(messages->beeps, 0);
}

// No loc.dat is written here, so the home airport cannot be read.
TEST_F(LookupTest, LoadWithoutTheHomeLocationSaysSo) {
    start();
    windows().show("Form2");
    EXPECT_EQ(messages->texts(), QStringList({"Possible Data Input Error; Check Data File"}));
    EXPECT_EQ(messages->beeps, 1);
    // Without a home record, box 1 stays empty.
    EXPECT_EQ(box(1)->text(), "");
}

TEST_F(LookupTest, ARunwayLineHandsTheAirportToTheSurfaceCalculations) {
    struct Case {
        const char* airport;
        int row;
        const char* runway;
        const char* title;
        const char* elevation;
    };
    // The handed runway is the first end without its L/R/C letter: 18R/36L gives "18", 17C/35C
    // gives "17", WES's "9/27" gives "9", NE/SW gives "05" and the helipad gives an empty text.
    // The elevation keeps the blanks of the record, as with "  4740 ".
    const Case cases[] = {
        {"AAA", 0, "18", "ALPHA FIELD", "2871"},    {"AAA", 2, "05", "ALPHA FIELD", "2871"},
        {"AAA", 3, "17", "ALPHA FIELD", "2871"},    {"WES", 1, "9", "WEST FIELD", "800"},
        {"HEL", 0, "", "HILL HELIPORT", "  4740 "}, // a helipad: no runway number
    };
    startWith();
    ASSERT_TRUE(windows().isRegistered(kSurfaceForm));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.airport) + " " + c.runway);
        // Closing and settling before each click makes each case check a freshly opened surface
        // window.
        windows().close(kSurfaceForm);
        settle();
        find(c.airport);
        clickLine(c.row);
        ASSERT_TRUE(windows().isOpen(kSurfaceForm));
        EXPECT_TRUE(windows().find(kSurfaceForm)->isVisible());
        EXPECT_EQ(control<QLabel>(kSurfaceForm, "Label3")->text(), c.title);
        EXPECT_EQ(control<QLineEdit>(kSurfaceForm, "Text1")->text(), c.elevation);
        EXPECT_EQ(control<QLineEdit>(kSurfaceForm, "Text5")->text(), c.runway);
        // The clicked runway line is also printed to Form2's status strip.
        EXPECT_EQ(lastPrinted(control<PictureBox>("Form2", "Picture2")), list()->item(c.row)->text());
    }
    EXPECT_TRUE(messages->texts().isEmpty());

    // The runway number handed over is one the crosswind calculation can work with,
    // also for a centre runway.
    find("AAA");
    // Row 3 is AAA's 17C/35C; Command2 then runs the crosswind calculation on the handed "17".
    clickLine(3);
    control<QPushButton>(kSurfaceForm, "Command2")->click();
    EXPECT_TRUE(messages->texts().isEmpty());
    // A handed runway of "17" is rewritten as 170 magnetic.
    EXPECT_EQ(control<QLineEdit>(kSurfaceForm, "Text5")->text(), "170 magnetic");
}

// surfaceLineClicked is called directly with raw result lines, without a Form2 lookup.
TEST_F(LookupTest, TheSharedHandOffOfResultLines) {
    start();
    ASSERT_TRUE(windows().isRegistered(kSurfaceForm));
    struct Case {
        const char* line;
        bool shown;
        const char* elevation;
        const char* runway;
    };
    // An elevation line fills Text1 with its leading blanks dropped, and a runway line fills Text5
    // as in the earlier test. A City line is accepted (true) but opens nothing.
    const Case cases[] = {
        {"    Elevation = 4740", true, "4740", ""},
        {"Rwy = 18R/36L  Length = 5000", true, "", "18"},
        {"Rwy = NE/SW", true, "", "05"},
        {"Rwy = H1  Length = 60", true, "", ""},
        {"  City = BOISE", false, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        windows().close(kSurfaceForm);
        settle();
        EXPECT_TRUE(surfaceLineClicked(c.line));
        EXPECT_EQ(windows().isOpen(kSurfaceForm), c.shown);
        if (!c.shown) continue;
        EXPECT_TRUE(windows().find(kSurfaceForm)->isVisible());
        // Called without an airport, the window shows a generic title instead of a facility name.
        EXPECT_EQ(control<QLabel>(kSurfaceForm, "Label3")->text(), "Airport Surface Conditions");
        EXPECT_EQ(control<QLineEdit>(kSurfaceForm, "Text1")->text(), c.elevation);
        EXPECT_EQ(control<QLineEdit>(kSurfaceForm, "Text5")->text(), c.runway);
    }
    EXPECT_TRUE(messages->texts().isEmpty());

    // A line that cannot be read as a runway returns false and gives one message and one beep.
    EXPECT_FALSE(surfaceLineClicked("A/B Rwy = 18"));
    EXPECT_EQ(messages->texts(), QStringList({"Possible List Selection Error"}));
    EXPECT_EQ(messages->beeps, 1);
}

TEST_F(LookupTest, TheMenusOpenTheirWindows) {
    startWith();
    find("HEL");
    // khelp and dfpge are enabled after the lookup, while search and bbvbvbv follow whether Form3
    // and Form20 are registered.
    for (const char* name : {"khelp", "dfpge"}) EXPECT_TRUE(action("Form2", name)->isEnabled()) << name;
    EXPECT_EQ(action("Form2", "search")->isEnabled(), windows().isRegistered("Form3"));
    EXPECT_EQ(action("Form2", "bbvbvbv")->isEnabled(), windows().isRegistered("Form20"));

    // The elevation box, blanks and all, becomes a plain number for the density altitude.
    action("Form2", "dfpge")->trigger();
    ASSERT_TRUE(windows().isOpen("Form30"));
    EXPECT_TRUE(windows().find("Form30")->isVisible());
    // HEL's elevation "  4740 " arrives without its blanks.
    EXPECT_EQ(control<QLineEdit>("Form30", "Text1")->text(), "4740");
    windows().close("Form30");
    settle();

    // An airport without an elevation opens nothing and says nothing.
    find("ZRO");
    action("Form2", "dfpge")->trigger();
    EXPECT_FALSE(windows().isOpen("Form30"));

    // khelp opens Form55, whose Label1 holds the help text for this window.
    action("Form2", "khelp")->trigger();
    ASSERT_TRUE(windows().isOpen("Form55"));
    EXPECT_EQ(windows().find("Form55")->windowTitle(), "Help - Public Airports");
    EXPECT_TRUE(
        control<QLabel>("Form55", "Label1")
            ->text()
            .startsWith(
                "This function searches the data base and lists information for a given airport identifier.  "));
    EXPECT_TRUE(
        control<QLabel>("Form55", "Label1")->text().endsWith("Runways that begin with an H e.g. H1 are Helipads."));
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(LookupTest, TheShippedDatabaseFindsBoise) {
    copyShippedFile("data.dat");
    startWith(nullptr);
    // Lowercase input finds BOI in the shipped file.
    find("boi");
    EXPECT_EQ(box(4)->text(), "BOISE AIR TERMINAL/GOWEN FIELD");
    EXPECT_EQ(box(2)->text(), "IDAHO");
    EXPECT_EQ(box(8)->text(), "2871");
    EXPECT_EQ(listLines(), QStringList({"Rwy = 10L/28R  Length = 10000  Width = 150  ASPH",
                                        "Rwy = 10R/28L  Length = 9763  Width = 150  ASPH"}));
    EXPECT_EQ(label("Label14")->text(), "10L/28R - Direction of Longest Runway");
    const auto axis = runwayAxis();
    ASSERT_TRUE(axis.has_value());
    // 10L/28R is the longest runway, so the axis follows heading 100; only the first x coordinate
    // is compared.
    EXPECT_NEAR(axis->x1, compassLine(100, 25).x1, 1e-5);
    EXPECT_TRUE(messages->texts().isEmpty());
}

// Results worked out for one airport and then a second airport handed over: the window
// names the second, so nothing of the first may stand beside it. The weather typed for
// the first stays, and the wind, written back in degrees, still reads as degrees.
TEST_F(LookupTest, NoSurfaceResultOfOneAirportStandsBesideTheNext) {
    copyShippedFile("data.dat");
    startWith(nullptr);
    auto surface = [&](const char* name) { return control<QLineEdit>(kSurfaceForm, name); };
    // Command1 computes the density altitude into Text4 and Command2 the crosswind into Text8.
    auto calculateBoth = [&] {
        press(kSurfaceForm, "Command1");
        press(kSurfaceForm, "Command2");
    };

    find("BOI");
    // Picks the runway line by its text prefix rather than by row, so the test does not depend on
    // where it sits in the shipped list.
    clickLineStartingWith(list(), "Rwy = 10L/28R");
    // Temperature, pressure, wind direction and wind speed typed for the first airport.
    for (auto [name, typed] : {std::pair{"Text2", "92"}, {"Text3", "29.92"}, {"Text6", "14"}, {"Text7", "15"}})
        surface(name)->setText(typed);
    calculateBoth();
    // Asserted so that the DEN checks below start from real results and not from placeholders.
    ASSERT_EQ(surface("Text4")->text(), " * 5580 * ");
    ASSERT_EQ(surface("Text8")->text(), "10 kts; 11 mph"); // 40 degrees off runway 10

    find("DEN");
    // Handing over a second airport must reset the results but keep the typed weather.
    clickLineStartingWith(list(), "Rwy = 16R/34L");
    EXPECT_EQ(control<QLabel>(kSurfaceForm, "Label3")->text(), "DENVER INTERNATIONAL AIRPORT");
    EXPECT_EQ(surface("Text1")->text(), "5431");
    EXPECT_EQ(surface("Text5")->text(), "16");
    EXPECT_EQ(surface("Text4")->text(), "????");
    EXPECT_EQ(surface("Text8")->text(), "???");
    EXPECT_EQ(surface("Text2")->text(), "92");
    EXPECT_EQ(surface("Text3")->text(), "29.92");
    // The typed wind "14" was written back as "140 magnetic" by the first crosswind calculation.
    EXPECT_EQ(surface("Text6")->text(), "140 magnetic");
    EXPECT_EQ(surface("Text7")->text(), "15 kts");

    // Recalculating from the kept, rewritten inputs has to give DEN's own results without a
    // message.
    calculateBoth();
    EXPECT_EQ(surface("Text4")->text(), " * 8675 * ");
    EXPECT_EQ(surface("Text8")->text(), "5 kts; 6 mph"); // 20 degrees off runway 16
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join("\n").toStdString();
}

TEST_F(LookupTest, NoDensityAltitudeOfOneAirportStandsBesideTheNext) {
    copyShippedFile("data.dat");
    startWith(nullptr);
    // isVisibleTo judges a control relative to Form30 itself, so hidden image bands are detected
    // as hidden.
    auto shown = [&](const char* name) {
        return control<QWidget>("Form30", name)->isVisibleTo(windows().find("Form30"));
    };
    find("BOI");
    action("Form2", "dfpge")->trigger();
    control<QLineEdit>("Form30", "Text3")->setText("90");
    press("Form30", "Command1");
    // Asserted so the DEN checks below start from a shown result and a shown band.
    ASSERT_EQ(control<QLabel>("Form30", "Label5")->text(), " * 5658 * ");
    ASSERT_TRUE(shown("Image3"));

    find("DEN");
    action("Form2", "dfpge")->trigger();
    EXPECT_EQ(control<QLineEdit>("Form30", "Text1")->text(), "5431");
    // Opening Form30 for the next airport clears the old result and shows Image5 in place of the
    // result bands.
    EXPECT_EQ(control<QLabel>("Form30", "Label5")->text(), "");
    EXPECT_TRUE(shown("Image5"));
    for (const char* band : {"Image1", "Image3", "Image4"}) EXPECT_FALSE(shown(band)) << band;
    // The pressure and temperature entries stay from the earlier calculation; only the elevation
    // in Text1 is replaced.
    EXPECT_EQ(control<QLineEdit>("Form30", "Text2")->text(), "29.92");
    EXPECT_EQ(control<QLineEdit>("Form30", "Text3")->text(), "90");
    EXPECT_EQ(control<QLineEdit>("Form30", "Text4")->text(), "30");

    press("Form30", "Command1");
    // Pressing Command1 again computes DEN's value and shows band Image4.
    EXPECT_EQ(control<QLabel>("Form30", "Label5")->text(), " * 8770 * ");
    EXPECT_TRUE(shown("Image4"));
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join("\n").toStdString();
}

// nav_1.dat: ABC is shared by three stations, with another between them.
const char* kNavAids =
    "\"ABC\",\"VORTAC\",\"IDAHO\",\"BOISE\",\"ALPHA\",\"43-00-00.0000N\",\"116-00-00.000W\",\"2800\",\"13E\",\"113."
    "3\"\r\n"
    "\"XYZ\",\"NDB\",\"OHIO\",\"DAYTON\",\"XRAY\",\"40-00-00.0000N\",\"084-00-00.000W\",\"900\",\"06W\",\"365\"\r\n"
    "\"ABC\",\"NDB\",\"IOWA\",\"AMES\",\"BRAVO\",\"42-00-00.0000N\",\"093-00-00.000W\",\"950\",\"01E\",\"341\"\r\n"
    "\"abc\",\"TACAN\",\"TEXAS\",\"WACO\",\"CHARLIE\",\"31-00-00.0000N\",\"097-00-00.000W\",\"500\",\"04E\",\"CH "
    "87\"\r\n";

// Three stations share the identifier, one of them in lowercase, with XYZ between them in the
// file.
TEST_F(LookupTest, EveryNavAidSharingTheIdentifierIsListed) {
    writeFile("nav_1.dat", kNavAids);
    start();
    windows().show("Form5");
    EXPECT_EQ(box("Form5", 1)->text(), "???");
    box("Form5", 1)->setText(" Abc ");
    control<QPushButton>("Form5", "Command1")->click();
    const QStringList lines = listLines("Form5");
    ASSERT_EQ(lines.size(), 15);
    EXPECT_EQ(lines.mid(0, 5),
              QStringList({"ID = ABC    Type = VORTAC    State = IDAHO", "  City = BOISE    Name = ALPHA",
                           "  Latitude = 43-00-00.0000N    Longitude = 116-00-00.000W    Magnetic Var = 13E",
                           "  Elevation = 2800    Frequency = 113.3", "  "}));
    EXPECT_EQ(lines[5], "ID = ABC    Type = NDB    State = IOWA");
    EXPECT_EQ(lines[10], "ID = abc    Type = TACAN    State = TEXAS");
    // The boxes show the last of them.
    QStringList boxes;
    for (int n = 2; n <= 10; ++n) boxes << box("Form5", n)->text();
    EXPECT_EQ(boxes, QStringList({"TEXAS", "WACO", "CHARLIE", "31-00-00.0000N", "097-00-00.000W", "500", "04E", "TACAN",
                                  "CH 87"}));
    auto* status = control<PictureBox>("Form5", "Picture1");
    EXPECT_EQ(lastPrinted(status), "Search Completed");

    // A clicked line goes to the status strip and nowhere else.
    clickLine(3, "Form5");
    EXPECT_EQ(lastPrinted(status), "  Elevation = 2800    Frequency = 113.3");
    EXPECT_FALSE(windows().isOpen(kSurfaceForm));

    box("Form5", 1)->setText("QQQ");
    control<QPushButton>("Form5", "Command1")->click();
    EXPECT_TRUE(listLines("Form5").isEmpty());
    boxes.clear();
    for (int n = 2; n <= 10; ++n) boxes << box("Form5", n)->text();
    // A miss clears the list and fills every box with "**", with the not-found text in box 4.
    EXPECT_EQ(boxes, QStringList({"**", "**", "NO DATA FOUND FOR NAV ID", "**", "**", "**", "**", "**", "**"}));
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(LookupTest, ANavAidFileThatCannotBeReadSaysSoAndKeepsTheMatchesBeforeTheFault) {
    // No nav_1.dat exists at first, so the search ends in the file message.
    start();
    windows().show("Form5");
    box("Form5", 1)->setText("ABC");
    control<QPushButton>("Form5", "Command1")->click();
    EXPECT_EQ(messages->texts(), QStringList({"Unanticipated Error Check Nav_1.dat Data File"}));
    EXPECT_EQ(messages->beeps, 1);

    // The appended record is too short, so reading fails after the three complete ABC matches.
    writeFile("nav_1.dat", std::string(kNavAids) + "\"ABC\",\"NDB\",\"OHIO\"\r\n");
    control<QPushButton>("Form5", "Command1")->click();
    // Messages are not cleared in between, so the second failure makes the count two.
    EXPECT_EQ(messages->texts().size(), 2);
    EXPECT_EQ(listLines("Form5").size(), 15);
    // The boxes still hold CHARLIE, the last match read before the fault.
    EXPECT_EQ(box("Form5", 4)->text(), "CHARLIE");
}

TEST_F(LookupTest, TheShippedNavAidsListEveryStationOfAnIdentifier) {
    copyShippedFile("nav_1.dat");
    start();
    windows().show("Form5");
    box("Form5", 1)->setText("AA");
    control<QPushButton>("Form5", "Command1")->click();
    const QStringList lines = listLines("Form5");
    // Ten lines means two stations named AA; the boxes show the second one, in North Dakota.
    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(lines[0], "ID = AA    Type = NDB    State = GEORGIA");
    EXPECT_EQ(lines[5], "ID = AA    Type = NDB    State = NORTH DAKOTA");
    EXPECT_EQ(box("Form5", 3)->text(), "FARGO");
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(LookupTest, TheNavAidStateSearchMenuWaitsForItsWindow) {
    startWith();
    windows().show("Form5");
    // The state-search menu is enabled only when Form6 is registered.
    EXPECT_EQ(action("Form5", "nav")->isEnabled(), windows().isRegistered("Form6"));
}

} // namespace
} // namespace trelkin::testing
