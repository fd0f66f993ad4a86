#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <QtGlobal>

struct sqlite3;

// The floor of the benchmark: the SQLite C API alone, without our engine layer. Every failure
// throws BenchFailure.
class RawDb {
public:
    explicit RawDb(const QString& path, bool readOnly = true);
    ~RawDb();
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;

    // Steps every row of sql, decoding every value into a string; returns the number of rows.
    qint64 stepAll(const QString& sql);
    // The first column of the first row as a string (empty without a row).
    QString scalarText(const QString& sql);
    // The row count of each table in order.
    QVector<qint64> counts(const QStringList& tables);
    // Sum of the lengths of every decoded text; keeps the decoding from being optimised away.
    quint64 decodedChars() const { return m_chars; }

private:
    sqlite3* m_db = nullptr;
    quint64 m_chars = 0;
};

// The selects that find what the clean-up removes, in its order: for each link table its link
// rows whose entry is gone and the texts no link row uses, then synonyms and relations of entries
// that are gone. Each selects every column of the rows it finds.
QStringList orphanSelects();
