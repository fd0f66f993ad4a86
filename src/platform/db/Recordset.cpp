/*
 * Implements recordset cursors over SQLite in three modes. A Table recordset keeps the current
 * rowid in key and moves with rowid-ordered range queries under its criteria. A query whose key
 * field is the rowid alias of its one base table becomes a Keyset, holding rowids and reading rows
 * lazily in batches; any other query is copied whole into rows as a read-only Copy. Caches are
 * stamped with the database's global and per-table versions and reused only while both match.
 * Edits run Edit or AddNew, then setField, then Update or CancelUpdate.
 */
#include "Recordset.h"

#include "DbInternal.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>
#include <functional>

using namespace EngineError;

namespace {
// Sentinel keys below and above every rowid, used to start keyed queries from the start or the
// end; an anchor at kMinKey stands for "nothing precedes it".
constexpr qint64 kMinKey = INT64_MIN;
constexpr qint64 kMaxKey = INT64_MAX;

// An empty criterion becomes "1", which is always true; anything else is parenthesised so an OR
// inside it cannot escape the AND the statements put around it. Update tests the stored text
// against "1" to recognise an unfiltered table.
QString condition(const QString& criteria) {
    const QString c = criteria.trimmed();
    return c.isEmpty() ? QStringLiteral("1") : QLatin1Char('(') + c + QLatin1Char(')');
}

// Nulls the pointer after finalizing, so detach can run again (from Close and then from the
// destructor) without finalizing a statement twice.
void finalize(sqlite3_stmt*& st) {
    sqlite3_finalize(st);
    st = nullptr;
}
} // namespace

// ---------------------------------------------------------------------------------------------
// The cursor machinery. Everything here assumes an open recordset.

namespace {

using RsImpl = Recordset::Impl;

// A cache stamped with (g, t) is reused only while neither the database's global version nor this
// table's version has moved since the stamp.
bool sameVersions(const RsImpl& r, quint64 g, quint64 t) {
    return r.db->globalVersion == g && r.db->tableVersion(r.tableLower) == t;
}

void stamp(const RsImpl& r, quint64& g, quint64& t) {
    g = r.db->globalVersion;
    t = r.db->tableVersion(r.tableLower);
}

// An anchor at kMinKey with no rows before it holds whatever changes, so it counts as fresh
// without comparing versions.
bool anchorFresh(const RsImpl& r) {
    return r.anchorKey == kMinKey || sameVersions(r, r.anchorGlobal, r.anchorTable);
}

// Records that `before` rows of the recordset precede row key under the current versions;
// AbsolutePosition counts from this point instead of from the start.
void setAnchor(RsImpl& r, qint64 key, int before) {
    r.anchorKey = key;
    r.anchorBefore = before;
    stamp(r, r.anchorGlobal, r.anchorTable);
}

// A negative count means none has been taken yet.
bool countFresh(const RsImpl& r) {
    return r.count >= 0 && sameVersions(r, r.countGlobal, r.countTable);
}

// Steps a statement whose last parameter is the key bound; true with the row copied into cells.
bool stepRow(RsImpl& r, sqlite3_stmt* st) {
    // Column 0 is the rowid and the other columns become the cells. The statement is reset on
    // every path so it can be stepped again, and any result other than a row or SQLITE_DONE is
    // passed to fail.
    const int rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) {
        r.key = sqlite3_column_int64(st, 0);
        dbi::copyRow(st, 1, r.cells);
        r.rowLoaded = true;
        r.rowMissing = false;
        stamp(r, r.rowGlobal, r.rowTable);
        sqlite3_reset(st);
        return true;
    }
    sqlite3_reset(st);
    if (rc != SQLITE_DONE)
        r.db->fail(rc);
    return false;
}

// Binds only the last parameter, so the caller must already have bound any others, such as
// criteria values.
bool stepKeyed(RsImpl& r, sqlite3_stmt* st, qint64 from) {
    if (sqlite3_bind_int64(st, sqlite3_bind_parameter_count(st), from) != SQLITE_OK)
        r.db->fail(sqlite3_errcode(r.db->db));
    return stepRow(r, st);
}

// Both type and value must match. Values that QVariant would compare equal across types, such as 1
// and 1.0, count as different and do not reuse the read-ahead.
bool sameValues(const QVariantList& a, const QVariantList& b) {
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i)
        if (a[i].typeId() != b[i].typeId() || a[i] != b[i])
            return false;
    return true;
}

// Reads the row after (forward) or before `from` through st (last two parameters: key, limit;
// the others bound by the caller). A step that goes on from the row the same statement handed
// out last is served from the rows read ahead; a jump reads one row.
bool fetch(RsImpl& r, sqlite3_stmt* st, const QVariantList& values, qint64 from, bool sequential,
           const std::function<void()>& bind = nullptr) {
    // Rows read ahead are served only when the call continues a sequential walk: the same
    // statement, starting from the key this read-ahead last handed out, with the same bound values
    // and unchanged versions.
    auto& a = r.ahead;
    const bool same = sequential && a.st == st && a.after == from && sameValues(a.values, values);
    const bool unchanged = same && sameVersions(r, a.g, a.t);
    if (unchanged && a.pos < a.keys.size()) {
        // served below
    } else if (unchanged && a.exhausted) {
        return false;
    } else {
        // A continued walk asks for four times the last batch, up to 256, so a run of MoveNext
        // reads 1, 4, 16, 64 and then 256 rows per query. Any jump, or a stale read-ahead, starts
        // again at 1.
        a.batch = unchanged ? std::min(a.batch * 4, 256) : 1;
        if (bind)
            bind();
        const int n = sqlite3_bind_parameter_count(st);
        // The key and the limit are the last two parameters. bind, when given, binds the others
        // first and leaves these two to this code.
        sqlite3_bind_int64(st, n - 1, from);
        sqlite3_bind_int(st, n, a.batch);
        a.st = st;
        a.values = values;
        a.keys.clear();
        a.pos = 0;
        size_t got = 0;
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            // a.rows only grows, and its entries are reused as buffers; entries beyond got are
            // left over from earlier fills and are never served, because keys holds only this
            // fill's rows.
            if (a.rows.size() <= got)
                a.rows.emplace_back();
            a.keys.push_back(sqlite3_column_int64(st, 0));
            dbi::copyRow(st, 1, a.rows[got]);
            ++got;
        }
        sqlite3_reset(st);
        if (rc != SQLITE_DONE) {
            // Clearing st means a failed fill is never served as read-ahead.
            a.st = nullptr;
            r.db->fail(rc);
        }
        a.exhausted = int(got) < a.batch;
        stamp(r, a.g, a.t);
        if (got == 0) {
            // after is set to from, so asking again from the same key with unchanged versions
            // returns false at once through the exhausted branch.
            a.after = from;
            return false;
        }
    }
    r.key = a.keys[a.pos];
    // The swap hands the row to cells without copying; the old cells land in the read-ahead slot
    // and are overwritten by a later fill.
    std::swap(r.cells, a.rows[a.pos]);
    ++a.pos;
    a.after = r.key;
    r.rowLoaded = true;
    r.rowMissing = false;
    r.rowGlobal = a.g;
    r.rowTable = a.t;
    return true;
}

void onRow(RsImpl& r) {
    r.place = RsImpl::OnRow;
    r.bof = r.eof = false;
}

// Keyset/Copy: makes index idx current (caller checked the range).
void onIndex(RsImpl& r, qint64 idx) {
    // In Keyset and Copy modes key is an index into keys or rows, not a rowid. Clearing rowLoaded
    // makes the next value() read the row through loadRow.
    r.key = idx;
    r.rowLoaded = false;
    onRow(r);
}

