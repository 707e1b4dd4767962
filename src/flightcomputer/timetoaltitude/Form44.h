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
    QListWidget* list1_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QLineEdit* text2_ = nullptr;
    QLineEdit* text3_ = nullptr;
    QLineEdit* text4_ = nullptr;
    FileListBox* file1_ = nullptr;
};

} // namespace trelkin
