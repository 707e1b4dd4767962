#pragma once
// The enroute parameters form: a printable table of up to five legs. The pilot types
// where each leg goes, its heading, distance and ground speed; the form works out each
// leg's time and fuel and the totals with the average ground speed, burning the fuel
// flow of the aircraft profile unless the pilot types another.
#include "platform/Form.h"

class QLineEdit;

namespace trelkin {

class Form23 : public Form {
    Q_OBJECT
public:
    Form23();
    void load() override;

    void Command1_Click(); // "Calculate Totals and Averages"
    void plg_Click();      // "&Print Form"

private:
    QLineEdit* box(int number) const;
};

} // namespace trelkin