// A cached statement of this recordset; sql() builds its text only when it is not cached yet.
sqlite3_stmt* findStatement(RsImpl& r, const QString& cacheKey, const std::function<QString()>& sql) {
    // The cache key stands for the SQL text, so two calls with the same key must build the same
    // statement.
    auto it = r.finds.constFind(cacheKey);
    if (it != r.finds.constEnd())
        return it.value();
    // At 32 statements the whole cache is dropped rather than one evicted. The read-ahead pointer
    // is cleared too: a later prepare could reuse a freed statement's address, and fetch would
    // then take new rows for read-ahead of the old statement.
    if (r.finds.size() >= 32) {
        for (sqlite3_stmt* st : std::as_const(r.finds))
            sqlite3_finalize(st);
        r.finds.clear();
        r.ahead.st = nullptr; // its statement may be gone
    }
    sqlite3_stmt* st = r.db->prepare(sql(), true);
    r.finds.insert(cacheKey, st);
    return st;
}

// Keyset: the current row from the rows read together; a forward walk reads them in batches.
void loadKeysetRow(RsImpl& r) {
    // The batch covers the indexes from first up to first + rows.size() - 1 and is reused while
    // the versions are unchanged. Reaching the index just past the batch in a forward walk grows
    // the batch fourfold, up to kKeysetBatch; any other index reads a single row.
    auto& k = r.kahead;
    const size_t idx = size_t(r.key);
    const bool fresh = k.valid && sameVersions(r, k.g, k.t);
    if (!(fresh && idx >= k.first && idx < k.first + k.rows.size())) {
        const bool sequential = fresh && idx == k.first + k.rows.size();
        k.batch = sequential ? std::min(k.batch * 4, int(RsImpl::kKeysetBatch)) : 1;
        // n stops at the end of keys.
        const size_t n = std::min(size_t(k.batch), r.keys.size() - idx);
        if (!r.stBatch) {
            QStringList cols;
            for (int c : r.fieldToColumn)
                cols << Database::quoteName(r.table->columns[c]);
            r.stBatch = r.db->prepare(
                QStringLiteral("SELECT %1,%2 FROM %3 WHERE %1 IN (%4)")
                    .arg(r.table->rowidExpr, cols.join(QLatin1Char(',')), r.table->quotedName,
                         QStringList(RsImpl::kKeysetBatch, QStringLiteral("?")).join(QLatin1Char(','))),
                true);
        }
        // The batch statement always has kKeysetBatch placeholders; the slots beyond n are bound
        // to NULL, which an IN list never matches.
        for (int i = 0; i < RsImpl::kKeysetBatch; ++i) {
            if (size_t(i) < n)
                sqlite3_bind_int64(r.stBatch, i + 1, r.keys[idx + size_t(i)]);
            else
                sqlite3_bind_null(r.stBatch, i + 1);
        }
        // The batch is marked invalid during the fill, so a failure leaves no half-filled batch
        // that looks valid.
        k.valid = false;
        k.first = idx;
        k.rows.resize(n);
        k.found.assign(n, 0);
        int rc;
        while ((rc = sqlite3_step(r.stBatch)) == SQLITE_ROW) {
            const qint64 rowid = sqlite3_column_int64(r.stBatch, 0);
            // IN returns each rowid once, in no particular order, so every result is copied to
            // every position of the batch that holds that rowid.
            for (size_t j = 0; j < n; ++j) {
                if (r.keys[idx + j] == rowid) { // a key may stand more than once
                    dbi::copyRow(r.stBatch, 1, k.rows[j]);
                    k.found[j] = 1;
                }
            }
        }
        sqlite3_reset(r.stBatch);
        if (rc != SQLITE_DONE)
            r.db->fail(rc);
        k.valid = true;
        stamp(r, k.g, k.t);
    }
    const size_t j = idx - k.first;
    // A key without a row (found 0) was deleted after the keys were read; value() then throws
    // recordDeleted.
    r.rowMissing = !k.found[j];
    if (!r.rowMissing)
        r.cells = k.rows[j];
    r.rowLoaded = true;
    r.rowGlobal = k.g;
    r.rowTable = k.t;
}

void loadRow(RsImpl& r) {
    // Copy rows are always in memory. A row already loaded under the current versions is reused
    // without a query.
    if (r.mode == RsImpl::Copy)
        return;
    if (r.rowLoaded && sameVersions(r, r.rowGlobal, r.rowTable))
        return;
    if (r.mode == RsImpl::Keyset) {
        loadKeysetRow(r);
        return;
    }
    const qint64 rowid = r.mode == RsImpl::Table ? r.key : r.keys[size_t(r.key)];
    // stepRow writes the rowid into key, so the saved value is put back afterwards.
    const qint64 keep = r.key;
    sqlite3_bind_int64(r.stRow, 1, rowid);
    if (!stepRow(r, r.stRow)) {
        // A row that no longer exists is marked missing and stamped, so it is not queried again
        // until the versions move.
        r.rowMissing = true;
        r.rowLoaded = true;
        stamp(r, r.rowGlobal, r.rowTable);
    }
    r.key = keep;
}

qint64 rowidOfCurrent(const RsImpl& r) {
    // Table keys are rowids and Keyset keys are indexes into keys. Copy has no rowids; Update and
    // Delete, the callers, never reach this for a Copy, because Copy cannot enter an edit and
    // Delete refuses it.
    return r.mode == RsImpl::Table ? r.key : r.keys[size_t(r.key)];
}

QString columnOfField(const RsImpl& r, int field) {
    // In Table mode the fields are the table's columns in order, so a field index is a column
    // index.
    const int col = r.mode == RsImpl::Table ? field : r.fieldToColumn[size_t(field)];
    return r.table->columns[col];
}

void cancelEdit(RsImpl& r) {
    r.editMode = Recordset::EditNone;
    r.dirty.clear();
    r.buffer.clear();
    r.hasReserved = false;
}

// Maps a failed write, naming the field of a failed CHECK by what was written into it.
LxbError writeError(RsImpl& r, int rc) {
    // On a read-only connection, a write that fails with SQLITE_CANTOPEN is reported as read-only,
    // not as a file that cannot be opened.
    if (r.db->readOnly && (rc & 0xff) == SQLITE_CANTOPEN)
        return readOnly();
    LxbError e = r.db->error(rc);
    // Only CHECK failures are refined; every other failure keeps the mapping from the database's
    // error().
    if (sqlite3_extended_errcode(r.db->db) != SQLITE_CONSTRAINT_CHECK)
        return e;
    QString constraint = QString::fromUtf8(sqlite3_errmsg(r.db->db));
    // Keeps the text after the first colon, i.e. after "CHECK constraint failed:": either a
    // constraint name or the CHECK expression.
    constraint = constraint.mid(constraint.indexOf(QLatin1Char(':')) + 1).trimmed();
    int field = -1;
    const bool named = constraint.startsWith(QLatin1String(kLengthCheckPrefix)) ||
                       constraint.startsWith(QLatin1String(kNonEmptyCheckPrefix)) ||
                       constraint.startsWith(QLatin1String(kRangeCheckPrefix));
    if (named) {
        // A named constraint carries its column after the last dot; every field showing that
        // column matches, and the last one wins.
        const QString name = constraint.mid(constraint.lastIndexOf(QLatin1Char('.')) + 1);
        for (int i = 0; i < int(r.fields.size()); ++i)
            if (columnOfField(r, i).compare(name, Qt::CaseInsensitive) == 0)
                field = i;
    } else {
        // For an unnamed CHECK, the first written field whose column name stands as a whole word
        // in the expression is taken: "Text" is found in "length(Text)<=50" but not in
        // "length(TextNote)<=50".
        for (int i = 0; i < int(r.fields.size()) && field < 0; ++i) {
            if (!r.dirty[size_t(i)])
                continue;
            const QRegularExpression word(QStringLiteral("(^|[^A-Za-z0-9_])") +
                                              QRegularExpression::escape(columnOfField(r, i)) +
                                              QStringLiteral("($|[^A-Za-z0-9_])"),
                                          QRegularExpression::CaseInsensitiveOption);
            if (word.match(constraint).hasMatch())
                field = i;
        }
    }
    // Only a written field can be blamed; otherwise the plain mapped error stands.
    if (field < 0 || !r.dirty[size_t(field)])
        return e;
    const QVariant v = r.buffer[field];
    const QString name = columnOfField(r, field);
    const bool isText = v.typeId() == QMetaType::QString;
    // The message follows the written value: empty text gives zeroLength, a range constraint gives
    // numericOverflow, and text under a length check gives fieldTooLong. For example, "" written
    // into Text under "length(Text) BETWEEN 1 AND 50" reports zeroLength("Text").
    if (isText && v.toString().isEmpty())
        return zeroLength(name);
    if (constraint.startsWith(QLatin1String(kRangeCheckPrefix)))
        return numericOverflow(name);
    if (isText && (constraint.startsWith(QLatin1String(kLengthCheckPrefix)) ||
                   constraint.contains(QLatin1String("length"), Qt::CaseInsensitive)))
        return fieldTooLong(name);
    return e;
}

