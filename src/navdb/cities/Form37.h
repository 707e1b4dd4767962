#pragma once
// "Distances Between Cities": the straight-line distance and true course from one city to
// another, both picked from the city lists (or typed as coordinate texts).
#include "common/DistanceUnits.h"
#include "platform/Form.h"

class QLineEdit;
class QListWidget;

namespace trelkin {

class StatusStrip;

class Form37 : public Form {
    Q_OBJECT
public:
    Form37();
    void load() override;

    void List1_Click();    // a state: its cities into List2
    void List2_Click();    // a city: into the "From this City" boxes
    void Command1_Click(); // Transfer ---->
    void Command2_Click(); // Calculate

private:
    // The units of crft.dat as read at load, kept for the life of the window; statute
    // when the profile cannot be read.
    DistanceUnit distanceUnit_ = DistanceUnit::Statute;
    QListWidget* stateList_ = nullptr;
    QListWidget* cityList_ = nullptr; // the cities of the clicked state
    // The "From this City" and "To this City" frames.
    QLineEdit* fromCityBox_ = nullptr;
    QLineEdit* fromLatitudeBox_ = nullptr;
    QLineEdit* fromLongitudeBox_ = nullptr;
    QLineEdit* toCityBox_ = nullptr;
    QLineEdit* toLatitudeBox_ = nullptr;
    QLineEdit* toLongitudeBox_ = nullptr;
    QLineEdit* distanceBox_ = nullptr;
    QLineEdit* courseBox_ = nullptr;
    StatusStrip* statusStrip_ = nullptr;
};

// "Help - Distances between Cities".
class Form54 : public Form {
    Q_OBJECT
public:
    Form54();
};

} // namespace trelkin
