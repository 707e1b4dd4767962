#include "flightcomputer/timetoaltitude/ClimbTableList.h"

#include "common/ClimbTable.h"
#include "platform/AppState.h"
#include "platform/QtText.h"

#include <QListWidget>

namespace trelkin {

void showClimbTable(const std::string& fileName, QListWidget* list) {
    list->clear();
    for (const std::string& line : readClimbTable(AppState::programFile(fileName))) list->addItem(qtext(line));
}

} // namespace trelkin
