// Every save of the program under faults, through its window. Each row is one save path:
// the files before, the pilot's steps up to the save, the save itself, the files it writes
// and the messages it shows. A row runs
//   - once as it is: the save works, changes exactly the files it names and shows what a
//     working save shows; the steps its saves go through are recorded;
//   - once for each recorded step (create, write, sync, keep old, replace, per file) with
//     that step failing: the program folder must then be byte for byte as before, the
//     window must show what it showed before the save, and the messages must be the trap's;
//   - once with a folder standing in the place of each file it writes;
//   - once under a file size limit just below its largest file, as a full disk fails it.
//
// A new save path adds a row to savePaths() below.
#include "crosscountry/flightlog/FlightLogProducer.h"
#include "platform/FileLists.h"
#include "platform/StatusStrip.h"
#include "support/DrawnCalls.h"
#include "support/FaaLines.h"
#include "support/FileFaults.h"
#include "support/PilotSettings.h"
#include "support/ProgramFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <array>
#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace trelkin::testing {
namespace {

namespace fs = std::filesystem;
using Snapshot = std::map<std::string, std::string>;

class SaveFaultsTest;

// While alive, a write that would make a file larger than `bytes` fails (EFBIG, the
// signal ignored) as a write to a full disk does; without a limit it does nothing.
class FileSizeLimit {
public:
    explicit FileSizeLimit(std::optional<size_t> bytes) {
        if (!bytes) return;
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved_;
        limited.rlim_cur = *bytes;
        active_ = ::setrlimit(RLIMIT_FSIZE, &limited) == 0;
        EXPECT_TRUE(active_);
    }
    ~FileSizeLimit() {
        if (!active_) return;
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousSignal_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previousSignal_)(int) = nullptr;
    bool active_ = false;
};

struct SavePath {
    const char* name; // letters only: it names the test
    // Files in the program folder before the program starts.
    std::function<void(SaveFaultsTest&)> before;
    // The pilot's steps before the save: open the window, fill it, choose a line.
    std::function<void(SaveFaultsTest&)> prepare;
    // The save itself: the button, the menu item, or the window's opening.
    std::function<void(SaveFaultsTest&)> save;
    // Every file the save writes, relative to the program folder.
    std::vector<std::string> writes;
    QStringList messagesWhenSaved;
    QStringList messagesWhenFailed;
    // What the window shows of its result (a status line, a list); a failed save must
    // leave it as it was before the save. Empty when the window shows nothing.
    std::function<QString(SaveFaultsTest&)> shown = {};
    // Files a failed save may still leave changed: a working copy written whole before the
    // group (such as a scratch copy of the database). Also listed in `writes`.
    std::vector<std::string> mayChangeOnFailure = {};
    // What the save shows with a folder in the place of one of its files, where that is
    // more than the failed save's messages: the record editors read their database file
    // before they write it; an add says after the trap that it found nothing, and an
    // update or delete has nothing shown, since the search before it failed.
    std::map<std::string, QStringList> messagesWithFolderInTheWay = {};
};

void PrintTo(const SavePath& path, std::ostream* out) { *out << path.name; }

class SaveFaultsTest : public ProgramFixture, public ::testing::WithParamInterface<SavePath> {
public:
    // Helpers for the rows.
    using ProgramFixture::box;
    using ProgramFixture::clickLine;
    using ProgramFixture::control;
    using ProgramFixture::folder;
    using ProgramFixture::menu;
    using ProgramFixture::press;
    void file(const std::string& name, const std::string& content) {
        fs::create_directories((folder() / name).parent_path());
        writeFile(name, content);
    }
    QString lines(const char* form, const char* list) { return listLines(control<QListWidget>(form, list)).join("\n"); }
    // The last line a status picture printed since it was last cleared.
    QString strip(const char* form, const char* picture) { return shownLine(control<StatusStrip>(form, picture)); }
    // The status line when it is the window's success line: the line a failed run leaves
    // is the progress of the facility it stopped at.
    QString stripIfStarts(const char* form, const char* picture, const QString& success) {
        const QString shown = strip(form, picture);
        return shown.startsWith(success) ? shown : QString();
    }
    void pickFaaFile(const char* form, const char* name) {
        ASSERT_TRUE(control<DirListBox>(form, "Dir1")->setPath(QString::fromStdString((folder() / "faa").string())));
        auto* list = control<FileListBox>(form, "File1");
        const auto found = list->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name;
        list->setCurrentItem(found[0]);
        emit list->itemClicked(found[0]);
    }
    QLineEdit legBox;

protected:
    struct Outcome {
        Snapshot before, after;
        QStringList messages;
        QString shownBefore, shownAfter;
        std::vector<SaveStep> steps;
        bool faultReached = false;
    };

