#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QString>
#include <QStringView>
#include <memory>
#include <optional>
#include <span>
#include <vector>

// Presentation of one cell that differs from the grid's defaults. Rare (the row marker, a bold
// rating, a trainer heading), so it lives beside the text and only where set.
struct GridCellStyle {
    int col = 0;
    QPixmap picture;
    bool bold = false;
    std::optional<QFont> font;
    Qt::Alignment alignment; // none: the column's alignment
    QColor background;       // invalid: the grid's
    bool isPlain() const {
        return picture.isNull() && !bold && !font && alignment == Qt::Alignment() && !background.isValid();
    }
};

// The font of a cell's text: the style's own font or base, bold when the style asks for it. The
// painting and the measuring of a cut text use this one, so that they agree.
inline QFont cellTextFont(const GridCellStyle* st, const QFont& base) {
    QFont f = st && st->font ? *st->font : base;
    if (st && st->bold)
        f.setBold(true);
    return f;
}

// The cells of a grid, compact: one UTF-16 buffer per row that holds the end offsets of its cells
// followed by their texts, a null buffer for a row of empty cells, and the rare cell styles beside
// it. No per-cell object exists. Rows and columns count from 0 and include the fixed ones.
class GridStore {
public:
    enum class SortMode { NumericDescending, TextNoCaseAscending };

    int rows() const { return int(m_rows.size()); }
    int cols() const { return m_cols; }
    // Growing adds empty rows (columns) at the end; shrinking drops the last ones with their texts.
    void setRows(int n);
    void setCols(int n);
    void reserve(int rows) { m_rows.reserve(size_t(rows)); }

    // The text of a cell; valid until the row changes. Out of range: empty.
    QStringView cell(int r, int c) const;
    void setCell(int r, int c, QStringView text);
    // Writes a whole row at once: cells[i] into column i; missing cells become empty, extra ones are
    // dropped.
    void setRowCells(int r, std::span<const QStringView> cells);
    void insertRows(int at, int count);
    void removeRow(int r);
    // Empties every cell's text and style; rows, columns and row heights stay.
    void clearCells();

    // Row height in pixels; -1 is the grid's default height, 0 a hidden row.
    int rowHeight(int r) const { return m_rows[size_t(r)].height; }
    void setRowHeight(int r, int px);
    bool hasCustomHeights() const { return m_customHeights > 0; }

    const GridCellStyle* style(int r, int c) const;
    // The style of a cell, created plain when missing; call dropIfPlain afterwards.
    GridCellStyle& editStyle(int r, int c);
    void dropIfPlain(int r, int c);

    Qt::Alignment colAlignment(int c) const { return m_colAlign[size_t(c)]; }
    void setColAlignment(int c, Qt::Alignment a) { m_colAlign[size_t(c)] = a; }

    // The order of rows first..last (inclusive) sorted by column col: order[i] is the old row that
    // goes to position first + i. Rows with equal keys keep their order. Text ascending compares
    // through TextOrder (empty texts first); numeric descending puts texts that are no number last.
    std::vector<int> sortOrder(int first, int last, int col, SortMode mode) const;
    // Moves the rows (texts, styles and heights) into the order that sortOrder returned.
    void applyOrder(int first, const std::vector<int>& order);

    static constexpr Qt::Alignment kDefaultAlignment = Qt::AlignLeft | Qt::AlignVCenter;

private:
    // 24 bytes. A plain array rather than a QString: a grid of short rows would otherwise spend as
    // much on the string's handle and header as on its texts.
    struct Row {
        // [end offsets: cols (or 2 x cols when wide) code units][texts]; null: all empty
        std::unique_ptr<char16_t[]> buf;
        std::unique_ptr<std::vector<GridCellStyle>> styles;
        qint16 height = -1;
        bool wide = false; // offsets take two code units each (texts longer than 65535 in total)
    };

    static QStringView cellOf(const Row& row, int cols, int c);
    static void encode(Row& row, std::span<const QStringView> cells, int cols);
    void countHeight(int oldPx, int newPx);

    std::vector<Row> m_rows;
    std::vector<Qt::Alignment> m_colAlign;
    int m_cols = 0;
    int m_customHeights = 0;
};
