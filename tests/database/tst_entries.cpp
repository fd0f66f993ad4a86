/*
 * Tests the handler's upkeep of dictionary entries: splitting semicolon lists, writing multi-value
 * texts (areas, grammatical and functional attributes) with their link tables, deleting an entry's
 * relational rows, removing orphans, and storing or deleting synonyms. Each test builds a fresh
 * fixture file in a temporary directory, opens a handler on it and positions its recordsets. It
 * then calls one handler method and checks the tables with SQL through the helpers in the
 * anonymous namespace. A ScriptedHost records message boxes: tests that expect an error give it
 * one Ok answer and check for exactly one message, and every test ends with LXB_VERIFY_HOST on
 * that host.
 */
#include "DbTestSupport.h"
#include "ScriptedHost.h"
#include "TestMain.h"
#include "database/ArrayListe.h"
#include "database/DbErrors.h"
#include "fixtures/Fixtures.h"
#include "platform/db/EngineErrors.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// One of the three kinds of multi-value links.
struct KindInfo {
    // Table and column names for one kind: the text table, its key column, its text column and the
    // link table whose rows hold the entry in IDV and the text key in ID. size is the longest item
    // the tests expect to be accepted: an item of size characters is written, one of size + 1 is
    // refused.
    QString texts, key, text, links;
    int size;
};

// Any kind other than "areas" or "grammatical" falls through to the functional attributes, so a
// misspelt kind quietly tests that table.
KindInfo kindInfo(const QString& kind) {
    if (kind == "areas")
        return {"Bereiche", "ID", "Bereich_Text", "Bereiche_Zwischen", 50};
    if (kind == "grammatical")
        return {"GrammatikalischeAttribute", "IDA", "Attribut_Text", "GrammatikalischeAttribute_Zwischen",
                200};
    return {"FunktionaleAttribute", "IDA", "Attribut_Text", "FunktionaleAttribute_Zwischen", 200};
}

// Borrowed pointers into the handler's recordsets; they are valid only while that handler is open.
struct KindRecordsets {
    Recordset* texts = nullptr;
    Recordset* links = nullptr;
};

// Same fallback as kindInfo: an unknown kind yields the functional attribute recordsets.
KindRecordsets recordsetsOf(CDBHandler& h, const QString& kind) {
    if (kind == "areas")
        return {h.rsBereiche.get(), h.rsBereiche_Zwischen.get()};
    if (kind == "grammatical")
        return {h.rsGrammatikalischeAttribute.get(), h.rsGrammatikalischeAttribute_Zwischen.get()};
    return {h.rsFunktionaleAttribute.get(), h.rsFunktionaleAttribute_Zwischen.get()};
}

// Texts linked to an entry, in link order.
QStringList linkedTexts(Database& db, const KindInfo& k, qint64 entry) {
    // For areas this builds "SELECT t.Bereich_Text FROM Bereiche_Zwischen z JOIN Bereiche t ON
    // t.ID = z.ID WHERE z.IDV = ? ORDER BY z.rowid", so the order is that of the link rows'
    // rowids, not of the texts.
    return dbtest::column(
        db,
        QStringLiteral("SELECT t.%1 FROM %2 z JOIN %3 t ON t.%4 = z.ID WHERE z.IDV = ? ORDER BY z.rowid")
            .arg(k.text, k.links, k.texts, k.key),
        {entry});
}

// Ordered by key, so texts added later appear after those already stored, as the expected lists in
// the tests assume.
QStringList allTexts(Database& db, const KindInfo& k) {
    return dbtest::column(db, QStringLiteral("SELECT %1 FROM %2 ORDER BY %3").arg(k.text, k.texts, k.key));
}

// Reads the first value of the query as an int; a null result compares as 0.
int count(Database& db, const QString& sql, const QVariantList& values = {}) {
    return db.scalar(sql, values).toInt();
}

// Every fixture entry gets the same main word; only the list picked by kind receives the items,
// with the same fallback to functional attributes as kindInfo.
FixtureEntry entryWith(const QString& kind, const QStringList& items) {
    FixtureEntry e;
    e.lang1Main = "word";
    (kind == "areas" ? e.bereiche : kind == "grammatical" ? e.grammatikalisch : e.funktional) = items;
    return e;
}

} // namespace

// Each test creates its own file through newPath, so no test sees another's writes; the directory
// and its files go away with the test object.
class TestEntryMaintenance : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    // Grows by one per file, giving e1.lxb, e2.lxb and so on within one run.
    int counter = 0;

    QString newPath() { return dir.filePath(QString("e%1.lxb").arg(++counter)); }

