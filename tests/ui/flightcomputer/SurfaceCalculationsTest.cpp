/*
 * Tests the airport surface calculations window (Form38). Other windows reach it by writing its
 * title label, elevation box and runway box and then showing it, and handOff repeats those steps.
 * Command1 computes a density altitude into Text4 from Text1 to Text3. Command2 reads runway, wind
 * direction and wind speed, rewrites them in Text5 to Text7 and puts the crosswind into Text8.
 * SetUp only starts the program, so each test decides when the window first opens; crosswindBoxes
 * gathers the four crosswind boxes for one comparison.
 */
#include "support/ProgramFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <array>
#include <string>
#include <vector>

namespace trelkin::testing {
namespace {

class SurfaceCalculationsTest : public ProgramFixture {
protected:
    SurfaceCalculationsTest() : ProgramFixture("Form38") {}
    void SetUp() override {
        ProgramFixture::SetUp();
        start();
    }
    // A list line's hand-off: title, elevation and runway written, then the window shown.
    void handOff(const char* title, const char* elevation, const char* runway) {
        // All three writes happen before show; the first test shows they survive opening,
        // alongside the load defaults in the other boxes.
        control<QLabel>("Form38", "Label3")->setText(title);
        box("Text1")->setText(elevation);
        box("Text5")->setText(runway);
        windows().show("Form38");
    }
    std::array<std::string, 4> crosswindBoxes() {
        return {box("Text5")->text().toStdString(), box("Text6")->text().toStdString(),
                box("Text7")->text().toStdString(), box("Text8")->text().toStdString()};
    }
};

TEST_F(SurfaceCalculationsTest, AHandOffArrivesOverTheLoadDefaults) {
    ASSERT_FALSE(windows().isOpen("Form38"));
    handOff("Boise Air Terminal", "2871", "10");
    EXPECT_EQ(windows().find("Form38")->windowTitle(), "Airport Surface Calculations");
    EXPECT_EQ(control<QLabel>("Form38", "Label3")->text(), "Boise Air Terminal");
    // Text5 holds the handed runway as given; Text4 and Text8 hold placeholders until a
    // calculation writes them.
    const std::vector<std::pair<const char*, const char*>> expected = {
        {"Text1", "2871"}, {"Text2", "59"}, {"Text3", "29.92"}, {"Text4", "????"},
        {"Text5", "10"},   {"Text6", "27"}, {"Text7", "10"},    {"Text8", "???"},
    };
    for (auto [name, text] : expected) EXPECT_EQ(box(name)->text(), text) << name;

    // A second hand-off replaces title, elevation and runway; typed values stay.
    box("Text2")->setText("90");
    handOff("Airport Surface Conditions", "4740", "02");
    EXPECT_EQ(box("Text1")->text(), "4740");
    EXPECT_EQ(box("Text5")->text(), "02");
    EXPECT_EQ(box("Text2")->text(), "90");
}

TEST_F(SurfaceCalculationsTest, DensityAltitude) {
    handOff("Airport Surface Conditions", "6500", "36");
    // Elevation 6500 with the load defaults in Text2 and Text3 gives 7986.
    press("Command1");
    EXPECT_EQ(box("Text4")->text(), " * 7986 * ");
    EXPECT_TRUE(messages->messages.empty());

    // Each case resets the three inputs so only one is bad; 200000 is a number yet still fails.
    for (auto [name, text] : {std::pair{"Text1", "NE"}, {"Text2", ""}, {"Text3", "29.92 in"}, {"Text1", "200000"}}) {
        SCOPED_TRACE(std::string(name) + " = " + text);
        box("Text1")->setText("6500");
        box("Text2")->setText("59");
        box("Text3")->setText("29.92");
        box(name)->setText(text);
        clearMessages();
        press("Command1");
        EXPECT_EQ(messages->beeps, 1);
        ASSERT_EQ(messages->messages.size(), 1u);
        EXPECT_EQ(messages->messages[0].text, "Unanticipated Error Check Input Numbers");
        // Unlike the crosswind errors, this message carries a title and a beep, and the last
        // result stays in Text4.
        EXPECT_EQ(messages->messages[0].style.title, "Trelkin+");
        EXPECT_EQ(box("Text4")->text(), " * 7986 * ");
    }
}

TEST_F(SurfaceCalculationsTest, CrosswindComponent) {
    struct Case {
        const char* runway;
        const char* direction;
        const char* velocity;
        std::array<std::string, 4> shown;
    };
    const std::vector<Case> cases = {
        {"36", "27", "10", {"360 magnetic", "270 magnetic", "10 kts", "10 kts; 12 mph"}},
        {"09", "27", "10", {"90 magnetic", "270 magnetic", "10 kts", "0 kts; 0 mph"}},
        {"27", "30", "20", {"270 magnetic", "300 magnetic", "20 kts", "10 kts; 12 mph"}},
        {"27", "30", "25", {"270 magnetic", "300 magnetic", "25 kts", "13 kts; 14 mph"}},
        {"27 L", "30", "20 knots", {"270 magnetic", "300 magnetic", "20 kts", "10 kts; 12 mph"}},
    };
    handOff("Airport Surface Conditions", "2871", "36");
    // Worked examples follow. Runway 36 is 360° and wind 270 blows 90° across it, so all 10 kts
    // count, shown also as 12 mph. Runway 09 against 270 is 180° apart, so the component is 0.
    // Runway 27 against 300 is 30° apart, so half of 20 gives 10 kts, and half of 25 is 12.5,
    // shown as 13 kts and 14 mph. Text after the number, as in "27 L" or "20 knots", is ignored,
    // and the boxes are rewritten in degrees and kts.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.runway) + " / " + c.direction + " / " + c.velocity);
        box("Text5")->setText(c.runway);
        box("Text6")->setText(c.direction);
        box("Text7")->setText(c.velocity);
        press("Command2");
        EXPECT_EQ(crosswindBoxes(), c.shown);
        // Pressing again without retyping reads the degrees as they stand.
        press("Command2");
        EXPECT_EQ(crosswindBoxes(), c.shown);
    }
    EXPECT_TRUE(messages->messages.empty());
}

TEST_F(SurfaceCalculationsTest, AnEmptyRunwayBoxGivesNoComponentAndNoError) {
    handOff("Airport Surface Conditions", "2871", "36");
    // A first component rewrites Text6 and Text7, and the blank-runway presses below keep that
    // form.
    press("Command2");
    ASSERT_EQ(box("Text8")->text(), "10 kts; 12 mph");

    // A runway without a direction is handed over with its box empty: the last component
    // belongs to another runway and goes; the wind stays as it stands.
    for (const char* runway : {"", "  "}) {
        SCOPED_TRACE(std::string("runway \"") + runway + "\"");
        handOff("Airport Surface Conditions", "813", runway);
        press("Command2");
        // The runway box stays as handed, blank or spaces, and Text8 returns to its placeholder
        // with no message.
        EXPECT_EQ(crosswindBoxes(), (std::array<std::string, 4>{runway, "270 magnetic", "10 kts", "???"}));
    }
    EXPECT_TRUE(messages->messages.empty());
    EXPECT_EQ(messages->beeps, 0);

    // The next runway handed over reads the wind as the last calculation wrote it.
    handOff("Airport Surface Conditions", "813", "09");
    press("Command2");
    EXPECT_EQ(crosswindBoxes(), (std::array<std::string, 4>{"90 magnetic", "270 magnetic", "10 kts", "0 kts; 0 mph"}));
}

TEST_F(SurfaceCalculationsTest, ARunwayTypedWithTheWordMagneticIsStillHeldToTheRunwayRules) {
    // The way in: a runway line of the airport lookup.
    writeFile("data.dat", "\"TST\",\"IDAHO\",\"TEST\",\"TEST FIELD\",\"43-00-00.0000N\",\"116-00-00.000W\","
                          "\"2871\",\"13E\",\"1;09/27\",\"1;5000\",\"1;100\",\"1;ASPH\"\r\n");
    windows().show("Form2");
    control<QLineEdit>("Form2", "Text1")->setText("TST");
    control<QPushButton>("Form2", "Command1")->click();
    clickListLine(control<QListWidget>("Form2", "List1"), 0);
    ASSERT_TRUE(windows().isOpen("Form38"));
    ASSERT_EQ(box("Text5")->text(), "09");
    // Cleared here so the message check below covers the crosswind presses alone.
    clearMessages();

    // Runway 27 whatever word the pilot types after it: 270 degrees.
    box("Text5")->setText("27 magnetic");
    box("Text6")->setText("30");
    box("Text7")->setText("20");
    press("Command2");
    const std::array<std::string, 4> shown = {"270 magnetic", "300 magnetic", "20 kts", "10 kts; 12 mph"};
    EXPECT_EQ(crosswindBoxes(), shown);
    press("Command2"); // pressed again: what it wrote back is degrees already
    EXPECT_EQ(crosswindBoxes(), shown);
    EXPECT_TRUE(messages->messages.empty());

    // 2700 is no runway number, with or without the word.
    box("Text5")->setText("2700 magnetic");
    // An unusable runway rewrites all four boxes with stars and shows an untitled message.
    press("Command2");
    EXPECT_EQ(messages->texts(), QStringList{"Possible Input Error Check Input Values"});
    EXPECT_EQ(crosswindBoxes(), (std::array<std::string, 4>{"* * *", "* * *", "* * *", "* * *"}));
}

TEST_F(SurfaceCalculationsTest, CrosswindInputErrorsFillEveryBoxWithStars) {
    handOff("Airport Surface Conditions", "2871", "27.55");
    // Runway 27.55 or NE, direction 2700 and speed calm each fail alone, since the other boxes are
    // reset to 27, 30 and 20 every round.
    for (auto [name, text] : {std::pair{"Text5", "27.55"}, {"Text5", "NE"}, {"Text6", "2700"}, {"Text7", "calm"}}) {
        SCOPED_TRACE(std::string(name) + " = " + text);
        box("Text5")->setText("27");
        box("Text6")->setText("30");
        box("Text7")->setText("20");
        box(name)->setText(text);
        messages->messages.clear();
        press("Command2");
        EXPECT_EQ(messages->texts(), QStringList{"Possible Input Error Check Input Values"});
        EXPECT_TRUE(messages->messages[0].style.title.isEmpty());
        EXPECT_EQ(crosswindBoxes(), (std::array<std::string, 4>{"* * *", "* * *", "* * *", "* * *"}));
    }
    // No case beeps, unlike the density altitude errors.
    EXPECT_EQ(messages->beeps, 0);
}

} // namespace
} // namespace trelkin::testing
