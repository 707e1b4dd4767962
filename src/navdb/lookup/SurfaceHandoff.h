#pragma once
// Hands a clicked result line to the airport surface calculations ("Form38"): an
// elevation line fills its elevation, a runway line its runway number, and the window
// is shown titled "Airport Surface Conditions". The result lists of the database and of
// the planner call it from their list clicks, after setting the hourglass and printing
// the clicked line in their own status strip.
//
// Header-only: it reaches the surface calculations through the window registry alone,
// so a list of any subsystem can use it without linking this one.
#include "common/SurfaceLine.h"
#include "platform/ErrorTrap.h"
#include "platform/WindowRegistry.h"

#include <QLabel>
#include <QLineEdit>

#include <string_view>

namespace trelkin {

inline constexpr const char* kSurfaceForm = "Form38";
inline constexpr const char* kSurfaceTitle = "Airport Surface Conditions";
inline constexpr const char* kListSelectionMessage = "Possible List Selection Error";

// Writes the surface calculations' boxes from `line` and shows the window; a line with
// neither marker, or a runway line without a second runway end, shows nothing (an
// elevation written before that stays written). Throws Failure.
inline void handLineToSurfaceCalculations(std::string_view line) {
    const SurfaceLine read = runwayNumberFromLine(line);
    if (read.elevation)
        windows().control<QLineEdit>(kSurfaceForm, "Text1")->setText(QString::fromStdString(*read.elevation));
    if (!read.opens) return;
    if (read.runway) windows().control<QLineEdit>(kSurfaceForm, "Text5")->setText(QString::fromStdString(*read.runway));
    windows().control<QLabel>(kSurfaceForm, "Label3")->setText(kSurfaceTitle);
    windows().show(kSurfaceForm);
}

// The same with the lists' error trap: a beep and "Possible List Selection Error".
// Returns true when nothing failed.
inline bool surfaceLineClicked(const QString& line) {
    return guarded([&] { handLineToSurfaceCalculations(line.toStdString()); }, beepAndShow(kListSelectionMessage));
}

} // namespace trelkin
