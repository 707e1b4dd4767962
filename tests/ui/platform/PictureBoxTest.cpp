/*
 * Tests a drawing surface that keeps its own image, maps user coordinates to pixels through a
 * scale that can be set, and records every drawing call. Each fixture builds a 200 x 100 pixel
 * picture on a light-yellow background inside a window it owns. Table-driven tests call SetUp
 * again for each case, so no scale, pen or drawing carries over from one case to the next. Checks
 * read the rendered pixels through inkBounds and countColor and the record through calls(), so
 * most tests pin down both what is drawn and what is logged.
 */
#include "platform/PictureBox.h"
#include "common/Failure.h"
#include "platform/Palette.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <tuple>
#include <vector>

namespace trelkin::testing {
namespace {

// Sizes are given in pixels and passed to the control in twips at 15 per pixel, so 200 x 100
// pixels become 3000 x 1500 twips.
constexpr int kWidth = 200; // pixels
constexpr int kHeight = 100;

// The same light yellow that bgrColor(0x00C0FFFF) yields in PaletteTest, so exclusive-or
// expectations can be worked out from its bits.
const QColor kBack(255, 255, 192);

// The pixels of `image` that hold `color`, as their bounding rectangle.
QRect inkBounds(const QImage& image, const QColor& color) {
    // Starts empty, so a colour that appears nowhere gives an empty rectangle, which tests compare
    // against QRect() or check with isEmpty.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == color) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// Counts matching pixels inside area, with both its right and bottom edges included, since QRect's
// right() and bottom() are the last pixels inside it.
int countColor(const QImage& image, const QColor& color, const QRect& area) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) == color) ++n;
    return n;
}

class PictureBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        window_ = std::make_unique<QWidget>();
        // 15 twips to the pixel, so the widget comes out at exactly kWidth by kHeight pixels.
        picture = new PictureBox(window_.get(), "Picture1", 0, 0, kWidth * 15, kHeight * 15);
        picture->setBackColor(kBack);
    }

    std::unique_ptr<QWidget> window_;
    PictureBox* picture = nullptr;
};

// No scale has been set here, so the control falls back to twips at 15 per pixel: 3000 by 1500
// units for the 200 by 100 picture.
TEST_F(PictureBoxTest, PlacesThePictureInTwipsUnderItsControlName) {
    EXPECT_EQ(picture->objectName(), "Picture1");
    EXPECT_EQ(picture->size(), QSize(kWidth, kHeight));
    EXPECT_EQ(picture->image().size(), QSize(kWidth, kHeight));
    // Without a scale of its own the picture counts in twips.
    EXPECT_DOUBLE_EQ(picture->scaleWidth(), kWidth * 15.0);
    EXPECT_DOUBLE_EQ(picture->scaleHeight(), kHeight * 15.0);
}

