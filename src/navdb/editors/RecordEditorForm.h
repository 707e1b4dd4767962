#pragma once
// The layout the two record editors share: the search identifier with its button, a
// row of boxes under each caption, the operation buttons, the status strip (Picture1, the
// phase) and the progress strip (Picture2, the scans and some not-found lines) side by
// side, and the yellow caution label along the bottom. The load step puts "???" in the
// search box.
#include "navdb/editors/RecordEdits.h"
#include "platform/Form.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

class QLineEdit;

namespace trelkin {

class StatusStrip;

struct EditorLayout {
    struct Row {
        const char* caption;
        std::vector<int> boxes; // Text numbers, left to right
    };
    struct Button {
        const char* name;
        const char* caption;
        bool red = false;
    };
    const char* title;
    std::vector<Row> rows;
    std::vector<Button> buttons; // the update, add and delete buttons, left to right
    const char* caution;
};

class RecordEditorForm : public Form {
    Q_OBJECT
public:
    enum class MenuBar { Without, With };
    RecordEditorForm(const QString& name, const QString& caption, const EditorLayout& layout, MenuBar menuBar);
    void load() override;

protected:
    // Text1, where the identifier to look for is typed; the layout numbers the others.
    static constexpr int kSearchBox = 1;

    QLineEdit* box(int number) const { return boxes_.at(number); }
    std::string typed(int number) const;   // as it stands in the box
    std::string trimmed(int number) const; // without blanks at either end
    void setBox(int number, const std::string& text);
    // Text1 without blanks at either end: the identifier the operations look for.
    std::string searchKey() const { return trimmed(kSearchBox); }

    // The phase in the status strip.
    void showStatus(const QString& text);
    // A line in the progress strip, in place of the strip.
    void showNote(const QString& text);
    void clearNote();

    // The window's side of an edit: the strip of each pass drawn in Picture2, which is
    // cleared before each pass; `changed` runs for every record changed and `writing` is
    // the status of the second pass.
    enum class FirstPassExtent {
        AsReported, // the strip reaches the extent the pass reports
        Whole,      // the first pass's strip stops at the whole part of its extent
    };
    editors::EditProgress editProgress(std::function<void()> changed, const QString& writing,
                                       FirstPassExtent firstPass = FirstPassExtent::AsReported);
    void startProgress();

    // Whether a record is shown for an update or delete to change. With none, the window
    // shows `nothingShown` and "No Changes", and nothing is read or written.
    bool showsRecord(const char* nothingShown);

    // After an add: the record shown keeps being the one shown, one line further down
    // when the new record went in before it.
    void keepShownAfterAdd(RewriteOutcome outcome, const editors::EditTally& edit);

    // Runs an operation that changes the database, with the hourglass and the trap:
    // `starting` in the status strip, the progress strip cleared, then `operation`.
    //  - refused (a typed value failed its check, or the shown record is no longer where
    //    it was): the message, "No Changes";
    //  - otherwise "Done", the progress strip cleared, and `nothingFound` when no record
    //    was changed;
    //  - on error: a beep, `failure`, "No Changes" (the database is as it was), and
    //    `nothingFound` when no record had been found.
    void runEdit(const QString& starting, const editors::EditTally& edit,
                 const std::function<RewriteOutcome()>& operation, const char* failure,
                 const std::function<void()>& nothingFound);

    // The record the boxes show, as its search found it or its pick chose it; none before
    // the first search, after a search that found nothing, and after the record's delete.
    std::optional<editors::ShownRecord> shown_;

    StatusStrip* statusStrip_ = nullptr;   // the phase
    StatusStrip* progressStrip_ = nullptr; // the scans, and some not-found lines

private:
    std::vector<QLineEdit*> boxes_; // at their Text numbers; 0 is unused
};

} // namespace trelkin
