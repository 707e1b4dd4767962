// The planner's enlargement, magnifier and selected details over a small database along
// 43-30-45.500N from DEP (100W) east to DST (95W), about 250 miles.
//
// Which test reaches which message of the error traps:
//   "Unexpected Error:  Check Input Data or Calculate Parameters before Enlarging"
//       EnlargementTest.EnlargingRefusesWhatItCannotDraw
//   "Unexpected Error: Check Input Data or Calculate Parameters before Magnifying" (titled "Trelkin+")
//       EnlargementTest.MagnifyingRefusesWhatItCannotDraw
//   "Possible List Selection Error" (a details line)
//       EnlargementTest.ABrokenDetailsLineIsTrapped
//   The list clicks of the enlargement beep without a message:
//       EnlargementTest.DetailsThatCannotBeReadOnlyBeep
#include "common/Coordinates.h"
#include "crosscountry/details/Form63.h"
#include "crosscountry/enlargement/Form58.h"
#include "platform/Palette.h"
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

#include <cmath>
#include <functional>
#include <string>

namespace trelkin::testing {
namespace {

constexpr const char* kEnlargeMessage = "Unexpected Error:  Check Input Data or Calculate Parameters before Enlarging";
constexpr const char* kMagnifyMessage = "Unexpected Error: Check Input Data or Calculate Parameters before Magnifying";
constexpr const char* kLatitude = "43-30-45.500N";

std::string airport(const char* id, double west, const char* ids, const char* lengths, const char* surfaces,
                    const char* latitude = kLatitude) {
    return std::string("\"") + id + "\",\"KANSAS\",\"CITY " + id + "\",\"FIELD " + id + "\",\"" + latitude + "\",\"" +
           formatCoordinateText(west, 'W') + "\",\"1500\",\"8E\",\"" + ids + "\",\"" + lengths + "\",\"" + lengths +
           "\",\"" + surfaces + "\"\r\n";
}

std::string navAid(const char* id, const char* type, const char* frequency, double west) {
    return std::string("\"") + id + "\",\"" + type + "\",\"KANSAS\",\"CITY\",\"NAME " + id + "\",\"" + kLatitude +
           "\",\"" + formatCoordinateText(west, 'W') + "\",\"1500\",\"8E\",\"" + frequency + "\"\r\n";
}

// Scratch files of the test's own, with points placed exactly where the edge cases need
// them: the stretch 110 to 170 around a click at 140 with the track width 25.
const char* kPlotAirports = "\"OUT1\",\"1;5000;09/27\",109.99,0,\"8E\",\"1500\"\r\n"
                            "\"EDGE1\",\"1;5000;09/27\",110,0,\"8E\",\"1500\"\r\n"
                            "\"BIG\",\"1;9000;18/36\",130,0,\"0E\",\"1600\"\r\n"
                            "\"SHORT\",\"0;2400;09/27\",140,-5,\"8E\",\"1700\"\r\n"
                            "\"PAVED9\",\"1;9000;09/27\",145,12,\"8E\",\"1800\"\r\n"
                            "\"dirt\",\"0;9000;09/27\",150,0,\"8E\",\"1900\"\r\n"
                            "\"EDGE2\",\"1;5000;09/27\",170,5,\"8E\",\"2000\"\r\n"
                            "\"OUT2\",\"1;5000;09/27\",170.01,0,\"8E\",\"1500\"\r\n";
const char* kPlotNavAids = "\"VTC1\",\"VORTAC\",\"113.1\",111,0,\"0E\"\r\n"
                           "\"VOT1\",\"VOT\",\"108.2\",120,0,\"8E\"\r\n"
                           "\"NDB1\",\"NDB\",\"365\",150,3,\"8E\"\r\n"
                           "\"NOFQ\",\"VOR\",\"\",160,0,\"8E\"\r\n";

class EnlargementTest : public ProgramFixture {
protected:
    EnlargementTest() : ProgramFixture("Form201") {}
    void SetUp() override {
        ProgramFixture::SetUp();
        const HomeAirport departure{"DEP", kLatitude, "100-00-00W", "Central Standard"};
        saveSettings(folder(), prepareSettings(testAircraft("8E"), homeAt(departure, {"10", "250"})));
        writeFile("data.dat", airport("DEP", 100, "1;09/27", "1;5000", "1;ASPH") +
                                  airport("A1", 99, "2;18R/36L;09/27", "2;9000;3000", "2;CONC;TURF") +
                                  airport("DST", 95, "1;09/27", "1;6000", "1;ASPH") +
                                  airport("NTH", 100, "1;18/36", "1;4000", "1;ASPH", "44-30-45.500N"));
        writeFile("nav_1.dat", navAid("AB1", "VOR/DME", "113.1", 99.1) + navAid("AB1", "NDB", "", 99.2));
        start();
        windows().show("Form201");
    }

