// The data map on the shipped database: everything within 50 miles of Atlanta's Hartsfield
// (ATL), checked against a great-circle distance computed here from data.dat and
// nav_1.dat.
#include "common/NavDatabase.h"
#include "common/Settings.h"
#include "navdb/datamap/ScratchRecords.h"
#include "support/GreatCircle.h"
#include "support/PilotSettings.h"
#include "support/ProgramFixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <cmath>
#include <set>
#include <string>

namespace trelkin::testing {
namespace {

// A point between 49 and 50 miles falls in neither set and is not checked, so small differences
// between this test's distance and the program's cannot fail it.
constexpr double kSurelyIn = 49.0;
constexpr double kSurelyOut = 50.0;

// Great-circle distance as the central angle times kEarthRadius.
double miles(Position a, Position b) { return centralAngle(a, b) * kEarthRadius; }

// Only records whose latitude text holds an N and whose longitude text holds a W are compared.
bool northAndWest(const std::string& latitude, const std::string& longitude) {
    return latitude.find('N') != std::string::npos && longitude.find('W') != std::string::npos;
}

class DataMapShippedDataTest : public ProgramFixture {
protected:
    // Each test starts with the shipped data files and settings whose home is kAtlanta.
    void SetUp() override {
        ProgramFixture::SetUp();
        copyShippedFile("data.dat");
        copyShippedFile("nav_1.dat");
        saveSettings(folder(), prepareSettings(testAircraft("5W"), homeAt(kAtlanta)));
        start();
    }
};

TEST_F(DataMapShippedDataTest, AtlantaAtFiftyMiles) {
    // The centre, and what lies around it, as this test computes it.
    const Position atl = positionOf(airportsById(folder() / "data.dat").at("ATL"));
    std::set<std::string> airportsIn, airportsOut, navAidsIn, navAidsOut;
    {
        auto reader = RecordReader<AirportRecord>::fromFile(folder() / "data.dat");
        while (!reader.atEnd()) {
            const AirportRecord a = reader.next();
            if (!northAndWest(a.latitude, a.longitude)) continue;
            const double d = miles(atl, position(a.latitude, a.longitude));
            // Either set, or neither, receives the identifier, depending on which side of the two
            // thresholds the distance falls.
            if (d < kSurelyIn) airportsIn.insert(a.identifier);
            if (d > kSurelyOut) airportsOut.insert(a.identifier);
        }
        auto navs = RecordReader<NavAidRecord>::fromFile(folder() / "nav_1.dat");
        while (!navs.atEnd()) {
            const NavAidRecord n = navs.next();
            if (!northAndWest(n.latitude, n.longitude)) continue;
            const double d = miles(atl, position(n.latitude, n.longitude));
            // The same identifier, type and name key is built from the program's scratch records
            // below.
            const std::string key = n.identifier + " " + n.facilityType + " " + n.facilityName;
            if (d < kSurelyIn) navAidsIn.insert(key);
            if (d > kSurelyOut) navAidsOut.insert(key);
        }
    }
    // Keeps the membership checks from passing on nearly empty sets.
    ASSERT_GT(airportsIn.size(), 15u);
    ASSERT_GT(navAidsIn.size(), 10u);

    windows().show("Form17");
    control<QCheckBox>("Form17", "Check1")->setChecked(false); // every state
    // The identifier is typed in lowercase and must still find ATL.
    control<QLineEdit>("Form17", "Text1")->setText("atl");
    control<QPushButton>("Form17", "Command1")->click();
    ASSERT_TRUE(messages->messages.empty()) << messages->texts().join("; ").toStdString();

    std::set<std::string> airportsListed, navAidsListed;
    // The search's airports are read back from the scratch file tdr2.tmp.
    datamap::forEachLocalAirport(folder() / "tdr2.tmp", [&](const datamap::LocalAirportRecord& r) {
        airportsListed.insert(r.identifier);
        EXPECT_LT(std::stoi(r.distance), 50) << r.identifier;
    });
    datamap::forEachLocalNavAid(folder() / "tdr3.tmp", [&](const datamap::LocalNavAidRecord& r) {
        navAidsListed.insert(r.identifier + " " + r.facilityType + " " + r.facilityName);
    });
    for (const std::string& id : airportsIn) EXPECT_TRUE(airportsListed.contains(id)) << "missing " << id;
    for (const std::string& id : airportsOut) EXPECT_FALSE(airportsListed.contains(id)) << "listed " << id;
    for (const std::string& key : navAidsIn) EXPECT_TRUE(navAidsListed.contains(key)) << "missing " << key;
    for (const std::string& key : navAidsOut) EXPECT_FALSE(navAidsListed.contains(key)) << "listed " << key;

    // The lists: a block per point, ATL itself at distance 0 among the airports, and the
    // ATL VORTAC among the navigation aids.
    const QStringList airportLines = listLines(control<QListWidget>("Form18", "List1"));
    const QStringList navAidLines = listLines(control<QListWidget>("Form19", "List1"));
    // QStringList::count counts lines that are exactly one space, one per airport block.
    EXPECT_EQ(airportLines.count(" "), static_cast<qsizetype>(airportsListed.size()));
    // The block lines follow at fixed offsets from the header: name, runway, then the course and
    // distance line, with distance 0.
    const qsizetype atlLine = airportLines.indexOf("ATLANTA GEORGIA (ATL)  ");
    ASSERT_NE(atlLine, -1);
    EXPECT_EQ(airportLines[atlLine + 1], "  HARTSFIELD JACKSON ATLANTA INTERNATIONAL A");
    EXPECT_EQ(airportLines[atlLine + 3], "  Rwy = 08L/26R Rwy - L = 9000 CONC");
    EXPECT_EQ(airportLines[atlLine + 8], "  TC = 0  Dist = 0 Miles  Var = 06W");
    EXPECT_NE(navAidLines.indexOf("  Type = VORTAC  Frequency = 116.90"), -1);
}

} // namespace
} // namespace trelkin::testing
