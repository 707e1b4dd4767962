// The aircraft operating-cost log, driven as a pilot does: entries typed and added, a
// row picked in the grid and deleted, totals calculated, the log saved and opened again.
//
// Messages of the window's error traps and the tests that reach them:
//   "An Error Occured"                                   EntryNumbersBelowOneOrNotWholeAreRefused
//   "An Error Occured; Check Tabulated Values for improper Alphernumerics for Numbers"
//                                                        ACellThatIsNotANumberStopsTheTotals
//   "A Delete Error Occured" (titled "Trelkin+")         DeletingNeedsAnEntryRowThePilotPicked
//   "An Error Occured; Possibly File Related"            AShortOrDamagedFileChangesNothing (open),
//                                                        ASaveThatFailsShowsItsMessage (save; every failing step of
//                                                        the save in SaveFaultsTest, row OperatingCostsSave)
// The load step reads no file and no number, so it has no trap.
#include "planningforms/operatingcosts/Form700.h"
#include "platform/Grid.h"
#include "support/ProgramFixture.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>

#include <filesystem>
#include <string>

namespace trelkin::testing {
namespace {

constexpr const char* kSaveQuestion = "Saving Data Will Over Write Previous File";
constexpr const char* kOpenQuestion = "Opening Cost Data File Will Over Write Displayed Data";
// One message serves both the open and the save failures.
constexpr const char* kFileError = "An Error Occured; Possibly File Related";
constexpr const char* kDeleteError = "A Delete Error Occured";

class OperatingCostsTest : public ProgramFixture {
protected:
    OperatingCostsTest() : ProgramFixture("Form700") {}
    void SetUp() override {
        ProgramFixture::SetUp();
        start();
        windows().show("Form700");
    }

    Form700* costs() { return static_cast<Form700*>(windows().get("Form700")); }
    Grid* grid() { return control<Grid>("Form700", "Grid1"); }
    QString label(int n) { return control<QLabel>("Form700", QString("Label%1").arg(n))->text(); }
    // The form's date box is expected to hold this date at open and after each added entry,
    // formatted with the current locale's short format, so the comparison holds only if the form
    // formats dates the same way.
    static QString today() { return QLocale().toString(QDate(2026, 7, 4), QLocale::ShortFormat); }

