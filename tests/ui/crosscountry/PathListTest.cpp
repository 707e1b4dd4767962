// The planner's path lists over a small database along 40N from DEP (100W) east to DST
// (95W), 265 miles: what the calculation lists, and where a click hands a line on.
#include "common/Coordinates.h"
#include "common/Settings.h"
#include "platform/PictureBox.h"
#include "support/DrawnCalls.h"
#include "support/PilotSettings.h"
#include "support/ProgramFixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <string>

namespace trelkin::testing {
namespace {

std::string airport(const char* id, double west, const char* ids, const char* lengths, const char* surfaces) {
    return std::string("\"") + id + "\",\"KANSAS\",\"CITY " + id + "\",\"FIELD " + id + "\",\"40-00-30N\",\"" +
           formatCoordinateText(west, 'W') + "\",\"1500\",\"8E\",\"" + ids + "\",\"" + lengths + "\",\"" + lengths +
           "\",\"" + surfaces + "\"\r\n";
}

class PathListTest : public ProgramFixture {
protected:
    PathListTest() : ProgramFixture("Form201") {}
    void SetUp() override {
        ProgramFixture::SetUp();
        // The settings are saved and both data files written before start(), so the planner's load
        // step and its later scans read them.
        savePlannerSettings(folder());
        // LONGID7's seven-character identifier lets the hand-off test see the cut to five
        // characters. R1, at 99.5W, is 0.5 x about 53 = 26.5 miles from DEP, and its four runways,
        // ending with the 100-foot helipad H1, each get their own list line.
        writeFile("data.dat", airport("DEP", 100, "1;09/27", "1;5000", "1;ASPH") +
                                  airport("R1", 99.5, "4;09R/27L;27L/09R;18C/36C;H1", "4;5000;5000;4000;100",
                                          "4;ASPH;ASPH;CONC;TURF") +
                                  airport("LONGID7", 99, "1;18/36", "1;9000", "1;CONC") +
                                  airport("DST", 95, "1;09/27", "1;6000", "1;ASPH"));
        // The only navigation aid, at 40-00-00N, so its zero seconds can be checked after a
        // hand-off.
        writeFile("nav_1.dat", "\"NDB1\",\"NDB\",\"KANSAS\",\"CITY\",\"NAME\",\"40-00-00N\",\"" +
                                   formatCoordinateText(99.5, 'W') + "\",\"1500\",\"8E\",\"365\"\r\n");
        start();
        windows().show("Form201");
        // The values are distinct so each can be traced to its own box in the route plan: 15
        // arrives in Form14 box 18, 250 in box 17 and 110 in box 16.
        box(4)->setText("15");
        box(5)->setText("250");
        box(6)->setText("110");
    }

