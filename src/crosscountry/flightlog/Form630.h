#pragma once
// The flight log: up to 20 legs in a grid, written by the windows that compute legs,
// with the totals of distance, time and average speed beneath. It prints its report or
// its own image, and appends its legs to the regular routes file. Closing it discards
// the legs; the next leg sent creates it anew.
#include "crosscountry/flightlog/FlightLogRow.h"
#include "platform/Form.h"

class QLabel;

namespace trelkin {

class Grid;

class Form630 : public Form {
    Q_OBJECT
public:
    Form630();
    void load() override;

    void pd_Click();    // "Print &Limited Data"
    void pf_Click();    // "Print &Flight Log"
    void aflrr_Click(); // "&Append Flight Log to Regular Routes"

private:
    // Every cell of the grid, rows 0 to 20.
    flightlog::LogCells cells() const;

    Grid* legsGrid_ = nullptr;
    QLabel* titleLabel_ = nullptr; // when the log was begun
};

} // namespace trelkin
