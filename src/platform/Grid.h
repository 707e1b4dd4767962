#pragma once
// A grid of text cells: a number of rows and columns, the first rows and columns fixed
// (headers that stay in view and that the user cannot select), column widths in twips,
// an alignment per column for the body cells and another for the header cells, a
// current cell that code reads and writes through, and the user's selection.
//
// Every cell, fixed or not, holds plain text and is addressed by (row, column) from
// (0, 0); the header texts are written into the fixed cells like any other text.
// Addressing a row or column outside the grid throws Failure, as does an operation that
// would leave no body row or column: callers' error traps rely on that.
#include <QAbstractScrollArea>
#include <QString>
#include <QStringList>

#include <vector>

namespace trelkin {

enum class GridAlign { Left, Right, Center };

class Grid : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit Grid(QWidget* parent = nullptr);

    int rows() const { return static_cast<int>(cells_.size()); }
    // Grows with empty rows or drops rows from the end. At least fixedRows() + 1.
    void setRows(int rows);
    int cols() const { return static_cast<int>(widths_.size()); }
    // At least fixedCols() + 1.
    void setCols(int cols);
    int fixedRows() const { return fixedRows_; }
    // 0 up to rows() - 1.
    void setFixedRows(int count);
    int fixedCols() const { return fixedCols_; }
    // 0 up to cols() - 1.
    void setFixedCols(int count);

    // In twips. A column width below 0 is refused.
    int colWidth(int col) const;
    void setColWidth(int col, int twips);
    // In twips; every row follows the grid's lettering until it is given a height.
    int rowHeight(int row) const;
    void setRowHeight(int row, int twips);

    // Alignment of the column's cells outside the fixed rows (fixed columns included).
    GridAlign colAlignment(int col) const;
    void setColAlignment(int col, GridAlign align);
    // Alignment of the column's cells in the fixed rows.
    GridAlign fixedAlignment(int col) const;
    void setFixedAlignment(int col, GridAlign align);

    // The current cell. Code may make any cell current, fixed ones included, to read or
    // write it; this does not move the user's selection.
    int row() const { return row_; }
    void setRow(int row);
    int col() const { return col_; }
    void setCol(int col);
    QString text() const { return cells_[index(row_)][col_]; }
    void setText(const QString& text);

    QString textMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);

    // The user's selection, a block of body cells; before the user selects anything it
    // is the first body cell.
    int selStartRow() const { return selTop_; }
    int selEndRow() const { return selBottom_; }
    int selStartCol() const { return selLeft_; }
    int selEndCol() const { return selRight_; }
    // Selects a block of body cells, as a click and drag of the user does; the current
    // cell moves to the block's first corner.
    void setSelection(int startRow, int startCol, int endRow, int endCol);

    // Inserts a row before `index` (at the end when index is -1 or rows()); the item's
    // tab-separated parts fill its cells from column 0, so an item without a tab is the
    // text of its first cell. Only body rows can be inserted.
    void addItem(const QString& item, int index = -1);
    // Removes a body row. Removing the last body row is refused.
    void removeItem(int index);

    // Where a cell lies in the viewport, in pixels; an empty rectangle when it is
    // scrolled out of view.
    QRect cellRect(int row, int col) const;

signals:
    // The user picked a cell with the mouse or the keys: the cell pressed, a fixed one
    // when a header was pressed, or the cell the keys moved to. Code that sets the
    // selection does not report it.
    void userSelected(int row, int col);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    static size_t index(int i) { return static_cast<size_t>(i); }
    void checkRow(int row) const;
    void checkCol(int col) const;
    int colPixels(int col) const;
    int rowPixels(int row) const;
    int defaultRowPixels() const;
    // Left edge of a column and top edge of a row in the viewport, or -1 when out of view.
    int colLeft(int col) const;
    int rowTop(int row) const;
    // The cell under a viewport point; false outside every cell.
    bool hitTest(const QPoint& point, int& row, int& col) const;
    void selectFrom(int anchorRow, int anchorCol, int row, int col);
    void clampSelection();
    void ensureVisible(int row, int col);
    void updateScrollBars();

    std::vector<QStringList> cells_; // rows of cells
    std::vector<int> widths_;        // twips
    std::vector<int> heights_;       // twips, or -1 for the lettering's height
    std::vector<GridAlign> bodyAlign_;
    std::vector<GridAlign> fixedAlign_;
    int fixedRows_ = 1;
    int fixedCols_ = 1;
    int row_ = 1;
    int col_ = 1;
    int anchorRow_ = 1, anchorCol_ = 1;
    int selTop_ = 1, selBottom_ = 1, selLeft_ = 1, selRight_ = 1;
};

// A grid placed in twips, named as its control.
Grid* makeGrid(QWidget* parent, const QString& name, int left, int top, int width, int height);

} // namespace trelkin
