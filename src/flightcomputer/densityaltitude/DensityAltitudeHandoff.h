#pragma once
// How other windows write into the density altitude ("Form30"): a field elevation for
// its altitude box, after which the window is shown. The airport lookup hands over the
// elevation of the airport it shows.
//
// Header-only: it reaches the density altitude through the window registry alone, so a
// window of any subsystem can use it without linking this one.
#include "platform/WindowRegistry.h"

#include <QLineEdit>
#include <QString>

namespace trelkin::densityaltitude {

inline constexpr const char* kDensityAltitudeForm = "Form30";

// Writes `elevation` into the altitude box, then shows the window.
inline void handElevationToDensityAltitude(const QString& elevation) {
    windows().control<QLineEdit>(kDensityAltitudeForm, "Text1")->setText(elevation);
    windows().show(kDensityAltitudeForm);
}

} // namespace trelkin::densityaltitude
