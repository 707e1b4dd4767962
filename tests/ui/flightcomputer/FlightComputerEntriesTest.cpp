/*
 * Checks that each of the main window's two flight-computer entries opens its window by both
 * routes, the button first and then the menu item. It also checks that the surface calculations
 * window is registered but not opened by any of these clicks.
 */
#include "support/ProgramFixture.h"

#include <QAction>
#include <QPushButton>

namespace trelkin::testing {
namespace {

class FlightComputerEntriesTest : public ProgramFixture {};

TEST_F(FlightComputerEntriesTest, DenAltAndAirspeedOpenTheirWindows) {
    start();
    Form* main = windows().find("Trelkin");
    ASSERT_NE(main, nullptr);
    struct Entry {
        const char* button;
        const char* menuItem;
        const char* window;
        const char* caption;
    };
    for (const Entry& e : {Entry{"Command2", "dapge", "Form30", "Density Altitude"},
                           Entry{"Command3", "apge", "Form40", "Indicated and True Airspeeds"}}) {
        SCOPED_TRACE(e.window);
        auto* button = main->findChild<QPushButton*>(e.button);
        auto* item = main->findChild<QAction*>(e.menuItem);
        ASSERT_TRUE(button && item);
        EXPECT_TRUE(button->isEnabled());
        EXPECT_TRUE(item->isEnabled());
        button->click();
        ASSERT_TRUE(windows().isOpen(e.window));
        EXPECT_EQ(windows().find(e.window)->windowTitle(), e.caption);
        // Closing and settling between the two routes makes the menu item open the window anew
        // instead of finding it already open.
        windows().close(e.window);
        settle();
        item->trigger();
        EXPECT_TRUE(windows().isOpen(e.window));
    }
    // The surface calculations are reached only from list lines: no entry of the main window.
    EXPECT_TRUE(windows().isRegistered("Form38"));
    EXPECT_FALSE(windows().isOpen("Form38"));
}

} // namespace
} // namespace trelkin::testing
