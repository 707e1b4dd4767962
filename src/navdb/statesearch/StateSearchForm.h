#pragma once
// The layout both state searches share: the states on the left, the found lines on the
// right, the count and the scan's status strip below, and a line of instruction. The load
// step lists the states of state.dat.
#include "common/StateName.h"
#include "navdb/statesearch/StateSearch.h"
#include "platform/Form.h"
#include "platform/QtText.h"
#include "platform/StatusStrip.h"

#include <QLineEdit>
#include <QListWidget>

#include <optional>
#include <string>

namespace trelkin {

struct StateSearchTexts {
    const char* title;       // the heading across the window
    const char* listCaption; // above the found lines
    const char* searching;   // beside the status strip
    const char* instruction; // across the bottom
    int instructionHeight;   // twips: one line or two
};

// How the progress strip steps through one scan: every `step` records of the `expected`
// it plans for.
struct StateScanPlan {
    int step;
    int expected;
};

class StateSearchForm : public Form {
    Q_OBJECT
public:
    StateSearchForm(const QString& name, const QString& caption, const StateSearchTexts& texts);
    void load() override;

    virtual void List2_Click() = 0; // a state: list what it holds
    virtual void List1_Click() = 0; // a found line

protected:
    // The picked state's records into the found lines, which are emptied first, as is the
    // strip: every record of `reader` in that state is counted, and listed with the lines
    // `linesOf` gives it (none for one that is counted but not listed). Then the count,
    // or `nothingFound` as the only line when there is none.
    template <class Reader, class LinesOf>
    void listPickedState(Reader& reader, const std::string& picked, StateScanPlan plan, LinesOf linesOf,
                         const char* nothingFound) {
        foundList_->clear();
        statusStrip_->cls();
        ScanProgress progress(*statusStrip_, plan.step, plan.expected);
        int count = 0;
        while (!reader.atEnd()) {
            progress.step();
            const auto record = reader.next();
            if (!inPickedState(record.stateName, picked)) continue;
            ++count;
            if (const std::optional<statesearch::Block> block = linesOf(record))
                for (const std::string& line : *block) foundList_->addItem(qtext(line));
        }
        if (count == 0) foundList_->addItem(nothingFound);
        countBox_->setText(QString::number(count));
        statusStrip_->showLine("Search Completed");
    }

    QListWidget* foundList_ = nullptr;   // the lines of the picked state's records
    QListWidget* stateList_ = nullptr;   // the states of state.dat
    QLineEdit* countBox_ = nullptr;      // how many records the state holds
    StatusStrip* statusStrip_ = nullptr; // the scan's progress, then a clicked line
};

} // namespace trelkin
