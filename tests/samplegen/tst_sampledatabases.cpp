/*
 * Tests the generator of sample database files. It parses the sample source once and writes each
 * target database into a temporary folder. It then checks the written contents, that the copies in
 * the program folder match a fresh write, that the writer never overwrites an existing file, and
 * that the command-line tool reports source errors and writes a full set. Each call to generate()
 * numbers its file, so repeated writes of one target never collide, and dump() and rowCounts()
 * read the tables in Schema::tableNames() order so that two files compare table by table.
 * initTestCase must succeed first, since every other test reads the parsed source.
 */
#include "SampleSource.h"
#include "SampleWriter.h"
#include "ScriptedHost.h"
#include "TestMain.h"

#include "database/DBHandler.h"
#include "database/Schema.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace samplegen;

namespace {

// Looks up the target by file name; an unknown name ends the whole test run through qFatal instead
// of returning.
const SampleTarget& targetNamed(const QString& fileName) {
    for (const SampleTarget& t : sampleTargets())
        if (t.fileName == fileName)
            return t;
    qFatal("no sample target %s", qPrintable(fileName));
}

// Every row of every table, as text, in storage order.
QStringList dump(Database& db) {
    // Lines have the form "table:cell|cell|...", with rows ordered by rowid, so two files written
    // alike give equal lists line by line. NULL shows as <null> so that it differs from an empty
    // cell, and the Languages property is appended last, empty when absent.
    QStringList out;
    for (const QString& table : Schema::tableNames())
        for (const QVariantList& row :
             db.query(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(Database::quoteName(table)))) {
            QStringList cells;
            for (const QVariant& v : row)
                cells << (v.isNull() ? QStringLiteral("<null>") : v.toString());
            out << table + QLatin1Char(':') + cells.join(QLatin1Char('|'));
        }
    out << QStringLiteral("Languages:") + db.getProperty("Vokabular", "Languages").value_or(QString());
    return out;
}

// One row count per table, in the same table order as dump(), so two lists compare position by
// position.
QList<int> rowCounts(Database& db) {
    QList<int> counts;
    for (const QString& table : Schema::tableNames())
        counts
            << db.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(Database::quoteName(table))).toInt();
    return counts;
}

// Takes the first column of each result row as text; a row without columns gives an empty string
// through value(0).
QStringList column(Database& db, const QString& sql, const QVariantList& values) {
    QStringList out;
    for (const QVariantList& row : db.query(sql, values))
        out << row.value(0).toString();
    return out;
}

// Resolves a name next to the test executable, which is where the tool and the built sample files
// are looked for.
QString programFolderFile(const QString& name) {
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
}

QString toolPath() {
    return programFolderFile(QStringLiteral("lexiqo-samplegen"));
}

} // namespace

class TestSampleDatabases : public QObject {
    Q_OBJECT

    Source source;
    QTemporaryDir dir;

    // Writes the sample of fileName into the temporary folder; each call a new file.
    QString generate(const QString& fileName) {
        // The counter is shared by all calls during the run, so writing one target twice gives
        // separate files such as "1-Example.lxb" and "2-Example.lxb". A failed write only warns,
        // and the path is returned anyway, so the later open or comparison is what fails.
        static int n = 0;
        const QString path = dir.filePath(QStringLiteral("%1-%2").arg(++n).arg(fileName));
        QString error;
        if (!writeSampleDatabase(source, targetNamed(fileName), path, &error))
            qWarning("%s", qPrintable(error));
        return path;
    }

private slots:
    // Only the first parse error's message is shown on failure. The entry count guards against a
    // source that parses but is nearly empty.
    void initTestCase() {
        QVERIFY(dir.isValid());
        const ParseResult r = parseFile(QStringLiteral(LEXIQO_SAMPLE_SOURCE));
        QVERIFY2(r.ok(), qPrintable(r.errors.value(0).message));
        source = r.source;
        QVERIFY(source.entries.size() >= 50);
    }

