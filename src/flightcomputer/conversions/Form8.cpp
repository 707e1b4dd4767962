/*
 * Builds the additional conversions window as five columns, each a box with a unit converter
 * button above it and the opposite converter at its foot. Each box gets a start value on load.
 * Every button only names itself to pressUnitConverter, which finds the converter by "Form8" and
 * that name and converts the box the converter names, in place.
 */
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
    struct Column {
        const char* caption;
        QLineEdit* Form8::*box;
    };
    const Column columns[] = {{"Weight", &Form8::weightBox_},
                              {"Short Length", &Form8::shortLengthBox_},
                              {"Long Length", &Form8::longLengthBox_},
                              {"Gasoline", &Form8::gasolineBox_},
                              {"Oil", &Form8::oilBox_}};
    auto button = [&](int number, Handler handler, int left, int top) {
        const QString name = QString("Command%1").arg(number);
        // Looked up at construction only for the caption; the same window and button names select
        // the converter again on each press.
        const UnitConverter& converter = unitConverter("Form8", name.toStdString());
        connect(makeButton(c, name, converter.caption, left, top, 1680, 420), &QPushButton::clicked, this, handler);
    };
    // One column per box: a converter above it, its caption below it, the opposite
    // converter at the foot.
    for (int i = 0; i < 5; ++i) {
        // Column lefts are 120, 1920, 3720, 5520 and 7320, each 1680 wide. Button numbers i + 1
        // and i + 6 put Command1 above Text1 and Command6 at its foot.
        const int left = 120 + i * 1800;
        button(i + 1, upper[i], left, 120);
        this->*columns[i].box = makeTextBox(c, QString("Text%1").arg(i + 1), "", left, 660, 1680, 315);
        // These are Label1 to Label5; the note below takes Label6.
        makeLabel(c, QString("Label%1").arg(i + 1), columns[i].caption, left, 1020, 1680, 255)
            ->setAlignment(Qt::AlignHCenter);
        button(i + 6, lower[i], left, 1380);
    }
    makeLabel(c, "Label6", "Input  the Values Without Units of Measure.  The calculated values are rounded.", 120, 1980,
              8880, 255);
}

// Runs on each load, discarding converted values left from an earlier visit.
void Form8::load() {
    weightBox_->setText("100");
    shortLengthBox_->setText("50");
    longLengthBox_->setText("75");
    gasolineBox_->setText("38");
    oilBox_->setText("8");
}

// Button names must match both the constructor's Command numbers and the converter entries for
// Form8.
void Form8::Command1_Click() { pressUnitConverter(*this, "Command1"); }
void Form8::Command2_Click() { pressUnitConverter(*this, "Command2"); }
void Form8::Command3_Click() { pressUnitConverter(*this, "Command3"); }
void Form8::Command4_Click() { pressUnitConverter(*this, "Command4"); }
void Form8::Command5_Click() { pressUnitConverter(*this, "Command5"); }
void Form8::Command6_Click() { pressUnitConverter(*this, "Command6"); }
void Form8::Command7_Click() { pressUnitConverter(*this, "Command7"); }
void Form8::Command8_Click() { pressUnitConverter(*this, "Command8"); }
void Form8::Command9_Click() { pressUnitConverter(*this, "Command9"); }
void Form8::Command10_Click() { pressUnitConverter(*this, "Command10"); }

} // namespace trelkin
