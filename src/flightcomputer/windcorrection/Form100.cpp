/*
 * Builds the "Wind Correction" window and its four actions. The constructor lays out seven input
 * boxes on the left, four result boxes on the right, a compass picture with a north-south marker
 * beside it, two buttons and a stopped timer. load fills the inputs from the aircraft profile and
 * home location files. Calculate reads the inputs, solves the wind triangle, fills the result
 * boxes, draws the course and wind on the picture, shows the picture and starts the timer. The
 * timer's tick hides the picture again. "To Flight Log" sends the boxes' text as it stands, so it
 * sends whatever the result boxes hold, even from an earlier calculation.
 */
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

// The course is drawn in red, the wind in palette dark grey, on the plots' yellow.
const QColor kCourseColour = bgrColor(0x000000FF);
constexpr int kWindLinePalette = 8;
// Half the length of each line, in the picture's units (100 from top to bottom): the
// course reaches halfway to the edge, the wind a quarter.
constexpr double kCourseHalfLength = 25;
constexpr double kWindHalfLength = 12.5;

// How long the compass drawing stays up after a calculation.
constexpr int kDrawingShownMs = 5000;

// A box in one of the two columns: its number in "Text<n>", its caption and the member
// that keeps it.
struct BoxPlace {
    int number;
    const char* caption;
    // Pointer to a Form100 member, so one loop can store each new box in its own member through
    // this->*box.
    QLineEdit* Form100::*box;
};

} // namespace

Form100::Form100() : Form("Form100", "Wind Correction", 6600, 4200) {
    QWidget* c = client();
    // Both columns start at kTop and drop kPitch a row. The seventh input row starts at 120 + 6 *
    // 420 = 2640 and ends at 2955, above the buttons at 3150. The fourth output row ends at 1380 +
    // 315 = 1695, above the picture at 1920.
    constexpr int kTop = 120, kPitch = 420, kBoxHeight = 315;

    // The Text numbers are shared with the outputs list (1, 2, 3, 9), so the eleven boxes get the
    // distinct names Text1 to Text11 and the numbers run unbroken across both columns.
    const BoxPlace inputs[] = {{4, "True Air Speed", &Form100::airspeedBox_},
                               {5, "True Course", &Form100::courseBox_},
                               {6, "Variation", &Form100::variationBox_},
                               {7, "Wind Speed", &Form100::windSpeedBox_},
                               {8, "Wind Direction", &Form100::windDirectionBox_},
                               {10, "Distance", &Form100::distanceBox_},
                               {11, "Leg No.", &Form100::legBox_}};
    int top = kTop;
    for (const BoxPlace& b : inputs) {
        const QString name = QString("Text%1").arg(b.number);
        // Each caption is named "Caption_" plus its box's name and sits 45 lower than the box, to
        // line up with the box's text.
        makeLabel(c, "Caption_" + name, b.caption, 120, top + 45, 1600, 255);
        this->*b.box = makeTextBox(c, name, "", 1740, top, 1000, kBoxHeight);
        top += kPitch;
    }

    const BoxPlace outputs[] = {{1, "Wind Correction Angle", &Form100::correctionBox_},
                                {2, "Magnetic Heading", &Form100::headingBox_},
                                {3, "Ground Speed", &Form100::groundSpeedBox_},
                                {9, "Time", &Form100::timeBox_}};
    top = kTop;
    for (const BoxPlace& b : outputs) {
        const QString name = QString("Text%1").arg(b.number);
        makeLabel(c, "Caption_" + name, b.caption, 3000, top + 45, 2000, 255);
        this->*b.box = makeTextBox(c, name, "", 5040, top, 1000, kBoxHeight);
        top += kPitch;
    }

    // The picture sits in the output column below the fourth result row. Its fore colour (red) is
    // the colour of the course line, which is drawn without a colour of its own.
    compassPicture_ = new PictureBox(c, "Picture1", 3000, 1920, 2772, 1332);
    compassPicture_->setBackColor(bgrColor(kPlotYellow));
    compassPicture_->setForeColor(kCourseColour);
    compassPicture_->setDrawWidth(5);
    // The north-south reference beside the picture.
    northLabel_ = makeLabel(c, "Label14", "N", 5910, 1800, 240, 255);
    northSouthLine_ = new LineControl(c, 6000, 2070, 6000, 3090, Qt::black);
    northSouthLine_->setObjectName("Line4");
    southLabel_ = makeLabel(c, "Label15", "S", 5925, 3120, 240, 255);

    auto* command1 = makeButton(c, "Command1", "Calculate", 120, 3150, 1300, 420);
    connect(command1, &QPushButton::clicked, this, &Form100::Command1_Click);
    auto* command2 = makeButton(c, "Command2", "To Flight Log", 1500, 3150, 1300, 420);
    connect(command2, &QPushButton::clicked, this, &Form100::Command2_Click);

    // The timer is created stopped, so the drawing appears only after a successful Calculate.
    drawingTimer_ = new Timer(this, "Timer1", kDrawingShownMs, Timer::Starts::Stopped);
    connect(drawingTimer_, &Timer::tick, this, &Form100::Timer1_Timer);
}

// The picture, the line and both letters always change visibility together: load hides them,
// Command1_Click shows them and Timer1_Timer hides them.
void Form100::showDrawing(bool visible) {
    compassPicture_->setVisible(visible);
    northSouthLine_->setVisible(visible);
    northLabel_->setVisible(visible);
    southLabel_->setVisible(visible);
}

