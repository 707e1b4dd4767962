#pragma once
// The in-place unit converters of the two conversion panels, the decimal-hours and
// hours-minutes-seconds converters, and the load factor for a bank angle.
//
// A converter reads its box (a unit word after a blank is ignored, so the result of one
// converter can be turned back at once by its opposite), converts in double precision on
// the single-precision number read, rounds and writes the number back followed by its
// unit word. Every routine here throws Failure when its box cannot be converted; the
// window then shows the converter's message and its star texts.
#include <span>
#include <string>
#include <string_view>

namespace trelkin {

struct UnitConverter {
    const char* form;   // the window the converter's button stands on
    const char* button; // the button and its caption
    const char* caption;
    const char* box; // the box it reads and writes
    double (*convert)(double value);
    // How the result is brought to its places: rounded half up, or, as Celsius always
    // has been, narrowed to single precision and cut (not rounded) to one decimal.
    enum class Finish { Rounded, CutInSinglePrecision };

    int decimals; // places kept
    Finish finish;
    const char* unitWord; // appended to the result; starts with its blank
    const char* message;  // shown when the box cannot be converted
};

// Every converter of both windows.
std::span<const UnitConverter> unitConverters();
// The converter behind a window's button. Throws Failure when there is none.
const UnitConverter& unitConverter(std::string_view form, std::string_view button);

// The box's new text: the converted number followed by the unit word ("115 sM").
std::string convertUnitBox(const UnitConverter& converter, std::string_view boxText);

// Decimal hours to whole hours, minutes and seconds. The seconds are cut after an
// allowance of 0.05 s, and a carry to 60 seconds or 60 minutes goes to the next unit.
struct HoursMinutesSeconds {
    long long hours = 0;
    long long minutes = 0;
    long long seconds = 0;
    bool operator==(const HoursMinutesSeconds&) const = default;
};
// The whole box must be a number: no unit word is allowed here.
HoursMinutesSeconds hoursToHms(std::string_view hoursBox);
// The hours box must hold a number; an empty minutes or seconds box counts as 0.
// Returns the decimal hours with five decimals, rounded half up ("2.21889").
std::string hmsToHoursText(std::string_view hoursBox, std::string_view minutesBox, std::string_view secondsBox);

// The load factor in a level turn and the increase of the stall speed that goes with it.
struct LoadFactorTexts {
    std::string angle;         // "60 deg"
    std::string loadFactor;    // "2 g": two decimals, cut after an allowance of 0.001
    std::string stallIncrease; // "41 %": whole percent, cut
    bool operator==(const LoadFactorTexts&) const = default;
};
// Whether a bank angle is one the load factor can be given for: a bank of 90 degrees or
// more, either way, has no level turn.
bool bankAngleAllowed(float degrees);
// Throws Failure when the box is not a number or the angle is not allowed.
LoadFactorTexts loadFactorForBank(std::string_view angleBox);

} // namespace trelkin
