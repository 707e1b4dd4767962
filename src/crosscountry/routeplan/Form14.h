#pragma once
// The route plan ("Course and Distance"): one leg from the departure point to an arrival
// looked up in the database or the planner's track files, with its wind solution, listed
// and handed to the flight log.
#include "common/DistanceUnits.h"
#include "crosscountry/routeplan/RouteLeg.h"
#include "platform/Form.h"

#include <optional>

class QLineEdit;
class QListWidget;
class QRadioButton;
class QLabel;

namespace trelkin {

class StatusStrip;

class Form14 : public Form {
    Q_OBJECT
public:
    Form14();
    void load() override;

    void Command2_Click(); // Add Airport
    void Command3_Click(); // Add Nav Aid
    void Command1_Click(); // Calculate Navigational Parameters
    void Command4_Click(); // To Flight Log
    void trns_Click();
    void cd_Click();
    void dlg_Click();
    void List1_Click();

    const std::optional<routeplan::LegResult>& lastLeg() const { return leg_; }

private:
    routeplan::LegInputs inputs() const;
    bool trackData() const;

    // A position's boxes: degrees, minutes and hundredths of a minute, north then west.
    struct PositionBoxes {
        QLineEdit* latitudeDegrees = nullptr;
        QLineEdit* latitudeMinutes = nullptr;
        QLineEdit* latitudeHundredths = nullptr;
        QLineEdit* longitudeDegrees = nullptr;
        QLineEdit* longitudeMinutes = nullptr;
        QLineEdit* longitudeHundredths = nullptr;
    };

    DistanceUnit distanceUnit_ = DistanceUnit::Statute; // read at load
    QLineEdit* departureNameBox_ = nullptr;
    PositionBoxes departure_;
    QLineEdit* arrivalNameBox_ = nullptr;
    PositionBoxes arrival_;
    QLineEdit* variationBox_ = nullptr;
    QLineEdit* airspeedBox_ = nullptr;
    QLineEdit* windDirectionBox_ = nullptr;
    QLineEdit* windSpeedBox_ = nullptr;
    QLineEdit* legBox_ = nullptr;
    std::optional<routeplan::LegResult> leg_;
    QListWidget* legLines_ = nullptr; // what each calculation found, line by line
    StatusStrip* statusStrip_ = nullptr;
    QLabel* airspeedLabel_ = nullptr;
    QRadioButton* trackDataOption_ = nullptr;
};

// "Multiple Nav IDs Found": the navigation aids sharing the typed identifier; a click
// puts one into the route plan's arrival.
class Form47 : public Form {
    Q_OBJECT
public:
    Form47();
    // The route plan's search fills the list: emptied before each search, then one line
    // per navigation aid found.
    void clearNavAids();
    void addNavAid(const NavAidPositionRecord& navAid);
    void List1_Click();

private:
    QListWidget* navAidList_ = nullptr;
};

// The route plan's help text.
class Form34 : public Form {
    Q_OBJECT
public:
    Form34();
};

} // namespace trelkin
