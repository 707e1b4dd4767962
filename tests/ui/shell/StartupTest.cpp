#include "platform/Timer.h"
#include "support/ProgramFixture.h"

#include <QApplication>
#include <QLabel>

namespace trelkin::testing {

class StartupTest : public ProgramFixture {};

TEST_F(StartupTest, StartsThroughTheStartUpWindowsAndEndsStartUpAfterTenSeconds) {
    start();
    for (const char* name : {"Form1", "Trelkin", "Form33", "Form13"}) {
        ASSERT_TRUE(windows().isOpen(name)) << name;
        EXPECT_TRUE(windows().find(name)->isVisible()) << name;
    }
    EXPECT_EQ(control<QLabel>("Form33", "Label2")->text(), "TRELKIN+ FILES LOADED");
    EXPECT_FALSE(control<QWidget>("Trelkin", "Picture2")->isVisibleTo(windows().find("Trelkin")));
    EXPECT_TRUE(control<QWidget>("Trelkin", "Image3")->isVisibleTo(windows().find("Trelkin")));
    EXPECT_EQ(control<Timer>("Trelkin", "Timer1")->interval(), 10000);

    timers->advance(9999);
    EXPECT_TRUE(windows().isOpen("Form1"));
    timers->advance(1);
    settle();
    for (const char* name : {"Form1", "Form33", "Form13"}) EXPECT_FALSE(windows().isOpen(name)) << name;
    EXPECT_TRUE(windows().isOpen("Trelkin"));
    EXPECT_TRUE(control<QWidget>("Trelkin", "Picture2")->isVisibleTo(windows().find("Trelkin")));
    EXPECT_FALSE(control<Timer>("Trelkin", "Timer1")->isEnabled());
    // Windows come and go; only "Exit to Windows" ends the program.
    EXPECT_FALSE(QApplication::quitOnLastWindowClosed());
}

} // namespace trelkin::testing
