// The data map window with its lists, its click and its pointer read-out, over a small
// database north of a centre airport DEP at 40N 100W in KANSAS (along one meridian, so a
// point's distance is its latitude difference and its course 360).
//
// Every message of the windows' error traps, and the test that reaches it:
//   "Possible Data Error; Check Data File" (load, no beep)      LoadWithoutItsSettingsFilesSaysSoWithoutABeep
//   "Identifier Not Found" (no beep), "No APT ID"              AnIdentifierNotFoundLeavesNothingToPick
//   "Possible Input Error: Please Check Input Values" (beep)   AFailedPlotLeavesNothingToPick
//   "Nothing to Pick: The Last PLOT Did Not Finish"            AnIdentifierNotFoundLeavesNothingToPick,
//                                                              AFailedPlotLeavesNothingToPick
//   map click: a beep only                                     AMapClickThatCannotReadItsFilesOnlyBeeps
//   pointer read-out: nothing, the read-out stays              PointerReadout
//   "Possible List Selection Error" (beep; Form18, Form61)     ListLineClicks
// The clicks of Form19 (no report) and Form62 (a beep only) do nothing but show their
// line in the map's strip, which creates the map window if needed; no failure of theirs
// can be brought about, and ListLineClicks takes both along their path.
#include "common/Coordinates.h"
#include "common/NavDatabase.h"
#include "common/Settings.h"
#include "navdb/datamap/Form17.h"
#include "navdb/lookup/SurfaceHandoff.h"
#include "platform/Palette.h"
#include "platform/PictureBox.h"
#include "platform/StatusStrip.h"
#include "support/DrawnCalls.h"
#include "support/MeridianDatabase.h"
#include "support/PilotSettings.h"
#include "support/ProgramFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace trelkin::testing {
namespace {

std::string airport(const std::string& id, double milesNorth, const std::string& state = "KANSAS",
                    const std::string& runways = "2;09/27;18/36") {
    return meridianAirport(id, milesNorth, state, runways).line();
}

std::string navAid(const std::string& id, const std::string& type, const std::string& frequency, double milesNorth) {
    return meridianNavAid(id, type, frequency, milesNorth).line();
}

const std::string kAirports = airport("N2", 2) + airport("DEP", 0) + airport("IN", 49.4) + airport("OUT", 49.6) +
                              airport("AR", 20, "ARKANSAS") + airport("N30", 30);
// The NDBs' centre dots take the fill colour of the symbol before them: the centre
// airport's brown, then the fan marker's light blue, then the VOR's blue.
const std::string kNavAids = navAid("NDB1", "NDB", "365", 5) + navAid("FAN1", "FAN MARKER", "", 15) +
                             navAid("NDB2", "NDB/DME", "274", 25) + navAid("VOR1", "VORTAC", "116.9", 30) +
                             navAid("NDB3", "NDB", "410", 35) + navAid("FAR", "TACAN", "77X", 70);

const char* kAirportHeader = "\"lc\",\"st\",\"cit\",\"nme\",\"ele\",0,0,0,\"dr\",\"lr\",\"rw\",\"sf\",0\r\n";
const char* kNavAidHeader = "\"lc\",\"cit\",\"st\",\"nme\",\"typ\",\"frq\",0,0,0,0\r\n";

class DataMapTest : public ProgramFixture {
protected:
    DataMapTest() : ProgramFixture("Form17") {}
    void SetUp() override {
        ProgramFixture::SetUp();
        writeFile("data.dat", kAirports);
        writeFile("nav_1.dat", kNavAids);
    }

    void startMap(int units = 0) {
        savePlannerSettings(folder(), units);
        start();
        windows().show("Form17");
    }

