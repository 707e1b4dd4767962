/*
 * Picks a printer through a replaceable service, then prints either a window's rendered image or a
 * TextReport. The service lives in one function-local static that starts as the print dialog;
 * setService swaps it and reset puts the dialog back. A TextReport keeps its painter active on its
 * printer from construction until endDoc. It keeps positions in whole twips and converts them to
 * printer dots only when drawing, measuring text with font metrics of the printer so widths match
 * the page. Its destructor aborts a job that never reached endDoc.
 */
#include "platform/Printing.h"

#include "common/Failure.h"
#include "platform/ErrorTrap.h"
#include "platform/Form.h"
#include "platform/Palette.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPrintDialog>
#include <QPrinter>

#include <cmath>

namespace trelkin {

namespace {

constexpr int kTwipsPerInch = 1440;
// A window's image is rendered at this many dots per screen pixel, so that its text
// prints sharp while the image keeps the window's size on paper.
constexpr int kImageDetail = 3;
constexpr double kReportPointSize = 10.0;

class DialogPrinting final : public PrintService {
public:
    // HighResolution makes resolution() the printer's own dot density, which every twips-to-dots
    // conversion below uses. A cancelled dialog gives nullptr; an accepted one whose printer is
    // not valid throws.
    std::unique_ptr<QPrinter> choosePrinter(QWidget* parent) override {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        QPrintDialog dialog(printer.get(), parent);
        if (dialog.exec() != QDialog::Accepted) return nullptr;
        if (!printer->isValid()) throw Failure("no printer");
        return printer;
    }
};

// Created on first use and returned by reference, so setService and reset replace the service in
// place for every later caller.
std::unique_ptr<PrintService>& current() {
    static std::unique_ptr<PrintService> service = std::make_unique<DialogPrinting>();
    return service;
}

} // namespace

PrintService& Printing::service() { return *current(); }

void Printing::setService(std::unique_ptr<PrintService> service) { current() = std::move(service); }

void Printing::reset() { current() = std::make_unique<DialogPrinting>(); }

// The printer is chosen before the wait cursor starts, so cancelling the dialog never shows the
// hourglass.
bool printWindowImage(Form* form) {
    QWidget* area = form->client();
    auto printer = Printing::service().choosePrinter(form);
    if (!printer) return false;
    WaitCursor wait;

    // Three times as many pixels with a device pixel ratio of 3, so render() lays the area out at
    // its on-screen size but in finer detail; the window colour is filled first as the background.
    QImage image(area->size() * kImageDetail, QImage::Format_RGB32);
    image.setDevicePixelRatio(kImageDetail);
    image.fill(area->palette().color(QPalette::Window));
    area->render(&image);

    QPainter painter;
    if (!painter.begin(printer.get())) throw Failure("the printer cannot start the job");
    // Screen pixels are 15 twips; an inch is 1440 twips whatever the printer's resolution.
    const double dotsPerPixel = printer->resolution() * kTwipsPerPixel / double(kTwipsPerInch);
    // At 600 dpi, dotsPerPixel is 600 x 15 / 1440 = 6.25, so a 400-pixel-wide area prints 2500
    // dots wide, about 4.17 inches, whatever the page size.
    painter.drawImage(QRectF(0, 0, area->width() * dotsPerPixel, area->height() * dotsPerPixel), image);
    if (!painter.end()) throw Failure("the printer failed");
    return true;
}

std::unique_ptr<TextReport> TextReport::start(QWidget* parent) {
    auto printer = Printing::service().choosePrinter(parent);
    if (!printer) return nullptr;
    return std::unique_ptr<TextReport>(new TextReport(std::move(printer)));
}

// The painter begins here, so every later call draws into an active job; if it cannot begin, the
// throw releases the printer and start() never returns a report.
TextReport::TextReport(std::unique_ptr<QPrinter> printer) : printer_(std::move(printer)) {
    if (!painter_.begin(printer_.get())) throw Failure("the printer cannot start the job");
    font_ = QApplication::font();
    font_.setPointSizeF(kReportPointSize);
    painter_.setFont(font_);
}

// After endDoc, ended_ is true and nothing is aborted; otherwise the unfinished job is discarded.
TextReport::~TextReport() {
    if (!ended_ && painter_.isActive()) {
        printer_->abort();
        painter_.end();
    }
}

// For example, 1440 twips at 600 dpi gives 600 dots.
double TextReport::dots(double twips) const { return twips * printer_->resolution() / kTwipsPerInch; }

// The printable width in inches times 1440, truncated: 8 inches gives 11520 twips.
int TextReport::pageWidth() const {
    return static_cast<int>(printer_->pageRect(QPrinter::Inch).width() * kTwipsPerInch);
}

int TextReport::pageHeight() const {
    return static_cast<int>(printer_->pageRect(QPrinter::Inch).height() * kTwipsPerInch);
}

// The font's height on the printer in dots, turned into twips and rounded up so lines never
// overlap: 50 dots at 600 dpi gives 120 twips.
int TextReport::lineTwips() const {
    const QFontMetricsF metrics(font_, printer_.get());
    return static_cast<int>(std::ceil(metrics.height() * kTwipsPerInch / printer_->resolution()));
}

void TextReport::setColor(int paletteNumber) { color_ = paletteColor(paletteNumber); }

void TextReport::setTabWidth(int twips) {
    require(twips > 0, "tab width must be positive");
    tabTwips_ = twips;
}

// The y_ > 0 test means a line at the top of a page always prints there, so a new page is never
// followed at once by another blank one.
void TextReport::startPageIfFull() {
    if (y_ > 0 && y_ + lineTwips() > pageHeight()) {
        if (!printer_->newPage()) throw Failure("the printer failed");
        y_ = 0;
    }
}

// Tabs split the text into parts; each part after the first first moves x_ to the next tab column,
// even when the part is empty. The text is drawn with its baseline one ascent below y_, so y_ is
// the top of the line.
void TextReport::print(const QString& text) {
    require(!ended_, "the report has ended");
    startPageIfFull();
    const QFontMetricsF metrics(font_, printer_.get());
    painter_.setPen(color_);
    const QStringList parts = text.split(QLatin1Char('\t'));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        // Integer division: with 1440-twip tabs, x_ = 1500 goes to 2880, x_ = 1440 also to 2880,
        // and x_ = 0 to 1440.
        if (i > 0) x_ = (x_ / tabTwips_ + 1) * tabTwips_;
        const QString& part = parts[i];
        if (part.isEmpty()) continue;
        painter_.drawText(QPointF(dots(x_), dots(y_) + metrics.ascent()), part);
        x_ += static_cast<int>(std::lround(metrics.horizontalAdvance(part) * kTwipsPerInch / printer_->resolution()));
    }
}

