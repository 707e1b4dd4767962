/*
 * Tests printing through a service that writes PDF files, then reads the results back with the
 * pdftotext, pdftoppm and pdfimages command-line tools to check where text, rules and window
 * images land. Each test installs a fresh PdfPrinting aimed at a temporary folder and keeps a
 * pointer to it, so it can count jobs or force a cancelled or failing printer. TearDown resets the
 * global service so later tests don't keep using it. Reports are started with TextReport::start
 * and must be finished with endDoc before the file is read.
 */
#include "platform/Printing.h"
#include "common/Failure.h"
#include "platform/Controls.h"
#include "platform/Form.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace trelkin {
namespace {

// Runs a tool, waits at most 30 seconds for it, and returns whatever it wrote to standard output.
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A word of a PDF page as pdftotext places it, in points from the page's top left.
struct PdfWord {
    QString text;
    double x = 0, y = 0;
    int page = 0;
};

std::vector<PdfWord> pdfWords(const QString& path) {
    // Captures xMin, yMin and the text of each word element in the output of pdftotext -bbox.
    static const QRegularExpression word(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>([^<]*)</word>)re");
    std::vector<PdfWord> words;
    int page = 0;
    for (const QString& line : run("pdftotext", {"-bbox", path, "-"}).split('\n')) {
        // Each page element raises the count before its words, so the first page is numbered 1.
        if (line.contains("<page ")) ++page;
        const auto m = word.match(line);
        if (m.hasMatch()) words.push_back({m.captured(3), m.captured(1).toDouble(), m.captured(2).toDouble(), page});
    }
    return words;
}

const PdfWord& find(const std::vector<PdfWord>& words, const QString& text) {
    for (const PdfWord& w : words)
        if (w.text == text) return w;
    // Throws, so a missing word stops the test with its name, not with a bad index.
    throw Failure(("no word " + text).toStdString());
}

class PrintingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        auto service = std::make_unique<PdfPrinting>(pdfPath());
        // The fixture keeps a plain pointer, while ownership moves to Printing; the pointer stays
        // usable until TearDown resets the service.
        pdf = service.get();
        Printing::setService(std::move(service));
    }
    void TearDown() override { Printing::reset(); }
    QString pdfPath() const { return dir.filePath("out.pdf"); }

    QTemporaryDir dir;
    PdfPrinting* pdf = nullptr;
};

TEST_F(PrintingTest, ReportTextGoesToTabColumnsLineByLine) {
    auto report = TextReport::start(nullptr);
    ASSERT_TRUE(report);
    // 1440 twips make an inch, which is 72 points in the PDF, so columns fall at 72, 144 and so on
    // from the left margin.
    report->setTabWidth(1440); // an inch: 72 points
    report->printLine("Name\tDx\tTime");
    report->printLine("Pt 1\t100\t56");
    report->print("\t\t"); // a line built from pieces
    report->print("7");
    report->newLine();
    // 2880 twips is two inches, 144 points, so Third lines up with the third column.
    report->setCurrentX(2880);
    report->printLine("Third");
    report->printLine("AVeryLongPlaceNameOfTwoInches\tX"); // a tab always moves on to a later column
    report->endDoc();
    EXPECT_EQ(pdf->jobs, 1);

    const auto words = pdfWords(pdfPath());
    const double left = find(words, "Name").x;
    EXPECT_NEAR(find(words, "Dx").x - left, 72, 0.5);
    EXPECT_NEAR(find(words, "100").x - left, 72, 0.5);
    EXPECT_NEAR(find(words, "Time").x - left, 144, 0.5);
    EXPECT_NEAR(find(words, "56").x - left, 144, 0.5);
    EXPECT_NEAR(find(words, "7").x - left, 144, 0.5);
    EXPECT_NEAR(find(words, "Third").x - left, 144, 0.5);
    const double x = find(words, "X").x - left;
    EXPECT_GT(x, find(words, "AVeryLongPlaceNameOfTwoInches").x - left + 72);
    // The X lies past the long name's first column and exactly on a column boundary, a multiple of
    // 72 points from the left.
    EXPECT_NEAR(std::fmod(x, 72.0), 0, 0.5);

    // Each line lies below the one before.
    const QStringList firsts = {"Name", "Pt", "7", "Third", "X"};
    for (int i = 1; i < firsts.size(); ++i) EXPECT_GT(find(words, firsts[i]).y, find(words, firsts[i - 1]).y);
}

