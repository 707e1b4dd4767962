/*
 * PictureBox keeps its drawing in an off-screen RGB32 image and paints the widget by copying that
 * image. Each drawing method maps user coordinates through the current scale to device pixels and
 * records a DrawCall holding the pen state of that moment. It draws into the image only when the
 * figure lies near it, moves the shared current position, and schedules a repaint. Clearing, a new
 * back colour or a new picture refill the image with the background and picture, erasing what was
 * drawn. Mouse events map pixels back to user coordinates and are emitted with button and shift
 * codes.
 */
#include "platform/PictureBox.h"

#include "platform/Fonts.h"

#include "common/Failure.h"
#include "common/NumberText.h"
#include "platform/Twips.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QStaticText>

#include <algorithm>
#include <cmath>

namespace trelkin {

namespace {

// Device coordinates are computed in double and handed to the painter only when they lie
// near the picture. A scale chosen by the user (a track width of 0.001, say) can put a
// point millions of pixels away, far past what the rasteriser takes: lines and boxes are
// cut to the picture's neighbourhood first, and a circle that large fails as an overflow.
constexpr double kDeviceLimit = 1.0e6;
// Far more calls than any drawing makes between two clears; beyond it the oldest go,
// so a long session does not grow the record without end.
constexpr std::size_t kMaxCalls = 200000;

// Cuts the segment a-b to `area` (Liang-Barsky). False when nothing of it is inside.
bool clipLine(QPointF& a, QPointF& b, const QRectF& area) {
    // p and q hold, per edge (left, right, top, bottom), the direction and distance of a against
    // that edge; t0 gathers the latest entry and t1 the earliest exit. For a=(-10,5), b=(10,5) and
    // left 0, edge 0 gives t=-10/-20=0.5, so a becomes (0,5).
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    double t0 = 0.0, t1 = 1.0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - area.left(), area.right() - a.x(), a.y() - area.top(), area.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        // A segment parallel to this edge is either wholly outside it (q below 0) or places no
        // limit on t.
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0) {
            if (t > t1) return false;
            if (t > t0) t0 = t;
        } else {
            if (t < t0) return false;
            if (t < t1) t1 = t;
        }
    }
    // a is overwritten first, so b is computed from a copy of the original start.
    const QPointF from = a;
    a = QPointF(from.x() + t0 * dx, from.y() + t0 * dy);
    b = QPointF(from.x() + t1 * dx, from.y() + t1 * dy);
    return true;
}

// Only one-pixel pens are dashed or dotted; any wider pen draws solid.
Qt::PenStyle penStyle(LineStyle style, int width) {
    if (width != 1) return Qt::SolidLine;
    switch (style) {
    case LineStyle::Dash: return Qt::DashLine;
    case LineStyle::Dot: return Qt::DotLine;
    case LineStyle::Solid: break;
    }
    return Qt::SolidLine;
}

// Transparent, the fallthrough, gives no brush, so a shape is outlined only.
QBrush fillBrush(FillStyle style, const QColor& color) {
    switch (style) {
    case FillStyle::Solid: return QBrush(color);
    case FillStyle::Cross: return QBrush(color, Qt::CrossPattern);
    case FillStyle::Transparent: break;
    }
    return Qt::NoBrush;
}

} // namespace

// Position and size arrive in twips and are turned into a pixel rectangle.
PictureBox::PictureBox(QWidget* parent, const QString& name, int left, int top, int width, int height)
    : QWidget(parent) {
    setObjectName(name);
    setGeometry(twipsRect(left, top, width, height));
    setMouseTracking(true); // the read-outs follow the pointer with no button pressed
    // paintEvent covers the widget with the image, so Qt need not erase it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    backColor_ = palette().color(QPalette::Window);
    // At least one pixel each way, so the default scale never has a zero width or height to divide
    // by.
    image_ = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    paintBackground();
}

// With no user scale, the unit is the twip and the scale spans the image's pixels times
// kTwipsPerPixel.
double PictureBox::scaleWidth() const { return userScale_ ? userWidth_ : double(image_.width()) * kTwipsPerPixel; }

double PictureBox::scaleHeight() const { return userScale_ ? userHeight_ : double(image_.height()) * kTwipsPerPixel; }

