#include "flightcomputer/conversions/Form8.h"

#include "common/Conversions.h"
#include "flightcomputer/conversions/UnitConverterButton.h"
#include "platform/Controls.h"

namespace trelkin {

Form8::Form8() : Form("Form8", "Additional Aviation Conversions", 9210, 2895) {
    QWidget* c = client();
    using Handler = void (Form8::*)();
    const Handler upper[] = {&Form8::Command1_Click, &Form8::Command2_Click, &Form8::Command3_Click,
                             &Form8::Command4_Click, &Form8::Command5_Click};
    const Handler lower[] = {&Form8::Command6_Click, &Form8::Command7_Click, &Form8::Command8_Click,
                             &Form8::Command9_Click, &Form8::Command10_Click};
    const char* captions[] = {"Weight", "Short Length", "Long Length", "Gasoline", "Oil"};
    auto button = [&](int number, Handler handler, int left, int top) {
        const QString name = QString("Command%1").arg(number);
        const UnitConverter& converter = unitConverter("Form8", name.toStdString());
        connect(makeButton(c, name, converter.caption, left, top, 1680, 420), &QPushButton::clicked, this, handler);
    };
    // One column per box: a converter above it, its caption below it, the opposite
    // converter at the foot.
    for (int i = 0; i < 5; ++i) {
        const int left = 120 + i * 1800;
        button(i + 1, upper[i], left, 120);
        text_[i + 1] = makeTextBox(c, QString("Text%1").arg(i + 1), "", left, 660, 1680, 315);
        makeLabel(c, QString("Label%1").arg(i + 1), captions[i], left, 1020, 1680, 255)->setAlignment(Qt::AlignHCenter);
        button(i + 6, lower[i], left, 1380);
    }
    makeLabel(c, "Label6", "Input  the Values Without Units of Measure.  The calculated values are rounded.", 120, 1980,
              8880, 255);
}

void Form8::load() {
    const char* defaults[] = {"100", "50", "75", "38", "8"};
    for (int i = 0; i < 5; ++i) text_[i + 1]->setText(defaults[i]);
}

void Form8::convertWith(const char* button) {
    const UnitConverter& converter = unitConverter("Form8", button);
    runUnitConverter(converter, findChild<QLineEdit*>(converter.box));
}

void Form8::Command1_Click() { convertWith("Command1"); }
void Form8::Command2_Click() { convertWith("Command2"); }
void Form8::Command3_Click() { convertWith("Command3"); }
void Form8::Command4_Click() { convertWith("Command4"); }
void Form8::Command5_Click() { convertWith("Command5"); }
void Form8::Command6_Click() { convertWith("Command6"); }
void Form8::Command7_Click() { convertWith("Command7"); }
void Form8::Command8_Click() { convertWith("Command8"); }
void Form8::Command9_Click() { convertWith("Command9"); }
void Form8::Command10_Click() { convertWith("Command10"); }

} // namespace trelkin
