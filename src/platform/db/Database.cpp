/*
 * Wraps one SQLite connection behind Database and its Impl: opening and creating files with checks
 * of their own, compiling and caching statements, converting between QVariant and SQLite values,
 * caching column data per table, and nesting transactions as BEGIN IMMEDIATE plus numbered
 * savepoints. Database methods, Transaction and StatementLease all work on the same Impl state:
 * the handle, the statement cache, the table cache, the transaction depth and the version and
 * rollback counters. Writes through exec or forEachRow raise globalVersion, and DDL empties the
 * table cache. close runs a one-shot hook, then closeAll detaches recordsets, finalizes
 * statements, rolls back and closes the handle. Transactions must end innermost first.
 */
#include "Database.h"

#include "DbInternal.h"
#include "JetLike.h"
#include "Recordset.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

using namespace EngineError;

namespace dbi {

// The error thrown when a statement's parameter count differs from the number of values passed,
// for example "expects 2 values, but 3 were given".
LxbError wrongValueCount(int expected, int given) {
    return {EngineFailure,
            QCoreApplication::translate("EngineErrors", "The query expects %1 values, but %2 were given.")
                .arg(expected)
                .arg(given)};
}

// Binds one QVariant to the 1-based parameter index, choosing the SQLite storage class from the
// variant's type id; an invalid or null variant binds NULL.
void bindValue(sqlite3* db, sqlite3_stmt* st, int index, const QVariant& v) {
    int rc = SQLITE_OK;
    if (!v.isValid() || v.isNull()) {
        rc = sqlite3_bind_null(st, index);
    } else {
        switch (v.typeId()) {
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
            // Every integer-like type goes through toLongLong, so a bool true is stored as the
            // integer 1.
            rc = sqlite3_bind_int64(st, index, v.toLongLong());
            break;
        case QMetaType::ULong:
        case QMetaType::ULongLong:
            // Unsigned 64-bit values are reinterpreted as signed: anything above the largest
            // qint64 comes out negative, so 2^64−1 is stored as −1.
            rc = sqlite3_bind_int64(st, index, qint64(v.toULongLong()));
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            rc = sqlite3_bind_double(st, index, v.toDouble());
            break;
        case QMetaType::QByteArray: {
            const QByteArray b = v.toByteArray();
            // SQLITE_TRANSIENT makes SQLite copy the bytes at once, which is needed because b is
            // destroyed at the end of this case.
            rc = sqlite3_bind_blob64(st, index, b.constData(), sqlite3_uint64(b.size()), SQLITE_TRANSIENT);
            break;
        }
        default: {
            // Any type not listed above, QString included, is bound as the UTF-8 bytes of its
            // toString() text.
            const QByteArray u = v.toString().toUtf8();
            rc = sqlite3_bind_text64(st, index, u.constData(), sqlite3_uint64(u.size()), SQLITE_TRANSIENT,
                                     SQLITE_UTF8);
            break;
        }
        }
    }
    // A failed bind, such as an index past the statement's parameter count (SQLITE_RANGE), becomes
    // an LxbError carrying the connection's message.
    if (rc != SQLITE_OK)
        throw fromSqlite(db, rc);
}

// Binds values[i] to parameter first + i with no count check of its own; callers compare the
// counts first. With first 1, three values fill parameters 1 to 3.
void bindValues(sqlite3* db, sqlite3_stmt* st, const QVariantList& values, int first) {
    for (int i = 0; i < values.size(); ++i)
        bindValue(db, st, first + i, values[i]);
}

// Reads column i of the current row: integer as qint64, float as double, text as QString, blob as
// QByteArray, and NULL as an invalid QVariant.
QVariant columnValue(sqlite3_stmt* st, int i) {
    switch (sqlite3_column_type(st, i)) {
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(st, i)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(st, i));
    case SQLITE_TEXT:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)),
                                          sqlite3_column_bytes(st, i)));
    case SQLITE_BLOB: {
        const void* p = sqlite3_column_blob(st, i);
        return QVariant(QByteArray(static_cast<const char*>(p), sqlite3_column_bytes(st, i)));
    }
    default:
        return QVariant();
    }
}

// Copies the row's columns from firstColumn onward into owned RawCells, so the values survive the
// next step or reset. With 5 columns and firstColumn 1 there are four cells. A firstColumn past
// the end gives zero cells, never a negative size.
void copyRow(sqlite3_stmt* st, int firstColumn, std::vector<RawCell>& cells) {
    const int n = sqlite3_column_count(st) - firstColumn;
    cells.resize(size_t(std::max(n, 0)));
    for (int k = 0; k < n; ++k) {
        RawCell& c = cells[size_t(k)];
        const int i = firstColumn + k;
        c.type = sqlite3_column_type(st, i);
        switch (c.type) {
        case SQLITE_INTEGER:
            c.i = sqlite3_column_int64(st, i);
            break;
        case SQLITE_FLOAT:
            c.d = sqlite3_column_double(st, i);
            break;
        case SQLITE_TEXT: {
            const char* p = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
            // A null pointer is taken as empty text, so assign never reads through null.
            c.bytes.assign(p ? p : "", size_t(sqlite3_column_bytes(st, i)));
            break;
        }
        case SQLITE_BLOB: {
            const char* p = static_cast<const char*>(sqlite3_column_blob(st, i));
            c.bytes.assign(p ? p : "", size_t(sqlite3_column_bytes(st, i)));
            break;
        }
        // A NULL cell sets only its type. Cells reused from an earlier row keep their old i, d and
        // bytes, and cellValue ignores those because it dispatches on type.
        default:
            break;
        }
    }
}

