/*
 * Tests the two state searches: the airport search window Form3 and the nav aid search window
 * Form6. Each test writes small quoted CSV files into the program folder, starts the program, and
 * picks a state from List2 with `chooseState`. It then checks three things: the lines in the
 * result list, the count in Text3, and the last text printed to the Picture1 status strip.
 * Clicking an airport's first line hands that airport to the surface calculations form. Its title
 * and boxes are read back through the fixture helpers. Unreadable state or data files must give
 * one message with one beep and keep whatever was read before the fault.
 */
#include "common/NavDatabase.h"
#include "navdb/lookup/SurfaceHandoff.h"
#include "platform/PictureBox.h"
#include "support/DrawnCalls.h"
#include "support/ProgramFixture.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace trelkin::testing {
namespace {

// The order of these records is the order List2 shows, as both searches check. DELAWARE has no
// airport and no nav aid, so it gives the empty-result lines.
const char* kStates = "\"KS\",\"KANSAS\"\r\n\"AR\",\"ARKANSAS\"\r\n\"VA\",\"VIRGINIA\"\r\n"
                      "\"WV\",\"WEST VIRGINIA\"\r\n\"DE\",\"DELAWARE\"\r\n";

// Kansas: two airports listed (one with a bracket in its city name) and one without
// runways, counted but not listed; states whose names hold one another.
const char* kAirports =
    "\"K1\",\"KANSAS\",\"WICHITA\",\"WICHITA MID-CONTINENT\",\"37-39-00.0000N\",\"097-26-00.000W\",\"1333\",\"05E\","
    "\"2;14/32;01L/19R\",\"2;7301;10301\",\"2;150;150\",\"2;ASPH;CONC\"\r\n"
    "\"A1\",\"ARKANSAS\",\"LITTLE ROCK\",\"ADAMS FIELD\",\"34-43-00.0000N\",\"092-13-00.000W\",\"266\",\"02E\","
    "\"1;04R/22L\",\"1;8273\",\"1;150\",\"1;ASPH\"\r\n"
    "\"K2\",\"KANSAS\",\"NOWHERE\",\"NO RUNWAY\",\"38-00-00.0000N\",\"098-00-00.000W\",\"1500\",\"05E\",0,0,0,0\r\n"
    "\"V1\",\"VIRGINIA\",\"RICHMOND\",\"RICHMOND INTL\",\"37-30-00.0000N\",\"077-19-00.000W\",\"167\",\"09W\","
    "\"1;02/20\",\"1;9003\",\"1;150\",\"1;ASPH\"\r\n"
    "\"W1\",\"WEST VIRGINIA\",\"CHARLESTON\",\"YEAGER\",\"38-22-00.0000N\",\"081-35-00.000W\",\"981\",\"07W\","
    "\"1;05/23\",\"1;6715\",\"1;150\",\"1;ASPH\"\r\n"
    "\"K3\",\"KANSAS\",\"FORT RILEY (JUNCTION CITY)\",\"MARSHALL AAF\",\"39-03-00.0000N\",\"096-45-00.000W\",\"1063\","
    "\"05E\",\"1;H1\",\"1;60\",\"1;60\",\"1;CONC\"\r\n";

// VIRGINIA has two nav aids, WEST VIRGINIA has one and KANSAS has none. Each listed nav aid
// becomes three list lines: the city with the identifier, the facility with its type, and the
// frequency.
const char* kNavAids =
    "\"VVA\",\"VORTAC\",\"VIRGINIA\",\"RICHMOND\",\"FLAT ROCK\",\"37-31-00.0000N\",\"077-49-00.000W\",\"350\",\"08W\","
    "\"113.3\"\r\n"
    "\"WVA\",\"NDB\",\"WEST VIRGINIA\",\"ELKINS\",\"RANDOLPH\",\"38-53-00.0000N\",\"079-51-00.000W\",\"1980\",\"08W\","
    "\"385\"\r\n"
    "\"VVB\",\"TACAN\",\"VIRGINIA\",\"NORFOLK\",\"OCEANA\",\"36-49-00.0000N\",\"076-01-00.000W\",\"20\",\"10W\","
    "\"CH 87\"\r\n";

class StateSearchTest : public ProgramFixture {
protected:
    // A null argument skips that file, so a test can write its own version or leave it absent.
    // state.dat is always written.
    void startWith(const char* airports = kAirports, const char* navAids = kNavAids) {
        writeFile("state.dat", kStates);
        if (airports) writeFile("data.dat", airports);
        if (navAids) writeFile("nav_1.dat", navAids);
        start();
    }

