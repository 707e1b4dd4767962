/*
 * Drives the aircraft data file dialogs against a folder seeded with a profile and a home
 * location. Form41 saves the preference page Form501 as a .adf file, and Form42 opens or deletes
 * one. A saved file holds the twenty page boxes in page order followed by a units flag. Opening
 * fills the page, and the page is created unseen when closed. The tests save and reopen files by
 * typed and picked names. They also check that bad or refused names give one message and a beep,
 * close the dialog, and leave files and the page untouched.
 */
#include "common/FileText.h"
#include "platform/FileLists.h"
#include "shell/aircraftfiles/AircraftFileWindows.h"
#include "support/FileFaults.h"
#include "support/ProgramFixture.h"
#include "support/TypedNames.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <filesystem>

namespace trelkin::testing {
namespace {

// The thirteen quoted fields fill Text1 to Text13 of the page. The unquoted last field is the
// units flag that a saved page also ends with.
const char* const kProfile =
    "\"120\",\"8.5\",\"2300\",\"1400\",\"39\",\"37\",\"73\",\"95\",\"48\",\"-15\",\"123\",\"40\",\"16E\",1\r\n";
// The home fields fill Text14 to Text20 in page order: identifier, position, then 10 and 270, then
// time zone and registration, as kSavedPage shows.
const char* const kHome =
    "\"BOI\",\"10\",\"270\",\"43-33-52.7N\",\"116-13-22.4310W\",\"Mountain Standard\",\"N123AB\"\r\n";
// The same page as an aircraft data file: the position stands before the wind.
const char* const kSavedPage =
    "\"120\",\"8.5\",\"2300\",\"1400\",\"39\",\"37\",\"73\",\"95\",\"48\",\"-15\",\"123\",\"40\",\"16E\",\"BOI\","
    "\"43-33-52.7N\",\"116-13-22.4310W\",\"10\",\"270\",\"Mountain Standard\",\"N123AB\",1\r\n";
// Another aircraft, statute miles.
const char* const kOtherPage =
    "\"100\",\"6\",\"1670\",\"1100\",\"34\",\"36\",\"71\",\"0\",\"48\",\"-14\",\"95\",\"26\",\"5W\",\"KLMT\","
    "\"42-09-22.0N\",\"121-44-01.0W\",\"5\",\"330\",\"Pacific Standard\",\"N4567C\",0\r\n";
// These are the twenty boxes expected after opening kOtherPage: its fields in file order, without
// the closing units flag.
const QStringList kOtherTexts = {"100",
                                 "6",
                                 "1670",
                                 "1100",
                                 "34",
                                 "36",
                                 "71",
                                 "0",
                                 "48",
                                 "-14",
                                 "95",
                                 "26",
                                 "5W",
                                 "KLMT",
                                 "42-09-22.0N",
                                 "121-44-01.0W",
                                 "5",
                                 "330",
                                 "Pacific Standard",
                                 "N4567C"};

class AircraftDataFileTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        // With these seeds, a page built by Form501's load step shows kSavedPage's values with
        // Option2 selected.
        writeFile("crft.dat", kProfile);
        writeFile("loc.dat", kHome);
    }

    QLineEdit* preference(int number) { return control<QLineEdit>("Form501", QString("Text%1").arg(number)); }
    QRadioButton* units(int number) { return control<QRadioButton>("Form501", QString("Option%1").arg(number)); }
    // Reads Text1 to Text20, which are the boxes a .adf file carries besides its units flag.
    QStringList page() {
        QStringList texts;
        for (int i = 1; i <= 20; ++i) texts << preference(i)->text();
        return texts;
    }
    // settle lets the closed window be deleted, so the next use of Form501 builds it afresh from
    // crft.dat and loc.dat.
    void closePreferences() {
        windows().close("Form501");
        settle();
    }

