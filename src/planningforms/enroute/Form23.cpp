/*
 * Builds the enroute table in twips: a title, the route name box, a header row, one row of boxes
 * per leg, a totals row, the fuel burn box and the ruled lines around them. load puts in defaults
 * and the aircraft profile's fuel flow. Command1_Click reads each leg's from, distance and ground
 * speed and the fuel burn, passes them to enroute::calculateEnroute, and writes the red worked-out
 * cells. Both handlers run inside guarded, so a failure ends in a message. The menu command prints
 * the window image.
 */
#include "planningforms/enroute/Form23.h"

#include "common/ItemLine.h"
#include "common/NumberText.h"
#include "common/Settings.h"
#include "planningforms/EnrouteLegs.h"
#include "planningforms/PrintForm.h"
#include "planningforms/SheetParts.h"
#include "platform/AppState.h"
#include "platform/Controls.h"
#include "platform/ErrorTrap.h"
#include "platform/Palette.h"
#include "platform/QtText.h"
#include "platform/Services.h"

#include <QAction>

#include <array>
#include <utility>

namespace trelkin {

namespace {

// The table's columns, left to right, and their edges in twips of the client area.
enum Column { kLegNumber, kFrom, kTo, kHeading, kDistance, kSpeed, kTime, kFuel, kColumnCount };
// Nine edges bound the eight columns, column i running from kEdges[i] to kEdges[i+1]. Boxes and
// headings sit 30 twips inside each edge. For example, "From" spans 460 to 1460, so its box starts
// at 490 and is 940 wide.
constexpr int kEdges[kColumnCount + 1] = {60, 460, 1460, 2460, 3060, 3760, 4460, 5260, 6180};
constexpr int kTableTop = 720;
constexpr int kHeaderHeight = 280;
// Cells are placed at top+10 and are 280 tall, which leaves 10 twips clear above and below each
// row's rules.
constexpr int kRowHeight = 300;

// The boxes are named Text1 onwards: across each leg's row from "From" to "Fuel", then
// the totals row, the fuel burn and the route name.
constexpr int kBoxesPerLeg = kColumnCount - kFrom;
// The leg number column has no box, so numbering starts at From. With seven boxes per leg, leg 0
// has Text1 to Text7 and leg 1 starts at Text8.
int legBoxNumber(int leg, Column column) { return leg * kBoxesPerLeg + (column - kFrom) + 1; }
// The totals take the numbers after the last leg's Fuel box. With five legs that is Text36 to
// Text39, then the fuel burn Text40 and the route name Text41.
constexpr int kTotalDistanceNumber = enroute::kLegs * kBoxesPerLeg + 1;
constexpr int kAverageSpeedNumber = kTotalDistanceNumber + 1;
constexpr int kTotalTimeNumber = kTotalDistanceNumber + 2;
constexpr int kTotalFuelNumber = kTotalDistanceNumber + 3;
constexpr int kFuelBurnNumber = kTotalDistanceNumber + 4;
constexpr int kRouteNameNumber = kTotalDistanceNumber + 5;
QString boxName(int number) { return QString("Text%1").arg(number); }

// A cell the pilot types, or one the form works out (in red).
enum class Cell { Typed, WorkedOut };

// Every worked-out figure goes through formatNumber, so all red cells share one number style.
QString shown(double value) { return qtext(formatNumber(value)); }

} // namespace

// Every control is placed in twips on a white client with a menu.
Form23::Form23()
    : Form("Form23", "Enroute Parameters Form", 6372, 4932, FormStyle{.hasMenu = true, .background = Qt::white}) {
    QWidget* c = client();
    int labels = 0;
    // Labels are numbered in the order they are placed. Adding a label earlier in this constructor
    // renames every label placed after it.
    auto label = [&](const QString& text, int left, int top, int width, int height = 240) {
        return makeLabel(c, QString("Label%1").arg(++labels), text, left, top, width, height);
    };

    auto* title = label("ENROUTE FLIGHT PARAMETERS", 60, 60, 6120, 300);
    letterAsTitle(title);
    label("ROUTE SEGMENT NAME", 120, 420, 2300);
    // The route name box is placed before the table but takes the last number, after the totals
    // and the fuel burn.
    routeNameBox_ = makeTextBox(c, boxName(kRouteNameNumber), "", 2460, 390, 3720, 285);
    routeNameBox_->setFrame(false);

    const char* const headings[kColumnCount] = {"Leg", "From", "To", "MH", "DS", "GS", "Time", "Fuel Gals"};
    for (int col = 0; col < kColumnCount; ++col) {
        auto* heading = label(headings[col], kEdges[col] + 30, kTableTop + 20, kEdges[col + 1] - kEdges[col] - 60);
        heading->setAlignment(Qt::AlignCenter);
    }

    // Worked-out cells get this colour so they stand apart from the cells the pilot types.
    const QColor red = paletteColor(12);
    auto cell = [&](int number, Column col, int top, Cell kind) {
        auto* box = makeTextBox(c, boxName(number), "", kEdges[col] + 30, top + 10, kEdges[col + 1] - kEdges[col] - 60,
                                kRowHeight - 20);
        box->setFrame(false);
        if (kind == Cell::WorkedOut) setTextColor(box, red);
        return box;
    };
    // The first leg row starts right under the header row.
    int top = kTableTop + kHeaderHeight;
    for (int leg = 0; leg < enroute::kLegs; ++leg) {
        auto* number = label(QString::number(leg + 1), kEdges[kLegNumber] + 30, top + 30,
                             kEdges[kLegNumber + 1] - kEdges[kLegNumber] - 60);
        number->setAlignment(Qt::AlignCenter);
        LegBoxes& row = legBoxes_[static_cast<size_t>(leg)];
        const std::pair<Column, QLineEdit**> cells[] = {
            {kFrom, &row.from},         {kTo, &row.to},        {kHeading, &row.heading}, {kDistance, &row.distance},
            {kSpeed, &row.groundSpeed}, {kTime, &row.minutes}, {kFuel, &row.gallons},
        };
        // Time and Fuel, the last two columns, are worked out. Each new box pointer is stored in
        // its LegBoxes field through the address held in cells.
        for (auto [col, box] : cells)
            *box = cell(legBoxNumber(leg, col), col, top, col >= kTime ? Cell::WorkedOut : Cell::Typed);
        top += kRowHeight;
    }
    // The caption covers the Leg, From, To and MH columns. The totals' cells start at the distance
    // column.
    label("Totals and Average GS", kEdges[kLegNumber] + 30, top + 30, kEdges[kDistance] - kEdges[kLegNumber] - 60);
    totalDistanceBox_ = cell(kTotalDistanceNumber, kDistance, top, Cell::WorkedOut);
    averageSpeedBox_ = cell(kAverageSpeedNumber, kSpeed, top, Cell::WorkedOut);
    totalMinutesBox_ = cell(kTotalTimeNumber, kTime, top, Cell::WorkedOut);
    totalGallonsBox_ = cell(kTotalFuelNumber, kFuel, top, Cell::WorkedOut);
    // The table's bottom is taken below the totals row, so the rules enclose that row too.
    const int tableBottom = top + kRowHeight;

    const int tableLeft = kEdges[kLegNumber];
    const int tableRight = kEdges[kColumnCount];
    rule(c, tableLeft, kTableTop, tableRight, kTableTop);
    // One rule under the header and one under each row; the last lies at tableBottom. The top rule
    // is drawn just before.
    for (int y = kTableTop + kHeaderHeight; y <= tableBottom; y += kRowHeight) rule(c, tableLeft, y, tableRight, y);
    for (int col = 0; col <= kColumnCount; ++col) {
        // The totals' caption spans the columns before the distance.
        const bool spanned = col > kLegNumber && col < kDistance;
        // Edges 1 to 3 stop at the top of the totals row so the caption reads across. Edge 0 and
        // edges 4 onward run the full height.
        rule(c, kEdges[col], kTableTop, kEdges[col], spanned ? tableBottom - kRowHeight : tableBottom);
    }

    // The fuel burn box sits inside the frame, so its coordinates are relative to the frame.
    auto* input = makeFrame(c, "Frame1", "Input", 120, tableBottom + 180, 2520, 840);
    makeLabel(input, "Label17", "Fuel Burn gph", 120, 300, 1200, 240);
    fuelBurnBox_ = makeTextBox(input, boxName(kFuelBurnNumber), "", 1380, 270, 960, 285);

    auto* calculate = makeButton(c, "Command1", "Calculate Totals and Averages", 2880, tableBottom + 360, 3300, 480);
    connect(calculate, &QPushButton::clicked, this, &Form23::Command1_Click);

    connect(addMenuCommand("plg", "&Print Form"), &QAction::triggered, this, &Form23::plg_Click);
}

// The profile is read before any box is set, so a failing read leaves every box unchanged and
// shows the crft.dat message.
void Form23::load() {
    guarded(
        [&] {
            AppState::makeProgramFolderCurrent();
            const AircraftProfile profile =
                readAircraftProfile(AppState::file(kAircraftProfileFile), ProfileItems::TextsOnly);
            // An empty fuel flow reads as 0, as every record's empty items do.
            fuelBurnBox_->setText(qtext(formatSingle(itemSingle(profile.fuelFlowGph))));
            routeNameBox_->setText("INPUT ROUTE SEGMENT NAME");
            for (const LegBoxes& leg : legBoxes_) {
                leg.distance->setText("0");
                leg.groundSpeed->setText("100");
                leg.minutes->setText("0");
                leg.gallons->setText("0");
            }
        },
        [](const std::exception&) { Services::messages().show("Unanticipated error; check crft.dat file"); });
}

// Only from, distance and ground speed of each leg go to the calculation; the to and heading boxes
// are never read here.
void Form23::Command1_Click() {
    guarded(
        [&] {
            std::array<enroute::LegTexts, enroute::kLegs> legs;
            for (size_t leg = 0; leg < legs.size(); ++leg) {
                const LegBoxes& row = legBoxes_[leg];
                legs[leg] = {stdtext(row.from), stdtext(row.distance), stdtext(row.groundSpeed)};
            }
            // Everything is computed before any box is written: a table value that does
            // not read leaves every result as it was.
            const enroute::EnrouteResults results = enroute::calculateEnroute(legs, stdtext(fuelBurnBox_));
            // A zero total time only warns; the results are still written below.
            if (results.zeroTime) Services::messages().show("Calculated Total Enroute Time is Zero Minutes");
            for (size_t leg = 0; leg < legBoxes_.size(); ++leg) {
                legBoxes_[leg].minutes->setText(shown(results.minutes[leg]));
                legBoxes_[leg].gallons->setText(shown(results.gallons[leg]));
            }
            totalDistanceBox_->setText(shown(results.totalDistance));
            averageSpeedBox_->setText(shown(results.averageSpeed));
            totalMinutesBox_->setText(shown(results.totalMinutes));
            totalGallonsBox_->setText(shown(results.totalGallons));
        },
        beepAndShow("Possible Input Error Check Table Values"));
}

// The printed sheet is the window image, with its red cells and rules.
void Form23::plg_Click() { printFormImage(this); }

} // namespace trelkin
