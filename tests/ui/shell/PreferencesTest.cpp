/*
 * Exercises the Preferences window, Form501. It loads an aircraft profile from crft.dat and a home
 * location from loc.dat into twenty numbered boxes. On Command1 it checks the boxes, then writes
 * crft.dat, loc.dat and form14.dat together, or writes none of them. Command2 lists the aircraft
 * catalogue aircrft.dat in List1, whose lines copy their values back into the boxes when clicked,
 * and Command3 looks up the home airport in apt_2.dat. Each test writes its data files into the
 * fixture's folder, then checks what was written, which messages appeared and how many beeps
 * sounded.
 */
#include "common/FileText.h"
#include "common/NumberText.h"
#include "common/Settings.h"
#include "platform/StatusStrip.h"
#include "shell/preferences/Form501.h"
#include "support/DrawnCalls.h"
#include "support/ProgramFixture.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include <set>
#include <vector>

namespace trelkin::testing {
namespace {

// Thirteen quoted items for boxes 1 to 13, then an unquoted units flag: 1 for nautical miles
// (Option2), 0 for statute (Option1).
const char* const kProfile =
    "\"120\",\"8.5\",\"2300\",\"1400\",\"39\",\"37\",\"73\",\"95\",\"48\",\"-15\",\"123\",\"40\",\"16E\",1\r\n";
// The same items, each on its own CRLF line.
const char* const kProfileOnePerLine =
    "\"120\"\r\n\"8.5\"\r\n\"2300\"\r\n\"1400\"\r\n\"39\"\r\n\"37\"\r\n\"73\"\r\n\"95\"\r\n\"48\"\r\n\"-15\"\r\n"
    "\"123\"\r\n\"40\"\r\n\"16E\"\r\n1\r\n";
// Seven quoted items, in file order, for boxes 14, 17, 18, 15, 16, 19 and 20.
const char* const kHome =
    "\"BOI\",\"10\",\"270\",\"43-33-52.7N\",\"116-13-22.4310W\",\"Mountain Standard\",\"N123AB\"\r\n";
const char* const kHomeOnePerLine =
    "\"BOI\"\r\n\"10\"\r\n\"270\"\r\n\"43-33-52.7N\"\r\n\"116-13-22.4310W\"\r\n\"Mountain Standard\"\r\n\"N123AB\"\r\n";

class PreferencesTest : public ProgramFixture {
protected:
    PreferencesTest() : ProgramFixture("Form501") {}
    // Opens the window through the registry and casts it to Form501.
    Form501* open() {
        auto* form = qobject_cast<Form501*>(windows().show("Form501"));
        EXPECT_NE(form, nullptr);
        return form;
    }
    // Closing and settling before the next open makes each case load the files afresh; clearing
    // the messages keeps earlier cases out of each case's message checks.
    void reopen() {
        windows().close("Form501");
        settle();
        clearMessages();
    }
    QString text(int number) { return box(number)->text(); }
    QRadioButton* option(int number) { return control<QRadioButton>("Form501", QString("Option%1").arg(number)); }
    QListWidget* list(int number) { return control<QListWidget>("Form501", QString("List%1").arg(number)); }
    // Emits itemClicked for that row directly, in place of a mouse click on the line.
    void click(QListWidget* l, int row) { emit l->itemClicked(l->item(row)); }
    void press(int command) { control<QPushButton>("Form501", QString("Command%1").arg(command))->click(); }

    // What the status strip shows now: the last line printed since it was last cleared.
    QString strip() { return shownLine(control<StatusStrip>("Form501", "Picture1")); }
    QStringList listLines(int number) { return ProgramFixture::listLines(list(number)); }

