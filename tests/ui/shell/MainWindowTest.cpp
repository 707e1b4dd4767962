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

namespace trelkin::testing {
namespace {

class MainWindowTest : public ProgramFixture {
protected:
    Trelkin* mainWindow() { return windows().form<Trelkin>("Trelkin"); }
    QWidget* child(const char* name) { return mainWindow()->findChild<QWidget*>(name); }
    bool shown(const char* name) { return child(name)->isVisibleTo(mainWindow()); }
};

TEST_F(MainWindowTest, HasItsEightMenusAndFortyTwoCommandsInOrder) {
    start();
    QStringList menus;
    QStringList commands;
    int separators = 0;
    for (QAction* menuAction : mainWindow()->menuBar()->actions()) {
        menus << menuAction->text();
        for (QAction* item : menuAction->menu()->actions()) {
            if (item->isSeparator()) ++separators;
            else commands << item->objectName();
        }
    }
    EXPECT_EQ(menus, QStringList({"&Trelkin Functions", "&Cross Country", "&Navigational Data", "C&onversions",
                                  "&Search", "&Planning Forms", "Op&tions", "&General Information"}));
    EXPECT_EQ(commands.size(), 42);
    EXPECT_EQ(separators, 10);
    EXPECT_EQ(commands.first(), "wc");
    EXPECT_EQ(commands.last(), "searchpge");
    EXPECT_EQ(mainWindow()->windowTitle(), " Trelkin+ Flight Planning Utilities");

    // All eight fit across the fixed window, none folded away behind an overflow arrow.
    mainWindow()->show();
    QMenuBar* bar = mainWindow()->menuBar();
    for (QAction* menuAction : bar->actions())
        EXPECT_LE(bar->actionGeometry(menuAction).right(), bar->width()) << menuAction->text().toStdString();
}

TEST_F(MainWindowTest, TwelveButtonsInOneColumnAndEntriesWithoutAWindowStayDisabled) {
    start();
    auto* frame = mainWindow()->findChild<QGroupBox*>("Frame1");
    ASSERT_NE(frame, nullptr);
    const auto buttons = frame->findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 12);
    for (int i = 1; i < buttons.size(); ++i) EXPECT_EQ(buttons[i]->y() - buttons[i - 1]->y(), 24); // 360 twips
    EXPECT_EQ(buttons.last()->text(), "Exit");
    EXPECT_TRUE(buttons.last()->isEnabled()); // the exit screen exists
    for (const auto& [name, target] : {std::pair{"Command1", "Form100"}, {"Command8", "Form14"}, {"Command5", "Form32"}})
        EXPECT_EQ(mainWindow()->findChild<QPushButton*>(name)->isEnabled(), windows().isRegistered(target)) << name;
    auto* exitItem = mainWindow()->findChild<QAction*>("exit01");
    EXPECT_TRUE(exitItem->isEnabled());
}

TEST_F(MainWindowTest, TheBackdropIsPaintedOnceTheWindowHasShown) {
    start();
    settle();
    const QImage backdrop = mainWindow()->findChild<ImageBox*>("Picture1")->picture();
    // Sky above, ground below: not the plain colour that stands in before the first frame.
    EXPECT_NE(backdrop.pixel(10, 10), backdrop.pixel(10, backdrop.height() - 60));
}

TEST_F(MainWindowTest, TheMainWindowRefusesToClose) {
    start();
    mainWindow()->close();
    settle();
    EXPECT_TRUE(windows().isOpen("Trelkin"));
    EXPECT_FALSE(mainWindow()->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(mainWindow()->windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST_F(MainWindowTest, FeatureLabelsCycleOneASecondWithAnEmptyEighthStep) {
    start();
    const char* labels[] = {"Label3", "Label4", "Label5", "Label6", "Label7", "Label8", "Label9"};
    for (const char* l : labels) EXPECT_TRUE(shown(l)) << "all visible before the first tick: " << l;
    EXPECT_TRUE(shown("Image2"));
    for (int cycle = 0; cycle < 2; ++cycle) {
        for (int step = 1; step <= 8; ++step) {
            timers->advance(1000);
            EXPECT_EQ(mainWindow()->featureStep(), step % 8);
            for (int i = 0; i < 7; ++i) EXPECT_EQ(shown(labels[i]), i + 1 == step) << "step " << step << " " << labels[i];
            EXPECT_EQ(shown("Image2"), step % 2 == 0 && step < 8) << "step " << step;
            EXPECT_TRUE(shown("Image1"));
        }
    }
}

TEST_F(MainWindowTest, AFeatureLabelOpensItsInformationWindowOnce) {
    start();
    if (!windows().isRegistered("Form12")) GTEST_SKIP() << "information windows not registered";
    timers->advance(1000); // step 1: "Trelkin"
    auto* label = mainWindow()->findChild<ClickLabel*>("Label3");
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
    explicit RoutePlanStandIn(int& loads) : Form("Form14", "Course and Distance", 9516, 3300), loads_(loads) {
        makeOption(client(), "Option1", "FAA Data", 100, 100, 1500, 300);
        makeOption(client(), "Option2", "Track Data", 100, 450, 1500, 300);
    }
    void load() override { ++loads_; }

private:
    int& loads_;
};

TEST_F(MainWindowTest, RoutePlanEntriesSwitchBackToFaaDataWithoutReloading) {
    int loads = 0;
    start();
    windows().registerWindow("Form14", [&] { return new RoutePlanStandIn(loads); });
    auto* rppge = mainWindow()->findChild<QAction*>("rppge");
    rppge->setEnabled(true);
    rppge->trigger();
    EXPECT_TRUE(windows().find("Form14")->isVisible());
    control<QRadioButton>("Form14", "Option2")->setChecked(true);
    rppge->trigger();
    EXPECT_TRUE(control<QRadioButton>("Form14", "Option1")->isChecked());
    EXPECT_EQ(loads, 1);
}

} // namespace
} // namespace trelkin::testing
