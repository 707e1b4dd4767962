/*
 * Lists the navigation aids of a picked state and shows a clicked line in the status strip.
 * Picking a state scans nav_1.dat and adds every aid in that state as three lines from
 * navAidBlock. Unlike the airport search, every counted aid is also listed.
 */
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
// The progress strip advances once every 25 records of the 2700 it plans for.
constexpr StateScanPlan kNavAidScan{.step = 25, .expected = 2700};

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
            QListWidgetItem* state = stateList_->currentItem();
            require(state != nullptr, "no state selected");
            listPickedState(
                reader, trim(stdtext(state->text())), kNavAidScan,
                [](const NavAidRecord& aid) { return std::optional(statesearch::navAidBlock(aid)); }, kNoNavAids);
        },
        beepAndShow(kNavAidMessage));
}

void Form6::List1_Click() {
    // No wait cursor is shown here, and any failure stays unreported.
    silently([&] {
        if (QListWidgetItem* item = foundList_->currentItem()) statusStrip_->showLine(item->text());
    });
}

} // namespace trelkin
