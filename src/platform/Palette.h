#pragma once
// The colours windows draw with: the sixteen-colour palette that drawings choose by
// number, and the colour values that layouts write as &H00BBGGRR.
#include <QColor>

namespace trelkin {

// Palette colour 0..15: 0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta, 6 brown,
// 7 light grey, 8 dark grey, 9 light blue, 10 light green, 11 light cyan, 12 light red,
// 13 light magenta, 14 yellow, 15 bright white. Any other number throws Failure: a
// colour number computed wrongly must not draw in some arbitrary colour.
QColor paletteColor(int number);

// A colour written the layouts' way, blue in the high byte and red in the low one:
// bgrColor(0x00C0FFFF) is the light yellow of the plots.
inline QColor bgrColor(unsigned int value) {
    return QColor(static_cast<int>(value & 0xFFu), static_cast<int>((value >> 8) & 0xFFu),
                  static_cast<int>((value >> 16) & 0xFFu));
}

// The light yellow the plots and maps are drawn on.
inline constexpr unsigned int kPlotYellow = 0x00C0FFFF;

} // namespace trelkin
