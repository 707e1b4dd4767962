/*
 * Builds the text lines of the state and city lists and reads them back into the values a click
 * needs. A state line is "name - code", and splitStateLine cuts it at the first dash. A city line
 * carries the name, population and position, which splitCityLine finds again by searching for
 * markers in order. arrivalBoxes turns decimal degrees into the route plan's degrees, minutes and
 * hundredths.
 */
#include "navdb/cities/CityLines.h"

#include "common/Failure.h"
#include "common/NumberText.h"

namespace trelkin::cities {

std::string stateListLine(const StateRecord& state) { return state.stateName + " - " + state.stateCode; }

StateChoice splitStateLine(std::string_view line) {
    const size_t dash = line.find('-');
    // "ILLINOIS - IL" gives "ILLINOIS" and "IL"; "ILLINOIS" alone gives no code.
    if (dash == std::string_view::npos) return {trim(line), ""};
    return {trim(line.substr(0, dash)), trim(line.substr(dash + 1))};
}

std::string cityFileName(const StateChoice& state) { return state.stateCode + ".cty"; }

std::string cityListLine(const CityRecord& city) {
    // Each number passes through parseNumber and then formatNumber, so "40.50" lists as 40.5.
    return city.cityName + "  Population = " + formatNumber(parseNumber(city.population)) + "  lat-long = +" +
           formatNumber(parseNumber(city.decimalLatitude)) + "/" + formatNumber(parseNumber(city.decimalLongitude)) +
           "*";
}

CityChoice splitCityLine(std::string_view line) {
    const size_t population = line.find("Population");
    // Each search starts after the previous marker and carries npos forward, so a missing marker
    // fails the single test below.
    const size_t marker = population == std::string_view::npos ? population : line.find("lat-long", population);
    const size_t plus = marker == std::string_view::npos ? marker : line.find('+', marker);
    if (population == std::string_view::npos || plus == std::string_view::npos)
        throw Failure("city line without its population or position: \"" + std::string(line) + "\"");
    const size_t slash = line.find('/', plus + 1);
    const size_t star = slash == std::string_view::npos ? slash : line.find('*', slash + 1);
    if (star == std::string_view::npos) throw Failure("city line without its position: \"" + std::string(line) + "\"");
    CityChoice city;
    city.cityName = trim(line.substr(0, population));
    // In "+39.8017/89.6436*", the latitude is the 7 characters between "+" and "/", "39.8017".
    city.latitude = parseNumber(line.substr(plus + 1, slash - plus - 1));
    city.longitude = parseNumber(line.substr(slash + 1, star - slash - 1));
    return city;
}

ArrivalBoxes arrivalBoxes(double decimalDegrees) {
    // intFloor rounds toward minus infinity: -1.5 gives -2 degrees and 0.5 * 60 = 30 minutes.
    const double degrees = static_cast<double>(intFloor(decimalDegrees));
    const double m = (decimalDegrees - degrees) * 60;
    const double minutes = static_cast<double>(intFloor(m));
    const double seconds = static_cast<double>(intFloor((m - minutes) * 60 * 10000)) * 0.0001;
    return {formatNumber(degrees), formatNumber(minutes), formatNumber(seconds * 100 / 60)};
}

} // namespace trelkin::cities
