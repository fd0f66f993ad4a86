#pragma once

#include "platform/LxbError.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;
class Recordset;
class Transaction;

// Name of the case-insensitive Unicode collation registered on every connection; our own SQL
// names it with COLLATE where text is compared without regard to case. Never used in the schema.
inline constexpr char kNoCaseCollation[] = "LXB_NOCASE";

// One open SQLite file (a .lxb). Every failure is thrown as LxbError (numbers in EngineErrors.h).
// Each connection has journal_mode=DELETE, synchronous=FULL, foreign_keys=OFF, our like() with the
// pattern language of JetLike.h (replaces LIKE) and the LXB_NOCASE collation.
class Database {
public:
    // One result row of query()/forEachRow(); valid only inside the callback.
    class Row {
    public:
        int columnCount() const;
        QString columnName(int i) const;
        QVariant value(int i) const; // NULL as a null QVariant; integers as qint64, reals as double
        QString text(int i) const;   // NULL as ""
        qint64 integer(int i) const; // NULL as 0
        bool isNull(int i) const;

    private:
        friend class Database;
        explicit Row(sqlite3_stmt* s) : stmt(s) {}
        sqlite3_stmt* stmt = nullptr;
    };

    // Opens an existing file (path made absolute); never creates one. Probes the file at once:
    // missing -> 3024, a folder or no permission -> 3051, 0-byte, non-SQLite, damaged header or
    // truncated -> 3343.
    // Any SQLite file passes. With readOnly, when the file or its folder is write-protected, or
    // when SQLite itself can only read the file (its header's write version), isReadOnly() is true
    // and writes give 3027. A check, when given, runs after the probe and before anything could
    // write to the file; what it throws closes the file and passes on (3343 and engine failures as
    // 3343 naming the file).
    static std::unique_ptr<Database> open(const QString& path, bool readOnly = false,
                                          const std::function<void(Database&)>& check = {});
    // Creates a new, empty database file; refuses any existing path (3204) and leaves it untouched.
    // Missing folder -> 3044, a folder that cannot be written -> 3051 naming the folder. The file holds no
    // bytes until the first write.
    static std::unique_ptr<Database> create(const QString& path);
    // Deletes a file and its -journal, -wal and -shm companions; true when none of them is left.
    static bool removeFileWithCompanions(const QString& path);
    // Moves the closed database file `from` to `to` in one step (same folder), replacing a file
    // there; until then `to` stays as it was. `from` is synced first, and the -journal, -wal and
    // -shm companions of `to` are removed, since the engine would roll a leftover journal back
    // into the moved file. Folder not writable, disk full, a folder at `to` -> LxbError.
    static void moveIntoPlace(const QString& from, const QString& to);