// Turns a RawCell back into the same QVariant that columnValue would have returned for that cell.
QVariant cellValue(const RawCell& c) {
    switch (c.type) {
    case SQLITE_INTEGER:
        return QVariant(c.i);
    case SQLITE_FLOAT:
        return QVariant(c.d);
    case SQLITE_TEXT:
        return QVariant(QString::fromUtf8(c.bytes.data(), qsizetype(c.bytes.size())));
    case SQLITE_BLOB:
        return QVariant(QByteArray(c.bytes.data(), qsizetype(c.bytes.size())));
    default:
        return QVariant();
    }
}

} // namespace dbi

namespace {

// like(pattern, text) with our pattern language (JetLike.h).
void likeFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
    // Pattern first, text second. As with SQL's own LIKE, a NULL on either side gives NULL rather
    // than 0.
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    std::unique_ptr<JetPattern> owned;
    // Slot 0 of the statement's auxdata holds the compiled pattern while argv[0] stays the same
    // across rows, so a bound pattern is compiled once, not once per row.
    auto* pattern = static_cast<JetPattern*>(sqlite3_get_auxdata(ctx, 0));
    if (!pattern) {
        const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
        owned = std::make_unique<JetPattern>(QString::fromUtf8(p, sqlite3_value_bytes(argv[0])));
        pattern = owned.get();
    }
    // An invalid pattern fails the whole statement; the engine's error message is the fixed prefix
    // followed by the pattern's own error text.
    if (!pattern->isValid()) {
        const QByteArray msg = "LXB-3075:" + pattern->error().toUtf8();
        sqlite3_result_error(ctx, msg.constData(), int(msg.size()));
        return;
    }
    if (pattern->matchesEverything()) {
        sqlite3_result_int(ctx, 1);
    } else {
        // A per-thread buffer, reused on every call so that folding the text allocates nothing new
        // for each row.
        thread_local std::u32string text;
        const unsigned char* t = sqlite3_value_text(argv[1]);
        JetPattern::foldUtf8(t, size_t(sqlite3_value_bytes(argv[1])), text);
        sqlite3_result_int(ctx, pattern->matchesFolded(text.data(), text.size()) ? 1 : 0);
    }
    // Ownership passes to SQLite, which deletes the pattern through the lambda once it no longer
    // keeps the auxdata.
    if (owned) // may free it at once, so only after use
        sqlite3_set_auxdata(ctx, 0, owned.release(), [](void* p) { delete static_cast<JetPattern*>(p); });
}

