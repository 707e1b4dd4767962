/*
 * Implements a table of text cells that the widget paints itself inside a scroll area. `cells_`
 * holds one string list per row, kept parallel to `heights_` (twips, or -1 to follow the font).
 * `widths_` and the two alignment vectors are kept per column. The first `fixedRows_` rows and
 * `fixedCols_` columns stay in place as headers. The scroll bars count body rows and columns
 * scrolled past rather than pixels, and `colLeft` and `rowTop` turn that count into positions,
 * giving -1 for a cell scrolled out of view. The selection is a normalized rectangle plus an
 * anchor cell, while `row_` and `col_` name the cell that `setText` writes. Setters that change
 * the size refresh the bars and repaint, and a bad index throws Failure.
 */
#include "platform/Grid.h"

#include "common/Failure.h"
#include "platform/Twips.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace trelkin {

namespace {
constexpr int kDefaultColTwips = 960;
constexpr int kTextMarginPixels = 3;

Qt::Alignment qtAlignment(GridAlign align) {
    switch (align) {
    case GridAlign::Right: return Qt::AlignRight | Qt::AlignVCenter;
    case GridAlign::Center: return Qt::AlignHCenter | Qt::AlignVCenter;
    case GridAlign::Left: break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}
} // namespace

Grid::Grid(QWidget* parent) : QAbstractScrollArea(parent) {
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setAutoFillBackground(true);
    // The grid starts with two rows and two empty columns.
    cells_.assign(2, QStringList(2));
    widths_.assign(2, kDefaultColTwips);
    // -1 marks a row whose height follows the font rather than a set value.
    heights_.assign(2, -1);
    bodyAlign_.assign(2, GridAlign::Left);
    fixedAlign_.assign(2, GridAlign::Left);
    updateScrollBars();
}

void Grid::checkRow(int row) const {
    if (row < 0 || row >= rows()) throw Failure("Invalid Row value");
}

void Grid::checkCol(int col) const {
    if (col < 0 || col >= cols()) throw Failure("Invalid Column value");
}

void Grid::setRows(int rows) {
    // At least one body row must remain below the fixed rows. New rows come with `cols()` empty
    // cells, and the current row is pulled back inside the grid.
    if (rows < fixedRows_ + 1) throw Failure("Invalid Row value");
    cells_.resize(index(rows), QStringList(cols()));
    heights_.resize(index(rows), -1);
    row_ = std::min(row_, rows - 1);
    clampSelection();
    updateScrollBars();
    viewport()->update();
}

void Grid::setCols(int cols) {
    if (cols < fixedCols_ + 1) throw Failure("Invalid Column value");
    // Every row is padded or trimmed so that each has exactly `cols` cells.
    for (QStringList& line : cells_) {
        while (line.size() < cols) line.append(QString());
        while (line.size() > cols) line.removeLast();
    }
    widths_.resize(index(cols), kDefaultColTwips);
    bodyAlign_.resize(index(cols), GridAlign::Left);
    fixedAlign_.resize(index(cols), GridAlign::Left);
    col_ = std::min(col_, cols - 1);
    clampSelection();
    updateScrollBars();
    viewport()->update();
}

void Grid::setFixedRows(int count) {
    // At most `rows() - 1` fixed rows are allowed, so one body row always remains. This is also
    // what keeps the `std::clamp` bounds in `clampSelection` in order.
    if (count < 0 || count > rows() - 1) throw Failure("Invalid FixedRows value");
    fixedRows_ = count;
    clampSelection();
    updateScrollBars();
    viewport()->update();
}

void Grid::setFixedCols(int count) {
    if (count < 0 || count > cols() - 1) throw Failure("Invalid FixedCols value");
    fixedCols_ = count;
    clampSelection();
    updateScrollBars();
    viewport()->update();
}

int Grid::colWidth(int col) const {
    checkCol(col);
    return widths_[index(col)];
}

void Grid::setColWidth(int col, int twips) {
    checkCol(col);
    if (twips < 0) throw Failure("Invalid ColWidth value");
    widths_[index(col)] = twips;
    updateScrollBars();
    viewport()->update();
}

int Grid::rowHeight(int row) const {
    checkRow(row);
    const int h = heights_[index(row)];
    // The result is always in twips: a default row gives its font-based pixel height times
    // `kTwipsPerPixel`.
    return h >= 0 ? h : defaultRowPixels() * kTwipsPerPixel;
}

void Grid::setRowHeight(int row, int twips) {
    checkRow(row);
    if (twips < 0) throw Failure("Invalid RowHeight value");
    heights_[index(row)] = twips;
    updateScrollBars();
    viewport()->update();
}

GridAlign Grid::colAlignment(int col) const {
    checkCol(col);
    return bodyAlign_[index(col)];
}

void Grid::setColAlignment(int col, GridAlign align) {
    checkCol(col);
    bodyAlign_[index(col)] = align;
    viewport()->update();
}

GridAlign Grid::fixedAlignment(int col) const {
    checkCol(col);
    return fixedAlign_[index(col)];
}

void Grid::setFixedAlignment(int col, GridAlign align) {
    checkCol(col);
    fixedAlign_[index(col)] = align;
    viewport()->update();
}

void Grid::setRow(int row) {
    checkRow(row);
    row_ = row;
}

void Grid::setCol(int col) {
    checkCol(col);
    col_ = col;
}

// Writes the current cell, which may be a fixed one; only `setSelection` and user input keep
// `row_` and `col_` out of the headers.
void Grid::setText(const QString& text) { setTextMatrix(row_, col_, text); }

QString Grid::textMatrix(int row, int col) const {
    checkRow(row);
    checkCol(col);
    return cells_[index(row)][col];
}

void Grid::setTextMatrix(int row, int col, const QString& text) {
    checkRow(row);
    checkCol(col);
    cells_[index(row)][col] = text;
    viewport()->update();
}

void Grid::setSelection(int startRow, int startCol, int endRow, int endCol) {
    checkRow(startRow);
    checkRow(endRow);
    checkCol(startCol);
    checkCol(endCol);
    // A selection may not reach into the headers. Its corners may come in any order, since
    // `selectFrom` orders them.
    if (std::min(startRow, endRow) < fixedRows_ || std::min(startCol, endCol) < fixedCols_)
        throw Failure("Invalid selection");
    selectFrom(startRow, startCol, endRow, endCol);
    // The start corner becomes both the anchor and the current cell.
    row_ = startRow;
    col_ = startCol;
    viewport()->update();
}

void Grid::addItem(const QString& item, int index) {
    // -1 appends. "a\tb\tc" in a two-column grid fills "a" and "b" and drops "c"; missing parts
    // stay empty.
    if (index == -1) index = rows();
    if (index < fixedRows_ || index > rows()) throw Failure("Invalid Row value");
    QStringList line(cols());
    const QStringList parts = item.split(QLatin1Char('\t'));
    for (int c = 0; c < cols() && c < parts.size(); ++c) line[c] = parts[c];
    cells_.insert(cells_.begin() + index, line);
    // The new row follows the font, and the height list stays parallel to the cells.
    heights_.insert(heights_.begin() + index, -1);
    updateScrollBars();
    viewport()->update();
}

void Grid::removeItem(int index) {
    if (index < fixedRows_ || index >= rows()) throw Failure("Invalid Row value");
    // With one fixed row and two rows in all, removal is refused, so a body row always remains.
    if (rows() - fixedRows_ <= 1) throw Failure("Cannot remove last non-fixed row");
    cells_.erase(cells_.begin() + index);
    heights_.erase(heights_.begin() + index);
    // Clamps the current row after the grid has shrunk.
    row_ = std::min(row_, rows() - 1);
    clampSelection();
    updateScrollBars();
    viewport()->update();
}

void Grid::selectFrom(int anchorRow, int anchorCol, int row, int col) {
    // The anchor stays where the selection began. The rectangle is stored ordered, so top is never
    // below bottom and left is never right of right.
    anchorRow_ = anchorRow;
    anchorCol_ = anchorCol;
    selTop_ = std::min(anchorRow, row);
    selBottom_ = std::max(anchorRow, row);
    selLeft_ = std::min(anchorCol, col);
    selRight_ = std::max(anchorCol, col);
}

void Grid::clampSelection() {
    // `std::clamp` needs its lower bound not above its upper one. The fixed-count setters
    // guarantee this, since `fixedRows_` never exceeds `rows() - 1`.
    const auto clampRow = [this](int r) { return std::clamp(r, fixedRows_, rows() - 1); };
    const auto clampCol = [this](int c) { return std::clamp(c, fixedCols_, cols() - 1); };
    anchorRow_ = clampRow(anchorRow_);
    anchorCol_ = clampCol(anchorCol_);
    selTop_ = clampRow(selTop_);
    selBottom_ = clampRow(selBottom_);
    selLeft_ = clampCol(selLeft_);
    selRight_ = clampCol(selRight_);
}

// The font height plus four pixels of padding.
int Grid::defaultRowPixels() const { return fontMetrics().height() + 4; }

int Grid::colPixels(int col) const { return px(widths_[index(col)]); }

int Grid::rowPixels(int row) const {
    const int h = heights_[index(row)];
    return h >= 0 ? px(h) : defaultRowPixels();
}

// Fixed columns sit at the sum of the widths before them. Body columns start after all the fixed
// ones, shifted by the bar value counted in columns. With one fixed column, widths 50, 60 and 70,
// and a bar value of 1, column 1 gives -1 and column 2 starts at 50.
int Grid::colLeft(int col) const {
    int x = 0;
    if (col < fixedCols_) {
        for (int c = 0; c < col; ++c) x += colPixels(c);
        return x;
    }
    for (int c = 0; c < fixedCols_; ++c) x += colPixels(c);
    const int first = fixedCols_ + horizontalScrollBar()->value();
    if (col < first) return -1;
    for (int c = first; c < col; ++c) x += colPixels(c);
    return x;
}

int Grid::rowTop(int row) const {
    int y = 0;
    if (row < fixedRows_) {
        for (int r = 0; r < row; ++r) y += rowPixels(r);
        return y;
    }
    for (int r = 0; r < fixedRows_; ++r) y += rowPixels(r);
    const int first = fixedRows_ + verticalScrollBar()->value();
    if (row < first) return -1;
    for (int r = first; r < row; ++r) y += rowPixels(r);
    return y;
}

QRect Grid::cellRect(int row, int col) const {
    checkRow(row);
    checkCol(col);
    const int x = colLeft(col), y = rowTop(row);
    // A cell scrolled off, or lying wholly outside the viewport, gives an empty rectangle.
    if (x < 0 || y < 0) return {};
    const QRect cell(x, y, colPixels(col), rowPixels(row));
    return cell.intersects(viewport()->rect()) ? cell : QRect();
}

bool Grid::hitTest(const QPoint& point, int& row, int& col) const {
    row = col = -1;
    // Scrolled-off rows are skipped through the -1 from `rowTop`, and the loop stops at the first
    // row that contains the point.
    for (int r = 0; r < rows() && row < 0; ++r) {
        const int y = rowTop(r);
        if (y >= 0 && point.y() >= y && point.y() < y + rowPixels(r)) row = r;
    }
    for (int c = 0; c < cols() && col < 0; ++c) {
        const int x = colLeft(c);
        if (x >= 0 && point.x() >= x && point.x() < x + colPixels(c)) col = c;
    }
    return row >= 0 && col >= 0;
}

void Grid::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    const QPalette& pal = palette();
    const QColor lines = pal.color(QPalette::Mid);
    const bool focused = hasFocus();
    for (int r = 0; r < rows(); ++r) {
        const int y = rowTop(r);
        if (y < 0) continue;
        // Rows go down the screen in order, so the first row whose top is below the viewport ends
        // the painting.
        if (y >= viewport()->height()) break;
        for (int c = 0; c < cols(); ++c) {
            const int x = colLeft(c);
            if (x < 0) continue;
            if (x >= viewport()->width()) break;
            const QRect cell(x, y, colPixels(c), rowPixels(r));
            const bool fixed = r < fixedRows_ || c < fixedCols_;
            // The anchor cell keeps its normal colours and gets the dotted focus frame instead of
            // the highlight.
            const bool selected = !fixed && r >= selTop_ && r <= selBottom_ && c >= selLeft_ && c <= selRight_ &&
                                  !(r == anchorRow_ && c == anchorCol_);
            QColor back = fixed ? pal.color(QPalette::Button) : pal.color(QPalette::Base);
            QColor fore = fixed ? pal.color(QPalette::ButtonText) : pal.color(QPalette::Text);
            if (selected) {
                back = pal.color(QPalette::Highlight);
                fore = pal.color(QPalette::HighlightedText);
            }
            painter.fillRect(cell, back);
            // Only the right and bottom edges are drawn; the neighbouring cells supply the left
            // and top ones.
            painter.setPen(fixed ? pal.color(QPalette::Dark) : lines);
            painter.drawLine(cell.topRight(), cell.bottomRight());
            painter.drawLine(cell.bottomLeft(), cell.bottomRight());
            painter.setPen(fore);
            // The fixed alignment applies only to header rows. Fixed columns in body rows use the
            // body alignment of their column.
            const GridAlign align = r < fixedRows_ ? fixedAlign_[index(c)] : bodyAlign_[index(c)];
            painter.drawText(cell.adjusted(kTextMarginPixels, 0, -kTextMarginPixels, 0),
                             qtAlignment(align) | Qt::TextSingleLine, cells_[index(r)][c]);
            if (focused && !fixed && r == anchorRow_ && c == anchorCol_) {
                QPen dotted(pal.color(QPalette::Text), 1, Qt::DotLine);
                painter.setPen(dotted);
                painter.drawRect(cell.adjusted(1, 1, -2, -2));
            }
        }
    }
}

