#include "planningforms/enroute/Form23.h"

#include "common/ItemLine.h"
#include "common/NumberText.h"
#include "common/Settings.h"
#include "planningforms/EnrouteLegs.h"
#include "planningforms/PrintForm.h"
#include "platform/AppState.h"
#include "platform/Controls.h"
#include "platform/ErrorTrap.h"
#include "platform/Palette.h"
#include "platform/QtText.h"
#include "platform/Services.h"

#include <QAction>

#include <array>

namespace trelkin {

namespace {

// Each leg's row holds seven boxes, numbered across: From, To, MH, DS, GS, Time, Fuel.
constexpr int kBoxesPerLeg = 7;
enum Column { kFrom = 0, kTo, kHeading, kDistance, kSpeed, kTime, kFuel };
int legBox(int leg, Column column) { return leg * kBoxesPerLeg + column + 1; }

// The totals row: distance, average speed, time and fuel under their columns.
constexpr int kTotalDistance = 36;
constexpr int kAverageSpeed = 37;
constexpr int kTotalTime = 38;
constexpr int kTotalFuel = 39;
constexpr int kFuelBurn = 40;
constexpr int kRouteName = 41;

// The ruled table, in twips of the client area.
constexpr int kColumns[] = {60, 460, 1460, 2460, 3060, 3760, 4460, 5260, 6180};
constexpr int kTableTop = 720;
constexpr int kHeaderHeight = 280;
constexpr int kRowHeight = 300;

void rule(QWidget* client, int x1, int y1, int x2, int y2) { new LineControl(client, x1, y1, x2, y2, Qt::black); }

QString shown(double value) { return qtext(formatNumber(value)); }

} // namespace

Form23::Form23()
    : Form("Form23", "Enroute Parameters Form", 6372, 4932, FormStyle{.hasMenu = true, .background = Qt::white}) {
    QWidget* c = client();
    int labels = 0;
    auto label = [&](const QString& text, int left, int top, int width, int height = 240) {
        return makeLabel(c, QString("Label%1").arg(++labels), text, left, top, width, height);
    };

    auto* title = label("ENROUTE FLIGHT PARAMETERS", 60, 60, 6120, 300);
    setLettering(title, "MS Sans Serif", 9.75, true);
    title->setAlignment(Qt::AlignCenter);
    label("ROUTE SEGMENT NAME", 120, 420, 2300);
    auto* routeName = makeTextBox(c, QString("Text%1").arg(kRouteName), "", 2460, 390, 3720, 285);
    routeName->setFrame(false);

    const char* const headings[] = {"Leg", "From", "To", "MH", "DS", "GS", "Time", "Fuel Gals"};
    for (int col = 0; col < 8; ++col) {
        auto* heading =
            label(headings[col], kColumns[col] + 30, kTableTop + 20, kColumns[col + 1] - kColumns[col] - 60);
        heading->setAlignment(Qt::AlignCenter);
    }

    const QColor red = paletteColor(12);
    auto cell = [&](int number, int col, int top, bool result) {
        auto* box = makeTextBox(c, QString("Text%1").arg(number), "", kColumns[col] + 30, top + 10,
                                kColumns[col + 1] - kColumns[col] - 60, kRowHeight - 20);
        box->setFrame(false);
        if (result) setTextColor(box, red);
    };
    int top = kTableTop + kHeaderHeight;
    for (int leg = 0; leg < enroute::kLegs; ++leg) {
        auto* number = label(QString::number(leg + 1), kColumns[0] + 30, top + 30, kColumns[1] - kColumns[0] - 60);
        number->setAlignment(Qt::AlignCenter);
        for (int col = kFrom; col <= kFuel; ++col)
            cell(legBox(leg, static_cast<Column>(col)), col + 1, top, col >= kTime);
        top += kRowHeight;
    }
    label("Totals and Average GS", kColumns[0] + 30, top + 30, kColumns[4] - kColumns[0] - 60);
    cell(kTotalDistance, 4, top, true);
    cell(kAverageSpeed, 5, top, true);
    cell(kTotalTime, 6, top, true);
    cell(kTotalFuel, 7, top, true);
    const int tableBottom = top + kRowHeight;

    rule(c, kColumns[0], kTableTop, kColumns[8], kTableTop);
    for (int y = kTableTop + kHeaderHeight; y <= tableBottom; y += kRowHeight) rule(c, kColumns[0], y, kColumns[8], y);
    for (int col = 0; col <= 8; ++col) {
        // The totals' caption spans the first four columns.
        const bool spanned = col >= 1 && col <= 3;
        rule(c, kColumns[col], kTableTop, kColumns[col], spanned ? tableBottom - kRowHeight : tableBottom);
    }

    auto* input = makeFrame(c, "Frame1", "Input", 120, tableBottom + 180, 2520, 840);
    makeLabel(input, "Label17", "Fuel Burn gph", 120, 300, 1200, 240);
    makeTextBox(input, QString("Text%1").arg(kFuelBurn), "", 1380, 270, 960, 285);

    auto* calculate = makeButton(c, "Command1", "Calculate Totals and Averages", 2880, tableBottom + 360, 3300, 480);
    connect(calculate, &QPushButton::clicked, this, &Form23::Command1_Click);

    connect(addMenuCommand("plg", "&Print Form"), &QAction::triggered, this, &Form23::plg_Click);
}

QLineEdit* Form23::box(int number) const { return findChild<QLineEdit*>(QString("Text%1").arg(number)); }

void Form23::load() {
    guarded(
        [&] {
            AppState::makeProgramFolderCurrent();
            const AircraftProfile profile = readAircraftProfile(AppState::file(kAircraftProfileFile), false);
            // An empty fuel flow reads as 0, as every record's empty items do.
            box(kFuelBurn)->setText(qtext(formatSingle(itemSingle(profile.fuelFlowGph))));
            box(kRouteName)->setText("INPUT ROUTE SEGMENT NAME");
            for (int leg = 0; leg < enroute::kLegs; ++leg) {
                box(legBox(leg, kDistance))->setText("0");
                box(legBox(leg, kSpeed))->setText("100");
                box(legBox(leg, kTime))->setText("0");
                box(legBox(leg, kFuel))->setText("0");
            }
        },
        [](const std::exception&) { Services::messages().show("Unanticipated error; check crft.dat file"); });
}

void Form23::Command1_Click() {
    guarded(
        [&] {
            std::array<enroute::LegTexts, enroute::kLegs> legs;
            for (int leg = 0; leg < enroute::kLegs; ++leg) {
                legs[static_cast<size_t>(leg)] = {stdtext(box(legBox(leg, kFrom))->text()),
                                                  stdtext(box(legBox(leg, kDistance))->text()),
                                                  stdtext(box(legBox(leg, kSpeed))->text())};
            }
            // Everything is computed before any box is written: a table value that does
            // not read leaves every result as it was.
            const enroute::EnrouteResults results = enroute::calculateEnroute(legs, stdtext(box(kFuelBurn)->text()));
            if (results.zeroTime) Services::messages().show("Calculated Total Enroute Time is Zero Minutes");
            for (int leg = 0; leg < enroute::kLegs; ++leg) {
                box(legBox(leg, kTime))->setText(shown(results.minutes[static_cast<size_t>(leg)]));
                box(legBox(leg, kFuel))->setText(shown(results.gallons[static_cast<size_t>(leg)]));
            }
            box(kTotalDistance)->setText(shown(results.totalDistance));
            box(kAverageSpeed)->setText(shown(results.averageSpeed));
            box(kTotalTime)->setText(shown(results.totalMinutes));
            box(kTotalFuel)->setText(shown(results.totalGallons));
        },
        beepAndShow("Possible Input Error Check Table Values"));
}

void Form23::plg_Click() { printFormImage(this); }

} // namespace trelkin
