/*
 * Builds the wind chill window on a dark background. The temperature arrives from the weather
 * conversions through takeTemperature, and load sets only the wind speed. Calculate parses both
 * boxes and asks windChillF for a chill, which may be absent. It shows either the chill or the
 * temperature as typed, then rates the danger. The danger label's lettering, band colour and text
 * are reset on every click and then restyled for the freezing or great danger cases.
 */
#include "flightcomputer/weather/Form65.h"

#include "common/NumberText.h"
#include "common/WeatherConversions.h"
#include "flightcomputer/weather/WeatherMessages.h"
#include "platform/Controls.h"
#include "platform/ErrorTrap.h"
#include "platform/Palette.h"
#include "platform/QtText.h"

#include <string>

namespace trelkin {

namespace {

constexpr int kWidth = 4770;
constexpr int kHeight = 3930;

// The window is dark so that the white result and the transparent band stand out.
const QColor kBackground(0, 0, 128);

// Palette numbers: the lettering is bright white, the danger band dark grey; a danger of
// freezing is written in yellow, a great danger in light red on white.
constexpr int kLettering = 15;
constexpr int kBand = 8;
constexpr int kFreezingLettering = 14;
constexpr int kGreatDangerLettering = 12;

} // namespace

Form65::Form65() : Form("Form65", "Wind Chill Factors", kWidth, kHeight, FormStyle{.background = kBackground}) {
    QWidget* c = client();
    const int inner = clientWidthTwips() - 480;

    auto* input = makeFrame(c, "Frame1", "Input", 240, 120, inner, 1020);
    // Frame and captions take the light lettering so they read on the dark background.
    setTextColor(input, paletteColor(kLettering));
    const char* captions[] = {"Temp F", "Wnd Mph"};
    QLineEdit** boxes[] = {&temperatureBox_, &windSpeedBox_};
    // Two columns share the inner width the way the conversions window splits three.
    const int column = (inner - 240) / 2;
    for (int i = 0; i < 2; ++i) {
        const int left = 120 + i * column;
        auto* caption = makeLabel(input, QString("Label%1").arg(i + 1), captions[i], left, 300, column - 120, 255);
        setTextColor(caption, paletteColor(kLettering));
        *boxes[i] = makeTextBox(input, QString("Text%1").arg(i + 1), "", left, 570, column - 120, 315);
    }

    auto* title = makeLabel(c, "Label3", "Wind Chill", 240, 1260, inner, 300);
    title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setTextColor(title, paletteColor(kLettering));

    windChillLabel_ = makeLabel(c, "Label4", "", 240, 1560, inner, 540);
    windChillLabel_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The result is the largest lettering in the window.
    setLettering(windChillLabel_, "MS Sans Serif", 18, LetterWeight::Bold);
    setTextColor(windChillLabel_, paletteColor(kLettering));

    dangerLabel_ = makeLabel(c, "Label5", "", 240, 2160, inner, 330);
    dangerLabel_->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    setLettering(dangerLabel_, "MS Sans Serif", 8.25, LetterWeight::Bold);

    auto* calculate = makeButton(c, "Command1", "Wind Chill", 240, 2640, inner, 420);
    connect(calculate, &QPushButton::clicked, this, &Form65::Command1_Click);
}

// Setting the temperature here could overwrite a value takeTemperature has already put in the box.
void Form65::load() {
    // The temperature is always handed over by the weather conversions.
    windSpeedBox_->setText("10");
}

// Text goes in as typed; it is parsed only when Calculate is clicked.
void Form65::takeTemperature(const QString& typed) { temperatureBox_->setText(typed); }

void Form65::Command1_Click() {
    guarded(
        [&] {
            // Kept as text so a light wind shows the temperature exactly as the user wrote it.
            const std::string typed = stdtext(temperatureBox_);
            const float temperature = parseSingle(typed);
            const std::optional<long long> chill = windChillF(temperature, parseSingle(stdtext(windSpeedBox_)));
            // In a wind too light to chill, the temperature stands exactly as typed.
            windChillLabel_->setText(qtext((chill ? std::to_string(*chill) : typed) + " F"));

            // The danger is judged from the chill when there is one, otherwise from the plain
            // temperature.
            const ChillDanger danger = chillDanger(chill ? static_cast<double>(*chill) : temperature);
            // Lettering, transparency, band colour and text are reset first, so a previous
            // freezing or great danger styling does not carry over.
            setTextColor(dangerLabel_, paletteColor(kLettering));
            setTransparent(dangerLabel_);
            QPalette grey = dangerLabel_->palette();
            grey.setColor(QPalette::Window, paletteColor(kBand));
            dangerLabel_->setPalette(grey);
            dangerLabel_->setText("Little Danger for Proper Protection");
            if (danger == ChillDanger::FreezingFlesh) {
                setTextColor(dangerLabel_, paletteColor(kFreezingLettering));
                dangerLabel_->setText("Danger of Freezing Exposed Flesh");
            } else if (danger == ChillDanger::Great) {
                // Only great danger beeps.
                Services::messages().beep();
                setTextColor(dangerLabel_, paletteColor(kGreatDangerLettering));
                // Made opaque with a white background so the light red lettering has the white
                // behind it.
                dangerLabel_->setAttribute(Qt::WA_TranslucentBackground, false);
                setBackColor(dangerLabel_, paletteColor(kLettering));
                dangerLabel_->setText("* * * Great Danger * * *");
            }
        },
        weather::reportInputError);
}

} // namespace trelkin
