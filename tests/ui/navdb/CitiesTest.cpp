/*
 * Drives the city windows through the program fixture. Each test writes small state and city files
 * into the test folder, optionally saves a profile with a distance-unit setting, and starts the
 * program. It then clicks list lines and buttons and reads the text boxes, the lines printed in
 * Picture1 and the message log. Expected distances and courses are recomputed with
 * courseAndDistance from the degrees the window should have parsed, then rounded half up, so the
 * tests check parsing and formatting rather than fixed numbers. Files rewritten after start() but
 * before a window is shown still reach that window's lists.
 */
#include "common/Coordinates.h"
#include "common/CourseDistance.h"
#include "common/NavDatabase.h"
#include "common/Settings.h"
#include "platform/PictureBox.h"
#include "platform/QtText.h"
#include "support/DrawnCalls.h"
#include "support/PilotSettings.h"
#include "support/ProgramFixture.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <cmath>
#include <optional>

namespace trelkin::testing {
namespace {

// Each state record is a quoted code and a quoted name ended by CR LF; no ZZ.cty is ever written,
// so NOWHERE is the state whose city file is missing.
const char* kStates = "\"IL\",\"ILLINOIS\"\r\n\"NY\",\"NEW YORK\"\r\n\"ZZ\",\"NOWHERE\"\r\n";

// Springfield's seconds are cut after the double multiplications (6.12 shows as 6.1199);
// Pekin has fewer than 10 minutes of latitude; Quincy's minutes are whole.
const char* kIllinois = "\"SPRINGFIELD\",1200,39.8017,89.6436\r\n"
                        "\"PEKIN\",33223,40.0833,100.25\r\n"
                        "\"QUINCY\",40633,40.5,91.25\r\n";
// A single record, so picking NEW YORK leaves exactly one line in List2.
const char* kNewYork = "\"ALBANY\",97856,42.65258,73.75623\r\n";

class CitiesTest : public ProgramFixture {
protected:
    // Writes the three data files, then the profile unless withProfile is false, then starts;
    // units goes into the profile's distanceUnits, where the tests use 0 for Miles and 1 for
    // Knots.
    void startWith(int units = 0, bool withProfile = true) {
        writeFile("state.dat", kStates);
        writeFile("IL.cty", kIllinois);
        writeFile("NY.cty", kNewYork);
        if (withProfile) savePreferences(units);
        start();
    }
    // Callable after start(): the nautical test saves 0 again to show that an open window keeps
    // the units it read.
    void savePreferences(int units) { saveBoisePreferences(folder(), {.distanceUnits = units}); }