    ~Database(); // closes
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Finalizes every statement (also those of all recordsets open on this database, which then
    // throw 3420 on use) and closes the connection; an open transaction is rolled back. Idempotent.
    void close();
    bool isOpen() const;
    // Called once by close() (also when the Database is destroyed) while the connection is still
    // open, for the owner's own record of the file; what it throws is ignored.
    void setBeforeClose(std::function<void(Database&)> hook);
    // True once the engine has reported the file damaged on this connection.
    bool sawDamage() const;
    // Rows inserted, changed or deleted on this connection since it opened (also those of
    // statements rolled back later).
    qint64 totalChanges() const;
    // Stays the same as long as what the connection reads stays the same: it changes with every
    // write on this connection and every commit of another one, and no two connections share one.
    // For keeping what was read until the file changes.
    struct ReadStamp {
        quint64 connection = 0;
        qint64 changes = -1;
        qint64 dataVersion = -1;
        bool operator==(const ReadStamp&) const = default;
    };
    ReadStamp readStamp();
    // The connection part of this connection's read stamps.
    quint64 connectionId() const;

    // While one lives, a statement that needs a lock another connection holds fails at once with
    // 3218 instead of waiting for it: for reads the caller can do without while the file is busy.
    class NoWait {
    public:
        explicit NoWait(Database& db);
        ~NoWait();
        NoWait(const NoWait&) = delete;
        NoWait& operator=(const NoWait&) = delete;

    private:
        Database& db;
    };
    QString path() const;    // absolute path of the file
    bool isReadOnly() const; // opened read-only, or the file or its folder is write-protected

    // Runs one SQL statement with '?' placeholders bound to values in order; returns rows changed.
    // Multi-statement text is refused. Statements are cached, so repeated calls do not re-prepare.
    int exec(const QString& sql, const QVariantList& values = {});
    // Runs several ';'-separated statements without values (fixed schema text only).
    void execScript(const QString& sql);
    // First column of the first row, or a null QVariant when there is no row.
    QVariant scalar(const QString& sql, const QVariantList& values = {});
    // Calls fn for each result row until it returns false.
    void forEachRow(const QString& sql, const QVariantList& values,
                    const std::function<bool(const Row&)>& fn);
    // All result rows, each a list of column values.
    std::vector<QVariantList> query(const QString& sql, const QVariantList& values = {});
    // Rowid of the last row inserted on this connection.
    qint64 lastInsertRowId() const;

    // True when a table (not a view) of this name exists, case-insensitive. TableProperties counts too.
    bool hasTable(const QString& name);
    // User tables in creation order, without our TableProperties and sqlite_* tables.
    QStringList tableNames();
    // Column names of a table in declared order; unknown table -> 3078.
    QStringList columnNames(const QString& table);
    // The column name as declared, matched in any case; empty when the table has no such column.
    QString matchColumn(const QString& table, const QString& name);
    // Quotes an identifier for SQL ("a""b").
    static QString quoteName(const QString& name);

    // Table properties in the metadata table TableProperties(TableName, PropName, PropType,
    // PropValue). A missing table or row is a missing property (nullopt). Names match exactly.
    std::optional<QString> getProperty(const QString& table, const QString& name);
    // Creates TableProperties when needed; inserts or replaces the property. type is the
    // property type code (e.g. 10 text, 3 integer; see Schema.h), kept for the reader.
    void setProperty(const QString& table, const QString& name, int type, const QString& value);
    // Removes a property; no error when it does not exist.
    void deleteProperty(const QString& table, const QString& name);

    // A live table recordset: all rows of `table` matching `criteria` (an SQL condition with '?'
    // placeholders bound to values; empty = all rows), in rowid order. Updatable unless read-only.
    // Unknown table -> 3078.
    std::unique_ptr<Recordset> openTable(const QString& table, const QString& criteria = {},
                                         const QVariantList& values = {});
    // A recordset over one SELECT text with bound values. With keyColumn (e.g. "ID") and every
    // result column a plain column of one table that has keyColumn as its INTEGER PRIMARY KEY, it
    // keeps only the keys in result order, reads a row by its key when it becomes current and is
    // updatable through that table. Otherwise (no keyColumn, joins of several tables' columns,
    // expressions) it holds a read-only copy of the rows: meant for small results. A keyColumn
    // that is not among the result columns -> 3265.
    std::unique_ptr<Recordset> openQuery(const QString& sql, const QVariantList& values = {},
                                         const QString& keyColumn = QString());
    // Opens "SELECT * FROM <table>" style texts as table recordsets:
    // a plain "SELECT * FROM name" becomes openTable(name); anything else is openQuery(sql) keyed
    // by its "ID" column when it has one.
    std::unique_ptr<Recordset> openRecordset(const QString& sql);

    // Runs body inside its own savepoint (a nested Transaction). When body throws LxbError the
    // savepoint is rolled back (only this row's changes) and the error is returned; otherwise
    // the savepoint is released and nullopt is returned. Failures of the file itself (disk full,
    // I/O, read-only, damaged, locked, closed) and a transaction the engine rolled back are
    // rethrown after the rollback: they end the command. Other exceptions roll back and propagate.
    std::optional<LxbError> tryRow(const std::function<void()>& body);
    // Depth of open Transaction scopes (0 = autocommit).
    int transactionDepth() const;
    // How many times changes were rolled back on this connection (scopes rolled back, transactions
    // the engine rolled back by itself): rows read before it changed may be gone, and the counter
    // values of rows added then may be handed out again.
    quint64 rollbackCount() const;

    // The raw connection (for the engine's own classes); throws 3420 when closed. Writes made
    // through it bypass the change tracking of open recordsets: use exec() instead.
    sqlite3* handle() const;

    // Internal: statement cache and recordset registry, used by Recordset and Transaction.
    struct Impl;
    Impl* impl() const { return d.get(); }

private:
    Database();
    std::unique_ptr<Impl> d;
    friend class Recordset;
    friend class Transaction;
};

// A transaction scope. The outermost scope runs BEGIN IMMEDIATE ... COMMIT; scopes opened while
// another is active are savepoints (SAVEPOINT / RELEASE). Scopes must end in reverse order and
// must not outlive their Database (closing the Database rolls back and ends them). When COMMIT
// fails (disk full, I/O error) the scope stays active and its destructor rolls it back.
class Transaction {
public:
    explicit Transaction(Database& db);
    // Rolls back this scope unless commit() or rollback() was called; never throws.
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // Makes this scope's changes part of the enclosing scope (or durable when outermost).
    void commit();
    // Undoes the changes made since this scope began; the enclosing scope goes on.
    void rollback();
    bool isActive() const { return active; }
    bool isOutermost() const { return level == 1; }

private:
    Database* db = nullptr;
    int level = 0;
    bool active = false;
};
