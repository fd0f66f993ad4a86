/*
 * Opens SQLite directly, without the program's Database layer: stepAll runs a statement to its end
 * while reading every column, scalarText reads one value, and counts uses it once per table.
 * orphanSelects builds queries that list rows left without their entry or link.
 */
#include "CApi.h"

#include "BenchRunner.h"
#include "platform/db/Database.h"

#include <QFile>
#include <sqlite3.h>

RawDb::RawDb(const QString& path, bool readOnly) {
    // Neither flag includes SQLITE_OPEN_CREATE, so a missing file fails to open instead of being
    // created empty.
    const int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const QString msg = QString::fromUtf8(sqlite3_errmsg(m_db));
        // sqlite3_open_v2 usually hands back a handle even when it fails, and that handle must
        // still be closed; closing a null handle does nothing.
        sqlite3_close_v2(m_db);
        throw BenchFailure(QStringLiteral("cannot open %1: %2").arg(path, msg));
    }
}

RawDb::~RawDb() {
    sqlite3_close_v2(m_db);
}

qint64 RawDb::stepAll(const QString& sql) {
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(m_db, utf8.constData(), int(utf8.size()), &st, nullptr);
    if (rc != SQLITE_OK)
        throw BenchFailure(QStringLiteral("%1: %2").arg(sql, QString::fromUtf8(sqlite3_errmsg(m_db))));
    qint64 rows = 0;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        ++rows;
        const int n = sqlite3_column_count(st);
        // Each value is fetched as text and its length added to m_chars, so the rows are really
        // read and decoded, not just stepped over; UPDATE or INSERT return no rows, giving 0.
        for (int i = 0; i < n; ++i) {
            const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
            const QString s = QString::fromUtf8(p, sqlite3_column_bytes(st, i));
            m_chars += quint64(s.size());
        }
    }
    // Finalized before the result code is checked, so the statement is released on the failing
    // path as well.
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE)
        throw BenchFailure(QStringLiteral("%1: %2").arg(sql, QString::fromUtf8(sqlite3_errmsg(m_db))));
    return rows;
}

QString RawDb::scalarText(const QString& sql) {
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(m_db, utf8.constData(), int(utf8.size()), &st, nullptr) != SQLITE_OK)
        throw BenchFailure(QStringLiteral("%1: %2").arg(sql, QString::fromUtf8(sqlite3_errmsg(m_db))));
    QString out;
    const int rc = sqlite3_step(st);
    // Only the first column of the first row is read; no row, or a NULL value, gives an empty
    // string.
    if (rc == SQLITE_ROW)
        out = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)),
                                sqlite3_column_bytes(st, 0));
    sqlite3_finalize(st);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        throw BenchFailure(QStringLiteral("%1: %2").arg(sql, QString::fromUtf8(sqlite3_errmsg(m_db))));
    return out;
}

QVector<qint64> RawDb::counts(const QStringList& tables) {
    QVector<qint64> out;
    for (const QString& t : tables)
        out << scalarText(QStringLiteral("SELECT count(*) FROM ") + Database::quoteName(t)).toLongLong();
    return out;
}

// Eight queries, in order: for each of the three kinds, link rows whose IDV names no entry, then
// text rows whose key column no link row's ID points to; then synonyms with a missing VID, and
// relations missing either end.
QStringList orphanSelects() {
    struct Kind {
        const char* links = nullptr;
        const char* texts = nullptr;
        const char* key = nullptr;
    };
    const Kind kinds[] = {{"Bereiche_Zwischen", "Bereiche", "ID"},
                          {"GrammatikalischeAttribute_Zwischen", "GrammatikalischeAttribute", "IDA"},
                          {"FunktionaleAttribute_Zwischen", "FunktionaleAttribute", "IDA"}};
    QStringList out;
    for (const Kind& k : kinds) {
        out << QStringLiteral(
                   "SELECT z.* FROM \"%1\" z WHERE NOT EXISTS(SELECT 1 FROM Vokabular v WHERE v.ID = z.IDV)")
                   .arg(QLatin1String(k.links));
        out << QStringLiteral(
                   "SELECT t.* FROM \"%1\" t WHERE NOT EXISTS(SELECT 1 FROM \"%2\" z WHERE z.ID = t.\"%3\")")
                   .arg(QLatin1String(k.texts), QLatin1String(k.links), QLatin1String(k.key));
    }
    out << QStringLiteral(
        "SELECT s.* FROM Synonyme s WHERE NOT EXISTS(SELECT 1 FROM Vokabular v WHERE v.ID = s.VID)");
    out << QStringLiteral(
        "SELECT r.* FROM Referenzen r WHERE NOT EXISTS(SELECT 1 FROM Vokabular v WHERE v.ID = r.von) "
        "OR NOT EXISTS(SELECT 1 FROM Vokabular v WHERE v.ID = r.nach)");
    return out;
}
