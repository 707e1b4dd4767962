#include "crosscountry/enlargement/Form58.h"

#include "common/NumberText.h"
#include "crosscountry/details/Form63.h"
#include "crosscountry/details/SelectedDetails.h"
#include "crosscountry/enlargement/Stretch.h"
#include "crosscountry/planner/Form201.h"
#include "crosscountry/planner/PlannerHandoff.h"
#include "crosscountry/planner/TrackPlotDrawing.h"
#include "platform/AppState.h"
#include "platform/Controls.h"
#include "platform/ErrorTrap.h"
#include "platform/Palette.h"
#include "platform/PictureBox.h"
#include "platform/QtText.h"
#include "platform/Services.h"
#include "platform/StatusStrip.h"
#include "platform/Twips.h"
#include "platform/WindowRegistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>

namespace trelkin {

namespace {

constexpr const char* kEnlargeMessage = "Unexpected Error:  Check Input Data or Calculate Parameters before Enlarging";
constexpr const char* kEnlargeHint = "Calculate Parameters before Enlarging";
constexpr const char* kMagnifyMessage = "Unexpected Error: Check Input Data or Calculate Parameters before Magnifying";

constexpr int kPictureWidth = 6372;
constexpr int kPictureHeight = 5052;

// What both views read from the planner each time they draw.
struct PlannerSettings {
    QString courseText; // as the planner shows it, "90 deg"
    double course = 0;
    double minimumRunway = 0;
    double trackWidth = 0;
    bool airports = false;
    bool navAids = false;
};

// Throws Failure for a box that does not hold a number, a track width not above 0, and
// when the scratch files of a pass to be drawn are not those of this run's latest
// calculation (none ran, or one failed since): the views never draw stale points.
PlannerSettings readPlanner() {
    auto* plannerForm = windows().form<Form201>(planner::kPlannerForm);
    const planner::TrackViewInputs inputs = planner::trackViewInputs();
    PlannerSettings s;
    s.courseText = inputs.courseText;
    s.course = planner::courseFromLabel(stdtext(s.courseText));
    s.minimumRunway = static_cast<double>(parseSingle(stdtext(inputs.minimumRunway)));
    s.trackWidth = static_cast<double>(parseSingle(stdtext(inputs.trackWidth)));
    require(s.trackWidth > 0, "track width not above 0");
    s.airports = inputs.airports;
    s.navAids = inputs.navAids;
    require(plannerForm->route().has_value(), "no calculation in this run");
    require(!s.airports || plannerForm->airportPlotCurrent(), "airport scratch file of another calculation");
    require(!s.navAids || plannerForm->navAidPlotCurrent(), "navigation-aid scratch file of another calculation");
    return s;
}

std::vector<planner::TrackAirportPlotRecord> airportsIn(planner::TrackStretch stretch) {
    return planner::inStretch(
        planner::readTrackFile<planner::TrackAirportPlotRecord>(AppState::file(planner::kAirportPlotFile)), stretch);
}

std::vector<planner::TrackNavAidPlotRecord> navAidsIn(planner::TrackStretch stretch) {
    return planner::inStretch(
        planner::readTrackFile<planner::TrackNavAidPlotRecord>(AppState::file(planner::kNavAidPlotFile)), stretch);
}

// The small aircraft at the departure end of the enlargement's course line, heading
// along the track.
QImage departureAircraft(QSize size) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    QPainterPath plane;
    plane.moveTo(w * 0.95, h * 0.5); // nose
    plane.lineTo(w * 0.75, h * 0.42);
    plane.lineTo(w * 0.55, h * 0.42);
    plane.lineTo(w * 0.40, h * 0.05); // wing tip, left
    plane.lineTo(w * 0.30, h * 0.05);
    plane.lineTo(w * 0.38, h * 0.42);
    plane.lineTo(w * 0.15, h * 0.44);
    plane.lineTo(w * 0.05, h * 0.25); // tail
    plane.lineTo(w * 0.02, h * 0.25);
    plane.lineTo(w * 0.06, h * 0.5);
    plane.lineTo(w * 0.02, h * 0.75);
    plane.lineTo(w * 0.05, h * 0.75);
    plane.lineTo(w * 0.15, h * 0.56);
    plane.lineTo(w * 0.38, h * 0.58);
    plane.lineTo(w * 0.30, h * 0.95); // wing tip, right
    plane.lineTo(w * 0.40, h * 0.95);
    plane.lineTo(w * 0.55, h * 0.58);
    plane.lineTo(w * 0.75, h * 0.58);
    plane.closeSubpath();
    p.setPen(QPen(paletteColor(1), 1));
    p.setBrush(paletteColor(9));
    p.drawPath(plane);
    return image;
}

// A click on a line of the enlargement's lists: the point's details looked up in its list
// file go under those already in "Selected Details". A line that names nothing, or a
// point no longer in the file, shows nothing; a file that cannot be read is only a beep.
template <class Lookup>
void showDetailsOf(QListWidget* list, Lookup lookup, const char* listFile) {
    guarded(
        [&] {
            QListWidgetItem* item = list->currentItem();
            if (!item) return;
            AppState::makeProgramFolderCurrent();
            if (const auto lines = lookup(AppState::file(listFile), stdtext(item->text())))
                qobject_cast<Form63*>(windows().show("Form63"))->append(*lines);
        },
        beepOnly);
}

} // namespace