TEST_F(PictureBoxTest, MapsUserPointsToPixelsByItsScale) {
    struct Case {
        const char* what;
        double x1, y1, x2, y2; // scale; empty (all 0) for the twips default
        double x, y;           // point
        QPoint pixel;
    };
    // Each case traced: twips 1500/15 = 100 and 750/15 = 50; strip 25 at 2 pixels per unit gives
    // 50 and 1 at 50 pixels per unit gives 50; the offset window is 50 units past 300 at 2
    // px/unit; the upward case maps 64 units onto 200 px, so -96 is 32 units in, giving 100, and
    // 21 of 28 units down gives 75; the unequal case is 2 px per unit across and 1 down.
    const std::vector<Case> cases{
        {"twips default", 0, 0, 0, 0, 1500, 750, {100, 50}},
        {"progress strip", 0, 0, 100, 2, 25, 1, {50, 50}},
        {"offset window along a track", 300, 0, 400, 50, 350, 10, {100, 20}},
        {"y running upwards", -128, 50, -64, 22, -96, 29, {100, 75}},
        {"unequal units across and down", 0, 0, 100, 100, 10, 10, {20, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        // Skipped for the all-zero twips case, because a scale with equal x ends is rejected, as
        // the next test shows.
        if (c.x1 != c.x2) picture->setScale(c.x1, c.y1, c.x2, c.y2);
        picture->pset(c.x, c.y, Qt::black);
        EXPECT_EQ(inkBounds(picture->image(), Qt::black), QRect(c.pixel, QSize(1, 1)));
    }
}

TEST_F(PictureBoxTest, ScaleWithoutWidthOrHeightFailsAndChangesNothing) {
    picture->setScale(0, 0, 100, 2);
    // Zero width (x from 10 to 10), then zero height (y from 5 to 5); both must throw and leave
    // the 100 by 2 scale from the line before untouched.
    EXPECT_THROW(picture->setScale(10, 0, 10, 50), Failure);
    EXPECT_THROW(picture->setScale(0, 5, 100, 5), Failure);
    EXPECT_DOUBLE_EQ(picture->scaleWidth(), 100);
    EXPECT_DOUBLE_EQ(picture->scaleHeight(), 2);
}

TEST_F(PictureBoxTest, CirclesStayRoundWithTheRadiusMeasuredAcross) {
    // 2 pixels per unit across, 1 down: a radius of 10 is 20 pixels both ways.
    struct Case {
        const char* what;
        double aspect;
        int halfWidth, halfHeight;
    };
    const std::vector<Case> cases{
        {"circle", 1.0, 20, 20},
        {"flat ellipse, the radius its half-width", 1.0 / 5, 20, 4},
        {"tall ellipse, the radius its half-height", 2.0, 10, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        // 100 units across 200 pixels and 100 down across 100 pixels: 2 pixels per unit across, 1
        // down, with the centre (50, 50) landing on pixel (100, 50).
        picture->setScale(0, 0, 100, 100);
        // Aspect is height over width: 1/5 keeps the 20 pixel half-width and squashes the height
        // to 4, while 2 makes the radius the half-height of 20 and halves the width to 10.
        picture->circle(50, 50, 10, Qt::red, c.aspect);
        const QRect ink = inkBounds(picture->image(), Qt::red);
        EXPECT_NEAR(ink.width() / 2.0, c.halfWidth, 1.0);
        EXPECT_NEAR(ink.height() / 2.0, c.halfHeight, 1.0);
        EXPECT_NEAR(ink.center().x(), 100, 1);
        EXPECT_NEAR(ink.center().y(), 50, 1);
    }
}

TEST_F(PictureBoxTest, ExclusiveOrInvertsTheBitsAndTwiceRestoresThePicture) {
    // 2 pixels per unit both ways, so the course line at y = 25 lies on pixel row 50 and the
    // label's corner (40, 20) lands on pixel (80, 40).
    picture->setScale(0, 0, 100, 50);
    picture->setDrawWidth(2);
    picture->line(0, 25, 100, 25, Qt::blue); // a course line for the labels to cross
    const QImage before = picture->image();

    picture->setDrawMode(DrawMode::Xor);
    picture->setForeColor(paletteColor(1));
    // Text, a line and a filled circle together, so the restore check covers each kind of figure
    // drawn in exclusive-or.
    const auto label = [&] {
        picture->setCurrent(40, 20);
        picture->print("ABC 113.1");
        picture->line(50, 25, 60, 10, paletteColor(15));
        picture->setFillStyle(FillStyle::Solid);
        picture->setFillColor(paletteColor(3));
        picture->circle(20, 25, 3);
    };
    label();
    const QImage once = picture->image();
    const QRect text(80, 40, 40, 10); // right of and below the label's corner (40, 20)
    EXPECT_NE(once.copy(text), before.copy(text));
    // A white tick over the light-yellow background turns it into 0x00003F: inverted bits.
    const QPoint onTick(2 * 55, static_cast<int>(17.5 * 2));
    // Only the low 24 bits are compared, so alpha is ignored; on that pixel the result must be the
    // background with every colour bit flipped.
    EXPECT_EQ(once.pixel(onTick) & 0xFFFFFFu, (before.pixel(onTick) ^ 0xFFFFFFu) & 0xFFFFFFu);

    label();
    // Exclusive-or applied twice with the same pen gives back each original bit, so the second
    // label must leave the image identical to before.
    EXPECT_EQ(picture->image(), before);
}

TEST_F(PictureBoxTest, ClearingErasesTheDrawingButKeepsPenStateAndChildControls) {
    auto* child = new QLabel("N", picture);
    // A scale running upwards: x from 10 to 110, y from 100 at the top to 0 at the bottom.
    picture->setScale(10, 100, 110, 0);
    picture->setForeColor(Qt::red);
    picture->setFillColor(paletteColor(6));
    picture->setFillStyle(FillStyle::Cross);
    picture->setDrawWidth(3);
    picture->setLineStyle(LineStyle::Dot);
    picture->setDrawMode(DrawMode::Xor);
    picture->line(10, 100, 110, 0);

    // Clearing must erase the pixels but leave every pen setting as it was, and it puts the
    // current point at the scale's top-left corner (10, 100) even though the line left it at (110,
    // 0).
    picture->cls();
    EXPECT_EQ(countColor(picture->image(), kBack, picture->image().rect()), kWidth * kHeight);
    EXPECT_EQ(picture->foreColor(), QColor(Qt::red));
    EXPECT_EQ(picture->fillColor(), paletteColor(6));
    EXPECT_EQ(picture->fillStyle(), FillStyle::Cross);
    EXPECT_EQ(picture->drawWidth(), 3);
    EXPECT_EQ(picture->lineStyle(), LineStyle::Dot);
    EXPECT_EQ(picture->drawMode(), DrawMode::Xor);
    EXPECT_DOUBLE_EQ(picture->currentX(), 10);
    EXPECT_DOUBLE_EQ(picture->currentY(), 100);
    EXPECT_EQ(child->parent(), picture);

    // The next symbol takes the fill colour the last one left.
    picture->setDrawMode(DrawMode::Copy);
    picture->setFillStyle(FillStyle::Solid);
    picture->circle(60, 50, 10, Qt::black);
    // A radius of 10 units is about 20 pixels, well over 100 filled pixels, so this proves the
    // fill colour set before cls is still in force.
    EXPECT_GT(countColor(picture->image(), paletteColor(6), picture->image().rect()), 100);
}

TEST_F(PictureBoxTest, ClearingShowsTheBackgroundPicture) {
    QImage backdrop(kWidth, kHeight, QImage::Format_RGB32);
    backdrop.fill(Qt::darkGreen);
    // The picture given here becomes what clearing restores, in place of the plain back colour.
    picture->setPicture(backdrop);
    // In twips, corner to corner, so the line crosses every row of the picture before cls wipes
    // it.
    picture->line(0, 0, 3000, 1500, Qt::white);
    picture->cls();
    EXPECT_EQ(picture->image(), backdrop);
}

TEST_F(PictureBoxTest, FillsByStyleAndBoxesFilledInTheirLineColour) {
    struct Case {
        const char* what;
        FillStyle style;
        bool filledBox;
        int minFill, maxFill; // fill-coloured pixels inside a 20 x 20 box
    };
    const std::vector<Case> cases{
        {"transparent", FillStyle::Transparent, false, 0, 0},
        {"solid", FillStyle::Solid, false, 19 * 19, 19 * 19},
        {"cross-hatched: lines with gaps", FillStyle::Cross, false, 60, 250},
        {"filled box ignores the fill colour", FillStyle::Solid, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        // One unit per pixel, so the box outline lies on pixels 10 and 30 and its inside is the 19
        // by 19 square from 11 to 29.
        picture->setScale(0, 0, kWidth, kHeight);
        picture->setFillColor(Qt::green);
        picture->setFillStyle(c.style);
        picture->box(10, 10, 30, 30, Qt::blue, c.filledBox);
        const QRect inside(11, 11, 19, 19);
        const int fill = countColor(picture->image(), Qt::green, inside);
        EXPECT_GE(fill, c.minFill);
        EXPECT_LE(fill, c.maxFill);
        // A filled box paints its inside in the line colour, blue here, and the fill colour set
        // before must not show at all.
        if (c.filledBox) { EXPECT_EQ(countColor(picture->image(), Qt::blue, inside), 19 * 19); }
    }
}

TEST_F(PictureBoxTest, DashesAndDotsOnlyWithAPenOnePixelWide) {
    struct Case {
        LineStyle style;
        int width;
        bool gaps;
    };
    const std::vector<Case> cases{
        {LineStyle::Solid, 1, false}, {LineStyle::Dash, 1, true},  {LineStyle::Dot, 1, true},
        {LineStyle::Dash, 2, false},  {LineStyle::Dot, 20, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "style " << int(c.style) << " width " << c.width);
        SetUp();
        // One pixel per unit; the checked row runs from 30 to 169, away from the line's ends, so
        // any missing pixel there means the line has gaps.
        picture->setScale(0, 0, kWidth, kHeight);
        picture->setLineStyle(c.style);
        picture->setDrawWidth(c.width);
        picture->line(20, 50, 180, 50, Qt::black);
        // Fewer than 140 black pixels in those 140 columns means gaps; wider pens must draw solid
        // even though a dash or dot style is set.
        EXPECT_EQ(countColor(picture->image(), Qt::black, QRect(30, 50, 140, 1)) < 140, c.gaps);
        // The record keeps the style that was asked for, even when the wide pen drew the line
        // solid.
        EXPECT_EQ(picture->calls().back().style, c.style);
    }
}

TEST_F(PictureBoxTest, PrintsTextFromItsTopLeftCornerAndMovesToTheNextLine) {
    for (const bool upwards : {false, true}) {
        SCOPED_TRACE(upwards ? "y upwards" : "y downwards");
        SetUp();
        // 2 pixels per unit either way; upwards the top edge is y = 50.
        picture->setScale(0, upwards ? 50 : 0, 100, upwards ? 0 : 50);
        picture->setFontName("Small Fonts");
        picture->setFontSize(10);
        picture->setFontBold(true);
        picture->setForeColor(Qt::red);
        // Downwards, (30, 10) is 60 by 20 pixels in; upwards, y = 40 is 10 units below the top
        // edge at 50, which is also 20 pixels.
        picture->setCurrent(30, upwards ? 40 : 10); // pixel (60, 20) either way
        const double lineHeight = picture->textHeight("Tp");
        picture->print("Tp");

        const QRect ink = inkBounds(picture->image(), Qt::red);
        ASSERT_FALSE(ink.isEmpty());
        // The letters stand right of and below the point, upright (the T's bar on top).
        EXPECT_GE(ink.left(), 60);
        EXPECT_LE(ink.left(), 62);
        EXPECT_GE(ink.top(), 20);
        // lineHeight is in user units, and at 2 pixels per unit a line is 2 * lineHeight pixels
        // tall, so this bound is the upper half of the line.
        EXPECT_LE(ink.top(), 20 + lineHeight); // within the upper half of the line
        EXPECT_LE(ink.bottom(), 20 + lineHeight * 2);
        const auto row = [&](int y) {
            return countColor(picture->image(), Qt::red, QRect(ink.left(), y, ink.width(), 1));
        };
        EXPECT_GT(row(ink.top()), row(ink.bottom())); // the T's bar above the p's tail
        // textWidth is in user units; doubled it gives pixels, within 3 of the inked width.
        EXPECT_NEAR(picture->textWidth("Tp") * 2, ink.width(), 3);

        // Printing ends the line: x goes back to the scale's left edge, 0, and y moves one line
        // down, which means subtracting when y runs upwards.
        EXPECT_DOUBLE_EQ(picture->currentX(), 0);
        EXPECT_NEAR(picture->currentY(), upwards ? 40 - lineHeight : 10 + lineHeight, 1e-9);
        EXPECT_GT(lineHeight, 0);
    }
}

// Printing one text at many points in one go must look and record exactly as printing
// it at each point in turn, in either pen mode.
TEST_F(PictureBoxTest, PrintingAtEachOfManyPointsMatchesPrintingOneByOne) {
    // Includes a point off the left edge and a repeated point; in exclusive-or the repeat cancels
    // the earlier print, and both pictures must do so alike.
    const std::vector<QPointF> points{{10, 40}, {30.25, 12.5}, {99, 1}, {-5, 20}, {50, 25}, {50, 25}};
    for (const DrawMode mode : {DrawMode::Copy, DrawMode::Xor}) {
        SCOPED_TRACE(mode == DrawMode::Xor ? "xor" : "copy");
        auto prepare = [&](PictureBox& p) {
            p.setBackColor(kBack);
            p.setScale(0, 50, 100, 0);
            p.setFontName("MS Sans Serif");
            p.setFontSize(9.6);
            p.setForeColor(Qt::blue);
            p.setDrawMode(mode);
        };
        // Two separate pictures with the same settings, so the only difference between them is how
        // the points were printed.
        PictureBox oneByOne(window_.get(), "Picture2", 0, 0, kWidth * 15, kHeight * 15);
        PictureBox together(window_.get(), "Picture3", 0, 0, kWidth * 15, kHeight * 15);
        prepare(oneByOne);
        prepare(together);
        for (const QPointF& point : points) {
            oneByOne.setCurrent(point.x(), point.y());
            oneByOne.print("W.");
        }
        together.printAtEach(points, "W.");
        EXPECT_EQ(together.image(), oneByOne.image());
        // Something was drawn: blue, or in exclusive-or blue's bits flipped in the light yellow.
        EXPECT_NE(inkBounds(together.image(), mode == DrawMode::Copy ? QColor(Qt::blue) : QColor(255, 255, 63)),
                  QRect());
        ASSERT_EQ(together.calls().size(), oneByOne.calls().size());
        // Each point must yield its own Print record at that point, in order, exactly as the
        // separate prints did.
        for (size_t i = 0; i < points.size(); ++i) {
            EXPECT_EQ(together.calls()[i].x1, oneByOne.calls()[i].x1);
            EXPECT_EQ(together.calls()[i].y1, oneByOne.calls()[i].y1);
            EXPECT_EQ(together.calls()[i].text, "W.");
        }
        EXPECT_DOUBLE_EQ(together.currentX(), oneByOne.currentX());
        EXPECT_DOUBLE_EQ(together.currentY(), oneByOne.currentY());
    }
}

TEST_F(PictureBoxTest, PrintsNumbersWithALeadingBlankInPlaceOfThePlusSign) {
    const std::vector<std::pair<double, QString>> cases{
        {250, " 250"}, {-5, "-5"}, {0, " 0"}, {2.5, " 2.5"}, {-0.0, " 0"}};
    for (const auto& [value, text] : cases) {
        picture->printNumber(value);
        EXPECT_EQ(picture->calls().back().text, text) << value;
    }
}

TEST_F(PictureBoxTest, RecordsEachCallWithItsPenAndMovesTheCurrentPosition) {
    picture->setScale(0, 0, 100, 100);
    picture->setDrawWidth(2);
    picture->setForeColor(paletteColor(1));
    picture->setFontSize(7);

    picture->setCurrent(5, 5);
    // lineTo draws from the current point, (5, 5), and then moves the current point to its end.
    picture->lineTo(10, 20);
    EXPECT_EQ(std::tuple(picture->currentX(), picture->currentY()), std::tuple(10.0, 20.0));
    // After a box the current point is its second corner; after a circle it is the centre; after
    // pset it is the point set.
    picture->box(30, 40, 35, 45, paletteColor(1), true);
    EXPECT_EQ(std::tuple(picture->currentX(), picture->currentY()), std::tuple(35.0, 45.0));
    picture->setFillStyle(FillStyle::Solid);
    picture->setFillColor(paletteColor(12));
    picture->circle(60, 70, 0.25);
    EXPECT_EQ(std::tuple(picture->currentX(), picture->currentY()), std::tuple(60.0, 70.0));
    picture->pset(80, 90, Qt::red);
    EXPECT_EQ(std::tuple(picture->currentX(), picture->currentY()), std::tuple(80.0, 90.0));
    picture->setDrawMode(DrawMode::Xor);
    // Printed at the current point left by pset, and recorded with the exclusive-or pen and font
    // size in force.
    picture->print("VOR");

    const auto& calls = picture->calls();
    // Scale, pen, fill and font setters and setCurrent are not recorded: only the five drawing
    // calls appear.
    ASSERT_EQ(calls.size(), 5u);
    using K = DrawCall::Kind;
    EXPECT_EQ(calls[0].kind, K::Line);
    EXPECT_EQ(std::tie(calls[0].x1, calls[0].y1, calls[0].x2, calls[0].y2), std::tuple(5.0, 5.0, 10.0, 20.0));
    EXPECT_EQ(calls[0].color, paletteColor(1));
    EXPECT_EQ(calls[0].width, 2);
    EXPECT_EQ(calls[1].kind, K::Box);
    EXPECT_TRUE(calls[1].filled);
    EXPECT_EQ(calls[2].kind, K::Circle);
    // The radius is kept in user units as given, not turned into pixels.
    EXPECT_EQ(std::tie(calls[2].x1, calls[2].y1, calls[2].radius), std::tuple(60.0, 70.0, 0.25));
    EXPECT_EQ(calls[2].fillStyle, FillStyle::Solid);
    EXPECT_EQ(calls[2].fillColor, paletteColor(12));
    EXPECT_EQ(calls[3].kind, K::PSet);
    EXPECT_EQ(calls[3].color, QColor(Qt::red));
    EXPECT_EQ(calls[4].kind, K::Print);
    EXPECT_EQ(calls[4].text, "VOR");
    EXPECT_EQ(std::tie(calls[4].x1, calls[4].y1), std::tuple(80.0, 90.0));
    EXPECT_TRUE(calls[4].xorPen);
    EXPECT_DOUBLE_EQ(calls[4].fontSize, 7);

    // Clearing is itself recorded, while clearCalls empties the record without touching the image.
    picture->cls();
    EXPECT_EQ(picture->calls().back().kind, K::Cls);
    picture->clearCalls();
    EXPECT_TRUE(picture->calls().empty());
}

TEST_F(PictureBoxTest, BadFiguresFailBeforeDrawingAndFarOnesAreCutToThePicture) {
    picture->setScale(0, 0, 100, 100);
    const QImage blank = picture->image();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // NaN coordinates, a negative radius, an aspect of 0, a pen width of 0 and palette indices 16
    // and -1 must each throw Failure.
    EXPECT_THROW(picture->line(0, 0, nan, 10), Failure);
    EXPECT_THROW(picture->circle(50, 50, -1), Failure);
    EXPECT_THROW(picture->circle(50, 50, 1, {}, 0), Failure);
    EXPECT_THROW(picture->setDrawWidth(0), Failure);
    EXPECT_THROW(paletteColor(16), Failure);
    EXPECT_THROW(paletteColor(-1), Failure);
    // The failures must come before any drawing or recording, so neither the image nor the record
    // changes.
    EXPECT_EQ(picture->image(), blank);
    EXPECT_TRUE(picture->calls().empty());

    // A line whose ends lie a billion pixels away still crosses the picture.
    picture->line(-1e9, 50, 1e9, 50, Qt::black);
    // Every one of the 200 pixels on row 50 must be black, so the far ends are cut to the picture
    // rather than rejected or lost.
    EXPECT_EQ(countColor(picture->image(), Qt::black, QRect(0, 50, kWidth, 1)), kWidth);
    // A huge circle whose outline passes far away draws nothing and does not fail.
    picture->circle(1e9, 1e9, 10, Qt::red);
    EXPECT_EQ(countColor(picture->image(), Qt::red, picture->image().rect()), 0);
}

TEST_F(PictureBoxTest, ReportsMouseEventsInUserUnits) {
    // 64 units across 200 pixels and 28 units down 100, with latitude falling as pixel y grows.
    picture->setScale(-128, 50, -64, 22); // longitude across, latitude upwards
    std::vector<std::tuple<char, int, int, double, double>> seen;
    QObject::connect(picture, &PictureBox::mouseDown,
                     [&](int b, int s, double x, double y) { seen.emplace_back('d', b, s, x, y); });
    QObject::connect(picture, &PictureBox::mouseMove,
                     [&](int b, int s, double x, double y) { seen.emplace_back('m', b, s, x, y); });
    QObject::connect(picture, &PictureBox::mouseUp,
                     [&](int b, int s, double x, double y) { seen.emplace_back('u', b, s, x, y); });

    // Sends the event straight to the picture, so its handlers run at once and fill seen before
    // the checks.
    const auto send = [&](QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held,
                          Qt::KeyboardModifiers keys) {
        QMouseEvent event(type, at, picture->mapToGlobal(at), button, held, keys);
        QApplication::sendEvent(picture, &event);
    };
    send(QEvent::MouseMove, {0, 0}, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    send(QEvent::MouseButtonPress, {100, 50}, Qt::RightButton, Qt::RightButton, Qt::ShiftModifier);
    send(QEvent::MouseMove, {150, 25}, Qt::NoButton, Qt::RightButton, Qt::ControlModifier);
    send(QEvent::MouseButtonRelease, {200, 100}, Qt::RightButton, Qt::NoButton, Qt::AltModifier);

    ASSERT_EQ(seen.size(), 4u);
    const std::vector<std::tuple<char, int, int, double, double>> expected{
        {'m', 0, 0, -128, 50}, {'d', 2, 1, -96, 36}, {'m', 2, 2, -80, 43}, {'u', 2, 4, -64, 22}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(std::get<0>(seen[i]), std::get<0>(expected[i])) << i;
        EXPECT_EQ(std::get<1>(seen[i]), std::get<1>(expected[i])) << i;
        EXPECT_EQ(std::get<2>(seen[i]), std::get<2>(expected[i])) << i;
        EXPECT_NEAR(std::get<3>(seen[i]), std::get<3>(expected[i]), 1e-9) << i;
        EXPECT_NEAR(std::get<4>(seen[i]), std::get<4>(expected[i]), 1e-9) << i;
    }
}

TEST(PaletteTest, ReadsLayoutColoursWithBlueInTheHighByte) {
    // Read as blue, green, red from high to low byte: C0 blue, FF green, FF red gives the light
    // yellow (255, 255, 192).
    EXPECT_EQ(bgrColor(0x00C0FFFF), QColor(255, 255, 192));
    EXPECT_EQ(bgrColor(0x000000FF), QColor(255, 0, 0));
}

} // namespace
} // namespace trelkin::testing
