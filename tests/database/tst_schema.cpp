/*
 * Tests that a newly created vocabulary file matches the format field by field: the nine tables in
 * the order formatTables gives, TEXT or INTEGER types, defaults, and a primary key with
 * AUTOINCREMENT on counter fields only. It also checks that size, empty and 16-bit rules raise the
 * engine's error numbers, and that indexes accept duplicates while relations are recorded but not
 * enforced. Creating over an existing file or into a missing folder must leave the disk unchanged
 * and report as expected. Each test builds its own file in the class's temporary directory through
 * CDBCreator and checks the messages recorded by a ScriptedHost.
 */
#include "DbTestSupport.h"
#include "ScriptedHost.h"
#include "TestMain.h"
#include "database/DBCreator.h"
#include "database/DbErrors.h"
#include "fixtures/Fixtures.h"
#include "platform/db/EngineErrors.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Kind picks the checks a field gets. Counter must be the primary key with AUTOINCREMENT, Short is
// range-checked at 16 bits, Long only at the top 32-bit value, and Text by size and by the empty
// rule.
enum Kind { Counter, Long, Short, Text };

struct Col {
    const char* name = nullptr;
    Kind kind;
    int size;                  // characters of a text field
    bool emptyAllowed;         // text fields only
    const char* def = nullptr; // default as SQLite reports it, nullptr for none
};

struct Table {
    const char* name = nullptr;
    QList<Col> cols;
};

// The file format, field by field, as the program's documentation fixes it.
const QList<Table>& formatTables() {
    // Built once and shared by all tests. The table order is also the order tableNames must
    // return, since the comparison of the two lists is order-sensitive.
    static const QList<Table> tables = {
        {"Vokabular",
         {{"ID", Counter, 0, false, nullptr},
          {"Quelle", Text, 50, true, nullptr},
          {"Eingabedatum", Text, 12, true, nullptr},
          {"Aenderungsdatum", Text, 12, true, nullptr},
          {"Beispielsatz", Text, 200, true, nullptr},
          {"Lang1_Prefix", Text, 100, true, nullptr},
          {"Lang1_Main", Text, 100, true, nullptr},
          {"Lang1_Suffix", Text, 100, true, nullptr},
          {"Lang1_Kommentar", Text, 100, true, nullptr},
          {"Lang2_Prefix", Text, 100, true, nullptr},
          {"Lang2_Main", Text, 100, true, nullptr},
          {"Lang2_Suffix", Text, 100, true, nullptr},
          {"Lang2_Kommentar", Text, 100, true, nullptr},
          {"Score", Short, 0, false, "6"},
          {"Zusatzinfo", Text, 200, true, nullptr},
          {"Wortart", Text, 50, true, nullptr}}},
        {"Bereiche", {{"ID", Counter, 0, false, nullptr}, {"Bereich_Text", Text, 50, false, nullptr}}},
        {"Bereiche_Zwischen", {{"IDV", Long, 0, false, nullptr}, {"ID", Long, 0, false, nullptr}}},
        {"GrammatikalischeAttribute",
         {{"IDA", Counter, 0, false, nullptr}, {"Attribut_Text", Text, 200, false, nullptr}}},
        {"GrammatikalischeAttribute_Zwischen",
         {{"IDV", Long, 0, false, nullptr}, {"ID", Long, 0, false, nullptr}}},
        {"FunktionaleAttribute",
         {{"IDA", Counter, 0, false, nullptr}, {"Attribut_Text", Text, 200, false, nullptr}}},
        {"FunktionaleAttribute_Zwischen",
         {{"IDV", Long, 0, false, nullptr}, {"ID", Long, 0, false, nullptr}}},
        {"Referenzen",
         {{"von", Long, 0, false, nullptr},
          {"nach", Long, 0, false, nullptr},
          {"Typ", Text, 200, false, "'unbekannte Referenz'"},
          {"SubTyp", Text, 200, false, "'unbekannte Referenz'"}}},
        {"Synonyme",
         {{"ID", Counter, 0, false, nullptr},
          {"VID", Long, 0, false, nullptr},
          {"Sprache", Long, 0, false, nullptr},
          {"Prefix", Text, 100, true, nullptr},
          {"Main", Text, 100, true, nullptr},
          {"Suffix", Text, 100, true, nullptr},
          {"Kommentar", Text, 100, true, nullptr}}},
    };
    return tables;
}

