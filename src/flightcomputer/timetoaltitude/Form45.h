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
    QLineEdit* text1_ = nullptr;
    QLineEdit* text2_ = nullptr;
    QLineEdit* text3_ = nullptr;
    QLineEdit* text4_ = nullptr;
    QLineEdit* text5_ = nullptr;
    QLineEdit* text6_ = nullptr;
    QLineEdit* text7_ = nullptr;
    QLabel* label10_ = nullptr;
    QLabel* label11_ = nullptr;
    QLabel* label14_ = nullptr;
    QListWidget* list1_ = nullptr;
    FileListBox* file1_ = nullptr;
};

} // namespace trelkin