// Copy mode: does row idx satisfy the criteria?
bool copyRowMatches(RsImpl& r, sqlite3_stmt* st, size_t idx, const QVariantList& values) {
    // The statement's first parameters take the row's values, one per field, and the find's values
    // follow them; a returned row means the criteria hold for that row.
    const QVariantList& row = r.rows[idx];
    dbi::bindValues(r.db->db, st, row);
    dbi::bindValues(r.db->db, st, values, int(row.size()) + 1);
    const int rc = sqlite3_step(st);
    sqlite3_reset(st);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        r.db->fail(rc);
    return rc == SQLITE_ROW;
}

bool keyMatches(RsImpl& r, sqlite3_stmt* st, size_t idx, const QVariantList& values) {
    // The criteria values come first and the rowid last, matching the "WHERE criteria AND rowid=?"
    // text that find builds.
    dbi::bindValues(r.db->db, st, values);
    sqlite3_bind_int64(st, int(values.size()) + 1, r.keys[idx]);
    const int rc = sqlite3_step(st);
    sqlite3_reset(st);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        r.db->fail(rc);
    return rc == SQLITE_ROW;
}

} // namespace

Recordset::Impl::~Impl() {
    detach();
}

// Finalizes every statement and drops the caches that point at them, then unregisters from the
// database. With db null afterwards, checkOpen throws objectClosed on any further use; a second
// call finds nothing left to finalize.
void Recordset::Impl::detach() {
    finalize(stNext);
    finalize(stPrev);
    finalize(stRow);
    finalize(stCountRange);
    finalize(stCount);
    finalize(stKeys);
    finalize(stBatch);
    kahead.valid = false;
    ahead.st = nullptr;
    run.valid = false;
    for (sqlite3_stmt* st : std::as_const(finds))
        sqlite3_finalize(st);
    finds.clear();
    for (sqlite3_stmt* st : std::as_const(updates))
        sqlite3_finalize(st);
    updates.clear();
    if (db) {
        auto& list = db->recordsets;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
        db = nullptr;
    }
    cancelEdit(*this);
}

// ---------------------------------------------------------------------------------------------
// Opening

namespace {

std::unique_ptr<RsImpl> newImpl(Database::Impl* db) {
    auto r = std::make_unique<RsImpl>();
    r->db = db;
    return r;
}

// When names repeat, the first field wins in both maps; fieldByLower serves case-insensitive
// lookup.
void indexFields(RsImpl& r) {
    r.fieldByName.clear();
    r.fieldByLower.clear();
    for (int i = 0; i < int(r.fields.size()); ++i) {
        if (!r.fieldByName.contains(r.fields[i]))
            r.fieldByName.insert(r.fields[i], i);
        if (!r.fieldByLower.contains(r.fields[i].toLower()))
            r.fieldByLower.insert(r.fields[i].toLower(), i);
    }
}

} // namespace

Recordset::Recordset(std::unique_ptr<RsImpl> impl) : d(std::move(impl)) {}

Recordset::~Recordset() = default;

// Prepares three statements. Two read the next and the previous rows by rowid under the criteria,
// each ending with key and limit parameters. The third reads one row by rowid without the
// criteria, so the current row can be reloaded even after it stops matching.
std::unique_ptr<Recordset> Database::openTable(const QString& table, const QString& criteria,
                                               const QVariantList& values) {
    d->ensureOpen();
    auto r = newImpl(d.get());
    r->mode = RsImpl::Table;
    r->table = d->tableInfo(table);
    r->tableLower = r->table->name.toLower();
    r->criteria = condition(criteria);
    r->criteriaValues = values;
    r->fields = r->table->columns;
    indexFields(*r);
    const QString& t = r->table->quotedName;
    const QString& id = r->table->rowidExpr;
    const QString cols = r->table->quotedColumnList;
    // Guard against leaks: the RsImpl finalizes whatever was prepared when an error leaves here.
    r->stNext = d->prepare(QStringLiteral("SELECT %1,%2 FROM %3 WHERE %4 AND %1>? ORDER BY %1 LIMIT ?")
                               .arg(id, cols, t, r->criteria),
                           true);
    // The criteria must use exactly as many placeholders as values were given: "Kind=? AND
    // Level>?" needs two values and gives stNext four parameters.
    if (sqlite3_bind_parameter_count(r->stNext) != values.size() + 2)
        throw dbi::wrongValueCount(sqlite3_bind_parameter_count(r->stNext) - 2, int(values.size()));
    r->stPrev = d->prepare(QStringLiteral("SELECT %1,%2 FROM %3 WHERE %4 AND %1<? ORDER BY %1 DESC LIMIT ?")
                               .arg(id, cols, t, r->criteria),
                           true);
    r->stRow = d->prepare(QStringLiteral("SELECT %1,%2 FROM %3 WHERE %1=?").arg(id, cols, t), true);
    // The criteria values are bound once here; fetch binds only the trailing key and limit.
    dbi::bindValues(d->db, r->stNext, values);
    dbi::bindValues(d->db, r->stPrev, values);
    // The recordset is registered with the database before its first move.
    d->recordsets.push_back(r.get());
    std::unique_ptr<Recordset> rs(new Recordset(std::move(r)));
    rs->MoveFirst();
    return rs;
}

