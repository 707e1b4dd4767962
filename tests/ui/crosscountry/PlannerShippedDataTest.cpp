// A planner run on the shipped database: Dallas-Fort Worth (DFW) to Lincoln (LNK), some
// 550 miles north across Oklahoma and Kansas into Nebraska, checked against a plain
// great-circle corridor computed by the test (support/GreatCircle.h).
#include "common/ItemLine.h"
#include "common/NavDatabase.h"
#include "common/Settings.h"
#include "crosscountry/planner/TrackFiles.h"
#include "platform/PictureBox.h"
#include "support/GreatCircle.h"
#include "support/PilotSettings.h"
#include "support/ProgramFixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace trelkin::testing {
namespace {

class PlannerShippedDataTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        copyShippedFile("data.dat");
        copyShippedFile("nav_1.dat");
        AircraftProfile profile = testAircraft("3E");
        profile.totalFuel = "30";
        saveSettings(folder(), prepareSettings(profile, homeAt(kDallas, {"0", "180"})));
        start();
    }
};

TEST_F(PlannerShippedDataTest, DallasToLincoln) {
    const auto airports = airportsById(folder() / "data.dat");
    const Corridor corridor(positionOf(airports.at("DFW")), positionOf(airports.at("LNK")));

    windows().show("Form201");
    control<QCheckBox>("Form201", "Check3")->setChecked(false); // the route crosses three state lines
    control<QLineEdit>("Form201", "Text2")->setText("lnk");
    control<QPushButton>("Form201", "Command1")->click();
    ASSERT_TRUE(messages->messages.empty()) << messages->texts().join("; ").toStdString();
    // The progress strip: a step every 25 records of each scan, the navigation-aid pass
    // reaching the 2800 records it plans for.
    double furthest = 0;
    int steps = 0;
    for (const DrawCall& c : windows().find("Form201")->findChild<PictureBox*>("Picture3")->calls()) {
        if (c.kind != DrawCall::Kind::Line) continue;
        ++steps;
        furthest = std::max(furthest, c.x2);
    }
    EXPECT_GT(steps, 300);
    EXPECT_NEAR(furthest, 100, 2);

    const double distance = control<QLabel>("Form201", "Label20")->text().split(' ')[0].toDouble();
    EXPECT_NEAR(distance, corridor.length(), 3);
    EXPECT_EQ(control<QLabel>("Form201", "Label20")->text().split(' ')[1], "Miles");
    EXPECT_NEAR(control<QLabel>("Form201", "Label17")->text().split(' ')[0].toDouble(), 2, 1.5); // just east of north

    // Airports: every one surely inside the corridor with a runway count is kept, none
    // surely outside is.
    std::set<std::string> kept;
    for (const auto& r : planner::readTrackFile<planner::TrackAirportListRecord>(folder() / "apt.srt"))
        kept.insert(r.airport.identifier);
    int surelyIn = 0;
    for (const auto& [id, airport] : airports) {
        const auto expected = corridor.kept(corridor.place(positionOf(airport)));
        if (!expected) continue;
        const bool counted = planner::hasRunwayCount(airport);
        EXPECT_EQ(kept.count(id) == 1, *expected && counted) << id;
        surelyIn += *expected && counted;
    }
    EXPECT_GT(surelyIn, 50);
    // Checked by hand on a chart: Ardmore, Manhattan and Beatrice lie within a few miles of
    // the line; Oklahoma City, Wichita, Tulsa and Salina 30 miles or more off it.
    for (const char* id : {"DFW", "ADM", "MHK", "BIE", "LNK"}) EXPECT_EQ(kept.count(id), 1u) << id;
    for (const char* id : {"OKC", "ICT", "TUL", "SLN"}) EXPECT_EQ(kept.count(id), 0u) << id;

    // Navigation aids likewise; several share an identifier, so they are told apart by
    // their position.
    const auto key = [](const NavAidRecord& n) { return n.identifier + " " + n.latitude + " " + n.longitude; };
    std::set<std::string> keptNavAids;
    for (const auto& r : planner::readTrackFile<planner::TrackNavAidListRecord>(folder() / "nav.srt"))
        keptNavAids.insert(key(r.navAid));
    auto navReader = RecordReader<NavAidRecord>::fromFile(folder() / "nav_1.dat");
    int navAidsIn = 0;
    while (!navReader.atEnd()) {
        const NavAidRecord n = navReader.next();
        const auto expected = corridor.kept(corridor.place(positionOf(n)));
        if (!expected) continue;
        EXPECT_EQ(keptNavAids.count(key(n)) == 1, *expected) << n.identifier;
        navAidsIn += *expected;
    }
    EXPECT_GT(navAidsIn, 20);

    // Fuel: 30 gallons at 8 an hour leave 22 above the hour's reserve, 2.75 hours or 330
    // miles at 120 mph in calm air; 550 miles take one stop, to be made between 270 and
    // 348 miles out.
    auto fuel = [&](int n) { return control<QLineEdit>("Form204", QString("Text%1").arg(n))->text(); };
    EXPECT_NEAR(fuel(1).toDouble(), corridor.length() / 120 * 8, 0.3);
    EXPECT_EQ(fuel(2), "330");
    EXPECT_EQ(fuel(3), "1");
    auto* list = control<QListWidget>("Form204", "List1");
    std::set<std::string> candidates;
    for (int i = 0; i < list->count(); ++i) {
        const QStringList words = list->item(i)->text().split(' ');
        EXPECT_EQ(words[0], "1");
        candidates.insert(words[1].toStdString());
    }
    for (const auto& [id, airport] : airports) {
        if (!kept.count(id)) continue;
        const double d = corridor.place(positionOf(airport)).distance;
        if (d > 270 + kTolerance && d < 348 - kTolerance) {
            EXPECT_EQ(candidates.count(id), 1u) << id;
        } else if (d < 270 - kTolerance || d > 348 + kTolerance) {
            EXPECT_EQ(candidates.count(id), 0u) << id;
        }
    }
    EXPECT_GE(candidates.size(), 5u);
    EXPECT_EQ(candidates.count("MHK"), 0u); // 432 miles out: past the stop
}

} // namespace
} // namespace trelkin::testing
