#pragma once
// The controls that windows are built from, each created with its object name and its
// place in twips, so that window code reads like the layout it follows and tests find
// every control by name.
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <string>
#include <vector>

namespace trelkin {

// A label that reports clicks (the feature labels, list captions).
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// An image control: shows a picture, optionally stretched to its size, reports clicks.
class ImageBox : public QLabel {
    Q_OBJECT
public:
    explicit ImageBox(QWidget* parent = nullptr);
    void setPicture(const QImage& image);
    // Paints the picture (at the control's size) only when it is first needed: drawn on
    // screen or asked for. For a picture that starts out hidden, so that it costs nothing
    // until it is shown.
    void setPictureWhenNeeded(std::function<QImage(QSize)> paint);
    QImage picture() const;
    void setStretch(bool stretch);
signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();
    // Paints a picture left for later; the control shows it from its next paint on.
    void paintPending() const;
    mutable QImage picture_;
    mutable std::function<QImage(QSize)> pending_;
    mutable bool shownOutOfDate_ = false;
    bool stretch_ = true;
};

// A list box. A line chosen with the keyboard (arrow keys, Home, End, the page keys, a
// typed letter) is reported as a click on that line, as a line clicked with the mouse
// is, so every window's click handler serves both. A line chosen by code reports nothing.
class ListBox : public QListWidget {
    Q_OBJECT
public:
    using QListWidget::QListWidget;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// A line control: a straight line between two points of its container, in twips.
class LineControl : public QWidget {
    Q_OBJECT
public:
    LineControl(QWidget* parent, int x1, int y1, int x2, int y2, QColor color, int width = 1,
                Qt::PenStyle style = Qt::SolidLine);
    QColor color() const { return color_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint from_, to_;
    QColor color_;
    int width_;
    Qt::PenStyle style_;
};

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, int left, int top, int width, int height);
ClickLabel* makeClickLabel(QWidget* parent, const QString& name, const QString& text, int left, int top, int width,
                           int height);
// A text that the program puts into the box is shown from its start.
QLineEdit* makeTextBox(QWidget* parent, const QString& name, const QString& text, int left, int top, int width,
                       int height);
QPlainTextEdit* makeMultiLineBox(QWidget* parent, const QString& name, int left, int top, int width, int height);
QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                        int height);
QRadioButton* makeOption(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                         int height);
QCheckBox* makeCheck(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                     int height);
QGroupBox* makeFrame(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                     int height);
QListWidget* makeListBox(QWidget* parent, const QString& name, int left, int top, int width, int height);
ImageBox* makeImage(QWidget* parent, const QString& name, const QImage& picture, int left, int top, int width,
                    int height);

// The lines of a list box, top to bottom, and the other way: lines added at its end.
std::vector<std::string> listLines(const QListWidget* list);
void addLines(QListWidget* list, const std::vector<std::string>& lines);

// Colours and fonts set the way layouts state them.
void setTextColor(QWidget* widget, const QColor& color);
void setBackColor(QWidget* widget, const QColor& color); // opaque background
void setTransparent(QWidget* widget);
enum class LetterWeight { Normal, Bold };
enum class LetterSlant { Upright, Italic };
void setLettering(QWidget* widget, const QString& family, double pointSize, LetterWeight weight = LetterWeight::Normal,
                  LetterSlant slant = LetterSlant::Upright);

} // namespace trelkin