    // `setCurrentRow` does not emit `itemClicked`, so the signal is emitted by hand to reach the
    // form's click handler as a mouse click would.
    static void click(QListWidget* list, int row) {
        list->setCurrentRow(row);
        emit list->itemClicked(list->item(row));
    }
    // Exact matching keeps "KANSAS" from also finding "ARKANSAS". The ASSERT only leaves this
    // helper, so a failed lookup still lets the calling test continue.
    void chooseState(const char* form, const QString& state) {
        windows().show(form);
        const auto found = list(form, "List2")->findItems(state, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << state.toStdString();
        click(list(form, "List2"), list(form, "List2")->row(found.first()));
    }
    QString count(const char* form) { return control<QLineEdit>(form, "Text3")->text(); }
    QString status(const char* form) { return lastPrinted(control<PictureBox>(form, "Picture1")); }
    // The facility line can write the surface form's title while the form stays hidden, so being
    // open is not enough and visibility is checked too.
    bool surfaceShown() { return windows().isOpen(kSurfaceForm) && windows().find(kSurfaceForm)->isVisible(); }
    QString surfaceBox(const char* name) { return control<QLineEdit>(kSurfaceForm, name)->text(); }
    QString surfaceTitle() { return control<QLabel>(kSurfaceForm, "Label3")->text(); }
};

TEST_F(StateSearchTest, EachStateListsOnlyItsOwnAirports) {
    struct Case {
        const char* state;
        const char* count;
        QStringList lines;
    };
    // Kansas counts three airports but lists only six lines, because K2 has no runways. For K1 the
    // runway part shows 10301 and 01L/19R, the second of its two runways, with that runway's
    // surface CONC.
    const Case cases[] = {
        {"KANSAS",
         "3",
         {"WICHITA      RnWy (E-1333 L-10301 D-01L/19R)", "    WICHITA MID-CONTINENT   (K1)",
          "    Surface Condition = CONC", "FORT RILEY (JUNCTION CITY)      RnWy (E-1063 L-60 D-H1)",
          "    MARSHALL AAF   (K3)", "    Surface Condition = CONC"}},
        {"ARKANSAS",
         "1",
         {"LITTLE ROCK      RnWy (E-266 L-8273 D-04R/22L)", "    ADAMS FIELD   (A1)", "    Surface Condition = ASPH"}},
        {"VIRGINIA",
         "1",
         {"RICHMOND      RnWy (E-167 L-9003 D-02/20)", "    RICHMOND INTL   (V1)", "    Surface Condition = ASPH"}},
        {"WEST VIRGINIA",
         "1",
         {"CHARLESTON      RnWy (E-981 L-6715 D-05/23)", "    YEAGER   (W1)", "    Surface Condition = ASPH"}},
        {"DELAWARE", "0", {"NO AIRPORT DATA FOUND"}},
    };
    startWith();
    windows().show("Form3");
    EXPECT_EQ(windows().find("Form3")->windowTitle(), "Airport Identifier Search");
    EXPECT_EQ(listLines(list("Form3", "List2")),
              QStringList({"KANSAS", "ARKANSAS", "VIRGINIA", "WEST VIRGINIA", "DELAWARE"}));
    // Each state is chosen in turn on the same window, so every case also checks that the previous
    // state's lines were replaced.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        chooseState("Form3", c.state);
        EXPECT_EQ(listLines(list("Form3")), c.lines);
        EXPECT_EQ(count("Form3"), c.count);
        EXPECT_EQ(status("Form3"), "Search Completed");
    }
    EXPECT_TRUE(messages->texts().isEmpty());
}

// Rows 0 and 3 are the first lines of the two listed Kansas airports. K1's runway 01L/19R hands
// over "01", and K3's runway H1 hands over nothing.
TEST_F(StateSearchTest, AnAirportsFirstLineOpensTheSurfaceCalculations) {
    struct Case {
        int row;
        const char* title;
        const char* elevation;
        const char* runway;
    };
    const Case cases[] = {
        {0, "WICHITA", "1333", "01"},
        {3, "FORT RILEY (JUNCTION CITY)", "1063", ""}, // a helipad: the runway box is emptied
    };
    startWith();
    chooseState("Form3", "KANSAS");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // The surface form is closed and events settled before each click, so `surfaceShown`
        // proves that this click opened it.
        windows().close(kSurfaceForm);
        settle();
        click(list("Form3"), c.row);
        EXPECT_TRUE(surfaceShown());
        EXPECT_EQ(surfaceTitle(), c.title);
        EXPECT_EQ(surfaceBox("Text1"), c.elevation);
        EXPECT_EQ(surfaceBox("Text5"), c.runway);
        EXPECT_EQ(status("Form3"), list("Form3")->item(c.row)->text());
    }

