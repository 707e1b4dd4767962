#pragma once
// "U.S. Airport Data": one public airport looked up by identifier in data.dat, with its
// runways listed and its longest runway named and drawn north up. A runway line hands the
// airport to the surface calculations; the menus lead to the state search, the density
// altitude and the conversions.
#include "platform/Form.h"

#include <string>

class QAction;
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
    void khelp_Click();
    void search_Click();
    void dfpge_Click();
    void bbvbvbv_Click();

private:
    QLineEdit* box(int number) const { return text_[number]; }
    void showAirport(const AirportRecord& airport);
    void drawLongestRunway(const std::string& identification);

    QLineEdit* text_[10] = {}; // Text1 to Text9 at their numbers (there is no Text5)
    QListWidget* list1_ = nullptr;
    PictureBox* picture1_ = nullptr;
    StatusStrip* picture2_ = nullptr;
    PictureBox* picture3_ = nullptr;
    QLabel* label6_ = nullptr;
    QLabel* label11_ = nullptr;
    QLabel* label13_ = nullptr;
    QLabel* label14_ = nullptr;
    QLabel* label16_ = nullptr;
    QLabel* label18_ = nullptr;
};

// "Help - Public Airports": what the airport lookup shows and how its runway list is used.
class Form55 : public Form {
    Q_OBJECT
public:
    Form55();
};

} // namespace trelkin