    // The standard word classes and attributes of the source are the program's own texts, so that
    // the value lists show each of them once.
    void standardLabelsAreTheProgramsTexts_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("en");
        QTest::addColumn<QString>("de");
        const char* rows[][3] = {{"noun", "noun", "Substantiv"},
                                 {"adjective", "adjective", "Adjektiv"},
                                 {"verb", "verb", "Verb"},
                                 {"masculine", "masculine", "männlich"},
                                 {"feminine", "feminine", "weiblich"},
                                 {"neuter", "neuter", "sächlich"},
                                 {"singular", "singular", "Singular"},
                                 {"plural", "plural", "Plural"},
                                 {"colloquial", "colloquial", "Umgangssprache"},
                                 {"formal", "formal", "formell"},
                                 {"vulgar", "vulgar", "vulgär"}};
        for (const auto& r : rows)
            QTest::newRow(r[0]) << QString::fromUtf8(r[0]) << QString::fromUtf8(r[1])
                                << QString::fromUtf8(r[2]);
    }
    void standardLabelsAreTheProgramsTexts() {
        QFETCH(QString, key);
        QFETCH(QString, en);
        QFETCH(QString, de);
        QVERIFY(source.labels.contains(key));
        QCOMPARE(source.labels[key].en, en);
        QCOMPARE(source.labels[key].de, de);
    }

    void generatedFile_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("lang1");
        QTest::addColumn<QString>("lang2");
        QTest::addColumn<QStringList>("house");    // Lang1 prefix, main, comment; Lang2 main; word class
        QTest::addColumn<QStringList>("links");    // areas, grammatical attributes
        QTest::addColumn<QStringList>("synonyms"); // side:prefix main
        QTest::addColumn<QString>("seeAlso");
        QTest::addColumn<QStringList>("meanings"); // types of the relations of the two "Bank" entries
        QTest::newRow("English interface")
            << "ExampleGerman.lxb"
            << "German"
            << "English" << QStringList{"das", "Haus", "pl. Häuser", "house", "noun"}
            << QStringList{"home;", "neuter;singular;"} << QStringList{"1:das Gebäude", "2:the building"}
            << "See also" << QStringList{"Different meaning for expression in German"};
        QTest::newRow("German interface") << "Example.lxb"
                                          << "Spanisch"
                                          << "Deutsch" << QStringList{"la", "casa", "", "Haus", "Substantiv"}
                                          << QStringList{"Wohnen;", "weiblich;Singular;"}
                                          << QStringList{"1:el edificio", "2:das Gebäude"} << "Siehe auch"
                                          << QStringList{"Andere Bedeutung für Ausdruck auf Deutsch",
                                                         "Andere Bedeutung für Ausdruck auf Spanisch"};
    }
    void generatedFile() {
        QFETCH(QString, file);
        QFETCH(QString, lang1);
        QFETCH(QString, lang2);
        QFETCH(QStringList, house);
        QFETCH(QStringList, links);
        QFETCH(QStringList, synonyms);
        QFETCH(QString, seeAlso);
        QFETCH(QStringList, meanings);
        ScriptedHost h; // any message box fails the test

        CDBHandler db;
        // The handler works on the file held in dbKopieren. GetLanguages must succeed before lang1
        // and lang2 are read, and OpenAllRecordsets must succeed before RecordCount.
        db.dbKopieren = Database::open(generate(file));
        QCOMPARE(db.GetDBVersion(), Schema::CurrentDBVersion);
        QVERIFY(db.GetLanguages());
        QCOMPARE(db.lang1, lang1);
        QCOMPARE(db.lang2, lang2);
        QVERIFY(db.OpenAllRecordsets());
        QCOMPARE(db.rsVokabular->RecordCount(), source.entries.size());
        Database& d = *db.dbKopieren;
        // An intact SQLite file answers integrity_check with the single text "ok".
        QCOMPARE(d.scalar("PRAGMA integrity_check").toString(), QStringLiteral("ok"));

        // The house: its fields, links, synonyms of both sides and its relation.
        const auto row =
            d.query("SELECT ID, Lang1_Prefix, Lang1_Main, Lang1_Kommentar, Lang2_Main, Wortart, Score, "
                    "Eingabedatum, Aenderungsdatum FROM Vokabular WHERE Lang1_Main = ? AND Lang2_Main = ?",
                    {house[1], house[3]});
        // The house is looked up by its Lang1 and Lang2 main texts, and exactly one entry must
        // match. Its columns 1 to 5 are then compared in the order of the house row: prefix, main,
        // comment, Lang2 main and word class.
        QCOMPARE(int(row.size()), 1);
        const qint64 id = row[0][0].toLongLong();
        QCOMPARE((QStringList{row[0][1].toString(), row[0][2].toString(), row[0][3].toString(),
                              row[0][4].toString(), row[0][5].toString()}),
                 house);
        // The score and the two stored date values come from the source and are the same for both
        // targets.
        QCOMPARE(row[0][6].toInt(), 2);
        QCOMPARE(row[0][7].toString(), QStringLiteral("20240105"));
        QCOMPARE(row[0][8].toString(), QStringLiteral("20240312"));
        // group_concat appends ";" after each area text, in the order the links were stored, so
        // one area gives for example "home;". value(0) takes the single result row.
        QCOMPARE(column(d,
                        "SELECT group_concat(Bereich_Text || ';', '') FROM (SELECT b.Bereich_Text FROM "
                        "Bereiche_Zwischen z "
                        "JOIN Bereiche b ON b.ID = z.ID WHERE z.IDV = ? ORDER BY z.rowid)",
                        {id})
                     .value(0),
                 links[0]);
        // Attributes are joined through IDA rather than ID and render the same way, for example
        // "neuter;singular;".
        QCOMPARE(
            column(d,
                   "SELECT group_concat(Attribut_Text || ';', '') FROM (SELECT a.Attribut_Text FROM "
                   "GrammatikalischeAttribute_Zwischen z JOIN GrammatikalischeAttribute a ON a.IDA = z.ID "
                   "WHERE z.IDV = ? ORDER BY z.rowid)",
                   {id})
                .value(0),
            links[1]);
        // Each synonym renders as "side:prefix main", sorted by side, for example "1:das Gebäude"
        // before "2:the building".
        QCOMPARE(
            column(
                d,
                "SELECT Sprache || ':' || Prefix || ' ' || Main FROM Synonyme WHERE VID = ? ORDER BY Sprache",
                {id}),
            synonyms);
        // Only relations stored at the house's end (von) are listed, each with its partner's Lang2
        // main text, and that text depends on the target.
        QCOMPARE(
            column(d,
                   "SELECT r.Typ || '>' || v.Lang2_Main FROM Referenzen r JOIN Vokabular v ON v.ID = r.nach "
                   "WHERE r.von = ?",
                   {id}),
            QStringList{seeAlso + (file == "Example.lxb" ? ">Garten" : ">garden")});
        // Both counts are equal only when every relation in the file carries the subtype
        // 'unbekannte Referenz'.
        QCOMPARE(d.scalar("SELECT count(*) FROM Referenzen WHERE SubTyp = 'unbekannte Referenz'").toInt(),
                 d.scalar("SELECT count(*) FROM Referenzen").toInt());

        // The two "Bank" entries are joined by the meaning relations of the file's languages.
        QCOMPARE(
            column(
                d,
                "SELECT r.Typ FROM Referenzen r JOIN Vokabular a ON a.ID = r.von JOIN Vokabular b ON b.ID = "
                "r.nach "
                "WHERE a.Lang1_Kommentar = 'pl. Banken' OR a.Lang2_Kommentar = 'pl. Banken' ORDER BY r.Typ",
                {}),
            meanings);

        // Clean: the clean-up of orphans finds nothing to remove.
        const QList<int> before = rowCounts(d);
        // Every table must hold at least one row, so the clean-up check covers every table;
        // BereinigeDB must succeed and leave each count unchanged.
        QVERIFY(!before.contains(0));
        QVERIFY(db.BereinigeDB());
        QCOMPARE(rowCounts(d), before);
        db.CloseAllDBObjects();
        // The host is checked after closing, so a message raised by any step above, closing
        // included, fails the test.
        LXB_VERIFY_HOST(h);
    }

    // The build wrote the same databases into the program folder.
    void programFolderHoldsTheCurrentSamples_data() {
        // One row per sample target, named by its file name.
        QTest::addColumn<QString>("file");
        for (const SampleTarget& t : sampleTargets())
            QTest::newRow(qPrintable(t.fileName)) << t.fileName;
    }
    void programFolderHoldsTheCurrentSamples() {
        QFETCH(QString, file);
        ScriptedHost h;
        const QString built = programFolderFile(file);
        // A missing build file fails the test with its path as the message, before any comparison.
        QVERIFY2(QFile::exists(built), qPrintable(built));
        const auto fresh = Database::open(generate(file), true);
        const auto b = Database::open(built, true);
        // The build's file and a fresh write must match in every row of every table and in the
        // Languages property.
        QCOMPARE(dump(*b), dump(*fresh));
        LXB_VERIFY_HOST(h);
    }

    void writerRefusesAnExistingFile() {
        const QString path = dir.filePath(QStringLiteral("existing.lxb"));
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("keep");
        }
        QString error;
        // The writer must fail on the pre-written file, name the reason, and leave its four bytes
        // untouched.
        QVERIFY(!writeSampleDatabase(source, sampleTargets().first(), path, &error));
        QVERIFY(error.contains(QStringLiteral("already exists")));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("keep"));
    }

    // A bad source stops the tool with the file and line of the fault and writes nothing; a good one
    // replaces earlier files and leaves no temporary file behind.
    void toolRun() {
        QTemporaryDir out;
        const QString bad = out.filePath(QStringLiteral("bad.txt"));
        {
            QFile f(bad);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("language de = German | Deutsch\n\nentry a\nde: | a\nscore: 9\ndates: 20240101\n");
        }
        const QString samples = out.filePath(QStringLiteral("bin"));
        QProcess p;
        p.start(toolPath(), {bad, samples});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 1);
        const QString err = QString::fromLocal8Bit(p.readAllStandardError());
        QVERIFY2(err.contains(bad + QStringLiteral(":5: error: score must be a number from 1 to 6")),
                 qPrintable(err));
        // The output folder must be either missing or empty after a failed run.
        QVERIFY(!QDir(samples).exists() || QDir(samples).isEmpty());

        // The second run writes into the folder filled by the first and must also succeed.
        // Afterwards the folder must hold exactly the targets' file names, sorted, with no file
        // left over.
        for (int run = 0; run < 2; ++run) {
            p.start(toolPath(), {QStringLiteral(LEXIQO_SAMPLE_SOURCE), samples});
            QVERIFY(p.waitForFinished(120000));
            QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());
        }
        QStringList expected;
        for (const SampleTarget& t : sampleTargets())
            expected << t.fileName;
        expected.sort();
        QCOMPARE(QDir(samples).entryList(QDir::Files, QDir::Name), expected);
    }
};
LXB_REGISTER_TEST(TestSampleDatabases);

#include "tst_sampledatabases.moc"
