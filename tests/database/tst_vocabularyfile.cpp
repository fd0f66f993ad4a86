#include "DbTestSupport.h"
#include "ScriptedHost.h"
#include "TestMain.h"
#include "database/KnownFiles.h"
#include "database/VocabularyFile.h"
#include "fixtures/Fixtures.h"
#include "platform/db/Database.h"
#include "platform/db/EngineErrors.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Runs SQL on a file without the program's check, as another tool or a damaged disk would leave it.
void alter(const QString& path, const QStringList& statements) {
    std::unique_ptr<Database> db = Database::open(path);
    for (const QString& sql : statements)
        db->exec(sql);
    db->close();
}

// Entries with an area and a synonym each, so that every counter has a stored value.
QList<FixtureEntry> entries(int n) {
    QList<FixtureEntry> out;
    for (int i = 1; i <= n; ++i) {
        FixtureEntry e;
        e.lang1Main = QStringLiteral("word%1").arg(i);
        e.lang2Main = QStringLiteral("Wort%1").arg(i);
        e.bereiche = {QStringLiteral("area%1").arg(i % 3)};
        e.grammatikalisch = {QStringLiteral("noun")};
        e.funktional = {QStringLiteral("formal")};
        e.synonyme = {FixtureSynonym{1, "", QStringLiteral("syn%1").arg(i), "", ""}};
        e.relationen = {FixtureRelation{0, QStringLiteral("See also")}};
        out << e;
    }
    return out;
}

OldFixtureEntry oldEntry(const QString& main1, const QString& main2) {
    OldFixtureEntry e;
    e.main1 = main1;
    e.main2 = main2;
    e.bereich = QStringLiteral("noun@");
    e.score = 6;
    return e;
}

