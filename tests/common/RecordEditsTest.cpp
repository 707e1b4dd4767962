#include "navdb/editors/RecordEdits.h"

#include <gtest/gtest.h>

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
        if (c.message) EXPECT_EQ(refused.value_or("accepted"), c.message);
        else EXPECT_FALSE(refused) << *refused;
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

} // namespace
} // namespace trelkin::editors