    QCheckBox* check(int n) { return control<QCheckBox>("Form17", QString("Check%1").arg(n)); }
    PictureBox* picture(int n) { return control<PictureBox>("Form17", QString("Picture%1").arg(n)); }
    void plot(const char* id = "DEP") {
        box(1)->setText(id);
        control<QPushButton>("Form17", "Command1")->click();
    }
    void clickMap(double x, double y) { emit picture(1)->mouseDown(1, 0, x, y); }
    void moveOverMap(double x, double y) { emit picture(1)->mouseMove(0, 0, x, y); }
    bool shown(const char* form) { return windows().isOpen(form) && windows().find(form)->isVisible(); }
    static std::vector<DrawCall> circles(const std::vector<DrawCall>& calls, double radius) {
        std::vector<DrawCall> out;
        for (const DrawCall& c : calls)
            if (c.kind == DrawCall::Kind::Circle && std::fabs(c.radius - radius) < 1e-9) out.push_back(c);
        return out;
    }
    // The identifiers of a scratch file's records, header left out.
    QStringList scratchIdentifiers(const std::string& name) {
        QStringList ids;
        const std::string text = readFile(name);
        size_t at = text.find("\r\n");
        while (at != std::string::npos && at + 2 < text.size()) {
            const size_t end = text.find('"', at + 3);
            ids << QString::fromStdString(text.substr(at + 3, end - at - 3));
            at = text.find("\r\n", at + 2);
        }
        return ids;
    }
};

TEST_F(DataMapTest, LoadStepTakesTheHomeAirportAndTheUnits) {
    startMap(1);
    EXPECT_EQ(windows().find("Form17")->windowTitle(), "USA/FAA Data Map ");
    EXPECT_EQ(box(1)->text(), "DEP");
    EXPECT_EQ(box(2)->text(), "50");
    for (int n = 1; n <= 3; ++n) EXPECT_TRUE(check(n)->isChecked()) << n;
    EXPECT_EQ(windows().form<Form17>("Form17")->distanceUnits(), DistanceUnit::Nautical);
    EXPECT_TRUE(messages->messages.empty());
}

TEST_F(DataMapTest, LoadWithoutItsSettingsFilesSaysSoWithoutABeep) {
    struct Case {
        const char* missing;
        const char* identifier;
        const char* distance;
        bool checked;
    };
    const Case cases[] = {
        {"loc.dat", "", "", false}, // nothing set: the boxes keep their empty defaults
        {"crft.dat", "DEP", "50", true},
    };
    savePlannerSettings(folder());
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        savePlannerSettings(folder());
        std::filesystem::remove(folder() / c.missing);
        messages->messages.clear();
        windows().close("Form17");
        settle();
        windows().show("Form17");
        EXPECT_EQ(messages->texts(), QStringList{"Possible Data Error; Check Data File"});
        EXPECT_EQ(messages->beeps, 0);
        EXPECT_EQ(box(1)->text(), c.identifier);
        EXPECT_EQ(box(2)->text(), c.distance);
        EXPECT_EQ(check(2)->isChecked(), c.checked);
        EXPECT_FALSE(windows().form<Form17>("Form17")->distanceUnits().has_value());
    }
    // Units never read count as miles, and the records carry an empty units item.
    plot();
    EXPECT_NE(listLines(list("Form18")).indexOf("  TC = 360  Dist = 2 Miles  Var = 8E"), -1);
    EXPECT_NE(readFile("tdr2.tmp").find("\"2\",,\"2;09/27;18/36\""), std::string::npos);
}