// No page check here; the next print or rule starts a new page if this line ends past the bottom.
void TextReport::newLine() {
    require(!ended_, "the report has ended");
    x_ = 0;
    y_ += lineTwips();
}

void TextReport::rule() {
    require(!ended_, "the report has ended");
    startPageIfFull();
    const int right = pageWidth();
    // penDots_ counts 1/300 inch, scaled to the printer: a width of 1 at 600 dpi is a 2-dot pen.
    painter_.setPen(QPen(color_, printer_->resolution() * penDots_ / 300.0));
    painter_.drawLine(QPointF(dots(x_), dots(y_)), QPointF(dots(right), dots(y_)));
    x_ = right;
}

void TextReport::endDoc() {
    require(!ended_, "the report has ended");
    // Marked ended before end() so that, even when end() fails, the destructor does not abort the
    // job.
    ended_ = true;
    if (!painter_.end()) throw Failure("the printer failed");
}

// fail is checked before cancel, and jobs counts only printers actually handed out. Every job
// writes the same path at Letter size, whatever the system's default page size.
std::unique_ptr<QPrinter> PdfPrinting::choosePrinter(QWidget*) {
    if (fail) throw Failure("no printer");
    if (cancel) return nullptr;
    ++jobs;
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path_);
    printer->setPageSize(QPageSize(QPageSize::Letter));
    return printer;
}

} // namespace trelkin
