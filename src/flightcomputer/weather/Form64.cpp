/*
 * Builds the weather conversions window. Three boxes take a temperature, a dew point and a
 * relative humidity. Each of three buttons reads two of those boxes, calls one conversion and
 * shows a caption and a value in the output frame through showResult. Input failures go to
 * weather::reportInputError. The wind chill button hands the typed temperature to the wind chill
 * window and shows that window. The menu opens the METAR and TAF key windows.
 */
#include "flightcomputer/weather/Form64.h"

#include "common/NumberText.h"
#include "common/WeatherConversions.h"
#include "flightcomputer/weather/Form65.h"
#include "flightcomputer/weather/WeatherMessages.h"
#include "platform/Controls.h"
#include "platform/ErrorTrap.h"
#include "platform/QtText.h"
#include "platform/WindowRegistry.h"

#include <QAction>

#include <string>

namespace trelkin {

namespace {

constexpr int kWidth = 5460;
constexpr int kHeight = 4950;

// Parses the box's text. A parse that throws reaches the guarded handler.
float boxValue(const QLineEdit* box) { return parseSingle(stdtext(box)); }

} // namespace

Form64::Form64() : Form("Form64", "Weather Conversions", kWidth, kHeight, FormStyle{.hasMenu = true}) {
    // The keys are reference windows of their own; each entry acts at once.
    addOpeningCommand("MKs", "METAR Keys", "Form66");
    addOpeningCommand("tafkeys", "TAF Keys", "Form68");
    addOpeningCommand("abbfgt", "TAF/METAR Abbreviations", "Form67");

    QWidget* c = client();
    // inner leaves a 240 twip margin on each side of the client area.
    const int inner = clientWidthTwips() - 480;

    auto* input = makeFrame(c, "Frame1", "Input", 240, 120, inner, 1020);
    const char* captions[] = {"Temp - F", "Dew Pt - F", "RH %"};
    // Pointers to the members, so the loop assigns each field in turn.
    QLineEdit** boxes[] = {&temperatureBox_, &dewPointBox_, &humidityBox_};
    // For an inner width of 4800, column is 1520: boxes at 120, 1640 and 3160, each 1400 wide.
    const int column = (inner - 240) / 3;
    for (int i = 0; i < 3; ++i) {
        const int left = 120 + i * column;
        makeLabel(input, QString("Label%1").arg(i + 1), captions[i], left, 300, column - 120, 255);
        *boxes[i] = makeTextBox(input, QString("Text%1").arg(i + 1), "", left, 570, column - 120, 315);
    }

    auto* cloudBase = makeButton(c, "Command5", "Cumulus Cloud Base (Temp/Dew Pt)", 240, 1260, inner, 420);
    connect(cloudBase, &QPushButton::clicked, this, &Form64::Command5_Click);
    // Two half-width buttons with a 120 gap: the second starts at 240 + half + 120.
    const int half = (inner - 120) / 2;
    auto* humidity = makeButton(c, "Command2", "Temp/Dew Pt ---> RH", 240, 1800, half, 420);
    connect(humidity, &QPushButton::clicked, this, &Form64::Command2_Click);
    auto* dewPoint = makeButton(c, "Command3", "RH/Temp ---> Dew Pt", 360 + half, 1800, half, 420);
    connect(dewPoint, &QPushButton::clicked, this, &Form64::Command3_Click);

    auto* output = makeFrame(c, "Frame2", "Output", 240, 2340, inner, 1020);
    quantityLabel_ = makeLabel(output, "Label4", "", 120, 270, inner - 240, 300);
    valueLabel_ = makeLabel(output, "Label5", "", 120, 600, inner - 240, 330);
    for (QLabel* label : {quantityLabel_, valueLabel_}) label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setLettering(valueLabel_, "MS Sans Serif", 9.75, LetterWeight::Bold);
    setTextColor(valueLabel_, QColor(0, 0, 128));

    auto* windChill = makeButton(c, "Command1", "Wind Chill", 240, 3480, inner, 420);
    connect(windChill, &QPushButton::clicked, this, &Form64::Command1_Click);
}

void Form64::load() {
    temperatureBox_->setText("59");
    dewPointBox_->setText("32");
    humidityBox_->setText("20");
    // Placeholder captions until a first result is shown.
    quantityLabel_->setText("Weather");
    valueLabel_->setText("Conversions");
}

// Caption and value are always set together so they never disagree.
void Form64::showResult(const char* quantity, const std::string& value) {
    quantityLabel_->setText(quantity);
    valueLabel_->setText(qtext(value));
}

void Form64::Command5_Click() {
    guarded(
        [&] {
            // Uses temperature and dew point only; the humidity box is not read.
            const long long base = cumulusBaseFeet(boxValue(temperatureBox_), boxValue(dewPointBox_));
            // "Culumus" is how the window has always spelled it.
            showResult("Culumus Base", std::to_string(base) + " feet AGL");
        },
        weather::reportInputError);
}

void Form64::Command2_Click() {
    guarded(
        [&] {
            const long long humidity = relativeHumidityPercent(boxValue(temperatureBox_), boxValue(dewPointBox_));
            showResult("Relative Humidity", std::to_string(humidity) + " %");
        },
        weather::reportInputError);
}

void Form64::Command3_Click() {
    guarded(
        [&] {
            // Uses temperature and humidity; the result goes to the output frame, not into the dew
            // point box.
            const long long dewPoint = dewPointF(boxValue(temperatureBox_), boxValue(humidityBox_));
            showResult("Dew Point (F)", std::to_string(dewPoint) + " F");
        },
        weather::reportInputError);
}

void Form64::Command1_Click() {
    // The temperature goes over as typed; the wind chill window reads it when asked.
    // Handing it over creates that window first when it is not open.
    silently([&] {
        // When the registry returns something other than a Form65, the cast gives null and nothing
        // is handed over or shown.
        if (auto* windChill = qobject_cast<Form65*>(windows().get("Form65"))) {
            // Passed as text, unparsed, so a bad temperature is reported only when the wind chill
            // is calculated.
            windChill->takeTemperature(temperatureBox_->text());
            windows().show("Form65");
        }
    });
}

} // namespace trelkin