// The collation registered as kNoCaseCollation. Both sides are folded the way JetPattern folds
// text, then compared by code point, so texts equal after folding compare equal; the result is
// reduced to −1, 0 or 1.
int noCaseCollation(void*, int n1, const void* s1, int n2, const void* s2) {
    thread_local std::u32string a, b;
    JetPattern::foldUtf8(static_cast<const unsigned char*>(s1), size_t(n1), a);
    JetPattern::foldUtf8(static_cast<const unsigned char*>(s2), size_t(n2), b);
    const int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// Called after every write: a plain scan, since a regular expression cost as much as a small write.
bool startsWithDdl(const QString& sql) {
    // Leading whitespace is skipped, so "  drop table t" counts as DDL.
    qsizetype i = 0;
    while (i < sql.size() && sql.at(i).isSpace())
        ++i;
    const QStringView rest = QStringView(sql).mid(i);
    for (const char* word : {"CREATE", "DROP", "ALTER"}) {
        const QLatin1String w(word);
        // The keyword must end the text or be followed by a character that cannot continue a name:
        // "ALTER TABLE" matches, while "CREATEX" and "DROP_x" do not.
        if (rest.startsWith(w, Qt::CaseInsensitive) &&
            (rest.size() == w.size() || !(rest.at(w.size()).isLetterOrNumber() || rest.at(w.size()) == u'_')))
            return true;
    }
    return false;
}

// A literal column default as a value; expressions are left to the engine (null here).
QVariant literalDefault(const QVariant& dflt) {
    // A column with no default gives a null value.
    if (dflt.isNull())
        return {};
    const QString s = dflt.toString().trimmed();
    // A single-quoted literal is unquoted and its doubled quotes undone: 'it''s' becomes it's.
    if (s.size() >= 2 && s.startsWith(QLatin1Char('\'')) && s.endsWith(QLatin1Char('\'')))
        return s.mid(1, s.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
    bool ok = false;
    // Integer is tried before double so that "42" stays a qint64 and "1.5" becomes a double;
    // anything else, such as CURRENT_TIMESTAMP or (1+2), gives null.
    const qint64 i = s.toLongLong(&ok);
    if (ok)
        return i;
    const double d = s.toDouble(&ok);
    if (ok)
        return d;
    return {};
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Database::Impl

Database::Impl::~Impl() {
    // Destroying the Impl closes whatever is still open, recordsets included.
    closeAll();
}

void Database::Impl::ensureOpen() const {
    // Each operation that touches the handle calls this first; once closeAll has cleared db, they
    // throw objectClosed.
    if (!db)
        throw objectClosed();
}

void Database::Impl::fail(int rc) const {
    throw error(rc);
}

LxbError Database::Impl::error(int rc) const {
    // The low byte of an extended result code is its primary code, so every corruption variant is
    // caught. sawDamage is never cleared here, not even by closeAll.
    if ((rc & 0xff) == SQLITE_CORRUPT || (rc & 0xff) == SQLITE_NOTADB)
        sawDamage = true;
    return fromSqlite(db, rc, path);
}

// Compiles exactly one statement; persistent marks statements meant for the cache. Trailing blanks
// and semicolons are allowed, so "SELECT 1;;  " is accepted while "SELECT 1; SELECT 2" and an
// empty text are rejected.
sqlite3_stmt* Database::Impl::prepare(const QString& sql, bool persistent) const {
    ensureOpen();
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_stmt* st = nullptr;
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v3(db, utf8.constData(), int(utf8.size()),
                                      persistent ? SQLITE_PREPARE_PERSISTENT : 0, &st, &tail);
    if (rc != SQLITE_OK) {
        LxbError e = error(rc);
        // The error is built first, while the connection still holds this failure's message.
        sqlite3_finalize(st);
        throw e;
    }
    const char* end = utf8.constData() + utf8.size();
    while (tail && tail < end && (QChar::isSpace(uchar(*tail)) || *tail == ';'))
        ++tail;
    if (!st || (tail && tail < end)) {
        sqlite3_finalize(st);
        throw LxbError(MalformedExpression, QCoreApplication::translate(
                                                "EngineErrors", "Exactly one SQL statement is expected: %1")
                                                .arg(sql));
    }
    return st;
}

// Returns the cached statement for sql when it is not in use. If it is busy, for example the same
// SQL run again inside a forEachRow callback, a fresh statement is compiled and marked owned so
// that release finalizes it. SQL not yet cached is compiled and cached.
sqlite3_stmt* Database::Impl::cached(const QString& sql, bool& owned) {
    ensureOpen();
    auto it = cache.find(sql);
    if (it != cache.end() && !sqlite3_stmt_busy(it.value())) {
        owned = false;
        return it.value();
    }
    sqlite3_stmt* st = prepare(sql, true);
    if (it == cache.end()) {
        // At 200 entries every idle statement is finalized and dropped: with 3 busy ones the cache
        // shrinks to 3 entries, then holds 4 after this insert.
        if (cache.size() >= 200) {
            for (auto c = cache.begin(); c != cache.end();) {
                if (!sqlite3_stmt_busy(c.value())) {
                    sqlite3_finalize(c.value());
                    c = cache.erase(c);
                } else {
                    ++c;
                }
            }
        }
        cache.insert(sql, st);
        owned = false;
    } else {
        owned = true;
    }
    return st;
}

// An owned statement is finalized. A cached one is reset and its bindings cleared so the next user
// starts clean. If the connection has closed meanwhile, closeAll has already finalized the cached
// ones, so they are not touched.
void Database::Impl::release(sqlite3_stmt* st, bool owned) {
    if (!st)
        return;
    if (owned) {
        sqlite3_finalize(st);
    } else if (db) {
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
    }
}

// Looks tables up case-insensitively through the lowercase key. It returns the table's stored
// name, its columns in declared order, a lowercase index of them, literal defaults and rowid data,
// and throws tableNotFound when no such table exists.
std::shared_ptr<const dbi::TableInfo> Database::Impl::tableInfo(const QString& name) {
    ensureOpen();
    const QString lower = name.toLower();
    auto it = tables.constFind(lower);
    if (it != tables.constEnd())
        return it.value();

    auto info = std::make_shared<dbi::TableInfo>();
    QString sql;
    {
        sqlite3_stmt* st = prepare(QStringLiteral(
            "SELECT name, sql FROM sqlite_master WHERE type='table' AND name=?1 COLLATE NOCASE"));
        dbi::bindValue(db, st, 1, name);
        const int rc = sqlite3_step(st);
        if (rc == SQLITE_ROW) {
            info->name = dbi::columnValue(st, 0).toString();
            sql = dbi::columnValue(st, 1).toString();
        }
        sqlite3_finalize(st);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            fail(rc);
        if (rc == SQLITE_DONE)
            throw tableNotFound(name);
    }
    sqlite3_stmt* st =
        prepare(QStringLiteral("SELECT name, type, dflt_value, pk FROM pragma_table_info(?1)"));
    dbi::bindValue(db, st, 1, info->name);
    int pkCount = 0, pkIndex = -1;
    QString pkType;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const QString col = dbi::columnValue(st, 0).toString();
        info->byLowerName.insert(col.toLower(), int(info->columns.size()));
        info->columns << col;
        info->defaults << literalDefault(dbi::columnValue(st, 2));
        if (sqlite3_column_int(st, 3) > 0) {
            ++pkCount;
            pkIndex = int(info->columns.size()) - 1;
            pkType = dbi::columnValue(st, 1).toString();
        }
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE)
        fail(rc);
    // A rowid alias exists only for a single-column primary key declared exactly INTEGER (any
    // case): "id INTEGER PRIMARY KEY" qualifies, but "id INT PRIMARY KEY" or a two-column key does
    // not, and then _rowid_ is used.
    if (pkCount == 1 && pkType.compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0)
        info->rowidAlias = pkIndex;
    // A plain text search of the CREATE statement, made only when there is an alias.
    info->autoincrement =
        info->rowidAlias >= 0 && sql.contains(QLatin1String("AUTOINCREMENT"), Qt::CaseInsensitive);
    info->quotedName = Database::quoteName(info->name);
    info->rowidExpr = info->rowidAlias >= 0 ? Database::quoteName(info->columns[info->rowidAlias])
                                            : QStringLiteral("_rowid_");
    QStringList quoted;
    for (const QString& c : info->columns)
        quoted << Database::quoteName(c);
    info->quotedColumnList = quoted.join(QLatin1Char(','));
    // The entry stays cached until DDL through exec, execScript or closeAll empties the table
    // cache.
    tables.insert(lower, info);
    return info;
}

// A linear search over (lowercase name, version) pairs; a table never bumped reads as 0.
quint64 Database::Impl::tableVersion(const QString& lowerName) const {
    for (const auto& [n, v] : tableVersions)
        if (n == lowerName)
            return v;
    return 0;
}

// The first bump of a table adds it with version 1, and each later bump adds one.
void Database::Impl::bumpTable(const QString& lowerName) {
    for (auto& [n, v] : tableVersions) {
        if (n == lowerName) {
            ++v;
            return;
        }
    }
    tableVersions.emplace_back(lowerName, 1);
}

// Runs one statement and discards any rows it returns.
void Database::Impl::execSimple(const char* sql) {
    // Through the statement cache: the savepoints of a long Apply would otherwise parse the same
    // few statements for every row.
    int rc;
    {
        const StatementLease lease(*this, QString::fromLatin1(sql));
        while ((rc = sqlite3_step(lease.st)) == SQLITE_ROW) {
        }
    }
    // The lease has ended by this point, so the statement is reset before the failure is thrown.
    if (rc != SQLITE_DONE)
        fail(rc);
}

// The loop walks a copy, so it does not depend on whether detach changes recordsets while it runs.
void Database::Impl::closeAll() {
    // Recordsets first: their statements must be finalized before the connection closes.
    const auto open = recordsets;
    for (Recordset::Impl* rs : open)
        rs->detach();
    recordsets.clear();
    for (sqlite3_stmt* st : std::as_const(cache))
        sqlite3_finalize(st);
    cache.clear();
    tables.clear();
    if (db) {
        // If the connection is still inside a transaction, it is rolled back explicitly before the
        // handle closes.
        if (!sqlite3_get_autocommit(db))
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close_v2(db);
        db = nullptr;
    }
    // The depth is reset to zero; Transaction objects still alive see the null handle and end
    // without touching it.
    depth = 0;
}

// ---------------------------------------------------------------------------------------------
// Database

namespace {

// Once, before the process's first connection starts the engine. Its memory statistics take a
// mutex on every allocation, and a write of Apply allocates a hundred times per row; nothing here
// reads them. Without effect when something else in the process started the engine first.
void configureEngine() {
    // A function-local static runs this once per process. sqlite3_config fails once the library
    // has been started, and that result is simply ignored.
    static const bool configured = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
    Q_UNUSED(configured);
}

// How long a statement waits for another connection's lock before it fails with 3218.
constexpr int kBusyTimeoutMs = 2000;

void setUpConnection(sqlite3* db) {
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // A two-argument function named "like" replaces the engine's LIKE operator on this connection,
    // so every LIKE uses JetPattern.
    int rc = sqlite3_create_function_v2(db, "like", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                        likeFunction, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc =
            sqlite3_create_collation_v2(db, kNoCaseCollation, SQLITE_UTF8, nullptr, noCaseCollation, nullptr);
    if (rc != SQLITE_OK)
        throw fromSqlite(db, rc);
}

void runPragmas(Database::Impl& d) {
    d.execSimple("PRAGMA foreign_keys=OFF");
    if (!d.readOnly) {
        // A read-only connection skips these, since changing the journal mode would write to the
        // file.
        d.execSimple("PRAGMA journal_mode=DELETE");
        d.execSimple("PRAGMA synchronous=FULL");
        // Savepoint journals (a row of Apply, of the clean-up or of a conversion) are kept in memory,
        // not in temporary files: one holds each page its savepoints change, once per savepoint
        // level, and is emptied when the outermost savepoint ends, so a row's journal is a few pages.
        // The engine's temporary tables and indexes stay in memory too; they hold at most what one
        // query sorts or collects.
        d.execSimple("PRAGMA temp_store=MEMORY");
    }
}

} // namespace

// A process-wide counter that is not atomic: the first Database gets serial 1. It tells
// connections apart even when they open the same path.
Database::Database() : d(std::make_unique<Impl>()) {
    static quint64 lastSerial = 0;
    d->serial = ++lastSerial;
}

Database::~Database() {
    close();
}

// Checks run in order: an empty or missing path gives fileNotFound, a folder or unreadable file
// gives cannotOpen, and a zero-byte file gives notADatabase. The file is then opened, probed,
// checked for truncation, passed to check and configured. During that setup, NotADatabase and
// EngineFailure both surface as notADatabase for the path.
std::unique_ptr<Database> Database::open(const QString& path, bool readOnly,
                                         const std::function<void(Database&)>& check) {
    const QFileInfo fi(path);
    const QString abs = fi.absoluteFilePath();
    if (path.isEmpty() || !fi.exists())
        throw fileNotFound(abs);
    if (fi.isDir() || !fi.isReadable())
        throw cannotOpen(abs);
    if (fi.size() == 0)
        throw notADatabase(abs);

    std::unique_ptr<Database> result(new Database());
    Impl& d = *result->d;
    d.path = abs;
    // The program uses a connection from one thread only, so SQLite's per-call mutex is not needed.
    const int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_EXRESCODE |
                      SQLITE_OPEN_NOMUTEX;
    configureEngine();
    int rc = sqlite3_open_v2(QFile::encodeName(abs).constData(), &d.db, flags, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite may return a handle even when opening fails, so it is closed here too.
        LxbError e = (rc & 0xff) == SQLITE_CANTOPEN ? cannotOpen(abs) : fromSqlite(d.db, rc, abs);
        sqlite3_close_v2(d.db);
        d.db = nullptr;
        throw e;
    }
    try {
        setUpConnection(d.db);
        // The probe: a non-SQLite or damaged header fails here, not on first use.
        d.execSimple("SELECT count(*) FROM sqlite_master");
        // Only now that the header has been read does SQLite know whether it can write this file
        // (a write version it does not know makes it read-only). Without a writable folder no
        // journal can be made, so nothing can be written either.
        d.readOnly =
            readOnly || sqlite3_db_readonly(d.db, "main") == 1 || !QFileInfo(fi.absolutePath()).isWritable();
        // The pages the header claims must fit in the file: 10 pages of 4096 bytes need 40960
        // bytes, so a 40000-byte file is rejected.
        const qint64 pages = result->scalar(QStringLiteral("PRAGMA page_count")).toLongLong();
        const qint64 pageSize = result->scalar(QStringLiteral("PRAGMA page_size")).toLongLong();
        if (pages * pageSize > QFileInfo(abs).size())
            throw notADatabase(abs); // truncated
        // Before the pragmas: switching the journal mode of a file in another mode writes to it.
        if (check)
            check(*result);
        runPragmas(d);
    } catch (const LxbError& e) {
        // The connection is closed before rethrowing, so a failed open leaves no handle behind.
        result->close();
        if (e.number == NotADatabase || e.number == EngineFailure)
            throw notADatabase(abs);
        throw;
    }
    return result;
}

// Refuses an empty path, an existing file, a dangling symlink (exists() follows links, isSymLink()
// catches the dangling one) and a parent that is not a folder. It makes an empty file, which
// SQLite opens as a new database.
std::unique_ptr<Database> Database::create(const QString& path) {
    const QFileInfo fi(path);
    const QString abs = fi.absoluteFilePath();
    if (path.isEmpty())
        throw invalidPath(path);
    if (fi.exists() || fi.isSymLink())
        throw alreadyExists(abs);
    const QFileInfo dir(fi.absolutePath());
    if (!dir.isDir())
        throw invalidPath(abs);
    {
        // O_EXCL refuses an existing file atomically, so a file that appears meanwhile is not
        // touched; errno tells a folder that cannot be written from other failures.
        const int fd =
            ::open(QFile::encodeName(abs).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0)
            throw fromCreateFailure(errno, abs);
        ::close(fd);
    }
    std::unique_ptr<Database> result(new Database());
    Impl& d = *result->d;
    d.path = abs;
    configureEngine();
    int rc = sqlite3_open_v2(QFile::encodeName(abs).constData(), &d.db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_EXRESCODE | SQLITE_OPEN_NOMUTEX, nullptr);
    try {
        if (rc != SQLITE_OK)
            throw fromSqlite(d.db, rc, abs);
        setUpConnection(d.db);
        runPragmas(d);
    } catch (const LxbError&) {
        result->close();
        // The file is removed only while it is still zero bytes, so a file that something else has
        // written to is left alone.
        if (QFileInfo(abs).size() == 0)
            QFile::remove(abs); // ours, still empty
        throw;
    }
    return result;
}

// Removes the file and any -journal, -wal or -shm beside it, a symlink being removed as the link
// itself. Each removal is attempted even after one fails; the result is false if any of them
// failed.
bool Database::removeFileWithCompanions(const QString& path) {
    const QString abs = QFileInfo(path).absoluteFilePath();
    bool ok = true;
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
        const QString f = abs + QLatin1String(suffix);
        if (QFileInfo::exists(f) || QFileInfo(f).isSymLink())
            ok = QFile::remove(f) && ok;
    }
    return ok;
}

namespace {
// Flushes a file or a folder (the entry of a renamed file) to the disk.
bool syncPath(const QString& path, int flags) {
    // Returns false when the path cannot be opened or fsync fails.
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}
} // namespace

// Flushes the source to disk, removes the target's leftover companions so that an old journal or
// WAL is not taken for the new file's, then renames over the target. A rename across filesystems
// fails, and that errno is reported.
void Database::moveIntoPlace(const QString& from, const QString& to) {
    const QString src = QFileInfo(from).absoluteFilePath();
    const QString dst = QFileInfo(to).absoluteFilePath();
    if (!syncPath(src, O_RDONLY))
        throw LxbError(DiskIo, QCoreApplication::translate("EngineErrors", "Disk or network error while "
                                                                           "accessing '%1'.")
                                   .arg(src));
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        const QString f = dst + QLatin1String(suffix);
        if ((QFileInfo::exists(f) || QFileInfo(f).isSymLink()) && !QFile::remove(f))
            throw notReplaced(dst);
    }
    if (::rename(QFile::encodeName(src).constData(), QFile::encodeName(dst).constData()) != 0)
        throw fromCreateFailure(errno, dst);
    // The rename itself is durable only once the folder is; a failure here loses nothing that a
    // message could save, so it is not reported.
    syncPath(QFileInfo(dst).absolutePath(), O_RDONLY | O_DIRECTORY);
}

// Tolerates a Database whose Impl is gone. The hook is moved out and cleared before it is called,
// so a close inside the hook, or a later one, does not run it again.
void Database::close() {
    if (!d)
        return;
    if (d->db && d->beforeClose) {
        const auto hook = std::move(d->beforeClose);
        d->beforeClose = nullptr;
        try {
            hook(*this);
        } catch (...) {
            // The owner's bookkeeping never keeps a file from closing.
        }
    }
    d->closeAll();
}

void Database::setBeforeClose(std::function<void(Database&)> hook) {
    d->beforeClose = std::move(hook);
}

bool Database::sawDamage() const {
    return d->sawDamage;
}

// Combines the serial, this connection's total changes and data_version, which the engine changes
// when another connection commits; if any part differs, something read earlier may be stale.
Database::ReadStamp Database::readStamp() {
    return {d->serial, totalChanges(), scalar(QStringLiteral("PRAGMA data_version")).toLongLong()};
}

quint64 Database::connectionId() const {
    return d->serial;
}

// For its lifetime a locked database fails at once instead of waiting. handle() throws if the
// connection is already closed.
Database::NoWait::NoWait(Database& database) : db(database) {
    sqlite3_busy_timeout(db.handle(), 0);
}

Database::NoWait::~NoWait() {
    // The connection may have been closed meanwhile; a new one starts with the timeout anyway.
    if (db.isOpen())
        sqlite3_busy_timeout(db.d->db, kBusyTimeoutMs);
}

qint64 Database::totalChanges() const {
    return sqlite3_total_changes64(handle());
}

bool Database::isOpen() const {
    return d && d->db;
}
QString Database::path() const {
    return d->path;
}
bool Database::isReadOnly() const {
    return d->readOnly;
}

sqlite3* Database::handle() const {
    d->ensureOpen();
    return d->db;
}

// A depth above 0 while the engine is in autocommit means the engine has ended the transaction
// itself; without this check, later writes would commit one by one.
void Database::Impl::checkTransaction() const {
    ensureOpen();
    if (depth > 0 && sqlite3_get_autocommit(db))
        throw LxbError(EngineFailure,
                       QCoreApplication::translate(
                           "EngineErrors", "The transaction was rolled back by the database engine."));
}

// Parameter counts must match exactly and returned rows are discarded. A writing statement raises
// globalVersion before its result is checked, so even a failed write counts. The return value is
// the change count for writes and 0 for reads.
int Database::exec(const QString& sql, const QVariantList& values) {
    d->checkTransaction(); // never write on in autocommit after a lost transaction
    const StatementLease lease(*d, sql);
    sqlite3_stmt* st = lease.st;
    if (sqlite3_bind_parameter_count(st) != values.size())
        throw dbi::wrongValueCount(sqlite3_bind_parameter_count(st), int(values.size()));
    dbi::bindValues(d->db, st, values);
    const bool writes = !sqlite3_stmt_readonly(st);
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    }
    if (writes) {
        ++d->globalVersion;
        if (startsWithDdl(sql))
            d->tables.clear();
    }
    if (rc != SQLITE_DONE)
        d->fail(rc);
    return writes ? sqlite3_changes(d->db) : 0;
}