namespace {

std::unique_ptr<Recordset>
openQueryImpl(Database::Impl* d, const QString& sql, const QVariantList& values, const QString& keyColumn,
              bool keyRequired,
              const std::function<std::unique_ptr<Recordset>(std::unique_ptr<RsImpl>)>& make) {
    // Runs the query once, reading the metadata of its result columns first to choose the mode;
    // Fin finalizes the statement on every way out, including a throw.
    d->ensureOpen();
    auto r = newImpl(d);
    sqlite3_stmt* st = d->prepare(sql);
    struct Fin {
        sqlite3_stmt* st = nullptr;
        ~Fin() { sqlite3_finalize(st); }
    } fin{st};
    if (sqlite3_bind_parameter_count(st) != values.size())
        throw dbi::wrongValueCount(sqlite3_bind_parameter_count(st), int(values.size()));
    dbi::bindValues(d->db, st, values);
    const int n = sqlite3_column_count(st);
    QString base;
    bool oneTable = n > 0;
    bool plainColumns = true;
    QStringList qualified;
    for (int i = 0; i < n; ++i) {
        const QString name = QString::fromUtf8(sqlite3_column_name(st, i));
        r->fields << name;
        const char* tn = sqlite3_column_table_name(st, i);
        const char* on = sqlite3_column_origin_name(st, i);
        const QString table = tn ? QString::fromUtf8(tn) : QString();
        qualified << (table.isEmpty() ? QString() : table + QLatin1Char('.') + name);
        // A column is plain only when it comes straight from a table column under its own name; an
        // alias or an expression clears plainColumns.
        if (!tn || !on || name.compare(QString::fromUtf8(on), Qt::CaseInsensitive) != 0)
            plainColumns = false;
        if (base.isEmpty() && !table.isEmpty())
            base = table;
        // oneTable stays true only while every column has a table and each matches, ignoring case,
        // the first table found.
        if (table.isEmpty() || table.compare(base, Qt::CaseInsensitive) != 0)
            oneTable = false;
    }
    indexFields(*r);
    int keyField = -1;
    if (!keyColumn.isEmpty()) {
        keyField = r->fieldByLower.value(keyColumn.toLower(), -1);
        // openRecordset passes "ID" as not required, so a query without that field becomes a Copy
        // instead of failing.
        if (keyField < 0 && keyRequired)
            throw itemNotFound(keyColumn);
    }
    bool keyset = keyField >= 0 && oneTable && plainColumns;
    if (keyset) {
        r->table = d->tableInfo(base);
        const int alias = r->table->rowidAlias;
        // A keyset also needs the key field to be the base table's rowid alias, so the key values
        // can serve as rowids.
        keyset =
            alias >= 0 && r->table->columns[alias].compare(r->fields[keyField], Qt::CaseInsensitive) == 0;
    }
    int rc;
    if (keyset) {
        r->mode = RsImpl::Keyset;
        r->tableLower = r->table->name.toLower();
        r->keyField = keyField;
        QStringList cols;
        for (const QString& f : std::as_const(r->fields)) {
            // Every field is a plain column of the base table, so each maps to a column index.
            const int c = r->table->byLowerName.value(f.toLower(), -1);
            r->fieldToColumn.push_back(c);
            cols << Database::quoteName(r->table->columns[c]);
        }
        // The keys keep the query's own row order, which becomes the recordset's order.
        while ((rc = sqlite3_step(st)) == SQLITE_ROW)
            r->keys.push_back(sqlite3_column_int64(st, keyField));
        r->stRow =
            d->prepare(QStringLiteral("SELECT %1,%2 FROM %3 WHERE %1=?")
                           .arg(r->table->rowidExpr, cols.join(QLatin1Char(',')), r->table->quotedName),
                       true);
    } else {
        r->mode = RsImpl::Copy;
        r->table.reset();
        // The alias under which find evaluates criteria on a copied row: the base table's name for
        // a one-table query, otherwise "q", so criteria written as Table.Field still resolve.
        r->copyAlias = oneTable ? base : QStringLiteral("q");
        // Columns of joined tables are also known as "table.field".
        for (int i = 0; i < n; ++i)
            if (!qualified[i].isEmpty() && !r->fieldByLower.contains(qualified[i].toLower()))
                r->fieldByLower.insert(qualified[i].toLower(), i);
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            QVariantList row;
            row.reserve(n);
            for (int i = 0; i < n; ++i)
                row << dbi::columnValue(st, i);
            r->rows.push_back(std::move(row));
        }
    }
    // rc is the last step result of whichever branch ran.
    if (rc != SQLITE_DONE)
        d->fail(rc);
    d->recordsets.push_back(r.get());
    std::unique_ptr<Recordset> rs = make(std::move(r));
    rs->MoveFirst();
    return rs;
}

} // namespace

std::unique_ptr<Recordset> Database::openQuery(const QString& sql, const QVariantList& values,
                                               const QString& keyColumn) {
    // keyColumn is required here: an empty name gives a Copy, and an unknown name throws
    // itemNotFound.
    return openQueryImpl(d.get(), sql, values, keyColumn, true, [](std::unique_ptr<RsImpl> r) {
        return std::unique_ptr<Recordset>(new Recordset(std::move(r)));
    });
}

std::unique_ptr<Recordset> Database::openRecordset(const QString& sql) {
    // A lone SELECT * FROM one table name (bracketed, double-quoted or bare, optional semicolon)
    // opens a Table recordset. Only one of the three captures is set, so joining them yields the
    // name: "SELECT * FROM [Word List];" opens "Word List".
    static const QRegularExpression plain(QStringLiteral("^\\s*SELECT\\s+\\*\\s+FROM\\s+(?:\\[([^\\]]+)\\]|"
                                                         "\"([^\"]+)\"|([A-Za-z_][A-Za-z0-9_]*))\\s*;?\\s*$"),
                                          QRegularExpression::CaseInsensitiveOption);
    const auto m = plain.match(sql);
    if (m.hasMatch()) {
        const QString name = m.captured(1) + m.captured(2) + m.captured(3);
        return openTable(name);
    }
    // Any other SQL becomes a query keyed by an "ID" field when it has one.
    return openQueryImpl(d.get(), sql, {}, QStringLiteral("ID"), false, [](std::unique_ptr<RsImpl> r) {
        return std::unique_ptr<Recordset>(new Recordset(std::move(r)));
    });
}

// ---------------------------------------------------------------------------------------------
// Recordset

namespace {
void checkOpen(const RsImpl& r) {
    // Both a detached recordset and a database whose connection is gone count as closed.
    if (!r.db || !r.db->db)
        throw objectClosed();
}
qint64 rowCountOf(const RsImpl& r) {
    // Serves Keyset and Copy only; a Table recordset keeps no list of its rows.
    return r.mode == RsImpl::Keyset ? qint64(r.keys.size()) : qint64(r.rows.size());
}
} // namespace

bool Recordset::isOpen() const {
    return d->db && d->db->db;
}
bool Recordset::isTableRecordset() const {
    return d->mode == RsImpl::Table;
}
QString Recordset::tableName() const {
    return d->table ? d->table->name : QString();
}

void Recordset::Close() {
    d->detach();
}

void Recordset::MoveFirst() {
    checkOpen(*d);
    cancelEdit(*d);
    // Table mode reads from kMinKey with a fresh read-ahead, and the first row becomes an anchor
    // with no rows before it. An empty result sets both BOF and EOF.
    if (d->mode == RsImpl::Table) {
        if (fetch(*d, d->stNext, {}, kMinKey, false)) {
            onRow(*d);
            setAnchor(*d, d->key, 0);
        } else {
            d->place = RsImpl::AfterLast;
            d->bof = d->eof = true;
        }
        return;
    }
    if (rowCountOf(*d) > 0) {
        onIndex(*d, 0);
    } else {
        d->place = RsImpl::AfterLast;
        d->bof = d->eof = true;
    }
}

void Recordset::MoveLast() {
    checkOpen(*d);
    cancelEdit(*d);
    if (d->mode == RsImpl::Table) {
        if (fetch(*d, d->stPrev, {}, kMaxKey, false)) {
            onRow(*d);
            // The last row's position is known only from a fresh count: count - 1 rows precede it.
            if (countFresh(*d))
                setAnchor(*d, d->key, d->count - 1);
        } else {
            d->place = RsImpl::AfterLast;
            d->bof = d->eof = true;
        }
        return;
    }
    const qint64 n = rowCountOf(*d);
    if (n > 0) {
        onIndex(*d, n - 1);
    } else {
        d->place = RsImpl::AfterLast;
        d->bof = d->eof = true;
    }
}

void Recordset::MoveNext() {
    checkOpen(*d);
    if (d->eof)
        throw noCurrentRecord();
    cancelEdit(*d);
    if (d->mode == RsImpl::Table) {
        // BeforeFirst starts from kMinKey. After a Delete, key still holds the deleted rowid, so
        // the walk resumes after it.
        const qint64 from = d->place == RsImpl::BeforeFirst ? kMinKey : d->key;
        // When the anchor sits on the row being left, the next row's position follows from it; if
        // that row was deleted it no longer precedes, so nothing is added. For example, with the
        // anchor at rowid 10 and 4 rows before, the next row 12 gets 5, or 4 if rowid 10 was just
        // deleted.
        const bool exact = anchorFresh(*d) && d->anchorKey == from && d->place != RsImpl::BeforeFirst;
        const int before = d->anchorBefore + (d->place == RsImpl::Deleted ? 0 : 1);
        const RsImpl::Place was = d->place;
        if (fetch(*d, d->stNext, {}, from, true)) {
            onRow(*d);
            if (was == RsImpl::BeforeFirst)
                setAnchor(*d, d->key, 0);
            else if (exact)
                setAnchor(*d, d->key, before);
        } else {
            d->place = RsImpl::AfterLast;
            d->eof = true;
            d->bof = false;
        }
        return;
    }
    // After a Delete the erased index already holds the following row, so the walk stays on the
    // same index.
    qint64 next = d->place == RsImpl::BeforeFirst ? 0 : (d->place == RsImpl::Deleted ? d->key : d->key + 1);
    if (next < rowCountOf(*d)) {
        onIndex(*d, next);
    } else {
        d->place = RsImpl::AfterLast;
        d->key = rowCountOf(*d);
        d->eof = true;
        d->bof = false;
    }
}

