/*
 * Tests the GMT clock window (Form35). When it opens, it preselects one of ten zone options from
 * the preferred time zone in the home location file. On each 500 ms tick of Timer1 it writes into
 * Label4 the fixture clock's time, moved by the chosen zone and by the hours and minutes in Text1
 * and Text2. writeHome must run before the window opens, since the zone is read at opening;
 * setTime only sets what the next tick reads. Time passes only through timers->advance, so each
 * tick's result is fixed by the steps before it.
 */
#include "common/Settings.h"
#include "platform/Timer.h"
#include "support/PilotSettings.h"
#include "support/ProgramFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace trelkin::testing {
namespace {

class GmtClockTest : public ProgramFixture {
protected:
    GmtClockTest() : ProgramFixture("Form35") {}
    void writeHome(const std::string& zone) {
        HomeLocation home = homeAt(kBoise, {"10", "270"});
        // Only the preferred zone of an otherwise complete home line varies between tests.
        home.preferredTimeZone = zone;
        writeFile(kHomeLocationFile, home.line());
    }
    void open() {
        start();
        windows().show("Form35");
    }
    void setTime(int hour, int minute, int second) {
        // The date stays fixed; tests vary only the time of day that the next tick reads.
        clock->set(QDateTime(QDate(2026, 7, 4), QTime(hour, minute, second)));
    }
    QRadioButton* option(int n) { return control<QRadioButton>("Form35", QString("Option%1").arg(n)); }
    QString gmt() { return control<QLabel>("Form35", "Label4")->text(); }
    QString local() { return control<QLabel>("Form35", "Label1")->text(); }
    // The one option selected, 0 for none.
    int selected() {
        // found turns to -1 on a second checked option and stays there: none gives 0, option 3
        // alone gives 3, options 3 and 7 together give -1.
        int found = 0;
        for (int n = 1; n <= 10; ++n)
            if (option(n)->isChecked()) found = found ? -1 : n;
        return found;
    }
};

TEST_F(GmtClockTest, ThePreferredZoneIsPreselectedByItsExactName) {
    struct Case {
        const char* zone;
        int option;
    };
    const Case cases[] = {
        {"Pacific Savings", 9}, {"Eastern Standard", 1}, {"Alaskan Savings", 10}, {"pacific savings", 8}, {"", 8}};
    start();
    // Only an exact name matches. "pacific savings" in lower case falls back to option 8 just as
    // an empty zone does, and every opening resets both boxes to 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        // Each opening reads loc.dat afresh.
        writeHome(c.zone);
        windows().show("Form35");
        EXPECT_EQ(selected(), c.option);
        EXPECT_EQ(box("Text1")->text(), "0");
        EXPECT_EQ(box("Text2")->text(), "0");
        windows().close("Form35");
        settle();
    }
    EXPECT_TRUE(messages->messages.empty());
}

TEST_F(GmtClockTest, WithoutAHomeLocationItSaysSoAndRunsInMountainDaylightTime) {
    start();
    for (const std::string& content :
         {std::string(), std::string("\"BOI\",\"10\",\"270\",\"43-33-51N\",\"116-13-22W\"\r\n")}) {
        SCOPED_TRACE(content.empty() ? "no loc.dat" : "five items");
        // No file at all and a line of only five items are both treated as having no home
        // location.
        if (!content.empty()) writeFile(kHomeLocationFile, content);
        messages->messages.clear();
        windows().show("Form35");
        EXPECT_EQ(messages->texts(), QStringList{"Possible Input Error; Check Time Zone Preferences "});
        EXPECT_TRUE(messages->messages[0].style.title.isEmpty());
        EXPECT_EQ(messages->beeps, 0);
        // Option 8 is the fallback zone: 10:04:07 local becomes 16:04:07 Zulu, six hours on, once
        // both boxes hold numbers; while Text1 is empty the tick shows the question instead.
        EXPECT_EQ(selected(), 8);
        EXPECT_EQ(box("Text1")->text(), "");
        auto* timer = control<Timer>("Form35", "Timer1");
        EXPECT_TRUE(timer->running());
        EXPECT_EQ(timer->interval(), 500);
        setTime(10, 4, 7);
        timers->advance(500);
        EXPECT_EQ(gmt(), "Departure Time ?");
        EXPECT_TRUE(local().contains("10:04:07")) << local().toStdString();
        box("Text1")->setText("0");
        box("Text2")->setText("0");
        timers->advance(500);
        EXPECT_EQ(gmt(), "16:04:07 Zulu");
        windows().close("Form35");
        settle();
    }
}

