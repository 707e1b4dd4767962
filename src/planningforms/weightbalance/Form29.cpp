#include "planningforms/weightbalance/Form29.h"

#include "common/ItemLine.h"
#include "common/NumberText.h"
#include "common/Settings.h"
#include "planningforms/PrintForm.h"
#include "planningforms/WeightBalance.h"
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

// The weight and arm boxes of each component, in the order of the sheet's rows.
struct Row {
    const char* component;
    int weightBox;
    int armBox;
};
constexpr Row kRows[weightbalance::kComponents] = {
    {"Aircraft", 1, 2},
    {"Fuel", 3, 4},
    {"Oil", 5, 6},
    {"Pilot/CoPilot", 7, 8},
    {"Passenger 1 and 2", 9, 10},
    {"Passenger 3 and 4", 11, 12},
    {"Baggage", 13, 14},
};
constexpr int kFuelGallons = 15;
constexpr int kOilQuarts = 16;
constexpr int kCentreOfGravity = 17;
constexpr int kTotalWeight = 18;

// The ruled table, in twips of the client area.
constexpr int kColumns[] = {60, 2160, 3360, 4560};
constexpr int kTableTop = 480;
constexpr int kHeaderHeight = 300;
constexpr int kRowHeight = 360;

void rule(QWidget* client, int x1, int y1, int x2, int y2) { new LineControl(client, x1, y1, x2, y2, Qt::black); }

QString shown(double value) { return qtext(formatNumber(value)); }

} // namespace

Form29::Form29()
    : Form("Form29", "Weight and Balance", 7596, 4728, FormStyle{.hasMenu = true, .background = paletteColor(7)}) {
    QWidget* c = client();
    int labels = 0;
    auto label = [&](QWidget* parent, const QString& text, int left, int top, int width) {
        return makeLabel(parent, QString("Label%1").arg(++labels), text, left, top, width, 240);
    };

    auto* title = makeLabel(c, QString("Label%1").arg(++labels), "WEIGHT AND BALANCE FORM", 60, 60, 7380, 300);
    setLettering(title, "MS Sans Serif", 9.75, true);
    title->setAlignment(Qt::AlignCenter);

    const char* const headings[] = {"Component", "Weight", "Arm"};
    for (int col = 0; col < 3; ++col) {
        auto* heading =
            label(c, headings[col], kColumns[col] + 60, kTableTop + 30, kColumns[col + 1] - kColumns[col] - 120);
        heading->setAlignment(Qt::AlignCenter);
    }
    const QColor magenta = paletteColor(13);
    int top = kTableTop + kHeaderHeight;
    for (const Row& row : kRows) {
        label(c, row.component, kColumns[0] + 60, top + 60, kColumns[1] - kColumns[0] - 120);
        auto* weight = makeTextBox(c, QString("Text%1").arg(row.weightBox), "", kColumns[1] + 60, top + 40,
                                   kColumns[2] - kColumns[1] - 120, 285);
        // The loads the pilot types stand out from the aircraft's own empty weight.
        if (row.weightBox != 1) setTextColor(weight, magenta);
        makeTextBox(c, QString("Text%1").arg(row.armBox), "", kColumns[2] + 60, top + 40,
                    kColumns[3] - kColumns[2] - 120, 285);
        top += kRowHeight;
    }
    const int tableBottom = top;
    rule(c, kColumns[0], kTableTop, kColumns[3], kTableTop);
    for (int y = kTableTop + kHeaderHeight; y <= tableBottom; y += kRowHeight) rule(c, kColumns[0], y, kColumns[3], y);
    for (int x : kColumns) rule(c, x, kTableTop, x, tableBottom);

    auto* parameters = makeFrame(c, "Frame1", "Parameters", 4800, 420, 2580, 1380);
    label(parameters, "CG", 120, 330, 600);
    makeTextBox(parameters, QString("Text%1").arg(kCentreOfGravity), "", 780, 300, 1680, 285);
    label(parameters, "Wght", 120, 690, 600);
    makeTextBox(parameters, QString("Text%1").arg(kTotalWeight), "", 780, 660, 1680, 285);
    auto* calculate = makeButton(parameters, "Command3", "Calculate", 780, 1000, 1680, 300);
    connect(calculate, &QPushButton::clicked, this, &Form29::Command3_Click);

    auto* fuel = makeFrame(c, "Frame2", "Fuel Gallons to Lbs", 4800, 1920, 2580, 840);
    makeTextBox(fuel, QString("Text%1").arg(kFuelGallons), "", 120, 360, 1080, 285);
    auto* fuelConvert = makeButton(fuel, "Command1", "Convert", 1380, 330, 1080, 345);
    connect(fuelConvert, &QPushButton::clicked, this, &Form29::Command1_Click);

    auto* oil = makeFrame(c, "Frame3", "Oil Quarts to Lbs", 4800, 2880, 2580, 840);
    makeTextBox(oil, QString("Text%1").arg(kOilQuarts), "", 120, 360, 1080, 285);
    auto* oilConvert = makeButton(oil, "Command2", "Convert", 1380, 330, 1080, 345);
    connect(oilConvert, &QPushButton::clicked, this, &Form29::Command2_Click);

    connect(addMenuCommand("pfm29", "&Print Form"), &QAction::triggered, this, &Form29::pfm29_Click);
}