// Runs any number of statements without parameters. The version is raised and the table cache
// emptied before and after, because any script may change the schema; the engine's message text is
// freed, and the error is built from the connection.
void Database::execScript(const QString& sql) {
    d->ensureOpen();
    ++d->globalVersion;
    d->tables.clear();
    const QByteArray utf8 = sql.toUtf8();
    char* err = nullptr;
    const int rc = sqlite3_exec(d->db, utf8.constData(), nullptr, nullptr, &err);
    sqlite3_free(err);
    d->tables.clear();
    if (rc != SQLITE_OK)
        d->fail(rc);
}

// ---- Row

int Database::Row::columnCount() const {
    // Row is a view of the statement's current row, valid only inside the forEachRow callback.
    return sqlite3_column_count(stmt);
}
QString Database::Row::columnName(int i) const {
    return QString::fromUtf8(sqlite3_column_name(stmt, i));
}
QVariant Database::Row::value(int i) const {
    return dbi::columnValue(stmt, i);
}
// Non-text values are converted by SQLite's rules: the integer 5 gives "5" and NULL gives an empty
// string.
QString Database::Row::text(int i) const {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, i)),
                             sqlite3_column_bytes(stmt, i));
}
// Returns 0 for a NULL.
qint64 Database::Row::integer(int i) const {
    return sqlite3_column_int64(stmt, i);
}
bool Database::Row::isNull(int i) const {
    return sqlite3_column_type(stmt, i) == SQLITE_NULL;
}

