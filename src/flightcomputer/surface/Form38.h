#pragma once
// "Airport Surface Calculations": an airport's density altitude and the crosswind on one
// of its runways. It has no menu entry: the runway and elevation lines of the database
// and planner lists write its title (Label3), elevation (Text1) and runway (Text5) and
// show it.
#include "common/Crosswind.h"
#include "platform/Form.h"

#include <optional>

class QLabel;
class QLineEdit;

namespace trelkin {

class Form38 : public Form {
    Q_OBJECT
public:
    Form38();
    void load() override;

    void Command1_Click(); // "Calculate DenAlt"
    void Command2_Click(); // "Calculate": the crosswind component

private:
    // The boxes at their numbers in the layout (Text1 to Text8).
    enum BoxNumber {
        kElevationBox = 1,
        kTemperatureBox,
        kAltimeterBox,
        kDensityAltitudeBox,
        kRunwayBox,
        kWindDirectionBox,
        kWindVelocityBox,
        kCrosswindBox,
        kBoxEnd
    };

    QLabel* titleLabel_ = nullptr;
    QLineEdit* boxes_[kBoxEnd] = {};
    // What the last crosswind calculation showed: its directions are degrees already.
    std::optional<CrosswindBoxes> crosswindShown_;
};

} // namespace trelkin
