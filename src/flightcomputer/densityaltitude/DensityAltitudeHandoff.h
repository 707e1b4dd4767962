#pragma once
// How other windows write into the density altitude ("Form30"): a field elevation for
// its altitude box, after which the window is shown. The airport lookup hands over the
// elevation of the airport it shows.
//
// Header-only: it reaches the density altitude through the window registry alone, so a
// window of any subsystem can use it without linking this one.
#include "platform/WindowRegistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QString>

namespace trelkin::densityaltitude {

inline constexpr const char* kDensityAltitudeForm = "Form30";

// The result line before anything is calculated, and the pictures that go with it: the
// one shown until the first result, and one for each density-altitude band.
inline constexpr const char* kNoDensityAltitude = "";
inline constexpr const char* kWaitingPicture = "Image5";
inline constexpr const char* kBandPictures[] = {"Image1", "Image3", "Image4"};

// Writes `elevation` into the altitude box, then shows the window. The result and its
// band picture belonged to the field handed over before: they go back to what the
// window opens with, while the typed altimeter, temperature and humidity stay.
inline void handElevationToDensityAltitude(const QString& elevation) {
    windows().control<QLineEdit>(kDensityAltitudeForm, "Text1")->setText(elevation);
    windows().control<QLabel>(kDensityAltitudeForm, "Label5")->setText(kNoDensityAltitude);
    for (const char* band : kBandPictures) windows().control<QWidget>(kDensityAltitudeForm, band)->hide();
    windows().control<QWidget>(kDensityAltitudeForm, kWaitingPicture)->show();
    windows().show(kDensityAltitudeForm);
}

} // namespace trelkin::densityaltitude
