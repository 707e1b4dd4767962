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

    // The distance units read from the aircraft profile at load.
    DistanceUnit distanceUnit() const { return distanceUnit_; }
    int legCount() const { return legCount_; }
    // Palette number of the last leg's colour, 0 before the first leg.
    int lastLegColour() const { return legColour_; }

private:
    void drawBackground();
    void fillStatusStrip(PictureBox& strip, double percent);

    PictureBox* map_ = nullptr;
    StatusStrip* latitudeStrip_ = nullptr;
    StatusStrip* longitudeStrip_ = nullptr;
    StatusStrip* phaseStrip_ = nullptr;
    StatusStrip* progressStrip_ = nullptr;
    QRadioButton* lower48Option_ = nullptr;
    QRadioButton* alaskaOption_ = nullptr;
    Grid* legGrid_ = nullptr;

    // Where the button last went down, in map units.
    double legStartX_ = 0;
    double legStartY_ = 0;
    int legColour_ = 0;
    DistanceUnit distanceUnit_ = DistanceUnit::Statute;
    int legCount_ = 0;
};

} // namespace trelkin