TEST_F(PrintingTest, ALongReportRunsOnToMorePages) {
    auto report = TextReport::start(nullptr);
    ASSERT_TRUE(report);
    // 150 lines are more than fit on one page, so the report must break onto at least a second
    // page.
    for (int i = 1; i <= 150; ++i) report->printLine(QString("Line%1").arg(i));
    report->endDoc();

    const auto words = pdfWords(pdfPath());
    ASSERT_EQ(words.size(), 150u);
    int pages = 1;
    for (size_t i = 1; i < words.size(); ++i) {
        EXPECT_EQ(words[i].text, QString("Line%1").arg(i + 1));
        if (words[i].page != words[i - 1].page) {
            ++pages;
            // A new page begins at the top again, so y falls; within a page, every line lies lower
            // than the one before it.
            EXPECT_LT(words[i].y, words[i - 1].y); // starts again at the top
        } else {
            EXPECT_GT(words[i].y, words[i - 1].y);
        }
    }
    EXPECT_GE(pages, 2);
}

TEST_F(PrintingTest, RulesRunAcrossThePageInTheChosenPaletteColour) {
    auto report = TextReport::start(nullptr);
    ASSERT_TRUE(report);
    report->setPenWidth(5);
    report->newLine();
    report->setColor(2); // green
    report->rule();
    // A rule runs to the right edge of the page and leaves the current x there.
    EXPECT_EQ(report->currentX(), report->pageWidth());
    report->newLine();
    report->setColor(1); // blue
    report->printLine("BLUE TEXT");
    report->endDoc();

    // Renders only the first page at 100 dots per inch into page.png, which is then scanned for
    // coloured pixels.
    run("pdftoppm", {"-r", "100", "-png", "-f", "1", "-l", "1", "-singlefile", pdfPath(), dir.filePath("page")});
    const QImage page(dir.filePath("page.png"));
    ASSERT_FALSE(page.isNull());
    int widestGreen = 0, bluePixels = 0;
    for (int y = 0; y < page.height(); ++y) {
        int green = 0;
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            // Loose thresholds, since rendering blends the colours' edges.
            if (c.green() > 90 && c.red() < 80 && c.blue() < 80) ++green;
            if (c.blue() > 90 && c.red() < 80 && c.green() < 80) ++bluePixels;
        }
        widestGreen = std::max(widestGreen, green);
    }
    // From the left of the printable area to its right: most of the sheet's width.
    EXPECT_GT(widestGreen, page.width() * 0.7);
    EXPECT_GT(bluePixels, 20);
}

// A small window with something on it to print.
class SampleForm : public Form {
public:
    // The outer size is given in twips; the test below expects a client area of 4500 by 2500 twips
    // inside it.
    SampleForm() : Form("FormP", "Sample", 4590, 2905) {
        makeLabel(client(), "Label1", "PRINTED WINDOW", 120, 120, 3000, 300);
    }
};

TEST_F(PrintingTest, AWindowPrintsAtItsOwnSizeNotFittedToThePage) {
    SampleForm form;
    ASSERT_TRUE(printWindowImage(&form));

    // page num type width height color comp bpc enc interp object ID x-ppi y-ppi ...
    const QStringList lines = run("pdfimages", {"-list", pdfPath()}).split('\n', Qt::SkipEmptyParts);
    // pdfimages -list prints two header lines and then one line per image, so three lines means
    // exactly one image.
    ASSERT_EQ(lines.size(), 3) << lines.join('\n').toStdString();
    const QStringList f = lines[2].split(' ', Qt::SkipEmptyParts);
    ASSERT_GE(f.size(), 14);
    // Columns 3 and 4 are the image's pixel width and height, and 12 and 13 its x and y pixels per
    // inch; pixels over pixels per inch gives inches.
    const double inchesAcross = f[3].toDouble() / f[12].toDouble();
    const double inchesDown = f[4].toDouble() / f[13].toDouble();
    // 4500 x 2500 twips of client area: 1440 twips to the inch.
    EXPECT_NEAR(inchesAcross, 4500.0 / 1440, 0.02);
    EXPECT_NEAR(inchesDown, 2500.0 / 1440, 0.02);
}

TEST_F(PrintingTest, ACancelledChoicePrintsNothingAndAMissingPrinterFails) {
    SampleForm form;
    // A cancelled choice returns false or null rather than throwing, and no file is written.
    pdf->cancel = true;
    EXPECT_FALSE(printWindowImage(&form));
    EXPECT_EQ(TextReport::start(nullptr), nullptr);
    EXPECT_FALSE(QFile::exists(pdfPath()));

    pdf->cancel = false;
    pdf->fail = true;
    EXPECT_THROW(printWindowImage(&form), Failure);
    EXPECT_THROW(TextReport::start(nullptr), Failure);

    // A printer that cannot open its job fails at the start as well.
    pdf->fail = false;
    // The folder doesn't exist, so the job can't be opened, and starting either kind of print must
    // throw.
    Printing::setService(std::make_unique<PdfPrinting>(dir.filePath("no/such/folder/out.pdf")));
    EXPECT_THROW(printWindowImage(&form), Failure);
    EXPECT_THROW(TextReport::start(nullptr), Failure);
}

} // namespace
} // namespace trelkin
