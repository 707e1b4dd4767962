#pragma once
// "Indicated and True Airspeeds": turns a true airspeed into the indicated airspeed and
// back, for an altitude, altimeter setting and temperature. The true airspeed starts as
// the aircraft's cruise speed from the profile.
#include "platform/Form.h"

class QLineEdit;

namespace trelkin {

class Form40 : public Form {
    Q_OBJECT
public:
    Form40();
    void load() override;

    void Command1_Click(); // "Calculate Indicated"
    void Command2_Click(); // "Calculate True"

private:
    double density() const;

    QLineEdit* trueAirspeedBox_ = nullptr;
    QLineEdit* altitudeBox_ = nullptr;
    QLineEdit* altimeterBox_ = nullptr;
    QLineEdit* temperatureBox_ = nullptr;
    QLineEdit* indicatedAirspeedBox_ = nullptr;
};

} // namespace trelkin