// Negative when the scale runs backwards: setScale(0, 10, 10, 0) gives a height of -10, so y grows
// upwards.
double PictureBox::pixelsPerUnitX() const { return image_.width() / scaleWidth(); }
double PictureBox::pixelsPerUnitY() const { return image_.height() / scaleHeight(); }

// Both the position and the mapped result are checked, since an extreme scale can overflow a
// finite position to infinity.
QPointF PictureBox::toDevice(double x, double y) const {
    require(std::isfinite(x) && std::isfinite(y), "drawing at an undefined position");
    const QPointF p((x - scaleLeft_) * pixelsPerUnitX(), (y - scaleTop_) * pixelsPerUnitY());
    require(std::isfinite(p.x()) && std::isfinite(p.y()), "overflow");
    return p;
}

// The inverse of toDevice, with no checks; used for mouse positions and for keeping the current
// position.
QPointF PictureBox::toUser(QPointF device) const {
    return QPointF(scaleLeft_ + device.x() / pixelsPerUnitX(), scaleTop_ + device.y() / pixelsPerUnitY());
}

// Equal corners are refused because a zero width or height would make pixels per unit divide by
// zero.
void PictureBox::setScale(double x1, double y1, double x2, double y2) {
    require(std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2),
            "scale with an undefined corner");
    require(x2 != x1 && y2 != y1, "scale without width or height");
    // The current position is taken in pixels under the old scale and mapped back under the new
    // one, so it stays on the same pixel.
    const QPointF current = toDevice(currentX_, currentY_);
    userScale_ = true;
    scaleLeft_ = x1;
    scaleTop_ = y1;
    userWidth_ = x2 - x1;
    userHeight_ = y2 - y1;
    const QPointF kept = toUser(current);
    currentX_ = kept.x();
    currentY_ = kept.y();
}

void PictureBox::setCurrent(double x, double y) {
    require(std::isfinite(x) && std::isfinite(y), "drawing at an undefined position");
    currentX_ = x;
    currentY_ = y;
}

void PictureBox::setDrawWidth(int pixels) {
    require(pixels >= 1, "pen width below 1");
    drawWidth_ = pixels;
}

// The image is refilled, so everything drawn so far is lost.
void PictureBox::setBackColor(const QColor& color) {
    backColor_ = color;
    paintBackground();
    update();
}

// Also refills the image, losing drawings; the picture lies at the top-left corner over the back
// colour.
void PictureBox::setPicture(const QImage& picture) {
    picture_ = picture;
    paintBackground();
    update();
}

void PictureBox::setFontName(const QString& family) {
    QFont f = font();
    f.setFamily(installedFamily(family));
    setFont(f);
}

void PictureBox::setFontSize(double points) {
    require(std::isfinite(points) && points > 0.0, "font size not above 0");
    QFont f = font();
    f.setPointSizeF(points);
    setFont(f);
}

void PictureBox::setFontBold(bool bold) {
    QFont f = font();
    f.setBold(bold);
    setFont(f);
}

