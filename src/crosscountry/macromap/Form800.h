#pragma once
// "US Macro Map": an overview on which the pilot sketches a trip. On request it draws the
// outline of the lower 48 states or of Alaska as dots; legs dragged across it with the
// mouse are drawn as numbered coloured lines and measured into the grid below, and the
// pointer's latitude and longitude are read out as it moves.
#include "common/DistanceUnits.h"
#include "platform/Form.h"

class QRadioButton;

namespace trelkin {

class Grid;
class PictureBox;
class StatusStrip;

class Form800 : public Form {
    Q_OBJECT
public:
    Form800();
    void load() override;

    void Command1_Click(); // "Map Background"
    void Picture1_MouseDown(double x, double y);
    void Picture1_MouseMove(double x, double y);
    void Picture1_MouseUp(double x, double y);

    // The distance units read from the aircraft profile at load: 0 statute, 1 nautical.
    DistanceUnit distanceUnit() const { return distanceUnit_; }
    int legCount() const { return ilne_; }
    // Palette number of the last leg's colour, 0 before the first leg.
    int lastLegColour() const { return iclr_; }

private:
    void drawBackground();
    void fillStatusStrip(PictureBox& strip, double percent);

    PictureBox* picture1_ = nullptr;
    StatusStrip* picture2_ = nullptr;
    StatusStrip* picture3_ = nullptr;
    StatusStrip* picture4_ = nullptr;
    StatusStrip* picture5_ = nullptr;
    QRadioButton* option1_ = nullptr;
    QRadioButton* option2_ = nullptr;
    Grid* grid1_ = nullptr;

    // Where the button last went down, in map units.
    double x1_ = 0;
    double y1_ = 0;
    int iclr_ = 0;
    DistanceUnit distanceUnit_ = DistanceUnit::Statute;
    int ilne_ = 0;
};

} // namespace trelkin
