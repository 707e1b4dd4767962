/*
 * Clears a list box and refills it with the lines read from a named climb table in the program's
 * folder.
 */
#include "flightcomputer/timetoaltitude/ClimbTableList.h"

#include "common/ClimbTable.h"
#include "platform/AppState.h"
#include "platform/Controls.h"

#include <QListWidget>

namespace trelkin {

void showClimbTable(const std::string& fileName, QListWidget* list) {
    list->clear();
    addLines(list, readClimbTable(AppState::programFile(fileName)));
}

} // namespace trelkin
