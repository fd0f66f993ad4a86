#pragma once

// Shared internals of Database and Recordset; not for use outside this folder.

#include "Database.h"
#include "EngineErrors.h"
#include "Recordset.h"

#include <QHash>
#include <memory>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace dbi {

// What the engine layer needs to know about one table.
struct TableInfo {
    QString name; // as declared
    QStringList columns;
    QHash<QString, int> byLowerName;
    QVariantList defaults; // literal defaults, else null
    int rowidAlias = -1;   // index of the INTEGER PRIMARY KEY column
    bool autoincrement = false;
    QString quotedName;
    QString rowidExpr;        // the quoted alias column, or _rowid_
    QString quotedColumnList; // "a","b",...
};

// Binds values to ?1..?n (starting at first); refuses a count that does not fit the statement
// (when exact).
void bindValues(sqlite3* db, sqlite3_stmt* st, const QVariantList& values, int first = 1);
void bindValue(sqlite3* db, sqlite3_stmt* st, int index, const QVariant& v);
QVariant columnValue(sqlite3_stmt* st, int i);
LxbError wrongValueCount(int expected, int given);

// A row copied out of a statement in its raw form, reusing its buffers from row to row; values
// become QVariants only when read.
struct RawCell {
    int type = SQLITE_NULL;
    qint64 i = 0;
    double d = 0;
    std::string bytes;
};
void copyRow(sqlite3_stmt* st, int firstColumn, std::vector<RawCell>& cells);
QVariant cellValue(const RawCell& c);

} // namespace dbi

struct Database::Impl {
    sqlite3* db = nullptr;
    QString path;
    bool readOnly = false;
    int depth = 0;
    quint64 globalVersion = 1;                              // bumped by set-based writes and rollbacks
    quint64 rollbacks = 0;                                  // see Database::rollbackCount
    std::vector<std::pair<QString, quint64>> tableVersions; // lower-case name -> version
    QHash<QString, sqlite3_stmt*> cache;
    QHash<QString, std::shared_ptr<const dbi::TableInfo>> tables; // lower-case name
    std::vector<Recordset::Impl*> recordsets;
    mutable bool sawDamage = false; // the engine reported the file damaged
    quint64 serial = 0;
    std::function<void(Database&)> beforeClose;

    ~Impl();
    void ensureOpen() const;
    // Refuses to go on after the engine has rolled back an open transaction by itself.
    void checkTransaction() const;
    [[noreturn]] void fail(int rc) const;
    // The error for a failed call on this connection; notes damage that the engine reports.
    LxbError error(int rc) const;
    // Prepares exactly one statement (a tail is refused); the caller finalizes it.
    sqlite3_stmt* prepare(const QString& sql, bool persistent = false) const;
    // A statement from the cache, or a fresh one (owned=true) when the cached one is in use.
    sqlite3_stmt* cached(const QString& sql, bool& owned);
    void release(sqlite3_stmt* st, bool owned);
    std::shared_ptr<const dbi::TableInfo> tableInfo(const QString& name);
    quint64 tableVersion(const QString& lowerName) const;
    void bumpTable(const QString& lowerName);
    void execSimple(const char* sql);
    void closeAll();
};

// A statement from the connection's cache, held for one run and given back however the run ends
// (reset for the cache, or finalized when it was a fresh copy because the cached one was busy).
struct StatementLease {
    Database::Impl& d;
    bool owned = false;
    sqlite3_stmt* st = nullptr;
    StatementLease(Database::Impl& impl, const QString& sql) : d(impl), st(impl.cached(sql, owned)) {}
    ~StatementLease() { d.release(st, owned); }
    StatementLease(const StatementLease&) = delete;
    StatementLease& operator=(const StatementLease&) = delete;
};

struct Recordset::Impl {
    enum Mode { Table, Keyset, Copy };
    enum Place { BeforeFirst, OnRow, AfterLast, Deleted };

