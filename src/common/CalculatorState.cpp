#include "common/CalculatorState.h"

#include "common/Failure.h"
#include "common/NumberText.h"

#include <algorithm>
#include <cmath>

namespace trelkin {

namespace {

// The root was taken: the next operator key completes with the display as its result.
constexpr char kRootTaken = '%';

double finiteResult(double value) {
    require(std::isfinite(value), "calculator result out of range");
    return value;
}

} // namespace

void CalculatorState::reset() {
    decimalFlag_ = false;
    count_ = 0;
    lastInput_ = LastInput::None;
    pending_ = ' ';
    readout_ = "0.";
}

double CalculatorState::numberOf(const Operand& operand) {
    if (const double* number = std::get_if<double>(&operand)) return *number;
    return parseNumber(std::get<std::string>(operand));
}

std::string CalculatorState::textOf(const Operand& operand) {
    if (const double* number = std::get_if<double>(&operand)) return formatNumber(*number);
    return std::get<std::string>(operand);
}

CalculatorMessage CalculatorState::digit(int d) {
    require(d >= 0 && d <= 9, "not a digit key");
    if (lastInput_ != LastInput::Nums) {
        readout_ = ".";
        decimalFlag_ = false;
    }
    const char key = static_cast<char>('0' + d);
    if (decimalFlag_) {
        readout_ += key;
    } else {
        // Whole digits go before the point, which stays at the end until decimals come.
        readout_ = readout_.substr(0, readout_.find('.')) + key + ".";
    }
    if (lastInput_ == LastInput::Neg) readout_ = "-" + readout_;
    lastInput_ = LastInput::Nums;
    return CalculatorMessage::None;
}

void CalculatorState::decimalPoint() {
    if (lastInput_ == LastInput::Neg)
        readout_ = "-0.";
    else if (lastInput_ != LastInput::Nums)
        readout_ = "0.";
    decimalFlag_ = true;
    lastInput_ = LastInput::Nums;
}

CalculatorMessage CalculatorState::operatorKey(char c) {
    require(c == '/' || c == '+' || c == 'X' || c == '-' || c == '=', "not an operator key");
    const CalculatorState before = *this;
    try {
        return operatorStep(c);
    } catch (...) {
        *this = before;
        throw;
    }
}

CalculatorMessage CalculatorState::operatorStep(char c) {
    CalculatorMessage message = CalculatorMessage::None;
    savedReadout_ = readout_;
    if (lastInput_ == LastInput::Nums) ++count_;

    if (count_ == 0) {
        if (c == '-' && lastInput_ != LastInput::Neg) {
            readout_ = "-" + readout_;
            lastInput_ = LastInput::Neg;
        }
    } else if (count_ == 1) {
        // While a minus sign waits for its number the display holds no number, and after
        // "CE" it holds the cleared entry: either way the first operand stays, rather than
        // the bare sign or the 0 the entry was cleared to.
        if (lastInput_ == LastInput::ClearedEntry)
            readout_ = textOf(operand1_);
        else if (lastInput_ != LastInput::Neg)
            operand1_ = readout_;
        // After a completed result ("=" or a square root) a minus subtracts from it; after
        // an operator it is the sign of the number that comes next.
        const bool completed = pending_ == '=' || pending_ == kRootTaken;
        if (c == '-' && lastInput_ != LastInput::Nums && !completed) {
            readout_ = "-";
            lastInput_ = LastInput::Neg;
        }
    } else {
        // A count above 2 comes only from repeated square roots (or a number typed after
        // a root while an operation was pending); the root already replaced the pending
        // operation, so it completes exactly as at 2.
        operand2_ = savedReadout_;
        switch (pending_) {
        case '+': operand1_ = finiteResult(numberOf(operand1_) + parseNumber(operand2_)); break;
        case '-': operand1_ = finiteResult(numberOf(operand1_) - parseNumber(operand2_)); break;
        case 'X': operand1_ = finiteResult(numberOf(operand1_) * parseNumber(operand2_)); break;
        case '/':
            if (parseNumber(operand2_) == 0.0)
                message = CalculatorMessage::DivideByZero; // the first operand goes on as the result
            else
                operand1_ = finiteResult(numberOf(operand1_) / parseNumber(operand2_));
            break;
        case '=': operand1_ = parseNumber(operand2_); break;
        case kRootTaken: operand1_ = readout_; break;
        default: break;
        }
        readout_ = textOf(operand1_);
        count_ = 1;
    }

    if (lastInput_ != LastInput::Neg) {
        lastInput_ = LastInput::Ops;
        pending_ = c;
    }
    return message;
}

CalculatorMessage CalculatorState::squareRoot() {
    const CalculatorState before = *this;
    try {
        return squareRootStep();
    } catch (...) {
        *this = before;
        throw;
    }
}

CalculatorMessage CalculatorState::squareRootStep() {
    CalculatorMessage message = CalculatorMessage::None;
    // A minus sign that no digit has followed yet counts as a negative number.
    const double value = readout_ == "-" ? -0.0 : parseNumber(readout_);
    if (value > 0) {
        readout_ = formatNumber(std::sqrt(value));
    } else {
        readout_ = "0";
        message = CalculatorMessage::SquareRoot;
    }
    lastInput_ = LastInput::Ops;
    pending_ = kRootTaken;
    // Any count from 2 up completes the same way; keeping it there bounds it.
    count_ = std::min(count_ + 1, 2);
    return message;
}

void CalculatorState::clear() {
    readout_ = "0.";
    operand1_ = 0.0;
    operand2_ = "0";
    reset();
}

void CalculatorState::clearEntry() {
    readout_ = "0.";
    decimalFlag_ = false;
    lastInput_ = LastInput::ClearedEntry;
}

} // namespace trelkin
