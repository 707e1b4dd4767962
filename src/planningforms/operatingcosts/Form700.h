#pragma once
// "Aircraft Operating Costs": a log of the aircraft's running costs, one grid row per
// entry (date, tachometer, fuel, oil, other items and maintenance, cost), with totals and
// rates, kept in cost.dat.
#include "planningforms/CostLog.h"
#include "platform/Form.h"

#include <array>
#include <vector>

class QLabel;
class QLineEdit;

namespace trelkin {

class Grid;

class Form700 : public Form {
    Q_OBJECT
public:
    Form700();
    void load() override;

    void Command1_Click(); // "Add Cost Data to List"
    void Command2_Click(); // "Calculate Totals"
    void ocd_Click();      // "&Open Cost Data"
    void scd_Click();      // "&Save Cost Data"
    void dsr_Click();      // "&Delete Selected Row"

    // The entry rows of the grid, rows 1 onwards.
    std::vector<costlog::CostEntry> entries() const;

private:
    // The box of an entry under the grid's column (costlog::k...Column).
    QLineEdit* entryBox(int column) const { return entryBoxes_[static_cast<size_t>(column)]; }
    void addEntry();
    void deleteChosenRow();
    void showEntries(const std::vector<costlog::CostEntry>& entries);

    Grid* costGrid_ = nullptr;
    std::array<QLineEdit*, costlog::kColumns> entryBoxes_{}; // Text1 to Text7
    QLabel* totalCostLabel_ = nullptr;
    QLabel* costPerHourLabel_ = nullptr;
    QLabel* fuelRateLabel_ = nullptr;
    QLabel* oilRateLabel_ = nullptr;
    // Whether the pilot has picked an entry row since the grid last changed under the
    // selection (a delete, an open): only such a row may be deleted.
    bool rowChosen_ = false;
};

} // namespace trelkin
