// The US macro map, driven as a pilot does: "Map Background", then legs dragged with
// the mouse, the pointer read out as it moves.
//
// Messages of the window's error traps and the tests that reach them:
//   "An Error Occured during Loading"  WithoutAProfileTheMapStillOpensInStatuteMiles
// The map background and the mouse handlers beep without a message
// (AnOutlineThatCannotBeDrawnBeepsWithoutAMessage).
#include "common/Settings.h"
#include "crosscountry/macromap/Form800.h"
#include "platform/Grid.h"
#include "platform/Palette.h"
#include "platform/PictureBox.h"
#include "support/DrawnCalls.h"
#include "support/ProgramFixture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace trelkin::testing {
namespace {

// Dot counts the two shipped outlines draw, one Print call per point: the lower 48 for Option1 and
// Alaska for Option2.
constexpr int kLower48Dots = 10316;
constexpr int kAlaskaDots = 4621;

class MacroMapTest : public ProgramFixture {
protected:
    // Starts the program with an aircraft profile of the given units (none: no crft.dat)
    // and the shipped outlines, and opens the map.
    void open(std::optional<int> units = 0) {
        // With units given, a one-line aircraft profile is written as crft.dat; with none the file
        // is absent and loading reports an error.
        if (units) {
            AircraftProfile profile;
            profile.cruiseSpeed = "120";
            profile.distanceUnits = *units;
            writeFile("crft.dat", profile.line());
        }
        // Copied before start so the map finds them. st48_1.dat is the outline Option1 draws, as
        // the failure cases show by removing it.
        copyShippedFile("st48_1.dat");
        copyShippedFile("st02_1.dat");
        start();
        windows().show("Form800");
    }