TEST_F(GmtClockTest, EachTickReadsTheClockTheZoneAndTheDeparture) {
    writeHome("Mountain Savings");
    open();
    EXPECT_EQ(gmt(), "") << "nothing before the first tick";
    struct Step {
        int hour, minute, second;
        int option;
        const char* hours;
        const char* minutes;
        const char* shown;
    };
    // In this order: each step starts from the boxes and the zone the previous one left.
    const Step steps[] = {
        {10, 4, 7, 8, "0", "0", "16:04:07 Zulu"},     {10, 50, 0, 8, "0", "15", "17:05:00 Zulu"},
        {23, 30, 5, 1, "0", "0", "4:30:05 Zulu"},     {23, 30, 5, 1, "", "0", "Departure Time ?"},
        {23, 30, 5, 1, "1.5", "0", "5:30:05 Zulu"},   {23, 30, 5, 6, "48", "x", "Departure Time ?"},
        {23, 30, 5, 6, "48", "29.9", "3:59:05 Zulu"}, {9, 5, 0, 6, "-1", "-10", "11:55:00 Zulu"},
    };
    // Worked examples follow. 10:50:00 in option 8 plus six hours and 15 minutes gives 17:05:00.
    // Option 1 adds five hours, so 23:30:05 wraps to 4:30:05 with no leading zero. Fractions are
    // dropped: 1.5 hours adds one hour and 29.9 minutes adds 29. Option 6 adds four hours, and
    // negative boxes subtract, so 9:05:00 + 4 h − 1 h − 10 min = 11:55:00.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.shown);
        setTime(s.hour, s.minute, s.second);
        option(s.option)->setChecked(true);
        box("Text1")->setText(s.hours);
        box("Text2")->setText(s.minutes);
        // Advancing 499 ms first shows that the label changes only on the full tick; this needs
        // every step's text to differ from the step before it.
        timers->advance(499);
        EXPECT_NE(gmt(), s.shown) << "not before the next tick";
        timers->advance(1);
        EXPECT_EQ(gmt(), s.shown);
    }
    EXPECT_TRUE(messages->messages.empty());
}

TEST_F(GmtClockTest, TheTenZonesAreOneGroupAcrossBothColumns) {
    writeHome("Pacific Savings");
    open();
    setTime(12, 0, 0);
    // Options 2, 9, 5 and 6 span both columns, yet each click leaves exactly one checked; option 6
    // then gives 12:00 + 4 h = 16:00.
    for (int n : {2, 9, 5, 6}) {
        option(n)->click();
        EXPECT_EQ(selected(), n);
    }
    timers->advance(500);
    EXPECT_EQ(gmt(), "16:00:00 Zulu");
    EXPECT_EQ(option(4)->text(), " PST (+8 Hrs)");
    EXPECT_EQ(option(2)->text(), "CST (+6 hrs)");
}

TEST_F(GmtClockTest, ClosingStopsTheClockAndReopeningStartsOver) {
    writeHome("Eastern Savings");
    open();
    box("Text1")->setText("3");
    option(1)->setChecked(true);
    timers->advance(500);
    windows().close("Form35");
    settle();
    timers->advance(5000); // a closed window's clock must not tick
    windows().show("Form35");
    // Reopening reads the zone again and resets the boxes: Text1's 3 is gone, the label stays
    // empty until the first tick, and 20:00 plus four hours wraps to 0:00:00.
    EXPECT_EQ(selected(), 6);
    EXPECT_EQ(box("Text1")->text(), "0");
    EXPECT_EQ(gmt(), "");
    setTime(20, 0, 0);
    timers->advance(500);
    EXPECT_EQ(gmt(), "0:00:00 Zulu");
}

} // namespace
} // namespace trelkin::testing
