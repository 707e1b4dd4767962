#pragma once
// The list steps both city windows share: the states of state.dat, and the cities of the
// clicked state with the status strip naming what is being read.
#include "common/NavDatabase.h"
#include "navdb/cities/CityLines.h"
#include "platform/AppState.h"
#include "platform/ErrorTrap.h"
#include "platform/QtText.h"
#include "platform/Services.h"
#include "platform/StatusStrip.h"

#include <QListWidget>

#include <functional>

namespace trelkin::cities {

inline constexpr const char* kCityFileMessage = "Possible Data Input Error: Please Check City Data Files";
inline constexpr const char* kCityLineMessage = "Possible Input Error In City Lat/Long List: Please Check Values";

// Adds the state lines as they are read: a file that breaks off part way keeps the states
// before the break. Throws Failure when state.dat cannot be read.
inline void addStateLines(QListWidget* list) {
    AppState::makeProgramFolderCurrent();
    auto reader = RecordReader<StateRecord>::fromFile(AppState::file("state.dat"));
    while (!reader.atEnd()) list->addItem(qtext(stateListLine(reader.next())));
}

// How a city file that cannot be read is reported: its message, with a beep first or not.
enum class CityFileFailure { Message, BeepAndMessage };

// The clicked state's cities into `cities`, which is emptied first, as is the strip. The
// strip shows the state being read, then `endLine` of the number of cities listed, also
// when the city file fails part way (after its message), so the count always says what
// the list holds.
inline void listStateCities(const StateChoice& state, QListWidget* cities, StatusStrip* strip,
                            const std::function<QString(int)>& endLine,
                            CityFileFailure failure = CityFileFailure::Message) {
    strip->cls();
    cities->clear();
    strip->showLine(qtext("Adding " + state.stateName + " Cities to List"));
    guarded(
        [&] {
            AppState::makeProgramFolderCurrent();
            auto reader = RecordReader<CityRecord>::fromFile(AppState::file(cityFileName(state)));
            while (!reader.atEnd()) cities->addItem(qtext(cityListLine(reader.next())));
        },
        [failure](const std::exception&) {
            if (failure == CityFileFailure::BeepAndMessage) Services::messages().beep();
            Services::messages().show(kCityFileMessage);
        });
    strip->showLine(endLine(cities->count()));
}

} // namespace trelkin::cities