// The callback returns false to stop early. After each callback, a closed connection ends the walk
// with objectClosed rather than stepping a finalized statement.
void Database::forEachRow(const QString& sql, const QVariantList& values,
                          const std::function<bool(const Row&)>& fn) {
    // Held for the whole walk: fn may close the database or run the same SQL again.
    const StatementLease lease(*d, sql);
    sqlite3_stmt* st = lease.st;
    if (sqlite3_bind_parameter_count(st) != values.size())
        throw dbi::wrongValueCount(sqlite3_bind_parameter_count(st), int(values.size()));
    dbi::bindValues(d->db, st, values);
    if (!sqlite3_stmt_readonly(st))
        ++d->globalVersion;
    int rc;
    const Row row(st);
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        if (!fn(row))
            return;
        if (!d->db)
            throw objectClosed();
    }
    if (rc != SQLITE_DONE)
        d->fail(rc);
}

// Collects every row as a list of column values.
std::vector<QVariantList> Database::query(const QString& sql, const QVariantList& values) {
    std::vector<QVariantList> out;
    forEachRow(sql, values, [&](const Row& r) {
        QVariantList row;
        const int n = r.columnCount();
        row.reserve(n);
        for (int i = 0; i < n; ++i)
            row << r.value(i);
        out.push_back(std::move(row));
        return true;
    });
    return out;
}

