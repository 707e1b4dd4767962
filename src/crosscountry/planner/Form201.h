#pragma once
// The cross-country planner ("Cross Country Planner"): the airports and navigation aids
// inside a corridor along the straight track between two airports, plotted and written
// to the track files, with the ground speed, time and fuel of the trip.
#include "common/DistanceUnits.h"
#include "crosscountry/planner/PlannerRun.h"
#include "crosscountry/routeplan/RoutePlanHandoff.h"
#include "platform/Form.h"

#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QScrollBar;

namespace trelkin {

class ImageBox;
class PictureBox;
class StatusStrip;

class Form201 : public Form {
    Q_OBJECT
public:
    Form201();
    void load() override;

    void Command1_Click();  // "Calculate Parameters"
    void HScroll1_Change(); // the plot moves along the track
    void Picture1_MouseMove(double x, double y);
    void Picture1_MouseDown(double x); // opens the enlargement around that distance
    void fpfllll_Click();
    void epfgggg_Click();
    void cpphelp_Click();

    // The distance units read from the aircraft profile at load: 0 statute, 1 nautical.
    // The route of the last calculation of this run that got as far as the route; none
    // before the first one.
    const std::optional<planner::Route>& route() const { return route_; }
    // Whether atp.tmp (airports) and nav.tmp (navigation aids) hold the points of this
    // run's latest calculation; the track views never draw the files of another one.
    bool airportPlotCurrent() const { return route_.has_value() && airportFilesCurrent_; }
    bool navAidPlotCurrent() const { return route_.has_value() && navAidFilesCurrent_; }

private:
    void calculate();
    void analyseFuel(const planner::Route& route);
    void redrawPlot();
    void drawFirstPlotFrame(const planner::Route& route, float trackWidth);
    void handToRoutePlan();
    QLineEdit* box(int number) const;
    float single(int box) const;

    DistanceUnit distanceUnit_ = DistanceUnit::Statute; // read at load
    std::optional<planner::Route> route_;
    // Whether each pass wrote its files for route_: files of an earlier run, or of a
    // calculation with the pass switched off, are never drawn as the current route.
    bool airportFilesCurrent_ = false;
    bool navAidFilesCurrent_ = false;
    // Setting the scroll bar's maximum inside its own change handler moves the position
    // and reports a change again; that second report must not start a second redraw.
    bool redrawing_ = false;

    PictureBox* picture1_ = nullptr;
    StatusStrip* picture2_ = nullptr;
    StatusStrip* picture3_ = nullptr;
    QScrollBar* hscroll1_ = nullptr;
    QLabel* label9_ = nullptr;
    QLabel* label17_ = nullptr;
    QLabel* label20_ = nullptr;
    QLabel* label21_ = nullptr;
    QLabel* label22_ = nullptr;
    QCheckBox* check_[5] = {}; // Check1 to Check4 at their numbers
    ImageBox* image1_ = nullptr;
};

// "Fuel Conditions": the fuel the trip needs, the range to the one-hour reserve, the
// refuelling stops and the airports where they may be made, with a fuel gauge.
class Form204 : public Form {
    Q_OBJECT
public:
    Form204();
    // Empties the figures, the gauge and the list before a new calculation.
    void clearConditions();
    void List1_Click();
};

// "Help - Flight Track": how the planner is used.
class Form53 : public Form {
    Q_OBJECT
public:
    Form53();
    void lpbox_Click();
    void sls_Click();
};

// The planner's wind and airspeed, as its boxes read now, for a leg the route plan solves
// from the track files.
routeplan::TrackConditions plannerTrackConditions();

// "Hint/Help": a note on the state-limited search that closes itself after 5 seconds.
class Form46 : public Form {
    Q_OBJECT
public:
    Form46();
    void Timer1_Timer();
};

} // namespace trelkin