    // The window is a Form800, so the cast reaches its leg count and last leg colour.
    Form800* map() { return static_cast<Form800*>(windows().get("Form800")); }
    PictureBox* picture(int n) { return control<PictureBox>("Form800", QString("Picture%1").arg(n)); }
    Grid* grid() { return control<Grid>("Form800", "Grid1"); }
    // Selects an outline option, then clicks Command1, which draws the map background.
    void mapBackground(const char* option = "Option1") {
        control<QRadioButton>("Form800", option)->setChecked(true);
        control<QPushButton>("Form800", "Command1")->click();
    }
    // A leg as the picture reports it: button down, pointer moved, button up.
    void drag(double x1, double y1, double x2, double y2) {
        // These signals carry map coordinates directly and skip the pixel conversion that real
        // mouse events go through.
        emit picture(1)->mouseDown(1, 0, x1, y1);
        emit picture(1)->mouseMove(1, 0, x2, y2);
        emit picture(1)->mouseUp(1, 0, x2, y2);
    }
    QStringList gridRow(int row) {
        return {grid()->textMatrix(row, 0), grid()->textMatrix(row, 1), grid()->textMatrix(row, 2)};
    }
    // The pixel of a map point under the picture's present scale.
    static QPointF pixel(PictureBox* p, double x, double y) {
        // Under the load scale (left -128, width 64), longitude -96 lies half way across: (-96 +
        // 128) x width / 64 = width / 2. The negative scale height turns higher latitudes into
        // smaller pixel rows.
        return {(x - p->scaleLeft()) * p->width() / p->scaleWidth(),
                (y - p->scaleTop()) * p->height() / p->scaleHeight()};
    }
    static void sendMouse(PictureBox* p, QEvent::Type type, QPointF at, Qt::MouseButton button,
                          Qt::MouseButtons buttons) {
        // A real Qt mouse event, delivered synchronously by sendEvent, so the picture converts the
        // pixel position under its present scale.
        QMouseEvent event(type, at, p->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(p, &event);
    }
    // True when the strip ends filled from 0 to 100 along both its edges.
    static bool filledToTheEnd(PictureBox* p) {
        const auto lines = callsOfKind(p, DrawCall::Kind::Line);
        // Fewer than two lines means nothing was drawn, which does not count as filled.
        if (lines.size() < 2) return false;
        // The last two lines are the strip's edges: y 1 is the top and y 0 the bottom.
        const DrawCall& top = lines[lines.size() - 2];
        const DrawCall& bottom = lines.back();
        return top.x1 == 0 && top.x2 == 100 && top.y1 == 1 && bottom.x1 == 0 && bottom.x2 == 100 && bottom.y1 == 0;
    }
};

TEST_F(MacroMapTest, OpensWithTheLoadScaleAndTheGridHeadersOfTheChosenUnits) {
    // Each units value needs its own program, so SetUp and TearDown are called by hand around each
    // case.
    for (const auto& [units, header] : {std::pair{0, "Distance Miles"}, {1, "Distance Knots"}}) {
        SCOPED_TRACE(header);
        SetUp();
        open(units);
        EXPECT_EQ(map()->windowTitle(), "US Macro Map");
        EXPECT_EQ(map()->distanceUnit(), distanceUnitOf(units));
        EXPECT_TRUE(control<QRadioButton>("Form800", "Option1")->isChecked());
        // The load scale spans longitudes -128 to -64 and latitudes 50 down to 22 (50 - 28); the
        // negative height puts north at the top.
        EXPECT_EQ(picture(1)->scaleLeft(), -128);
        EXPECT_EQ(picture(1)->scaleTop(), 50);
        EXPECT_EQ(picture(1)->scaleWidth(), 64);
        EXPECT_EQ(picture(1)->scaleHeight(), -28);
        EXPECT_TRUE(callsOfKind(picture(1), DrawCall::Kind::Print).empty()); // no map drawn yet
        // A header row and four empty leg rows; legs past three add rows.
        EXPECT_EQ(grid()->rows(), 5);
        EXPECT_EQ(grid()->cols(), 3);
        EXPECT_EQ(gridRow(0), QStringList({"Line No.", header, "Course"}));
        for (int col = 0; col < 3; ++col) {
            EXPECT_EQ(grid()->colWidth(col), 1296);
            EXPECT_EQ(grid()->fixedAlignment(col), GridAlign::Center);
        }
        EXPECT_EQ(grid()->colAlignment(1), GridAlign::Center);
        EXPECT_EQ(grid()->colAlignment(2), GridAlign::Center);
        EXPECT_TRUE(messages->texts().isEmpty());
        EXPECT_EQ(messages->beeps, 0);
        TearDown();
    }
}

TEST_F(MacroMapTest, WithoutAProfileTheMapStillOpensInStatuteMiles) {
    open(std::nullopt);
    EXPECT_EQ(messages->texts(), QStringList({"An Error Occured during Loading"}));
    EXPECT_TRUE(messages->messages.front().style.title.isEmpty());
    EXPECT_EQ(messages->beeps, 1);
    // The map's own settings need no file: it reads degrees and measures in miles.
    EXPECT_TRUE(control<QRadioButton>("Form800", "Option1")->isChecked());
    EXPECT_EQ(picture(1)->scaleTop(), 50);
    EXPECT_EQ(gridRow(0), QStringList({"Line No.", "Distance Miles", "Course"}));
    // A leg still goes into the grid after the loading error.
    drag(-100, 40, -99, 40);
    EXPECT_EQ(gridRow(1), QStringList({"1", "53", "90"}));
}

TEST_F(MacroMapTest, DrawsTheChosenOutlineAsDotsWithTheProgressStrip) {
    open();
    struct Case {
        const char* option;
        int dots;
        double left, top, right, bottom;
        QPointF firstDot; // the file's first point, moved up by the map's dot offset
    };
    // After drawing, the scale is set to each outline's box, which differs from the load scale:
    // Option1's top is 51, not 50.
    const Case cases[] = {
        {"Option1", kLower48Dots, -128, 51, -64, 23, {-88.331, 30.235 + 1.5}},
        {"Option2", kAlaskaDots, -179, 72, -128, 51, {-150.243, 61.137 + 1.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        // Clearing the map and both strips first means every counted call comes from this drawing
        // alone.
        for (int n : {1, 4, 5}) picture(n)->clearCalls();
        mapBackground(c.option);
        EXPECT_TRUE(messages->texts().isEmpty());
        EXPECT_EQ(messages->beeps, 0);

        EXPECT_EQ(picture(1)->calls().front().kind, DrawCall::Kind::Cls); // the old map and its legs go
        const auto dots = callsOfKind(picture(1), DrawCall::Kind::Print);
        // ASSERT ends the case here, so front() below never reads an empty list.
        ASSERT_EQ(static_cast<int>(dots.size()), c.dots);
        EXPECT_EQ(dots.front().text, ".");
        EXPECT_EQ(dots.front().color, paletteColor(1));
        EXPECT_DOUBLE_EQ(dots.front().x1, c.firstDot.x());
        EXPECT_DOUBLE_EQ(dots.front().y1, c.firstDot.y());
        EXPECT_EQ(picture(1)->scaleLeft(), c.left);
        EXPECT_EQ(picture(1)->scaleTop(), c.top);
        EXPECT_EQ(picture(1)->scaleLeft() + picture(1)->scaleWidth(), c.right);
        EXPECT_EQ(picture(1)->scaleTop() + picture(1)->scaleHeight(), c.bottom);

        // The left strip grows a tenth at a time (nine marks passed) and ends full; the
        // right one named the phase and ends full too.
        const auto progress = callsOfKind(picture(5), DrawCall::Kind::Line);
        // Twenty lines are ten steps of two edges each: the nine tenth marks and the final fill.
        ASSERT_EQ(progress.size(), 20u);
        // Even indices are the top edges, and each one reaches further than the one before.
        for (size_t i = 2; i < progress.size(); i += 2) EXPECT_GT(progress[i].x2, progress[i - 2].x2);
        // The first mark lies just past 10 on the strip's 0 to 100 scale, a tenth of the way.
        EXPECT_GT(progress.front().x2, 10);
        EXPECT_LT(progress.front().x2, 10.1);
        EXPECT_EQ(progress.front().width, 20);
        EXPECT_EQ(progress.front().color, paletteColor(1));
        EXPECT_TRUE(filledToTheEnd(picture(5)));
        EXPECT_EQ(callsOfKind(picture(4), DrawCall::Kind::Print).front().text, "    Plotting Map");
        EXPECT_TRUE(filledToTheEnd(picture(4)));
        // Once drawing ends, the phase strip shows no text line.
        EXPECT_EQ(shownLine(picture(4)), "");
    }
}

TEST_F(MacroMapTest, AnOutlineThatCannotBeDrawnBeepsWithoutAMessage) {
    struct Case {
        const char* what;
        const char* content; // nullptr: no st48_1.dat
        int dotsKept;
    };
    // A bad item stops the drawing after the dots already printed: two good points before north,
    // one before the lone longitude. A count of 0 draws nothing even though points follow it.
    const Case cases[] = {
        {"no outline file", nullptr, 0},
        {"a count of 0", "0\r\n-100,40\r\n-101,41\r\n", 0},
        {"an item that is not a number", "3\r\n-100,40\r\n-101,41\r\n-102,north\r\n", 2},
        {"a longitude without its latitude", "3\r\n-100,40\r\n-101\r\n", 1},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case replaces the outline file and resets the beeps and both pictures, so the
        // counts are its own.
        std::filesystem::remove(folder() / "st48_1.dat");
        if (c.content) writeFile("st48_1.dat", c.content);
        messages->beeps = 0;
        picture(1)->clearCalls();
        picture(4)->clearCalls();
        mapBackground();
        // Each kind of fault gives exactly one beep and no message text.
        EXPECT_EQ(messages->beeps, 1);
        EXPECT_TRUE(messages->texts().isEmpty());
        EXPECT_EQ(static_cast<int>(callsOfKind(picture(1), DrawCall::Kind::Print).size()), c.dotsKept);
        EXPECT_TRUE(filledToTheEnd(picture(4))); // the end of the drawing is shown all the same
        drag(-100, 40, -99, 40);                 // and the map still takes legs
        // The drag adds no beep.
        EXPECT_EQ(messages->beeps, 1);
    }
}

TEST_F(MacroMapTest, LegsTakeTheColourCycleTheirNumbersAndGrowTheGrid) {
    open();
    mapBackground();
    // The cycle skips 6 and 7 and goes from 13 to 0, so leg 13 is back at colour 1.
    const int colours[] = {1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13, 0, 1};
    for (int leg = 1; leg <= 13; ++leg) {
        SCOPED_TRACE(leg);
        picture(1)->clearCalls();
        // Legs start 4 degrees apart (leg 1 runs from -116 to -114), so no two share a point.
        const double x = -120 + 4 * leg;
        drag(x, 30, x + 2, 35);
        EXPECT_EQ(map()->legCount(), leg);
        EXPECT_EQ(map()->lastLegColour(), colours[leg - 1]);

        const auto circles = callsOfKind(picture(1), DrawCall::Kind::Circle);
        ASSERT_EQ(circles.size(), 2u);
        EXPECT_DOUBLE_EQ(circles[0].radius, 0.25); // where the button went down
        EXPECT_EQ(circles[0].width, leg == 1 ? 1 : 2);
        EXPECT_DOUBLE_EQ(circles[1].radius, 0.2); // where it came up
        EXPECT_DOUBLE_EQ(circles[1].x1, x + 2);
        EXPECT_EQ(circles[1].color, paletteColor(4));
        const auto number = callsOfKind(picture(1), DrawCall::Kind::Print);
        ASSERT_EQ(number.size(), 1u);
        EXPECT_EQ(number[0].text, " " + QString::number(leg));
        EXPECT_EQ(number[0].color, paletteColor(4));
        // The number sits a quarter degree right of and above the release point: x + 2 + 0.25 and
        // 35 + 0.25.
        EXPECT_DOUBLE_EQ(number[0].x1, x + 2.25);
        EXPECT_DOUBLE_EQ(number[0].y1, 35.25);
        const auto lines = callsOfKind(picture(1), DrawCall::Kind::Line);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].color, paletteColor(colours[leg - 1]));
        EXPECT_EQ(lines[0].width, 2);
        EXPECT_DOUBLE_EQ(lines[0].x1, x);
        EXPECT_DOUBLE_EQ(lines[0].y2, 35);

        EXPECT_EQ(grid()->rows(), std::max(5, leg + 2)); // three legs: 5 rows, four: 6
        EXPECT_EQ(grid()->textMatrix(leg, 0), QString::number(leg));
        // The row below the newest leg is always left blank.
        EXPECT_EQ(grid()->textMatrix(leg + 1, 0), "");
    }
    EXPECT_EQ(messages->beeps, 0);
}

TEST_F(MacroMapTest, LegsAreMeasuredIntoTheGridInTheChosenUnits) {
    struct Case {
        const char* what;
        int units;
        const char* option;
        double x1, y1, x2, y2;
        QStringList row;
    };
    // One degree of longitude at 40 degrees north is about 53 statute miles or 46 nautical miles,
    // and a degree of latitude about 69 statute miles. Due north reads 360, while a leg with no
    // length reads 0 for both distance and course.
    const Case cases[] = {
        {"due east", 0, "Option1", -100, 40, -99, 40, {"1", "53", "90"}},
        {"due east in knots", 1, "Option1", -100, 40, -99, 40, {"1", "46", "90"}},
        {"due north", 0, "Option1", -100, 40, -100, 41, {"1", "69", "360"}},
        {"due south", 0, "Option1", -100, 40, -100, 39, {"1", "69", "180"}},
        {"pressed and released at one point", 0, "Option1", -100, 40, -100, 40, {"1", "0", "0"}},
        // Off the top of the Alaska map to the pole: the arccosine argument rounds past 1.
        {"dragged off the map to the pole", 0, "Option2", -157.94, 58.71, -167.41, 90, {"1", "2176", "360"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh program per case, since the units come from the profile read at start.
        SetUp();
        open(c.units);
        mapBackground(c.option);
        drag(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(gridRow(1), c.row);
        EXPECT_EQ(messages->beeps, 0);
        TearDown();
    }
}

TEST_F(MacroMapTest, ThePointerIsReadOutWithSecondsCutOff) {
    open();
    // 43.0999 degrees is 43 degrees 5.994 minutes, that is 5 minutes 59.64 seconds; the seconds
    // are cut to 59, not rounded to 60.
    emit picture(1)->mouseMove(0, 0, -116.5, 43.0999);
    EXPECT_EQ(shownLine(picture(2)), "43-05-59N   ");
    EXPECT_EQ(shownLine(picture(3)), "116-30-0W   ");
    // Minutes are padded to two digits but seconds are not, as 43-00-0N shows.
    emit picture(1)->mouseMove(0, 0, -64, 43);
    EXPECT_EQ(shownLine(picture(2)), "43-00-0N   ");
    EXPECT_EQ(shownLine(picture(3)), "64-00-0W   ");
}

TEST_F(MacroMapTest, BeforeTheMapIsDrawnThePointerReadsOneDegreeLower) {
    open();
    // Before drawing, the load scale has its top at 50; Option1 moves it to 51 with the same
    // 28-degree height and width, so the same pixel reads a degree further north with unchanged
    // minutes and seconds.
    const QPointF at(300, 120);
    sendMouse(picture(1), QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
    const QString before = shownLine(picture(2));
    mapBackground();
    sendMouse(picture(1), QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
    const QString after = shownLine(picture(2));
    ASSERT_FALSE(before.isEmpty());
    const int degreesBefore = before.section('-', 0, 0).toInt();
    EXPECT_EQ(after.section('-', 0, 0).toInt(), degreesBefore + 1);
    EXPECT_EQ(after.section('-', 1), before.section('-', 1));
}

TEST_F(MacroMapTest, ALegDraggedWithTheMouseIsDrawnAndMeasured) {
    open();
    mapBackground();
    PictureBox* p = picture(1);
    const QPointF from = pixel(p, -116.2, 43.6);                                    // Boise
    const QPointF to = pixel(p, -111.9, 40.8);                                      // Salt Lake City
    sendMouse(p, QEvent::MouseButtonPress, from, Qt::RightButton, Qt::RightButton); // any button
    sendMouse(p, QEvent::MouseMove, to, Qt::NoButton, Qt::RightButton);
    sendMouse(p, QEvent::MouseButtonRelease, to, Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(map()->legCount(), 1);
    // The readout follows the last move, the release near 40.8 N and 111.9 W, which read as 40-48
    // and 111-54.
    EXPECT_TRUE(shownLine(picture(2)).startsWith("40-4")) << shownLine(picture(2)).toStdString();
    EXPECT_TRUE(shownLine(picture(3)).startsWith("111-5")) << shownLine(picture(3)).toStdString();
    // About 290 statute miles at about 130 degrees; the pixels round the points a little.
    EXPECT_NEAR(grid()->textMatrix(1, 1).toInt(), 291, 3);
    EXPECT_NEAR(grid()->textMatrix(1, 2).toInt(), 130, 2);
    // Sampling the image half way along the leg checks the drawn line itself, not only the
    // recorded calls.
    const QImage image = p->image();
    const QPointF middle = (from + to) / 2;
    EXPECT_EQ(image.pixelColor(middle.toPoint()), paletteColor(1)); // the first leg's colour
}

TEST_F(MacroMapTest, ANewBackgroundErasesTheLegsButTheirNumbersGoOnUntilTheWindowCloses) {
    open();
    mapBackground();
    drag(-100, 40, -99, 40);
    drag(-90, 35, -91, 36);
    mapBackground("Option2");
    // The two legs went with the old map; their rows stay.
    const auto sinceCleared = callsSinceClear(picture(1));
    EXPECT_TRUE(std::none_of(sinceCleared.begin(), sinceCleared.end(),
                             [](const DrawCall& call) { return call.kind == DrawCall::Kind::Line; }));
    EXPECT_EQ(gridRow(2), QStringList({"2", "89", "321"}));
    drag(-150, 60, -140, 60);
    // Numbering and the colour cycle carry on across backgrounds: the third leg is number 3 in
    // colour 3.
    EXPECT_EQ(map()->legCount(), 3);
    EXPECT_EQ(map()->lastLegColour(), 3);
    EXPECT_EQ(gridRow(3).front(), "3");

    // Closing and settling discards the legs, so reopening starts the numbering, the colour cycle
    // and the grid afresh.
    windows().close("Form800");
    settle();
    windows().show("Form800");
    EXPECT_EQ(map()->legCount(), 0);
    EXPECT_EQ(map()->lastLegColour(), 0);
    EXPECT_EQ(grid()->rows(), 5);
    EXPECT_EQ(gridRow(1), QStringList({"", "", ""}));
    drag(-100, 40, -99, 40);
    EXPECT_EQ(gridRow(1), QStringList({"1", "53", "90"}));
}

} // namespace
} // namespace trelkin::testing