TEST_F(DataMapTest, PlotListsDrawsAndWritesTheNeighbourhood) {
    startMap();
    plot(" dep ");
    EXPECT_TRUE(messages->messages.empty()) << messages->texts().join("; ").toStdString();
    EXPECT_TRUE(shown("Form18"));
    EXPECT_TRUE(shown("Form19"));
    EXPECT_EQ(windows().find("Form18")->windowTitle(), "Airports");
    EXPECT_EQ(windows().find("Form19")->windowTitle(), "Nav Aids");
    EXPECT_EQ(control<QLabel>("Form18", "Label1")->text(), "AIRPORTS");
    EXPECT_EQ(control<QLabel>("Form19", "Label1")->text(), "Navigational Aids");

    // The centre airport in its place in the file, at distance 0; 49.4 miles in, 49.6
    // out, ARKANSAS out of a KANSAS search.
    const QStringList airports = listLines(list("Form18"));
    EXPECT_EQ(airports.mid(0, 8),
              QStringList({"Always Check Latest Data", " ", "CITY N2 KANSAS (N2)  ", "  FIELD N2", "  Elevation = 2858",
                           "  Rwy = 09/27 Rwy - L = 5000 ASPH", "  Rwy = 18/36 Rwy - L = 3200 TURF",
                           "  TC = 360  Dist = 2 Miles  Var = 8E"}));
    EXPECT_NE(airports.indexOf("  TC = 0  Dist = 0 Miles  Var = 8E"), -1);
    EXPECT_EQ(scratchIdentifiers("tdr2.tmp"), QStringList({"N2", "DEP", "IN", "N30"}));
    EXPECT_EQ(listLines(list("Form19")).mid(0, 6),
              QStringList({"Always Check Latest Data", " ", "(NDB1)  City = TOWN KANSAS", "  NAME NDB1",
                           "  Type = NDB  Frequency = 365", "  TC = 360  Dist = 5 Miles  Var = 8E"}));
    EXPECT_EQ(scratchIdentifiers("tdr3.tmp"), QStringList({"NDB1", "FAN1", "NDB2", "VOR1", "NDB3"}));
    EXPECT_EQ(readFile("tdr2.tmp").substr(0, std::string(kAirportHeader).size()), kAirportHeader);
    EXPECT_NE(
        readFile("tdr3.tmp").find("\"NDB1\",\"TOWN\",\"KANSAS\",\"NAME NDB1\",\"NDB\",\"365\",\"360\",\"5\",0,50\r\n"),
        std::string::npos);

    // The map: 110 units square, the centre disc once, a small circle for each of the
    // other three airports, north up.
    PictureBox* map = picture(1);
    EXPECT_EQ(map->scaleWidth(), 110);
    EXPECT_EQ(map->scaleHeight(), 110);
    const auto drawn = callsSinceClear(map);
    std::vector<DrawCall> centre = circles(drawn, 2); // the NDBs have rings of that radius too
    std::erase_if(centre, [](const DrawCall& c) { return c.color != paletteColor(2); });
    ASSERT_EQ(centre.size(), 1u);
    EXPECT_EQ(centre[0].x1, 55);
    EXPECT_EQ(centre[0].y1, 55);
    EXPECT_EQ(centre[0].color, paletteColor(2));
    EXPECT_EQ(centre[0].fillColor, paletteColor(6));
    EXPECT_EQ(centre[0].fillStyle, FillStyle::Solid);
    const auto small = circles(drawn, 0.5);
    ASSERT_EQ(small.size(), 3u + 3 * 1); // three airports, and the three NDBs' innermost rings
    EXPECT_NEAR(small[0].y1, 53, 1e-9);  // N2, two miles north
    EXPECT_EQ(small[0].color, paletteColor(4));
    EXPECT_EQ(small[0].fillColor, paletteColor(6));
    EXPECT_TRUE(printedTexts(map).contains("CITY DEP"));
    EXPECT_TRUE(printedTexts(map).contains("CITY N30"));
    EXPECT_TRUE(printedTexts(map).contains("VOR1 116.9"));

    // The phases, and the progress strip as pieces of 24 units in its red pen.
    EXPECT_EQ(printedTexts(picture(3)), QStringList({"Identifier", "Airports", "Nav Aids", "Done"}));
    int pieces = 0;
    for (const DrawCall& c : picture(2)->calls()) {
        if (c.kind != DrawCall::Kind::Line) continue;
        ++pieces;
        EXPECT_NEAR(c.x2 - c.x1, 24, 1e-9);
        EXPECT_EQ(c.color, paletteColor(4));
        EXPECT_EQ(c.width, 18);
    }
    EXPECT_EQ(pieces, 0); // six records per file: no scan reaches its 25th record
    EXPECT_TRUE(callsSinceClear(picture(2)).empty());
}

