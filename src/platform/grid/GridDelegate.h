#pragma once

#include <QAbstractItemDelegate>
#include <QHeaderView>

class FlexGrid;

// Paints the data cells of a FlexGrid straight from its store: no per-cell model look-ups, no copies
// of the text. The selected range is highlighted (the current cell excepted) and the current cell
// framed.
class GridDelegate : public QAbstractItemDelegate {
public:
    explicit GridDelegate(FlexGrid* grid);
    void paint(QPainter* p, const QStyleOptionViewItem& opt, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override;

private:
    FlexGrid* m_grid = nullptr;
};

// The fixed column of a FlexGrid: a vertical header that shows a cell's picture centred (the row
// marker).
class MarkerHeader : public QHeaderView {
public:
    explicit MarkerHeader(FlexGrid* grid);

protected:
    void paintSection(QPainter* p, const QRect& rect, int logicalIndex) const override;

private:
    FlexGrid* m_grid = nullptr;
};
