#include "flightcomputer/surface/Form38.h"

#include "common/Atmosphere.h"
#include "common/Crosswind.h"
#include "common/NumberText.h"
#include "platform/Controls.h"
#include "platform/ErrorTrap.h"
#include "platform/Services.h"

#include <string>

namespace trelkin {

namespace {

constexpr const char* kTitle = "Trelkin+";

std::string textOf(const QLineEdit* box) { return box->text().toStdString(); }
QString qtext(const std::string& text) { return QString::fromStdString(text); }

QString starred(double feet) { return qtext(" * " + std::to_string(intFloor(feet + 0.5)) + " * "); }

struct BoxPlace {
    int number;
    const char* caption;
    int left;
    int top;
};

} // namespace

Form38::Form38() : Form("Form38", "Airport Surface Calculations", 6300, 5115) {
    QWidget* c = client();
    label3_ = makeLabel(c, "Label3", "Airport Surface Conditions", 0, 120, clientWidthTwips(), 330);
    label3_->setAlignment(Qt::AlignHCenter);
    setLettering(label3_, "MS Sans Serif", 9.75, true);
    setTextColor(label3_, QColor(0, 0, 128));

    auto* density = makeFrame(c, "Frame1", "Density Altitude", 120, 540, clientWidthTwips() - 240, 1800);
    auto* crosswind = makeFrame(c, "Frame2", "Cross Wind", 120, 2460, clientWidthTwips() - 240, 1800);

    // Each frame: three inputs in a row, the output and the button below them.
    const BoxPlace densityBoxes[] = {
        {1, "Elevation", 120, 300}, {2, "Temp deg-F", 2040, 300}, {3, "in Hg", 3960, 300}, {4, "Density Altitude", 120, 960}};
    const BoxPlace crosswindBoxes[] = {
        {5, "RnWy Dir", 120, 300}, {6, "Wind Dir", 2040, 300}, {7, "Wind Vel", 3960, 300}, {8, "Cross Wind Component", 120, 960}};
    auto place = [&](QWidget* frame, const BoxPlace& b) {
        const int width = b.number == 4 || b.number == 8 ? 3720 : 1800;
        makeLabel(frame, QString("Label%1").arg(b.number + 3), b.caption, b.left, b.top, width, 255);
        text_[b.number] = makeTextBox(frame, QString("Text%1").arg(b.number), "", b.left, b.top + 255, width, 315);
    };
    for (const BoxPlace& b : densityBoxes) place(density, b);
    for (const BoxPlace& b : crosswindBoxes) place(crosswind, b);

    auto* command1 = makeButton(density, "Command1", "Calculate DenAlt", 3960, 1170, 1800, 420);
    connect(command1, &QPushButton::clicked, this, &Form38::Command1_Click);
    auto* command2 = makeButton(crosswind, "Command2", "Calculate", 3960, 1170, 1800, 420);
    connect(command2, &QPushButton::clicked, this, &Form38::Command2_Click);
}

void Form38::load() {
    // The title, elevation and runway are left to whoever hands an airport over.
    text_[2]->setText("59");
    text_[3]->setText("29.92");
    text_[4]->setText("????");
    text_[6]->setText("27");
    text_[7]->setText("10");
    text_[8]->setText("???");
}

void Form38::Command1_Click() {
    guarded(
        [&] {
            DensityAltitudeInput input;
            input.elevationFeet = parseSingle(textOf(text_[1]));
            input.altimeterInHg = parseSingle(textOf(text_[3]));
            input.temperatureF = parseSingle(textOf(text_[2]));
            const DensityAltitudeResult result = DensityAltitude(input, AirModel::Dry, kDensityAltitudeConstants);
            if (result.end == IterationEnd::FlatSecant) {
                Services::messages().show(kNotConvergedMessage, {.title = kTitle});
                text_[4]->setText(starred(result.firstGuessFeet));
                return;
            }
            text_[4]->setText(starred(result.feet));
        },
        [](const std::exception&) {
            Services::messages().beep();
            Services::messages().show("Unanticipated Error Check Input Numbers", {.title = kTitle});
        });
}

void Form38::Command2_Click() {
    const auto show = [this](const CrosswindBoxes& boxes) {
        text_[5]->setText(qtext(boxes.runway));
        text_[6]->setText(qtext(boxes.direction));
        text_[7]->setText(qtext(boxes.velocity));
        text_[8]->setText(qtext(boxes.result));
    };
    guarded(
        [&] {
            const CrosswindBoxes shown =
                crosswindComponent(textOf(text_[5]), textOf(text_[6]), textOf(text_[7]), crosswindShown_);
            show(shown);
            crosswindShown_ = shown;
        },
        [&](const std::exception&) {
            Services::messages().show("Possible Input Error Check Input Values");
            show(crosswindFailedBoxes());
            crosswindShown_.reset();
        });
}

} // namespace trelkin