// The widget's font is left smoothed; only drawing uses this copy.
QFont PictureBox::drawingFont() const {
    // Plain pixels, no smoothing: an exclusive-or label drawn twice must cancel exactly,
    // which blended edge pixels would not.
    QFont f = font();
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

// The picture is drawn unscaled at the origin; whatever it does not cover keeps the back colour.
void PictureBox::paintBackground() {
    image_.fill(backColor_);
    if (!picture_.isNull()) {
        QPainter painter(&image_);
        painter.drawImage(0, 0, picture_);
    }
}

// Each record carries the colour, fill, width, style and pen mode in force when the call was made.
DrawCall PictureBox::callWithPen(DrawCall::Kind kind, const QColor& color) const {
    DrawCall call;
    call.kind = kind;
    call.color = color;
    call.fillStyle = fillStyle_;
    call.fillColor = fillColor_;
    call.width = drawWidth_;
    call.style = lineStyle_;
    call.xorPen = drawMode_ == DrawMode::Xor;
    return call;
}

// When full, the oldest half goes in one erase, so the cost of shifting is paid once per 100000
// calls, not on every call.
void PictureBox::record(DrawCall call) {
    if (calls_.size() >= kMaxCalls) calls_.erase(calls_.begin(), calls_.begin() + kMaxCalls / 2);
    calls_.push_back(std::move(call));
}

namespace {

// A painter on the drawing with the picture's pen mode: no smoothing (the drawings are
// pixel figures, and exclusive-or needs every pixel either fully drawn or untouched).
class Pen {
public:
    Pen(QImage& image, DrawMode mode) : painter_(&image) {
        painter_.setRenderHint(QPainter::Antialiasing, false);
        painter_.setRenderHint(QPainter::TextAntialiasing, false);
        // Bitwise exclusive-or of the colour values; the alpha-based Xor composition
        // would not invert anything on an opaque picture.
        if (mode == DrawMode::Xor) painter_.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    }
    QPainter& operator*() { return painter_; }
    QPainter* operator->() { return &painter_; }

private:
    QPainter painter_;
};

// Every line, box and circle pen uses round caps and joins.
QPen linePen(const QColor& color, int width, LineStyle style) {
    // Wide pens have round ends, as the original's wide lines do.
    return QPen(color, width, penStyle(style, width), Qt::RoundCap, Qt::RoundJoin);
}

} // namespace

// Both ends are mapped before anything is recorded, so an undefined or overflowing position throws
// and leaves no record.
void PictureBox::line(double x1, double y1, double x2, double y2, std::optional<QColor> color) {
    QPointF a = toDevice(x1, y1), b = toDevice(x2, y2);
    const QColor c = color.value_or(foreColor_);
    DrawCall call = callWithPen(DrawCall::Kind::Line, c);
    call.x1 = x1;
    call.y1 = y1;
    call.x2 = x2;
    call.y2 = y2;
    // Recorded in user coordinates, even when nothing of the line lies in view.
    record(call);
    currentX_ = x2;
    currentY_ = y2;
    // The clip area reaches past the picture by the pen width plus two, so a wide pen's round end
    // just outside still paints its edge pixels.
    const double margin = drawWidth_ + 2;
    if (clipLine(a, b, QRectF(image_.rect()).adjusted(-margin, -margin, margin, margin))) {
        Pen pen(image_, drawMode_);
        pen->setPen(linePen(c, drawWidth_, lineStyle_));
        pen->drawLine(a, b);
    }
    update();
}

void PictureBox::lineTo(double x, double y, std::optional<QColor> color) { line(currentX_, currentY_, x, y, color); }

// Normalising lets the corners come in either order or on a reversed scale.
void PictureBox::box(double x1, double y1, double x2, double y2, std::optional<QColor> color, bool filled) {
    const QRectF corners = QRectF(toDevice(x1, y1), toDevice(x2, y2)).normalized();
    const QColor c = color.value_or(foreColor_);
    DrawCall call = callWithPen(DrawCall::Kind::Box, c);
    call.x1 = x1;
    call.y1 = y1;
    call.x2 = x2;
    call.y2 = y2;
    call.filled = filled;
    record(call);
    currentX_ = x2;
    currentY_ = y2;
    // Cut to just outside the picture: edges moved there are never seen.
    const QRectF area =
        QRectF(image_.rect()).adjusted(-(drawWidth_ + 2), -(drawWidth_ + 2), drawWidth_ + 2, drawWidth_ + 2);
    // Drawn only when the rectangle meets the enlarged picture; its sides are then clamped to that
    // area, where moved edges lie out of sight.
    if (corners.right() >= area.left() && corners.left() <= area.right() && corners.bottom() >= area.top() &&
        corners.top() <= area.bottom()) {
        const QRectF shown(QPointF(std::max(corners.left(), area.left()), std::max(corners.top(), area.top())),
                           QPointF(std::min(corners.right(), area.right()), std::min(corners.bottom(), area.bottom())));
        Pen pen(image_, drawMode_);
        pen->setPen(linePen(c, drawWidth_, lineStyle_));
        // A filled box uses its line colour as brush; otherwise the picture's fill style and fill
        // colour apply.
        pen->setBrush(filled ? QBrush(c) : fillBrush(fillStyle_, fillColor_));
        pen->drawRect(shown);
    }
    update();
}

void PictureBox::circle(double x, double y, double radius, std::optional<QColor> color, double aspect) {
    require(std::isfinite(radius) && radius >= 0.0, "circle radius below 0");
    require(std::isfinite(aspect) && aspect > 0.0, "circle aspect not above 0");
    const QPointF centre = toDevice(x, y);
    // The radius counts in units across. Drawn in pixels, not through a stretched
    // painter, so that a circle stays round when across and down units differ.
    const double r = std::abs(radius * pixelsPerUnitX());
    // An aspect of at most 1 squashes the height: radius 40 px at aspect 0.5 gives rx 40, ry 20;
    // at aspect 2 it gives rx 20, ry 40.
    const double rx = aspect <= 1.0 ? r : r / aspect;
    const double ry = aspect <= 1.0 ? r * aspect : r;
    const QRectF bounds(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry);
    const double margin = drawWidth_ + 2;
    // Only a circle near the picture is checked for overflow; a huge one wholly out of view is
    // recorded and skipped.
    const bool visible = bounds.adjusted(-margin, -margin, margin, margin).intersects(QRectF(image_.rect()));
    if (visible) {
        // The check comes before record, so a refused circle leaves no record.
        require(std::abs(bounds.left()) < kDeviceLimit && std::abs(bounds.right()) < kDeviceLimit &&
                    std::abs(bounds.top()) < kDeviceLimit && std::abs(bounds.bottom()) < kDeviceLimit,
                "overflow");
    }
    const QColor c = color.value_or(foreColor_);
    DrawCall call = callWithPen(DrawCall::Kind::Circle, c);
    call.x1 = x;
    call.y1 = y;
    call.radius = radius;
    call.aspect = aspect;
    record(call);
    currentX_ = x;
    currentY_ = y;
    if (visible) {
        Pen pen(image_, drawMode_);
        pen->setPen(linePen(c, drawWidth_, lineStyle_));
        pen->setBrush(fillBrush(fillStyle_, fillColor_));
        pen->drawEllipse(centre, rx, ry);
    }
    update();
}

// The pen's round cap makes a point wider than one pixel a disc.
void PictureBox::pset(double x, double y, std::optional<QColor> color) {
    const QPointF p = toDevice(x, y);
    const QColor c = color.value_or(foreColor_);
    DrawCall call = callWithPen(DrawCall::Kind::PSet, c);
    call.x1 = x;
    call.y1 = y;
    record(call);
    currentX_ = x;
    currentY_ = y;
    const double margin = drawWidth_ + 2;
    if (QRectF(image_.rect()).adjusted(-margin, -margin, margin, margin).contains(p)) {
        Pen pen(image_, drawMode_);
        pen->setPen(QPen(c, drawWidth_, Qt::SolidLine, Qt::RoundCap));
        pen->drawPoint(p);
    }
    update();
}

// Text starts at the current position, its top-left corner, and the font size is kept with the
// record.
void PictureBox::print(const QString& text) {
    const QPointF topLeft = toDevice(currentX_, currentY_);
    const QFont f = drawingFont();
    const QFontMetricsF metrics(f, &image_);
    DrawCall call = callWithPen(DrawCall::Kind::Print, foreColor_);
    call.x1 = currentX_;
    call.y1 = currentY_;
    call.text = text;
    call.fontSize = f.pointSizeF();
    record(call);
    // Text whose corner lies beyond the device limit is recorded but not drawn.
    if (!text.isEmpty() && std::abs(topLeft.x()) < kDeviceLimit && std::abs(topLeft.y()) < kDeviceLimit) {
        Pen pen(image_, drawMode_);
        pen->setFont(f);
        pen->setPen(foreColor_);
        // Placed by hand at its top-left corner: text is never turned over, also on a
        // scale whose y runs upwards.
        pen->drawText(QPointF(topLeft.x(), topLeft.y() + metrics.ascent()), text);
    }
    // Next line: the left edge, one text line further down the screen.
    const QPointF next = toUser(QPointF(0.0, topLeft.y() + metrics.height()));
    currentX_ = scaleLeft_;
    currentY_ = next.y();
    update();
}

// An empty list does nothing at all: no record, no move of the current position.
void PictureBox::printAtEach(const std::vector<QPointF>& points, const QString& text) {
    if (points.empty()) return;
    const QFont f = drawingFont();
    const QFontMetricsF metrics(f, &image_);
    std::vector<QPointF> topLefts;
    topLefts.reserve(points.size());
    // Every position is mapped before anything is recorded, so one bad point throws and leaves no
    // record.
    for (const QPointF& point : points) topLefts.push_back(toDevice(point.x(), point.y())); // all checked first
    DrawCall call = callWithPen(DrawCall::Kind::Print, foreColor_);
    call.text = text;
    call.fontSize = f.pointSizeF();
    for (const QPointF& point : points) {
        call.x1 = point.x();
        call.y1 = point.y();
        // One record per point, each with the same text and pen state.
        record(call);
    }
    if (!text.isEmpty()) {
        Pen pen(image_, drawMode_);
        pen->setFont(f);
        pen->setPen(foreColor_);
        // The text is laid out once and reused at each point.
        QStaticText laidOut(text);
        laidOut.setTextFormat(Qt::PlainText);
        laidOut.prepare(QTransform(), f);
        // A static text is placed by its top-left corner, as the picture places text.
        for (const QPointF& topLeft : topLefts)
            if (std::abs(topLeft.x()) < kDeviceLimit && std::abs(topLeft.y()) < kDeviceLimit)
                pen->drawStaticText(topLeft, laidOut);
    }
    // The current position ends one line below the last point's text, at the left edge.
    const QPointF next = toUser(QPointF(0.0, topLefts.back().y() + metrics.height()));
    currentX_ = scaleLeft_;
    currentY_ = next.y();
    update();
}

void PictureBox::printNumber(double value) { print(QString::fromStdString(formatNumberSigned(value))); }

// Width in user units; abs keeps it positive on a reversed scale.
double PictureBox::textWidth(const QString& text) const {
    return QFontMetricsF(drawingFont(), &image_).horizontalAdvance(text) / std::abs(pixelsPerUnitX());
}

// The text is ignored: the height is one line of the drawing font, in user units.
double PictureBox::textHeight(const QString&) const {
    return QFontMetricsF(drawingFont(), &image_).height() / std::abs(pixelsPerUnitY());
}

// Clearing returns the current position to the scale's top-left corner and records the back colour
// used.
void PictureBox::cls() {
    paintBackground();
    currentX_ = scaleLeft_;
    currentY_ = scaleTop_;
    record(callWithPen(DrawCall::Kind::Cls, backColor_));
    update();
}

// repaint paints at once, where update, used by the drawing methods, only schedules a paint.
void PictureBox::refreshNow() { repaint(); }

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
}

