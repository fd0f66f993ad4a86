/*
 * Presents a GridStore as a table whose fixed rows and columns become the view's headers. Every
 * index the view passes is shifted by m_fixedRows and m_fixedCols before it reaches the store, and
 * the notification methods take store coordinates and shift them the other way. Each begin and end
 * pair must wrap the store's own change, as Qt's model rules require.
 */
#include "GridModel.h"

#include "GridStore.h"

#include <algorithm>

GridModel::GridModel(const GridStore& store, QObject* parent) : QAbstractTableModel(parent), m_store(store) {}

int GridModel::rowCount(const QModelIndex& parent) const {
    // Clamped at zero, so a store smaller than its fixed part reports no rows instead of a
    // negative count.
    return parent.isValid() ? 0 : std::max(0, m_store.rows() - m_fixedRows);
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : std::max(0, m_store.cols() - m_fixedCols);
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    // The grid's delegate paints from the store directly; this serves other readers (accessibility).
    if (!index.isValid())
        return {};
    const int r = index.row() + m_fixedRows;
    const int c = index.column() + m_fixedCols;
    if (role == Qt::DisplayRole) {
        const QStringView v = m_store.cell(r, c);
        return v.isEmpty() ? QVariant() : QVariant(v.toString());
    }
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(m_store.colAlignment(c));
    return {};
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    QStringView v;
    if (orientation == Qt::Horizontal && m_fixedRows > 0)
        v = m_store.cell(0, section + m_fixedCols);
    else if (orientation == Qt::Vertical && m_fixedCols > 0)
        v = m_store.cell(section + m_fixedRows, 0);
    return v.isEmpty() ? QVariant(QString()) : QVariant(v.toString());
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}

// Example with one fixed row and column: cells (0,0) to (3,2) update horizontal sections 0 to 1,
// vertical sections 0 to 2 and model cells (0,0) to (2,1). A change inside the fixed cells alone
// emits no dataChanged.
void GridModel::cellsChanged(int r1, int c1, int r2, int c2) {
    if (r1 < m_fixedRows && c2 >= m_fixedCols)
        emit headerDataChanged(Qt::Horizontal, std::max(0, c1 - m_fixedCols), c2 - m_fixedCols);
    if (c1 < m_fixedCols && r2 >= m_fixedRows)
        emit headerDataChanged(Qt::Vertical, std::max(0, r1 - m_fixedRows), r2 - m_fixedRows);
    const int mr1 = std::max(0, r1 - m_fixedRows), mr2 = r2 - m_fixedRows;
    const int mc1 = std::max(0, c1 - m_fixedCols), mc2 = c2 - m_fixedCols;
    if (mr2 >= mr1 && mc2 >= mc1 && mr2 >= 0 && mc2 >= 0)
        emit dataChanged(index(mr1, mc1), index(mr2, mc2));
}

void GridModel::beginInsert(int firstRow, int lastRow) {
    beginInsertRows(QModelIndex(), firstRow - m_fixedRows, lastRow - m_fixedRows);
}

void GridModel::beginRemove(int firstRow, int lastRow) {
    beginRemoveRows(QModelIndex(), firstRow - m_fixedRows, lastRow - m_fixedRows);
}