// Returns the first column of the first row, or an invalid QVariant when there are no rows.
QVariant Database::scalar(const QString& sql, const QVariantList& values) {
    QVariant result;
    forEachRow(sql, values, [&](const Row& r) {
        result = r.value(0);
        return false;
    });
    return result;
}

qint64 Database::lastInsertRowId() const {
    d->ensureOpen();
    return sqlite3_last_insert_rowid(d->db);
}

// The name is matched case-insensitively.
bool Database::hasTable(const QString& name) {
    return scalar(QStringLiteral(
                      "SELECT count(*) FROM sqlite_master WHERE type='table' AND name=? COLLATE NOCASE"),
                  {name})
               .toLongLong() > 0;
}

// Lists user tables in creation order, leaving out the engine's own sqlite_ tables and
// TableProperties; NOCASE applies to the last comparison only, so "tableproperties" is left out
// too.
QStringList Database::tableNames() {
    QStringList out;
    forEachRow(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND substr(name,1,7)<>'sqlite_' "
                       "AND name<>'TableProperties' COLLATE NOCASE ORDER BY rowid"),
        {}, [&](const Row& r) {
            out << r.text(0);
            return true;
        });
    return out;
}

QStringList Database::columnNames(const QString& table) {
    return d->tableInfo(table)->columns;
}

