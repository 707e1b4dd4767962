#pragma once
// The program's pictures, painted by our own code at the sizes the windows use. Every
// picture is drawn the same way on every run (no randomness beyond a fixed-seed scatter
// of our own), so screenshots can be compared from one build to the next.
#include <QColor>
#include <QImage>
#include <QSize>

namespace trelkin::artwork {

QImage mainBackdrop(QSize size);     // Trelkin.Picture1: a mountain valley with an airstrip
QImage mainLowerRight(QSize size);   // Trelkin.Picture2: a corner of a sectional chart
QImage mainBottomStrip(QSize size);  // Trelkin.Picture3: an instrument panel
QImage mainStartupImage(QSize size); // Trelkin.Image3: a take-off at sunrise, shown while starting
QImage smallImage1(QSize size);      // Trelkin.Image1: a compass rose (transparent around it)
QImage smallImage2(QSize size);      // Trelkin.Image2: an aircraft seen from above, laid over Image1
QImage loadingPicture(QSize size);   // Form33: dusk over the mountains
QImage startupPicture(QSize size);   // Form1: a globe with a route across it
QImage exitPhotograph(QSize size);   // Form32: a summer lake with a geyser and pines

// Form32.main, CloseWings, OpenWings: the bird of the exit screen, transparent around it.
enum class Wings { Closed, Open };
QImage bird(QSize size, Wings wings);

// The aircraft data file dialogs' pictures: a small aircraft seen from above over a sheet
// of paper of the given colour, and a folder.
QImage aircraftSheet(QSize size, QColor sheet);
QImage folder(QSize size);

// What an information window explains; each has its own small picture.
enum class InfoTopic {
    Introduction,
    FlightComputer,
    NavigationData,
    Conversions,
    DataMap,
    CrossCountry,
    PlanningForms,
    Searches,
};
QImage infoPicture(QSize size, InfoTopic topic);

} // namespace trelkin::artwork