    Database::Impl* db = nullptr; // null once closed or detached
    Mode mode = Table;
    std::shared_ptr<const dbi::TableInfo> table; // Table and Keyset
    QString tableLower;
    QString copyAlias; // Copy: name under which finds see the row ("q" or the one source table)
    QString criteria;  // Table: the open criteria ("1" for all)
    QVariantList criteriaValues;
    QStringList fields;
    QHash<QString, int> fieldByName; // exact spelling
    QHash<QString, int> fieldByLower;
    std::vector<int> fieldToColumn; // Keyset: result field -> table column
    int keyField = -1;              // Keyset: field holding the key

    // Cursor. Table: key is the rowid; Keyset and Copy: index into keys/rows.
    Place place = BeforeFirst;
    bool bof = true, eof = true;
    qint64 key = 0;
    std::vector<qint64> keys;
    std::vector<QVariantList> rows;
    bool noMatch = false;

    // Current row, copied raw from the statement that found it.
    std::vector<dbi::RawCell> cells;
    bool rowLoaded = false;
    bool rowMissing = false; // deleted by someone else since it became current
    quint64 rowGlobal = 0, rowTable = 0;

    // Statements (Table mode, and row reads by key in Keyset mode).
    sqlite3_stmt* stNext = nullptr;
    sqlite3_stmt* stPrev = nullptr;
    sqlite3_stmt* stRow = nullptr;
    sqlite3_stmt* stCountRange = nullptr;
    sqlite3_stmt* stCount = nullptr;
    QHash<QString, sqlite3_stmt*> finds;   // by direction + criteria (also bookmark look-ups)
    QHash<QString, sqlite3_stmt*> updates; // by changed column set

    // Record count and position, valid while the versions are unchanged.
    int count = -1;
    quint64 countGlobal = 0, countTable = 0;
    qint64 anchorKey = INT64_MIN; // rows before anchorKey: anchorBefore
    int anchorBefore = 0;
    quint64 anchorGlobal = 0, anchorTable = 0;

    // Rows read ahead by a walk (MoveNext/FindNext and backwards): one statement serves many
    // steps, growing its batch while the walk goes on and nothing was written meanwhile.
    struct Ahead {
        sqlite3_stmt* st = nullptr; // with the values below, what the batch was read by
        QVariantList values;
        std::vector<qint64> keys;
        std::vector<std::vector<dbi::RawCell>> rows;
        size_t pos = 0;   // next row to hand out
        qint64 after = 0; // key of the last row handed out
        quint64 g = 0, t = 0;
        int batch = 1;
        bool exhausted = false;
    } ahead;

    // Keys of the recordset from the position anchor on, read in growing batches, so that the
    // position during a find walk needs no count per row.
    struct PositionRun {
        bool valid = false;
        qint64 atKey = 0; // the anchor key the run stands at
        std::vector<qint64> keys;
        size_t idx = 0;
        int base = 0; // rows before keys[0]
        qint64 nextFrom = 0;
        bool exhausted = false;
        int batch = 16;
        quint64 g = 0, t = 0;
    } run;
    sqlite3_stmt* stKeys = nullptr;

    // Keyset: rows of the keys from `first` on, read together while a walk goes forward.
    struct KeysetAhead {
        bool valid = false;
        size_t first = 0;
        std::vector<std::vector<dbi::RawCell>> rows;
        std::vector<char> found;
        int batch = 1;
        quint64 g = 0, t = 0;
    } kahead;
    sqlite3_stmt* stBatch = nullptr; // rows by up to kKeysetBatch keys
    static constexpr int kKeysetBatch = 64;

    // Editing.
    int editMode = Recordset::EditNone;
    std::vector<bool> dirty;
    QVariantList buffer;
    qint64 reservedId = 0;
    bool hasReserved = false;
    bool hasLastModified = false;
    qint64 lastModified = 0;

    ~Impl();
    void detach(); // finalizes statements; the recordset becomes closed
};
