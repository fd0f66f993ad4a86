/*
 * Tests CDBHandler against vocabulary files that Fixtures builds in a temporary directory and
 * Database::open places in the handler's dbKopieren. The tests check GetDBVersion, GetLanguages,
 * OpenAllRecordsets, BereinigeDB and CloseAllDBObjects, both on good files and on bad, older or
 * absent databases. Each test creates a ScriptedHost, queues one answer for each message box it
 * expects, reads the recorded messages and ends with LXB_VERIFY_HOST. Data-driven slots pair a
 * `_data` slot, which defines QTest columns and rows, with a slot of the same name that fetches
 * them.
 */
#include "DbTestSupport.h"
#include "ScriptedHost.h"
#include "TestMain.h"
#include "database/DbErrors.h"
#include "fixtures/Fixtures.h"
#include "platform/db/EngineErrors.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The eight column names GetLanguages is expected to set for files whose DBVersion is 2 or 3,
// whatever language names the file holds.
const QStringList kCurrentNames = {"Lang1_Prefix", "Lang1_Main", "Lang1_Suffix", "Lang1_Kommentar",
                                   "Lang2_Prefix", "Lang2_Main", "Lang2_Suffix", "Lang2_Kommentar"};

// Builds the older style of column names from two language names, in the order partNames uses:
// "English" and "German" give English_Prefix, English_Main, English_Suffix, English_Kommentar,
// then German_Prefix and so on.
QStringList namesFrom(const QString& p1, const QString& p2) {
    QStringList out;
    for (const QString& p : {p1, p2})
        for (const char* part : {"Prefix", "Main", "Suffix", "Kommentar"})
            out << p + "_" + part;
    return out;
}

// Gathers the handler's eight part-name fields in the same order as kCurrentNames and namesFrom,
// so a whole list can be compared at once.
QStringList partNames(const CDBHandler& h) {
    return {h.lang1_prefix, h.lang1_main, h.lang1_suffix, h.lang1_comment,
            h.lang2_prefix, h.lang2_main, h.lang2_suffix, h.lang2_comment};
}

// Sentinel names: rows where GetLanguages fails expect these to survive, which shows that a failed
// parse leaves the fields untouched.
const QStringList kUnchanged = {"u1", "u2", "u3", "u4", "u5", "u6", "u7", "u8"};

// Each statement uses the comma operator to assign four fields, giving the handler the kUnchanged
// values.
void presetNames(CDBHandler& h) {
    h.lang1_prefix = "u1", h.lang1_main = "u2", h.lang1_suffix = "u3", h.lang1_comment = "u4";
    h.lang2_prefix = "u5", h.lang2_main = "u6", h.lang2_suffix = "u7", h.lang2_comment = "u8";
}

using OptText = std::optional<QString>;

} // namespace

// Registers the optional text with Qt's metatype system so QTest::addColumn and QFETCH accept it.
Q_DECLARE_METATYPE(OptText)

class TestHandler : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    // Incremented for each new file, so no two calls within a run share a path. The files
    // disappear with the temporary directory.
    int counter = 0;

    // Pre-increment, so the first path ends in h1.lxb.
    QString newPath() { return dir.filePath(QString("h%1.lxb").arg(++counter)); }

    // A file of the current format whose properties are then set as given (nullopt: removed).
    QString fileWith(const OptText& languages, const OptText& version) {
        const QString p = newPath();
        Fixtures::createCurrent(p);
        Fixtures::setProperty(p, "Languages", languages, 10);
        Fixtures::setProperty(p, "DBVersion", version, 3);
        return p;
    }

