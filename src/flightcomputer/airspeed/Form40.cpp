/*
 * Converts between true and indicated airspeed for the air density given by an altitude, an
 * altimeter setting and a temperature. The constructor lays out the two speed boxes, the three
 * condition boxes in an Input frame, and two buttons. load fills the true airspeed from the
 * aircraft profile and resets the conditions and indicated airspeed. Both buttons read the
 * conditions through density() at the moment of the press, and any failure is caught and reported
 * instead of changing a box.
 */
#include "flightcomputer/airspeed/Form40.h"

#include "common/Atmosphere.h"
#include "common/ItemLine.h"
#include "common/NumberText.h"
#include "common/Settings.h"
#include "platform/AppState.h"
#include "platform/Controls.h"
#include "platform/ErrorTrap.h"
#include "platform/QtText.h"
#include "platform/Services.h"

#include <string>

namespace trelkin {

namespace {

// Start values for the condition and indicated boxes. They are used when the boxes are made and
// again each time load runs, so reopening the window discards typed conditions.
constexpr const char* kDefaultAltitude = "6500";
constexpr const char* kDefaultAltimeter = "29.92";
constexpr const char* kDefaultTemperature = "60";
constexpr const char* kDefaultIndicated = "100";

// Shared failure report for both buttons; the box the button would have written keeps its old
// text.
void reportInputError() {
    Services::messages().beep();
    Services::messages().show("Unanticipated Error Please Check Input Values");
}

} // namespace

Form40::Form40() : Form("Form40", "Indicated and True Airspeeds", 5460, 4140) {
    QWidget* c = client();
    auto* title = makeLabel(c, "Label6", "INDICATED AND TRUE AIRSPEEDS", 0, 120, clientWidthTwips(), 330);
    title->setAlignment(Qt::AlignHCenter);
    setLettering(title, "MS Sans Serif", 9.75, LetterWeight::Bold);
    setTextColor(title, QColor(0, 0, 128));

    makeLabel(c, "Label1", "True Air Speed", 240, 600, 2160, 255);
    // Before the profile is read the speed is unknown; the conditions already hold the
    // values the load step gives them, so the window can be used even without a profile.
    trueAirspeedBox_ = makeTextBox(c, "Text1", "", 240, 870, 2160, 315);
    makeLabel(c, "Label5", "Indicated Airspeed", 2880, 600, 2160, 255);
    indicatedAirspeedBox_ = makeTextBox(c, "Text5", kDefaultIndicated, 2880, 870, 2160, 315);

    auto* frame = makeFrame(c, "Frame1", "Input", 240, 1380, 4800, 1080);
    const char* captions[] = {"Altitude", "In Hg", "Temp F"};
    const char* defaults[] = {kDefaultAltitude, kDefaultAltimeter, kDefaultTemperature};
    QLineEdit** boxes[] = {&altitudeBox_, &altimeterBox_, &temperatureBox_};
    for (int i = 0; i < 3; ++i) {
        // Columns are 1560 twips apart, with lefts of 180, 1740 and 3300, each 1380 wide, leaving
        // a 180-twip gap. The boxes are Text2 to Text4 and the labels Label2 to Label4.
        const int left = 180 + i * 1560;
        makeLabel(frame, QString("Label%1").arg(i + 2), captions[i], left, 300, 1380, 255);
        *boxes[i] = makeTextBox(frame, QString("Text%1").arg(i + 2), defaults[i], left, 570, 1380, 315);
    }

    auto* indicated = makeButton(c, "Command1", "Calculate Indicated", 240, 2640, 2160, 420);
    connect(indicated, &QPushButton::clicked, this, &Form40::Command1_Click);
    auto* trueSpeed = makeButton(c, "Command2", "Calculate True", 2880, 2640, 2160, 420);
    connect(trueSpeed, &QPushButton::clicked, this, &Form40::Command2_Click);
}

void Form40::load() {
    guarded(
        [&] {
            AppState::makeProgramFolderCurrent();
            // If reading the profile throws, every setText below is skipped, so no box changes and
            // only the data-file message is shown.
            const AircraftProfile profile =
                readAircraftProfile(AppState::file(kAircraftProfileFile), ProfileItems::TextsOnly);
            trueAirspeedBox_->setText(QString::fromStdString(formatSingle(itemSingle(profile.cruiseSpeed))));
            altitudeBox_->setText(kDefaultAltitude);
            altimeterBox_->setText(kDefaultAltimeter);
            temperatureBox_->setText(kDefaultTemperature);
            indicatedAirspeedBox_->setText(kDefaultIndicated);
        },
        [](const std::exception&) {
            Services::messages().beep();
            Services::messages().show("Possible data error.  Check data file crft.dat");
        });
}

// Parses all three condition boxes on every call. A failure here, whether in parsing or in
// airDensity, ends the calling button's guarded block before its result box is written.
double Form40::density() const {
    return airDensity(parseSingle(stdtext(altitudeBox_)), parseSingle(stdtext(altimeterBox_)),
                      parseSingle(stdtext(temperatureBox_)));
}

void Form40::Command1_Click() {
    guarded(
        [&] {
            const float trueSpeed = parseSingle(stdtext(trueAirspeedBox_));
            const long long indicated = indicatedAirspeed(trueSpeed, density());
            indicatedAirspeedBox_->setText(QString::number(indicated));
        },
        [](const std::exception&) { reportInputError(); });
}

void Form40::Command2_Click() {
    guarded(
        [&] {
            const float indicated = parseSingle(stdtext(indicatedAirspeedBox_));
            const long long trueSpeed = trueAirspeed(indicated, density());
            trueAirspeedBox_->setText(QString::number(trueSpeed));
        },
        [](const std::exception&) { reportInputError(); });
}

} // namespace trelkin
