/*
 * Tests the Wind Correction window (Form100): loading defaults from saved settings, the wind
 * triangle results, heading wrap-around, refusals, the five-second vector drawing and sending legs
 * to the flight log (Form630). The fixture is built with Form100, so box(n) and press(name)
 * address that window. savePreferences() writes the settings files, which a later start() or
 * reopen() reads. Drawing is checked through the picture's recorded draw calls and its rendered
 * image. The timer is moved on with timers->advance instead of waiting.
 */
#include "common/CompassLine.h"
#include "platform/Grid.h"
#include "platform/Palette.h"
#include "platform/PictureBox.h"
#include "platform/Timer.h"
#include "support/PilotSettings.h"
#include "support/ProgramFixture.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>
#include <numbers>
#include <vector>

namespace trelkin::testing {
namespace {

class WindCorrectionTest : public ProgramFixture {
protected:
    WindCorrectionTest() : ProgramFixture("Form100") {}
    // Preferences as "Up Date Preferences" stores them.
    void savePreferences(int units, const std::string& cruise, const std::string& windKnots,
                         const std::string& windDirection = "270", const std::string& variation = "13E") {
        // Cruise, variation and units go in one group and the wind pair in another. Both are
        // written into the test folder that the window's load step reads.
        saveBoisePreferences(folder(), {cruise, variation, units}, {windKnots.c_str(), windDirection.c_str()});
    }
    // The window opened afresh, so that its load step reads the files again.
    void reopen() {
        windows().close("Form100");
        // settle() runs pending events, so the close has completed before show().
        settle();
        windows().show("Form100");
    }

