/*
 * Shows a table of texts whose contents, row heights, column alignments and cell styles live in a
 * GridStore (m_store), which a GridModel exposes to a QTableView-based GridView with a
 * MarkerHeader as its vertical header. The grid has at most one fixed row and one fixed column,
 * which are not model cells: the horizontal header stands for the fixed row and the marker header
 * for the fixed column, so grid row r is model row r - m_fixedRows. Row changes go through insert,
 * remove or reset notifications on the model, except between beginFill and endFill, where one
 * model reset covers the whole fill and row heights are synced at its end. The current cell
 * (m_row, m_col) and the selection anchor (m_rowSel, m_colSel) are clamped after every size
 * change. Sizes are given in twips and kept in pixels.
 */
#include "FlexGrid.h"

#include "GridDelegate.h"
#include "GridModel.h"
#include "GridView.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>
#include <QVarLengthArray>
#include <algorithm>

namespace {

// Default column width in pixels, computed once from the DefaultColWidth twips; used as the
// header's default section size and when setColWidth gets a negative width.
constexpr int kDefaultColPx = twipsToPixels(FlexGrid::DefaultColWidth);

} // namespace

// Marks a change of rows or columns, during which the scroll bars move without a Scroll event.
struct FlexGrid::StructuralChange {
    // The counter nests: Scroll is emitted again only when every open StructuralChange has ended.
    // beginFill and endFill raise and lower the counter directly, so a whole fill counts as one
    // change.
    FlexGrid& g;
    explicit StructuralChange(FlexGrid& grid) : g(grid) { ++g.m_structural; }
    ~StructuralChange() { --g.m_structural; }
    StructuralChange(const StructuralChange&) = delete;
    StructuralChange& operator=(const StructuralChange&) = delete;
};

