/*
 * Checks the exit screen Form32, shown by the main window's Exit button and by its exit01 menu
 * entry. Timer1 moves a bird image across a 0..1000 scale of its parent, one step each kTick
 * milliseconds on the test clock. Each tick adds 20 to left and takes 10 from top, and the wings
 * alternate starting closed. The screen refuses to close, and its Command1 ends the program once.
 */
#include "platform/Controls.h"
#include "platform/Timer.h"
#include "shell/exit/Form32.h"
#include "support/ProgramFixture.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QPushButton>

namespace trelkin::testing {
namespace {

// Timer1's interval, which is also the step by which the tests advance the test clock.
constexpr int kTick = 450;

class ExitScreenTest : public ProgramFixture {
protected:
    // The main window's "Exit" button.
    Form32* pressExit() {
        control<QPushButton>("Trelkin", "Command5")->click();
        return qobject_cast<Form32*>(windows().find("Form32"));
    }
    ImageBox* image(const char* name) { return control<ImageBox>("Form32", name); }
    // Where the bird should stand for a place in the window's 0..1000 scale.
    QPoint pixelsFor(int left, int top) {
        const QWidget* photo = image("main")->parentWidget();
        // Scaling uses integer maths, so on a 600-pixel-wide parent left 10 gives 10 * 600 / 1000
        // = 6.
        return {left * photo->width() / 1000, top * photo->height() / 1000};
    }
};

TEST_F(ExitScreenTest, TheBirdClimbsAStepPerTickBeatingItsWingsClosedFirst) {
    start();
    Form32* exit = pressExit();
    ASSERT_NE(exit, nullptr);
    EXPECT_TRUE(exit->isVisible());
    EXPECT_EQ(exit->windowTitle(), "Yellowstone In July");
    EXPECT_EQ(control<Timer>("Form32", "Timer1")->interval(), kTick);

    const QImage closed = image("CloseWings")->picture();
    const QImage open = image("OpenWings")->picture();
    ASSERT_NE(closed, open);
    EXPECT_FALSE(image("CloseWings")->isVisibleTo(exit));
    EXPECT_FALSE(image("OpenWings")->isVisibleTo(exit));

    EXPECT_EQ(exit->birdLeft(), 10);
    EXPECT_EQ(exit->birdTop(), 800);
    EXPECT_EQ(image("main")->pos(), pixelsFor(10, 800));

    // After this, each advance of kTick stops one millisecond short of a tick multiple, so each
    // loop step crosses exactly one tick.
    timers->advance(kTick - 1);
    EXPECT_EQ(exit->birdLeft(), 10) << "nothing moves before the first tick";

    struct Step {
        int left, top;
        bool openWings;
    };
    // The first tick turns 10, 800 into 30, 790 with wings closed, and each later tick adds the
    // same step.
    const Step steps[] = {{30, 790, false}, {50, 780, true}, {70, 770, false}, {90, 760, true}};
    for (const Step& s : steps) {
        timers->advance(kTick);
        SCOPED_TRACE(s.left);
        EXPECT_EQ(exit->birdLeft(), s.left);
        EXPECT_EQ(exit->birdTop(), s.top);
        EXPECT_EQ(image("main")->pos(), pixelsFor(s.left, s.top));
        EXPECT_EQ(image("main")->picture(), s.openWings ? open : closed);
    }
}

TEST_F(ExitScreenTest, TheBirdFliesOnOutOfSightAndIsNeverBroughtBack) {
    start();
    Form32* exit = pressExit();
    timers->advance(kTick * 60);
    // Sixty ticks give left 10 + 1200 = 1210 and top 800 - 600 = 200. The bird is not wrapped
    // back, so its x lies past the parent's width.
    EXPECT_EQ(exit->birdLeft(), 10 + 20 * 60);
    EXPECT_EQ(exit->birdTop(), 800 - 10 * 60);
    EXPECT_GT(image("main")->x(), image("main")->parentWidget()->width());
}

TEST_F(ExitScreenTest, ExitTwiceShowsTheSameScreenAndTheBirdGoesOn) {
    start();
    Form32* first = pressExit();
    timers->advance(kTick * 3);
    EXPECT_EQ(first->birdLeft(), 70);

    windows().find("Trelkin")->findChild<QAction*>("exit01")->trigger();
    EXPECT_EQ(windows().find("Form32"), first);
    // Reopening through either the menu or the button returns the same instance without a reset.
    // One further tick moves left from 70 to 90.
    EXPECT_EQ(first->birdLeft(), 70) << "the load step does not run again";
    EXPECT_EQ(pressExit(), first);
    timers->advance(kTick);
    EXPECT_EQ(first->birdLeft(), 90);
    EXPECT_EQ(image("main")->picture(), image("OpenWings")->picture()) << "the fourth beat, wings open";
    EXPECT_EQ(exits->exits, 0) << "opening the exit screen does not end the program";
}

TEST_F(ExitScreenTest, TheExitScreenRefusesToClose) {
    start();
    Form32* exit = pressExit();
    EXPECT_FALSE(exit->windowFlags() & Qt::WindowCloseButtonHint);
    // A direct close, a sent QCloseEvent and the registry's close all leave the screen open.
    EXPECT_FALSE(exit->close()); // what the window manager's Alt+F4 asks for
    QCloseEvent event;
    QCoreApplication::sendEvent(exit, &event);
    EXPECT_FALSE(event.isAccepted());
    windows().close("Form32");
    settle();
    EXPECT_EQ(windows().find("Form32"), exit);
    EXPECT_TRUE(exit->isVisible());
    EXPECT_EQ(exits->exits, 0);
}

TEST_F(ExitScreenTest, ExitToWindowsClosesEveryWindowAndEndsTheProgramOnce) {
    start();
    windows().show("Form4");
    pressExit();
    timers->advance(kTick * 2);
    control<QPushButton>("Form32", "Command1")->click();
    settle();
    EXPECT_EQ(exits->exits, 1);
    for (const QString& name : windows().registeredNames()) EXPECT_FALSE(windows().isOpen(name)) << name.toStdString();
    // Four more ticks must not raise the exit count again.
    timers->advance(kTick * 4); // no timer of a closed window may tick on
    EXPECT_EQ(exits->exits, 1);
}

} // namespace
} // namespace trelkin::testing
