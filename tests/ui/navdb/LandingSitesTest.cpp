// The landing-site search window, its result lists and its plot, on a small database
// around a Kansas airport.
//
// Where each message of the windows' error traps is reached:
//   "Possible Error: Please State.dat File"                  LoadFailuresKeepTheBoxDefaults
//   "Possible Data Input Error: Please Check City Data Files" EveryTrapShowsItsMessage (city file missing)
//   "Possible Input Error In City Lat/Long List: Please Check Values"
//                                                            EveryTrapShowsItsMessage (a city name holding a list
//                                                            line's marks)
//   "Possible Input Error: Please Check Input Values"        EveryTrapShowsItsMessage (both searches),
//                                                            AFailedScanKeepsWhatItTookForTheClick
//   "Identifier Not Found"                                   AnIdentifierNotFoundLeavesAnEmptyPlotThatListsNothing
//   "Possible List Selection Error"                          ResultLinesOpenTheSurfaceCalculations (both lists)
//   the plot click's beep without a message                  EveryTrapShowsItsMessage (tandrok.tmp gone)
#include "common/Coordinates.h"
#include "common/CourseDistance.h"
#include "common/NavDatabase.h"
#include "common/NumberText.h"
#include "navdb/landingsites/Form7.h"
#include "navdb/lookup/SurfaceHandoff.h"
#include "platform/Palette.h"
#include "platform/PictureBox.h"
#include "platform/StatusStrip.h"
#include "support/DrawnCalls.h"
#include "support/ProgramFixture.h"
#include "support/TestAirports.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <cmath>
#include <functional>
#include <map>

namespace trelkin::testing {
namespace {

constexpr double kLatitude = 38;
constexpr double kLongitude = 98;
constexpr double kPi = 3.14159265358979323846;

const char* kStates = "\"AR\",\"ARKANSAS\"\r\n\"KS\",\"KANSAS\"\r\n";
// The second city stands at the centre airport; the third's name holds the marks of a
// list line, which the line cannot be read back from.
const char* kKansasCities = "\"SALINA\",46000,38.8,97.6\r\n\"CENTRE\",10,38,98\r\n"
                            "\"Population lat-long = +X/1* TOWN\",5,38.2,98.2\r\n";

AirportRecord airport(const std::string& id, const std::string& state, double latitude, double longitude) {
    return testAirport(id, state, latitude, longitude);
}

// North of the centre by `degrees` of latitude (south when negative).
AirportRecord north(const std::string& id, double degrees) {
    return airport(id, "KANSAS", kLatitude + degrees, kLongitude);
}

// In data.dat order: an Arkansas airport near the centre (a state limit keeps it out),
// one east, the centre, one north, one whose latitude lost its N, one far away, and one
// south exactly as far as the one north.
std::vector<AirportRecord> fixtureAirports() {
    AirportRecord noLetter = north("K4", 0.05);
    noLetter.latitude.pop_back();
    return {airport("A1", "ARKANSAS", kLatitude + 0.05, kLongitude),
            airport("K2", "KANSAS", kLatitude, kLongitude - 0.35),
            north("K1", 0),
            north("K3", 0.17),
            noLetter,
            north("K5", 1.2),
            north("K6", -0.17)};
}

std::string databaseText() {
    std::string text;
    for (const AirportRecord& a : fixtureAirports()) text += a.line();
    return text;
}

// What the course routine gives from the centre, made whole: the figures the lists show.
std::pair<std::string, std::string> courseAndDistanceTo(const AirportRecord& a, int units = 0) {
    const double latitude = parseCoordinateText(a.latitude, 'N').decimalDegrees;
    const double longitude = parseCoordinateText(a.longitude, 'W').decimalDegrees;
    const CourseDistance cd = courseAndDistance(kLatitude, kLongitude, latitude, longitude, distanceUnitOf(units));
    return {std::to_string(intFloor(cd.course + 0.5)), std::to_string(intFloor(cd.distance + 0.5))};
}

const AirportRecord& fixture(const std::string& id) {
    static const std::vector<AirportRecord> all = fixtureAirports();
    for (const AirportRecord& a : all)
        if (a.identifier == id) return a;
    throw Failure("no fixture airport " + id);
}

class LandingSitesTest : public ProgramFixture {
protected:
    LandingSitesTest() : ProgramFixture("Form7") {}
    void startWith(int units = 0, const std::string& departure = " k1") {
        writeFile("state.dat", kStates);
        writeFile("KS.cty", kKansasCities);
        writeFile("data.dat", databaseText());
        writeFile("loc.dat", "\"" + departure +
                                 "\",\"10\",\"270\",\"38-00-00.0000N\",\"098-00-00.000W\",\"Central Standard\","
                                 "\"N1\"\r\n");
        writeFile("crft.dat", "\"120\",\"8\",\"2400\",\"1600\",\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\",\"40\","
                              "\"5E\"," +
                                  std::to_string(units) + "\r\n");
        start();
        windows().show("Form7");
    }