    // Starts the program afresh on the row's files and runs its save, with `fault` failing,
    // `inTheWay` (a file the save writes) replaced by a folder, and no file of the process
    // growing past `sizeLimit` bytes while the save runs, as on a full disk.
    Outcome run(const std::optional<SaveStep>& fault = std::nullopt, const std::string& inTheWay = {},
                std::optional<size_t> sizeLimit = std::nullopt) {
        const SavePath& path = GetParam();
        windows().closeAll();
        settle();
        for (const auto& entry : fs::directory_iterator(folder())) fs::remove_all(entry.path());
        path.before(*this);
        if (!inTheWay.empty()) {
            fs::remove(folder() / inTheWay);
            fs::create_directories(folder() / inTheWay);
        }
        start();
        path.prepare(*this);
        clearMessages();
        Outcome outcome;
        outcome.before = snapshotFolder(folder());
        if (path.shown) outcome.shownBefore = path.shown(*this);
        {
            FileFaultScope scope(fault);
            FileSizeLimit limit(sizeLimit);
            path.save(*this);
            outcome.steps = scope.steps();
            outcome.faultReached = scope.failed();
        }
        outcome.after = snapshotFolder(folder());
        outcome.messages = messages->texts();
        if (path.shown) outcome.shownAfter = path.shown(*this);
        return outcome;
    }

    // The folder as a failed save must leave it: all but the files it may change.
    static Snapshot unchangeable(Snapshot files, const SavePath& path) {
        for (const std::string& name : path.mayChangeOnFailure) files.erase(name);
        return files;
    }

