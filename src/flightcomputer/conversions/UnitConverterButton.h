#pragma once
// The press of a unit converter's button, shared by both conversion windows.
#include "common/Conversions.h"

class QLineEdit;

namespace trelkin {

class Form;

// Converts the box in place. On failure: a beep, the converter's message and "* * *" in
// the box, which then fails again until a number is typed into it.
void runUnitConverter(const UnitConverter& converter, QLineEdit* box);

// The press of converter button `button` of `window`: its converter works on the box it
// names.
void pressUnitConverter(const Form& window, const char* button);

} // namespace trelkin
