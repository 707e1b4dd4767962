#include "platform/Grid.h"
#include "common/Failure.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace trelkin {
namespace {

QStringList column(const Grid& grid, int col) {
    QStringList texts;
    for (int r = 0; r < grid.rows(); ++r) texts << grid.textMatrix(r, col);
    return texts;
}

void click(Grid& grid, int row, int col, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const QPointF at = grid.cellRect(row, col).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, grid.viewport()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      modifiers);
    QApplication::sendEvent(grid.viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, grid.viewport()->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        modifiers);
    QApplication::sendEvent(grid.viewport(), &release);
}

void dragTo(Grid& grid, int row, int col) {
    const QPointF at = grid.cellRect(row, col).center();
    QMouseEvent move(QEvent::MouseMove, at, grid.viewport()->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &move);
}

void press(Grid& grid, int key) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&grid, &event);
}

// A grid of `rows` rows, one header row and one leading column, with "r,c" in every cell.
std::unique_ptr<Grid> numberedGrid(int rows, int cols) {
    auto grid = std::make_unique<Grid>();
    grid->resize(600, 400);
    grid->setRows(rows);
    grid->setCols(cols);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) grid->setTextMatrix(r, c, QString("%1,%2").arg(r).arg(c));
    return grid;
}

TEST(Grid, CodeWritesThroughTheCurrentCellAndResizingKeepsTheTexts) {
    auto grid = numberedGrid(3, 3);
    grid->setRow(0);
    grid->setCol(2);
    grid->setText("Header");
    grid->setRow(2);
    grid->setCol(0);
    grid->setText("Leg");
    EXPECT_EQ(grid->textMatrix(0, 2), "Header");
    EXPECT_EQ(grid->textMatrix(2, 0), "Leg");
    EXPECT_EQ(grid->text(), "Leg");

    grid->setRows(5);
    grid->setCols(4);
    EXPECT_EQ(grid->textMatrix(0, 2), "Header");
    EXPECT_EQ(grid->textMatrix(4, 3), "");
    grid->setRows(2); // drops rows from the end; the current row follows
    EXPECT_EQ(column(*grid, 0), QStringList({"0,0", "1,0"}));
    EXPECT_EQ(grid->row(), 1);

    grid->setColWidth(1, 1500);
    EXPECT_EQ(grid->colWidth(1), 1500);
    EXPECT_EQ(grid->cellRect(1, 1).width(), 100); // 15 twips to the pixel
}

TEST(Grid, RefusesCellsAndShapesOutsideTheGrid) {
    auto grid = numberedGrid(3, 3);
    const std::vector<std::function<void()>> refused = {
        [&] { grid->setRow(3); },
        [&] { grid->setCol(-1); },
        [&] { grid->textMatrix(0, 3); },
        [&] { grid->setTextMatrix(-1, 0, "x"); },
        [&] { grid->setRows(1); },
        [&] { grid->setCols(1); }, // a body row and column stay
        [&] { grid->setFixedRows(3); },
        [&] { grid->setColWidth(0, -1); },
        [&] { grid->setColAlignment(5, GridAlign::Center); },
    };
    for (size_t i = 0; i < refused.size(); ++i) EXPECT_THROW(refused[i](), Failure) << "case " << i;
    EXPECT_EQ(grid->rows(), 3);
    EXPECT_EQ(grid->cols(), 3);
}

TEST(Grid, InsertsAndRemovesBodyRows) {
    auto grid = numberedGrid(4, 3); // header, then rows "1", "2", "3"
    grid->addItem("X", 2);
    EXPECT_EQ(column(*grid, 0), QStringList({"0,0", "1,0", "X", "2,0", "3,0"}));
    EXPECT_EQ(grid->textMatrix(2, 1), ""); // only the first cell is given
    grid->addItem("Y\ty1\ty2\tignored");   // at the end, tab-separated cells
    EXPECT_EQ(grid->rows(), 6);
    EXPECT_EQ(grid->textMatrix(5, 0), "Y");
    EXPECT_EQ(grid->textMatrix(5, 2), "y2");

    grid->removeItem(1);
    EXPECT_EQ(column(*grid, 0), QStringList({"0,0", "X", "2,0", "3,0", "Y"}));

    EXPECT_THROW(grid->addItem("over the header", 0), Failure);
    EXPECT_THROW(grid->addItem("past the end", 6), Failure);
    EXPECT_THROW(grid->removeItem(0), Failure); // the header row
    EXPECT_THROW(grid->removeItem(5), Failure);
    while (grid->rows() > 2) grid->removeItem(1);
    EXPECT_THROW(grid->removeItem(1), Failure); // the last body row stays
    EXPECT_EQ(column(*grid, 0), QStringList({"0,0", "Y"}));

    auto headerOnly = numberedGrid(2, 2);
    headerOnly->setFixedCols(0);
    headerOnly->setFixedRows(0);
    headerOnly->addItem("first", 0); // without fixed rows a row can go first
    EXPECT_EQ(headerOnly->textMatrix(0, 0), "first");
}

// Where the ink of a cell's text lies across the cell: 0 at its left edge, 1 at its right.
double inkCentre(Grid& grid, int row, int col) {
    const QImage image = grid.viewport()->grab().toImage();
    const QRect cell = grid.cellRect(row, col).adjusted(0, 0, -2, -2); // without the grid lines
    const QColor back = image.pixelColor(cell.left() + 1, cell.top() + 1);
    int left = -1, right = -1;
    for (int x = cell.left(); x <= cell.right(); ++x)
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            if (std::abs(image.pixelColor(x, y).lightness() - back.lightness()) > 80) {
                if (left < 0) left = x;
                right = x;
            }
    if (left < 0) return -1;
    return ((left + right) / 2.0 - cell.left()) / cell.width();
}