// Returns the stored spelling of a column matched case-insensitively, or an empty string when the
// table has no such column.
QString Database::matchColumn(const QString& table, const QString& name) {
    const auto info = d->tableInfo(table);
    const int i = info->byLowerName.value(name.toLower(), -1);
    return i < 0 ? QString() : info->columns[i];
}

// Embedded quotes are doubled: a"b becomes "a""b".
QString Database::quoteName(const QString& name) {
    QString q = name;
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

// Returns nullopt when the TableProperties table is absent or holds no row for this pair.
std::optional<QString> Database::getProperty(const QString& table, const QString& name) {
    if (!hasTable(QStringLiteral("TableProperties")))
        return std::nullopt;
    std::optional<QString> result;
    forEachRow(QStringLiteral("SELECT PropValue FROM TableProperties WHERE TableName=? AND PropName=?"),
               {table, name}, [&](const Row& r) {
                   result = r.text(0);
                   return false;
               });
    return result;
}

// Runs inside a transaction, or a savepoint when one is already open. It creates the table if
// needed, then deletes and inserts so that an earlier value is replaced; if any step throws, the
// Transaction's destructor undoes the steps.
void Database::setProperty(const QString& table, const QString& name, int type, const QString& value) {
    Transaction t(*this);
    exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS TableProperties(TableName TEXT NOT NULL, "
        "PropName TEXT NOT NULL, PropType INTEGER, PropValue TEXT, PRIMARY KEY(TableName, PropName))"));
    exec(QStringLiteral("DELETE FROM TableProperties WHERE TableName=? AND PropName=?"), {table, name});
    exec(QStringLiteral(
             "INSERT INTO TableProperties(TableName, PropName, PropType, PropValue) VALUES(?,?,?,?)"),
         {table, name, type, value});
    t.commit();
}

