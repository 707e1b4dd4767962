/*
 * Exercises the Regular Routes window, Form43, through ProgramFixture. Each test writes
 * preferences and fltpln.dat into the fixture folder, starts the program and shows the window. It
 * then types into numbered boxes, clicks list lines and presses command buttons, and checks the
 * boxes, list lines, messages, beeps and the file. Routes are stored one per quoted CRLF record in
 * the "Fm = … To = … Dx = … Tc = … Mv = …" form. The flight log, Form630, is read through its
 * Grid1 cells and labels and driven through its aflrr append action. reopen only works after open,
 * because it closes and shows the already started window again so it reloads.
 */
#include "common/FileText.h"
#include "platform/Grid.h"
#include "support/PilotSettings.h"
#include "support/ProgramFixture.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <filesystem>
#include <string>

namespace trelkin::testing {
namespace {

// The boxes run From, To, Distance, True Course, Variation, so typing A1, B2, 104, 90, 16E stores
// exactly this line, with two spaces between keys.
constexpr const char* kRouteA = "Fm = A1  To = B2  Dx = 104  Tc = 90  Mv = 16E";
constexpr const char* kRouteB = "Fm = BOI  To = TWF  Dx = 112  Tc = 118  Mv = 15E";

// record("x") gives "\"x\"\r\n", the form of every line in fltpln.dat; record("") gives two quotes
// and CRLF.
std::string record(const std::string& text) { return "\"" + text + "\"\r\n"; }

class RegularRoutesTest : public ProgramFixture {
protected:
    RegularRoutesTest() : ProgramFixture("Form43") {}
    // Preferences as "Up Date Preferences" stores them: 100 mph (or knots), wind from 270
    // at 10 knots.
    void savePreferences(int units = 0, const std::string& windKnots = "10") {
        // units 1 is knots, as the " kts" results show; the wind speed is a string so "7.60" is
        // stored exactly as written.
        saveBoisePreferences(folder(), {.cruise = "100", .distanceUnits = units}, {windKnots.c_str(), "270"});
    }
    // Starts the program with the settings and the routes file given, and opens the window.
    void open(const std::string& routes, int units = 0) {
        // Both files are written before start() so the window's load reads them, and messages are
        // cleared afterwards so each test sees only what its later steps cause.
        savePreferences(units);
        writeFile("fltpln.dat", routes);
        start();
        windows().show("Form43");
        clearMessages();
    }
    // Closing and showing again makes the window load afresh, picking up preferences or file
    // contents changed since the last show.
    void reopen() {
        windows().close("Form43");
        settle();
        windows().show("Form43");
    }

