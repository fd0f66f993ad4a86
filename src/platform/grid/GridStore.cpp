/*
 * Keeps each row's cells in one UTF-16 buffer: a header of cumulative end offsets, one per column,
 * followed by all the texts back to back. encode builds such a buffer from views and cellOf reads
 * a cell back out of it. Every text write rebuilds the whole row through encode. Heights other
 * than -1 are counted in m_customHeights, which setRowHeight, removeRow and setRows keep in step.
 * sortOrder computes a permutation without touching the rows, and applyOrder then moves them.
 */
#include "GridStore.h"

#include "platform/TextOrder.h"

#include <QHash>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <numeric>

namespace {
using Cells = QVarLengthArray<QStringView, 32>;

// The number a cell holds. Whole numbers (ratings, IDs) are read directly, which is far quicker
// than the general conversion that everything else goes through.
double toNumber(QStringView v, bool* ok) {
    qsizetype i = 0;
    const bool negative = !v.isEmpty() && v[0] == u'-';
    if (!v.isEmpty() && (v[0] == u'-' || v[0] == u'+'))
        i = 1;
    if (i < v.size() && v.size() - i <= 15) {
        qint64 n = 0;
        qsizetype j = i;
        for (; j < v.size() && v[j] >= u'0' && v[j] <= u'9'; ++j)
            n = n * 10 + (v[j].unicode() - u'0');
        if (j == v.size()) {
            *ok = true;
            return negative ? -double(n) : double(n);
        }
    }
    return v.toDouble(ok);
}
} // namespace

// Header entry c is the end of cell c, counted from the start of the texts; a wide row splits each
// entry into a low and a high unit. Example with texts "ab", "", "xyz": the header is 2, 2, 5, so
// cell 2 spans 2 to 5.
QStringView GridStore::cellOf(const Row& row, int cols, int c) {
    if (!row.buf)
        return {};
    const char16_t* d = row.buf.get();
    auto end = [&](int i) -> qsizetype {
        if (row.wide)
            return qsizetype(d[2 * i]) | (qsizetype(d[2 * i + 1]) << 16);
        return qsizetype(d[i]);
    };
    const qsizetype header = row.wide ? 2 * cols : cols;
    const qsizetype b = c == 0 ? 0 : end(c - 1);
    const qsizetype e = end(c);
    return QStringView(d + header + b, e - b);
}

// Lengths are summed first to choose the layout: an all-empty row keeps no buffer, and a total
// above 65535 needs two units per offset. Columns past the end of cells end where the previous one
// ended, so they read as empty.
void GridStore::encode(Row& row, std::span<const QStringView> cells, int cols) {
    qsizetype total = 0;
    const int n = std::min<int>(cols, int(cells.size()));
    for (int c = 0; c < n; ++c)
        total += cells[size_t(c)].size();
    if (total == 0) {
        row.buf.reset();
        row.wide = false;
        return;
    }
    const bool wide = total > 0xFFFF;
    const qsizetype header = wide ? 2 * qsizetype(cols) : qsizetype(cols);
    auto buf = std::make_unique_for_overwrite<char16_t[]>(size_t(header + total));
    char16_t* d = buf.get();
    char16_t* text = d + header;
    qsizetype pos = 0;
    for (int c = 0; c < cols; ++c) {
        if (c < n) {
            const QStringView v = cells[size_t(c)];
            if (!v.isEmpty())
                std::memcpy(text + pos, v.utf16(), size_t(v.size()) * sizeof(char16_t));
            pos += v.size();
        }
        if (wide) {
            d[2 * c] = char16_t(pos & 0xFFFF);
            d[2 * c + 1] = char16_t(pos >> 16);
        } else {
            d[c] = char16_t(pos);
        }
    }
    row.buf = std::move(buf); // the views into the old buffer were read above
    row.wide = wide;
}

void GridStore::setRows(int n) {
    n = std::max(0, n);
    // Dropped rows take their custom heights out of the count before they go.
    for (int r = n; r < rows(); ++r)
        countHeight(m_rows[size_t(r)].height, -1);
    m_rows.resize(size_t(n));
}

