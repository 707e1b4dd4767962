#pragma once
// "Navigation Aids": every navigation aid of nav_1.dat whose identifier matches the one
// typed, listed in file order, with the boxes showing the last of them.
#include "platform/Form.h"

class QLineEdit;
class QListWidget;

namespace trelkin {

class StatusStrip;
struct NavAidRecord;

class Form5 : public Form {
    Q_OBJECT
public:
    Form5();
    void load() override;

    void Command1_Click(); // Search
    void List1_Click();

private:
    void showMatch(const NavAidRecord& aid);

    QLineEdit* identifierBox_ = nullptr;
    QLineEdit* stateBox_ = nullptr;
    QLineEdit* cityBox_ = nullptr;
    QLineEdit* facilityBox_ = nullptr;
    QLineEdit* latitudeBox_ = nullptr;
    QLineEdit* longitudeBox_ = nullptr;
    QLineEdit* elevationBox_ = nullptr;
    QLineEdit* variationBox_ = nullptr;
    QLineEdit* typeBox_ = nullptr;
    QLineEdit* frequencyBox_ = nullptr;
    QListWidget* matchList_ = nullptr; // every match, five lines each
    StatusStrip* statusStrip_ = nullptr;
};

} // namespace trelkin