    QLineEdit* name(const QString& form) { return control<QLineEdit>(form, "Text1"); }
    FileListBox* files(const QString& form) { return control<FileListBox>(form, "File1"); }
    QStringList listed(const QString& form) { return listLines(files(form)); }
    // Requires exactly one matching line. It selects that line and emits the list's clicked
    // signal, as a user's click would.
    void pick(const QString& form, const QString& file) {
        const auto found = files(form)->findItems(file, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << file.toStdString();
        files(form)->setCurrentItem(found.first());
        emit files(form)->clicked();
    }
    // settle lets a dialog that closes itself after the button finish closing before the test
    // checks isOpen.
    void press(const QString& form) {
        control<QPushButton>(form, "Command1")->click();
        settle();
    }
    // Runs Form42's delete command, which acts on the list selection rather than on the typed
    // name.
    void deleteSelected() { windows().get("Form42")->findChild<QAction*>("dsapf")->trigger(); }
};

TEST_F(AircraftDataFileTest, PreferencesMenuOpensBothDialogs) {
    start();
    windows().show("Form501");
    for (const char* entry : {"nadf", "oadf"}) {
        // Each menu action must exist and be enabled, and triggering both must leave Form41 and
        // Form42 visible.
        QAction* action = windows().get("Form501")->findChild<QAction*>(entry);
        ASSERT_NE(action, nullptr) << entry;
        EXPECT_TRUE(action->isEnabled()) << entry;
        action->trigger();
    }
    EXPECT_TRUE(windows().find("Form41")->isVisible());
    EXPECT_TRUE(windows().find("Form42")->isVisible());
    EXPECT_EQ(windows().find("Form41")->windowTitle(), "Create or Modify New Aircraft Data File");
    EXPECT_EQ(windows().find("Form42")->windowTitle(), "Open/Delete An Aircraft Preference Data File");
}

TEST_F(AircraftDataFileTest, SavedPageComesBackByEveryWayOfNamingIt) {
    start();
    windows().show("Form501");
    windows().show("Form41");
    name("Form41")->setText("C172");
    press("Form41");
    // The file ends with the profile's units flag 1, taken from the page that Form501 built from
    // the seeds.
    EXPECT_EQ(readFile("C172.adf"), kSavedPage);
    EXPECT_FALSE(windows().isOpen("Form41")) << "closes itself after the save";
    EXPECT_TRUE(messages->texts().isEmpty());
    const QStringList saved = page();

    // Settings of another aircraft, so that a page loaded afresh differs from the saved one.
    writeFile("crft.dat",
              "\"100\",\"6\",\"1670\",\"1100\",\"34\",\"36\",\"71\",\"0\",\"48\",\"-14\",\"95\",\"26\",\"5W\",0\r\n");
    // Both seed files now hold kOtherPage's values, so a freshly built page would show
    // kOtherTexts. A match with saved below therefore proves the page came from C172.adf.
    writeFile("loc.dat", "\"KLMT\",\"5\",\"330\",\"42-09-22.0N\",\"121-44-01.0W\",\"Pacific Standard\",\"N4567C\"\r\n");
    enum class Way { Typed, TypedWithExtension, Picked };
    for (Way way : {Way::Typed, Way::TypedWithExtension, Way::Picked}) {
        SCOPED_TRACE(static_cast<int>(way));
        // The dialog opens the closed page itself, unseen, before filling it.
        closePreferences();
        windows().show("Form42");
        // "C172" and "C172.adf" both resolve to C172.adf. A picked entry copies the list line,
        // extension included, into the name box.
        if (way == Way::Typed) name("Form42")->setText("C172");
        if (way == Way::TypedWithExtension) name("Form42")->setText("C172.adf");
        if (way == Way::Picked) {
            pick("Form42", "C172.adf");
            EXPECT_EQ(name("Form42")->text(), "C172.adf");
        }
        press("Form42");
        EXPECT_FALSE(windows().isOpen("Form42"));
        EXPECT_EQ(page(), saved);
        // The file's closing flag 1 selects Option2 and clears Option1.
        EXPECT_FALSE(units(1)->isChecked());
        EXPECT_TRUE(units(2)->isChecked());
        EXPECT_TRUE(messages->texts().isEmpty());
    }
}

TEST_F(AircraftDataFileTest, StatuteFileSelectsStatuteOnAnOpenPage) {
    // kOtherPage ends with units flag 0, which selects Option1 once the file is opened.
    writeFile("C150.adf", kOtherPage);
    start();
    windows().show("Form501");
    ASSERT_TRUE(units(2)->isChecked());
    windows().show("Form42");
    name("Form42")->setText("C150");
    press("Form42");
    // Form501 is already open and visible, so the file fills that same instance in place.
    EXPECT_EQ(page(), kOtherTexts);
    EXPECT_TRUE(units(1)->isChecked());
    EXPECT_FALSE(units(2)->isChecked());
    EXPECT_TRUE(windows().find("Form501")->isVisible());
    // Nothing is stored until "Up Date Preferences".
    EXPECT_EQ(readFile("crft.dat"), kProfile);
    EXPECT_EQ(readFile("loc.dat"), kHome);
}

TEST_F(AircraftDataFileTest, SavingWithPreferencesClosedSavesWhatTheyLoad) {
    start();
    ASSERT_FALSE(windows().isOpen("Form501"));
    windows().show("Form41");
    name("Form41")->setText("home.adf");
    press("Form41");
    EXPECT_EQ(readFile("home.adf"), kSavedPage);
    ASSERT_TRUE(windows().isOpen("Form501"));
    EXPECT_FALSE(windows().find("Form501")->isVisible()) << "created unseen";
}

TEST_F(AircraftDataFileTest, FailedSaveReportsAndClosesAndWritesNothingOutside) {
    std::filesystem::create_directory(folder() / "sub");
    // Each typed name below fails: a path into sub, one climbing out of the folder, the bare
    // parent name, and taken, whose .adf name is already held by a folder.
    std::filesystem::create_directory(folder() / "taken.adf"); // a folder where the file would go
    writeFile("old.adf", kOtherPage);
    start();
    for (const char* typed : {"sub/C172", "../C172", "..", "taken"}) {
        SCOPED_TRACE(typed);
        windows().show("Form41");
        name("Form41")->setText(typed);
        press("Form41");
        EXPECT_EQ(messages->texts(), QStringList{"Possible File Name Error or an Error on Preference Form Check to be "
                                                 "sure there are no BLANK Values"});
        // There is one beep per failed save. clearMessages resets both the texts and the beep
        // count before the next name.
        EXPECT_EQ(messages->beeps, 1);
        EXPECT_FALSE(windows().isOpen("Form41"));
        clearMessages();
    }
    EXPECT_FALSE(fileExists("sub/C172.adf"));
    EXPECT_FALSE(std::filesystem::exists(folder().parent_path() / "C172.adf"));
    // old.adf must come through all four failures byte for byte.
    EXPECT_EQ(readFile("old.adf"), kOtherPage);
}

TEST_F(AircraftDataFileTest, TypedNamesNeverReachAnotherFileAndAnEmptyNameIsRefused) {
    QTemporaryDir outside;
    // data.dat and the existing .adf file must never be overwritten by a save or loaded by an open
    // under any typed name.
    writeFile("data.dat", "database\r\n");
    writeFile(".adf", kOtherPage); // what an empty name used to save into and open
    start();
    windows().show("Form501");
    const QStringList pageBefore = page();
    // typedNames pairs each typed text with the base name it should be saved as, empty when the
    // name must be refused. It is given the path of a folder outside the program folder, which
    // must stay empty.
    for (const TypedName& n : typedNames(outside.path().toStdString())) {
        SCOPED_TRACE(n.typed.toStdString());
        const std::string file = n.savedAs + ".adf";
        // Once the expected file is removed from both snapshots, they must be equal. So a save
        // changes that one file and nothing else in the folder.
        auto before = snapshotFolder(folder());
        windows().show("Form41");
        name("Form41")->setText(n.typed);
        press("Form41");
        auto after = snapshotFolder(folder());
        if (n.savedAs.empty()) {
            EXPECT_EQ(messages->texts(), QStringList{"Possible File Name Error or an Error on Preference Form Check to "
                                                     "be sure there are no BLANK Values"});
        } else {
            EXPECT_TRUE(messages->texts().isEmpty());
            EXPECT_EQ(after[file], kSavedPage);
            after.erase(file);
            before.erase(file);
        }
        EXPECT_EQ(after, before);
        messages->messages.clear();

        // Opening by the same name loads what was saved, or nothing.
        windows().show("Form42");
        name("Form42")->setText(n.typed);
        press("Form42");
        EXPECT_EQ(messages->texts(),
                  n.savedAs.empty() ? QStringList{"Possible Error in Data File Name"} : QStringList());
        // The save wrote the page unchanged, so a successful open reloads the same texts. A
        // refused open loads nothing. Either way the page stays pageBefore, and the values in .adf
        // never appear.
        EXPECT_EQ(page(), pageBefore);
        messages->messages.clear();
    }
    EXPECT_TRUE(QDir(outside.path()).isEmpty());
    EXPECT_FALSE(std::filesystem::exists(folder().parent_path() / "x.adf"));
    EXPECT_EQ(readFile("data.dat"), "database\r\n");
}

TEST_F(AircraftDataFileTest, FailedOpenReportsAndLeavesThePage) {
    // Each name fails to open: no such file, too few fields, a non-numeric last field, and paths
    // into sub or up out of the folder, even though sub/C150.adf exists.
    std::filesystem::create_directory(folder() / "sub");
    writeFile("sub/C150.adf", kOtherPage);
    writeFile("short.adf", "\"100\",\"6\",\"1670\"\r\n");
    writeFile("damaged.adf",
              "\"100\",\"6\",\"1670\",\"1100\",\"34\",\"36\",\"71\",\"0\",\"48\",\"-14\",\"95\",\"26\",\"5W\","
              "\"KLMT\",\"42-09-22.0N\",\"121-44-01.0W\",\"5\",\"330\",\"Pacific Standard\",\"N4567C\",\"knots\"\r\n");
    start();
    windows().show("Form501");
    const QStringList before = page();
    for (const char* typed : {"missing", "short", "damaged", "sub/C150", "../C150"}) {
        SCOPED_TRACE(typed);
        windows().show("Form42");
        name("Form42")->setText(typed);
        press("Form42");
        EXPECT_EQ(messages->texts(), QStringList{"Possible Error in Data File Name"});
        EXPECT_EQ(messages->beeps, 1);
        EXPECT_FALSE(windows().isOpen("Form42"));
        // A failed open leaves every box and the seed profile's Option2 selection as they were.
        EXPECT_EQ(page(), before);
        EXPECT_TRUE(units(2)->isChecked());
        clearMessages();
    }
}

TEST_F(AircraftDataFileTest, UpperCaseExtensionIsListedButNotTakenAsAircraftFile) {
    writeFile("PA28.ADF", kOtherPage);
    start();
    windows().show("Form41");
    // PA28.ADF is listed even though picking it is refused below.
    EXPECT_EQ(listed("Form41"), QStringList{"PA28.ADF"});
    name("Form41")->setText("kept");
    // Picking it in the save dialog only beeps. The typed name stays and the dialog stays open.
    pick("Form41", "PA28.ADF");
    EXPECT_EQ(name("Form41")->text(), "kept");
    EXPECT_EQ(messages->beeps, 1);
    EXPECT_TRUE(messages->texts().isEmpty());
    EXPECT_TRUE(windows().isOpen("Form41"));

    windows().show("Form42");
    pick("Form42", "PA28.ADF");
    EXPECT_EQ(name("Form42")->text(), "PA28.ADF");
    press("Form42"); // looks for PA28.ADF.adf
    EXPECT_EQ(messages->texts(), QStringList{"Possible Error in Data File Name"});
}

TEST_F(AircraftDataFileTest, PickedNameInTheSaveDialogLosesItsExtension) {
    writeFile("C172.adf", kOtherPage);
    start();
    windows().show("Form41");
    pick("Form41", "C172.adf");
    // The save dialog strips .adf from a picked name, so the save targets the same file.
    EXPECT_EQ(name("Form41")->text(), "C172");
    press("Form41"); // replaces the file without a question
    EXPECT_EQ(readFile("C172.adf"), kSavedPage);
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(AircraftDataFileTest, DeleteRemovesTheFileButLeavesItListed) {
    writeFile("C150.adf", kOtherPage);
    writeFile("C172.adf", kSavedPage);
    start();
    windows().show("Form42");
    deleteSelected(); // nothing selected yet
    // With no selection, delete reports an error with one beep and removes nothing.
    EXPECT_EQ(messages->texts(), QStringList{"Unanticipated Error with File Delete"});
    EXPECT_EQ(messages->beeps, 1);
    messages->messages.clear();

    pick("Form42", "C150.adf");
    name("Form42")->setText("C172");
    // Deletion follows the list selection, so C150.adf goes while the typed C172 is untouched.
    deleteSelected();
    EXPECT_FALSE(fileExists("C150.adf"));
    EXPECT_TRUE(fileExists("C172.adf"));
    EXPECT_EQ(name("Form42")->text(), "C150.adf") << "the selected name, not the typed one";
    EXPECT_TRUE(messages->texts().isEmpty());
    EXPECT_TRUE(windows().isOpen("Form42"));
    // The list is not reread after a delete, so C150.adf still shows.
    EXPECT_EQ(listed("Form42"), (QStringList{"C150.adf", "C172.adf"}));

    deleteSelected(); // already gone
    EXPECT_EQ(messages->texts(), QStringList{"Unanticipated Error with File Delete"});
    messages->messages.clear();
    // The box still holds C150.adf, whose file is gone, so opening fails with the usual message.
    press("Form42");
    EXPECT_EQ(messages->texts(), QStringList{"Possible Error in Data File Name"});
}

} // namespace
} // namespace trelkin::testing