// Inserts one value into one field (the other fields take their defaults); the error number, or 0.
int insertOne(Database& db, const QString& table, const QString& field, const QVariant& value) {
    // Table and field names are quoted, and the value is bound as a parameter. Catching LxbError
    // turns a rejected insert into its error number, so one failure does not end the caller's
    // loop.
    try {
        db.exec(QStringLiteral("INSERT INTO %1(%2) VALUES(?)")
                    .arg(Database::quoteName(table), Database::quoteName(field)),
                {value});
        // A successful insert stays in the table. The rules test adds many rows to the same file,
        // and only the schema test expects empty tables.
        return 0;
    } catch (const LxbError& e) {
        return e.number;
    }
}

} // namespace

// All tests create files in one temporary directory that lives as long as the object, so each test
// uses its own file name.
class TestSchema : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    QString path(const QString& name) { return dir.filePath(name); }

    // The false argument asks for no message when the file already exists. The result is null when
    // creation fails.
    std::unique_ptr<Database> freshFile(const QString& name, const QString& l1 = "English",
                                        const QString& l2 = "German") {
        CDBCreator creator;
        return creator.CreateNewDatabase(path(name), false, l1, l2);
    }

private slots:
    void freshFileHasTheNineTablesFieldByField() {
        ScriptedHost h;
        auto db = freshFile("fresh.lxb");
        QVERIFY(db);
        QStringList expectedTables;
        for (const Table& t : formatTables())
            expectedTables << t.name;
        // The comparison needs exactly the nine format tables, in the same order.
        QCOMPARE(db->tableNames(), expectedTables);

        for (const Table& t : formatTables()) {
            const auto info =
                db->query(QStringLiteral("SELECT name, type, dflt_value, pk FROM pragma_table_info(?)"),
                          {QString(t.name)});
            QCOMPARE(int(info.size()), t.cols.size());
            const QString sql =
                db->scalar("SELECT sql FROM sqlite_master WHERE type='table' AND name=?", {QString(t.name)})
                    .toString();
            for (int i = 0; i < t.cols.size(); ++i) {
                const Col& c = t.cols[i];
                const QString where = QStringLiteral("%1.%2").arg(t.name, c.name);
                QCOMPARE(info[i][0].toString(), QString(c.name));
                QCOMPARE(info[i][1].toString(), QString(c.kind == Text ? "TEXT" : "INTEGER"));
                // The default must be null exactly where formatTables gives none.
                QVERIFY2(info[i][2].isNull() == (c.def == nullptr), qPrintable(where));
                if (c.def)
                    QCOMPARE(info[i][2].toString(), QString(c.def));
                // pk is 1 only for counter fields. The Long ID fields of the link tables must not
                // be keys.
                QVERIFY2((info[i][3].toInt() == 1) == (c.kind == Counter), qPrintable(where));
            }
            // In every table that has a counter, the counter is the first column. That lets the
            // AUTOINCREMENT check of the table's SQL rest on cols[0].
            QCOMPARE(sql.contains("AUTOINCREMENT"), t.cols[0].kind == Counter);
            QCOMPARE(db->scalar("SELECT count(*) FROM " + Database::quoteName(t.name)).toInt(), 0);
        }
        // Both languages are stored in a single property: "Lang1=English@Lang2=German".
        QCOMPARE(*db->getProperty("Vokabular", "Languages"), QString("Lang1=English@Lang2=German"));
        QCOMPARE(*db->getProperty("Vokabular", "DBVersion"), QString("3"));
        // Foreign keys are off on the returned connection. The relation test relies on this when a
        // link row survives the deletion of its entry.
        QCOMPARE(db->scalar("PRAGMA foreign_keys").toInt(), 0);
        QVERIFY(h.messages.isEmpty());
    }

    void fieldRulesHold() {
        // Sizes, empty rules and the 16-bit range, field by field: n characters pass, n + 1 do not.
        ScriptedHost h;
        auto db = freshFile("rules.lxb");
        QVERIFY(db);
        for (const Table& t : formatTables()) {
            for (const Col& c : t.cols) {
                const QString where = QStringLiteral("%1.%2").arg(t.name, c.name);
                if (c.kind == Text) {
                    // Exactly size copies of U+00E9 must pass. That character takes two bytes in
                    // UTF-8, so a limit counted in bytes would reject it: the limit counts
                    // characters.
                    QVERIFY2(insertOne(*db, t.name, c.name, dbtest::repeat(c.size, QChar(0xE9))) == 0,
                             qPrintable(where));
                    QVERIFY2(insertOne(*db, t.name, c.name, dbtest::repeat(c.size + 1)) ==
                                 EngineError::FieldTooLong,
                             qPrintable(where));
                    // An empty string passes only where emptyAllowed is set. For example,
                    // Bereich_Text gives ZeroLength, while Vokabular.Quelle gives 0.
                    QVERIFY2(insertOne(*db, t.name, c.name, QString("")) ==
                                 (c.emptyAllowed ? 0 : EngineError::ZeroLength),
                             qPrintable(where));
                    // A missing value (NULL) passes even where an empty string is refused.
                    QVERIFY2(insertOne(*db, t.name, c.name, QVariant()) == 0,
                             qPrintable(where)); // missing value
                } else if (c.kind == Short) {
                    // Only Score is Short: -32768 and 32767 pass, and one step past either end
                    // overflows.
                    QCOMPARE(insertOne(*db, t.name, c.name, 32767), 0);
                    QCOMPARE(insertOne(*db, t.name, c.name, -32768), 0);
                    QCOMPARE(insertOne(*db, t.name, c.name, 32768), EngineError::NumericOverflow);
                    QCOMPARE(insertOne(*db, t.name, c.name, -32769), EngineError::NumericOverflow);
                } else if (c.kind == Long) {
                    // Only the upper 32-bit bound is tried for Long fields.
                    QVERIFY2(insertOne(*db, t.name, c.name, qint64(2147483647)) == 0, qPrintable(where));
                }
            }
        }
        // A row added without a score gets 6; a relation without a type gets the default type.
        db->exec("INSERT INTO Vokabular(Quelle) VALUES('x')");
        // ID is an INTEGER primary key and so the rowid, which makes lastInsertRowId the new
        // entry's ID.
        QCOMPARE(db->scalar("SELECT Score FROM Vokabular WHERE ID = ?", {db->lastInsertRowId()}).toInt(), 6);
        db->exec("INSERT INTO Referenzen(von, nach) VALUES(1, 2)");
        // Referenzen has no counter, so the new row is found by its rowid.
        QCOMPARE(
            db->scalar("SELECT Typ || '|' || SubTyp FROM Referenzen WHERE rowid = ?", {db->lastInsertRowId()})
                .toString(),
            QString("unbekannte Referenz|unbekannte Referenz"));
        // The messages name the field.
        try {
            // An empty area must be refused with a description that names the field.
            db->exec("INSERT INTO Bereiche(Bereich_Text) VALUES('')");
            QFAIL("empty area accepted");
        } catch (const LxbError& e) {
            QVERIFY2(e.description.contains("Bereich_Text"), qPrintable(e.description));
        }
        QVERIFY(h.messages.isEmpty());
    }

    void indexesAcceptDuplicatesAndRelationsAreNotEnforced() {
        ScriptedHost h;
        auto db = freshFile("idx.lxb");
        QVERIFY(db);
        // Each documented index exists (as the leading column of an index, or the row key).
        const QList<QPair<QString, QString>> indexed = {{"Bereiche_Zwischen", "IDV"},
                                                        {"GrammatikalischeAttribute_Zwischen", "IDV"},
                                                        {"FunktionaleAttribute_Zwischen", "IDV"},
                                                        {"Referenzen", "von"},
                                                        {"Synonyme", "VID"},
                                                        // look-ups from the other end
                                                        {"Bereiche_Zwischen", "ID"},
                                                        {"GrammatikalischeAttribute_Zwischen", "ID"},
                                                        {"FunktionaleAttribute_Zwischen", "ID"},
                                                        {"Referenzen", "nach"}};
        // Each pair must be the leading column (seqno 0) of some index on its table, so look-ups
        // by that field alone can use it.
        for (const auto& [table, field] : indexed) {
            const QStringList leading = dbtest::column(*db,
                                                       "SELECT ii.name FROM pragma_index_list(?1) il, "
                                                       "pragma_index_info(il.name) ii WHERE ii.seqno = 0",
                                                       {table});
            QVERIFY2(leading.contains(field), qPrintable(table + "." + field));
        }
        // Synonyme_VID is a two-column index, VID then Sprache.
        QCOMPARE(dbtest::column(*db, "SELECT name FROM pragma_index_info('Synonyme_VID') ORDER BY seqno"),
                 QStringList({"VID", "Sprache"}));
        // Index names carry their table.
        for (const QString& name :
             dbtest::column(*db, "SELECT name FROM sqlite_master WHERE type='index' AND "
                                 "name NOT GLOB 'sqlite_autoindex*'")) {
            const QString table =
                db->scalar("SELECT tbl_name FROM sqlite_master WHERE type='index' AND name=?", {name})
                    .toString();
            QVERIFY2(name.startsWith(table + "_"), qPrintable(name));
        }
        // Several rows per value.
        for (const QString sql : {"INSERT INTO Referenzen(von, nach, Typ) VALUES(1, 2, 't')",
                                  "INSERT INTO Synonyme(VID, Sprache) VALUES(1, 1)",
                                  "INSERT INTO Bereiche_Zwischen(IDV, ID) VALUES(1, 1)"}) {
            // Running each insert twice must succeed, which shows no unique index covers these
            // columns.
            db->exec(sql);
            db->exec(sql);
        }
        // The three relations are recorded, from the link tables' IDV to Vokabular.ID, not enforced.
        for (const QString link :
             {"Bereiche_Zwischen", "GrammatikalischeAttribute_Zwischen", "FunktionaleAttribute_Zwischen"}) {
            // Each link table has exactly one foreign key, from IDV to Vokabular.ID.
            const auto fk =
                db->query("SELECT \"table\", \"from\", \"to\" FROM pragma_foreign_key_list(?)", {link});
            QCOMPARE(int(fk.size()), 1);
            QCOMPARE(fk[0], QVariantList({"Vokabular", "IDV", "ID"}));
        }
        const QString sql = db->scalar("SELECT group_concat(sql, ' ') FROM sqlite_master").toString();
        // The relation names must appear in the stored schema SQL.
        for (const char* name : {"VokabularBereiche_Z", "VokabularGrammatikalischeAttribute_Z",
                                 "VokabularFunktionaleAttribute_Z"})
            QVERIFY2(sql.contains(name), name);
        db->exec("INSERT INTO Vokabular(Quelle) VALUES('q')");
        const qint64 id = db->lastInsertRowId();
        // ID 5 refers to no attribute and the insert still succeeds. The deletion below then
        // leaves this link row in place, because relations are not enforced.
        db->exec("INSERT INTO GrammatikalischeAttribute_Zwischen(IDV, ID) VALUES(?, 5)", {id});
        db->exec("DELETE FROM Vokabular WHERE ID = ?", {id});
        QCOMPARE(
            db->scalar("SELECT count(*) FROM GrammatikalischeAttribute_Zwischen WHERE IDV = ?", {id}).toInt(),
            1);
        // Counter values are never reused.
        db->exec("INSERT INTO Vokabular(Quelle) VALUES('r')");
        // A greater ID means the deleted entry's ID was not handed out again.
        QVERIFY(db->lastInsertRowId() > id);
        QVERIFY(h.messages.isEmpty());
    }

    void languageNamesAreStoredAsTyped() {
        ScriptedHost h;
        // The first name mixes quotes with LIKE and GLOB wildcards and the second has non-ASCII
        // letters. Both must come back unchanged.
        const QString l1 = "O'Brien \"*?#[x]%_", l2 = QString::fromUtf8("Deutsch ßÄ");
        auto db = freshFile("names.lxb", l1, l2);
        QVERIFY(db);
        QCOMPARE(*db->getProperty("Vokabular", "Languages"), "Lang1=" + l1 + "@Lang2=" + l2);
        db->close();
        // The file is closed and reopened through a handler, so the languages are read back from
        // disk.
        auto handler = dbtest::openHandler(path("names.lxb"));
        QVERIFY(handler);
        QVERIFY(handler->GetLanguages());
        QCOMPARE(handler->lang2, l2);
        // The handler's lang1_prefix and lang2_comment members hold column names of Vokabular.
        QCOMPARE(handler->lang1_prefix, QString("Lang1_Prefix"));
        QCOMPARE(handler->lang2_comment, QString("Lang2_Kommentar"));
        QCOMPARE(handler->GetDBVersion(), 3);
        QVERIFY(h.messages.isEmpty());
    }

    void createdFileIsSoundAndOpensInTheStockTool() {
        ScriptedHost h;
        const QString file = path("stock.lxb");
        {
            auto db = freshFile("stock.lxb");
            QVERIFY(db);
            // foreign_key_check returns no rows on a sound file, so its scalar is null.
            QCOMPARE(db->scalar("PRAGMA integrity_check").toString(), QString("ok"));
            QCOMPARE(db->scalar("PRAGMA foreign_key_check").isNull(), true);
        }
        // No companion file is left behind.
        QVERIFY(!QFileInfo::exists(file + "-journal"));
        QVERIFY(!QFileInfo::exists(file + "-wal"));
        // The check against the stock command-line tool is skipped where that tool is absent.
        if (!QFileInfo::exists("/usr/bin/sqlite3"))
            QSKIP("no sqlite3 tool");
        QProcess p;
        // The tool must pass the integrity check, add an area, count it and read DBVersion,
        // printing ok, 1 and 3.
        p.start("/usr/bin/sqlite3",
                {file, "PRAGMA integrity_check; INSERT INTO Bereiche(Bereich_Text) VALUES('noun'); "
                       "SELECT count(*) FROM Bereiche; SELECT PropValue FROM TableProperties WHERE "
                       "PropName='DBVersion';"});
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts),
                 QStringList({"ok", "1", "3"}));
        QVERIFY(h.messages.isEmpty());
    }

    void creatingOverAnExistingFileChangesNothing_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("notify");
        // Five kinds of existing file, each with and without notify, give ten rows.
        for (const char* kind : {"empty", "text", "foreign", "current", "old"}) {
            QTest::newRow(kind) << QString(kind) << false;
            QTest::newRow(qPrintable(QString(kind) + " notify")) << QString(kind) << true;
        }
    }
    void creatingOverAnExistingFileChangesNothing() {
        QFETCH(QString, kind);
        QFETCH(bool, notify);
        const QString file = path(QString("exists-%1-%2.lxb").arg(kind).arg(notify));
        if (kind == "empty")
            Fixtures::createEmptyFile(file);
        else if (kind == "text")
            Fixtures::createTextFile(file);
        else if (kind == "foreign")
            Fixtures::createForeignSqlite(file);
        else if (kind == "current")
            Fixtures::createCurrent(file, "English", "German", {FixtureEntry{}});
        else
            Fixtures::createOld(file, OldFormat{}, {OldFixtureEntry{}});
        // The bytes are saved first so the test can prove nothing was written.
        const QByteArray before = Fixtures::fileBytes(file);

        ScriptedHost h;
        // With notify on, one Ok answer is scripted for the expected box.
        if (notify)
            h.messageAnswers = {MsgAnswer::Ok};
        CDBCreator creator;
        // Creation fails in both modes. Only notify decides whether a message appears.
        QVERIFY(!creator.CreateNewDatabase(file, notify, "A", "B"));
        QCOMPARE(Fixtures::fileBytes(file), before);
        if (notify) {
            QCOMPARE(h.messages.size(), 1);
            // The message quotes the path as it was passed in.
            QCOMPARE(h.messages[0].text, QString("The file '%1' already exists.").arg(file));
            QCOMPARE(h.messages[0].style, MsgStyle::Exclamation);
        }
        LXB_VERIFY_HOST(h);
    }

    void failedCreationReportsOnceAndCreatesNothing() {
        ScriptedHost h;
        h.messageAnswers = {MsgAnswer::Ok};
        // The parent folder does not exist, so creating the file fails.
        const QString file = path("missing-folder/new.lxb");
        CDBCreator creator;
        QVERIFY(!creator.CreateNewDatabase(file, false, "A", "B"));
        QCOMPARE(h.messages.size(), 1);
        // The box text is errorBox around the last error's description, shown once, as a critical
        // box with the program's title.
        QVERIFY(h.messages[0].text.startsWith(dbtest::errorBox("")));
        QCOMPARE(h.messages[0].text, dbtest::errorBox(DbErrors::LetzterFehler()));
        QCOMPARE(h.messages[0].style, MsgStyle::Critical);
        QCOMPARE(h.messages[0].title, QString("Lexiqo"));
        // A failed creation leaves no partial file.
        QVERIFY(!QFileInfo::exists(file));
        LXB_VERIFY_HOST(h);
    }

    void reporterHookReplacesTheDefaultBox() {
        ScriptedHost h;
        QStringList seen;
        // While a reporter is set, it receives the description in place of the box, so no message
        // reaches the host.
        DbErrors::setReporter([&seen](const QString& d) { seen << d; });
        CDBCreator creator;
        QVERIFY(!creator.CreateNewDatabase(path("nowhere/x.lxb"), false, "A", "B"));
        // The default box is restored before any comparison, so a failing check does not leave the
        // hook set for later tests.
        DbErrors::setReporter({});
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0], DbErrors::LetzterFehler());
        // Already-reported errors are never shown again.
        DbErrors::report(LxbError(kSilentError, "silent"));
        QCOMPARE(DbErrors::LetzterFehler(), QString("silent"));
        QVERIFY(h.messages.isEmpty());
        LXB_VERIFY_HOST(h);
    }
};
LXB_REGISTER_TEST(TestSchema);
#include "tst_schema.moc"
