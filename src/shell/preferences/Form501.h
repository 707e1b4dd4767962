#pragma once
// The preferences window: the aircraft profile, the home location and the distance
// units, stored by "Up Date Preferences" in crft.dat, loc.dat and form14.dat; the search
// of the home airport's position and variation; and the catalogue of single-engine
// aircraft, whose lines copy their values into the boxes.
#include "platform/Form.h"

#include <array>

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QRadioButton;

namespace trelkin {

class StatusStrip;

class Form501 : public Form {
    Q_OBJECT
public:
    Form501();
    void load() override;

    void Command1_Click(); // "Up Date Preferences"
    void Command2_Click(); // "View Aircraft Data"
    void Command3_Click(); // "Search Apt Data"
    void List1_Click(QListWidgetItem* item);
    void List2_Click(QListWidgetItem* item);

private:
    void buildBoxes();
    void buildMenus();
    // Text1 to Text20 by their number.
    QLineEdit* text(int number) const { return texts_[static_cast<size_t>(number - 1)]; }

    std::array<QLineEdit*, 20> texts_{};
    QRadioButton* option1_ = nullptr;
    QRadioButton* option2_ = nullptr;
    QListWidget* list1_ = nullptr;
    QListWidget* list2_ = nullptr;
    StatusStrip* picture1_ = nullptr;
};

} // namespace trelkin
