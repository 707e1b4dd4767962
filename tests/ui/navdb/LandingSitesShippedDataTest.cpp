// The landing-site search around real airports of the shipped database, checked against
// a great-circle reckoning made here over data.dat: Boise; Olathe, Kansas, beside the
// Missouri line; and Winchester, Virginia, with West Virginia airports within 50 miles,
// which the state limit must keep out although VIRGINIA is part of WEST VIRGINIA.
#include "common/NavDatabase.h"
#include "common/Settings.h"
#include "navdb/landingsites/LandingSites.h"
#include "support/GreatCircle.h"
#include "support/PilotSettings.h"
#include "support/ProgramFixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace trelkin::testing {
namespace {

using landingsites::LocalAirportRecord;

constexpr double kSearchDistance = 50;
// The program's course routine is not a great circle; within 50 miles it stays well
// inside a mile of one, and the distances are made whole. Airports nearer than this to
// the limit are not judged.
constexpr double kJudgedMargin = 1.0;

bool hasLetters(const AirportRecord& a) {
    const auto has = [](std::string text, char letter) {
        for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return text.find(letter) != std::string::npos;
    };
    return has(a.latitude, 'N') && has(a.longitude, 'W');
}

class LandingSitesShippedDataTest : public ProgramFixture {
protected:
    LandingSitesShippedDataTest() : ProgramFixture("Form7") {}
    void SetUp() override {
        ProgramFixture::SetUp();
        copyShippedFile("data.dat");
        copyShippedFile("state.dat");
        AircraftProfile profile;
        profile.cruiseSpeed = "120";
        profile.distanceUnits = 0;
        saveSettings(folder(), prepareSettings(profile, homeAt(kBoise)));
        start();
        auto reader = RecordReader<AirportRecord>::fromFile(folder() / "data.dat");
        while (!reader.atEnd()) airports_.push_back(reader.next());
    }

    const AirportRecord& find(const std::string& id) const {
        for (const AirportRecord& a : airports_)
            if (a.identifier == id) return a;
        throw Failure("no airport " + id);
    }

    std::vector<LocalAirportRecord> search(const char* id, bool stateLimited) {
        windows().show("Form7");
        control<QLineEdit>("Form7", "Text1")->setText(id);
        control<QLineEdit>("Form7", "Text2")->setText("50");
        control<QCheckBox>("Form7", "Check1")->setChecked(stateLimited);
        control<QPushButton>("Form7", "Command1")->click();
        std::vector<LocalAirportRecord> found;
        auto reader = RecordReader<LocalAirportRecord>::fromFile(folder() / landingsites::kScratchFile);
        while (!reader.atEnd()) found.push_back(reader.next());
        return found;
    }

    // Checks one search with the state limit on; returns the identifier this test finds
    // nearest (centre left out).
    std::string check(const char* id) {
        SCOPED_TRACE(id);
        const AirportRecord& centre = find(id);
        const Position from = position(centre.latitude, centre.longitude);
        const std::vector<LocalAirportRecord> found = search(id, true);
        EXPECT_TRUE(messages->messages.empty()) << messages->texts().join("; ").toStdString();

        std::map<std::string, const LocalAirportRecord*> byId;
        for (const LocalAirportRecord& r : found) byId[r.identifier] = &r;
        EXPECT_EQ(byId.size(), found.size()); // no airport twice

        std::string nearest;
        double nearestMiles = 1e9, secondMiles = 1e9;
        int surelyIn = 0;
        for (const AirportRecord& a : airports_) {
            if (a.stateName != centre.stateName || !hasLetters(a)) continue;
            const double miles = centralAngle(from, position(a.latitude, a.longitude)) * kEarthRadius;
            const auto it = byId.find(a.identifier);
            if (miles < kSearchDistance - 0.5 - kJudgedMargin) {
                ++surelyIn;
                EXPECT_NE(it, byId.end()) << a.identifier << " at " << miles;
            } else if (miles > kSearchDistance - 0.5 + kJudgedMargin) {
                EXPECT_EQ(it, byId.end()) << a.identifier << " at " << miles;
            }
            if (it == byId.end()) continue;
            const LocalAirportRecord& r = *it->second;
            EXPECT_NEAR(std::stod(r.distance), miles, kJudgedMargin) << a.identifier;
            if (miles > 5) {
                double course = bearing(from, position(a.latitude, a.longitude)) * 180 / kPi;
                if (course <= 0) course += 360;
                double off = std::fabs(std::stod(r.trueCourse) - course);
                off = std::min(off, 360 - off);
                EXPECT_LT(off, 2.0) << a.identifier << ": " << r.trueCourse << " against " << course;
            }
            if (a.identifier == centre.identifier) {
                EXPECT_EQ(r.distance, "0");
                EXPECT_EQ(r.trueCourse, "0");
                continue;
            }
            if (miles < nearestMiles) {
                secondMiles = nearestMiles;
                nearestMiles = miles;
                nearest = a.identifier;
            } else {
                secondMiles = std::min(secondMiles, miles);
            }
        }
        EXPECT_GT(surelyIn, 5);
        EXPECT_EQ(byId.count(id), 1u);
        for (const LocalAirportRecord& r : found) EXPECT_EQ(r.stateName, centre.stateName) << r.identifier;

        EXPECT_EQ(box(3)->text().toStdString(), std::to_string(found.size()));
        EXPECT_GT(secondMiles - nearestMiles, kJudgedMargin); // the nearest is not in doubt
        EXPECT_EQ(box(4)->text().toStdString(), nearest);
        EXPECT_EQ(box(6)->text().toStdString(), byId.at(nearest)->distance);
        // Every airport found is listed, each block starting with its identifier.
        int blocks = 0;
        const QListWidget* list = control<QListWidget>("Form48", "List1");
        for (int row = 0; row < list->count(); ++row) blocks += list->item(row)->text().startsWith("(");
        EXPECT_EQ(blocks, static_cast<int>(found.size()));
        return nearest;
    }

    std::vector<AirportRecord> airports_;
};

TEST_F(LandingSitesShippedDataTest, EveryAirportWithinFiftyMilesAndTheNearestNamed) {
    EXPECT_EQ(check("BOI"), "MAN"); // Nampa, 15 miles west
    EXPECT_EQ(check("OJC"), "63K"); // Hillside, Stilwell, some 6 miles east
    EXPECT_EQ(check("OKV"), "FRR"); // Front Royal, some 16 miles to the south
}

TEST_F(LandingSitesShippedDataTest, TheStateLimitKeepsOutAStateWhoseNameHoldsTheCentres) {
    std::set<std::string> states;
    for (const LocalAirportRecord& r : search("OKV", false)) states.insert(r.stateName);
    EXPECT_EQ(states.count("WEST VIRGINIA"), 1u); // there are some within 50 miles
    states.clear();
    for (const LocalAirportRecord& r : search("OKV", true)) states.insert(r.stateName);
    EXPECT_EQ(states, std::set<std::string>({"VIRGINIA"}));

    // Olathe with the limit off reaches into Missouri; with it on, Kansas alone.
    states.clear();
    for (const LocalAirportRecord& r : search("OJC", false)) states.insert(r.stateName);
    EXPECT_EQ(states.count("MISSOURI"), 1u);
}

} // namespace
} // namespace trelkin::testing
