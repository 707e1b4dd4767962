#pragma once
// "Nav Aid Identifier Search": the navigation aids of one state, three lines each.
#include "platform/Form.h"

class QLineEdit;
class QListWidget;

namespace trelkin {

class StatusStrip;

class Form6 : public Form {
    Q_OBJECT
public:
    Form6();
    void load() override;

    void List2_Click(); // a state: list its navigation aids
    void List1_Click(); // a line: shown in the status strip

private:
    QListWidget* list1_ = nullptr;
    QListWidget* list2_ = nullptr;
    QLineEdit* text3_ = nullptr;
    StatusStrip* picture1_ = nullptr;
};

} // namespace trelkin