    PictureBox* picture(const char* form, const char* name = "Picture1") { return control<PictureBox>(form, name); }
    void calculate(const char* to = "DST") {
        box(2)->setText(to);
        control<QPushButton>("Form201", "Command1")->click();
    }
    // The calculation's scratch files replaced by the test's own.
    void calculateWithPlacedPoints() {
        calculate();
        ASSERT_TRUE(messages->messages.empty()) << messages->texts().join("; ").toStdString();
        writeFile("atp.tmp", kPlotAirports);
        writeFile("nav.tmp", kPlotNavAids);
    }
    void clickPlot(double x, double y = 25) { emit picture("Form201")->mouseDown(1, 0, x, y); }
    void clickEnlargement(double x, double y) { emit picture("Form58")->mouseDown(1, 0, x, y); }
    bool visible(const char* form) { return windows().isOpen(form) && windows().find(form)->isVisible(); }
    QString plannerPhase() { return shownLine(picture("Form201", "Picture2")); }
    QString plannerHint() { return shownLine(picture("Form201", "Picture3")); }
};

TEST_F(EnlargementTest, EnlargementShowsTheStretchAroundTheClick) {
    calculateWithPlacedPoints();
    clickPlot(140);
    EXPECT_TRUE(messages->messages.empty()) << messages->texts().join("; ").toStdString();
    ASSERT_TRUE(visible("Form58"));
    EXPECT_EQ(windows().find("Form58")->windowTitle(), "Enlargement of Graphical Track");
    EXPECT_EQ(control<QLineEdit>("Form58", "Text1")->text(), "10");
    EXPECT_EQ(control<QLabel>("Form58", "Label2")->text(), "90 deg");
    EXPECT_EQ(plannerPhase(), "Enlargement Plotted");
    PictureBox* enlarged = picture("Form58");
    EXPECT_EQ(enlarged->scaleLeft(), 110);
    EXPECT_EQ(enlarged->scaleWidth(), 60);
    EXPECT_EQ(enlarged->scaleHeight(), 50);

    // Every airport of the stretch is listed, its ends included, in alphabetical order
    // without regard to case; the one below the minimum runway is listed but not drawn.
    EXPECT_EQ(listLines(list("Form58", "List1")),
              (QStringList{"BIG  1600 msl  Rwy (18/36  9000)", "dirt  1900 msl  Rwy (09/27  9000)",
                           "EDGE1  1500 msl  Rwy (09/27  5000)", "EDGE2  2000 msl  Rwy (09/27  5000)",
                           "PAVED9  1800 msl  Rwy (09/27  9000)", "SHORT  1700 msl  Rwy (09/27  2400)"}));
    const auto plot = callsSinceClear(enlarged);
    for (const char* drawn : {"EDGE1", "EDGE2", "BIG", "dirt", "PAVED9"})
        EXPECT_NE(printedText(plot, drawn), nullptr) << drawn;
    for (const char* left : {"SHORT", "OUT1", "OUT2"}) EXPECT_EQ(printedText(plot, left), nullptr) << left;
    // Labels as on the track plot: beside the circle in cyan, up and left in black from 8000 ft.
    const DrawCall* big = printedText(plot, "BIG");
    EXPECT_EQ(big->x1, 125);
    EXPECT_EQ(big->y1, 20);
    EXPECT_EQ(big->color, paletteColor(0));
    const DrawCall* edge = printedText(plot, "EDGE2");
    EXPECT_EQ(edge->x1, 171.5);
    EXPECT_EQ(edge->y1, 29);
    EXPECT_EQ(edge->color, paletteColor(3));
    EXPECT_EQ(edge->fontSize, 7);

    // Navigation aids: all listed, the VOT and the aid without frequency not drawn; the
    // north tick is 3 units long whichever way it points.
    EXPECT_EQ(listLines(list("Form58", "List2")),
              (QStringList{"NDB1  NDB  365", "NOFQ  VOR  ", "VOT1  VOT  108.2", "VTC1  VORTAC  113.1"}));
    EXPECT_NE(printedText(plot, "NDB1 365"), nullptr);
    EXPECT_NE(printedText(plot, "VTC1 113.1"), nullptr);
    EXPECT_EQ(printedText(plot, "VOT1 108.2"), nullptr);
    EXPECT_EQ(printedText(plot, "NOFQ "), nullptr);
    int ticks = 0;
    for (const DrawCall& c : plot)
        if (c.kind == DrawCall::Kind::Line && c.width == 3 && c.color == paletteColor(15)) {
            ++ticks;
            EXPECT_NEAR(std::hypot(c.x2 - c.x1, c.y2 - c.y1), 3, 1e-9);
        }
    EXPECT_EQ(ticks, 1);

    // Without "Airports" the airport list stays empty and no airport is drawn; the aids'
    // labels are still lettered at size 7.
    control<QCheckBox>("Form201", "Check1")->setChecked(false);
    clickPlot(140);
    EXPECT_TRUE(listLines(list("Form58", "List1")).isEmpty());
    const auto navOnly = callsSinceClear(enlarged);
    EXPECT_EQ(printedText(navOnly, "BIG"), nullptr);
    ASSERT_NE(printedText(navOnly, "NDB1 365"), nullptr);
    EXPECT_EQ(printedText(navOnly, "NDB1 365")->fontSize, 7);
    EXPECT_TRUE(messages->messages.empty());
}

TEST_F(EnlargementTest, EveryEnlargementShowsTheCurrentCourse) {
    calculate();
    clickPlot(60);
    EXPECT_EQ(control<QLabel>("Form58", "Label2")->text(), "90 deg");
    calculate("NTH"); // due north
    clickPlot(30);
    EXPECT_EQ(control<QLabel>("Form58", "Label2")->text(), "360 deg");
    EXPECT_TRUE(messages->messages.empty()) << messages->texts().join("; ").toStdString();
}

TEST_F(EnlargementTest, MagnifierDrawsTheSquareAroundTheClick) {
    calculateWithPlacedPoints();
    clickPlot(140);
    clickEnlargement(150, 25);
    EXPECT_TRUE(messages->messages.empty()) << messages->texts().join("; ").toStdString();
    ASSERT_TRUE(visible("Form59"));
    EXPECT_EQ(windows().find("Form59")->windowTitle(), "Magnify");
    PictureBox* magnified = picture("Form59");
    EXPECT_EQ(magnified->scaleLeft(), 140);
    EXPECT_EQ(magnified->scaleTop(), 15);
    EXPECT_EQ(magnified->scaleWidth(), 20);
    EXPECT_EQ(magnified->scaleHeight(), 20);
    EXPECT_EQ(plannerPhase(), "Magnify Finished");

    // Labels off the circle by its radius (1.28 for 9000 ft): black for a paved runway
    // from 8000 ft, cyan for an unpaved one. PAVED9, 12 units off the course at the
    // clicked distance, is drawn below the visible square.
    const double r = 9000.0 / 5280 * 0.75;
    const auto plot = callsSinceClear(magnified);
    const DrawCall* paved = printedText(plot, "PAVED9");
    ASSERT_NE(paved, nullptr);
    EXPECT_NEAR(paved->x1, 145 - r, 1e-9);
    EXPECT_NEAR(paved->y1, 37 - r, 1e-9);
    EXPECT_EQ(paved->color, paletteColor(0));
    const DrawCall* unpaved = printedText(plot, "dirt");
    ASSERT_NE(unpaved, nullptr);
    EXPECT_NEAR(unpaved->x1, 150 - r, 1e-9);
    EXPECT_NEAR(unpaved->y1, 25 - r, 1e-9);
    EXPECT_EQ(unpaved->color, paletteColor(3));
    for (const char* left : {"SHORT", "BIG", "EDGE2"}) EXPECT_EQ(printedText(plot, left), nullptr) << left;
    EXPECT_NE(printedText(plot, "NDB1 365"), nullptr);

    // The range typed beside the enlargement.
    control<QLineEdit>("Form58", "Text1")->setText("30");
    clickEnlargement(150, 25);
    EXPECT_EQ(magnified->scaleWidth(), 60);
    EXPECT_NE(printedText(callsSinceClear(magnified), "BIG"), nullptr);
}

TEST_F(EnlargementTest, DetailsOfListedPointsAndTheHandOff) {
    calculate();
    clickPlot(60); // the stretch 30 to 90 holds A1 and both AB1 aids
    clickLineStartingWith(list("Form58", "List1"), "A1 ");
    ASSERT_TRUE(visible("Form63"));
    EXPECT_EQ(windows().find("Form63")->windowTitle(), "Selected Details");
    clickLineStartingWith(list("Form58", "List2"), "AB1  NDB"); // a one-word type without frequency
    const QStringList details = listLines(list("Form63"));
    ASSERT_EQ(details.size(), 12);
    EXPECT_EQ(details[0], "(A1)  FIELD A1");
    EXPECT_EQ(details[3], "  Rwy = 18R/36L Rwy - L = 9000 CONC");
    EXPECT_TRUE(details[6].startsWith("Lat =43-30-45.500N Lon =99-00-0W ")) << details[6].toStdString();
    EXPECT_TRUE(details[6].endsWith(" Var =8E Id =A1 (Apt)"));
    EXPECT_EQ(details[7], "(AB1)  NAME AB1");
    EXPECT_EQ(details[9], "  Type = NDB  Frequency = ");
    EXPECT_TRUE(details[11].endsWith(" Id =AB1 (Nav)"));

    // Runway and elevation lines fill the surface calculations and close nothing; other
    // lines only reach the two status strips.
    clickLineStartingWith(list("Form63"), "  Rwy = 18R/36L");
    EXPECT_EQ(control<QLineEdit>("Form38", "Text5")->text(), "18");
    EXPECT_EQ(control<QLabel>("Form38", "Label3")->text(), "Airport Surface Conditions");
    clickLineStartingWith(list("Form63"), "  Elevation = ");
    EXPECT_EQ(control<QLineEdit>("Form38", "Text1")->text(), "1500");
    EXPECT_TRUE(visible("Form38"));
    clickLineStartingWith(list("Form63"), "  CITY A1");
    EXPECT_EQ(plannerHint(), "  CITY A1 KANSAS");
    EXPECT_EQ(shownLine(picture("Form14")), "  CITY A1 KANSAS");
    EXPECT_FALSE(visible("Form14"));
    EXPECT_TRUE(visible("Form63") && visible("Form58"));

    // The first block's last line hands A1 over, whole, with the planner's wind and
    // airspeed; the seconds 45.500 are 75.83 hundredths of a minute.
    clickEnlargement(60, 25);
    ASSERT_TRUE(visible("Form59"));
    clickLineStartingWith(list("Form63"), "Lat =");
    ASSERT_TRUE(visible("Form14"));
    EXPECT_EQ(box("Form14", 13)->text(), "A1 (Apt)");
    EXPECT_EQ(box("Form14", 15)->text(), "8E");
    EXPECT_EQ(box("Form14", 10)->text(), "43");
    EXPECT_EQ(box("Form14", 11)->text(), "30");
    EXPECT_EQ(box("Form14", 12)->text(), "75.8333333333333");
    EXPECT_EQ(box("Form14", 7)->text(), "99");
    EXPECT_TRUE(control<QRadioButton>("Form14", "Option2")->isChecked());
    EXPECT_EQ(box("Form14", 18)->text(), "10");
    EXPECT_EQ(box("Form14", 17)->text(), "250");
    EXPECT_EQ(box("Form14", 16)->text(), "120");
    settle();
    for (const char* closed : {"Form63", "Form58", "Form59"}) EXPECT_FALSE(windows().isOpen(closed)) << closed;
    EXPECT_TRUE(messages->messages.empty()) << messages->texts().join("; ").toStdString();

    // "Track Data": the route plan's lookups now search the track files.
    box("Form14", 13)->setText("ab1");
    control<QPushButton>("Form14", "Command3")->click();
    EXPECT_EQ(box("Form14", 13)->text(), "AB1 (Nav Aid)");
}

TEST_F(EnlargementTest, EnlargingRefusesWhatItCannotDraw) {
    // Scratch files of an earlier run are in the folder before any calculation.
    writeFile("atp.tmp", kPlotAirports);
    writeFile("nav.tmp", kPlotNavAids);
    struct Case {
        const char* what;
        std::function<void()> before;
    };
    auto airports = [this](bool on) { control<QCheckBox>("Form201", "Check1")->setChecked(on); };
    const Case cases[] = {
        {"no calculation in this run", [] {}},
        {"a calculation that failed since",
         [this] {
             calculate();
             calculate("???");
         }},
        {"a pass switched on after the calculation ran without it",
         [&] {
             airports(false);
             calculate();
             airports(true);
         }},
        {"a track width that is not a number",
         [this] {
             calculate();
             box(3)->setText("wide");
         }},
        {"a runway summary that does not read",
         [this] {
             calculate();
             writeFile("atp.tmp", "\"BROKEN\",\"no runway\",140,0,\"8E\",\"1500\"\r\n");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.before();
        clearMessages();
        clickPlot(140);
        EXPECT_EQ(messages->texts(), QStringList{kEnlargeMessage});
        EXPECT_EQ(messages->beeps, 1);
        EXPECT_TRUE(messages->messages.front().style.title.isEmpty());
        EXPECT_EQ(plannerHint(), "Calculate Parameters before Enlarging");
        // Nothing stale is drawn or listed.
        EXPECT_EQ(printedText(callsSinceClear(picture("Form58")), "EDGE1"), nullptr);
        EXPECT_FALSE(listLines(list("Form58", "List1")).contains("EDGE1  1500 msl  Rwy (09/27  5000)"));
        box(3)->setText("25");
    }
}

TEST_F(EnlargementTest, MagnifyingRefusesWhatItCannotDraw) {
    calculateWithPlacedPoints();
    clickPlot(140);
    ASSERT_TRUE(messages->messages.empty());
    struct Case {
        const char* what;
        const char* range;
        bool failedCalculation;
    };
    const Case cases[] = {
        {"a range of 0", "0", false},
        {"a negative range", "-2", false},
        {"a range that is not a number", "ten", false},
        {"a calculation that failed since the enlargement", "10", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.failedCalculation) calculate("???");
        clearMessages();
        control<QLineEdit>("Form58", "Text1")->setText(c.range);
        clickEnlargement(150, 25);
        EXPECT_EQ(messages->texts(), QStringList{kMagnifyMessage});
        EXPECT_EQ(messages->messages.front().style.title, "Trelkin+");
        EXPECT_EQ(messages->beeps, 1);
        EXPECT_NE(plannerPhase(), "Magnify Finished");
        EXPECT_FALSE(visible("Form59"));
    }
}

TEST_F(EnlargementTest, DetailsThatCannotBeReadOnlyBeep) {
    calculate();
    clickPlot(60);
    std::filesystem::remove(folder() / "apt.srt");
    writeFile("nav.srt", "\"AB1\",\"NDB\"\r\n"); // a short record
    clickLineStartingWith(list("Form58", "List1"), "A1 ");
    clickLineStartingWith(list("Form58", "List2"), "AB1  NDB");
    EXPECT_EQ(messages->beeps, 2);
    EXPECT_TRUE(messages->messages.empty());
    EXPECT_FALSE(windows().isOpen("Form63"));
}

TEST_F(EnlargementTest, ABrokenDetailsLineIsTrapped) {
    calculate();
    clickPlot(60);
    clickLineStartingWith(list("Form58", "List1"), "A1 ");
    list("Form63")->addItem("Lat =43 30 45N Lon =099-00-00W                     Var =8E Id =BAD (Apt)");
    clickLineStartingWith(list("Form63"), "Lat =43 30");
    EXPECT_EQ(messages->texts(), QStringList{"Possible List Selection Error"});
    EXPECT_EQ(messages->beeps, 1);
    // Nothing is undone, and the views stay open for another try.
    EXPECT_EQ(box("Form14", 13)->text(), "BAD (Apt)");
    EXPECT_TRUE(windows().isOpen("Form63") && windows().isOpen("Form58"));
}

} // namespace
} // namespace trelkin::testing
