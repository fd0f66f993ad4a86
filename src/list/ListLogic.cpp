/*
 * Holds the list rules that need no window: mapping a column and mode to the column the grid sorts
 * by, prefix matching for the grid search, enabling commands from a ListState snapshot, the
 * caption text, and picking an item out of a delimited cell. The functions are pure, so their
 * results depend only on their arguments.
 */
#include "ListLogic.h"

#include "ListColumns.h"
#include "core/Expression.h"

#include <QCoreApplication>

namespace ListSort {

int keyColumn(int col, const QString& mode) {
    int base = -1;
    // Each expression column has four part columns after a base: prefix, main, suffix and comment.
    if (col == ListCol::Spanisch)
        base = ListCol::Spanisch_Prefix;
    else if (col == ListCol::Deutsch)
        base = ListCol::Deutsch_Prefix;
    if (base < 0)
        return col;
    // Example: column 3 with "Main" gives base 18 + 1 = 19. "All" falls through to the column
    // itself, the whole shown expression.
    if (mode == QLatin1String("Prefix"))
        return base;
    if (mode == QLatin1String("Main"))
        return base + 1;
    if (mode == QLatin1String("Suffix"))
        return base + 2;
    return col;
}

int headerKeyColumn(int col) {
    if (col == ListCol::Eingabedatum)
        return ListCol::Eingabe_mod;
    if (col == ListCol::Aenderungsdatum)
        return ListCol::Aenderung_mod;
    return col;
}

} // namespace ListSort

namespace GridSearch {

QString upperSimple(QStringView text) {
    QString out;
    out.reserve(text.size());
    // The text is worked on as code points. A character outside the basic plane is upper-cased
    // whole and written back as its surrogate pair.
    for (char32_t cp : text.toUcs4()) {
        const char32_t u = QChar::toUpper(cp);
        if (QChar::requiresSurrogates(u)) {
            out.append(QChar(QChar::highSurrogate(u)));
            out.append(QChar(QChar::lowSurrogate(u)));
        } else {
            out.append(QChar(char16_t(u)));
        }
    }
    return out;
}

bool matches(QStringView cell, QStringView text) {
    const QList<uint> t = text.toUcs4();
    // Only the first 2 × text.size() UTF-16 units of cell are decoded. Text holds at most
    // text.size() code points, and the cell's first that many code points take at most twice as
    // many units.
    const QList<uint> c = cell.left(qMin(cell.size(), text.size() * 2)).toUcs4();
    if (c.size() < t.size())
        return false;
    for (qsizetype i = 0; i < t.size(); ++i)
        if (QChar::toUpper(c[i]) != QChar::toUpper(t[i]))
            return false;
    return true;
}

int findFirst(int first, int last, QStringView text, const std::function<QStringView(int)>& cellText) {
    for (int r = first; r <= last; ++r)
        if (matches(cellText(r), text))
            return r;
    return -1;
}

} // namespace GridSearch

namespace ListRules {

ListEnabling enabling(const ListState& s) {
    ListEnabling e;
    // The hidden row of a cleared list (rows 2, height 0) cannot be deleted. A height of -1 counts
    // as visible.
    e.del = s.rows >= 3 || (s.rows == 2 && s.row1Height != 0);
    // With the header row current there is no row to delete.
    if (s.currentRow == 0)
        e.del = false;
    e.apply = s.pending >= 1;
    e.references = s.previousRow > 0;
    e.findAndSort = s.listeNichtLeer;
    // Without a database nothing can be added, stored or related.
    e.newRow = s.databaseOpen;
    // A closed database overrides every rule above. Only newRow was already false then.
    if (!s.databaseOpen) {
        e.del = false;
        e.apply = false;
        e.references = false;
        e.findAndSort = false;
    }
    return e;
}

int entryCount(int rows, int row1Height) {
    if (rows < 2)
        return 0;
    // Example: rows 5 gives 4 entries. Rows 2 with row 1 at height 0 gives 0.
    if (rows == 2 && row1Height == 0)
        return 0;
    return rows - 1;
}

QString statusCaption(int rows, int row1Height) {
    if (rows < 2)
        return QCoreApplication::translate("Liste", "Vocab List");
    // The noun stays the same for every number, one entry included.
    return QCoreApplication::translate("Liste", "Vocab List - ") +
           QString::number(entryCount(rows, row1Height)) + QCoreApplication::translate("Liste", " entries");
}

} // namespace ListRules

QString ArrayGetItes(const QString& str, int Ind, QChar delim) {
    int item = 1;
    qsizetype start = 0;
    for (qsizetype i = 0; i < str.size(); ++i) {
        // An item is the text before its delimiter. Example: "a;b;" with Ind 2 gives "b". Ind 3
        // gives "" because no delimiter follows.
        if (str[i] != delim)
            continue;
        if (item == Ind)
            return extract(str.mid(start, i - start));
        // An Ind below 1 matches no item, so the search ends at the first delimiter.
        if (Ind < 1)
            return QString();
        ++item;
        start = i + 1;
    }
    return QString();
}
