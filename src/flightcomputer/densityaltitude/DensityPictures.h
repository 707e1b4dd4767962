#pragma once
// The pictures of the density-altitude window, painted by our own code: an airfield below
// the mountains, in clear air for low density altitudes and in growing heat haze as the
// density altitude climbs, and the small aeroplane that drifts across the window.
#include <QImage>
#include <QSize>

namespace trelkin::densitypictures {

// Shown until the first result: the airfield at dawn, no band chosen yet.
QImage waitingPicture(QSize size);
// One picture per density-altitude band: 0 up to 5000 ft, 1 up to 8000 ft, 2 above.
QImage bandPicture(int band, QSize size);
// The drifting aeroplane, on a transparent background.
QImage driftingPicture(QSize size);

} // namespace trelkin::densitypictures
