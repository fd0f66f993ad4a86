/*
 * Holds what the operations share: a temporary folder, a clean vocabulary generated on first use
 * and a copy of it with orphans added. stats, cleanCounts, orphanFile and orphans all call
 * cleanFile first, so any of them may start the generation, and adoptClean checks each new clean
 * file's table counts against its stats.
 */
#include "BenchContext.h"

#include "BenchRunner.h"
#include "CApi.h"
#include "database/Schema.h"
#include "platform/db/Database.h"

#include <QFile>

// A folder that could not be created would leave every later path useless, so construction fails
// at once.
BenchContext::BenchContext(int entries) : m_entries(entries) {
    if (!m_dir.isValid())
        throw BenchFailure(QStringLiteral("cannot create a scratch folder: ") + m_dir.errorString());
}

QString BenchContext::workPath(const QString& name) const {
    return m_dir.filePath(name);
}

QString BenchContext::cleanFile() {
    if (m_clean.isEmpty()) {
        const QString path = workPath(QStringLiteral("vocabulary.lxb"));
        // The path handed over equals adoptClean's target, so no rename happens on this route.
        adoptClean(path, VocabularyGenerator(m_entries).write(path));
    }
    return m_clean;
}

bool BenchContext::adoptClean(const QString& path, const VocabularyStats& stats) {
    if (!m_clean.isEmpty())
        return false;
    const QString target = workPath(QStringLiteral("vocabulary.lxb"));
    // QFile::rename does not replace an existing file, so the target and its companions are
    // removed first.
    if (path != target) {
        Database::removeFileWithCompanions(target);
        if (!QFile::rename(path, target))
            throw BenchFailure(QStringLiteral("cannot rename %1 to %2").arg(path, target));
    }
    m_clean = target;
    m_stats = stats;
    m_cleanCounts = tableCounts(m_clean);
    // What the program's code wrote must be what was asked for (tables in Schema::tableNames() order).
    QVector<qint64> expected = m_cleanCounts;
    expected[0] = stats.entries;
    expected[2] = stats.areaLinks;
    expected[4] = stats.grammaticalLinks;
    expected[6] = stats.functionalLinks;
    expected[7] = stats.relations;
    expected[8] = stats.synonyms;
    expectCounts(m_cleanCounts, expected, QStringLiteral("generated vocabulary"));
    return true;
}

const VocabularyStats& BenchContext::stats() {
    cleanFile();
    return m_stats;
}

const QVector<qint64>& BenchContext::cleanCounts() {
    cleanFile();
    return m_cleanCounts;
}

QString BenchContext::orphanFile() {
    if (m_orphan.isEmpty()) {
        const QString path = workPath(QStringLiteral("vocabulary-orphans.lxb"));
        copyFile(cleanFile(), path);
        m_plan = addOrphans(path, m_entries);
        m_orphan = path;
    }
    return m_orphan;
}

const OrphanPlan& BenchContext::orphans() {
    orphanFile();
    return m_plan;
}

void BenchContext::copyFile(const QString& from, const QString& to) {
    // QFile::copy refuses to overwrite an existing file, hence the removal first; a failed removal
    // throws as well.
    if (!Database::removeFileWithCompanions(to) || !QFile::copy(from, to))
        throw BenchFailure(QStringLiteral("cannot copy %1 to %2").arg(from, to));
}

QVector<qint64> BenchContext::tableCounts(const QString& path) {
    RawDb raw(path);
    return raw.counts(Schema::tableNames());
}

void BenchContext::expectCounts(const QVector<qint64>& actual, const QVector<qint64>& expected,
                                const QString& what) {
    const QStringList tables = Schema::tableNames();
    // value(i, -1) turns a missing position into -1, so vectors of unequal length report a
    // mismatch instead of reading out of range.
    for (int i = 0; i < tables.size(); ++i)
        if (actual.value(i, -1) != expected.value(i, -1))
            throw BenchFailure(QStringLiteral("%1: %2 has %3 rows, expected %4")
                                   .arg(what, tables[i])
                                   .arg(actual.value(i, -1))
                                   .arg(expected.value(i, -1)));
}
