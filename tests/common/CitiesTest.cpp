/*
 * Tests the list lines of the city and state pickers and the boxes that a chosen position fills.
 * cityListLine rewrites a CityRecord's population and decimal position as numbers in a "Population
 * = ... lat-long = +lat/long*" line, and splitCityLine takes that line back into a name and two
 * doubles. stateListLine and splitStateLine do the same for "NAME - CODE". arrivalBoxes splits
 * decimal degrees into degree, minute and hundredths texts. The last test runs every shipped state
 * and city file through the same list-and-split path, then formats and parses each position.
 */
#include "navdb/cities/CityLines.h"

#include "common/Coordinates.h"
#include "common/Failure.h"
#include "common/NavDatabase.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace trelkin::cities {
namespace {

TEST(CitiesTest, CityLineShowsTheNumbersAsNumbersAndReadsBack) {
    struct Case {
        CityRecord city;
        const char* line;
        double latitude;
        double longitude;
    };
    // Each case gives the record, the list line it must produce, and the doubles splitCityLine
    // must read back from that line.
    const Case cases[] = {
        {{"SPRINGFIELD", "1200", "39.8017", "89.6436"},
         "SPRINGFIELD  Population = 1200  lat-long = +39.8017/89.6436*",
         39.8017,
         89.6436},
        // The file's spelling of a number is not kept: trailing zeros and leading blanks go.
        {{"KNIK-FAIRVIEW", " 014923", "61.50", "149.60000"},
         "KNIK-FAIRVIEW  Population = 14923  lat-long = +61.5/149.6*",
         61.5,
         149.6},
        {{"WASHINGTON, D.C.", "601723", "38.89511", "77.03637"},
         "WASHINGTON, D.C.  Population = 601723  lat-long = +38.89511/77.03637*",
         38.89511,
         77.03637},
        // A "+" before the position's own: in a population too large for plain digits, in a name.
        {{"BIG", "1E21", "39.8", "89.6"}, "BIG  Population = 1e+21  lat-long = +39.8/89.6*", 39.8, 89.6},
        {{"A+B", "5", "39.8", "89.6"}, "A+B  Population = 5  lat-long = +39.8/89.6*", 39.8, 89.6},
    };
    // A round trip: the line built from the record must split back into the record's name and into
    // numbers equal to the expected ones.
    for (const Case& c : cases) {
        EXPECT_EQ(cityListLine(c.city), c.line);
        // In the last two cases a "+" comes before the position's own, so the split must find the
        // position after "Population = " and not at the first "+".
        const CityChoice back = splitCityLine(c.line);
        EXPECT_EQ(back.cityName, c.city.cityName);
        EXPECT_DOUBLE_EQ(back.latitude, c.latitude) << c.line;
        EXPECT_DOUBLE_EQ(back.longitude, c.longitude) << c.line;
    }
}

// A population, latitude or longitude that does not read as a number throws before any line is
// built.
TEST(CitiesTest, CityRecordWhoseNumbersDoNotReadIsRefusedBeforeItIsListed) {
    for (const CityRecord& city :
         {CityRecord{"A", "many", "40", "90"}, CityRecord{"A", "1", "", "90"}, CityRecord{"A", "1", "40", "90W"}})
        EXPECT_THROW(cityListLine(city), Failure) << city.population << "/" << city.decimalLatitude;
}

// These lack, in turn, the population, the "+", the "/", the final "*", a numeric latitude, or a
// longitude; the last is empty.
TEST(CitiesTest, CityLineThatCannotBeTakenApartFails) {
    for (const char* line :
         {"SPRINGFIELD  lat-long = +39.8/89.6*", "SPRINGFIELD  Population = 1  lat-long = 39.8/89.6*",
          "SPRINGFIELD  Population = 1  lat-long = +39.8-89.6*", "SPRINGFIELD  Population = 1  lat-long = +39.8/89.6",
          "SPRINGFIELD  Population = 1  lat-long = +N39.8/89.6*", "SPRINGFIELD  Population = 1  lat-long = +39.8/*",
          "A+B  lat-long = +39.8/89.6*", // no population before the position
          ""})
        EXPECT_THROW(splitCityLine(line), Failure) << line;
}

TEST(CitiesTest, StateLineSplitsAtItsFirstHyphen) {
    EXPECT_EQ(stateListLine({"IL", "ILLINOIS"}), "ILLINOIS - IL");
    const StateChoice il = splitStateLine("ILLINOIS - IL");
    EXPECT_EQ(il.stateName, "ILLINOIS");
    EXPECT_EQ(il.stateCode, "IL");
    EXPECT_EQ(cityFileName(il), "IL.cty");
    // Typed text is trimmed around the name and the code, and the hyphen need not have blanks
    // around it.
    const StateChoice typed = splitStateLine("  NEW YORK-NY ");
    EXPECT_EQ(typed.stateName, "NEW YORK");
    EXPECT_EQ(typed.stateCode, "NY");
}

// 40.0833 gives 0.0833 x 60 = 4.998 minutes, cut to 4; the remaining 59.88 seconds become 59.88 x
// 100 / 60 = 99.8.
TEST(CitiesTest, ArrivalBoxesCutTheSecondsBeforeTurningThemIntoHundredths) {
    struct Case {
        double value;
        const char* degrees;
        const char* minutes;
        const char* hundredths;
    };
    const Case cases[] = {
        // 6.12 seconds come out as 6.1199 after the double multiplications, then x 100 / 60.
        {39.8017, "39", "48", "10.1998333333333"},
        {40.0833, "40", "4", "99.8"}, // no leading zero on the minutes
        {40.5, "40", "30", "0"},
        {100.25, "100", "15", "0"},
        {89.6436, "89", "38", "61.6"},
    };
    // For 89.6436, 0.6436 x 60 = 38.616 gives 38 minutes, and 36.96 seconds give 36.96 x 100 / 60
    // = 61.6.
    for (const Case& c : cases) {
        const ArrivalBoxes boxes = arrivalBoxes(c.value);
        EXPECT_EQ(boxes.degrees, c.degrees) << c.value;
        EXPECT_EQ(boxes.minutes, c.minutes) << c.value;
        EXPECT_EQ(boxes.hundredths, c.hundredths) << c.value;
    }
}

// The distances window holds its boxes to what a position can be; every city of the
// shipped files, shown there as its list click shows it, passes.
TEST(CitiesTest, EveryShippedCityShowsAsAPositionTheDistancesWindowTakes) {
    // TRELKIN_SHIPPED_DATA names the folder that holds "state.dat" and the city files.
    const std::filesystem::path shipped = TRELKIN_SHIPPED_DATA;
    auto states = RecordReader<StateRecord>::fromFile(shipped / "state.dat");
    int cityCount = 0;
    while (!states.atEnd()) {
        const StateRecord state = states.next();
        // The city file name comes from the state's list line split back again, the same path a
        // state chosen from the list takes.
        auto cities = RecordReader<CityRecord>::fromFile(shipped / cityFileName(splitStateLine(stateListLine(state))));
        while (!cities.atEnd()) {
            const CityChoice city = splitCityLine(cityListLine(cities.next()));
            const std::string latitude = formatCoordinateText(city.latitude, 'N');
            const std::string longitude = formatCoordinateText(city.longitude, 'W');
            // Latitudes are formatted and parsed with 'N', longitudes with 'W', as the distances
            // window shows them.
            EXPECT_NO_THROW(parseTypedCoordinateText(latitude, 'N')) << city.cityName << " " << latitude;
            EXPECT_NO_THROW(parseTypedCoordinateText(longitude, 'W')) << city.cityName << " " << longitude;
            ++cityCount;
        }
    }
    // Guards against a run that finds no files or reads too few cities to prove anything.
    EXPECT_GT(cityCount, 10000);
}

} // namespace
} // namespace trelkin::cities