TEST(Grid, HeaderAndBodyCellsFollowTheirOwnColumnAlignment) {
    auto grid = numberedGrid(3, 3);
    for (int c = 0; c < 3; ++c) grid->setColWidth(c, 2250);
    grid->show();
    struct Case {
        int row;
        int col;
        GridAlign header;
        GridAlign body;
        double from, to; // expected range of the ink's centre
    };
    const std::vector<Case> cases = {
        {0, 1, GridAlign::Center, GridAlign::Left, 0.35, 0.65}, {1, 1, GridAlign::Center, GridAlign::Left, 0, 0.35},
        {0, 2, GridAlign::Left, GridAlign::Right, 0, 0.35},     {1, 2, GridAlign::Left, GridAlign::Right, 0.65, 1},
        {1, 0, GridAlign::Left, GridAlign::Center, 0.35, 0.65}, // the leading column's body cells
    };
    for (const Case& c : cases) {
        grid->setFixedAlignment(c.col, c.header);
        grid->setColAlignment(c.col, c.body);
    }
    EXPECT_EQ(grid->fixedAlignment(1), GridAlign::Center);
    EXPECT_EQ(grid->colAlignment(2), GridAlign::Right);
    for (const Case& c : cases) {
        const double centre = inkCentre(*grid, c.row, c.col);
        EXPECT_GE(centre, c.from) << c.row << "," << c.col;
        EXPECT_LE(centre, c.to) << c.row << "," << c.col;
    }
}

TEST(Grid, TheUsersSelectionStartsWhereTheUserClicked) {
    auto grid = numberedGrid(6, 4);
    // Every pick of the user is reported with the cell picked; code selecting is not.
    std::vector<std::pair<int, int>> picked;
    QObject::connect(grid.get(), &Grid::userSelected, [&](int row, int col) { picked.emplace_back(row, col); });
    // Before any click the selection is the first body cell.
    EXPECT_EQ(grid->selStartRow(), 1);
    EXPECT_EQ(grid->selStartCol(), 1);

    click(*grid, 3, 2);
    EXPECT_EQ(grid->selStartRow(), 3);
    EXPECT_EQ(grid->selEndRow(), 3);
    EXPECT_EQ(grid->row(), 3);
    EXPECT_EQ(grid->col(), 2);

    dragTo(*grid, 1, 3); // dragging upwards: the selection starts at the upper row
    EXPECT_EQ(grid->selStartRow(), 1);
    EXPECT_EQ(grid->selEndRow(), 3);
    EXPECT_EQ(grid->selStartCol(), 2);
    EXPECT_EQ(grid->selEndCol(), 3);

    click(*grid, 4, 0); // the leading cell selects its whole row
    EXPECT_EQ(grid->selStartRow(), 4);
    EXPECT_EQ(grid->selEndRow(), 4);
    EXPECT_EQ(grid->selStartCol(), 1);
    EXPECT_EQ(grid->selEndCol(), 3);

    click(*grid, 2, 2, Qt::ShiftModifier); // shift extends from where the selection began
    EXPECT_EQ(grid->selStartRow(), 2);
    EXPECT_EQ(grid->selEndRow(), 4);

    click(*grid, 0, 2); // the header selects its column
    EXPECT_EQ(grid->selStartRow(), 1);
    EXPECT_EQ(grid->selEndRow(), 5);
    EXPECT_EQ(grid->selStartCol(), 2);

    // Code moving the current cell leaves the user's selection alone.
    grid->setRow(0);
    EXPECT_EQ(grid->selStartRow(), 1);

    grid->setSelection(5, 3, 2, 1);
    EXPECT_EQ(grid->selStartRow(), 2);
    EXPECT_EQ(grid->selEndCol(), 3);
    EXPECT_THROW(grid->setSelection(0, 1, 1, 1), Failure); // a header cannot be selected

    grid->removeItem(5); // a selection past the last row is drawn back into the grid
    EXPECT_EQ(grid->selEndRow(), 4);

    press(*grid, Qt::Key_Down);
    EXPECT_EQ(picked, (std::vector<std::pair<int, int>>{{3, 2}, {4, 0}, {2, 2}, {0, 2}, {4, 3}}));
}

TEST(Grid, TheHeaderStaysInViewWhileTheBodyScrolls) {
    auto grid = numberedGrid(40, 3);
    grid->resize(300, 150);
    grid->show();
    EXPECT_TRUE(grid->cellRect(30, 1).isEmpty());
    click(*grid, 1, 1);
    for (int i = 0; i < 29; ++i) press(*grid, Qt::Key_Down);
    EXPECT_EQ(grid->row(), 30);
    EXPECT_EQ(grid->selStartRow(), 30);
    EXPECT_FALSE(grid->cellRect(30, 1).isEmpty());
    EXPECT_TRUE(grid->cellRect(1, 1).isEmpty());
    EXPECT_EQ(grid->cellRect(0, 1).top(), 0);   // the header row
    EXPECT_EQ(grid->cellRect(30, 0).left(), 0); // the leading column
    press(*grid, Qt::Key_Up);
    EXPECT_EQ(grid->row(), 29);
    for (int i = 0; i < 50; ++i) press(*grid, Qt::Key_Down); // stops at the last row
    EXPECT_EQ(grid->row(), 39);
}

} // namespace
} // namespace trelkin