Form58::Form58() : Form("Form58", "Enlargement of Graphical Track", 9900, 6000, FormStyle{.minimizeBox = false}) {
    QWidget* c = client();
    stretchPlot_ = new PictureBox(c, "Picture1", 60, 60, kPictureWidth, kPictureHeight);
    stretchPlot_->setBackColor(bgrColor(kPlotYellow));
    stretchPlot_->setCursor(Qt::CrossCursor);
    stretchPlot_->setFontName("Small Fonts");
    stretchPlot_->setFontBold(true);
    connect(stretchPlot_, &PictureBox::mouseDown, this,
            [this](int, int, double x, double y) { Picture1_MouseDown(x, y); });

    // The fixed marks on the picture: the course across its middle, the aircraft at its
    // departure end and the course text under its far end. They stay when the picture is
    // cleared and let every click through to it.
    const int middle = kPictureHeight / 2;
    auto* line = new LineControl(stretchPlot_, 0, middle, kPictureWidth, middle, paletteColor(1), 1, Qt::DashLine);
    line->setObjectName("Line1");
    makeImage(stretchPlot_, "Image1", departureAircraft(twipsSize(480, 360)), 30, middle - 180, 480, 360)
        ->setAttribute(Qt::WA_TransparentForMouseEvents);
    courseLabel_ = makeLabel(stretchPlot_, "Label2", "", kPictureWidth - 1500, middle + 60, 1400, 240);
    courseLabel_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setTextColor(courseLabel_, paletteColor(4));
    setLettering(courseLabel_, "MS Sans Serif", 8.25, LetterWeight::Bold);
    courseLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);

    const int listLeft = 60 + kPictureWidth + 120;
    const int listWidth = clientWidthTwips() - listLeft - 60;
    auto heading = [&](const char* name, const char* text, int top, int colour) {
        QLabel* label = makeLabel(c, name, text, listLeft, top, listWidth, 240);
        setLettering(label, "MS Sans Serif", 8.25, LetterWeight::Bold);
        setTextColor(label, paletteColor(colour));
    };
    heading("Label3", "Airports", 60, 1);
    airportList_ = makeListBox(c, "List1", listLeft, 300, listWidth, 2220);
    setLettering(airportList_, "Small Fonts", 6.75, LetterWeight::Bold);
    setTextColor(airportList_, paletteColor(1));
    connect(airportList_, &QListWidget::itemClicked, this, [this] { List1_Click(); });
    heading("Label4", "Navigational Aids", 2640, 4);
    navAidList_ = makeListBox(c, "List2", listLeft, 2880, listWidth, 2232);
    setLettering(navAidList_, "Small Fonts", 6.75, LetterWeight::Bold);
    setTextColor(navAidList_, paletteColor(4));
    connect(navAidList_, &QListWidget::itemClicked, this, [this] { List2_Click(); });

    makeLabel(c, "Label1", "Click Mouse on Location to rescale to range of", 60, 5220, 4200, 240);
    magnifierRangeBox_ = makeTextBox(c, "Text1", "", 4320, 5190, 700, 285);
}

void Form58::load() {
    magnifierRangeBox_->setText("10");
    // The course the planner shows now; every enlargement brings it up to date.
    if (windows().isOpen(planner::kPlannerForm)) courseLabel_->setText(planner::plannerCourseText());
}

