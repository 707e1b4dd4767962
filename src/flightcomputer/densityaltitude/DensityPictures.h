#pragma once
// The pictures of the density-altitude window, painted by our own code: an airfield below
// the mountains, in clear air for low density altitudes and in growing heat haze as the
// density altitude climbs, and the small aeroplane that drifts across the window.
#include <QImage>
#include <QSize>

namespace trelkin::densitypictures {

// Shown until the first result: the airfield at dawn, no band chosen yet.
QImage waitingPicture(QSize size);
// The density-altitude bands the window has a picture for: up to 5000 ft, up to 8000 ft,
// and above.
enum class Band { Low, Middle, High };

// The picture of one band.
QImage bandPicture(Band band, QSize size);
// The drifting aeroplane, on a transparent background.
QImage driftingPicture(QSize size);

} // namespace trelkin::densitypictures
