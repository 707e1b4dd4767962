/*
 * Widget subclasses and factory functions for the forms. Each make function creates a Qt widget
 * under its parent, gives it an object name, places it at a twip rectangle through placed and
 * returns it. ImageBox holds either an image or a deferred painter, which is run at the widget's
 * size on the first paint or picture() call. The remaining helpers copy list lines in and out and
 * set palette colours and fonts.
 */
#include "platform/Controls.h"

#include "platform/Fonts.h"
#include "platform/QtText.h"
#include "platform/Twips.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <utility>

namespace trelkin {

// The base handler still runs after clicked is emitted.
void ClickLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit clicked();
    QLabel::mousePressEvent(event);
}

ImageBox::ImageBox(QWidget* parent) : QLabel(parent) {}

// Dropping the pending painter keeps a later paint from replacing this image.
void ImageBox::setPicture(const QImage& image) {
    pending_ = nullptr;
    picture_ = image;
    refresh();
}

// The shown picture is cleared at once. The painter runs later at the box's size at that time, so
// a box resized before its first paint gets a picture that fits.
void ImageBox::setPictureWhenNeeded(std::function<QImage(QSize)> paint) {
    picture_ = QImage();
    refresh();
    pending_ = std::move(paint);
}

QImage ImageBox::picture() const {
    paintPending();
    return picture_;
}

// std::exchange clears pending_ before the call, so each painter runs at most once. The
// out-of-date mark makes the next paintEvent rebuild the pixmap when picture() triggered the
// painting outside a paint.
void ImageBox::paintPending() const {
    if (!pending_) return;
    picture_ = std::exchange(pending_, nullptr)(size());
    shownOutOfDate_ = true;
}

void ImageBox::paintEvent(QPaintEvent* event) {
    paintPending();
    if (shownOutOfDate_) refresh();
    QLabel::paintEvent(event);
}

void ImageBox::setStretch(bool stretch) {
    stretch_ = stretch;
    refresh();
}

// A null picture clears the label. With stretch on, the pixmap is scaled to the box, ignoring the
// aspect ratio. An empty size leaves it unscaled.
void ImageBox::refresh() {
    shownOutOfDate_ = false;
    if (picture_.isNull()) {
        clear();
        return;
    }
    QPixmap pixmap = QPixmap::fromImage(picture_);
    if (stretch_ && !size().isEmpty()) pixmap = pixmap.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    setPixmap(pixmap);
}

void ImageBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit clicked();
    QLabel::mousePressEvent(event);
}

// When the keyboard moves the current row, itemClicked is emitted, so arrow keys choose an item
// just as a click does. A key that leaves the row unchanged emits nothing.
void ListBox::keyPressEvent(QKeyEvent* event) {
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    QListWidgetItem* chosen = currentItem();
    if (chosen && currentRow() != before) emit itemClicked(chosen);
}

// The widget covers the line's bounding box plus width/2 + 1 on each side. For example, a width of
// 3 gives a margin of 2. It ignores the mouse, so a rule drawn over controls never blocks their
// clicks.
LineControl::LineControl(QWidget* parent, int x1, int y1, int x2, int y2, QColor color, int width, Qt::PenStyle style)
    : QWidget(parent), color_(color), width_(width), style_(style) {
    const QPoint a(px(x1), px(y1)), b(px(x2), px(y2));
    const int margin = width / 2 + 1;
    const QRect box = QRect(a, b).normalized().adjusted(-margin, -margin, margin, margin);
    setGeometry(box);
    from_ = a - box.topLeft();
    to_ = b - box.topLeft();
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The pen style applies only to one-pixel lines. Wider lines are always drawn solid.
    painter.setPen(QPen(color_, width_, width_ == 1 ? style_ : Qt::SolidLine));
    painter.drawLine(from_, to_);
}

namespace {
// Gives a widget its object name and converts its twip position and size with twipsRect.
template <class W>
W* placed(W* widget, const QString& name, int left, int top, int width, int height) {
    widget->setObjectName(name);
    widget->setGeometry(twipsRect(left, top, width, height));
    return widget;
}
} // namespace

