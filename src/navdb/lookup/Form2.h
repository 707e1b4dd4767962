#pragma once
// "U.S. Airport Data": one public airport looked up by identifier in data.dat, with its
// runways listed and its longest runway named and drawn north up. A runway line hands the
// airport to the surface calculations; the menus lead to the state search, the density
// altitude and the conversions.
#include "platform/Form.h"

#include <string>

class QLabel;
class QLineEdit;
class QListWidget;

namespace trelkin {

class PictureBox;
class StatusStrip;
struct AirportRecord;

class Form2 : public Form {
    Q_OBJECT
public:
    Form2();
    void load() override;

    void Command1_Click(); // Find Public Airport Data
    void List1_Click();
    void dfpge_Click(); // Density Altitude, with this airport's elevation

private:
    void showAirport(const AirportRecord& airport);
    void drawLongestRunway(const std::string& identification);

    QLineEdit* identifierBox_ = nullptr;
    QLineEdit* stateBox_ = nullptr;
    QLineEdit* cityBox_ = nullptr;
    QLineEdit* facilityBox_ = nullptr;
    QLineEdit* latitudeBox_ = nullptr;
    QLineEdit* longitudeBox_ = nullptr;
    QLineEdit* elevationBox_ = nullptr;
    QLineEdit* variationBox_ = nullptr;
    StatusStrip* statusStrip_ = nullptr;
    QLabel* reminderLabel_ = nullptr;
    // The figure on the right: its title, the longest runway drawn and described, and
    // the list of every runway.
    PictureBox* figure_ = nullptr;
    QLabel* figureTitle_ = nullptr;
    PictureBox* runwayDrawing_ = nullptr;
    QLabel* directionLabel_ = nullptr;
    QLabel* lengthLabel_ = nullptr;
    QLabel* widthLabel_ = nullptr;
    QLabel* surfaceLabel_ = nullptr;
    QListWidget* runwayList_ = nullptr;
};

// "Help - Public Airports": what the airport lookup shows and how its runway list is used.
class Form55 : public Form {
    Q_OBJECT
public:
    Form55();
};

} // namespace trelkin
