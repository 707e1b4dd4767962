#include "platform/StatusStrip.h"

namespace trelkin {

void StatusStrip::showLine(const QString& text) {
    cls();
    print(text);
    refreshNow();
}

ScanProgress::ScanProgress(PictureBox& strip, int every, int expected, int startCount)
    : strip_(strip), counter_(every, expected, startCount) {
    strip_.cls();
    strip_.setScale(0, 0, 100, 2);
}

bool ScanProgress::step() {
    if (!counter_.step()) return false;
    const double extent = counter_.extent();
    strip_.line(piece_ > 0 ? extent - piece_ : 0, 1, extent, 1);
    // Drawn straight onto the screen: the scan keeps the event loop waiting until it ends.
    strip_.refreshNow();
    return true;
}

} // namespace trelkin
