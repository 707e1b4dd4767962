/*
 * Tests the two FAA data-reduction windows, the airport one (Form620) and the navigational one
 * (Form601), which are opened from the main window's menu. Each test starts the program and makes
 * an empty "faa" folder beneath it. It then drives the window the way a user would: it opens the
 * window through its menu action, moves the folder list Dir1 there, picks an input file in File1
 * (which fills Text1) and presses Command1. Results are read from three places: the last line
 * printed in each status picture, the output files written into the chosen folder, and the
 * messages box.
 */
#include "navdb/FaaReductionWindow.h"
#include "common/FileText.h"
#include "platform/AppState.h"
#include "platform/FileLists.h"
#include "platform/StatusStrip.h"
#include "support/FaaLines.h"
#include "support/ProgramFixture.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace trelkin::testing {
namespace {

namespace fs = std::filesystem;

// The input holds three facilities: an airport with one runway, an airport with two, and a
// heliport. The run reports 2 records from 3 facilities, so the heliport is handled and shown last
// but adds no record.
const std::string kAirportFile =
    apt("04508.*A", "LZU", "AIRPORT", "PU", "BRISCOE FIELD", "LAWRENCEVILLE") + rwy("04508.*A", "07/25") +
    apt("04509.*A", "ATL", "AIRPORT", "PU", "HARTSFIELD", "ATLANTA") + rwy("04509.*A", "08L/26R") +
    rwy("04509.*A", "09R/27L") + apt("04510.*H", "GA01", "HELIPORT", "PR", "BAPTIST HOSPITAL", "MACON");

// Gives every test its input and output folder and the few steps a user takes in the window.
class FaaReductionWindowTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        start();
        // Input and output live in a subfolder, so a test can prove that nothing lands in the
        // program folder itself.
        faaFolder = folder() / "faa";
        fs::create_directories(faaFolder);
    }

    // Finds the menu action by object name on the main window, triggers it and looks the form up
    // by name. The result is null if the form is missing, so callers assert on it before use.
    FaaReductionWindow* openFromMenu(const char* item, const char* form) {
        auto* action = windows().find("Trelkin")->findChild<QAction*>(item);
        EXPECT_NE(action, nullptr);
        EXPECT_TRUE(action->isEnabled()) << item;
        action->trigger();
        auto* window = qobject_cast<FaaReductionWindow*>(windows().find(form));
        EXPECT_NE(window, nullptr);
        return window;
    }
    template <class T>
    T* in(const char* form, const char* name) {
        return control<T>(form, name);
    }
    // The last line printed in a status picture.
    QString shown(const char* form, const char* picture) {
        // An empty string comes back when the picture has drawn nothing, or when its last call is
        // not a print, for example a clear after a print. So a cleared picture reads as "".
        const auto& calls = in<StatusStrip>(form, picture)->calls();
        return calls.empty() || calls.back().kind != DrawCall::Kind::Print ? QString() : calls.back().text;
    }
    void pickFolder(const char* form, const fs::path& path) {
        // setPath returns false for a folder that does not exist, and the test stops here in that
        // case.
        ASSERT_TRUE(in<DirListBox>(form, "Dir1")->setPath(QString::fromStdString(path.string())));
    }
    void pickFile(const char* form, const QString& name) {
        // The name must match exactly one line of the list.
        auto* list = in<FileListBox>(form, "File1");
        const auto found = list->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        // Making the line current is not enough. The window fills Text1 when it gets the click, so
        // the signal is emitted as well.
        list->setCurrentItem(found[0]);
        emit list->itemClicked(found[0]);
    }
    void run(const char* form) { in<QPushButton>(form, "Command1")->click(); }
    // Output files are looked for in the chosen folder, not in the program folder.
    std::string readFaa(const std::string& name) { return readWholeFile(faaFolder / name); }

    fs::path faaFolder;
};

