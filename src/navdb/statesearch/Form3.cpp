/*
 * Lists the airports of a picked state and hands a clicked airport line to the surface
 * calculations. Picking a state scans data.dat and adds each airport in that state as three lines
 * from airportBlock, counting airports without a runway list but not listing them. Clicking a
 * found line parses it back with airportHandoffFromLine and passes title, elevation and runway
 * onward.
 */
#include "navdb/statesearch/Form3.h"

#include "common/NavDatabase.h"
#include "navdb/lookup/SurfaceHandoff.h"
#include "navdb/statesearch/StateSearch.h"
#include "platform/AppState.h"
#include "platform/ErrorTrap.h"
#include "platform/QtText.h"
#include "platform/StatusStrip.h"
#include "platform/WindowRegistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace trelkin {

namespace {

constexpr const char* kAirportMessage = "Unexpected Error Check Airport Data File";
constexpr const char* kNoAirports = "NO AIRPORT DATA FOUND";
// The progress strip advances once every 30 records of the 5100 it plans for.
constexpr StateScanPlan kAirportScan{.step = 30, .expected = 5100};

} // namespace

Form3::Form3()
    : StateSearchForm("Form3", "Airport Identifier Search",
                      {"SEARCH FOR STATE CITIES WITH AIRPORTS", "STATE CITIES WITH AIRPORTS", "SEARCHING",
                       "Select State Name to Add State Cities to City List.  Select City Name to  "
                       "Calculate Density Altitude and Cross Wind Component for Airport of Interest",
                       510}) {}

void Form3::List2_Click() {
    WaitCursor hourglass;
    guarded(
        [&] {
            // The data file is named inside the program folder, so that folder is made current
            // first.
            AppState::makeProgramFolderCurrent();
            auto reader = RecordReader<AirportRecord>::fromFile(AppState::file("data.dat"));
            QListWidgetItem* state = stateList_->currentItem();
            // A failed requirement throws; the handler from beepAndShow then beeps and shows
            // kAirportMessage.
            require(state != nullptr, "no state selected");
            // Taken as listed: the state match itself ignores the blanks around a name.
            listPickedState(reader, stdtext(state->text()), kAirportScan, statesearch::airportBlock, kNoAirports);
        },
        beepAndShow(kAirportMessage));
}

void Form3::List1_Click() {
    WaitCursor hourglass;
    // Nothing is reported here: a line that gives nothing simply opens nothing.
    silently([&] {
        QListWidgetItem* item = foundList_->currentItem();
        if (!item) return;
        const QString line = item->text();
        // The line is shown before it is parsed, so it appears in the strip even when nothing
        // opens.
        statusStrip_->showLine(line);

        const statesearch::AirportHandoff handoff = statesearch::airportHandoffFromLine(stdtext(line));
        SurfaceHandoffValues values;
        // A missing runway becomes empty text, while title and elevation are set only when the
        // line gave them.
        values.runway = qtext(handoff.runway.value_or(""));
        values.opens = handoff.opens;
        if (handoff.title) values.title = qtext(*handoff.title);
        if (handoff.elevation) values.elevation = qtext(*handoff.elevation);
        // Only a first line, with all of "E-", "L-", "D-" and the closing bracket, sets `opens`.
        handToSurfaceCalculations(values);
    });
}

} // namespace trelkin
