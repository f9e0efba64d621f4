/*
 * Implements a grid on QTableWidget whose matrix coordinates include a header row and column that
 * are not table rows. The first fixed row and column map to Qt's horizontal and vertical headers
 * plus a corner string, so matrix (r, c) is view (r − HeaderRows, c − HeaderCols). Size changes go
 * through Rebuild, which resizes the table and clamps the current cell and selection end. Qt's
 * signals copy user moves into m_row, m_col, m_rowSel and m_colSel, while SetRow and its siblings
 * push them back through ShowSelection, with m_syncing stopping each direction from feeding the
 * other.
 */
#include "framework/dialogs/CMSFlexGrid.h"

#include "framework/core/CException.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>
#include <vector>

namespace
{

// Twips are converted to and from pixels with the widget's logical DPI.
constexpr long kTwipsPerInch = 1440;

// For codes 0-8, code / 3 picks the horizontal alignment and code % 3 the vertical one. Code 4
// gives centre/centre, and code 2 gives AlignLeft | AlignBottom. Any other code, 9 included, gives
// left and vertically centred.
Qt::Alignment AlignmentFromCode(int code)
{
    if (code < 0 || code > 8) {
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
    static const Qt::Alignment kHorizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    static const Qt::Alignment kVertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    return kHorizontal[code / 3] | kVertical[code % 3];
}

// Generic order: numbers by value before texts, texts as texts.
bool GenericLess(const QString& a, const QString& b)
{
    // Trimming makes surrounding blanks irrelevant. "9" sorts before "10" by value, and "5" before
    // "abc" because numbers come first. Two texts compare as plain case-sensitive strings, so "B"
    // sorts before "a".
    bool aNumber = false;
    bool bNumber = false;
    const double aValue = a.trimmed().toDouble(&aNumber);
    const double bValue = b.trimmed().toDouble(&bNumber);
    if (aNumber && bNumber) {
        return aValue < bValue;
    }
    if (aNumber != bNumber) {
        return aNumber;
    }
    return a < b;
}

} // namespace

CMSFlexGrid::CMSFlexGrid(QWidget* parent)
    : QTableWidget(parent)
{
    // Users cannot edit cells; only code sets their texts.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setMouseTracking(true);
    // Row height is the font's line height plus 6 pixels.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setHighlightSections(false);

    // Qt reports view coordinates, which are shifted here to matrix coordinates. Moves made by the
    // grid itself (m_syncing) are skipped, and so is -1, meaning no current cell.
    connect(this, &QTableWidget::currentCellChanged, this, [this](int row, int col, int, int) {
        if (!m_syncing && row >= 0 && col >= 0) {
            MoveCurrent(row + HeaderRows(), col + HeaderCols());
        }
    });
    connect(this, &QTableWidget::itemSelectionChanged, this, [this] {
        if (m_syncing) {
            return;
        }
        const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
        if (ranges.isEmpty()) {
            return;
        }
        // The last range is used, and the selection end becomes its corner away from the current
        // cell. For example, with current row 2 in a range of rows 2-5, RowSel becomes 5; with
        // current row 5, it becomes 2.
        const QTableWidgetSelectionRange& range = ranges.last();
        const long top = range.topRow() + HeaderRows();
        const long bottom = range.bottomRow() + HeaderRows();
        const long left = range.leftColumn() + HeaderCols();
        const long right = range.rightColumn() + HeaderCols();
        m_rowSel = m_row == top ? bottom : top;
        m_colSel = m_col == left ? right : left;
    });
    connect(horizontalHeader(), &QHeaderView::sectionPressed, this, [this](int section) {
        // A press on a column heading reports matrix row 0, the header row, as the mouse row.
        m_mouseRow = 0;
        m_mouseCol = section + HeaderCols();
    });
    // Header clicks reach the header widget rather than the viewport, so viewportEvent never sees
    // them and MouseUp is emitted here.
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int) { emit MouseUp(); });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { emit Scroll(); });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { emit Scroll(); });
    // The default 2 x 2 grid with one fixed row and column becomes a single 1 x 1 table cell.
    Rebuild();
}

