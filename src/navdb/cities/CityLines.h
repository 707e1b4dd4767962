#pragma once
// The state and city list lines of the city windows, and how a clicked line is taken
// back apart. The lists are the only copy of what the files held, so every value a click
// needs is read back out of the line's own text.
//
//   state line: "ILLINOIS - IL"
//   city line:  "SPRINGFIELD  Population = 1200  lat-long = +39.8017/89.6436*"
#include "common/Coordinates.h"
#include "common/Failure.h"
#include "common/NavDatabase.h"
#include "common/NumberText.h"

#include <string>
#include <string_view>

namespace trelkin::cities {

struct StateChoice {
    std::string stateName;
    std::string stateCode;
};

inline std::string stateListLine(const StateRecord& state) { return state.stateName + " - " + state.stateCode; }

// Split at the first "-": the name before it, the code after it, blanks trimmed. A line
// without "-" (only a typed or damaged one) gives the whole line as the name and no code.
inline StateChoice splitStateLine(std::string_view line) {
    const size_t dash = line.find('-');
    if (dash == std::string_view::npos) return {trim(line), ""};
    return {trim(line.substr(0, dash)), trim(line.substr(dash + 1))};
}

// The file that holds a state's cities: the code exactly as the state line gives it.
inline std::string cityFileName(const StateChoice& state) { return state.stateCode + ".cty"; }

// The numbers of a city record appear as numbers, not as the file spells them ("40.50"
// lists as 40.5). A record whose population or position is not a number throws Failure,
// so no line that cannot be used ever reaches a list.
inline std::string cityListLine(const CityRecord& city) {
    return city.cityName + "  Population = " + formatNumber(parseNumber(city.population)) + "  lat-long = +" +
           formatNumber(parseNumber(city.decimalLatitude)) + "/" + formatNumber(parseNumber(city.decimalLongitude)) +
           "*";
}

struct CityChoice {
    std::string cityName;
    double latitude = 0;  // decimal degrees north
    double longitude = 0; // decimal degrees west
};

// Throws Failure for a line without "Population", "lat-long", "+", "/" or "*" in that
// order, or whose latitude or longitude does not read as a number. The position's "+" is
// the first after "lat-long": a name, or a population too large for plain digits
// ("1e+21"), may hold one of its own.
inline CityChoice splitCityLine(std::string_view line) {
    const size_t population = line.find("Population");
    const size_t marker = population == std::string_view::npos ? population : line.find("lat-long", population);
    const size_t plus = marker == std::string_view::npos ? marker : line.find('+', marker);
    if (population == std::string_view::npos || plus == std::string_view::npos)
        throw Failure("city line without its population or position: \"" + std::string(line) + "\"");
    const size_t slash = line.find('/', plus + 1);
    const size_t star = slash == std::string_view::npos ? slash : line.find('*', slash + 1);
    if (star == std::string_view::npos) throw Failure("city line without its position: \"" + std::string(line) + "\"");
    CityChoice city;
    city.cityName = trim(line.substr(0, population));
    city.latitude = parseNumber(line.substr(plus + 1, slash - plus - 1));
    city.longitude = parseNumber(line.substr(slash + 1, star - slash - 1));
    return city;
}

// A city's position as the route plan's three boxes take it: whole degrees, whole minutes
// without a leading zero, and hundredths of a minute from the seconds cut to four
// decimals (39.8017 gives 39, 48 and 10.1998333333333).
using ArrivalBoxes = DegMinHundredths;

inline ArrivalBoxes arrivalBoxes(double decimalDegrees) {
    const double degrees = static_cast<double>(intFloor(decimalDegrees));
    const double m = (decimalDegrees - degrees) * 60;
    const double minutes = static_cast<double>(intFloor(m));
    const double seconds = static_cast<double>(intFloor((m - minutes) * 60 * 10000)) * 0.0001;
    return {formatNumber(degrees), formatNumber(minutes), formatNumber(seconds * 100 / 60)};
}

} // namespace trelkin::cities
