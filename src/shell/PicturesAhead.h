#pragma once
// Pictures painted ahead of need, on worker threads. The start-up begins painting the
// pictures of its first windows while the main thread builds those windows and draws their
// text, and each window then takes its picture from here.
// A picture is painted from its size alone, so one painted ahead is exactly the one the
// window would have painted itself.
#include <QImage>
#include <QSize>

namespace trelkin {
class ImageBox;
}

namespace trelkin::artwork {

using Painter = QImage (*)(QSize size);

// Begins painting `paint` at `size` on a worker thread. Main thread only, like the rest.
void paintAhead(Painter paint, QSize size);

// The picture painted ahead for `paint` at `size`, waiting for it if it is not finished;
// painted here and now when none was begun (a window opened later, or on its own in a
// test). Each picture painted ahead is handed out once.
QImage paintedAhead(Painter paint, QSize size);

// Shows in `box` the picture painted ahead for `paint` at the box's size, taken only when
// the box is first drawn (or its picture asked for), which leaves the worker the most time.
void showPaintedAhead(ImageBox* box, Painter paint);

} // namespace trelkin::artwork
