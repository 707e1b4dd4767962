// The cross-country planner window over a small database: airports and navigation aids
// along 40N from DEP (100W) east to DST (95W), 265 miles.
#include "common/Coordinates.h"
#include "common/Settings.h"
#include "crosscountry/planner/Form201.h"
#include "platform/Controls.h"
#include "platform/Palette.h"
#include "platform/PictureBox.h"
#include "platform/StatusStrip.h"
#include "support/DrawnCalls.h"
#include "support/PilotSettings.h"
#include "support/ProgramFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace trelkin::testing {
namespace {

// Miles along 40N per degree of longitude, as the route's same-parallel case counts them.
const double kMilesPerDegree = 3963 * 3.14159265358979323846 / 180 * std::cos(40 * 3.14159265358979323846 / 180);

std::string airport(const char* id, double west, const char* runway, const char* length, const char* surface) {
    return std::string("\"") + id + "\",\"KANSAS\",\"CITY " + id + "\",\"FIELD " + id + "\",\"" +
           formatCoordinateText(40, 'N') + "\",\"" + formatCoordinateText(west, 'W') + "\",\"1500\",\"8E\",\"1;" +
           runway + "\",\"1;" + length + "\",\"1;75\",\"1;" + surface + "\"\r\n";
}

std::string navAid(const char* id, const char* type, const char* frequency, double west) {
    return std::string("\"") + id + "\",\"" + type + "\",\"KANSAS\",\"CITY\",\"NAME\",\"" +
           formatCoordinateText(40, 'N') + "\",\"" + formatCoordinateText(west, 'W') + "\",\"1500\",\"8E\",\"" +
           frequency + "\"\r\n";
}

struct Drawn {
    DrawCall::Kind kind;
    double x, y;
    QString text;
};

class PlannerTest : public ProgramFixture {
protected:
    PlannerTest() : ProgramFixture("Form201") {}
    void SetUp() override {
        ProgramFixture::SetUp();
        savePreferences();
        writeFile("data.dat", airport("DEP", 100, "09/27", "5000", "ASPH") +        // 0
                                  airport("A1", 99, "18/36", "9000", "CONC") +      // 53
                                  airport("ALL", 98.7, "ALL/WAY", "3000", "ASPH") + // 69
                                  airport("SHORT", 98.6, "09/27", "2499", "TURF") + // 74
                                  airport("GAS", 97.2, "09/27", "4000", "ASPH") +   // 148
                                  airport("DST", 95, "09/27", "6000", "ASPH"));     // 265
        writeFile("nav_1.dat", navAid("NDB1", "NDB", "365", 99.5) +                 // 26
                                   navAid("VOT1", "VOT", "108.2", 98.5) +           // 79
                                   navAid("VTC1", "VORTAC", "113.1", 98.3) +        // 90
                                   navAid("FAN1", "FAN", "", 98.2));                // 95
        start();
        windows().show("Form201");
    }

    void savePreferences(int units = 0, const char* totalFuel = "40") {
        savePlannerSettings(folder(), units, totalFuel);
    }