TEST_F(DataMapTest, TheProgressStripFillsFromTheLeftInPieces) {
    std::string many;
    for (int i = 0; i < 60; ++i) many += airport("X" + std::to_string(i), 80);
    writeFile("data.dat", airport("DEP", 0) + many);
    startMap();
    plot();
    std::vector<double> ends;
    for (const DrawCall& c : picture(2)->calls())
        if (c.kind == DrawCall::Kind::Line) ends.push_back(c.x2);
    // Identifier search stops at the first record; the airport pass reads 61: two pieces.
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_NEAR(ends[0], 25 * 100.0 / 5100, 1e-9);
    EXPECT_NEAR(ends[1], 50 * 100.0 / 5100, 1e-9);
}

TEST_F(DataMapTest, NdbDotsTakeTheFillColourOfTheSymbolBefore) {
    startMap();
    plot();
    const auto dots = circles(callsSinceClear(picture(1)), 0.25);
    ASSERT_EQ(dots.size(), 3u);
    EXPECT_EQ(dots[0].fillColor, paletteColor(6)); // after the centre airport
    EXPECT_EQ(dots[1].fillColor, paletteColor(9)); // after the fan marker
    EXPECT_EQ(dots[2].fillColor, paletteColor(1)); // after the VORTAC
    for (const DrawCall& dot : dots) {
        EXPECT_EQ(dot.fillStyle, FillStyle::Solid);
        EXPECT_EQ(dot.color, paletteColor(12));
    }
    // The fan marker without a frequency: its ellipse and its label, nothing more.
    EXPECT_TRUE(printedTexts(picture(1)).contains("FAN1 "));
    EXPECT_EQ(circles(callsSinceClear(picture(1)), 7).size(), 1u); // only the VORTAC's ring
}

TEST_F(DataMapTest, NauticalModeCountsKnotsThroughout) {
    startMap(1);
    plot();
    // 30 statute miles are 26 nautical; 49.4 statute miles (43 nautical) stay in, and so
    // do the 49.6.
    EXPECT_NE(listLines(list("Form18")).indexOf("  TC = 360  Dist = 26 Kts  Var = 8E"), -1);
    EXPECT_EQ(scratchIdentifiers("tdr2.tmp"), QStringList({"N2", "DEP", "IN", "OUT", "N30"}));
    EXPECT_NE(readFile("tdr2.tmp").find("\"26\",1,"), std::string::npos);
    EXPECT_NE(readFile("tdr3.tmp").find("\"4\",1,50"), std::string::npos) << readFile("tdr3.tmp");
    moveOverMap(0, 0);
    EXPECT_EQ(shownLine(picture(3)), " 78 Knots");
}

TEST_F(DataMapTest, StateLimitedComparesWholeStateNames) {
    writeFile("data.dat", kAirports + airport("A2", 10, " kansas "));
    startMap();
    plot();
    EXPECT_EQ(scratchIdentifiers("tdr2.tmp"), QStringList({"N2", "DEP", "IN", "N30", "A2"}));
    check(1)->setChecked(false);
    plot();
    EXPECT_EQ(scratchIdentifiers("tdr2.tmp"), QStringList({"N2", "DEP", "IN", "AR", "N30", "A2"}));
}

TEST_F(DataMapTest, APassThatIsOffLeavesItsListAndFileEmpty) {
    startMap();
    plot();
    check(2)->setChecked(false);
    box(2)->setText("-20"); // its absolute value
    plot();
    EXPECT_EQ(listLines(list("Form18")), QStringList{"Always Check Latest Data"});
    EXPECT_EQ(readFile("tdr2.tmp"), kAirportHeader);
    EXPECT_EQ(scratchIdentifiers("tdr3.tmp"), QStringList({"NDB1", "FAN1"}));
    EXPECT_EQ(picture(1)->scaleWidth(), 50);

    // In a fresh run the airport list is never shown while its pass is off.
    windows().close("Form18");
    settle();
    plot();
    EXPECT_FALSE(shown("Form18"));
    EXPECT_TRUE(shown("Form19"));
}