private slots:
    // Each row gives the two properties written to the file, then the expected lang1, lang2, eight
    // part names and return value of GetLanguages.
    void getLanguages_data() {
        QTest::addColumn<OptText>("languages");
        QTest::addColumn<OptText>("version");
        QTest::addColumn<QString>("lang1");
        QTest::addColumn<QString>("lang2");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("result");
        const QStringList english = namesFrom("English", "German");
        // The documented examples.
        QTest::newRow("plain") << OptText("Lang1=English@Lang2=German") << OptText("3") << "English"
                               << "German" << kCurrentNames << true;
        // Version 1 takes its column names from the language names instead of the fixed current
        // ones.
        QTest::newRow("version 1") << OptText("Lang1=English@Lang2=German") << OptText("1") << "English"
                                   << "German" << english << true;
        // Blanks around a name are dropped and a trailing @ is ignored.
        QTest::newRow("blanks, final @")
            << OptText("Lang1= English @Lang2=German@") << OptText("3") << "English"
            << "German" << kCurrentNames << true;
        // With only one name given, it lands in lang2 and lang1 stays empty.
        QTest::newRow("one name") << OptText("Lang1=English") << OptText("3") << ""
                                  << "English" << kCurrentNames << true;
        // The first @ does not end the first name: "A@B" stays whole up to the @ that comes before
        // "Lang2=".
        QTest::newRow("second @ before second =") << OptText("Lang1=A@B@Lang2=C") << OptText("3") << "A@B"
                                                  << "C" << kCurrentNames << true;
        // More than two = signs make the parse fail. The part names keep their presets, and lang1
        // and lang2 stay empty.
        QTest::newRow("third =") << OptText("a=b=c=d@") << OptText("3") << ""
                                 << "" << kUnchanged << false;
        QTest::newRow("third =, no version") << OptText("a=b=c=d@") << OptText() << ""
                                             << "" << kUnchanged << false;
        // Text without any = fails, whatever the version.
        QTest::newRow("no =") << OptText("English") << OptText("3") << ""
                              << "" << kUnchanged << false;
        QTest::newRow("no =, version 1") << OptText("English") << OptText("1") << ""
                                         << "" << kUnchanged << false;
        // Files without names, and without a version.
        const QStringList spanisch = namesFrom("Spanisch", "Deutsch");
        // A missing or empty Languages property falls back to Spanisch and Deutsch. The column
        // names are then built from those names, even for version 3.
        QTest::newRow("no Languages") << OptText() << OptText("3") << "Spanisch"
                                      << "Deutsch" << spanisch << true;
        QTest::newRow("empty Languages") << OptText("") << OptText("2") << "Spanisch"
                                         << "Deutsch" << spanisch << true;
        QTest::newRow("no properties") << OptText() << OptText() << "Spanisch"
                                       << "Deutsch" << spanisch << true;
        // Without DBVersion the names behave as in version 1.
        QTest::newRow("no DBVersion") << OptText("Lang1=English@Lang2=German") << OptText() << "English"
                                      << "German" << english << true;
        // Version 2 uses the fixed current names, as version 3 does.
        QTest::newRow("version 2") << OptText("Lang1=English@Lang2=German") << OptText("2") << "English"
                                   << "German" << kCurrentNames << true;
    }
    // The presets are applied before the call so each row can tell which fields GetLanguages
    // changed.
    void getLanguages() {
        QFETCH(OptText, languages);
        QFETCH(OptText, version);
        QFETCH(QString, lang1);
        QFETCH(QString, lang2);
        QFETCH(QStringList, names);
        QFETCH(bool, result);
        ScriptedHost h;
        CDBHandler handler;
        handler.dbKopieren = Database::open(fileWith(languages, version));
        presetNames(handler);
        QCOMPARE(handler.GetLanguages(), result);
        QCOMPARE(handler.lang1, lang1);
        QCOMPARE(handler.lang2, lang2);
        QCOMPARE(partNames(handler), names);
        LXB_VERIFY_HOST(h); // a malformed text is no error
    }

    // -99 is the result whenever no version can be read. Only text that fails to convert shows an
    // error box; a missing property is silent.
    void getDBVersion_data() {
        QTest::addColumn<OptText>("version");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("reported");
        QTest::newRow("3") << OptText("3") << 3 << false;
        QTest::newRow("2") << OptText("2") << 2 << false;
        QTest::newRow("1") << OptText("1") << 1 << false;
        QTest::newRow("missing") << OptText() << -99 << false;
        QTest::newRow("not a number") << OptText("three") << -99 << true;
        // 70000 does not fit in 16 bits, so it counts as unreadable rather than being truncated.
        QTest::newRow("beyond 16 bits") << OptText("70000") << -99 << true;
    }
    void getDBVersion() {
        QFETCH(OptText, version);
        QFETCH(int, result);
        QFETCH(bool, reported);
        ScriptedHost h;
        // One Ok is queued only for the rows that expect an error box.
        if (reported)
            h.messageAnswers = {MsgAnswer::Ok};
        CDBHandler handler;
        handler.dbKopieren = Database::open(fileWith("Lang1=English@Lang2=German", version));
        QCOMPARE(handler.GetDBVersion(), result);
        LXB_VERIFY_HOST(h);
        if (reported)
            QCOMPARE(h.messages[0].text, dbtest::errorBox(DbErrors::LetzterFehler()));
    }

    void openAndCloseRecordsets() {
        ScriptedHost h;
        const QString p = newPath();
        const QList<qint64> ids =
            Fixtures::createCurrent(p, "English", "German", {FixtureEntry{}, FixtureEntry{}});
        CDBHandler handler;
        handler.dbKopieren = Database::open(p);
        QVERIFY(handler.OpenAllRecordsets());
        // Each recordset the handler owns, paired with the table it must be open on. Three of them
        // share Vokabular.
        const QList<QPair<Recordset*, QString>> expected = {
            {handler.rsKopieren.get(), "Vokabular"},
            {handler.rsVokabular.get(), "Vokabular"},
            {handler.rsSuche.get(), "Vokabular"},
            {handler.rsVerweise.get(), "Referenzen"},
            {handler.rsGrammatikalischeAttribute.get(), "GrammatikalischeAttribute"},
            {handler.rsGrammatikalischeAttribute_Zwischen.get(), "GrammatikalischeAttribute_Zwischen"},
            {handler.rsFunktionaleAttribute.get(), "FunktionaleAttribute"},
            {handler.rsFunktionaleAttribute_Zwischen.get(), "FunktionaleAttribute_Zwischen"},
            {handler.rsBereiche.get(), "Bereiche"},
            {handler.rsBereiche_Zwischen.get(), "Bereiche_Zwischen"},
            {handler.rsSynonyme.get(), "Synonyme"},
        };
        for (const auto& [rs, table] : expected) {
            QVERIFY2(rs && rs->isOpen(), qPrintable(table));
            QCOMPARE(rs->tableName(), table);
        }
        // Three independent cursors over the entries.
        handler.rsKopieren->MoveFirst();
        // Moving rsSuche to the last entry while rsKopieren stays on the first shows that the two
        // cursors do not share a position. Column 0 holds the entry id returned by Fixtures.
        handler.rsSuche->MoveLast();
        QCOMPARE(handler.rsKopieren->value(0).toLongLong(), ids[0]);
        QCOMPARE(handler.rsSuche->value(0).toLongLong(), ids[1]);
        // RecordCount covers both entries, not only the row the cursor has reached.
        QCOMPARE(handler.rsKopieren->RecordCount(), 2);

        handler.CloseAllDBObjects();
        // CloseAllDBObjects closes the database as well as the recordsets.
        QVERIFY(!handler.dbKopieren->isOpen());
        // Open again on the next file.
        handler.dbKopieren = Database::open(p);
        // The handler's recordsets can be opened again on a freshly opened database after a close.
        QVERIFY(handler.OpenAllRecordsets());
        QCOMPARE(handler.rsVokabular->RecordCount(), 2);
        handler.CloseAllDBObjects();
        handler.CloseAllDBObjects(); // closing twice is harmless
        LXB_VERIFY_HOST(h);
    }

    // Version 1 files get names built from the language names, or from the Spanisch/Deutsch
    // fallback when they have none. Version 2 files get the fixed current names.
    void olderFilesAsTheHandlerSeesThem_data() {
        QTest::addColumn<int>("version");
        QTest::addColumn<OptText>("languages");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("version 1, named")
            << 1 << OptText("Lang1=Spanisch@Lang2=Deutsch") << namesFrom("Spanisch", "Deutsch");
        QTest::newRow("version 1, unnamed") << 1 << OptText() << namesFrom("Spanisch", "Deutsch");
        QTest::newRow("version 2") << 2 << OptText("Lang1=Spanish@Lang2=German") << kCurrentNames;
    }
    // Builds an older file holding one filled entry and one default entry. It then reads the first
    // entry through the column names the handler derived, so those names must match the real
    // columns.
    void olderFilesAsTheHandlerSeesThem() {
        QFETCH(int, version);
        QFETCH(OptText, languages);
        QFETCH(QStringList, names);
        ScriptedHost h;
        const QString p = newPath();
        OldFixtureEntry e;
        e.main1 = "casa";
        e.main2 = "Haus";
        e.eingabedatum = "24.12.99";
        e.bereich = "noun@verb@";
        e.score = QVariant(); // NULL
        Fixtures::createOld(p, OldFormat{version, languages, {}, {}}, {e, OldFixtureEntry{}});
        CDBHandler handler;
        handler.dbKopieren = Database::open(p);
        QCOMPARE(handler.GetDBVersion(), version);
        QVERIFY(handler.GetLanguages());
        QCOMPARE(partNames(handler), names);
        // A recordset opened straight on the database, independent of OpenAllRecordsets.
        auto rs = handler.dbKopieren->openRecordset("SELECT * FROM Vokabular");
        QCOMPARE(rs->RecordCount(), 2);
        rs->MoveFirst();
        QCOMPARE(rs->text(handler.lang1_main), QString("casa"));
        QCOMPARE(rs->text(handler.lang2_main), QString("Haus"));
        QCOMPARE(rs->text("Eingabedatum"), QString("24.12.99"));
        QCOMPARE(rs->text("Bereich"), QString("noun@verb@"));
        QVERIFY(rs->isNull("Score"));
        // Older files have no Zusatzinfo column, and Vokabular is their only table.
        QVERIFY(!rs->hasField("Zusatzinfo"));
        QCOMPARE(handler.dbKopieren->tableNames(), QStringList({"Vokabular"}));
        LXB_VERIFY_HOST(h);
    }

    void openOnAFileOfAnotherLayoutFailsOnce() {
        // An older file has only Vokabular: the fourth recordset fails, once, and closing after it
        // reports nothing more.
        ScriptedHost h;
        // Exactly one answer is queued, for the one box the failure produces.
        h.messageAnswers = {MsgAnswer::Ok};
        const QString p = newPath();
        Fixtures::createOld(p, OldFormat{}, {OldFixtureEntry{}});
        CDBHandler handler;
        handler.dbKopieren = Database::open(p);
        QVERIFY(!handler.OpenAllRecordsets());
        // The first three recordsets all use Vokabular and open. Opening stops at Referenzen, so
        // it and every later recordset stay null.
        QVERIFY(handler.rsSuche && handler.rsSuche->isOpen());
        QVERIFY(!handler.rsVerweise);
        QVERIFY(!handler.rsSynonyme);
        QCOMPARE(h.messages.size(), 1);
        QVERIFY2(h.messages[0].text.contains("Referenzen"), qPrintable(h.messages[0].text));
        handler.CloseAllDBObjects();
        // CloseAllDBObjects adds no second message after the partial open.
        QCOMPARE(h.messages.size(), 1);
        QVERIFY(!handler.dbKopieren->isOpen());
        LXB_VERIFY_HOST(h);
    }

    void operationsWithoutADatabaseReport() {
        ScriptedHost h;
        // One answer is queued for each of the four calls that report. CloseAllDBObjects must not
        // report.
        h.messageAnswers = {MsgAnswer::Ok, MsgAnswer::Ok, MsgAnswer::Ok, MsgAnswer::Ok};
        CDBHandler handler;
        QVERIFY(!handler.OpenAllRecordsets());
        QCOMPARE(handler.GetDBVersion(), -99);
        QVERIFY(!handler.GetLanguages());
        QVERIFY(!handler.BereinigeDB());
        handler.CloseAllDBObjects(); // nothing was open: nothing to report
        QCOMPARE(h.messages.size(), 4);
        for (const auto& m : h.messages)
            QCOMPARE(m.text, dbtest::errorBox(EngineError::objectClosed().description));
        LXB_VERIFY_HOST(h);
    }

    // What the program does with a file it is asked to open: open it, read its version and names,
    // open the recordsets and clean it up. Each bad file gives a clear message at the first step
    // that meets it, and stays as it was.
    void badFiles_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("openError");   // 0: the file opens
        QTest::addColumn<int>("messages");    // messages of the later steps
        QTest::addColumn<QString>("mention"); // a text the first message holds
        // A missing file fails with FileNotFound; empty, text and damaged files fail with
        // NotADatabase.
        QTest::newRow("missing") << "missing" << int(EngineError::FileNotFound) << 0 << "";
        QTest::newRow("0 bytes") << "empty" << int(EngineError::NotADatabase) << 0 << "";
        QTest::newRow("text") << "text" << int(EngineError::NotADatabase) << 0 << "";
        QTest::newRow("damaged") << "damaged" << int(EngineError::NotADatabase) << 0 << "";
        // A SQLite file of another layout opens, but three later steps each report, and the first
        // message names Vokabular.
        QTest::newRow("other schema") << "foreign" << 0 << 3 << "Vokabular";
        // The file is opened read-only, every step succeeds, and no message is shown.
        QTest::newRow("read-only") << "readonly" << 0 << 0 << "";
    }
    void badFiles() {
        QFETCH(QString, kind);
        QFETCH(int, openError);
        QFETCH(int, messages);
        QFETCH(QString, mention);
        const QString p = newPath();
        if (kind == "empty")
            Fixtures::createEmptyFile(p);
        else if (kind == "text")
            Fixtures::createTextFile(p);
        else if (kind == "damaged")
            Fixtures::createDamaged(p);
        else if (kind == "foreign")
            Fixtures::createForeignSqlite(p);
        else if (kind == "readonly") {
            // The entry has a Bereich and a synonym, so the file also holds rows in the linked
            // tables.
            FixtureEntry e;
            e.bereiche = {"noun"};
            e.synonyme = {FixtureSynonym{1, "", "syn", "", ""}};
            Fixtures::createCurrent(p, "English", "German", {e});
        }
        // The bytes are taken before opening, so a change by any step, including the cleanup, is
        // caught.
        const QByteArray before = Fixtures::fileBytes(p);

        ScriptedHost h;
        for (int i = 0; i < messages; ++i)
            h.messageAnswers.push_back(MsgAnswer::Ok);
        CDBHandler handler;
        try {
            // The second argument asks for read-only access, and only the readonly row asks for
            // it.
            handler.dbKopieren = Database::open(p, kind == "readonly");
            // Reaching this line means the open succeeded, so the row must expect no open error.
            QCOMPARE(openError, 0);
        } catch (const LxbError& e) {
            // The error must carry the row's number and a description naming the file. The file
            // must also be left exactly as it was, still absent in the missing case.
            QCOMPARE(e.number, openError);
            QVERIFY(!e.description.isEmpty());
            QVERIFY2(e.description.contains(QFileInfo(p).fileName()), qPrintable(e.description));
            QCOMPARE(QFileInfo::exists(p), kind != "missing");
            QCOMPARE(Fixtures::fileBytes(p), before);
            // Returning here skips the later steps, which need an open database.
            return;
        }
        const int version = handler.GetDBVersion();
        const bool names = handler.GetLanguages();
        const bool opened = handler.OpenAllRecordsets();
        // BereinigeDB runs only when the recordsets opened.
        if (opened)
            QVERIFY(handler.BereinigeDB());
        handler.CloseAllDBObjects();
        QCOMPARE(h.messages.size(), messages);
        if (messages) {
            // When messages are expected, each step must have failed, not only the first one.
            QVERIFY(version < 0);
            QVERIFY(!names);
            QVERIFY(!opened);
            QVERIFY2(h.messages[0].text.contains(mention), qPrintable(h.messages[0].text));
        } else {
            // Fixtures::createCurrent writes version 3.
            QCOMPARE(version, 3);
            QVERIFY(names);
            QVERIFY(opened);
        }
        // Even after the cleanup, the file's bytes must be unchanged.
        QCOMPARE(Fixtures::fileBytes(p), before);
        LXB_VERIFY_HOST(h);
    }
};
// Registers the test class with the shared test main.
LXB_REGISTER_TEST(TestHandler);
#include "tst_handler.moc"