    PictureBox* picture() { return control<PictureBox>("Form100", "Picture1"); }
    bool drawingShown() {
        Form* form = windows().find("Form100");
        // The picture, Line4 and the two labels must be hidden or shown together. A missing widget
        // or one out of step is a failure, and the picture's own state is the return value.
        for (const char* name : {"Picture1", "Line4", "Label14", "Label15"}) {
            auto* widget = form->findChild<QWidget*>(name);
            EXPECT_NE(widget, nullptr) << name;
            if (!widget || widget->isHidden() != picture()->isHidden()) ADD_FAILURE() << name << " out of step";
        }
        return !picture()->isHidden();
    }
    std::vector<DrawCall> lines() {
        std::vector<DrawCall> found;
        // Only line calls are kept, so clears and other drawing do not count. In the tests, index
        // 0 is the course line and index 1 the wind line.
        for (const DrawCall& call : picture()->calls())
            if (call.kind == DrawCall::Kind::Line) found.push_back(call);
        return found;
    }
    void enter(const char* airspeed, const char* course, const char* variation, const char* windSpeed,
               const char* windDirection, const char* distance) {
        box(4)->setText(airspeed);
        box(5)->setText(course);
        box(6)->setText(variation);
        box(7)->setText(windSpeed);
        box(8)->setText(windDirection);
        box(10)->setText(distance);
    }
    // Text1, Text2, Text3 and Text9 hold the correction, heading, ground speed and time, in that
    // order.
    QStringList results() { return {box(1)->text(), box(2)->text(), box(3)->text(), box(9)->text()}; }
};

TEST_F(WindCorrectionTest, LoadTakesTheDefaultsFromTheSettingsInBothUnitModes) {
    struct Case {
        int units;
        const char* cruise;
        const char* windKnots;
        const char* windDirection;
        const char* airspeedBox;
        const char* windBox;
        const char* directionBox;
    };
    const Case cases[] = {
        {0, "120", "10", "270", "120", "12", "270"}, // 10 kts x 1.15 = 11.5 mph, rounded up
        {1, "120", "10", "270", "120", "10", "270"}, // knots stay knots
        {1, "104.5", "7.6", "265.0", "104.5", "8", "265"},
        {0, " 95.50 ", "7.6", "90", "95.5", "9", "90"}, // 8.74 mph
    };
    // The settings exist before start() so the program's first load has something to read. Each
    // case then rewrites them and reopens the window.
    savePreferences(0, "120", "10");
    start();
    // In both modes the wind speed and direction are shown as whole numbers: 7.6 kts becomes 8 and
    // 265.0 becomes 265. The airspeed keeps its decimals but loses spaces and a trailing zero.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.windKnots);
        savePreferences(c.units, c.cruise, c.windKnots, c.windDirection);
        reopen();
        EXPECT_EQ(box(4)->text(), c.airspeedBox);
        EXPECT_EQ(box(5)->text(), "270");
        EXPECT_EQ(box(6)->text(), "13E");
        EXPECT_EQ(box(7)->text(), c.windBox);
        EXPECT_EQ(box(8)->text(), c.directionBox);
        EXPECT_EQ(box(10)->text(), "100");
        EXPECT_EQ(box(11)->text(), "1");
        EXPECT_EQ(results(), QStringList({"", "", "", ""}));
        EXPECT_FALSE(drawingShown());
    }
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(WindCorrectionTest, ASettingsFileThatCannotBeReadLeavesTheRestOfTheBoxesEmpty) {
    struct Case {
        const char* name;
        const char* crft; // nullptr: no file
        const char* loc;
        QStringList filled; // Text4 to Text8 and Text10, in that order
    };
    // A good crft.dat line supplies cruise 120 and variation 13E; a good loc.dat line supplies a
    // wind of 10 from 270.
    const char* goodCrft = "\"120\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"13E\",0\r\n";
    const char* goodLoc = "\"BOI\",\"10\",\"270\",\"43-33-51.8400N\",\"116-13-22.800W\",\"\",\"\"\r\n";
    const Case cases[] = {
        {"no crft.dat", nullptr, goodLoc, {"", "", "", "", "", ""}},
        {"no loc.dat", goodCrft, nullptr, {"", "", "", "", "", ""}},
        {"short loc.dat", goodCrft, "\"BOI\",\"10\",\"270\"\r\n", {"", "", "", "", "", ""}},
        // The boxes are written in order: those before the bad value keep theirs.
        {"wind not a number",
         goodCrft,
         "\"BOI\",\"calm\",\"270\",\"43-33-51.8400N\",\"116-13-22.800W\"\r\n",
         {"120", "270", "13E", "", "", ""}},
    };
    // Both files are removed each time so only the case's own files exist. The program is started
    // once, and the message names crft.dat whichever file is at fault.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(folder() / "crft.dat");
        std::filesystem::remove(folder() / "loc.dat");
        if (c.crft) writeFile("crft.dat", c.crft);
        if (c.loc) writeFile("loc.dat", c.loc);
        if (!windows().isOpen("Trelkin")) start();
        clearMessages();
        reopen();
        EXPECT_EQ(messages->texts(), QStringList({"Possible data file error.  Check file crft.dat"}));
        EXPECT_EQ(messages->beeps, 1);
        EXPECT_EQ(QStringList({box(4)->text(), box(5)->text(), box(6)->text(), box(7)->text(), box(8)->text(),
                               box(10)->text()}),
                  c.filled);
        // Text11 gets 1 in every case, even when every box before it stays empty.
        EXPECT_EQ(box(11)->text(), "1");
    }
}

TEST_F(WindCorrectionTest, CalculateShowsTheWindSolution) {
    struct Case {
        const char* name;
        const char* airspeed;
        const char* course;
        const char* variation;
        const char* windSpeed;
        const char* windDirection;
        const char* distance;
        QStringList shown; // correction, heading, ground speed, time
    };
    const Case cases[] = {
        // Calm: no correction, west added and east subtracted, 100 / 120 x 60 minutes.
        {"calm", "120", "270", "16E", "0", "0", "100", {"0", "254", "120", "50"}},
        // A wind from the right: w = -11.54 shown 12 to the right, gs 97.98, 266 magnetic.
        {"wind from 360", "100", "270", "16E", "20", "360", "100", {"12", "266", "98", "61"}},
        {"north with 5E", "100", "0", "5E", "0", "0", "50", {"0", "355", "100", "30"}},
        {"west variation", "100", "90", "10W", "0", "0", "100", {"0", "100", "100", "60"}},
        {"lower-case letter", "100", "270", "16e", "0", "0", "100", {"0", "254", "100", "60"}},
        {"both letters", "100", "270", "5E5W", "0", "0", "100", {"0", " ? ", "100", "60"}},
        {"no letter", "100", "270", "16", "0", "0", "100", {"0", " ? ", "100", "60"}},
        // A tail wind from the left: the correction shows negative.
        {"wind from 180", "100", "270", "0E", "20", "180", "100", {"-12", "258", "98", "61"}},
    };
    // The settings carry no wind, and each case types all six boxes itself. For example, 0 with 5E
    // gives 355 and 50 miles at 100 take 30 minutes; 90 with 10W gives 100. A lower-case e is
    // accepted, while both letters or none give " ? " with the other results still computed.
    savePreferences(0, "120", "0");
    start();
    windows().show("Form100");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        enter(c.airspeed, c.course, c.variation, c.windSpeed, c.windDirection, c.distance);
        press("Command1");
        EXPECT_EQ(results(), c.shown);
    }
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(WindCorrectionTest, HeadingsAreShownWithinOneTo360) {
    const struct {
        const char* course;
        const char* variation;
        const char* heading;
    } cases[] = {
        {"5", "5E", "360"},                          // due magnetic north is 360, not 0
        {"360", "0E", "360"},  {"4.6", "5E", "360"}, // -0.4 comes round to 359.6
        {"6", "5E", "1"},      {"355", "10W", "5"},  // a turn and 5
        {"350", "10W", "360"},
    };
    savePreferences(0, "120", "0");
    start();
    windows().show("Form100");
    // The heading is course minus east or plus west variation, brought into 1 to 360. So 6 - 5
    // gives 1, 355 + 10 = 365 gives 5, 350 + 10 gives 360, and 5 - 5 = 0 shows as 360.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.course) + " " + c.variation);
        enter("100", c.course, c.variation, "0", "0", "50");
        press("Command1");
        EXPECT_EQ(box(2)->text(), c.heading);
    }
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(WindCorrectionTest, InputThatHasNoSolutionKeepsThePreviousResultsAndDrawsNothing) {
    struct Case {
        const char* name;
        const char* airspeed;
        const char* variation;
        const char* windSpeed;
        const char* windDirection;
    };
    const Case cases[] = {
        {"airspeed 0", "0", "16E", "10", "360"},
        {"airspeed text", "fast", "16E", "10", "360"},
        {"empty airspeed", "", "16E", "10", "360"},
        {"variation number", "100", "xE", "10", "360"},
        {"crosswind stronger than the airspeed", "100", "16E", "120", "360"},
        {"head wind stronger than the airspeed", "100", "16E", "120", "270"},
    };
    savePreferences(0, "120", "0");
    start();
    windows().show("Form100");
    enter("100", "270", "16E", "20", "360", "100");
    press("Command1");
    // The solved wind-from-360 result is the one every failing case must leave in place.
    const QStringList good = results();
    ASSERT_EQ(good, QStringList({"12", "266", "98", "61"}));
    // These fail the same way: an airspeed of zero, text or nothing, a non-numeric variation, and
    // a 120 wind across or ahead of a 100 airspeed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearMessages();
        enter(c.airspeed, "270", c.variation, c.windSpeed, c.windDirection, "100");
        // Calls are cleared before each press, so the check sees only what the failed calculation
        // drew, which must include no line.
        picture()->clearCalls();
        press("Command1");
        EXPECT_EQ(messages->texts(), QStringList({"Unanticipated Error Please Check Input Values"}));
        EXPECT_EQ(messages->beeps, 1);
        EXPECT_EQ(results(), good);
        EXPECT_TRUE(lines().empty());
    }
}

