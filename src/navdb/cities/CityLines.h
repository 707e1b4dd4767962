#pragma once
// The state and city list lines of the city windows, and how a clicked line is taken
// back apart. The lists are the only copy of what the files held, so every value a click
// needs is read back out of the line's own text.
//
//   state line: "ILLINOIS - IL"
//   city line:  "SPRINGFIELD  Population = 1200  lat-long = +39.8017/89.6436*"
#include "common/Coordinates.h"
#include "common/NavDatabase.h"

#include <string>
#include <string_view>

namespace trelkin::cities {

struct StateChoice {
    std::string stateName;
    std::string stateCode;
};

std::string stateListLine(const StateRecord& state);

// Split at the first "-": the name before it, the code after it, blanks trimmed. A line
// without "-" (only a typed or damaged one) gives the whole line as the name and no code.
StateChoice splitStateLine(std::string_view line);

// The file that holds a state's cities: the code exactly as the state line gives it.
std::string cityFileName(const StateChoice& state);

// The numbers of a city record appear as numbers, not as the file spells them ("40.50"
// lists as 40.5). A record whose population or position is not a number throws Failure,
// so no line that cannot be used ever reaches a list.
std::string cityListLine(const CityRecord& city);

struct CityChoice {
    std::string cityName;
    double latitude = 0;  // decimal degrees north
    double longitude = 0; // decimal degrees west
};

// Throws Failure for a line without "Population", "lat-long", "+", "/" or "*" in that
// order, or whose latitude or longitude does not read as a number. The position's "+" is
// the first after "lat-long": a name, or a population too large for plain digits
// ("1e+21"), may hold one of its own.
CityChoice splitCityLine(std::string_view line);

// A city's position as the route plan's three boxes take it: whole degrees, whole minutes
// without a leading zero, and hundredths of a minute from the seconds cut to four
// decimals (39.8017 gives 39, 48 and 10.1998333333333).
using ArrivalBoxes = DegMinHundredths;

ArrivalBoxes arrivalBoxes(double decimalDegrees);

} // namespace trelkin::cities