void Recordset::MovePrevious() {
    checkOpen(*d);
    if (d->bof)
        throw noCurrentRecord();
    cancelEdit(*d);
    if (d->mode == RsImpl::Table) {
        const qint64 from = d->place == RsImpl::AfterLast ? kMaxKey : d->key;
        const bool exact = anchorFresh(*d) && d->anchorKey == from && d->place != RsImpl::AfterLast;
        // Moving back from the anchor's own row leaves one row fewer before it; a deleted current
        // row needs no adjustment, because Delete keeps the anchor's count right for the rows
        // before it.
        const int before = d->anchorBefore - 1;
        if (fetch(*d, d->stPrev, {}, from, true)) {
            onRow(*d);
            if (exact)
                setAnchor(*d, d->key, before);
        } else {
            d->place = RsImpl::BeforeFirst;
            d->bof = true;
            d->eof = false;
        }
        return;
    }
    // After a Delete, key - 1 is the row before the erased one.
    qint64 prev = d->place == RsImpl::AfterLast ? rowCountOf(*d) - 1 : d->key - 1;
    if (prev >= 0) {
        onIndex(*d, prev);
    } else {
        d->place = RsImpl::BeforeFirst;
        d->key = -1;
        d->bof = true;
        d->eof = false;
    }
}

bool Recordset::IsEOF() const {
    checkOpen(*d);
    return d->eof;
}

bool Recordset::IsBOF() const {
    checkOpen(*d);
    return d->bof;
}

bool Recordset::NoMatch() const {
    // Reflects only the last Find; moves leave it as it is.
    checkOpen(*d);
    return d->noMatch;
}

bool Recordset::hasCurrent() const {
    checkOpen(*d);
    return d->place == RsImpl::OnRow;
}

namespace {

enum class Dir { First, Last, Next, Previous };

void find(RsImpl& r, Dir dir, const QString& criteria, const QVariantList& values) {
    checkOpen(r);
    // Like every move, a find first drops any pending edit.
    cancelEdit(r);
    const bool forward = dir == Dir::First || dir == Dir::Next;
    const QString cond = condition(criteria);
    const QChar dirKey = forward ? QLatin1Char('>') : QLatin1Char('<');
    if (r.mode == RsImpl::Table) {
        qint64 from = forward ? kMinKey : kMaxKey;
        if (dir == Dir::Next || dir == Dir::Previous) {
            // From a current or just-deleted row, the search starts at its key. FindNext after the
            // end and FindPrevious before the start fail without a query. FindNext before the
            // start and FindPrevious after the end search the whole range.
            if (r.place == RsImpl::OnRow || r.place == RsImpl::Deleted)
                from = r.key;
            else if ((dir == Dir::Next) != (r.place == RsImpl::BeforeFirst)) {
                r.noMatch = true; // next after the end, previous before the start
                return;
            }
        }
        // Statements are cached by direction and criteria text, so repeated finds with the same
        // criteria but other values reuse one statement.
        sqlite3_stmt* st = findStatement(r, dirKey + cond, [&] {
            return QStringLiteral("SELECT %1,%2 FROM %3 WHERE %4 AND %5 AND %1%6? ORDER BY %1%7 LIMIT ?")
                .arg(r.table->rowidExpr, r.table->quotedColumnList, r.table->quotedName, r.criteria, cond,
                     QString(dirKey), forward ? QString() : QStringLiteral(" DESC"));
        });
        // The parameters run in the order of the SQL text: the recordset's own criteria values,
        // the find's values, then key and limit.
        const int expected = sqlite3_bind_parameter_count(st) - 2 - int(r.criteriaValues.size());
        if (expected != values.size())
            throw dbi::wrongValueCount(expected, int(values.size()));
        // FindNext and FindPrevious count as sequential, so a run of them with the same values is
        // served from read-ahead rows, and bind runs only when a new batch is read.
        const auto bind = [&] {
            dbi::bindValues(r.db->db, st, r.criteriaValues);
            dbi::bindValues(r.db->db, st, values, int(r.criteriaValues.size()) + 1);
        };
        // On no match the current row stays as it was.
        r.noMatch = !fetch(r, st, values, from, dir == Dir::Next || dir == Dir::Previous, bind);
        if (!r.noMatch)
            onRow(r);
        return;
    }

    // Keyset and Copy scan index by index from start, with one statement step per row. Keyset
    // evaluates the criteria against the live table row by rowid; Copy evaluates them against the
    // copied values bound as parameters.
    const qint64 n = rowCountOf(r);
    qint64 start;
    switch (dir) {
    case Dir::First:
        start = 0;
        break;
    case Dir::Last:
        start = n - 1;
        break;
    case Dir::Next:
        // Next starts after the current row; it starts at 0 before the start, at n (so nothing is
        // tested) after the end, and at the same index after a Delete.
        start = r.place == RsImpl::BeforeFirst ? 0
                : r.place == RsImpl::AfterLast ? n
                : r.place == RsImpl::Deleted   ? r.key
                                               : r.key + 1;
        break;
    case Dir::Previous:
    default:
        start = r.place == RsImpl::AfterLast ? n - 1 : (r.place == RsImpl::BeforeFirst ? -1 : r.key - 1);
        break;
    }
    sqlite3_stmt* st;
    int fixed;
    if (r.mode == RsImpl::Keyset) {
        st = findStatement(r, QStringLiteral("K") + cond, [&] {
            return QStringLiteral("SELECT 1 FROM %1 WHERE %2 AND %3=?")
                .arg(r.table->quotedName, cond, r.table->rowidExpr);
        });
        fixed = 1;
    } else {
        st = findStatement(r, QStringLiteral("C") + cond, [&] {
            // The row's values under the field names, so the criteria can name them.
            QStringList cols;
            for (const QString& f : std::as_const(r.fields))
                cols << QStringLiteral("? AS ") + Database::quoteName(f);
            // For fields Text and Kind this gives SELECT 1 FROM (SELECT ? AS Text, ? AS Kind) AS q
            // WHERE (criteria), with each name quoted.
            return QStringLiteral("SELECT 1 FROM (SELECT %1) AS %2 WHERE %3")
                .arg(cols.join(QLatin1Char(',')), Database::quoteName(r.copyAlias), cond);
        });
        fixed = int(r.fields.size());
    }
    // fixed counts the parameters the find fills itself: the rowid for Keyset, or one per field
    // for Copy.
    const int expected = sqlite3_bind_parameter_count(st) - fixed;
    if (expected != values.size())
        throw dbi::wrongValueCount(expected, int(values.size()));
    // The loop stops at either end, so FindLast on an empty recordset (start -1) tests nothing and
    // sets NoMatch.
    for (qint64 i = start; i >= 0 && i < n; i += forward ? 1 : -1) {
        const bool hit = r.mode == RsImpl::Keyset ? keyMatches(r, st, size_t(i), values)
                                                  : copyRowMatches(r, st, size_t(i), values);
        if (hit) {
            r.noMatch = false;
            onIndex(r, i);
            return;
        }
    }
    r.noMatch = true;
}

} // namespace

void Recordset::FindFirst(const QString& criteria, const QVariantList& values) {
    find(*d, Dir::First, criteria, values);
}
void Recordset::FindLast(const QString& criteria, const QVariantList& values) {
    find(*d, Dir::Last, criteria, values);
}
void Recordset::FindNext(const QString& criteria, const QVariantList& values) {
    find(*d, Dir::Next, criteria, values);
}
void Recordset::FindPrevious(const QString& criteria, const QVariantList& values) {
    find(*d, Dir::Previous, criteria, values);
}