    Form7* form() { return windows().form<Form7>("Form7"); }
    QCheckBox* check(int number) { return control<QCheckBox>("Form7", QString("Check%1").arg(number)); }
    PictureBox* plot() { return control<PictureBox>("Form7", "Picture2"); }
    void press(int number) { control<QPushButton>("Form7", QString("Command%1").arg(number))->click(); }
    void searchAround(const QString& identifier, const QString& distance = "50") {
        box(1)->setText(identifier);
        box(2)->setText(distance);
        press(1);
    }
    void pick(const char* name, const QString& start) { clickLineStartingWith(list("Form7", name), start); }
    // The last line printed in a status strip since it was last cleared.
    QString strip(const char* name) { return shownLine(control<PictureBox>("Form7", name)); }
    // The circles and labels drawn since the plot was last cleared.
    std::vector<DrawCall> drawnSinceClear(DrawCall::Kind kind) {
        std::vector<DrawCall> found;
        for (const DrawCall& c : plot()->calls()) {
            if (c.kind == DrawCall::Kind::Cls)
                found.clear();
            else if (c.kind == kind)
                found.push_back(c);
        }
        return found;
    }
    QStringList nearest() { return {box(3)->text(), box(4)->text(), box(5)->text(), box(6)->text()}; }
    QStringList scratchIdentifiers() {
        QStringList ids;
        auto reader = RecordReader<landingsites::LocalAirportRecord>::fromFile(folder() / "tandrok.tmp");
        while (!reader.atEnd()) ids << qtext(reader.next().identifier);
        return ids;
    }
    static QString qtext(const std::string& s) { return QString::fromStdString(s); }
    void clickPlot(double x, double y) { emit plot()->mouseDown(1, 0, x, y); }
    void movePointer(double x, double y) { emit plot()->mouseMove(0, 0, x, y); }

