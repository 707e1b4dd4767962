/*
 * Lays out the weight and balance sheet and runs its calculations. The constructor builds a ruled
 * table with one row of weight and arm boxes per component, plus frames for the result and the two
 * converters. load fills the empty weight, the arms and the fuel gallons from the aircraft
 * profile, and keeps its gross weight. The converters write pounds into the fuel or oil weight
 * box. Calculate passes every box's text to weightbalance::calculateBalance and shows the centre
 * of gravity and the weight, or ERROR. Every handler runs inside guarded, which beeps and shows
 * its own message on a failure.
 */
#include "planningforms/weightbalance/Form29.h"

#include "common/ItemLine.h"
#include "common/NumberText.h"
#include "common/Settings.h"
#include "planningforms/PrintForm.h"
#include "planningforms/SheetParts.h"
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

// The rows of the sheet, one a component, with the numbers of their weight and arm
// boxes' names (Text1 onwards).
struct Row {
    // The component's caption in the first column.
    const char* component;
    int weightNumber;
    int armNumber;
};
// Row i must describe the component at index i, because the constructor pairs kRows[i] with
// componentBoxes_[i] and the weightbalance constants index both. Text15 to Text18 are taken by the
// frames, so these box numbers must stay below 15.
constexpr Row kRows[weightbalance::kComponents] = {
    {"Aircraft", 1, 2},
    {"Fuel", 3, 4},
    {"Oil", 5, 6},
    {"Pilot/CoPilot", 7, 8},
    {"Passenger 1 and 2", 9, 10},
    {"Passenger 3 and 4", 11, 12},
    {"Baggage", 13, 14},
};
QString boxName(int number) { return QString("Text%1").arg(number); }

// The ruled table, in twips of the client area.
constexpr int kColumns[] = {60, 2160, 3360, 4560};
// The header row is 300 high and each component row 360, so row i's top is 780 + 360·i.
constexpr int kTableTop = 480;
constexpr int kHeaderHeight = 300;
constexpr int kRowHeight = 360;

// Formats a result with formatNumber and converts it to a QString for a box.
QString shown(double value) { return qtext(formatNumber(value)); }

} // namespace

Form29::Form29()
    : Form("Form29", "Weight and Balance", 7596, 4728, FormStyle{.hasMenu = true, .background = paletteColor(7)}) {
    QWidget* c = client();
    // The lambda and the title share this counter, so labels number in creation order: the title
    // is Label1, the headings Label2 to Label4, and the component captions and frame captions
    // follow.
    int labels = 0;
    auto label = [&](QWidget* parent, const QString& text, int left, int top, int width) {
        return makeLabel(parent, QString("Label%1").arg(++labels), text, left, top, width, 240);
    };

    auto* title = makeLabel(c, QString("Label%1").arg(++labels), "WEIGHT AND BALANCE FORM", 60, 60, 7380, 300);
    letterAsTitle(title);

    const char* const headings[] = {"Component", "Weight", "Arm"};
    // Each heading is centred across its column and inset 60 on both sides.
    for (int col = 0; col < 3; ++col) {
        auto* heading =
            label(c, headings[col], kColumns[col] + 60, kTableTop + 30, kColumns[col + 1] - kColumns[col] - 120);
        heading->setAlignment(Qt::AlignCenter);
    }
    const QColor magenta = paletteColor(13);
    int top = kTableTop + kHeaderHeight;
    // The label sits 60 below the row top and the boxes 40 below it. For the first row (top 780)
    // that puts the weight box at left 2220 with width 1080.
    for (size_t component = 0; component < componentBoxes_.size(); ++component) {
        const Row& row = kRows[component];
        ComponentBoxes& boxes = componentBoxes_[component];
        label(c, row.component, kColumns[0] + 60, top + 60, kColumns[1] - kColumns[0] - 120);
        boxes.weight = makeTextBox(c, boxName(row.weightNumber), "", kColumns[1] + 60, top + 40,
                                   kColumns[2] - kColumns[1] - 120, 285);
        // The loads the pilot types stand out from the aircraft's own empty weight.
        if (component != weightbalance::kAircraft) setTextColor(boxes.weight, magenta);
        boxes.arm = makeTextBox(c, boxName(row.armNumber), "", kColumns[2] + 60, top + 40,
                                kColumns[3] - kColumns[2] - 120, 285);
        top += kRowHeight;
    }
    const int tableBottom = top;
    rule(c, kColumns[0], kTableTop, kColumns[3], kTableTop);
    // Rules run from the header's bottom at every row height down to the table bottom. The rule at
    // kTableTop closes the header.
    for (int y = kTableTop + kHeaderHeight; y <= tableBottom; y += kRowHeight) rule(c, kColumns[0], y, kColumns[3], y);
    for (int x : kColumns) rule(c, x, kTableTop, x, tableBottom);

    // Positions inside a frame are relative to the frame, not to the client area.
    auto* parameters = makeFrame(c, "Frame1", "Parameters", 4800, 420, 2580, 1380);
    label(parameters, "CG", 120, 330, 600);
    centreOfGravityBox_ = makeTextBox(parameters, "Text17", "", 780, 300, 1680, 285);
    label(parameters, "Wght", 120, 690, 600);
    totalWeightBox_ = makeTextBox(parameters, "Text18", "", 780, 660, 1680, 285);
    auto* calculate = makeButton(parameters, "Command3", "Calculate", 780, 1000, 1680, 300);
    connect(calculate, &QPushButton::clicked, this, &Form29::Command3_Click);

    auto* fuel = makeFrame(c, "Frame2", "Fuel Gallons to Lbs", 4800, 1920, 2580, 840);
    fuelGallonsBox_ = makeTextBox(fuel, "Text15", "", 120, 360, 1080, 285);
    auto* fuelConvert = makeButton(fuel, "Command1", "Convert", 1380, 330, 1080, 345);
    connect(fuelConvert, &QPushButton::clicked, this, &Form29::Command1_Click);

    auto* oil = makeFrame(c, "Frame3", "Oil Quarts to Lbs", 4800, 2880, 2580, 840);
    oilQuartsBox_ = makeTextBox(oil, "Text16", "", 120, 360, 1080, 285);
    auto* oilConvert = makeButton(oil, "Command2", "Convert", 1380, 330, 1080, 345);
    connect(oilConvert, &QPushButton::clicked, this, &Form29::Command2_Click);

    connect(addMenuCommand("pfm29", "&Print Form"), &QAction::triggered, this, &Form29::pfm29_Click);
}

