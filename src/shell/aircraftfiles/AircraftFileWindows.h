#pragma once
// The two dialogs of the aircraft data files: Form41 saves the preferences page into a
// *.adf file, Form42 puts a saved file back into the page or deletes one. Both reach the
// page through its hand-off (PreferencesHandoff.h); neither touches the settings files,
// so an opened file is stored only by the page's own "Up Date Preferences".
#include "platform/Form.h"

class QLineEdit;

namespace trelkin {

class FileListBox;

class Form41 : public Form {
    Q_OBJECT
public:
    Form41();
    void load() override;

    void File1_Click();
    void Command1_Click(); // "Save Aircraft Data File Preferences"

private:
    QLineEdit* fileNameBox_ = nullptr;
    FileListBox* fileList_ = nullptr;
};

class Form42 : public Form {
    Q_OBJECT
public:
    Form42();
    void load() override;

    void File1_Click();
    void Command1_Click(); // "Open and Write Preference Data"
    void dsapf_Click();    // "&Delete Selected Aircraft Preference File"

private:
    QLineEdit* fileNameBox_ = nullptr;
    FileListBox* fileList_ = nullptr;
};

} // namespace trelkin