void CMSFlexGrid::CheckCell(long row, long col) const
{
    if (row < 0 || row >= m_rows || col < 0 || col >= m_cols) {
        // Out-of-range coordinates throw, e.g. "(5, 0) out of range (3 x 2)".
        throw CInvalidArgumentException(
            QStringLiteral("grid cell (%1, %2) out of range (%3 x %4)").arg(row).arg(col).arg(m_rows).arg(m_cols));
    }
}

void CMSFlexGrid::Rebuild()
{
    // Resizing makes Qt move its current cell and selection; m_syncing keeps the handlers from
    // copying those moves back.
    m_syncing = true;
    // A 5 x 3 matrix with fixed rows and columns becomes a 4 x 2 table.
    setRowCount(int(std::max(0L, m_rows - HeaderRows())));
    setColumnCount(int(std::max(0L, m_cols - HeaderCols())));
    horizontalHeader()->setVisible(HeaderRows() > 0);
    verticalHeader()->setVisible(HeaderCols() > 0);
    for (long r = 0; r < m_rows; ++r) {
        for (long c = 0; c < m_cols; ++c) {
            if ((r < m_fixedRows || c < m_fixedCols) && CellItem(r, c) != nullptr) {
                StyleFixedCell(r, c);
            }
        }
    }
    // The bound is max(0, rows − 1), so with zero rows the current row and RowSel become 0.
    m_row = std::clamp(m_row, 0L, std::max(0L, m_rows - 1));
    m_col = std::clamp(m_col, 0L, std::max(0L, m_cols - 1));
    m_rowSel = std::clamp(m_rowSel, 0L, std::max(0L, m_rows - 1));
    m_colSel = std::clamp(m_colSel, 0L, std::max(0L, m_cols - 1));
    m_syncing = false;
}

void CMSFlexGrid::StyleFixedCell(long row, long col)
{
    if (QTableWidgetItem* item = EnsureCellItem(row, col)) {
        // The button colour shades fixed cells, and having no ItemIsSelectable keeps them out of
        // selections.
        item->setBackground(palette().button());
        item->setFlags(Qt::ItemIsEnabled);
    }
}

QTableWidgetItem* CMSFlexGrid::CellItem(long row, long col) const
{
    // The header row and column have no table items; their texts are in the header items and
    // m_cornerText.
    if (row < HeaderRows() || col < HeaderCols()) {
        return nullptr;
    }
    // With one fixed row and column, matrix (3, 2) is table item (2, 1).
    return item(int(row - HeaderRows()), int(col - HeaderCols()));
}

