/*
 * Helpers the sheets share: black LineControl rules, and bold 9.75-point title lettering,
 * optionally centred.
 */
#include "planningforms/SheetParts.h"

#include "platform/Controls.h"

namespace trelkin {

void rule(QWidget* client, int x1, int y1, int x2, int y2) { new LineControl(client, x1, y1, x2, y2, Qt::black); }

void setTitleLettering(QWidget* widget) { setLettering(widget, "MS Sans Serif", 9.75, LetterWeight::Bold); }

void letterAsTitle(QLabel* label) {
    setTitleLettering(label);
    label->setAlignment(Qt::AlignCenter);
}

} // namespace trelkin