int Recordset::RecordCount() {
    checkOpen(*d);
    if (d->mode != RsImpl::Table)
        return int(rowCountOf(*d));
    // In Table mode the count is a count(*) under the criteria, cached until the versions move;
    // own inserts and deletes adjust it in place.
    if (countFresh(*d))
        return d->count;
    if (!d->stCount) {
        d->stCount = d->db->prepare(
            QStringLiteral("SELECT count(*) FROM %1 WHERE %2").arg(d->table->quotedName, d->criteria), true);
    }
    dbi::bindValues(d->db->db, d->stCount, d->criteriaValues);
    const int rc = sqlite3_step(d->stCount);
    const qint64 n = rc == SQLITE_ROW ? sqlite3_column_int64(d->stCount, 0) : 0;
    sqlite3_reset(d->stCount);
    if (rc != SQLITE_ROW)
        d->db->fail(rc);
    d->count = int(n);
    stamp(*d, d->countGlobal, d->countTable);
    return d->count;
}

namespace {

// Rows before `key` (key at or after the anchor), reading the recordset's keys from the anchor on.
int runPosition(RsImpl& r, qint64 key) {
    // The run reads keys at or after the anchor in ascending batches. base is the number of rows
    // before the first key held, so a key's position is base plus the count of held keys below it:
    // with the anchor at 10 and 4 rows before, and held keys 10, 12 and 15, key 15 gives 4 + 2 =
    // 6.
    auto& run = r.run;
    // A run is reused only while it started at the current anchor and the versions are unchanged;
    // AbsolutePosition moves the anchor and atKey together, so a forward walk keeps one run.
    if (!(run.valid && run.atKey == r.anchorKey && sameVersions(r, run.g, run.t))) {
        run = RsImpl::PositionRun();
        run.valid = true;
        run.base = r.anchorBefore;
        run.nextFrom = r.anchorKey;
        stamp(r, run.g, run.t);
    }
    for (;;) {
        // Searching from idx relies on rising keys, which holds because each call asks for a key
        // past the previous anchor.
        const auto it = std::lower_bound(run.keys.begin() + qsizetype(run.idx), run.keys.end(), key);
        // Stops once a held key is at least the target, or when no more keys exist; a target
        // beyond all keys then counts every row.
        if (it != run.keys.end() || run.exhausted) {
            run.idx = size_t(it - run.keys.begin());
            return run.base + int(run.idx);
        }
        // Otherwise every held key precedes the target: they are added to base, and the next
        // batch, four times larger up to 4096, is read from just after the last key.
        run.base += int(run.keys.size());
        run.keys.clear();
        run.idx = 0;
        if (!r.stKeys) {
            r.stKeys =
                r.db->prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3 AND %1>=? ORDER BY %1 LIMIT ?")
                                  .arg(r.table->rowidExpr, r.table->quotedName, r.criteria),
                              true);
            dbi::bindValues(r.db->db, r.stKeys, r.criteriaValues);
        }
        const int m = int(r.criteriaValues.size());
        sqlite3_bind_int64(r.stKeys, m + 1, run.nextFrom);
        sqlite3_bind_int(r.stKeys, m + 2, run.batch);
        int rc;
        while ((rc = sqlite3_step(r.stKeys)) == SQLITE_ROW)
            run.keys.push_back(sqlite3_column_int64(r.stKeys, 0));
        sqlite3_reset(r.stKeys);
        if (rc != SQLITE_DONE) {
            run.valid = false;
            r.db->fail(rc);
        }
        run.exhausted = int(run.keys.size()) < run.batch;
        if (!run.keys.empty())
            run.nextFrom = run.keys.back() + 1;
        run.batch = std::min(run.batch * 4, 4096);
    }
}

} // namespace

int Recordset::AbsolutePosition() {
    // Keyset and Copy keys are positions already. Table mode counts from the anchor, forward with
    // runPosition or backward with a count of the rows in between, and the result becomes the new
    // anchor so that nearby calls stay cheap. A stale anchor is first replaced by kMinKey with 0
    // before, which always holds.
    checkOpen(*d);
    if (d->place != RsImpl::OnRow)
        return -1;
    if (d->mode != RsImpl::Table)
        return int(d->key);
    if (!anchorFresh(*d))
        setAnchor(*d, kMinKey, 0);
    if (d->anchorKey == d->key)
        return d->anchorBefore;
    if (d->key > d->anchorKey) {
        const int before = runPosition(*d, d->key);
        setAnchor(*d, d->key, before);
        d->run.atKey = d->key;
        return before;
    }
    // Backwards from the anchor: count the rows in between.
    if (!d->stCountRange) {
        d->stCountRange = d->db->prepare(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 AND %3>=? AND %3<?")
                                             .arg(d->table->quotedName, d->criteria, d->table->rowidExpr),
                                         true);
        dbi::bindValues(d->db->db, d->stCountRange, d->criteriaValues);
    }
    const int m = int(d->criteriaValues.size());
    // Counts the rows with key <= rowid < anchorKey and subtracts them: with the anchor at 20 and
    // 7 rows before, current row 12 and three matching rows in 12..19 give 4.
    sqlite3_bind_int64(d->stCountRange, m + 1, d->key);
    sqlite3_bind_int64(d->stCountRange, m + 2, d->anchorKey);
    const int rc = sqlite3_step(d->stCountRange);
    const qint64 between = rc == SQLITE_ROW ? sqlite3_column_int64(d->stCountRange, 0) : 0;
    sqlite3_reset(d->stCountRange);
    if (rc != SQLITE_ROW)
        d->db->fail(rc);
    const int before = int(d->anchorBefore - between);
    setAnchor(*d, d->key, before);
    return before;
}

qint64 Recordset::Bookmark() const {
    checkOpen(*d);
    if (d->place != RsImpl::OnRow)
        throw noCurrentRecord();
    // Table and Keyset bookmarks are rowids; a Copy bookmark is the row index.
    return d->mode == RsImpl::Keyset ? d->keys[size_t(d->key)] : d->key;
}

void Recordset::SetBookmark(qint64 bookmark) {
    checkOpen(*d);
    cancelEdit(*d);
    if (d->mode == RsImpl::Table) {
        // A Table bookmark must name a row that exists and still meets the criteria, or
        // invalidBookmark is thrown; the lookup statement is cached under "=".
        sqlite3_stmt* st = findStatement(*d, QStringLiteral("="), [&] {
            return QStringLiteral("SELECT %1,%2 FROM %3 WHERE %4 AND %1=?")
                .arg(d->table->rowidExpr, d->table->quotedColumnList, d->table->quotedName, d->criteria);
        });
        dbi::bindValues(d->db->db, st, d->criteriaValues);
        if (!stepKeyed(*d, st, bookmark))
            throw invalidBookmark();
        onRow(*d);
        return;
    }
    if (d->mode == RsImpl::Keyset) {
        // When a key appears more than once, its first position wins.
        const auto it = std::find(d->keys.begin(), d->keys.end(), bookmark);
        if (it == d->keys.end())
            throw invalidBookmark();
        onIndex(*d, it - d->keys.begin());
        return;
    }
    if (bookmark < 0 || bookmark >= rowCountOf(*d))
        throw invalidBookmark();
    onIndex(*d, bookmark);
}

qint64 Recordset::LastModified() const {
    checkOpen(*d);
    // Set by Update, including an Edit that wrote nothing, and kept across moves and cancelled
    // edits.
    if (!d->hasLastModified)
        throw noCurrentRecord();
    return d->lastModified;
}

// ---- fields

int Recordset::fieldCount() const {
    return int(d->fields.size());
}
QStringList Recordset::fieldNames() const {
    return d->fields;
}

QString Recordset::fieldName(int index) const {
    if (index < 0 || index >= d->fields.size())
        throw itemNotFound(QString::number(index));
    return d->fields[index];
}

int Recordset::fieldIndex(const QString& name) const {
    // Tries the exact name first, then ignores case; in Copy mode fieldByLower also knows
    // "table.field" names of joined columns.
    auto it = d->fieldByName.constFind(name);
    if (it != d->fieldByName.constEnd())
        return it.value();
    const int i = d->fieldByLower.value(name.toLower(), -1);
    if (i < 0)
        throw itemNotFound(name);
    return i;
}

bool Recordset::hasField(const QString& name) const {
    return d->fieldByName.contains(name) || d->fieldByLower.contains(name.toLower());
}

