#pragma once
// "Additional Aviation Conversions": weight, short and long lengths, gasoline and oil,
// each box with a converter above it and its opposite below.
#include "platform/Form.h"

class QLineEdit;

namespace trelkin {

class Form8 : public Form {
    Q_OBJECT
public:
    Form8();
    void load() override;

    void Command1_Click();  // "lbm -> kgm"
    void Command2_Click();  // "ft -> m"
    void Command3_Click();  // "Km -> Sm"
    void Command4_Click();  // "Gal -> lbs"
    void Command5_Click();  // "qts -> lbs"
    void Command6_Click();  // "kgm -> lbm"
    void Command7_Click();  // "m -> ft"
    void Command8_Click();  // "Sm -> Km"
    void Command9_Click();  // "lbs -> gals"
    void Command10_Click(); // "lbs-> qts"

private:
    QLineEdit* weightBox_ = nullptr;
    QLineEdit* shortLengthBox_ = nullptr;
    QLineEdit* longLengthBox_ = nullptr;
    QLineEdit* gasolineBox_ = nullptr;
    QLineEdit* oilBox_ = nullptr;
};

} // namespace trelkin
