#include "crosscountry/flightlog/Form630.h"

#include "common/FileText.h"
#include "platform/AppState.h"
#include "platform/Controls.h"
#include "platform/ErrorTrap.h"
#include "platform/Grid.h"
#include "platform/Printing.h"
#include "platform/QtText.h"
#include "platform/Services.h"
#include "platform/Twips.h"

#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QLocale>

#include <cmath>

namespace trelkin {

namespace {

constexpr int kGridWidth = 9252;
constexpr int kGridHeight = 5400;
constexpr int kTotalsTop = 6000;

QString shortDate(const QDateTime& at) { return QLocale().toString(at.date(), QLocale::ShortFormat); }
QString shortTime(const QDateTime& at) { return QLocale().toString(at.time(), QLocale::ShortFormat); }

} // namespace

Form630::Form630() : Form("Form630", "Flight Log", 9600, 7125, FormStyle{.hasMenu = true}) {
    // Entries of the menu bar itself: each acts at once, without a menu to open.
    connect(addMenuCommand("pd", "Print &Limited Data"), &QAction::triggered, this, &Form630::pd_Click);
    connect(addMenuCommand("pf", "Print &Flight Log"), &QAction::triggered, this, &Form630::pf_Click);
    connect(addMenuCommand("aflrr", "&Append Flight Log to Regular Routes"), &QAction::triggered, this,
            &Form630::aflrr_Click);

    titleLabel_ = makeLabel(client(), "Label4", "", 120, 120, kGridWidth, 300);
    legsGrid_ = makeGrid(client(), "Grid1", 120, 480, kGridWidth, kGridHeight);
    legsGrid_->setCols(flightlog::kColumns);
    legsGrid_->setRows(flightlog::kLegs + 1);
    makeLabel(client(), "Label1", "", 120, kTotalsTop, 3000, 300);
    makeLabel(client(), "Label2", "", 3240, kTotalsTop, 3000, 300);
    makeLabel(client(), "Label3", "", 6360, kTotalsTop, 3000, 300);
}

void Form630::load() {
    guarded(
        [&] {
            const QDateTime now = Services::clock().now();
            titleLabel_->setText("Flight Log for Calculations on " + shortDate(now) + " at " + shortTime(now));
            for (int c = 0; c < flightlog::kColumns; ++c) legsGrid_->setFixedAlignment(c, GridAlign::Center);
            // Sixteenths of the grid's width; the two place names take two each.
            const double sixteenth = kGridWidth / 16.0;
            for (int c = 0; c < flightlog::kColumns; ++c)
                legsGrid_->setColWidth(c, static_cast<int>(std::nearbyint(sixteenth)));
            for (int c : {flightlog::kFromColumn, flightlog::kToColumn})
                legsGrid_->setColWidth(c, static_cast<int>(std::nearbyint(2 * sixteenth)));
            for (int c = 1; c < flightlog::kColumns; ++c) legsGrid_->setColAlignment(c, GridAlign::Center);
            for (int c = 0; c < flightlog::kColumns; ++c)
                legsGrid_->setTextMatrix(0, c, QString::fromLatin1(flightlog::kHeaders[static_cast<size_t>(c)]));
        },
        beepAndShow("An Error Occured during Loading"));
}

flightlog::LogCells Form630::cells() const {
    flightlog::LogCells all(static_cast<size_t>(legsGrid_->rows()));
    for (int r = 0; r < legsGrid_->rows(); ++r)
        for (int c = 0; c < flightlog::kColumns && c < legsGrid_->cols(); ++c)
            all[static_cast<size_t>(r)][static_cast<size_t>(c)] = stdtext(legsGrid_->textMatrix(r, c));
    return all;
}

void Form630::pd_Click() {
    guarded(
        [&] {
            const QDateTime now = Services::clock().now();
            // The whole report is made before the printer is asked for, so a leg that
            // does not read stops it before anything reaches the paper.
            const auto lines = flightlog::buildReport(cells(), stdtext(shortTime(now)), stdtext(shortDate(now)));
            auto report = TextReport::start(this);
            if (!report) return;
            WaitCursor wait;
            report->setPenWidth(5);
            // Ten tab columns across the page: the leg's figures stand under the
            // headers in columns six to ten.
            report->setTabWidth(std::max(1, report->pageWidth() / 10));
            // The title is measured in the window's own lettering, as it looks here.
            const int titleWidth = QFontMetrics(font()).horizontalAdvance("Flight Log") * kTwipsPerPixel;
            for (const flightlog::ReportLine& line : lines) {
                const QString text = qtext(line.text);
                switch (line.kind) {
                case flightlog::ReportLine::Kind::Blank: report->newLine(); break;
                case flightlog::ReportLine::Kind::Title:
                    report->setColor(line.color);
                    report->setCurrentX((report->pageWidth() - titleWidth) / 2 - titleWidth / 2);
                    report->printLine(text);
                    break;
                case flightlog::ReportLine::Kind::Text:
                    report->setColor(line.color);
                    report->printLine(text);
                    break;
                case flightlog::ReportLine::Kind::Rule:
                    report->setColor(line.color);
                    report->rule();
                    break;
                }
            }
            report->endDoc();
        },
        beepAndShow("A Printing Error Occured"));
}

void Form630::pf_Click() {
    guarded([&] { printWindowImage(this); }, beepAndShow("A Printier Error Occured"));
}

void Form630::aflrr_Click() {
    guarded(
        [&] {
            const flightlog::LogCells legs = cells();
            // A leg whose route would come back otherwise from the regular routes (a
            // value holding one of a route's keys) is named, and no leg is appended.
            if (const auto refused = flightlog::firstCellNotReadBack(legs)) {
                Services::messages().beep();
                Services::messages().show(
                    QString("Possible Input Error Check Leg %1 %2")
                        .arg(refused->leg)
                        .arg(QString::fromLatin1(flightlog::kHeaders[static_cast<size_t>(refused->column)])));
                return;
            }
            AppState::makeProgramFolderCurrent();
            WaitCursor wait;
            appendRecords(AppState::file(regularroutes::kRoutesFile), flightlog::regularRouteRecords(legs));
        },
        beepAndShow("Some Kind of Error Occured; Possibly File Related"));
}

} // namespace trelkin
