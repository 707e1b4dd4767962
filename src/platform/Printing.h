#pragma once
// Printing: the image of a window as it looks on the screen, and text reports drawn line
// by line. Every job starts by asking the print service for a printer; the real service
// shows the print dialog (printing to a PDF file is one of its choices), tests hand out a
// PDF file instead. A machine may have no printer at all: a job that cannot start throws
// Failure so that the caller's error trap shows its own message.
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QString>

#include <memory>

class QPrinter;
class QWidget;

namespace trelkin {

class Form;

class PrintService {
public:
    virtual ~PrintService() = default;
    // The printer for one job, or nullptr when the user cancels the choice. Throws
    // Failure when no printer can be had.
    virtual std::unique_ptr<QPrinter> choosePrinter(QWidget* parent) = 0;
};

class Printing {
public:
    static PrintService& service();
    static void setService(std::unique_ptr<PrintService> service);
    // Back to the print dialog.
    static void reset();
};

// Prints the window's client area at its own size: 15 twips to a screen pixel and 1440
// twips to the inch, placed at the top left of the page and never scaled to fit it.
// The hourglass shows from the printer's choice to the end of the job. Returns false
// when the user cancelled; throws Failure when the job fails.
bool printWindowImage(Form* form);

// A text report in progress, laid out the way a line printer is driven: text goes to the
// current position, a line end returns to the left edge one line lower, a tab moves to
// the next tab column. Positions are twips from the top left of the printable area. A
// line that would not fit on the page starts a new page. The report goes to the printer
// at endDoc(); one that is dropped before is discarded.
class TextReport {
public:
    // Starts a job; nullptr when the user cancelled. Throws Failure when it cannot start.
    static std::unique_ptr<TextReport> start(QWidget* parent);
    ~TextReport();
    TextReport(const TextReport&) = delete;
    TextReport& operator=(const TextReport&) = delete;

    // The printable area, in twips.
    int pageWidth() const;
    int pageHeight() const;

    int currentX() const { return x_; }
    void setCurrentX(int twips) { x_ = twips; }
    int currentY() const { return y_; }

    // The width of rules, in dots of 1/300 inch.
    void setPenWidth(int dots) { penDots_ = dots; }
    // The colour of the text and rules that follow: a palette colour number, or any colour.
    void setColor(int paletteNumber);
    void setForeColor(const QColor& color) { color_ = color; }
    void setTabWidth(int twips);
    int tabWidth() const { return tabTwips_; }

    // Text at the current position; the position moves past it. Tab characters move it
    // to the next tab column, always at least one column on.
    void print(const QString& text);
    // Ends the line: back to the left edge, one line lower.
    void newLine();
    void printLine(const QString& text = {}) {
        print(text);
        newLine();
    }
    // A rule across the page: from the current position to the right edge of the
    // printable area, at the current height; the position ends at that edge.
    void rule();
    // Sends the report to the printer. Throws Failure when the printer fails.
    void endDoc();

private:
    explicit TextReport(std::unique_ptr<QPrinter> printer);
    double dots(double twips) const;
    int lineTwips() const;
    void startPageIfFull();

    std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
    QFont font_;
    QColor color_ = Qt::black;
    int penDots_ = 1;
    int tabTwips_ = 1440;
    int x_ = 0;
    int y_ = 0;
    bool ended_ = false;
};

// For tests: every job goes to one PDF file, each job replacing the file. `cancel`
// answers the printer choice as a user who cancels; `fail` as a machine without printer.
class PdfPrinting final : public PrintService {
public:
    explicit PdfPrinting(QString path) : path_(std::move(path)) {}
    std::unique_ptr<QPrinter> choosePrinter(QWidget* parent) override;

    bool cancel = false;
    bool fail = false;
    int jobs = 0; // printers handed out

private:
    QString path_;
};

} // namespace trelkin
