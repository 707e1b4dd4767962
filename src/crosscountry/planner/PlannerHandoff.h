#pragma once
// How other windows reach the cross-country planner ("Form201"): a line in its status
// strip (the path lists, the enlargement, the fuel conditions), a line in its phase strip
// (the enlargement and the magnifier), and what the track views read from its boxes each
// time they draw (the course it shows, the minimum runway, the track width, the kinds of
// point plotted).
//
// Header-only: it reaches the planner through the window registry alone, so a window of
// any subsystem can use it without linking this one.
#include "platform/StatusStrip.h"
#include "platform/WindowRegistry.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace trelkin::planner {

inline constexpr const char* kPlannerForm = "Form201";

// The strip under the plot that shows hints, progress and clicked lines.
inline StatusStrip* plannerStatus() { return windows().control<StatusStrip>(kPlannerForm, "Picture3"); }
inline void showPlannerStatus(const QString& line) { plannerStatus()->showLine(line); }

// The strip that shows the step a calculation or a drawing is at.
inline StatusStrip* plannerPhase() { return windows().control<StatusStrip>(kPlannerForm, "Picture2"); }
inline void showPlannerPhase(const QString& line) { plannerPhase()->showLine(line); }

// The course as the planner shows it ("90 deg"); empty before the first calculation.
inline QString plannerCourseText() { return windows().control<QLabel>(kPlannerForm, "Label17")->text(); }

// The planner's boxes as a track view reads them, before any of them is checked.
struct TrackViewInputs {
    QString courseText;
    QString minimumRunway; // the shortest runway an airport is drawn with
    QString trackWidth;    // the corridor's half-width
    bool airports = false;
    bool navAids = false;
};

inline TrackViewInputs trackViewInputs() {
    return {plannerCourseText(), windows().control<QLineEdit>(kPlannerForm, "Text9")->text(),
            windows().control<QLineEdit>(kPlannerForm, "Text3")->text(),
            windows().control<QCheckBox>(kPlannerForm, "Check1")->isChecked(),
            windows().control<QCheckBox>(kPlannerForm, "Check2")->isChecked()};
}

} // namespace trelkin::planner