void Grid::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void Grid::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        updateScrollBars();
        viewport()->update();
    }
}

// Bar values are counts of cells, so scrolling never shifts pixels; the painting is simply redone
// from the new values.
void Grid::scrollContentsBy(int, int) { viewport()->update(); }

void Grid::updateScrollBars() {
    // Whether a bar is needed is decided here from the grid's own size, so the bars are
    // right as soon as the grid is laid out, before the window is ever shown.
    int fixedWidth = 0, bodyWidth = 0, fixedHeight = 0, bodyHeight = 0;
    for (int c = 0; c < cols(); ++c) (c < fixedCols_ ? fixedWidth : bodyWidth) += colPixels(c);
    for (int r = 0; r < rows(); ++r) (r < fixedRows_ ? fixedHeight : bodyHeight) += rowPixels(r);
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    int width = contentsRect().width(), height = contentsRect().height();
    bool across = fixedWidth + bodyWidth > width;
    bool down = fixedHeight + bodyHeight > height;
    // Each bar takes room from the other direction, so the other one is checked again. With
    // content exactly as wide as the view and too tall, the vertical bar narrows the view and the
    // horizontal bar becomes needed.
    if (down && !across) across = fixedWidth + bodyWidth > width - extent;
    if (across && !down) down = fixedHeight + bodyHeight > height - extent;
    if (down) width -= extent;
    if (across) height -= extent;
    setVerticalScrollBarPolicy(down ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(across ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);

    // Each bar counts body rows or columns scrolled past; its maximum is the first
    // position at which the last row or column is in full view.
    int room = height - fixedHeight;
    int fit = 0;
    // Counts how many trailing body rows fit together. With 10 body rows and 4 that fit, the range
    // is 0 to 6 and a page is 4. `fit` is at least 1, so a row taller than the view can still be
    // scrolled to.
    for (int r = rows() - 1; r >= fixedRows_ && room >= rowPixels(r); --r, ++fit) room -= rowPixels(r);
    verticalScrollBar()->setRange(0, down ? std::max(0, rows() - fixedRows_ - std::max(fit, 1)) : 0);
    verticalScrollBar()->setPageStep(std::max(fit, 1));

    room = width - fixedWidth;
    fit = 0;
    for (int c = cols() - 1; c >= fixedCols_ && room >= colPixels(c); --c, ++fit) room -= colPixels(c);
    horizontalScrollBar()->setRange(0, across ? std::max(0, cols() - fixedCols_ - std::max(fit, 1)) : 0);
    horizontalScrollBar()->setPageStep(std::max(fit, 1));
}

void Grid::ensureVisible(int row, int col) {
    QScrollBar* v = verticalScrollBar();
    if (row >= fixedRows_) {
        if (row - fixedRows_ < v->value()) v->setValue(row - fixedRows_);
        // First scrolls back if the row is above the view, then steps forward until the whole row
        // shows or the bar reaches its maximum.
        while (v->value() < v->maximum() && (rowTop(row) < 0 || rowTop(row) + rowPixels(row) > viewport()->height()))
            v->setValue(v->value() + 1);
    }
    QScrollBar* h = horizontalScrollBar();
    if (col >= fixedCols_) {
        if (col - fixedCols_ < h->value()) h->setValue(col - fixedCols_);
        while (h->value() < h->maximum() && (colLeft(col) < 0 || colLeft(col) + colPixels(col) > viewport()->width()))
            h->setValue(h->value() + 1);
    }
}

void Grid::mousePressEvent(QMouseEvent* event) {
    int r = 0, c = 0;
    if (event->button() != Qt::LeftButton || !hitTest(event->position().toPoint(), r, c)) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    const int lastRow = rows() - 1, lastCol = cols() - 1;
    // The corner cell selects every body cell.
    if (r < fixedRows_ && c < fixedCols_) {
        // The corner selects everything.
        selectFrom(fixedRows_, fixedCols_, lastRow, lastCol);
    } else if (r < fixedRows_) {
        selectFrom(fixedRows_, c, lastRow, c); // a header cell selects its column
    } else if (c < fixedCols_) {
        selectFrom(r, fixedCols_, r, lastCol); // a leading cell selects its row
    } else if (event->modifiers() & Qt::ShiftModifier) {
        selectFrom(anchorRow_, anchorCol_, r, c);
    } else {
        selectFrom(r, c, r, c);
    }
    // The current cell follows the anchor; for a header click that is the first body cell of the
    // row or column.
    row_ = anchorRow_;
    col_ = anchorCol_;
    viewport()->update();
    // Reports the cell that was hit, which may be a header cell.
    emit userSelected(r, c);
}

void Grid::mouseMoveEvent(QMouseEvent* event) {
    int r = 0, c = 0;
    if (!(event->buttons() & Qt::LeftButton) || !hitTest(event->position().toPoint(), r, c)) return;
    // A drag into the headers is held at the first body row or column.
    r = std::max(r, fixedRows_);
    c = std::max(c, fixedCols_);
    selectFrom(anchorRow_, anchorCol_, r, c);
    viewport()->update();
}

void Grid::keyPressEvent(QKeyEvent* event) {
    // With Shift the key moves the selection corner opposite the anchor; without it, the anchor
    // itself moves.
    int r = (event->modifiers() & Qt::ShiftModifier) ? (anchorRow_ == selTop_ ? selBottom_ : selTop_) : anchorRow_;
    int c = (event->modifiers() & Qt::ShiftModifier) ? (anchorCol_ == selLeft_ ? selRight_ : selLeft_) : anchorCol_;
    switch (event->key()) {
    case Qt::Key_Up: --r; break;
    case Qt::Key_Down: ++r; break;
    case Qt::Key_Left: --c; break;
    case Qt::Key_Right: ++c; break;
    case Qt::Key_PageUp: r -= verticalScrollBar()->pageStep(); break;
    case Qt::Key_PageDown: r += verticalScrollBar()->pageStep(); break;
    // Any other key goes to the scroll area unchanged and reports nothing.
    default: QAbstractScrollArea::keyPressEvent(event); return;
    }
    r = std::clamp(r, fixedRows_, rows() - 1);
    c = std::clamp(c, fixedCols_, cols() - 1);
    if (event->modifiers() & Qt::ShiftModifier) {
        selectFrom(anchorRow_, anchorCol_, r, c);
    } else {
        // Only an unshifted move changes the current cell; extending with Shift leaves `row_` and
        // `col_` where they were.
        selectFrom(r, c, r, c);
        row_ = r;
        col_ = c;
    }
    ensureVisible(r, c);
    viewport()->update();
    emit userSelected(r, c);
}

Grid* makeGrid(QWidget* parent, const QString& name, int left, int top, int width, int height) {
    auto* grid = new Grid(parent);
    grid->setObjectName(name);
    grid->setGeometry(twipsRect(left, top, width, height));
    return grid;
}

} // namespace trelkin
