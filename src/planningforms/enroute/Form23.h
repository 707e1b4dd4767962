#pragma once
// The enroute parameters form: a printable table of up to five legs. The pilot types
// where each leg goes, its heading, distance and ground speed; the form works out each
// leg's time and fuel and the totals with the average ground speed, burning the fuel
// flow of the aircraft profile unless the pilot types another.
#include "planningforms/EnrouteLegs.h"
#include "platform/Form.h"

#include <array>

class QLineEdit;

namespace trelkin {

class Form23 : public Form {
    Q_OBJECT
public:
    Form23();
    void load() override;

    void Command1_Click(); // "Calculate Totals and Averages"
    void plg_Click();      // "&Print Form"

private:
    // One row of the table, across.
    struct LegBoxes {
        QLineEdit* from = nullptr;
        QLineEdit* to = nullptr;
        QLineEdit* heading = nullptr;
        QLineEdit* distance = nullptr;
        QLineEdit* groundSpeed = nullptr;
        QLineEdit* minutes = nullptr; // worked out
        QLineEdit* gallons = nullptr; // worked out
    };

    QLineEdit* routeNameBox_ = nullptr;
    std::array<LegBoxes, enroute::kLegs> legBoxes_{};
    QLineEdit* totalDistanceBox_ = nullptr;
    QLineEdit* averageSpeedBox_ = nullptr;
    QLineEdit* totalMinutesBox_ = nullptr;
    QLineEdit* totalGallonsBox_ = nullptr;
    QLineEdit* fuelBurnBox_ = nullptr;
};

} // namespace trelkin