TEST_F(DataMapTest, AnIdentifierNotFoundLeavesNothingToPick) {
    startMap();
    plot();
    const std::string airports = readFile("tdr2.tmp"), navAids = readFile("tdr3.tmp");
    plot("NONE");
    EXPECT_EQ(messages->texts(), QStringList{"Identifier Not Found"});
    EXPECT_EQ(messages->beeps, 0);
    EXPECT_EQ(shownLine(picture(3)), "No APT ID");
    EXPECT_EQ(listLines(list("Form18")), QStringList{"Always Check Latest Data"});
    EXPECT_EQ(listLines(list("Form19")), QStringList{"Always Check Latest Data"});
    // The scratch files still hold the last search that finished...
    EXPECT_EQ(readFile("tdr2.tmp"), airports);
    EXPECT_EQ(readFile("tdr3.tmp"), navAids);
    // ...but a click on the map that this one cleared picks nothing and says why.
    clickMap(55, 55);
    EXPECT_FALSE(windows().isOpen("Form61"));
    EXPECT_EQ(shownLine(picture(2)), "Nothing to Pick: The Last PLOT Did Not Finish");

    plot();
    clickMap(55, 55);
    EXPECT_TRUE(shown("Form61"));
}

TEST_F(DataMapTest, AFailedPlotLeavesNothingToPick) {
    struct Case {
        const char* what;
        const char* distance;
        std::string airports;
        bool navAids;
    };
    const Case cases[] = {
        {"distance not a number", "fifty", kAirports, true},
        {"nav_1.dat missing", "50", kAirports, false},
        {"a runway count above 25", "50", kAirports + airport("MANY", 3, "KANSAS", "26;09/27"), true},
        {"a coordinate without \"-\"", "50",
         kAirports + "\"BAD\",\"KANSAS\",\"C\",\"F\",\"4010N\",\"100-00-00W\",\"1\",\"8E\",0,0,0,0\r\n", true},
    };
    startMap();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile("data.dat", kAirports);
        writeFile("nav_1.dat", kNavAids);
        box(2)->setText("50");
        plot();
        const std::string airports = readFile("tdr2.tmp"), navAids = readFile("tdr3.tmp");
        clearMessages();
        writeFile("data.dat", c.airports);
        if (!c.navAids) std::filesystem::remove(folder() / "nav_1.dat");
        box(2)->setText(c.distance);
        plot();
        EXPECT_EQ(messages->texts(), QStringList{"Possible Input Error: Please Check Input Values"});
        EXPECT_EQ(messages->beeps, 1);
        // None of this search's records reach the files: they hold the last search that
        // finished, which the click no longer takes for the map on the screen.
        EXPECT_EQ(readFile("tdr2.tmp"), airports);
        EXPECT_EQ(readFile("tdr3.tmp"), navAids);
        clickMap(55, 53);
        EXPECT_EQ(shownLine(picture(2)), "Nothing to Pick: The Last PLOT Did Not Finish");
    }
    EXPECT_FALSE(windows().isOpen("Form61"));

    // The map opened afresh (as in the next run of the program) picks from the last
    // search that finished.
    windows().close("Form17");
    settle();
    windows().show("Form17");
    clickMap(55, 53);
    EXPECT_TRUE(shown("Form61"));
    EXPECT_EQ(listLines(list("Form61"))[0], "(N2) - KANSAS - CITY N2");
}