// Labels wrap and align to the top left, matching multi-line captions.
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, int left, int top, int width, int height) {
    auto* label = placed(new QLabel(text, parent), name, left, top, width, height);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

ClickLabel* makeClickLabel(QWidget* parent, const QString& name, const QString& text, int left, int top, int width,
                           int height) {
    auto* label = placed(new ClickLabel(text, parent), name, left, top, width, height);
    label->setWordWrap(true);
    return label;
}

QLineEdit* makeTextBox(QWidget* parent, const QString& name, const QString& text, int left, int top, int width,
                       int height) {
    auto* box = placed(new QLineEdit(text, parent), name, left, top, width, height);
    // A text the program puts into a box is shown from its start, as a pilot reads it:
    // a long number in a narrow box shows its first digits, not its last. Setting the
    // text clears the box's modified mark; typing sets it, so the user's cursor stays.
    box->setCursorPosition(0);
    QObject::connect(box, &QLineEdit::textChanged, box, [box] {
        if (!box->isModified()) box->setCursorPosition(0);
    });
    return box;
}

QPlainTextEdit* makeMultiLineBox(QWidget* parent, const QString& name, int left, int top, int width, int height) {
    return placed(new QPlainTextEdit(parent), name, left, top, width, height);
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                        int height) {
    auto* button = placed(new QPushButton(caption, parent), name, left, top, width, height);
    // The button does not become the auto-default button, the one that Enter presses in a dialog.
    button->setAutoDefault(false);
    return button;
}

QRadioButton* makeOption(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                         int height) {
    return placed(new QRadioButton(caption, parent), name, left, top, width, height);
}

QCheckBox* makeCheck(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                     int height) {
    return placed(new QCheckBox(caption, parent), name, left, top, width, height);
}

QGroupBox* makeFrame(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                     int height) {
    return placed(new QGroupBox(caption, parent), name, left, top, width, height);
}

QListWidget* makeListBox(QWidget* parent, const QString& name, int left, int top, int width, int height) {
    // Building a ListBox gives every list box here the keyboard choosing behaviour, even though
    // the return type is QListWidget.
    return placed(new ListBox(parent), name, left, top, width, height);
}

ImageBox* makeImage(QWidget* parent, const QString& name, const QImage& picture, int left, int top, int width,
                    int height) {
    auto* image = placed(new ImageBox(parent), name, left, top, width, height);
    image->setPicture(picture);
    return image;
}

// Returns the rows' texts in order. An empty list gives an empty vector.
std::vector<std::string> listLines(const QListWidget* list) {
    std::vector<std::string> lines;
    lines.reserve(static_cast<size_t>(list->count()));
    for (int row = 0; row < list->count(); ++row) lines.push_back(stdtext(list->item(row)->text()));
    return lines;
}

void addLines(QListWidget* list, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) list->addItem(qtext(line));
}

std::string stdtext(const QLineEdit* box) { return stdtext(box->text()); }

// Setting all three text roles lets the same call colour a label, a text box or a button.
void setTextColor(QWidget* widget, const QColor& color) {
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, color);
    p.setColor(QPalette::Text, color);
    p.setColor(QPalette::ButtonText, color);
    widget->setPalette(p);
}

void setBackColor(QWidget* widget, const QColor& color) {
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, color);
    p.setColor(QPalette::Base, color);
    widget->setPalette(p);
    // Without autofill the Window colour is not painted behind the widget.
    widget->setAutoFillBackground(true);
}

void setTransparent(QWidget* widget) {
    widget->setAutoFillBackground(false);
    widget->setAttribute(Qt::WA_TranslucentBackground);
}

void setLettering(QWidget* widget, const QString& family, double pointSize, LetterWeight weight, LetterSlant slant) {
    // The family goes through installedFamily before the size and the style are applied.
    QFont font(installedFamily(family));
    font.setPointSizeF(pointSize);
    font.setBold(weight == LetterWeight::Bold);
    font.setItalic(slant == LetterSlant::Italic);
    widget->setFont(font);
}

} // namespace trelkin
