/*
 * Builds the two result windows of the landing-site search and its help window. Both result
 * windows route a clicked line through localLineClicked. That function sends the line to the
 * search window's strips and on to the surface calculations under a wait cursor, and any failure
 * beeps and shows the list-selection message.
 */
#include "navdb/landingsites/LocalLists.h"

#include "navdb/landingsites/LandingSiteHandoff.h"
#include "navdb/lookup/SurfaceHandoff.h"
#include "platform/Controls.h"
#include "platform/ErrorTrap.h"
#include "platform/Palette.h"
#include "platform/QtText.h"

#include <QListWidget>

namespace trelkin {

namespace {

// A result line clicked: it goes to the search window's main strip, the other strip is
// cleared, and an elevation or runway line opens the surface calculations.
void localLineClicked(QListWidget* list) {
    WaitCursor hourglass;
    guarded(
        [&] {
            QListWidgetItem* item = list->currentItem();
            // A click that leaves no current item does nothing.
            if (!item) return;
            landingsites::showOnLandingSiteSearch(item->text());
            handLineToSurfaceCalculations(stdtext(item->text()));
        },
        beepAndShow(kListSelectionMessage));
}

QListWidget* resultList(Form* form, int top) {
    // The list fills the client below `top` with 120-twip margins on the left, right and bottom,
    // so its width is the client width less 240.
    return makeListBox(form->client(), "List1", 120, top, form->clientWidthTwips() - 240,
                       form->clientHeightTwips() - top - 120);
}

} // namespace

Form48::Form48() : Form(landingsites::kLocalAirportsForm, "Local Airports", 6120, 6600) {
    auto* heading = makeLabel(client(), "Label1", "Local Airports", 120, 90, clientWidthTwips() - 240, 300);
    heading->setAlignment(Qt::AlignHCenter);
    setLettering(heading, "MS Sans Serif", 9.75, LetterWeight::Bold);
    setTextColor(heading, paletteColor(1));
    // The list starts at 450, below the heading that spans 90 to 390.
    resultList_ = resultList(this, 450);
    connect(resultList_, &QListWidget::itemClicked, this, &Form48::List1_Click);
}

void Form48::List1_Click() { localLineClicked(resultList_); }

Form60::Form60() : Form(landingsites::kLocalAirportDataForm, "Local Airport Data", 6120, 4800) {
    // With no heading, the list starts at the top margin of 120.
    resultList_ = resultList(this, 120);
    connect(resultList_, &QListWidget::itemClicked, this, &Form60::List1_Click);
}

void Form60::List1_Click() { localLineClicked(resultList_); }

Form51::Form51()
    : Form("Form51", "Hint/Help City and Airport Search Function", 6600, 3600,
           FormStyle{.hasMenu = true, .background = Qt::white}) {
    addOpeningCommand("aqws", "&Lat/Long", "Form49"); // the coordinate format
    addOpeningCommand("lpkm", "List &Box", "Form52"); // what a click on a list line does

    auto* text = makeLabel(
        client(), "Label1",
        "This function provides two different search features.  The first search feature allows one to locate "
        "airports within a sepecified distance from a given airport identifier.  This search is performed by "
        "inputting the identifier, choosing a search distance and choosing if the search is limited to the state.  "
        "The second search function allows one to locate airports near cities.  This function is used by first "
        "selecting a state, then selecting a city from the list boxes at the bottom of the function.  Or one can "
        "just input the data in the input locations on the right side of the form.  The search is performed by "
        "using the Search City/Apt command button.  The search can also be limited to the state and has an input "
        "for the search distance.",
        240, 120, clientWidthTwips() - 480, clientHeightTwips() - 240);
    text->setAlignment(Qt::AlignCenter);
}

} // namespace trelkin
