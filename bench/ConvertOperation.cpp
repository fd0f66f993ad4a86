/*
 * Writes an older-format copy of the clean vocabulary once, then times its conversion into a new
 * file. The converter gets a handler opened on the old file and a user-interface stub that
 * supplies the target name, ignores progress and fails on any question. Set-up removes the target
 * before every run, so the converter always writes a new file. Tear-down checks only the number of
 * entries and of area links, because the older format holds no attributes, synonyms or relations.
 */
#include "BenchContext.h"
#include "Operations.h"
#include "core/Utilities.h"
#include "database/CConverter.h"
#include "database/DBHandler.h"
#include "database/DbErrors.h"
#include "database/Schema.h"
#include "platform/db/Database.h"

#include <QFileInfo>
#include <memory>

namespace {

// Nobody answers during the benchmark: the name is given, any question is a failure.
class SilentConversion final : public ConverterUi {
public:
    // The target name is fixed when the object is built and returned for every request for a new
    // file name.
    explicit SilentConversion(QString target) : m_target(std::move(target)) {}
    QString NewDBName(const QString&) override { return m_target; }
    // Set-up removes the target before each run, so a question about overwriting means a stale
    // file was found; it is treated as a failure, not answered.
    int AskOverwrite(const QString& path) override {
        throw BenchFailure(QStringLiteral("convert asked to overwrite %1").arg(path));
    }
    void RefuseSource(const QString& path) override {
        throw BenchFailure(QStringLiteral("convert refused %1").arg(path));
    }
    // All progress calls do nothing, so no display is drawn during the timed run.
    void ShowProgress(int) override {}
    void UpdateProgress(int, int) override {}
    void HideProgress() override {}
    // Old dates are converted by the program's own global function, so the conversion matches what
    // the main window does.
    QString ConvertOldDate(const QString& d) override { return ::ConvertOldDate(d); }

private:
    QString m_target;
};

// The clean vocabulary in the older layout (version 2): one table, dates "dd.mm.yy", the areas
// of an entry as one text "a@b@"; attributes, synonyms and relations did not exist.
void writeOldFile(const QString& clean, const QString& path) {
    // The order matters: inserted values are taken from the row by position, and values 1 and 2
    // must be the two dates.
    const QStringList fields = {"Quelle",       "Eingabedatum", "Aenderungsdatum", "Beispielsatz",
                                "Lang1_Prefix", "Lang1_Main",   "Lang1_Suffix",    "Lang1_Kommentar",
                                "Lang2_Prefix", "Lang2_Main",   "Lang2_Suffix",    "Lang2_Kommentar",
                                "Score",        "Wortart"};
    // ID is declared but left out of quoted and marks, so AUTOINCREMENT assigns the IDs in the
    // order the rows are inserted.
    QStringList columns = {QStringLiteral("\"ID\" INTEGER PRIMARY KEY AUTOINCREMENT")}, quoted, marks;
    for (const QString& f : fields) {
        columns << Database::quoteName(f) + (f == QLatin1String("Score") ? " INTEGER" : " TEXT");
        quoted << Database::quoteName(f);
        marks << QStringLiteral("?");
    }
    // Bereich comes last, matching the extra subquery column at index fields.size() of each source
    // row.
    columns << QStringLiteral("\"Bereich\" TEXT");
    quoted << QStringLiteral("\"Bereich\"");
    marks << QStringLiteral("?");

    // An existing file and its companions are removed first, so create starts from an empty file.
    Database::removeFileWithCompanions(path);
    auto src = Database::open(clean, true);
    auto db = Database::create(path);
    // All inserts share one transaction, committed at the end.
    Transaction t(*db);
    db->exec(QStringLiteral("CREATE TABLE \"Vokabular\" (%1)").arg(columns.join(", ")));
    db->setProperty(Schema::PropertyTable, Schema::LanguagesProperty, Schema::PropTypeText,
                    "Lang1=" + VocabularyGenerator::lang1() + "@Lang2=" + VocabularyGenerator::lang2());
    db->setProperty(Schema::PropertyTable, Schema::DBVersionProperty, Schema::PropTypeInteger, "2");
    const QString insert =
        QStringLiteral("INSERT INTO \"Vokabular\"(%1) VALUES(%2)").arg(quoted.join(", "), marks.join(", "));
    // Turns an 8-character stored date into the old form by reversing its three pairs, e.g.
    // "12345678" becomes "78.56.34"; any other length is kept unchanged.
    const auto oldDate = [](const QString& d) {
        return d.size() == 8 ? d.mid(6, 2) + '.' + d.mid(4, 2) + '.' + d.mid(2, 2) : d;
    };
    // Selects the 14 fields without Bereich, plus each entry's area texts, each followed by '@'
    // (for example "a@b@"); group_concat gives NULL for an entry without areas.
    src->forEachRow(QStringLiteral("SELECT %1, (SELECT group_concat(b.Bereich_Text || '@', '') FROM "
                                   "Bereiche_Zwischen z JOIN Bereiche b ON b.ID = z.ID WHERE z.IDV = v.ID) "
                                   "FROM Vokabular v ORDER BY v.ID")
                        .arg(quoted.mid(0, fields.size()).join(", ")),
                    {}, [&](const Database::Row& row) {
                        QVariantList values;
                        // The bound i <= fields.size() is deliberate: it takes 15 values, the 14
                        // fields plus the concatenated areas.
                        for (int i = 0; i <= fields.size(); ++i)
                            values << row.value(i);
                        values[1] = oldDate(values[1].toString());
                        values[2] = oldDate(values[2].toString());
                        db->exec(insert, values);
                        // Returning true keeps forEachRow stepping to the next row.
                        return true;
                    });
    t.commit();
}

} // namespace

