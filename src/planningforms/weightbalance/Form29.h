#pragma once
// The weight and balance sheet: seven load components, each a weight at a moment arm,
// give the loaded aircraft's total weight and centre of gravity, checked against the
// gross weight of the aircraft profile. The empty weight, the arms and the usable fuel
// come from the profile; two converters turn fuel gallons and oil quarts into pounds.
#include "planningforms/WeightBalance.h"
#include "platform/Form.h"

#include <array>
#include <optional>
#include <string>

class QLineEdit;

namespace trelkin {

class Form29 : public Form {
    Q_OBJECT
public:
    Form29();
    void load() override;

    void Command1_Click(); // fuel gallons to pounds
    void Command2_Click(); // oil quarts to pounds
    void Command3_Click(); // "Calculate"
    void pfm29_Click();    // "&Print Form"

private:
    // Puts the pounds of the amount typed in a converter's box as the component's weight.
    void convertToPounds(const QLineEdit* amountBox, weightbalance::Component component,
                         double (*pounds)(const std::string&), const char* refusal);

    struct ComponentBoxes {
        QLineEdit* weight = nullptr;
        QLineEdit* arm = nullptr;
    };

    std::array<ComponentBoxes, weightbalance::kComponents> componentBoxes_{};
    QLineEdit* centreOfGravityBox_ = nullptr;
    QLineEdit* totalWeightBox_ = nullptr;
    QLineEdit* fuelGallonsBox_ = nullptr;
    QLineEdit* oilQuartsBox_ = nullptr;
    // The profile's gross weight as read when the window opened; nothing when the
    // profile could not be read, which counts as a gross weight of 0.
    std::optional<std::string> grossWeight_;
};

} // namespace trelkin