    void clickLine(int row) { ProgramFixture::clickLine(list(), row); }
    QStringList lines() { return listLines(list()); }
    // Values fill consecutive boxes from first on: enter({"100", "20", "360"}, 6) sets boxes 6, 7
    // and 8.
    void enter(const QStringList& values, int first = 1) {
        for (int i = 0; i < values.size(); ++i) box(first + i)->setText(values[i]);
    }
    // Both ends are included, so boxes(9, 12) returns four texts.
    QStringList boxes(int first, int last) {
        QStringList found;
        for (int n = first; n <= last; ++n) found << box(n)->text();
        return found;
    }
    // Reads the first 13 columns of one row of the flight log grid; row 1 is the first leg and
    // column 0 holds its number.
    QStringList logRow(int row) {
        auto* grid = control<Grid>("Form630", "Grid1");
        QStringList cells;
        for (int c = 0; c < 13; ++c) cells << grid->textMatrix(row, c);
        return cells;
    }
};

TEST_F(RegularRoutesTest, LoadListsTheStoredRoutesAndTakesTheWindFromTheSettings) {
    struct Case {
        int units;
        const char* windKnots;
        const char* windBox;
    };
    const Case cases[] = {
        {0, "10", "12"},     // 10 kts x 1.15 = 11.5 mph, rounded up
        {1, "10", "10"},     // knots stay as stored
        {1, "7.60", "7.60"}, // not even rounded
        {0, "7.6", "9"},     // 8.74 mph
    };
    open(record(kRouteA) + record(kRouteB));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.windKnots);
        savePreferences(c.units, c.windKnots);
        reopen();
        EXPECT_EQ(windows().get("Form43")->windowTitle(), " Regular Routes");
        EXPECT_EQ(boxes(1, 8), QStringList({"???", "???", "???", "???", "???", "100", c.windBox, "270"}));
        // Results 9 to 11 start empty and the leg number in box 12 starts at 1.
        EXPECT_EQ(boxes(9, 12), QStringList({"", "", "", "1"}));
        EXPECT_EQ(lines(), QStringList({kRouteA, kRouteB}));
    }
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(RegularRoutesTest, AMissingRoutesFileIsCreatedWithABlankRecord) {
    savePreferences();
    start();
    windows().show("Form43");
    // A missing routes file costs one message and one beep, and is created holding a single blank
    // record.
    EXPECT_EQ(messages->texts(), QStringList({"Possible File Error; Creating Flight Plan Data File"}));
    EXPECT_EQ(messages->beeps, 1);
    EXPECT_EQ(readFile("fltpln.dat"), "\" \"\r\n");
    // The load ends there: the wind boxes still show their own names.
    EXPECT_EQ(boxes(6, 8), QStringList({"100", "Text7", "Text8"}));
    EXPECT_TRUE(lines().isEmpty());

    clearMessages();
    reopen();
    // After a reload the blank record lists as one space, and clicking it leaves the route boxes
    // as they were.
    EXPECT_EQ(lines(), QStringList({" "}));
    EXPECT_EQ(box(7)->text(), "12");
    clickLine(0);
    EXPECT_TRUE(messages->texts().isEmpty());
    EXPECT_EQ(boxes(1, 5), QStringList({"???", "???", "???", "???", "???"}));
}

TEST_F(RegularRoutesTest, ALineThatHoldsNoRouteChangesNothing) {
    // The blank record a new file begins with, an empty one, and a route edited by hand
    // that lost its keys, beside a stored route flown in knots.
    open(record(" ") + record("") + record(kRouteA) + record("Fm = A1  Dx = 104"), 1);
    // Row 2 is kRouteA. The 10 kt wind from 270 is a pure tailwind on course 90, so 100 + 10 = 110
    // kts. The heading is 90 − 16E = 74 and the time is 104 / 110 × 60 = 56.7, shown as 57.
    clickLine(2);
    press("Command4");
    const QStringList shown = boxes(1, 11);
    ASSERT_EQ(shown.mid(8), QStringList({" Gnd Spd = 110 kts", "Heading = 74", "57 Minutes"}));

    // The blank and empty records do nothing silently. The line without To, Tc or Mv says
    // "Unexpected error" without a beep, and none of the three touches boxes 1 to 11.
    const std::pair<int, QStringList> clicks[] = {{0, {}}, {1, {}}, {3, {"Unexpected error"}}};
    for (const auto& [row, said] : clicks) {
        SCOPED_TRACE(row);
        clearMessages();
        clickLine(row);
        EXPECT_EQ(messages->texts(), said);
        EXPECT_EQ(messages->beeps, 0);
        EXPECT_EQ(boxes(1, 11), shown);
    }
    // The calculation still belongs to the route in the boxes.
    press("Command1");
    // The log columns after the leg number run From, To, Tc, Dx, Mv, cruise, wind direction, wind
    // speed, ground speed, then two more, heading and minutes.
    EXPECT_EQ(logRow(1).mid(1),
              QStringList({"A1", "B2", "90", "104", "16E", "100", "270", "10", "110", "0", "74", "57"}));
}

TEST_F(RegularRoutesTest, AnAddedRouteIsStoredAndAClickPutsItBackIntoTheBoxes) {
    open(record(kRouteB));
    enter({"A1", "B2", "104", "90", "16E"});
    press("Command2");
    // The added route goes to the end of both the list and the file.
    EXPECT_EQ(lines(), QStringList({kRouteB, kRouteA}));
    EXPECT_EQ(readFile("fltpln.dat"), record(kRouteB) + record(kRouteA));

    enter({"x", "x", "x", "x", "x"});
    box(9)->setText("old");
    clickLine(1);
    EXPECT_EQ(boxes(1, 5), QStringList({"A1", "B2", "104", "90", "16E"}));
    // Clicking a stored line refills boxes 1 to 5 and replaces any earlier result in boxes 9 to 11
    // with " * *".
    EXPECT_EQ(boxes(9, 11), QStringList({" * *", " * *", " * *"}));

    reopen();
    EXPECT_EQ(lines(), QStringList({kRouteB, kRouteA}));
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(RegularRoutesTest, DeletingTheSelectedRouteRewritesTheFile) {
    open(record(kRouteA) + record(kRouteB));
    press("Command3"); // nothing selected yet
    EXPECT_EQ(messages->texts(), QStringList({"Error; Possible No List Item Selected for Delete"}));
    EXPECT_EQ(messages->beeps, 1);
    EXPECT_EQ(lines().size(), 2);

    messages->messages.clear();
    clickLine(0);
    press("Command3");
    EXPECT_EQ(lines(), QStringList({kRouteB}));
    EXPECT_EQ(readFile("fltpln.dat"), record(kRouteB));
    clickLine(0);
    press("Command3");
    EXPECT_TRUE(lines().isEmpty());
    // Deleting the last route leaves an empty file rather than a blank record.
    EXPECT_EQ(readFile("fltpln.dat"), "");
    EXPECT_TRUE(messages->texts().isEmpty());

    reopen();
    EXPECT_TRUE(lines().isEmpty());
    EXPECT_TRUE(messages->texts().isEmpty()); // an empty file is not a missing one
}

// One route per key: a value that its stored line would give back otherwise is refused,
// naming its box, with fltpln.dat and the list as they were; a key that reads back whole
// is stored, and the route comes back whole when its line is clicked.
TEST_F(RegularRoutesTest, ARouteIsStoredOnlyWhenItsLineGivesBackEveryValue) {
    struct Case {
        QStringList typed;   // From, To, Distance, True Course, Magnetic Var
        const char* refused; // the message, or nullptr: stored
    };
    // Another key's text is refused only where it would split the line on reading. "Fm = " inside
    // From and a "Dx = " or "Mv = " prefix in their own boxes read back whole. "To = " in From,
    // "Dx = " in To, "Tc = " in Distance and "Mv = " in True Course do not, and each message names
    // the box that holds the stray key.
    const Case cases[] = {
        {{"A1 Fm = X", "B2", "104", "90", "16E"}, nullptr},
        {{"X  To = Y", "HUT", "104", "90", "16E"}, "Possible Input Error Check From"},
        {{"KSUN To =", "B2", "104", "90", "16E"}, "Possible Input Error Check From"},
        {{"A1", "Dx = 9", "104", "90", "16E"}, "Possible Input Error Check To"},
        {{"A1", "B2", "104  Tc = 90", "90", "16E"}, "Possible Input Error Check Distance"},
        {{"A1", "B2", "104", "90  Mv = 3W", "16E"}, "Possible Input Error Check True Course"},
        {{"A1", "B2", "Dx = 104", "90", "Mv = 16E"}, nullptr},
    };
    open(record(kRouteA));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.join('|').toStdString());
        const std::string file = readFile("fltpln.dat");
        const QStringList listed = lines();
        clearMessages();
        enter(c.typed);
        press("Command2");
        if (c.refused) {
            EXPECT_EQ(messages->texts(), QStringList{c.refused});
            EXPECT_EQ(messages->beeps, 1);
            EXPECT_EQ(readFile("fltpln.dat"), file);
            EXPECT_EQ(lines(), listed);
            continue;
        }
        EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join("; ").toStdString();
        ASSERT_EQ(lines().size(), listed.size() + 1);
        // The new record is the old file plus the quoted new list line, so the list and the file
        // stay in step.
        EXPECT_EQ(readFile("fltpln.dat"), file + record(lines().last().toStdString()));
        enter({"x", "x", "x", "x", "x"});
        // The new route is last, so its index is the old line count.
        clickLine(static_cast<int>(listed.size()));
        EXPECT_EQ(boxes(1, 5), c.typed);
    }
}

