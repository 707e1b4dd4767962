#pragma once
// The preferences window: the aircraft profile, the home location and the distance
// units, stored by "Up Date Preferences" in crft.dat, loc.dat and form14.dat; the search
// of the home airport's position and variation; and the catalogue of single-engine
// aircraft, whose lines copy their values into the boxes.
#include "common/DistanceUnits.h"
#include "platform/Form.h"
#include "shell/preferences/PreferencesHandoff.h"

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
    QLineEdit* box(preferences::PreferenceBox which) const { return boxes_[static_cast<size_t>(which)]; }
    DistanceUnit chosenUnit() const;

    std::array<QLineEdit*, preferences::kPreferenceBoxCount> boxes_{};
    QRadioButton* statuteOption_ = nullptr;
    QRadioButton* nauticalOption_ = nullptr;
    QListWidget* catalogList_ = nullptr;
    QListWidget* timeZoneList_ = nullptr;
    StatusStrip* statusStrip_ = nullptr;
};

} // namespace trelkin