QVariant Recordset::value(int index) const {
    checkOpen(*d);
    if (index < 0 || index >= d->fields.size())
        throw itemNotFound(QString::number(index));
    // During an edit a written field returns its buffer. During AddNew an unwritten field returns
    // its column's default. Only after both checks is a current row required.
    if (d->editMode != EditNone && d->dirty[size_t(index)])
        return d->buffer[index];
    if (d->editMode == EditAdd) {
        const int col = d->mode == RsImpl::Table ? index : d->fieldToColumn[size_t(index)];
        return d->table->defaults[col];
    }
    if (d->place != RsImpl::OnRow)
        throw noCurrentRecord();
    if (d->mode == RsImpl::Copy)
        return d->rows[size_t(d->key)][index];
    // loadRow reuses the row while the versions are unchanged; a row that has gone since the keys
    // or the cursor were read throws recordDeleted.
    loadRow(*d);
    if (d->rowMissing)
        throw recordDeleted();
    return dbi::cellValue(d->cells[size_t(index)]);
}

QVariant Recordset::value(const QString& name) const {
    return value(fieldIndex(name));
}

QString Recordset::text(int index) const {
    const QVariant v = value(index);
    // A null value gives a null QString, not the text that QVariant would produce.
    return v.isNull() ? QString() : v.toString();
}
QString Recordset::text(const QString& name) const {
    return text(fieldIndex(name));
}

int Recordset::integer(int index) const {
    return value(index).toInt();
}
int Recordset::integer(const QString& name) const {
    return integer(fieldIndex(name));
}

bool Recordset::isNull(int index) const {
    return value(index).isNull();
}
bool Recordset::isNull(const QString& name) const {
    return isNull(fieldIndex(name));
}

// ---- changing

bool Recordset::Updatable() const {
    checkOpen(*d);
    // Copy recordsets and read-only connections cannot be changed.
    return d->mode != RsImpl::Copy && !d->db->readOnly;
}

int Recordset::EditMode() const {
    return d->editMode;
}

namespace {
void startEdit(RsImpl& r, int mode) {
    // The buffer starts as null variants with nothing marked written, so value() falls back to the
    // row or to the defaults.
    r.editMode = mode;
    r.dirty.assign(r.fields.size(), false);
    r.buffer = QVariantList(r.fields.size());
}
} // namespace

void Recordset::Edit() {
    if (!Updatable())
        throw readOnly();
    if (d->place != RsImpl::OnRow)
        throw noCurrentRecord();
    // The row is loaded first, so a row deleted elsewhere is rejected before editing starts.
    loadRow(*d);
    if (d->rowMissing)
        throw recordDeleted();
    startEdit(*d, EditInProgress);
}

void Recordset::AddNew() {
    if (!Updatable())
        throw readOnly();
    cancelEdit(*d);
    const dbi::TableInfo& t = *d->table;
    const int alias = t.rowidAlias;
    int aliasField = -1;
    // When the table has a rowid alias, the next number is reserved and checked against
    // kMaxCounter. If the alias is among the recordset's fields it is written into the buffer, so
    // Update inserts with it.
    if (alias >= 0) {
        if (d->mode == RsImpl::Table) {
            aliasField = alias;
        } else {
            for (int i = 0; i < int(d->fieldToColumn.size()); ++i)
                if (d->fieldToColumn[size_t(i)] == alias)
                    aliasField = i;
        }
    }
    qint64 reserved = 0;
    if (alias >= 0) {
        Database::Impl& db = *d->db;
        const auto scalar = [&](const QString& sql, const QVariantList& values) {
            int rc;
            qint64 v = 0;
            int changes = 0;
            {
                // The braces end the lease before the result is checked, so fail is called only
                // after the lease is over.
                const StatementLease lease(db, sql);
                dbi::bindValues(db.db, lease.st, values);
                rc = sqlite3_step(lease.st);
                v = rc == SQLITE_ROW ? sqlite3_column_int64(lease.st, 0) : 0;
                changes = rc == SQLITE_DONE ? sqlite3_changes(db.db) : 0;
            }
            if (rc != SQLITE_ROW && rc != SQLITE_DONE)
                db.fail(rc);
            // Returns the first column of a result row or, for a statement that returns no row,
            // its change count.
            return rc == SQLITE_ROW ? v : qint64(changes);
        };
        const qint64 top =
            scalar(QStringLiteral("SELECT coalesce(max(%1),0) FROM %2").arg(t.rowidExpr, t.quotedName), {});
        if (t.autoincrement) {
            // Use the number up at once, so that it is never handed out again, even when Update fails.
            const bool outer = db.depth == 0;
            // Only at depth 0 does AddNew open its own savepoint, releasing it on success and
            // rolling back to it on failure.
            if (outer)
                db.execSimple("SAVEPOINT lxb_reserve");
            try {
                const qint64 seq =
                    scalar(QStringLiteral("SELECT coalesce(max(seq),0) FROM sqlite_sequence WHERE name=?"),
                           {t.name});
                if (std::max(seq, top) >= kMaxCounter)
                    throw counterFull(t.name);
                // Reserves one past the larger of the table's top rowid and its sqlite_sequence
                // entry: a top of 41 and a seq of 57 give 58, stored at once as the new seq.
                reserved = std::max(seq, top) + 1;
                // The UPDATE changes nothing while the table has no sqlite_sequence row yet, and
                // the INSERT then creates that row.
                if (scalar(QStringLiteral("UPDATE sqlite_sequence SET seq=? WHERE name=?"),
                           {reserved, t.name}) == 0)
                    scalar(QStringLiteral("INSERT INTO sqlite_sequence(name, seq) VALUES(?,?)"),
                           {t.name, reserved});
                if (outer)
                    db.execSimple("RELEASE lxb_reserve");
            } catch (...) {
                // Rolls back only when the savepoint is this call's own and a transaction is still
                // open on the connection.
                if (outer && db.db && !sqlite3_get_autocommit(db.db)) {
                    ++db.rollbacks;
                    sqlite3_exec(db.db, "ROLLBACK TO lxb_reserve", nullptr, nullptr, nullptr);
                    sqlite3_exec(db.db, "RELEASE lxb_reserve", nullptr, nullptr, nullptr);
                }
                throw;
            }
        } else {
            // Without AUTOINCREMENT only the current top rowid counts: 41 reserves 42.
            if (top >= kMaxCounter)
                throw counterFull(t.name);
            reserved = top + 1;
        }
    }
    startEdit(*d, EditAdd);
    if (aliasField >= 0) {
        d->buffer[aliasField] = reserved;
        d->dirty[size_t(aliasField)] = true;
        d->reservedId = reserved;
        d->hasReserved = true;
    }
}

void Recordset::setField(int index, const QVariant& value) {
    checkOpen(*d);
    // A written field is marked dirty, so Update includes it even when the value is null.
    if (index < 0 || index >= d->fields.size())
        throw itemNotFound(QString::number(index));
    if (d->editMode == EditNone)
        throw updateWithoutEdit();
    d->buffer[index] = value;
    d->dirty[size_t(index)] = true;
}

void Recordset::setField(const QString& name, const QVariant& value) {
    setField(fieldIndex(name), value);
}

void Recordset::CancelUpdate() {
    checkOpen(*d);
    if (d->editMode == EditNone)
        throw updateWithoutEdit();
    cancelEdit(*d);
}

namespace {

// Freshness of the caches before an own write, so they can be carried over after it.
struct CacheState {
    // Whether the count and a real anchor were fresh just before an own write.
    bool count, anchor;
};
CacheState cacheState(const RsImpl& r) {
    // An anchor at kMinKey needs no carrying over, since it never goes stale.
    return {countFresh(r), anchorFresh(r) && r.anchorKey != kMinKey};
}

void afterOwnWrite(RsImpl& r, CacheState before) {
    // After the table's version is bumped, only the caches this recordset adjusted itself are
    // restamped to the new versions; the loaded row is always read again.
    r.db->bumpTable(r.tableLower);
    if (before.count)
        stamp(r, r.countGlobal, r.countTable);
    if (before.anchor)
        stamp(r, r.anchorGlobal, r.anchorTable);
    r.rowLoaded = false;
}

// The statement for one set of written fields; the SQL text is built only the first time.
sqlite3_stmt* writeStatement(RsImpl& r, const QString& cacheKey, const std::function<QString()>& sql) {
    // Unlike findStatement this cache has no size cap; its keys come from the kind of write and
    // which fields were written.
    auto it = r.updates.constFind(cacheKey);
    if (it != r.updates.constEnd())
        return it.value();
    sqlite3_stmt* st = r.db->prepare(sql(), true);
    r.updates.insert(cacheKey, st);
    return st;
}

} // namespace

