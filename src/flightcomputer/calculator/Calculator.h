#pragma once
// "Calculator": a pocket calculator with the four operations, equals and a square-root
// key, working left to right. The keys drive a CalculatorState; this window only turns
// button clicks into key presses and shows the readout and the messages.
#include "common/CalculatorState.h"
#include "platform/Form.h"

class QLabel;
class QPushButton;

namespace trelkin {

class Calculator : public Form {
    Q_OBJECT
public:
    Calculator();
    void load() override;

    void Number_Click(int index);   // digit keys, index = the digit
    void Operator_Click(int index); // "/", "+", "X", "-", "=" by index 0 to 4
    void Decimal_Click();
    void Percent_Click();     // "Sqr"
    void Cancel_Click();      // "C"
    void CancelEntry_Click(); // "CE"

private:
    template <class Key>
    void press(Key&& key);

    CalculatorState state_;
    QLabel* readout_ = nullptr;
    QPushButton* decimalKey_ = nullptr;
};

} // namespace trelkin
