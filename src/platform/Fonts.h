#pragma once
#include <QString>

namespace trelkin {
// Maps the font names that window layouts use ("MS Sans Serif", "Small Fonts", ...)
// to fonts the set-up installs, so windows look the same on every machine, and makes
// the first of them the program's default font.
void installFontSubstitutes();
// The installed family that stands in for a family name of the layouts.
QString installedFamily(const QString& family);
} // namespace trelkin