    // Types an entry into the boxes under the entry number showing, and adds it.
    void addEntry(const QString& tach, const QString& fuel, const QString& oil, const QString& other,
                  const QString& cost) {
        // Boxes 3 to 7 take tach, fuel, oil, other and cost; box 1 and box 2 are left as they are,
        // so the entry goes under whatever number and date are showing when Command1 is pressed.
        box(3)->setText(tach);
        box(4)->setText(fuel);
        box(5)->setText(oil);
        box(6)->setText(other);
        box(7)->setText(cost);
        press("Command1");
    }
    // The pilot clicks a cell of the grid.
    void pickCell(int row, int col) {
        // Press and release are sent to the viewport, the widget that receives mouse input for the
        // grid, at the centre of the cell's rectangle; the release reports no buttons held because
        // the left one has just come up.
        QWidget* viewport = grid()->viewport();
        const QPointF at = grid()->cellRect(row, col).center();
        QMouseEvent press(QEvent::MouseButtonPress, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(viewport, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(viewport, &release);
    }
    QStringList column(int col) {
        QStringList texts;
        // Starts at row 1 so the header row is left out.
        for (int row = 1; row < grid()->rows(); ++row) texts << grid()->textMatrix(row, col);
        return texts;
    }
    // Takes every grid cell, the header row included, plus boxes 1 to 7; two equal snapshots show
    // that a refused action changed nothing.
    QStringList everything() {
        QStringList texts;
        for (int row = 0; row < grid()->rows(); ++row)
            for (int col = 0; col < grid()->cols(); ++col) texts << grid()->textMatrix(row, col);
        for (int n = 1; n <= 7; ++n) texts << box(n)->text();
        return texts;
    }
    // The log of the worked example: tach 1000 and 1005, 38 gallons, one quart, $270.
    void addTheWorkedExample() {
        addEntry("1000", "20", "1", "annual, oil change", "150");
        addEntry("1005", "18", "0", "", "120");
    }
};

TEST_F(OperatingCostsTest, OpensWithAnEmptyLogAndTodaysDate) {
    EXPECT_EQ(costs()->windowTitle(), "Aircraft Operating Costs");
    EXPECT_EQ(box(1)->text(), "1");
    EXPECT_EQ(box(2)->text(), today());
    for (int n = 3; n <= 7; ++n) EXPECT_EQ(box(n)->text(), "") << n;
    // An empty log is the header row plus one empty entry row, seven columns wide, with only the
    // header row fixed.
    EXPECT_EQ(grid()->rows(), 2);
    EXPECT_EQ(grid()->cols(), 7);
    EXPECT_EQ(grid()->fixedRows(), 1);
    EXPECT_EQ(grid()->fixedCols(), 0);
    QStringList headers;
    // Column 5 is three times as wide as the others, 3285 against 1095, and every column is
    // centred in both its cells and its header.
    for (int col = 0; col < 7; ++col) {
        headers << grid()->textMatrix(0, col);
        EXPECT_EQ(grid()->colWidth(col), col == 5 ? 3285 : 1095) << col; // the grid's 10403 twips / 9.5
        EXPECT_EQ(grid()->colAlignment(col), GridAlign::Center);
        EXPECT_EQ(grid()->fixedAlignment(col), GridAlign::Center);
    }
    EXPECT_EQ(headers, QStringList({"No.", "Date", "Tach", "Fuel", "Oil", "Other and Maintenance", "Cost $"}));
    EXPECT_EQ(label(10), "Total Operating Cost");
    EXPECT_EQ(label(13), "Oil Consumption quarts/hour");
    QStringList menus;
    for (QAction* action : costs()->menuBar()->actions()) menus << action->objectName() + " " + action->text();
    EXPECT_EQ(menus, QStringList({"ocd &Open Cost Data", "scd &Save Cost Data", "dsr &Delete Selected Row"}));
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(OperatingCostsTest, EntriesGoIntoTheirRowsAndTheBoxesAreMadeReadyForTheNext) {
    // The first entry is dated by hand; each later entry takes the date box as it is reset after
    // an add.
    box(2)->setText("6/30/26");
    addEntry("1000", "20", "1", "oil change", "150");
    addEntry("1002.5", "12", "0", "", "80");
    addEntry("1005", "6", "0", "tie-down", "40");
    // Three entries make four rows (header plus one per entry), and box 1 moves on to the next
    // number, 4.
    EXPECT_EQ(grid()->rows(), 4);
    EXPECT_EQ(box(1)->text(), "4");
    EXPECT_EQ(box(2)->text(), today());
    EXPECT_EQ(box(3)->text(), "1005"); // the tach keeps the last reading
    // Fuel, oil and cost are reset to 0 and box 6 to " * *", not emptied.
    EXPECT_EQ(box(4)->text(), "0");
    EXPECT_EQ(box(5)->text(), "0");
    EXPECT_EQ(box(6)->text(), " * *");
    EXPECT_EQ(box(7)->text(), "0");
    EXPECT_EQ(column(0), QStringList({"1", "2", "3"}));
    EXPECT_EQ(column(1), QStringList({"6/30/26", today(), today()}));
    EXPECT_EQ(column(2), QStringList({"1000", "1002.5", "1005"}));
    EXPECT_EQ(column(5), QStringList({"oil change", "", "tie-down"}));

    // A number beyond the last row grows the grid to it; the rows between stay empty.
    box(1)->setText("7");
    addEntry("1010", "10", "0", "", "50");
    // Entry 7 needs eight rows, header plus rows 1 to 7; rows 4 to 6 are added empty, and box 1
    // moves to 8, one past the last row.
    EXPECT_EQ(grid()->rows(), 8);
    EXPECT_EQ(column(0), QStringList({"1", "2", "3", "", "", "", "7"}));
    EXPECT_EQ(box(1)->text(), "8");

    // An earlier entry typed again is corrected in place; the next entry goes after the
    // last row again rather than over the entry that follows the corrected one.
    box(1)->setText("2");
    addEntry("1002.5", "12", "0", "landing fee", "95");
    // Rewriting entry 2 keeps eight rows, puts 95 in row 2's cost and leaves row 3's tie-down
    // alone; box 1 returns to 8 rather than 3.
    EXPECT_EQ(grid()->rows(), 8);
    EXPECT_EQ(grid()->textMatrix(2, 6), "95");
    EXPECT_EQ(grid()->textMatrix(3, 5), "tie-down");
    EXPECT_EQ(box(1)->text(), "8");
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(OperatingCostsTest, EntryNumbersBelowOneOrNotWholeAreRefused) {
    addEntry("1000", "20", "1", "oil change", "150");
    // Zero, a negative, a fraction, a word, an empty box and a very large number are each refused
    // with the same untitled message and one beep.
    for (const char* number : {"0", "-1", "1.5", "two", "", "100000"}) {
        SCOPED_TRACE(number);
        box(1)->setText(number);
        // The snapshot is taken after box 1 is set, so the refused number itself stays in the box.
        const QStringList before = everything();
        clearMessages();
        press("Command1");
        EXPECT_EQ(messages->texts(), QStringList({"An Error Occured"}));
        EXPECT_TRUE(messages->messages.back().style.title.isEmpty());
        EXPECT_EQ(messages->beeps, 1);
        EXPECT_EQ(everything(), before); // the header row above all
    }
}

TEST_F(OperatingCostsTest, TotalsAndRatesOfTheWorkedExample) {
    // Tach 1000 to 1005 is 5 hours, so 270 / 5 = 54 per hour, 38 / 5 = 7.6 gph and 5 hours / 1
    // quart = 5 hours per quart.
    addTheWorkedExample();
    press("Command2");
    EXPECT_EQ(label(10), "Total Operating Costs are $270");
    EXPECT_EQ(label(11), "Operating Cost per Hour is  $54");
    EXPECT_EQ(label(12), "Fuel Consumption Rate in gph is  7.6");
    EXPECT_EQ(label(13), "Oil Consumption in hrs/qrt is  5");
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(OperatingCostsTest, ACellThatIsNotANumberStopsTheTotals) {
    addTheWorkedExample();
    press("Command2");
    // Entry 3 gets the word "ten" as its fuel; the totals refuse the log, and the labels keep the
    // figures of the first calculation.
    box(1)->setText("3");
    addEntry("1007", "ten", "0", "", "60");
    clearMessages();
    press("Command2");
    EXPECT_EQ(messages->texts(),
              QStringList({"An Error Occured; Check Tabulated Values for improper Alphernumerics for Numbers"}));
    EXPECT_EQ(messages->beeps, 1);
    EXPECT_EQ(label(10), "Total Operating Costs are $270"); // the figures of before
    EXPECT_EQ(label(13), "Oil Consumption in hrs/qrt is  5");
}

TEST_F(OperatingCostsTest, DeletingAPickedRowRenumbersTheRest) {
    for (const char* tach : {"1000", "1001", "1002", "1003"}) addEntry(tach, "1", "0", "", "10");
    // Row 2 holds the second entry, tach 1001, which is the one expected to go.
    pickCell(2, 4);
    menu("dsr");
    EXPECT_TRUE(messages->texts().isEmpty());
    // Five rows become four, and the remaining entries are renumbered 1 to 3 in order.
    EXPECT_EQ(grid()->rows(), 4);
    EXPECT_EQ(column(0), QStringList({"1", "2", "3"}));
    EXPECT_EQ(column(2), QStringList({"1000", "1002", "1003"}));
    EXPECT_EQ(box(1)->text(), "5"); // the entry number is left as it was
}

TEST_F(OperatingCostsTest, DeletingNeedsAnEntryRowThePilotPicked) {
    struct Case {
        const char* what;
        int entries;
        int pickRow; // -1: no cell picked
    };
    // Deleting is refused when no cell was picked, when the header row was picked, and when the
    // picked row is the only entry row.
    const Case cases[] = {
        {"nothing picked", 3, -1},
        {"a header picked", 3, 0},
        {"the only entry row", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts the fixture afresh with SetUp and ends with TearDown, so one case's
        // grid and pick do not carry into the next; the framework tears down the last SetUp below
        // after the body.
        SetUp();
        for (int i = 0; i < c.entries; ++i) addEntry(QString::number(1000 + i), "1", "0", "", "10");
        if (c.pickRow >= 0) pickCell(c.pickRow, 1);
        const QStringList before = everything();
        clearMessages();
        menu("dsr");
        EXPECT_EQ(messages->texts(), QStringList({kDeleteError}));
        EXPECT_EQ(messages->messages.back().style.title, "Trelkin+");
        EXPECT_EQ(messages->beeps, 1);
        EXPECT_EQ(everything(), before);
        TearDown();
    }
    // A row picked once is deleted once: the row that moves up into its place is not.
    SetUp();
    for (int i = 0; i < 3; ++i) addEntry(QString::number(1000 + i), "1", "0", "", "10");
    // Row 1 is deleted once; the second delete must be refused because the pick does not pass to
    // the row that moved up, leaving 1001 and 1002.
    pickCell(1, 1);
    menu("dsr");
    clearMessages();
    menu("dsr");
    EXPECT_EQ(messages->texts(), QStringList({kDeleteError}));
    EXPECT_EQ(column(2), QStringList({"1001", "1002"}));
}

TEST_F(OperatingCostsTest, TheLogIsSavedAndOpenedAgainWithCommasAndQuotes) {
    addEntry("1000", "20", "1", "oil change, filter", "150");
    // The double quote in this text is saved as an apostrophe, as the expected file shows, so no
    // double quote lands inside a quoted field.
    addEntry("1002.5", "18", "0", "5\" hose clamp", "120");
    addEntry("1005", "6", "0", "", "40");
    clearMessages();
    menu("scd");
    EXPECT_EQ(messages->texts(), QStringList({kSaveQuestion}));
    EXPECT_EQ(messages->messages.front().style.title, "Trelkin+");
    const std::string date = today().toStdString();
    // The first line holds the grid's row count, header included, so 4 for three entries. Then
    // comes one CR LF line per entry, all seven cells quoted and comma-separated; the comma of the
    // first entry stays inside its quotes.
    EXPECT_EQ(readFile("cost.dat"), "4\r\n"
                                    "\"1\",\"" +
                                        date +
                                        "\",\"1000\",\"20\",\"1\",\"oil change, filter\",\"150\"\r\n"
                                        "\"2\",\"" +
                                        date +
                                        "\",\"1002.5\",\"18\",\"0\",\"5' hose clamp\",\"120\"\r\n"
                                        "\"3\",\"" +
                                        date + "\",\"1005\",\"6\",\"0\",\"\",\"40\"\r\n");

    windows().close("Form700");
    settle();
    windows().show("Form700");
    clearMessages();
    menu("ocd");
    EXPECT_EQ(messages->texts(), QStringList({kOpenQuestion}));
    EXPECT_EQ(messages->messages.front().style.title, "Trelkin+");
    EXPECT_EQ(grid()->rows(), 4);
    EXPECT_EQ(box(1)->text(), "4");
    EXPECT_EQ(column(5), QStringList({"oil change, filter", "5' hose clamp", ""}));
    EXPECT_EQ(column(6), QStringList({"150", "120", "40"}));
    // The opened rows total 150 + 120 + 40 = 310.
    press("Command2");
    EXPECT_EQ(label(10), "Total Operating Costs are $310");
}

TEST_F(OperatingCostsTest, CancelLeavesGridBoxesAndFileAsTheyWere) {
    // A file with a count line of 2 and one entry must survive both cancelled actions byte for
    // byte, and the grid and boxes must keep the worked example.
    writeFile("cost.dat", "2\r\n\"1\",\"1/1/26\",\"900\",\"10\",\"0\",\"\",\"50\"\r\n");
    addTheWorkedExample();
    const QStringList before = everything();
    // Each action gets its own false answer, set just before its menu item.
    messages->answers = {false};
    menu("scd");
    EXPECT_EQ(readFile("cost.dat"), "2\r\n\"1\",\"1/1/26\",\"900\",\"10\",\"0\",\"\",\"50\"\r\n");
    messages->answers = {false};
    menu("ocd");
    EXPECT_EQ(everything(), before);
    EXPECT_EQ(messages->texts(), QStringList({kSaveQuestion, kOpenQuestion}));
    EXPECT_EQ(messages->beeps, 0);
}

TEST_F(OperatingCostsTest, AShortOrDamagedFileChangesNothing) {
    struct Case {
        const char* what;
        const char* content; // nullptr: no cost.dat
    };
    // Each case gives the question, then the shared untitled file error with one beep, and must
    // leave the worked-example log untouched.
    const Case cases[] = {
        {"no cost.dat", nullptr},
        {"fewer entries than counted", "4\r\n\"1\",\"1/1/26\",\"900\",\"10\",\"0\",\"\",\"50\"\r\n"},
        {"an entry cut short", "2\r\n\"1\",\"1/1/26\",\"900\"\r\n"},
        {"a count that is not a number", "three\r\n\"1\",\"1/1/26\",\"900\",\"10\",\"0\",\"\",\"50\"\r\n"},
        {"an empty file", ""},
    };
    addTheWorkedExample();
    const QStringList before = everything();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removed before each case so the nullptr case has no cost.dat and the others hold only
        // their own content.
        std::filesystem::remove(folder() / "cost.dat");
        if (c.content) writeFile("cost.dat", c.content);
        clearMessages();
        menu("ocd");
        EXPECT_EQ(messages->texts(), QStringList({kOpenQuestion, kFileError}));
        EXPECT_TRUE(messages->messages.back().style.title.isEmpty());
        EXPECT_EQ(messages->beeps, 1);
        EXPECT_EQ(everything(), before);
    }
}

TEST_F(OperatingCostsTest, ASaveThatFailsShowsItsMessage) {
    addTheWorkedExample();
    // A folder in the way of the file: the log cannot be written.
    std::filesystem::create_directory(folder() / "cost.dat");
    clearMessages();
    menu("scd");
    EXPECT_EQ(messages->texts(), QStringList({kSaveQuestion, kFileError}));
    EXPECT_TRUE(messages->messages.back().style.title.isEmpty());
    EXPECT_EQ(messages->beeps, 1);
    EXPECT_TRUE(std::filesystem::is_directory(folder() / "cost.dat"));
    // The header plus the two worked-example entries: the failed save leaves the grid as it was.
    EXPECT_EQ(grid()->rows(), 3);
}

} // namespace
} // namespace trelkin::testing
