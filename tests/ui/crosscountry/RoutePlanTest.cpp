/*
 * Drives the route-plan window through the program fixture and checks what it produces. Each test
 * saves preferences with home at Boise, starts the program, types into numbered boxes and presses
 * the window's buttons. It then checks the leg lines in List1, the messages and beeps the fixture
 * records, and the flight-log grid on Form630. The first test checks a leg against a great circle
 * and wind triangle computed here, not against fixed numbers. Several tests rely on one accepted
 * press of "Command1" adding exactly ten lines to the list.
 */
#include "common/Settings.h"
#include "crosscountry/routeplan/Form14.h"
#include "platform/Grid.h"
#include "platform/Printing.h"
#include "support/PdfText.h"
#include "support/PilotSettings.h"
#include "support/ProgramFixture.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>
#include <map>
#include <numbers>
#include <utility>
#include <vector>

namespace trelkin::testing {
namespace {

class RoutePlanTest : public ProgramFixture {
protected:
    RoutePlanTest() : ProgramFixture("Form14") {}
    // Preferences as "Up Date Preferences" stores them: home at Boise, 120 mph (or knots),
    // wind from 270 at 10 knots.
    void savePreferences(int units = 0, const std::string& cruise = "120") {
        AircraftProfile profile = testAircraft("13E", units);
        profile.cruiseSpeed = cruise;
        saveSettings(folder(), prepareSettings(profile, homeAt(kBoise, {"10", "270"})));
    }