// The flight log's append names the first leg and cell that a route would not give back,
// and appends nothing.
TEST_F(RegularRoutesTest, TheFlightLogAppendsNoLegThatWouldComeBackOtherwise) {
    struct Case {
        int box; // of this window, whose value goes into the log's leg 2
        const char* typed;
        const char* message;
    };
    const Case cases[] = {
        {1, "X  To = Y", "Possible Input Error Check Leg 2 From"},
        {2, "B2  Dx = 5", "Possible Input Error Check Leg 2 To"},
        {3, "104  Tc = 5", "Possible Input Error Check Leg 2 Dx"},
        {4, "90  Mv = 3W", "Possible Input Error Check Leg 2 Tc"},
    };
    open(record(kRouteB));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Resetting box 12 to 1 makes each pass write legs 1 and 2 again, with leg 1 always a good
        // route and leg 2 carrying the bad value.
        box(12)->setText("1");
        enter({"A1", "B2", "104", "90", "16E"});
        press("Command1");
        box(c.box)->setText(c.typed);
        press("Command1");
        clearMessages();
        control<QAction>("Form630", "aflrr")->trigger();
        EXPECT_EQ(messages->texts(), QStringList{c.message});
        EXPECT_EQ(messages->beeps, 1);
        // The whole append is refused: not even the good leg 1 reaches the file.
        EXPECT_EQ(readFile("fltpln.dat"), record(kRouteB));
    }
    // Mended, both legs go.
    clearMessages();
    // The last pass left "90  Mv = 3W" in box 4, and boxes 1 to 3 still hold A1, B2, 104.
    // Restoring box 4 and rewriting leg 2 makes both legs kRouteA, so two such records are
    // appended.
    box(12)->setText("2");
    box(4)->setText("90");
    press("Command1");
    control<QAction>("Form630", "aflrr")->trigger();
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join("; ").toStdString();
    EXPECT_EQ(readFile("fltpln.dat"), record(kRouteB) + record(kRouteA) + record(kRouteA));
}