void Recordset::Update() {
    checkOpen(*d);
    d->db->checkTransaction();
    if (d->editMode == EditNone)
        throw updateWithoutEdit();
    if (d->db->readOnly)
        throw readOnly();
    RsImpl& r = *d;
    // The key names the written fields, one character each (the field's index + 1): built for
    // every row written, so without number formatting.
    QString cacheKey;
    // Each written field adds the character whose code is its index + 1, which keeps code 0 out of
    // the key: writing fields 0 and 2 during Edit gives "U" followed by codes 1 and 3.
    cacheKey.reserve(1 + r.fields.size());
    cacheKey += QLatin1Char(r.editMode == EditAdd ? 'I' : 'U');
    QVariantList values;
    values.reserve(r.fields.size());
    for (int i = 0; i < int(r.fields.size()); ++i) {
        if (!r.dirty[size_t(i)])
            continue;
        cacheKey += QChar(char16_t(i + 1));
        values << r.buffer[i];
    }
    // The quoted names of the written columns, needed only when the statement is not cached yet.
    const auto columns = [&r] {
        QStringList cols;
        for (int i = 0; i < int(r.fields.size()); ++i)
            if (r.dirty[size_t(i)])
                cols << Database::quoteName(columnOfField(r, i));
        return cols;
    };
    const dbi::TableInfo& t = *r.table;
    if (r.editMode == EditInProgress) {
        const qint64 rowid = rowidOfCurrent(r);
        // With nothing written no statement runs; the edit ends and LastModified names the row.
        if (values.isEmpty()) {
            cancelEdit(r);
            r.hasLastModified = true;
            r.lastModified = rowid;
            return;
        }
        sqlite3_stmt* st = writeStatement(r, cacheKey, [&] {
            QStringList sets;
            for (const QString& c : columns())
                sets << c + QStringLiteral("=?");
            return QStringLiteral("UPDATE %1 SET %2 WHERE %3=?")
                .arg(t.quotedName, sets.join(QLatin1Char(',')), t.rowidExpr);
        });
        dbi::bindValues(r.db->db, st, values);
        // The rowid parameter follows the written values, matching SET ... WHERE rowid=?.
        sqlite3_bind_int64(st, int(values.size()) + 1, rowid);
        // Cache freshness is taken before the write, because afterOwnWrite bumps the table
        // version.
        const CacheState cs = cacheState(r);
        const int rc = sqlite3_step(st);
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        if (rc != SQLITE_DONE) {
            ++r.db->globalVersion; // a failed statement may have undone more than itself
            throw writeError(r, rc);
        }
        // No changed row means the row had already gone; the caches and the edit are settled
        // before recordDeleted is thrown.
        const bool gone = sqlite3_changes(r.db->db) == 0;
        qint64 newRowid = rowid;
        // Writing the rowid alias field moves the row to the new key, which then becomes the
        // current key or the keyset entry.
        if (t.rowidAlias >= 0) {
            for (int i = 0; i < int(r.fields.size()); ++i)
                if (r.dirty[size_t(i)] &&
                    (r.mode == RsImpl::Table ? i : r.fieldToColumn[size_t(i)]) == t.rowidAlias)
                    newRowid = r.buffer[i].toLongLong();
        }
        // A row that changes its key, or may leave the criteria, invalidates what was counted.
        const bool keepCaches =
            newRowid == rowid && (r.mode != RsImpl::Table || r.criteria == QLatin1String("1"));
        afterOwnWrite(r, keepCaches ? cs : CacheState{false, false});
        cancelEdit(r);
        if (gone)
            throw recordDeleted();
        if (r.mode == RsImpl::Table)
            r.key = newRowid;
        else
            r.keys[size_t(r.key)] = newRowid;
        r.hasLastModified = true;
        r.lastModified = newRowid;
        return;
    }

    // AddNew
    sqlite3_stmt* st = writeStatement(r, cacheKey, [&] {
        const QStringList cols = columns();
        // With no written fields the insert uses DEFAULT VALUES.
        return cols.isEmpty()
                   ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(t.quotedName)
                   : QStringLiteral("INSERT INTO %1(%2) VALUES(%3)")
                         .arg(t.quotedName, cols.join(QLatin1Char(',')),
                              QStringList(cols.size(), QStringLiteral("?")).join(QLatin1Char(',')));
    });
    dbi::bindValues(r.db->db, st, values);
    const CacheState cs = cacheState(r);
    const int rc = sqlite3_step(st);
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    if (rc != SQLITE_DONE) {
        ++r.db->globalVersion;
        throw writeError(r, rc);
    }
    // The new rowid comes from the connection's last insert, which covers both a reserved id and
    // one SQLite chose.
    const qint64 newRowid = sqlite3_last_insert_rowid(r.db->db);
    CacheState keep = cs;
    if (r.mode == RsImpl::Table) {
        // In Table mode a kept count grows by one only when there are no criteria, since a
        // filtered recordset cannot tell whether the new row matches. The anchor survives only
        // when the new row lies after it, because a row before the anchor would change its count.
        if (keep.count && r.criteria == QLatin1String("1"))
            ++r.count;
        else
            keep.count = false;
        if (keep.anchor && newRowid <= r.anchorKey)
            keep.anchor = false;
    } else {
        r.keys.push_back(newRowid); // added rows show at the end of the keyset
    }
    afterOwnWrite(r, keep);
    cancelEdit(r);
    r.hasLastModified = true;
    r.lastModified = newRowid;
}

void Recordset::Delete() {
    checkOpen(*d);
    d->db->checkTransaction();
    // A Copy or read-only recordset refuses before anything runs, and any pending edit is dropped
    // first.
    if (d->db->readOnly || d->mode == RsImpl::Copy)
        throw readOnly();
    if (d->place != RsImpl::OnRow)
        throw noCurrentRecord();
    RsImpl& r = *d;
    cancelEdit(r);
    const dbi::TableInfo& t = *r.table;
    const qint64 rowid = rowidOfCurrent(r);
    sqlite3_stmt* st = writeStatement(r, QStringLiteral("D"), [&] {
        return QStringLiteral("DELETE FROM %1 WHERE %2=?").arg(t.quotedName, t.rowidExpr);
    });
    sqlite3_bind_int64(st, 1, rowid);
    // Cache freshness is taken before the delete, because afterOwnWrite bumps the table version.
    CacheState cs = cacheState(r);
    const int rc = sqlite3_step(st);
    sqlite3_reset(st);
    if (rc != SQLITE_DONE) {
        ++r.db->globalVersion;
        throw writeError(r, rc);
    }
    if (sqlite3_changes(r.db->db) == 0) {
        // Deleted elsewhere since it was read: what this recordset counted no longer holds.
        ++r.db->globalVersion;
        r.rowLoaded = false;
        throw recordDeleted();
    }
    if (r.mode == RsImpl::Table) {
        // A kept count loses one, and an anchor after the deleted row has one row fewer before it;
        // an anchor on the deleted row itself keeps its count, which the next move relies on.
        if (cs.count)
            --r.count;
        if (cs.anchor && r.anchorKey > rowid)
            --r.anchorBefore;
    } else {
        // In index modes the entry is erased, so the same index now holds the next row.
        r.keys.erase(r.keys.begin() + r.key);
    }
    afterOwnWrite(r, cs);
    // The key or index stays where it was but no row is current, so value() throws noCurrentRecord
    // until a move, and moves resume from this point.
    r.place = RsImpl::Deleted;
}