    // A filled page: every box, nautical miles.
    void fillPage(const QString& latitude = "43-30-45.1230N", const QString& longitude = "116-13-22.4310W") {
        // Values for boxes 1 to 14 in order. Box 2's leading space is written to crft.dat
        // unchanged, as the exact-file test expects.
        const char* values[] = {"120", " 8.5", "2300", "1400", "39", "37",  "73",
                                "95",  "48",   "-15",  "123",  "40", "16E", "BOI"};
        for (int i = 0; i < 14; ++i) box(i + 1)->setText(values[i]);
        box(15)->setText(latitude);
        box(16)->setText(longitude);
        box(17)->setText("10");
        box(18)->setText("270");
        box(19)->setText("Hawaii Standard"); // typed by hand: none of the ten names
        box(20)->setText("N123AB");
        // Option2 is nautical, so crft.dat's flag is written as 1.
        option(2)->setChecked(true);
    }
};

TEST_F(PreferencesTest, LoadsTheSettingsWhetherTheirItemsStandOnOneLineOrOnePerLine) {
    start();
    // The two cases cross the layouts, so each file is read once on one line and once with one
    // item per line.
    const std::pair<const char*, const char*> cases[] = {{kProfile, kHomeOnePerLine}, {kProfileOnePerLine, kHome}};
    for (const auto& [profile, home] : cases) {
        writeFile("crft.dat", profile);
        writeFile("loc.dat", home);
        reopen();
        open();
        EXPECT_EQ(text(1), "120");
        EXPECT_EQ(text(2), "8.5");
        EXPECT_EQ(text(12), "40");
        EXPECT_EQ(text(13), "16E");
        EXPECT_EQ(text(14), "BOI");
        EXPECT_EQ(text(17), "10");
        EXPECT_EQ(text(18), "270");
        EXPECT_EQ(text(15), "43-33-52.7N");
        EXPECT_EQ(text(16), "116-13-22.4310W");
        EXPECT_EQ(text(19), "Mountain Standard");
        EXPECT_EQ(text(20), "N123AB");
        EXPECT_TRUE(option(2)->isChecked());
        EXPECT_FALSE(option(1)->isChecked());
        // List2 always holds ten zone names, here and in the missing-file cases.
        EXPECT_EQ(listLines(2).size(), 10);
        EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join("|").toStdString();
    }
}

TEST_F(PreferencesTest, AMissingOrShortHomeLocationStillShowsTheUnitsAndTheZones) {
    start();
    writeFile("crft.dat", kProfile);
    // nullptr leaves loc.dat unwritten. It must come first, because once the short file is written
    // it stays for later cases. The short line stops after the position, before the zone and the
    // tail number.
    const char* cases[] = {nullptr, "\"BOI\",\"10\",\"270\",\"43-33-52.7N\",\"116-13-22.4310W\"\r\n"};
    for (const char* home : cases) {
        if (home) writeFile("loc.dat", home);
        reopen();
        open();
        // One message and one beep for the missing or short home file, yet the profile's values
        // still load.
        EXPECT_EQ(messages->texts(), QStringList{"Possible Input Error"});
        EXPECT_EQ(messages->beeps, 1);
        // The nautical-miles user stays nautical, so the next update does not turn the
        // profile to statute behind the user's back.
        EXPECT_TRUE(option(2)->isChecked());
        EXPECT_EQ(listLines(2).first(), "Eastern Standard");
        EXPECT_EQ(listLines(2).last(), "Alaskan Savings");
        EXPECT_EQ(listLines(2).size(), 10);
        EXPECT_EQ(text(13), "16E");
        // Boxes 14 and 20 keep their design texts even when the short file has "BOI": none of the
        // home items reach the boxes.
        EXPECT_EQ(text(14), "Text14");
        EXPECT_EQ(text(20), "Text20");
    }
}

TEST_F(PreferencesTest, WithoutAProfileTheBoxesKeepTheirDesignTextsUntilTheUserFillsThem) {
    start();
    open();
    // With no files at all, the window warns once, leaves every box holding its design name and
    // checks neither unit option.
    EXPECT_EQ(messages->texts(), QStringList{"Possible Input Error"});
    EXPECT_EQ(text(1), "Text1");
    EXPECT_EQ(text(20), "Text20");
    EXPECT_FALSE(option(1)->isChecked());
    EXPECT_FALSE(option(2)->isChecked());

    // The design texts are no position: nothing is stored.
    press(1);
    EXPECT_FALSE(fileExists("crft.dat") || fileExists("loc.dat") || fileExists("form14.dat"));

    // A position, a variation and the three figures every plan divides by are enough to
    // create all three files; the weights, arms and wind emptied read as 0. With no option
    // picked the units are statute.
    box(15)->setText("43-30-0N");
    box(16)->setText("116-00-00W");
    box(13)->setText("16E");
    // Boxes 3 to 11, 17 and 18 are emptied, and boxes 1, 2 and 12 are set to 1.
    for (int n : {3, 4, 5, 6, 7, 8, 9, 10, 11, 17, 18}) box(n)->clear();
    for (int n : {1, 2, 12}) box(n)->setText("1");
    press(1);
    // The emptied boxes land as "" and the trailing 0 is the statute flag. 43-30-0N is stored as
    // 43,30,0 and 116-00-00W as 116,0,0.
    EXPECT_EQ(readFile("crft.dat"), "\"1\",\"1\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"1\",\"16E\",0\r\n");
    EXPECT_EQ(readFile("form14.dat"), "43,30,0,116,0,0\r\n");
    EXPECT_TRUE(fileExists("loc.dat"));
    EXPECT_EQ(strip(), "Done");
}

TEST_F(PreferencesTest, UpDatePreferencesWritesTheThreeFilesExactly) {
    start();
    open();
    fillPage();
    press(1);
    EXPECT_EQ(readFile("crft.dat"), "\"120\",\" 8.5\",\"2300\",\"1400\",\"39\",\"37\",\"73\",\"95\",\"48\",\"-15\","
                                    "\"123\",\"40\",\"16E\",1\r\n");
    EXPECT_EQ(readFile("loc.dat"),
              "\"BOI\",\"10\",\"270\",\"43-30-45.1230N\",\"116-13-22.4310W\",\"Hawaii Standard\",\"N123AB\"\r\n");
    // form14.dat holds degrees, minutes, and the seconds as hundredths of a minute: 45.1230 × 100
    // / 60 = 75.205 and 22.4310 × 100 / 60 = 37.385.
    EXPECT_EQ(readFile("form14.dat"), "43,30,75.205,116,13,37.385\r\n");
    EXPECT_EQ(strip(), "Done");

    // Statute miles store 0; what was stored loads back into a new window.
    option(1)->setChecked(true);
    press(1);
    // Statute rewrites crft.dat with the flag 0 at the end.
    EXPECT_TRUE(readFile("crft.dat").ends_with("\"16E\",0\r\n"));
    // Reading back proves the round trip: box 2's leading space and the zone typed by hand both
    // survive.
    reopen();
    open();
    EXPECT_TRUE(option(1)->isChecked());
    EXPECT_EQ(text(2), " 8.5");
    EXPECT_EQ(text(19), "Hawaii Standard");
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(PreferencesTest, APositionThatDoesNotReadStoresNothingAndKeepsTheOldFiles) {
    writeFile("crft.dat", kProfile);
    writeFile("loc.dat", kHome);
    writeFile("form14.dat", "43,33,87.83333,116,13,37.385\r\n");
    start();
    // The old files are written before start(), so each refused position can be shown to leave all
    // three unchanged, byte for byte.
    const std::pair<const char*, const char*> cases[] = {
        {"43-30-45.1230S", "116-13-22.4310W"}, // a south latitude
        {"43-30-45.1230N", "116-13-22.4310"},  // no hemisphere letter
        {"4x-30-45.1230N", "116-13-22.4310W"}, // degrees that are not a number
        {"43-30-45.1230N", "116-1x-22.4310W"}, // minutes that are not a number
    };
    for (const auto& [latitude, longitude] : cases) {
        reopen();
        open();
        control<StatusStrip>("Form501", "Picture1")->showLine("Done"); // left by an earlier update
        fillPage(latitude, longitude);
        press(1);
        EXPECT_EQ(messages->texts(), QStringList{"Possible Input Error"}) << latitude << " " << longitude;
        EXPECT_EQ(messages->beeps, 1);
        // A refused press clears the strip, so the "Done" put there beforehand is gone.
        EXPECT_EQ(strip(), "");
        EXPECT_EQ(readFile("crft.dat"), kProfile);
        EXPECT_EQ(readFile("loc.dat"), kHome);
        EXPECT_EQ(readFile("form14.dat"), "43,33,87.83333,116,13,37.385\r\n");
    }
}

TEST_F(PreferencesTest, AHomePositionThatCannotBeStoresNothing) {
    writeFile("crft.dat", kProfile);
    writeFile("loc.dat", kHome);
    writeFile("form14.dat", "43,33,87.83333,116,13,37.385\r\n");
    start();
    // departurePoint is the form14.dat line expected when the position is accepted. The cases show
    // the limits: 90 degrees north and 186 degrees west are accepted. 360 degrees, 60 minutes, 60
    // seconds, degrees past 90 and numbers in exponent form are refused. 59.99 seconds becomes
    // 99.98333 hundredths, and 59.9999 becomes 99.99983.
    const struct {
        const char* latitude;
        const char* longitude;
        const char* departurePoint; // nullptr: refused
    } cases[] = {
        {"43-30-59.99N", "116-13-22.4310W", "43,30,99.98333,116,13,37.385\r\n"},
        {"90-00-00N", "116-13-22.4310W", "90,0,0,116,13,37.385\r\n"},
        {"51-52-00N", "186-48-00W", "51,52,0,186,48,0\r\n"}, // the Aleutians, west past the date line
        {"43-60-00N", "116-13-22.4310W", nullptr},
        {"43-99-99N", "116-13-22.4310W", nullptr},
        {"43-30-45.1230N", "116-13-60W", nullptr},
        {"90.0001-00-00N", "116-13-22.4310W", nullptr},
        {"1e300-00-00N", "116-13-22.4310W", nullptr},
        {"43-30-45.1230N", "360-00-00W", nullptr},
        {"43-30-1e1N", "116-13-22.4310W", nullptr},
        // Hundredths that a single rounds to a whole minute: the route plan refuses a
        // departure with 100 hundredths.
        {"43-30-59.9999N", "116-13-22.4310W", "43,30,99.99983,116,13,37.385\r\n"},
        {"43-30-59.999999N", "116-13-22.4310W", nullptr},
    };
    // All three files are rewritten for each case, because an accepted case changes them.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.latitude) + " " + c.longitude);
        writeFile("crft.dat", kProfile);
        writeFile("loc.dat", kHome);
        writeFile("form14.dat", "43,33,87.83333,116,13,37.385\r\n");
        reopen();
        open();
        fillPage(c.latitude, c.longitude);
        press(1);
        if (c.departurePoint) {
            EXPECT_TRUE(messages->texts().isEmpty());
            EXPECT_EQ(strip(), "Done");
            EXPECT_EQ(readFile("form14.dat"), c.departurePoint);
            continue;
        }
        EXPECT_EQ(messages->texts(), QStringList{"Possible Input Error"});
        EXPECT_EQ(messages->beeps, 1);
        EXPECT_EQ(strip(), "");
        EXPECT_EQ(readFile("crft.dat"), kProfile);
        EXPECT_EQ(readFile("loc.dat"), kHome);
        EXPECT_EQ(readFile("form14.dat"), "43,33,87.83333,116,13,37.385\r\n");
    }
}

TEST_F(PreferencesTest, ABoxOtherWindowsReadAsANumberMustHoldOneOrNothing) {
    writeFile("crft.dat", kProfile);
    writeFile("loc.dat", kHome);
    writeFile("form14.dat", "43,33,87.83333,116,13,37.385\r\n");
    start();
    // Each case types one bad number into a filled page. Unit words, a thousands comma, a letter,
    // or a value beyond single range each refuse the press with a message that names that box.
    const struct {
        int box;
        const char* typed;
        const char* message;
    } cases[] = {
        {1, "120 mph", "Possible Input Error Check Cruise Speed"},
        {17, "ten", "Possible Input Error Check Wind Speed Kts"},
        {3, "2,300", "Possible Input Error Check Gross Wght"},
        {11, "aft", "Possible Input Error Check Baggage"},
        {18, "270T", "Possible Input Error Check Wind Dir (True)"},
        // Numbers, but too large for the single precision every reader takes them in.
        {1, "1e39", "Possible Input Error Check Cruise Speed"},
        {17, "-1e308", "Possible Input Error Check Wind Speed Kts"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        reopen();
        open();
        control<StatusStrip>("Form501", "Picture1")->showLine("Done"); // left by an earlier update
        fillPage();
        box(c.box)->setText(c.typed);
        press(1);
        EXPECT_EQ(messages->texts(), QStringList{c.message});
        EXPECT_EQ(messages->beeps, 1);
        EXPECT_EQ(strip(), "");
        EXPECT_EQ(readFile("crft.dat"), kProfile);
        EXPECT_EQ(readFile("loc.dat"), kHome);
        EXPECT_EQ(readFile("form14.dat"), "43,33,87.83333,116,13,37.385\r\n");
    }

    // An empty box is stored: every reader takes it as 0.
    reopen();
    open();
    fillPage();
    box(9)->clear();
    box(17)->setText(" ");
    press(1);
    EXPECT_TRUE(messages->texts().isEmpty());
    EXPECT_EQ(strip(), "Done");
    EXPECT_EQ(readFile("crft.dat"), "\"120\",\" 8.5\",\"2300\",\"1400\",\"39\",\"37\",\"73\",\"95\",\"\",\"-15\","
                                    "\"123\",\"40\",\"16E\",1\r\n");
    EXPECT_TRUE(readFile("loc.dat").starts_with("\"BOI\",\" \",\"270\","));
    // A tool that reads the wind takes it as calm.
    windows().show("Form100");
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join("; ").toStdString();
    // Text7 is Form100's wind box; the stored blank shows there as 0.
    EXPECT_EQ(control<QLineEdit>("Form100", "Text7")->text(), "0");
}

// The boxes other windows read as a wind, a variation or a figure every plan divides by,
// on the settings the program ships: what their readers cannot take is refused, naming
// the box, with nothing written; the rest is stored as typed and read back by a window
// that reads it.
TEST_F(PreferencesTest, AWindAVariationOrAFigurePlansDivideByIsStoredOnlyWhenItsReadersTakeIt) {
    // The shipped settings and fltpln.dat are copied into the folder before start().
    const char* const settings[] = {"crft.dat", "loc.dat", "form14.dat"};
    for (const char* name : settings) copyShippedFile(name);
    copyShippedFile("fltpln.dat");
    start();
    // A snapshot of the shipped settings, compared byte for byte after each refusal.
    const std::string shipped[] = {readFile(settings[0]), readFile(settings[1]), readFile(settings[2])};
    const char* const windSpeed = "Possible Input Error Check Wind Speed Kts";
    const char* const windDirection = "Possible Input Error Check Wind Dir (True)";
    const char* const variation = "Possible Input Error Check Mag Var";
    // Refusal cases give only three fields; the default member initializers leave reader,
    // readerBox and shown null for them.
    const struct {
        int box;
        const char* typed;
        // Accepted cases name a reader window and one of its boxes, with the text that box must
        // show after the save. By the table, wind speed takes 0 to 999 or empty, direction 0 to
        // 360 or blank, and variation a form such as 13E. Cruise speed must be neither empty nor
        // negative, and the fuel burn and total fuel must be above 0.
        const char* refusal; // nullptr: stored, and then shown by a reader's box
        const char* reader = nullptr;
        const char* readerBox = nullptr;
        const char* shown = nullptr;
    } cases[] = {
        // A wind past any wind overflows the whole number the tools load it as.
        {17, "1e19", windSpeed},
        {17, "3.4e38", windSpeed},
        {17, "-3.4e38", windSpeed},
        {17, "-20", windSpeed},
        {17, "999.5", windSpeed},
        {17, "999", nullptr, "Form100", "Text7", "1149"}, // in mph: the shipped units are statute
        {17, "0", nullptr, "Form43", "Text7", "0"},
        {17, "", nullptr, "Form100", "Text7", "0"}, // calm
        {18, "400", windDirection},
        {18, "-1", windDirection},
        {18, "360.5", windDirection},
        {18, "360", nullptr, "Form43", "Text8", "360"},
        {18, "0", nullptr, "Form100", "Text8", "0"},
        {18, " ", nullptr, "Form201", "Text5", "0"},
        // Held to what the record editors take.
        {13, "1e3E", variation}, // 13E with one key struck wrongly
        {13, "E", variation},
        {13, "5EW", variation},
        {13, "XYZ", variation},
        {13, "", variation},
        {13, "13E", nullptr, "Form100", "Text6", "13E"},
        {1, "", "Possible Input Error Check Cruise Speed"},
        {1, "-143", "Possible Input Error Check Cruise Speed"},
        {1, "143.5", nullptr, "Form100", "Text4", "143.5"},
        {2, "0", "Possible Input Error Check Fuel gph"},
        {2, " ", "Possible Input Error Check Fuel gph"},
        {2, "8.5", nullptr, "Form201", "Text7", "8.5"},
        {12, "", "Possible Input Error Check Total Fuel"},
        {12, "0", "Possible Input Error Check Total Fuel"},
        {12, "-53", "Possible Input Error Check Total Fuel"},
        {12, "40.5", nullptr, "Form201", "Text8", "40.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "Text" << c.box << " \"" << c.typed << "\"");
        // Each case starts from the shipped files with the reader windows closed, so a reader
        // shown later opens after this case's save.
        for (const char* name : settings) copyShippedFile(name);
        for (const char* window : {"Form100", "Form43", "Form201"}) windows().close(window);
        reopen();
        open();
        box(c.box)->setText(c.typed);
        press(1);
        if (c.refusal) {
            EXPECT_EQ(messages->texts(), QStringList{c.refusal});
            EXPECT_EQ(messages->beeps, 1);
            EXPECT_EQ(strip(), "");
            for (int i = 0; i < 3; ++i) EXPECT_EQ(readFile(settings[i]), shipped[i]) << settings[i];
            continue;
        }
        EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join("; ").toStdString();
        EXPECT_EQ(strip(), "Done");
        reopen();
        open();
        // The box reads back exactly as typed, blanks included.
        EXPECT_EQ(text(c.box), c.typed);
        // Showing the reader must raise no message and no beep, and its box must show the expected
        // text.
        windows().show(c.reader);
        EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join("; ").toStdString();
        EXPECT_EQ(messages->beeps, 0);
        EXPECT_EQ(box(c.reader, c.readerBox)->text(), c.shown);
    }
}

// One press gives one message: the boxes are checked in the order of their numbers, each
// whole, and the home position after them.
TEST_F(PreferencesTest, APressWithSeveralFaultsNamesTheFirstBoxByItsNumber) {
    writeFile("crft.dat", kProfile);
    writeFile("loc.dat", kHome);
    start();
    // The message names the lowest-numbered faulty box: box 1 before box 17, and box 12 before
    // boxes 13 and 18. Box 15's bad latitude loses to box 18, because the home position is checked
    // after all boxes.
    const struct {
        std::vector<std::pair<int, const char*>> typed;
        const char* message;
    } cases[] = {
        {{{17, "-20"}, {1, ""}}, "Possible Input Error Check Cruise Speed"},
        {{{18, "400"}, {13, "E"}, {12, "0"}}, "Possible Input Error Check Total Fuel"},
        {{{15, "43-99-99N"}, {18, "400"}}, "Possible Input Error Check Wind Dir (True)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        reopen();
        open();
        for (const auto& [number, typed] : c.typed) box(number)->setText(typed);
        press(1);
        EXPECT_EQ(messages->texts(), QStringList{c.message});
        EXPECT_EQ(messages->beeps, 1);
        EXPECT_EQ(readFile("crft.dat"), kProfile);
    }
}

TEST_F(PreferencesTest, SearchFindsTheHomeAirportByItsWholeIdentifierInAnyCase) {
    // KBOI ends with BOI and comes first: only the record whose identifier is BOI matches.
    writeFile("apt_2.dat", "\"KBOI\",\"01-01-01.0000N\",\"101-01-01.0000W\",\"1W\"\r\n"
                           "\"BOI\",\"43-33-52.7000N\",\"116-13-22.4310W\",\"16E\"\r\n"
                           "\"BOIX\",\"02-02-02.0000N\",\"102-02-02.0000W\",\"2W\"\r\n");
    writeFile("crft.dat", kProfile);
    writeFile("loc.dat", kHome);
    start();
    open();
    // The "?" is overwritten by the found record's variation, 16E.
    box(13)->setText("?");
    // Surrounding spaces and lower case still match "BOI", but "KBOI" and "BOIX" do not.
    box(14)->setText(" boi ");
    press(3);
    EXPECT_EQ(text(13), "16E");
    EXPECT_EQ(text(15), "43-33-52.7000N");
    EXPECT_EQ(text(16), "116-13-22.4310W");
    EXPECT_EQ(strip(), "");
    EXPECT_TRUE(messages->texts().isEmpty());
    EXPECT_EQ(readFile("loc.dat"), kHome) << "nothing is stored by a search";

    // A partial identifier finds nothing. The strip names it, and the position boxes keep the last
    // found values.
    box(14)->setText("OI");
    press(3);
    EXPECT_EQ(strip(), "No Airport Data Found for OI");
    EXPECT_EQ(text(15), "43-33-52.7000N");

    // With the file gone, the search gives an error message and a beep instead of the not-found
    // strip.
    std::filesystem::remove(folder() / "apt_2.dat");
    press(3);
    EXPECT_EQ(messages->texts(), QStringList{"Unanticipated Error; Check Airport Data File"});
    EXPECT_EQ(messages->beeps, 1);
}

TEST_F(PreferencesTest, TheCatalogueListsEachAircraftInSixLinesAndAgainOnASecondClick) {
    // The first entry has its name on a line of its own.
    writeFile("aircrft.dat", "\"Cessna 152\"\r\n1670,26,123,400\r\n\"Piper J-3 Cub\",1220,12,73,220\r\n");
    writeFile("crft.dat", kProfile);
    writeFile("loc.dat", kHome);
    start();
    open();
    press(2);
    // Six lines per aircraft: the name, four labelled values, and a line holding one space. "Range
    // miles =" has no space after the equals sign.
    const QStringList once = {"Cessna 152",
                              "  Gross Weight = 1670",
                              "  Total Fuel Gals = 26",
                              "  Cruise Speed mph = 123",
                              "  Range miles =400",
                              " ",
                              "Piper J-3 Cub",
                              "  Gross Weight = 1220",
                              "  Total Fuel Gals = 12",
                              "  Cruise Speed mph = 73",
                              "  Range miles =220",
                              " "};
    EXPECT_EQ(listLines(1), once);
    EXPECT_EQ(strip(), "Finished; Listed 2 Single Engine Aircraft");
    // A second press appends another full listing to List1 without clearing it first.
    press(2);
    EXPECT_EQ(listLines(1), once + once);
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(PreferencesTest, ACatalogueWithABlankLastLineFailsOnTheEntryItCountsLast) {
    // The empty last line counts as a third entry, which fails to read.
    writeFile("aircrft.dat", "\"Cessna 152\",1670,26,123,400\r\n\"Piper J-3 Cub\",1220,12,73,220\r\n\r\n");
    writeFile("crft.dat", kProfile);
    writeFile("loc.dat", kHome);
    start();
    open();
    press(2);
    EXPECT_EQ(messages->texts(), QStringList{"Possible Data Error Check Input File aircrft.dat"});
    EXPECT_EQ(messages->beeps, 1);
    // The strip reports 3 entries, but List1 holds only the 12 lines of the two entries that read.
    EXPECT_EQ(strip(), "Finished; Listed 3 Single Engine Aircraft");
    EXPECT_EQ(listLines(1).size(), 12);
}

TEST_F(PreferencesTest, ClickingACatalogueLineCopiesItsValueInTheChosenUnits) {
    // "Odd Entry" has the word fast where its cruise speed belongs, so clicking that line fails.
    writeFile("aircrft.dat", "\"Test Single\",2550,56,150,736\r\n\"Odd Entry\",1,2,fast,4\r\n");
    writeFile("crft.dat", kProfile); // nautical
    writeFile("loc.dat", kHome);
    start();
    open();
    press(2);
    QListWidget* l1 = list(1);

    // Row 3 is the first entry's cruise speed. With kProfile's nautical flag, 150 mph becomes
    // about 130.3 nautical and shows as 130, and the strip shows the clicked line.
    click(l1, 3); // cruise speed 150 mph
    EXPECT_EQ(text(1), "130");
    EXPECT_EQ(strip(), "  Cruise Speed mph = 150");
    // Row 1 copies the gross weight into box 3 and row 2 copies the total fuel into box 12, both
    // unchanged.
    click(l1, 1);
    EXPECT_EQ(text(3), "2550");
    click(l1, 2);
    EXPECT_EQ(text(12), "56");
    click(l1, 0); // the name only shows in the strip
    EXPECT_EQ(strip(), "Test Single");
    EXPECT_EQ(text(1), "130");

    // With statute picked, the same line copies 150 as it stands.
    option(1)->setChecked(true);
    click(l1, 3);
    EXPECT_EQ(text(1), "150");
    EXPECT_TRUE(messages->texts().isEmpty());

    // The second entry's block starts at row 6, so row 9 is its cruise speed. The unreadable value
    // shows an error message and leaves box 1 at 150.
    click(l1, 9); // "  Cruise Speed mph = fast"
    EXPECT_EQ(messages->texts(), QStringList{"An Unanticipated Error Occured"});
    EXPECT_EQ(text(1), "150");
}

TEST_F(PreferencesTest, ClickingAZoneNamePutsItInTheZoneBox) {
    writeFile("crft.dat", kProfile);
    writeFile("loc.dat", kHome);
    start();
    open();
    // Row 8 of List2 is "Pacific Savings".
    click(list(2), 8);
    EXPECT_EQ(text(19), "Pacific Savings");
}

// Checks the shipped aircrft.dat in three steps. First its line ends, since a trailing empty line
// fails as the blank-line test shows. Then every entry, through the catalogue reader. Then the
// window's listing of it.
TEST_F(PreferencesTest, TheShippedCatalogueReadsWholeAndEndsWithOneLineEnd) {
    const std::string content = readWholeFile(std::filesystem::path(TRELKIN_SOURCE_DIR) / "data" / "aircrft.dat");
    ASSERT_TRUE(content.ends_with("\r\n"));
    EXPECT_FALSE(content.ends_with("\r\n\r\n"));
    int bareLineFeeds = 0;
    // Counts line feeds not preceded by a carriage return; a line feed at position 0 has nothing
    // before it and counts.
    for (size_t i = 0; i < content.size(); ++i)
        bareLineFeeds += content[i] == '\n' && (i == 0 || content[i - 1] != '\r') ? 1 : 0;
    EXPECT_EQ(bareLineFeeds, 0);

    // Reads entries one after another until the item reader reaches the end of the text.
    ItemReader items(content);
    std::set<std::string> names;
    while (!items.atEnd()) {
        const AircraftCatalogEntry entry = AircraftCatalogEntry::read(items);
        // insert's second member is false for a name already seen, so a duplicate fails here.
        EXPECT_TRUE(names.insert(entry.aircraftName).second) << entry.aircraftName;
        for (const std::string& value :
             {entry.grossWeight, entry.totalFuelGallons, entry.cruiseSpeedMph, entry.rangeMiles})
            EXPECT_GT(parseNumber(value), 0) << entry.aircraftName;
        // Light singles: an airframe over 5000 lb or a speed over 300 mph is a typing slip.
        EXPECT_LT(parseNumber(entry.grossWeight), 5000) << entry.aircraftName;
        EXPECT_LT(parseNumber(entry.cruiseSpeedMph), 300) << entry.aircraftName;
    }
    EXPECT_GE(names.size(), 60u);

    // All names were distinct, so the listing must hold six lines for each name.
    copyShippedFile("aircrft.dat");
    writeFile("crft.dat", kProfile);
    writeFile("loc.dat", kHome);
    start();
    open();
    press(2);
    EXPECT_TRUE(messages->texts().isEmpty());
    EXPECT_EQ(strip(), QString("Finished; Listed %1 Single Engine Aircraft").arg(names.size()));
    EXPECT_EQ(list(1)->count(), static_cast<int>(names.size()) * 6);
}

TEST_F(PreferencesTest, OpensFromTheMainWindowAndItsMenuShowsOnlyWindowsThatExist) {
    writeFile("crft.dat", kProfile);
    writeFile("loc.dat", kHome);
    start();
    // The main window's "preferences" action, found by object name, opens Form501.
    auto* entry = windows().find("Trelkin")->findChild<QAction*>("preferences");
    ASSERT_TRUE(entry->isEnabled());
    entry->trigger();
    ASSERT_TRUE(windows().isOpen("Form501"));
    Form* form = windows().find("Form501");
    EXPECT_EQ(form->windowTitle(), "Preferences");

    QStringList names, captions;
    for (QAction* a : form->menuBar()->actions()) {
        names << a->objectName();
        captions << a->text();
        // Picks each menu action's target window by object name; "carocdf", and any other name,
        // falls to Form44.
        const char* target = a->objectName() == "lhelp"  ? "Form56"
                             : a->objectName() == "nadf" ? "Form41"
                             : a->objectName() == "oadf" ? "Form42"
                                                         : "Form44";
        EXPECT_EQ(a->isEnabled(), windows().isRegistered(target)) << target;
    }
    EXPECT_EQ(names, QStringList({"lhelp", "nadf", "oadf", "carocdf"}));
    EXPECT_EQ(captions, QStringList({"&Help", "&Create a New Aircraft Data File",
                                     "&Open or Delete an Aircraft Data File", "Create a &ROC Data File"}));

    // Help opens Form56, titled for this window, and its text must start with the preferences
    // description.
    form->findChild<QAction*>("lhelp")->trigger();
    ASSERT_TRUE(windows().isOpen("Form56"));
    EXPECT_EQ(windows().find("Form56")->windowTitle(), "Help - Preferences");
    EXPECT_TRUE(control<QLabel>("Form56", "Label1")
                    ->text()
                    .startsWith("This function sets the preferences for the Trelkin+ flight utilities."));
}

} // namespace
} // namespace trelkin::testing
