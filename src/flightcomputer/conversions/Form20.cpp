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

Form20::Form20() : Form("Form20", "Aviation Conversions", 9210, 7005, FormStyle{.hasMenu = true}) {
    addOpeningCommand("mc", "&Additional Aviation Conversions", "Form8");
    addOpeningCommand("wxconv1", "&Wx Conversions", "Form64");
    addOpeningCommand("gmt", "&Time (Local to GMT)", "Form35");
    connect(addMenuCommand("hhk", "&Help"), &QAction::triggered, this, &Form20::hhk_Click);

    QWidget* c = client();
    int labelNumber = 0;
    auto label = [&](QWidget* parent, const char* caption, int left, int top, int width) {
        return makeLabel(parent, QString("Label%1").arg(++labelNumber), caption, left, top, width, 255);
    };
    auto textBox = [&](QWidget* parent, int number, int left, int top, int width) {
        text_[number] = makeTextBox(parent, QString("Text%1").arg(number), "", left, top, width, 315);
    };
    using Handler = void (Form20::*)();
    auto button = [&](QWidget* parent, const char* name, const char* caption, Handler handler, int left, int top,
                      int width) {
        connect(makeButton(parent, name, caption, left, top, width, 420), &QPushButton::clicked, this, handler);
    };
    auto converter = [&](QWidget* parent, const char* name, Handler handler, int left, int top) {
        button(parent, name, unitConverter("Form20", name).caption, handler, left, top, 1260);
    };

    // The three pairs of opposite converters, each pair on one box.
    struct Pair {
        const char* caption;
        int box;
        const char* first;
        Handler firstHandler;
        const char* second;
        Handler secondHandler;
    };
    const Pair pairs[] = {
        {"Temperature", 1, "Command1", &Form20::Command1_Click, "Command2", &Form20::Command2_Click},
        {"Distance/Speed", 2, "Command3", &Form20::Command3_Click, "Command4", &Form20::Command4_Click},
        {"Pressure", 3, "Command5", &Form20::Command5_Click, "Command6", &Form20::Command6_Click},
    };
    for (int i = 0; i < 3; ++i) {
        const Pair& p = pairs[i];
        auto* frame = makeFrame(c, QString("Frame%1").arg(i + 1), p.caption, 120 + i * 3000, 120, 2880, 1440);
        textBox(frame, p.box, 120, 300, 2640);
        converter(frame, p.first, p.firstHandler, 120, 780);
        converter(frame, p.second, p.secondHandler, 1500, 780);
    }

    // Decimal hours above, hours, minutes and seconds below.
    auto* time = makeFrame(c, "Frame4", "Time", 120, 1680, 4380, 2460);
    textBox(time, 4, 120, 360, 1500);
    button(time, "Command7", "Hrs --> HMS", &Form20::Command7_Click, 1740, 300, 2520);
    textBox(time, 5, 120, 1140, 1260);
    textBox(time, 6, 1560, 1140, 1260);
    textBox(time, 7, 3000, 1140, 1260);
    button(time, "Command8", "HMS --> Hrs", &Form20::Command8_Click, 120, 1860, 4140);

    auto* bank = makeFrame(c, "Frame5", "", 4620, 1680, 4380, 2460);
    label(bank, "Input", 120, 240, 1560);
    label(bank, "Bank Angle < 90", 120, 480, 1560);
    textBox(bank, 8, 120, 735, 1500);
    label(bank, "Output", 1800, 240, 2460);
    label(bank, "Load factor", 1800, 480, 2460);
    textBox(bank, 9, 1800, 735, 2460);
    label(bank, "% Increase in Stall Speed", 1800, 1110, 2460);
    textBox(bank, 10, 1800, 1365, 2460);
    button(bank, "Command9", "Load Factor and Stall Speed Increase", &Form20::Command9_Click, 120, 1860, 4140);

    auto* crosswind = makeFrame(c, "Frame6", "", 120, 4260, 8880, 1440);
    const char* crosswindCaptions[] = {"Runway Heading", "Wind Direction", "Wind Velocity (kts)",
                                       "Cross Wind Component"};
    for (int i = 0; i < 4; ++i) {
        const int left = 120 + i * 1920;
        const int width = i == 3 ? 2880 : 1800;
        label(crosswind, crosswindCaptions[i], left, 240, width);
        textBox(crosswind, 11 + i, left, 495, width);
    }
    button(crosswind, "Command10", "Runway Cross Wind Component", &Form20::Command10_Click, 120, 900, 3600);

    label(c, "Note:  The calculated values are rounded", 120, 5880, 8880);
}

