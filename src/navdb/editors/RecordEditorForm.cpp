/*
 * Builds a record editor window from an EditorLayout and runs its database edits. The constructor
 * places the title, the search row, each caption with its row of boxes, the buttons, the two
 * strips and the caution label from top to bottom. heightFor must add up the same steps so the
 * window fits them. The box helpers reach boxes by their Text number. runEdit wraps an operation
 * from RecordEdits.h with the hourglass and the error trap and reports the EditTally's outcome in
 * the strips. editProgress connects the rewrite's pass callbacks to the progress strip.
 */
#include "navdb/editors/RecordEditorForm.h"

#include "common/NumberText.h"
#include "platform/AppState.h"
#include "platform/Controls.h"
#include "platform/ErrorTrap.h"
#include "platform/Palette.h"
#include "platform/QtText.h"
#include "platform/Services.h"
#include "platform/StatusStrip.h"

#include <algorithm>
#include <cmath>

namespace trelkin {

namespace {

constexpr int kMargin = 120;
constexpr int kBoxHeight = 315;
constexpr int kCaptionHeight = 255;
constexpr int kRowPitch = 660;
constexpr int kBoxGap = 120;
constexpr int kButtonHeight = 375;
constexpr int kStripHeight = 255;
constexpr int kCautionHeight = 840;
constexpr int kRowsTop = 1020;

constexpr const char* kNoChanges = "No Changes";

// The sum follows the constructor's placement: the rows start at kRowsTop, then a 150 gap before
// the buttons, another after them, the strip, 150, the caution and the margin. With three rows the
// client area is 1020 + 1980 + 150 + 375 + 150 + 255 + 150 + 840 + 120 = 5040 twips, so the window
// is 5460, or 5790 with a menu bar.
int heightFor(const EditorLayout& layout, RecordEditorForm::MenuBar menuBar) {
    const bool hasMenu = menuBar == RecordEditorForm::MenuBar::With;
    const int clientHeight = kRowsTop + static_cast<int>(layout.rows.size()) * kRowPitch + 150 + kButtonHeight + 150 +
                             kStripHeight + 150 + kCautionHeight + kMargin;
    return clientHeight + 420 + (hasMenu ? 330 : 0); // caption, borders and the menu bar
}

} // namespace

RecordEditorForm::RecordEditorForm(const QString& name, const QString& caption, const EditorLayout& layout,
                                   MenuBar menuBar)
    : Form(name, caption, 9600, heightFor(layout, menuBar), FormStyle{.hasMenu = menuBar == MenuBar::With}) {
    QWidget* c = client();
    const int width = clientWidthTwips();
    const int inner = width - 2 * kMargin;

    auto* title = makeLabel(c, "Label1", layout.title, 0, 120, width, 330);
    title->setAlignment(Qt::AlignHCenter);
    setLettering(title, "MS Sans Serif", 9.75, LetterWeight::Bold);
    setTextColor(title, paletteColor(1));

    // Starting at 1 keeps kSearchBox inside boxes_ even when no row names a box. Slots that no row
    // uses stay null, and box() returns them as nullptr.
    int largest = 1;
    for (const EditorLayout::Row& row : layout.rows)
        for (int number : row.boxes) largest = std::max(largest, number);
    boxes_.assign(largest + 1, nullptr);

    makeLabel(c, "Label2", "Identifier", kMargin, 585, 900, kCaptionHeight);
    boxes_[kSearchBox] = makeTextBox(c, "Text1", "", 1080, 540, 1200, kBoxHeight);
    makeButton(c, "Command1", "Identifier Search", 2400, 510, 1800, kButtonHeight);

    // Each caption over its row of boxes, the row's width shared out evenly.
    int top = kRowsTop;
    int captionNumber = 3;
    for (const EditorLayout::Row& row : layout.rows) {
        makeLabel(c, QString("Label%1").arg(captionNumber++), row.caption, kMargin, top, inner, kCaptionHeight);
        const int count = static_cast<int>(row.boxes.size());
        // The gaps come out first, then the rest is split evenly, so with an inner width of 9000
        // and three boxes each is (9000 - 240) / 3 = 2920 twips wide.
        const int boxWidth = (inner - (count - 1) * kBoxGap) / count;
        for (int i = 0; i < count; ++i) {
            const int number = row.boxes[i];
            boxes_[number] = makeTextBox(c, QString("Text%1").arg(number), "", kMargin + i * (boxWidth + kBoxGap),
                                         top + kCaptionHeight + 30, boxWidth, kBoxHeight);
        }
        top += kRowPitch;
    }

    top += 150;
    const int buttonCount = static_cast<int>(layout.buttons.size());
    const int buttonWidth = (inner - (buttonCount - 1) * kBoxGap) / buttonCount;
    for (int i = 0; i < buttonCount; ++i) {
        const EditorLayout::Button& b = layout.buttons[i];
        auto* pushButton =
            makeButton(c, b.name, b.caption, kMargin + i * (buttonWidth + kBoxGap), top, buttonWidth, kButtonHeight);
        if (b.red) setTextColor(pushButton, paletteColor(12));
    }

    top += kButtonHeight + 150;
    // The two strips split the inner width, with one kBoxGap between them.
    const int half = (inner - kBoxGap) / 2;
    statusStrip_ = new StatusStrip(c, "Picture1", kMargin, top, half, kStripHeight);
    statusStrip_->setForeColor(paletteColor(1));
    progressStrip_ = new StatusStrip(c, "Picture2", kMargin + half + kBoxGap, top, half, kStripHeight);
    progressStrip_->setForeColor(paletteColor(12));
    progressStrip_->setDrawWidth(3);

    top += kStripHeight + 150;
    auto* caution = makeLabel(c, "Label8", layout.caution, kMargin, top, inner, kCautionHeight);
    caution->setWordWrap(true);
    caution->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setBackColor(caution, paletteColor(14));
    caution->setMargin(4);
}

void RecordEditorForm::load() { box(kSearchBox)->setText("???"); }

std::string RecordEditorForm::typed(int number) const { return stdtext(box(number)); }

std::string RecordEditorForm::trimmed(int number) const { return trim(typed(number)); }

void RecordEditorForm::setBox(int number, const std::string& text) { box(number)->setText(qtext(text)); }

void RecordEditorForm::showStatus(const QString& text) { statusStrip_->showLine(text); }

void RecordEditorForm::showNote(const QString& text) { progressStrip_->showLine(text); }

void RecordEditorForm::clearNote() { progressStrip_->cls(); }

void RecordEditorForm::startProgress() {
    progressStrip_->cls();
    progressStrip_->setScale(0, 0, 100, 2);
}

void RecordEditorForm::runEdit(const QString& starting, const editors::EditTally& edit,
                               const std::function<RewriteOutcome()>& operation, const char* failure,
                               const std::function<void()>& nothingFound) {
    WaitCursor hourglass;
    guarded(
        [&] {
            AppState::makeProgramFolderCurrent();
            showStatus(starting);
            startProgress();
            operation();
            // The refusal is checked before "Done". A refused edit keeps "No Changes" and skips
            // nothingFound, because its message already tells the user why nothing changed.
            if (edit.refused()) {
                Services::messages().show(qtext(*edit.refused()));
                showStatus(kNoChanges);
                return;
            }
            showStatus("Done");
            clearNote();
            // No record was changed and nothing was refused, for example an add that met no record
            // of the typed state.
            if (edit.changed() == 0) nothingFound();
        },
        [&](const std::exception& error) {
            beepAndShow(failure)(error);
            showStatus(kNoChanges);
            clearNote();
            // The tally keeps its counts after a Failure, so nothingFound still runs when the
            // search met nothing. It does not run after a refusal that came before the error.
            if (edit.changed() == 0 && !edit.refused()) nothingFound();
        });
}

bool RecordEditorForm::showsRecord(const char* nothingShown) {
    // shown_ is empty before the first search, after a search with no match and after a delete.
    if (shown_) return true;
    Services::messages().show(nothingShown);
    showStatus(kNoChanges);
    return false;
}

void RecordEditorForm::keepShownAfterAdd(RewriteOutcome outcome, const editors::EditTally& edit) {
    // The shown record moves down one line only when the files were rewritten and the new record
    // went in at or before its line. For example, shown at 7 with addedAt 3 becomes 8, and addedAt
    // 7 moves it to 8 as well. An addedAt of -1 means nothing was added and leaves it alone.
    if (outcome == RewriteOutcome::Rewritten && shown_ && edit.addedAt() >= 0 && shown_->position >= edit.addedAt())
        ++shown_->position;
}

editors::EditProgress RecordEditorForm::editProgress(std::function<void()> changed, const QString& writing,
                                                     FirstPassExtent firstPass) {
    editors::EditProgress progress;
    progress.changed = std::move(changed);
    // `writing` is captured by value because the callback runs after this call has returned. It
    // also captures this, so the progress must not outlive the window.
    progress.writingPhase = [this, writing] {
        showStatus(writing);
        startProgress();
    };
    progress.progress = [this, firstPass](int pass, double extent) {
        // With Whole, a first-pass extent of 37.6 draws to 37. The second pass and AsReported draw
        // the extent as reported.
        const bool whole = pass == 1 && firstPass == FirstPassExtent::Whole;
        progressStrip_->line(0, 1, whole ? std::floor(extent) : extent, 1);
        progressStrip_->refreshNow();
    };
    return progress;
}

} // namespace trelkin