// A new image gets the background and picture, then the old drawing is copied to its top-left;
// shrinking crops, growing shows background at the new edges.
void PictureBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const QSize wanted = size().expandedTo(QSize(1, 1));
    // Same size: the image is kept, drawings intact.
    if (wanted == image_.size()) return;
    const QImage old = image_;
    image_ = QImage(wanted, QImage::Format_RGB32);
    paintBackground();
    QPainter painter(&image_);
    painter.drawImage(0, 0, old);
}

namespace {

// Press and release pass the one button that changed; move passes the set held, so left and right
// held give 3.
int buttonCode(Qt::MouseButtons buttons) {
    int code = 0;
    if (buttons & Qt::LeftButton) code |= 1;
    if (buttons & Qt::RightButton) code |= 2;
    if (buttons & Qt::MiddleButton) code |= 4;
    return code;
}

// Shift 1, Control 2, Alt 4, combined bitwise.
int shiftCode(Qt::KeyboardModifiers modifiers) {
    int code = 0;
    if (modifiers & Qt::ShiftModifier) code |= 1;
    if (modifiers & Qt::ControlModifier) code |= 2;
    if (modifiers & Qt::AltModifier) code |= 4;
    return code;
}

} // namespace

void PictureBox::mousePressEvent(QMouseEvent* event) {
    // Positions are reported in the current scale's units, so they follow the same scale the
    // drawing uses.
    const QPointF p = toUser(event->position());
    emit mouseDown(buttonCode(event->button()), shiftCode(event->modifiers()), p.x(), p.y());
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
    const QPointF p = toUser(event->position());
    emit mouseMove(buttonCode(event->buttons()), shiftCode(event->modifiers()), p.x(), p.y());
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    const QPointF p = toUser(event->position());
    emit mouseUp(buttonCode(event->button()), shiftCode(event->modifiers()), p.x(), p.y());
}

} // namespace trelkin
