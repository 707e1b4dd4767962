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
    void nav_Click();

private:
    QLineEdit* box(int number) const { return text_[number]; }
    void showMatch(const NavAidRecord& aid);

    QLineEdit* text_[11] = {}; // Text1 to Text10 at their numbers
    QListWidget* list1_ = nullptr;
    StatusStrip* picture1_ = nullptr;
};

} // namespace trelkin