FlexGrid::FlexGrid(QWidget* parent) : QWidget(parent) {
    watchApplicationState();
    m_store.setCols(2); // a new grid: 2 x 2 with one fixed row and column
    m_store.setRows(2);
    m_model = new GridModel(m_store, this);

    m_view = new GridView(this);
    m_marker = new MarkerHeader(this);
    // The marker header replaces the vertical header before setModel, so it is the header that
    // gets the model's rows.
    m_view->setVerticalHeader(m_marker);
    m_view->setModel(m_model);
    m_view->setItemDelegate(new GridDelegate(this));
    // The current cell and the selection are kept in m_row, m_col, m_rowSel and m_colSel and
    // handled by this class, so the view's own selection and editors are switched off.
    m_view->setSelectionMode(QAbstractItemView::NoSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setTabKeyNavigation(false);
    m_view->setAutoScroll(false);
    m_view->setDragEnabled(false);
    m_view->setAcceptDrops(false);
    m_view->setCornerButtonEnabled(false);
    m_view->setWordWrap(false);
    m_view->setShowGrid(true);
    m_view->setGridStyle(Qt::SolidLine);
    // Vertical scrolling goes by whole rows and horizontal scrolling by pixels. setLeftCol depends
    // on the pixel mode, because it sets the horizontal scroll value to a section's pixel
    // position.
    m_view->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    m_view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_view->setMouseTracking(true);

    QHeaderView* h = m_view->horizontalHeader();
    // Both headers get the same settings: fixed sizes until setAllowUserResizing allows resizing,
    // a minimum size of 0 so that a row or column can shrink to nothing, and mouse tracking so
    // that moves without a pressed button reach the event filters installed below.
    for (QHeaderView* hv : {h, m_marker}) {
        hv->setSectionsClickable(false);
        hv->setSectionsMovable(false);
        hv->setHighlightSections(false);
        hv->setStretchLastSection(false);
        hv->setMinimumSectionSize(0);
        hv->setSectionResizeMode(QHeaderView::Fixed);
        hv->setMouseTracking(true);
        hv->viewport()->setMouseTracking(true);
    }
    m_cellsVp = m_view->viewport();
    m_headerVp = h->viewport();
    m_markerVp = m_marker->viewport();
    // The three viewports are kept as members so that the destructor can remove the filter from
    // them again.
    for (QWidget* vp : {m_cellsVp, m_headerVp, m_markerVp})
        vp->installEventFilter(this);
    h->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    h->setDefaultSectionSize(kDefaultColPx);
    m_marker->setDefaultAlignment(Qt::AlignCenter);
    m_view->installEventFilter(this);

    // Scroll bars also move when rows are inserted, removed or reset; Scroll is emitted only when
    // no structural change is open.
    auto scrolled = [this] {
        if (m_structural == 0)
            emit Scroll();
    };
    connect(m_view->verticalScrollBar(), &QScrollBar::valueChanged, this, scrolled);
    connect(m_view->horizontalScrollBar(), &QScrollBar::valueChanged, this, scrolled);
    // A row resized by the user keeps its new height.
    connect(m_marker, &QHeaderView::sectionResized, this, [this](int logical, int, int newSize) {
        // sectionResized also fires when rows are inserted or removed, when the grid sets heights
        // itself (m_applyingHeights) and during a fill. Only the remaining resizes, such as a drag
        // by the user, are stored; logical + m_fixedRows turns the model row back into a grid row.
        if (m_structural == 0 && !m_applyingHeights && !m_filling)
            m_store.setRowHeight(logical + m_fixedRows, newSize);
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    setFocusProxy(m_view);
    setFocusPolicy(Qt::StrongFocus);

    // The default row height depends on the font, and applyFixed needs it for the fixed row's
    // height.
    updateDefaultSizes();
    applyFixed();
}

FlexGrid::~FlexGrid() {
    // The filters are removed before the view is deleted, so events that the view and its
    // viewports get while they are destroyed are not routed to this grid.
    for (QObject* o : {static_cast<QObject*>(m_view), static_cast<QObject*>(m_cellsVp),
                       static_cast<QObject*>(m_headerVp), static_cast<QObject*>(m_markerVp)})
        o->removeEventFilter(this);
    // The view and the model read the store; they must go before it does (QWidget's own destructor
    // would still lay out and hide them).
    delete m_view;
    // With m_view null, changeEvent skips updateDefaultSizes when a font change arrives during
    // QWidget's destructor.
    m_view = nullptr;
    delete m_model;
    m_model = nullptr;
}

// ---- Size

void FlexGrid::reshape(const std::function<void()>& change) {
    // During a fill the model is already in a reset, which ends with the fill.
    if (!m_filling)
        m_model->beginReset();
    // The change runs inside one model reset. Afterwards syncRowHeights is needed because the
    // marker header keeps its sizes by position. During a fill both steps are left to endFill.
    change();
    if (!m_filling) {
        m_model->endReset();
        syncRowHeights();
    }
}

void FlexGrid::setRows(int n) {
    // The row count cannot drop below the fixed rows: with one fixed row, setRows(0) gives 1 row.
    n = std::max(n, m_fixedRows);
    if (n == Rows())
        return;
    StructuralChange sc(*this);
    if (m_filling) {
        m_store.setRows(n);
    } else if (n > Rows()) {
        // Growing from 3 to 5 rows announces the inserted rows 3..4.
        m_model->beginInsert(Rows(), n - 1);
        m_store.setRows(n);
        m_model->endInsert();
    } else {
        // Shrinking from 5 to 2 rows announces the removed rows 2..4.
        m_model->beginRemove(n, Rows() - 1);
        m_store.setRows(n);
        m_model->endRemove();
    }
    clampCurrent();
}

void FlexGrid::setCols(int n) {
    // There is always at least one column, and never fewer columns than fixed columns.
    n = std::max({n, m_fixedCols, 1});
    if (n == Cols())
        return;
    StructuralChange sc(*this);
    reshape([&] { m_store.setCols(n); });
    if (m_passedByKeys.size() > size_t(n))
        m_passedByKeys.resize(size_t(n)); // a column added later is reached
    clampCurrent();
}

void FlexGrid::setFixedRows(int n) {
    // Only 0 or 1 fixed row is supported; larger values become 1 and negative values become 0.
    n = std::clamp(n, 0, 1);
    if (n == m_fixedRows)
        return;
    StructuralChange sc(*this);
    reshape([&] {
        m_fixedRows = n;
        if (Rows() < n)
            m_store.setRows(n);
        // The model is told about the new fixed counts inside the reset, so its row and column
        // counts change in one step.
        m_model->setFixed(m_fixedRows, m_fixedCols);
    });
    applyFixed();
    clampCurrent();
}

void FlexGrid::setFixedCols(int n) {
    n = std::clamp(n, 0, 1);
    if (n == m_fixedCols)
        return;
    StructuralChange sc(*this);
    reshape([&] {
        m_fixedCols = n;
        // At least one column must stay non-fixed: with 1 column and n = 1 the grid grows to 2
        // columns.
        if (Cols() <= n)
            m_store.setCols(n + 1);
        m_model->setFixed(m_fixedRows, m_fixedCols);
    });
    applyFixed();
    clampCurrent();
}

// ---- Texts

void FlexGrid::cellsChanged(int r1, int c1, int r2, int c2) {
    // During a fill the model is in a reset whose end refreshes every cell, so a single cell
    // notice is not sent.
    if (m_filling)
        return;
    m_model->cellsChanged(r1, c1, r2, c2);
}

void FlexGrid::setTextMatrix(int r, int c, const QString& text) {
    // An out-of-range cell only logs a warning; nothing is written.
    if (!validRow(r) || !validCol(c)) {
        qWarning("FlexGrid::setTextMatrix: no cell %d,%d", r, c);
        return;
    }
    m_store.setCell(r, c, text);
    cellsChanged(r, c, r, c);
}

void FlexGrid::setText(const QString& text) {
    // Writes the current cell, or with FillRepeat every cell of the rectangle between the current
    // cell and the selection anchor.
    forEachTarget([&](int r, int c) { m_store.setCell(r, c, text); });
}

void FlexGrid::setTextInSelectedRows(const QString& text) {
    if (!validRow(m_row) || !validCol(m_col))
        return;
    // Covers the rows between the current row and the anchor, in the current column only, whatever
    // the fill style.
    const int r1 = std::min(m_row, m_rowSel), r2 = std::max(m_row, m_rowSel);
    for (int r = r1; r <= r2; ++r)
        m_store.setCell(r, m_col, text);
    cellsChanged(r1, m_col, r2, m_col);
}

template <typename F> void FlexGrid::forEachTarget(F f) {
    if (!validRow(m_row) || !validCol(m_col))
        return;
    // Example: m_row = 5, m_rowSel = 2, m_col = 1, m_colSel = 3. With FillRepeat the loops cover
    // rows 2..5 and columns 1..3 (12 cells); otherwise only cell 5,1. One cellsChanged then covers
    // the whole range.
    int r1 = m_row, r2 = m_row, c1 = m_col, c2 = m_col;
    if (m_fillStyle == FillRepeat) {
        r1 = std::min(m_row, m_rowSel);
        r2 = std::max(m_row, m_rowSel);
        c1 = std::min(m_col, m_colSel);
        c2 = std::max(m_col, m_colSel);
    }
    for (int r = r1; r <= r2; ++r) {
        for (int c = c1; c <= c2; ++c)
            f(r, c);
    }
    cellsChanged(r1, c1, r2, c2);
}

void FlexGrid::setRowCells(int r, std::span<const QStringView> cells) {
    if (!checkRow(r, "setRowCells"))
        return;
    m_store.setRowCells(r, cells);
    // The whole row is reported as changed, from column 0 to Cols() - 1.
    cellsChanged(r, 0, r, Cols() - 1);
}

void FlexGrid::setRowCells(int r, const QStringList& cells) {
    // The views point into the list's strings, which live until the call returns; up to 32 views
    // fit without a heap allocation.
    QVarLengthArray<QStringView, 32> views;
    for (const QString& s : cells)
        views.append(s);
    setRowCells(r, std::span<const QStringView>(views.data(), size_t(views.size())));
}

// ---- Bulk fill

void FlexGrid::beginFill(int expectedRows) {
    // A nested beginFill is ignored, so only one model reset is open at a time.
    if (m_filling)
        return;
    // The counter is raised directly instead of through a StructuralChange, because the change
    // lasts until endFill.
    ++m_structural;
    m_model->beginReset();
    m_filling = true;
    // Every data row is dropped and only the fixed rows are kept; room is reserved for the
    // expected rows.
    m_store.setRows(m_fixedRows);
    m_store.reserve(m_fixedRows + std::max(0, expectedRows));
}

int FlexGrid::appendRow(std::span<const QStringView> cells) {
    // The new row's index is the old row count. Outside a fill each appended row gets its own
    // insert notice.
    const int r = Rows();
    StructuralChange sc(*this);
    if (!m_filling)
        m_model->beginInsert(r, r);
    m_store.insertRows(r, 1);
    m_store.setRowCells(r, cells);
    if (!m_filling)
        m_model->endInsert();
    return r;
}

int FlexGrid::appendRow(const QStringList& cells) {
    QVarLengthArray<QStringView, 32> views;
    for (const QString& s : cells)
        views.append(s);
    return appendRow(std::span<const QStringView>(views.data(), size_t(views.size())));
}

void FlexGrid::endFill() {
    if (!m_filling)
        return;
    m_filling = false;
    // The reset ends first, so the view knows the rows before heights are synced and the scroll
    // position is set to the top. The counter is lowered last, so moving the scroll bar to 0 does
    // not emit Scroll.
    m_model->endReset();
    clampCurrent();
    syncRowHeights();
    m_view->verticalScrollBar()->setValue(0);
    --m_structural;
}

// ---- Rows

void FlexGrid::AddItem(const QString& item, int index) {
    // An out-of-range index appends the row, and no row can be inserted above the fixed rows. With
    // 4 rows and one fixed row, index 9 becomes 4 and index 0 becomes 1.
    if (index < 0 || index > Rows())
        index = Rows();
    index = std::max(index, m_fixedRows);
    QVarLengthArray<QStringView, 32> cells;
    // Tab-separated parts fill successive columns; empty parts are kept, so "a\t\tb" gives three
    // cells with an empty middle one.
    for (QStringView part : QStringView(item).tokenize(u'\t'))
        cells.append(part);
    StructuralChange sc(*this);
    if (!m_filling)
        m_model->beginInsert(index, index);
    m_store.insertRows(index, 1);
    m_store.setRowCells(index, std::span<const QStringView>(cells.data(), size_t(cells.size())));
    if (!m_filling)
        m_model->endInsert();
}

void FlexGrid::RemoveItem(int index) {
    // Fixed rows cannot be removed.
    if (index < m_fixedRows || index >= Rows()) {
        qWarning("FlexGrid::RemoveItem: no data row %d", index);
        return;
    }
    StructuralChange sc(*this);
    if (!m_filling)
        m_model->beginRemove(index, index);
    m_store.removeRow(index);
    if (!m_filling)
        m_model->endRemove();
    clampCurrent();
}

void FlexGrid::Clear() {
    // Only the cell texts are cleared; the row and column counts stay. The marker header is
    // repainted along with the cells.
    m_store.clearCells();
    if (Rows() > 0 && Cols() > 0)
        cellsChanged(0, 0, Rows() - 1, Cols() - 1);
    m_view->viewport()->update();
    m_marker->viewport()->update();
}

void FlexGrid::Sort(int mode, int col) {
    // A negative column means the current column.
    if (col < 0)
        col = m_col;
    if (!validCol(col))
        return;
    // Only these two sort modes are accepted; any other mode logs a warning and leaves the rows as
    // they are.
    if (mode != SortNumericDescending && mode != SortStringNoCaseAscending) {
        qWarning("FlexGrid::Sort: unsupported sort %d", mode);
        return;
    }
    if (dataRows() < 2)
        return;
    // The order is computed over the data rows only, from m_fixedRows to the last row, before the
    // model hears of any change.
    const auto order =
        m_store.sortOrder(m_fixedRows, Rows() - 1, col,
                          mode == SortNumericDescending ? GridStore::SortMode::NumericDescending
                                                        : GridStore::SortMode::TextNoCaseAscending);
    StructuralChange sc(*this);
    if (!m_filling)
        m_model->beginSortLayout();
    m_store.applyOrder(m_fixedRows, order);
    if (!m_filling) {
        m_model->endSortLayout();
        // Stored heights move with their rows, but the header's sizes stay by position, so they
        // are synced again.
        syncRowHeights();
        m_view->viewport()->update();
        m_marker->viewport()->update();
    }
}

bool FlexGrid::checkRow(int r, const char* where) const {
    if (validRow(r))
        return true;
    qWarning("FlexGrid::%s: no row %d", where, r);
    return false;
}

bool FlexGrid::checkCol(int c, const char* where) const {
    if (validCol(c))
        return true;
    qWarning("FlexGrid::%s: no column %d", where, c);
    return false;
}

// ---- Current cell and selection

void FlexGrid::setRow(int r) {
    if (!checkRow(r, "setRow"))
        return;
    moveCurrent(r, m_col);
}

void FlexGrid::setCol(int c) {
    if (!checkCol(c, "setCol"))
        return;
    moveCurrent(m_row, c);
}

void FlexGrid::setRowSel(int r) {
    if (!checkRow(r, "setRowSel"))
        return;
    setSelection(r, m_colSel);
}

void FlexGrid::setColSel(int c) {
    if (!checkCol(c, "setColSel"))
        return;
    setSelection(m_rowSel, c);
}

bool FlexGrid::isSelected(int r, int c) const {
    return r >= std::min(m_row, m_rowSel) && r <= std::max(m_row, m_rowSel) &&
           c >= std::min(m_col, m_colSel) && c <= std::max(m_col, m_colSel);
}

void FlexGrid::moveCurrent(int r, int c) {
    // LeaveCell is emitted only for a real move and never from inside a LeaveCell handler: a
    // handler that calls setRow moves without another LeaveCell. The rollback resets the flag even
    // if the handler throws.
    if ((r != m_row || c != m_col) && !m_inLeaveCell) {
        {
            QScopedValueRollback<bool> guard(m_inLeaveCell, true);
            emit LeaveCell();
        }
        // The handler may have changed the rows or columns.
        r = std::clamp(r, 0, std::max(0, Rows() - 1));
        c = std::clamp(c, 0, std::max(0, Cols() - 1));
    }
    const int oldRow = m_row, oldCol = m_col, oldRowSel = m_rowSel, oldColSel = m_colSel;
    // A move collapses the selection to the new current cell.
    m_row = m_rowSel = r;
    m_col = m_colSel = c;
    notifySelection(oldRow, oldCol, oldRowSel, oldColSel);
}

void FlexGrid::setSelection(int rowSel, int colSel) {
    const int oldRow = m_row, oldCol = m_col, oldRowSel = m_rowSel, oldColSel = m_colSel;
    m_rowSel = rowSel;
    m_colSel = colSel;
    notifySelection(oldRow, oldCol, oldRowSel, oldColSel);
}

void FlexGrid::notifySelection(int oldRow, int oldCol, int oldRowSel, int oldColSel) {
    // Without a change there is no repaint and no SelChange.
    if (oldRow == m_row && oldCol == m_col && oldRowSel == m_rowSel && oldColSel == m_colSel)
        return;
    m_view->viewport()->update();
    emit SelChange();
}

void FlexGrid::clampCurrent() {
    // std::max(0, ...) keeps the upper bound from going below the lower one, which std::clamp
    // needs, when the grid has no rows or columns.
    const int maxRow = std::max(0, Rows() - 1), maxCol = std::max(0, Cols() - 1);
    m_row = std::clamp(m_row, 0, maxRow);
    m_rowSel = std::clamp(m_rowSel, 0, maxRow);
    m_col = std::clamp(m_col, 0, maxCol);
    m_colSel = std::clamp(m_colSel, 0, maxCol);
    m_view->viewport()->update();
}

int FlexGrid::TopRow() const {
    // Without data rows the first data row's index, m_fixedRows, is returned. rowAt(0) is the
    // model row at the viewport's top edge, or -1 when there is none.
    if (dataRows() <= 0)
        return m_fixedRows;
    const int mr = m_view->rowAt(0);
    return mr < 0 ? m_fixedRows : mr + m_fixedRows;
}

void FlexGrid::setTopRow(int r) {
    if (m_filling)
        return; // the view knows the rows once the fill ends
    if (r < m_fixedRows || r >= Rows()) {
        qWarning("FlexGrid::setTopRow: no data row %d", r);
        return;
    }
    int mr = r - m_fixedRows;
    const int count = m_model->rowCount();
    // Rows hidden by a height of 0 are skipped, so the first shown row at or after r goes to the
    // top; when none follows, nothing scrolls.
    while (mr < count && m_marker->isSectionHidden(mr))
        ++mr;
    if (mr >= count)
        return;
    m_view->doItemsLayout(); // scroll ranges must know the rows of a fill that has just ended
    m_view->scrollRowToTop(mr);
}

int FlexGrid::LeftCol() const {
    // columnAt(0) is the model column at the viewport's left edge, or -1 when there is none.
    const int mc = m_view->columnAt(0);
    return mc < 0 ? m_fixedCols : mc + m_fixedCols;
}

void FlexGrid::setLeftCol(int c) {
    if (!checkCol(c, "setLeftCol"))
        return;
    // The fixed column does not scroll, so with one fixed column c = 0 becomes 1.
    c = std::max(c, m_fixedCols);
    if (c >= Cols())
        return;
    m_view->doItemsLayout(); // the scroll range must know the columns' widths
    // With per-pixel horizontal scrolling, a section's pixel position is the scroll value that
    // puts it at the left edge.
    m_view->horizontalScrollBar()->setValue(m_view->horizontalHeader()->sectionPosition(c - m_fixedCols));
}

void FlexGrid::ensureVisible(int r, int c) {
    // Fixed cells are always shown, so nothing scrolls for them.
    if (r < m_fixedRows || c < m_fixedCols || !validRow(r) || !validCol(c))
        return;
    m_view->scrollTo(m_model->index(r - m_fixedRows, c - m_fixedCols), QAbstractItemView::EnsureVisible);
}

// ---- Sizes

int FlexGrid::ColWidth(int c) const {
    if (!validCol(c))
        return 0;
    // Every fixed column is as wide as the marker header (m_fixedColPx); pixel sizes are returned
    // as twips.
    if (c < m_fixedCols)
        return m_fixedColPx * TwipsPerPixel;
    return m_view->horizontalHeader()->sectionSize(c - m_fixedCols) * TwipsPerPixel;
}

void FlexGrid::setColWidth(int c, int twips) {
    if (!checkCol(c, "setColWidth"))
        return;
    // A negative width restores the default width.
    const int px = twips < 0 ? kDefaultColPx : twipsToPixelsRounded(twips);
    if (c < m_fixedCols) {
        m_fixedColPx = px;
        applyFixed();
    } else {
        m_view->horizontalHeader()->resizeSection(c - m_fixedCols, px);
    }
}

bool FlexGrid::ColPassedByKeys(int c) const {
    // Columns beyond the vector count as not passed.
    return c >= 0 && size_t(c) < m_passedByKeys.size() && m_passedByKeys[size_t(c)];
}

void FlexGrid::setColPassedByKeys(int c, bool passed) {
    if (!checkCol(c, "setColPassedByKeys"))
        return;
    if (size_t(c) >= m_passedByKeys.size())
        m_passedByKeys.resize(size_t(c) + 1, false);
    m_passedByKeys[size_t(c)] = passed;
}

int FlexGrid::nextKeyCol(int c, int step) const {
    // step is +1 or -1; the walk stays among the non-fixed columns and skips passed ones. Example:
    // 5 columns, one fixed, columns 2 and 3 passed: from c = 1 with step 1 it returns 4, and from
    // c = 4 with step 1 it returns -1.
    for (int n = c + step; n >= m_fixedCols && n < Cols(); n += step)
        if (!ColPassedByKeys(n))
            return n;
    return -1;
}

int FlexGrid::RowHeight(int r) const {
    if (!validRow(r))
        return 0;
    if (r < m_fixedRows)
        return (m_headerPx < 0 ? m_defaultRowPx : m_headerPx) * TwipsPerPixel;
    const int px = m_store.rowHeight(r);
    return (px < 0 ? m_defaultRowPx : px) * TwipsPerPixel;
}

void FlexGrid::setRowHeight(int r, int twips) {
    if (!checkRow(r, "setRowHeight"))
        return;
    // A negative height is stored as -1, which follows the default; a height of 0 hides the row.
    const int px = twips < 0 ? -1 : twipsToPixelsRounded(twips);
    if (r < m_fixedRows) {
        m_headerPx = px;
        applyFixed();
        return;
    }
    m_store.setRowHeight(r, px);
    // During a fill only the store changes; endFill's syncRowHeights brings the view in line.
    if (!m_filling)
        applyRowHeightToView(r);
}

void FlexGrid::applyRowHeightToView(int r) {
    const int mr = r - m_fixedRows;
    const int px = m_store.rowHeight(r);
    // The guard keeps the sectionResized handler from storing this size as a user resize.
    QScopedValueRollback<bool> guard(m_applyingHeights, true);
    // Height 0 hides the section instead of sizing it; -1 sizes it to the default row height.
    if (px == 0) {
        if (!m_marker->isSectionHidden(mr))
            m_marker->setSectionHidden(mr, true);
    } else {
        if (m_marker->isSectionHidden(mr))
            m_marker->setSectionHidden(mr, false);
        m_marker->resizeSection(mr, px < 0 ? m_defaultRowPx : px);
    }
    // Any explicit height, including 0, marks the view as having custom heights, so later syncs
    // walk the rows.
    if (px >= 0)
        m_viewHasCustomHeights = true;
}

// Brings the view's row sizes in line with the store after rows moved or were replaced (the view's
// header keeps its sizes by position, not by row).
void FlexGrid::syncRowHeights() {
    // When neither the store nor the view has custom heights, every section already has the
    // default size, so the walk is skipped.
    if (!m_store.hasCustomHeights() && !m_viewHasCustomHeights)
        return;
    bool any = false;
    for (int r = m_fixedRows; r < Rows(); ++r) {
        const int mr = r - m_fixedRows;
        const int stored = m_store.rowHeight(r);
        const int want = stored < 0 ? m_defaultRowPx : stored;
        // A hidden section counts as height 0, so it matches a stored height of 0.
        const int have = m_marker->isSectionHidden(mr) ? 0 : m_marker->sectionSize(mr);
        if (want != have)
            applyRowHeightToView(r);
        any = any || stored >= 0;
    }
    // The flag stays set only while some row has an explicit height, so a later sync can skip the
    // walk.
    m_viewHasCustomHeights = any;
}

void FlexGrid::setAllowUserResizing(int mode) {
    // Only the two resize bits are kept. The XOR finds the bits that changed, so only the header
    // whose bit flipped gets a new resize mode.
    mode &= ResizeBoth;
    if (mode == m_allowResize)
        return;
    const int changed = mode ^ m_allowResize;
    m_allowResize = mode;
    if (changed & ResizeColumns)
        m_view->horizontalHeader()->setSectionResizeMode(mode & ResizeColumns ? QHeaderView::Interactive
                                                                              : QHeaderView::Fixed);
    if (changed & ResizeRows)
        m_marker->setSectionResizeMode(mode & ResizeRows ? QHeaderView::Interactive : QHeaderView::Fixed);
}

Qt::Alignment FlexGrid::ColAlignment(int c) const {
    // An invalid column gets the default alignment.
    return validCol(c) ? m_store.colAlignment(c) : GridStore::kDefaultAlignment;
}

void FlexGrid::setColAlignment(int c, Qt::Alignment a) {
    if (!validCol(c))
        return;
    // An empty alignment is stored as the default alignment.
    m_store.setColAlignment(c, a == Qt::Alignment() ? GridStore::kDefaultAlignment : a);
    m_view->viewport()->update();
}

void FlexGrid::applyFixed() {
    QHeaderView* h = m_view->horizontalHeader();
    const int headerPx = m_headerPx < 0 ? m_defaultRowPx : m_headerPx;
    // The horizontal header is as tall as the fixed row; it is hidden when there is no fixed row
    // or its height is 0.
    h->setVisible(m_fixedRows > 0 && headerPx > 0);
    h->setFixedHeight(headerPx);
    // The marker header is shown only when there is a fixed column with a width above 0.
    m_marker->setVisible(m_fixedCols > 0 && m_fixedColPx > 0);
    m_marker->setFixedWidth(m_fixedColPx);
}

void FlexGrid::updateDefaultSizes() {
    // A row gets the font's line height plus 4 pixels.
    m_defaultRowPx = fontMetrics().height() + 4;
    {
        QScopedValueRollback<bool> guard(m_applyingHeights, true);
        // The guard keeps the resizes caused by the new default size out of the store.
        m_marker->setDefaultSectionSize(m_defaultRowPx); // resets every shown row
    }
    m_viewHasCustomHeights = true; // custom heights must be set again
    syncRowHeights();
    applyFixed();
}

void FlexGrid::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    // m_view is null after the destructor's body, and a font change arriving then is ignored.
    if (e->type() == QEvent::FontChange && m_view)
        updateDefaultSizes();
}

// ---- Presentation

void FlexGrid::setCellPicture(const QPixmap& picture) {
    forEachTarget([&](int r, int c) {
        m_store.editStyle(r, c).picture = picture;
        m_store.dropIfPlain(r, c);
    });
}

void FlexGrid::setCellFontBold(bool bold) {
    forEachTarget([&](int r, int c) {
        m_store.editStyle(r, c).bold = bold;
        m_store.dropIfPlain(r, c);
    });
}

Qt::Alignment FlexGrid::CellAlignment() const {
    const GridCellStyle* st = m_store.style(m_row, m_col);
    // A cell's own alignment wins only when it is set; otherwise the column's alignment applies.
    return st && st->alignment != Qt::Alignment() ? st->alignment : ColAlignment(m_col);
}

void FlexGrid::setCellAlignment(Qt::Alignment a) {
    forEachTarget([&](int r, int c) {
        m_store.editStyle(r, c).alignment = a;
        m_store.dropIfPlain(r, c);
    });
}

void FlexGrid::setCellFont(const QFont& font) {
    forEachTarget([&](int r, int c) { m_store.editStyle(r, c).font = font; });
}

void FlexGrid::setCellBackColor(const QColor& color) {
    forEachTarget([&](int r, int c) {
        m_store.editStyle(r, c).background = color;
        m_store.dropIfPlain(r, c);
    });
}

QPixmap FlexGrid::pictureAt(int r, int c) const {
    const GridCellStyle* st = m_store.style(r, c);
    // A cell without a style has no picture.
    return st ? st->picture : QPixmap();
}

void FlexGrid::setPictureAt(int r, int c, const QPixmap& picture) {
    if (!validRow(r) || !validCol(c))
        return;
    m_store.editStyle(r, c).picture = picture;
    m_store.dropIfPlain(r, c);
    cellsChanged(r, c, r, c);
}

bool FlexGrid::boldAt(int r, int c) const {
    const GridCellStyle* st = m_store.style(r, c);
    return st && st->bold;
}

void FlexGrid::setBoldAt(int r, int c, bool bold) {
    if (!validRow(r) || !validCol(c))
        return;
    m_store.editStyle(r, c).bold = bold;
    m_store.dropIfPlain(r, c);
    cellsChanged(r, c, r, c);
}

// ---- Geometry

QRect FlexGrid::cellRect(int r, int c) const {
    if (!validRow(r) || !validCol(c))
        return {};
    // Column and row viewport positions are relative to the viewport, so its offset inside the
    // grid is added to them.
    const QPoint vp = m_view->viewport()->mapTo(this, QPoint(0, 0));
    int x = 0, w = 0, y = 0, h = 0;
    if (c < m_fixedCols) {
        x = m_marker->mapTo(this, QPoint(0, 0)).x();
        // A fixed column spans the marker header, and has width 0 while the header is hidden.
        w = m_marker->isVisible() ? m_marker->width() : 0;
    } else {
        const int mc = c - m_fixedCols;
        x = vp.x() + m_view->columnViewportPosition(mc);
        w = m_view->columnWidth(mc);
    }
    if (r < m_fixedRows) {
        const QHeaderView* hh = m_view->horizontalHeader();
        y = hh->mapTo(this, QPoint(0, 0)).y();
        // A fixed row spans the horizontal header, and has height 0 while the header is hidden.
        h = hh->isVisible() ? hh->height() : 0;
    } else {
        const int mr = r - m_fixedRows;
        if (m_marker->isSectionHidden(mr)) {
            // A hidden row has no height; it sits where the next shown row begins.
            int next = mr + 1;
            while (next < m_model->rowCount() && m_marker->isSectionHidden(next))
                ++next;
            y = vp.y() + (next < m_model->rowCount() ? m_view->rowViewportPosition(next) : 0);
        } else {
            y = vp.y() + m_view->rowViewportPosition(mr);
            h = m_view->rowHeight(mr);
        }
    }
    return {x, y, w, h};
}

int FlexGrid::cellsWidth() const {
    // This is the viewport's width, which leaves out the fixed column and the vertical scroll bar.
    return m_view->viewport()->width();
}

bool FlexGrid::textCut(int r, int c) const {
    if (!validRow(r) || !validCol(c))
        return false;
    // An empty cell is never cut.
    const QStringView text = m_store.cell(r, c);
    if (text.isEmpty())
        return false;
    // The text is measured in the cell style's font, or in the view's font when the cell has no
    // style.
    const QFont f = cellTextFont(m_store.style(r, c), m_view->font());
    // The room is the cell's width minus the text margin on both sides.
    const int room = cellRect(r, c).width() - 2 * CellTextMargin;
    // fromRawData wraps the stored characters for measuring without copying them.
    return QFontMetrics(f).horizontalAdvance(QString::fromRawData(text.data(), text.size())) > room;
}
