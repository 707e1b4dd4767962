#include "platform/Palette.h"

#include "common/Failure.h"

#include <array>

namespace trelkin {

QColor paletteColor(int number) {
    // The classic shades: the dark half at 128 per channel, the light half at 255,
    // light grey at 192.
    static constexpr std::array<QRgb, 16> kShades{
        0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
        0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
    };
    require(number >= 0 && number < 16, "palette colour number out of range");
    return QColor::fromRgb(kShades[static_cast<std::size_t>(number)]);
}

} // namespace trelkin
