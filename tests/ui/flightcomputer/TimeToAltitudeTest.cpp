/*
 * Drives the Time to Altitude window (Form45) and its rate-of-climb table editor (Form44) through
 * the shared program fixture. Each test writes .roc tables into the program folder before start(),
 * then reads boxes, labels, lists and recorded messages back. A table is always loaded through
 * pick(), which selects a list line before it signals the click. Several cases reuse what the
 * window already holds, so they must run in the order given.
 */
#include "platform/AppState.h"
#include "platform/FileLists.h"
#include "support/FileFaults.h"
#include "support/ProgramFixture.h"
#include "support/TypedNames.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include <string>

namespace trelkin::testing {
namespace {

// Two quoted table lines, each ending in CRLF. A table saved by the editor must match these bytes
// exactly, and the results 3113, 638 fpm and 5 Minutes below are what this table yields.
const char* const kTable = "\"Al = 0  Roc = 700  As = 70\"\r\n\"Al = 5000  Roc = 500  As = 75\"\r\n";

class TimeToAltitudeTest : public ProgramFixture {
protected:
    // The file list is the control named File1 on whichever form is given, so this helper serves
    // both Form45 and Form44.
    FileListBox* files(const char* form) { return control<FileListBox>(form, "File1"); }
    // Clicks the file list's line `name`; returns false when the list does not show it.
    bool pick(const char* form, const QString& name) {
        FileListBox* f = files(form);
        const auto found = f->findItems(name, Qt::MatchExactly);
        if (found.isEmpty()) return false;
        // The item is made current before clicked() is emitted. The signal carries no item, so the
        // list's selection is the only way to say which line was chosen.
        f->setCurrentItem(found.front());
        emit f->clicked();
        return true;
    }
    // Both readers look only at Form45: result() reads a line edit through box(), and label()
    // reads a QLabel.
    QString result(const char* name) { return box("Form45", name)->text(); }
    QString label(const char* name) { return control<QLabel>("Form45", name)->text(); }
};

TEST_F(TimeToAltitudeTest, DefaultsFileListAndTheTimeToClimb) {
    writeFile("c172.roc", kTable);
    writeFile("PA28.ROC", kTable);
    writeFile("notes.txt", "x");
    start();
    // Whatever folder another tool left current, the tables of the program's folder are listed.
    AppState::setCurrentFolder(folder() / "..");
    windows().find("Trelkin")->findChild<QAction*>("ttagft")->trigger();
    ASSERT_TRUE(windows().isOpen("Form45"));
    EXPECT_EQ(windows().find("Form45")->windowTitle(), "Time to Altitude");
    EXPECT_EQ(AppState::currentFolder(), AppState::programFolder());
    // These are the defaults of the five input boxes on a fresh Form45. The name is streamed so a
    // failure shows which box differed.
    for (auto [name, text] :
         {std::pair{"Text1", "0"}, {"Text2", "59"}, {"Text3", "3000"}, {"Text4", "50"}, {"Text5", "29.92"}})
        EXPECT_EQ(result(name), text) << name;
    EXPECT_EQ(label("Label14"), "<----- Select Data File");
    // The pattern is matched without regard to case.
    EXPECT_EQ(listLines(files("Form45")), QStringList({"c172.roc", "PA28.ROC"}));

    // Picking a table sets Label14 to the file name without its extension. It also fills the list
    // with the table's lines, with quotes and CRLF removed.
    ASSERT_TRUE(pick("Form45", "c172.roc"));
    EXPECT_EQ(label("Label14"), "Selected File c172");
    EXPECT_EQ(listLines(list("Form45")), QStringList({"Al = 0  Roc = 700  As = 70", "Al = 5000  Roc = 500  As = 75"}));

    // With Text1 at 0 and Text3 at 3000 from the defaults, 5 Minutes agrees with 3000 ft at 638
    // fpm. That is about 4.7 minutes, shown as 5, and no message is raised.
    press("Form45", "Command1");
    EXPECT_TRUE(messages->texts().isEmpty());
    EXPECT_EQ(label("Label10"), "1");
    EXPECT_EQ(label("Label11"), "3113");
    EXPECT_EQ(result("Text7"), "638 fpm");
    EXPECT_EQ(result("Text6"), "5 Minutes");

    // A name with ".ROC" in capitals is listed but cannot be opened: the table shown stays.
    ASSERT_TRUE(pick("Form45", "PA28.ROC"));
    // The failed open reports once with one beep, and the list keeps c172's two lines instead of
    // being cleared.
    EXPECT_EQ(messages->texts(), QStringList({"Possible Data File Error"}));
    EXPECT_EQ(messages->beeps, 1);
    EXPECT_EQ(list("Form45")->count(), 2);
}

TEST_F(TimeToAltitudeTest, CalculationOutcomes) {
    writeFile("c172.roc", kTable);
    writeFile("bad.roc", "\"Al = 0  Roc = 700  As = 70\"\r\n\"Al = high  Roc = 500  As = 75\"\r\n");
    start();
    windows().show("Form45");
    ASSERT_TRUE(pick("Form45", "c172.roc"));
    press("Form45", "Command1");
    // The first calculation sets a known good state. clearMessages() then empties both the
    // messages and the beep count, so each case counts only its own.
    ASSERT_EQ(result("Text6"), "5 Minutes");
    clearMessages();

    struct Case {
        const char* from;
        const char* to;
        const char* message;
        const char* time;     // Text6 afterwards
        const char* rate;     // Text7 afterwards
        const char* density2; // Label11 afterwards
        int beeps;
    };
    // In this order: each case starts from what the previous one left.
    const Case cases[] = {
        {"0", "12000", "Average Density Altitude Outside of Data Range; Modfiy ROC Data Table", "*****", "*****",
         "14135", 0},
        {"3000", "0", "Altitude Problem Check Values", "*****", "*****", "-598", 0},
        {"0", "3000", "", "5 Minutes", "638 fpm", "3113", 0},
        // A box that is not a number: the outputs keep what they showed.
        {"0", "3000 ft", "An Error - Check Altitudes and Tabulated R.O.C Data", "5 Minutes", "638 fpm", "3113", 1},
    };
    // Case one climbs to 12000 against a table ending at Al 5000, so Label11 shows the computed
    // 14135 while time and rate show asterisks. Case two descends and is refused. Case three
    // restores the good result. Case four is the only one that beeps.
    for (const Case& c : cases) {
        box("Form45", "Text1")->setText(c.from);
        box("Form45", "Text3")->setText(c.to);
        press("Form45", "Command1");
        // An empty expected message means no message at all, not one empty message.
        EXPECT_EQ(messages->texts(), std::string(c.message).empty() ? QStringList() : QStringList({c.message})) << c.to;
        // Any message shown must have an empty title.
        if (!messages->messages.empty()) { EXPECT_TRUE(messages->messages.back().style.title.isEmpty()); }
        EXPECT_EQ(result("Text6"), c.time) << c.to;
        EXPECT_EQ(result("Text7"), c.rate) << c.to;
        EXPECT_EQ(label("Label11"), c.density2) << c.to;
        EXPECT_EQ(messages->beeps, c.beeps) << c.to;
        clearMessages();
    }

    // A table value that is not a number.
    box("Form45", "Text3")->setText("3000");
    // Text1 is still 0 from the last case, so only the table changes. A non-numeric altitude in
    // the table gives the same error, and Text6 keeps its earlier result.
    ASSERT_TRUE(pick("Form45", "bad.roc"));
    press("Form45", "Command1");
    EXPECT_EQ(messages->texts(), QStringList({"An Error - Check Altitudes and Tabulated R.O.C Data"}));
    EXPECT_EQ(result("Text6"), "5 Minutes");
}

TEST_F(TimeToAltitudeTest, EditorBuildsSavesReopensAndDeletesTables) {
    start();
    windows().show("Form45");
    auto* menu = windows().find("Form45")->findChild<QAction*>("cmrocdf");
    ASSERT_TRUE(menu->isEnabled());
    EXPECT_EQ(menu->text(), "&Create/Modify ROC Data Files");
    menu->trigger();
    ASSERT_TRUE(windows().isOpen("Form44"));
    EXPECT_EQ(windows().find("Form44")->windowTitle(), "Input Rate of Climb Data");
    for (const char* name : {"Text1", "Text2", "Text3", "Text4"}) EXPECT_EQ(box("Form44", name)->text(), "???");
    EXPECT_EQ(control<QPushButton>("Form44", "Command1")->text(), "Save As \"*.roc\"");

    // Deleting a line with none selected.
    press("Form44", "Command3");
    // Deleting with no line selected is reported with a beep. Only the message list is cleared
    // afterwards, so the beep count is not reset.
    EXPECT_EQ(messages->texts(), QStringList({"Am Unanticipated Error Occured"}));
    EXPECT_EQ(messages->beeps, 1);
    messages->messages.clear();

    const char* rows[][3] = {{"0", "700", "70"}, {"2500", "x", "72"}, {"5000", "500", "75"}};
    // Command2 appends one line built from Text2 to Text4 for each row. The middle row with a Roc
    // of x is accepted too: deleting row 1 below leaves exactly the first and last rows.
    for (const auto& row : rows) {
        box("Form44", "Text2")->setText(row[0]);
        box("Form44", "Text3")->setText(row[1]);
        box("Form44", "Text4")->setText(row[2]);
        press("Form44", "Command2");
    }
    list("Form44")->setCurrentRow(1);
    press("Form44", "Command3");
    EXPECT_EQ(listLines(list("Form44")), QStringList({"Al = 0  Roc = 700  As = 70", "Al = 5000  Roc = 500  As = 75"}));

    box("Form44", "Text1")->setText("c172");
    // Saving writes Text1 plus .roc into the program folder, each line quoted and ending in CRLF,
    // matching kTable byte for byte. settle() lets the editor's close run before it is checked.
    press("Form44", "Command1");
    EXPECT_EQ(messages->texts(), QStringList({"c172 Added"}));
    settle();
    EXPECT_FALSE(windows().isOpen("Form44"));
    EXPECT_EQ(readFile("c172.roc"), kTable);
    messages->messages.clear();

    // The editor reopens the table; deleting the selected file closes it.
    windows().find("Form45")->findChild<QAction*>("cmrocdf")->trigger();
    // Reopening lists only the saved table, and picking it restores both the name box and the two
    // lines.
    EXPECT_EQ(listLines(files("Form44")), QStringList({"c172.roc"}));
    ASSERT_TRUE(pick("Form44", "c172.roc"));
    EXPECT_EQ(box("Form44", "Text1")->text(), "c172");
    EXPECT_EQ(list("Form44")->count(), 2);
    // dsrocdf deletes the file selected in File1, reports it by name without the extension, and
    // closes the editor.
    windows().find("Form44")->findChild<QAction*>("dsrocdf")->trigger();
    EXPECT_EQ(messages->texts(), QStringList({"File c172 Deleted"}));
    settle();
    EXPECT_FALSE(windows().isOpen("Form44"));
    EXPECT_FALSE(fileExists("c172.roc"));
}

TEST_F(TimeToAltitudeTest, ThePreferencesMenuOpensTheEditorWithoutMovingTheCurrentFolder) {
    writeFile("keep.roc", kTable);
    start();
    const std::filesystem::path elsewhere = folder().parent_path();
    windows().show("Form501");
    // The current folder is moved away after start(), so the check below shows that opening the
    // editor leaves it there. The editor still lists keep.roc from the program folder.
    AppState::setCurrentFolder(elsewhere);
    auto* entry = windows().find("Form501")->findChild<QAction*>("carocdf");
    ASSERT_TRUE(entry->isEnabled());
    entry->trigger();
    ASSERT_TRUE(windows().isOpen("Form44"));
    EXPECT_EQ(AppState::currentFolder(), elsewhere);
    // The list shows the folder the editor saves into and deletes from.
    EXPECT_EQ(listLines(files("Form44")), QStringList({"keep.roc"}));
}

TEST_F(TimeToAltitudeTest, TypedTableNamesNeverReachAnotherFile) {
    QTemporaryDir outside;
    writeFile("data.dat", "database\r\n");
    start();
    // For each typed name, typedNames gives the base name it should be saved under, or an empty
    // savedAs when it must be refused. The outside directory is passed in so the final check can
    // confirm nothing was written there.
    for (const TypedName& n : typedNames(outside.path().toStdString())) {
        SCOPED_TRACE(n.typed.toStdString());
        const std::string file = n.savedAs + ".roc";
        windows().show("Form44");
        // Two rows are added so each name is tried with a valid two-line table; the one-line
        // refusal is covered separately.
        for (const char* altitude : {"0", "5000"}) {
            box("Form44", "Text2")->setText(altitude);
            box("Form44", "Text3")->setText("500");
            box("Form44", "Text4")->setText("70");
            press("Form44", "Command2");
        }
        // The folder is snapshotted around the save. For an accepted name the one expected file is
        // removed from both snapshots, so any other change in the folder makes them differ.
        auto before = snapshotFolder(folder());
        box("Form44", "Text1")->setText(n.typed);
        press("Form44", "Command1");
        auto after = snapshotFolder(folder());
        if (n.savedAs.empty()) {
            EXPECT_EQ(messages->texts(), QStringList{"An Unanticipated Error Occured"});
        } else {
            EXPECT_EQ(messages->texts(), QStringList{n.typed + " Added"});
            EXPECT_EQ(after[file], "\"Al = 0  Roc = 500  As = 70\"\r\n\"Al = 5000  Roc = 500  As = 70\"\r\n");
            after.erase(file);
            before.erase(file);
        }
        EXPECT_EQ(after, before);
        clearMessages();
        // Closing and settling each time means the next name starts on a fresh editor with an
        // empty list.
        windows().close("Form44");
        settle();
    }
    // Nothing may land in the outside directory or as x.roc one level up, and data.dat must be
    // unchanged.
    EXPECT_TRUE(QDir(outside.path()).isEmpty());
    EXPECT_FALSE(std::filesystem::exists(folder().parent_path() / "x.roc"));
    EXPECT_EQ(readFile("data.dat"), "database\r\n");
}

TEST_F(TimeToAltitudeTest, EditorRefusals) {
    writeFile("PA28.ROC", kTable);
    writeFile("keep.roc", kTable);
    start();
    windows().show("Form44");
    // Every refusal must show this message with one beep and leave the editor open. The lambda
    // clears messages so the next step starts from zero.
    auto refused = [&](const char* what) {
        EXPECT_EQ(messages->texts(), QStringList({"An Unanticipated Error Occured"})) << what;
        EXPECT_EQ(messages->beeps, 1) << what;
        EXPECT_TRUE(windows().isOpen("Form44")) << what;
        clearMessages();
    };

    // No file selected, and a file whose ".ROC" is in capitals.
    windows().find("Form44")->findChild<QAction*>("dsrocdf")->trigger();
    refused("delete with none selected");
    // The capitalised file is listed and can be selected, but opening and deleting it are both
    // refused, and the file stays on disk.
    ASSERT_TRUE(pick("Form44", "PA28.ROC"));
    refused("open PA28.ROC");
    windows().find("Form44")->findChild<QAction*>("dsrocdf")->trigger();
    refused("delete PA28.ROC");
    EXPECT_TRUE(fileExists("PA28.ROC"));

    // A single line is no table: nothing is written and nothing is reported as added.
    press("Form44", "Command2");
    // After one Command2 the list holds a single line, which is too few to save, so one.roc is
    // never created.
    box("Form44", "Text1")->setText("one");
    press("Form44", "Command1");
    refused("one line");
    EXPECT_FALSE(fileExists("one.roc"));

    // A typed name may not reach outside the program's folder.
    press("Form44", "Command2");
    // A second line makes the table valid, so each of these is refused for the name alone: a
    // parent step, a subfolder, or nothing typed.
    for (const char* name : {"../escape", "sub/table", ""}) {
        box("Form44", "Text1")->setText(name);
        press("Form44", "Command1");
        refused(name);
    }
    // keep.roc is compared to show that refused saves do not touch other tables.
    EXPECT_FALSE(std::filesystem::exists(folder().parent_path() / "escape.roc"));
    EXPECT_EQ(readFile("keep.roc"), kTable);
}

} // namespace
} // namespace trelkin::testing