// Each case is one menu item. The Form601 caption ends in a space, and it is compared exactly.
TEST_F(FaaReductionWindowTest, TheMainWindowOpensBothWindowsAtTheProgramFolder) {
    struct Case {
        const char* item;
        const char* form;
        const char* caption;
        const char* title;
        const char* button;
    };
    for (const Case& c : {Case{"updateaptdata", "Form620", "FAA Airport Data Reduction",
                               "Up Date Trelkin+ Airport Data with FAA Data", "Up Date Trelkin+ Airport Data Base"},
                          Case{"upnavdata", "Form601", "FAA Navigational Data Reduction ",
                               "Up Date Trelkin+ Navigational Data With FAA Data", "Up Date Trelkin+ Nav Data Base"}}) {
        SCOPED_TRACE(c.form);
        FaaReductionWindow* window = openFromMenu(c.item, c.form);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->windowTitle(), c.caption);
        EXPECT_EQ(in<QLabel>(c.form, "Label2")->text(), c.title);
        EXPECT_TRUE(in<QLabel>(c.form, "Label1")->text().startsWith("This function requires the FAA "));
        EXPECT_EQ(in<QLabel>(c.form, "Label3")->text(), "Input FAA File Name");
        EXPECT_EQ(in<QPushButton>(c.form, "Command1")->text(), c.button);
        EXPECT_EQ(in<QLineEdit>(c.form, "Text1")->text(), "");
        for (const char* picture : {"Picture1", "Picture2", "Picture3", "Picture4", "Picture5"})
            EXPECT_NE(window->findChild<StatusStrip*>(picture), nullptr) << picture;
        // Both lists report their path in cleaned form, so the expected folder is cleaned the same
        // way.
        const QString programFolder = QDir::cleanPath(QString::fromStdString(folder().string()));
        EXPECT_EQ(in<DirListBox>(c.form, "Dir1")->path(), programFolder);
        EXPECT_EQ(in<FileListBox>(c.form, "File1")->path(), programFolder);
        // The drive shown is a prefix of the folder the lists start in.
        EXPECT_TRUE(programFolder.startsWith(in<DriveListBox>(c.form, "Drive1")->drive()));
    }
}

TEST_F(FaaReductionWindowTest, AirportReductionWritesIntoTheChosenFolderAndShowsItsProgress) {
    writeFile("faa/APT.txt", kAirportFile);
    openFromMenu("updateaptdata", "Form620");
    pickFolder("Form620", faaFolder);
    pickFile("Form620", "APT.txt");
    // Clicking the file puts its bare name, not its full path, into Text1.
    EXPECT_EQ(in<QLineEdit>("Form620", "Text1")->text(), "APT.txt");

    run("Form620");
    EXPECT_TRUE(messages->messages.empty());
    EXPECT_EQ(shown("Form620", "Picture1"), "Created 2 Records from 3 FAA Apt Facilities");
    // The pictures show the last facility handled, with the count written before it.
    EXPECT_EQ(shown("Form620", "Picture2"), "GA01");
    // The count of records written so far comes before the facility name. It is still 2 because
    // the heliport added none.
    EXPECT_EQ(shown("Form620", "Picture5"), "2 BAPTIST HOSPITAL");
    EXPECT_EQ(shown("Form620", "Picture3"), "MACON");
    EXPECT_EQ(shown("Form620", "Picture4"), "GEORGIA");
    EXPECT_EQ(in<StatusStrip>("Form620", "Picture2")->foreColor(), QColor(255, 0, 0));

    const std::string data = readFaa("data.dat");
    // data.dat starts with the first airport and packs the runway count and the runway names into
    // one field, separated by semicolons.
    EXPECT_TRUE(data.starts_with("\"LZU\",\"GEORGIA\",\"LAWRENCEVILLE\",\"BRISCOE FIELD\","));
    EXPECT_NE(data.find("\"2;08L/26R;09R/27L\""), std::string::npos);
    // apt_2.dat holds one line per airport record, each ending in CRLF. The heliport does not
    // appear.
    EXPECT_EQ(readFaa("apt_2.dat"), "\"LZU\",\"33-58-41.1600N\",\"083-57-44.670W\",\"06W\"\r\n"
                                    "\"ATL\",\"33-58-41.1600N\",\"083-57-44.670W\",\"06W\"\r\n");
    EXPECT_FALSE(fileExists("data.dat")) << "nothing is written into the program's folder";
    // The run changes the current folder while it works and sets it back to the program folder
    // afterwards.
    EXPECT_EQ(AppState::currentFolder(), AppState::programFolder());
}

