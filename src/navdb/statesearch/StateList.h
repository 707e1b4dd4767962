#pragma once
// The state names that both lists by state offer, read from state.dat in file order.
#include "common/NavDatabase.h"
#include "platform/AppState.h"
#include "platform/ErrorTrap.h"
#include "platform/QtText.h"

#include <QListWidget>

namespace trelkin::statesearch {

inline constexpr const char* kStateFileMessage = "Possible Error: Please State.dat File";

// Adds each state name to `list` as it is read, so a file that breaks off part way still
// offers the states before the break; the break itself beeps and shows the message.
inline void fillStateList(QListWidget* list) {
    guarded(
        [&] {
            AppState::makeProgramFolderCurrent();
            auto reader = RecordReader<StateRecord>::fromFile(AppState::file("state.dat"));
            while (!reader.atEnd()) list->addItem(qtext(reader.next().stateName));
        },
        beepAndShow(kStateFileMessage));
}

} // namespace trelkin::statesearch
