/*
 * Paints the grid's data cells and its fixed marker column straight from FlexGrid's store, read
 * through friendship. GridDelegate turns each view index into grid numbers by adding FixedRows and
 * FixedCols, then paints the background, picture and text, and frames the current cell.
 * MarkerHeader draws each section as usual and centres that row's column-0 picture on it.
 */
#include "GridDelegate.h"

#include "FlexGrid.h"

#include <QPainter>
#include <QTableView>

namespace {

void drawCentred(QPainter* p, const QRect& rect, const QPixmap& pm) {
    // Device-independent size keeps a high-DPI pixmap at its logical size; with integer halving a
    // 15-pixel picture in a 20-pixel cell starts 2 pixels in.
    const QSize size = pm.deviceIndependentSize().toSize();
    const QPoint topLeft(rect.left() + (rect.width() - size.width()) / 2,
                         rect.top() + (rect.height() - size.height()) / 2);
    p->drawPixmap(QRect(topLeft, size), pm);
}

} // namespace

GridDelegate::GridDelegate(FlexGrid* grid) : QAbstractItemDelegate(grid), m_grid(grid) {}

void GridDelegate::paint(QPainter* p, const QStyleOptionViewItem& opt, const QModelIndex& index) const {
    const FlexGrid& g = *m_grid;
    const QRect rect = opt.rect;
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    // The model holds data cells only: view row 0 with FixedRows 1 is grid row 1.
    const int r = index.row() + g.m_fixedRows;
    const int c = index.column() + g.m_fixedCols;
    const GridCellStyle* st = g.m_store.style(r, c);
    const bool current = r == g.m_row && c == g.m_col;
    // The current cell is framed, never highlighted, even inside the selection.
    const bool selected = !current && g.isSelected(r, c);
    const QPalette& pal = opt.palette;

    p->save();
    p->setClipRect(rect);
    QColor bg = pal.color(QPalette::Base);
    if (selected)
        bg = pal.color(QPalette::Highlight);
    else if (st && st->background.isValid())
        bg = st->background;
    p->fillRect(rect, bg);
    if (st && !st->picture.isNull())
        drawCentred(p, rect, st->picture);

    const QStringView text = g.m_store.cell(r, c);
    if (!text.isEmpty()) {
        p->setFont(cellTextFont(st, opt.font));
        p->setPen(pal.color(selected ? QPalette::HighlightedText : QPalette::Text));
        // An empty cell alignment falls back to the column's.
        const Qt::Alignment a =
            st && st->alignment != Qt::Alignment() ? st->alignment : g.m_store.colAlignment(c);
        const int m = FlexGrid::CellTextMargin;
        p->drawText(rect.adjusted(m, 1, -m, -1), int(a) | Qt::TextSingleLine,
                    QString::fromRawData(text.data(), text.size()));
    }
    if (current) {
        const bool focused = g.m_view->hasFocus();
        p->setBrush(Qt::NoBrush);
        p->setPen(QPen(pal.color(focused ? QPalette::Highlight : QPalette::Mid), focused ? 2 : 1));
        // The 2-pixel pen is inset by 1 so its stroke stays inside the cell; the 1-pixel pen sits
        // on half pixels to stay sharp.
        p->drawRect(focused ? QRectF(rect).adjusted(1, 1, -1, -1)
                            : QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5));
    }
    p->restore();
}

QSize GridDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    // Every cell asks for the same size: 960 twips is 64 pixels.
    return {twipsToPixels(FlexGrid::DefaultColWidth), m_grid->defaultRowPx()};
}

MarkerHeader::MarkerHeader(FlexGrid* grid) : QHeaderView(Qt::Vertical), m_grid(grid) {}

void MarkerHeader::paintSection(QPainter* p, const QRect& rect, int logicalIndex) const {
    QHeaderView::paintSection(p, rect, logicalIndex);
    // Section n is grid row n + FixedRows, column 0.
    const GridCellStyle* st = m_grid->m_store.style(logicalIndex + m_grid->m_fixedRows, 0);
    if (st && !st->picture.isNull()) {
        p->save();
        p->setClipRect(rect);
        drawCentred(p, rect, st->picture);
        p->restore();
    }
}
