/*
 * Checks the window registry using a small counting window, which is registered under FormT before
 * each test. The registry builds a window from its factory on first use, either through show or by
 * reaching one of its controls. It runs each instance's load step once and drops the instance on
 * close, so the next use builds a new one. Further tests cover failure for unknown names, the
 * fixed frame, menu commands that open windows, and a form's lookup of its own controls.
 */
#include "platform/WindowRegistry.h"
#include "platform/Controls.h"
#include "platform/ErrorTrap.h"
#include "support/ProgramFixture.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

namespace trelkin::testing {
namespace {

// A window that counts its load steps and can close itself from its own handler.
class CountingForm : public Form {
public:
    // The controls exist before load runs, so load can find Text1 by name. The button closes the
    // window from inside its own click handler.
    explicit CountingForm(int& loads) : Form("FormT", "Test Window", 3000, 2000), loads_(loads) {
        makeTextBox(client(), "Text1", "", 100, 100, 1200, 300);
        auto* done = makeButton(client(), "Command1", "Done", 100, 600, 1200, 360);
        connect(done, &QPushButton::clicked, this, [this] { close(); });
    }
    void load() override {
        ++loads_;
        findChild<QLineEdit*>("Text1")->setText("loaded");
    }

private:
    // This refers to the fixture's counter, so the count outlives each instance that is deleted
    // and rebuilt within one test.
    int& loads_;
};

class WindowRegistryTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        // The factory is registered anew for every test. Each call creates a fresh CountingForm,
        // and all of them share this fixture's counter.
        windows().registerWindow("FormT", [this] { return new CountingForm(loads); });
    }
    int loads = 0;
};

TEST_F(WindowRegistryTest, CreatesOnFirstUseAndRunsTheLoadStepOnce) {
    EXPECT_FALSE(windows().isOpen("FormT"));
    Form* first = windows().show("FormT");
    // A second show of an open window returns the same instance and does not rerun load, so the
    // count stays at 1.
    Form* again = windows().show("FormT");
    EXPECT_EQ(first, again);
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(first->isVisible());
}

TEST_F(WindowRegistryTest, WritingAControlOfAClosedWindowCreatesItUnseenAfterItsLoadStep) {
    auto* text = windows().control<QLineEdit>("FormT", "Text1");
    EXPECT_EQ(text->text(), "loaded"); // the load step ran before the caller's write
    text->setText("written");
    EXPECT_EQ(loads, 1);
    Form* form = windows().find("FormT");
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->isVisible());
    // Showing a window that already exists unseen only makes it visible, so the caller's written
    // text survives.
    windows().show("FormT");
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(text->text(), "written");
}

TEST_F(WindowRegistryTest, AWindowTheUserClosedIsCreatedAfreshNextTime) {
    windows().control<QLineEdit>("FormT", "Text1")->setText("old state");
    // isOpen turns false at once. settle then lets the old instance go, so the next lookup builds
    // a new window whose load writes "loaded" and brings the count to 2.
    windows().show("FormT")->close();
    EXPECT_FALSE(windows().isOpen("FormT"));
    settle();
    EXPECT_EQ(windows().control<QLineEdit>("FormT", "Text1")->text(), "loaded");
    EXPECT_EQ(loads, 2);
}

TEST_F(WindowRegistryTest, ClosingAWindowThatIsNotOpenDoesNothing) {
    windows().close("FormT");
    windows().close("NoSuchForm");
    EXPECT_EQ(loads, 0);
    EXPECT_FALSE(windows().isOpen("FormT"));
}

TEST_F(WindowRegistryTest, AWindowCanCloseItselfFromItsOwnHandler) {
    QPointer<Form> form = windows().show("FormT");
    windows().control<QPushButton>("FormT", "Command1")->click();
    EXPECT_FALSE(windows().isOpen("FormT"));
    EXPECT_FALSE(form.isNull()); // still alive until the event loop deletes it
    settle();
    EXPECT_TRUE(form.isNull());
}

TEST_F(WindowRegistryTest, UnknownWindowsAndControlsFailInsteadOfCrashing) {
    EXPECT_THROW(windows().get("Form999"), Failure);
    EXPECT_THROW(windows().control<QLineEdit>("FormT", "Text99"), Failure);
    bool trapped = false;
    // guarded runs the first callable and hands any exception to the second. It returns false when
    // an exception was raised.
    EXPECT_FALSE(guarded([] { windows().show("Form999"); }, [&](const std::exception&) { trapped = true; }));
    EXPECT_TRUE(trapped);
}

TEST_F(WindowRegistryTest, AFixedWindowHasNoMaximiseButtonAndItsClientSizeComesFromTwips) {
    Form* form = windows().show("FormT");
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form->windowFlags() & Qt::WindowCloseButtonHint);
    // The client width follows from the width in twips: (3000 - 90) / 15 = 194 pixels.
    EXPECT_EQ(form->client()->width(), (3000 - 90) / 15);
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
}

// A window with menu commands that open FormT and one that is not part of the program.
class OpeningForm : public Form {
public:
    OpeningForm() : Form("FormO", "Opening Window", 4000, 2000, FormStyle{.hasMenu = true}) {
        makeTextBox(client(), "Text1", "", 100, 100, 1200, 300);
        // FormT is registered in SetUp, so this action stays enabled. FormX is never registered,
        // so the action below is disabled.
        addOpeningCommand("known", "&Known", "FormT");
        addOpeningCommand("unknown", "&Unknown", "FormX");
    }
};

TEST_F(WindowRegistryTest, AnOpeningCommandShowsItsWindowAndIsDisabledWhenThatWindowIsNotRegistered) {
    OpeningForm form;
    auto* known = form.findChild<QAction*>("known");
    auto* unknown = form.findChild<QAction*>("unknown");
    ASSERT_NE(known, nullptr);
    ASSERT_NE(unknown, nullptr);
    EXPECT_TRUE(known->isEnabled());
    EXPECT_FALSE(unknown->isEnabled());
    known->trigger();
    ASSERT_TRUE(windows().isOpen("FormT"));
    EXPECT_TRUE(windows().find("FormT")->isVisible());
}

TEST_F(WindowRegistryTest, AControlOfTheOwnWindowIsFoundByNameAndAMissingOneFailsLoudly) {
    OpeningForm form;
    EXPECT_EQ(form.control<QLineEdit>("Text1")->objectName(), "Text1");
    // A form's own lookup throws Failure for a missing name, as the registry's lookup does.
    EXPECT_THROW(form.control<QLineEdit>("Text2"), Failure);
    EXPECT_THROW(form.control<QPushButton>("Text1"), Failure); // right name, wrong kind
}

} // namespace
} // namespace trelkin::testing
