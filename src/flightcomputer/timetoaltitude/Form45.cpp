/*
 * Builds the time-to-altitude window. Five boxes give the two ends of a climb and one altimeter
 * setting. Clicking a .roc file shows that table in the list box, and Calculate parses the list
 * box's lines as climb points. Calculate turns both ends into rounded density altitudes, shows
 * them, and asks timeToAltitude for the average rate and the minutes. It writes "*****" into both
 * result boxes when the estimate falls outside the table or the altitudes are wrong. The menu
 * leads to the table editor.
 */
#include "flightcomputer/timetoaltitude/Form45.h"

#include "common/Atmosphere.h"
#include "common/ClimbTable.h"
#include "common/NumberText.h"
#include "flightcomputer/timetoaltitude/ClimbTableList.h"
#include "platform/AppState.h"
#include "platform/Controls.h"
#include "platform/ErrorTrap.h"
#include "platform/FileLists.h"
#include "platform/QtText.h"
#include "platform/Services.h"
#include "platform/WindowRegistry.h"

#include <QAction>

#include <string>

namespace trelkin {

namespace {

constexpr int kWidth = 8640;
constexpr int kHeight = 5760;
constexpr const char* kNoResult = "*****";

// Int(density altitude + 0.5) of one point, in the pressure-to-temperature form of the
// model. When the secant cannot take a step the first guess stands, after the message.
long long densityAltitudeFeet(float altitude, float temperature, float altimeter) {
    DensityAltitudeInput input;
    input.elevationFeet = altitude;
    input.altimeterInHg = altimeter;
    input.temperatureF = temperature;
    // DryRatio with the climb constants, not the Dry model of the surface window.
    const DensityAltitudeResult result = DensityAltitude(input, AirModel::DryRatio, kClimbConstants);
    if (result.end == IterationEnd::FlatSecant) {
        Services::messages().show(kNotConvergedMessage);
        // The first guess is rounded the same way, so 2871.5 becomes 2872.
        return intFloor(result.firstGuessFeet + 0.5);
    }
    return intFloor(result.feet + 0.5);
}

} // namespace

Form45::Form45() : Form("Form45", "Time to Altitude", kWidth, kHeight, FormStyle{.hasMenu = true}) {
    addOpeningCommand("cmrocdf", "&Create/Modify ROC Data Files", "Form44");

    QWidget* c = client();
    // Each end of the climb: a bold heading above its altitude and temperature boxes.
    auto climbEnd = [&](int firstLabel, int firstBox, const char* heading, int top, QLineEdit*& altitude,
                        QLineEdit*& temperature) {
        // From uses Label1 to Label3 and Text1 and Text2; climbEnd(4, 3, ...) gives To Label4 to
        // Label6 and Text3 and Text4.
        const auto label = [&](int offset) { return QString("Label%1").arg(firstLabel + offset); };
        const auto box = [&](int offset) { return QString("Text%1").arg(firstBox + offset); };
        setLettering(makeLabel(c, label(0), heading, 240, top, 2400, 255), "MS Sans Serif", 8.25, LetterWeight::Bold);
        makeLabel(c, label(1), "Altitude", 240, top + 300, 1200, 255);
        altitude = makeTextBox(c, box(0), "", 240, top + 570, 1200, 315);
        makeLabel(c, label(2), "Temp - F", 1560, top + 300, 1200, 255);
        temperature = makeTextBox(c, box(1), "", 1560, top + 570, 1200, 315);
    };
    climbEnd(1, 1, "From ", 120, fromAltitudeBox_, fromTemperatureBox_);
    // The To block sits 1020 twips below the From block.
    climbEnd(4, 3, "To", 1140, toAltitudeBox_, toTemperatureBox_);

    makeLabel(c, "Label7", "in Hg", 2880, 1440, 1200, 255);
    altimeterBox_ = makeTextBox(c, "Text5", "", 2880, 1710, 1200, 315);

    // The density altitudes of the two points, beside their boxes.
    makeLabel(c, "Label8", "Density Alt", 2880, 420, 1200, 255);
    // Density altitudes are labels, not boxes, so they cannot be typed over.
    fromDensityLabel_ = makeLabel(c, "Label10", "", 2880, 690, 1200, 315);
    makeLabel(c, "Label9", "Density Alt", 4200, 1440, 1200, 255);
    toDensityLabel_ = makeLabel(c, "Label11", "", 4200, 1710, 1200, 315);
    for (QLabel* d : {fromDensityLabel_, toDensityLabel_}) setTextColor(d, QColor(0, 0, 128));

    makeLabel(c, "Label12", "Time to Altitude", 240, 2280, 2400, 255);
    timeBox_ = makeTextBox(c, "Text6", "", 240, 2550, 2400, 315);
    makeLabel(c, "Label13", "Average Rate of Climb", 2880, 2280, 2520, 255);
    rateBox_ = makeTextBox(c, "Text7", "", 2880, 2550, 2520, 315);

    auto* calculate = makeButton(c, "Command1", "Calculate", 240, 3120, 2400, 480);
    connect(calculate, &QPushButton::clicked, this, &Form45::Command1_Click);

    climbFiles_ = new FileListBox(c, "File1", 5640, 120, 2760, 1920);
    climbFiles_->setPattern("*.roc");
    connect(climbFiles_, &FileListBox::clicked, this, &Form45::File1_Click);
    // The caption points at the file list until a file is clicked, then names that table.
    selectedFileLabel_ = makeLabel(c, "Label14", "<----- Select Data File", 2880, 3120, 5520, 255);
    climbTableList_ = makeListBox(c, "List1", 2880, 3420, 5520, 1500);
}

void Form45::load() {
    guarded(
        [&] {
            // The tables live in the program's folder, so that is the folder listed.
            AppState::makeProgramFolderCurrent();
            climbFiles_->setPath(qtext(AppState::programFolder().string()));
            // Defaults are a climb from 0 ft at 59 F to 3000 ft at 50 F, at 29.92 in Hg.
            fromAltitudeBox_->setText("0");
            fromTemperatureBox_->setText("59");
            toAltitudeBox_->setText("3000");
            toTemperatureBox_->setText("50");
            altimeterBox_->setText("29.92");
        },
        beepOnly);
}

void Form45::File1_Click() {
    guarded(
        [&] {
            AppState::makeProgramFolderCurrent();
            const std::string fileName = stdtext(climbFiles_->fileName());
            selectedFileLabel_->setText(qtext("Selected File " + climbTableBaseName(fileName)));
            showClimbTable(fileName, climbTableList_);
        },
        beepAndShow("Possible Data File Error"));
}

void Form45::Command1_Click() {
    guarded(
        [&] {
            // All five values are parsed before anything is shown. A parse failure that throws
            // reaches the handler with the screen unchanged.
            const float fromAltitude = parseSingle(stdtext(fromAltitudeBox_));
            const float toAltitude = parseSingle(stdtext(toAltitudeBox_));
            const float fromTemperature = parseSingle(stdtext(fromTemperatureBox_));
            const float toTemperature = parseSingle(stdtext(toTemperatureBox_));
            const float altimeter = parseSingle(stdtext(altimeterBox_));

            // Each end is computed on its own with the shared altimeter setting. Two flat secants
            // would each show the message.
            const long long fromDensityAltitude = densityAltitudeFeet(fromAltitude, fromTemperature, altimeter);
            const long long toDensityAltitude = densityAltitudeFeet(toAltitude, toTemperature, altimeter);

            // The points come from the list box, so an empty or unloaded list goes to climbPoints
            // as is. A throw here still leaves the labels unchanged.
            const std::vector<ClimbPoint> points = climbPoints(listLines(climbTableList_));

            // The density altitudes are shown even when the estimate below fails.
            fromDensityLabel_->setText(QString::number(fromDensityAltitude));
            toDensityLabel_->setText(QString::number(toDensityAltitude));

            const ClimbEstimate estimate = timeToAltitude(points, fromDensityAltitude, toDensityAltitude);
            switch (estimate.outcome) {
            case ClimbEstimate::Outcome::OutsideTable:
                // Both results are overwritten so no earlier time stays beside the new density
                // altitudes.
                Services::messages().show("Average Density Altitude Outside of Data Range; Modfiy ROC Data Table");
                rateBox_->setText(kNoResult);
                timeBox_->setText(kNoResult);
                return;
            case ClimbEstimate::Outcome::AltitudeProblem:
                Services::messages().show("Altitude Problem Check Values");
                timeBox_->setText(kNoResult);
                rateBox_->setText(kNoResult);
                return;
            case ClimbEstimate::Outcome::Done: break;
            }
            // Both are rounded before either box changes, so a failure leaves both as they were.
            const QString rate = QString::number(intFloor(estimate.rateOfClimb + 0.5)) + " fpm";
            const QString minutes = QString::number(intFloor(estimate.minutes + 0.5)) + " Minutes";
            // Rate is written before time. The order only matters to the display, since both
            // strings already exist.
            rateBox_->setText(rate);
            timeBox_->setText(minutes);
        },
        beepAndShow("An Error - Check Altitudes and Tabulated R.O.C Data"));
}

} // namespace trelkin