void Form20::load() {
    const char* defaults[] = {"59", "100", "29.92", "2.75", "2", "13", "8", "60", "?", "?", "20", "18", "15", "?"};
    for (int i = 0; i < 14; ++i) box(i + 1)->setText(defaults[i]);
}

void Form20::convertWith(const char* button) {
    const UnitConverter& converter = unitConverter("Form20", button);
    runUnitConverter(converter, findChild<QLineEdit*>(converter.box));
}

void Form20::Command1_Click() { convertWith("Command1"); }
void Form20::Command2_Click() { convertWith("Command2"); }
void Form20::Command3_Click() { convertWith("Command3"); }
void Form20::Command4_Click() { convertWith("Command4"); }
void Form20::Command5_Click() { convertWith("Command5"); }
void Form20::Command6_Click() { convertWith("Command6"); }

void Form20::timeFailed() {
    Services::messages().beep();
    Services::messages().show(kTimeMessage);
    box(4)->setText("* * *");
    for (int n : {5, 6, 7}) box(n)->setText("*");
}

void Form20::Command7_Click() {
    guarded(
        [&] {
            const HoursMinutesSeconds hms = hoursToHms(stdtext(box(4)->text()));
            box(5)->setText(QString::number(hms.hours));
            box(6)->setText(QString::number(hms.minutes));
            box(7)->setText(QString::number(hms.seconds));
        },
        [&](const std::exception&) { timeFailed(); });
}

void Form20::Command8_Click() {
    guarded(
        [&] {
            box(4)->setText(
                qtext(hmsToHoursText(stdtext(box(5)->text()), stdtext(box(6)->text()), stdtext(box(7)->text()))));
        },
        [&](const std::exception&) { timeFailed(); });
}

void Form20::Command9_Click() {
    guarded(
        [&] {
            const LoadFactorTexts texts = loadFactorForBank(stdtext(box(8)->text()));
            box(8)->setText(qtext(texts.angle));
            box(9)->setText(qtext(texts.loadFactor));
            box(10)->setText(qtext(texts.stallIncrease));
        },
        [&](const std::exception&) {
            Services::messages().beep();
            Services::messages().show(kBankAngleMessage);
            box(8)->setText("* * *");
            box(9)->setText("* * * *");
            box(10)->setText("* * * *");
        });
}

void Form20::Command10_Click() {
    const auto show = [this](const CrosswindBoxes& boxes) {
        box(11)->setText(qtext(boxes.runway));
        box(12)->setText(qtext(boxes.direction));
        box(13)->setText(qtext(boxes.velocity));
        box(14)->setText(qtext(boxes.result));
    };
    guarded(
        [&] {
            const CrosswindBoxes shown = crosswindComponent(stdtext(box(11)->text()), stdtext(box(12)->text()),
                                                            stdtext(box(13)->text()), crosswindShown_);
            show(shown);
            crosswindShown_ = shown;
        },
        [&](const std::exception&) {
            Services::messages().beep();
            Services::messages().show(kCrosswindMessage);
            show(crosswindFailedBoxes());
            crosswindShown_.reset();
        });
}

void Form20::hhk_Click() {
    silently([] { Services::messages().show(kHelpText, {.title = "Trelkin+"}); });
}

} // namespace trelkin