    QString label(int n) { return control<QLabel>("Form201", QString("Label%1").arg(n))->text(); }
    QCheckBox* check(int n) { return control<QCheckBox>("Form201", QString("Check%1").arg(n)); }
    PictureBox* picture(int n, const char* form = "Form201") {
        return control<PictureBox>(form, QString("Picture%1").arg(n));
    }
    QScrollBar* scrollBar() { return control<QScrollBar>("Form201", "HScroll1"); }
    void calculate(const char* to = "DST") {
        box(2)->setText(to);
        control<QPushButton>("Form201", "Command1")->click();
    }
    QStringList lines(const char* form) { return listLines(list(form)); }
};

TEST_F(PlannerTest, LoadStepTakesThePreferences) {
    const std::vector<std::pair<int, const char*>> expected = {
        {1, "DEP"}, {2, "???"}, {3, "25"}, {4, "0"}, {5, "270"}, {6, "120"}, {7, "8"}, {8, "40"}, {9, "2500"}};
    for (auto [n, text] : expected) EXPECT_EQ(box(n)->text(), text) << n;
    for (int n = 1; n <= 4; ++n) EXPECT_TRUE(check(n)->isChecked()) << n;
    EXPECT_EQ(label(9), "Airspeed (mph)");
    EXPECT_EQ(scrollBar()->value(), 200);
    const auto notices = callsOfKind(picture(1), DrawCall::Kind::Print);
    ASSERT_EQ(notices.size(), 8u); // five empty lines, then three notices
    EXPECT_EQ(notices[5].text, "No Controlled Airspace Information Provided");
    EXPECT_EQ(notices[7].text, "Always Consult Latest Charts For Navigational Information");
    EXPECT_EQ(notices[5].color, paletteColor(4));
    EXPECT_GT(notices[6].x1, notices[5].x1); // centred: the shorter line starts further right
    EXPECT_TRUE(messages->messages.empty());
}

TEST_F(PlannerTest, LoadStepWithoutAProfileKeepsEmptyBoxes) {
    windows().close("Form201");
    settle();
    std::filesystem::remove(folder() / "crft.dat");
    windows().show("Form201");
    EXPECT_EQ(messages->texts(), QStringList{"Unexpected error; Check crft.dat file"});
    EXPECT_EQ(messages->beeps, 1);
    EXPECT_EQ(box(9)->text(), "2500");
    EXPECT_EQ(box(3)->text(), "");
    EXPECT_FALSE(check(1)->isChecked());
}

TEST_F(PlannerTest, CalculationFindsTheCorridorAndAnalysesTheFuel) {
    calculate(" dst ");
    EXPECT_TRUE(messages->messages.empty()) << messages->texts().join("; ").toStdString();
    EXPECT_EQ(label(17), "90 deg");
    EXPECT_EQ(label(20), "265 Miles");
    EXPECT_EQ(label(21), "120 mph");
    EXPECT_EQ(label(22), "132 min");
    EXPECT_FALSE(control<ImageBox>("Form201", "Image1")->isVisible());
    EXPECT_EQ(printedTexts(picture(2)), QStringList({"Identifier", "Airports", "Nav Aids",
                                                     "Wind Correction Calculation", "Fuel Analysis", "Done"}));

    // Every airport, the one with a runway below the minimum too, is in the track files.
    EXPECT_EQ(readFile("apt.trk").substr(0, 6), "\"DEP\",");
    for (const char* id : {"A1", "ALL", "SHORT", "GAS", "DST"})
        EXPECT_NE(readFile("atp.tmp").find(std::string("\"") + id + "\""), std::string::npos) << id;
    EXPECT_NE(readFile("nav.srt").find("\"VOT1\""), std::string::npos);

    // The first plot: the course line, plain circles for the first 150 units, the VOR
    // family as open circles, nothing for the VOT.
    const auto plot = callsSinceClear(picture(1));
    ASSERT_FALSE(plot.empty());
    EXPECT_EQ(plot.front().kind, DrawCall::Kind::Line);
    EXPECT_EQ(plot.front().x1, 1);
    EXPECT_EQ(plot.front().y1, 25);
    EXPECT_EQ(plot.front().x2, 150);
    ASSERT_NE(printedText(plot, "DEP"), nullptr);
    const DrawCall* gas = printedText(plot, "GAS");
    ASSERT_NE(gas, nullptr);
    EXPECT_NEAR(gas->x1, 2.8 * kMilesPerDegree + 1.5, 1e-6);
    EXPECT_EQ(gas->color, paletteColor(3));
    EXPECT_NE(printedText(plot, "NDB1 365"), nullptr);
    EXPECT_NE(printedText(plot, "VTC1 113.1"), nullptr);
    EXPECT_EQ(printedText(plot, "VOT1 108.2"), nullptr);
    EXPECT_NE(printedText(plot, "FAN1 "), nullptr);

    // Fuel: 265 miles at 120 mph take 132.5 minutes and 17.7 gallons of 40; an hour of
    // reserve is reached after 480 miles.
    ASSERT_TRUE(windows().find("Form204")->isVisible());
    EXPECT_EQ(box("Form204", 1)->text(), "17.7");
    EXPECT_EQ(box("Form204", 2)->text(), "480");
    EXPECT_EQ(box("Form204", 3)->text(), "0");
    EXPECT_EQ(lines("Form204"), QStringList{"No Stops Needed"});
    const auto gauge = callsOfKind(picture(1, "Form204"), DrawCall::Kind::Line);
    ASSERT_EQ(gauge.size(), 1u);
    EXPECT_NEAR(gauge[0].y1, 100 * (5 * kMilesPerDegree / 120 * 8 / 40), 1e-6);
    EXPECT_EQ(gauge[0].y2, 100);
    EXPECT_EQ(gauge[0].width, 25);
}

TEST_F(PlannerTest, NauticalUnits) {
    windows().close("Form201");
    settle();
    savePreferences(1);
    windows().show("Form201");
    EXPECT_EQ(label(9), "Airspeed (kts)");
    box(4)->setText("20"); // knots stay knots: a 20-knot tail wind
    calculate();
    EXPECT_EQ(label(20), "230 Knots"); // 265 statute miles
    EXPECT_EQ(label(21), "140 kts");
    // The read-out takes the ground speed back from its caption: 20 nautical miles at
    // 140 knots are 8.6 minutes, at 8 gallons an hour 1.1 gallons.
    emit picture(1)->mouseMove(0, 0, 16, 13);
    EXPECT_EQ(shownLine(picture(2)), "Dx = 20 Knots");
    EXPECT_EQ(shownLine(picture(3)), " Cruise Time = 0 hr 9 min  Cruise Fuel = 1.1 gals");
}

TEST_F(PlannerTest, ARouteToTheDepartureItself) {
    calculate("DEP");
    EXPECT_TRUE(messages->messages.empty()) << messages->texts().join("; ").toStdString();
    EXPECT_EQ(label(20), "0 Miles");
    EXPECT_EQ(label(22), "0 min");
    EXPECT_EQ(readFile("atp.tmp"), "\"DEP\",\"1;5000;09/27\",0,0,\"8E\",\"1500\"\r\n");
    EXPECT_EQ(box("Form204", 1)->text(), "0");
    EXPECT_EQ(box("Form204", 3)->text(), "0");
    EXPECT_EQ(lines("Form204"), QStringList{"No Stops Needed"});
}

TEST_F(PlannerTest, GaugeShowsTheFuelLeftOnArrival) {
    struct Case {
        const char* to;
        const char* totalFuel;
        std::vector<double> barFrom; // none: the gauge stays empty
    };
    const Case cases[] = {
        {"A1", "100", {5}}, // 3.5 % of the tank: the bar stops at 95 % of the height
        {"DST", "10", {}},  // 17.7 gallons from a 10-gallon tank
        {"A1", "40", {100 * (kMilesPerDegree / 120 * 8 / 40)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.to) + " with " + c.totalFuel);
        box(8)->setText(c.totalFuel);
        calculate(c.to);
        std::vector<double> bar;
        for (const DrawCall& call : callsSinceClear(picture(1, "Form204"))) bar.push_back(call.y1);
        ASSERT_EQ(bar.size(), c.barFrom.size());
        if (!bar.empty()) { EXPECT_NEAR(bar[0], c.barFrom[0], 1e-9); }
    }
}

TEST_F(PlannerTest, EndPointsThatAreNotFound) {
    struct Case {
        const char* from;
        const char* to;
        const char* message;
        const char* strip;
    };
    const Case cases[] = {
        {"DEP", "???", "To Airport Identifier Not Found", "To Airport ID Not in Data Base"},
        {"XXX", "YYY", "To Airport Identifier Not Found", "To Airport ID Not in Data Base"},
        {"XXX", "DST", "From Airport Identifier Not Found", "From Airport ID Not in Data Base"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        messages->messages.clear();
        box(1)->setText(c.from);
        calculate(c.to);
        EXPECT_EQ(messages->texts(), QStringList{c.message});
        EXPECT_EQ(shownLine(picture(3)), c.strip);
    }
    EXPECT_EQ(messages->beeps, 0);
    EXPECT_FALSE(fileExists("atp.tmp"));
}

TEST_F(PlannerTest, InputsThatStopTheCalculation) {
    struct Case {
        const char* what;
        int box;
        const char* value;
        const char* message;
        bool filesWritten;
    };
    const Case cases[] = {
        {"a corridor without width", 3, "0", "Track Width Must Be Greater Than Zero", false},
        {"a negative width", 3, "-5", "Track Width Must Be Greater Than Zero", false},
        {"a width that is not a number", 3, "wide", "Possible Input Error: Please Check Input Values", false},
        {"an airspeed that is not a number", 6, "fast", "Possible Input Error: Please Check Input Values", true},
        {"no airspeed", 6, "0", "Possible Input Error: Please Check Input Values", true},
        {"a head wind stronger than the airspeed", 4, "150", "Ground Speed Zero or Less: Head Wind Exceeds Airspeed",
         true},
        {"no fuel flow", 7, "0", "Possible Input Error: Please Check Input Values", true},
        {"an hour of fuel exactly", 8, "8", "Total Fuel Must Exceed One Hour of Fuel Flow", true},
        {"less than an hour of fuel", 8, "5", "Total Fuel Must Exceed One Hour of Fuel Flow", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* file : {"atp.tmp", "nav.tmp"}) std::filesystem::remove(folder() / file);
        windows().close("Form201");
        windows().close("Form204");
        settle();
        windows().show("Form201");
        messages->messages.clear();
        box(5)->setText("90"); // any wind blows straight down the east-bound track
        box(c.box)->setText(c.value);
        calculate();
        EXPECT_EQ(messages->texts(), QStringList{c.message});
        EXPECT_EQ(fileExists("atp.tmp"), c.filesWritten);
        EXPECT_EQ(fileExists("nav.tmp"), c.filesWritten);
    }
    // Nothing negative is shown, and nothing of the calculation before stays: no range or
    // count of stops without an hour's fuel, no ground speed or time for a head wind that
    // stops the aircraft.
    box(8)->setText("40");
    calculate();
    ASSERT_EQ(box("Form204", 2)->text(), "480");
    box(8)->setText("5");
    calculate();
    EXPECT_EQ(box("Form204", 2)->text(), "");
    EXPECT_EQ(box("Form204", 3)->text(), "");
    EXPECT_TRUE(lines("Form204").isEmpty());
    EXPECT_TRUE(callsSinceClear(picture(1, "Form204")).empty()); // no gauge
    box(8)->setText("40");
    box(4)->setText("0");
    calculate();
    ASSERT_EQ(label(21), "120 mph");
    box(4)->setText("150");
    calculate();
    EXPECT_EQ(label(21), "");
    EXPECT_EQ(label(22), "");
}

TEST_F(PlannerTest, ARefusedCalculationLeavesNothingOfTheRouteBefore) {
    const struct {
        const char* what;
        int box;
        const char* value;
        const char* message;
    } cases[] = {
        {"a head wind stronger than the airspeed", 4, "150", "Ground Speed Zero or Less: Head Wind Exceeds Airspeed"},
        {"no fuel flow", 7, "0", "Possible Input Error: Please Check Input Values"},
        {"a corridor without width", 3, "0", "Track Width Must Be Greater Than Zero"},
    };
    box(5)->setText("90"); // any wind blows straight down the east-bound track
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString kept = box(c.box)->text();
        box(8)->setText("20"); // a stop on the way to DST, listed in the fuel window
        calculate("DST");
        ASSERT_EQ(box("Form204", 3)->text(), "1");
        ASSERT_FALSE(callsSinceClear(picture(1, "Form204")).empty());

        messages->messages.clear();
        box(c.box)->setText(c.value);
        calculate("A1");
        EXPECT_EQ(messages->texts(), QStringList{c.message});
        for (int n : {1, 2, 3}) EXPECT_EQ(box("Form204", n)->text(), "") << n;
        EXPECT_TRUE(callsSinceClear(picture(1, "Form204")).empty()); // no gauge
        EXPECT_TRUE(lines("Form204").isEmpty());

        // Moving the map never draws the route to DST again: GAS, 148 miles along it.
        picture(1)->clearCalls();
        scrollBar()->setValue(scrollBar()->value() == 175 ? 150 : 175);
        EXPECT_EQ(printedText(picture(1)->calls(), "GAS"), nullptr);
        box(c.box)->setText(kept);
    }

    // The end points are looked up before the width is read.
    messages->messages.clear();
    box(3)->setText("0");
    calculate("???");
    EXPECT_EQ(messages->texts(), QStringList{"To Airport Identifier Not Found"});
}

TEST_F(PlannerTest, RefuellingStopsAndTheirCandidates) {
    // 20 gallons: 12 above the hour's reserve, 1.5 hours or 180 miles; 265 miles take one
    // stop, made between 120 and 198 miles: GAS at 148.
    box(8)->setText("20");
    calculate();
    EXPECT_EQ(box("Form204", 2)->text(), "180");
    EXPECT_EQ(box("Form204", 3)->text(), "1");
    const QStringList candidates = lines("Form204");
    ASSERT_EQ(candidates.size(), 1);
    EXPECT_TRUE(candidates[0].startsWith("1 GAS  Dist = 148.")) << candidates[0].toStdString();
    EXPECT_TRUE(candidates[0].endsWith("  KANSAS  CITY GAS  FIELD GAS"));

    // A click on a candidate shows it in the planner's and the route plan's strips.
    auto* list = control<QListWidget>("Form204", "List1");
    list->setCurrentRow(0);
    emit list->itemClicked(list->item(0));
    EXPECT_EQ(shownLine(picture(3)), candidates[0]);
    EXPECT_EQ(shownLine(picture(1, "Form14")), candidates[0]);

    // A tank a hair above the hour's reserve makes thousands of overlapping stop windows:
    // the list stops at its limit instead of hanging the window.
    box(8)->setText("8.0001");
    calculate();
    const QStringList crowded = lines("Form204");
    EXPECT_EQ(crowded.size(), 5001);
    EXPECT_EQ(crowded.last(), "...");

    // Without the airport pass there are no candidates to list.
    box(8)->setText("20");
    check(1)->setChecked(false);
    calculate();
    EXPECT_EQ(box("Form204", 3)->text(), "1");
    EXPECT_TRUE(lines("Form204").isEmpty());
}

TEST_F(PlannerTest, ScrollingBeforeACalculationNeverDrawsScratchFilesOfAnEarlierRun) {
    writeFile("atp.tmp", "\"OLD\",\"1;5000;09/27\",150,0,\"8E\",\"1500\"\r\n");
    writeFile("nav.tmp", "\"OLDN\",\"NDB\",\"300\",150,0,\"8E\"\r\n");
    scrollBar()->setValue(175);
    EXPECT_EQ(messages->texts(), QStringList{"Unexpected Error:  Check Input Data or Recalculate Parameters"});
    EXPECT_EQ(messages->beeps, 1);
    EXPECT_EQ(shownLine(picture(3)), "Calculate Parameters before Moving Map Scroll Bar");
    EXPECT_EQ(scrollBar()->maximum(), 200);
    EXPECT_EQ(printedText(picture(1)->calls(), "OLD"), nullptr);
    EXPECT_FALSE(windows().isOpen("Form14"));
}

TEST_F(PlannerTest, ScrollViewDrawsTheWindowAlongTheTrack) {
    calculate();
    picture(1)->clearCalls();
    scrollBar()->setValue(100); // 0 to 100 along the track
    EXPECT_TRUE(messages->messages.empty()) << messages->texts().join("; ").toStdString();
    EXPECT_EQ(scrollBar()->maximum(), 350); // the next multiple of 25 above 1.3 x 265
    EXPECT_EQ(shownLine(picture(2)), "Range Plotted");
    EXPECT_EQ(picture(1)->scaleLeft(), 0);
    EXPECT_EQ(picture(1)->scaleWidth(), 100);
    EXPECT_EQ(picture(1)->scaleHeight(), 50);

    const auto plot = callsSinceClear(picture(1));
    // The dashed course line (drawn solid at the plot's pen width 2) and the distance ticks.
    EXPECT_EQ(plot.front().kind, DrawCall::Kind::Line);
    EXPECT_EQ(plot.front().style, LineStyle::Dash);
    EXPECT_EQ(plot.front().color, paletteColor(1));
    for (const char* tick : {" 0", " 25", " 50", " 75", " 100"}) EXPECT_NE(printedText(plot, tick), nullptr) << tick;

    // Airports: a paved runway from 8000 ft white with a black label up and left; the
    // runway below the minimum left out; a designation without a heading drawn without
    // its bar, and the plot goes on after it.
    const DrawCall* a1 = printedText(plot, "A1");
    ASSERT_NE(a1, nullptr);
    EXPECT_EQ(a1->color, paletteColor(0));
    EXPECT_NEAR(a1->x1, kMilesPerDegree - 5, 1e-6);
    EXPECT_EQ(printedText(plot, "SHORT"), nullptr);
    const auto all = std::find_if(plot.begin(), plot.end(), [](const DrawCall& c) { return c.text == "ALL"; });
    ASSERT_NE(all, plot.end());
    EXPECT_EQ(std::prev(all)->kind, DrawCall::Kind::Circle); // the circle, then straight to the label
    EXPECT_EQ(std::prev(all)->fillColor, paletteColor(3));
    // Navigation aids: labels with the exclusive-or pen; the VOT not at all.
    const DrawCall* ndb = printedText(plot, "NDB1 365");
    ASSERT_NE(ndb, nullptr);
    EXPECT_TRUE(ndb->xorPen);
    EXPECT_NE(printedText(plot, "VTC1 113.1"), nullptr);
    EXPECT_EQ(printedText(plot, "VOT1 108.2"), nullptr);
    EXPECT_FALSE(printedText(plot, "DST"));

    // The course function hands the planner's airspeed and wind to the route plan.
    ASSERT_TRUE(windows().isOpen("Form14"));
    EXPECT_TRUE(windows().find("Form14")->isVisible());
    EXPECT_TRUE(control<QRadioButton>("Form14", "Option2")->isChecked());
    EXPECT_EQ(box("Form14", 16)->text(), "120");
    EXPECT_EQ(box("Form14", 17)->text(), "270");
    EXPECT_EQ(box("Form14", 18)->text(), "0");

    // A lower minimum draws the short runway at the next change.
    box(9)->setText("2499");
    scrollBar()->setValue(125);
    EXPECT_NE(printedText(callsSinceClear(picture(1)), "SHORT"), nullptr);

    // Without the course function the route plan is left alone.
    windows().close("Form14");
    settle();
    check(4)->setChecked(false);
    scrollBar()->setValue(150);
    EXPECT_FALSE(windows().isOpen("Form14"));
    EXPECT_EQ(shownLine(picture(2)), "Range Plotted");
}

TEST_F(PlannerTest, ThePositionClampedByTheNewMaximumRedrawsOnce) {
    calculate();
    picture(1)->clearCalls();
    scrollBar()->setValue(3000); // the new maximum of 350 moves it back, reporting a change again
    EXPECT_EQ(scrollBar()->value(), 350);
    EXPECT_EQ(callsOfKind(picture(1), DrawCall::Kind::Cls).size(), 1u);
    EXPECT_EQ(picture(1)->scaleLeft(), 250);
    EXPECT_TRUE(messages->messages.empty());
}

TEST_F(PlannerTest, PassesSwitchedOffAreNotDrawnFromOlderFiles) {
    calculate();
    check(1)->setChecked(false);
    calculate();
    check(1)->setChecked(true); // atp.tmp now belongs to the earlier calculation
    scrollBar()->setValue(100);
    const auto plot = callsSinceClear(picture(1));
    EXPECT_EQ(printedText(plot, "A1"), nullptr);
    EXPECT_NE(printedText(plot, "NDB1 365"), nullptr);
}

TEST_F(PlannerTest, PointerReadOut) {
    control<QLabel>("Form201", "Label21")->setText("100 mph");
    struct Case {
        double x, y;
        const char* groundSpeed;
        const char* distance;
        const char* timeAndFuel;
    };
    const Case cases[] = {
        {16, 13, "100 mph", "Dx = 20 Miles", " Cruise Time = 0 hr 12 min  Cruise Fuel = 1.6 gals"},
        {199.9, 25, "100 mph", "Dx = 200 Miles", " Cruise Time = 1 hr 60 min  Cruise Fuel = 16 gals"},
        {16, 37, "", "Dx = 20 Miles", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        control<QLabel>("Form201", "Label21")->setText(c.groundSpeed);
        emit picture(1)->mouseMove(0, 0, c.x, c.y);
        EXPECT_EQ(shownLine(picture(2)), c.distance);
        EXPECT_EQ(shownLine(picture(3)), c.timeAndFuel);
        EXPECT_EQ(shownLine(picture(1, "Form14")), QString(c.distance) + "  " + c.timeAndFuel);
    }
    EXPECT_FALSE(windows().find("Form14")->isVisible());

    // A ground speed of 0 ends the read-out silently.
    control<QLabel>("Form201", "Label21")->setText("0 mph");
    emit picture(1)->mouseMove(0, 0, 16, 13);
    EXPECT_EQ(shownLine(picture(2)), "");
    EXPECT_TRUE(messages->messages.empty());
}

TEST_F(PlannerTest, TheRoutePlansTrackDataReadsTheTrackFiles) {
    calculate();
    scrollBar()->setValue(100); // the course function selects "Track Data"
    box("Form14", 13)->setText("gas");
    control<QPushButton>("Form14", "Command2")->click();
    EXPECT_EQ(box("Form14", 13)->text(), "GAS (Apt)");
    EXPECT_EQ(box("Form14", 7)->text(), "97");
    box("Form14", 13)->setText("VTC1");
    control<QPushButton>("Form14", "Command3")->click();
    EXPECT_EQ(box("Form14", 13)->text(), "VTC1 (Nav Aid)");
    EXPECT_TRUE(messages->messages.empty()) << messages->texts().join("; ").toStdString();
}

TEST_F(PlannerTest, HelpAndTheHintThatClosesItself) {
    windows().find("Form201")->findChild<QAction*>("cpphelp")->trigger();
    ASSERT_TRUE(windows().isOpen("Form53"));
    EXPECT_EQ(windows().find("Form53")->windowTitle(), "Help - Flight Track");
    windows().find("Form53")->findChild<QAction*>("sls")->trigger();
    ASSERT_TRUE(windows().isOpen("Form46"));
    EXPECT_TRUE(windows().find("Form46")->isVisible());
    EXPECT_EQ(control<QLabel>("Form46", "Label1")->text(),
              "NOTE:  The State Limted Search limits the search and plotting to the departure State.");
    timers->advance(4999);
    EXPECT_TRUE(windows().isOpen("Form46"));
    timers->advance(1);
    settle();
    EXPECT_FALSE(windows().isOpen("Form46"));
    // Shown again by the next click, and gone again 5 seconds later.
    windows().find("Form53")->findChild<QAction*>("sls")->trigger();
    EXPECT_TRUE(windows().isOpen("Form46"));
    timers->advance(5000);
    settle();
    EXPECT_FALSE(windows().isOpen("Form46"));
}

} // namespace
} // namespace trelkin::testing
