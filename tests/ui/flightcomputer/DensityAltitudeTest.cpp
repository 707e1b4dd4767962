/*
 * Drives the density altitude window (Form30) as a user would: boxes are typed into, Command1 is
 * clicked, and the Label5 text and the one visible picture of four are checked. The fixture passes
 * Form30 to ProgramFixture, and SetUp starts the program and shows that window before each test,
 * so every test begins from the window's load-time defaults. Steps within one test share the
 * window, so each result and picture carries over into the next calculation. A free helper
 * searches for an elevation whose single-precision result is exactly 5000, to probe the lowest
 * band's edge.
 */
#include "common/Atmosphere.h"
#include "common/NumberText.h"
#include "platform/Controls.h"
#include "platform/Timer.h"
#include "platform/Twips.h"
#include "support/ProgramFixture.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

namespace trelkin::testing {
namespace {

class DensityAltitudeTest : public ProgramFixture {
protected:
    DensityAltitudeTest() : ProgramFixture("Form30") {}
    void SetUp() override {
        ProgramFixture::SetUp();
        start();
        windows().show("Form30");
    }
    // Returned as std::string so the tests can compare it with plain literals; at open the label
    // is empty.
    std::string result() { return control<QLabel>("Form30", "Label5")->text().toStdString(); }
    void calculate() { control<QPushButton>("Form30", "Command1")->click(); }
    // The picture in the lower right that is showing; "" when none or more than one.
    std::string shownPicture() {
        // Visibility is judged with isVisibleTo the Form30 window, so each picture's own hidden
        // state counts, whether or not the window itself is on screen.
        std::string shown;
        for (const char* name : {"Image5", "Image1", "Image3", "Image4"}) {
            if (!control<QWidget>("Form30", name)->isVisibleTo(windows().find("Form30"))) continue;
            // A second visible picture ends the search with "", so two pictures showing at once
            // never pass as one band: Image1 and Image3 both visible give "".
            if (!shown.empty()) return "";
            shown = name;
        }
        return shown;
    }
};

TEST_F(DensityAltitudeTest, OpensWithItsDefaultsAndTheWaitingPicture) {
    EXPECT_EQ(windows().find("Form30")->windowTitle(), "Density Altitude");
    EXPECT_EQ(box("Text1")->text(), "6500");
    EXPECT_EQ(box("Text2")->text(), "29.92");
    EXPECT_EQ(box("Text3")->text(), "35");
    EXPECT_EQ(box("Text4")->text(), "30");
    EXPECT_EQ(shownPicture(), "Image5");
    EXPECT_EQ(result(), "");
    // Timer1 runs from the moment the window opens; its 100 ms interval is the tick the aeroplane
    // test advances by.
    auto* timer = control<Timer>("Form30", "Timer1");
    EXPECT_TRUE(timer->running());
    EXPECT_EQ(timer->interval(), 100);
    // Every band has a picture of its own.
    const QImage low = control<ImageBox>("Form30", "Image1")->picture();
    EXPECT_FALSE(low.isNull());
    // Only Image1 against Image3 and Image3 against Image4 are compared.
    EXPECT_NE(low, control<ImageBox>("Form30", "Image3")->picture());
    EXPECT_NE(control<ImageBox>("Form30", "Image3")->picture(), control<ImageBox>("Form30", "Image4")->picture());
}

TEST_F(DensityAltitudeTest, ResultsAndTheirBandPictures) {
    struct Step {
        const char* elevation;
        const char* humidity;
        const char* shown;
        const char* picture;
    };
    // In this order: each step starts from what the previous one left.
    const Step steps[] = {
        {"6500", "30", " * 6479 * ", "Image3"},
        {"6500", "0", " * 6447 * ", "Image3"},
        {"9000", "30", " * 9563 * ", "Image4"},
        {"2000", "30", " * 896 * ", "Image1"}, // straight from above 8000 to below 5000
        {"7600", "30", " * 7838 * ", "Image3"},
    };
    // Each result falls in one band. 6479 and 7838 lie between 5000 and 8000 and show Image3, 9563
    // lies above 8000 and shows Image4, and 896 lies below 5000 and shows Image1. Humidity 0
    // instead of 30 lowers 6479 to 6447 without leaving the band.
    for (const Step& s : steps) {
        box("Text1")->setText(s.elevation);
        box("Text4")->setText(s.humidity);
        calculate();
        EXPECT_EQ(result(), s.shown) << s.elevation;
        EXPECT_EQ(shownPicture(), s.picture) << s.elevation;
    }
    // Checked once after all five steps: none of the calculations may raise a message or beep.
    EXPECT_TRUE(messages->messages.empty());
    EXPECT_EQ(messages->beeps, 0);
}

// An elevation text for which the window's default conditions give a density altitude of
// exactly 5000 ft in single precision.
std::optional<std::string> elevationForExactly5000() {
    const auto densityAltitude = [](float elevation) {
        // Holds pressure, temperature and humidity at the window's default texts, each read by
        // parseSingle; humidity 30 becomes 0.3 through the multiplication by 0.01.
        const DensityAltitudeInput input{elevation, parseSingle("29.92"), parseSingle("35"), parseSingle("30") * 0.01};
        return DensityAltitude(input, AirModel::Humid, kDensityAltitudeConstants).feet;
    };
    // Bisection that assumes the result rises with elevation. Sixty halvings of the 2000 ft span
    // leave low and high on neighbouring floats, since float spacing near 5000 is about 0.0005 ft,
    // and low stays on the side below 5000.
    float low = 4000, high = 6000;
    for (int i = 0; i < 60; ++i) {
        const float middle = (low + high) / 2;
        (densityAltitude(middle) < 5000 ? low : high) = middle;
    }
    float e = low;
    // The crossing is pinned only to within rounding of the result, so the scan starts 16 floats
    // below low and then walks upward through 32 floats.
    for (int i = 0; i < 16; ++i) e = std::nextafter(e, 0.0f);
    for (int i = 0; i < 32; ++i, e = std::nextafter(e, 10000.0f)) {
        // The result is narrowed to float before comparing, so any value that rounds to 5000.0f
        // counts as exact.
        if (static_cast<float>(densityAltitude(e)) == 5000.0f) {
            char text[32];
            // %.9g prints enough significant digits for any float to read back as the same float,
            // so the box receives exactly the value found.
            std::snprintf(text, sizeof text, "%.9g", static_cast<double>(e));
            return text;
        }
    }
    // If no float in the scanned range gives 5000, the test stops at its ASSERT instead of typing
    // a guess.
    return std::nullopt;
}

TEST_F(DensityAltitudeTest, ExactlyFiveThousandFeetShowsTheLowestBand) {
    const auto elevation = elevationForExactly5000();
    ASSERT_TRUE(elevation.has_value());
    // Starting from 9000 puts Image4 up, so seeing Image1 afterwards shows the band is chosen
    // afresh, and that 5000 itself belongs to the lowest band, not the middle one.
    box("Text1")->setText("9000");
    calculate();
    ASSERT_EQ(shownPicture(), "Image4");
    box("Text1")->setText(QString::fromStdString(*elevation));
    calculate();
    EXPECT_EQ(result(), " * 5000 * ");
    EXPECT_EQ(shownPicture(), "Image1");
}

TEST_F(DensityAltitudeTest, InputThatDoesNotComputeKeepsTheLastResult) {
    // A first calculation with the defaults sets the result and the picture that every failing
    // input below must leave untouched.
    calculate();
    ASSERT_EQ(result(), " * 6479 * ");
    for (auto [name, text] : {std::pair{"Text1", "6500 ft"},
                              {"Text1", ""},
                              {"Text2", "x"},
                              {"Text4", "30%"},
                              {"Text1", "200000"}}) { // the last one lies above the standard atmosphere
        // The three edited boxes are reset each round so only the box under test holds a bad
        // value; Text3 keeps its default throughout.
        box("Text1")->setText("6500");
        box("Text2")->setText("29.92");
        box("Text4")->setText("30");
        box(name)->setText(text);
        // Cleared before each press so the counts belong to this press alone: one beep and one
        // untitled message.
        clearMessages();
        calculate();
        EXPECT_EQ(messages->beeps, 1) << name << " " << text;
        ASSERT_EQ(messages->messages.size(), 1u);
        EXPECT_EQ(messages->messages[0].text, "Unanticipated Error Check Input Numbers");
        EXPECT_TRUE(messages->messages[0].style.title.isEmpty());
        EXPECT_EQ(result(), " * 6479 * ");
        EXPECT_EQ(shownPicture(), "Image3");
    }
}

TEST_F(DensityAltitudeTest, TheAeroplaneDriftsByRandomStepsAndStartsOver) {
    // The fixture's random source repeats 0.25, 0.75, 0.5: three ticks move 150 twips
    // across and 150 down.
    auto* plane = control<QWidget>("Form30", "Image2");
    EXPECT_EQ(plane->pos(), QPoint(px(2000), px(2200)));
    // Each tick draws two values, across first and down second, and moves by that fraction of 100
    // twips. Tick one draws 0.25 and 0.75, so 2000 and 2200 become 2025 and 2275.
    timers->advance(100);
    EXPECT_EQ(plane->pos(), QPoint(px(2025), px(2275)));
    timers->advance(100);
    EXPECT_EQ(plane->pos(), QPoint(px(2075), px(2300)));

    // 66 ticks in: 5300 across, and down no further than the window's height.
    timers->advance(64 * 100);
    // 66 ticks are 22 rounds of 150 twips: 2000 + 3300 = 5300 across, while down would reach 5500
    // and is held at 5415.
    EXPECT_EQ(plane->pos(), QPoint(px(5300), px(5415)));
    // 110 ticks: 7475 across; the next step passes 7500 and starts over at (2000, 2200).
    timers->advance(44 * 100);
    // 110 ticks are 36 rounds plus two ticks, 5400 + 75, giving 7475; the next tick adds 75 and
    // would reach 7550.
    EXPECT_EQ(plane->pos(), QPoint(px(7475), px(5415)));
    timers->advance(100);
    EXPECT_EQ(plane->pos(), QPoint(px(2000), px(2200)));
    EXPECT_EQ(messages->beeps, 0);
}

TEST_F(DensityAltitudeTest, TheAirportLookupsElevationReplacesTheDefault) {
    windows().close("Form30");
    settle();
    // The lookup writes the box of the closed window, then shows it: the load step runs first.
    control<QLineEdit>("Form30", "Text1")->setText("4740");
    windows().show("Form30");
    // The written elevation survives the load while the other boxes, such as Text3, still get
    // their defaults and the waiting picture shows.
    EXPECT_EQ(box("Text1")->text(), "4740");
    EXPECT_EQ(box("Text3")->text(), "35");
    EXPECT_EQ(shownPicture(), "Image5");
}

TEST_F(DensityAltitudeTest, WxConversionsOpenTheWeatherConversions) {
    auto* item = windows().find("Form30")->findChild<QAction*>("WXcnvs");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), "&Wx Conversions");
    // Enabled exactly when Form64 is registered; the test accepts either case and opens the window
    // only when it can.
    EXPECT_EQ(item->isEnabled(), windows().isRegistered("Form64"));
    if (item->isEnabled()) {
        item->trigger();
        EXPECT_TRUE(windows().isOpen("Form64"));
    }
}

} // namespace
} // namespace trelkin::testing
