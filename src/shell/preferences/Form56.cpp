/*
 * Shows the preferences window's help as one fixed text in a single label, which fills the client
 * area inside a margin.
 */
#include "shell/preferences/Form56.h"

#include "platform/Controls.h"

namespace trelkin {

namespace {
// Names the preferences window's buttons by their captions, so renaming a button there means
// changing the text here too.
const char* const kHelp =
    "This function sets the preferences for the Trelkin+ flight utilities.  Change the values shown on the "
    "preferences form and use the Up Date Preferences command to set them for all of the utilities.\n\n"
    "The values can also be kept in aircraft data files: use the menu to create a new aircraft data file, "
    "or to open or delete one, so that several aircraft or home airports are at hand.\n\n"
    "The preferred departure airport is set here.  Type its identifier and use Search Apt Data; the data "
    "base is searched for the airport's position and magnetic variation.\n\n"
    "This form holds data on over 200 single engine aircraft, shown by the View Aircraft Data button.  A "
    "click on a line of the list puts its value into the right box.\n\n"
    "The menu's ROC item creates the rate of climb data file used by the time to altitude function.";
} // namespace

Form56::Form56() : Form("Form56", "Help - Preferences", 6300, 4800) {
    const int w = clientWidthTwips(), h = clientHeightTwips();
    // The label's size comes from the client area, not the outer 6300 by 4800, leaving 240 twips
    // at each side and 180 at top and bottom.
    auto* text = makeLabel(client(), "Label1", kHelp, 240, 180, w - 480, h - 360);
    text->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setLettering(text, "MS Sans Serif", 8.25);
}

} // namespace trelkin
