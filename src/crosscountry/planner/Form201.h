#pragma once
// The cross-country planner ("Cross Country Planner"): the airports and navigation aids
// inside a corridor along the straight track between two airports, plotted and written
// to the track files, with the ground speed, time and fuel of the trip.
#include "common/DistanceUnits.h"
#include "crosscountry/planner/PlannerRun.h"
#include "crosscountry/routeplan/RoutePlanHandoff.h"
#include "platform/Form.h"

#include <optional>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QScrollBar;

namespace trelkin {

class ImageBox;
class PictureBox;
class StatusStrip;
class Timer;

class Form201 : public Form {
    Q_OBJECT
public:
    Form201();
    void load() override;

    void Command1_Click();  // "Calculate Parameters"
    void HScroll1_Change(); // the plot moves along the track
    void Picture1_MouseMove(double x, double y);
    void Picture1_MouseDown(double x); // opens the enlargement around that distance

    // The route of the last calculation of this run that got as far as the route; none
    // before the first one.
    const std::optional<planner::Route>& route() const { return route_; }
    // Whether atp.tmp (airports) and nav.tmp (navigation aids) hold the points of this
    // run's latest calculation; the track views never draw the files of another one.
    bool airportPlotCurrent() const { return route_.has_value() && airportFilesCurrent_; }
    bool navAidPlotCurrent() const { return route_.has_value() && navAidFilesCurrent_; }
    // The wind and airspeed as the boxes read now.
    routeplan::TrackConditions trackConditions() const;

private:
    void calculate();
    void analyseFuel(const planner::Route& route);
    void redrawPlot();
    void drawFirstPlotFrame(const planner::Route& route, float trackWidth);

    DistanceUnit distanceUnit_ = DistanceUnit::Statute; // read at load
    std::optional<planner::Route> route_;
    // Whether each pass wrote its files for route_: files of an earlier run, or of a
    // calculation with the pass switched off, are never drawn as the current route.
    bool airportFilesCurrent_ = false;
    bool navAidFilesCurrent_ = false;
    // Setting the scroll bar's maximum inside its own change handler moves the position
    // and reports a change again; that second report must not start a second redraw.
    bool redrawing_ = false;

    // The plot along the track, the scroll bar that moves it, and the two strips below:
    // the step a calculation is at, and its progress or the last message.
    PictureBox* trackPlot_ = nullptr;
    QScrollBar* trackScroll_ = nullptr;
    StatusStrip* phaseStrip_ = nullptr;
    StatusStrip* statusStrip_ = nullptr;

    QLineEdit* departureBox_ = nullptr;
    QLineEdit* destinationBox_ = nullptr;
    QLineEdit* trackWidthBox_ = nullptr; // the corridor's half-width
    QLineEdit* minimumRunwayBox_ = nullptr;
    QLineEdit* windSpeedBox_ = nullptr; // knots
    QLineEdit* windDirectionBox_ = nullptr;
    QLabel* airspeedLabel_ = nullptr;
    QLineEdit* airspeedBox_ = nullptr;
    QLineEdit* fuelFlowBox_ = nullptr;
    QLineEdit* totalFuelBox_ = nullptr;
    QCheckBox* airportsCheck_ = nullptr;
    QCheckBox* navAidsCheck_ = nullptr;
    QCheckBox* stateLimitedCheck_ = nullptr;
    QCheckBox* courseFunctionCheck_ = nullptr; // the route plan follows the plot

    QLabel* courseLabel_ = nullptr;
    QLabel* distanceLabel_ = nullptr;
    QLabel* groundSpeedLabel_ = nullptr;
    QLabel* timeEnrouteLabel_ = nullptr;
    ImageBox* outputPanelCover_ = nullptr; // until the first calculation
};

// "Fuel Conditions": the fuel the trip needs, the range to the one-hour reserve, the
// refuelling stops and the airports where they may be made, with a fuel gauge.
class Form204 : public Form {
    Q_OBJECT
public:
    Form204();
    // Empties the figures, the gauge and the list before a new calculation.
    void clearConditions();
    // The gallons the trip needs, to one decimal; the gauge stays empty until the range
    // to the reserve is known.
    void showFuelNeeded(double gallons);
    // No range and no count of stops: the tank holds no more than an hour's fuel.
    void showNoReserve();
    // The gauge with the share of the tank the trip uses (percent of its height).
    void showTankUse(double usedShare);
    void showReserveRange(double range);
    void showRefuelStops(long long stops);
    void addRefuelLine(const std::string& line);

    void List1_Click();

private:
    QLineEdit* fuelNeededBox_ = nullptr;
    QLineEdit* reserveRangeBox_ = nullptr;
    QLineEdit* refuelStopsBox_ = nullptr;
    PictureBox* fuelGauge_ = nullptr;
    QListWidget* refuelList_ = nullptr; // the stops and the airports where they may be made
};

// "Help - Flight Track": how the planner is used.
class Form53 : public Form {
    Q_OBJECT
public:
    Form53();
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
    // Starts the five seconds after which the note closes.
    void startClosing();
    void Timer1_Timer();

private:
    Timer* closingTimer_ = nullptr;
};

} // namespace trelkin
