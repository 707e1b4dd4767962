#include "common/Crosswind.h"

#include "common/Failure.h"
#include "common/NumberText.h"
#include "common/UnitSuffix.h"

#include <cmath>

namespace trelkin {

namespace {

constexpr const char* kDegreesWord = "magnetic";

// A direction box in degrees: tens of degrees times 10, or degrees as they stand when the
// box still shows what the last calculation wrote back into it. The word after the
// number decides nothing: a pilot may type it too.
float directionDegrees(std::string_view box, const std::string* writtenBack) {
    const float value = UnitSuffixParse(box);
    if (writtenBack && box == *writtenBack) return value;
    require(formatSingle(value).size() <= 3, "direction longer than three characters");
    return value * 10.0f;
}

} // namespace

float crosswindKnots(float runwayDegrees, float windDegrees, float velocityKnots) {
    const double pi = 4 * std::atan(1.0);
    const float angle = std::fabs(runwayDegrees - windDegrees);
    require(std::isfinite(angle), "direction out of range");
    const double product = std::sin(angle * pi / 180) * velocityKnots;
    return std::fabs(static_cast<float>(product));
}

std::string crosswindResultText(float crosswind) {
    const double x = crosswind;
    return std::to_string(intFloor(x + 0.5)) + " kts; " + std::to_string(intFloor(1.15 * (x + 0.5))) + " mph";
}

CrosswindBoxes crosswindFailedBoxes() {
    return {kCrosswindFailedText, kCrosswindFailedText, kCrosswindFailedText, kCrosswindFailedText};
}

CrosswindBoxes crosswindComponent(std::string_view runwayBox, std::string_view directionBox,
                                  std::string_view velocityBox, const std::optional<CrosswindBoxes>& shownBefore) {
    const float runway = directionDegrees(runwayBox, shownBefore ? &shownBefore->runway : nullptr);
    const float wind = directionDegrees(directionBox, shownBefore ? &shownBefore->direction : nullptr);
    const float velocity = UnitSuffixParse(velocityBox);
    const float crosswind = crosswindKnots(runway, wind, velocity);
    return {formatSingle(runway) + " " + kDegreesWord, formatSingle(wind) + " " + kDegreesWord,
            formatSingle(velocity) + " kts", crosswindResultText(crosswind)};
}

} // namespace trelkin