    void calculate() {
        // Box 2 takes the destination, and Command1 runs the whole calculation that fills both
        // lists.
        box(2)->setText("DST");
        control<QPushButton>("Form201", "Command1")->click();
    }
    QStringList lines(const char* form) { return listLines(list(form)); }
    // Clicks the first line of the list that starts with `start`.
    void click(const char* form, const QString& start) {
        clickLineStartingWith(control<QListWidget>(form, "List1"), start);
    }
    // Whether the planner's strip and the route plan's both show a line starting with `start`.
    bool strips(const char* start) {
        // Both strips must show the line. A click that reaches only one of them fails.
        return shownLine(control<PictureBox>("Form201", "Picture3")).startsWith(start) &&
               shownLine(control<PictureBox>("Form14", "Picture1")).startsWith(start);
    }
};

TEST_F(PathListTest, TheCalculationListsItsPointsByDistanceBand) {
    calculate();
    EXPECT_TRUE(windows().find("Form202")->isVisible());
    EXPECT_TRUE(windows().find("Form203")->isVisible());
    EXPECT_EQ(windows().find("Form202")->windowTitle(), "Flight Path Airports");
    EXPECT_EQ(control<QLabel>("Form203", "Label1")->text(), "Nav Aids Along Flight Path");

    const QStringList airports = lines("Form202");
    const QString rule = "- - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - -";
    // Asserting the size first keeps the indexed checks below inside the list.
    ASSERT_GE(airports.size(), 12);
    // Each band opens with a rule, its range heading, a rule and a blank, and then each airport as
    // a name line followed by a city line.
    EXPECT_EQ(airports.mid(0, 8), (QStringList{"Always Check Latest Airport Data", " ", rule, "Range 0 to 25 Miles",
                                               rule, " ", "(DEP)  FIELD DEP", "  CITY DEP KANSAS"}));
    // 265 miles: Int(1.3 x 265 / 25) + 1 = 14 bands, the last from 325 to 350.
    EXPECT_EQ(airports.count("Range 325 to 350 Miles"), 1);
    EXPECT_FALSE(airports.contains("Range 350 to 375 Miles"));
    // R1 is 26.5 miles out, in the second band, with one line per runway.
    const qsizetype second = airports.indexOf("Range 25 to 50 Miles");
    // The name line sits three lines after its band heading, past the rule and the blank.
    EXPECT_EQ(airports.indexOf("(R1)  FIELD R1"), second + 3);
    // R1's four runway lines fill second + 6 to second + 9, in the order the record lists them, so
    // H1 comes last.
    EXPECT_EQ(airports[second + 6], "  Rwy = 09R/27L Rwy - L = 5000 ASPH");
    EXPECT_EQ(airports[second + 9], "  Rwy = H1 Rwy - L = 100 TURF");
    // 99.5W gives 99-30-. The seconds are left unchecked, so only the two ends of the line are
    // compared.
    EXPECT_TRUE(airports[second + 11].startsWith("Lat =40-00-30N Lon =99-30-"));
    EXPECT_TRUE(airports[second + 11].endsWith(" Var =8E Id =R1"));

    const QStringList navAids = lines("Form203");
    EXPECT_EQ(navAids.value(0), "Always Check Latest Navigational Data");
    EXPECT_TRUE(navAids.contains("  Type = NDB  Frequency = 365"));

    // A second calculation starts the lists afresh.
    calculate();
    // An equal list shows the second run cleared the first run's lines instead of appending to
    // them.
    EXPECT_EQ(lines("Form202"), airports);
}

TEST_F(PathListTest, PassesSwitchedOffLeaveTheirListsEmptyAndHidden) {
    // Check1 switches off the airport pass only, so the navigation-aid list must still fill.
    control<QCheckBox>("Form201", "Check1")->setChecked(false);
    calculate();
    // The airport window may never have been opened at all, so either outcome counts as hidden.
    EXPECT_FALSE(windows().isOpen("Form202") && windows().find("Form202")->isVisible());
    EXPECT_TRUE(lines("Form202").isEmpty());
    EXPECT_FALSE(lines("Form203").isEmpty());
}

TEST_F(PathListTest, AClickHandsThePointToTheRoutePlan) {
    calculate();
    // This picks LONGID7's coordinate line, at 99W.
    click("Form202", "Lat =40-00-30N Lon =99-00-");
    EXPECT_TRUE(windows().find("Form14")->isVisible());
    EXPECT_TRUE(strips("Lat =40-00-30N"));
    EXPECT_EQ(box("Form14", 13)->text(), "LONGI (Apt)"); // cut to five characters
    EXPECT_EQ(box("Form14", 15)->text(), "8E");
    EXPECT_EQ(box("Form14", 10)->text(), "40");
    EXPECT_EQ(box("Form14", 11)->text(), "00");
    EXPECT_EQ(box("Form14", 12)->text(), "50"); // 30 seconds are 50 hundredths of a minute
    EXPECT_EQ(box("Form14", 7)->text(), "99");
    // The hand-off selects Option2 and copies the wind and airspeed the fixture entered.
    EXPECT_TRUE(control<QRadioButton>("Form14", "Option2")->isChecked());
    EXPECT_EQ(box("Form14", 18)->text(), "15");
    EXPECT_EQ(box("Form14", 17)->text(), "250");
    EXPECT_EQ(box("Form14", 16)->text(), "110");

    // NDB1 is the only navigation aid, so the first coordinate line in Form203 is its own.
    click("Form203", "Lat =");
    EXPECT_EQ(box("Form14", 13)->text(), "NDB1 (Nav)");
    EXPECT_EQ(box("Form14", 11)->text(), "00");
    // Zero seconds give 0 hundredths, written without padding.
    EXPECT_EQ(box("Form14", 12)->text(), "0");
    // A clean hand-off raises no message.
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(PathListTest, ElevationAndRunwayLinesFillTheSurfaceCalculations) {
    calculate();
    struct Case {
        const char* line;
        const char* elevation; // Form38.Text1 afterwards
        const char* runway;    // Form38.Text5 afterwards
        bool shown;
    };
    const Case cases[] = {
        {"  Rwy = 09R/27L", "", "09", true},
        {"  Rwy = 27L/09R", "", "27", true},
        // The centre parallel's side goes too, as in every list, so the number reads.
        {"  Rwy = 18C/36C", "", "18", true},
        {"  Elevation = 1500", "1500", "18", true},
        {"  Rwy = H1", "1500", "", true}, // a helipad names no direction: the box is emptied
    };
    // The boxes keep what earlier clicks wrote, so the cases run in order on one window.
    control<QLineEdit>("Form38", "Text1")->setText("");
    control<QLineEdit>("Form38", "Text5")->setText("");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Hiding the window before each click means isVisible can only pass if the click showed it
        // again.
        windows().find("Form38")->hide();
        click("Form202", c.line);
        EXPECT_EQ(control<QLineEdit>("Form38", "Text1")->text(), c.elevation);
        EXPECT_EQ(control<QLineEdit>("Form38", "Text5")->text(), c.runway);
        EXPECT_EQ(windows().find("Form38")->isVisible(), c.shown);
        EXPECT_TRUE(strips(c.line));
    }
    EXPECT_EQ(control<QLabel>("Form38", "Label3")->text(), "Airport Surface Conditions");
    // Runway and elevation clicks feed the surface window and never open the route plan.
    EXPECT_FALSE(windows().isOpen("Form14") && windows().find("Form14")->isVisible());
}

TEST_F(PathListTest, OtherLinesOnlyReachTheStrips) {
    calculate();
    // KEEP shows whether any of the clicks below writes the identifier box.
    box("Form14", 13)->setText("KEEP");
    for (const char* form : {"Form202", "Form203"})
        for (const char* line : {"Range 25", "- - -", "Always Check", "(", "  CITY", "  Tc ="}) {
            click(form, line);
            EXPECT_TRUE(strips(line)) << form << " " << line;
        }
    EXPECT_EQ(box("Form14", 13)->text(), "KEEP");
    EXPECT_FALSE(windows().find("Form14")->isVisible());
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(PathListTest, ABrokenHandOffLineIsTrapped) {
    calculate();
    const struct {
        const char* form;
        const char* message;
    } cases[] = {{"Form202", "Possible List Selection Error"}, {"Form203", "An Error Occured"}};
    for (const auto& c : cases) {
        messages->messages.clear();
        // The spaces in place of dashes make the coordinates unreadable. The identifier part still
        // parses, so the box is written before the failure.
        control<QListWidget>(c.form, "List1")->addItem("Lat =40 00 00 Lon =99-00-00W Var =8E Id =BAD");
        click(c.form, "Lat =40 00");
        EXPECT_EQ(messages->texts(), QStringList{c.message}) << c.form;
        // Nothing is undone: the boxes written before the coordinates stay written.
        EXPECT_EQ(box("Form14", 13)->text(), QString("BAD") + (c.form == std::string("Form202") ? " (Apt)" : " (Nav)"));
    }
    // One beep for each of the two trapped failures.
    EXPECT_EQ(messages->beeps, 2);
}

} // namespace
} // namespace trelkin::testing
