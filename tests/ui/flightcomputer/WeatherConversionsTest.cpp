/*
 * Exercises the Weather Conversions window (Form64) and the Wind Chill Factors window (Form65) it
 * opens. The tests type into boxes, press buttons and read the labels back. The fixture starts the
 * program and shows Form64 before each test, and output() joins Label4 and Label5 so a title and
 * its value are checked together. Input that fails must beep once, show a titled message and leave
 * the last result on screen. Wind chill cases check both the text and the palette of the danger
 * band.
 */
#include "platform/Palette.h"
#include "support/ProgramFixture.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace trelkin::testing {
namespace {

class WeatherConversionsTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        start();
        windows().show("Form64");
    }
    QLabel* label(const char* form, const char* name) { return control<QLabel>(form, name); }
    // The two labels are joined with " | " so one comparison covers both; the defaults give
    // "Weather | Conversions".
    QString output() { return label("Form64", "Label4")->text() + " | " + label("Form64", "Label5")->text(); }
};

TEST_F(WeatherConversionsTest, TheThreeConversionsWithWhatTheyRead) {
    EXPECT_EQ(windows().find("Form64")->windowTitle(), "Weather Conversions");
    EXPECT_EQ(output(), "Weather | Conversions");
    struct Case {
        const char* temperature;
        const char* dewPoint;
        const char* humidity;
        const char* button;
        const char* shown;
    };
    const Case cases[] = {
        {"59", "32", "20", "Command5", "Culumus Base | 5994 feet AGL"},
        {"59", "32", "20", "Command2", "Relative Humidity | 36 %"},
        {"59", "32", "20", "Command3", "Dew Point (F) | 18 F"},
        {"50", "50", "x", "Command5", "Culumus Base | 0 feet AGL"}, // the humidity box is not read
        {"50", "50", "x", "Command2", "Relative Humidity | 100 %"},
        {"59", "70", "100", "Command2", "Relative Humidity | 147 %"}, // shown as it comes out
        {" 59", "x", "100", "Command3", "Dew Point (F) | 59 F"},      // nor is the dew point box here
    };
    // Every box is set before every press, so each case stands alone. The case notes mark which
    // boxes a button ignores: a non-number there does not stop it.
    for (const Case& c : cases) {
        box("Form64", "Text1")->setText(c.temperature);
        box("Form64", "Text2")->setText(c.dewPoint);
        box("Form64", "Text3")->setText(c.humidity);
        press("Form64", c.button);
        EXPECT_EQ(output(), c.shown) << c.button;
    }
    // None of these inputs raise a message or a beep.
    EXPECT_TRUE(messages->messages.empty());
    EXPECT_EQ(messages->beeps, 0);
}

TEST_F(WeatherConversionsTest, InputThatDoesNotConvertKeepsTheLastResult) {
    // The defaults give 36 %, the result every failing case must leave in place.
    press("Form64", "Command2");
    ASSERT_EQ(output(), "Relative Humidity | 36 %");
    struct Case {
        const char* box;
        const char* text;
        const char* button;
    };
    const Case cases[] = {
        {"Text2", "60", "Command5"}, // a dew point above the temperature
        {"Text3", "101", "Command3"},  {"Text3", "-1", "Command3"},
        {"Text3", "0", "Command3"},    // bone-dry air has no dew point
        {"Text1", "59 F", "Command2"}, // no unit word here
        {"Text1", "", "Command5"},     {"Text2", "1e39", "Command2"},
    };
    // Each case starts from the three good defaults and spoils one box, so the failure comes from
    // that value alone. clearMessages() runs before the press so only that press's beep is
    // counted.
    for (const Case& c : cases) {
        box("Form64", "Text1")->setText("59");
        box("Form64", "Text2")->setText("32");
        box("Form64", "Text3")->setText("20");
        box("Form64", c.box)->setText(c.text);
        clearMessages();
        press("Form64", c.button);
        // Although the trace is set after the press, it still labels every expectation that
        // follows in this iteration.
        SCOPED_TRACE(std::string(c.box) + " = " + c.text);
        EXPECT_EQ(messages->beeps, 1);
        ASSERT_EQ(messages->messages.size(), 1u);
        EXPECT_EQ(messages->messages[0].text, "Possible Input Error");
        EXPECT_EQ(messages->messages[0].style.title, "Trelkin+");
        EXPECT_EQ(output(), "Relative Humidity | 36 %");
    }
}