void Form58::enlargeTrackPlot(double alongTrack) {
    WaitCursor hourglass;
    guarded([&] { windows().form<Form58>("Form58")->enlarge(alongTrack); },
            [](const std::exception&) {
                Services::messages().beep();
                Services::messages().show(kEnlargeMessage);
                planner::showPlannerStatus(kEnlargeHint);
            });
}

void Form58::enlarge(double alongTrack) {
    windows().show("Form58");
    const PlannerSettings planner = readPlanner();
    const double w = planner.trackWidth;
    const planner::TrackStretch stretch = enlargement::enlargementStretch(alongTrack, w);

    courseLabel_->setText(planner.courseText);
    stretchPlot_->cls();
    airportList_->clear();
    navAidList_->clear();
    stretchPlot_->setForeColor(paletteColor(1));
    stretchPlot_->setFontBold(true);
    stretchPlot_->setScale(stretch.from, 0, stretch.to, 2 * w);
    planner::plannerStatus()->cls();
    planner::showPlannerPhase("Plot Enlargemnet");

    const planner::TrackView view{stretch, w, planner.course, planner.minimumRunway};
    if (planner.airports) {
        // Every airport of the stretch is listed; those with too short a runway are not drawn.
        const auto airports = airportsIn(stretch);
        addLines(airportList_, enlargement::sortedLines(airports, enlargement::airportLine));
        drawTrackAirports(*stretchPlot_, airports, view, planner::AirportLabels::TrackPlot);
    }
    if (planner.navAids) {
        // Every aid is listed, also those the plot leaves out (a "VOT", an aid without a
        // frequency).
        const auto navAids = navAidsIn(stretch);
        addLines(navAidList_, enlargement::sortedLines(navAids, enlargement::navAidLine));
        drawTrackNavAids(*stretchPlot_, navAids, view, symbols::NorthTick::Fixed);
    }
    planner::showPlannerPhase("Enlargement Plotted");
}

void Form58::Picture1_MouseDown(double x, double y) {
    WaitCursor hourglass;
    guarded([&] { magnify(x, y); },
            [](const std::exception&) {
                Services::messages().beep();
                Services::messages().show(kMagnifyMessage, MessageStyle{.title = "Trelkin+"});
                // The phase strip is cleared; it never reports a magnification that failed.
                planner::plannerPhase()->cls();
            });
}

void Form58::magnify(double x, double y) {
    const PlannerSettings planner = readPlanner();
    const double range = enlargement::magnifierRange(stdtext(magnifierRangeBox_));
    const enlargement::MagnifierSquare square = enlargement::magnifierSquare(x, y, range);

    auto* magnifier = windows().form<Form59>("Form59");
    windows().show("Form59");
    PictureBox* picture = magnifier->beginDrawing(square);
    planner::showPlannerPhase("Magnification");

    const planner::TrackView view{square.stretch(), planner.trackWidth, planner.course, planner.minimumRunway};
    if (planner.airports)
        drawTrackAirports(*picture, airportsIn(square.stretch()), view, planner::AirportLabels::Magnifier);
    if (planner.navAids) drawTrackNavAids(*picture, navAidsIn(square.stretch()), view, symbols::NorthTick::Fixed);
    planner::showPlannerPhase("Magnify Finished");
}

void Form58::List1_Click() { showDetailsOf(airportList_, details::airportDetails, planner::kAirportListFile); }

void Form58::List2_Click() { showDetailsOf(navAidList_, details::navAidDetails, planner::kNavAidListFile); }

Form59::Form59() : Form("Form59", "Magnify", 6252, 4932, FormStyle{.minimizeBox = false}) {
    picture_ = new PictureBox(client(), "Picture1", 60, 60, 6012, 4452);
    picture_->setBackColor(bgrColor(kPlotYellow));
    picture_->setFontName("Small Fonts");
    picture_->setFontBold(true);
}

PictureBox* Form59::beginDrawing(const enlargement::MagnifierSquare& square) {
    picture_->cls();
    picture_->setForeColor(paletteColor(1));
    picture_->setFontBold(true);
    picture_->setScale(square.left, square.top, square.right, square.bottom);
    return picture_;
}

} // namespace trelkin
