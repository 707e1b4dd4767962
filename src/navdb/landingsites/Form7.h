#pragma once
// "Search for Local Landing Sites": the airports within a chosen distance of an airport
// or of a position, listed in "Local Airports", drawn on a north-up plot around the
// centre and kept in tandrok.tmp, with the nearest one named. A click on the plot lists
// the airports under the pointer in "Local Airport Data".
#include "navdb/landingsites/LandingSites.h"
#include "platform/Form.h"

class QCheckBox;
class QLineEdit;
class QListWidget;

namespace trelkin {

class PictureBox;
class StatusStrip;

class Form7 : public Form {
    Q_OBJECT
public:
    Form7();
    void load() override;

    void List2_Click();    // a state: its cities into List3
    void List3_Click();    // a city: the centre position
    void Command1_Click(); // Search Apt/Apt
    void Command2_Click(); // Search City/Apt
    void Picture2_MouseDown(double x, double y);
    void Picture2_MouseMove(double x, double y);
    void hhhhhhh_Click();  // Help

    // Item 14 of crft.dat as read at load; nothing when the profile could not be read.
    const landingsites::DistanceUnits& distanceUnits() const { return a21_; }
    // The search distance of the last search; 0 before the first.
    float lastSearchDistance() const { return a44_; }

private:
    // The plot's three steps: a clear frame for the search distance, the marker of a
    // centre position, and one airport taken.
    void preparePlot(float searchDistance);
    void drawCentreMarker(const QString& label);
    void drawAirport(const landingsites::LocalAirportRecord& airport, bool centre);

    // "Local Airports" shown, emptied and given its two header lines.
    QListWidget* openResultList();
    // One airport taken: kept in the tally, listed and drawn.
    void take(landingsites::SearchTally& tally, QListWidget* list, const landingsites::LocalAirportRecord& airport,
              landingsites::Search layout);
    // Writes what the search took as tandrok.tmp, whole; from then on the plot's click
    // reads the airports it shows. Throws Failure when the file cannot be written.
    void commitScratch(const landingsites::SearchTally& tally);
    // The count and the nearest airport into the boxes; `caption` into Picture3 and,
    // unless `keepStatus`, the nearest airport's description into Picture1.
    void showOutcome(const landingsites::SearchTally& tally, const char* caption, bool keepStatus);
    // The search's trap: when the scan failed part way, what it took so far is kept in
    // tandrok.tmp, so that the click still lists what the plot shows (`tally`; nothing
    // when the scan had not begun, or when writing the file was what failed: the old
    // file then stays whole and the click lists nothing); then the message.
    void searchFailed(const landingsites::SearchTally* tally);

    landingsites::DistanceUnits a21_;
    float a44_ = 0;
    // True while tandrok.tmp holds what the plot shows: false before the first search,
    // from the moment a search clears the plot until it writes the file, and after a
    // search that found no centre.
    bool plotShowsScratch_ = false;

    QLineEdit* text1_ = nullptr;  // centre identifier
    QLineEdit* text2_ = nullptr;  // distance around the airport
    QCheckBox* check1_ = nullptr; // state limited, around the airport
    QLineEdit* text7_ = nullptr;  // city name
    QLineEdit* text8_ = nullptr;  // latitude
    QLineEdit* text9_ = nullptr;  // longitude
    QCheckBox* check2_ = nullptr; // state limited, around the position
    QLineEdit* text11_ = nullptr; // state
    QLineEdit* text10_ = nullptr; // distance around the position
    QLineEdit* text3_ = nullptr;  // number found
    QLineEdit* text4_ = nullptr;  // nearest: identifier
    QLineEdit* text5_ = nullptr;  // nearest: true course
    QLineEdit* text6_ = nullptr;  // nearest: distance
    QListWidget* list2_ = nullptr; // states
    QListWidget* list3_ = nullptr; // cities of the chosen state
    PictureBox* picture2_ = nullptr;  // the plot
    StatusStrip* picture3_ = nullptr; // phase, caption of the nearest, pointer distance
    StatusStrip* picture1_ = nullptr; // progress, city messages, nearest airport, clicked line
};

} // namespace trelkin