void Database::deleteProperty(const QString& table, const QString& name) {
    if (hasTable(QStringLiteral("TableProperties")))
        exec(QStringLiteral("DELETE FROM TableProperties WHERE TableName=? AND PropName=?"), {table, name});
}

// Runs body as its own transaction level. An LxbError rolls back just that level and is returned
// so the caller can go on with the next row; other exception types propagate after the
// destructor's rollback.
std::optional<LxbError> Database::tryRow(const std::function<void()>& body) {
    Transaction t(*this);
    try {
        body();
    } catch (const LxbError& e) {
        t.rollback();
        // A failure of the file itself ends the whole command, not just this row.
        if (isFileFailure(e))
            throw;
        // After the rollback, depth above 0 means an outer level exists; if the engine is
        // nevertheless in autocommit, that outer transaction is lost too, so the error cannot be
        // kept to this row.
        if (d->db && d->depth > 0 && sqlite3_get_autocommit(d->db))
            throw;
        return e;
    }
    t.commit();
    return std::nullopt;
}

// The number of Transaction levels currently open on this connection.
int Database::transactionDepth() const {
    return d->depth;
}

// Counts rollbacks at every level, including those the engine made itself and commit or rollback
// noticed.
quint64 Database::rollbackCount() const {
    return d->rollbacks;
}

// ---------------------------------------------------------------------------------------------
// Transaction

namespace {
// Level 1 is the BEGIN, so savepoint names start at lxb_sp_2.
QByteArray savepointName(int level) {
    return "lxb_sp_" + QByteArray::number(level);
}
} // namespace

// Level 1 runs BEGIN IMMEDIATE, taking the write lock now, so a busy file fails here after the
// busy timeout rather than at the first write. Deeper levels open savepoints. A transaction begun
// outside these objects is refused. If the statement throws, depth and the object stay unchanged.
Transaction::Transaction(Database& database) : db(&database) {
    Database::Impl& d = *db->d;
    d.ensureOpen();
    const int next = d.depth + 1;
    if (next == 1) {
        if (!sqlite3_get_autocommit(d.db))
            throw LxbError(EngineFailure,
                           QCoreApplication::translate("EngineErrors", "A transaction is already open."));
        d.execSimple("BEGIN IMMEDIATE");
    } else {
        d.execSimple(("SAVEPOINT " + savepointName(next)).constData());
    }
    level = next;
    d.depth = next;
    active = true;
}

// A scope left without commit or rollback is rolled back, and any error from that is swallowed.
Transaction::~Transaction() {
    if (!active)
        return;
    try {
        rollback();
    } catch (...) {
        // Nothing more can be done here; the outer scope or close() ends the transaction.
    }
}

// Only the innermost open level may commit. A RELEASE merges the savepoint into its parent, so
// nothing reaches the file until level 1 commits.
void Transaction::commit() {
    if (!active)
        throw LxbError(EngineFailure,
                       QCoreApplication::translate("EngineErrors", "The transaction has already ended."));
    Database::Impl& d = *db->d;
    if (!d.db) {
        active = false;
        throw objectClosed();
    }
    if (d.depth != level)
        throw LxbError(EngineFailure,
                       QCoreApplication::translate("EngineErrors", "An inner transaction is still open."));
    if (sqlite3_get_autocommit(d.db)) {
        // The engine has already rolled the whole transaction back after a failure.
        active = false;
        // This counts as a rollback: the depth drops, and the version and rollback counters rise,
        // just as in rollback().
        d.depth = level - 1;
        ++d.globalVersion;
        ++d.rollbacks;
        throw LxbError(EngineFailure,
                       QCoreApplication::translate(
                           "EngineErrors", "The transaction was rolled back by the database engine."));
    }
    if (level == 1)
        d.execSimple("COMMIT"); // on failure the scope stays active, so the destructor rolls back
    else
        d.execSimple(("RELEASE " + savepointName(level)).constData());
    // The scope is marked ended only after the statement has succeeded.
    active = false;
    d.depth = level - 1;
}

// Does nothing on a scope that has already ended. The scope is marked ended first, so a throw from
// execSimple is not retried by the destructor.
void Transaction::rollback() {
    if (!active)
        return;
    Database::Impl& d = *db->d;
    active = false;
    if (!d.db)
        return;
    d.depth = level - 1;
    ++d.globalVersion;
    ++d.rollbacks;
    if (sqlite3_get_autocommit(d.db))
        return; // already rolled back by the engine
    if (level == 1) {
        d.execSimple("ROLLBACK");
    } else {
        const QByteArray name = savepointName(level);
        // ROLLBACK TO undoes the changes but keeps the savepoint open, so RELEASE is needed to
        // remove it.
        d.execSimple(("ROLLBACK TO " + name).constData());
        d.execSimple(("RELEASE " + name).constData());
    }
}

// ---------------------------------------------------------------------------------------------
// Opening recordsets: see Recordset.cpp.
