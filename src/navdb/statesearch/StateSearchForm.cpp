/*
 * Lays out, in twips, the window that both state searches share, and sends each list's item click
 * to the derived form's handler. The states column sits on the left, the found lines at kRight,
 * and the count, strip and instruction below them. Loading fills the state list from state.dat.
 */
#include "navdb/statesearch/StateSearchForm.h"

#include "navdb/statesearch/StateList.h"
#include "platform/Controls.h"
#include "platform/Palette.h"
#include "platform/StatusStrip.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace trelkin {

StateSearchForm::StateSearchForm(const QString& name, const QString& caption, const StateSearchTexts& texts)
    : Form(name, caption, 9600, 6450) {
    QWidget* c = client();
    const int width = clientWidthTwips();
    // Sizes are in twips; the right-hand column runs from kRight to 120 twips short of the client
    // width.
    constexpr int kListTop = 870, kListHeight = 3900, kStateWidth = 2520, kRight = 2760;

    auto* title = makeLabel(c, "Label1", texts.title, 0, 120, width, 330);
    title->setAlignment(Qt::AlignHCenter);
    setLettering(title, "MS Sans Serif", 9.75, LetterWeight::Bold);
    setTextColor(title, paletteColor(1));

    makeLabel(c, "Label2", "STATE", 120, 600, kStateWidth, 255);
    makeLabel(c, "Label3", texts.listCaption, kRight, 600, width - kRight - 120, 255);
    stateList_ = makeListBox(c, "List2", 120, kListTop, kStateWidth, kListHeight);
    // The handlers are pure virtual and reached only through these lambdas, so the derived form's
    // versions run.
    connect(stateList_, &QListWidget::itemClicked, this, [this] { List2_Click(); });
    foundList_ = makeListBox(c, "List1", kRight, kListTop, width - kRight - 120, kListHeight);
    connect(foundList_, &QListWidget::itemClicked, this, [this] { List1_Click(); });

    // 870 + 3900 + 150 puts the count row at 4920, just below both lists.
    constexpr int kRowTop = kListTop + kListHeight + 150;
    makeLabel(c, "Label4", "No.", 120, kRowTop + 45, 480, 255);
    countBox_ = makeTextBox(c, "Text3", "", 600, kRowTop, 900, 315);
    makeLabel(c, "Label5", texts.searching, 1680, kRowTop + 45, 1080, 255);
    statusStrip_ = new StatusStrip(c, "Picture1", kRight, kRowTop + 30, width - kRight - 120, 255);
    statusStrip_->setForeColor(paletteColor(1));
    statusStrip_->setDrawWidth(3);

    // The height is 510 for the airport form's two-line instruction and 255 for the navigation-aid
    // form's one.
    auto* instruction =
        makeLabel(c, "Label6", texts.instruction, 120, kRowTop + 480, width - 240, texts.instructionHeight);
    instruction->setAlignment(Qt::AlignHCenter);
}

// Each form lists its states once, when it is loaded.
void StateSearchForm::load() { statesearch::fillStateList(stateList_); }

} // namespace trelkin