TEST_F(DataMapTest, AClickListsThePointsUnderIt) {
    startMap();
    // A click on empty map adds nothing and shows no window.
    plot();
    clickMap(100, 100);
    EXPECT_FALSE(windows().isOpen("Form61"));
    EXPECT_FALSE(windows().isOpen("Form62"));

    // The centre: DEP and N2 (two miles north), in file order, then NDB1 is too far.
    clickMap(55, 55);
    const QStringList dep = {"(DEP) - KANSAS - CITY DEP",
                             "    FIELD DEP",
                             "    Elevation = 2858",
                             "    True Course = 0  Distance = 0 Miles",
                             "    Rwy = 09/27  Rwy - L = 5000  ASPH",
                             "    Rwy = 18/36  Rwy - L = 3200  TURF"};
    ASSERT_TRUE(shown("Form61"));
    EXPECT_EQ(windows().find("Form61")->windowTitle(), "Local Airports");
    EXPECT_EQ(listLines(list("Form61")).mid(6, 6), dep);
    EXPECT_EQ(listLines(list("Form61"))[0], "(N2) - KANSAS - CITY N2");
    EXPECT_EQ(list("Form61")->count(), 12);
    EXPECT_FALSE(windows().isOpen("Form62"));

    // Clicking again lists them again, below the earlier lines.
    clickMap(55, 55);
    EXPECT_EQ(list("Form61")->count(), 24);

    // NDB1 five miles north: (55, 50).
    clickMap(55.5, 49);
    EXPECT_TRUE(shown("Form62"));
    EXPECT_EQ(windows().find("Form62")->windowTitle(), "Local Navigational Aids");
    EXPECT_EQ(listLines(list("Form62")),
              QStringList({"(NDB1) - KANSAS - TOWN", "    NAME NDB1", "    Type = NDB    Frequency = 365",
                           "    True Course = 360  Distance = 5 Miles"}));
    EXPECT_EQ(list("Form61")->count(), 24);

    // The boxes count at the click: with "Airports" off the airports are not looked at,
    // and a pass that did not run left only its header, which is never a point.
    check(2)->setChecked(false);
    clickMap(55, 55);
    EXPECT_EQ(list("Form61")->count(), 24);
    plot();
    check(2)->setChecked(true);
    clickMap(5, 5);
    clickMap(55, 55);
    EXPECT_EQ(list("Form61")->count(), 24);
    EXPECT_TRUE(messages->messages.empty());
    EXPECT_EQ(messages->beeps, 0);
}

TEST_F(DataMapTest, AClickReadsTheFilesOfAPlotFromAnEarlierRun) {
    writeFile("tdr2.tmp", std::string(kAirportHeader) +
                              "\"OLD\",\"KANSAS\",\"C\",\"F\",\"100\",\"90\",\"10\",0,\"0\",\"0\",\"0\",\"0\",20\r\n");
    writeFile("tdr3.tmp", kNavAidHeader);
    startMap();
    clickMap(35, 25); // course 90, 10 miles, on a map of 20
    EXPECT_EQ(listLines(list("Form61")), QStringList({"(OLD) - KANSAS - C", "    F", "    Elevation = 100",
                                                      "    True Course = 90  Distance = 10 Miles"}));
}

TEST_F(DataMapTest, AMapClickThatCannotReadItsFilesOnlyBeeps) {
    startMap();
    plot();
    std::filesystem::remove(folder() / "tdr2.tmp");
    clickMap(55, 55);
    EXPECT_EQ(messages->beeps, 1);
    EXPECT_TRUE(messages->messages.empty());
    EXPECT_FALSE(windows().isOpen("Form61"));

    // A record that cannot be split after one that was hit: the first one's lines stay.
    writeFile("tdr2.tmp",
              std::string(kAirportHeader) +
                  "\"A\",\"KANSAS\",\"C\",\"F\",\"100\",\"0\",\"0\",0,\"0\",\"0\",\"0\",\"0\",50\r\n"
                  "\"B\",\"KANSAS\",\"C\",\"F\",\"100\",\"0\",\"0\",0,\"26;09/27\",\"0\",\"0\",\"0\",50\r\n");
    clickMap(55, 55);
    EXPECT_EQ(messages->beeps, 2);
    EXPECT_TRUE(messages->messages.empty());
    EXPECT_EQ(list("Form61")->count(), 4);
    EXPECT_EQ(listLines(list("Form61"))[0], "(A) - KANSAS - C");
}

TEST_F(DataMapTest, PointerReadout) {
    startMap();
    plot();
    moveOverMap(0, 0);
    EXPECT_EQ(shownLine(picture(3)), " 78 Miles");
    moveOverMap(55, 55);
    EXPECT_EQ(shownLine(picture(3)), " 0 Miles");
    // A new distance measures from the centre it gives, before any "PLOT"...
    box(2)->setText("-20");
    moveOverMap(55, 55);
    EXPECT_EQ(shownLine(picture(3)), " 42 Miles");
    // ...while the click still places points by the distance the records hold.
    clickMap(55, 55);
    EXPECT_TRUE(shown("Form61"));
    // No number: the read-out keeps its last text.
    box(2)->setText("far");
    moveOverMap(0, 0);
    EXPECT_EQ(shownLine(picture(3)), " 42 Miles");
    EXPECT_TRUE(messages->messages.empty());
    EXPECT_EQ(messages->beeps, 0);
}

