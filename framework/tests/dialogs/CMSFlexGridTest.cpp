/*
 * Tests CMSFlexGrid on its own. Fill and Column move whole tables in and out through SetTextMatrix
 * and GetTextMatrix. The tests then check how the grid's addressing maps onto the widget's own
 * rows, columns and selection. This covers fixed rows and columns, widths in twips, sorts over a
 * range of columns, and the current cell with its selection.
 */
#include "framework/core/CException.h"
#include "framework/dialogs/CMSFlexGrid.h"

#include <gtest/gtest.h>

namespace
{

// A grid of a header row, a hidden id column and two data columns.
void Fill(CMSFlexGrid& grid, const QList<QStringList>& rows)
{
    // The grid's column count comes from the first row, so the list must hold at least one row.
    grid.SetRows(long(rows.size()));
    grid.SetCols(long(rows.first().size()));
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows[r].size(); ++c) {
            grid.SetTextMatrix(r, c, rows[r][c]);
        }
    }
}

// Reads every grid row, fixed ones included, so the header text is the first entry.
QStringList Column(const CMSFlexGrid& grid, long col)
{
    QStringList texts;
    for (long r = 0; r < grid.GetRows(); ++r) {
        texts.append(grid.GetTextMatrix(r, col));
    }
    return texts;
}

TEST(CMSFlexGrid, TextMatrixIncludesTheFixedRowAndColumn)
{
    CMSFlexGrid grid;
    // A new grid starts with two rows, one of them fixed.
    EXPECT_EQ(grid.GetRows(), 2);
    EXPECT_EQ(grid.GetFixedRows(), 1);
    // After the fill the grid has 3 rows and 3 columns. Row 0 and column 0 are fixed, yet the text
    // matrix still addresses them.
    Fill(grid, {{"id", "S.No.", "Name"}, {"17", "1", "Kowalski"}, {"4", "2", "Nowak"}});
    EXPECT_EQ(grid.GetTextMatrix(0, 2), QStringLiteral("Name"));
    EXPECT_EQ(grid.GetTextMatrix(0, 0), QStringLiteral("id"));
    EXPECT_EQ(grid.GetTextMatrix(2, 0), QStringLiteral("4"));
    EXPECT_EQ(grid.GetTextMatrix(1, 2), QStringLiteral("Kowalski"));
    // The three grid rows minus the one fixed row leave two widget rows.
    EXPECT_EQ(grid.rowCount(), 2);  // the header row is not a table row
    // Rows and columns index from 0 to 2 here, so index 3 is out of range and throws.
    EXPECT_THROW(grid.GetTextMatrix(3, 0), CInvalidArgumentException);
    EXPECT_THROW(grid.SetTextMatrix(0, 3, QString()), CInvalidArgumentException);

    // Removing the fixed rows and columns leaves the text matrix addresses unchanged. The widget
    // now shows all 3 rows.
    grid.SetFixedRows(0);
    grid.SetFixedCols(0);
    EXPECT_EQ(grid.GetTextMatrix(0, 2), QStringLiteral("Name"));
    EXPECT_EQ(grid.GetTextMatrix(2, 0), QStringLiteral("4"));
    EXPECT_EQ(grid.rowCount(), 3);

    // Clear empties every cell but keeps the grid's size.
    grid.Clear();
    EXPECT_EQ(grid.GetTextMatrix(1, 2), QString());
    EXPECT_EQ(grid.GetRows(), 3);
}

TEST(CMSFlexGrid, WidthsInTwipsAndZeroHides)
{
    CMSFlexGrid grid;
    grid.SetFixedCols(0);
    grid.SetCols(3);
    // A width of 0 hides the column, and reading it back gives 0.
    grid.SetColWidth(0, 0);
    grid.SetColWidth(1, 1440);
    EXPECT_TRUE(grid.isColumnHidden(0));
    EXPECT_EQ(grid.GetColWidth(0), 0);
    // 1440 twips make one inch, so the widget width equals the logical DPI in pixels. Reading it
    // back converts pixels to twips again, which allows a small rounding error.
    EXPECT_EQ(grid.columnWidth(1), grid.logicalDpiX());
    EXPECT_NEAR(grid.GetColWidth(1), 1440, 30);
}

TEST(CMSFlexGrid, SortsDataRowsByTheSelectedColumns)
{
    CMSFlexGrid grid;
    grid.SetFixedCols(0);
    Fill(grid, {{"id", "Points", "Name"}, {"1", "10", "beta"}, {"2", "9", "Alpha"}, {"3", "10", "alpha"}});

    // SetCol and SetColSel mark the columns the sort uses as keys. The generic sort compares
    // numbers by value, so 9 comes before 10.
    grid.SetCol(1);
    grid.SetColSel(1);
    grid.SetSort(CMSFlexGrid::kSortGenericAscending);
    EXPECT_EQ(Column(grid, 0), QStringList({"id", "2", "1", "3"}));  // 9 before 10, ties keep order

    grid.SetCol(2);
    grid.SetColSel(2);
    // Case-insensitive sort: "Alpha" and "alpha" tie, so they keep the order the previous sort
    // gave them.
    grid.SetSort(CMSFlexGrid::kSortStringNoCaseAscending);
    EXPECT_EQ(Column(grid, 2), QStringList({"Name", "Alpha", "alpha", "beta"}));
    EXPECT_EQ(Column(grid, 0), QStringList({"id", "2", "3", "1"}));  // rows move whole

    // Columns 1 to 2 together form a key: Points first, then Name.
    grid.SetCol(1);
    grid.SetColSel(2);
    grid.SetSort(CMSFlexGrid::kSortGenericAscending);
    // Points first, then names: 9 Alpha; 10 alpha before 10 beta.
    EXPECT_EQ(Column(grid, 0), QStringList({"id", "2", "3", "1"}));
}

TEST(CMSFlexGrid, CurrentCellAndSelection)
{
    CMSFlexGrid grid;
    grid.SetRows(6);
    grid.SetCols(3);
    long leftRow = -1;
    long enteredRow = -1;
    // LeaveCell fires while the old row is still current, and EnterCell fires after the move. The
    // first current row is 1, the row below the fixed row.
    QObject::connect(&grid, &CMSFlexGrid::LeaveCell, [&] { leftRow = grid.GetRow(); });
    QObject::connect(&grid, &CMSFlexGrid::EnterCell, [&] { enteredRow = grid.GetRow(); });
    grid.SetRow(2);
    EXPECT_EQ(leftRow, 1);
    EXPECT_EQ(enteredRow, 2);
    // Moving the selection end extends the selection without changing the current row, so the
    // widget reports one range.
    grid.SetRowSel(4);
    EXPECT_EQ(grid.GetRow(), 2);
    EXPECT_EQ(grid.GetRowSel(), 4);
    EXPECT_EQ(grid.selectedRanges().size(), 1);
    grid.SetRow(3);  // moving the current cell drops the selection end
    EXPECT_EQ(grid.GetRowSel(), 3);

    // COLORREF packs the value as 0x00BBGGRR, so 0x0000FF sets only the red byte.
    grid.SetCellBackColor(quint32(0x0000FF));  // COLORREF red
    EXPECT_EQ(grid.GetCellBackColor(), QColor(255, 0, 0));
}

} // namespace
