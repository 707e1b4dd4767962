#include "crosscountry/macromap/Form800.h"

#include "common/FileText.h"
#include "common/Settings.h"
#include "crosscountry/macromap/MacroMap.h"
#include "platform/AppState.h"
#include "platform/Controls.h"
#include "platform/ErrorTrap.h"
#include "platform/Grid.h"
#include "platform/Palette.h"
#include "platform/QtText.h"
#include "platform/Services.h"
#include "platform/StatusStrip.h"

#include <cmath>
#include <vector>

namespace trelkin {

namespace {

constexpr const char* kLoadMessage = "An Error Occured during Loading";
constexpr int kGridWidth = 4212;

// The leg grid: row 0 holds the headers, row N leg N.
enum LegColumn { kLineColumn, kDistanceColumn, kCourseColumn, kLegColumns };
// The headers and four legs at first; the grid grows to keep an empty row under the
// last leg.
constexpr int kLegRowsAtStart = 5;
int legRowsFor(int legCount) { return 1 + legCount + 1; }

} // namespace

Form800::Form800() : Form("Form800", "US Macro Map", 9600, 5445, FormStyle{.minimizeBox = true}) {
    QWidget* c = client();

    map_ = new PictureBox(c, "Picture1", 60, 60, 9372, 3612);
    map_->setBackColor(bgrColor(kPlotYellow));
    map_->setCursor(Qt::CrossCursor);
    map_->setForeColor(paletteColor(1));
    map_->setFillColor(paletteColor(1));
    map_->setFontName("MS Sans Serif");
    map_->setFontSize(9.6);
    connect(map_, &PictureBox::mouseDown, this, [this](int, int, double x, double y) { Picture1_MouseDown(x, y); });
    connect(map_, &PictureBox::mouseMove, this, [this](int, int, double x, double y) { Picture1_MouseMove(x, y); });
    connect(map_, &PictureBox::mouseUp, this, [this](int, int, double x, double y) { Picture1_MouseUp(x, y); });

    latitudeStrip_ = new StatusStrip(c, "Picture2", 60, 3780, 1560, 285);
    longitudeStrip_ = new StatusStrip(c, "Picture3", 1680, 3780, 1560, 285);
    progressStrip_ = new StatusStrip(c, "Picture5", 60, 4200, 1560, 285);
    phaseStrip_ = new StatusStrip(c, "Picture4", 1680, 4200, 1560, 285);
    for (StatusStrip* strip : {phaseStrip_, progressStrip_}) {
        strip->setForeColor(paletteColor(1));
        strip->setDrawWidth(20);
    }

    QGroupBox* frame = makeFrame(c, "Frame1", "Map Background", 3360, 3720, 1740, 780);
    lower48Option_ = makeOption(frame, "Option1", "Lower 48 States", 120, 240, 1560, 240);
    alaskaOption_ = makeOption(frame, "Option2", "Alaska", 120, 500, 1560, 240);
    auto* backgroundButton = makeButton(c, "Command1", "Map Background", 3360, 4560, 1740, 400);
    connect(backgroundButton, &QPushButton::clicked, this, &Form800::Command1_Click);

    legGrid_ = makeGrid(c, "Grid1", 5220, 3720, kGridWidth, 1260);
    setLettering(legGrid_, "Small Fonts", 6.75, LetterWeight::Bold);
    legGrid_->setCols(kLegColumns);
    legGrid_->setRows(kLegRowsAtStart);
}

void Form800::load() {
    // The map's own settings come first: they need no file, so a missing aircraft profile
    // still leaves a map that reads the pointer in degrees and a grid with its headers.
    lower48Option_->setChecked(true);
    map_->setScale(macromap::kLoadArea.left, macromap::kLoadArea.top, macromap::kLoadArea.right,
                   macromap::kLoadArea.bottom);
    legColour_ = 0;
    legCount_ = 0;
    const int width = static_cast<int>(std::lround(kGridWidth / 3.25));
    for (int col = 0; col < kLegColumns; ++col) {
        legGrid_->setFixedAlignment(col, GridAlign::Center);
        legGrid_->setColWidth(col, width);
    }
    legGrid_->setColAlignment(kDistanceColumn, GridAlign::Center);
    legGrid_->setColAlignment(kCourseColumn, GridAlign::Center);

    guarded(
        [&] {
            AppState::makeProgramFolderCurrent();
            const AircraftProfile profile = readAircraftProfile(AppState::file(kAircraftProfileFile));
            distanceUnit_ = profile.distanceUnit();
        },
        beepAndShow(kLoadMessage));
    legGrid_->setTextMatrix(0, kLineColumn, "Line No.");
    legGrid_->setTextMatrix(0, kDistanceColumn, qtext("Distance " + distanceWord(distanceUnit_)));
    legGrid_->setTextMatrix(0, kCourseColumn, "Course");
}

// The traps of the map itself have no message, only a beep; what was drawn before stays.
void Form800::Command1_Click() {
    WaitCursor hourglass;
    guarded([&] { drawBackground(); }, beepOnly);
    // Finished or not, the right strip shows the drawing has ended.
    silently([&] {
        phaseStrip_->cls();
        phaseStrip_->setScale(0, 0, 100, 1);
        fillStatusStrip(*phaseStrip_, 100);
        phaseStrip_->refreshNow();
    });
}

void Form800::drawBackground() {
    AppState::makeProgramFolderCurrent();
    map_->cls();
    progressStrip_->cls();
    phaseStrip_->cls();
    progressStrip_->setScale(0, 0, 100, 1);
    phaseStrip_->showLine("    Plotting Map");

    map_->setForeColor(paletteColor(1));
    const macromap::MapBackground& background = alaskaOption_->isChecked() ? macromap::kAlaska : macromap::kLower48;
    const macromap::MapArea& area = background.area;
    map_->setScale(area.left, area.top, area.right, area.bottom);

    macromap::OutlineDots dots(readWholeFile(AppState::file(background.file)));
    macromap::TenthMarks marks(dots.pointCount());
    // The dots go onto the map a tenth at a time, each batch through one painter; the
    // dots read before a fault in the file are drawn all the same.
    std::vector<QPointF> batch;
    const auto drawBatch = [&] {
        map_->printAtEach(batch, ".");
        batch.clear();
    };
    try {
        while (!dots.atEnd()) {
            const macromap::Dot dot = dots.next();
            batch.emplace_back(dot.longitude, dot.latitude + area.dotOffset);
            if (const auto percent = marks.step()) {
                drawBatch();
                fillStatusStrip(*progressStrip_, *percent);
                progressStrip_->refreshNow();
            }
        }
    } catch (const Failure&) {
        drawBatch();
        throw;
    }
    drawBatch();
    fillStatusStrip(*progressStrip_, 100);
    progressStrip_->refreshNow();
}

void Form800::fillStatusStrip(PictureBox& strip, double percent) {
    // Two lines of the strip's wide pen, along its bottom and its top, fill it solid.
    strip.line(0, 1, percent, 1);
    strip.line(0, 0, percent, 0);
}

void Form800::Picture1_MouseDown(double x, double y) {
    guarded(
        [&] {
            legStartX_ = x;
            legStartY_ = y;
            map_->circle(x, y, 0.25, paletteColor(4));
        },
        beepOnly);
}

void Form800::Picture1_MouseMove(double x, double y) {
    silently([&] {
        latitudeStrip_->cls();
        longitudeStrip_->cls();
        latitudeStrip_->showLine(qtext(macromap::pointerReadout(y, 'N')));
        longitudeStrip_->showLine(qtext(macromap::pointerReadout(std::fabs(x), 'W')));
    });
}

void Form800::Picture1_MouseUp(double x, double y) {
    guarded(
        [&] {
            legColour_ = macromap::nextLegColour(legColour_);
            ++legCount_;
            map_->setDrawWidth(2);
            map_->circle(x, y, 0.2, paletteColor(4));
            map_->setForeColor(paletteColor(4));
            map_->setCurrent(x + 0.25, y + 0.25);
            map_->printNumber(legCount_);
            map_->line(legStartX_, legStartY_, x, y, paletteColor(legColour_));

            if (legGrid_->rows() < legRowsFor(legCount_)) legGrid_->setRows(legRowsFor(legCount_));
            const macromap::LegMeasure leg = macromap::measureLeg(legStartX_, legStartY_, x, y, distanceUnit_);
            legGrid_->setTextMatrix(legCount_, kLineColumn, QString::number(legCount_));
            legGrid_->setTextMatrix(legCount_, kDistanceColumn, QString::number(leg.distance));
            legGrid_->setTextMatrix(legCount_, kCourseColumn, QString::number(leg.course));
        },
        beepOnly);
}

} // namespace trelkin
