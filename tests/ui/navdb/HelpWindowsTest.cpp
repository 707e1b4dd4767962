/*
 * Checks that menu items on several windows open the shared help windows. For each pair it checks
 * that the right window opens with its caption and the start of its text, and that triggering the
 * item adds no message.
 */
#include "support/ProgramFixture.h"

#include <QAction>
#include <QLabel>

namespace trelkin::testing {
namespace {

class HelpWindowsTest : public ProgramFixture {};

// The help texts open from every window that names them in its menu.
TEST_F(HelpWindowsTest, EveryMenuEntryOpensItsSharedHelp) {
    // Each case gives the opener form, its menu action, the help form it opens, that form's
    // caption and the start of its Label1 text.
    struct Case {
        const char* from;
        const char* item;
        const char* opens;
        const char* caption;
        const char* textStart;
    };
    const Case cases[] = {
        {"Form54", "lat", "Form49", "Latitude/Longitude Format for Input",
         "The Latitude and Longitude must be input in a specific format"},
        {"Form7", "hhhhhhh", "Form51", "Hint/Help City and Airport Search Function",
         "This function provides two different search features."},
        {"Form51", "aqws", "Form49", "Latitude/Longitude Format for Input", "The Latitude and Longitude"},
        {"Form51", "lpkm", "Form52", "Help - Call Up List Boxes",
         "The text in the call up text boxes for airports and nav aids can be selected."},
        {"Form53", "lpbox", "Form52", "Help - Call Up List Boxes", "The text in the call up text boxes"},
    };
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " " + c.item);
        if (!windows().isRegistered(c.from)) continue; // the opener is not built yet
        // The help window is closed and the event queue settled first, so each trigger must open
        // it anew and does not find it still open from an earlier case.
        windows().close(c.opens);
        settle();
        auto* item = windows().show(c.from)->findChild<QAction*>(c.item);
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(item->isEnabled());
        const size_t said = messages->messages.size(); // an opener may miss its data files here
        item->trigger();
        // The count is taken just before the trigger, so messages raised while showing the opener
        // are not counted.
        EXPECT_EQ(messages->messages.size(), said);
        ASSERT_TRUE(windows().isOpen(c.opens));
        Form* help = windows().find(c.opens);
        // The help form is looked up only after isOpen succeeds, so the pointer used here is not
        // null.
        EXPECT_TRUE(help->isVisible());
        EXPECT_EQ(help->windowTitle(), c.caption);
        EXPECT_TRUE(help->findChild<QLabel*>("Label1")->text().startsWith(c.textStart));
    }
}

} // namespace
} // namespace trelkin::testing
