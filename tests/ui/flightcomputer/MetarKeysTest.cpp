/*
 * Tests the METAR key (Form66), the TAF key (Form68) and the abbreviations window (Form67). Each
 * holds lists of report groups or weather codes, and choosing a line writes its explanation into a
 * label of the same window. The click helper finds a line by its exact text and emits itemClicked
 * itself, without showing the window. The keyboard test instead works on shown windows with mouse
 * clicks and key presses. Each test calls start itself and shows windows only where it needs them.
 */
#include "support/ProgramFixture.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>

#include <string>
#include <vector>

namespace trelkin::testing {
namespace {

class MetarKeysTest : public ProgramFixture {
protected:
    QString panel(const char* form, const char* name) { return control<QLabel>(form, name)->text(); }

    // Clicks the line that reads `text` and returns what the panel shows then.
    QString click(const char* form, const char* listName, const char* panelName, const QString& text) {
        // MatchExactly keeps "FC" from also finding "+FC". Anything other than one match fails the
        // test and returns an empty string, so the caller's comparison fails as well.
        QListWidget* l = list(form, listName);
        const QList<QListWidgetItem*> found = l->findItems(text, Qt::MatchExactly);
        if (found.size() != 1) {
            ADD_FAILURE() << "no single line " << text.toStdString();
            return {};
        }
        // Emitting the signal directly runs the window's click handling without a mouse event and
        // without moving the current row.
        emit l->itemClicked(found.front());
        return panel(form, panelName);
    }
};

TEST_F(MetarKeysTest, TheListsHoldTheGroupsAndCodesInOrder) {
    start();
    // Order is compared as well as content.
    EXPECT_EQ(listLines(list("Form66", "List1")),
              QStringList({"KPIT", "091955Z", "COR", "22015GT25KT", "3/4SM", "R28L/2600FT", "TSRA", "OVC010CB", "18/16",
                           "A2992", "RMK"}));
    EXPECT_EQ(listLines(list("Form68", "List1")),
              QStringList({"KPIT", "091730Z", "091818", "15005KT", "5SM", "HZ", "FEW020", "WS010/31022KT", "FM1930",
                           "TEMPO 2022", "PROB40 0407", "BECMG 1315"}));
    EXPECT_EQ(listLines(list("Form67", "List1")),
              QStringList({"-", "'No Sign'", "+", "VC", "MI", "BC", "PR", "TS", "BL", "SH", "DR", "FZ"}));
    EXPECT_EQ(listLines(list("Form67", "List2")),
              QStringList({"DZ", "RA", "SN", "SG", "IC", "PE", "GR", "GS", "UP", "BR", "FG",  "FU",
                           "VA", "SA", "HZ", "PY", "DU", "SQ", "SS", "DS", "PO", "FC", "+FC", "NSW"}));
    // The sample report shows the wind group as reported, unlike its list line.
    EXPECT_EQ(panel("Form66", "Label3"),
              "KPIT 091955Z COR 22015G25KT 3/4SM R28L/2600FT TSRA OVC010CB 18/16 A2992 RMK SLP045 T01820159");
    EXPECT_EQ(panel("Form66", "Label1"), "KEY TO AVIATION ROUTINE WEATHER REPORT (METAR)");
    EXPECT_EQ(panel("Form68", "Label1"), "KEY TO AERODROME FORECAST (TAF)");
    EXPECT_TRUE(panel("Form68", "Label2").startsWith("KPIT 091730Z 091818 15005KT 5SM HZ FEW020 WS010/31022KT"));
    EXPECT_TRUE(panel("Form68", "Label2").endsWith("-SHRA OVC020 BECMG 1315 P6SM NSW SKC"));
    // Before any line is chosen, the two report panels are empty and the abbreviations panel holds
    // its own placeholder text, which the reopening test expects again.
    EXPECT_EQ(panel("Form66", "Label2"), "");
    EXPECT_EQ(panel("Form68", "Label3"), "");
    EXPECT_EQ(panel("Form67", "Label3"), " Acroynm Output ");
    EXPECT_EQ(messages->beeps, 0);
}

TEST_F(MetarKeysTest, AClickedLineShowsItsExplanation) {
    start();
    struct Case {
        const char* form;
        const char* list;
        const char* panel;
        const char* line;
        QString shown;
    };
    // One wind text serves the METAR and TAF wind groups alike.
    const QString wind =
        "Wind: 3-digit true-north direction, nearest 10 degrees (or VaRiaBle); next 2-3 digits for speed and units, "
        "KT (KMH or MPS); as needed, Gust and maximum speed; 0000KT for calm; if direction varies more than 60 "
        "degrees or more Variability appended, e.g. 180V260";
    const std::vector<Case> cases = {
        {"Form66", "List1", "Label2", "RMK",
         "ReMarK indicator and remarks.  For example: Sea Level Pressure in hectoPascals and tenths as shown; 1004.5 "
         "hPa; Temp/dew point in tenths as shown in C; temp 18.2, dew point 15.9"},
        {"Form66", "List1", "Label2", "KPIT", "ICAO location indicator"},
        {"Form66", "List1", "Label2", "22015GT25KT", wind},
        {"Form68", "List1", "Label3", "15005KT", wind},
        {"Form68", "List1", "Label3", "WS010/31022KT",
         "Non convective low-level (<2,000 ft) Wind Shear; 3-digit height (hundreds of feet) '/', 3-digit wind "
         "direction and 2-3 digit wind speed above the indicated height, and unit, KT"},
        {"Form68", "List1", "Label3", "BECMG 1315",
         "BECoMinG: change expected during 2-digit hour beginning and 2-digit hour ending time period"},
        {"Form67", "List1", "Label3", "'No Sign'", "Medium"},
        {"Form67", "List1", "Label3", "FZ", "Freezing"},
        {"Form67", "List2", "Label3", "+FC", "Tornado/Water Spout"},
        {"Form67", "List2", "Label3", "FC", "Funnel Cloud"},
        {"Form67", "List2", "Label3", "HZ", "Haze"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.form) + " " + c.line);
        EXPECT_EQ(click(c.form, c.list, c.panel, c.line), c.shown);
    }
    // Cloud groups of both reports share their text.
    EXPECT_EQ(click("Form66", "List1", "Label2", "OVC010CB"), click("Form68", "List1", "Label3", "FEW020"));
    // "<" in a text is shown as it is, not taken for markup.
    EXPECT_EQ(control<QLabel>("Form68", "Label3")->textFormat(), Qt::PlainText);
    EXPECT_EQ(messages->beeps, 0);
}

TEST_F(MetarKeysTest, ALineChosenWithTheKeyboardIsExplainedAsAClickedOne) {
    start();
    const struct {
        const char* form;
        const char* list;
        const char* panel;
    } lists[] = {
        {"Form66", "List1", "Label2"},
        {"Form68", "List1", "Label3"},
        {"Form67", "List1", "Label3"},
        {"Form67", "List2", "Label3"},
    };
    for (const auto& l : lists) {
        SCOPED_TRACE(std::string(l.form) + "." + l.list);
        // Each window is shown so that real mouse clicks and key presses reach its list.
        windows().show(l.form);
        QListWidget* codes = list(l.form, l.list);
        int clicks = 0;
        QObject counting; // the count stops with this list
        QObject::connect(codes, &QListWidget::itemClicked, &counting, [&clicks] { ++clicks; });
        // What the mouse shows for the first, second and last lines.
        QStringList byMouse;
        // Rows 0, 1 and the last row are the lines Home, Down and End reach in the key presses
        // below.
        for (int row : {0, 1, codes->count() - 1}) {
            clickListLine(codes, row);
            byMouse << panel(l.form, l.panel);
        }
        EXPECT_EQ(clicks, 3); // one report per click
        // The first two panels differ, so a panel that matches after Down shows the key chose a
        // new line rather than leaving the old text.
        EXPECT_NE(byMouse[0], byMouse[1]);

        pressKey(codes, Qt::Key_Home);
        EXPECT_EQ(panel(l.form, l.panel), byMouse[0]);
        pressKey(codes, Qt::Key_Down);
        EXPECT_EQ(panel(l.form, l.panel), byMouse[1]);
        pressKey(codes, Qt::Key_End);
        EXPECT_EQ(panel(l.form, l.panel), byMouse[2]);
        pressKey(codes, Qt::Key_End); // already there: nothing chosen
        // Key choices are reported as itemClicked too: three mouse clicks plus Home, Down and the
        // first End make 6, and the second End adds none.
        EXPECT_EQ(clicks, 6);
    }
    EXPECT_EQ(messages->beeps, 0);
}

TEST_F(MetarKeysTest, AllThreeMenusShowTheOneAbbreviationsWindowWhichKeepsItsPanel) {
    start();
    windows().show("Form66");
    windows().show("Form68");
    // Form67 is not shown beforehand, so the METAR menu item must open it; the NSW click then sets
    // a panel text that the later triggers must keep.
    windows().get("Form66")->findChild<QAction*>("djfij")->trigger();
    ASSERT_TRUE(windows().isOpen("Form67"));
    Form* abbreviations = windows().find("Form67");
    EXPECT_EQ(abbreviations->windowTitle(), "METAR/TAF Abbreviations");
    click("Form67", "List2", "Label3", "NSW");

    windows().get("Form68")->findChild<QAction*>("abbs")->trigger();
    // Same pointer: the TAF menu brings up the window already open instead of a second one.
    EXPECT_EQ(windows().find("Form67"), abbreviations);
    EXPECT_EQ(panel("Form67", "Label3"), "No Significant Weather");

    // The conversions window's menu is checked only when Form64 is registered.
    if (windows().isRegistered("Form64")) {
        windows().show("Form64");
        windows().get("Form64")->findChild<QAction*>("abbfgt")->trigger();
        EXPECT_EQ(windows().find("Form67"), abbreviations);
        EXPECT_EQ(panel("Form67", "Label3"), "No Significant Weather");
    }
    EXPECT_EQ(windows().find("Form66")->windowTitle(), "METAR");
    EXPECT_EQ(windows().find("Form68")->windowTitle(), "TAF");

    // Closed and opened again: the panel starts afresh and the lists are not doubled.
    windows().close("Form67");
    settle();
    windows().show("Form67");
    EXPECT_EQ(panel("Form67", "Label3"), " Acroynm Output ");
    // 24 lines, as at start: reopening does not add the codes a second time.
    EXPECT_EQ(list("Form67", "List2")->count(), 24);
}

} // namespace
} // namespace trelkin::testing