    // The runway handed over is one the crosswind calculation reads.
    click(list("Form3"), 0);
    // Command2 turns the "01" handed over into "10 magnetic", which shows the box holds a runway
    // the calculation accepts.
    control<QPushButton>(kSurfaceForm, "Command2")->click();
    EXPECT_EQ(surfaceBox("Text5"), "10 magnetic");
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(StateSearchTest, TheOtherLinesOfABlockOnlyRetitleOrShowThemselves) {
    startWith();
    chooseState("Form3", "KANSAS");
    windows().close(kSurfaceForm);
    settle();

    // The facility line writes the title of a window it does not show.
    click(list("Form3"), 1);
    EXPECT_FALSE(surfaceShown());
    EXPECT_EQ(surfaceTitle(), "WICHITA MID-CONTINENT");
    EXPECT_EQ(status("Form3"), "    WICHITA MID-CONTINENT   (K1)");

    // The surface line and the empty-state line give nothing.
    control<QLineEdit>(kSurfaceForm, "Text1")->setText("untouched");
    click(list("Form3"), 2);
    EXPECT_EQ(status("Form3"), "    Surface Condition = CONC");
    // Choosing DELAWARE replaces the list with its single no-data line, which is then clicked as
    // row 0.
    chooseState("Form3", "DELAWARE");
    click(list("Form3"), 0);
    EXPECT_EQ(status("Form3"), "NO AIRPORT DATA FOUND");
    EXPECT_FALSE(surfaceShown());
    // The title still holds what row 1 wrote, so neither of the later clicks reached the surface
    // form.
    EXPECT_EQ(surfaceTitle(), "WICHITA MID-CONTINENT");
    EXPECT_EQ(surfaceBox("Text1"), "untouched");
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(StateSearchTest, EachStateListsOnlyItsOwnNavAids) {
    startWith();
    windows().show("Form6");
    EXPECT_EQ(windows().find("Form6")->windowTitle(), "Nav Aid Identifier Search");
    EXPECT_EQ(listLines(list("Form6", "List2")),
              QStringList({"KANSAS", "ARKANSAS", "VIRGINIA", "WEST VIRGINIA", "DELAWARE"}));

    chooseState("Form6", "VIRGINIA");
    EXPECT_EQ(listLines(list("Form6")),
              QStringList({"RICHMOND  (VVA)", "    FLAT ROCK  VORTAC", "    Frequency = 113.3", "NORFOLK  (VVB)",
                           "    OCEANA  TACAN", "    Frequency = CH 87"}));
    EXPECT_EQ(count("Form6"), "2");
    EXPECT_EQ(status("Form6"), "Search Completed");

    chooseState("Form6", "WEST VIRGINIA");
    EXPECT_EQ(listLines(list("Form6")), QStringList({"ELKINS  (WVA)", "    RANDOLPH  NDB", "    Frequency = 385"}));
    EXPECT_EQ(count("Form6"), "1");

    // A clicked line goes to the status strip and nowhere else.
    click(list("Form6"), 2);
    EXPECT_EQ(status("Form6"), "    Frequency = 385");
    EXPECT_FALSE(windows().isOpen(kSurfaceForm));

    // KANSAS has no nav aid in the fixture, so the list holds only the no-data line and the count
    // is 0.
    chooseState("Form6", "KANSAS");
    EXPECT_EQ(listLines(list("Form6")), QStringList({"NO NAVAGATIONAL DATA FOUND"}));
    EXPECT_EQ(count("Form6"), "0");
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(StateSearchTest, AStateFileThatCannotBeReadKeepsTheStatesBeforeTheFault) {
    struct Case {
        const char* name;
        const char* states; // nullptr: no state.dat
        QStringList listed;
    };
    const Case cases[] = {
        {"no state.dat", nullptr, {}},
        {"short last record", "\"KS\",\"KANSAS\"\r\n\"AR\",\"ARKANSAS\"\r\n\"VA\"\r\n", {"KANSAS", "ARKANSAS"}},
    };
    // state.dat is deliberately left unwritten here, because each case writes or removes it just
    // before the window is shown.
    start();
    for (const Case& c : cases) {
        for (const char* form : {"Form3", "Form6"}) {
            SCOPED_TRACE(std::string(c.name) + " " + form);
            // The form is closed and settled first so that showing it reads state.dat again.
            windows().close(form);
            settle();
            // `std::filesystem::remove` returns false without throwing when the file is already
            // absent.
            std::filesystem::remove(folder() / "state.dat");
            if (c.states) writeFile("state.dat", c.states);
            clearMessages();
            windows().show(form);
            // Both forms give the same message text and one beep for either fault.
            EXPECT_EQ(messages->texts(), QStringList({"Possible Error: Please State.dat File"}));
            EXPECT_EQ(messages->beeps, 1);
            // With the short last record, only the two complete states before it are listed.
            EXPECT_EQ(listLines(list(form, "List2")), c.listed);
        }
    }
}

TEST_F(StateSearchTest, ADatabaseFileThatCannotBeReadSaysSoAndKeepsTheLinesBeforeTheFault) {
    struct Case {
        const char* form;
        const char* file;
        std::string content; // empty: no file
        const char* message;
        int linesKept;
    };
    // This record stops after three fields, so reading it fails part way through the file.
    const std::string shortRecord = "\"K9\",\"KANSAS\",\"SHORT\"\r\n";
    // The second case keeps Kansas's six lines from kAirports. The third case declares two runways
    // but gives one entry per list, and keeps none. The two forms word their messages differently.
    const Case cases[] = {
        {"Form3", "data.dat", "", "Unexpected Error Check Airport Data File", 0},
        {"Form3", "data.dat", std::string(kAirports) + shortRecord, "Unexpected Error Check Airport Data File", 6},
        {"Form3", "data.dat",
         "\"K4\",\"KANSAS\",\"C\",\"F\",\"N\",\"W\",\"1\",\"1E\",\"2;09/27\",\"2;1\",\"2;1\",\"2;A\"\r\n",
         "Unexpected Error Check Airport Data File", 0},
        {"Form6", "nav_1.dat", "", "Unexpected error Please Check Input Data", 0},
        {"Form6", "nav_1.dat",
         "\"KA\",\"NDB\",\"KANSAS\",\"SALINA\",\"SALINA\",\"N\",\"W\",\"1\",\"1E\",\"332\"\r\n" + shortRecord,
         "Unexpected error Please Check Input Data", 3},
    };
    // Only state.dat is written, so each case controls the data file alone.
    startWith(nullptr, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.form) + " " + c.content);
        std::filesystem::remove(folder() / c.file);
        if (!c.content.empty()) writeFile(c.file, c.content);
        clearMessages();
        chooseState(c.form, "KANSAS");
        EXPECT_EQ(messages->texts(), QStringList({c.message}));
        EXPECT_EQ(messages->beeps, 1);
        // Cases with zero lines kept do not check the list count.
        if (c.linesKept > 0) { EXPECT_EQ(list(c.form)->count(), c.linesKept); }
        // A failed read must not end with "Search Completed" in the status strip.
        EXPECT_NE(status(c.form), "Search Completed");
    }
}

TEST_F(StateSearchTest, TheLookupMenusOpenTheSearches) {
    startWith();
    windows().show("Form2");
    windows().show("Form5");
    // Form2's "search" action opens Form3 and Form5's "nav" action opens Form6.
    for (const auto& [form, item, target] :
         {std::tuple{"Form2", "search", "Form3"}, std::tuple{"Form5", "nav", "Form6"}}) {
        auto* action = windows().find(form)->findChild<QAction*>(item);
        ASSERT_NE(action, nullptr) << item;
        EXPECT_TRUE(action->isEnabled()) << item;
        action->trigger();
        EXPECT_TRUE(windows().isOpen(target) && windows().find(target)->isVisible()) << target;
    }
}

// Every record of the state, and no other, is counted; names with brackets open the
// surface calculations like any other.
TEST_F(StateSearchTest, TheShippedDatabaseByState) {
    for (const char* file : {"state.dat", "data.dat", "nav_1.dat"}) copyShippedFile(file);
    start();
    // Counts by reading the shipped file directly and matching the state name exactly. It returns
    // a QString so the result compares with the Text3 box as text.
    auto exactly = [&]<class Record>(const char* file, const std::string& state) {
        auto reader = RecordReader<Record>::fromFile(folder() / file);
        int n = 0;
        while (!reader.atEnd()) {
            if (reader.next().stateName == state) ++n;
        }
        return QString::number(n);
    };
    for (const char* state : {"KANSAS", "ARKANSAS", "VIRGINIA", "WEST VIRGINIA"}) {
        SCOPED_TRACE(state);
        chooseState("Form3", state);
        EXPECT_EQ(count("Form3"), exactly.operator()<AirportRecord>("data.dat", state));
        chooseState("Form6", state);
        EXPECT_EQ(count("Form6"), exactly.operator()<NavAidRecord>("nav_1.dat", state));
        // Every nav aid in the shipped data must make exactly three list lines.
        EXPECT_EQ(list("Form6")->count(), 3 * count("Form6").toInt());
    }

    // HAWAII holds an airport whose city name has brackets, which must open the surface form like
    // any other.
    chooseState("Form3", "HAWAII");
    const auto waimea = list("Form3")->findItems("WAIMEA (KAMUELA)      RnWy", Qt::MatchStartsWith);
    ASSERT_FALSE(waimea.isEmpty());
    click(list("Form3"), list("Form3")->row(waimea.first()));
    EXPECT_TRUE(surfaceShown());
    EXPECT_EQ(surfaceTitle(), "WAIMEA (KAMUELA)");
    EXPECT_FALSE(surfaceBox("Text1").isEmpty());
    EXPECT_TRUE(messages->texts().isEmpty());
}

} // namespace
} // namespace trelkin::testing
