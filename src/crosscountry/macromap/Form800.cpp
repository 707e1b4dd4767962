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

// The traps of the map itself have no message: a beep says the drawing or the leg
// could not be finished, and what was drawn before stays.
void beepOnly(const std::exception&) { Services::messages().beep(); }

} // namespace

Form800::Form800() : Form("Form800", "US Macro Map", 9600, 5445, FormStyle{.minimizeBox = true}) {
    QWidget* c = client();

    picture1_ = new PictureBox(c, "Picture1", 60, 60, 9372, 3612);
    picture1_->setBackColor(bgrColor(0x00C0FFFF));
    picture1_->setCursor(Qt::CrossCursor);
    picture1_->setForeColor(paletteColor(1));
    picture1_->setFillColor(paletteColor(1));
    picture1_->setFontName("MS Sans Serif");
    picture1_->setFontSize(9.6);
    connect(picture1_, &PictureBox::mouseDown, this,
            [this](int, int, double x, double y) { Picture1_MouseDown(x, y); });
    connect(picture1_, &PictureBox::mouseMove, this,
            [this](int, int, double x, double y) { Picture1_MouseMove(x, y); });
    connect(picture1_, &PictureBox::mouseUp, this, [this](int, int, double x, double y) { Picture1_MouseUp(x, y); });

    picture2_ = new StatusStrip(c, "Picture2", 60, 3780, 1560, 285);
    picture3_ = new StatusStrip(c, "Picture3", 1680, 3780, 1560, 285);
    picture5_ = new StatusStrip(c, "Picture5", 60, 4200, 1560, 285);
    picture4_ = new StatusStrip(c, "Picture4", 1680, 4200, 1560, 285);
    for (StatusStrip* strip : {picture4_, picture5_}) {
        strip->setForeColor(paletteColor(1));
        strip->setDrawWidth(20);
    }

    QGroupBox* frame = makeFrame(c, "Frame1", "Map Background", 3360, 3720, 1740, 780);
    option1_ = makeOption(frame, "Option1", "Lower 48 States", 120, 240, 1560, 240);
    option2_ = makeOption(frame, "Option2", "Alaska", 120, 500, 1560, 240);
    auto* command1 = makeButton(c, "Command1", "Map Background", 3360, 4560, 1740, 400);
    connect(command1, &QPushButton::clicked, this, &Form800::Command1_Click);

    grid1_ = makeGrid(c, "Grid1", 5220, 3720, kGridWidth, 1260);
    setLettering(grid1_, "Small Fonts", 6.75, true);
    grid1_->setCols(3);
    grid1_->setRows(5);
}

void Form800::load() {
    // The map's own settings come first: they need no file, so a missing aircraft profile
    // still leaves a map that reads the pointer in degrees and a grid with its headers.
    option1_->setChecked(true);
    picture1_->setScale(macromap::kLoadArea.left, macromap::kLoadArea.top, macromap::kLoadArea.right,
                        macromap::kLoadArea.bottom);
    iclr_ = 0;
    ilne_ = 0;
    const int width = static_cast<int>(std::lround(kGridWidth / 3.25));
    for (int col = 0; col < 3; ++col) {
        grid1_->setFixedAlignment(col, GridAlign::Center);
        grid1_->setColWidth(col, width);
    }
    grid1_->setColAlignment(1, GridAlign::Center);
    grid1_->setColAlignment(2, GridAlign::Center);

    guarded(
        [&] {
            AppState::makeProgramFolderCurrent();
            const AircraftProfile profile = readAircraftProfile(AppState::file(kAircraftProfileFile));
            distanceUnit_ = profile.distanceUnit();
        },
        beepAndShow(kLoadMessage));
    grid1_->setTextMatrix(0, 0, "Line No.");
    grid1_->setTextMatrix(0, 1, qtext("Distance " + distanceWord(distanceUnit_)));
    grid1_->setTextMatrix(0, 2, "Course");
}

void Form800::Command1_Click() {
    WaitCursor hourglass;
    guarded([&] { drawBackground(); }, beepOnly);
    // Finished or not, the right strip shows the drawing has ended.
    silently([&] {
        picture4_->cls();
        picture4_->setScale(0, 0, 100, 1);
        fillStatusStrip(*picture4_, 100);
        picture4_->refreshNow();
    });
}

void Form800::drawBackground() {
    AppState::makeProgramFolderCurrent();
    picture1_->cls();
    picture5_->cls();
    picture4_->cls();
    picture5_->setScale(0, 0, 100, 1);
    picture4_->showLine("    Plotting Map");

    picture1_->setForeColor(paletteColor(1));
    const macromap::MapBackground& background = option2_->isChecked() ? macromap::kAlaska : macromap::kLower48;
    const macromap::MapArea& area = background.area;
    picture1_->setScale(area.left, area.top, area.right, area.bottom);

    macromap::OutlineDots dots(readWholeFile(AppState::file(background.file)));
    macromap::TenthMarks marks(dots.pointCount());
    // The dots go onto the map a tenth at a time, each batch through one painter; the
    // dots read before a fault in the file are drawn all the same.
    std::vector<QPointF> batch;
    const auto drawBatch = [&] {
        picture1_->printAtEach(batch, ".");
        batch.clear();
    };
    try {
        while (!dots.atEnd()) {
            const macromap::Dot dot = dots.next();
            batch.emplace_back(dot.longitude, dot.latitude + area.dotOffset);
            if (const auto percent = marks.step()) {
                drawBatch();
                fillStatusStrip(*picture5_, *percent);
                picture5_->refreshNow();
            }
        }
    } catch (const Failure&) {
        drawBatch();
        throw;
    }
    drawBatch();
    fillStatusStrip(*picture5_, 100);
    picture5_->refreshNow();
}

void Form800::fillStatusStrip(PictureBox& strip, double percent) {
    // Two lines of the strip's wide pen, along its bottom and its top, fill it solid.
    strip.line(0, 1, percent, 1);
    strip.line(0, 0, percent, 0);
}

void Form800::Picture1_MouseDown(double x, double y) {
    guarded(
        [&] {
            x1_ = x;
            y1_ = y;
            picture1_->circle(x, y, 0.25, paletteColor(4));
        },
        beepOnly);
}

void Form800::Picture1_MouseMove(double x, double y) {
    silently([&] {
        picture2_->cls();
        picture3_->cls();
        picture2_->showLine(qtext(macromap::pointerReadout(y, 'N')));
        picture3_->showLine(qtext(macromap::pointerReadout(std::fabs(x), 'W')));
    });
}

void Form800::Picture1_MouseUp(double x, double y) {
    guarded(
        [&] {
            iclr_ = macromap::nextLegColour(iclr_);
            ++ilne_;
            picture1_->setDrawWidth(2);
            picture1_->circle(x, y, 0.2, paletteColor(4));
            picture1_->setForeColor(paletteColor(4));
            picture1_->setCurrent(x + 0.25, y + 0.25);
            picture1_->printNumber(ilne_);
            picture1_->line(x1_, y1_, x, y, paletteColor(iclr_));

            if (grid1_->rows() < ilne_ + 2) grid1_->setRows(ilne_ + 2);
            const macromap::LegMeasure leg = macromap::measureLeg(x1_, y1_, x, y, distanceUnit_);
            grid1_->setTextMatrix(ilne_, 0, QString::number(ilne_));
            grid1_->setTextMatrix(ilne_, 1, QString::number(leg.distance));
            grid1_->setTextMatrix(ilne_, 2, QString::number(leg.course));
        },
        beepOnly);
}

} // namespace trelkin
