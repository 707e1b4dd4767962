#include "crosscountry/details/Form63.h"

#include "crosscountry/pathlists/Form202.h"
#include "navdb/lookup/SurfaceHandoff.h"
#include "platform/Controls.h"
#include "platform/ErrorTrap.h"
#include "platform/Palette.h"
#include "platform/PictureBox.h"
#include "platform/WindowRegistry.h"

#include <QListWidget>

namespace trelkin {

namespace {

constexpr const char* kNothingAfterIdentifier = "";

} // namespace

// Wide enough for the line that hands a point on, the widest of the details.
Form63::Form63() : Form("Form63", "Selected Details", 5700, 1764, FormStyle{.minimizeBox = false}) {
    auto* frame = new PictureBox(client(), "Picture1", 30, 30, clientWidthTwips() - 60, clientHeightTwips() - 60);
    frame->setBackColor(paletteColor(7));
    detailsList_ = makeListBox(frame, "List1", 45, 45, clientWidthTwips() - 150, clientHeightTwips() - 150);
    setLettering(detailsList_, "Small Fonts", 6.75, LetterWeight::Bold);
    setTextColor(detailsList_, paletteColor(1));
    connect(detailsList_, &QListWidget::itemClicked, this, [this] { List1_Click(); });
}

void Form63::append(const std::vector<std::string>& lines) {
    addLines(detailsList_, lines);
    detailsList_->scrollToBottom();
}

void Form63::List1_Click() {
    WaitCursor hourglass;
    guarded(
        [&] {
            QListWidgetItem* item = detailsList_->currentItem();
            if (!item) return;
            // The details' hand-off line already ends in " (Apt)" or " (Nav)": the whole
            // rest after " Id =" names the arrival, with nothing added.
            if (!handPlannerListLine(item->text(), pathlists::IdentifierTail::WholeRest, kNothingAfterIdentifier,
                                     SurfaceLines::ToSurfaceCalculations))
                return;
            // The point is on its way: the planner's views of it go, to be opened afresh by
            // the next enlargement.
            for (const char* view : {"Form63", "Form58", "Form59"}) windows().close(view);
        },
        beepAndShow(kListSelectionMessage));
}

} // namespace trelkin
