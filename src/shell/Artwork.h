#pragma once
// The program's pictures, painted by our own code at the sizes the windows use.
#include <QImage>
#include <QSize>

namespace trelkin::artwork {

QImage mainBackdrop(QSize size);        // Trelkin.Picture1: mountains, sky, a runway
QImage mainLowerRight(QSize size);      // Trelkin.Picture2
QImage mainBottomStrip(QSize size);     // Trelkin.Picture3
QImage mainStartupImage(QSize size);    // Trelkin.Image3, stands in for Picture2 at start-up
QImage smallImage1(QSize size);         // Trelkin.Image1
QImage smallImage2(QSize size);         // Trelkin.Image2
QImage loadingPicture(QSize size);      // Form33
QImage startupPicture(QSize size);      // Form1
QImage exitPhotograph(QSize size);      // Form32
QImage bird(QSize size, bool openWings); // Form32.main, CloseWings, OpenWings
QImage infoPicture(QSize size, int variant); // the small picture of each information window

} // namespace trelkin::artwork
