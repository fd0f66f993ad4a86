#pragma once

#include <QAbstractTableModel>

class GridStore;

// The table model over a GridStore. The fixed row is the view's horizontal header and the fixed
// column its vertical header, so the model's rows and columns start after them.
class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    GridModel(const GridStore& store, QObject* parent = nullptr);

    void setFixed(int fixedRows, int fixedCols) {
        m_fixedRows = fixedRows;
        m_fixedCols = fixedCols;
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Notifications for the grid, in grid rows and columns (fixed ones included).
    void cellsChanged(int r1, int c1, int r2, int c2);
    void beginReset() { beginResetModel(); }
    void endReset() { endResetModel(); }
    void beginInsert(int firstRow, int lastRow);
    void endInsert() { endInsertRows(); }
    void beginRemove(int firstRow, int lastRow);
    void endRemove() { endRemoveRows(); }
    // Rows change places (a sort); the columns stay.
    void beginSortLayout() { emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint); }
    void endSortLayout() { emit layoutChanged({}, QAbstractItemModel::VerticalSortHint); }

private:
    const GridStore& m_store;
    int m_fixedRows = 1;
    int m_fixedCols = 1;
};
