/*
 * Builds an airport surface window with two frames: one works out density altitude from elevation,
 * temperature and altimeter setting, the other works out a runway's crosswind component from the
 * runway, wind direction and wind speed. The constructor stores every text box in boxes_ at its
 * layout number. load fills the defaults. Each button reads its three boxes and writes a result
 * into its output box. The crosswind button also keeps what it last showed in crosswindShown_ and
 * passes that to the next calculation. A failed calculation clears crosswindShown_.
 */
#include "flightcomputer/surface/Form38.h"

#include "common/Atmosphere.h"
#include "common/Crosswind.h"
#include "common/NumberText.h"
#include "navdb/lookup/SurfaceHandoff.h"
#include "platform/Controls.h"
#include "platform/ErrorTrap.h"
#include "platform/QtText.h"
#include "platform/Services.h"

#include <string>

namespace trelkin {

namespace {

constexpr const char* kTitle = "Trelkin+";

// Rounds by adding 0.5 before intFloor, then frames the whole number with stars, so 5432.6 is
// shown as " * 5433 * ".
QString starred(double feet) { return qtext(" * " + std::to_string(intFloor(feet + 0.5)) + " * "); }

// number is the box's index in boxes_ and the suffix of its Text name. left and top place its
// caption inside the frame, in twips. The box itself sits 255 below.
struct BoxPlace {
    int number;
    const char* caption;
    int left;
    int top;
};

} // namespace

Form38::Form38() : Form("Form38", "Airport Surface Calculations", 6300, 5115) {
    QWidget* c = client();
    titleLabel_ = makeLabel(c, "Label3", "Airport Surface Conditions", 0, 120, clientWidthTwips(), 330);
    titleLabel_->setAlignment(Qt::AlignHCenter);
    setLettering(titleLabel_, "MS Sans Serif", 9.75, LetterWeight::Bold);
    setTextColor(titleLabel_, QColor(0, 0, 128));

    auto* density = makeFrame(c, "Frame1", "Density Altitude", 120, 540, clientWidthTwips() - 240, 1800);
    auto* crosswind = makeFrame(c, "Frame2", "Cross Wind", 120, 2460, clientWidthTwips() - 240, 1800);

    // Each frame: three inputs in a row, the output and the button below them.
    const BoxPlace densityBoxes[] = {{kElevationBox, "Elevation", 120, 300},
                                     {kTemperatureBox, "Temp deg-F", 2040, 300},
                                     {kAltimeterBox, "in Hg", 3960, 300},
                                     {kDensityAltitudeBox, "Density Altitude", 120, 960}};
    const BoxPlace crosswindBoxes[] = {{kRunwayBox, "RnWy Dir", 120, 300},
                                       {kWindDirectionBox, "Wind Dir", 2040, 300},
                                       {kWindVelocityBox, "Wind Vel", 3960, 300},
                                       {kCrosswindBox, "Cross Wind Component", 120, 960}};
    auto place = [&](QWidget* frame, const BoxPlace& b) {
        // The two output boxes span two input columns (3720 wide); inputs are 1800 wide.
        const int width = b.number == kDensityAltitudeBox || b.number == kCrosswindBox ? 3720 : 1800;
        // Captions are numbered three above their boxes: Text1 gets Label4 and Text8 gets Label11,
        // leaving Label3 to the title.
        makeLabel(frame, QString("Label%1").arg(b.number + 3), b.caption, b.left, b.top, width, 255);
        // boxes_[0] is never filled, since the numbers start at 1 and index the array directly.
        boxes_[b.number] = makeTextBox(frame, QString("Text%1").arg(b.number), "", b.left, b.top + 255, width, 315);
    };
    for (const BoxPlace& b : densityBoxes) place(density, b);
    for (const BoxPlace& b : crosswindBoxes) place(crosswind, b);

    // The button sits in the third column, level with the output box.
    auto* command1 = makeButton(density, "Command1", "Calculate DenAlt", 3960, 1170, 1800, 420);
    connect(command1, &QPushButton::clicked, this, &Form38::Command1_Click);
    auto* command2 = makeButton(crosswind, "Command2", "Calculate", 3960, 1170, 1800, 420);
    connect(command2, &QPushButton::clicked, this, &Form38::Command2_Click);
}

// The output boxes go back to their no-result texts so a value from an earlier airport is not left
// showing.
void Form38::load() {
    // The title, elevation and runway are left to whoever hands an airport over.
    boxes_[kTemperatureBox]->setText("59");
    boxes_[kAltimeterBox]->setText("29.92");
    boxes_[kDensityAltitudeBox]->setText(kNoSurfaceDensityAltitude);
    boxes_[kWindDirectionBox]->setText("27");
    boxes_[kWindVelocityBox]->setText("10");
    boxes_[kCrosswindBox]->setText(kNoSurfaceCrosswind);
}

void Form38::Command1_Click() {
    // Any std::exception from parsing or the calculation lands in the second lambda. That lambda
    // beeps and reports, leaving the output box unchanged.
    guarded(
        [&] {
            DensityAltitudeInput input;
            input.elevationFeet = parseSingle(stdtext(boxes_[kElevationBox]));
            input.altimeterInHg = parseSingle(stdtext(boxes_[kAltimeterBox]));
            input.temperatureF = parseSingle(stdtext(boxes_[kTemperatureBox]));
            // The surface window uses the Dry model with its own constants. The time-to-altitude
            // window uses DryRatio and kClimbConstants, so the same inputs can give different feet
            // there.
            const DensityAltitudeResult result = DensityAltitude(input, AirModel::Dry, kDensityAltitudeConstants);
            // When the secant cannot step, the message is shown and the first guess is still
            // written, so the box does not keep an earlier airport's value.
            if (result.end == IterationEnd::FlatSecant) {
                Services::messages().show(kNotConvergedMessage, {.title = kTitle});
                boxes_[kDensityAltitudeBox]->setText(starred(result.firstGuessFeet));
                return;
            }
            boxes_[kDensityAltitudeBox]->setText(starred(result.feet));
        },
        [](const std::exception&) {
            Services::messages().beep();
            Services::messages().show("Unanticipated Error Check Input Numbers", {.title = kTitle});
        });
}

void Form38::Command2_Click() {
    // A runway that names no direction (a water lane, a helipad) is handed over with an
    // empty runway box: there is no crosswind to give and nothing wrong to report.
    if (trim(stdtext(boxes_[kRunwayBox])).empty()) {
        boxes_[kCrosswindBox]->setText(kNoSurfaceCrosswind);
        return;
    }
    // All four boxes are rewritten, inputs included, from the texts crosswindComponent hands back.
    const auto show = [this](const CrosswindBoxes& boxes) {
        boxes_[kRunwayBox]->setText(qtext(boxes.runway));
        boxes_[kWindDirectionBox]->setText(qtext(boxes.direction));
        boxes_[kWindVelocityBox]->setText(qtext(boxes.velocity));
        boxes_[kCrosswindBox]->setText(qtext(boxes.result));
    };
    guarded(
        [&] {
            // The previous display is passed in alongside the raw texts; per the header its
            // directions are already degrees.
            const CrosswindBoxes shown =
                crosswindComponent(stdtext(boxes_[kRunwayBox]), stdtext(boxes_[kWindDirectionBox]),
                                   stdtext(boxes_[kWindVelocityBox]), crosswindShown_);
            show(shown);
            // Remembered only after show has written the boxes.
            crosswindShown_ = shown;
        },
        [&](const std::exception&) {
            Services::messages().show("Possible Input Error Check Input Values");
            // On failure the boxes get the failed texts. The memory is cleared so the next
            // calculation has no previous display to go by.
            show(crosswindFailedBoxes());
            crosswindShown_.reset();
        });
}

} // namespace trelkin
