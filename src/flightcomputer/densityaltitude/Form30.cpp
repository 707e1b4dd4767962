#include "flightcomputer/densityaltitude/Form30.h"

#include "common/Atmosphere.h"
#include "common/NumberText.h"
#include "flightcomputer/densityaltitude/DensityAltitudeHandoff.h"
#include "flightcomputer/densityaltitude/DensityPictures.h"
#include "platform/Controls.h"
#include "platform/ErrorTrap.h"
#include "platform/QtText.h"
#include "platform/Services.h"
#include "platform/Timer.h"
#include "platform/Twips.h"
#include "platform/WindowRegistry.h"

#include <QAction>
#include <QMenuBar>

#include <string>

namespace trelkin {

namespace {

constexpr int kWidth = 8175;
constexpr int kHeight = 5415;

// Where the drifting picture starts, and where it starts over once it has crossed.
constexpr double kDriftStartX = 2000;
constexpr double kDriftStartY = 2200;
constexpr double kDriftEndX = 7500;
constexpr double kDriftStep = 100; // twips per tick at most, across and down

using densitypictures::Band;

// The highest density altitude of the low and of the middle band, in feet.
constexpr float kLowBandTopFeet = 5000.0f;
constexpr float kMiddleBandTopFeet = 8000.0f;

// The pictures in the lower right, all four in the same place.
constexpr int kPictureLeft = 4320;
constexpr int kPictureTop = 1980;
constexpr int kPictureWidth = 3600;
constexpr int kPictureHeight = 2600;

QString starred(double feet) { return QString::fromStdString(" * " + std::to_string(intFloor(feet + 0.5)) + " * "); }

} // namespace

Form30::Form30() : Form("Form30", "Density Altitude", kWidth, kHeight, FormStyle{.hasMenu = true}) {
    // The menu bar's one entry acts at once, without a drop-down of its own.
    addOpeningCommand("WXcnvs", "&Wx Conversions", "Form64");

    auto* title = makeLabel(client(), "Label6", "DENSITY ALTITUDE", 240, 120, 3600, 360);
    setLettering(title, "MS Sans Serif", 12, LetterWeight::Bold);
    setTextColor(title, QColor(0, 0, 128));

    // The boxes and the result stand above the aeroplane's path, which starts 2200 twips
    // down and only ever goes further down.
    const char* captions[] = {"Altitude", "in Hg", "Temp F", "RH %"};
    QLineEdit** boxes[] = {&altitudeBox_, &altimeterBox_, &temperatureBox_, &humidityBox_};
    for (int i = 0; i < 4; ++i) {
        const int left = 240 + i * 1440;
        makeLabel(client(), QString("Label%1").arg(i + 1), captions[i], left, 600, 1260, 255);
        *boxes[i] = makeTextBox(client(), QString("Text%1").arg(i + 1), "", left, 870, 1260, 315);
    }

    auto* calculate = makeButton(client(), "Command1", "Calculate", 6120, 780, 1800, 420);
    connect(calculate, &QPushButton::clicked, this, &Form30::Command1_Click);

    resultLabel_ = makeLabel(client(), "Label5", densityaltitude::kNoDensityAltitude, 240, 1440, 5580, 420);
    resultLabel_->setAlignment(Qt::AlignCenter);
    setLettering(resultLabel_, "MS Sans Serif", 12, LetterWeight::Bold);
    setTextColor(resultLabel_, QColor(192, 0, 0));

    const QSize pictureSize = twipsSize(kPictureWidth, kPictureHeight);
    auto picture = [&](const char* name, const QImage& image) {
        return makeImage(client(), name, image, kPictureLeft, kPictureTop, kPictureWidth, kPictureHeight);
    };
    // Named as the elevation hand-off knows them, which sets them back as this load shows them.
    using densityaltitude::kBandPictures;
    waitingPicture_ = picture(densityaltitude::kWaitingPicture, densitypictures::waitingPicture(pictureSize));
    lowBandPicture_ = picture(kBandPictures[0], densitypictures::bandPicture(Band::Low, pictureSize));
    middleBandPicture_ = picture(kBandPictures[1], densitypictures::bandPicture(Band::Middle, pictureSize));
    highBandPicture_ = picture(kBandPictures[2], densitypictures::bandPicture(Band::High, pictureSize));

    drift_ = {kDriftStartX, kDriftStartY};
    driftingAeroplane_ = makeImage(client(), "Image2", densitypictures::driftingPicture(twipsSize(600, 300)),
                                   static_cast<int>(drift_.x()), static_cast<int>(drift_.y()), 600, 300);
    driftingAeroplane_->raise();

    driftTimer_ = new Timer(this, "Timer1", 100, Timer::Starts::Running);
    connect(driftTimer_, &Timer::tick, this, &Form30::Timer1_Timer);
}

void Form30::load() {
    guarded(
        [&] {
            lowBandPicture_->hide();
            middleBandPicture_->hide();
            highBandPicture_->hide();
            waitingPicture_->show();
            altitudeBox_->setText("6500");
            altimeterBox_->setText("29.92");
            temperatureBox_->setText("35");
            humidityBox_->setText("30");
        },
        beepOnly);
}

void Form30::showBand(float densityAltitude) {
    waitingPicture_->hide();
    // Exactly 5000 ft belongs to the lowest band, so that every result shows a picture.
    const Band band = densityAltitude <= kLowBandTopFeet      ? Band::Low
                      : densityAltitude <= kMiddleBandTopFeet ? Band::Middle
                                                              : Band::High;
    lowBandPicture_->setVisible(band == Band::Low);
    middleBandPicture_->setVisible(band == Band::Middle);
    highBandPicture_->setVisible(band == Band::High);
}

void Form30::Command1_Click() {
    WaitCursor hourglass;
    guarded(
        [&] {
            DensityAltitudeInput input;
            input.elevationFeet = parseSingle(stdtext(altitudeBox_));
            input.altimeterInHg = parseSingle(stdtext(altimeterBox_));
            input.temperatureF = parseSingle(stdtext(temperatureBox_));
            input.humidity = parseSingle(stdtext(humidityBox_)) * 0.01;
            const DensityAltitudeResult result = DensityAltitude(input, AirModel::Humid, kDensityAltitudeConstants);
            if (result.end == IterationEnd::FlatSecant) {
                Services::messages().show(kNotConvergedMessage, {.title = "Trelkin+"});
                // The first guess is shown; the pictures keep the band they showed.
                resultLabel_->setText(starred(result.firstGuessFeet));
                return;
            }
            const QString line = starred(result.feet);
            showBand(static_cast<float>(result.feet));
            resultLabel_->setText(line);
        },
        [](const std::exception&) {
            Services::messages().beep();
            Services::messages().show("Unanticipated Error Check Input Numbers");
        });
}

void Form30::Timer1_Timer() {
    guarded(
        [&] {
            double x = drift_.x() + kDriftStep * Services::random().next();
            double y = drift_.y() + kDriftStep * Services::random().next();
            if (x > kDriftEndX) {
                x = kDriftStartX;
                y = kDriftStartY;
            }
            if (y > kHeight) y = kHeight;
            drift_ = {x, y};
            driftingAeroplane_->move(px(static_cast<int>(intFloor(x))), px(static_cast<int>(intFloor(y))));
        },
        beepOnly);
}

} // namespace trelkin