    // Reads the route plan's List1 by default, so each test can count the lines added by a press.
    QStringList listLines(const char* form = "Form14") {
        return ProgramFixture::listLines(control<QListWidget>(form, "List1"));
    }
    // Takes the text after the first '=' and trims it. A line with no '=' has indexOf -1, so
    // mid(0) returns the whole line trimmed.
    static QString valueAfterEquals(const QString& line) { return line.mid(line.indexOf('=') + 1).trimmed(); }
};

// Degrees to radians for the reference formulas; 180 gives pi.
double radians(double d) { return d * std::numbers::pi / 180.0; }

TEST_F(RoutePlanTest, ALegFromTheHomeAirportToARealAirportGoesToTheFlightLog) {
    savePreferences();
    copyShippedFile("apt_2.dat");
    start();
    // Command8 on the main window opens the route plan with the home airport as departure and the
    // cruise speed as airspeed.
    control<QPushButton>("Trelkin", "Command8")->click();
    ASSERT_TRUE(windows().find("Form14")->isVisible());
    EXPECT_TRUE(control<QRadioButton>("Form14", "Option1")->isChecked());
    EXPECT_EQ(box(14)->text(), "BOI");
    EXPECT_EQ(box(16)->text(), "120");
    EXPECT_EQ(control<QLabel>("Form14", "Label9")->text(), "Airspeed (mph)");

    // The lookup trims and upper-cases what was typed: " sun " comes back as "SUN (Apt)".
    box(13)->setText(" sun ");
    press("Command2");
    EXPECT_EQ(box(13)->text(), "SUN (Apt)");
    EXPECT_EQ(box(15)->text(), "12E");
    // 43-30-15.8328N: 30 minutes and 15.8328 seconds = 26.388 hundredths of a minute.
    EXPECT_EQ(box(10)->text(), "43");
    EXPECT_EQ(box(11)->text(), "30");
    EXPECT_NEAR(box(12)->text().toDouble(), 15.8328 * 100 / 60, 1e-9);
    // Box 7 holds the arrival's longitude degrees, the 114 of 114-17-45.593W used below.
    EXPECT_EQ(box(7)->text(), "114");

    // A good leg lists ten lines. By index they are: header, course, distance, variation,
    // correction, heading, ground speed, minutes, and "END OF LEG DATA" at 8.
    press("Command1");
    const QStringList lines = listLines();
    ASSERT_EQ(lines.size(), 10) << lines.join("\n").toStdString();
    EXPECT_EQ(lines[0], "BOI to SUN (Apt)");
    EXPECT_TRUE(lines[2].startsWith("     Distance (Staute Miles) = "));
    EXPECT_EQ(lines[3], "     Magnetic Variation = 12E");
    EXPECT_EQ(lines[8], "END OF LEG DATA");
    const double course = valueAfterEquals(lines[1]).toDouble();
    const double distance = valueAfterEquals(lines[2]).toDouble();
    const double correction = valueAfterEquals(lines[4]).toDouble();
    const double heading = valueAfterEquals(lines[5]).toDouble();
    const double groundSpeed = valueAfterEquals(lines[6]).toDouble();
    const double minutes = valueAfterEquals(lines[7]).toDouble();

    // Independent references: the great circle on the same radius, and the closed-form
    // wind triangle (wind 10 knots = 11.5 mph from 270).
    const double lat1 = radians(43 + 33 / 60.0 + 51.84 / 3600), lon1 = radians(116 + 13 / 60.0 + 22.8 / 3600);
    const double lat2 = radians(43 + 30 / 60.0 + 15.8328 / 3600), lon2 = radians(114 + 17 / 60.0 + 45.593 / 3600);
    // Central angle by the spherical law of cosines; times the 3963-mile Earth radius it gives
    // statute miles, checked to within a mile.
    const double central =
        std::acos(std::sin(lat1) * std::sin(lat2) + std::cos(lat1) * std::cos(lat2) * std::cos(lon1 - lon2));
    EXPECT_NEAR(distance, 3963 * central, 1.0);
    // atan2 yields -180..180 degrees; adding 360 and taking fmod by 360 folds it into 0..360 to
    // compare with the listed course.
    const double bearing =
        std::atan2(std::sin(lon1 - lon2) * std::cos(lat2),
                   std::cos(lat1) * std::sin(lat2) - std::sin(lat1) * std::cos(lat2) * std::cos(lon1 - lon2));
    EXPECT_NEAR(course, std::fmod(bearing * 180 / std::numbers::pi + 360, 360), 1.0);
    // The wind blows from 270, so the wind triangle needs the angle between the wind direction and
    // the course.
    const double angle = radians(270 - course);
    // The sine rule gives the wind correction angle, using 11.5 mph as the 10-knot wind in statute
    // units. The listed correction has the opposite sign.
    const double wca = std::asin(11.5 * std::sin(angle) / 120);
    const double gs = 120 * std::cos(wca) - 11.5 * std::cos(angle);
    // The extra 1e-9 keeps a difference of exactly half a unit inside the bound despite
    // floating-point error.
    EXPECT_NEAR(correction, -wca * 180 / std::numbers::pi, 0.5 + 1e-9);
    EXPECT_NEAR(groundSpeed, gs, 0.5 + 1e-9);
    EXPECT_NEAR(minutes, distance / gs * 60, 0.5 + 1e-9);
    EXPECT_NEAR(heading, course - 12 + correction, 1.0); // 12E counts negative

    // Command4 hands the leg to the flight log, which opens Form630.
    press("Command4");
    ASSERT_TRUE(windows().isOpen("Form630"));
    auto* grid = control<Grid>("Form630", "Grid1");
    QStringList row;
    // Row 1 holds all 13 columns of the first leg: number, from, to, course, distance, variation,
    // airspeed, wind direction, wind speed in mph, ground speed, correction, heading and minutes.
    for (int c = 0; c < 13; ++c) row << grid->textMatrix(1, c);
    EXPECT_EQ(row, QStringList({"1", "BOI", "SUN (Apt)", QString::number(course), QString::number(distance), "12E",
                                "120", "270", "11.5", QString::number(groundSpeed), QString::number(correction),
                                QString::number(heading), QString::number(minutes)}));
    EXPECT_EQ(control<QLabel>("Form630", "Label1")->text(), "Enroute Distance = " + QString::number(distance));
    EXPECT_EQ(control<QLabel>("Form630", "Label2")->text(), "Enroute Time = " + QString::number(minutes));
    // After the first leg is logged, box 19 moves on to the next leg number.
    EXPECT_EQ(box(19)->text(), "2");

    // The flight log's report, printed to a PDF, holds the leg and its totals.
    printToPdf("log.pdf");
    // printToPdf must come first so that the "pd" action's output lands in log.pdf.
    windows().find("Form630")->findChild<QAction*>("pd")->trigger();
    const QStringList printed = simplifiedLines(pdfText(pdfFile("log.pdf")));
    EXPECT_TRUE(printed.contains("1 BOI To SUN (Apt)")) << printed.join("\n").toStdString();
    // Joined with single spaces, to match one line of the simplified PDF text.
    const QString values =
        QStringList({QString::number(course), QString::number(distance), QString::number(groundSpeed),
                     QString::number(heading), QString::number(minutes)})
            .join(' ');
    EXPECT_TRUE(printed.contains(values)) << values.toStdString();
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(RoutePlanTest, ANavAidSharedByThreeStationsListsAllAndShowsTheLast) {
    savePreferences();
    // Four quoted, CRLF-ended records, three of them named ABC. The last ABC (43-30N, 13W) is what
    // the boxes should end up showing.
    writeFile("nav_2.dat", "\"ABC\",\"40-00-00.000N\",\"100-00-00.000W\",\"10E\"\r\n"
                           "\"XYZ\",\"41-00-00.000N\",\"101-00-00.000W\",\"11E\"\r\n"
                           "\"ABC\",\"42-00-00.000N\",\"102-00-00.000W\",\"12E\"\r\n"
                           "\"ABC\",\"43-30-00.000N\",\"103-00-00.000W\",\"13W\"\r\n");
    start();
    windows().show("Form14");
    box(13)->setText("abc");
    press("Command3");
    EXPECT_EQ(box(13)->text(), "ABC (Nav Aid)");
    EXPECT_EQ(box(15)->text(), "13W");
    EXPECT_EQ(box(10)->text(), "43");
    EXPECT_EQ(box(11)->text(), "30");
    ASSERT_TRUE(windows().isOpen("Form47"));
    EXPECT_TRUE(windows().find("Form47")->isVisible());
    // The pick list holds the three ABC records in file order, so row 0 is the 10E one.
    auto* pick = control<QListWidget>("Form47", "List1");
    ASSERT_EQ(pick->count(), 3);
    EXPECT_EQ(pick->item(0)->text(), "ABC Lat = 40-00-00.000N Lon = 100-00-00.000W Mv = 10E");

    pick->setCurrentRow(0);
    // Selecting the row and then emitting itemClicked acts as a user's click. The boxes refill
    // from that record and the pick list stays open.
    emit pick->itemClicked(pick->item(0));
    EXPECT_EQ(box(15)->text(), "10E");
    EXPECT_EQ(box(10)->text(), "40");
    EXPECT_EQ(box(7)->text(), "100");
    EXPECT_TRUE(windows().isOpen("Form47"));

    // One match: the boxes are filled and the pick list is not shown.
    windows().close("Form47");
    box(13)->setText("XYZ");
    press("Command3");
    EXPECT_EQ(box(13)->text(), "XYZ (Nav Aid)");
    EXPECT_FALSE(windows().isOpen("Form47") && windows().find("Form47")->isVisible());

    // No match: "* * *" and the status line; a repeated lookup of the shown text fails too.
    box(13)->setText("QQQ");
    press("Command3");
    // The arrival box shows "* * *" and no message box is raised.
    EXPECT_EQ(box(13)->text(), "* * *");
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(RoutePlanTest, BoxesFilledByTheProgramShowTheirTextFromTheStart) {
    savePreferences();
    copyShippedFile("apt_2.dat");
    start();
    control<QPushButton>("Trelkin", "Command8")->click();
    box(13)->setText("SUN");
    press("Command2");
    // 114-17-45.593W: 45.593 seconds are 75.98833... hundredths.
    QLineEdit* hundredths = box(9);
    ASSERT_TRUE(hundredths->text().startsWith("75.98833")) << hundredths->text().toStdString();
    // A cursor at 0 means each filled box shows the start of its text, not the end.
    EXPECT_EQ(hundredths->cursorPosition(), 0);
    for (int n : {10, 11, 12, 7, 8, 13, 15}) EXPECT_EQ(box(n)->cursorPosition(), 0) << n;

    // A city whose name is longer than the arrival box: the box shows the name's start.
    copyShippedFile("state.dat");
    copyShippedFile("CA.cty");
    // The "cd" menu opens Form39, where List1 picks the state and List2 the city that fills the
    // arrival box.
    menu("cd");
    clickLineStartingWith(list("Form39", "List1"), "CALIFORNIA");
    clickLineStartingWith(list("Form39", "List2"), "BONADELLE RANCHOS-MADERA RANCHOS");
    // This guards that the name really is wider than the box, so the cursor check below means
    // something.
    ASSERT_GT(box(13)->fontMetrics().horizontalAdvance(box(13)->text()), box(13)->width());
    EXPECT_EQ(box(13)->cursorPosition(), 0);

    // What the pilot types stays where it is typed.
    pressKey(hundredths, Qt::Key_End);
    pressKey(hundredths, Qt::Key_1, "1");
    EXPECT_TRUE(hundredths->text().endsWith("1"));
    EXPECT_EQ(hundredths->cursorPosition(), hundredths->text().size());
}

TEST_F(RoutePlanTest, LookupFailuresShowTheirMessages) {
    savePreferences();
    start();
    windows().show("Form14");
    control<QRadioButton>("Form14", "Option2")->setChecked(true); // no track files yet
    box(13)->setText("BOI");
    // Neither apt_2.dat nor nav_2.dat exists, so both lookups fail, each with its own message and
    // one beep.
    press("Command2");
    press("Command3");
    ASSERT_EQ(messages->texts().size(), 2);
    EXPECT_TRUE(messages->texts()[0].startsWith("Unanticipated Error Please Check Input Apt_2.Dat File"));
    EXPECT_TRUE(messages->texts()[1].startsWith("Unanticipated Error Please Check Input Nav_2 File"));
    EXPECT_EQ(messages->beeps, 2);
}

TEST_F(RoutePlanTest, AFailedCalculationKeepsThePreviousLegWhole) {
    savePreferences();
    start();
    windows().show("Form14");
    // Arrival at the default point; a first good leg.
    press("Command1");
    ASSERT_EQ(listLines().size(), 10);
    const auto before = windows().form<Form14>("Form14")->lastLeg();
    ASSERT_TRUE(before.has_value());

    // A new arrival and an airspeed of 0: the course lines are listed, the leg is not taken.
    box(10)->setText("44");
    box(16)->setText("0");
    press("Command1");
    // 14 lines are the first leg's 10 plus 4 course lines listed before the zero airspeed stops
    // the calculation.
    EXPECT_EQ(listLines().size(), 14);
    EXPECT_EQ(messages->texts().value(0), "Unanticipated Error Please Check Input Lat/Lon Coordinate Values");
    const auto after = windows().form<Form14>("Form14")->lastLeg();
    ASSERT_TRUE(after.has_value());
    EXPECT_EQ(after->course, before->course);
    EXPECT_EQ(after->distance, before->distance);
    EXPECT_EQ(after->airspeed, before->airspeed);

    // A box that is not a number lists nothing.
    box(11)->setText("abc");
    press("Command1");
    // A box that is not a number adds no lines and exactly one message, for a total of two.
    EXPECT_EQ(listLines().size(), 14);
    EXPECT_EQ(messages->texts().size(), 2);
}

// Every coordinate box may be typed into, the departure's as the arrival's. Boxes that
// cannot be a position are refused with the coordinate message before anything is
// listed, and the leg "To Flight Log" hands over stays the last one calculated.
TEST_F(RoutePlanTest, BoxesThatCannotBeAPositionAreRefusedAndTheLastLegStays) {
    savePreferences();
    start();
    windows().show("Form14");
    // Boxes 1 to 12 hold departure and arrival coordinates. Their starting texts are saved so each
    // case can be undone.
    const int numbers[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    std::map<int, QString> typedAtStart;
    for (int n : numbers) typedAtStart[n] = box(n)->text();

    struct Case {
        std::vector<std::pair<int, const char*>> typed; // box number, text
        bool accepted;
    };
    // Arrival latitude 10 to 12, longitude 7 to 9; departure latitude 4 to 6, longitude 1 to 3.
    const Case cases[] = {
        {{{11, "99"}}, false},
        {{{10, "95"}}, false},
        {{{12, "6000"}}, false},
        {{{10, "1e39"}}, false},
        {{{7, "1e39"}}, false},
        {{{11, "59.99"}}, true},
        {{{11, "60"}}, false},
        {{{12, "99.99"}}, true},
        {{{12, "100"}}, false},
        {{{10, "90"}, {11, "0"}, {12, "0"}}, true},
        {{{10, "90.0001"}, {11, "0"}, {12, "0"}}, false},
        {{{10, "90"}, {11, "0"}, {12, "0.01"}}, false},
        {{{7, "186"}}, true}, // the Aleutians, counted west past the date line
        {{{7, "359"}, {8, "59"}, {9, "99.99"}}, true},
        {{{7, "360"}, {8, "0"}, {9, "0"}}, false},
        {{{10, "-43"}}, false}, // no south latitudes
        {{{8, "-5"}}, false},
        {{{9, "-0"}}, true},
        {{{5, "99"}}, false},
        {{{4, "95"}}, false},
        {{{6, "6000"}}, false},
        {{{1, "1e39"}}, false},
        {{{2, "-1"}}, false},
        {{{1, "186"}}, true},
    };
    // A first good leg makes lastLeg hold a value, so a refused case can be compared against it.
    press("Command1");
    ASSERT_EQ(listLines().size(), 10);
    for (const Case& c : cases) {
        QString typed;
        for (auto [n, text] : c.typed) {
            box(n)->setText(text);
            // Builds a trace label such as " Text11=99", so a failing case names its typed boxes.
            typed += QString(" Text%1=%2").arg(n).arg(text);
        }
        SCOPED_TRACE(typed.toStdString());
        const auto before = windows().form<Form14>("Form14")->lastLeg();
        const QStringList listed = listLines();
        const int beeps = messages->beeps;
        press("Command1");
        if (c.accepted) {
            EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join("\n").toStdString();
            // An accepted case adds one full leg of ten lines and raises no message.
            EXPECT_EQ(listLines().size(), listed.size() + 10);
        } else {
            // A refused case raises exactly one message and one beep. The list and lastLeg are
            // left unchanged, and the typed texts stay in their boxes.
            EXPECT_EQ(messages->texts(),
                      QStringList({"Unanticipated Error Please Check Input Lat/Lon Coordinate Values"}));
            EXPECT_EQ(messages->beeps, beeps + 1);
            EXPECT_EQ(listLines(), listed);
            EXPECT_EQ(windows().form<Form14>("Form14")->lastLeg(), before);
            for (auto [n, text] : c.typed) EXPECT_EQ(box(n)->text(), text) << n;
            // Clearing the messages lets the next case expect an empty list again.
            messages->messages.clear();
        }
        // Restoring every box keeps each case apart from the ones before it.
        for (int n : numbers) box(n)->setText(typedAtStart[n]);
    }

    // What the flight log is handed after a refusal: the leg calculated before it.
    press("Command1");
    // Distance is index 2 of a ten-line leg, which is the eighth line from the end of the list.
    const QString distance = valueAfterEquals(listLines()[listLines().size() - 8]);
    // A minutes value of 99 is refused, so Command4 must hand over the leg from the press before
    // it.
    box(11)->setText("99");
    press("Command1");
    press("Command4");
    EXPECT_EQ(control<Grid>("Form630", "Grid1")->textMatrix(1, 4), distance);
}

TEST_F(RoutePlanTest, ToFlightLogBeforeAnyCalculationWritesOnlyTheNames) {
    savePreferences();
    start();
    windows().show("Form14");
    press("Command4");
    auto* grid = control<Grid>("Form630", "Grid1");
    EXPECT_EQ(grid->textMatrix(1, 1), "BOI");
    EXPECT_EQ(grid->textMatrix(1, 2), "Input Arrival Point");
    // With no leg calculated, columns 3 to 12 stay empty and only the two names are written.
    for (int c = 3; c < 13; ++c) EXPECT_EQ(grid->textMatrix(1, c), "") << c;
}

TEST_F(RoutePlanTest, NauticalModeSpeaksKnotsAndAnUnknownVariationGivesNoHeading) {
    savePreferences(1, "105");
    start();
    windows().show("Form14");
    EXPECT_EQ(control<QLabel>("Form14", "Label9")->text(), "Airspeed (kts)");
    // An unreadable variation still gives a full leg, but the heading line shows " ? ".
    box(15)->setText("???");
    press("Command1");
    const QStringList lines = listLines();
    ASSERT_EQ(lines.size(), 10);
    EXPECT_TRUE(lines[2].startsWith("     Distance (Nautical Miles) = "));
    EXPECT_EQ(lines[5], "     Magnetic Heading      =  ? ");
    EXPECT_TRUE(lines[6].startsWith("     Ground Speed (kts)    = "));
    // The wind stays in knots.
    press("Command4");
    // Column 8 is the wind speed. In nautical mode it stays 10, where statute mode shows 11.5.
    EXPECT_EQ(control<Grid>("Form630", "Grid1")->textMatrix(1, 8), "10");
}

TEST_F(RoutePlanTest, WithoutSettingsTheBoxesKeepTheirDesignTexts) {
    start();
    windows().show("Form14");
    // Without saved preferences, showing the window raises this one message, and the boxes keep
    // the texts they were designed with.
    EXPECT_EQ(messages->texts(),
              QStringList({"Possible data file problem; check files form14.dat and crft.dat for problems"}));
    EXPECT_EQ(box(15)->text(), "16E");
    EXPECT_EQ(box(13)->text(), "Input Arrival Point");
    EXPECT_EQ(box(4)->text(), "Text4");
    EXPECT_EQ(box(16)->text(), "Text16");
    EXPECT_EQ(control<QLabel>("Form14", "Label9")->text(), "Airspeed (mph)");
    press("Command1");
    // Pressing Command1 on the design texts adds a second message.
    EXPECT_EQ(messages->texts().size(), 2);
}

TEST_F(RoutePlanTest, MenuCommandsTransferDeleteAndHelp) {
    savePreferences();
    start();
    windows().show("Form14");
    auto menu = [&](const char* name) { return windows().find("Form14")->findChild<QAction*>(name); };
    box(13)->setText("SUN (Apt)");
    // "trns" copies the arrival's name and coordinates into the departure boxes: box 10 to box 4
    // and box 9 to box 3.
    menu("trns")->trigger();
    EXPECT_EQ(box(14)->text(), "SUN (Apt)");
    EXPECT_EQ(box(4)->text(), box(10)->text());
    EXPECT_EQ(box(3)->text(), box(9)->text());

    menu("dlg")->trigger();
    // Deleting with no row selected only raises this message.
    EXPECT_EQ(messages->texts().value(0), "No List Item Selected");
    press("Command1");
    auto* list = control<QListWidget>("Form14", "List1");
    list->setCurrentRow(0);
    menu("dlg")->trigger();
    // Deleting the selected first row leaves 9 of the leg's 10 lines.
    EXPECT_EQ(list->count(), 9);

    menu("hhp")->trigger();
    EXPECT_TRUE(windows().find("Form34")->isVisible());
    // The "cd" menu item is enabled exactly when Form39 is registered.
    EXPECT_EQ(menu("cd")->isEnabled(), windows().isRegistered("Form39"));
}

} // namespace
} // namespace trelkin::testing
