// The enlargement on the shipped database: a planner run from Boise (BOI) to Salt Lake
// City (SLC), about 290 miles south-east along the Snake River plain, a click on the
// track plot 110 miles out, the enlargement's lists checked against a great-circle
// corridor computed by the test, then Twin Falls (TWF) taken from the list through its
// details into the route plan, which computes the leg to it.
#include "common/ItemLine.h"
#include "common/NavDatabase.h"
#include "common/Settings.h"
#include "crosscountry/planner/TrackFiles.h"
#include "crosscountry/routeplan/Form14.h"
#include "platform/PictureBox.h"
#include "support/DrawnCalls.h"
#include "support/GreatCircle.h"
#include "support/PilotSettings.h"
#include "support/ProgramFixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>
#include <map>
#include <set>
#include <string>

namespace trelkin::testing {
namespace {

constexpr double kClick = 110;

class EnlargementShippedDataTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        copyShippedFile("data.dat");
        copyShippedFile("nav_1.dat");
        HomeLocation home = homeAt(kBoise, {"15", "300"});
        home.aircraftId = "N4512K";
        saveSettings(folder(), prepareSettings(testAircraft("13E"), home));
        start();
    }

    QStringList lines(const char* form, const char* list) { return listLines(control<QListWidget>(form, list)); }
    void pick(const char* form, const char* list, const QString& start) {
        clickLineStartingWith(control<QListWidget>(form, list), start);
    }
};

// Whether a point surely lies in the enlarged stretch of the corridor, surely not, or is
// too near an edge to judge.
std::optional<bool> inStretch(const Corridor& corridor, const Reference& r, double from, double to) {
    const auto kept = corridor.kept(r);
    if (kept == false || r.along < from - kTolerance || r.along > to + kTolerance) return false;
    if (kept == true && r.along > from + kTolerance && r.along < to - kTolerance) return true;
    return std::nullopt;
}