QTableWidgetItem* CMSFlexGrid::EnsureCellItem(long row, long col)
{
    if (row < HeaderRows() || col < HeaderCols()) {
        return nullptr;
    }
    QTableWidgetItem* cell = CellItem(row, col);
    if (cell == nullptr) {
        cell = new QTableWidgetItem;
        cell->setFlags(row < m_fixedRows || col < m_fixedCols ? Qt::ItemIsEnabled
                                                              : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        if (row < m_fixedRows || col < m_fixedCols) {
            cell->setBackground(palette().button());
        }
        setItem(int(row - HeaderRows()), int(col - HeaderCols()), cell);
    }
    return cell;
}

void CMSFlexGrid::Clear()
{
    for (long r = 0; r < m_rows; ++r) {
        // Going through SetTextMatrix also empties the header texts and the corner; existing items
        // are kept with empty text.
        for (long c = 0; c < m_cols; ++c) {
            SetTextMatrix(r, c, QString());
        }
    }
}

void CMSFlexGrid::SetRows(long rows)
{
    // Negative counts become 0, and the fixed rows are reduced so they never exceed the rows.
    m_rows = std::max(0L, rows);
    m_fixedRows = std::min(m_fixedRows, m_rows);
    Rebuild();
}

void CMSFlexGrid::SetCols(long cols)
{
    m_cols = std::max(0L, cols);
    m_fixedCols = std::min(m_fixedCols, m_cols);
    Rebuild();
}

void CMSFlexGrid::SetFixedRows(long rows)
{
    // Texts move between header and cells when the header row appears or goes.
    const long oldHeader = HeaderRows();
    // Row 0 is saved before HeaderRows may change, because afterwards row 0 is read from a
    // different place.
    QList<QString> headerTexts;
    for (long c = 0; c < m_cols; ++c) {
        headerTexts.append(m_rows > 0 ? GetTextMatrix(0, c) : QString());
    }
    m_fixedRows = std::clamp(rows, 0L, m_rows);
    // Only a change between no fixed rows and some fixed rows moves the header. Going from 1 to 3
    // only restyles cells in Rebuild.
    if (HeaderRows() != oldHeader) {
        if (oldHeader > 0) {
            insertRow(0);
        } else {
            removeRow(0);
        }
        Rebuild();
        for (long c = 0; c < m_cols && m_rows > 0; ++c) {
            // The saved texts are written back as matrix row 0, landing in the header or the
            // cells, whichever row 0 now is.
            SetTextMatrix(0, c, headerTexts[c]);
        }
    }
    Rebuild();
}

void CMSFlexGrid::SetFixedCols(long cols)
{
    const long oldHeader = HeaderCols();
    QList<QString> headerTexts;
    for (long r = 0; r < m_rows; ++r) {
        headerTexts.append(m_cols > 0 ? GetTextMatrix(r, 0) : QString());
    }
    m_fixedCols = std::clamp(cols, 0L, m_cols);
    if (HeaderCols() != oldHeader) {
        if (oldHeader > 0) {
            insertColumn(0);
        } else {
            removeColumn(0);
        }
        Rebuild();
        for (long r = 0; r < m_rows && m_cols > 0; ++r) {
            SetTextMatrix(r, 0, headerTexts[r]);
        }
    }
    Rebuild();
}

QString CMSFlexGrid::GetTextMatrix(long row, long col) const
{
    // With both a header row and column, (0, 0) is the corner text. The rest of row 0 comes from
    // the horizontal header items, and the rest of column 0 from the vertical ones.
    CheckCell(row, col);
    if (row < HeaderRows() && col < HeaderCols()) {
        return m_cornerText;
    }
    if (row < HeaderRows()) {
        const QTableWidgetItem* header = horizontalHeaderItem(int(col - HeaderCols()));
        return header != nullptr ? header->text() : QString();
    }
    if (col < HeaderCols()) {
        const QTableWidgetItem* header = verticalHeaderItem(int(row - HeaderRows()));
        return header != nullptr ? header->text() : QString();
    }
    const QTableWidgetItem* cell = CellItem(row, col);
    return cell != nullptr ? cell->text() : QString();
}

void CMSFlexGrid::SetTextMatrix(long row, long col, const QString& text)
{
    CheckCell(row, col);
    if (row < HeaderRows() && col < HeaderCols()) {
        m_cornerText = text;
    } else if (row < HeaderRows()) {
        const int section = int(col - HeaderCols());
        if (horizontalHeaderItem(section) == nullptr) {
            setHorizontalHeaderItem(section, new QTableWidgetItem);
        }
        horizontalHeaderItem(section)->setText(text);
    } else if (col < HeaderCols()) {
        const int section = int(row - HeaderRows());
        if (verticalHeaderItem(section) == nullptr) {
            setVerticalHeaderItem(section, new QTableWidgetItem);
        }
        verticalHeaderItem(section)->setText(text);
    } else if (QTableWidgetItem* cell = CellItem(row, col); cell != nullptr || !text.isEmpty()) {
        EnsureCellItem(row, col)->setText(text);
    }
}

int CMSFlexGrid::TwipsToPixelsX(long twips) const
{
    // Rounds to the nearest pixel: 100 twips at 96 dpi gives (9600 + 720) / 1440 = 7.
    return int((twips * logicalDpiX() + kTwipsPerInch / 2) / kTwipsPerInch);
}

long CMSFlexGrid::PixelsToTwipsX(int pixels) const
{
    // Truncates, and a DPI below 1 counts as 1. For example, 7 pixels at 96 dpi give 105 twips, so
    // a round trip need not return the starting value.
    return long(pixels) * kTwipsPerInch / std::max(1, logicalDpiX());
}

long CMSFlexGrid::PixelsToTwipsY(int pixels) const
{
    return long(pixels) * kTwipsPerInch / std::max(1, logicalDpiY());
}

long CMSFlexGrid::GetColWidth(long col) const
{
    // Row 0 is checked, so any column is rejected when the grid has no rows.
    CheckCell(0, col);
    if (col < HeaderCols()) {
        return verticalHeader()->isVisible() ? PixelsToTwipsX(verticalHeader()->width()) : 0;
    }
    const int section = int(col - HeaderCols());
    return isColumnHidden(section) ? 0 : PixelsToTwipsX(columnWidth(section));
}

void CMSFlexGrid::SetColWidth(long col, long twips)
{
    if (col < 0 || col >= m_cols) {
        CheckCell(0, col);
    }
    const int pixels = TwipsToPixelsX(std::max(0L, twips));
    // The header column is the vertical header: width 0 hides it, and any other width is fixed on
    // it.
    if (col < HeaderCols()) {
        verticalHeader()->setVisible(pixels > 0);
        verticalHeader()->setFixedWidth(pixels);
        return;
    }
    const int section = int(col - HeaderCols());
    // Width 0 hides the column, and a hidden column keeps its previous width.
    setColumnHidden(section, pixels == 0);
    if (pixels > 0) {
        setColumnWidth(section, pixels);
    }
}

void CMSFlexGrid::SetColAlignment(long col, int alignment)
{
    CheckCell(0, col);
    const Qt::Alignment align = AlignmentFromCode(alignment);
    for (long r = 0; r < m_rows; ++r) {
        // Header cells return null and are skipped. Empty cells get items, so their alignment is
        // already set when text arrives.
        if (QTableWidgetItem* cell = EnsureCellItem(r, col)) {
            cell->setTextAlignment(align);
        }
    }
}

void CMSFlexGrid::MoveCurrent(long row, long col)
{
    // Staying on the same cell emits nothing but still collapses the selection to the cell.
    if (row == m_row && col == m_col) {
        m_rowSel = row;
        m_colSel = col;
        return;
    }
    // LeaveCell is emitted before the state changes, so its handlers read the old Row and Col;
    // EnterCell's handlers read the new ones.
    emit LeaveCell();
    m_row = row;
    m_col = col;
    m_rowSel = row;
    m_colSel = col;
    emit EnterCell();
}

void CMSFlexGrid::ShowSelection()
{
    m_syncing = true;
    clearSelection();
    // The header row and column are not selectable table rows, so the range starts at the first
    // table row or column. For example, current row 1, RowSel 4 and one fixed row select view rows
    // 0-3.
    const long top = std::max(std::min(m_row, m_rowSel), HeaderRows());
    const long bottom = std::max(m_row, m_rowSel);
    const long left = std::max(std::min(m_col, m_colSel), HeaderCols());
    const long right = std::max(m_col, m_colSel);
    if (m_row >= HeaderRows() && m_col >= HeaderCols()) {
        // NoUpdate moves Qt's current cell without touching the selection set below.
        setCurrentCell(int(m_row - HeaderRows()), int(m_col - HeaderCols()), QItemSelectionModel::NoUpdate);
    }
    // A range lying wholly in the header gives top > bottom and selects nothing.
    if (top <= bottom && left <= right) {
        setRangeSelected(QTableWidgetSelectionRange(int(top - HeaderRows()), int(left - HeaderCols()),
                                                    int(bottom - HeaderRows()), int(right - HeaderCols())),
                         true);
    }
    m_syncing = false;
}

void CMSFlexGrid::SetRow(long row)
{
    CheckCell(row, m_col);
    MoveCurrent(row, m_col);
    m_colSel = m_col;
    ShowSelection();
}

void CMSFlexGrid::SetCol(long col)
{
    CheckCell(m_row, col);
    MoveCurrent(m_row, col);
    ShowSelection();
}

void CMSFlexGrid::SetRowSel(long row)
{
    CheckCell(row, m_col);
    m_rowSel = row;
    ShowSelection();
}

void CMSFlexGrid::SetColSel(long col)
{
    CheckCell(m_row, col);
    m_colSel = col;
    ShowSelection();
}

void CMSFlexGrid::SetTopRow(long row)
{
    CheckCell(row, 0);
    // Header row 0 maps to the first table row.
    const long viewRow = std::max(0L, row - HeaderRows());
    if (viewRow < rowCount()) {
        verticalScrollBar()->setValue(int(viewRow));
        scrollTo(model()->index(int(viewRow), 0), QAbstractItemView::PositionAtTop);
    }
}

long CMSFlexGrid::GetTopRow() const
{
    const int viewRow = rowAt(0);
    // rowAt gives -1 when no row is at the top, such as in an empty table, and the fixed-row count
    // is returned then.
    return viewRow < 0 ? m_fixedRows : viewRow + HeaderRows();
}

long CMSFlexGrid::GetCellLeft() const
{
    // The left edge counts the frame, then the vertical header's width when shown, then the
    // column's position in the scrolled viewport. For the header column, only the frame is
    // counted.
    int x = frameWidth();
    if (m_col >= HeaderCols()) {
        x += (verticalHeader()->isVisible() ? verticalHeader()->width() : 0)
             + columnViewportPosition(int(m_col - HeaderCols()));
    }
    return PixelsToTwipsX(x);
}

long CMSFlexGrid::GetCellTop() const
{
    int y = frameWidth();
    if (m_row >= HeaderRows()) {
        y += (horizontalHeader()->isVisible() ? horizontalHeader()->height() : 0)
             + rowViewportPosition(int(m_row - HeaderRows()));
    }
    return PixelsToTwipsY(y);
}

long CMSFlexGrid::GetCellWidth() const
{
    if (m_col < HeaderCols()) {
        return PixelsToTwipsX(verticalHeader()->width());
    }
    return PixelsToTwipsX(columnWidth(int(m_col - HeaderCols())));
}

long CMSFlexGrid::GetCellHeight() const
{
    if (m_row < HeaderRows()) {
        return PixelsToTwipsY(horizontalHeader()->height());
    }
    return PixelsToTwipsY(rowHeight(int(m_row - HeaderRows())));
}

void CMSFlexGrid::SetCellBackColor(const QColor& colour)
{
    if (QTableWidgetItem* cell = EnsureCellItem(m_row, m_col)) {
        cell->setBackground(colour);
    }
}

void CMSFlexGrid::SetCellBackColor(quint32 colorRef)
{
    // Red is in the low byte: 0x000000FF is pure red and 0x00FF0000 is pure blue. The top byte is
    // ignored.
    SetCellBackColor(QColor(int(colorRef & 0xFF), int((colorRef >> 8) & 0xFF), int((colorRef >> 16) & 0xFF)));
}

QColor CMSFlexGrid::GetCellBackColor() const
{
    const QTableWidgetItem* cell = CellItem(m_row, m_col);
    // A cell without an item or without its own brush reports the palette's base colour.
    return cell != nullptr && cell->background().style() != Qt::NoBrush ? cell->background().color()
                                                                         : palette().base().color();
}

void CMSFlexGrid::SetSort(int order)
{
    // Any order other than the two constants is ignored.
    if (order != kSortGenericAscending && order != kSortStringNoCaseAscending) {
        return;
    }
    const long firstKey = std::min(m_col, m_colSel);
    const long lastKey = std::max(m_col, m_colSel);
    // Sorting starts below the fixed rows, so with 2 fixed rows it starts at matrix row 2. At
    // least two such rows are needed.
    const long first = std::max(m_fixedRows, HeaderRows());
    if (m_rows - first < 2) {
        return;
    }
    struct SRow
    {
        QStringList keys;
        QTableWidgetItem* header = nullptr;
        std::vector<QTableWidgetItem*> cells;
    };
    std::vector<SRow> rows;
    for (long r = first; r < m_rows; ++r) {
        SRow entry;
        for (long c = firstKey; c <= lastKey; ++c) {
            entry.keys.append(GetTextMatrix(r, c));
        }
        const int viewRow = int(r - HeaderRows());
        // takeVerticalHeaderItem and takeItem detach the items, so they can be put back in the new
        // order without being recreated.
        entry.header = HeaderCols() > 0 ? takeVerticalHeaderItem(viewRow) : nullptr;
        for (int c = 0; c < columnCount(); ++c) {
            entry.cells.push_back(takeItem(viewRow, c));
        }
        rows.push_back(std::move(entry));
    }
    // Key columns are compared left to right, and the first difference decides. stable_sort keeps
    // rows with equal keys in their previous order.
    std::stable_sort(rows.begin(), rows.end(), [order](const SRow& a, const SRow& b) {
        for (qsizetype k = 0; k < a.keys.size(); ++k) {
            if (order == kSortStringNoCaseAscending) {
                const int cmp = a.keys[k].compare(b.keys[k], Qt::CaseInsensitive);
                if (cmp != 0) {
                    return cmp < 0;
                }
            } else if (GenericLess(a.keys[k], b.keys[k])) {
                return true;
            } else if (GenericLess(b.keys[k], a.keys[k])) {
                return false;
            }
        }
        return false;
    });
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The sorted rows refill the table from the first sorted view row down, and row headings
        // move with their rows.
        const int viewRow = int(first - HeaderRows() + long(i));
        if (rows[i].header != nullptr) {
            setVerticalHeaderItem(viewRow, rows[i].header);
        }
        for (int c = 0; c < columnCount(); ++c) {
            setItem(viewRow, c, rows[i].cells[std::size_t(c)]);
        }
    }
}

