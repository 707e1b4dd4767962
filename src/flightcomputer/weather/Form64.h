#pragma once
// "Weather Conversions": the base of cumulus clouds, the relative humidity and the dew
// point from a temperature, a dew point and a relative humidity, and the way to the wind
// chill. Its menu bar leads to the METAR and TAF keys.
#include "platform/Form.h"

#include <string>

class QLabel;
class QLineEdit;

namespace trelkin {

class Form64 : public Form {
    Q_OBJECT
public:
    Form64();
    void load() override;

    void Command5_Click(); // "Cumulus Cloud Base (Temp/Dew Pt)"
    void Command2_Click(); // "Temp/Dew Pt ---> RH"
    void Command3_Click(); // "RH/Temp ---> Dew Pt"
    void Command1_Click(); // "Wind Chill": the temperature to the wind chill window

private:
    void showResult(const char* quantity, const std::string& value);

    QLineEdit* temperatureBox_ = nullptr;
    QLineEdit* dewPointBox_ = nullptr;
    QLineEdit* humidityBox_ = nullptr;
    QLabel* quantityLabel_ = nullptr;
    QLabel* valueLabel_ = nullptr;
};

} // namespace trelkin
