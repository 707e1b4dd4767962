/*
 * Builds help windows that each show one fixed text. helpText places a single label inside any
 * Form, and Form49 and Form52 each open a white window of their own size and pass their text to
 * it.
 */
#include "navdb/help/HelpWindows.h"

#include "platform/Controls.h"

#include <QLabel>

namespace trelkin {

void helpText(Form* form, const char* text) {
    // The label starts 120 twips in from the top-left corner, and the 240 taken off each dimension
    // leaves the same 120-twip margin on the right and bottom: a client 5000 twips wide gives a
    // label 4760 wide.
    auto* label = makeLabel(form->client(), "Label1", text, 120, 120, form->clientWidthTwips() - 240,
                            form->clientHeightTwips() - 240);
    label->setAlignment(Qt::AlignCenter);
}

Form49::Form49()
    : Form("Form49", "Latitude/Longitude Format for Input", 5700, 3300, FormStyle{.background = Qt::white}) {
    helpText(this,
             "The Latitude and Longitude must be input in a specific format in order for this function to work "
             "properly.  The Latitude is input as dd-mm-ss.cccN where dd is the degrees, mm the minutes and ss.ccc "
             "the seconds.  If the number of minutes is less than ten a zero place holder is required for the first "
             "digit.  That is 9 minutes is input as 09 minutes.  The N is required.  The longitude input follows the "
             "same format, except a W replaces the N as the terminating character.");
}

Form52::Form52() : Form("Form52", "Help - Call Up List Boxes", 4800, 2400, FormStyle{.background = Qt::white}) {
    helpText(this,
             "The text in the call up text boxes for airports and nav aids can be selected.  For runways and "
             "elevations selecting this text allows one to calculate the density altitude and cross wind component.  "
             "The selected text is printed in a location for better viewing.");
}

} // namespace trelkin