private slots:
    // Only text followed by ';' counts as an item, and spaces around an item are trimmed while a
    // tab is kept. Example: "x;y" gives only "x", "a;;b;" keeps the empty middle item, and "  a b
    // ;" gives "a b".
    void arrayListeItems_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("editor form") << "a;b;" << QStringList({"a", "b"});
        QTest::newRow("search form") << "a; b;" << QStringList({"a", "b"});
        QTest::newRow("after the last ;") << "x;y" << QStringList({"x"});
        QTest::newRow("empty") << "" << QStringList();
        QTest::newRow("no ;") << "noun" << QStringList();
        QTest::newRow("blanks") << "  a b  ;" << QStringList({"a b"});
        QTest::newRow("tab stays") << "\ta;" << QStringList({"\ta"});
        QTest::newRow("empty item") << "a;;b;" << QStringList({"a", "", "b"});
    }
    void arrayListeItems() {
        QFETCH(QString, text);
        QFETCH(QStringList, items);
        QCOMPARE(ArrayListe::items(text), items);
    }

    // SchreibeArrayToDB for each kind, with and without the look-up map of a command, and in the
    // savepoint of a caller that rolls it back when the links fail (as Apply's rows do).
    void schreibeArrayToDB_data() {
        // Each kind is tried with and without ArrayLookupScope and with and without a caller's
        // savepoint; rows with a caller's savepoint skip the later cases, leaving 3 kinds × 2 × 2
        // combinations.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("scoped");
        QTest::addColumn<bool>("callers");
        QTest::addColumn<QStringList>("stored"); // texts in the table before (in key order)
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("linked"); // texts linked afterwards
        QTest::addColumn<QStringList>("texts");  // the table afterwards
        for (const QString kind : {"areas", "grammatical", "functional"}) {
            // 50 for areas and 200 for both attribute kinds; used for the boundary rows "too long"
            // and "longest".
            const int n = kindInfo(kind).size;
            for (const bool scoped : {false, true}) {
                for (const bool callers : {false, true}) {
                    // Row names join kind, mode and case, e.g. "areas map caller's savepoint new
                    // text"; the returned row already holds kind, scoped and callers, and the
                    // caller appends stored, input, ok, linked and texts.
                    auto row = [&](const char* name) -> QTestData& {
                        return QTest::newRow(qPrintable(QString("%1 %2%3 %4")
                                                            .arg(kind, scoped ? "map" : "sql",
                                                                 callers ? " caller's savepoint" : "", name)))
                               << kind << scoped << callers;
                    };
                    // The entry links "old" beforehand.
                    row("new text") << QStringList{"old"} << "noun;" << true << QStringList{"noun"}
                                    << QStringList{"old", "noun"};
                    // "A" links the "a" added earlier in the same write, so the entry gets two
                    // links but the table only one new text.
                    row("twice, two cases") << QStringList{"old"} << "a;A;" << true << QStringList{"a", "a"}
                                            << QStringList{"old", "a"};
                    // Refused items: the entry keeps what it had, no text is left behind.
                    row("too long") << QStringList{"old"} << "new;" + dbtest::repeat(n + 1) + ";" << false
                                    << QStringList{"old"} << QStringList{"old"};
                    // An empty item fails the whole write: even "new", which comes before it, is
                    // neither linked nor stored.
                    row("empty item")
                        << QStringList{"old"} << "new;;" << false << QStringList{"old"} << QStringList{"old"};
                    // With a caller's savepoint only the four cases above run.
                    if (callers)
                        continue;
                    // The look-up ignores case: "Noun" links the stored "noun" and adds no text,
                    // and the link to "old" is replaced.
                    row("other case") << QStringList{"old", "noun"} << "Noun;" << true << QStringList{"noun"}
                                      << QStringList{"old", "noun"};
                    // With several stored case variants, the one with the lowest key, "Verb", is
                    // the one linked.
                    row("first of case variants")
                        << QStringList{"old", "Verb", "verb"} << "VERB;" << true << QStringList{"Verb"}
                        << QStringList{"old", "Verb", "verb"};
                    // Brackets are not a pattern: "[Latin]" matches neither "Latin" nor "L" and is
                    // stored as a new text.
                    row("bracket is literal")
                        << QStringList{"old", "Latin", "L"} << "[Latin];" << true << QStringList{"[Latin]"}
                        << QStringList{"old", "Latin", "L", "[Latin]"};
                    row("bracket stored") << QStringList{"old", "[latin]"} << "[Latin];" << true
                                          << QStringList{"[latin]"} << QStringList{"old", "[latin]"};
                    // "#1" does not match the stored "1", so it is added.
                    row("hash is literal") << QStringList{"old", "1"} << "#1;" << true << QStringList{"#1"}
                                           << QStringList{"old", "1", "#1"};
                    row("hash stored") << QStringList{"old", "#1"} << "#1;" << true << QStringList{"#1"}
                                       << QStringList{"old", "#1"};
                    // "*" and "?" match no stored text such as "a"; both are added as written.
                    row("star and question mark")
                        << QStringList{"old", "a"} << "*;?;" << true << QStringList{"*", "?"}
                        << QStringList{"old", "a", "*", "?"};
                    // "%" and "_" are not LIKE wildcards here: neither matches "ab", so both are
                    // added.
                    row("percent and underscore")
                        << QStringList{"old", "ab"} << "a%;a_;" << true << QStringList{"a%", "a_"}
                        << QStringList{"old", "ab", "a%", "a_"};
                    // "IT'S" finds "it's" regardless of case; the leading space before the
                    // double-quoted item is trimmed and the quotes are stored as part of the text.
                    row("quotes") << QStringList{"old", "it's"} << "IT'S; say \"hi\";" << true
                                  << QStringList{"it's", "say \"hi\""}
                                  << QStringList{"old", "it's", "say \"hi\""};
                    // Trimmed items link the stored "a" and "b"; "old" loses its link but stays in
                    // the table, since a write never deletes texts.
                    row("relinks trimmed items") << QStringList{"old", "a", "b"} << "a; b;" << true
                                                 << QStringList{"a", "b"} << QStringList{"old", "a", "b"};
                    // "y" has no closing ';', so only "x" is written.
                    row("text after last ;")
                        << QStringList{"old"} << "x;y" << true << QStringList{"x"} << QStringList{"old", "x"};
                    // An empty input succeeds and removes every link of the entry while the texts
                    // stay.
                    row("empty text")
                        << QStringList{"old"} << "" << true << QStringList{} << QStringList{"old"};
                    // "STRASSE" does not match "Straße", so it is a new text, as is "ÄRGER";
                    // "straße" matches "Straße". New texts are appended in item order.
                    row("unicode case")
                        << QStringList{"old", QString::fromUtf8("Straße")}
                        << QString::fromUtf8("STRASSE;ÄRGER;straße;") << true
                        << QStringList{"STRASSE", QString::fromUtf8("ÄRGER"), QString::fromUtf8("Straße")}
                        << QStringList{"old", QString::fromUtf8("Straße"), "STRASSE",
                                       QString::fromUtf8("ÄRGER")};
                    // Exactly size characters is accepted, one more is refused in "too long".
                    row("longest") << QStringList{"old"} << dbtest::repeat(n) + ";" << true
                                   << QStringList{dbtest::repeat(n)} << QStringList{"old", dbtest::repeat(n)};
                }
            }
        }
    }
    void schreibeArrayToDB() {
        QFETCH(QString, kind);
        QFETCH(bool, scoped);
        QFETCH(bool, callers);
        QFETCH(QStringList, stored);
        QFETCH(QString, input);
        QFETCH(bool, ok);
        QFETCH(QStringList, linked);
        QFETCH(QStringList, texts);
        const KindInfo k = kindInfo(kind);
        const QString p = newPath();
        // "old" is linked to the entry; the other stored texts are linked to a second entry.
        QStringList others = stored.mid(1);
        const QList<qint64> ids = Fixtures::createCurrent(
            p, "English", "German", {entryWith(kind, {"old"}), entryWith(kind, others)});
        ScriptedHost h;
        // A refused write shows one error box, answered with Ok.
        if (!ok)
            h.messageAnswers = {MsgAnswer::Ok};
        auto handler = dbtest::openHandler(p);
        QVERIFY(handler);
        // All checks query the handler's own database, so they see what the handler wrote.
        Database& db = *handler->dbKopieren;
        // Guards the precondition that the fixture stored its texts in the expected key order.
        QCOMPARE(allTexts(db, k), stored);

        // When scoped, the scope spans both writes and is ended before the checks.
        std::optional<CDBHandler::ArrayLookupScope> scope;
        if (scoped)
            scope.emplace(*handler);
        // SchreibeArrayToDB takes the entry from the current row of rsVokabular, so it is
        // positioned on the first entry.
        handler->rsVokabular->FindFirst("ID = ?", {ids[0]});
        QVERIFY(!handler->rsVokabular->NoMatch());
        const KindRecordsets rs = recordsetsOf(*handler, kind);
        // With a caller's savepoint, a false result is turned into a throw so tryRow rolls the row
        // back, and the write counts as successful only if the call returned true and tryRow
        // reported nothing. The single message expected later means the rethrown kSilentError must
        // not show a second box.
        const auto write = [&] {
            if (!callers)
                return handler->SchreibeArrayToDB(input, *rs.texts, *rs.links, *handler->rsVokabular);
            bool result = true;
            const std::optional<LxbError> failed = db.tryRow([&] {
                result = handler->SchreibeArrayToDB(input, *rs.texts, *rs.links, *handler->rsVokabular,
                                                    CDBHandler::LinkWrite::InCallersSavepoint);
                if (!result)
                    throw LxbError(kSilentError, DbErrors::LetzterFehler());
            });
            return result && !failed;
        };
        QCOMPARE(write(), ok);
        // Writing the same text again changes nothing more.
        if (ok)
            QVERIFY(write());
        scope.reset();

        QCOMPARE(linkedTexts(db, k, ids[0]), linked);
        QCOMPARE(allTexts(db, k), texts);
        QCOMPARE(linkedTexts(db, k, ids[1]), others);
        if (!ok) {
            QCOMPARE(h.messages.size(), 1);
            QCOMPARE(h.messages[0].text, dbtest::errorBox(DbErrors::LetzterFehler()));
            // The stored error text names the text column, e.g. "Bereich_Text" for areas.
            QVERIFY2(DbErrors::LetzterFehler().contains(k.text), qPrintable(DbErrors::LetzterFehler()));
        }
        LXB_VERIFY_HOST(h);
    }

    // Writing a multi-value text again keeps the entry's link rows that already link its first
    // items in order, and replaces only the rest: the links are the same as when all are written
    // anew, in the same order.
    void linkRowsOfAnUnchangedStartStay_data() {
        // kept is how many of the entry's first link rows keep their rowids. Example: "a;b;c;" to
        // "a;c;" keeps only the row of "a", because position 1 changes from "b" to "c"; "A;a;"
        // after "a;" keeps one, because "A" matches "a" regardless of case.
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QStringList>("linked");
        QTest::addColumn<int>("kept"); // the link rows of before that stay
        QTest::newRow("same") << "a;b;"
                              << "a; b;" << QStringList{"a", "b"} << 2;
        QTest::newRow("appended") << "a;b;"
                                  << "a;b;c;" << QStringList{"a", "b", "c"} << 2;
        QTest::newRow("last removed") << "a;b;c;"
                                      << "a;b;" << QStringList{"a", "b"} << 2;
        QTest::newRow("middle removed") << "a;b;c;"
                                        << "a;c;" << QStringList{"a", "c"} << 1;
        QTest::newRow("swapped") << "a;b;"
                                 << "b;a;" << QStringList{"b", "a"} << 0;
        QTest::newRow("other case, twice") << "a;"
                                           << "A;a;" << QStringList{"a", "a"} << 1;
        QTest::newRow("emptied") << "a;b;"
                                 << "" << QStringList{} << 0;
    }
    // Link rows for the second entry are written in between, so rows rewritten for the first entry
    // come after another entry's rows and must get fresh rowids.
    void linkRowsOfAnUnchangedStartStay() {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QStringList, linked);
        QFETCH(int, kept);
        ScriptedHost h;
        const QString p = newPath();
        const QList<qint64> ids =
            Fixtures::createCurrent(p, "English", "German", {entryWith("areas", {}), entryWith("areas", {})});
        auto handler = dbtest::openHandler(p);
        QVERIFY(handler);
        Database& db = *handler->dbKopieren;
        const KindInfo k = kindInfo("areas");
        Recordset& rs = *handler->rsVokabular;
        // Rowids of the first entry's link rows as strings, in rowid order.
        const auto rows = [&] {
            return dbtest::column(db, "SELECT rowid FROM Bereiche_Zwischen WHERE IDV = ? ORDER BY rowid",
                                  {ids[0]});
        };
        rs.FindFirst("ID = ?", {ids[0]});
        QVERIFY(handler->SchreibeArrayToDB(before, *handler->rsBereiche, *handler->rsBereiche_Zwischen, rs));
        // Another entry's rows come after, as in a real file.
        rs.FindFirst("ID = ?", {ids[1]});
        QVERIFY(handler->SchreibeArrayToDB("b;", *handler->rsBereiche, *handler->rsBereiche_Zwischen, rs));
        const QStringList rowsBefore = rows();
        rs.FindFirst("ID = ?", {ids[0]});
        QVERIFY(handler->SchreibeArrayToDB(after, *handler->rsBereiche, *handler->rsBereiche_Zwischen, rs));
        QCOMPARE(linkedTexts(db, k, ids[0]), linked);
        const QStringList rowsAfter = rows();
        // The unchanged start keeps its rowids and every later row is new: none may reuse a rowid
        // the entry had before.
        QCOMPARE(rowsAfter.mid(0, kept), rowsBefore.mid(0, kept));
        for (const QString& row : rowsAfter.mid(kept))
            QVERIFY2(!rowsBefore.contains(row), qPrintable(row));
        // Rewriting the first entry must not touch the second entry's link to "b".
        QCOMPARE(linkedTexts(db, k, ids[1]), QStringList{"b"});
        LXB_VERIFY_HOST(h);
    }

    // While a row is being added, column 0 already holds its reserved ID, and links written then
    // must belong to the row saved by Update.
    void linksOfANewRowAttachToItsReservedID() {
        ScriptedHost h;
        h.messageAnswers = {MsgAnswer::Ok};
        const QString p = newPath();
        Fixtures::createCurrent(p, "English", "German", {entryWith("areas", {"noun"})});
        auto handler = dbtest::openHandler(p);
        QVERIFY(handler);
        Database& db = *handler->dbKopieren;
        const KindInfo k = kindInfo("areas");
        Recordset& rs = *handler->rsVokabular;

        // A new row: links written while it is being added belong to it after the update.
        rs.AddNew();
        rs.setField("Lang1_Main", "new");
        const qint64 added = rs.value(0).toLongLong();
        QVERIFY(handler->SchreibeArrayToDB("noun;verb;", *handler->rsBereiche, *handler->rsBereiche_Zwischen,
                                           rs));
        rs.Update();
        QCOMPARE(linkedTexts(db, k, added), QStringList({"noun", "verb"}));

        // A new row whose update fails: its links never attach to a later entry and the clean-up
        // removes them.
        rs.AddNew();
        // A 51-character Quelle makes Update throw, as the check below requires.
        rs.setField("Quelle", dbtest::repeat(51));
        const qint64 failed = rs.value(0).toLongLong();
        QVERIFY(
            handler->SchreibeArrayToDB("ghost;", *handler->rsBereiche, *handler->rsBereiche_Zwischen, rs));
        QVERIFY_THROWS_EXCEPTION(LxbError, rs.Update());
        // Cancelling drops the failed row so the next AddNew starts fresh.
        rs.CancelUpdate();
        rs.AddNew();
        rs.setField("Lang1_Main", "later");
        const qint64 later = rs.value(0).toLongLong();
        rs.Update();
        // The later row must get another ID than the failed one; otherwise the links written for
        // the failed row would appear on it.
        QVERIFY(later != failed);
        QCOMPARE(linkedTexts(db, k, later), QStringList());
        // BereinigeDB removes the failed row's links and the "ghost" text only they used, leaving
        // "noun" and "verb".
        QVERIFY(handler->BereinigeDB());
        QCOMPARE(linkedTexts(db, k, failed), QStringList());
        QCOMPARE(allTexts(db, k), QStringList({"noun", "verb"}));

        // An update refused after its links were written keeps the links of a changed entry as they
        // were written; nothing else is touched.
        QCOMPARE(count(db, "SELECT count(*) FROM Vokabular"), 3);
        h.messageAnswers.clear();
        LXB_VERIFY_HOST(h);
    }

    // The refused write would leave "fresh" in the map without a row, and the rollback removes
    // "other"; the later writes must store both anew and end with exactly two texts.
    void lookupMapFollowsRollbacks() {
        // Texts added and then rolled back, by a failed write or by the caller's transaction, are
        // never linked from the command's map.
        ScriptedHost h;
        // One Ok answer for the box of the refused write, whose 51-character item is one over the
        // areas size.
        h.messageAnswers = {MsgAnswer::Ok};
        const QString p = newPath();
        const QList<qint64> ids = Fixtures::createCurrent(p, "English", "German", {entryWith("areas", {})});
        auto handler = dbtest::openHandler(p);
        QVERIFY(handler);
        Database& db = *handler->dbKopieren;
        const KindInfo k = kindInfo("areas");
        // The scope lasts for the whole test, so every write uses the same map.
        CDBHandler::ArrayLookupScope scope(*handler);
        Recordset& rs = *handler->rsVokabular;
        rs.FindFirst("ID = ?", {ids[0]});
        QVERIFY(!handler->SchreibeArrayToDB("fresh;" + dbtest::repeat(51) + ";", *handler->rsBereiche,
                                            *handler->rsBereiche_Zwischen, rs));
        QVERIFY(
            handler->SchreibeArrayToDB("fresh;", *handler->rsBereiche, *handler->rsBereiche_Zwischen, rs));
        QCOMPARE(linkedTexts(db, k, ids[0]), QStringList({"fresh"}));
        {
            // The write inside this transaction succeeds and is then rolled back explicitly.
            Transaction t(db);
            QVERIFY(handler->SchreibeArrayToDB("other;", *handler->rsBereiche, *handler->rsBereiche_Zwischen,
                                               rs));
            t.rollback();
        }
        QVERIFY(handler->SchreibeArrayToDB("fresh;other;", *handler->rsBereiche,
                                           *handler->rsBereiche_Zwischen, rs));
        QCOMPARE(linkedTexts(db, k, ids[0]), QStringList({"fresh", "other"}));
        QCOMPARE(allTexts(db, k), QStringList({"fresh", "other"}));
        LXB_VERIFY_HOST(h);
    }

    // Run for one kind whose key column is ID and one whose key column is IDA.
    void lookupMapChecksTheTextOfAReusedKey_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("areas") << "areas";
        QTest::newRow("functional") << "functional";
    }

    void lookupMapChecksTheTextOfAReusedKey() {
        // A row adds "foo" and then fails, so its savepoint frees the key; "bar" gets that key
        // next. A later "foo" must get a text of its own, not the link to "bar".
        QFETCH(QString, kind);
        ScriptedHost h;
        const QString p = newPath();
        const QList<qint64> ids =
            Fixtures::createCurrent(p, "English", "German", {entryWith(kind, {}), entryWith(kind, {})});
        auto handler = dbtest::openHandler(p);
        QVERIFY(handler);
        Database& db = *handler->dbKopieren;
        const KindInfo k = kindInfo(kind);
        const KindRecordsets r = recordsetsOf(*handler, kind);
        Recordset& rs = *handler->rsVokabular;
        CDBHandler::ArrayLookupScope scope(*handler);
        rs.FindFirst("ID = ?", {ids[0]});
        // The write succeeds, then the throw makes tryRow roll back the whole row, so "foo" is
        // gone from the table but may still be in the map.
        const std::optional<LxbError> failed = db.tryRow([&] {
            QVERIFY(handler->SchreibeArrayToDB("foo;", *r.texts, *r.links, rs));
            throw LxbError(EngineError::ValidationRule, "the row's own write failed");
        });
        QVERIFY(failed);
        // The rollback left no text in the table.
        QVERIFY(allTexts(db, k).isEmpty());
        QVERIFY(handler->SchreibeArrayToDB("bar;", *r.texts, *r.links, rs));
        rs.FindFirst("ID = ?", {ids[1]});
        // "FOO" must be a new text, not the map's stale key that now belongs to "bar".
        QVERIFY(handler->SchreibeArrayToDB("FOO;bar;", *r.texts, *r.links, rs));
        QCOMPARE(linkedTexts(db, k, ids[1]), QStringList({"FOO", "bar"}));
        QCOMPARE(linkedTexts(db, k, ids[0]), QStringList({"bar"}));
        // Found again from the map once it is there.
        QVERIFY(handler->SchreibeArrayToDB("foo;", *r.texts, *r.links, rs));
        QCOMPARE(linkedTexts(db, k, ids[1]), QStringList({"FOO"}));
        QCOMPARE(allTexts(db, k), QStringList({"bar", "FOO"}));
        LXB_VERIFY_HOST(h);
    }

    // Relation targets are positions in the fixture list: a relates to b and c, b to a and c to b,
    // so only c's relation to b survives deleting a's rows.
    void deleteRelationalEntriesForID() {
        ScriptedHost h;
        const QString p = newPath();
        FixtureEntry a = entryWith("areas", {"shared", "onlyA"});
        a.grammatikalisch = {"g"};
        a.funktional = {"f"};
        a.synonyme = {FixtureSynonym{1, "", "synA", "", ""}};
        a.relationen = {FixtureRelation{1, "See also"}, FixtureRelation{2, "Opposite of"}};
        FixtureEntry b = entryWith("areas", {"shared"});
        b.relationen = {FixtureRelation{0, "See also"}};
        FixtureEntry c = entryWith("functional", {"f"});
        c.relationen = {FixtureRelation{1, "See also"}};
        const QList<qint64> ids = Fixtures::createCurrent(p, "English", "German", {a, b, c});
        auto handler = dbtest::openHandler(p);
        QVERIFY(handler);
        Database& db = *handler->dbKopieren;

        // Removes the first entry's rows from all three link tables and every relation in which it
        // is either end.
        QVERIFY(handler->DeleteRelationalEntriesForID(ids[0]));
        for (const QString links :
             {"Bereiche_Zwischen", "GrammatikalischeAttribute_Zwischen", "FunktionaleAttribute_Zwischen"})
            QCOMPARE(count(db, "SELECT count(*) FROM " + links + " WHERE IDV = ?", {ids[0]}), 0);
        // Relations go at either end; those between other entries stay.
        QCOMPARE(count(db, "SELECT count(*) FROM Referenzen WHERE von = ?1 OR nach = ?1", {ids[0]}), 0);
        QCOMPARE(dbtest::column(db, "SELECT von || '>' || nach FROM Referenzen"),
                 QStringList({QString("%1>%2").arg(ids[2]).arg(ids[1])}));
        QCOMPARE(linkedTexts(db, kindInfo("areas"), ids[1]), QStringList({"shared"}));
        QCOMPARE(linkedTexts(db, kindInfo("functional"), ids[2]), QStringList({"f"}));
        // The entry itself, its synonyms and the texts are the caller's and the clean-up's.
        QCOMPARE(count(db, "SELECT count(*) FROM Vokabular WHERE ID = ?", {ids[0]}), 1);
        // Both area texts of a stay; removing unused texts is left to BereinigeDB.
        QCOMPARE(count(db, "SELECT count(*) FROM Bereiche"), 2);

        // A single link table.
        handler->DeleteEntryForID(ids[1], *handler->rsBereiche_Zwischen);
        QCOMPARE(count(db, "SELECT count(*) FROM Bereiche_Zwischen"), 0);
        LXB_VERIFY_HOST(h);
    }

    // 2147483647 is the largest signed 32-bit integer; entries with such IDs must be found, linked
    // and have their rows deleted like small ones.
    void largeIdsAreFoundAndDeleted() {
        ScriptedHost h;
        const QString p = newPath();
        Fixtures::createCurrent(p);
        {
            // Inserted through a connection of its own that is closed at the end of this block,
            // before the handler opens the file.
            auto db = Database::open(p);
            db->exec("INSERT INTO Vokabular(ID, Lang1_Main) VALUES(40000, 'big'), (2147483647, 'max')");
        }
        auto handler = dbtest::openHandler(p);
        QVERIFY(handler);
        Database& db = *handler->dbKopieren;
        for (const qint64 id : {qint64(40000), qint64(2147483647)}) {
            handler->rsVokabular->FindFirst("ID = ?", {id});
            QVERIFY(!handler->rsVokabular->NoMatch());
            QVERIFY(handler->SchreibeArrayToDB("x;", *handler->rsGrammatikalischeAttribute,
                                               *handler->rsGrammatikalischeAttribute_Zwischen,
                                               *handler->rsVokabular));
            // One relation from and one to the entry; after the delete none may remain, since the
            // fixture has no others.
            db.exec("INSERT INTO Referenzen(von, nach, Typ) VALUES(?, 1, 't'), (1, ?, 't')", {id, id});
            QCOMPARE(count(db, "SELECT count(*) FROM GrammatikalischeAttribute_Zwischen WHERE IDV = ?", {id}),
                     1);
            QVERIFY(handler->DeleteRelationalEntriesForID(id));
            QCOMPARE(count(db, "SELECT count(*) FROM GrammatikalischeAttribute_Zwischen WHERE IDV = ?", {id}),
                     0);
            QCOMPARE(count(db, "SELECT count(*) FROM Referenzen"), 0);
        }
        LXB_VERIFY_HOST(h);
    }

    // Read-only handler: the delete fails with one read-only message, and after closing the file
    // its bytes are unchanged.
    void failedDeleteLeavesEverything() {
        // On a read-only file nothing can go: one message, the result says so, nothing is lost.
        const QString p = newPath();
        FixtureEntry a = entryWith("areas", {"n"});
        a.relationen = {FixtureRelation{0, "See also"}};
        const QList<qint64> ids = Fixtures::createCurrent(p, "English", "German", {a});
        const QByteArray before = Fixtures::fileBytes(p);
        ScriptedHost h;
        h.messageAnswers = {MsgAnswer::Ok};
        auto handler = dbtest::openHandler(p, true);
        QVERIFY(handler);
        QVERIFY(!handler->DeleteRelationalEntriesForID(ids[0]));
        QCOMPARE(h.messages.size(), 1);
        QCOMPARE(h.messages[0].text, dbtest::errorBox(EngineError::readOnly().description));
        // Nothing of the entry was there to delete: succeeds, also read-only.
        QVERIFY(handler->DeleteRelationalEntriesForID(ids[0] + 100));
        handler->CloseAllDBObjects();
        QCOMPARE(Fixtures::fileBytes(p), before);
        LXB_VERIFY_HOST(h);
    }

    void bereinigeDB() {
        ScriptedHost h;
        const QString p = newPath();
        FixtureEntry a = entryWith("areas", {"shared", "onlyA"});
        a.grammatikalisch = {"gA"};
        a.funktional = {"fShared"};
        a.synonyme = {FixtureSynonym{1, "", "synA", "", ""}};
        a.relationen = {FixtureRelation{1, "See also"}};
        FixtureEntry b = entryWith("areas", {"shared"});
        b.funktional = {"fShared"};
        b.synonyme = {FixtureSynonym{2, "", "synB", "", ""}};
        b.relationen = {FixtureRelation{0, "Opposite of"}};
        const QList<qint64> ids = Fixtures::createCurrent(p, "English", "German", {a, b});
        {
            // Orphans: a text nobody uses, link rows, a synonym and relations of a missing entry.
            auto db = Database::open(p);
            // The orphans go in through a separate connection that is closed before the handler
            // opens the file.
            db.get()->exec("INSERT INTO Bereiche(Bereich_Text) VALUES('unused')");
            db->exec("INSERT INTO GrammatikalischeAttribute(Attribut_Text) VALUES('ghost')");
            // The link row refers to the "ghost" text just inserted and to an entry that does not
            // exist.
            db->exec("INSERT INTO GrammatikalischeAttribute_Zwischen(IDV, ID) VALUES(9999, ?)",
                     {db->lastInsertRowId()});
            db->exec("INSERT INTO Synonyme(VID, Sprache, Main) VALUES(9999, 1, 'lost')");
            // ?1 is the second entry; each relation has one end that does not exist.
            db->exec("INSERT INTO Referenzen(von, nach, Typ) VALUES(9999, ?1, 't'), (?1, 9998, 't')",
                     {ids[1]});
        }
        auto handler = dbtest::openHandler(p);
        QVERIFY(handler);
        Database& db = *handler->dbKopieren;
        QVERIFY(handler->BereinigeDB());
        // "unused" is removed; texts still linked stay in key order.
        QCOMPARE(allTexts(db, kindInfo("areas")), QStringList({"shared", "onlyA"}));
        QCOMPARE(allTexts(db, kindInfo("grammatical")), QStringList({"gA"}));
        QCOMPARE(count(db, "SELECT count(*) FROM GrammatikalischeAttribute_Zwischen WHERE IDV = 9999"), 0);
        QCOMPARE(dbtest::column(db, "SELECT Main FROM Synonyme ORDER BY ID"), QStringList({"synA", "synB"}));
        // Only the two relations between the real entries remain.
        QCOMPARE(count(db, "SELECT count(*) FROM Referenzen"), 2);

        // Entry A is deleted the way the list deletes: its own texts go, shared ones stay.
        QVERIFY(handler->DeleteRelationalEntriesForID(ids[0]));
        // The same order as deleting from the list: link rows and relations first, then the entry,
        // then the clean-up.
        db.exec("DELETE FROM Vokabular WHERE ID = ?", {ids[0]});
        QVERIFY(handler->BereinigeDB());
        QCOMPARE(allTexts(db, kindInfo("areas")), QStringList({"shared"}));
        QCOMPARE(allTexts(db, kindInfo("grammatical")), QStringList());
        QCOMPARE(allTexts(db, kindInfo("functional")), QStringList({"fShared"}));
        QCOMPARE(dbtest::column(db, "SELECT Main FROM Synonyme"), QStringList({"synB"}));
        // Both remaining relations involved the deleted entry.
        QCOMPARE(count(db, "SELECT count(*) FROM Referenzen"), 0);
        QCOMPARE(linkedTexts(db, kindInfo("areas"), ids[1]), QStringList({"shared"}));
        // foreign_key_check returns no rows, so the scalar read is null.
        QCOMPARE(db.scalar("PRAGMA foreign_key_check").isNull(), true);
        // An entry deleted without its links first: the links and what only it used go too.
        db.exec("DELETE FROM Vokabular WHERE ID = ?", {ids[1]});
        QVERIFY(handler->BereinigeDB());
        for (const QString t : {"Bereiche", "Bereiche_Zwischen", "FunktionaleAttribute",
                                "FunktionaleAttribute_Zwischen", "Synonyme"})
            QCOMPARE(count(db, "SELECT count(*) FROM " + t), 0);
        LXB_VERIFY_HOST(h);
    }

    // On a read-only file, cleaning succeeds without a message when nothing is orphaned, but fails
    // with one read-only message and no change to the file once an unused text exists.
    void bereinigeDBOnAReadOnlyFile() {
        const QString p = newPath();
        Fixtures::createCurrent(p, "English", "German", {entryWith("areas", {"a"})});
        ScriptedHost h;
        {
            // Nothing to clean: no error although nothing may be written.
            auto handler = dbtest::openHandler(p, true);
            QVERIFY(handler);
            QVERIFY(handler->BereinigeDB());
            QVERIFY(h.messages.isEmpty());
        }
        {
            auto db = Database::open(p);
            // Written through a writable connection so the read-only handler later has something
            // to remove.
            db->exec("INSERT INTO Bereiche(Bereich_Text) VALUES('unused')");
        }
        const QByteArray before = Fixtures::fileBytes(p);
        h.messageAnswers = {MsgAnswer::Ok};
        auto handler = dbtest::openHandler(p, true);
        QVERIFY(handler);
        QVERIFY(!handler->BereinigeDB());
        QCOMPARE(h.messages.size(), 1);
        QCOMPARE(h.messages[0].text, dbtest::errorBox(EngineError::readOnly().description));
        handler->CloseAllDBObjects();
        QCOMPARE(Fixtures::fileBytes(p), before);
        LXB_VERIFY_HOST(h);
    }

    void searchAttribut_Z() {
        ScriptedHost h;
        const QString p = newPath();
        Fixtures::createCurrent(p, "English", "German", {entryWith("areas", {"a"})});
        auto handler = dbtest::openHandler(p);
        QVERIFY(handler);
        // The key of the only areas text, passed as a string.
        const QString key = handler->dbKopieren->scalar("SELECT ID FROM Bereiche").toString();
        QVERIFY(handler->SearchAttribut_Z(key, *handler->rsBereiche_Zwischen));
        // Appending a digit gives another key that no link row has.
        QVERIFY(!handler->SearchAttribut_Z(key + "0", *handler->rsBereiche_Zwischen));
        // "*" is not a wildcard and matches no key.
        QVERIFY(!handler->SearchAttribut_Z("*", *handler->rsBereiche_Zwischen));
        LXB_VERIFY_HOST(h);
    }

    void storeAndDeleteSynonyms() {
        ScriptedHost h;
        const QString p = newPath();
        const QList<qint64> ids = Fixtures::createCurrent(p, "English", "German", {entryWith("areas", {})});
        auto handler = dbtest::openHandler(p);
        QVERIFY(handler);
        Database& db = *handler->dbKopieren;
        const QString vid = QString::number(ids[0]);

        QStringList ctr = {"existing"};
        // ID -1 stores a new synonym and appends its ID to ctr after the existing item; the quote
        // and the characters * ? # [ are stored as written.
        QVERIFY(handler->StoreSynonyme(-1, vid, "2", "to", "go' *?#[", "away", "(verb)", ctr));
        QCOMPARE(ctr.size(), 2);
        const qint64 syn = ctr[1].toLongLong();
        QCOMPARE(
            db.query("SELECT VID, Sprache, Prefix, Main, Suffix, Kommentar FROM Synonyme WHERE ID = ?", {syn})
                .at(0),
            QVariantList({ids[0], 2, "to", "go' *?#[", "away", "(verb)"}));
        // Found by the trainer's criterion.
        handler->rsSynonyme->FindFirst("VID=? AND Sprache=?", {ids[0], 2});
        QVERIFY(!handler->rsSynonyme->NoMatch());
        QCOMPARE(handler->rsSynonyme->text("Main"), QString("go' *?#["));

        // A change keeps entry and side and adds no ID.
        QVERIFY(handler->StoreSynonyme(syn, "777", "1", "", "walk", "", "", ctr));
        QCOMPARE(ctr.size(), 2);
        QCOMPARE(db.query("SELECT VID, Sprache, Prefix, Main FROM Synonyme WHERE ID = ?", {syn}).at(0),
                 QVariantList({ids[0], 2, "", "walk"}));

        // The next new synonym gets a new number.
        QVERIFY(handler->StoreSynonyme(-1, vid, "1", "", "run", "", "", ctr));
        QCOMPARE(ctr.size(), 3);
        // The new ID is above the first synonym's ID.
        QVERIFY(ctr[2].toLongLong() > syn);

        QVERIFY(handler->DeleteSynonym(syn));
        QCOMPARE(count(db, "SELECT count(*) FROM Synonyme WHERE ID = ?", {syn}), 0);
        // Only "run" remains.
        QCOMPARE(count(db, "SELECT count(*) FROM Synonyme"), 1);
        LXB_VERIFY_HOST(h);
    }

    void synonymFailures_data() {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("message");
        QTest::newRow("change a missing synonym") << "change"
                                                  << "Synonym not found in database!";
        QTest::newRow("delete a missing synonym") << "delete"
                                                  << "Synonym not found in database!";
        QTest::newRow("part too long") << "long" << EngineError::fieldTooLong("Main").description;
        // A non-numeric entry gives the "Type mismatch" message.
        QTest::newRow("entry not a number") << "vid"
                                            << "Type mismatch";
        QTest::newRow("read-only file") << "readonly" << EngineError::readOnly().description;
    }
    // Every failure must return false, leave ctr empty, show one critical box whose text
    // LetzterFehler also holds, keep the stored synonym and leave rsSynonyme out of edit mode.
    void synonymFailures() {
        QFETCH(QString, what);
        QFETCH(QString, message);
        const QString p = newPath();
        FixtureEntry e = entryWith("areas", {});
        e.synonyme = {FixtureSynonym{1, "", "kept", "", ""}};
        const QList<qint64> ids = Fixtures::createCurrent(p, "English", "German", {e});
        const QByteArray before = Fixtures::fileBytes(p);
        ScriptedHost h;
        h.messageAnswers = {MsgAnswer::Ok};
        // Only the "readonly" case opens the file read-only.
        auto handler = dbtest::openHandler(p, what == "readonly");
        QVERIFY(handler);
        Database& db = *handler->dbKopieren;
        const QString vid = QString::number(ids[0]);
        // The fixture has one synonym, so its ID plus one exists nowhere.
        const qint64 kept = db.scalar("SELECT ID FROM Synonyme").toLongLong();
        QStringList ctr;
        bool result = true;
        // The read-only case takes the last branch: a valid new synonym that fails only because
        // the file cannot be written.
        if (what == "change")
            result = handler->StoreSynonyme(kept + 1, vid, "1", "", "x", "", "", ctr);
        else if (what == "delete")
            result = handler->DeleteSynonym(kept + 1);
        else if (what == "long")
            result = handler->StoreSynonyme(-1, vid, "1", "", dbtest::repeat(101), "", "", ctr);
        else if (what == "vid")
            result = handler->StoreSynonyme(-1, "abc", "1", "", "x", "", "", ctr);
        else
            result = handler->StoreSynonyme(-1, vid, "1", "", "x", "", "", ctr);
        QVERIFY(!result);
        QVERIFY(ctr.isEmpty());
        QCOMPARE(h.messages.size(), 1);
        QCOMPARE(h.messages[0].text, dbtest::errorBox(message));
        QCOMPARE(h.messages[0].style, MsgStyle::Critical);
        QCOMPARE(DbErrors::LetzterFehler(), message);
        QCOMPARE(dbtest::column(db, "SELECT Main FROM Synonyme"), QStringList({"kept"}));
        // The recordset is usable afterwards.
        QCOMPARE(handler->rsSynonyme->EditMode(), int(Recordset::EditNone));
        // On a writable file the next store succeeds; on the read-only file the bytes are compared
        // after closing.
        if (what != "readonly") {
            QVERIFY(handler->StoreSynonyme(-1, vid, "1", "", "next", "", "", ctr));
            QCOMPARE(ctr.size(), 1);
        } else {
            handler->CloseAllDBObjects();
            QCOMPARE(Fixtures::fileBytes(p), before);
        }
        LXB_VERIFY_HOST(h);
    }
};
LXB_REGISTER_TEST(TestEntryMaintenance);
#include "tst_entries.moc"