// Each non-empty row is re-encoded, because the size of its offset header depends on the column
// count; new columns read as empty. Styles of dropped columns are removed, and a row left with
// none frees its vector.
void GridStore::setCols(int n) {
    n = std::max(0, n);
    if (n == m_cols)
        return;
    Cells cells(n);
    for (Row& row : m_rows) {
        if (row.buf) {
            for (int c = 0; c < n; ++c)
                cells[c] = c < m_cols ? cellOf(row, m_cols, c) : QStringView();
            // Encoded into a separate Row because cells views the current buffer, which must stay
            // alive until encode has copied from it.
            Row fresh;
            encode(fresh, std::span<const QStringView>(cells.data(), size_t(n)), n);
            row.buf = std::move(fresh.buf);
            row.wide = fresh.wide;
        }
        if (row.styles) {
            std::erase_if(*row.styles, [n](const GridCellStyle& s) { return s.col >= n; });
            if (row.styles->empty())
                row.styles.reset();
        }
    }
    m_colAlign.resize(size_t(n), kDefaultAlignment);
    m_cols = n;
}

QStringView GridStore::cell(int r, int c) const {
    if (r < 0 || r >= rows() || c < 0 || c >= m_cols)
        return {};
    return cellOf(m_rows[size_t(r)], m_cols, c);
}

void GridStore::setCell(int r, int c, QStringView text) {
    if (r < 0 || r >= rows() || c < 0 || c >= m_cols)
        return;
    Row& row = m_rows[size_t(r)];
    if (!row.buf && text.isEmpty())
        return;
    // The whole row is rebuilt because a change in one cell's length shifts every later offset.
    Cells cells(m_cols);
    for (int i = 0; i < m_cols; ++i)
        cells[i] = i == c ? text : cellOf(row, m_cols, i);
    // text may point into this row's buffer; encode reads every view before it replaces the buffer.
    encode(row, std::span<const QStringView>(cells.data(), size_t(m_cols)), m_cols);
}

void GridStore::setRowCells(int r, std::span<const QStringView> cells) {
    if (r < 0 || r >= rows())
        return;
    encode(m_rows[size_t(r)], cells, m_cols);
}

void GridStore::insertRows(int at, int count) {
    // Clamped, so an out-of-range position inserts at an end. New rows are empty with the default
    // height, so the height count needs no change.
    at = std::clamp(at, 0, rows());
    if (count <= 0)
        return;
    if (count == 1) {
        m_rows.emplace(m_rows.begin() + at);
        return;
    }
    std::vector<Row> fresh(static_cast<size_t>(count));
    m_rows.insert(m_rows.begin() + at, std::make_move_iterator(fresh.begin()),
                  std::make_move_iterator(fresh.end()));
}

void GridStore::removeRow(int r) {
    if (r < 0 || r >= rows())
        return;
    countHeight(m_rows[size_t(r)].height, -1);
    m_rows.erase(m_rows.begin() + r);
}

void GridStore::clearCells() {
    for (Row& row : m_rows) {
        row.buf.reset();
        row.wide = false;
        row.styles.reset();
    }
}

// Any height of 0 or more, hidden rows included, counts as custom; -1 does not. Going from -1 to
// 20 adds one, 20 to 30 keeps the count, and 30 to -1 removes one.
void GridStore::countHeight(int oldPx, int newPx) {
    if (oldPx >= 0)
        --m_customHeights;
    if (newPx >= 0)
        ++m_customHeights;
}

void GridStore::setRowHeight(int r, int px) {
    if (r < 0 || r >= rows())
        return;
    px = px < 0 ? -1 : std::min(px, int(std::numeric_limits<qint16>::max()));
    Row& row = m_rows[size_t(r)];
    countHeight(row.height, px);
    row.height = qint16(px);
}

const GridCellStyle* GridStore::style(int r, int c) const {
    if (r < 0 || r >= rows())
        return nullptr;
    const Row& row = m_rows[size_t(r)];
    if (!row.styles)
        return nullptr;
    for (const GridCellStyle& s : *row.styles) {
        if (s.col == c)
            return &s;
    }
    return nullptr;
}

// No range check: r must be a valid row. A row holds at most one style per column, found by linear
// search.
GridCellStyle& GridStore::editStyle(int r, int c) {
    Row& row = m_rows[size_t(r)];
    if (!row.styles)
        row.styles = std::make_unique<std::vector<GridCellStyle>>();
    for (GridCellStyle& s : *row.styles) {
        if (s.col == c)
            return s;
    }
    GridCellStyle s;
    s.col = c;
    return row.styles->emplace_back(std::move(s));
}

void GridStore::dropIfPlain(int r, int c) {
    if (r < 0 || r >= rows())
        return;
    Row& row = m_rows[size_t(r)];
    if (!row.styles)
        return;
    std::erase_if(*row.styles, [c](const GridCellStyle& s) { return s.col == c && s.isPlain(); });
    if (row.styles->empty())
        row.styles.reset();
}

