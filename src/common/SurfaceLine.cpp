/*
 * Turns a clicked result line into the elevation or runway number that opens the surface
 * calculations.
 */
#include "common/SurfaceLine.h"

#include "common/Failure.h"
#include "common/NumberText.h"
#include "common/RunwayList.h"

namespace trelkin {

std::string runwayNumberOfLine(std::string_view line) {
    const size_t equals = line.find('=');
    require(equals != std::string_view::npos, "no runway identification after a marker");
    const size_t slash = line.find('/');
    // In "Rwy = 18R/36L" the "=" stands at 4 and the "/" at 9. A "/" before the "=" means the line
    // is not a runway line.
    require(slash == std::string_view::npos || slash > equals, "a \"/\" before the runway identification");
    // The rest of the line starts with the identification; only its first end is read.
    return runwayNumber(line.substr(equals + 1)).value_or("");
}

SurfaceLine runwayNumberFromLine(std::string_view line) {
    SurfaceLine result;
    const bool elevationLine = line.find("Elevation =") != std::string_view::npos;
    const bool runwayLine = line.find("Rwy =") != std::string_view::npos;
    if (!elevationLine && !runwayLine) return result;

    // When a line holds both markers, the elevation is the text after its first "=", which
    // includes the runway text.
    if (elevationLine) result.elevation = trim(line.substr(line.find('=') + 1));
    if (runwayLine) result.runway = runwayNumberOfLine(line);
    result.opens = true;
    return result;
}

} // namespace trelkin
