#pragma once
// The pocket calculator's keys as a state machine, free of any window: the window turns
// each button into one call and shows the readout and the message a key asks for.
//
// It works left to right without precedence: each operator key completes the operation
// that was pending and becomes the new pending one. The square-root key takes the place
// of the pending operation, so the next operator key completes with the root as result.
#include <string>
#include <variant>

namespace trelkin {

// What the last key did.
enum class LastInput {
    None,         // nothing since the start or "C"
    Nums,         // a number is being typed
    Neg,          // a minus sign stands for the number that comes next
    Ops,          // an operator or the square-root key
    ClearedEntry, // "CE"
};

// A message box a key asks the window to show; the state is already updated.
enum class CalculatorMessage {
    None,
    DivideByZero, // "Can't divide by zero", titled "Calculator"
    SquareRoot,   // root of zero or of a negative number
};

class CalculatorState {
public:
    CalculatorState() { reset(); }

    // The load step, also the end of "C": nothing held, readout "0.".
    void reset();

    CalculatorMessage digit(int d);
    void decimalPoint();
    // c is one of '/', '+', 'X', '-', '='.
    CalculatorMessage operatorKey(char c);
    CalculatorMessage squareRoot();
    void clear();      // "C"
    void clearEntry(); // "CE"

    // A key whose operation cannot be carried out (an operand that does not read as a
    // number, a result too large to hold) throws Failure and leaves the state exactly as
    // it was before the key, so the calculator stays usable.

    const std::string& readout() const { return readout_; }
    LastInput lastInput() const { return lastInput_; }
    char pendingOperator() const { return pending_; }
    int operationCount() const { return count_; }
    bool decimalFlag() const { return decimalFlag_; }

private:
    // The first operand or running result: a copy of the display text until an
    // operation turns it into a number.
    using Operand = std::variant<std::string, double>;

    CalculatorMessage operatorStep(char c);
    CalculatorMessage squareRootStep();
    static double numberOf(const Operand& operand);
    static std::string textOf(const Operand& operand);

    Operand operand1_ = 0.0;
    std::string operand2_ = "0";
    bool decimalFlag_ = false;
    int count_ = 0;
    LastInput lastInput_ = LastInput::None;
    char pending_ = ' ';
    std::string savedReadout_;
    std::string readout_ = "0.";
};

} // namespace trelkin