void CMSFlexGrid::SetMousePointer(int pointer)
{
    m_mousePointer = pointer;
    // Only kPointerCustom changes the cursor, to a pointing hand; any other value restores the
    // default. GetMousePointer returns the value as given.
    if (pointer == kPointerCustom) {
        viewport()->setCursor(Qt::PointingHandCursor);
    } else {
        viewport()->unsetCursor();
    }
}

void CMSFlexGrid::TrackMouse(const QPoint& viewportPos)
{
    const int viewRow = rowAt(viewportPos.y());
    const int viewCol = columnAt(viewportPos.x());
    // -1 marks a point outside any table row or column, such as below the last row.
    m_mouseRow = viewRow < 0 ? -1 : viewRow + HeaderRows();
    m_mouseCol = viewCol < 0 ? -1 : viewCol + HeaderCols();
}

bool CMSFlexGrid::viewportEvent(QEvent* event)
{
    // The base class handles the event first, so the current cell and selection already reflect a
    // click before the position is recorded and the signals go out.
    const bool handled = QTableWidget::viewportEvent(event);
    switch (event->type()) {
    case QEvent::MouseMove:
        TrackMouse(static_cast<QMouseEvent*>(event)->position().toPoint());
        emit MouseMove();
        break;
    case QEvent::MouseButtonPress:
        TrackMouse(static_cast<QMouseEvent*>(event)->position().toPoint());
        break;
    case QEvent::MouseButtonRelease:
        TrackMouse(static_cast<QMouseEvent*>(event)->position().toPoint());
        emit MouseUp();
        break;
    case QEvent::MouseButtonDblClick:
        TrackMouse(static_cast<QMouseEvent*>(event)->position().toPoint());
        emit DblClick();
        break;
    default:
        break;
    }
    return handled;
}
