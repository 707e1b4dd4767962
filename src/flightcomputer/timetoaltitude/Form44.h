#pragma once
// "Input Rate of Climb Data": builds, reopens, saves and deletes the rate-of-climb
// tables (*.roc) that the time-to-altitude window reads.
#include "platform/Form.h"

class QLineEdit;
class QListWidget;

namespace trelkin {

class FileListBox;

class Form44 : public Form {
    Q_OBJECT
public:
    Form44();
    void load() override;

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void File1_Click();
    void dsrocdf_Click();

private:
    QListWidget* climbTableList_ = nullptr;
    QLineEdit* fileNameBox_ = nullptr;
    QLineEdit* altitudeBox_ = nullptr;
    QLineEdit* rateOfClimbBox_ = nullptr;
    QLineEdit* airspeedBox_ = nullptr;
    FileListBox* climbFiles_ = nullptr;
};

} // namespace trelkin