// Builds the file named by kind in path.
void build(const QString& kind, const QString& path) {
    const QString kMax = QStringLiteral("2147483647");
    const QString kPast = QStringLiteral("2147483648");
    if (kind.startsWith(QLatin1String("old"))) {
        const QList<OldFixtureEntry> old = {oldEntry("uno", "eins"), oldEntry("dos", "zwei"),
                                            oldEntry("tres", "drei")};
        if (kind == "old v1")
            Fixtures::createOld(path, OldFormat{1, QStringLiteral("Lang1=Spanisch@Lang2=Deutsch"), {}, {}},
                                old);
        else if (kind == "old v1 named after other languages")
            Fixtures::createOld(
                path, OldFormat{1, QStringLiteral("Lang1=A@Lang2=B"), "Englisch", "Franzoesisch"}, old);
        else
            Fixtures::createOld(path, OldFormat{}, old);
        if (kind == "old without areas")
            alter(path, {"ALTER TABLE Vokabular DROP COLUMN Bereich"});
        else if (kind == "old without its key")
            alter(path, {"CREATE TABLE V2 AS SELECT Quelle, Eingabedatum, Aenderungsdatum, Beispielsatz, "
                         "Lang1_Prefix, Lang1_Main, Lang1_Suffix, Lang1_Kommentar, Lang2_Prefix, Lang2_Main, "
                         "Lang2_Suffix, Lang2_Kommentar, Score, Wortart, Bereich FROM Vokabular",
                         "DROP TABLE Vokabular", "ALTER TABLE V2 RENAME TO Vokabular"});
        else if (kind == "old damaged")
            Fixtures::hideLastCells(path, "Vokabular", 1);
        return;
    }
    if (kind == "no properties") {
        Fixtures::createForeignSqlite(path);
        return;
    }
    const bool empty = kind.startsWith(QLatin1String("empty"));
    Fixtures::createCurrent(path, "English", "German", empty ? QList<FixtureEntry>{} : entries(12));
    if (kind == "damaged table page")
        Fixtures::hideLastCells(path, "Vokabular", 3);
    else if (kind == "damaged index page")
        Fixtures::hideLastCells(path, "Bereiche_Zwischen_IDV", 2);
    else if (kind == "index out of step with its table")
        // Pages all sound, but the index lacks the table's rows: lookups through it miss them.
        alter(path, {"DROP INDEX Bereiche_Zwischen_ID",
                     "CREATE INDEX Bereiche_Zwischen_ID ON Bereiche_Zwischen(ID) WHERE ID < 0",
                     "PRAGMA writable_schema = ON",
                     "UPDATE sqlite_schema SET sql = 'CREATE INDEX Bereiche_Zwischen_ID ON "
                     "Bereiche_Zwischen(ID)' WHERE name = 'Bereiche_Zwischen_ID'"});
    else if (kind == "index key differs from its table")
        Fixtures::changeIndexKey(path, "Bereiche_Zwischen_IDV", 12, 13); // the last entry's key
    else if (kind == "empty, counters stored as 0")
        // SQLite stores a counter of 0 for an insert of no rows into an empty table.
        alter(path, {"INSERT INTO Synonyme(VID, Sprache) SELECT 1, 1 WHERE 0",
                     "INSERT INTO Vokabular(Quelle) SELECT 'x' WHERE 0"});
    else if (kind == "table missing")
        alter(path, {"DROP TABLE Referenzen"});
    else if (kind == "view in place of a table")
        alter(path,
              {"DROP TABLE Synonyme",
               "CREATE VIEW Synonyme AS SELECT ID, ID AS VID, 1 AS Sprache, Lang1_Prefix AS Prefix, "
               "Lang1_Main AS Main, Lang1_Suffix AS Suffix, Lang1_Kommentar AS Kommentar FROM Vokabular"});
    else if (kind == "column missing")
        alter(path, {"ALTER TABLE Vokabular DROP COLUMN Zusatzinfo"});
    else if (kind == "link fields swapped")
        alter(path,
              {"DROP TABLE Bereiche_Zwischen", "CREATE TABLE Bereiche_Zwischen(ID INTEGER, IDV INTEGER)"});
    else if (kind == "area key not a counter")
        alter(path, {"DROP TABLE Bereiche", "CREATE TABLE Bereiche(ID INTEGER, Bereich_Text TEXT)"});
    else if (kind == "entry ID past 2^31-1")
        alter(path, {"INSERT INTO Vokabular(ID) VALUES(" + kPast + ")"});
    else if (kind == "entry ID 0")
        alter(path, {"INSERT INTO Vokabular(ID) VALUES(0)"});
    else if (kind == "synonym ID past 2^31-1")
        alter(path, {"INSERT INTO Synonyme(ID, VID, Sprache) VALUES(" + kPast + ", 1, 1)"});
    else if (kind == "stored counter past 2^31-1")
        alter(path, {"UPDATE sqlite_sequence SET seq = " + kPast + " WHERE name = 'FunktionaleAttribute'"});
    else if (kind == "stored counter not a number")
        alter(path, {"UPDATE sqlite_sequence SET seq = 'x' WHERE name = 'Vokabular'"});
    else if (kind == "IDs and counters at 2^31-1")
        alter(path, {"INSERT INTO Vokabular(ID) VALUES(" + kMax + ")",
                     "INSERT INTO Bereiche(ID, Bereich_Text) VALUES(" + kMax + ", 'last')",
                     "UPDATE sqlite_sequence SET seq = " + kMax});
    else if (kind == "version unreadable")
        Fixtures::setProperty(path, "DBVersion", QStringLiteral("drei"), 3);
    else if (kind == "later version")
        Fixtures::setProperty(path, "DBVersion", QStringLiteral("4"), 3);
    else if (kind == "later version, table missing") {
        Fixtures::setProperty(path, "DBVersion", QStringLiteral("4"), 3);
        alter(path, {"DROP TABLE Bereiche"});
    }
}

} // namespace

// What the program opens: a file is checked before anything can write to it, and a file that fails
// is refused with one clear error and left exactly as it was.
class TestVocabularyFile : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    int counter = 0;

