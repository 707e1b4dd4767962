/*
 * Tests the airspeed window Form40, whose first box is seeded from the cruise speed read from
 * crft.dat. The profile helper writes one record with that speed first, twelve fixed items, and an
 * optional units item. The tests cover how the speed is shown, profiles that cannot be read, the
 * two compute buttons, and bad input. Bad input must leave the output box as it was and raise one
 * beep and one message.
 */
#include "common/ItemLine.h"
#include "support/ProgramFixture.h"

#include <QLineEdit>
#include <QPushButton>

#include <string>
#include <vector>

namespace trelkin::testing {
namespace {

// crft.dat with the given cruise speed; `units` "" leaves the 14th item out.
std::string profile(const std::string& cruiseSpeed, const std::string& units) {
    RecordWriter record;
    // The cruise speed is the first item. The twelve fixed items follow, so the record has 13
    // items without units and 14 with them.
    record.text(cruiseSpeed);
    for (const char* item : {"9.5", "2300", "1400", "39", "37", "73", "95", "48", "-15", "95", "40", "16E"})
        record.text(item);
    if (!units.empty()) record.bare(units);
    return record.line();
}

class AirspeedTest : public ProgramFixture {
protected:
    AirspeedTest() : ProgramFixture("Form40") {}
};

TEST_F(AirspeedTest, TheTrueAirspeedStartsAsTheCruiseSpeedInEitherUnits) {
    struct Case {
        const char* what;
        std::string cruise;
        std::string units;
        const char* shown;
    };
    // The profile's speed is in mph or knots as the units say; the window takes it as it is.
    const std::vector<Case> cases = {
        {"statute", "150", "0", "150"},
        {"nautical", "130.50", "1", "130.5"},
        {"single precision, shortest form", " 98.123456789 ", "0", "98.12346"},
        {"units item missing: only 13 items are read", "120", "", "120"},
    };
    // Each case writes its own crft.dat, then closes the window and settles, so the next case
    // reads a fresh profile.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile("crft.dat", profile(c.cruise, c.units));
        start();
        windows().show("Form40");
        // The speed is shown in its shortest single-precision form: "130.50" shows as "130.5" and
        // " 98.123456789 " as "98.12346".
        EXPECT_EQ(box("Text1")->text(), c.shown);
        EXPECT_EQ(box("Text2")->text(), "6500");
        EXPECT_EQ(box("Text3")->text(), "29.92");
        EXPECT_EQ(box("Text4")->text(), "60");
        EXPECT_EQ(box("Text5")->text(), "100");
        EXPECT_TRUE(messages->messages.empty());
        windows().close("Form40");
        settle();
    }
}

TEST_F(AirspeedTest, AProfileThatCannotBeReadIsReported) {
    // An empty string writes no file at all. The other two records have too few items or a speed
    // that is not a number.
    for (const char* content : {"", "\"fast\",\"9.5\"\r\n", "\"1\",\"2\",\"3\"\r\n"}) {
        SCOPED_TRACE(content);
        if (*content) writeFile("crft.dat", content);
        start();
        // Clearing after start counts only the beep and message raised when the window is shown.
        clearMessages();
        windows().show("Form40");
        EXPECT_EQ(messages->beeps, 1);
        EXPECT_EQ(messages->texts(), QStringList{"Possible data error.  Check data file crft.dat"});
        EXPECT_EQ(box("Text1")->text(), "");
        EXPECT_EQ(box("Text2")->text(), "6500");
        windows().close("Form40");
        settle();
    }
}

TEST_F(AirspeedTest, IndicatedAndTrueAirspeeds) {
    writeFile("crft.dat", profile("100", "0"));
    start();
    windows().show("Form40");
    // Command1 turns the true airspeed in Text1 into an indicated airspeed in Text5, using
    // altitude, pressure and temperature. With the defaults, 100 gives 89.
    press("Command1");
    EXPECT_EQ(box("Text5")->text(), "89");
    box("Text5")->setText("100");
    // Command2 goes the other way: an indicated 100 gives a true 113.
    press("Command2");
    EXPECT_EQ(box("Text1")->text(), "113");
    // Standard sea level: both speeds are the same.
    box("Text2")->setText("0");
    box("Text3")->setText("29.921");
    box("Text4")->setText("59");
    press("Command2");
    EXPECT_EQ(box("Text1")->text(), "100");
    EXPECT_TRUE(messages->messages.empty());
}

TEST_F(AirspeedTest, InputThatDoesNotComputeKeepsTheOutput) {
    writeFile("crft.dat", profile("100", "0"));
    start();
    windows().show("Form40");
    struct Case {
        const char* button;
        const char* box;
        const char* text;
        const char* output;
    };
    const std::vector<Case> cases = {
        {"Command1", "Text1", "100 mph", "Text5"},
        {"Command1", "Text4", "", "Text5"},
        {"Command2", "Text5", "x", "Text1"},
        {"Command2", "Text4", "-500", "Text1"}, // below absolute zero: no density
        {"Command1", "Text2", "200000", "Text5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " = " + c.text);
        // Each case resets the inputs first, so only its one typed box is bad.
        box("Text1")->setText("100");
        box("Text2")->setText("6500");
        box("Text4")->setText("60");
        box("Text5")->setText("100");
        box(c.box)->setText(c.text);
        // The output box is captured before the press to prove a failed press leaves it untouched.
        const QString before = box(c.output)->text();
        clearMessages();
        press(c.button);
        EXPECT_EQ(messages->beeps, 1);
        EXPECT_EQ(messages->texts(), QStringList{"Unanticipated Error Please Check Input Values"});
        EXPECT_EQ(box(c.output)->text(), before);
    }
}

} // namespace
} // namespace trelkin::testing
