/*
 * Builds the aviation conversions window from several frames. Three frames hold opposite unit
 * converters that share one box each, a time frame converts decimal hours to and from hours,
 * minutes and seconds, a bank-angle frame gives load factor and stall-speed increase, and a row
 * computes runway crosswind. Converter buttons do no arithmetic here; they look up their converter
 * by this window's name and their own and convert the named box in place. The other buttons hand
 * box texts to calculation functions, write the returned texts back, and on failure beep, explain
 * and fill their boxes with asterisks. Only the crosswind button keeps state between presses.
 */
#include "flightcomputer/conversions/Form20.h"

#include "common/Conversions.h"
#include "common/Crosswind.h"
#include "flightcomputer/conversions/UnitConverterButton.h"
#include "platform/Controls.h"
#include "platform/ErrorTrap.h"
#include "platform/QtText.h"
#include "platform/Services.h"
#include "platform/WindowRegistry.h"

#include <QAction>

#include <string>

namespace trelkin {

namespace {

constexpr const char* kTimeMessage = "Unanticipated Error Please Check Input Values";
constexpr const char* kBankAngleMessage = "Possible Input Error Check Input Bank Angle";
// The crosswind message of this window, spelled as it always was.
constexpr const char* kCrosswindMessage = "Possible Input Error Ceck Input Values";
constexpr const char* kHelpText =
    "Input the values to be converted without units.  The ouptut values are rounded and have units added.";

} // namespace

// The first argument is the window name that pressUnitConverter keys its converter lookup by, so
// it must stay "Form20".
Form20::Form20() : Form("Form20", "Aviation Conversions", 9210, 7005, FormStyle{.hasMenu = true}) {
    // Each opening command opens the window registered under its last argument; the help item gets
    // a handler instead.
    addOpeningCommand("mc", "&Additional Aviation Conversions", "Form8");
    addOpeningCommand("wxconv1", "&Wx Conversions", "Form64");
    addOpeningCommand("gmt", "&Time (Local to GMT)", "Form35");
    connect(addMenuCommand("hhk", "&Help"), &QAction::triggered, this, &Form20::hhk_Click);

    QWidget* c = client();
    int labelNumber = 0;
    // Labels are numbered in creation order from Label1, so moving a label call renumbers every
    // later one. Boxes carry explicit numbers instead.
    auto label = [&](QWidget* parent, const char* caption, int left, int top, int width) {
        // As tall as the frames' 240-twip rows, so that labels stacked one row apart do not overlap.
        return makeLabel(parent, QString("Label%1").arg(++labelNumber), caption, left, top, width, 240);
    };
    // Box names matter because converters find their box by name. Text1 to Text3 must match the
    // converter entries for this window.
    auto textBox = [&](QWidget* parent, int number, int left, int top, int width) {
        return makeTextBox(parent, QString("Text%1").arg(number), "", left, top, width, 315);
    };
    using Handler = void (Form20::*)();
    auto button = [&](QWidget* parent, const char* name, const char* caption, Handler handler, int left, int top,
                      int width) {
        connect(makeButton(parent, name, caption, left, top, width, 420), &QPushButton::clicked, this, handler);
    };
    // The caption comes from the converter entry under the same button name that
    // pressUnitConverter looks up on each press.
    auto converter = [&](QWidget* parent, const char* name, Handler handler, int left, int top) {
        button(parent, name, unitConverter("Form20", name).caption, handler, left, top, 1260);
    };

    // The three pairs of opposite converters, each pair on one box.
    struct Pair {
        const char* caption;
        int number;
        QLineEdit* Form20::*box;
        const char* first;
        Handler firstHandler;
        const char* second;
        Handler secondHandler;
    };
    const Pair pairs[] = {
        {"Temperature", 1, &Form20::temperatureBox_, "Command1", &Form20::Command1_Click, "Command2",
         &Form20::Command2_Click},
        {"Distance/Speed", 2, &Form20::distanceSpeedBox_, "Command3", &Form20::Command3_Click, "Command4",
         &Form20::Command4_Click},
        {"Pressure", 3, &Form20::pressureBox_, "Command5", &Form20::Command5_Click, "Command6",
         &Form20::Command6_Click},
    };
    // Frames sit at lefts 120, 3120 and 6120, each 2880 wide. Inside each, the first converter of
    // the pair is at 120 and its opposite at 1500.
    for (int i = 0; i < 3; ++i) {
        const Pair& p = pairs[i];
        auto* frame = makeFrame(c, QString("Frame%1").arg(i + 1), p.caption, 120 + i * 3000, 120, 2880, 1440);
        // Writes through the member pointer, so each frame's box lands in the field named by its
        // Pair entry.
        this->*p.box = textBox(frame, p.number, 120, 300, 2640);
        converter(frame, p.first, p.firstHandler, 120, 780);
        converter(frame, p.second, p.secondHandler, 1500, 780);
    }

    // Decimal hours above, hours, minutes and seconds below.
    auto* time = makeFrame(c, "Frame4", "Time", 120, 1680, 4380, 2460);
    decimalHoursBox_ = textBox(time, 4, 120, 360, 1500);
    button(time, "Command7", "Hrs --> HMS", &Form20::Command7_Click, 1740, 300, 2520);
    hoursBox_ = textBox(time, 5, 120, 1140, 1260);
    minutesBox_ = textBox(time, 6, 1560, 1140, 1260);
    secondsBox_ = textBox(time, 7, 3000, 1140, 1260);
    button(time, "Command8", "HMS --> Hrs", &Form20::Command8_Click, 120, 1860, 4140);

    auto* bank = makeFrame(c, "Frame5", "", 4620, 1680, 4380, 2460);
    label(bank, "Input", 120, 240, 1560);
    label(bank, "Bank Angle < 90", 120, 480, 1560);
    bankAngleBox_ = textBox(bank, 8, 120, 735, 1500);
    label(bank, "Output", 1800, 240, 2460);
    label(bank, "Load factor", 1800, 480, 2460);
    loadFactorBox_ = textBox(bank, 9, 1800, 735, 2460);
    label(bank, "% Increase in Stall Speed", 1800, 1110, 2460);
    stallIncreaseBox_ = textBox(bank, 10, 1800, 1365, 2460);
    button(bank, "Command9", "Load Factor and Stall Speed Increase", &Form20::Command9_Click, 120, 1860, 4140);

    auto* crosswind = makeFrame(c, "Frame6", "", 120, 4260, 8880, 1440);
    const struct {
        const char* caption;
        QLineEdit* Form20::*box;
    } crosswindColumns[] = {{"Runway Heading", &Form20::runwayHeadingBox_},
                            {"Wind Direction", &Form20::windDirectionBox_},
                            {"Wind Velocity (kts)", &Form20::windVelocityBox_},
                            {"Cross Wind Component", &Form20::crosswindBox_}};
    for (int i = 0; i < 4; ++i) {
        // Lefts are 120, 2040, 3960 and 5880. The result column is 2880 wide and ends at 8760,
        // inside the 8880-wide frame. The boxes are Text11 to Text14.
        const int left = 120 + i * 1920;
        const int width = i == 3 ? 2880 : 1800;
        label(crosswind, crosswindColumns[i].caption, left, 240, width);
        this->*crosswindColumns[i].box = textBox(crosswind, 11 + i, left, 495, width);
    }
    button(crosswind, "Command10", "Runway Cross Wind Component", &Form20::Command10_Click, 120, 900, 3600);

    label(c, "Note:  The calculated values are rounded", 120, 5880, 8880);
}

// Resets every box on each load, with '?' in the three result boxes until a calculation fills
// them; crosswindShown_ is not touched.
void Form20::load() {
    temperatureBox_->setText("59");
    distanceSpeedBox_->setText("100");
    pressureBox_->setText("29.92");
    decimalHoursBox_->setText("2.75");
    hoursBox_->setText("2");
    minutesBox_->setText("13");
    secondsBox_->setText("8");
    bankAngleBox_->setText("60");
    loadFactorBox_->setText("?");
    stallIncreaseBox_->setText("?");
    runwayHeadingBox_->setText("20");
    windDirectionBox_->setText("18");
    windVelocityBox_->setText("15");
    crosswindBox_->setText("?");
}

// Each converter button passes its own name, and pressUnitConverter resolves both the conversion
// and the box from it.
void Form20::Command1_Click() { pressUnitConverter(*this, "Command1"); }
void Form20::Command2_Click() { pressUnitConverter(*this, "Command2"); }
void Form20::Command3_Click() { pressUnitConverter(*this, "Command3"); }
void Form20::Command4_Click() { pressUnitConverter(*this, "Command4"); }
void Form20::Command5_Click() { pressUnitConverter(*this, "Command5"); }
void Form20::Command6_Click() { pressUnitConverter(*this, "Command6"); }

// Shared by both time buttons, so either failure marks all four time boxes, not only the ones that
// would have been written.
void Form20::timeFailed() {
    Services::messages().beep();
    Services::messages().show(kTimeMessage);
    decimalHoursBox_->setText("* * *");
    for (QLineEdit* box : {hoursBox_, minutesBox_, secondsBox_}) box->setText("*");
}

void Form20::Command7_Click() {
    guarded(
        [&] {
            // If hoursToHms throws, no box has been written yet, and timeFailed marks all four.
            const HoursMinutesSeconds hms = hoursToHms(stdtext(decimalHoursBox_));
            hoursBox_->setText(QString::number(hms.hours));
            minutesBox_->setText(QString::number(hms.minutes));
            secondsBox_->setText(QString::number(hms.seconds));
        },
        [&](const std::exception&) { timeFailed(); });
}

void Form20::Command8_Click() {
    guarded(
        [&] {
            decimalHoursBox_->setText(
                qtext(hmsToHoursText(stdtext(hoursBox_), stdtext(minutesBox_), stdtext(secondsBox_))));
        },
        [&](const std::exception&) { timeFailed(); });
}

void Form20::Command9_Click() {
    guarded(
        [&] {
            const LoadFactorTexts texts = loadFactorForBank(stdtext(bankAngleBox_));
            // The angle is written back as the text loadFactorForBank returns, not as it was
            // typed.
            bankAngleBox_->setText(qtext(texts.angle));
            loadFactorBox_->setText(qtext(texts.loadFactor));
            stallIncreaseBox_->setText(qtext(texts.stallIncrease));
        },
        [&](const std::exception&) {
            Services::messages().beep();
            Services::messages().show(kBankAngleMessage);
            bankAngleBox_->setText("* * *");
            loadFactorBox_->setText("* * * *");
            stallIncreaseBox_->setText("* * * *");
        });
}

void Form20::Command10_Click() {
    const auto show = [this](const CrosswindBoxes& boxes) {
        runwayHeadingBox_->setText(qtext(boxes.runway));
        windDirectionBox_->setText(qtext(boxes.direction));
        windVelocityBox_->setText(qtext(boxes.velocity));
        crosswindBox_->setText(qtext(boxes.result));
    };
    guarded(
        [&] {
            // The last displayed result goes in alongside the typed texts, so the outcome can
            // depend on what the previous successful press showed.
            const CrosswindBoxes shown = crosswindComponent(stdtext(runwayHeadingBox_), stdtext(windDirectionBox_),
                                                            stdtext(windVelocityBox_), crosswindShown_);
            // The boxes are shown before being remembered, and only on success, so crosswindShown_
            // matches what the last successful press displayed.
            show(shown);
            crosswindShown_ = shown;
        },
        [&](const std::exception&) {
            Services::messages().beep();
            Services::messages().show(kCrosswindMessage);
            show(crosswindFailedBoxes());
            // Cleared so the next press does not carry over a result that the asterisks replaced.
            crosswindShown_.reset();
        });
}

void Form20::hhk_Click() {
    silently([] { Services::messages().show(kHelpText, {.title = "Trelkin+"}); });
}

} // namespace trelkin
