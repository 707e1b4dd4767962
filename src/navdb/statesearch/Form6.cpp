#include "navdb/statesearch/Form6.h"

#include "common/NavDatabase.h"
#include "common/NumberText.h"
#include "navdb/statesearch/StateSearch.h"
#include "platform/AppState.h"
#include "platform/ErrorTrap.h"
#include "platform/QtText.h"
#include "platform/StatusStrip.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace trelkin {

namespace {

constexpr const char* kNavAidMessage = "Unexpected error Please Check Input Data";
constexpr const char* kNoNavAids = "NO NAVAGATIONAL DATA FOUND";

} // namespace

Form6::Form6()
    : StateSearchForm("Form6", "Nav Aid Identifier Search",
                      {"SEARCH FOR NAVIGATIONAL AIDS BY STATE", "STATE CITIES WITH NAV AIDS", "Searching",
                       "Select State Name to Add City to State City List", 255}) {}

void Form6::List2_Click() {
    WaitCursor hourglass;
    guarded(
        [&] {
            AppState::makeProgramFolderCurrent();
            auto reader = RecordReader<NavAidRecord>::fromFile(AppState::file("nav_1.dat"));
            QListWidgetItem* state = list2_->currentItem();
            require(state != nullptr, "no state selected");
            const std::string chosen = trim(stdtext(state->text()));
            list1_->clear();
            picture1_->cls();

            ScanProgress progress(*picture1_, 25, 2700);
            int count = 0;
            while (!reader.atEnd()) {
                progress.step();
                const NavAidRecord aid = reader.next();
                if (!statesearch::stateMatches(aid.stateName, chosen)) continue;
                ++count;
                for (const std::string& line : statesearch::navAidBlock(aid)) list1_->addItem(qtext(line));
            }
            if (count == 0) list1_->addItem(kNoNavAids);
            text3_->setText(QString::number(count));
            picture1_->showLine("Search Completed");
        },
        beepAndShow(kNavAidMessage));
}

void Form6::List1_Click() {
    silently([&] {
        if (QListWidgetItem* item = list1_->currentItem()) picture1_->showLine(item->text());
    });
}

} // namespace trelkin
