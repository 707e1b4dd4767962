/*
 * Tests the four-function calculator window by clicking its keys by caption and reading the
 * Readout label. The cases show operators applied left to right as they are pressed, and the
 * division-by-zero and square-root messages. They also cover clear entry, an overflow that only
 * beeps, and closing the window, which resets it.
 */
#include "support/ProgramFixture.h"

#include <QLabel>
#include <QPushButton>

#include <sstream>
#include <string>
#include <vector>

namespace trelkin::testing {
namespace {

class CalculatorTest : public ProgramFixture {
protected:
    QString readout() { return control<QLabel>("Calculator", "Readout")->text(); }

    // Presses the keys by their captions, as a user reads them off the window.
    void press(const std::string& keys) {
        const QList<QPushButton*> buttons = windows().get("Calculator")->findChildren<QPushButton*>();
        std::istringstream in(keys);
        std::string key;
        while (in >> key) {
            QPushButton* found = nullptr;
            for (QPushButton* b : buttons)
                if (b->text() == QString::fromStdString(key)) found = b;
            ASSERT_NE(found, nullptr) << key;
            found->click();
        }
    }
};

TEST_F(CalculatorTest, KeysSitInTheirControlArraysWithTheirCaptions) {
    start();
    windows().show("Calculator");
    // The digit keys are named Number(0) to Number(9), and each is captioned with its own digit.
    for (int d = 0; d <= 9; ++d)
        EXPECT_EQ(control<QPushButton>("Calculator", QString("Number(%1)").arg(d))->text(), QString::number(d));
    const char* operators[] = {"/", "+", "X", "-", "="};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(control<QPushButton>("Calculator", QString("Operator(%1)").arg(i))->text(), operators[i]);
    EXPECT_EQ(control<QPushButton>("Calculator", "Decimal")->text(), ".");
    EXPECT_EQ(control<QPushButton>("Calculator", "Cancel")->text(), "C");
    EXPECT_EQ(control<QPushButton>("Calculator", "CancelEntry")->text(), "CE");
    // The key named Percent is captioned "Sqr" and takes a square root.
    EXPECT_EQ(control<QPushButton>("Calculator", "Percent")->text(), "Sqr");
    EXPECT_EQ(readout(), "0.");
    // The zero key spans the columns of "1" and "2".
    const QRect zero = control<QPushButton>("Calculator", "Number(0)")->geometry();
    EXPECT_EQ(zero.left(), control<QPushButton>("Calculator", "Number(1)")->geometry().left());
    EXPECT_EQ(zero.right(), control<QPushButton>("Calculator", "Number(2)")->geometry().right());
}

TEST_F(CalculatorTest, TheReadoutFollowsTheKeysAndTheMessagesAreShown) {
    start();
    windows().show("Calculator");
    struct Case {
        const char* keys;
        const char* display;
        QStringList messages;
    };
    const QString root =
        "Square Root of Zero or Negative Number.  Clear the calculator by clicking the mouse on both the C and CE key.";
    // Operators are applied in the order pressed, with no precedence. "2 + 3 X 4 =" gives 5 X 4 =
    // 20, and "9 / 4 - . 2 5 =" gives 2.25 - 0.25 = 2.
    const std::vector<Case> cases = {
        {"7 5", "75.", {}},
        {"2 + 3 X 4 =", "20", {}},
        {"9 / 4 - . 2 5 =", "2", {}},
        {"- 5 + 2 =", "-3", {}},
        {"1 / 3 =", "0.333333333333333", {}},
        {"8 / 0 =", "8.", {"Can't divide by zero"}},
        {"4 + 9 Sqr =", "3", {}},
        {"0 Sqr", "0", {root}},
        {"5 + 3 CE 4 =", "9", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        // "C" before each case clears any operand left pending by the case before.
        press("C");
        messages->messages.clear();
        press(c.keys);
        EXPECT_EQ(readout(), c.display);
        EXPECT_EQ(messages->texts(), c.messages);
    }
    EXPECT_EQ(messages->beeps, 0);
}

TEST_F(CalculatorTest, ARootIsACompletedResultAndClearEntryKeepsTheFirstOperand) {
    start();
    windows().show("Calculator");
    const std::pair<const char*, const char*> cases[] = {
        {"9 Sqr - 4 =", "-1"},                               // the minus after a root subtracts, as after "="
        {"9 Sqr - 4 X 2 =", "-2"}, {"9 Sqr X - 4 =", "-12"}, // after an operator it is still a sign
        {"5 + 3 CE + 2 =", "7"},                             // only the entry 3 was cleared
        {"5 + 3 CE - 2 =", "3"},
    };
    for (const auto& [keys, display] : cases) {
        SCOPED_TRACE(keys);
        press("C");
        press(keys);
        EXPECT_EQ(readout(), display);
    }
    // After CE and "+", the readout shows the first operand 5, the one the next number is added
    // to.
    press("C 5 + 3 CE +");
    EXPECT_EQ(readout(), "5."); // the operand the next number is added to
    EXPECT_TRUE(messages->messages.empty());
}

TEST_F(CalculatorTest, TheDivisionMessageIsTitledAndTheRootMessageIsNot) {
    start();
    windows().show("Calculator");
    // One key sequence raises both messages, so their styles can be compared.
    press("8 / 0 = C 0 Sqr");
    ASSERT_EQ(messages->messages.size(), 2u);
    EXPECT_EQ(messages->messages[0].style.title, "Calculator");
    EXPECT_TRUE(messages->messages[0].style.exclamation);
    EXPECT_EQ(messages->messages[1].style.title, "");
    EXPECT_FALSE(messages->messages[1].style.exclamation);
}

TEST_F(CalculatorTest, AKeyThatCannotBeCarriedOutOnlyBeepsAndTheCalculatorGoesOn) {
    start();
    windows().show("Calculator");
    // About 10^300 times 10^20 does not fit in a number.
    std::string keys = "1";
    // Fifteen twenty-digit nines multiplied together come to about 10^300.
    for (int i = 0; i < 15; ++i) keys += " X 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9";
    press(keys + " X");
    const QString shown = readout();
    // One more multiplication by about 10^20 overflows. It costs one beep and no message, and the
    // readout keeps the typed entry.
    press("9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 =");
    EXPECT_EQ(messages->beeps, 1);
    EXPECT_TRUE(messages->messages.empty());
    EXPECT_EQ(readout(), "99999999999999999999.");
    // The pending multiplication is still there: "C" is not needed to go on.
    press("CE 2 =");
    // A ratio of 2 to the earlier readout shows the pending "X" was applied to the stored product.
    EXPECT_NEAR(readout().toDouble() / shown.toDouble(), 2.0, 1e-12);
    press("C 6 X 7 =");
    EXPECT_EQ(readout(), "42");
}

TEST_F(CalculatorTest, ClosingTheWindowLosesItsState) {
    start();
    windows().show("Calculator");
    press("2 + 3");
    windows().close("Calculator");
    // settle lets the close finish before the window is shown again, so it must come back in its
    // initial state.
    settle();
    windows().show("Calculator");
    EXPECT_EQ(readout(), "0.");
    press("4 =");
    EXPECT_EQ(readout(), "4.");
}

} // namespace
} // namespace trelkin::testing
