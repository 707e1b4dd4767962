/*
 * Tests the conversions windows Form20 and Form8. Each converter button reads one box and writes
 * the result back with a unit word, and a later press may read that result. A failed press beeps,
 * shows a message without a title, and fills its boxes with stars that fail again on the next
 * press. SetUp starts the program, so each test only shows the window it needs.
 */
#include "support/ProgramFixture.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <string>
#include <vector>

namespace trelkin::testing {
namespace {

class ConversionsTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        start();
    }
    std::string text(const char* form, int number) { return box(form, number)->text().toStdString(); }
    // The one message of a failed press, shown after a beep in a box without a title.
    void expectFailure(const QString& message) {
        EXPECT_EQ(messages->texts(), QStringList{message});
        // The guard avoids indexing an empty message list when the text check above has already
        // failed.
        if (!messages->messages.empty()) { EXPECT_TRUE(messages->messages[0].style.title.isEmpty()); }
        EXPECT_EQ(messages->beeps, 1);
        // Clearing here lets the next expected failure count its beep from zero.
        clearMessages();
    }
};

TEST_F(ConversionsTest, Form20OpensWithItsDefaultsAndOpensThemAgainAfterClosing) {
    windows().show("Form20");
    EXPECT_EQ(windows().find("Form20")->windowTitle(), "Aviation Conversions");
    // The defaults of the 14 boxes in order, Text1 to Text14, including the "?" placeholders for
    // outputs.
    const std::vector<const char*> defaults = {"59", "100", "29.92", "2.75", "2",  "13", "8",
                                               "60", "?",   "?",     "20",   "18", "15", "?"};
    for (int n = 1; n <= 14; ++n) EXPECT_EQ(text("Form20", n), defaults[n - 1]) << "Text" << n;

    box("Form20", 2)->setText("7");
    press("Form20", "Command3");
    windows().close("Form20");
    settle();
    // Box 2 was changed by the press, but closing and reopening restores its default of 100.
    EXPECT_EQ(text("Form20", 2), "100");
}

TEST_F(ConversionsTest, Form20ConvertersWorkInPlaceAndBack) {
    windows().show("Form20");
    struct Press {
        const char* button;
        int box;
        const char* shown;
    };
    // Each press reads what the press before it left, unit word and all.
    const std::vector<Press> presses = {
        {"Command2", 1, "138.2 F"}, {"Command1", 1, "59 C"},         {"Command3", 2, "115 sM"},
        {"Command4", 2, "100 nM"},  {"Command5", 3, "1013.25 mbar"}, {"Command6", 3, "29.92 in Hg"},
    };
    // 59 C becomes "138.2 F", and that text is read back to "59 C". 100 nM becomes 115 sM, and
    // 29.92 in Hg becomes 1013.25 mbar.
    for (const Press& p : presses) {
        SCOPED_TRACE(p.button);
        press("Form20", p.button);
        EXPECT_EQ(text("Form20", p.box), p.shown);
    }
    EXPECT_TRUE(messages->messages.empty());
    EXPECT_EQ(messages->beeps, 0);
}