TEST_F(WindCorrectionTest, TheVectorsAreDrawnForFiveSecondsAfterEachCalculation) {
    savePreferences(0, "120", "10", "90");
    start();
    windows().show("Form100");
    EXPECT_FALSE(drawingShown());
    auto* timer = windows().find("Form100")->findChild<Timer*>("Timer1");
    ASSERT_NE(timer, nullptr);
    // The interval is five seconds, and the timer stays disabled until a calculation starts it.
    EXPECT_EQ(timer->interval(), 5000);
    EXPECT_FALSE(timer->isEnabled());

    // Course 270 and a wind from 90: both lines on the horizontal through the centre.
    press("Command1");
    // The load gave airspeed 120, course 270 and a wind from 90. So the course runs from x 25 to
    // 75, and the wind, half as long, from 62.5 back to 37.5, both 5 wide.
    ASSERT_EQ(lines().size(), 2u);
    const DrawCall course = lines()[0];
    const DrawCall wind = lines()[1];
    EXPECT_DOUBLE_EQ(course.x1, 25);
    EXPECT_DOUBLE_EQ(course.x2, 75);
    EXPECT_DOUBLE_EQ(wind.x1, 62.5);
    EXPECT_DOUBLE_EQ(wind.x2, 37.5);
    for (const DrawCall& line : {course, wind}) {
        EXPECT_NEAR(line.y1, 50, 1e-5);
        EXPECT_NEAR(line.y2, 50, 1e-5);
        EXPECT_EQ(line.width, 5);
    }
    EXPECT_EQ(course.color, bgrColor(0x000000FF)); // the picture's red
    EXPECT_EQ(wind.color, paletteColor(8));        // dark grey
    EXPECT_EQ(picture()->backColor(), bgrColor(0x00C0FFFF));
    EXPECT_TRUE(drawingShown());
    EXPECT_TRUE(timer->isEnabled());

    // The drawing is still shown at 4999 ms and hidden at exactly 5000, when the timer also turns
    // off. A further 20 s does not bring it back.
    timers->advance(4999);
    EXPECT_TRUE(drawingShown());
    timers->advance(1);
    EXPECT_FALSE(drawingShown());
    EXPECT_FALSE(timer->isEnabled());
    timers->advance(20000);
    EXPECT_FALSE(drawingShown());

    // A second calculation within the five seconds gets its full five seconds.
    press("Command1");
    // The second press at 3000 ms restarts the count. 3000 ms later, 6000 ms after the first
    // press, the drawing is still up, and it goes 5000 ms after the second press.
    timers->advance(3000);
    press("Command1");
    timers->advance(3000);
    EXPECT_TRUE(drawingShown());
    timers->advance(2000);
    EXPECT_FALSE(drawingShown());

    // A failed calculation leaves the picture cleared.
    box(4)->setText("0");
    // Airspeed 0 fails, and the last recorded call being a clear shows that the failed run wipes
    // the picture.
    picture()->clearCalls();
    press("Command1");
    ASSERT_FALSE(picture()->calls().empty());
    EXPECT_EQ(picture()->calls().back().kind, DrawCall::Kind::Cls);
}

