#pragma once
// A picture box: a drawing surface with a user coordinate scale, a current position and
// a pen state that drawings set and later drawings inherit. Figures and text go into a
// persistent image, so the drawing survives the window being covered; child controls
// placed on the picture are ordinary child widgets painted over it, so clearing the
// drawing never removes them.
#include <QColor>
#include <QImage>
#include <QPointF>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

namespace trelkin {

enum class FillStyle { Solid, Transparent, Cross };
// Dashes and dots only take effect with a pen one pixel wide; wider pens draw solid.
enum class LineStyle { Solid, Dash, Dot };
// Exclusive-or inverts the bits under the figure: drawing the same figure twice restores
// what was there, which is what the plot labels rely on.
enum class DrawMode { Copy, Xor };

// One drawing call as the caller made it, in user units, for tests to read back.
struct DrawCall {
    enum class Kind { Cls, Line, Box, Circle, PSet, Print };
    Kind kind = Kind::Cls;
    double x1 = 0, y1 = 0;         // Line and Box: first corner; Circle, PSet, Print: the point
    double x2 = 0, y2 = 0;         // Line and Box: second corner
    double radius = 0, aspect = 1; // Circle
    QColor color;                  // line, outline or text colour
    FillStyle fillStyle = FillStyle::Transparent;
    QColor fillColor;
    bool filled = false; // Box drawn filled with its own line colour
    QString text;        // Print
    double fontSize = 0; // Print
    int width = 1;
    LineStyle style = LineStyle::Solid;
    bool xorPen = false;
};

class PictureBox : public QWidget {
    Q_OBJECT
public:
    // Placed in twips on `parent`; the object name is the control's name.
    PictureBox(QWidget* parent, const QString& name, int left, int top, int width, int height);

    // User scale: (x1, y1) is the top-left corner, (x2, y2) the bottom-right one. y runs
    // upwards when y2 < y1; across and down may have different units. Until a scale is
    // set the picture counts in twips from its top-left corner. A scale without width or
    // height throws Failure. The current position keeps its place on the screen.
    void setScale(double x1, double y1, double x2, double y2);
    double scaleLeft() const { return scaleLeft_; }
    double scaleTop() const { return scaleTop_; }
    double scaleWidth() const;
    double scaleHeight() const;

    double currentX() const { return currentX_; }
    double currentY() const { return currentY_; }
    void setCurrent(double x, double y);

    // Pen state. Every figure uses it; clearing keeps it.
    void setDrawWidth(int pixels); // 1 or more, else Failure
    int drawWidth() const { return drawWidth_; }
    void setForeColor(const QColor& color) { foreColor_ = color; }
    QColor foreColor() const { return foreColor_; }
    void setFillColor(const QColor& color) { fillColor_ = color; }
    QColor fillColor() const { return fillColor_; }
    void setFillStyle(FillStyle style) { fillStyle_ = style; }
    FillStyle fillStyle() const { return fillStyle_; }
    void setLineStyle(LineStyle style) { lineStyle_ = style; }
    LineStyle lineStyle() const { return lineStyle_; }
    void setDrawMode(DrawMode mode) { drawMode_ = mode; }
    DrawMode drawMode() const { return drawMode_; }

    // The background: a colour, and a picture drawn over it from the top-left corner.
    // Changing either erases the drawing, as clearing does.
    void setBackColor(const QColor& color);
    QColor backColor() const { return backColor_; }
    void setPicture(const QImage& picture);

    // Lettering of printed text.
    void setFontName(const QString& family);
    void setFontSize(double points);
    void setFontBold(bool bold);

    // Figures; a colour left out means the fore colour. Each moves the current position:
    // a line or box to its second corner, a circle or point to its centre.
    void line(double x1, double y1, double x2, double y2, std::optional<QColor> color = {});
    void lineTo(double x, double y, std::optional<QColor> color = {});
    // Outlined in the line colour and filled by the fill style and colour; with `filled`,
    // filled solid with the line colour instead.
    void box(double x1, double y1, double x2, double y2, std::optional<QColor> color = {}, bool filled = false);
    // The radius is in horizontal units. An aspect below 1 flattens the figure (the
    // radius is the half-width); above 1 it is taller (the radius is the half-height).
    void circle(double x, double y, double radius, std::optional<QColor> color = {}, double aspect = 1.0);
    void pset(double x, double y, std::optional<QColor> color = {});

    // Text with its top-left corner at the current position, in the fore colour; then
    // the current position moves to the left edge of the next line.
    void print(const QString& text);
    // The same text printed at each of many points (user units), as setCurrent() and
    // print() would for each, but laid out once and drawn through one painter: an outline
    // of thousands of dots is drawn in a few milliseconds. Each print is recorded.
    void printAtEach(const std::vector<QPointF>& points, const QString& text);
    // A number as the picture prints it: a leading blank in place of a plus sign.
    void printNumber(double value);
    double textWidth(const QString& text) const;  // user units, never negative
    double textHeight(const QString& text) const; // user units, never negative

    // Erases the drawing to the background; the pen state stays, the current position
    // goes to the top-left corner.
    void cls();

    // Shows the drawing now, while the handler that draws is still running.
    void refreshNow();

    QImage image() const { return image_; }
    const std::vector<DrawCall>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }

signals:
    // Buttons: 1 left, 2 right, 4 middle (or'ed while moving); shift: 1 shift, 2 ctrl,
    // 4 alt; the position in user units.
    void mouseDown(int button, int shift, double x, double y);
    void mouseMove(int button, int shift, double x, double y);
    void mouseUp(int button, int shift, double x, double y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPointF toDevice(double x, double y) const;
    QPointF toUser(QPointF device) const;
    double pixelsPerUnitX() const;
    double pixelsPerUnitY() const;
    QFont drawingFont() const;
    void paintBackground();
    void record(DrawCall call);
    DrawCall callWithPen(DrawCall::Kind kind, const QColor& color) const;

    QImage image_;
    QColor backColor_;
    QImage picture_;
    bool userScale_ = false;
    double scaleLeft_ = 0, scaleTop_ = 0, userWidth_ = 0, userHeight_ = 0;
    double currentX_ = 0, currentY_ = 0;
    int drawWidth_ = 1;
    QColor foreColor_ = Qt::black;
    QColor fillColor_ = Qt::black;
    FillStyle fillStyle_ = FillStyle::Transparent;
    LineStyle lineStyle_ = LineStyle::Solid;
    DrawMode drawMode_ = DrawMode::Copy;
    std::vector<DrawCall> calls_;
};

} // namespace trelkin
