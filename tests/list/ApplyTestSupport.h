#pragma once

#include "ListTestSupport.h"
#include "list/ApplyChanges.h"
#include "platform/db/Database.h"

#include <QStringList>
#include <vector>

namespace applytest {

// List rows held in memory (row 0 the header), for Apply without a window.
class MemoryRows final : public ListRows {
public:
    std::vector<QStringList> cells{QStringList(ListCol::Count)};
    int rowCount() const override { return int(cells.size()); }
    QString cell(int row, int col) const override { return cells[size_t(row)][col]; }
    QStringView cellView(int row, int col) const override { return cells[size_t(row)][col]; }
    void setCell(int row, int col, const QString& text) override { cells[size_t(row)][col] = text; }
};

// Every row of the nine tables and the counters, as text: two files with the same state give the
// same dump.
inline QStringList dump(Database& db) {
    QStringList out;
    for (const char* table : {"Vokabular", "Bereiche", "Bereiche_Zwischen", "GrammatikalischeAttribute",
                              "GrammatikalischeAttribute_Zwischen", "FunktionaleAttribute",
                              "FunktionaleAttribute_Zwischen", "Referenzen", "Synonyme", "sqlite_sequence"}) {
        db.forEachRow(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(QLatin1String(table)), {},
                      [&](const Database::Row& r) {
                          QStringList values{QLatin1String(table)};
                          for (int i = 0; i < r.columnCount(); ++i)
                              values << (r.isNull(i) ? QStringLiteral("<null>") : r.text(i));
                          out << values.join(QLatin1Char('|'));
                          return true;
                      });
    }
    return out;
}

} // namespace applytest
