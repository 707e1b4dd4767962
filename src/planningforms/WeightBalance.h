#pragma once
// The sums of the weight and balance sheet: the loaded aircraft's total weight and centre
// of gravity from the weights and moment arms of its seven components, and the two
// converters of fuel gallons and oil quarts to pounds.
#include "common/NumberText.h"

#include <array>
#include <string>

namespace trelkin::weightbalance {

// The load components in the order of the sheet's rows.
enum Component { kAircraft, kFuel, kOil, kPilotCopilot, kPassengers12, kPassengers34, kBaggage };
constexpr int kComponents = kBaggage + 1;

struct ComponentTexts {
    std::string weight;
    std::string arm;
};

// Weight and centre of gravity, rounded to hundredths half up. Set only when the total
// weight is above zero.
struct Balance {
    double totalWeight = 0;     // unrounded, for the gross-weight check
    bool positive = false;      // a total above zero, so a centre of gravity exists
    double centreOfGravity = 0; // rounded
    double shownWeight = 0;     // rounded
};

// Pounds rounded to hundredths, half up, as the sheet shows them.
inline double hundredths(double value) { return halfUpRound(value, 2); }

// An empty box counts 0; anything else must read as a number. Throws Failure.
inline double boxValue(const std::string& text) { return text.empty() ? 0.0 : parseSingle(text); }

// A weight typed against an arm of 0 (or an empty arm) adds no moment, but it is still
// aboard: it counts in the total weight, so the gross-weight check cannot miss it. Throws
// Failure when a box is neither empty nor a number, or when a result is too large to round.
Balance calculateBalance(const std::array<ComponentTexts, kComponents>& components);

// Six pounds to the gallon of fuel. Throws Failure when the text is not a number.
inline double fuelPounds(const std::string& gallons) { return hundredths(parseSingle(gallons) * 6); }

// A quart is a quarter of a gallon weighing seven pounds. Throws Failure likewise.
inline double oilPounds(const std::string& quarts) { return hundredths(parseSingle(quarts) * 0.25 * 7); }

} // namespace trelkin::weightbalance
