/*
 * Drives the main window, found in the window registry under the name "Trelkin", through its
 * menus, buttons, timed feature labels and close behaviour. Each test calls start() from
 * ProgramFixture first, then finds widgets by object name and opens windows through the fixture's
 * registry. Two tables pair each button and menu item with the window it should open, and a
 * caption map gives the exact title that window must show. Timers are advanced by hand, so the
 * label cycle is checked tick by tick without real waiting. A small Form subclass registered under
 * the route plan's name counts how often that window loads.
 */
#include "platform/Controls.h"
#include "platform/Timer.h"
#include "shell/main/Trelkin.h"
#include "support/ProgramFixture.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include <map>

namespace trelkin::testing {
namespace {

class MainWindowTest : public ProgramFixture {
protected:
    // Looks the form up in the registry on every call, so each helper sees whatever form the
    // registry holds at that moment.
    Trelkin* mainWindow() { return windows().form<Trelkin>("Trelkin"); }
    QWidget* child(const char* name) { return mainWindow()->findChild<QWidget*>(name); }
    // isVisibleTo asks whether the widget would show if the main window were shown, so these
    // checks give the same answer whether or not the main window is on screen.
    bool shown(const char* name) { return child(name)->isVisibleTo(mainWindow()); }
};

// Walks the bar in order: each top-level action gives a menu caption, and each item of its
// drop-down is counted either as a separator or by object name.
TEST_F(MainWindowTest, HasItsEightMenusAndFortyTwoCommandsInOrder) {
    start();
    QStringList menus;
    QStringList commands;
    int separators = 0;
    for (QAction* menuAction : mainWindow()->menuBar()->actions()) {
        menus << menuAction->text();
        for (QAction* item : menuAction->menu()->actions()) {
            if (item->isSeparator())
                ++separators;
            else
                commands << item->objectName();
        }
    }
    EXPECT_EQ(menus, QStringList({"&Trelkin Functions", "&Cross Country", "&Navigational Data", "C&onversions",
                                  "&Search", "&Planning Forms", "Op&tions", "&General Information"}));
    // The same count as kMenuItems below, whose first and last entries are also "wc" and
    // "searchpge".
    EXPECT_EQ(commands.size(), 42);
    EXPECT_EQ(separators, 10);
    EXPECT_EQ(commands.first(), "wc");
    EXPECT_EQ(commands.last(), "searchpge");
    // The caption starts with a space, and the comparison is exact.
    EXPECT_EQ(mainWindow()->windowTitle(), " Trelkin+ Flight Planning Utilities");

    // All eight fit across the fixed window, none folded away behind an overflow arrow.
    mainWindow()->show();
    // The window is shown first so the bar is laid out at its real width before each item's
    // geometry is compared with that width.
    QMenuBar* bar = mainWindow()->menuBar();
    for (QAction* menuAction : bar->actions())
        EXPECT_LE(bar->actionGeometry(menuAction).right(), bar->width()) << menuAction->text().toStdString();
}

// Every entry of the main window: what it opens and that window's caption.
struct EntryCase {
    // Object name of the button or menu action in the main window.
    const char* control;
    // Registry name of the window this entry should open; it is also the key into kCaptions.
    const char* window;
};

// Maps each window's registry name to its exact title, including leading and trailing spaces and
// the lower-case key "form301"; Form14 and Form34 share "Course and Distance". at() throws for a
// name that is not listed, so every window named in the tables below needs an entry here.
const std::map<QString, QString> kCaptions = {
    {"Form100", "Wind Correction"},
    {"Form30", "Density Altitude"},
    {"Form40", "Indicated and True Airspeeds"},
    {"Form2", "U.S. Airport Data"},
    {"Form5", "Navigation Aids"},
    {"Form7", "Search for Local Landing Sites"},
    {"Form37", "Distances Between Cities"},
    {"Form201", "Cross Country Planner"},
    {"Form14", "Course and Distance"},
    {"Form17", "USA/FAA Data Map "},
    {"Form20", "Aviation Conversions"},
    {"Form32", "Yellowstone In July"},
    {"Form12", "Trelkin Functions"},
    {"Form31", "Cross Country"},
    {"Form15", "Navigational Data"},
    {"Form10", "Unit Conversions"},
    {"Form16", "Data Base Searches"},
    {"Form24", "Flight Planning Forms"},
    {"Form4", "Introduction"},
    {"Calculator", "Calculator"},
    {"Form800", "US Macro Map"},
    {"Form43", " Regular Routes"},
    {"Form45", "Time to Altitude"},
    {"Form8", "Additional Aviation Conversions"},
    {"Form64", "Weather Conversions"},
    {"Form35", "Local Time to GMT"},
    {"Form3", "Airport Identifier Search"},
    {"Form6", "Nav Aid Identifier Search"},
    {"Form22", "Flight Plan Form"},
    {"Form23", "Enroute Parameters Form"},
    {"Form26", "Weather Checklist"},
    {"Form27", "Current Weather Recording Form"},
    {"Form28", "Wx Forecast Form"},
    {"Form29", "Weight and Balance"},
    {"Form700", "Aircraft Operating Costs"},
    {"Form501", "Preferences"},
    {"form301", "Update Airport Information"},
    {"Form302", "Up Date Nav Aid Information"},
    {"Form620", "FAA Airport Data Reduction"},
    {"Form601", "FAA Navigational Data Reduction "},
    {"Form34", "Course and Distance"},
    {"Form21", "Data Map"},
};

// The twelve buttons of the main window; their numbers do not follow the order of the windows they
// open.
const EntryCase kButtons[] = {
    {"Command1", "Form100"}, {"Command2", "Form30"},  {"Command3", "Form40"},  {"Command4", "Form2"},
    {"Command6", "Form5"},   {"Command12", "Form7"},  {"Command10", "Form37"}, {"Command7", "Form201"},
    {"Command8", "Form14"},  {"Command11", "Form17"}, {"Command9", "Form20"},  {"Command5", "Form32"},
};

// All 42 menu items; "exit01" opens Form32, the same window as the Command5 button.
const EntryCase kMenuItems[] = {
    {"wc", "Form100"},          {"dapge", "Form30"},      {"apge", "Form40"},        {"cpge", "Calculator"},
    {"exit01", "Form32"},       {"rppge", "Form14"},      {"ftpge", "Form201"},      {"macmap", "Form800"},
    {"uscpge", "Form37"},       {"regroutes", "Form43"},  {"ttagft", "Form45"},      {"aptpge", "Form2"},
    {"nadpge", "Form5"},        {"dmpge", "Form17"},      {"ac1", "Form20"},         {"ac2", "Form8"},
    {"wcconv", "Form64"},       {"lgmt", "Form35"},       {"sfapge", "Form3"},       {"scnpeg", "Form6"},
    {"aptscna", "Form7"},       {"fpform", "Form22"},     {"enrouteplan", "Form23"}, {"wxchecklist", "Form26"},
    {"wxcurrent", "Form27"},    {"wxforecast", "Form28"}, {"weight", "Form29"},      {"opcst", "Form700"},
    {"preferences", "Form501"}, {"madpge", "form301"},    {"mndara", "Form302"},     {"updateaptdata", "Form620"},
    {"upnavdata", "Form601"},   {"intropge", "Form4"},    {"trelkinfunc", "Form12"}, {"routepge", "Form34"},
    {"datanavform", "Form15"},  {"conhelp", "Form10"},    {"datamaplll", "Form21"},  {"flghttrck", "Form31"},
    {"frmpge", "Form24"},       {"searchpge", "Form16"},
};

TEST_F(MainWindowTest, EveryEntryOpensItsWindowOnceItIsBuiltAndIsDisabledUntilThen) {
    start();
    // Requires an entry to be enabled exactly when its window is registered. Only for a registered
    // window does it run activate, then require that window to be open, visible and titled as
    // kCaptions says. Windows that allow closing are closed, and settle() lets the close finish,
    // so the next entry starts without this window open.
    auto check = [&](const EntryCase& e, auto activate, bool enabled) {
        SCOPED_TRACE(std::string(e.control) + " -> " + e.window);
        const bool built = windows().isRegistered(e.window);
        EXPECT_EQ(enabled, built);
        if (!built) return;
        activate();
        ASSERT_TRUE(windows().isOpen(e.window));
        Form* opened = windows().find(e.window);
        EXPECT_TRUE(opened->isVisible());
        EXPECT_EQ(opened->windowTitle(), kCaptions.at(e.window));
        if (opened->canClose()) {
            windows().close(e.window);
            settle();
        }
    };
    // Buttons are checked first, then menu items; each activate lambda captures the loop's pointer
    // and runs inside check before the loop moves on.
    for (const EntryCase& e : kButtons) {
        auto* button = mainWindow()->findChild<QPushButton*>(e.control);
        ASSERT_NE(button, nullptr) << e.control;
        check(
            e, [&] { button->click(); }, button->isEnabled());
    }
    for (const EntryCase& e : kMenuItems) {
        auto* item = mainWindow()->findChild<QAction*>(e.control);
        ASSERT_NE(item, nullptr) << e.control;
        check(
            e, [&] { item->trigger(); }, item->isEnabled());
    }
    // The airport surface calculations have no entry: list lines are their only way in.
    EXPECT_FALSE(windows().isOpen("Form38"));
}

// Every window the entries open is built, so no entry of the main window stays disabled.
TEST_F(MainWindowTest, NoEntryStaysDisabled) {
    start();
    // Collects every disabled name, so a single failure lists all of them instead of stopping at
    // the first.
    QStringList disabled;
    for (const EntryCase& e : kButtons)
        if (!mainWindow()->findChild<QPushButton*>(e.control)->isEnabled()) disabled << e.control;
    for (const EntryCase& e : kMenuItems)
        if (!mainWindow()->findChild<QAction*>(e.control)->isEnabled()) disabled << e.control;
    EXPECT_TRUE(disabled.isEmpty()) << disabled.join(", ").toStdString();
}

TEST_F(MainWindowTest, TwelveButtonsInOneColumnAndEntriesWithoutAWindowStayDisabled) {
    start();
    // Every button lives in "Frame1"; findChildren returns them in child order, and the spacing
    // check expects that order to run top to bottom.
    auto* frame = mainWindow()->findChild<QGroupBox*>("Frame1");
    ASSERT_NE(frame, nullptr);
    const auto buttons = frame->findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 12);
    for (int i = 1; i < buttons.size(); ++i) EXPECT_EQ(buttons[i]->y() - buttons[i - 1]->y(), 24); // 360 twips
    EXPECT_EQ(buttons.last()->text(), "Exit");
    EXPECT_TRUE(buttons.last()->isEnabled()); // the exit screen exists
    // Four sample buttons whose enabled state must follow their window's registration either way.
    for (const auto& [name, target] :
         {std::pair{"Command1", "Form100"}, {"Command8", "Form14"}, {"Command11", "Form17"}, {"Command5", "Form32"}})
        EXPECT_EQ(mainWindow()->findChild<QPushButton*>(name)->isEnabled(), windows().isRegistered(target)) << name;
    auto* exitItem = mainWindow()->findChild<QAction*>("exit01");
    EXPECT_TRUE(exitItem->isEnabled());
    // The record editors and the data map are built.
    for (const char* editor : {"madpge", "mndara", "dmpge"})
        EXPECT_TRUE(mainWindow()->findChild<QAction*>(editor)->isEnabled()) << editor;
}

TEST_F(MainWindowTest, TheBackdropIsPaintedOnceTheWindowHasShown) {
    start();
    // settle() lets the first frame paint before the picture is read.
    settle();
    const QImage backdrop = mainWindow()->findChild<ImageBox*>("Picture1")->picture();
    // Sky above, ground below: not the plain colour that stands in before the first frame.
    EXPECT_NE(backdrop.pixel(10, 10), backdrop.pixel(10, backdrop.height() - 60));
}

// Covers both ways out: a close request is ignored, and the title bar offers neither a close
// button nor a maximize button.
TEST_F(MainWindowTest, TheMainWindowRefusesToClose) {
    start();
    // settle() runs the pending events, so a deferred close would already have finished before the
    // check.
    mainWindow()->close();
    settle();
    EXPECT_TRUE(windows().isOpen("Trelkin"));
    EXPECT_FALSE(mainWindow()->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(mainWindow()->windowFlags() & Qt::WindowMaximizeButtonHint);
}

// Each advance(1000) is one tick. At steps 1 to 7 Label3 to Label9 show one at a time, so step 3
// shows only Label5. Image2 shows on steps 2, 4 and 6. Step 8 hides all seven labels and Image2,
// and featureStep() reads 8 % 8 = 0. Two full cycles check that the wrap starts over cleanly.
TEST_F(MainWindowTest, FeatureLabelsCycleOneASecondWithAnEmptyEighthStep) {
    start();
    const char* labels[] = {"Label3", "Label4", "Label5", "Label6", "Label7", "Label8", "Label9"};
    for (const char* l : labels) EXPECT_TRUE(shown(l)) << "all visible before the first tick: " << l;
    EXPECT_TRUE(shown("Image2"));
    for (int cycle = 0; cycle < 2; ++cycle) {
        for (int step = 1; step <= 8; ++step) {
            timers->advance(1000);
            EXPECT_EQ(mainWindow()->featureStep(), step % 8);
            for (int i = 0; i < 7; ++i)
                EXPECT_EQ(shown(labels[i]), i + 1 == step) << "step " << step << " " << labels[i];
            EXPECT_EQ(shown("Image2"), step % 2 == 0 && step < 8) << "step " << step;
            EXPECT_TRUE(shown("Image1"));
        }
    }
}

TEST_F(MainWindowTest, AFeatureLabelOpensItsInformationWindowOnce) {
    start();
    // Skips instead of failing when the information window is not registered.
    if (!windows().isRegistered("Form12")) GTEST_SKIP() << "information windows not registered";
    timers->advance(1000); // step 1: "Trelkin"
    auto* label = mainWindow()->findChild<ClickLabel*>("Label3");
    // Two clicks in a row must leave exactly one visible top-level widget named "Form12", so the
    // second click adds no second copy.
    emit label->clicked();
    emit label->clicked();
    EXPECT_TRUE(windows().isOpen("Form12"));
    const auto tops = QApplication::topLevelWidgets();
    EXPECT_EQ(std::count_if(tops.begin(), tops.end(),
                            [](QWidget* w) { return w->objectName() == "Form12" && w->isVisible(); }),
              1);
}

// A stand-in route plan with its two data options, for the entries that select "FAA Data".
class RoutePlanStandIn : public Form {
public:
    // Carries the route plan's registry name and caption. Option1 "FAA Data" and Option2 "Track
    // Data" give the menu entry the two choices it switches between.
    explicit RoutePlanStandIn(int& loads) : Form("Form14", "Course and Distance", 9516, 3300), loads_(loads) {
        makeOption(client(), "Option1", "FAA Data", 100, 100, 1500, 300);
        makeOption(client(), "Option2", "Track Data", 100, 450, 1500, 300);
    }
    // Counts each load into the test's counter.
    void load() override { ++loads_; }

private:
    // A reference, so the counter must outlive the form; the test's local variable does.
    int& loads_;
};

// The first trigger opens the window and loads it once. The user then picks Option2. The second
// trigger must select Option1 again while loads stays at 1, so the open window is switched rather
// than loaded again.
TEST_F(MainWindowTest, RoutePlanEntriesSwitchBackToFaaDataWithoutReloading) {
    int loads = 0;
    start();
    // Registered after start(), so the entry's next open builds this class under "Form14".
    windows().registerWindow("Form14", [&] { return new RoutePlanStandIn(loads); });
    auto* rppge = mainWindow()->findChild<QAction*>("rppge");
    // Enabled by hand, so the trigger is not blocked if the entry was left disabled.
    rppge->setEnabled(true);
    rppge->trigger();
    EXPECT_TRUE(windows().find("Form14")->isVisible());
    // Stands for the user picking Track Data between the two triggers.
    control<QRadioButton>("Form14", "Option2")->setChecked(true);
    rppge->trigger();
    EXPECT_TRUE(control<QRadioButton>("Form14", "Option1")->isChecked());
    EXPECT_EQ(loads, 1);
}

} // namespace
} // namespace trelkin::testing
