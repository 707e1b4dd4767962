#pragma once
// "Aviation Conversions": in-place converters for temperature, distance and pressure,
// decimal hours against hours, minutes and seconds, the load factor and stall-speed
// increase for a bank angle, and a runway crosswind component. Its menu leads to the
// additional conversions, the weather conversions and the GMT clock.
#include "common/Crosswind.h"
#include "platform/Form.h"

#include <optional>

class QLineEdit;

namespace trelkin {

class Form20 : public Form {
    Q_OBJECT
public:
    Form20();
    void load() override;

    void Command1_Click();  // "F ---> C"
    void Command2_Click();  // "C ---> F"
    void Command3_Click();  // "nM --> sM"
    void Command4_Click();  // "sM --> nM"
    void Command5_Click();  // "in Hg -> mbar"
    void Command6_Click();  // "mbar -> in Hg"
    void Command7_Click();  // "Hrs --> HMS"
    void Command8_Click();  // "HMS --> Hrs"
    void Command9_Click();  // load factor and stall-speed increase
    void Command10_Click(); // runway crosswind component
    void hhk_Click();       // help

private:
    void timeFailed();

    // The in-place converters' boxes.
    QLineEdit* temperatureBox_ = nullptr;
    QLineEdit* distanceSpeedBox_ = nullptr;
    QLineEdit* pressureBox_ = nullptr;
    // Decimal hours and the same as hours, minutes and seconds.
    QLineEdit* decimalHoursBox_ = nullptr;
    QLineEdit* hoursBox_ = nullptr;
    QLineEdit* minutesBox_ = nullptr;
    QLineEdit* secondsBox_ = nullptr;
    // The bank angle and what it means.
    QLineEdit* bankAngleBox_ = nullptr;
    QLineEdit* loadFactorBox_ = nullptr;
    QLineEdit* stallIncreaseBox_ = nullptr;
    // The runway crosswind.
    QLineEdit* runwayHeadingBox_ = nullptr;
    QLineEdit* windDirectionBox_ = nullptr;
    QLineEdit* windVelocityBox_ = nullptr;
    QLineEdit* crosswindBox_ = nullptr;
    // What the last crosswind calculation showed: its directions are degrees already.
    std::optional<CrosswindBoxes> crosswindShown_;
};

} // namespace trelkin