// Four inputs fail: an empty name, a missing file, and each of the two output files given as
// input. Each one must give one message and one beep and leave the earlier outputs untouched.
TEST_F(FaaReductionWindowTest, AFailedReductionReportsAndLeavesThePreviousFiles) {
    writeFile("faa/data.dat", "old data\r\n");
    writeFile("faa/apt_2.dat", "old positions\r\n");
    openFromMenu("updateaptdata", "Form620");
    pickFolder("Form620", faaFolder);
    for (const char* input : {"", "missing.txt", "data.dat", "apt_2.dat"}) {
        SCOPED_TRACE(input);
        // Messages are cleared on each pass so that the counts hold for that input alone.
        clearMessages();
        in<QLineEdit>("Form620", "Text1")->setText(input);
        run("Form620");
        ASSERT_EQ(messages->messages.size(), 1u);
        EXPECT_EQ(messages->messages[0].text, "An Unanticipated Error Occured");
        EXPECT_EQ(messages->messages[0].style.title, "");
        EXPECT_EQ(messages->beeps, 1);
        EXPECT_EQ(readFaa("data.dat"), "old data\r\n");
        EXPECT_EQ(readFaa("apt_2.dat"), "old positions\r\n");
        EXPECT_EQ(AppState::currentFolder(), AppState::programFolder());
    }
}

TEST_F(FaaReductionWindowTest, TheFileListShowsTheNewFilesAndAFailedRunNoEarlierSuccess) {
    writeFile("faa/APT.txt", kAirportFile);
    openFromMenu("updateaptdata", "Form620");
    pickFolder("Form620", faaFolder);
    pickFile("Form620", "APT.txt");
    run("Form620");
    ASSERT_EQ(shown("Form620", "Picture1"), "Created 2 Records from 3 FAA Apt Facilities");
    auto* file1 = in<FileListBox>("Form620", "File1");
    // After a successful run the file list is refreshed in sorted order and now includes the two
    // new output files.
    EXPECT_EQ(listLines(file1), (QStringList{"APT.txt", "apt_2.dat", "data.dat"}));

    // A run that fails before its first facility shows nothing of the run before.
    in<QLineEdit>("Form620", "Text1")->setText("missing.txt");
    run("Form620");
    EXPECT_EQ(messages->texts(), QStringList({"An Unanticipated Error Occured"}));
    // All five pictures are blank, so no line from the earlier successful run survives.
    for (const char* picture : {"Picture1", "Picture2", "Picture3", "Picture4", "Picture5"})
        EXPECT_EQ(shown("Form620", picture), "") << picture;
}

// Keyboard moves change the current line without any click. Down from no selection goes to the
// first file, End to the last, and Up back to APT.txt, which is then reduced.
TEST_F(FaaReductionWindowTest, AFileChosenWithTheKeyboardIsTakenAsAClickedOne) {
    writeFile("faa/APT.txt", kAirportFile);
    writeFile("faa/NAV.txt", "x");
    openFromMenu("updateaptdata", "Form620");
    pickFolder("Form620", faaFolder);
    auto* file1 = in<FileListBox>("Form620", "File1");
    pressKey(file1, Qt::Key_Down);
    EXPECT_EQ(in<QLineEdit>("Form620", "Text1")->text(), "APT.txt");
    pressKey(file1, Qt::Key_End);
    EXPECT_EQ(in<QLineEdit>("Form620", "Text1")->text(), "NAV.txt");
    pressKey(file1, Qt::Key_Up);
    run("Form620");
    EXPECT_TRUE(messages->messages.empty());
    EXPECT_EQ(shown("Form620", "Picture1"), "Created 2 Records from 3 FAA Apt Facilities");
}

