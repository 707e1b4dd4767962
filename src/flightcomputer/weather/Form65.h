#pragma once
// "Wind Chill Factors": the wind chill of a temperature (handed over by the weather
// conversions) in a wind, with the danger it means.
#include "platform/Form.h"

class QLabel;
class QLineEdit;

namespace trelkin {

class Form65 : public Form {
    Q_OBJECT
public:
    Form65();
    void load() override;

    void Command1_Click(); // "Wind Chill"

    // The temperature the weather conversions hand over, as typed there; it is read when
    // the wind chill is asked for.
    void takeTemperature(const QString& typed);

private:
    QLineEdit* temperatureBox_ = nullptr;
    QLineEdit* windSpeedBox_ = nullptr;
    QLabel* windChillLabel_ = nullptr;
    QLabel* dangerLabel_ = nullptr;
};

} // namespace trelkin
