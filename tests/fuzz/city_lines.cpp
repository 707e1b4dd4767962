// state.dat and the city files (XX.cty): the input is read as both. Each state and city
// becomes its list line, and a clicked line gives back the values it was made from.
#include "FuzzSupport.h"

#include "navdb/cities/CityLines.h"

#include <cmath>

using namespace trelkin;
using namespace trelkin::cities;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string content = fuzz::text(data, size);

    // The same bytes are read as state records first, stopping at the first record refused.
    ItemReader states(content);
    while (!states.atEnd()) {
        StateRecord state;
        if (fuzz::refuses([&] { state = StateRecord::read(states); })) break;
        const StateChoice choice = splitStateLine(stateListLine(state));
        // The line is compared with the record only for state names without a hyphen.
        if (state.stateName.find('-') == std::string::npos)
            fuzz::check(choice.stateName == trim(state.stateName) && choice.stateCode == trim(state.stateCode),
                        "a state line gives another state", stateListLine(state));
    }

    ItemReader cities(content);
    while (!cities.atEnd()) {
        CityRecord city;
        if (fuzz::refuses([&] { city = CityRecord::read(cities); })) break;
        std::string line;
        // A city that cannot be made into a list line is skipped.
        if (fuzz::refuses([&] { line = cityListLine(city); })) continue;
        CityChoice choice;
        // Only a name holding "Population" may make its list line unpickable; every other listed
        // city must be picked.
        const bool plainName = city.cityName.find("Population") == std::string::npos;
        if (fuzz::refuses([&] { choice = splitCityLine(line); })) {
            fuzz::check(!plainName, "a listed city cannot be picked", line);
            continue;
        }
        fuzz::checkFinite(choice.latitude, "a city latitude");
        fuzz::checkFinite(choice.longitude, "a city longitude");
        if (plainName) {
            fuzz::check(choice.cityName == trim(city.cityName), "a city line gives another name", line);
            const double latitude = parseNumber(city.decimalLatitude);
            // The latitude must come back to within 1e-14 of the value read, relative to the
            // latitude or to 1, whichever is greater.
            fuzz::check(std::fabs(choice.latitude - latitude) <= 1e-14 * std::max(1.0, std::fabs(latitude)),
                        "a city line gives another latitude", line);
        }
        // arrivalBoxes may refuse a position, but it must not fail in any way other than Failure.
        for (double degrees : {choice.latitude, choice.longitude}) fuzz::refuses([&] { arrivalBoxes(degrees); });
    }
    return 0;
}
