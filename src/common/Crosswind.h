#pragma once
// The crosswind component of a wind on a runway, as the crosswind calculations show it.
//
// Runway and wind direction are typed in tens of degrees (runway 27, a wind from 300 as
// 30), the wind velocity in knots; a unit word after a blank is ignored. After a
// calculation the boxes hold degrees followed by " magnetic" and the velocity followed by
// " kts". A direction box that still shows exactly what the window's last calculation
// wrote into it is taken as degrees as it stands, so pressing "Calculate" again gives the
// same answer instead of multiplying by 10 again; anything else is held to the runway
// rules, whatever word follows it ("27 magnetic" is runway 27, "2700 magnetic" no runway).
#include <optional>
#include <string>
#include <string_view>

namespace trelkin {

// |sin(|runway - wind| degrees) x velocity|, the product narrowed to single precision
// before the absolute value: a component of 12.4999999999999985 knots in double precision
// is 12.5 in single precision and shows as 13.
float crosswindKnots(float runwayDegrees, float windDegrees, float velocityKnots);

// "10 kts; 12 mph": the knots rounded half up, and the miles per hour taken from the
// half-shifted knots (Int(1.15 x (x + 0.5))), not rounded separately.
std::string crosswindResultText(float crosswind);

// The four boxes of a crosswind calculation: three inputs and the result.
struct CrosswindBoxes {
    std::string runway;
    std::string direction;
    std::string velocity;
    std::string result;
    bool operator==(const CrosswindBoxes&) const = default;
};

// What every box shows when the calculation fails.
inline constexpr const char* kCrosswindFailedText = "* * *";
CrosswindBoxes crosswindFailedBoxes();

// Reads the three input boxes as they stand and returns the four boxes as they are shown
// afterwards: "270 magnetic", "300 magnetic", "20 kts" and "10 kts; 12 mph". `shownBefore`
// is what the window's last successful calculation showed, if any. Throws Failure when a
// box is not a number, or when a direction in tens of degrees is longer than three
// characters in its shortest form (27.55, 2700), which is no runway or wind direction.
CrosswindBoxes crosswindComponent(std::string_view runwayBox, std::string_view directionBox,
                                  std::string_view velocityBox,
                                  const std::optional<CrosswindBoxes>& shownBefore = std::nullopt);

} // namespace trelkin
