// A pilot's first start: the program folder as the build lays it out, holding the shipped
// files and nothing the program has written, and every entry of the main window opened.
#include "common/FileText.h"
#include "platform/Form.h"
#include "shell/main/Trelkin.h"
#include "support/ProgramFixture.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include <filesystem>
#include <set>

namespace trelkin::testing {
namespace {

class FirstStartTest : public ProgramFixture {
protected:
    // Every file of data/ and nothing else, as a build places them in a new program folder.
    void layOutFreshFolder() {
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::path(TRELKIN_SOURCE_DIR) / "data"))
            if (entry.is_regular_file()) std::filesystem::copy_file(entry.path(), folder() / entry.path().filename());
    }
    Form* mainWindow() { return windows().find("Trelkin"); }

    // Texts of an open window that are the names of its own controls ("Text20" in the box
    // Text20, "Text7" anywhere): a box, label or list line the load step never filled.
    static QStringList controlNamesShown(Form* form) {
        std::set<QString> names;
        for (QObject* child : form->findChildren<QObject*>())
            if (!child->objectName().isEmpty()) names.insert(child->objectName());
        QStringList found;
        auto check = [&](const QObject* holder, const QString& text) {
            if (names.contains(text.trimmed()))
                found << form->objectName() + "." + holder->objectName() + " shows \"" + text + "\"";
        };
        for (QLineEdit* box : form->findChildren<QLineEdit*>()) check(box, box->text());
        for (QLabel* label : form->findChildren<QLabel*>()) check(label, label->text());
        for (QListWidget* list : form->findChildren<QListWidget*>())
            for (const QString& line : listLines(list)) check(list, line);
        return found;
    }
};

TEST_F(FirstStartTest, EveryEntryOfTheMainWindowOpensWithoutAMessageOrAControlName) {
    layOutFreshFolder();
    start();
    Form* hub = mainWindow();
    ASSERT_NE(hub, nullptr);
    ASSERT_TRUE(hub->isVisible());

    // Each fault once, with the entry after which it was first seen: the windows stay
    // open, as a pilot leaves them.
    QStringList faults;
    std::set<QString> seen;
    auto afterOpening = [&](const QString& entry) {
        settle();
        QStringList found;
        for (const QString& text : messages->texts()) found << "message \"" + text + "\"";
        if (messages->beeps > 0) found << "a beep";
        clearMessages();
        for (const QString& name : windows().registeredNames())
            if (Form* form = windows().find(name)) found << controlNamesShown(form);
        for (const QString& fault : found)
            if (seen.insert(fault).second) faults << entry + ": " + fault;
    };

    int entries = 0;
    for (QPushButton* button : hub->findChildren<QPushButton*>()) {
        button->click();
        afterOpening(button->objectName() + " \"" + button->text() + "\"");
        ++entries;
    }
    for (QAction* menu : hub->menuBar()->actions())
        for (QAction* item : menu->menu()->actions()) {
            if (item->isSeparator()) continue;
            item->trigger();
            afterOpening(item->objectName() + " \"" + item->text() + "\"");
            ++entries;
        }
    EXPECT_EQ(entries, 12 + 42);
    EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
}

// The starting settings as the pilot first sees them in the preferences, and stored again
// by "Up Date Preferences" without a box retyped: the same three files, byte for byte.
TEST_F(FirstStartTest, ThePreferencesShowTheShippedSettingsAndSaveThemBackUnchanged) {
    layOutFreshFolder();
    start();
    const std::string shipped[] = {readFile("crft.dat"), readFile("loc.dat"), readFile("form14.dat")};
    mainWindow()->findChild<QAction*>("preferences")->trigger();
    ASSERT_TRUE(windows().isOpen("Form501"));

    const std::pair<int, const char*> shown[] = {
        {1, "143"},
        {2, "9"},
        {3, "2550"},
        {4, "1663"},
        {5, "41"},
        {6, "37"},
        {7, "73"},
        {8, "0"},
        {9, "48"},
        {10, "-14"},
        {11, "95"},
        {12, "53"},
        {13, "03E"},
        {14, "ICT"},
        {15, "37-39-01.1304N"},
        {16, "097-25-42.899W"},
        {17, "0"},
        {18, "0"},
        {19, "Central Standard"},
        {20, "NXXXXX"},
    };
    for (const auto& [number, text] : shown) EXPECT_EQ(box("Form501", number)->text(), text) << "Text" << number;
    EXPECT_TRUE(control<QRadioButton>("Form501", "Option1")->isChecked());

    press("Form501", "Command1");
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join("; ").toStdString();
    EXPECT_EQ(readFile("crft.dat"), shipped[0]);
    EXPECT_EQ(readFile("loc.dat"), shipped[1]);
    EXPECT_EQ(readFile("form14.dat"), shipped[2]);
}

} // namespace
} // namespace trelkin::testing
