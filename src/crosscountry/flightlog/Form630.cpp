#include "crosscountry/flightlog/Form630.h"

#include "common/FileText.h"
#include "platform/AppState.h"
#include "platform/Controls.h"
#include "platform/ErrorTrap.h"
#include "platform/Grid.h"
#include "platform/Printing.h"
#include "platform/Services.h"
#include "platform/Twips.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>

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
    addMenuBarItem("pd", "Print &Limited Data");
    addMenuBarItem("pf", "Print &Flight Log");
    addMenuBarItem("aflrr", "&Append Flight Log to Regular Routes");

    label4_ = makeLabel(client(), "Label4", "", 120, 120, kGridWidth, 300);
    grid1_ = makeGrid(client(), "Grid1", 120, 480, kGridWidth, kGridHeight);
    grid1_->setCols(flightlog::kColumns);
    grid1_->setRows(flightlog::kLegs + 1);
    makeLabel(client(), "Label1", "", 120, kTotalsTop, 3000, 300);
    makeLabel(client(), "Label2", "", 3240, kTotalsTop, 3000, 300);
    makeLabel(client(), "Label3", "", 6360, kTotalsTop, 3000, 300);
}

QAction* Form630::addMenuBarItem(const QString& name, const QString& caption) {
    // Entries of the menu bar itself: each acts at once, without a menu to open.
    QAction* action = menuBar()->addAction(caption);
    action->setObjectName(name);
    if (name == "pd") connect(action, &QAction::triggered, this, &Form630::pd_Click);
    if (name == "pf") connect(action, &QAction::triggered, this, &Form630::pf_Click);
    if (name == "aflrr") connect(action, &QAction::triggered, this, &Form630::aflrr_Click);
    return action;
}

void Form630::load() {
    guarded(
        [&] {
            const QDateTime now = Services::clock().now();
            label4_->setText("Flight Log for Calculations on " + shortDate(now) + " at " + shortTime(now));
            for (int c = 0; c < flightlog::kColumns; ++c) grid1_->setFixedAlignment(c, GridAlign::Center);
            // Sixteenths of the grid's width; the two place names take two each.
            const double sixteenth = kGridWidth / 16.0;
            for (int c = 0; c < flightlog::kColumns; ++c)
                grid1_->setColWidth(c, static_cast<int>(std::nearbyint(sixteenth)));
            for (int c : {flightlog::kFromColumn, flightlog::kToColumn})
                grid1_->setColWidth(c, static_cast<int>(std::nearbyint(2 * sixteenth)));
            for (int c = 1; c < flightlog::kColumns; ++c) grid1_->setColAlignment(c, GridAlign::Center);
            for (int c = 0; c < flightlog::kColumns; ++c)
                grid1_->setTextMatrix(0, c, QString::fromLatin1(flightlog::kHeaders[static_cast<size_t>(c)]));
        },
        [](const std::exception&) {
            Services::messages().beep();
            Services::messages().show("An Error Occured during Loading");
        });
}

flightlog::LogCells Form630::cells() const {
    flightlog::LogCells all(static_cast<size_t>(grid1_->rows()));
    for (int r = 0; r < grid1_->rows(); ++r)
        for (int c = 0; c < flightlog::kColumns && c < grid1_->cols(); ++c)
            all[static_cast<size_t>(r)][static_cast<size_t>(c)] = grid1_->textMatrix(r, c).toStdString();
    return all;
}

void Form630::pd_Click() {
    guarded(
        [&] {
            const QDateTime now = Services::clock().now();
            // The whole report is made before the printer is asked for, so a leg that
            // does not read stops it before anything reaches the paper.
            const auto lines =
                flightlog::buildReport(cells(), shortTime(now).toStdString(), shortDate(now).toStdString());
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
                const QString text = QString::fromStdString(line.text);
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
        [](const std::exception&) {
            Services::messages().beep();
            Services::messages().show("A Printing Error Occured");
        });
}

void Form630::pf_Click() {
    guarded([&] { printWindowImage(this); },
            [](const std::exception&) {
                Services::messages().beep();
                Services::messages().show("A Printier Error Occured");
            });
}

void Form630::aflrr_Click() {
    guarded(
        [&] {
            AppState::makeProgramFolderCurrent();
            WaitCursor wait;
            appendRecords(AppState::file("fltpln.dat"), flightlog::regularRouteRecords(cells()));
        },
        [](const std::exception&) {
            Services::messages().beep();
            Services::messages().show("Some Kind of Error Occured; Possibly File Related");
        });
}

} // namespace trelkin
