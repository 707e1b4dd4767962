#include "flightcomputer/windcorrection/Form100.h"

#include "common/CompassLine.h"
#include "common/ItemLine.h"
#include "common/NumberText.h"
#include "common/Settings.h"
#include "common/WindTriangle.h"
#include "crosscountry/flightlog/FlightLogProducer.h"
#include "platform/AppState.h"
#include "platform/Controls.h"
#include "platform/ErrorTrap.h"
#include "platform/Palette.h"
#include "platform/PictureBox.h"
#include "platform/QtText.h"
#include "platform/Services.h"
#include "platform/Timer.h"

#include <string>

namespace trelkin {

namespace {

constexpr const char* kLoadMessage = "Possible data file error.  Check file crft.dat";
constexpr const char* kCalculateMessage = "Unanticipated Error Please Check Input Values";
constexpr const char* kFlightLogMessage = "An Error Occured";

// Speeds in statute mode are miles per hour; the home wind is stored in knots.
constexpr double kMphPerKnot = 1.15;

struct BoxPlace {
    int number;
    const char* caption;
};

} // namespace

Form100::Form100() : Form("Form100", "Wind Correction", 6600, 4200) {
    QWidget* c = client();
    constexpr int kTop = 120, kPitch = 420, kBoxHeight = 315;

    const BoxPlace inputs[] = {{4, "True Air Speed"}, {5, "True Course"}, {6, "Variation"}, {7, "Wind Speed"},
                               {8, "Wind Direction"}, {10, "Distance"},   {11, "Leg No."}};
    int top = kTop;
    for (const BoxPlace& b : inputs) {
        const QString name = QString("Text%1").arg(b.number);
        makeLabel(c, "Caption_" + name, b.caption, 120, top + 45, 1600, 255);
        text_[b.number] = makeTextBox(c, name, "", 1740, top, 1000, kBoxHeight);
        top += kPitch;
    }

    const BoxPlace outputs[] = {
        {1, "Wind Correction Angle"}, {2, "Magnetic Heading"}, {3, "Ground Speed"}, {9, "Time"}};
    top = kTop;
    for (const BoxPlace& b : outputs) {
        const QString name = QString("Text%1").arg(b.number);
        makeLabel(c, "Caption_" + name, b.caption, 3000, top + 45, 2000, 255);
        text_[b.number] = makeTextBox(c, name, "", 5040, top, 1000, kBoxHeight);
        top += kPitch;
    }

    picture1_ = new PictureBox(c, "Picture1", 3000, 1920, 2772, 1332);
    picture1_->setBackColor(bgrColor(0x00C0FFFF));
    picture1_->setForeColor(bgrColor(0x000000FF));
    picture1_->setDrawWidth(5);
    // The north-south reference beside the picture.
    label14_ = makeLabel(c, "Label14", "N", 5910, 1800, 240, 255);
    line4_ = new LineControl(c, 6000, 2070, 6000, 3090, Qt::black);
    line4_->setObjectName("Line4");
    label15_ = makeLabel(c, "Label15", "S", 5925, 3120, 240, 255);

    auto* command1 = makeButton(c, "Command1", "Calculate", 120, 3150, 1300, 420);
    connect(command1, &QPushButton::clicked, this, &Form100::Command1_Click);
    auto* command2 = makeButton(c, "Command2", "To Flight Log", 1500, 3150, 1300, 420);
    connect(command2, &QPushButton::clicked, this, &Form100::Command2_Click);

    timer1_ = new Timer(this, "Timer1", 5000, Timer::Starts::Stopped);
    connect(timer1_, &Timer::tick, this, &Form100::Timer1_Timer);
}

void Form100::showDrawing(bool visible) {
    picture1_->setVisible(visible);
    line4_->setVisible(visible);
    label14_->setVisible(visible);
    label15_->setVisible(visible);
}

void Form100::load() {
    AppState::makeProgramFolderCurrent();
    showDrawing(false);
    box(11)->setText("1");
    guarded(
        [&] {
            const AircraftProfile profile = readAircraftProfile(AppState::file(kAircraftProfileFile));
            const HomeLocation home = readHomeLocation(AppState::file(kHomeLocationFile), 5);
            box(4)->setText(qtext(formatSingle(itemSingle(profile.cruiseSpeed))));
            box(5)->setText("270");
            box(6)->setText(qtext(profile.magneticVariation));
            // The home wind is in knots; in statute mode it becomes miles per hour once,
            // here, and whatever is typed into the box later is taken as it stands.
            const double factor = isNautical(profile.distanceUnit()) ? 1.0 : kMphPerKnot;
            const double wind = static_cast<double>(itemSingle(home.defaultWindSpeed)) * factor;
            box(7)->setText(qtext(std::to_string(intFloor(wind + 0.5))));
            box(8)->setText(qtext(formatSingle(itemSingle(home.defaultWindDirection))));
            box(10)->setText("100");
        },
        beepAndShow(kLoadMessage));
}

void Form100::setSquareScale() {
    const QImage image = picture1_->image();
    const double across = 100.0 * image.width() / image.height();
    picture1_->setScale(50 - across / 2, 0, 50 + across / 2, 100);
}

void Form100::Command1_Click() {
    WaitCursor hourglass;
    guarded(
        [&] {
            picture1_->cls();
            const float airspeed = parseSingle(stdtext(box(4)->text()));
            const float course = parseSingle(stdtext(box(5)->text()));
            const float windSpeed = parseSingle(stdtext(box(7)->text()));
            const float windDirection = parseSingle(stdtext(box(8)->text()));
            const float distance = parseSingle(stdtext(box(10)->text()));
            const std::string variation = stdtext(box(6)->text());

            // Every result is worked out before any box changes, so a failure leaves the
            // previous results standing.
            const WindSolution wind = windTriangle(airspeed, course, windSpeed, windDirection, distance, shortPi);
            const std::string heading = magneticHeadingText(course, variation, wind.correctionAngle);
            const long long correction = -intFloor(wind.correctionAngle + 0.5);
            const long long groundSpeed = intFloor(wind.groundSpeed + 0.5);
            const long long minutes = intFloor(wind.legMinutes + 0.5);

            box(1)->setText(qtext(std::to_string(correction)));
            box(3)->setText(qtext(std::to_string(groundSpeed)));
            box(2)->setText(qtext(heading));
            box(9)->setText(qtext(std::to_string(minutes)));

            setSquareScale();
            const CompassSegment courseLine = compassLine(course, 25);
            picture1_->line(courseLine.x1, courseLine.y1, courseLine.x2, courseLine.y2);
            const CompassSegment windLine = compassLine(windDirection, 12.5);
            picture1_->line(windLine.x1, windLine.y1, windLine.x2, windLine.y2, paletteColor(8));

            showDrawing(true);
            // Enabling restarts the period, so a second calculation within the five
            // seconds shows its own drawing for the full time.
            timer1_->setEnabled(true);
        },
        beepAndShow(kCalculateMessage));
}

void Form100::Timer1_Timer() {
    silently([&] {
        showDrawing(false);
        timer1_->setEnabled(false);
    });
}

void Form100::Command2_Click() {
    WaitCursor hourglass;
    guarded(
        [&] {
            flightlog::sendLegToFlightLog(box(11), flightlog::TotalsStyle::TotalDistance, [&](int leg) {
                auto t = [&](int n) { return stdtext(box(n)->text()); };
                flightlog::FlightLogRow row;
                row.from = "Pt " + std::to_string(leg);
                row.to = "Pt " + std::to_string(leg + 1);
                row.trueCourse = t(5);
                row.distance = t(10);
                row.variation = t(6);
                row.airspeed = t(4);
                row.windDirection = t(8);
                row.windSpeed = t(7);
                row.groundSpeed = t(3);
                row.windCorrection = t(1);
                row.heading = t(2);
                row.time = t(9);
                return row;
            });
        },
        beepAndShow(kFlightLogMessage));
}

} // namespace trelkin