    // The lines of one fixture airport in the search around an airport.
    QStringList aroundAirportBlock(const std::string& id, const char* unit = " Miles") {
        const auto [course, distance] = courseAndDistanceTo(fixture(id));
        return {qtext("(" + id + ") - KANSAS - TOWN " + id),
                qtext("    FIELD " + id),
                "    Elevation = 1400",
                qtext("    True Course = " + course + "  Distance = " + distance + unit),
                "    Rwy = 17L/35R  Rwy - L = 6000  ASPH",
                "    Rwy = N/S  Rwy - L = 2500  TURF"};
    }
};

TEST_F(LandingSitesTest, LoadsTheHomeAirportDefaultsAndStates) {
    startWith();
    EXPECT_EQ(box(1)->text(), " k1");
    EXPECT_EQ(box(2)->text(), "50");
    EXPECT_EQ(box(10)->text(), "50");
    EXPECT_TRUE(check(1)->isChecked());
    EXPECT_TRUE(check(2)->isChecked());
    EXPECT_EQ(listLines(list("Form7", "List2")), QStringList({"ARKANSAS - AR", "KANSAS - KS"}));
    EXPECT_EQ(form()->distanceUnits(), DistanceUnit::Statute);
    EXPECT_EQ(form()->windowTitle(), "Search for Local Landing Sites");
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(LandingSitesTest, AroundAnAirportListsDrawsKeepsAndNamesTheNearest) {
    startWith();
    press(1); // the home airport, typed " k1" in the preferences
    ASSERT_TRUE(messages->texts().isEmpty()) << messages->texts().join("; ").toStdString();

    // The centre airport in its place in the file, at course 0 and distance 0; the
    // Arkansas airport left out by the state limit, the one without its N and the far one
    // not taken; the runways of the airport without any not listed.
    const auto [eastCourse, eastDistance] = courseAndDistanceTo(fixture("K2"));
    QStringList expected{"Always Check Latest Data",
                         "  ",
                         "(K2) - KANSAS - TOWN K2",
                         "    FIELD K2",
                         "    Elevation = 1400",
                         qtext("    True Course = " + eastCourse + "  Distance = " + eastDistance + " Miles"),
                         "    Rwy = 17L/35R  Rwy - L = 6000  ASPH",
                         "    Rwy = N/S  Rwy - L = 2500  TURF"};
    expected << aroundAirportBlock("K1") << aroundAirportBlock("K3") << aroundAirportBlock("K6");
    EXPECT_TRUE(windows().find("Form48")->isVisible());
    EXPECT_EQ(listLines(list("Form48")), expected);
    EXPECT_EQ(listLines(list("Form48"))[11], "    True Course = 0  Distance = 0 Miles");
    EXPECT_EQ(eastCourse, "90");

    // K3 and K6 lie equally far: the earlier one is the nearest, never the centre.
    const auto [northCourse, northDistance] = courseAndDistanceTo(fixture("K3"));
    EXPECT_EQ(courseAndDistanceTo(fixture("K6")).second, northDistance);
    EXPECT_EQ(nearest(), QStringList({"4", "K3", qtext(northCourse), qtext(northDistance)}));
    EXPECT_EQ(strip("Picture3"), "Closest airport found is called ");
    EXPECT_EQ(strip("Picture1"), "FIELD K3 in TOWN K3, KANSAS");
    EXPECT_EQ(scratchIdentifiers(), QStringList({"K2", "K1", "K3", "K6"}));
    EXPECT_EQ(form()->lastSearchDistance(), 50.0f);

    // The plot: a frame of 110 units, the centre airport larger in brown at (55, 55) with
    // its label below, the others small in cyan with their label on them.
    EXPECT_EQ(plot()->scaleWidth(), 110);
    const auto circles = drawnSinceClear(DrawCall::Kind::Circle);
    ASSERT_EQ(circles.size(), 4u);
    EXPECT_EQ(circles[1].radius, 2);
    EXPECT_NEAR(circles[1].x1, 55, 1e-9);
    EXPECT_NEAR(circles[1].y1, 55, 1e-9);
    EXPECT_EQ(circles[1].fillColor, paletteColor(6));
    for (const size_t i : {0u, 2u, 3u}) {
        EXPECT_EQ(circles[i].radius, 1);
        EXPECT_EQ(circles[i].fillColor, paletteColor(3));
    }
    for (const DrawCall& c : circles) {
        EXPECT_EQ(c.color, paletteColor(2));
        EXPECT_EQ(c.fillStyle, FillStyle::Solid);
    }
    EXPECT_NEAR(circles[0].x1, 55 + std::stod(eastDistance), 1e-9);
    EXPECT_NEAR(circles[2].y1, 55 - std::stod(northDistance), 1e-9);
    const auto labels = drawnSinceClear(DrawCall::Kind::Print);
    ASSERT_EQ(labels.size(), 4u);
    EXPECT_EQ(labels[1].text, "K1");
    EXPECT_NEAR(labels[1].y1, 58, 1e-9);
    EXPECT_EQ(labels[0].text, "K2");
    EXPECT_NEAR(labels[0].x1, circles[0].x1, 1e-9);
    EXPECT_NEAR(labels[0].y1, 55, 1e-9);

    // Without the state limit Arkansas comes in; a negative distance searches its size.
    check(1)->setChecked(false);
    searchAround("K1", "-50");
    EXPECT_EQ(scratchIdentifiers(), QStringList({"A1", "K2", "K1", "K3", "K6"}));
    EXPECT_EQ(box(4)->text(), "A1");
}

TEST_F(LandingSitesTest, OnlyTheCentreTakenLeavesTheNearestEmpty) {
    startWith();
    box(4)->setText("old");
    searchAround("K1", "1");
    EXPECT_EQ(nearest(), QStringList({"1", "", "", ""}));
    EXPECT_EQ(strip("Picture1"), "");
    searchAround("K1", "0"); // nothing lies nearer than 0
    EXPECT_EQ(nearest(), QStringList({"0", "", "", ""}));
    EXPECT_TRUE(scratchIdentifiers().isEmpty());
    EXPECT_EQ(listLines(list("Form48")), QStringList({"Always Check Latest Data", "  "}));
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(LandingSitesTest, AroundACityPickedFromTheLists) {
    startWith();
    pick("List2", "KANSAS");
    EXPECT_EQ(box(11)->text(), "KANSAS");
    EXPECT_EQ(listLines(list("Form7", "List3")).size(), 3);
    EXPECT_EQ(strip("Picture1"), "Identified 3 KANSAS cities");
    pick("List3", "CENTRE");
    EXPECT_EQ(box(7)->text(), "CENTRE");
    EXPECT_EQ(box(8)->text(), "38-00-0N");
    EXPECT_EQ(box(9)->text(), "98-00-0W");
    press(2);
    ASSERT_TRUE(messages->texts().isEmpty()) << messages->texts().join("; ").toStdString();

    // Course and distance before the elevation, four blanks before a surface; the airport
    // at the city's own position may be the nearest.
    const QStringList all = listLines(list("Form48"));
    const int k1 = static_cast<int>(all.indexOf("(K1) - KANSAS - TOWN K1"));
    ASSERT_GE(k1, 0);
    EXPECT_EQ(all.mid(k1, 6),
              QStringList({"(K1) - KANSAS - TOWN K1", "    FIELD K1", "    True Course = 0  Distance = 0 Miles",
                           "    Elevation = 1400", "    Rwy = 17L/35R  Rwy - L = 6000    ASPH",
                           "    Rwy = N/S  Rwy - L = 2500    TURF"}));
    EXPECT_EQ(nearest(), QStringList({"4", "K1", "0", "0"}));
    EXPECT_EQ(strip("Picture3"), "Nearest airport found is called");
    EXPECT_EQ(strip("Picture1"), "FIELD K1 in TOWN K1, KANSAS");

    // The centre marker: a cross-hatched brown circle at the centre, the city's name below.
    const auto circles = drawnSinceClear(DrawCall::Kind::Circle);
    ASSERT_EQ(circles.size(), 5u);
    EXPECT_EQ(circles[0].radius, 2.5);
    EXPECT_EQ(circles[0].fillStyle, FillStyle::Cross);
    EXPECT_EQ(circles[0].fillColor, paletteColor(6));
    EXPECT_EQ(circles[2].radius, 1); // the airport at the city is drawn as any other
    EXPECT_EQ(circles[2].fillStyle, FillStyle::Solid);
    const auto labels = drawnSinceClear(DrawCall::Kind::Print);
    EXPECT_EQ(labels[0].text, "CENTRE");
    EXPECT_NEAR(labels[0].y1, 58, 1e-9);

    // A state typed as its code in small letters is its name; no state limits nothing.
    struct Case {
        const char* state;
        const char* shown;
        const char* first;
    };
    const Case cases[] = {{"ks", "KANSAS", "K2"}, {"ar", "ARKANSAS", "A1"}, {"", "", "A1"}, {"zz", "zz", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        box(11)->setText(c.state);
        press(2);
        EXPECT_EQ(box(11)->text(), c.shown);
        const QStringList ids = scratchIdentifiers();
        EXPECT_EQ(ids.isEmpty() ? QString() : ids.first(), c.first);
    }
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(LandingSitesTest, AnIdentifierNotFoundLeavesAnEmptyPlotThatListsNothing) {
    startWith();
    searchAround("K1");
    const std::string before = readFile("tandrok.tmp");
    box(4)->setText("old");
    messages->beeps = 0;

    searchAround("zzz");
    EXPECT_EQ(messages->texts(), QStringList({"Identifier Not Found"}));
    EXPECT_EQ(messages->beeps, 0);
    EXPECT_EQ(nearest(), QStringList({"0", "", "", ""}));
    EXPECT_EQ(strip("Picture1"), "Airport ID Not Found");
    EXPECT_EQ(strip("Picture3"), "Closest airport found is called ");
    EXPECT_EQ(listLines(list("Form48")), QStringList({"Always Check Latest Data", "  "}));
    EXPECT_TRUE(drawnSinceClear(DrawCall::Kind::Circle).empty());
    EXPECT_EQ(readFile("tandrok.tmp"), before);

    // The file still holds the airports of the search before, the plot shows none of them.
    clickPlot(55, 55);
    EXPECT_FALSE(windows().isOpen("Form60"));
    EXPECT_EQ(messages->beeps, 0);
}

TEST_F(LandingSitesTest, APlotClickListsTheAirportsUnderThePointer) {
    startWith();
    clickPlot(5, 5); // before any search the plot shows nothing
    EXPECT_FALSE(windows().isOpen("Form60"));

    searchAround("K1");
    const auto [eastCourse, eastDistance] = courseAndDistanceTo(fixture("K2"));
    const double x = 55 + std::stod(eastDistance);
    clickPlot(x + 2.4, 55 - 2.4);
    ASSERT_TRUE(windows().isOpen("Form60"));
    EXPECT_EQ(windows().find("Form60")->windowTitle(), "Local Airport Data");
    const QStringList k2 = listLines(list("Form60"));
    ASSERT_EQ(k2.size(), 6);
    EXPECT_EQ(k2[3], qtext("    True Course = " + eastCourse + "  Distance = " + eastDistance + " Miles"));

    clickPlot(x - 2.5, 55); // just outside
    EXPECT_EQ(list("Form60")->count(), 6);
    clickPlot(55, 55); // the centre again, added below
    EXPECT_EQ(listLines(list("Form60")).mid(6), aroundAirportBlock("K1"));

    // Each listed record carries its own units; the window's stay as the profile gave them.
    std::string scratch = readFile("tandrok.tmp");
    const std::string k1 = "\"0\",\"0\",0,";
    ASSERT_NE(scratch.find(k1), std::string::npos);
    scratch.replace(scratch.find(k1), k1.size(), "\"0\",\"0\",1,");
    writeFile("tandrok.tmp", scratch);
    clickPlot(55, 55);
    EXPECT_EQ(listLines(list("Form60")).last(3).first(), "    True Course = 0  Distance = 0 Kts");
    EXPECT_EQ(form()->distanceUnits(), DistanceUnit::Statute);
    movePointer(55, 55);
    EXPECT_EQ(strip("Picture3"), "0 Miles   ");
    EXPECT_TRUE(messages->texts().isEmpty());
    EXPECT_EQ(messages->beeps, 0);
}

TEST_F(LandingSitesTest, ThePointerReadsItsDistanceFromTheCentre) {
    startWith(1);
    movePointer(5, 5); // before the first search the centre is at (5, 5)
    EXPECT_EQ(strip("Picture3"), "0 Knots   ");

    searchAround("K1");
    EXPECT_TRUE(listLines(list("Form48"))[5].endsWith(" Kts"));
    ASSERT_FALSE(strip("Picture1").isEmpty());
    struct Case {
        double x, y;
        const char* shown;
    };
    const Case cases[] = {
        {55, 55, "0 Knots   "}, {0, 0, "78 Knots   "}, {75, 55, "20 Knots   "}, {55, 44.6, "10 Knots   "}};
    for (const Case& c : cases) {
        movePointer(c.x, c.y);
        EXPECT_EQ(strip("Picture3"), c.shown);
        EXPECT_EQ(strip("Picture1"), ""); // the nearest airport's description is cleared
    }
    // A later search for another distance moves the centre.
    searchAround("K1", "10");
    movePointer(15, 15);
    EXPECT_EQ(strip("Picture3"), "0 Knots   ");
}

TEST_F(LandingSitesTest, ResultLinesOpenTheSurfaceCalculations) {
    startWith();
    searchAround("K1");
    clickPlot(55, 55);
    struct Case {
        const char* list;
        int row;
        const char* elevation;
        const char* runway;
    };
    const Case cases[] = {{"Form48", 4, "1400", nullptr}, {"Form48", 6, "", "17"}, {"Form60", 4, "", "17"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.list) + " line " + std::to_string(c.row));
        windows().close(kSurfaceForm);
        settle();
        control<StatusStrip>("Form7", "Picture3")->showLine("something");
        clickLine(list(c.list), c.row);
        EXPECT_EQ(strip("Picture1"), list(c.list)->item(c.row)->text());
        EXPECT_EQ(strip("Picture3"), "");
        ASSERT_TRUE(windows().isOpen(kSurfaceForm));
        EXPECT_EQ(control<QLineEdit>(kSurfaceForm, "Text1")->text(), c.elevation);
        if (c.runway) { EXPECT_EQ(control<QLineEdit>(kSurfaceForm, "Text5")->text(), c.runway); }
        EXPECT_EQ(control<QLabel>(kSurfaceForm, "Label3")->text(), kSurfaceTitle);
    }
    EXPECT_TRUE(messages->texts().isEmpty());

    // A line that reads as a runway line but is not one.
    for (const char* form : {"Form48", "Form60"}) {
        list(form)->addItem("    N/S Rwy = 1");
        clickLine(list(form), list(form)->count() - 1);
    }
    EXPECT_EQ(messages->texts(), QStringList({kListSelectionMessage, kListSelectionMessage}));
    EXPECT_EQ(messages->beeps, 2);
}

TEST_F(LandingSitesTest, AFailedScanKeepsWhatItTookForTheClick) {
    startWith();
    // A short record after the centre: the scan stops there, with K2 and K1 taken.
    std::string database = databaseText();
    const std::string k3 = fixture("K3").line();
    database.replace(database.find(k3), k3.size(), "\"K3\",\"KANSAS\",\"TOWN\"\r\n");
    writeFile("data.dat", database);
    box(4)->setText("old");
    searchAround("K1");
    EXPECT_EQ(messages->texts(), QStringList({"Possible Input Error: Please Check Input Values"}));
    EXPECT_EQ(messages->beeps, 1);
    EXPECT_EQ(drawnSinceClear(DrawCall::Kind::Circle).size(), 2u);
    EXPECT_EQ(listLines(list("Form48")).size(), 14);
    EXPECT_EQ(scratchIdentifiers(), QStringList({"K2", "K1"}));
    // The boxes count what the list shows: K2 the nearest, the centre never.
    const auto [course, distance] = courseAndDistanceTo(fixture("K2"));
    EXPECT_EQ(nearest(), QStringList({"2", "K2", qtext(course), qtext(distance)}));
    clickPlot(55, 55);
    EXPECT_EQ(listLines(list("Form60")), aroundAirportBlock("K1"));
}

TEST_F(LandingSitesTest, ASearchThatFailsWithoutAScanToShowBlanksTheBoxesOnceItClearedTheList) {
    struct Case {
        const char* name;
        std::function<void()> act;
        bool cleared;
    };
    const Case cases[] = {
        {"airport search, data.dat missing",
         [this] {
             std::filesystem::remove(folder() / "data.dat");
             searchAround("K1");
         },
         false},
        {"airport search, a short record before the centre",
         [this] {
             writeFile("data.dat", "\"K0\",\"KANSAS\"\r\n" + databaseText());
             searchAround("K1");
         },
         true},
        {"city search, data.dat missing",
         [this] {
             std::filesystem::remove(folder() / "data.dat");
             box(8)->setText("38-00-00N");
             box(9)->setText("98-00-00W");
             press(2);
         },
         true},
        {"airport search, tandrok.tmp cannot be written",
         [this] {
             std::filesystem::remove(folder() / "tandrok.tmp");
             std::filesystem::create_directory(folder() / "tandrok.tmp");
             searchAround("K1");
             std::filesystem::remove(folder() / "tandrok.tmp");
         },
         true},
    };
    startWith();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile("data.dat", databaseText());
        searchAround("K1");
        const QStringList before = nearest();
        const QStringList listed = listLines(list("Form48"));
        clearMessages();
        c.act();
        EXPECT_EQ(messages->texts(), QStringList({"Possible Input Error: Please Check Input Values"}));
        EXPECT_EQ(nearest(), c.cleared ? QStringList({"", "", "", ""}) : before);
        if (!c.cleared) { EXPECT_EQ(listLines(list("Form48")), listed); }
    }
}

TEST_F(LandingSitesTest, ACentreThatCannotBeAPositionIsRefusedBeforeTheSearch) {
    struct Case {
        const char* latitude;
        const char* longitude;
        const char* count; // nullptr: refused
    };
    const Case cases[] = {
        {"38-00-59.99N", "98-00-00W", "5"},   {"90-00-00N", "98-00-00W", "0"},
        {"38-00-00N", "186-48-00W", "0"}, // west past the date line, as the Aleutians are counted
        {"38-60-00N", "98-00-00W", nullptr},  {"43-99-99N", "98-00-00W", nullptr}, // would search around 44.68 N
        {"38-00-00N", "98-00-60W", nullptr},  {"90.0001-00-00N", "98-00-00W", nullptr},
        {"95-00-00N", "98-00-00W", nullptr},  {"1e300-00-00N", "98-00-00W", nullptr},
        {"38-00-00N", "360-00-00W", nullptr},
    };
    startWith();
    box(11)->clear(); // no state limit
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.latitude) + " " + c.longitude);
        box(8)->setText("38-00-00N");
        box(9)->setText("98-00-00W");
        press(2);
        const QStringList found = nearest();
        const QStringList listed = listLines(list("Form48"));
        const std::string scratch = readFile("tandrok.tmp");
        const size_t circles = drawnSinceClear(DrawCall::Kind::Circle).size();
        clearMessages();

        box(8)->setText(c.latitude);
        box(9)->setText(c.longitude);
        press(2);
        if (c.count) {
            EXPECT_TRUE(messages->texts().isEmpty());
            EXPECT_EQ(box(3)->text(), c.count);
            continue;
        }
        EXPECT_EQ(messages->texts(), QStringList({"Possible Input Error: Please Check Input Values"}));
        EXPECT_EQ(messages->beeps, 1);
        EXPECT_EQ(nearest(), found);
        EXPECT_EQ(listLines(list("Form48")), listed);
        EXPECT_EQ(readFile("tandrok.tmp"), scratch);
        EXPECT_EQ(drawnSinceClear(DrawCall::Kind::Circle).size(), circles);
    }
}

TEST_F(LandingSitesTest, EveryTrapShowsItsMessage) {
    struct Case {
        const char* name;
        std::function<void()> act;
        const char* message; // nullptr: a beep alone
    };
    const char* input = "Possible Input Error: Please Check Input Values";
    const Case cases[] = {
        {"airport search, distance not a number", [this] { searchAround("K1", "far"); }, input},
        {"city search, distance not a number",
         [this] {
             box(10)->setText("far");
             press(2);
         },
         input},
        {"city search, position not a coordinate",
         [this] {
             box(8)->setText("38.5");
             box(9)->setText("98-00-00W");
             press(2);
         },
         input},
        {"airport search, data.dat missing",
         [this] {
             std::filesystem::remove(folder() / "data.dat");
             searchAround("K1");
         },
         input},
        {"city search, state.dat missing for a code",
         [this] {
             std::filesystem::remove(folder() / "state.dat");
             box(8)->setText("38-00-00N");
             box(9)->setText("98-00-00W");
             box(11)->setText("ks");
             press(2);
         },
         input},
        {"city file missing",
         [this] {
             std::filesystem::remove(folder() / "KS.cty");
             pick("List2", "KANSAS");
         },
         "Possible Data Input Error: Please Check City Data Files"},
        {"city line that does not read back",
         [this] {
             pick("List2", "KANSAS");
             pick("List3", "Population");
         },
         "Possible Input Error In City Lat/Long List: Please Check Values"},
        {"plot click, tandrok.tmp gone",
         [this] {
             searchAround("K1");
             std::filesystem::remove(folder() / "tandrok.tmp");
             clickPlot(55, 55);
         },
         nullptr},
    };
    startWith();
    const std::string database = readFile("data.dat");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile("data.dat", database);
        writeFile("state.dat", kStates);
        writeFile("KS.cty", kKansasCities);
        clearMessages();
        c.act();
        EXPECT_EQ(messages->texts(), c.message ? QStringList({c.message}) : QStringList());
        EXPECT_EQ(messages->beeps, 1);
    }
    // The city line's failure changed none of the position boxes.
    EXPECT_FALSE(box(7)->text().startsWith("Population"));
}