// The picture is about twice as wide as it is high; the drawing must still show a course
// at its own angle, not stretched across.
TEST_F(WindCorrectionTest, ACourseOf45DegreesIsDrawnAt45Degrees) {
    savePreferences(0, "120", "0");
    start();
    windows().show("Form100");
    enter("120", "45", "0E", "0", "0", "100");
    press("Command1");
    ASSERT_FALSE(lines().empty());
    const DrawCall course = lines()[0];
    // compassLine from CompassLine.h gives the expected start point, compared at float precision
    // with the first drawn line.
    const CompassSegment expected = compassLine(45, 25);
    EXPECT_FLOAT_EQ(static_cast<float>(course.x1), expected.x1);
    EXPECT_FLOAT_EQ(static_cast<float>(course.y1), expected.y1);
    // A unit is as long across as down.
    const QImage image = picture()->image();
    // Equal ratios mean one scale unit covers as many pixels across as down, so a drawn angle is
    // kept on screen.
    EXPECT_NEAR(picture()->scaleWidth() / picture()->scaleHeight(), double(image.width()) / image.height(), 1e-12);

    // What is on the screen: the red pixels span as far across as down, and the line
    // rises to the right.
    const QRgb red = bgrColor(0x000000FF).rgb();
    // These hold the bounding box of the red pixels; topX is the x of the first red pixel on the
    // highest row.
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    int topX = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == red) {
                if (y < top) {
                    top = y;
                    topX = x;
                }
                left = std::min(left, x);
                right = std::max(right, x);
                bottom = std::max(bottom, y);
            }
    ASSERT_GE(right, 0) << "nothing red drawn";
    // atan2 of the box's width over its height is 45 degrees for a square span.
    const double angle = std::atan2(right - left, bottom - top) * 180 / std::numbers::pi;
    EXPECT_NEAR(angle, 45, 3);
    // The highest pixel lying right of the box's middle means the line rises to the right, not
    // along the mirror diagonal.
    EXPECT_GT(topX, (left + right) / 2);
}