void Form100::load() {
    AppState::makeProgramFolderCurrent();
    showDrawing(false);
    legBox_->setText("1");
    // Both files are read before any box is filled, so a failed read leaves every box except the
    // leg number as it was. The course ("270") and distance ("100") defaults come from no file.
    guarded(
        [&] {
            const AircraftProfile profile = readAircraftProfile(AppState::file(kAircraftProfileFile));
            const HomeLocation home =
                readHomeLocation(AppState::file(kHomeLocationFile), HomeLocation::throughHomePosition);
            airspeedBox_->setText(qtext(formatSingle(itemSingle(profile.cruiseSpeed))));
            courseBox_->setText("270");
            variationBox_->setText(qtext(profile.magneticVariation));
            // The home wind is in knots; in statute mode it becomes miles per hour once,
            // here, and whatever is typed into the box later is taken as it stands.
            const double wind =
                windSpeedIn(profile.distanceUnit(), static_cast<double>(itemSingle(home.defaultWindSpeed)));
            // Rounds half up: a converted 12.5 shows as 13 and 12.4 as 12.
            windSpeedBox_->setText(qtext(std::to_string(intFloor(wind + 0.5))));
            windDirectionBox_->setText(qtext(formatSingle(itemSingle(home.defaultWindDirection))));
            distanceBox_->setText("100");
        },
        beepAndShow(kLoadMessage));
}

void Form100::setSquareScale() {
    // With an image of 200 by 96 pixels, across is 208.33, so x runs from -54.17 to 154.17 and
    // (50, 50) stays the centre.
    const QImage image = compassPicture_->image();
    const double across = 100.0 * image.width() / image.height();
    compassPicture_->setScale(50 - across / 2, 0, 50 + across / 2, 100);
}

void Form100::Command1_Click() {
    WaitCursor hourglass;
    guarded(
        [&] {
            // The old lines are cleared before the inputs are parsed, so a failed calculation
            // leaves the picture blank while the result boxes keep their values.
            compassPicture_->cls();
            const float airspeed = parseSingle(stdtext(airspeedBox_));
            const float course = parseSingle(stdtext(courseBox_));
            const float windSpeed = parseSingle(stdtext(windSpeedBox_));
            const float windDirection = parseSingle(stdtext(windDirectionBox_));
            const float distance = parseSingle(stdtext(distanceBox_));
            // The variation is passed to magneticHeadingText as typed, not parsed here.
            const std::string variation = stdtext(variationBox_);

            // Every result is worked out before any box changes, so a failure leaves the
            // previous results standing.
            const WindSolution wind = windTriangle(airspeed, course, windSpeed, windDirection, distance, shortPi);
            const std::string heading = magneticHeadingText(course, variation, wind.correctionAngle);
            // The angle is shown with the opposite sign and rounded half up: 7.4 gives -7, and
            // -7.6 gives -floor(-7.1) = 8.
            const long long correction = -intFloor(wind.correctionAngle + 0.5);
            const long long groundSpeed = intFloor(wind.groundSpeed + 0.5);
            const long long minutes = intFloor(wind.legMinutes + 0.5);

            correctionBox_->setText(qtext(std::to_string(correction)));
            groundSpeedBox_->setText(qtext(std::to_string(groundSpeed)));
            headingBox_->setText(qtext(heading));
            timeBox_->setText(qtext(std::to_string(minutes)));

            // The scale is set again before each drawing, from the image's current size.
            setSquareScale();
            const CompassSegment courseLine = compassLine(course, kCourseHalfLength);
            compassPicture_->line(courseLine.x1, courseLine.y1, courseLine.x2, courseLine.y2);
            const CompassSegment windLine = compassLine(windDirection, kWindHalfLength);
            // The wind line takes its own palette colour. The course line above uses the picture's
            // fore colour.
            compassPicture_->line(windLine.x1, windLine.y1, windLine.x2, windLine.y2, paletteColor(kWindLinePalette));

            showDrawing(true);
            // Enabling restarts the period, so a second calculation within the five
            // seconds shows its own drawing for the full time.
            drawingTimer_->setEnabled(true);
        },
        beepAndShow(kCalculateMessage));
}

void Form100::Timer1_Timer() {
    // Disabling the timer makes it fire once per calculation. Any error while hiding the drawing
    // is swallowed.
    silently([&] {
        showDrawing(false);
        drawingTimer_->setEnabled(false);
    });
}

void Form100::Command2_Click() {
    WaitCursor hourglass;
    guarded(
        [&] {
            // The callback builds the row from the leg number that sendLegToFlightLog gives it:
            // leg 3 gives "Pt 3" to "Pt 4". Every other field is the box text as it stands, with
            // nothing recalculated.
            flightlog::sendLegToFlightLog(legBox_, flightlog::TotalsStyle::TotalDistance, [&](int leg) {
                flightlog::FlightLogRow row;
                row.from = "Pt " + std::to_string(leg);
                row.to = "Pt " + std::to_string(leg + 1);
                row.trueCourse = stdtext(courseBox_);
                row.distance = stdtext(distanceBox_);
                row.variation = stdtext(variationBox_);
                row.airspeed = stdtext(airspeedBox_);
                row.windDirection = stdtext(windDirectionBox_);
                row.windSpeed = stdtext(windSpeedBox_);
                row.groundSpeed = stdtext(groundSpeedBox_);
                row.windCorrection = stdtext(correctionBox_);
                row.heading = stdtext(headingBox_);
                row.time = stdtext(timeBox_);
                return row;
            });
        },
        beepAndShow(kFlightLogMessage));
}

} // namespace trelkin
