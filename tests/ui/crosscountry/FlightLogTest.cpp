/*
 * Drives the flight log window through its leg producer, its two print menus and its append menu,
 * and checks the grid, the total labels, the printed PDF text and the appended route file. Before
 * each test the fixture routes printing to a PDF printer, starts the program and clears the
 * start-up messages; the tests set the printer's job count and its fail and cancel flags.
 * sendWindLeg plays the wind correction window. It writes a leg number into a leg box and hands
 * the producer a row builder, which the producer calls with the leg number it settles on. Each
 * test then reads the window back through the grid, row and label helpers.
 */
#include "common/Failure.h"
#include "crosscountry/flightlog/FlightLogProducer.h"
#include "platform/Grid.h"
#include "platform/Printing.h"
#include "support/PdfText.h"
#include "support/ProgramFixture.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>

#include <filesystem>
#include <memory>

namespace trelkin::testing {
namespace {

using flightlog::FlightLogRow;
using flightlog::TotalsStyle;

class FlightLogTest : public ProgramFixture {
protected:
    FlightLogTest() : ProgramFixture("Form630") {}
    void SetUp() override {
        ProgramFixture::SetUp();
        // Printing is routed to log.pdf in the test folder before the program starts, so every
        // print in a test lands there; pdf is kept to read and set the printer's flags.
        pdf = printToPdf("log.pdf");
        start();
        // Each test then sees only its own messages and beeps.
        messages->messages.clear();
    }
    void TearDown() override {
        // The PDF printer chosen in SetUp does not outlive the test.
        Printing::reset();
        ProgramFixture::TearDown();
    }

    // A leg as the wind correction window sends it: from point n to point n + 1.
    void sendWindLeg(const QString& legNo, const char* distance, const char* time,
                     TotalsStyle style = TotalsStyle::TotalDistance) {
        legBox.setText(legNo);
        // From and To are built from the number the producer passes, so a box of 25 gives Pt 20 to
        // Pt 21.
        flightlog::sendLegToFlightLog(&legBox, style, [&](int n) {
            return FlightLogRow{"Pt " + std::to_string(n),
                                "Pt " + std::to_string(n + 1),
                                "270",
                                distance,
                                "16E",
                                "120",
                                "90",
                                "10",
                                "110",
                                "-5",
                                "259",
                                time};
        });
    }
    Grid* grid() { return control<Grid>("Form630", "Grid1"); }
    QString label(const char* name) { return control<QLabel>("Form630", name)->text(); }
    // All 13 columns of a row: the leg number in column 0, then the twelve fields a producer
    // supplies.
    QStringList row(int r) {
        QStringList cells;
        for (int c = 0; c < 13; ++c) cells << grid()->textMatrix(r, c);
        return cells;
    }
    QString pdfPath() const { return QString::fromStdString((folder() / "log.pdf").string()); }

