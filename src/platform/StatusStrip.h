#pragma once
// The thin status pictures of the windows: one line of text at a time, and the progress
// strip of a file scan drawn along the same picture.
#include "common/Progress.h"
#include "platform/PictureBox.h"

namespace trelkin {

// A picture one text line high used as a window's status line. Each line replaces the
// one before: a second print without clearing would fall below the visible strip.
class StatusStrip : public PictureBox {
    Q_OBJECT
public:
    using PictureBox::PictureBox;

    // Clears the strip and prints `text` at its top left, shown at once, so that the
    // phase of a long handler is seen while it still runs.
    void showLine(const QString& text);
};

// The progress strip of a file scan: every `every` records a line along the middle of
// the strip, from the left edge to count x 100 / `expected`, in the strip's own pen.
// `expected` is the count the scan plans for, not the file's length: a longer file draws
// past the right edge, which is harmless.
class ScanProgress {
public:
    // Clears the strip and gives it the scale (0, 0)-(100, 2).
    ScanProgress(PictureBox& strip, int every, int expected, int startCount = 0);

    // Some scans draw each step as a piece of the strip ending at the new extent,
    // `length` units long, rather than as a line from the left edge; the strip fills
    // from the left all the same.
    ScanProgress& drawPieces(double length) {
        piece_ = length;
        return *this;
    }

    // Called once per record, before the record is read. True when it drew.
    bool step();
    int count() const { return counter_.count(); }

private:
    PictureBox& strip_;
    ProgressCounter counter_;
    double piece_ = 0; // 0: from the left edge
};

} // namespace trelkin
