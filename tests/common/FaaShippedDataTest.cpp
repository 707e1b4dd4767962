// The data files the program ships, read back with the program's own readers: every
// record must read whole, every position and variation parse, every runway list split,
// and every name that one file uses to find another must lead there.
#include "common/Coordinates.h"
#include "common/FileText.h"
#include "common/ItemLine.h"
#include "common/NavDatabase.h"
#include "common/NumberText.h"
#include "common/RunwayList.h"
#include "common/Settings.h"
#include "crosscountry/regularroutes/RegularRouteLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

namespace trelkin {
namespace {

// The folder the shipped data files are read from, given by the TRELKIN_SHIPPED_DATA macro.
const std::filesystem::path kShipped = TRELKIN_SHIPPED_DATA;

template <class Record>
std::vector<Record> readAll(const std::string& name) {
    // Reads every record of one shipped file in order until the reader reaches its end.
    auto reader = RecordReader<Record>::fromFile(kShipped / name);
    std::vector<Record> records;
    while (!reader.atEnd()) records.push_back(reader.next());
    return records;
}

// Checks one position as its record stores it: both coordinates parse and fall within the bounds
// below, and the variation parses.
void expectPosition(const std::string& what, const std::string& latitude, const std::string& longitude,
                    const std::string& variation) {
    SCOPED_TRACE(what);
    const double north = parseCoordinateText(latitude, 'N').decimalDegrees;
    const double west = parseCoordinateText(longitude, 'W').decimalDegrees;
    EXPECT_TRUE(north > 17 && north < 72) << latitude;
    // West longitudes may exceed 180, for places east of the date line that are written as west
    // beyond it.
    EXPECT_TRUE(west > 64 && west < 190) << longitude;
    EXPECT_TRUE(parseMagneticVariation(variation, VariationSign::Heading).valid) << variation;
    // The preferences' search copies it into their variation box, and the editors show it:
    // both store only a variation this check takes.
    EXPECT_TRUE(isVariationText(variation)) << variation;
}

TEST(ShippedData, AirportDatabaseReadsWholeWithItsPositionFileAlongside) {
    const auto airports = readAll<AirportRecord>("data.dat");
    const auto positions = readAll<AirportPositionRecord>("apt_2.dat");
    // Loose bounds on the count catch a cut-short or doubled file without pinning an exact number.
    EXPECT_GT(airports.size(), 4900u);
    EXPECT_LT(airports.size(), 5300u);
    // Positions are paired with airports by index, so the sizes must match before the loop.
    ASSERT_EQ(positions.size(), airports.size());
    std::set<std::string> states;
    for (const auto& s : readAll<StateRecord>("state.dat")) states.insert(s.stateName);
    for (std::size_t i = 0; i < airports.size(); ++i) {
        const AirportRecord& a = airports[i];
        SCOPED_TRACE(a.identifier);
        // Each apt_2.dat record must equal the position that the matching data.dat record gives.
        EXPECT_EQ(positions[i], a.position());
        EXPECT_EQ(a.identifier.size(), 3u);
        EXPECT_TRUE(states.contains(a.stateName)) << a.stateName;
        expectPosition(a.identifier, a.latitude, a.longitude, a.magneticVariation);
        // The four list texts must split into one RunwayList, and longestRunway must accept that
        // list without failing.
        const RunwayList runways = splitRunwayLists(a.runwayIds, a.runwayLengths, a.runwayWidths, a.runwaySurfaces);
        longestRunway(runways);
        // Runways are indexed from 1 to count.
        for (int r = 1; r <= runways.count; ++r) EXPECT_FALSE(runways.lengths[r].empty());
    }
}

TEST(ShippedData, NavAidDatabaseReadsWholeWithItsPositionFileAlongside) {
    const auto stations = readAll<NavAidRecord>("nav_1.dat");
    const auto positions = readAll<NavAidPositionRecord>("nav_2.dat");
    EXPECT_GT(stations.size(), 2700u);
    EXPECT_LT(stations.size(), 2900u);
    ASSERT_EQ(positions.size(), stations.size());
    std::set<std::string> types;
    for (std::size_t i = 0; i < stations.size(); ++i) {
        const NavAidRecord& n = stations[i];
        EXPECT_EQ(positions[i], n.position());
        EXPECT_FALSE(n.stateName.empty());
        EXPECT_FALSE(n.cityName.empty()) << n.identifier;
        EXPECT_FALSE(n.frequency.empty()) << n.identifier;
        expectPosition(n.identifier, n.latitude, n.longitude, n.magneticVariation);
        types.insert(n.facilityType);
    }
    // Exactly these seven facility types appear, and no others.
    EXPECT_EQ(types, (std::set<std::string>{"DME", "NDB", "NDB/DME", "TACAN", "VOR", "VOR/DME", "VORTAC"}));
}

TEST(ShippedData, EveryStateOfTheListHasItsCityFile) {
    const auto states = readAll<StateRecord>("state.dat");
    // There are 51 entries, and each names a .cty file by its state code.
    EXPECT_EQ(states.size(), 51u);
    std::size_t cities = 0;
    for (const StateRecord& s : states) {
        SCOPED_TRACE(s.stateCode);
        // Every state's city file must exist and hold at least one city.
        const auto records = readAll<CityRecord>(s.stateCode + ".cty");
        EXPECT_FALSE(records.empty());
        for (const CityRecord& c : records) {
            EXPECT_GT(std::stod(c.decimalLatitude), 17);
            EXPECT_GT(std::stod(c.decimalLongitude), 60) << "west longitudes are positive";
            EXPECT_EQ(c.cityName.find_first_of("+/*"), std::string::npos) << "the city lines are cut at these";
        }
        cities += records.size();
    }
    EXPECT_GT(cities, 16000u);
}

TEST(ShippedData, OutlineFilesHoldTheirCountOfDotsWithinTheirMaps) {
    struct Map {
        const char* file;
        double left, top, right, bottom;
    };
    // Each map's frame is given as left, top, right and bottom in degrees; dots may lie at most
    // one degree outside it.
    for (const Map& m : {Map{"st48_1.dat", -128, 51, -64, 23}, Map{"st02_1.dat", -179, 72, -128, 51}}) {
        SCOPED_TRACE(m.file);
        ItemReader items = ItemReader::fromFile(kShipped / m.file);
        const double count = items.readNumber();
        double dots = 0;
        while (!items.atEnd()) {
            const double lon = items.readNumber();
            const double lat = items.readNumber();
            ++dots;
            EXPECT_TRUE(lon >= m.left - 1 && lon <= m.right + 1 && lat >= m.bottom - 1 && lat <= m.top + 1)
                << lon << "," << lat;
        }
        // The first number of each file is its count of dots, which must match the number of pairs
        // read.
        EXPECT_EQ(dots, count);
        EXPECT_GT(count, 3000);
    }
}

// The settings a new program folder starts with: written as the preferences write them,
// the home airport's position and variation as the database holds them, the aircraft's
// weight and speed as its catalogue entry gives them and its usable fuel within the
// tanks the entry gives, and every number a number.
TEST(ShippedData, StartingSettingsAreACatalogueAircraftAtADatabaseAirport) {
    const std::string profileText = readWholeFile(kShipped / kAircraftProfileFile);
    const std::string homeText = readWholeFile(kShipped / kHomeLocationFile);
    const AircraftProfile profile = readAircraftProfile(kShipped / kAircraftProfileFile);
    const HomeLocation home = readHomeLocation(kShipped / kHomeLocationFile);
    // The shipped text must equal what the settings would write back, so a first save changes
    // nothing.
    EXPECT_EQ(profile.line(), profileText);
    EXPECT_EQ(home.line(), homeText);

    auto airports = RecordReader<AirportRecord>::fromFile(kShipped / "data.dat");
    // The home airport must be in data.dat, because the settings copy their position and variation
    // from its record.
    const auto airport = findFirstRecord(airports, home.departureIdentifier);
    ASSERT_TRUE(airport.has_value()) << home.departureIdentifier;
    EXPECT_EQ(home.homeLatitude, airport->latitude);
    EXPECT_EQ(home.homeLongitude, airport->longitude);
    EXPECT_EQ(profile.magneticVariation, airport->magneticVariation);
    // The departure point file must equal the one made from the home position.
    EXPECT_EQ(readDeparturePoint(kShipped / kDeparturePointFile),
              DeparturePointRecord::fromHome(home.homeLatitude, home.homeLongitude));

    auto catalogue = ItemReader::fromFile(kShipped / kAircraftCatalogFile);
    bool inCatalogue = false;
    // The loop stops at the first entry with the profile's weight and speed and enough tank room
    // for its fuel.
    while (!catalogue.atEnd() && !inCatalogue) {
        const AircraftCatalogEntry entry = AircraftCatalogEntry::read(catalogue);
        inCatalogue = entry.grossWeight == profile.grossWeight && entry.cruiseSpeedMph == profile.cruiseSpeed &&
                      parseNumber(profile.totalFuel) <= parseNumber(entry.totalFuelGallons);
    }
    EXPECT_TRUE(inCatalogue) << "no catalogue aircraft of " << profile.grossWeight << " lb and " << profile.cruiseSpeed
                             << " mph holding " << profile.totalFuel << " gal";

    for (auto member : AircraftProfile::texts) {
        // The variation is skipped here because it carries a direction letter, not a bare number.
        if (member == &AircraftProfile::magneticVariation) continue;
        EXPECT_TRUE(tryParseNumber(profile.*member)) << profile.*member;
    }
    for (const std::string& number : {home.defaultWindSpeed, home.defaultWindDirection})
        EXPECT_TRUE(tryParseNumber(number)) << number;
    EXPECT_EQ(profile.distanceUnit(), DistanceUnit::Statute);
    // The preferred time zone must be one of the names in kTimeZoneNames.
    EXPECT_NE(std::find(kTimeZoneNames.begin(), kTimeZoneNames.end(), home.preferredTimeZone), kTimeZoneNames.end());
    EXPECT_FALSE(trim(home.aircraftId).empty());

    // No routes yet: the blank record a new routes file starts with.
    EXPECT_EQ(regularroutes::readRoutesFile(readWholeFile(kShipped / regularroutes::kRoutesFile)),
              std::vector<std::string>{" "});
}

} // namespace
} // namespace trelkin
