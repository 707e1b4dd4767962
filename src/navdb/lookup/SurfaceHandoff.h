#pragma once
// Hands a clicked result line to the airport surface calculations ("Form38"): an
// elevation line fills its elevation, a runway line its runway number, and the window
// is shown titled "Airport Surface Conditions". The result lists of the database and of
// the planner call it from their list clicks, after setting the hourglass and printing
// the clicked line in their own status strip; the airport lookup and the search by state,
// whose lines carry the airport's name, hand over their own values through
// handToSurfaceCalculations(). Every write to the surface calculations goes through here.
//
// Header-only: it reaches the surface calculations through the window registry alone,
// so a list of any subsystem can use it without linking this one.
#include "common/SurfaceLine.h"
#include "platform/ErrorTrap.h"
#include "platform/WindowRegistry.h"

#include <QLabel>
#include <QLineEdit>

#include <optional>
#include <string_view>

namespace trelkin {

inline constexpr const char* kSurfaceForm = "Form38";
inline constexpr const char* kSurfaceTitle = "Airport Surface Conditions";
inline constexpr const char* kListSelectionMessage = "Possible List Selection Error";
// What the two results show when the window opens, before anything is calculated: a
// result of the airport handed over before would stand beside this one's name.
inline constexpr const char* kNoSurfaceDensityAltitude = "????";
inline constexpr const char* kNoSurfaceCrosswind = "???";

// What a list hands to the surface calculations; each value is written only when given.
struct SurfaceHandoffValues {
    std::optional<QString> title;     // the window's heading (Label3)
    std::optional<QString> elevation; // the field elevation
    std::optional<QString> runway;    // the runway number, written only when the window opens
    bool opens = false;               // show the window
};

// Writes the given values into the surface calculations' boxes and, when `opens`, shows
// the window. A list that gives nothing leaves the window as it was (not even created).
// Whatever it gives names another airport, or another runway of it, so both results go
// back to what the window opens with; the typed temperature, altimeter and wind stay.
inline void handToSurfaceCalculations(const SurfaceHandoffValues& values) {
    if (!values.title && !values.elevation && !values.opens) return;
    if (values.title) windows().control<QLabel>(kSurfaceForm, "Label3")->setText(*values.title);
    if (values.elevation) windows().control<QLineEdit>(kSurfaceForm, "Text1")->setText(*values.elevation);
    windows().control<QLineEdit>(kSurfaceForm, "Text4")->setText(kNoSurfaceDensityAltitude);
    windows().control<QLineEdit>(kSurfaceForm, "Text8")->setText(kNoSurfaceCrosswind);
    if (!values.opens) return;
    if (values.runway) windows().control<QLineEdit>(kSurfaceForm, "Text5")->setText(*values.runway);
    windows().show(kSurfaceForm);
}

// Writes the surface calculations' boxes from `line` and shows the window; a line with
// neither marker shows nothing. A runway that names no direction empties the runway box.
// Throws Failure.
inline void handLineToSurfaceCalculations(std::string_view line) {
    const SurfaceLine read = runwayNumberFromLine(line);
    auto text = [](const std::optional<std::string>& value) -> std::optional<QString> {
        if (!value) return std::nullopt;
        return QString::fromStdString(*value);
    };
    handToSurfaceCalculations({.title = read.opens ? std::optional<QString>(kSurfaceTitle) : std::nullopt,
                               .elevation = text(read.elevation),
                               .runway = text(read.runway),
                               .opens = read.opens});
}

// The same with the lists' error trap: a beep and "Possible List Selection Error".
// Returns true when nothing failed.
inline bool surfaceLineClicked(const QString& line) {
    return guarded([&] { handLineToSurfaceCalculations(line.toStdString()); }, beepAndShow(kListSelectionMessage));
}

} // namespace trelkin
