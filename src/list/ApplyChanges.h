#pragma once

#include "ChangeTracking.h"
#include "database/DBHandler.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QVector>
#include <functional>
#include <optional>

class Database;
class FlexGrid;
class Recordset;

// The rows of the vocabulary list as Apply reads and writes them: row 0 is the header, the data
// rows are 1..rowCount()-1, columns as in ListColumns.h.
class ListRows {
public:
    virtual ~ListRows() = default;
    virtual int rowCount() const = 0;
    virtual QString cell(int row, int col) const = 0;
    // The same text without a copy, for walks over every row; valid until the row changes.
    virtual QStringView cellView(int row, int col) const = 0;
    virtual void setCell(int row, int col, const QString& text) = 0;
};

// The list window's grid as ListRows.
class FlexGridRows final : public ListRows {
public:
    explicit FlexGridRows(FlexGrid& grid) : g(grid) {}
    int rowCount() const override;
    QString cell(int row, int col) const override;
    QStringView cellView(int row, int col) const override;
    void setCell(int row, int col, const QString& text) override;

private:
    FlexGrid& g;
};

// Writes the pending changes of the list into the open database (the list's Apply): deletes the
// entries of deleted rows and then the orphans they leave, writes every changed stored row back into
// its entry and adds every new ("*") row as an entry.
//
// The whole command is one transaction and every row has its own savepoint: a row that fails is
// rolled back whole, reported once and stays pending (its ID stays in the changed or deleted list,
// with the link kinds recorded for it; a new row keeps its "*"; dates stamped into its cells are put
// back). Of a changed row's links, only the kinds recorded as edited are written; the others stay
// as they are. A failure of the file itself (read-only, disk full, I/O) rolls the whole command
// back with one message: everything stays pending and the grid is as before.
class ApplyChanges {
public:
    // The handler must have its recordsets open; today stamps the entry and change dates.
    ApplyChanges(CDBHandler& handler, ListRows& rows, QDate today);

    enum class Outcome {
        Done,           // every row was tried; the rows that failed stay pending
        CleanUpStopped, // the orphan clean-up failed: the deletions are kept, nothing else happened
        Failed          // nothing was written (the file failed); everything stays pending
    };

    // Apply over the pending record: CheckIndices first, then deletions, the clean-up (only when
    // DelLfd is above 0), the changed rows, the new rows. Afterwards the lists and counters hold
    // what is still pending: AddLfd is the number of rows still marked "*".
    Outcome run(PendingChanges& pending, int& lfd, int& DelLfd, int& AddLfd);

    // Called with the progress value before each row (maximum: deleted + changed + new rows).
    std::function<void(int value, int maximum)> progress;

    // Called after each row written inside the command's transaction, with the number of rows
    // written so far (the crash tests stop the process there).
    static std::function<void(int rowsWritten)>& rowWrittenHook();

    // ---- The single steps; each throws LxbError on failure. Callers run them in a savepoint.

    // Deletes entry R after its link and relation rows; R, or 0 when no entry has that ID.
    qint32 DeleteOneRow(qint32 R);
    // Writes the grid row of entry R into its record with today's change date, and its links of the
    // kinds in links (LinkKind bits); R, or 0 when no record or no grid row carries R (reported;
    // nothing is written).
    qint32 UpdateOneRow(qint32 R, quint8 links = AllLinks);
    // Adds every row marked "*", bottom up, each in its own savepoint (a failed one keeps its "*");
    // beforeRow runs before each.
    void AddNewRows(const std::function<void()>& beforeRow = {});
    // Adds the new row as an entry with today's entry and change date and writes its ID and the
    // score it was stored with into the row's cells; returns the ID.
    qint32 AddNewRow(int row);
    // Today into the grid row (shown "dd.mm.yy" in column col, "yyyymmdd" in the key column) and
    // into the field Field ("Eingabedatum" or "Aenderungsdatum") of the record being written.
    void setzeZeit(const QString& Field, int col, int row);
    // Copies grid row `row` into the record of rsVokabular being edited or added, and replaces the
    // entry's area and attribute links of the kinds in links by the items of their multi-value cells.
    // The links are written inside the caller's savepoint, which must be rolled back when this throws.
    void schreibeGridToDB(int row, quint8 links = AllLinks);

    // The data rows whose ID cell holds "*", bottom up (the order in which they are added).
    QVector<int> newRows() const;

private:
    Database& database() const;
    Recordset& vokabular() const;
    void setCell(int row, int col, const QString& text);
    // Runs one row's writes in a savepoint; on failure puts its cells back and reports it.
    bool writeRow(const std::function<void()>& body);
    void undoCells(int from);
    int rowOfId(qint32 id);

    struct CellChange {
        int row, col;
        QString before;
    };

    CDBHandler& h;
    ListRows& rows;
    // Today as shown ("dd.mm.yy") and as stored ("yyyymmdd"), formatted once for all rows.
    QString todayShown, todayStored;
    QVector<CellChange> m_cells; // grid cells written during the command, in order
    QHash<qint32, int> m_rowOfId;
    bool m_rowMapBuilt = false;
    int m_written = 0;
    // Area and attribute texts looked up in a map for the whole command. A failed row's rollback
    // can hand its new texts' keys to other texts, so the map starts afresh after it.
    std::optional<CDBHandler::ArrayLookupScope> m_lookups;
};
