/*
 * Checks the information windows reached from the main window: their captions, title labels and
 * body texts, whether each text fits its label, and whether a second opening reuses the window.
 * Five texts are compared word for word from kQuoted. Three others are checked by their opening
 * sentence, their length within a twentieth, and two blanks after each full stop. The last test
 * opens each window by its menu entry, then by a clickable main-window label where one exists,
 * then by the menu again.
 */
#include "platform/Controls.h"
#include "support/ProgramFixture.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace trelkin::testing {
namespace {

class InfoWindowsTest : public ProgramFixture {
protected:
    QLabel* label(const QString& form, const QString& name) { return control<QLabel>(form, name); }
    // Counts visible top-level widgets with the form's object name, so a second instance of one
    // window would raise the count above one.
    int visibleCopies(const QString& form) {
        const auto tops = QApplication::topLevelWidgets();
        return static_cast<int>(std::count_if(tops.begin(), tops.end(),
                                              [&](QWidget* w) { return w->objectName() == form && w->isVisible(); }));
    }
};

// Pairs a label's object name with the exact text it must show.
struct TextLabel {
    const char* name;
    const char* text;
};

// Describes one information window: its registry name and caption, the label holding its title and
// that title, and its body labels.
struct InfoCase {
    const char* form;
    const char* caption;
    const char* titleLabel;
    const char* title;
    std::vector<TextLabel> texts;
};

// The texts that are given word for word, with their two blanks after a full stop and
// the odd trailing blank.
const InfoCase kQuoted[] = {
    {"Form10",
     "Unit Conversions",
     "Label1",
     "Unit Conversions",
     {{"Label2", "This subfunction converts from degrees C to degrees F, nautical miles to statute miles, pressure "
                 "from inches of Hg to millibars, and decimal hours to hours, minutes and seconds.  The routine also "
                 "converts these four units in reverse.  A large number of other useful aviation conversions are "
                 "also provided"}}},
    {"Form12",
     "Trelkin Functions",
     "Label1",
     "Trelkin Functions",
     {{"Label5", "The basic Trelkin flight computer has been modeled using the standard atmospheric equations and "
                 "vector analyses.  The Trelkin function has been provided with:(1) a wind triangle for navigation, "
                 "(2), an indicated and true airspeed conversion, and (3) density altitude."},
      {"Label2", "(1) Wind Triangle:  This subfunction calculates the magnetic heading and ground speed given the "
                 "true course, wind direction and velocity, and magnetic variation. "},
      {"Label3", "(2) Airspeeds:  This subfunction converts true airspeed to indicated airspeed or vice versa."},
      {"Label4", "(3) Density Altitude:  The density altitude is provided by this subfunction. "}}},
    {"Form16",
     "Data Base Searches",
     "Label1",
     "Data Base Searches",
     {{"Label2", "The data base can be searched to locate identifiers by state.  In addition the data base contains "
                 "a listing of U.S. cities.  The search function permits one to locate airports near the listed "
                 "cities."}}},
    {"Form21",
     "Data Map",
     "Label1",
     "Data Map",
     {{"Label2", "A data base map has been provided to assist in locating navigational aids and airports.  The data "
                 "base map provides data on both airports and navigational aids and their general location from a "
                 "specified airport identifier.  By checking the options one can limit data plotting to the state, "
                 "listing only airports, or listing only navigational aids, or one can select no limits."}}},
    {"Form24",
     "Flight Planning Forms",
     "Label1",
     "Flight Planning Forms",
     {{"Label2", "Four types of flight planning forms have been provided.  These forms are a slightly modified FAA "
                 "flight plan form, a form that contains enroute data, three weather (Wx) recording forms and a "
                 "weight and balance form.  Each flight plan form can be printed and are sized so they can fit on a "
                 "typical pilot kneeboard.  In addition to these four form types, a form also has been provided to "
                 "keep track of aircraft operating costs."}}},
};

TEST_F(InfoWindowsTest, QuotedTextsStandWordForWord) {
    start();
    for (const InfoCase& c : kQuoted) {
        SCOPED_TRACE(c.form);
        // show creates each window on first use, so these checks also show that its load step
        // filled the labels.
        Form* form = windows().show(c.form);
        EXPECT_EQ(form->windowTitle(), c.caption);
        EXPECT_EQ(label(c.form, c.titleLabel)->text(), c.title);
        for (const TextLabel& t : c.texts) EXPECT_EQ(label(c.form, t.name)->text().toStdString(), t.text) << t.name;
    }
}

// The three texts written in our own words: their opening sentence, their rough length
// and two blanks after every full stop.
TEST_F(InfoWindowsTest, OwnTextsOpenAsRequiredAndKeepTheHouseStyle) {
    struct OwnText {
        const char* form;
        const char* caption;
        const char* titleLabel;
        const char* title;
        const char* textLabel;
        const char* opening;
        int length;
    };
    const OwnText cases[] = {
        {"Form4", "Introduction", "Label2", "Introduction", "Label1", "", 328},
        {"Form15", "Navigational Data", "Label1", "Navigational Data", "Label2",
         "The navigational data base includes public use airports and navigational aids listed by the FAA.  ", 885},
        {"Form31", "Cross Country", "Label1", "Cross Country Flight Track", "Label2",
         "Any easy to use cross country flight track plotter has been developed for use with the Trelkin+ "
         "programs.  ",
         670},
    };
    // Matches a full stop, one blank, then a non-blank. So "word.  Next" with two blanks passes
    // and "word. Next" fails.
    const QRegularExpression singleBlankAfterStop(R"(\. [^ ])");
    start();
    for (const OwnText& c : cases) {
        SCOPED_TRACE(c.form);
        EXPECT_EQ(windows().show(c.form)->windowTitle(), c.caption);
        EXPECT_EQ(label(c.form, c.titleLabel)->text(), c.title);
        const QString text = label(c.form, c.textLabel)->text();
        EXPECT_TRUE(text.startsWith(c.opening));
        // The tolerance is length / 20 in integer division: 885 allows 841 to 929, 670 allows 637
        // to 703, and 328 allows 312 to 344.
        EXPECT_NEAR(text.size(), c.length, c.length / 20);
        EXPECT_FALSE(text.contains(singleBlankAfterStop)) << text.toStdString();
        // The closing full stop has no blank after it, so the regex cannot check it. This check
        // does.
        EXPECT_TRUE(text.endsWith('.'));
    }
}

TEST_F(InfoWindowsTest, EveryTextFitsItsLabel) {
    // A text that needs more lines than its label holds is cut off at the bottom.
    start();
    // The eight information windows: the five quoted ones and the three with their own texts.
    for (const char* name : {"Form4", "Form10", "Form12", "Form15", "Form16", "Form21", "Form24", "Form31"}) {
        Form* form = windows().show(name);
        for (QLabel* l : form->findChildren<QLabel*>()) {
            // Empty labels are skipped because they show nothing that could be cut off.
            if (l->text().isEmpty()) continue;
            // heightForWidth gives the height the wrapped text needs at the label's current width.
            // The second check keeps the label's bottom inside the client area.
            EXPECT_LE(l->heightForWidth(l->width()), l->height()) << name << "." << l->objectName().toStdString();
            EXPECT_LE(l->geometry().bottom(), form->client()->height()) << name << "." << l->objectName().toStdString();
        }
    }
}

TEST_F(InfoWindowsTest, MenuEntryThenFeatureLabelShowOneWindow) {
    struct Opening {
        const char* menuItem;
        const char* featureLabel; // null: the menu is the only way in
        const char* form;
    };
    // datamaplll has no feature label, so that window is only opened twice through its menu entry.
    const Opening openings[] = {
        {"intropge", "Label9", "Form4"}, {"trelkinfunc", "Label3", "Form12"}, {"datanavform", "Label5", "Form15"},
        {"conhelp", "Label6", "Form10"}, {"datamaplll", nullptr, "Form21"},   {"flghttrck", "Label4", "Form31"},
        {"frmpge", "Label8", "Form24"},  {"searchpge", "Label7", "Form16"},
    };
    start();
    Form* main = windows().find("Trelkin");
    for (const Opening& o : openings) {
        SCOPED_TRACE(o.form);
        auto* item = main->findChild<QAction*>(o.menuItem);
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->isEnabled());
        item->trigger();
        Form* first = windows().find(o.form);
        ASSERT_NE(first, nullptr);
        EXPECT_TRUE(first->isVisible());
        // The feature label sits on the main window and is clicked by emitting its signal
        // directly.
        if (o.featureLabel) emit main->findChild<ClickLabel*>(o.featureLabel)->clicked();
        item->trigger();
        // Every later opening must return the first instance and leave exactly one visible copy.
        EXPECT_EQ(windows().find(o.form), first);
        EXPECT_EQ(visibleCopies(o.form), 1);
    }
}

} // namespace
} // namespace trelkin::testing
