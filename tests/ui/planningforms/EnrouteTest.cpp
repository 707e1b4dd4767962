/*
 * Tests the enroute planning form Form23. Its boxes are numbered as five legs of seven boxes (1 to
 * 35), four totals (36 to 39), the fuel burn in 40 and the segment name in 41. The fuel burn comes
 * from crft.dat, written through `AircraftProfile`, and is read when the window is shown. Command1
 * fills each leg's Time and Fuel and the totals, leaving out any leg with no From. A bad value
 * raises one beeped message and changes no result at all.
 */
#include "common/Settings.h"
#include "platform/Form.h"
#include "platform/Printing.h"
#include "support/ProgramFixture.h"

#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include <filesystem>
#include <memory>

namespace trelkin::testing {
namespace {

constexpr const char* kZeroTime = "Calculated Total Enroute Time is Zero Minutes";
constexpr const char* kInputError = "Possible Input Error Check Table Values";

class EnrouteTest : public ProgramFixture {
protected:
    EnrouteTest() : ProgramFixture("Form23") {}
    void saveProfile(const std::string& fuelFlow) {
        AircraftProfile profile;
        profile.fuelFlowGph = fuelFlow;
        writeFile("crft.dat", profile.line());
    }
    void open() {
        start();
        // Drops messages raised at start-up, so each test sees only what the window raises.
        messages->messages.clear();
        windows().show("Form23");
    }
    void calculate() { control<QPushButton>("Form23", "Command1")->click(); }
    // Leg 1 to 5: From, DS and GS.
    void typeLeg(int leg, const QString& from, const QString& distance, const QString& speed) {
        // Leg 3, for example, gives first = 15, so DS is box 18, GS is box 19, Time is box 20 and
        // Fuel is box 21.
        const int first = (leg - 1) * 7 + 1;
        box(first)->setText(from);
        box(first + 3)->setText(distance);
        box(first + 4)->setText(speed);
    }
    // The red results: Time and Fuel of legs 1 to 5, then the four totals.
    QStringList results() {
        QStringList texts;
        // Time is box leg*7+6 and Fuel is box leg*7+7 for the zero-based leg, so leg 0 uses boxes
        // 6 and 7.
        for (int leg = 0; leg < 5; ++leg) texts << box(leg * 7 + 6)->text() << box(leg * 7 + 7)->text();
        for (int n = 36; n <= 39; ++n) texts << box(n)->text();
        return texts;
    }
};

TEST_F(EnrouteTest, OpensWithTheProfileFuelBurnAndEmptyLegs) {
    saveProfile("8.50");
    open();
    EXPECT_EQ(windows().get("Form23")->windowTitle(), "Enroute Parameters Form");
    // The profile's "8.50" is shown as the number 8.5.
    EXPECT_EQ(box(40)->text(), "8.5");
    EXPECT_EQ(box(41)->text(), "INPUT ROUTE SEGMENT NAME");
    for (int leg = 0; leg < 5; ++leg) {
        EXPECT_EQ(box(leg * 7 + 1)->text(), "");
        EXPECT_EQ(box(leg * 7 + 4)->text(), "0");
        EXPECT_EQ(box(leg * 7 + 5)->text(), "100");
    }
    EXPECT_EQ(results().mid(0, 10), QStringList(10, "0"));
    EXPECT_TRUE(messages->texts().isEmpty());

    // Nothing typed: every leg is left out, and the pilot is told the time is zero.
    calculate();
    EXPECT_EQ(messages->texts(), QStringList({kZeroTime}));
    // This note has no title and no beep, while the input-error message below beeps once.
    EXPECT_TRUE(messages->messages[0].style.title.isEmpty());
    EXPECT_EQ(messages->beeps, 0);
    EXPECT_EQ(results(), QStringList(14, "0"));
}

TEST_F(EnrouteTest, WithoutAReadableProfileTheBoxesStayEmpty) {
    struct Case {
        const char* what;
        const char* content; // nullptr: no crft.dat
    };
    // Each case must leave boxes 40, 41, 4 and 5 empty instead of their usual defaults.
    const Case cases[] = {
        {"no crft.dat", nullptr},
        {"a short record", "\"120\",\"8\",\"2300\"\r\n"},
        {"a fuel flow that is not a number",
         "\"120\",\"eight\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",0\r\n"},
    };
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(folder() / "crft.dat");
        if (c.content) writeFile("crft.dat", c.content);
        windows().close("Form23");
        settle();
        clearMessages();
        windows().show("Form23");
        EXPECT_EQ(messages->texts(), QStringList({"Unanticipated error; check crft.dat file"}));
        EXPECT_TRUE(messages->messages[0].style.title.isEmpty());
        EXPECT_EQ(messages->beeps, 0);
        EXPECT_EQ(box(40)->text(), "");
        EXPECT_EQ(box(41)->text(), "");
        EXPECT_EQ(box(4)->text(), "");
        EXPECT_EQ(box(5)->text(), "");
    }

    // The pilot can still type a fuel burn and work the table.
    messages->messages.clear();
    box(40)->setText("10");
    typeLeg(1, "BOI", "90", "90");
    calculate();
    EXPECT_TRUE(messages->texts().isEmpty());
    // Leg 1 of 90 at 90 takes 60 minutes, and 10 per hour over one hour gives fuel 10.
    EXPECT_EQ(box(6)->text(), "60");
    EXPECT_EQ(box(7)->text(), "10");
}

TEST_F(EnrouteTest, AnEmptyFuelFlowInTheProfileReadsAsZero) {
    saveProfile("");
    open();
    EXPECT_TRUE(messages->texts().isEmpty());
    EXPECT_EQ(box(40)->text(), "0");
    // The rest of the table is still set up.
    EXPECT_EQ(box(41)->text(), "INPUT ROUTE SEGMENT NAME");
    EXPECT_EQ(results().mid(0, 10), QStringList(10, "0"));
    for (int leg = 0; leg < 5; ++leg) EXPECT_EQ(box(leg * 7 + 5)->text(), "100") << leg;

    typeLeg(1, "BOI", "90", "90");
    calculate();
    EXPECT_TRUE(messages->texts().isEmpty());
    EXPECT_EQ(box(6)->text(), "60");
    // With a zero fuel burn the time is still worked out, but the fuel stays 0.
    EXPECT_EQ(box(7)->text(), "0");
}

TEST_F(EnrouteTest, CalculateFillsEachLegAndTheTotals) {
    saveProfile("8");
    open();
    typeLeg(1, "BOI", "100", "100");
    typeLeg(2, "MYL", "65", "130");
    typeLeg(4, "", "500", "50");  // no place: left out of every total
    box(27)->setText("stale");    // leg 4's Time is still rewritten
    typeLeg(5, "SUN", "40", "0"); // flown, but going nowhere
    calculate();
    EXPECT_TRUE(messages->texts().isEmpty());
    // Leg 1 of 100 at 100 takes 60 minutes and burns 8. Leg 2 of 65 at 130 takes 30 minutes and
    // burns 4. The totals 205, 90 and 12 sum the distance, time and fuel of legs 1, 2 and 5, so
    // leg 4's 500 is left out.
    EXPECT_EQ(results(), QStringList({"60", "8", "30", "4", "0", "0", "0", "0", "0", "0", "205", "110", "90", "12"}));

    // Legs cleared again drop out.
    typeLeg(2, "", "", "");
    typeLeg(5, "", "", "");
    typeLeg(1, "BOI", "100", "120");
    calculate();
    // Leg 1 of 100 at 120 takes 50 minutes, and 8 per hour over 50 minutes is 6.67, shown as 6.7.
    EXPECT_EQ(results(), QStringList({"50", "6.7", "0", "0", "0", "0", "0", "0", "0", "0", "100", "120", "50", "6.7"}));
}

TEST_F(EnrouteTest, AnInputErrorChangesNoResult) {
    saveProfile("8");
    open();
    typeLeg(1, "BOI", "100", "120");
    typeLeg(3, "MYL", "60", "120");
    calculate();
    const QStringList before = results();
    // Legs 1 and 3 give 160 in distance and 80 minutes in time, and 8 per hour over 80 minutes is
    // 10.7.
    ASSERT_EQ(before.mid(10), QStringList({"160", "120", "80", "10.7"}));

    // Leg 1 would now take 100 minutes: a calculation that wrote as it went would show it.
    box(4)->setText("200");
    const struct {
        int box;
        const char* text;
        const char* speed; // leg 3's GS
    } bad[] = {{18, "abc", "120"}, {19, "", ""}, {40, "eight", "120"}, {18, "3E38", "1E-30"}};
    for (const auto& b : bad) {
        SCOPED_TRACE(b.text);
        const QString kept = box(b.box)->text();
        box(b.box)->setText(b.text);
        box(19)->setText(b.speed);
        clearMessages();
        calculate();
        EXPECT_EQ(messages->texts(), QStringList({kInputError}));
        EXPECT_TRUE(messages->messages[0].style.title.isEmpty());
        EXPECT_EQ(messages->beeps, 1);
        EXPECT_EQ(results(), before);
        // Each bad value is undone before the next case, so every case holds exactly one fault.
        box(b.box)->setText(kept);
        box(19)->setText("120");
    }
}

TEST_F(EnrouteTest, TheFuelBurnIsReadOnceWhenTheWindowOpens) {
    saveProfile("8");
    open();
    saveProfile("12");
    // Showing the already open window does not read crft.dat again. Only closing it and showing it
    // anew picks up the 12.
    windows().show("Form23");
    EXPECT_EQ(box(40)->text(), "8");
    windows().close("Form23");
    settle();
    windows().show("Form23");
    EXPECT_EQ(box(40)->text(), "12");
}

TEST_F(EnrouteTest, HasOnlyItsPrintMenu) {
    saveProfile("8");
    open();
    Form* form = windows().get("Form23");
    QStringList names;
    for (QAction* action : form->menuBar()->actions()) names << action->objectName() + " " + action->text();
    EXPECT_EQ(names, QStringList({"plg &Print Form"}));
    // What printing does is checked with the other planning forms.
}

} // namespace
} // namespace trelkin::testing