TEST_F(EnlargementShippedDataTest, BoiseToSaltLakeCityThroughTheEnlargementToTheRoutePlan) {
    const auto airports = airportsById(folder() / "data.dat");
    const Corridor corridor(positionOf(airports.at("BOI")), positionOf(airports.at("SLC")));

    windows().show("Form201");
    control<QCheckBox>("Form201", "Check3")->setChecked(false); // Salt Lake City is in Utah
    control<QLineEdit>("Form201", "Text2")->setText("SLC");
    control<QPushButton>("Form201", "Command1")->click();
    ASSERT_TRUE(messages->messages.empty()) << messages->texts().join("; ").toStdString();

    // A click on the first plot, 110 miles out: the stretch from 80 to 140 miles.
    emit control<PictureBox>("Form201", "Picture1")->mouseDown(1, 0, kClick, 10);
    ASSERT_TRUE(messages->messages.empty()) << messages->texts().join("; ").toStdString();
    ASSERT_TRUE(windows().find("Form58")->isVisible());
    EXPECT_EQ(control<QLabel>("Form58", "Label2")->text(), control<QLabel>("Form201", "Label17")->text());
    const double from = kClick - 30, to = kClick + 30;

    // Airports: every one surely in the stretch with a runway count is listed, none surely
    // outside it is.
    std::set<std::string> listed;
    for (const QString& line : lines("Form58", "List1")) listed.insert(line.section(' ', 0, 0).toStdString());
    int surelyIn = 0;
    for (const auto& [id, airport] : airports) {
        const auto expected = inStretch(corridor, corridor.place(positionOf(airport)), from, to);
        if (!expected) continue;
        const bool counted = planner::hasRunwayCount(airport);
        EXPECT_EQ(listed.count(id) == 1, *expected && counted) << id;
        surelyIn += *expected && counted;
    }
    EXPECT_GE(surelyIn, 5);
    for (const char* id : {"TWF", "JER"}) EXPECT_EQ(listed.count(id), 1u) << id;
    // Sorted as the pilot reads them, without regard to case.
    const QStringList airportLines = lines("Form58", "List1");
    for (qsizetype i = 1; i < airportLines.size(); ++i)
        EXPECT_LE(QString::compare(airportLines[i - 1], airportLines[i], Qt::CaseInsensitive), 0);

    // Navigation aids, told apart by their whole line; every type is listed.
    std::multiset<std::string> navLines;
    for (const QString& line : lines("Form58", "List2")) navLines.insert(line.toStdString());
    std::map<std::string, std::vector<std::optional<bool>>> expectedNav;
    for (auto reader = RecordReader<NavAidRecord>::fromFile(folder() / "nav_1.dat"); !reader.atEnd();) {
        const NavAidRecord n = reader.next();
        expectedNav[n.identifier + "  " + n.facilityType + "  " + n.frequency].push_back(
            inStretch(corridor, corridor.place(positionOf(n)), from, to));
    }
    int navAidsIn = 0;
    for (const auto& [line, judged] : expectedNav) {
        const auto surely = std::count(judged.begin(), judged.end(), std::optional<bool>(true));
        const auto maybe = std::count(judged.begin(), judged.end(), std::nullopt);
        const auto count = static_cast<long>(navLines.count(line));
        EXPECT_GE(count, surely) << line;
        EXPECT_LE(count, surely + maybe) << line;
        navAidsIn += static_cast<int>(surely);
    }
    EXPECT_GE(navAidsIn, 1);

    // The symbols are those of the track plot: Twin Falls, paved and 8704 ft long, gets the
    // white circle and its label up and left in black.
    const auto plot = callsSinceClear(control<PictureBox>("Form58", "Picture1"));
    const DrawCall* twinFalls = printedText(plot, "TWF");
    ASSERT_NE(twinFalls, nullptr);
    EXPECT_EQ(twinFalls->color, QColor(Qt::black));

    // The magnifier around Twin Falls.
    const auto twf = corridor.place(positionOf(airports.at("TWF")));
    emit control<PictureBox>("Form58", "Picture1")->mouseDown(1, 0, twf.along, 25 - twf.across);
    ASSERT_TRUE(messages->messages.empty()) << messages->texts().join("; ").toStdString();
    EXPECT_NE(printedText(callsSinceClear(control<PictureBox>("Form59", "Picture1")), "TWF"), nullptr);

    // Its details: course and distance from Boise as the test's own great circle has them.
    pick("Form58", "List1", "TWF ");
    const QStringList details = lines("Form63", "List1");
    ASSERT_EQ(details.size(), 7);
    EXPECT_EQ(details[0], "(TWF)  JOSLIN FIELD MAGIC VALLEY REGIONAL AIRPORT");
    EXPECT_EQ(details[1], "  TWIN FALLS IDAHO");
    EXPECT_EQ(details[2], "  Elevation = 4154");
    EXPECT_EQ(details[3], "  Rwy = 08/26 Rwy - L = 8704 ASPH");
    EXPECT_EQ(details[4], "  Rwy = 12/30 Rwy - L = 3224 ASPH");
    const QStringList course = details[5].simplified().split(' ');
    ASSERT_EQ(course.size(), 9); // Tc = x Dist = y Var = 12E
    const Position boise = positionOf(airports.at("BOI")), twinFallsAt = positionOf(airports.at("TWF"));
    const double referenceCourse = std::fmod(bearing(boise, twinFallsAt) * 180 / kPi + 360, 360);
    const double referenceDistance = centralAngle(boise, twinFallsAt) * kEarthRadius;
    EXPECT_NEAR(course[2].toDouble(), referenceCourse, 1);
    EXPECT_NEAR(course[5].toDouble(), referenceDistance, referenceDistance * 0.003);
    EXPECT_EQ(details[6], "Lat =42-28-54.4800N Lon =114-29-16.796W                     Var =12E Id =TWF (Apt)");

    // The hand-off, then the route plan's leg from Boise to that point.
    pick("Form63", "List1", "Lat =");
    settle();
    for (const char* closed : {"Form63", "Form58", "Form59"}) EXPECT_FALSE(windows().isOpen(closed)) << closed;
    ASSERT_TRUE(windows().find("Form14")->isVisible());
    EXPECT_TRUE(control<QRadioButton>("Form14", "Option2")->isChecked());
    auto routeBox = [&](int n) { return control<QLineEdit>("Form14", QString("Text%1").arg(n))->text(); };
    EXPECT_EQ(routeBox(13), "TWF (Apt)");
    EXPECT_EQ(routeBox(10), "42");
    EXPECT_EQ(routeBox(11), "28");
    EXPECT_EQ(routeBox(12), "90.8");
    EXPECT_EQ(routeBox(7), "114");
    EXPECT_EQ(routeBox(8), "29");
    EXPECT_EQ(routeBox(9), "27.9933333333333");
    EXPECT_EQ(routeBox(18), "15");
    EXPECT_EQ(routeBox(17), "300");
    EXPECT_EQ(routeBox(16), "120");
    control<QPushButton>("Form14", "Command1")->click();
    ASSERT_TRUE(messages->messages.empty()) << messages->texts().join("; ").toStdString();
    const QStringList leg = lines("Form14", "List1");
    ASSERT_GE(leg.size(), 10);
    EXPECT_EQ(leg[0], "BOI to TWF (Apt)");
    EXPECT_NEAR(leg[1].section('=', 1).toDouble(), referenceCourse, 1);
    EXPECT_NEAR(leg[2].section('=', 1).toDouble(), referenceDistance, referenceDistance * 0.003 + 0.5);
    EXPECT_EQ(leg[3], "     Magnetic Variation = 12E");
    EXPECT_EQ(leg[8], "END OF LEG DATA");
    ASSERT_TRUE(windows().form<Form14>("Form14")->lastLeg().has_value());
}

} // namespace
} // namespace trelkin::testing