TEST_F(RegularRoutesTest, RoutesTheFlightLogAppendsWhileTheWindowIsOpenAreKept) {
    open(record(kRouteA));
    // The flight log's "Append Flight Log to Regular Routes" adds to the end of the file.
    appendToFile(folder() / "fltpln.dat", record(kRouteB));
    enter({"C", "D", "5", "6", "7W"});
    press("Command2");
    const std::string added = "Fm = C  To = D  Dx = 5  Tc = 6  Mv = 7W";
    // The add keeps the record written behind the window's back, and the list then shows it too.
    EXPECT_EQ(readFile("fltpln.dat"), record(kRouteA) + record(kRouteB) + record(added));
    EXPECT_EQ(lines(), QStringList({kRouteA, kRouteB, QString::fromStdString(added)}));

    appendToFile(folder() / "fltpln.dat", record(kRouteB));
    clickLine(0);
    press("Command3");
    // The delete rewrites the file as it is now minus the first record, so both outside kRouteB
    // records survive although the list showed only one.
    EXPECT_EQ(readFile("fltpln.dat"), record(kRouteB) + record(added) + record(kRouteB));
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(RegularRoutesTest, ARouteTypedWithADoubleQuoteDoesNotHideTheFlightLogsRoutes) {
    open(record(kRouteA));
    enter({"KBOI \"home\"", "SUN", "112", "90", "16E"});
    press("Command2");
    // A typed double quote is stored as a single quote, so the record's own closing quote stays
    // the only one.
    const std::string stored = "Fm = KBOI 'home'  To = SUN  Dx = 112  Tc = 90  Mv = 16E";
    EXPECT_EQ(readFile("fltpln.dat"), record(kRouteA) + record(stored));
    EXPECT_EQ(lines(), QStringList({kRouteA, QString::fromStdString(stored)}));

    // The leg goes to the flight log, which appends it to the routes file.
    press("Command1");
    control<QAction>("Form630", "aflrr")->trigger();
    const std::string withLog = readFile("fltpln.dat");
    ASSERT_GT(withLog.size(), (record(kRouteA) + record(stored)).size());

    enter({"C", "D", "5", "6", "7W"});
    press("Command2");
    const std::string added = "Fm = C  To = D  Dx = 5  Tc = 6  Mv = 7W";
    // The add keeps whatever the flight log appended, and the four list lines are kRouteA, the
    // quoted route, the log's route and the new one.
    EXPECT_EQ(readFile("fltpln.dat"), withLog + record(added));
    EXPECT_EQ(lines().size(), 4);
    EXPECT_EQ(lines().last(), QString::fromStdString(added));
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join("; ").toStdString();
}

TEST_F(RegularRoutesTest, ChoosingAnotherRouteDropsTheCalculationOfTheOneBefore) {
    open(record(kRouteA) + record(kRouteB));
    clickListLine(list(), 0);
    press("Command4");
    // In mph the 10 kt wind shows as 12, so ground speed is 100 + 12 = 112. The heading is 90 − 16
    // = 74 and the time is 104 / 112 × 60 = 55.7, shown as 56.
    ASSERT_EQ(boxes(9, 11), QStringList({" Gnd Spd = 112 mph", "Heading = 74", "56 Minutes"}));

    clickListLine(list(), 1);
    press("Command1");
    // BOI to TWF with nothing of A1 to B2's heading or time: no calculation was made for it.
    EXPECT_EQ(logRow(1), QStringList({"1", "BOI", "TWF", "118", "112", "15E", "100", "270", "12", "", "0", "", ""}));

    press("Command4");
    press("Command1");
    const QStringList second = logRow(2);
    EXPECT_EQ(second.mid(1, 2), QStringList({"BOI", "TWF"}));
    // The heading 106 is course 118 less 15E variation plus the 3 in the column before. The time
    // is 112 / 110 × 60 = 61.1, shown as 61.
    EXPECT_EQ(second.mid(9), QStringList({"110", "3", "106", "61"}));
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(RegularRoutesTest, SettingsThatCannotBeReadLeaveTheStoredRoutesAlone) {
    writeFile("fltpln.dat", record(kRouteA));
    start();
    windows().show("Form43");
    // Without readable preferences, boxes 6 to 8 keep their names, but the routes still list and
    // an add still appends to the file.
    EXPECT_EQ(messages->texts(), QStringList({"Possible data file error.  Check file crft.dat"}));
    EXPECT_EQ(lines(), QStringList({kRouteA}));
    EXPECT_EQ(boxes(6, 8), QStringList({"Text6", "Text7", "Text8"}));
    enter({"C", "D", "5", "6", "7W"});
    press("Command2");
    EXPECT_EQ(readFile("fltpln.dat"), record(kRouteA) + record("Fm = C  To = D  Dx = 5  Tc = 6  Mv = 7W"));
}

TEST_F(RegularRoutesTest, CalculateShowsGroundSpeedHeadingAndTime) {
    struct Case {
        int units;
        QStringList inputs; // Text3 to Text8
        QStringList outputs;
    };
    const Case cases[] = {
        {0, {"104", "90", "16E", "100", "0", "270"}, {" Gnd Spd = 100 mph", "Heading = 74", "62 Minutes"}},
        {1, {"104", "90", "16E", "100", "0", "270"}, {" Gnd Spd = 100 kts", "Heading = 74", "62 Minutes"}},
        // Wind from the right: heading to the right of the course.
        {0, {"100", "270", "16E", "100", "20", "360"}, {" Gnd Spd = 98 mph", "Heading = 266", "61 Minutes"}},
        {0, {"100", "270", "16", "100", "20", "360"}, {" Gnd Spd = 98 mph", "Heading =  ? ", "61 Minutes"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outputs.join('|').toStdString());
        // open runs only while no window named Trelkin is open; every pass then saves its own
        // units and reopens the window.
        if (!windows().isOpen("Trelkin")) open(record(kRouteA), c.units);
        savePreferences(c.units);
        reopen();
        enter(c.inputs, 3);
        press("Command4");
        EXPECT_EQ(boxes(9, 11), c.outputs);
    }
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(RegularRoutesTest, ACalculationThatFailsKeepsThePreviousResults) {
    open(record(kRouteA));
    enter({"104", "90", "16E", "100", "0", "270"}, 3);
    press("Command4");
    const QStringList good = boxes(9, 11);
    const QStringList bad[] = {
        {"104", "90", "16E", "0", "0", "270"},    // airspeed 0
        {"104", "90", "16E", "fast", "0", "270"}, // not a number
        {"104", "90", "16E", "100", "120", "90"}, // head wind stronger than the airspeed
        {"104", "90", "16E", "100", "150", "0"},  // crosswind beyond the airspeed
        {"104", "90", "xE", "100", "0", "270"},   // variation not a number
    };
    for (const QStringList& inputs : bad) {
        SCOPED_TRACE(inputs.join(',').toStdString());
        clearMessages();
        enter(inputs, 3);
        press("Command4");
        // Every bad input gives the same message and one beep and leaves the previous results in
        // boxes 9 to 11.
        EXPECT_EQ(messages->texts(), QStringList({"Unanticipated Error Please Check Input Values"}));
        EXPECT_EQ(messages->beeps, 1);
        EXPECT_EQ(boxes(9, 11), good);
    }
}

TEST_F(RegularRoutesTest, ALegGoesToTheFlightLogWithTheLastCalculation) {
    open(record(kRouteA));
    clickLine(0);
    enter({"100", "20", "360"}, 6);
    press("Command1"); // before any calculation
    // Before any calculation the leg goes in with empty speed, heading and minutes and 0 in the
    // column after ground speed, and box 12 moves on to leg 2.
    EXPECT_EQ(logRow(1), QStringList({"1", "A1", "B2", "90", "104", "16E", "100", "360", "20", "", "0", "", ""}));
    EXPECT_EQ(box(12)->text(), "2");

    enter({"100", "270", "16E", "100", "20", "360"}, 3);
    press("Command4");
    // Another route chosen without recalculating keeps the calculation's columns.
    enter({"X", "Y"});
    press("Command1");
    // Only From and To changed. The course, distance and all four calculated columns (98, 12, 266,
    // 61) come from the boxes and the earlier Command4.
    EXPECT_EQ(logRow(2),
              QStringList({"2", "X", "Y", "270", "100", "16E", "100", "360", "20", "98", "12", "266", "61"}));
    // 204 is 104 from leg 1 plus 100 from leg 2; the time is leg 2's 61 alone, since leg 1 had
    // none.
    EXPECT_EQ(control<QLabel>("Form630", "Label1")->text(), "Total Distance = 204");
    EXPECT_EQ(control<QLabel>("Form630", "Label2")->text(), "Enroute Time = 61");
    EXPECT_EQ(box(12)->text(), "3");

    box(12)->setText("25");
    press("Command1");
    // A leg number above 20 is written as leg 20, and box 12 is set back to 20.
    EXPECT_EQ(messages->texts(), QStringList({"Flight Log Limited to 20 Legs"}));
    EXPECT_EQ(logRow(20)[1], "X");
    EXPECT_EQ(box(12)->text(), "20");

    messages->messages.clear();
    box(12)->setText("first");
    press("Command1");
    // A leg number that is not a number gets its own message.
    EXPECT_EQ(messages->texts(), QStringList({"An Error Occured"}));
}

TEST_F(RegularRoutesTest, ThePlanningFormMenusOpenOnlyRegisteredWindows) {
    open(record(kRouteA));
    const std::pair<const char*, const char*> menus[] = {{"epfpgeoo", "Form23"}, {"fpfppp", "Form22"}};
    for (const auto& [menu, form] : menus) {
        SCOPED_TRACE(menu);
        auto* action = control<QAction>("Form43", menu);
        ASSERT_NE(action, nullptr);
        // Each planning menu is enabled exactly when its target form is registered, and an enabled
        // one opens that form.
        EXPECT_EQ(action->isEnabled(), windows().isRegistered(form));
        if (!action->isEnabled()) continue;
        action->trigger();
        EXPECT_TRUE(windows().isOpen(form));
    }
}

} // namespace
} // namespace trelkin::testing
