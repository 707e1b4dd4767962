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

    // The units of crft.dat as read at load; nothing when the profile could not be read.
    const landingsites::ProfileUnits& distanceUnits() const { return distanceUnits_; }
    // The search distance of the last search; 0 before the first.
    float lastSearchDistance() const { return searchDistance_; }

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
    // The count and the nearest airport of `tally` into the four boxes; all four blank
    // without one.
    void showFound(const landingsites::SearchTally* tally);
    // The count and the nearest airport into the boxes, `caption` into the phase strip and,
    // when asked, the nearest airport's description into the status strip.
    enum class NearestStatus { Keep, Describe };
    void showOutcome(const landingsites::SearchTally& tally, const char* caption, NearestStatus status);
    // The search's trap. Once the list and plot were cleared (`tally`), the boxes show
    // what the scan took before it broke off (`scanning`), and what it took is kept in
    // tandrok.tmp, so that the click still lists what the plot shows. When the scan had
    // not begun, or writing that file was what failed (`writing`: the old file then stays
    // whole and the click lists nothing), the boxes are blank. Then the message.
    void searchFailed(const landingsites::SearchTally* tally, bool scanning, bool writing);

    landingsites::ProfileUnits distanceUnits_;
    float searchDistance_ = 0;
    // True while tandrok.tmp holds what the plot shows: false before the first search,
    // from the moment a search clears the plot until it writes the file, and after a
    // search that found no centre.
    bool plotShowsScratch_ = false;

    // Around an airport.
    QLineEdit* centreIdentifierBox_ = nullptr;
    QLineEdit* airportDistanceBox_ = nullptr;
    QCheckBox* airportStateLimitedCheck_ = nullptr;
    // Around a position.
    QLineEdit* cityNameBox_ = nullptr;
    QLineEdit* latitudeBox_ = nullptr;
    QLineEdit* longitudeBox_ = nullptr;
    QLineEdit* stateBox_ = nullptr;
    QLineEdit* positionDistanceBox_ = nullptr;
    QCheckBox* positionStateLimitedCheck_ = nullptr;
    // What the last search found.
    QLineEdit* foundCountBox_ = nullptr;
    QLineEdit* nearestIdentifierBox_ = nullptr;
    QLineEdit* nearestCourseBox_ = nullptr;
    QLineEdit* nearestDistanceBox_ = nullptr;
    QListWidget* stateList_ = nullptr;
    QListWidget* cityList_ = nullptr; // the cities of the chosen state
    PictureBox* plot_ = nullptr;
    StatusStrip* phaseStrip_ = nullptr;  // phase, caption of the nearest, pointer distance
    StatusStrip* statusStrip_ = nullptr; // progress, city messages, nearest airport, clicked line
};

} // namespace trelkin