    // Picks the line of the list that starts with startOfLine, so a bare state or city name
    // selects its full formatted line.
    void click(const char* form, const char* name, const QString& startOfLine) {
        clickLineStartingWith(list(form, name), startOfLine);
    }
    // Only the last printed line, such as the "Total Number of Cities" count that ends a state
    // load.
    QString status(const char* form) { return lastPrinted(control<PictureBox>(form, "Picture1")); }
    QStringList printed(const char* form) { return printedTexts(control<PictureBox>(form, "Picture1")); }
    // Command2 exists on Form37 only; every calculate() call targets that window.
    void calculate() { control<QPushButton>("Form37", "Command2")->click(); }
};

TEST_F(CitiesTest, DistancesBetweenTwoCitiesPickedFromTheLists) {
    startWith();
    windows().show("Form37");
    // One line per state.dat record, in file order, formatted as name, dash, code.
    EXPECT_EQ(listLines(list("Form37", "List1")), QStringList({"ILLINOIS - IL", "NEW YORK - NY", "NOWHERE - ZZ"}));

    click("Form37", "List1", "ILLINOIS");
    // Latitude carries a leading '+', and the line ends with '*'.
    EXPECT_EQ(listLines(list("Form37", "List2")).first(),
              "SPRINGFIELD  Population = 1200  lat-long = +39.8017/89.6436*");
    EXPECT_EQ(list("Form37", "List2")->count(), 3);
    // A state click also copies the state name into box 1 until a city is picked.
    EXPECT_EQ(printed("Form37"), QStringList({"Adding ILLINOIS Cities to List", "Total Number of Cities 3"}));
    EXPECT_EQ(box("Form37", 1)->text(), "ILLINOIS");

    click("Form37", "List2", "SPRINGFIELD");
    EXPECT_EQ(box("Form37", 1)->text(), "SPRINGFIELD");
    EXPECT_EQ(box("Form37", 2)->text(), "39-48-6.1199N");
    // 89.6436 degrees: 0.6436 × 60 = 38.616 minutes, and 0.616 × 60 = 36.96 seconds, with W for
    // the western hemisphere.
    EXPECT_EQ(box("Form37", 3)->text(), "89-38-36.96W");

    // The same city in both frames: nothing between them.
    control<QPushButton>("Form37", "Command1")->click();
    // Command1 copied the picked city from boxes 1 to 3 into the "To" boxes 4 to 6.
    EXPECT_EQ(box("Form37", 4)->text(), "SPRINGFIELD");
    EXPECT_EQ(box("Form37", 5)->text(), "39-48-6.1199N");
    EXPECT_EQ(box("Form37", 6)->text(), "89-38-36.96W");
    calculate();
    // Distance and course each show as a whole number followed by the unit word, here 0 for
    // identical points.
    EXPECT_EQ(box("Form37", 7)->text(), "0 Miles");
    EXPECT_EQ(box("Form37", 8)->text(), "0 Degrees");

    // Another state replaces the city list; the "To" city stays.
    click("Form37", "List1", "NEW YORK");
    click("Form37", "List2", "ALBANY");
    EXPECT_EQ(listLines(list("Form37", "List2")).size(), 1);
    // The state click refilled List2 and the "From" side only.
    EXPECT_EQ(box("Form37", 4)->text(), "SPRINGFIELD");
    calculate();
    // Albany's 42.65258 gives 39.1548 minutes and 0.1548 × 60 = 9.288 seconds; 73.75623 gives
    // 45.3738 minutes and 22.428 seconds.
    const double from[] = {42.0 + 39.0 / 60 + 9.288 / 3600, 73.0 + 45.0 / 60 + 22.428 / 3600};
    const double to[] = {39.0 + 48.0 / 60 + 6.1199 / 3600, 89.0 + 38.0 / 60 + 36.96 / 3600};
    const CourseDistance expected = courseAndDistance(from[0], from[1], to[0], to[1], DistanceUnit::Statute);
    EXPECT_EQ(box("Form37", 2)->text(), "42-39-9.288N");
    EXPECT_EQ(box("Form37", 3)->text(), "73-45-22.428W");
    // Rounded half up with floor(x + 0.5); QString::arg prints the whole double without decimals,
    // matching the window's text.
    EXPECT_EQ(box("Form37", 7)->text(), QString("%1 Miles").arg(std::floor(expected.distance + 0.5)));
    EXPECT_EQ(box("Form37", 8)->text(), QString("%1 Degrees").arg(std::floor(expected.course + 0.5)));
    // Keeps the equality checks from passing on a distance that both sides computed as zero.
    EXPECT_GT(expected.distance, 700);
    // On failure the streamed text lists every message the program showed.
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join("\n").toStdString();
}

TEST_F(CitiesTest, ACityNameHoldingAPlusOrASlashReadsBack) {
    startWith();
    // Adds NORTH CAROLINA as the fourth state, which the pick lambda below reaches as row 3.
    writeFile("state.dat", std::string(kStates) + "\"NC\",\"NORTH CAROLINA\"\r\n");
    writeFile("NC.cty", "\"WINSTON/SALEM\",229617,36.0999,80.2442\r\n\"A+B TOWN\",12,35.5,79.25\r\n");
    // Rows are zero-based; the city row is taken from the list the state click just filled.
    auto pick = [&](const char* form, int stateRow, int cityRow) {
        windows().show(form);
        clickListLine(list(form, "List1"), stateRow);
        clickListLine(list(form, "List2"), cityRow);
    };
    pick("Form37", 3, 0);
    EXPECT_EQ(box("Form37", 1)->text(), "WINSTON/SALEM");
    // 36.0999: 0.0999 × 60 = 5.994 minutes, shown with two digits as 05, and 0.994 × 60 = 59.64
    // seconds, cut to 59.6399.
    EXPECT_EQ(box("Form37", 2)->text(), "36-05-59.6399N");
    EXPECT_EQ(box("Form37", 3)->text(), "80-14-39.12W");
    clickListLine(list("Form37", "List2"), 1);
    EXPECT_EQ(box("Form37", 1)->text(), "A+B TOWN");
    // 35.5 degrees is exactly 30 minutes, and zero seconds show as a bare 0.
    EXPECT_EQ(box("Form37", 2)->text(), "35-30-0N");

    // The city data window hands the same city to the route plan.
    pick("Form39", 3, 1);
    // Form39 writes into Form14: box 13 the name, box 10 the latitude degrees, boxes 7 and 8 the
    // longitude degrees and minutes, so 79.25 becomes 79 and 15.
    EXPECT_EQ(box("Form14", 13)->text(), "A+B TOWN");
    EXPECT_EQ(box("Form14", 10)->text(), "35");
    EXPECT_EQ(box("Form14", 7)->text(), "79");
    EXPECT_EQ(box("Form14", 8)->text(), "15");
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join("\n").toStdString();
}

TEST_F(CitiesTest, CityCoordinatesKeepTwoMinuteDigitsAndCutSeconds) {
    startWith();
    windows().show("Form37");
    click("Form37", "List1", "ILLINOIS");
    struct Case {
        const char* city;
        const char* latitude;
        const char* longitude;
    };
    // PEKIN's 40.0833 gives 4.998 minutes, shown as 04 with 0.998 × 60 = 59.88 seconds; its 100.25
    // shows three-digit degrees. QUINCY's whole minutes leave 0 seconds.
    for (const Case& c : {Case{"PEKIN", "40-04-59.88N", "100-15-0W"}, Case{"QUINCY", "40-30-0N", "91-15-0W"}}) {
        click("Form37", "List2", c.city);
        EXPECT_EQ(box("Form37", 2)->text(), c.latitude) << c.city;
        EXPECT_EQ(box("Form37", 3)->text(), c.longitude) << c.city;
    }
}

TEST_F(CitiesTest, NauticalProfileGivesKnotsOnTheSmallerRadius) {
    startWith(1);
    windows().show("Form37");
    // Typed coordinates are enough; no list pick is needed before calculating.
    box("Form37", 2)->setText("40-30-0N");
    box("Form37", 3)->setText("91-15-0W");
    box("Form37", 5)->setText("39-48-6.1199N");
    box("Form37", 6)->setText("89-38-36.96W");
    calculate();
    const CourseDistance expected = courseAndDistance(40.5, 91.25, 39.0 + 48.0 / 60 + 6.1199 / 3600,
                                                      89.0 + 38.0 / 60 + 36.96 / 3600, DistanceUnit::Nautical);
    EXPECT_EQ(box("Form37", 7)->text(), QString("%1 Knots").arg(std::floor(expected.distance + 0.5)));
    EXPECT_EQ(box("Form37", 8)->text(), QString("%1 Degrees").arg(std::floor(expected.course + 0.5)));

    // Units are read once: a later change to the preferences does not reach an open window.
    savePreferences(0);
    // The unit word is still Knots after the profile was saved with 0.
    calculate();
    EXPECT_TRUE(box("Form37", 7)->text().endsWith(" Knots"));
}

TEST_F(CitiesTest, CalculateRightAfterAStateClickFailsAndKeepsTheLastResult) {
    startWith();
    windows().show("Form37");
    click("Form37", "List1", "ILLINOIS");
    click("Form37", "List2", "QUINCY");
    // QUINCY becomes the "To" city as well, so the baseline result is 0 Miles.
    control<QPushButton>("Form37", "Command1")->click();
    calculate();
    ASSERT_EQ(box("Form37", 7)->text(), "0 Miles");

    // The state click empties the "From" coordinates.
    click("Form37", "List1", "ILLINOIS");
    // The "From" coordinate boxes are emptied, so a calculation straight after the state click has
    // nothing to read.
    EXPECT_EQ(box("Form37", 2)->text(), "");
    EXPECT_EQ(box("Form37", 3)->text(), "");
    const int beeps = messages->beeps;
    // Empty text, spaces in place of dashes, no hemisphere letter, and a non-digit in the degrees;
    // each must give the coordinate message.
    for (const char* typed : {"", "40 30 0N", "40-30-0", "4x-30-0N"}) {
        box("Form37", 2)->setText(typed);
        box("Form37", 3)->setText("91-15-0W");
        calculate();
        EXPECT_EQ(messages->texts().last(), "Unanticipated Error Please Check Input Lat/Lon Coordinate Values")
            << typed;
    }
    // One beep per refused calculation.
    EXPECT_EQ(messages->beeps, beeps + 4);
    EXPECT_EQ(box("Form37", 7)->text(), "0 Miles");
    EXPECT_EQ(box("Form37", 8)->text(), "0 Degrees");
}

// Every box may be typed into; a box that cannot be a position is refused with the
// coordinate message and the last distance stays, as for one that does not read.
TEST_F(CitiesTest, ATypedPositionThatCannotBeIsRefusedAndTheLastDistanceStays) {
    // Uses the shipped state list and Idaho city file, so the 114-mile baseline between BOISE and
    // TWIN FALLS comes from real records.
    copyShippedFile("state.dat");
    copyShippedFile("ID.cty");
    savePreferences(0);
    start();
    windows().show("Form37");
    click("Form37", "List1", "IDAHO");
    // The trailing space in the prefix matches only a line where the name is followed by a space.
    click("Form37", "List2", "BOISE ");
    control<QPushButton>("Form37", "Command1")->click();
    click("Form37", "List2", "TWIN FALLS ");
    calculate();
    ASSERT_EQ(box("Form37", 7)->text(), "114 Miles");
    const QString course = box("Form37", 8)->text();
    // Boise's own texts, used to restore the "To" box after each case.
    const QString boise[] = {box("Form37", 5)->text(), box("Form37", 6)->text()};
    // Reads a box back through parseCoordinateText with the hemisphere letter expected there.
    auto degrees = [&](int number, char letter) {
        return parseCoordinateText(stdtext(box("Form37", number)), letter).decimalDegrees;
    };
    const double from[] = {degrees(2, 'N'), degrees(3, 'W')};
    const double boiseDegrees[] = {degrees(5, 'N'), degrees(6, 'W')};

    struct Case {
        int box; // the "To" latitude (5) or longitude (6)
        const char* typed;
        std::optional<double> degrees; // nothing: refused
    };
    // Refused: 60 or more minutes or seconds, latitude past 90, exponents and a leading sign.
    // Accepted: a lowercase letter, exactly 90, 59.99 seconds and a longitude of 186.8, while 360
    // is refused.
    const Case cases[] = {
        {5, "43-99-99N", {}},     {5, "95-00-00N", {}},    {5, "1e39-00-00N", {}},
        {5, "43-60-00N", {}},     {5, "43-59-60N", {}},    {5, "43-59-59.99N", 43 + 59 / 60.0 + 59.99 / 3600},
        {5, "90-00-00N", 90.0},   {5, "90-00-00.36N", {}}, // 90.0001
        {5, "43-30-1e1N", {}},    {5, "+43-30-00N", {}},   {5, "43-30-00n", 43.5},
        {6, "186-48-00W", 186.8}, {6, "360-00-00W", {}},   {6, "116-75-00W", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const int beeps = messages->beeps;
        const qsizetype shown = messages->texts().size();
        box("Form37", c.box)->setText(c.typed);
        calculate();
        // A refused box gives exactly one new message and one beep, and keeps the baseline
        // distance and course.
        if (!c.degrees) {
            EXPECT_EQ(messages->texts().value(shown),
                      "Unanticipated Error Please Check Input Lat/Lon Coordinate Values");
            EXPECT_EQ(messages->beeps, beeps + 1);
            EXPECT_EQ(box("Form37", 7)->text(), "114 Miles");
            EXPECT_EQ(box("Form37", 8)->text(), course);
        } else {
            // An accepted box adds no message, and the distance matches the expected one with the
            // typed value swapped in.
            EXPECT_EQ(messages->texts().size(), shown);
            double to[] = {boiseDegrees[0], boiseDegrees[1]};
            // Box 5 maps to index 0 (latitude) and box 6 to index 1 (longitude).
            to[c.box - 5] = *c.degrees;
            const CourseDistance expected = courseAndDistance(from[0], from[1], to[0], to[1], DistanceUnit::Statute);
            EXPECT_EQ(box("Form37", 7)->text(), QString("%1 Miles").arg(std::floor(expected.distance + 0.5)));
            // Restores Boise and recalculates, so the next case starts again from 114 Miles.
            box("Form37", c.box)->setText(boise[c.box - 5]);
            calculate();
            ASSERT_EQ(box("Form37", 7)->text(), "114 Miles");
        }
        // Refused cases leave the bad text in the box; it is reset here before the next case.
        box("Form37", c.box)->setText(boise[c.box - 5]);
    }
    // The "From" boxes are held alike.
    box("Form37", 2)->setText("43-99-99N");
    // A bad "From" latitude is refused like a bad "To" box.
    calculate();
    EXPECT_EQ(messages->texts().last(), "Unanticipated Error Please Check Input Lat/Lon Coordinate Values");
    EXPECT_EQ(box("Form37", 7)->text(), "114 Miles");
}

TEST_F(CitiesTest, MissingOrBrokenCityFileReportsAndCountsWhatWasListed) {
    startWith();
    // Two good records, then a population that is not a number.
    writeFile("NY.cty", "\"ALBANY\",97856,42.65258,73.75623\r\n\"TROY\",49170,42.7284,73.6918\r\n"
                        "\"UTICA\",many,43.1,75.2\r\n");
    windows().show("Form37");
    struct Case {
        const char* state;
        int count;
    };
    // NOWHERE has no ZZ.cty, so it lists 0 cities; NEW YORK lists the two records read before
    // UTICA's non-numeric population.
    for (const Case& c : {Case{"NOWHERE", 0}, Case{"NEW YORK", 2}}) {
        // Cleared so that texts() holds only the messages of this click.
        messages->messages.clear();
        const int beeps = messages->beeps;
        click("Form37", "List1", c.state);
        EXPECT_EQ(messages->texts(), QStringList({"Possible Data Input Error: Please Check City Data Files"}));
        // This data-file message comes without a beep.
        EXPECT_EQ(messages->beeps, beeps);
        EXPECT_EQ(list("Form37", "List2")->count(), c.count);
        EXPECT_EQ(status("Form37"), QString("Total Number of Cities %1").arg(c.count));
    }
}

TEST_F(CitiesTest, LoadWithoutProfileKeepsTheStatesAndCountsInMiles) {
    // No profile is saved, so the window starts without its units setting.
    startWith(0, false);
    windows().show("Form37");
    EXPECT_EQ(messages->texts(), QStringList({"Possible Error: Please State.dat File"}));
    EXPECT_EQ(messages->beeps, 1);
    EXPECT_EQ(list("Form37", "List1")->count(), 3);
    box("Form37", 2)->setText("40-30-0N");
    box("Form37", 3)->setText("91-15-0W");
    box("Form37", 5)->setText("40-30-0N");
    box("Form37", 6)->setText("90-15-0W");
    calculate();
    EXPECT_TRUE(box("Form37", 7)->text().endsWith(" Miles"));
    // "To" lies one degree of longitude east on the same latitude, so the course rounds to 90.
    EXPECT_EQ(box("Form37", 8)->text(), "90 Degrees");
}

TEST_F(CitiesTest, HelpOpensFromTheDistancesWindow) {
    startWith();
    windows().show("Form37");
    // The help action is looked up by its object name, kkkkkkk.
    auto* help = windows().find("Form37")->findChild<QAction*>("kkkkkkk");
    ASSERT_NE(help, nullptr);
    help->trigger();
    ASSERT_TRUE(windows().isOpen("Form54"));
    EXPECT_EQ(windows().find("Form54")->windowTitle(), "Help - Distances between Cities");
    // The coordinate format help belongs to the record editors and follows them.
    auto* lat = windows().find("Form54")->findChild<QAction*>("lat");
    ASSERT_NE(lat, nullptr);
    // The coordinate-format entry is enabled exactly when Form49 is registered.
    EXPECT_EQ(lat->isEnabled(), windows().isRegistered("Form49"));
}

TEST_F(CitiesTest, CityDataWritesTheRoutePlanArrivalWithoutShowingIt) {
    startWith();
    windows().show("Form14");
    auto* cd = windows().find("Form14")->findChild<QAction*>("cd");
    ASSERT_NE(cd, nullptr);
    // The menu entry that opens Form39 must be enabled on Form14.
    ASSERT_TRUE(cd->isEnabled());
    cd->trigger();
    ASSERT_TRUE(windows().isOpen("Form39"));
    EXPECT_TRUE(windows().find("Form39")->isVisible());
    EXPECT_EQ(listLines(list("Form39", "List1")).first(), "ILLINOIS - IL");

    click("Form39", "List1", "ILLINOIS");
    // Form39 ends a state load with "Finished Data Input" instead of a city count.
    EXPECT_EQ(printed("Form39"), QStringList({"Adding ILLINOIS Cities to List", "Finished Data Input"}));
    box("Form14", 15)->setText("13E");

    struct Case {
        const char* city;
        QStringList boxes; // Text13, Text10 to Text12, Text7 to Text9
    };
    const Case cases[] = {
        {"SPRINGFIELD", {"SPRINGFIELD", "39", "48", "10.1998333333333", "89", "38", "61.6"}},
        {"PEKIN", {"PEKIN", "40", "4", "99.8", "100", "15", "0"}},
    };
    for (const Case& c : cases) {
        click("Form39", "List2", c.city);
        // Gathered in the order of Case::boxes, so one comparison covers all seven boxes.
        const QStringList written = {box("Form14", 13)->text(), box("Form14", 10)->text(), box("Form14", 11)->text(),
                                     box("Form14", 12)->text(), box("Form14", 7)->text(),  box("Form14", 8)->text(),
                                     box("Form14", 9)->text()};
        EXPECT_EQ(written, c.boxes) << c.city;
        EXPECT_EQ(box("Form14", 15)->text(), "???");
    }

    // A route plan closed meanwhile comes back unseen with the city in it.
    windows().close("Form14");
    // Lets the close finish before the next pick.
    settle();
    click("Form39", "List2", "QUINCY");
    ASSERT_TRUE(windows().isOpen("Form14"));
    // The pick reopens Form14 to write the city but does not show it.
    EXPECT_FALSE(windows().find("Form14")->isVisible());
    EXPECT_EQ(box("Form14", 13)->text(), "QUINCY");
    EXPECT_EQ(box("Form14", 11)->text(), "30");
}

TEST_F(CitiesTest, CityDataReportsItsFilesWithoutBeeping) {
    startWith();
    // Removed after start() and before Form39 is shown, so its state load fails.
    std::filesystem::remove(folder() / "state.dat");
    windows().show("Form39");
    EXPECT_EQ(messages->texts(), QStringList({"Possible Error: Please Check State.dat File"}));
    // Form39 reports its file errors without beeping.
    EXPECT_EQ(messages->beeps, 0);

    // A typed-in line cannot arise from the lists, but a damaged list line must not
    // leave a half-written arrival behind.
    list("Form39", "List1")->addItem("NOWHERE - ZZ");
    click("Form39", "List1", "NOWHERE");
    EXPECT_EQ(messages->texts().last(), "Possible Data Input Error: Please Check City Data Files");
    EXPECT_EQ(status("Form39"), "Finished Data Input");
    // A city line whose latitude "+4x" does not parse.
    list("Form39", "List2")->addItem("LOST  Population = 1  lat-long = +4x/90*");
    // Preset so the test can check that the failed pick leaves the arrival untouched.
    box("Form14", 13)->setText("SUN (Apt)");
    click("Form39", "List2", "LOST");
    EXPECT_EQ(messages->texts().last(), "Possible Input Error In City Lat/Long List: Please Check Values");
    // The arrival name keeps its preset text after the failed pick.
    EXPECT_EQ(box("Form14", 13)->text(), "SUN (Apt)");
    EXPECT_EQ(messages->beeps, 0);
}

// Every state of the shipped list has its city file under the name the list gives it.
TEST_F(CitiesTest, EveryShippedStateListsItsCities) {
    copyShippedFile("state.dat");
    savePreferences(0);
    // Copies the city file named by each state code, and counts the states for the list check
    // below.
    auto states = RecordReader<StateRecord>::fromFile(folder() / "state.dat");
    int stateCount = 0;
    while (!states.atEnd()) {
        copyShippedFile(states.next().stateCode + ".cty");
        ++stateCount;
    }
    start();
    windows().show("Form37");
    QListWidget* stateList = list("Form37", "List1");
    ASSERT_EQ(stateList->count(), stateCount);
    // The shipped list must hold at least 50 states.
    ASSERT_GE(stateCount, 50);
    for (int i = 0; i < stateList->count(); ++i) {
        click("Form37", "List1", stateList->item(i)->text());
        ASSERT_GT(list("Form37", "List2")->count(), 0) << stateList->item(i)->text().toStdString();
        // Picking each state's first city parses that city's record; any failure would leave a
        // message, which the last check rejects.
        click("Form37", "List2", list("Form37", "List2")->item(0)->text());
    }
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join("\n").toStdString();
}

} // namespace
} // namespace trelkin::testing