TEST_F(DataMapTest, ABlankMapReadsOutNothingUntilAPlotScalesIt) {
    startMap(1);
    PictureBox* map = picture(1);
    // The pointer as the pilot moves it, over the middle of the map.
    const auto moveToMiddle = [map] {
        const QPointF at(map->width() / 2.0, map->height() / 2.0);
        QMouseEvent move(QEvent::MouseMove, at, map->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(map, &move);
    };
    moveToMiddle();
    EXPECT_EQ(shownLine(picture(3)), "");
    box(2)->setText("far"); // a "PLOT" that fails before it scales the map
    control<QPushButton>("Form17", "Command1")->click();
    clearMessages();
    moveToMiddle();
    EXPECT_EQ(shownLine(picture(3)), "");

    box(2)->setText("50");
    plot();
    moveToMiddle();
    EXPECT_EQ(shownLine(picture(3)), " 0 Knots");
    EXPECT_TRUE(messages->messages.empty());
}

TEST_F(DataMapTest, ListLineClicks) {
    writeFile("data.dat", kAirports + "\"ODD\",\"KANSAS\",\"C\",\"SKY/Rwy = PARK\",\"" + northOf40(40) +
                              "\",\"100-00-00W\",\"1\",\"8E\",0,0,0,0\r\n");
    startMap();
    plot();
    QListWidget* airports = list("Form18");
    // The runway line of 09/27: "09" to the surface calculations, titled for any list.
    const int runway = listLines(airports).indexOf("  Rwy = 09/27 Rwy - L = 5000 ASPH");
    clickLine(airports, runway);
    EXPECT_TRUE(shown(kSurfaceForm));
    EXPECT_EQ(control<QLineEdit>(kSurfaceForm, "Text5")->text(), "09");
    EXPECT_EQ(control<QLabel>(kSurfaceForm, "Label3")->text(), kSurfaceTitle);
    EXPECT_EQ(shownLine(picture(2)), "  Rwy = 09/27 Rwy - L = 5000 ASPH");

    // The elevation line of a picked airport.
    clickMap(55, 55);
    QListWidget* local = list("Form61");
    clickLine(local, 2);
    EXPECT_EQ(control<QLineEdit>(kSurfaceForm, "Text1")->text(), "2858");
    EXPECT_EQ(shownLine(picture(2)), "    Elevation = 2858");
    // Other lines only show themselves.
    windows().close(kSurfaceForm);
    settle();
    clickLine(local, 0);
    EXPECT_FALSE(windows().isOpen(kSurfaceForm));
    EXPECT_EQ(shownLine(picture(2)), "(N2) - KANSAS - CITY N2");

    // The navigation-aid lists show their lines.
    clickLine(list("Form19"), 4);
    EXPECT_EQ(shownLine(picture(2)), "  Type = NDB  Frequency = 365");
    clickMap(55.5, 49);
    clickLine(list("Form62"), 2);
    EXPECT_EQ(shownLine(picture(2)), "    Type = NDB    Frequency = 365");
    EXPECT_TRUE(messages->messages.empty());

    // A facility name that looks like a broken runway line.
    clickLine(airports, listLines(airports).indexOf("  SKY/Rwy = PARK"));
    EXPECT_EQ(messages->texts(), QStringList{kListSelectionMessage});
    EXPECT_EQ(messages->beeps, 1);

    // With the map closed, a click brings it back unseen to show the line.
    windows().close("Form17");
    settle();
    clickLine(list("Form19"), 2);
    ASSERT_TRUE(windows().isOpen("Form17"));
    EXPECT_FALSE(windows().find("Form17")->isVisible());
    EXPECT_EQ(shownLine(picture(2)), "(NDB1)  City = TOWN KANSAS");
}

} // namespace
} // namespace trelkin::testing
