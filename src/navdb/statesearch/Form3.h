#pragma once
// "Airport Identifier Search": the public airports of one state, three lines each with
// the elevation and the longest runway. A click on an airport's first line hands it to
// the airport surface calculations.
#include "platform/Form.h"

class QLineEdit;
class QListWidget;

namespace trelkin {

class StatusStrip;

class Form3 : public Form {
    Q_OBJECT
public:
    Form3();
    void load() override;

    void List2_Click(); // a state: list its airports
    void List1_Click(); // an airport line: to the surface calculations

private:
    QListWidget* list1_ = nullptr;
    QListWidget* list2_ = nullptr;
    QLineEdit* text3_ = nullptr;
    StatusStrip* picture1_ = nullptr;
};

} // namespace trelkin