std::vector<int> GridStore::sortOrder(int first, int last, int col, SortMode mode) const {
    first = std::max(first, 0);
    last = std::min(last, rows() - 1);
    if (last < first || col < 0 || col >= m_cols)
        return {};
    const size_t n = size_t(last - first + 1);
    std::vector<int> order;
    order.reserve(n);

    if (mode == SortMode::TextNoCaseAscending) {
        // Collation keys are computed once per text, and only once per distinct text while the
        // column repeats its values (scores, word classes, dates). The keys are sorted, which gives
        // each a rank, and the rows are then placed by rank with a counting sort, which keeps rows
        // of equal rank in their order. Empty texts need no key; they come first.
        std::vector<QCollatorSortKey> keys;
        std::vector<int> rowKey(n, -1); // index into keys; -1: empty
        QHash<QStringView, int> distinct;
        bool dedupe = true;
        int seen = 0;
        for (int r = first; r <= last; ++r) {
            const QStringView v = cellOf(m_rows[size_t(r)], m_cols, col);
            if (v.isEmpty())
                continue;
            int& slot = rowKey[size_t(r - first)];
            if (dedupe) {
                const auto it = distinct.constFind(v);
                if (it != distinct.cend()) {
                    slot = *it;
                    continue;
                }
                distinct.insert(v, int(keys.size()));
                // Mostly distinct texts (expressions): the look-ups would cost more than they save.
                if (++seen == 1024 && distinct.size() > 512) {
                    dedupe = false;
                    distinct = {};
                }
            }
            slot = int(keys.size());
            keys.push_back(TextOrder::sortKey(v));
        }
        std::vector<int> byKey(keys.size());
        std::iota(byKey.begin(), byKey.end(), 0);
        // Indices into keys are sorted instead of the keys themselves, so each key's rank can be
        // written back to its own index.
        std::sort(byKey.begin(), byKey.end(),
                  [&](int a, int b) { return keys[size_t(a)].compare(keys[size_t(b)]) < 0; });
        std::vector<int> rank(keys.size());
        int ranks = 0;
        // Keys that compare equal share a rank: sorted keys p, q, q2, s with q equal to q2 get
        // ranks 0, 1, 1, 2.
        for (size_t i = 0; i < byKey.size(); ++i) {
            if (i > 0 && keys[size_t(byKey[i - 1])].compare(keys[size_t(byKey[i])]) != 0)
                ++ranks;
            rank[size_t(byKey[i])] = ranks;
        }
        // Counting sort: slot 0 for the empty texts, then one slot per rank.
        std::vector<int> start(size_t(ranks) + 3, 0);
        for (int k : rowKey)
            ++start[k < 0 ? 1 : size_t(rank[size_t(k)]) + 2];
        for (size_t i = 1; i < start.size(); ++i)
            start[i] += start[i - 1];
        order.resize(n);
        for (size_t i = 0; i < n; ++i) {
            const int k = rowKey[i];
            order[size_t(start[k < 0 ? 0 : size_t(rank[size_t(k)]) + 1]++)] = first + int(i);
        }
    } else {
        // Texts that are no number (the empty ones included) come last.
        struct Valued {
            double value;
            int row;
        };
        std::vector<Valued> valued;
        valued.reserve(n);
        std::vector<int> others;
        for (int r = first; r <= last; ++r) {
            bool ok = false;
            const double v = toNumber(cellOf(m_rows[size_t(r)], m_cols, col).trimmed(), &ok);
            if (ok && !std::isnan(v)) // NaN would break the order
                valued.push_back({v, r});
            else
                others.push_back(r);
        }
        // The stable sort keeps rows with equal values in their old order; rows that are no number
        // keep theirs by being appended in scan order.
        std::stable_sort(valued.begin(), valued.end(),
                         [](const Valued& a, const Valued& b) { return a.value > b.value; });
        for (const Valued& v : valued)
            order.push_back(v.row);
        order.insert(order.end(), others.begin(), others.end());
    }
    return order;
}

// Every listed row is moved out first and then back in at first + i, so no row is overwritten
// before it is read. Heights move with their rows, so the custom-height count stays right. order
// must hold each row of the range exactly once, as sortOrder returns it.
void GridStore::applyOrder(int first, const std::vector<int>& order) {
    std::vector<Row> moved;
    moved.reserve(order.size());
    for (int from : order)
        moved.push_back(std::move(m_rows[size_t(from)]));
    for (size_t i = 0; i < moved.size(); ++i)
        m_rows[size_t(first) + i] = std::move(moved[i]);
}
