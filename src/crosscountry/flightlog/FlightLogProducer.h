#pragma once
// How a window sends a leg to the flight log: the wind correction window, the route plan
// and the regular routes all call sendLegToFlightLog() from their "To Flight Log" button.
// It reaches the log only through the window registry and the log's controls, so it is
// header-only and a window of any subsystem can use it without linking the log's code.
#include "crosscountry/flightlog/FlightLogRow.h"
#include "platform/Grid.h"
#include "platform/QtText.h"
#include "platform/Services.h"
#include "platform/WindowRegistry.h"

#include <QLabel>
#include <QLineEdit>

#include <functional>

namespace trelkin::flightlog {

inline constexpr const char* kFlightLogForm = "Form630";
inline constexpr const char* kLogFullMessage = "Flight Log Limited to 20 Legs";

// The log's controls a leg is written into: its grid and the three totals under it.
inline constexpr const char* kLegsGrid = "Grid1";
inline constexpr const char* kDistanceTotalLabel = "Label1";
inline constexpr const char* kTimeTotalLabel = "Label2";
inline constexpr const char* kSpeedTotalLabel = "Label3";

// Shows the flight log (creating it on first use), writes the leg into the row that
// `legBox` ("Leg No.") names, writes the three totals over every leg in the log, then
// puts the next leg number into `legBox`. A number above 20 writes row 20 after the
// message "Flight Log Limited to 20 Legs". `makeRow` builds the leg's cells for the row
// actually written. Throws Failure (the leg box not holding a number); what was written
// before the failure stays. The caller's trap beeps and shows its message; the caller
// also decides about the hourglass.
inline void sendLegToFlightLog(QLineEdit* legBox, TotalsStyle style,
                               const std::function<FlightLogRow(int leg)>& makeRow) {
    windows().show(kFlightLogForm);
    const LegNumber leg = legNumberFromBox(stdtext(legBox));
    if (leg.capped) Services::messages().show(kLogFullMessage);

    const auto cells = makeRow(leg.row).cells(leg.row);
    auto* grid = windows().control<Grid>(kFlightLogForm, kLegsGrid);
    grid->setRow(leg.row);
    for (int c = 0; c < kColumns; ++c) {
        grid->setCol(c);
        grid->setText(qtext(cells[static_cast<size_t>(c)]));
    }

    std::vector<std::pair<std::string, std::string>> distanceAndTime;
    for (int r = 1; r <= kLegs && r < grid->rows(); ++r)
        distanceAndTime.emplace_back(stdtext(grid->textMatrix(r, kDistanceColumn)),
                                     stdtext(grid->textMatrix(r, kTimeColumn)));
    const FlightLogTotals totals = computeTotals(distanceAndTime, style);
    windows().control<QLabel>(kFlightLogForm, kDistanceTotalLabel)->setText(qtext(totals.distanceLine));
    windows().control<QLabel>(kFlightLogForm, kTimeTotalLabel)->setText(qtext(totals.timeLine));
    windows().control<QLabel>(kFlightLogForm, kSpeedTotalLabel)->setText(qtext(totals.speedLine));

    legBox->setText(QString::number(nextLegNumber(leg.row)));
}

} // namespace trelkin::flightlog
