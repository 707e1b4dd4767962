#include "common/CalculatorState.h"
#include "common/Failure.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace trelkin {
namespace {

// Presses the keys of `keys` (separated by blanks: digits, ".", "+", "-", "X", "/", "=",
// "Sqr", "C", "CE") and collects the messages the keys asked for.
std::vector<CalculatorMessage> press(CalculatorState& calc, const std::string& keys) {
    std::vector<CalculatorMessage> messages;
    std::istringstream in(keys);
    std::string key;
    while (in >> key) {
        CalculatorMessage m = CalculatorMessage::None;
        if (key == "Sqr")
            m = calc.squareRoot();
        else if (key == "CE")
            calc.clearEntry();
        else if (key == "C")
            calc.clear();
        else if (key == ".")
            calc.decimalPoint();
        else if (key.size() == 1 && key[0] >= '0' && key[0] <= '9')
            m = calc.digit(key[0] - '0');
        else
            m = calc.operatorKey(key[0]);
        if (m != CalculatorMessage::None) messages.push_back(m);
    }
    return messages;
}

using M = CalculatorMessage;

TEST(CalculatorStateTest, KeySequencesLeaveTheirDisplay) {
    struct Case {
        const char* keys;
        const char* display;
        std::vector<M> messages = {};
    };
    const std::vector<Case> cases = {
        {"", "0."},
        {"7 5", "75."},
        {"0 0 7", "007."}, // leading zeros stay until a result is shown
        {"1 . 5", "1.5"},
        {". 5", "0.5"},
        {"2 . . 5", "2.5"},
        {"2 + 3 =", "5"},
        {"2 + 3 +", "5"},
        {"2 + 3 + 4 =", "9"},
        {"2 + 3 X 4 =", "20"}, // left to right, no precedence
        {"2 + X 3 =", "6"},    // the last operator pressed counts
        {"2 + 3 = =", "5"},
        {"2 + 3 = + 1 =", "6"},
        {"2 + 3 = 4 + 1 =", "5"}, // a number typed after "=" starts afresh
        {"-", "-0."},
        {"- 5 + 2 =", "-3"},
        {"- - 5 =", "-5."},
        {"- . 5 X 4 =", "-2"},
        {"5 X -", "-"},
        {"5 X - 3 =", "-15"},
        {"5 - - 3 =", "8"},
        {"5 = - 2 =", "3"}, // after "=", "-" subtracts
        {"7 - 1 2 . 2 5 =", "-5.25"},
        {"8 / 0 =", "8.", {M::DivideByZero}},
        {"8 / 0 = + 1 =", "9", {M::DivideByZero}},
        {"8 / . 0 0 =", "8.", {M::DivideByZero}},
        {"1 / 3 =", "0.333333333333333"},
        {"0 . 1 + 0 . 2 =", "0.3"},
        {"9 Sqr", "3"},
        {"2 Sqr", "1.4142135623731"},
        {"9 Sqr + 4 =", "7"},
        {"4 + 9 Sqr =", "3"}, // the root replaces the pending addition
        {"4 + 9 Sqr + 1 =", "4"},
        {"0 Sqr", "0", {M::SquareRoot}},
        {"- 4 Sqr", "0", {M::SquareRoot}},
        {"5 + 3 CE 4 =", "9"},
        {"5 + 3 CE", "0."},
        {"5 + 3 C", "0."},
        {"5 + 3 C 2 =", "2."}, // nothing pending after "C"
        {"0 X - 5 =", "0"},    // no "-0"
        {"5 = 7", "7."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        CalculatorState calc;
        EXPECT_EQ(press(calc, c.keys), c.messages);
        EXPECT_EQ(calc.readout(), c.display);
    }
}

TEST(CalculatorStateTest, ClearResetsEverythingAndClearEntryOnlyTheEntry) {
    CalculatorState calc;
    press(calc, "6 X 7 . 5 CE");
    EXPECT_EQ(calc.lastInput(), LastInput::ClearedEntry);
    EXPECT_EQ(calc.pendingOperator(), 'X');
    EXPECT_EQ(calc.operationCount(), 1);
    EXPECT_FALSE(calc.decimalFlag());
    press(calc, "C");
    EXPECT_EQ(calc.readout(), "0.");
    EXPECT_EQ(calc.lastInput(), LastInput::None);
    EXPECT_EQ(calc.pendingOperator(), ' ');
    EXPECT_EQ(calc.operationCount(), 0);
}

// A minus sign that no digit has followed, and repeated roots, have no defined outcome of
// their own; each must leave a calculator that still computes.
TEST(CalculatorStateTest, UnfinishedMinusAndRepeatedRootsStayUsable) {
    struct Case {
        const char* keys;
        const char* display;
        std::vector<M> messages = {};
    };
    const std::vector<Case> cases = {
        {"5 X - = 3 =", "-15"}, // "=" before the negative number keeps the first operand
        {"5 X - + 3 =", "-15"}, // so does any other operator
        {"5 X - Sqr", "0", {M::SquareRoot}},
        {"5 X - Sqr + 2 =", "2", {M::SquareRoot}},
        {"4 + 8 1 Sqr Sqr", "3"},
        {"4 + 8 1 Sqr Sqr + 1 =", "4"},
        {"8 1 Sqr Sqr Sqr", "1.73205080756888"},
        {"8 1 Sqr Sqr Sqr X 2 =", "3.46410161513776"}, // the shown root goes on,
        {"4 + 9 Sqr 5 =", "5."},                       // a number typed after the root replaces it
        {"4 + 9 Sqr 5 = + 1 =", "6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        CalculatorState calc;
        EXPECT_EQ(press(calc, c.keys), c.messages);
        EXPECT_EQ(calc.readout(), c.display);
        EXPECT_LE(calc.operationCount(), 2);
    }
}

TEST(CalculatorStateTest, AnOperationThatCannotBeDoneLeavesTheStateAsItWas) {
    // 16 factors of about 10^20 pass the largest double only at the last "=".
    std::string product = "1";
    for (int i = 0; i < 16; ++i) product += " X 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9";
    // A number typed past the largest double does not read.
    std::string huge;
    for (int i = 0; i < 320; ++i) huge += "9 ";
    struct Case {
        std::string keys;
        std::string key;
    };
    const std::vector<Case> cases = {
        {product, "="},
        {"2 + " + huge, "="},
        {huge, "Sqr"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        CalculatorState calc;
        press(calc, c.keys);
        const std::string display = calc.readout();
        const LastInput last = calc.lastInput();
        const char pending = calc.pendingOperator();
        const int count = calc.operationCount();
        EXPECT_THROW(press(calc, c.key), Failure);
        EXPECT_EQ(calc.readout(), display);
        EXPECT_EQ(calc.lastInput(), last);
        EXPECT_EQ(calc.pendingOperator(), pending);
        EXPECT_EQ(calc.operationCount(), count);
        // "C" always brings it back.
        press(calc, "C 2 + 2 =");
        EXPECT_EQ(calc.readout(), "4");
    }
}

} // namespace
} // namespace trelkin