TEST_F(WeatherConversionsTest, WindChillTakesTheTemperatureEachTimeAndKeepsItsWind) {
    ASSERT_FALSE(windows().isOpen("Form65"));
    // The leading space and the decimal are kept in the copy, showing that Form65 gets the box
    // text unchanged.
    box("Form64", "Text1")->setText(" 59.0");
    press("Form64", "Command1");
    ASSERT_TRUE(windows().isOpen("Form65"));
    EXPECT_TRUE(windows().find("Form65")->isVisible());
    EXPECT_EQ(windows().find("Form65")->windowTitle(), "Wind Chill Factors");
    EXPECT_EQ(box("Form65", "Text1")->text(), " 59.0") << "as typed, after the load step";
    EXPECT_EQ(box("Form65", "Text2")->text(), "10");
    EXPECT_EQ(label("Form65", "Label3")->text(), "Wind Chill");
    EXPECT_EQ(label("Form65", "Label4")->text(), "");

    // A wind typed on Form65 survives a second Command1 on Form64, which copies only the
    // temperature.
    box("Form65", "Text2")->setText("20");
    box("Form64", "Text1")->setText("0");
    press("Form64", "Command1");
    EXPECT_EQ(box("Form65", "Text1")->text(), "0");
    EXPECT_EQ(box("Form65", "Text2")->text(), "20");
    press("Form65", "Command1");
    EXPECT_EQ(label("Form65", "Label4")->text(), "-39 F");

    // Closed and opened again, it starts over with its own wind.
    windows().close("Form65");
    settle();
    // After closing, a fresh Form65 is loaded: the wind goes back to 10 and the result label is
    // empty again.
    press("Form64", "Command1");
    EXPECT_EQ(box("Form65", "Text2")->text(), "10");
    EXPECT_EQ(label("Form65", "Label4")->text(), "");
}

TEST_F(WeatherConversionsTest, WindChillAndItsDangerBand) {
    press("Form64", "Command1");
    struct Case {
        const char* temperature;
        const char* wind;
        const char* chill;
        const char* band;
        int color;   // palette colour of the band's text
        bool opaque; // white background
    };
    // In this order: each band follows one that coloured the label differently.
    const Case cases[] = {
        {"59", "10", "52 F", "Little Danger for Proper Protection", 15, false},
        {"0", "20", "-39 F", "Danger of Freezing Exposed Flesh", 14, false},
        {"-30", "40", "-100 F", "* * * Great Danger * * *", 12, true},
        {"10", "60", "-39 F", "Danger of Freezing Exposed Flesh", 14, false},
        {"59", "10", "52 F", "Little Danger for Proper Protection", 15, false},
        {"-80", "4", "-80 F", "* * * Great Danger * * *", 12, true}, // too calm: the temperature stands
        {"-30.0", "4.9", "-30.0 F", "Danger of Freezing Exposed Flesh", 14, false},
        {"-72", "0", "-72 F", "Danger of Freezing Exposed Flesh", 14, false},
    };
    auto* band = label("Form65", "Label5");
    // One band label is reused across cases, so a colour left over from the previous case would
    // show up as a failure. -72 with no wind gets the freezing band while -80 gets great danger,
    // so that band starts below -72.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.temperature) + " F, " + c.wind + " mph");
        box("Form65", "Text1")->setText(c.temperature);
        box("Form65", "Text2")->setText(c.wind);
        clearMessages();
        press("Form65", "Command1");
        EXPECT_EQ(label("Form65", "Label4")->text(), c.chill);
        EXPECT_EQ(band->text(), c.band);
        EXPECT_EQ(band->palette().color(QPalette::WindowText), paletteColor(c.color));
        EXPECT_EQ(band->autoFillBackground(), c.opaque);
        // The background palette is checked even when autofill is off: index 8 for a see-through
        // band, 15 for an opaque one.
        EXPECT_EQ(band->palette().color(QPalette::Window), paletteColor(c.opaque ? 15 : 8));
        EXPECT_EQ(messages->beeps, c.opaque ? 1 : 0);
        EXPECT_TRUE(messages->messages.empty());
    }
}

TEST_F(WeatherConversionsTest, WindChillOfInputThatDoesNotConvert) {
    press("Form64", "Command1");
    press("Form65", "Command1");
    ASSERT_EQ(label("Form65", "Label4")->text(), "52 F");
    // Each pair spoils one box: a negative wind, a unit word, an empty temperature, or 1e30. Every
    // one beeps once with the input-error message and leaves 52 F and its band in place.
    for (auto [temperature, wind] : {std::pair{"59", "-1"}, {"59", "10 mph"}, {"", "10"}, {"1e30", "10"}}) {
        box("Form65", "Text1")->setText(temperature);
        box("Form65", "Text2")->setText(wind);
        clearMessages();
        press("Form65", "Command1");
        SCOPED_TRACE(std::string(temperature) + " F, " + wind + " mph");
        EXPECT_EQ(messages->beeps, 1);
        EXPECT_EQ(messages->texts(), QStringList{"Possible Input Error"});
        EXPECT_EQ(label("Form65", "Label4")->text(), "52 F");
        EXPECT_EQ(label("Form65", "Label5")->text(), "Little Danger for Proper Protection");
    }
}

TEST_F(WeatherConversionsTest, TheKeysMenuOpensEachKeyOnceItIsBuilt) {
    const std::pair<const char*, const char*> entries[] = {
        {"MKs", "Form66"}, {"tafkeys", "Form68"}, {"abbfgt", "Form67"}};
    for (const auto& [name, window] : entries) {
        auto* item = windows().find("Form64")->findChild<QAction*>(name);
        ASSERT_NE(item, nullptr) << name;
        // An entry is enabled exactly when its window is registered, so only the entries that can
        // open are triggered.
        EXPECT_EQ(item->isEnabled(), windows().isRegistered(window)) << name;
        if (!item->isEnabled()) continue;
        item->trigger();
        EXPECT_TRUE(windows().isOpen(window)) << name;
    }
}

} // namespace
} // namespace trelkin::testing