TEST_F(WindCorrectionTest, TheLegGoesToTheFlightLogWithItsBoxesAsShown) {
    savePreferences(0, "40", "0", "0", "16E");
    start();
    windows().show("Form100");
    // Two calm legs: 20 miles at 40 mph take 30 minutes, 30 miles at 50 mph 36.
    box(10)->setText("20");
    // Command1 calculates and Command2 sends the leg. The row's 13 columns hold the leg number,
    // two point names, course, distance, variation, airspeed, wind, ground speed, correction,
    // heading 254 and time 30.
    press("Command1");
    press("Command2");
    ASSERT_TRUE(windows().isOpen("Form630"));
    auto* grid = control<Grid>("Form630", "Grid1");
    QStringList row;
    for (int c = 0; c < 13; ++c) row << grid->textMatrix(1, c);
    EXPECT_EQ(row, QStringList({"1", "Pt 1", "Pt 2", "270", "20", "16E", "40", "0", "0", "40", "0", "254", "30"}));
    // Each leg sent advances Text11 by one.
    EXPECT_EQ(box(11)->text(), "2");

    box(4)->setText("50");
    box(10)->setText("30");
    press("Command1");
    press("Command2");
    EXPECT_EQ(grid->textMatrix(2, 1), "Pt 2");
    EXPECT_EQ(grid->textMatrix(2, 2), "Pt 3");
    EXPECT_EQ(grid->textMatrix(2, 12), "36");
    // The totals cover both rows: 20 + 30 miles and 30 + 36 minutes.
    EXPECT_EQ(control<QLabel>("Form630", "Label1")->text(), "Total Distance = 50");
    EXPECT_EQ(control<QLabel>("Form630", "Label2")->text(), "Enroute Time = 66");
    EXPECT_EQ(control<QLabel>("Form630", "Label3")->text(), QString::fromUtf8("Avg Speed = 46 \xC2\xB1 2"));
    EXPECT_EQ(box(11)->text(), "3");
    EXPECT_TRUE(messages->texts().isEmpty());

    // A leg sent before any calculation carries the empty result boxes.
    reopen();
    // Reopening resets Text11 to 1, so it is set to 3 to add a third row. The loaded distance of
    // 100 is sent, while ground speed and time go empty.
    box(11)->setText("3");
    press("Command2");
    EXPECT_EQ(grid->textMatrix(3, 4), "100");
    EXPECT_EQ(grid->textMatrix(3, 9), "");
    EXPECT_EQ(grid->textMatrix(3, 12), "");

    // A leg number that is not a number.
    box(11)->setText("three");
    // A non-numeric leg number is reported with a beep and left in the box, not advanced.
    press("Command2");
    EXPECT_EQ(messages->texts(), QStringList({"An Error Occured"}));
    EXPECT_EQ(messages->beeps, 1);
    EXPECT_EQ(box(11)->text(), "three");
}

TEST_F(WindCorrectionTest, TheMainWindowsWindEntriesOpenIt) {
    savePreferences(0, "120", "10");
    start();
    Form* main = windows().find("Trelkin");
    auto* button = main->findChild<QPushButton*>("Command1");
    auto* item = main->findChild<QAction*>("wc");
    ASSERT_TRUE(button && item);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_TRUE(item->isEnabled());
    // Both the main window's Command1 and its wc item open Form100. The window is closed and
    // settled between them so the item's open is checked on its own.
    button->click();
    ASSERT_TRUE(windows().isOpen("Form100"));
    EXPECT_EQ(windows().find("Form100")->windowTitle(), "Wind Correction");
    windows().close("Form100");
    settle();
    item->trigger();
    EXPECT_TRUE(windows().find("Form100")->isVisible());
}

} // namespace
} // namespace trelkin::testing