    // A plain widget owned by the fixture, not a control of the window; the producer reads its leg
    // number from it and advances it.
    QLineEdit legBox;
    PdfPrinting* pdf = nullptr;
};

TEST_F(FlightLogTest, LoadSetsTheTitleHeadersAndColumns) {
    Form* form = windows().show("Form630");
    EXPECT_EQ(form->windowTitle(), "Flight Log");
    // The heading uses the program clock's date and time in the locale's short formats.
    const QDateTime at = clock->now();
    EXPECT_EQ(label("Label4"), "Flight Log for Calculations on " + QLocale().toString(at.date(), QLocale::ShortFormat) +
                                   " at " + QLocale().toString(at.time(), QLocale::ShortFormat));
    EXPECT_EQ(row(0), QStringList({"Leg", "From", "To", "Tc", "Dx", "Mv", "As", "Wd", "Wv", "Gs", "Wc", "Mh", "Time"}));
    // One header row plus the twenty leg rows the log holds.
    EXPECT_EQ(grid()->rows(), 21);
    EXPECT_EQ(grid()->fixedRows(), 1);
    EXPECT_EQ(grid()->fixedCols(), 1);
    // Sixteenths of 9252 twips, rounded; the place names take two (1156.5 rounds to even).
    EXPECT_EQ(grid()->colWidth(0), 578);
    EXPECT_EQ(grid()->colWidth(1), 1156);
    EXPECT_EQ(grid()->colWidth(2), 1156);
    EXPECT_EQ(grid()->colWidth(12), 578);
    EXPECT_EQ(grid()->fixedAlignment(0), GridAlign::Center);
    EXPECT_EQ(grid()->colAlignment(0), GridAlign::Left);
    EXPECT_EQ(grid()->colAlignment(7), GridAlign::Center);
    for (const char* name : {"Label1", "Label2", "Label3"}) EXPECT_EQ(label(name), "") << name;
    // Every row of legs is in view, so the printed window shows them all.
    EXPECT_FALSE(grid()->cellRect(20, 12).isEmpty());
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(FlightLogTest, AProducerWritesItsLegAndTheTotalsAndAdvancesItsLegBox) {
    sendWindLeg("1", "20", "30");
    EXPECT_TRUE(windows().find("Form630")->isVisible());
    EXPECT_EQ(row(1),
              QStringList({"1", "Pt 1", "Pt 2", "270", "20", "16E", "120", "90", "10", "110", "-5", "259", "30"}));
    // After writing a leg the producer moves its box on by one, so the next call fills row 2.
    EXPECT_EQ(legBox.text(), "2");
    sendWindLeg(legBox.text(), "30", "36");
    // Totals add the Dx and Time columns of the filled rows: 20 + 30 = 50 and 30 + 36 = 66.
    EXPECT_EQ(label("Label1"), "Total Distance = 50");
    EXPECT_EQ(label("Label2"), "Enroute Time = 66");
    EXPECT_EQ(label("Label3"), QString::fromUtf8("Avg Speed = 46 \xC2\xB1 2"));

    // A route plan leg restates the totals over every row, whoever wrote them.
    sendWindLeg("3", "", "", TotalsStyle::EnrouteDistance);
    EXPECT_EQ(label("Label1"), "Enroute Distance = 50");
    // The enroute style renames the distance label, and the speed reads 45 for these rows instead
    // of 46, the same figure the printed report gives.
    EXPECT_EQ(label("Label3"), QString::fromUtf8("Avg Speed = 45 \xC2\xB1 2"));
    EXPECT_TRUE(messages->texts().isEmpty());
    EXPECT_EQ(messages->beeps, 0);
}

TEST_F(FlightLogTest, TheLogHoldsTwentyLegsAndSaysSoWhenTheBoxAsksForMore) {
    // A box past 20 is held to the last row: the message shows without a title or a beep, row 20
    // is written as leg 20, and the box stays at 20 instead of advancing.
    sendWindLeg("25", "10", "5");
    EXPECT_EQ(messages->texts(), QStringList({"Flight Log Limited to 20 Legs"}));
    EXPECT_TRUE(messages->messages[0].style.title.isEmpty());
    EXPECT_EQ(messages->beeps, 0);
    EXPECT_EQ(grid()->textMatrix(20, 0), "20");
    EXPECT_EQ(grid()->textMatrix(20, 1), "Pt 20");
    EXPECT_EQ(legBox.text(), "20");

    // Row 20 is then overwritten without a further message.
    sendWindLeg(legBox.text(), "12", "6");
    EXPECT_EQ(messages->texts().size(), 1);
    EXPECT_EQ(grid()->textMatrix(20, 4), "12");
    // Only row 20 holds a leg, so its new 12 is the whole total.
    EXPECT_EQ(label("Label1"), "Total Distance = 12");

    // Below 1 the first leg row is written; the headers stay.
    sendWindLeg("0", "7", "3");
    EXPECT_EQ(grid()->textMatrix(0, 0), "Leg");
    EXPECT_EQ(grid()->textMatrix(1, 4), "7");
    // A box below 1 counts as leg 1, so it advances to 2.
    EXPECT_EQ(legBox.text(), "2");
}

TEST_F(FlightLogTest, ALegBoxThatIsNotANumberFailsAfterShowingTheLog) {
    sendWindLeg("1", "20", "30");
    legBox.setText("two");
    // The Failure leaves the producer without writing anything: row 1 keeps its 20, row 2 stays
    // empty and the box is not advanced.
    EXPECT_THROW(sendWindLeg("two", "5", "5"), Failure);
    EXPECT_TRUE(windows().isOpen("Form630"));
    EXPECT_EQ(row(1)[4], "20");
    EXPECT_EQ(grid()->textMatrix(2, 0), "");
    EXPECT_EQ(legBox.text(), "two");
}

TEST_F(FlightLogTest, ClosingTheLogDiscardsItsLegs) {
    sendWindLeg("1", "20", "30");
    sendWindLeg("2", "30", "36");
    // Closing the window and letting events settle drops the earlier rows, so the next leg finds
    // an empty log and the total is just its own 5.
    windows().close("Form630");
    settle();
    sendWindLeg("3", "5", "4");
    EXPECT_EQ(grid()->textMatrix(1, 0), "");
    EXPECT_EQ(grid()->textMatrix(3, 4), "5");
    EXPECT_EQ(label("Label1"), "Total Distance = 5");
}

TEST_F(FlightLogTest, TheReportPrintsTheFilledLegsWithTheirTotals) {
    sendWindLeg("1", "20", "30");
    sendWindLeg("3", "30", "36"); // row 2 stays empty
    menu("pd");
    EXPECT_TRUE(messages->texts().isEmpty());
    EXPECT_EQ(pdf->jobs, 1);

    const QDateTime at = clock->now();
    // The empty row 2 prints nothing. Each filled row gives a From To line and a line of Tc, Dx,
    // Gs, Mh and Time, then come the totals line and the time before the date.
    const QStringList expected = {
        "Flight Log",
        "Tc Dx Gs Mh Time",
        "1 Pt 1 To Pt 2",
        "270 20 110 259 30",
        "3 Pt 3 To Pt 4",
        "270 30 110 259 36",
        // 50 / 66 x 60 = 45.45, plus 0.5
        "TOTALS 50 45 66",
        QLocale().toString(at.time(), QLocale::ShortFormat) + " " + QLocale().toString(at.date(), QLocale::ShortFormat),
    };
    EXPECT_EQ(simplifiedLines(pdfText(pdfPath())), expected);
}

TEST_F(FlightLogTest, TheFiguresOfEveryLegStandUnderTheirHeaders) {
    sendWindLeg("1", "20", "30");
    menu("pd");
    QStringList lines = pdfText(pdfPath()).split('\n');
    // Returns the first laid-out line that holds the word, or an empty string.
    const auto lineWith = [&](const QString& word) {
        for (const QString& line : lines)
            if (line.contains(word)) return line;
        return QString();
    };
    const QString header = lineWith("Tc"), leg = lineWith("270"), totals = lineWith("TOTALS");
    // In the laid-out text the columns start at the same character positions.
    EXPECT_EQ(leg.indexOf("270"), header.indexOf("Tc"));
    // The spaces make the search match only the whole figure; the + 1 moves from the space to the
    // figure's first character.
    EXPECT_EQ(leg.indexOf(" 20 ") + 1, header.indexOf("Dx"));
    EXPECT_EQ(totals.indexOf(" 20 ") + 1, header.indexOf("Dx"));
    EXPECT_EQ(leg.indexOf("110"), header.indexOf("Gs"));
    // The totals' Gs is 20 over 30 minutes times 60, which gives 40, and it stands under the Gs
    // header.
    EXPECT_EQ(totals.indexOf(" 40 ") + 1, header.indexOf("Gs"));
    // Time is the last field, so the last 30 on each line is the one taken.
    EXPECT_EQ(leg.lastIndexOf("30"), header.indexOf("Time"));
    EXPECT_EQ(totals.lastIndexOf("30"), header.indexOf("Time"));
}

TEST_F(FlightLogTest, PrintingFailuresShowTheirOwnMessages) {
    struct Case {
        const char* what;
        const char* menu;
        bool printerFails;
        const char* distance;
        const char* message;
        int jobs;
    };
    const std::vector<Case> cases = {
        // The report is made before the printer is asked for: a bad leg prints nothing.
        {"report of a leg that does not read", "pd", false, "far", "A Printing Error Occured", 0},
        {"report without printer", "pd", true, "20", "A Printing Error Occured", 0},
        {"window without printer", "pf", true, "20", "A Printier Error Occured", 0},
    };
    // Each case resets the messages, the job count and the failure flag and rewrites row 1 with
    // its own distance, so no case carries state into the next.
    for (const Case& c : cases) {
        clearMessages();
        pdf->jobs = 0;
        pdf->fail = c.printerFails;
        sendWindLeg("1", c.distance, "30");
        menu(c.menu);
        EXPECT_EQ(messages->texts(), QStringList({c.message})) << c.what;
        EXPECT_EQ(messages->beeps, 1) << c.what;
        EXPECT_EQ(pdf->jobs, c.jobs) << c.what;
    }
    // No case completes a job, so no PDF file is ever written.
    EXPECT_FALSE(std::filesystem::exists(folder() / "log.pdf"));
}

TEST_F(FlightLogTest, PrintingTheWindowPrintsItsImage) {
    sendWindLeg("1", "20", "30");
    menu("pf");
    EXPECT_TRUE(messages->texts().isEmpty());
    EXPECT_EQ(pdf->jobs, 1);
    // A completed window print writes the PDF file.
    EXPECT_TRUE(std::filesystem::exists(folder() / "log.pdf"));

    pdf->cancel = true; // the user cancels the print dialog: nothing happens
    menu("pf");
    // The report menu also honours the cancel, not only the window print.
    menu("pd");
    EXPECT_TRUE(messages->texts().isEmpty());
    EXPECT_EQ(messages->beeps, 0);
}

TEST_F(FlightLogTest, AppendingAddsTheLegsToTheEndOfTheRegularRoutes) {
    const std::string stored = "\"Fm = A1  To = B2  Dx = 104  Tc = 90  Mv = 16E\"\r\n";
    // An existing route record, ended by CR LF, that has to stay in front of the appended ones.
    writeFile("fltpln.dat", stored);
    legBox.setText("1");
    flightlog::sendLegToFlightLog(&legBox, TotalsStyle::TotalDistance, [](int) {
        return FlightLogRow{"Pt 1", "Pt 2", "270", "100", "16E", "120", "90", "10", "110", "-5", "259", "50"};
    });
    sendWindLeg("3", "50", "25"); // row 2 stays empty
    // Each filled row becomes one quoted record of From, To, Dx, Tc and Mv, with two spaces
    // between fields and ended by CR LF; the empty row 2 gives none.
    const std::string appended = "\"Fm = Pt 1  To = Pt 2  Dx = 100  Tc = 270  Mv = 16E\"\r\n"
                                 "\"Fm = Pt 3  To = Pt 4  Dx = 50  Tc = 270  Mv = 16E\"\r\n";
    menu("aflrr");
    EXPECT_EQ(readFile("fltpln.dat"), stored + appended);
    // A second append writes the same records again after the first; nothing is replaced.
    menu("aflrr");
    EXPECT_EQ(readFile("fltpln.dat"), stored + appended + appended);
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(FlightLogTest, AppendingCreatesTheFileAndNeverJoinsARecordWithoutItsLineEnd) {
    sendWindLeg("1", "100", "50");
    const std::string leg = "\"Fm = Pt 1  To = Pt 2  Dx = 100  Tc = 270  Mv = 16E\"\r\n";
    // With no fltpln.dat the append creates it, holding only the leg.
    menu("aflrr");
    EXPECT_EQ(readFile("fltpln.dat"), leg);

    // The last record lacks its line end, so the append writes CR LF before the new record.
    writeFile("fltpln.dat", "\"Fm = A1  To = B2  Dx = 104  Tc = 90  Mv = 16E\"");
    menu("aflrr");
    EXPECT_EQ(readFile("fltpln.dat"), "\"Fm = A1  To = B2  Dx = 104  Tc = 90  Mv = 16E\"\r\n" + leg);
}

TEST_F(FlightLogTest, AnAppendThatCannotWriteSaysSo) {
    sendWindLeg("1", "100", "50");
    // A directory at the file's path makes the append fail, which shows the file message with one
    // beep.
    std::filesystem::create_directory(folder() / "fltpln.dat");
    menu("aflrr");
    EXPECT_EQ(messages->texts(), QStringList({"Some Kind of Error Occured; Possibly File Related"}));
    EXPECT_EQ(messages->beeps, 1);
}

} // namespace
} // namespace trelkin::testing