TEST_F(LandingSitesTest, LoadFailuresKeepTheBoxDefaults) {
    struct Case {
        const char* missing;
        int states;
    };
    const Case cases[] = {{"loc.dat", 2}, {"crft.dat", 2}, {"state.dat", 0}};
    startWith();
    std::map<std::string, std::string> files;
    for (const char* name : {"loc.dat", "crft.dat", "state.dat"}) files[name] = readFile(name);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        windows().close("Form7");
        settle();
        for (const auto& [name, content] : files) writeFile(name, content);
        std::filesystem::remove(folder() / c.missing);
        clearMessages();
        windows().show("Form7");
        EXPECT_EQ(messages->texts(), QStringList({"Possible Error: Please State.dat File"}));
        EXPECT_EQ(messages->beeps, 1);
        EXPECT_EQ(box(2)->text(), "50");
        EXPECT_EQ(box(10)->text(), "50");
        EXPECT_TRUE(check(1)->isChecked());
        EXPECT_EQ(list("Form7", "List2")->count(), c.states);
        // Without a profile the search counts in miles and keeps the units item empty.
        if (std::string(c.missing) == "crft.dat") {
            EXPECT_FALSE(form()->distanceUnits().has_value());
            searchAround("K1");
            EXPECT_TRUE(listLines(list("Form48"))[5].endsWith(" Miles"));
            EXPECT_NE(readFile("tandrok.tmp").find("\"0\",\"0\",,\""), std::string::npos);
        }
    }
}

} // namespace
} // namespace trelkin::testing
