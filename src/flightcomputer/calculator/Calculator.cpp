/*
 * Lays out a calculator keypad in a five-column grid under a yellow readout and turns each click
 * into a call on a CalculatorState. Every key goes through press, which runs the key against the
 * state, copies the state's readout into the label, then shows the message the key returned; a
 * throw anywhere in that sequence only beeps. The window holds no arithmetic of its own.
 */
#include "flightcomputer/calculator/Calculator.h"

#include "platform/Controls.h"
#include "platform/ErrorTrap.h"
#include "platform/QtText.h"
#include "platform/Services.h"

#include <QLabel>
#include <QPushButton>

namespace trelkin {

namespace {

// Indexed by Operator_Click. The first character of each caption is what the state receives: '/',
// '+', 'X', '-' and '='.
constexpr const char* kOperatorCaptions[] = {"/", "+", "X", "-", "="};

constexpr const char* kRootMessage =
    "Square Root of Zero or Negative Number.  Clear the calculator by clicking the mouse on both the C and CE key.";

// Keys in rows of five from the top; "0" takes two places in the last row.
constexpr int kLeft = 120;
constexpr int kTop = 735;
constexpr int kKeyWidth = 615;
constexpr int kKeyHeight = 495;
constexpr int kColumnStep = 735;
constexpr int kRowStep = 615;

// Grid positions in twips: column 4 starts at 120 + 4 × 735 = 3060 and row 3 at 735 + 3 × 615 =
// 2580, leaving 120-twip gaps between the 615 by 495 keys.
int columnLeft(int column) { return kLeft + column * kColumnStep; }
int rowTop(int row) { return kTop + row * kRowStep; }

void showMessage(CalculatorMessage message) {
    switch (message) {
    case CalculatorMessage::DivideByZero:
        Services::messages().show("Can't divide by zero", MessageStyle{.title = "Calculator", .exclamation = true});
        break;
    case CalculatorMessage::SquareRoot: Services::messages().show(kRootMessage); break;
    case CalculatorMessage::None: break;
    }
}

} // namespace

Calculator::Calculator() : Form("Calculator", "Calculator", 3885, 3600) {
    QWidget* c = client();
    // Spans from the first key column to the right edge of column 4: 3060 + 615 − 120 = 3555 twips
    // wide.
    readout_ = makeLabel(c, "Readout", "0.", kLeft, 120, columnLeft(4) + kKeyWidth - kLeft, 495);
    readout_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    readout_->setWordWrap(false);
    setLettering(readout_, "MS Sans Serif", 12, LetterWeight::Bold);
    setTextColor(readout_, Qt::black);
    setBackColor(readout_, Qt::yellow);

    auto key = [&](const QString& name, const QString& caption, int column, int row, int span = 1) {
        // A span of 2 adds one column step, 615 + 735 = 1350, so the 0 key covers columns 0 and 1
        // of the bottom row and the decimal key sits in column 2.
        const int width = kKeyWidth + (span - 1) * kColumnStep;
        return makeButton(c, name, caption, columnLeft(column), rowTop(row), width, kKeyHeight);
    };

    // The digits: 7 8 9 / 4 5 6 / 1 2 3 in the first three columns, 0 double width below.
    const int digitColumn[] = {0, 0, 1, 2, 0, 1, 2, 0, 1, 2};
    const int digitRow[] = {3, 2, 2, 2, 1, 1, 1, 0, 0, 0};
    for (int d = 0; d <= 9; ++d) {
        auto* button =
            key(QString("Number(%1)").arg(d), QString::number(d), digitColumn[d], digitRow[d], d == 0 ? 2 : 1);
        connect(button, &QPushButton::clicked, this, [this, d] { Number_Click(d); });
    }

    // Operator(0) "/", (1) "+", (2) "X", (3) "-", (4) "=".
    const int operatorColumn[] = {4, 3, 3, 4, 3};
    // Puts '+' and '-' in row 1, 'X' and '/' in row 2, and '=' in row 3 beside Sqr, with C and CE
    // above them in row 0.
    const int operatorRow[] = {2, 1, 2, 1, 3};
    for (int i = 0; i < 5; ++i) {
        auto* button = key(QString("Operator(%1)").arg(i), kOperatorCaptions[i], operatorColumn[i], operatorRow[i]);
        connect(button, &QPushButton::clicked, this, [this, i] { Operator_Click(i); });
    }

    decimalKey_ = key("Decimal", ".", 2, 3);
    connect(decimalKey_, &QPushButton::clicked, this, &Calculator::Decimal_Click);
    connect(key("Cancel", "C", 3, 0), &QPushButton::clicked, this, &Calculator::Cancel_Click);
    connect(key("CancelEntry", "CE", 4, 0), &QPushButton::clicked, this, &Calculator::CancelEntry_Click);
    connect(key("Percent", "Sqr", 4, 3), &QPushButton::clicked, this, &Calculator::Percent_Click);
}

// Every key runs through here: the readout follows the state, the message the key asked
// for is shown, and a key that cannot be carried out leaves everything as it was and
// only beeps.
template <class Key>
void Calculator::press(Key&& key) {
    guarded(
        [&] {
            const CalculatorMessage message = key();
            // The readout is set before the message is shown, so a message box appears over the
            // state the key left.
            readout_->setText(qtext(state_.readout()));
            showMessage(message);
        },
        beepOnly);
}

void Calculator::load() {
    press([&] {
        // Returns both the state and the decimal key's caption to their starting values.
        state_.reset();
        decimalKey_->setText(".");
        return CalculatorMessage::None;
    });
}

void Calculator::Number_Click(int index) {
    press([&] { return state_.digit(index); });
}

void Calculator::Operator_Click(int index) {
    press([&] {
        // Checked before indexing the caption table, since this public method accepts any int; a
        // failed check ends in press's beep.
        require(index >= 0 && index < 5, "no such operator key");
        return state_.operatorKey(kOperatorCaptions[index][0]);
    });
}

void Calculator::Decimal_Click() {
    press([&] {
        state_.decimalPoint();
        return CalculatorMessage::None;
    });
}

void Calculator::Percent_Click() {
    // The key captioned Sqr; the state returns the message used for a zero or negative entry.
    press([&] { return state_.squareRoot(); });
}

void Calculator::Cancel_Click() {
    press([&] {
        state_.clear();
        return CalculatorMessage::None;
    });
}

void Calculator::CancelEntry_Click() {
    press([&] {
        state_.clearEntry();
        return CalculatorMessage::None;
    });
}

} // namespace trelkin
