#include "planningforms/operatingcosts/Form700.h"

#include "common/FileText.h"
#include "platform/AppState.h"
#include "platform/Controls.h"
#include "platform/ErrorTrap.h"
#include "platform/Grid.h"
#include "platform/QtText.h"
#include "platform/Services.h"

#include <QAction>
#include <QLocale>

#include <cmath>

namespace trelkin {

namespace {

constexpr const char* kAddMessage = "An Error Occured";
constexpr const char* kTotalsMessage =
    "An Error Occured; Check Tabulated Values for improper Alphernumerics for Numbers";
constexpr const char* kDeleteMessage = "A Delete Error Occured";
constexpr const char* kFileMessage = "An Error Occured; Possibly File Related";
constexpr const char* kSaveQuestion = "Saving Data Will Over Write Previous File";
constexpr const char* kOpenQuestion = "Opening Cost Data File Will Over Write Displayed Data";

constexpr int kGridLeft = 120;
// The layout's grid, 8835 twips across in a window 9165 wide, gives the date column 930
// twips, and the date box under it 900: too narrow for a short date such as "28 May 2026".
// Grid and window are 1568 twips wider, so that the column and its box hold one whole.
constexpr int kGridWidth = 10403;
constexpr int kWindowWidth = kGridLeft + kGridWidth + kGridLeft + 90;

// Today's date as the system writes a short date.
QString today() { return QLocale().toString(Services::clock().now().date(), QLocale::ShortFormat); }

// The grid's width / 9.5 for every column but "Other and Maintenance", which takes three.
int columnWidth(int col) {
    const double unit = kGridWidth / 9.5;
    return static_cast<int>(std::lround(col == costlog::kOtherColumn ? 3 * unit : unit));
}

} // namespace

Form700::Form700()
    : Form("Form700", "Aircraft Operating Costs", kWindowWidth, 6075, FormStyle{.minimizeBox = true, .hasMenu = true}) {
    QWidget* c = client();
    connect(addMenuCommand("ocd", "&Open Cost Data"), &QAction::triggered, this, &Form700::ocd_Click);
    connect(addMenuCommand("scd", "&Save Cost Data"), &QAction::triggered, this, &Form700::scd_Click);
    connect(addMenuCommand("dsr", "&Delete Selected Row"), &QAction::triggered, this, &Form700::dsr_Click);

    costGrid_ = makeGrid(c, "Grid1", kGridLeft, 120, kGridWidth, 2400);
    costGrid_->setCols(costlog::kColumns);
    costGrid_->setRows(2);
    costGrid_->setFixedCols(0);
    connect(costGrid_, &Grid::userSelected, this, [this](int row, int) { rowChosen_ = row >= costGrid_->fixedRows(); });

    // Each box stands under its column of the grid, its caption above it.
    const char* captions[] = {"Entry No.", "Date", "Tach Tme", "Fuel Gals", "Oil Quarts", "Other and Maintenance",
                              "Cost"};
    int left = kGridLeft;
    for (int col = 0; col < costlog::kColumns; ++col) {
        const int width = columnWidth(col) - 30;
        makeLabel(c, QString("Label%1").arg(col + 1), captions[col], left, 2640, width, 240);
        entryBoxes_[static_cast<size_t>(col)] =
            makeTextBox(c, QString("Text%1").arg(col + 1), "", left, 2880, width, 285);
        left += columnWidth(col);
    }

    auto* add = makeButton(c, "Command1", "Add Cost Data to List", kGridLeft, 3360, 2700, 400);
    connect(add, &QPushButton::clicked, this, &Form700::Command1_Click);
    auto* totals = makeButton(c, "Command2", "Calculate Totals", kGridLeft + 2820, 3360, 2700, 400);
    connect(totals, &QPushButton::clicked, this, &Form700::Command2_Click);

    totalCostLabel_ = makeLabel(c, "Label10", "Total Operating Cost", kGridLeft, 3960, kGridWidth, 270);
    costPerHourLabel_ = makeLabel(c, "Label11", "Operating Cost Per Hour", kGridLeft, 4260, kGridWidth, 270);
    fuelRateLabel_ = makeLabel(c, "Label12", "Fuel Consumption Rate gph", kGridLeft, 4560, kGridWidth, 270);
    oilRateLabel_ = makeLabel(c, "Label13", "Oil Consumption quarts/hour", kGridLeft, 4860, kGridWidth, 270);
}

void Form700::load() {
    // Nothing here reads a file or a number, so the load step cannot fail.
    WaitCursor hourglass;
    entryBox(costlog::kNumberColumn)->setText("1");
    entryBox(costlog::kDateColumn)->setText(today());
    for (int col = costlog::kTachColumn; col < costlog::kColumns; ++col) entryBox(col)->clear();
    for (int col = 0; col < costlog::kColumns; ++col) {
        costGrid_->setFixedAlignment(col, GridAlign::Center);
        costGrid_->setColAlignment(col, GridAlign::Center);
        costGrid_->setColWidth(col, columnWidth(col));
        costGrid_->setTextMatrix(0, col, QString::fromLatin1(costlog::kHeaders[static_cast<size_t>(col)]));
    }
}

std::vector<costlog::CostEntry> Form700::entries() const {
    std::vector<costlog::CostEntry> rows;
    for (int row = 1; row < costGrid_->rows(); ++row) {
        costlog::CostEntry entry;
        for (int col = 0; col < costlog::kColumns; ++col)
            entry[static_cast<size_t>(col)] = stdtext(costGrid_->textMatrix(row, col));
        rows.push_back(std::move(entry));
    }
    return rows;
}

void Form700::Command1_Click() {
    WaitCursor hourglass;
    guarded([&] { addEntry(); }, beepAndShow(kAddMessage));
}

void Form700::addEntry() {
    const std::optional<long long> n = costlog::entryNumber(stdtext(entryBox(costlog::kNumberColumn)));
    require(n.has_value(), "entry number not a whole number from 1 up");
    const int row = static_cast<int>(*n);
    if (costGrid_->rows() < row + 1) costGrid_->setRows(row + 1);
    for (int col = 0; col < costlog::kColumns; ++col) costGrid_->setTextMatrix(row, col, entryBox(col)->text());
    // The next entry goes after the last row. After a new entry that is the next number;
    // after an earlier entry typed again it is the first free number, so that a
    // correction is never followed by overwriting the entry after it.
    entryBox(costlog::kNumberColumn)->setText(QString::number(costGrid_->rows()));
    entryBox(costlog::kDateColumn)->setText(today());
    entryBox(costlog::kFuelColumn)->setText("0");
    entryBox(costlog::kOilColumn)->setText("0");
    entryBox(costlog::kOtherColumn)->setText(" * *");
    entryBox(costlog::kCostColumn)->setText("0");
}

void Form700::Command2_Click() {
    WaitCursor hourglass;
    guarded(
        [&] {
            // Every figure is worked out before any label changes.
            const costlog::CostTotals totals = costlog::costTotals(entries());
            totalCostLabel_->setText(qtext(totals.costText()));
            costPerHourLabel_->setText(qtext(totals.costPerHourText()));
            fuelRateLabel_->setText(qtext(totals.gphText()));
            oilRateLabel_->setText(qtext(totals.hoursPerQuartText()));
        },
        beepAndShow(kTotalsMessage));
}

void Form700::dsr_Click() {
    WaitCursor hourglass;
    guarded([&] { deleteChosenRow(); },
            [](const std::exception&) {
                Services::messages().beep();
                Services::messages().show(kDeleteMessage, {.title = "Trelkin+"});
            });
}

void Form700::deleteChosenRow() {
    // Only a row the pilot picked: never the first row by default, never a header.
    require(rowChosen_, "no entry row selected");
    costGrid_->removeItem(costGrid_->selStartRow()); // refuses to remove the only entry row
    rowChosen_ = false;
    for (int row = 1; row < costGrid_->rows(); ++row)
        costGrid_->setTextMatrix(row, costlog::kNumberColumn, QString::number(row));
}

void Form700::scd_Click() {
    guarded(
        [&] {
            AppState::makeProgramFolderCurrent();
            if (!Services::messages().askOkCancel(kSaveQuestion, {.title = "Trelkin+"})) return;
            WaitCursor hourglass;
            // Written whole or not at all: a failed save leaves the log saved before.
            writeFileAtomically(AppState::file(costlog::kCostLogFile), costlog::costLogFile(entries()));
        },
        beepAndShow(kFileMessage));
}

void Form700::ocd_Click() {
    guarded(
        [&] {
            AppState::makeProgramFolderCurrent();
            if (!Services::messages().askOkCancel(kOpenQuestion, {.title = "Trelkin+"})) return;
            WaitCursor hourglass;
            // The whole file is read and checked before the grid or the entry number
            // changes, so a short or damaged file leaves the log on screen as it was.
            showEntries(costlog::readCostLog(readWholeFile(AppState::file(costlog::kCostLogFile))));
        },
        beepAndShow(kFileMessage));
}

void Form700::showEntries(const std::vector<costlog::CostEntry>& entries) {
    const int rowCount = static_cast<int>(entries.size()) + 1;
    costGrid_->setRows(rowCount);
    for (int row = 1; row < rowCount; ++row)
        for (int col = 0; col < costlog::kColumns; ++col)
            costGrid_->setTextMatrix(row, col, qtext(entries[static_cast<size_t>(row - 1)][static_cast<size_t>(col)]));
    entryBox(costlog::kNumberColumn)->setText(QString::number(rowCount));
    rowChosen_ = false;
}

} // namespace trelkin