// Any failure, such as an unreadable profile, shows the message and leaves every box and
// grossWeight_ as they were. On the first load that means no gross weight at all.
void Form29::load() {
    guarded(
        [&] {
            // The profile's bare name is resolved in the program folder, whatever folder an
            // earlier handler left current.
            AppState::makeProgramFolderCurrent();
            const AircraftProfile profile =
                readAircraftProfile(AppState::file(kAircraftProfileFile), ProfileItems::TextsOnly);
            // The gross weight is kept as read; it is converted when a load is checked.
            grossWeight_ = profile.grossWeight;
            using namespace weightbalance;
            // The usable fuel goes into the gallons box, not the fuel weight box. The pilot must
            // press Convert to get its pounds into the table.
            const std::pair<QLineEdit*, const std::string*> filled[] = {
                {componentBoxes_[kAircraft].weight, &profile.emptyWeight},
                {componentBoxes_[kAircraft].arm, &profile.armAircraft},
                {fuelGallonsBox_, &profile.totalFuel},
                {componentBoxes_[kFuel].arm, &profile.armFuel},
                {componentBoxes_[kOil].arm, &profile.armOil},
                {componentBoxes_[kPilotCopilot].arm, &profile.armPilotCopilot},
                {componentBoxes_[kPassengers12].arm, &profile.armPassengers12},
                {componentBoxes_[kPassengers34].arm, &profile.armPassengers34},
                {componentBoxes_[kBaggage].arm, &profile.armBaggage},
            };
            // An empty item reads as 0, as every record's items do; it never stops the load.
            for (const auto& [box, text] : filled) box->setText(qtext(formatSingle(itemSingle(*text))));
        },
        beepAndShow("Possible data error. Check for file crft.dat"));
}

void Form29::Command1_Click() {
    convertToPounds(fuelGallonsBox_, weightbalance::kFuel, weightbalance::fuelPounds,
                    "Possible Input Error Check Fuel Amount");
}

void Form29::Command2_Click() {
    convertToPounds(oilQuartsBox_, weightbalance::kOil, weightbalance::oilPounds,
                    "Possible Input Error Check Oil Amount");
}

// The weight box is written only after pounds returns. When pounds fails, guarded shows the
// refusal and the box keeps its old text.
void Form29::convertToPounds(const QLineEdit* amountBox, weightbalance::Component component,
                             double (*pounds)(const std::string&), const char* refusal) {
    guarded([&] { componentBoxes_[component].weight->setText(shown(pounds(stdtext(amountBox)))); },
            beepAndShow(refusal));
}

void Form29::Command3_Click() {
    guarded(
        [&] {
            // Each component's weight and arm are passed as the raw box texts. Turning them into
            // numbers is left to calculateBalance.
            std::array<weightbalance::ComponentTexts, weightbalance::kComponents> components;
            for (size_t i = 0; i < components.size(); ++i)
                components[i] = {stdtext(componentBoxes_[i].weight), stdtext(componentBoxes_[i].arm)};
            const weightbalance::Balance balance = weightbalance::calculateBalance(components);
            // Without a profile the gross weight counts as 0, so any positive load also raises the
            // above-gross warning.
            const double gross = grossWeight_ ? itemSingle(*grossWeight_) : 0.0;
            // This warning does not stop the result: both it and the centre of gravity can appear.
            if (balance.totalWeight > gross) Services::messages().show("Aircraft Load Above Gross Weight");
            // The gross check compares totalWeight, while the box shows shownWeight.
            if (balance.positive) {
                centreOfGravityBox_->setText(shown(balance.centreOfGravity));
                totalWeightBox_->setText(shown(balance.shownWeight));
            } else {
                Services::messages().show("Possible Input Error Total Weight is Zero or Negative");
                centreOfGravityBox_->setText("ERROR");
                totalWeightBox_->setText("ERROR");
            }
        },
        beepAndShow("Unanticipated Error Please Check Input Values"));
}

void Form29::pfm29_Click() { printFormImage(this); }

} // namespace trelkin