private slots:
    // Each damaged file twice: new to the program, and recorded as if the program had closed it
    // cleanly in this state (damage the disk did to the file at rest, which no record can see).
    // A recorded file gets the page check only; what that lets pass, the clean-up refuses before it
    // deletes anything. Either way the file is refused with the same message and left as it was.
    void refused_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("recorded");
        for (const char* kind :
             {"damaged table page", "damaged index page", "index key differs from its table",
              "index out of step with its table", "table missing", "view in place of a table",
              "column missing", "link fields swapped", "area key not a counter", "entry ID past 2^31-1",
              "entry ID 0", "synonym ID past 2^31-1", "stored counter past 2^31-1",
              "stored counter not a number", "later version, table missing", "old damaged",
              "old without areas", "old without its key", "old v1 named after other languages"}) {
            QTest::newRow(kind) << QString::fromLatin1(kind) << false;
            QTest::newRow(qPrintable(QStringLiteral("%1, recorded").arg(QLatin1String(kind))))
                << QString::fromLatin1(kind) << true;
        }
    }
    void refused() {
        QFETCH(QString, kind);
        QFETCH(bool, recorded);
        const QString path = dir.filePath(QStringLiteral("refused%1.lxb").arg(++counter));
        build(kind, path);
        if (recorded)
            KnownFiles::remember(path, false);
        const QByteArray before = Fixtures::fileBytes(path);
        const QString message = QStringLiteral("The file '%1' is not a Lexiqo database or is damaged.")
                                    .arg(QFileInfo(path).absoluteFilePath());
        ScriptedHost h; // the check itself shows nothing
        LxbError error;
        try {
            std::unique_ptr<Database> db = VocabularyFile::open(path);
            QVERIFY2(recorded, "the file was opened");
            // Passed the page check: the clean-up must refuse it, before it deletes anything.
            CDBHandler handler;
            handler.dbKopieren = std::move(db);
            QVERIFY(handler.OpenAllRecordsets());
            h.messageAnswers = {MsgAnswer::Ok};
            QVERIFY(!handler.BereinigeDB());
            QCOMPARE(h.messages.size(), 1);
            QCOMPARE(h.messages[0].text, dbtest::errorBox(message));
            QVERIFY(VocabularyFile::foundDamaged(*handler.dbKopieren));
            handler.CloseAllDBObjects();
        } catch (const LxbError& e) {
            error = e;
            QCOMPARE(error.number, EngineError::NotADatabase);
            QCOMPARE(error.description, message);
        }
        QCOMPARE(Fixtures::fileBytes(path), before);
        for (const char* companion : {"-journal", "-wal", "-shm"})
            QVERIFY(!QFileInfo::exists(path + QLatin1String(companion)));
        // Refused once, the file has no record: from now on it gets the full check and is refused.
        QVERIFY(!KnownFiles::lookUp(path));
        QVERIFY_THROWS_EXCEPTION(LxbError, VocabularyFile::open(path));
        LXB_VERIFY_HOST(h);
    }

    // Sound files open, also at the counters' last number; files of an older version need only what
    // the conversion reads, and a file without properties is left to the messages of the later steps.
    void accepted_data() {
        QTest::addColumn<QString>("kind");
        for (const char* kind :
             {"current", "empty", "empty, counters stored as 0", "IDs and counters at 2^31-1", "old v1",
              "old v2", "no properties", "version unreadable", "later version"})
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }
    void accepted() {
        QFETCH(QString, kind);
        const QString path = dir.filePath(QStringLiteral("accepted%1.lxb").arg(++counter));
        build(kind, path);
        const QByteArray before = Fixtures::fileBytes(path);
        ScriptedHost h;
        std::unique_ptr<Database> db = VocabularyFile::open(path);
        QVERIFY(db && db->isOpen());
        QVERIFY(!db->isReadOnly());
        // The check leaves the connection as it found it: the field lengths still hold.
        if (db->hasTable(QStringLiteral("Bereiche"))) {
            int refused = 0;
            try {
                db->exec(QStringLiteral("INSERT INTO Bereiche(Bereich_Text) VALUES(?)"), {QString(51, 'x')});
            } catch (const LxbError& e) {
                refused = e.number;
            }
            QCOMPARE(refused, EngineError::FieldTooLong);
        }
        db->close();
        QCOMPARE(Fixtures::fileBytes(path), before);
        LXB_VERIFY_HOST(h);
    }
};

LXB_REGISTER_TEST(TestVocabularyFile);

#include "tst_vocabularyfile.moc"
