#pragma once

#include <QColor>
#include <QTableWidget>

// The grid control of the results, pairing, withdrawal and review dialogs and of the manual
// pairing view, with the operations those callers use. Cells are addressed as in the text
// matrix: row 0 and column 0 are the fixed (header) row and column when there are fixed
// rows and columns, so TextMatrix(0, c) is the heading of column c. The first fixed row and
// column are shown as the table's headers and stay in view; further fixed rows or columns
// are shaded cells. Widths and positions are in twips (1/1440 inch). Cells are read-only to
// the user; the current cell (Row, Col) and the end of the selection (RowSel, ColSel) follow
// the mouse and the keyboard. Created by the dialog template (class "CMSFlexGrid").
class CMSFlexGrid : public QTableWidget
{
    Q_OBJECT

public:
    // Sort orders of SetSort.
    static constexpr int kSortGenericAscending = 1;      // numbers by value, texts as texts
    static constexpr int kSortStringNoCaseAscending = 5;
    // Mouse pointers of SetMousePointer.
    static constexpr int kPointerDefault = 0;
    static constexpr int kPointerCustom = 99;

    explicit CMSFlexGrid(QWidget* parent = nullptr);

    void Clear();  // empties every cell text, keeps the size

    long GetRows() const { return m_rows; }
    void SetRows(long rows);
    long GetCols() const { return m_cols; }
    void SetCols(long cols);
    long GetFixedRows() const { return m_fixedRows; }
    void SetFixedRows(long rows);
    long GetFixedCols() const { return m_fixedCols; }
    void SetFixedCols(long cols);

    QString GetTextMatrix(long row, long col) const;   // throws CInvalidArgumentException out of range
    void SetTextMatrix(long row, long col, const QString& text);

    long GetColWidth(long col) const;                   // twips
    void SetColWidth(long col, long twips);            // 0 hides the column
    // 0-8: left/centre/right x top/centre/bottom in rows of three (4 = centre); 9 general.
    void SetColAlignment(long col, int alignment);

    long GetRow() const { return m_row; }
    void SetRow(long row);
    long GetCol() const { return m_col; }
    void SetCol(long col);
    long GetRowSel() const { return m_rowSel; }
    void SetRowSel(long row);
    long GetColSel() const { return m_colSel; }
    void SetColSel(long col);
    void SetTopRow(long row);
    long GetTopRow() const;

    // Geometry of the current cell relative to the grid, in twips.
    long GetCellLeft() const;
    long GetCellTop() const;
    long GetCellWidth() const;
    long GetCellHeight() const;

    void SetCellBackColor(const QColor& colour);        // the current cell
    void SetCellBackColor(quint32 colorRef);            // 0x00BBGGRR
    QColor GetCellBackColor() const;

    // Sorts the non-fixed rows by the columns from Col to ColSel.
    void SetSort(int order);

    int GetMousePointer() const { return m_mousePointer; }
    void SetMousePointer(int pointer);
    long GetMouseRow() const { return m_mouseRow; }
    long GetMouseCol() const { return m_mouseCol; }

signals:
    void DblClick();
    void MouseMove();
    void MouseUp();
    void LeaveCell();  // the current cell is still the old one
    void EnterCell();  // the current cell is the new one
    void Scroll();

protected:
    bool viewportEvent(QEvent* event) override;

private:
    // The header row/column shows the first fixed row/column.
    long HeaderRows() const { return m_fixedRows > 0 ? 1 : 0; }
    long HeaderCols() const { return m_fixedCols > 0 ? 1 : 0; }
    void CheckCell(long row, long col) const;
    void Rebuild();
    void StyleFixedCell(long row, long col);
    QTableWidgetItem* CellItem(long row, long col) const;   // null for header cells
    QTableWidgetItem* EnsureCellItem(long row, long col);
    void MoveCurrent(long row, long col);
    void ShowSelection();
    void TrackMouse(const QPoint& viewportPos);
    int TwipsToPixelsX(long twips) const;
    long PixelsToTwipsX(int pixels) const;
    long PixelsToTwipsY(int pixels) const;

    long m_rows = 2;
    long m_cols = 2;
    long m_fixedRows = 1;
    long m_fixedCols = 1;
    long m_row = 1;
    long m_col = 1;
    long m_rowSel = 1;
    long m_colSel = 1;
    long m_mouseRow = 0;
    long m_mouseCol = 0;
    int m_mousePointer = kPointerDefault;
    QString m_cornerText;
    bool m_syncing = false;
};