// convert: an older-format file of the same vocabulary converted into a new file, as the main
// window does after the user agreed (no dialogs; the progress display is not drawn).
BenchOperation convertOperation(BenchContext& ctx) {
    const QString old = ctx.workPath(QStringLiteral("old.mdb"));
    const QString target = ctx.workPath(QStringLiteral("converted.lxb"));
    BenchOperation op;
    op.name = QStringLiteral("convert");
    op.setUp = [&ctx, old, target] {
        // The old file is built only if it is missing, so later runs reuse it and its writing
        // stays outside the timing.
        if (!QFileInfo::exists(old))
            writeOldFile(ctx.cleanFile(), old);
        // Removing the target keeps the converter from meeting an existing file, which would
        // trigger AskOverwrite.
        Database::removeFileWithCompanions(target);
    };
    op.run = [old, target] {
        // Each run uses a fresh handler on the old file, closed again after the conversion.
        CDBHandler clsdb;
        clsdb.dbKopieren = Database::open(old);
        CConverter converter;
        SilentConversion ui(target);
        if (!converter.Convert(clsdb, old, VocabularyGenerator::lang1(), VocabularyGenerator::lang2(), ui))
            throw BenchFailure(QStringLiteral("Convert failed: %1").arg(DbErrors::LetzterFehler()));
        clsdb.CloseAllDBObjects();
    };
    op.tearDown = [&ctx, target] {
        // Only indices 0 (Vokabular) and 2 (Bereiche_Zwischen) are compared, because the other
        // tables have no counterpart in the old file.
        const QVector<qint64> counts = BenchContext::tableCounts(target);
        const QVector<qint64>& clean = ctx.cleanCounts();
        // Schema::tableNames() order: Vokabular, Bereiche, Bereiche_Zwischen, ...
        if (counts.value(0) != clean.value(0) || counts.value(2) != clean.value(2))
            throw BenchFailure(
                QStringLiteral("convert wrote %1 entries and %2 area links, expected %3 and %4")
                    .arg(counts.value(0))
                    .arg(counts.value(2))
                    .arg(clean.value(0))
                    .arg(clean.value(2)));
    };
    return op;
}