TEST_F(FaaReductionWindowTest, NavAidReductionKeepsATacansChannel) {
    // The TACAN line is built from named fields. Its empty elevation must come out as an empty
    // quoted field.
    const std::string tacan = Nav1{.type = "TACAN",
                                   .id = "TLA",
                                   .name = "TALLAHASSEE",
                                   .city = "ATLANTA",
                                   .latitude = "33-30-00.0000N",
                                   .longitude = "084-00-00.000W",
                                   .elevation = "",
                                   .channel = "105X"}
                                  .line();
    // This second line is built by placing fields at fixed columns. Only one record is counted, so
    // it yields none.
    const std::string stateless = FaaLine("NAV1").at(9, "NDB").at(29, "XX").at(434, "341").line();
    writeFile("faa/NAV.txt", tacan + stateless);
    openFromMenu("upnavdata", "Form601");
    pickFolder("Form601", faaFolder);
    pickFile("Form601", "NAV.txt");
    run("Form601");
    EXPECT_TRUE(messages->messages.empty());
    EXPECT_EQ(shown("Form601", "Picture1"), "Finshed Data Reduction Created 1 Data Records");
    EXPECT_EQ(shown("Form601", "Picture2"), "TLA");
    EXPECT_EQ(shown("Form601", "Picture5"), "TALLAHASSEE");
    // The channel "105X" is kept as the last field of nav_1.dat, after the magnetic variation.
    EXPECT_EQ(readFaa("nav_1.dat"), "\"TLA\",\"TACAN\",\"GEORGIA\",\"ATLANTA\",\"TALLAHASSEE\",\"33-30-00.0000N\","
                                    "\"084-00-00.000W\",\"\",\"05W\",\"105X\"\r\n");
    // nav_2.dat holds only the identifier, the position and the variation.
    EXPECT_EQ(readFaa("nav_2.dat"), "\"TLA\",\"33-30-00.0000N\",\"084-00-00.000W\",\"05W\"\r\n");
}

TEST_F(FaaReductionWindowTest, TheListsFollowOneAnother) {
    writeFile("faa/APT.txt", "x");
    writeFile("faa/notes.txt", "x");
    // The hidden file and the file in Sub must not show up among the files listed for the faa
    // folder.
    writeFile("faa/.hidden", "x");
    fs::create_directories(faaFolder / "Sub");
    writeFile("faa/Sub/NAV.txt", "x");
    openFromMenu("updateaptdata", "Form620");
    auto* dir1 = in<DirListBox>("Form620", "Dir1");
    auto* file1 = in<FileListBox>("Form620", "File1");

    // The folder list opens a folder on a double click of its line; the file list follows.
    int faaRow = -1;
    // Dir1 lists more than one folder, so the row of the faa folder is found by its full path.
    for (int row = 0; row < dir1->count(); ++row)
        if (dir1->folderAt(row) == QString::fromStdString(faaFolder.string())) faaRow = row;
    ASSERT_GE(faaRow, 0);
    // Only an activation, the double click, opens a folder, and File1 follows it.
    emit dir1->itemActivated(dir1->item(faaRow));
    EXPECT_EQ(file1->path(), QString::fromStdString(faaFolder.string()));
    EXPECT_EQ(listLines(file1), (QStringList{"APT.txt", "notes.txt"}));
    // Below the open folder: its own folders.
    EXPECT_EQ(dir1->folderAt(dir1->count() - 1), QString::fromStdString((faaFolder / "Sub").string()));

    // Patterns are matched without regard to case, as on the drives the FAA files come from.
    file1->setPattern("N*.TXT;*.dat");
    // Patterns are separated by semicolons. Only notes.txt matches, because NAV.txt sits in Sub
    // and no .dat file is present.
    EXPECT_EQ(file1->count(), 1);
    EXPECT_EQ(file1->item(0)->text(), "notes.txt");
    file1->setPattern("*.*");
    // With "*.*" the count is still 2, so ".hidden" stays out even though its name has a dot.
    EXPECT_EQ(file1->count(), 2);

    // A folder that is not there is refused; the lists stay where they were.
    EXPECT_FALSE(dir1->setPath(QString::fromStdString((faaFolder / "gone").string())));
    EXPECT_EQ(dir1->path(), QString::fromStdString(faaFolder.string()));

    // The drive list offers the mounted volumes, among them the one the folder is on.
    auto* drive1 = in<DriveListBox>("Form620", "Drive1");
    EXPECT_FALSE(DriveListBox::mountedVolumes().isEmpty());
    // The drive chosen at start-up is one of the mounted volumes.
    EXPECT_TRUE(DriveListBox::mountedVolumes().contains(drive1->drive()));
}

} // namespace
} // namespace trelkin::testing
