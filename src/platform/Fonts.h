#pragma once
namespace trelkin {
// Maps the font names that window layouts use ("MS Sans Serif", "Small Fonts", ...)
// to fonts the set-up installs, so windows look the same on every machine, and makes
// the first of them the program's default font.
void installFontSubstitutes();
} // namespace trelkin
