#include "navdb/editors/RecordEdits.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace trelkin::editors {
namespace {

struct CheckCase {
    const char* latitude;
    const char* longitude;
    const char* variation;
    const char* message; // nullptr: accepted
};

constexpr const char* kGoodLat = "43-33-51.8400N";
constexpr const char* kGoodLon = "116-13-22.800W";

// Each box is refused when any reader would fail on it or read it differently from the
// others; the message names what is missing where that is all that is wrong.
const CheckCase kChecks[] = {
    // The database's own forms, and what a pilot may reasonably type.
    {kGoodLat, kGoodLon, "13E", nullptr},
    {"43-33-51N", "116-13-22W", "6W", nullptr},
    {"9-05-00.5n", "71-00-00w", "0.5E", nullptr}, // small hemisphere letters read alike everywhere
    {" 43-33-51.8400N ", " 116-13-22.800W", " 13E ", nullptr},
    {kGoodLat, "185-53-09.607W", "13E", nullptr}, // past 180 W, as the reduction writes far islands
    // Variation: checked first, one message for every fault.
    {kGoodLat, kGoodLon, "13", kVariationRefused},
    {kGoodLat, kGoodLon, "???", kVariationRefused},
    {kGoodLat, kGoodLon, "", kVariationRefused},
    {kGoodLat, kGoodLon, "13e", kVariationRefused}, // the plots would read no variation at all
    {kGoodLat, kGoodLon, "13 E", kVariationRefused},
    {kGoodLat, kGoodLon, "E", kVariationRefused},
    {kGoodLat, kGoodLon, "1X3E", kVariationRefused},
    {kGoodLat, kGoodLon, "16WE", kVariationRefused},
    {kGoodLat, kGoodLon, "5E5W", kVariationRefused},
    {kGoodLat, kGoodLon, "-5E", kVariationRefused},
    // No variation lies beyond 180 degrees; any number of digits would otherwise read.
    {kGoodLat, kGoodLon, "180W", nullptr},
    {kGoodLat, kGoodLon, "0000180.0E", nullptr},
    {kGoodLat, kGoodLon, "180.01E", kVariationRefused},
    {kGoodLat, kGoodLon, "340000000000000000000000000000000000000E", kVariationRefused},
    {"4333", "bad", "bad", kVariationRefused},
    // Latitude.
    {"433351.84N", kGoodLon, "13E", kLatitudeRefused},
    {"43-33-51.84", kGoodLon, "13E", kLatitudeLetterMissing},
    {"43-33-51.84S", kGoodLon, "13E", kLatitudeLetterMissing},
    {"43-3O-51.84N", kGoodLon, "13E", kLatitudeRefused},
    {"43-3-51.84N", kGoodLon, "13E", kLatitudeRefused},
    {"43--33-51N", kGoodLon, "13E", kLatitudeRefused},
    {"43-33-N", kGoodLon, "13E", kLatitudeRefused},
    {"43-33-51.N", kGoodLon, "13E", kLatitudeRefused},
    {"N43-33-51", kGoodLon, "13E", kLatitudeRefused},
    {"43-33-51N 2", kGoodLon, "13E", kLatitudeRefused},
    {"1043-33-51N", kGoodLon, "13E", kLatitudeRefused},
    {"43-33-51W", kGoodLon, "13E", kLatitudeLetterMissing},
    {"43-33-51.84N", "bad", "13E", kLongitudeRefused}, // latitude first, then longitude
    // Longitude.
    // Written right but no position: the general message of the box.
    {"43-60-00N", kGoodLon, "13E", kLatitudeRefused},
    {"43-33-60.0N", kGoodLon, "13E", kLatitudeRefused},
    {kGoodLat, "116-13-60W", "13E", kLongitudeRefused},
    {"43-33-59.9999N", "359-59-59.99W", "13E", nullptr},
    {kGoodLat, "1161322.8W", "13E", kLongitudeRefused},
    {kGoodLat, "116-13-22.8", "13E", kLongitudeLetterMissing},
    {kGoodLat, "116-13-22.8E", "13E", kLongitudeLetterMissing},
    {kGoodLat, "116-13-22,8W", "13E", kLongitudeRefused},
    {kGoodLat, "116-13-22.8NW", "13E", kLongitudeRefused},
};

TEST(RecordEditChecks, RefuseEveryPositionOrVariationTheReadersCannotTake) {
    for (const CheckCase& c : kChecks) {
        SCOPED_TRACE(std::string(c.latitude) + " | " + c.longitude + " | " + c.variation);
        const auto refused = refusal(c.latitude, c.longitude, c.variation);
        if (c.message)
            EXPECT_EQ(refused.value_or("accepted"), c.message);
        else
            EXPECT_FALSE(refused) << *refused;
        // Whatever is accepted, every reader takes apart without failing.
        if (!refused) {
            EXPECT_NO_THROW(parseCoordinateText(c.latitude, 'N'));
            EXPECT_NO_THROW(parseCoordinateText(c.longitude, 'W'));
            const auto heading = parseMagneticVariation(c.variation, VariationSign::Heading);
            const auto plot = parseMagneticVariation(c.variation, VariationSign::Plot);
            EXPECT_TRUE(heading.valid);
            EXPECT_EQ(plot.degrees, -heading.degrees);
        }
    }
}

// An airport's runway lists and elevation as typed, and the message they get.
struct RunwayCase {
    std::string ids;
    std::string lengths;
    std::string widths;
    std::string surfaces;
    std::string elevation;
    const char* message; // nullptr: accepted
};

// `count` runways, each holding `value`.
std::string listOf(int count, const std::string& value) {
    std::string list = std::to_string(count);
    for (int i = 0; i < count; ++i) list += ";" + value;
    return list;
}

AirportRecord boiseWith(const RunwayCase& c) {
    AirportRecord a;
    a.identifier = "BOI";
    a.stateName = "IDAHO";
    a.latitude = kGoodLat;
    a.longitude = kGoodLon;
    a.magneticVariation = "13E";
    a.elevation = c.elevation;
    a.runwayIds = c.ids;
    a.runwayLengths = c.lengths;
    a.runwayWidths = c.widths;
    a.runwaySurfaces = c.surfaces;
    return a;
}

const std::string kIds = "2;10L/28R;10R/28L";
const std::string kLengths = "2;10000;9763";
const std::string kWidths = "2;150;150";
const std::string kSurfaces = "2;ASPH;ASPH";

const RunwayCase kRunwayChecks[] = {
    // What the database holds and what the runway help asks for.
    {kIds, kLengths, kWidths, kSurfaces, "2871", nullptr},
    {"0", "0", "0", "0", "7160", nullptr},          // no runways
    {"1;09/27", "1;4000", "1;", "1;", "", nullptr}, // no elevation, no width or surface known
    {"1;09/27", "1; 4000 ", "1;75", "1;TURF", " -210 ", nullptr},
    {"H1", "0", "0", "0", "12.5", nullptr}, // a helipad named by the item itself
    // A runway named without a heading, as the database holds one.
    {"3;12/30;17/35;ALL/WAY", "3;3901;2225;12000", "3;75;60;1000", "3;ASPH;ASPH;WATER", "813", nullptr},
    {listOf(25, "09/27"), listOf(25, "3000"), listOf(25, "60"), listOf(25, "TURF"), "900", nullptr},
    // The identifications: the count and how many values follow it.
    {"y;09/27;18/36", "y;2000;3500", "y;60;60", "y;TURF;TURF", "900", kRunwayDirectionRefused},
    {listOf(26, "09/27"), listOf(26, "3000"), listOf(26, "60"), listOf(26, "TURF"), "900", kRunwayDirectionRefused},
    {"1.5;09/27", "1.5;4000", "1.5;75", "1.5;TURF", "900", kRunwayDirectionRefused},
    {"-1;09/27", "-1;4000", "-1;75", "-1;TURF", "900", kRunwayDirectionRefused},
    {"2;10L/28R", kLengths, kWidths, kSurfaces, "2871", kRunwayDirectionRefused},
    {"1;09/27;18/36", "1;4000", "1;75", "1;TURF", "900", kRunwayDirectionRefused},
    {"0;09/27", "0;4000", "0;75", "0;TURF", "900", kRunwayDirectionRefused},
    {"09/27;18/36", "4000;3000", "75;60", "TURF;TURF", "900", kRunwayDirectionRefused},
    // The lengths: the same count, as many values, each a number.
    {kIds, "2;10000", kWidths, kSurfaces, "2871", kRunwayLengthRefused},
    {kIds, "2;10000;9763;5000", kWidths, kSurfaces, "2871", kRunwayLengthRefused},
    {kIds, "02;10000;9763", kWidths, kSurfaces, "2871", kRunwayLengthRefused},
    {kIds, "10000;9763", kWidths, kSurfaces, "2871", kRunwayLengthRefused},
    {kIds, "2;10000;9763ft", kWidths, kSurfaces, "2871", kRunwayLengthRefused},
    {kIds, "2;10000;", kWidths, kSurfaces, "2871", kRunwayLengthRefused},
    // Runways no reader would see: the directions lack their count.
    {"0", "1;4000", "0", "0", "900", kRunwayDirectionRefused},
    {"", kLengths, kWidths, kSurfaces, "2871", kRunwayDirectionRefused},
    {"10L/28R", "1;10000", "1;150", "1;ASPH", "2871", kRunwayDirectionRefused},
    {"", "", "", "", "900", nullptr}, // nothing typed: no runways
    // The widths and the surfaces.
    {kIds, kLengths, "2;150", kSurfaces, "2871", kRunwayWidthRefused},
    {kIds, kLengths, "3;150;150;75", kSurfaces, "2871", kRunwayWidthRefused},
    {kIds, kLengths, kWidths, "2;ASPH", "2871", kRunwayConditionRefused},
    {kIds, kLengths, kWidths, "ASPH;ASPH", "2871", kRunwayConditionRefused},
    // The elevation.
    {kIds, kLengths, kWidths, kSurfaces, "2871 FT", kElevationRefused},
    {kIds, kLengths, kWidths, kSurfaces, "???", kElevationRefused},
    {kIds, kLengths, kWidths, kSurfaces, "1E39", kElevationRefused}, // past single precision
    // The runway lists are checked before the elevation.
    {kIds, "2;10000", kWidths, kSurfaces, "ABC", kRunwayLengthRefused},
};

TEST(RecordEditChecks, RefuseEveryRunwayListOrElevationTheReadersCannotTake) {
    for (const RunwayCase& c : kRunwayChecks) {
        SCOPED_TRACE(c.ids + " | " + c.lengths + " | " + c.widths + " | " + c.surfaces + " | " + c.elevation);
        const AirportRecord airport = boiseWith(c);
        const auto refused = refusal(airport);
        if (c.message)
            EXPECT_EQ(refused.value_or("accepted"), c.message);
        else
            EXPECT_FALSE(refused) << *refused;
        // Whatever is accepted, the lookup, the planner and the lists take apart without failing.
        if (!refused) {
            const RunwayList runways = splitRunwayLists(airport.runwayIds, airport.runwayLengths, airport.runwayWidths,
                                                        airport.runwaySurfaces);
            EXPECT_NO_THROW(longestRunway(runways));
        }
    }
    // The position is checked first.
    AirportRecord airport = boiseWith(kRunwayChecks[std::size(kRunwayChecks) - 1]);
    airport.latitude = "43-33-51.84";
    EXPECT_EQ(refusal(airport).value_or("accepted"), kLatitudeLetterMissing);
}

// A record is one line of items: a tab or line break in any item, or NUL, is refused
// before anything else, then a blank identifier, then the position.
TEST(RecordEditChecks, RefuseItemsNoRecordCanHold) {
    struct Case {
        const char* item; // which item is typed
        std::string typed;
        const char* message;
    };
    const Case cases[] = {
        {"identifier", "", kIdentifierMissing},
        {"identifier", " \t ", kCharacterRefused},
        {"identifier", "   ", kIdentifierMissing},
        {"city", "BOISE\tEAST", kCharacterRefused},
        {"name", "BOISE\r\n", kCharacterRefused},
        {"frequency", "113.30\n", kCharacterRefused},
        {"state", std::string("IDA\0HO", 7), kCharacterRefused},
        {"latitude", "43-33-10N\t", kCharacterRefused}, // before the position is read
        {"name", "BOISE  VORTAC", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " typed as \"" + c.typed + "\"");
        NavAidRecord aid;
        aid.identifier = "BOI";
        aid.stateName = "IDAHO";
        aid.latitude = "43-33-10.0764N";
        aid.longitude = "116-11-31.204W";
        aid.magneticVariation = "15E";
        const std::map<std::string, std::string*> items = {
            {"identifier", &aid.identifier}, {"city", &aid.cityName},   {"name", &aid.facilityName},
            {"frequency", &aid.frequency},   {"state", &aid.stateName}, {"latitude", &aid.latitude}};
        *items.at(c.item) = c.typed;
        const auto refused = refusal(aid);
        if (c.message)
            EXPECT_EQ(refused.value_or("accepted"), c.message);
        else
            EXPECT_FALSE(refused) << *refused;
    }
    // The airport's runway lists are items like any other.
    AirportRecord airport = boiseWith({kIds, kLengths, kWidths, "2;ASPH;ASPH\tGOOD", "2871", nullptr});
    EXPECT_EQ(refusal(airport).value_or("accepted"), kCharacterRefused);
    airport = boiseWith({kIds, kLengths, kWidths, kSurfaces, "2871", nullptr});
    airport.identifier = " ";
    EXPECT_EQ(refusal(airport).value_or("accepted"), kIdentifierMissing);
}

// Every airport the program ships may be saved unchanged.
TEST(RecordEditChecks, AcceptEveryShippedAirport) {
    auto reader = RecordReader<AirportRecord>::fromFile(std::filesystem::path(TRELKIN_SHIPPED_DATA) / "data.dat");
    int airports = 0;
    while (!reader.atEnd()) {
        const AirportRecord airport = reader.next();
        ++airports;
        const auto refused = refusal(airport);
        EXPECT_FALSE(refused) << airport.identifier << ": " << *refused;
    }
    EXPECT_GT(airports, 4900);
}

} // namespace
} // namespace trelkin::editors