    void expectNothingSaved(const Outcome& outcome) {
        const SavePath& path = GetParam();
        EXPECT_EQ(unchangeable(outcome.after, path), unchangeable(outcome.before, path));
        EXPECT_EQ(outcome.messages, path.messagesWhenFailed);
        EXPECT_EQ(outcome.shownAfter, outcome.shownBefore);
    }
};

TEST_P(SaveFaultsTest, ASaveThatFailsAtAnyStepChangesNothing) {
    const SavePath& path = GetParam();

    const Outcome saved = run();
    EXPECT_EQ(saved.messages, path.messagesWhenSaved);
    size_t largest = 0;
    for (const std::string& name : path.writes) {
        ASSERT_TRUE(saved.after.contains(name)) << name;
        EXPECT_NE(saved.after.at(name), saved.before.contains(name) ? saved.before.at(name) : "<none>") << name;
        largest = std::max(largest, saved.after.at(name).size());
    }
    for (const auto& [name, content] : saved.after) {
        if (std::find(path.writes.begin(), path.writes.end(), name) != path.writes.end()) continue;
        ASSERT_TRUE(saved.before.contains(name)) << name << " is written but not named in the row";
        EXPECT_EQ(content, saved.before.at(name)) << name << " is changed but not named in the row";
    }
    if (path.shown) { EXPECT_NE(saved.shownAfter, saved.shownBefore) << "the window shows its result"; }
    ASSERT_FALSE(saved.steps.empty());
    for (const SaveStep& step : saved.steps) {
        const bool named = std::any_of(path.writes.begin(), path.writes.end(),
                                       [&](const std::string& w) { return fs::path(w).filename() == step.file; });
        EXPECT_TRUE(named) << step;
    }

    for (const SaveStep& step : saved.steps) {
        SCOPED_TRACE(::testing::PrintToString(step) + " fails");
        const Outcome failed = run(step);
        EXPECT_TRUE(failed.faultReached);
        expectNothingSaved(failed);
    }

    for (const std::string& name : path.writes) {
        SCOPED_TRACE("a folder in the place of " + name);
        const Outcome failed = run(std::nullopt, name);
        EXPECT_EQ(unchangeable(failed.after, path), unchangeable(failed.before, path));
        ASSERT_FALSE(failed.messages.isEmpty());
        // The window may have failed already on opening (the file is its input too);
        // the save's own trap speaks last.
        if (path.messagesWithFolderInTheWay.contains(name))
            EXPECT_EQ(failed.messages, path.messagesWithFolderInTheWay.at(name));
        else
            EXPECT_EQ(failed.messages.back(), path.messagesWhenFailed.back());
        EXPECT_EQ(failed.shownAfter, failed.shownBefore);
    }

    {
        SCOPED_TRACE("a disk too full for the largest file");
        expectNothingSaved(run(std::nullopt, {}, largest - 1));
    }
}

// ---------------------------------------------------------------------------------------
// The rows.

const char* const kProfile =
    "\"120\",\"8.5\",\"2300\",\"1400\",\"39\",\"37\",\"73\",\"95\",\"48\",\"-15\",\"123\",\"40\",\"16E\",1\r\n";
const char* const kHome =
    "\"BOI\",\"10\",\"270\",\"43-33-52.7N\",\"116-13-22.4310W\",\"Mountain Standard\",\"N123AB\"\r\n";
const char* const kDeparture = "43,33,87.83333,116,13,37.385\r\n";
const char* const kRoute = "\"Fm = BOI  To = TWF  Dx = 112  Tc = 118  Mv = 15E\"\r\n";

void settings(SaveFaultsTest& t) {
    t.file("crft.dat", kProfile);
    t.file("loc.dat", kHome);
    t.file("form14.dat", kDeparture);
}

// Airports and a navigation aid along 40N, from DEP (100W) east to DST (95W).
std::string plannerAirport(const char* id, const char* west) {
    return std::string("\"") + id + "\",\"KANSAS\",\"CITY\",\"FIELD\",\"40-00-00.0000N\",\"" + west +
           "\",\"1500\",\"8E\",\"1;09/27\",\"1;5000\",\"1;75\",\"1;ASPH\"\r\n";
}

void plannerData(SaveFaultsTest& t) {
    savePlannerSettings(t.folder());
    t.file("data.dat", plannerAirport("DEP", "100-00-00.0000W") + plannerAirport("MID", "98-00-00.0000W") +
                           plannerAirport("DST", "95-00-00.0000W"));
    t.file("nav_1.dat", "\"NDB1\",\"NDB\",\"KANSAS\",\"CITY\",\"NAME\",\"40-00-00.0000N\",\"99-30-00.0000W\","
                        "\"1500\",\"8E\",\"365\"\r\n");
    // The files of an earlier calculation, which a failed pass must leave as they were.
    for (const char* name : {"atp.tmp", "apt.srt", "apt.trk", "gas.tmp", "nav.tmp", "nav.srt", "nav.trk"})
        t.file(name, std::string("earlier ") + name + "\r\n");
}

void plannerPass(SaveFaultsTest& t, bool airports) {
    windows().show("Form201");
    t.control<QCheckBox>("Form201", "Check1")->setChecked(airports);
    t.control<QCheckBox>("Form201", "Check2")->setChecked(!airports);
    t.box("Form201", 2)->setText("DST");
}

void climbTableLines(SaveFaultsTest& t) {
    windows().show("Form44");
    for (auto [altitude, rate, speed] : {std::array{"0", "700", "70"}, std::array{"5000", "450", "75"}}) {
        t.box("Form44", 2)->setText(altitude);
        t.box("Form44", 3)->setText(rate);
        t.box("Form44", 4)->setText(speed);
        t.press("Form44", "Command2");
    }
    t.box("Form44", 1)->setText("c172");
}

// The record editors' database: two airports and two navigation aids of IDAHO, and the
// scratch copy of an earlier edit.
void editorDatabase(SaveFaultsTest& t) {
    t.file("data.dat", "\"BOI\",\"IDAHO\",\"BOISE\",\"BOISE AIR TERMINAL\",\"43-33-51.8400N\",\"116-13-22.800W\","
                       "\"2871\",\"13E\",\"1;10L/28R\",\"1;10000\",\"1;150\",\"1;ASPH\"\r\n"
                       "\"U86\",\"IDAHO\",\"MURPHY\",\"MURPHY\",\"43-13-00.0000N\",\"116-33-00.000W\",\"2855\","
                       "\"15E\",0,0,0,0\r\n");
    t.file("apt_2.dat", "\"BOI\",\"43-33-51.8400N\",\"116-13-22.800W\",\"13E\"\r\n"
                        "\"U86\",\"43-13-00.0000N\",\"116-33-00.000W\",\"15E\"\r\n");
    t.file("nav_1.dat", "\"BOI\",\"VORTAC\",\"IDAHO\",\"BOISE\",\"BOISE\",\"43-33-10.0764N\",\"116-11-31.204W\","
                        "\"2876\",\"15E\",\"113.30\"\r\n"
                        "\"DNJ\",\"VOR/DME\",\"IDAHO\",\"MC CALL\",\"DONNELLY\",\"44-46-03.0000N\",\"116-12-22.000W\","
                        "\"5200\",\"15E\",\"111.60\"\r\n");
    t.file("nav_2.dat", "\"BOI\",\"43-33-10.0764N\",\"116-11-31.204W\",\"15E\"\r\n"
                        "\"DNJ\",\"44-46-03.0000N\",\"116-12-22.000W\",\"15E\"\r\n");
    t.file("edt1.tmp", "earlier scratch copy\r\n");
}

// A record looked up and moved a little north under a new identifier.
void editedRecord(SaveFaultsTest& t, const char* form) {
    windows().show(form);
    t.box(form, 1)->setText("BOI");
    t.press(form, "Command1");
    t.box(form, 2)->setText("BOJ");
    t.box(form, 6)->setText("43-34-00.0000N");
}

void recordToDelete(SaveFaultsTest& t, const char* form, const char* key) {
    windows().show(form);
    t.box(form, 1)->setText(key);
    t.press(form, "Command1");
}

std::vector<SavePath> savePaths() {
    const QStringList noMessage;
    return {
        {"UpDatePreferences",
         settings,
         [](SaveFaultsTest& t) {
             windows().show("Form501");
             const char* values[] = {"110",
                                     "9",
                                     "2400",
                                     "1500",
                                     "40",
                                     "38",
                                     "74",
                                     "96",
                                     "49",
                                     "-16",
                                     "124",
                                     "41",
                                     "15E",
                                     "TWF",
                                     "42-28-54.0N",
                                     "114-29-15.0W",
                                     "5",
                                     "180",
                                     "Mountain Standard",
                                     "N456CD"};
             for (int i = 0; i < 20; ++i) t.box("Form501", i + 1)->setText(values[i]);
         },
         [](SaveFaultsTest& t) { t.press("Form501", "Command1"); },
         {"crft.dat", "loc.dat", "form14.dat"},
         noMessage,
         {"Possible Input Error"},
         [](SaveFaultsTest& t) { return t.strip("Form501", "Picture1"); }},

        {"FaaAirportReduction",
         [](SaveFaultsTest& t) {
             t.file("faa/APT.txt", apt("04508.*A", "LZU", "AIRPORT", "PU", "BRISCOE FIELD", "LAWRENCEVILLE") +
                                       rwy("04508.*A", "07/25"));
             t.file("faa/data.dat", "earlier airports\r\n");
             t.file("faa/apt_2.dat", "earlier positions\r\n");
         },
         [](SaveFaultsTest& t) {
             t.menu("Trelkin", "updateaptdata");
             t.pickFaaFile("Form620", "APT.txt");
         },
         [](SaveFaultsTest& t) { t.press("Form620", "Command1"); },
         {"faa/data.dat", "faa/apt_2.dat"},
         noMessage,
         {"An Unanticipated Error Occured"},
         [](SaveFaultsTest& t) { return t.stripIfStarts("Form620", "Picture1", "Created "); }},

        {"FaaNavAidReduction",
         [](SaveFaultsTest& t) {
             t.file("faa/NAV.txt", Nav1{.id = "TLA",
                                        .name = "TALLAHASSEE",
                                        .city = "ATLANTA",
                                        .latitude = "33-30-00.0000N",
                                        .longitude = "084-00-00.000W",
                                        .elevation = "",
                                        .frequency = "113.1"}
                                       .line());
             t.file("faa/nav_1.dat", "earlier stations\r\n");
             t.file("faa/nav_2.dat", "earlier positions\r\n");
         },
         [](SaveFaultsTest& t) {
             t.menu("Trelkin", "upnavdata");
             t.pickFaaFile("Form601", "NAV.txt");
         },
         [](SaveFaultsTest& t) { t.press("Form601", "Command1"); },
         {"faa/nav_1.dat", "faa/nav_2.dat"},
         noMessage,
         {"An Unanticipated Error Occured"},
         [](SaveFaultsTest& t) { return t.stripIfStarts("Form601", "Picture1", "Finshed Data Reduction"); }},

        {"PlannerAirportPass",
         plannerData,
         [](SaveFaultsTest& t) { plannerPass(t, true); },
         [](SaveFaultsTest& t) { t.press("Form201", "Command1"); },
         {"atp.tmp", "apt.srt", "apt.trk", "gas.tmp"},
         noMessage,
         {"Possible Input Error: Please Check Input Values"}},

        {"PlannerNavAidPass",
         plannerData,
         [](SaveFaultsTest& t) { plannerPass(t, false); },
         [](SaveFaultsTest& t) { t.press("Form201", "Command1"); },
         {"nav.tmp", "nav.srt", "nav.trk"},
         noMessage,
         {"Possible Input Error: Please Check Input Values"}},

        // The landing-site search keeps the airports it found for the plot's click.
        {"LandingSiteSearch",
         [](SaveFaultsTest& t) {
             plannerData(t);
             t.file("state.dat", "\"KS\",\"KANSAS\"\r\n");
             t.file("tandrok.tmp", "earlier tandrok.tmp\r\n");
         },
         [](SaveFaultsTest& t) {
             windows().show("Form7");
             t.box("Form7", 1)->setText("DEP");
             t.box("Form7", 2)->setText("200");
         },
         [](SaveFaultsTest& t) { t.press("Form7", "Command1"); },
         {"tandrok.tmp"},
         noMessage,
         {"Possible Input Error: Please Check Input Values"},
         [](SaveFaultsTest& t) { return t.box("Form7", 3)->text() + " " + t.box("Form7", 4)->text(); }},

        {"DataMapPlot",
         [](SaveFaultsTest& t) {
             plannerData(t);
             t.file("tdr2.tmp", "earlier tdr2.tmp\r\n");
             t.file("tdr3.tmp", "earlier tdr3.tmp\r\n");
         },
         [](SaveFaultsTest& t) {
             windows().show("Form17");
             t.box("Form17", 1)->setText("DEP");
             t.box("Form17", 2)->setText("200");
         },
         [](SaveFaultsTest& t) { t.press("Form17", "Command1"); },
         {"tdr2.tmp", "tdr3.tmp"},
         noMessage,
         {"Possible Input Error: Please Check Input Values"},
         [](SaveFaultsTest& t) { return t.stripIfStarts("Form17", "Picture3", "Done"); }},

        {"FlightLogAppendToRegularRoutes",
         // The last stored route lacks its line end (edited by hand).
         [](SaveFaultsTest& t) { t.file("fltpln.dat", std::string(kRoute) + "\"Fm = A1  To = B2\""); },
         [](SaveFaultsTest& t) {
             t.legBox.setText("1");
             flightlog::sendLegToFlightLog(&t.legBox, flightlog::TotalsStyle::TotalDistance, [](int) {
                 return flightlog::FlightLogRow{"Pt 1", "Pt 2", "270", "100", "16E", "120",
                                                "90",   "10",   "110", "-5",  "259", "50"};
             });
         },
         [](SaveFaultsTest& t) { t.menu("Form630", "aflrr"); },
         {"fltpln.dat"},
         noMessage,
         {"Some Kind of Error Occured; Possibly File Related"}},

        {"RegularRoutesAdd",
         [](SaveFaultsTest& t) {
             settings(t);
             t.file("fltpln.dat", kRoute);
         },
         [](SaveFaultsTest& t) {
             windows().show("Form43");
             for (int n = 1; n <= 5; ++n)
                 t.box("Form43", n)->setText(QStringList{"A1", "B2", "104", "90", "16E"}[n - 1]);
         },
         [](SaveFaultsTest& t) { t.press("Form43", "Command2"); },
         {"fltpln.dat"},
         noMessage,
         {"Some Kind of Error Occured; Possibly File Related"},
         [](SaveFaultsTest& t) { return t.lines("Form43", "List1"); }},

        {"RegularRoutesDelete",
         [](SaveFaultsTest& t) {
             settings(t);
             t.file("fltpln.dat", std::string(kRoute) + "\"Fm = A1  To = B2  Dx = 104  Tc = 90  Mv = 16E\"\r\n");
         },
         [](SaveFaultsTest& t) {
             windows().show("Form43");
             t.clickLine("Form43", "List1", 0);
         },
         [](SaveFaultsTest& t) { t.press("Form43", "Command3"); },
         {"fltpln.dat"},
         noMessage,
         {"Error; Possible No List Item Selected for Delete"},
         [](SaveFaultsTest& t) { return t.lines("Form43", "List1"); }},

        {"RegularRoutesCreateMissingFile",
         settings,
         [](SaveFaultsTest&) {},
         [](SaveFaultsTest&) { windows().show("Form43"); },
         {"fltpln.dat"},
         {"Possible File Error; Creating Flight Plan Data File"},
         {"Possible File Error; Creating Flight Plan Data File", "Some Kind of Error Occured; Possibly File Related"}},

        {"AircraftDataFileSave",
         [](SaveFaultsTest& t) {
             settings(t);
             t.file("C172.adf", "earlier aircraft data\r\n");
         },
         [](SaveFaultsTest& t) {
             windows().show("Form501");
             t.menu("Form501", "nadf");
             t.box("Form41", 1)->setText("C172");
         },
         [](SaveFaultsTest& t) { t.press("Form41", "Command1"); },
         {"C172.adf"},
         noMessage,
         {"Possible File Name Error or an Error on Preference Form Check to be sure there are no BLANK Values"}},

        {"ClimbTableSave",
         [](SaveFaultsTest& t) { t.file("c172.roc", "earlier table\r\n"); },
         climbTableLines,
         [](SaveFaultsTest& t) { t.press("Form44", "Command1"); },
         {"c172.roc"},
         {"c172 Added"},
         {"An Unanticipated Error Occured"}},

        {"FlightPlanSave",
         [](SaveFaultsTest& t) { t.file("faa.flt", "earlier plan\r\n"); },
         [](SaveFaultsTest& t) {
             windows().show("Form22");
             t.box("Form22", 1)->setText("N456CD");
         },
         [](SaveFaultsTest& t) { t.menu("Form22", "sdata"); },
         {"faa.flt"},
         {"Saving Flight Plan Data Will Over Write Existing Flight Plan Data File"},
         {"Saving Flight Plan Data Will Over Write Existing Flight Plan Data File",
          "An Error Occured; Possible related to Data File faa.flt"}},

        // The record editors: the scratch copy edt1.tmp is written whole first, then the
        // database file and its position file together.
        {"AirportEditorUpdate",
         editorDatabase,
         [](SaveFaultsTest& t) { editedRecord(t, "form301"); },
         [](SaveFaultsTest& t) { t.press("form301", "Command5"); },
         {"edt1.tmp", "data.dat", "apt_2.dat"},
         noMessage,
         {"Possible Data Error Check File Data.Dat"},
         nullptr,
         {"edt1.tmp"},
         {{"data.dat", {"No Airport Shown Use Identifier Search First Change Not Made"}}}},

        {"AirportEditorAdd",
         editorDatabase,
         [](SaveFaultsTest& t) { editedRecord(t, "form301"); },
         [](SaveFaultsTest& t) { t.press("form301", "Command4"); },
         {"edt1.tmp", "data.dat", "apt_2.dat"},
         noMessage,
         {"Possible Data Error Check File Data.Dat"},
         nullptr,
         {"edt1.tmp"},
         {{"data.dat", {"Possible Data Error Check File Data.Dat", "Change Not Made State Not Identified"}}}},

        {"AirportEditorDelete",
         editorDatabase,
         [](SaveFaultsTest& t) { recordToDelete(t, "form301", "U86"); },
         [](SaveFaultsTest& t) { t.press("form301", "Command3"); },
         {"edt1.tmp", "data.dat", "apt_2.dat"},
         noMessage,
         {"Possible Data Error Check File Data.Dat"},
         nullptr,
         {"edt1.tmp"},
         {{"data.dat", {"No Airport Shown Use Identifier Search First Change Not Made"}}}},

        {"NavAidEditorUpdate",
         editorDatabase,
         [](SaveFaultsTest& t) { editedRecord(t, "Form302"); },
         [](SaveFaultsTest& t) { t.press("Form302", "Command2"); },
         {"edt1.tmp", "nav_1.dat", "nav_2.dat"},
         noMessage,
         {"Possible Data File Error Check File Nav_1.Dat"},
         nullptr,
         {"edt1.tmp"},
         {{"nav_1.dat", {"No Nav Aid Shown Use Identifier Search First Change Not Made"}}}},

        {"NavAidEditorAdd",
         editorDatabase,
         [](SaveFaultsTest& t) { editedRecord(t, "Form302"); },
         [](SaveFaultsTest& t) { t.press("Form302", "Command3"); },
         {"edt1.tmp", "nav_1.dat", "nav_2.dat"},
         noMessage,
         {"Possible Data Error Check File Nav_1.Dat"},
         nullptr,
         {"edt1.tmp"},
         {{"nav_1.dat", {"Possible Data Error Check File Nav_1.Dat", "Change Not Made State Not Identified"}}}},

        {"NavAidEditorDelete",
         editorDatabase,
         [](SaveFaultsTest& t) { recordToDelete(t, "Form302", "DNJ"); },
         [](SaveFaultsTest& t) { t.press("Form302", "Command4"); },
         {"edt1.tmp", "nav_1.dat", "nav_2.dat"},
         noMessage,
         {"Possible Data Error Check File NAV_1.Dat"},
         nullptr,
         {"edt1.tmp"},
         {{"nav_1.dat", {"No Nav Aid Shown Use Identifier Search First Change Not Made"}}}},

        {"OperatingCostsSave",
         [](SaveFaultsTest& t) { t.file("cost.dat", "earlier log\r\n"); },
         [](SaveFaultsTest& t) {
             windows().show("Form700");
             for (int n = 3; n <= 7; ++n)
                 t.box("Form700", n)->setText(QStringList{"1000", "20", "1", "oil", "150"}[n - 3]);
             t.press("Form700", "Command1");
         },
         [](SaveFaultsTest& t) { t.menu("Form700", "scd"); },
         {"cost.dat"},
         {"Saving Data Will Over Write Previous File"},
         {"Saving Data Will Over Write Previous File", "An Error Occured; Possibly File Related"}},
    };
}

INSTANTIATE_TEST_SUITE_P(EverySavePath, SaveFaultsTest, ::testing::ValuesIn(savePaths()),
                         [](const ::testing::TestParamInfo<SavePath>& info) { return std::string(info.param.name); });

} // namespace
} // namespace trelkin::testing