TEST_F(ConversionsTest, AFailedConverterStarsItsBoxAndFailsAgainUntilRetyped) {
    windows().show("Form20");
    struct Case {
        const char* button;
        int box;
        const char* typed;
        const char* message;
    };
    // The empty-input case for Command2 expects the message with a comma after "Error".
    const std::vector<Case> cases = {
        {"Command3", 2, "100nM", "Unanticipated Error Please Check Input Values"},
        {"Command2", 1, "", "Unanticipated Error, Please Check Input Values"},
        {"Command1", 1, "hot", "Unanticipated Error Please Check Input Values"},
        {"Command6", 3, "29,92", "Unanticipated Error Please Check Input Values"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        box("Form20", c.box)->setText(c.typed);
        press("Form20", c.button);
        expectFailure(c.message);
        EXPECT_EQ(text("Form20", c.box), "* * *");
        // The stars left in the box are not a number, so the second press fails the same way.
        press("Form20", c.button);
        expectFailure(c.message);
        EXPECT_EQ(text("Form20", c.box), "* * *");
    }
    // The other boxes keep their texts.
    EXPECT_EQ(text("Form20", 4), "2.75");
}

TEST_F(ConversionsTest, HoursAgainstHoursMinutesAndSeconds) {
    windows().show("Form20");
    // From the defaults, 2 h 13 m 8 s is 2 + 13/60 + 8/3600 = 2.21889 hours.
    press("Form20", "Command8");
    EXPECT_EQ(text("Form20", 4), "2.21889");
    box("Form20", 4)->setText("2.75");
    // 2.75 hours splits into 2 hours, 45 minutes and 0 seconds.
    press("Form20", "Command7");
    EXPECT_EQ((std::vector{text("Form20", 4), text("Form20", 5), text("Form20", 6), text("Form20", 7)}),
              (std::vector<std::string>{"2.75", "2", "45", "0"}));
    box("Form20", 5)->setText("1");
    box("Form20", 6)->setText("30");
    // An empty seconds box still converts: 1 h 30 m gives 1.5.
    box("Form20", 7)->setText("");
    press("Form20", "Command8");
    EXPECT_EQ(text("Form20", 4), "1.5");
    EXPECT_TRUE(messages->messages.empty());

    const std::vector<std::string> stars = {"* * *", "*", "*", "*"};
    box("Form20", 4)->setText("2.75 hrs"); // no unit word here
    press("Form20", "Command7");
    expectFailure("Unanticipated Error Please Check Input Values");
    EXPECT_EQ((std::vector{text("Form20", 4), text("Form20", 5), text("Form20", 6), text("Form20", 7)}), stars);
    // The stars left in the hour boxes fail the way back too.
    press("Form20", "Command8");
    expectFailure("Unanticipated Error Please Check Input Values");
    EXPECT_EQ((std::vector{text("Form20", 4), text("Form20", 5), text("Form20", 6), text("Form20", 7)}), stars);
}

TEST_F(ConversionsTest, LoadFactorAndStallSpeedIncrease) {
    windows().show("Form20");
    struct Case {
        const char* angle;
        std::vector<std::string> shown;
        bool fails;
    };
    // At 60 degrees the load factor is 1/cos 60 = 2 g, and the stall speed rises by sqrt(2) - 1 =
    // 41 %. At 45 degrees it is 1.41 g and sqrt(1.41) - 1 = 18 %.
    const std::vector<Case> cases = {
        {"60", {"60 deg", "2 g", "41 %"}, false},         {"45 degrees", {"45 deg", "1.41 g", "18 %"}, false},
        {"90", {"* * *", "* * * *", "* * * *"}, true},    {"-100", {"* * *", "* * * *", "* * * *"}, true},
        {"steep", {"* * *", "* * * *", "* * * *"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        box("Form20", 8)->setText(c.angle);
        press("Form20", "Command9");
        EXPECT_EQ((std::vector{text("Form20", 8), text("Form20", 9), text("Form20", 10)}), c.shown);
        if (c.fails) {
            expectFailure("Possible Input Error Check Input Bank Angle");
        } else {
            EXPECT_TRUE(messages->messages.empty());
        }
    }
}

TEST_F(ConversionsTest, RunwayCrosswindBeepsAndHasItsOwnMessage) {
    windows().show("Form20");
    press("Form20", "Command10");
    // Runway 20, wind from 180 at 15 knots: 20 degrees off, 5.13 knots.
    EXPECT_EQ((std::vector{text("Form20", 11), text("Form20", 12), text("Form20", 13), text("Form20", 14)}),
              (std::vector<std::string>{"200 magnetic", "180 magnetic", "15 kts", "5 kts; 6 mph"}));
    EXPECT_TRUE(messages->messages.empty());

    // A runway number with a fraction, 27.55, is refused and all four boxes show stars.
    box("Form20", 11)->setText("27.55");
    press("Form20", "Command10");
    expectFailure("Possible Input Error Ceck Input Values");
    EXPECT_EQ((std::vector{text("Form20", 11), text("Form20", 12), text("Form20", 13), text("Form20", 14)}),
              std::vector<std::string>(4, "* * *"));
}

TEST_F(ConversionsTest, ARunwayTypedWithTheWordMagneticIsStillHeldToTheRunwayRules) {
    windows().show("Form20");
    const std::pair<const char*, const char*> typed[] = {{"27 magnetic", "30 magnetic"}, {"27", "30"}};
    for (const auto& [runway, wind] : typed) {
        SCOPED_TRACE(runway);
        box("Form20", 11)->setText(runway);
        box("Form20", 12)->setText(wind);
        box("Form20", 13)->setText("20");
        press("Form20", "Command10");
        // Runway 27 is 270 and the wind is from 300, 30 degrees off. 20 kts times sin 30 gives 10
        // kts, which is 11.5 mph shown as 12.
        const std::vector<std::string> shown = {"270 magnetic", "300 magnetic", "20 kts", "10 kts; 12 mph"};
        EXPECT_EQ((std::vector{text("Form20", 11), text("Form20", 12), text("Form20", 13), text("Form20", 14)}), shown);
        press("Form20", "Command10"); // the degrees it wrote back are taken as they stand
        EXPECT_EQ((std::vector{text("Form20", 11), text("Form20", 12), text("Form20", 13), text("Form20", 14)}), shown);
    }
    EXPECT_TRUE(messages->messages.empty());

    // 2700 is refused even with the word "magnetic", since it is held to the runway rules.
    box("Form20", 11)->setText("2700 magnetic");
    press("Form20", "Command10");
    expectFailure("Possible Input Error Ceck Input Values");
    EXPECT_EQ(text("Form20", 14), "* * *");
}

TEST_F(ConversionsTest, Form20Menu) {
    windows().show("Form20");
    Form* form = windows().find("Form20");
    auto action = [&](const char* name) { return form->findChild<QAction*>(name); };
    // Each menu action is enabled only when its target window is registered. Enabled ones must
    // open and show that window.
    for (auto [name, target] : {std::pair{"mc", "Form8"}, {"wxconv1", "Form64"}, {"gmt", "Form35"}}) {
        SCOPED_TRACE(name);
        ASSERT_NE(action(name), nullptr);
        EXPECT_EQ(action(name)->isEnabled(), windows().isRegistered(target));
        if (!action(name)->isEnabled()) continue;
        action(name)->trigger();
        EXPECT_TRUE(windows().isOpen(target));
        EXPECT_TRUE(windows().find(target)->isVisible());
    }
    EXPECT_EQ(windows().find("Form8")->windowTitle(), "Additional Aviation Conversions");

    clearMessages();
    // The help action shows one message titled "Trelkin+" and does not beep.
    action("hhk")->trigger();
    ASSERT_EQ(messages->messages.size(), 1u);
    EXPECT_EQ(messages->messages[0].text, "Input the values to be converted without units.  The ouptut values are "
                                          "rounded and have units added.");
    EXPECT_EQ(messages->messages[0].style.title, "Trelkin+");
    EXPECT_EQ(messages->beeps, 0);
}

TEST_F(ConversionsTest, Form8ConvertsEachBoxBothWays) {
    windows().show("Form8");
    struct Column {
        int box;
        const char* typed;
        const char* upper; // the button above the box
        const char* there;
        const char* lower; // its opposite below
        const char* back;
        const char* message;
    };
    // Each value goes there and back through rounded text. 50 feet becomes 15.2 meters, which
    // reads back as 49.9 feet.
    const std::vector<Column> columns = {
        {1, "100", "Command1", "45.4 kgm", "Command6", "100 lbs", "Possible input error check weight"},
        {2, "50", "Command2", "15.2 meter", "Command7", "49.9 feet", "Possible input error check length"},
        {3, "75", "Command3", "46.6 S Mile", "Command8", "75 Kmeter", "Possible input error check length"},
        {4, "38", "Command4", "228 lbs", "Command9", "38 Gals", "Possible input error check gallons"},
        {5, "8", "Command5", "14 lbs", "Command10", "8 qts", "Possible input error check quarts"},
    };
    for (const Column& c : columns) {
        SCOPED_TRACE(c.upper);
        // Before any press each box holds its load default, the value typed in that column.
        EXPECT_EQ(text("Form8", c.box), c.typed); // the load default
        press("Form8", c.upper);
        EXPECT_EQ(text("Form8", c.box), c.there);
        press("Form8", c.lower);
        EXPECT_EQ(text("Form8", c.box), c.back);
    }
    EXPECT_TRUE(messages->messages.empty());

    for (const Column& c : columns) {
        SCOPED_TRACE(c.upper);
        box("Form8", c.box)->setText("");
        press("Form8", c.upper);
        expectFailure(c.message);
        EXPECT_EQ(text("Form8", c.box), "* * *");
    }
    // The way back from pounds names the weight for gasoline and oil alike.
    press("Form8", "Command10");
    expectFailure("Possible input error check weight");
}

} // namespace
} // namespace trelkin::testing
