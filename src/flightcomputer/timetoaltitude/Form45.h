#pragma once
// "Time to Altitude": the time to climb from one altitude to another, from the density
// altitudes of both points and the aircraft's rate of climb at their mean, read from a
// rate-of-climb table (*.roc).
#include "platform/Form.h"

class QLabel;
class QLineEdit;
class QListWidget;

namespace trelkin {

class FileListBox;

class Form45 : public Form {
    Q_OBJECT
public:
    Form45();
    void load() override;

    void File1_Click();
    void Command1_Click();

private:
    QLineEdit* fromAltitudeBox_ = nullptr;
    QLineEdit* fromTemperatureBox_ = nullptr;
    QLineEdit* toAltitudeBox_ = nullptr;
    QLineEdit* toTemperatureBox_ = nullptr;
    QLineEdit* altimeterBox_ = nullptr;
    QLineEdit* timeBox_ = nullptr;
    QLineEdit* rateBox_ = nullptr;
    QLabel* fromDensityLabel_ = nullptr;
    QLabel* toDensityLabel_ = nullptr;
    QLabel* selectedFileLabel_ = nullptr;
    QListWidget* climbTableList_ = nullptr;
    FileListBox* climbFiles_ = nullptr;
};

} // namespace trelkin
