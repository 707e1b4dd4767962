#include "common/SurfaceLine.h"

#include "common/Failure.h"
#include "common/NumberText.h"

#include <cctype>

namespace trelkin {

std::optional<std::string> runwayNumberOfLine(std::string_view line) {
    const size_t slash = line.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    const size_t equals = line.find('=');
    require(equals != std::string_view::npos && equals < slash, "no runway identification after the marker");

    std::string number = trim(line.substr(equals + 1, slash - equals - 1));
    // A parallel runway's end carries its side after the number ("18R", "36L"); the
    // surface calculations read the number alone. Compass words (N, NE, ... NW) hold
    // neither letter and pass unchanged.
    const bool right = number.find('R') != std::string::npos;
    const bool left = number.find('L') != std::string::npos;
    if (right && !number.empty()) number.pop_back();
    if (left && !number.empty()) number.pop_back();
    // The centre one of three parallels ("17C") is a side too: left on, the crosswind
    // calculation could not read the number at all.
    const size_t n = number.size();
    if (n >= 2 && number[n - 1] == 'C' && std::isdigit(static_cast<unsigned char>(number[n - 2]))) number.pop_back();
    return number;
}

SurfaceLine runwayNumberFromLine(std::string_view line) {
    SurfaceLine result;
    const bool elevationLine = line.find("Elevation =") != std::string_view::npos;
    const bool runwayLine = line.find("Rwy =") != std::string_view::npos;
    if (!elevationLine && !runwayLine) return result;

    if (elevationLine) result.elevation = trim(line.substr(line.find('=') + 1));
    if (runwayLine) {
        result.runway = runwayNumberOfLine(line);
        if (!result.runway) return result;
    }
    result.opens = true;
    return result;
}

} // namespace trelkin
