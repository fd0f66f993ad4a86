#pragma once

#include "Orphans.h"
#include "VocabularyGenerator.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVector>
#include <optional>

// What the operations share: the entry count, a scratch folder, and the generated files, each
// made once on first use (outside any timing) unless an operation hands one over.
class BenchContext {
public:
    explicit BenchContext(int entries);

    int entries() const { return m_entries; }
    // A path in the scratch folder.
    QString workPath(const QString& name) const;

    // The generated vocabulary, free of orphans.
    QString cleanFile();
    // The same vocabulary with 1% orphan rows.
    QString orphanFile();
    const VocabularyStats& stats();
    const OrphanPlan& orphans();
    // Row counts of the nine tables of the clean file (Schema::tableNames() order).
    const QVector<qint64>& cleanCounts();

    // Takes a freshly generated vocabulary as the clean file, when there is none yet; returns
    // false (and leaves the file to the caller) when there is one already.
    bool adoptClean(const QString& path, const VocabularyStats& stats);
    // Copies from to to, replacing to and its companions. Throws BenchFailure.
    static void copyFile(const QString& from, const QString& to);
    // Row counts of the nine tables of a file, read with the C API.
    static QVector<qint64> tableCounts(const QString& path);
    // Throws BenchFailure when the counts differ, naming the first table that differs.
    static void expectCounts(const QVector<qint64>& actual, const QVector<qint64>& expected,
                             const QString& what);

private:
    int m_entries;
    QTemporaryDir m_dir;
    QString m_clean, m_orphan;
    VocabularyStats m_stats;
    OrphanPlan m_plan;
    QVector<qint64> m_cleanCounts;
};
