#pragma once
// The data map ("USA/FAA Data Map "): the airports and navigation aids around one airport
// on a north-up map, listed in "Airports" and "Nav Aids" and kept in the scratch files
// for the map's click, which lists the points under it in "Local Airports" and "Local
// Navigational Aids". Moving the pointer over the map reads out its distance from the
// centre airport.
#include "common/DistanceUnits.h"
#include "platform/Form.h"

#include <optional>

class QCheckBox;
class QLineEdit;

namespace trelkin {

class PictureBox;
class StatusStrip;

class Form17 : public Form {
    Q_OBJECT
public:
    Form17();
    void load() override;

    void Command1_Click(); // "PLOT"
    void Picture1_MouseDown(double x, double y);
    void Picture1_MouseMove(double x, double y);

    // The aircraft profile's distance units, read at load: nothing when they could not be
    // read (counted as statute miles).
    const std::optional<DistanceUnit>& distanceUnits() const { return distanceUnits_; }

private:
    void plot();

    std::optional<DistanceUnit> distanceUnits_;
    // False from the start of a "PLOT" until it has written its scratch files: a click
    // on a map that a failed or fruitless "PLOT" left behind picks nothing (the files
    // still hold the last search that finished, around another centre, perhaps at another
    // scale). True before the first "PLOT", when a click reads what the last one of an
    // earlier run wrote.
    bool scratchFilesCurrent_ = true;
    // Whether a "PLOT" has given the map its scale, in miles or nautical miles around the
    // centre; the pointer read-out measures nothing before.
    bool mapScaled_ = false;

    QLineEdit* airportBox_ = nullptr;
    QLineEdit* distanceBox_ = nullptr;
    QCheckBox* stateLimitedCheck_ = nullptr;
    QCheckBox* airportsCheck_ = nullptr;
    QCheckBox* navAidsCheck_ = nullptr;
    PictureBox* map_ = nullptr;
    StatusStrip* bottomStrip_ = nullptr;
    StatusStrip* phaseStrip_ = nullptr;
};

} // namespace trelkin