QLineEdit* Form29::box(int number) const { return findChild<QLineEdit*>(QString("Text%1").arg(number)); }

void Form29::load() {
    guarded(
        [&] {
            AppState::makeProgramFolderCurrent();
            const AircraftProfile profile = readAircraftProfile(AppState::file(kAircraftProfileFile), false);
            // The gross weight is kept as read; it is converted when a load is checked.
            grossWeight_ = profile.grossWeight;
            const std::pair<int, const std::string*> filled[] = {
                {1, &profile.emptyWeight},      {2, &profile.armAircraft},      {kFuelGallons, &profile.totalFuel},
                {4, &profile.armFuel},          {6, &profile.armOil},           {8, &profile.armPilotCopilot},
                {10, &profile.armPassengers12}, {12, &profile.armPassengers34}, {14, &profile.armBaggage},
            };
            // An empty item reads as 0, as every record's items do; it never stops the load.
            for (const auto& [number, text] : filled) box(number)->setText(qtext(formatSingle(itemSingle(*text))));
        },
        beepAndShow("Possible data error. Check for file crft.dat"));
}

void Form29::Command1_Click() {
    guarded([&] { box(3)->setText(shown(weightbalance::fuelPounds(stdtext(box(kFuelGallons)->text())))); },
            beepAndShow("Possible Input Error Check Fuel Amount"));
}

void Form29::Command2_Click() {
    guarded([&] { box(5)->setText(shown(weightbalance::oilPounds(stdtext(box(kOilQuarts)->text())))); },
            beepAndShow("Possible Input Error Check Oil Amount"));
}

void Form29::Command3_Click() {
    guarded(
        [&] {
            std::array<weightbalance::ComponentTexts, weightbalance::kComponents> components;
            for (size_t i = 0; i < components.size(); ++i)
                components[i] = {stdtext(box(kRows[i].weightBox)->text()), stdtext(box(kRows[i].armBox)->text())};
            const weightbalance::Balance balance = weightbalance::calculateBalance(components);
            const double gross = grossWeight_ ? itemSingle(*grossWeight_) : 0.0;
            if (balance.totalWeight > gross) Services::messages().show("Aircraft Load Above Gross Weight");
            if (balance.positive) {
                box(kCentreOfGravity)->setText(shown(balance.centreOfGravity));
                box(kTotalWeight)->setText(shown(balance.shownWeight));
            } else {
                Services::messages().show("Possible Input Error Total Weight is Zero or Negative");
                box(kCentreOfGravity)->setText("ERROR");
                box(kTotalWeight)->setText("ERROR");
            }
        },
        beepAndShow("Unanticipated Error Please Check Input Values"));
}

void Form29::pfm29_Click() { printFormImage(this); }

} // namespace trelkin
