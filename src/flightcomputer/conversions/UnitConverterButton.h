#pragma once
// The press of a unit converter's button, shared by both conversion windows.
#include "common/Conversions.h"

class QLineEdit;

namespace trelkin {

// Converts the box in place. On failure: a beep, the converter's message and "* * *" in
// the box, which then fails again until a number is typed into it.
void runUnitConverter(const UnitConverter& converter, QLineEdit* box);

} // namespace trelkin
