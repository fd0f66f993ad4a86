/*
 * Tests how the list window tracks changes and how its Apply command writes them to a database
 * file. Each test builds fixture entries on a fresh file in a temporary directory and opens a
 * filled list on it. It then edits cells, deletes or adds rows, and runs Apply through
 * Command2_Click. Finally it checks the records, links and relations, the grid cells, and the
 * pending counters lfd, DelLfd and AddLfd. A ScriptedHost made first in each test answers message
 * boxes and dialogs and records what was shown; every test ends with LXB_VERIFY_HOST on it. The
 * failure tests corrupt, close, fill or lock the file and check which rows are rolled back and
 * stay pending.
 */
#include "ApplyTestSupport.h"
#include "ListTestSupport.h"
#include "ScriptedHost.h"
#include "TestMain.h"

#include "core/Global.h"
#include "platform/db/EngineErrors.h"
#include "relations/Relationen.h"
#include "selection/Form2.h"
#include "trainer/Trainer.h"

#include <QAction>
#include <QLabel>
#include <QMap>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>

using namespace listtest;

namespace {

// The grid shows dates in the day.month.two-digit-year form and the file stores them as yyyyMMdd.
// These two constants are the same day in both forms: grid cells are compared with the first,
// records and the hidden date cells with the second.
const QString kToday = QStringLiteral("14.12.26"); // ScriptedHost's date
const QString kTodayStored = QStringLiteral("20261214");

// The exact text of the generic error box: a fixed sentence, a carriage return (character 13),
// then the engine error's description. The tests compare host messages for equality, so this must
// match character for character.
QString errorBox(const QString& description) {
    return QStringLiteral("The following error occured: ") + QChar(13) + description;
}

// An entry's area texts as one string through the multiValue helper. The tests expect each text
// followed by ';' and separated by a blank, e.g. "keep1; new;", and an empty string when the entry
// has no areas.
QString areas(Database& db, qint64 id) {
    return multiValue(db, QStringLiteral("Bereiche_Zwischen"), QStringLiteral("Bereiche"),
                      QStringLiteral("ID"), QStringLiteral("Bereich_Text"), id);
}

// The column name is spliced into the SQL, so it goes through Database::quoteName, while the ID is
// bound as a parameter.
QString field(Database& db, const QString& name, qint64 id) {
    return db
        .scalar(QStringLiteral("SELECT %1 FROM Vokabular WHERE ID = ?").arg(Database::quoteName(name)), {id})
        .toString();
}

QStringList dbColumn(Database& db, const QString& sql) {
    // Collects the first column of every result row as text, in the order the query returns them.
    QStringList out;
    for (const QVariantList& row : db.query(sql))
        out << row.value(0).toString();
    return out;
}

// One entry's record, links and relations as text.
QStringList entryState(Database& db, qint64 id) {
    QStringList out;
    // Each column is written as text, with NULL written as "<null>" so that a NULL and an empty
    // string compare as different; the columns are joined with '|'.
    for (const QVariantList& row : db.query(QStringLiteral("SELECT * FROM Vokabular WHERE ID = ?"), {id})) {
        QStringList v;
        for (const QVariant& x : row)
            v << (x.isNull() ? QStringLiteral("<null>") : x.toString());
        out << v.join(QLatin1Char('|'));
    }
    // The three kinds of multi-value links follow the record, each as one text, so a change to any
    // link shows up in the comparison.
    out << areas(db, id)
        << multiValue(db, QStringLiteral("GrammatikalischeAttribute_Zwischen"),
                      QStringLiteral("GrammatikalischeAttribute"), QStringLiteral("IDA"),
                      QStringLiteral("Attribut_Text"), id)
        << multiValue(db, QStringLiteral("FunktionaleAttribute_Zwischen"),
                      QStringLiteral("FunktionaleAttribute"), QStringLiteral("IDA"),
                      QStringLiteral("Attribut_Text"), id);
    // Relations where the entry is at either end, ordered by rowid so that the list is stable and
    // a row written again moves in the order.
    for (const QVariantList& row :
         db.query(QStringLiteral(
                      "SELECT von, nach, Typ FROM Referenzen WHERE von = ?1 OR nach = ?1 ORDER BY rowid"),
                  {id}))
        out << row.value(0).toString() + "->" + row.value(1).toString() + " " + row.value(2).toString();
    return out;
}

int count(Database& db, const QString& sql, const QVariantList& values = {}) {
    // The values default to empty for queries that take no parameters; a count comes back as one
    // scalar.
    return db.scalar(sql, values).toInt();
}

} // namespace

// Change tracking and Apply through the list window, on fixture files with a fixed date.
class TestApply : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    // Counts the files made so far, so each openList writes a file with a new name and no test
    // sees another test's data.
    int fileNo = 0;
    // The file of the last openList; some tests reopen it, read its bytes or build the next file
    // by hand.
    QString path;
    // The IDs createCurrent gave the fixture entries, in entry order. The tests take grid row r to
    // show ids[r-1].
    QList<qint64> ids;

    Liste* openList(const QList<FixtureEntry>& entries) {
        // The file name is taken before createCurrent, so path already names the new file when the
        // list opens it.
        path = dir.filePath(QStringLiteral("apply%1.lxb").arg(++fileNo));
        ids = Fixtures::createCurrent(path, QStringLiteral("English"), QStringLiteral("German"), entries);
        // Returns null if the list could not be opened, which is why every test checks the pointer
        // first.
        return openFilledList(path);
    }

    // The database that the main form's handler holds in dbKopieren. The list writes there and the
    // tests read its results there.
    static Database& db() { return *Forms::form1()->clsdb.dbKopieren; }

    // Types text into a cell the way the cell editors do: the cell, then the change notice.
    static void edit(Liste* l, int row, int col, const QString& text) {
        // The cell must hold the new text before ZeileGeaendert runs. Passing the column records
        // which cell changed, and that decides which kinds of links Apply writes.
        l->MSFlexGrid1->setTextMatrix(row, col, text);
        l->ZeileGeaendert(row, col);
    }

    // The link rows of one kind of an entry as "rowid:text key": rows written again get new rowids.
    static QStringList linkRows(Database& d, const QString& table, qint64 id) {
        // The table name and the ID are formatted straight into the SQL, so only the fixed link
        // table names are passed. The rowid in each key shows whether a row was deleted and
        // written again even when its text key is the same.
        return dbColumn(d, QStringLiteral("SELECT rowid || ':' || ID FROM %1 WHERE IDV = %2 ORDER BY rowid")
                               .arg(table)
                               .arg(id));
    }

    static void deleteRow(Liste* l, int row) {
        // Delete acts on the current row, so the row is made current first.
        l->MSFlexGrid1->setRow(row);
        l->Command4_Click();
    }

    static QList<qint32> positions(const QVector<qint32>& list, int n) {
        // Only the first n slots of a pending-ID vector count, n being the matching counter; any
        // slots beyond it are left out of the comparison.
        return QList<qint32>(list.begin(), list.begin() + n);
    }

    static FixtureEntry dated(const QString& main1, const QString& main2) {
        // Fixed entry and change dates and a score of 3 make untouched records recognisable: a
        // record Apply writes gets kTodayStored as its change date, one it leaves keeps 20200202.
        FixtureEntry e = entry(main1, main2);
        e.eingabedatum = QStringLiteral("20200101");
        e.aenderungsdatum = QStringLiteral("20200202");
        e.score = 3;
        return e;
    }

private slots:
    void initTestCase() {
        // Sets up the window tests once; the temporary directory must exist before any file is
        // created in it.
        initWindowTests();
        QVERIFY(dir.isValid());
    }
    void cleanup() {
        // The hook is cleared after every test so that the hook in fileFailureRollsBackTheCommand
        // cannot close the file of a later test. The windows are reset so no list state carries
        // over.
        ApplyChanges::rowWrittenHook() = nullptr;
        resetWindows();
    }

    // ---- Deleting

    void deleteRemovesEntryLinksRelationsAndOwnTexts() {
        ScriptedHost h;
        // Entry a has an area text it shares with b and one of its own, its own grammar attribute,
        // a synonym and a relation. Entry b relates to a and to c, as the checks below read them.
        FixtureEntry a = dated("a", "A");
        a.bereiche = {"shared", "onlyA"};
        a.grammatikalisch = {"gA"};
        a.synonyme = {FixtureSynonym{1, "", "synA", "", ""}};
        a.relationen = {FixtureRelation{1, "See also"}};
        FixtureEntry b = dated("b", "B");
        b.bereiche = {"shared"};
        b.relationen = {FixtureRelation{0, "Opposite of"}, FixtureRelation{2, "See also"}};
        FixtureEntry c = dated("c", "C");
        Liste* l = openList({a, b, c});
        QVERIFY(l);
        // Cleared here so that the check after Apply shows that Apply set it.
        Forms::form2()->Changes = false;
        deleteRow(l, 1);
        // Deleting records the entry's ID as pending and takes the row out of the grid at once,
        // while the record stays in the file until Apply.
        QCOMPARE(l->DelLfd, 1);
        QCOMPARE(positions(l->pending().DelIndices, 1), QList<qint32>{qint32(ids[0])});
        QVERIFY(l->Command2->isEnabled());
        QCOMPARE(column(*l->MSFlexGrid1, ListCol::ID),
                 (QStringList{QString::number(ids[1]), QString::number(ids[2])}));

        // Apply runs now; from here on the file must hold no trace of a.
        l->Command2_Click();
        Database& d = db();
        // Every table that refers to a is checked: the record, both link kinds, relations in
        // either direction and synonyms.
        QCOMPARE(count(d, "SELECT count(*) FROM Vokabular WHERE ID = ?", {ids[0]}), 0);
        QCOMPARE(count(d, "SELECT count(*) FROM Bereiche_Zwischen WHERE IDV = ?", {ids[0]}), 0);
        QCOMPARE(count(d, "SELECT count(*) FROM GrammatikalischeAttribute_Zwischen WHERE IDV = ?", {ids[0]}),
                 0);
        QCOMPARE(count(d, "SELECT count(*) FROM Referenzen WHERE von = ?1 OR nach = ?1", {ids[0]}), 0);
        QCOMPARE(count(d, "SELECT count(*) FROM Synonyme WHERE VID = ?", {ids[0]}), 0);
        // The texts only A used went with it; the shared one and the other relation stay.
        QCOMPARE(dbColumn(d, "SELECT Bereich_Text FROM Bereiche ORDER BY ID"), QStringList{"shared"});
        // The grammar attribute text was used only by a, so the clean-up after the deletion
        // removed it.
        QCOMPARE(count(d, "SELECT count(*) FROM GrammatikalischeAttribute"), 0);
        QCOMPARE(areas(d, ids[1]), QStringLiteral("shared;"));
        QCOMPARE(count(d, "SELECT count(*) FROM Referenzen WHERE von = ? AND nach = ?", {ids[1], ids[2]}), 1);
        // b lost its relation partner, but its record is not written again, so its change date is
        // unchanged.
        QCOMPARE(field(d, "Aenderungsdatum", ids[1]), QStringLiteral("20200202")); // untouched
        QCOMPARE(l->DelLfd, 0);
        QVERIFY(!l->Command2->isEnabled());
        QVERIFY(Forms::form2()->Changes);
        QVERIFY(!Forms::form1()->DBEmpty);
        // The progress label is hidden again once Apply ends.
        QVERIFY(!l->lblProgress->isVisible());
        LXB_VERIFY_HOST(h);
    }

    // Deleting every row leaves an empty table: the main window learns that the database is empty.
    void deletingEverythingEmptiesTheDatabase() {
        ScriptedHost h;
        Liste* l = openList({dated("a", "A"), dated("b", "B")});
        QVERIFY(l);
        // The rows are deleted bottom up, so the row numbers stay valid between the two calls.
        deleteRow(l, 2);
        deleteRow(l, 1);
        // The grid keeps the header and one row hidden with height 0 rather than shrinking to the
        // header alone.
        QCOMPARE(l->MSFlexGrid1->Rows(), 2);
        QCOMPARE(l->MSFlexGrid1->RowHeight(1), 0);
        l->Command2_Click();
        QCOMPARE(count(db(), "SELECT count(*) FROM Vokabular"), 0);
        // With no entries left, Apply reports the empty database to the main form through DBEmpty.
        QVERIFY(Forms::form1()->DBEmpty);
        LXB_VERIFY_HOST(h);
    }

    // A row both changed and deleted is deleted; the other changed rows are written.
    void changedThenDeletedRowIsDeleted() {
        ScriptedHost h;
        Liste* l = openList({dated("a", "A"), dated("b", "B"), dated("c", "C")});
        QVERIFY(l);
        edit(l, 1, ListCol::Beispielsatz, "one");
        edit(l, 2, ListCol::Beispielsatz, "two");
        edit(l, 3, ListCol::Beispielsatz, "three");
        // lfd counts changed rows, one per row.
        QCOMPARE(l->lfd, 3);
        deleteRow(l, 2);
        // Deleting a changed row leaves it in the list of changes until CheckIndices removes it.
        QCOMPARE(l->lfd, 3); // only the next Apply takes it out
        // CheckIndices drops the deleted ID from the pending changes, so lfd goes from 3 to 2 and
        // the remaining IDs close up in their original order.
        l->CheckIndices();
        QCOMPARE(l->lfd, 2);
        QCOMPARE(positions(l->pending().Indices, 2), (QList<qint32>{qint32(ids[0]), qint32(ids[2])}));
        l->Command2_Click();
        Database& d = db();
        QCOMPARE(count(d, "SELECT count(*) FROM Vokabular WHERE ID = ?", {ids[1]}), 0);
        QCOMPARE(field(d, "Beispielsatz", ids[0]), QStringLiteral("one"));
        QCOMPARE(field(d, "Beispielsatz", ids[2]), QStringLiteral("three"));
        // After a full Apply all three counters are back to 0.
        QCOMPARE(l->lfd + l->DelLfd + l->AddLfd, 0);
        LXB_VERIFY_HOST(h);
    }

    // ---- Changed rows

    void changedRowGetsTheChangeDateOnly() {
        ScriptedHost h;
        Liste* l = openList({dated("a", "A"), dated("b", "B")});
        QVERIFY(l);
        FlexGrid& g = *l->MSFlexGrid1;
        // Row 2 is made current before row 1 is edited, so the last check can show that Apply
        // restores the current row.
        g.setRow(2);
        edit(l, 1, ListCol::Zusatzinfo, "info");
        edit(l, 1, ListCol::Quelle, "book");
        // Two edits on the same row add the row once; the counter stays at 1.
        QCOMPARE(l->lfd, 1); // once per row
        l->Command2_Click();
        Database& d = db();
        QCOMPARE(field(d, "Zusatzinfo", ids[0]), QStringLiteral("info"));
        // Only the change date is set to today; the entry date and the score keep their stored
        // values.
        QCOMPARE(field(d, "Aenderungsdatum", ids[0]), kTodayStored);
        QCOMPARE(field(d, "Eingabedatum", ids[0]), QStringLiteral("20200101"));
        QCOMPARE(field(d, "Score", ids[0]), QStringLiteral("3"));
        // The grid's shown date and the Aenderung_mod cell follow the record, in the display and
        // the stored form respectively.
        QCOMPARE(g.TextMatrix(1, ListCol::Aenderungsdatum), kToday);
        QCOMPARE(g.TextMatrix(1, ListCol::Aenderung_mod), kTodayStored);
        QCOMPARE(g.TextMatrix(1, ListCol::Eingabedatum), QStringLiteral("01.01.20"));
        // The row not changed keeps its date, and the current row is the one before Apply.
        QCOMPARE(field(d, "Aenderungsdatum", ids[1]), QStringLiteral("20200202"));
        QCOMPARE(g.Row(), 2);
        LXB_VERIFY_HOST(h);
    }

    // One cell of a stored row into its record. Part cells are stored as they stand, the placeholder
    // included; the other texts and the multi-value cells store the placeholder as empty. Quotes and
    // pattern characters are ordinary text.
    void gridToRecord_data() {
        // Each row edits one cell of the first entry and reads the stored value back with the
        // row's own SQL.
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("sql"); // the stored value, ?1 = the entry ID
        QTest::addColumn<QString>("expected");
        // The text the grid shows for an empty cell.
        const QString none = QStringLiteral("<no entry>");
        auto f = [](const char* name) {
            return QStringLiteral("SELECT %1 FROM Vokabular WHERE ID = ?1").arg(QLatin1String(name));
        };
        // Joins the entry's area texts in link-row order with '|'. With no links group_concat
        // yields NULL, which reads back as the empty string the placeholder rows expect.
        const QString areaSql = QStringLiteral(
            "SELECT group_concat(b.Bereich_Text, '|') FROM (SELECT t.Bereich_Text FROM Bereiche_Zwischen z "
            "JOIN Bereiche t ON t.ID = z.ID WHERE z.IDV = ?1 ORDER BY z.rowid) b");
        const QString gramSql = QStringLiteral(
            "SELECT group_concat(b.Attribut_Text, '|') FROM (SELECT t.Attribut_Text FROM "
            "GrammatikalischeAttribute_Zwischen z JOIN GrammatikalischeAttribute t ON t.IDA = z.ID "
            "WHERE z.IDV = ?1 ORDER BY z.rowid) b");
        // Built from gramSql by swapping the table prefix; this works because both attribute
        // tables use the same column names.
        const QString funkSql =
            QString(gramSql).replace(QStringLiteral("Grammatikalische"), QStringLiteral("Funktionale"));
        // Part cells store the placeholder text itself rather than an empty value.
        QTest::newRow("prefix placeholder kept")
            << int(ListCol::Spanisch_Prefix) << none << f("Lang1_Prefix") << none;
        QTest::newRow("main 2") << int(ListCol::Deutsch_Main) << "Haus" << f("Lang2_Main") << "Haus";
        QTest::newRow("comment 2 placeholder kept")
            << int(ListCol::Deutsch_Kommentar) << none << f("Lang2_Kommentar") << none;
        // For these text columns the placeholder is stored as an empty value.
        QTest::newRow("word class placeholder") << int(ListCol::Wortart) << none << f("Wortart") << "";
        QTest::newRow("sample placeholder") << int(ListCol::Beispielsatz) << none << f("Beispielsatz") << "";
        QTest::newRow("info placeholder") << int(ListCol::Zusatzinfo) << none << f("Zusatzinfo") << "";
        QTest::newRow("source placeholder") << int(ListCol::Quelle) << none << f("Quelle") << "";
        QTest::newRow("areas placeholder") << int(ListCol::Bereich) << none << areaSql << "";
        // "a; b;" is split at the semicolons into two texts, linked in this order.
        QTest::newRow("areas as searched") << int(ListCol::Bereich) << "a; b;" << areaSql << "a|b";
        QTest::newRow("grammar") << int(ListCol::GrammatikalischeAttribute) << "masc; plural;" << gramSql
                                 << "masc|plural";
        QTest::newRow("functional") << int(ListCol::FunktionaleAttribute) << "formal;" << funkSql << "formal";
        // Quotes and characters that are special in SQL quoting and LIKE patterns must reach the
        // record unchanged.
        QTest::newRow("quotes and patterns") << int(ListCol::Beispielsatz) << "It's \"100%\" _x_ * [a-z] ?#"
                                             << f("Beispielsatz") << "It's \"100%\" _x_ * [a-z] ?#";
        // The same holds for area texts, which are looked up and inserted as texts of their own.
        QTest::newRow("pattern area texts")
            << int(ListCol::Bereich) << "50%; [a]*; it's;" << areaSql << "50%|[a]*|it's";
        QTest::newRow("quote in a part")
            << int(ListCol::Spanisch_Main) << "l'eau" << f("Lang1_Main") << "l'eau";
        QTest::newRow("unicode") << int(ListCol::Quelle) << "Straße ñ" << f("Quelle") << "Straße ñ";
    }
    void gridToRecord() {
        QFETCH(int, col);
        QFETCH(QString, text);
        QFETCH(QString, sql);
        QFETCH(QString, expected);
        ScriptedHost h;
        // The first entry has one link of each kind, so the placeholder rows show the old links
        // removed.
        FixtureEntry e = dated("x", "X");
        e.bereiche = {"old"};
        e.grammatikalisch = {"oldG"};
        e.funktional = {"oldF"};
        Liste* l = openList({e, dated("y", "Y")});
        QVERIFY(l);
        // The second entry is taken before the edit, to prove that Apply writes only the edited
        // one.
        const QStringList before = entryState(db(), ids[1]);
        edit(l, 1, col, text);
        l->Command2_Click();
        // ?1 in the row's SQL is bound to the edited entry's ID.
        QCOMPARE(db().scalar(sql, {ids[0]}).toString(), expected);
        QCOMPARE(l->lfd, 0);
        // A texts' placeholder stays in the grid; only the record is written.
        QCOMPARE(l->MSFlexGrid1->TextMatrix(1, col), text);
        // No other record changes.
        QCOMPARE(entryState(db(), ids[1]), before);
        LXB_VERIFY_HOST(h);
    }

    // ---- The links of a changed row

    // Only the links of the multi-value cells edited in a row are written; the other kinds keep
    // their link rows as they are. The entry links "old", while an earlier entry has "Old": a kind
    // written links the first text of that spelling, "Old", so the stored texts show which kinds
    // were written. An edit recorded without its column writes them all.
    void changedRowRewritesOnlyEditedLinks_data() {
        // The kinds edited, in order, with the kinds expected to be written; the last row sends
        // the change notice without a column.
        QTest::addColumn<QList<int>>("cols"); // the cells edited, in order
        QTest::addColumn<bool>("columnKnown");
        QTest::addColumn<QList<int>>("written"); // the multi-value columns whose links are written
        const int a = ListCol::Bereich, g = ListCol::GrammatikalischeAttribute,
                  f = ListCol::FunktionaleAttribute, p = ListCol::Beispielsatz;
        QTest::newRow("area cell") << QList<int>{a} << true << QList<int>{a};
        QTest::newRow("grammar cell") << QList<int>{g} << true << QList<int>{g};
        QTest::newRow("functional cell") << QList<int>{f} << true << QList<int>{f};
        QTest::newRow("phrase only") << QList<int>{p} << true << QList<int>{};
        QTest::newRow("phrase, then area and function") << QList<int>{p, a, f} << true << QList<int>{a, f};
        // Without a column Apply cannot tell which kind changed, so it writes all three.
        QTest::newRow("column not known") << QList<int>{p} << false << QList<int>{a, g, f};
    }
    void changedRowRewritesOnlyEditedLinks() {
        QFETCH(QList<int>, cols);
        QFETCH(bool, columnKnown);
        QFETCH(QList<int>, written);
        ScriptedHost h;
        // The first entry holds "Old" in every kind, so that text exists with a lower ID than the
        // "old" text of the entry under test.
        FixtureEntry first = dated("first", "First");
        first.bereiche = first.grammatikalisch = first.funktional = {"Old"};
        FixtureEntry e = dated("x", "X");
        // The entry under test links "old" plus extra texts for some kinds, so a written kind is
        // seen both in its texts and in its rowids.
        e.bereiche = {"old", "a2"};
        e.grammatikalisch = {"old"};
        e.funktional = {"old", "f2"};
        Liste* l = openList({first, e});
        QVERIFY(l);
        const QMap<int, QString> tables{
            {ListCol::Bereich, "Bereiche_Zwischen"},
            {ListCol::GrammatikalischeAttribute, "GrammatikalischeAttribute_Zwischen"},
            {ListCol::FunktionaleAttribute, "FunktionaleAttribute_Zwischen"}};
        QMap<int, QStringList> before;
        // Each kind's link rows with their rowids, taken before any edit, for comparison with the
        // kinds that must stay.
        for (auto it = tables.begin(); it != tables.end(); ++it)
            before[it.key()] = linkRows(db(), it.value(), ids[1]);
        const QStringList firstBefore = entryState(db(), ids[0]);
        FlexGrid& g = *l->MSFlexGrid1;
        const QMap<int, QString> texts{{ListCol::Bereich, "old; a2; a3;"},
                                       {ListCol::GrammatikalischeAttribute, "old; g2;"},
                                       {ListCol::FunktionaleAttribute, "old; f2;"},
                                       {ListCol::Beispielsatz, "phrase"}};
        // Each edit sets the cell, then sends the change notice with or without the column, as the
        // data row asks.
        for (int col : cols) {
            g.setTextMatrix(2, col, texts[col]);
            if (columnKnown)
                l->ZeileGeaendert(2, col);
            else
                l->ZeileGeaendert(2);
        }
        l->Command2_Click();

        QCOMPARE(l->lfd, 0);
        QCOMPARE(field(db(), "Aenderungsdatum", ids[1]), kTodayStored);
        // Stored rows indexed like the grid's columns, as the comparison below uses them; index 1
        // is the edited entry.
        const std::vector<QStringList> stored = listRows(db());
        for (auto it = tables.begin(); it != tables.end(); ++it) {
            const int col = it.key();
            QString cell = g.TextMatrix(2, col);
            // For a written kind the stored text is the cell with "old" replaced by "Old", because
            // the link went to the earlier text. With the column unknown the unedited cells still
            // hold their loaded texts, e.g. "old; a2;" is stored as "Old; a2;".
            if (written.contains(col))
                QCOMPARE(stored[1][col], cell.replace(QStringLiteral("old"), QStringLiteral("Old")));
            else
                QCOMPARE(linkRows(db(), it.value(), ids[1]), before[col]);
        }
        QCOMPARE(entryState(db(), ids[0]), firstBefore);
        LXB_VERIFY_HOST(h);
    }

    // An area text the file refuses fails its row after the row's old links were removed: the whole
    // row is rolled back, links included, and stays pending with the kinds edited in it; the next
    // row is written. Corrected, it is written by the next Apply.
    void refusedLinkRollsBackItsRow() {
        ScriptedHost h;
        // One Ok answer for the one error box this Apply shows.
        h.messageAnswers = {MsgAnswer::Ok};
        FixtureEntry a = dated("a", "A");
        a.bereiche = {"keep1", "keep2"};
        a.grammatikalisch = {"g"};
        Liste* l = openList({a, dated("b", "B")});
        QVERIFY(l);
        FlexGrid& g = *l->MSFlexGrid1;
        const QStringList aBefore = entryState(db(), ids[0]);
        edit(l, 1, ListCol::Beispielsatz, "phrase");
        // The second area text has 201 characters, more than the area text field takes, so writing
        // the row fails after its old links were removed.
        edit(l, 1, ListCol::Bereich, QStringLiteral("keep1; ") + QString(201, QLatin1Char('x')) + ';');
        edit(l, 2, ListCol::Bereich, "b1;");
        l->Command2_Click();
        QCOMPARE(
            h.messageTexts(),
            QStringList{errorBox(EngineError::fieldTooLong(QStringLiteral("Bereich_Text")).description)});
        // Record and links are exactly as before; the phrase edit in the same row is rolled back
        // too.
        QCOMPARE(entryState(db(), ids[0]), aBefore);
        // The failed row's date cell is not advanced.
        QCOMPARE(g.TextMatrix(1, ListCol::Aenderung_mod), QStringLiteral("20200202"));
        QCOMPARE(areas(db(), ids[1]), QStringLiteral("b1;"));
        // Only the failed row stays pending; row 2 was written.
        QCOMPARE(positions(l->pending().Indices, l->lfd), QList<qint32>{qint32(ids[0])});

        // The cell is corrected without a change notice: the row is still pending with the area
        // kind recorded, so the next Apply rewrites its areas.
        g.setTextMatrix(1, ListCol::Bereich, QStringLiteral("keep1; new;"));
        l->Command2_Click();
        QCOMPARE(areas(db(), ids[0]), QStringLiteral("keep1; new;"));
        // The phrase edit kept pending from the first attempt is written with the areas.
        QCOMPARE(field(db(), "Beispielsatz", ids[0]), QStringLiteral("phrase"));
        QCOMPARE(l->lfd, 0);
        LXB_VERIFY_HOST(h);
    }

    // ---- New rows

    void newRowsGetIdsDatesAndScore() {
        ScriptedHost h;
        Liste* l = openList({dated("a", "A")});
        QVERIFY(l);
        FlexGrid& g = *l->MSFlexGrid1;
        // Two new rows are appended, so the grid has the header, one stored row and two rows
        // marked "*".
        l->Command3_Click();
        l->Command3_Click();
        QCOMPARE(l->AddLfd, 2);
        QCOMPARE(g.Rows(), 4);
        for (int r : {2, 3}) {
            g.setTextMatrix(r, ListCol::Spanisch_Main, QStringLiteral("new%1").arg(r));
            g.setTextMatrix(r, ListCol::Spanisch, QStringLiteral("new%1").arg(r));
            g.setTextMatrix(r, ListCol::Bereich, QStringLiteral("area%1;").arg(r));
            l->ZeileGeaendert(r); // a new row records nothing
        }
        QCOMPARE(l->lfd, 0);
        l->Command2_Click();
        QCOMPARE(l->AddLfd, 0);
        // New rows get their IDs bottom up, so the upper new row has the higher ID.
        const qint32 lower = g.TextMatrix(3, ListCol::ID).toInt();
        const qint32 upper = g.TextMatrix(2, ListCol::ID).toInt();
        // Both new IDs lie above the existing entry's ID.
        QVERIFY(lower > ids[0]);
        QCOMPARE(upper, lower + 1); // bottom up
        Database& d = db();
        for (int r : {2, 3}) {
            const qint32 id = g.TextMatrix(r, ListCol::ID).toInt();
            QCOMPARE(field(d, "Lang1_Main", id), QStringLiteral("new%1").arg(r));
            // New rows get today as both entry date and change date, in the record and in all four
            // date cells of the grid.
            QCOMPARE(field(d, "Eingabedatum", id), kTodayStored);
            QCOMPARE(field(d, "Aenderungsdatum", id), kTodayStored);
            QCOMPARE(field(d, "Score", id), QStringLiteral("6"));
            QCOMPARE(g.TextMatrix(r, ListCol::Score), QStringLiteral("6")); // as stored
            QCOMPARE(areas(d, id), QStringLiteral("area%1;").arg(r));
            QCOMPARE(g.TextMatrix(r, ListCol::Eingabedatum), kToday);
            QCOMPARE(g.TextMatrix(r, ListCol::Aenderungsdatum), kToday);
            QCOMPARE(g.TextMatrix(r, ListCol::Eingabe_mod), kTodayStored);
            QCOMPARE(g.TextMatrix(r, ListCol::Aenderung_mod), kTodayStored);
        }
        // The stored row was not touched.
        QCOMPARE(field(d, "Aenderungsdatum", ids[0]), QStringLiteral("20200202"));
        LXB_VERIFY_HOST(h);
    }

    // Every "*" row is stored, however the counter went (the search may have set it to 0).
    void everyNewRowIsStored() {
        ScriptedHost h;
        Liste* l = openList({dated("a", "A")});
        QVERIFY(l);
        for (int i = 0; i < 3; ++i)
            l->Command3_Click();
        // The counter is forced below the three "*" rows; Apply still stores every row marked "*"
        // and ends with the counter at 0.
        l->AddLfd = 1;
        l->Command2_Click();
        // One stored entry plus the three new ones.
        QCOMPARE(count(db(), "SELECT count(*) FROM Vokabular"), 4);
        QVERIFY(!column(*l->MSFlexGrid1, ListCol::ID).contains(QStringLiteral("*")));
        QCOMPARE(l->AddLfd, 0);
        LXB_VERIFY_HOST(h);
    }

    // ---- Failures

    // A text longer than its field: that row is reported, rolled back and stays pending; the rest is
    // written. A later Apply with a fitting text writes it.
    void overLongTextStaysPending() {
        ScriptedHost h;
        // Two answers: one for the failed changed row and one for the failed new row.
        h.messageAnswers = {MsgAnswer::Ok, MsgAnswer::Ok};
        FixtureEntry b = dated("b", "B");
        b.bereiche = {"keep"};
        Liste* l = openList({dated("a", "A"), b, dated("c", "C")});
        QVERIFY(l);
        FlexGrid& g = *l->MSFlexGrid1;
        const QStringList bBefore = entryState(db(), ids[1]);
        edit(l, 1, ListCol::Beispielsatz, "fits");
        edit(l, 2, ListCol::Bereich, "changed;");
        // 201 characters are one more than this field takes; the later Apply stores 200, which
        // fits.
        edit(l, 2, ListCol::Beispielsatz, QString(201, QLatin1Char('x')));
        edit(l, 3, ListCol::Beispielsatz, "fits too");
        l->Command3_Click();
        // A new row that fails too, so the checks cover a failed insert as well as a failed
        // update.
        g.setTextMatrix(4, ListCol::Zusatzinfo, QString(501, QLatin1Char('z'))); // longer than any field
        g.setTextMatrix(4, ListCol::Spanisch_Main, QStringLiteral("n"));
        l->Command2_Click();

        // The changed row's error is shown as a critical error box; the new row's message only has
        // to name the field.
        QCOMPARE(h.messages.size(), 2);
        QCOMPARE(h.messages[0].text, errorBox(EngineError::fieldTooLong("Beispielsatz").description));
        QCOMPARE(h.messages[0].style, MsgStyle::Critical);
        QVERIFY(h.messages[1].text.contains(QStringLiteral("Zusatzinfo")));
        Database& d = db();
        QCOMPARE(field(d, "Beispielsatz", ids[0]), QStringLiteral("fits"));
        QCOMPARE(field(d, "Beispielsatz", ids[2]), QStringLiteral("fits too"));
        // The failed row is whole as it was: record, links and the dates in its cells.
        QCOMPARE(entryState(d, ids[1]), bBefore);
        // The failed row's date cells keep their old values, both the shown and the stored form.
        QCOMPARE(g.TextMatrix(2, ListCol::Aenderungsdatum), QStringLiteral("02.02.20"));
        QCOMPARE(g.TextMatrix(2, ListCol::Aenderung_mod), QStringLiteral("20200202"));
        // The failed new row stays marked "*" with no entry date and adds no record.
        QCOMPARE(g.TextMatrix(4, ListCol::ID), QStringLiteral("*"));
        QCOMPARE(g.TextMatrix(4, ListCol::Eingabedatum), QString());
        QCOMPARE(count(d, "SELECT count(*) FROM Vokabular"), 3);
        // Only the failed changed row and the failed new row remain pending.
        QCOMPARE(l->lfd, 1);
        QCOMPARE(positions(l->pending().Indices, 1), QList<qint32>{qint32(ids[1])});
        QCOMPARE(l->AddLfd, 1);
        QVERIFY(l->Command2->isEnabled());

        // Both cells are corrected without change notices; the rows are still pending, so the next
        // Apply writes them.
        g.setTextMatrix(2, ListCol::Beispielsatz, QString(200, QLatin1Char('x')));
        g.setTextMatrix(4, ListCol::Zusatzinfo, QStringLiteral("short"));
        l->Command2_Click();
        // The second Apply shows no new message.
        QCOMPARE(h.messages.size(), 2);
        QCOMPARE(field(d, "Beispielsatz", ids[1]).size(), 200);
        // The area edit made together with the over-long text is written now as well.
        QCOMPARE(areas(d, ids[1]), QStringLiteral("changed;"));
        QCOMPARE(l->lfd + l->DelLfd + l->AddLfd, 0);
        // The new row now has an ID above every stored entry.
        QVERIFY(g.TextMatrix(4, ListCol::ID).toInt() > ids[2]);
        LXB_VERIFY_HOST(h);
    }

    // A failed row takes its new area texts with it; a text added by a later row is linked by its own
    // text, never by a number the rolled-back text had.
    void failedRowLeavesNoTextBehind() {
        ScriptedHost h;
        h.messageAnswers = {MsgAnswer::Ok};
        Liste* l = openList({dated("a", "A"), dated("b", "B"), dated("c", "C")});
        QVERIFY(l);
        // Row 1 adds a new area text "foo" and then fails; row 3 later uses the same text.
        edit(l, 1, ListCol::Bereich, "foo;");
        edit(l, 1, ListCol::Beispielsatz, QString(201, QLatin1Char('x')));
        edit(l, 2, ListCol::Bereich, "bar;");
        edit(l, 3, ListCol::Bereich, "foo;");
        l->Command2_Click();
        QCOMPARE(h.messages.size(), 1);
        // Row 1 has no areas: its link and the "foo" text it created were rolled back.
        QCOMPARE(areas(db(), ids[0]), QString());
        QCOMPARE(areas(db(), ids[1]), QStringLiteral("bar;"));
        // Row 3 still gets "foo", through a text its own write creates.
        QCOMPARE(areas(db(), ids[2]), QStringLiteral("foo;"));
        LXB_VERIFY_HOST(h);
    }

    // A file that became read-only: one message; the file, the grid and everything pending stay.
    void readOnlyKeepsEverythingPending() {
        ScriptedHost h;
        h.messageAnswers = {MsgAnswer::Ok};
        Liste* l = openList({dated("a", "A"), dated("b", "B"), dated("c", "C")});
        QVERIFY(l);
        FlexGrid& g = *l->MSFlexGrid1;
        edit(l, 1, ListCol::Beispielsatz, "changed");
        deleteRow(l, 2);
        l->Command3_Click();
        // All database objects are closed, the file bytes are taken, and the file is opened again
        // read-only with its recordsets, so Apply meets a file it cannot write.
        CDBHandler& handler = Forms::form1()->clsdb;
        handler.CloseAllDBObjects();
        const QByteArray before = Fixtures::fileBytes(path);
        handler.dbKopieren = Database::open(path, true);
        QVERIFY(handler.OpenAllRecordsets());
        // Every grid cell is recorded to show that the failed Apply restores the grid completely.
        QStringList cells;
        for (int r = 0; r < g.Rows(); ++r)
            for (int c = 0; c < g.Cols(); ++c)
                cells << g.TextMatrix(r, c);

        l->Command2_Click();
        // A single error box for the whole command, however many kinds of change were pending.
        QCOMPARE(h.messageTexts(), QStringList{errorBox(EngineError::readOnly().description)});
        QCOMPARE(l->lfd, 1);
        QCOMPARE(l->DelLfd, 1);
        QCOMPARE(l->AddLfd, 1);
        QCOMPARE(positions(l->pending().Indices, 1), QList<qint32>{qint32(ids[0])});
        QCOMPARE(positions(l->pending().DelIndices, 1), QList<qint32>{qint32(ids[1])});
        QStringList after;
        for (int r = 0; r < g.Rows(); ++r)
            for (int c = 0; c < g.Cols(); ++c)
                after << g.TextMatrix(r, c);
        QCOMPARE(after, cells);
        QVERIFY(l->Command2->isEnabled());
        QVERIFY(!l->lblProgress->isVisible());
        handler.CloseAllDBObjects();
        // The file is closed first, then its bytes are compared: the failed Apply left it
        // unchanged.
        QCOMPARE(Fixtures::fileBytes(path), before);
        LXB_VERIFY_HOST(h);
    }

    // The file fails in the middle of the command: one message, the whole command rolled back, and
    // the rows written before the failure are pending again with their cells as they were.
    void fileFailureRollsBackTheCommand() {
        ScriptedHost h;
        h.messageAnswers = {MsgAnswer::Ok};
        Liste* l = openList({dated("a", "A"), dated("b", "B"), dated("c", "C")});
        QVERIFY(l);
        FlexGrid& g = *l->MSFlexGrid1;
        // All three stored rows are changed and a new row is added, so the command has four writes
        // to make.
        for (int r = 1; r <= 3; ++r)
            edit(l, r, ListCol::Quelle, QStringLiteral("changed"));
        l->Command3_Click();
        g.setTextMatrix(4, ListCol::Spanisch_Main, QStringLiteral("new"));
        QStringList cells;
        // Column 0 is left out when the cells are taken before and after.
        for (int r = 0; r < g.Rows(); ++r)
            for (int c = 1; c < g.Cols(); ++c)
                cells << g.TextMatrix(r, c);
        // The file's whole content before Apply, to compare with the file reopened after the
        // failure.
        const QStringList before = applytest::dump(db());
        // Called after each row written, with the number written so far: after the second row the
        // database is closed, so the third write fails midway through the command.
        ApplyChanges::rowWrittenHook() = [](int written) {
            if (written == 2)
                Forms::form1()->clsdb.dbKopieren->close();
        };
        l->Command2_Click();
        QCOMPARE(h.messageTexts(), QStringList{errorBox(EngineError::objectClosed().description)});
        QStringList after;
        for (int r = 0; r < g.Rows(); ++r)
            for (int c = 1; c < g.Cols(); ++c)
                after << g.TextMatrix(r, c);
        // The two rows written before the failure are back as they were, their date cells
        // included.
        QCOMPARE(after, cells);
        // All three changed rows and the new row are pending again.
        QCOMPARE(l->lfd, 3);
        QCOMPARE(l->AddLfd, 1);
        QVERIFY(l->Command2->isEnabled());
        // A fresh connection shows that none of the first two writes reached the file.
        auto reopened = Database::open(path);
        QCOMPARE(applytest::dump(*reopened), before);
        LXB_VERIFY_HOST(h);
    }

    // A file that cannot take the command's writes, for whatever reason, ends an Apply of 101 rows
    // (40 changed, 30 deleted, 31 new) with one message: nothing is written and everything stays
    // pending.
    void fileFailureShowsOneMessage_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("header write version") << "header" << EngineError::readOnly().description;
        QTest::newRow("disk full") << "full" << QStringLiteral("Not enough space on disk.");
        QTest::newRow("entry counter at its end")
            << "counter" << EngineError::counterFull(QStringLiteral("Vokabular")).description;
        QTest::newRow("area counter at its end")
            << "area counter" << EngineError::counterFull(QStringLiteral("Bereiche")).description;
    }
    void fileFailureShowsOneMessage() {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        ScriptedHost h;
        h.messageAnswers = {MsgAnswer::Ok};
        QList<FixtureEntry> stored;
        // Seventy stored entries give room for 40 changes and 30 deletions.
        for (int i = 0; i < 70; ++i)
            stored << dated(QStringLiteral("w%1").arg(i), QStringLiteral("W%1").arg(i));
        path = dir.filePath(QStringLiteral("apply%1.lxb").arg(++fileNo));
        ids = Fixtures::createCurrent(path, QStringLiteral("English"), QStringLiteral("German"), stored);
        if (kind == "header") {
            QByteArray bytes = Fixtures::fileBytes(path);
            // SQLite opens a file whose header write version it does not know as read-only, so
            // every write of the command fails.
            bytes[18] = 3; // a write version this SQLite does not write
            Fixtures::writeFileBytes(path, bytes);
        } else if (kind == "counter") {
            // The last entry's ID is moved to the largest 32-bit signed value, so the next new
            // entry has no ID left.
            Database::open(path)->exec(QStringLiteral("UPDATE Vokabular SET ID = 2147483647 WHERE ID = ?"),
                                       {ids.last()});
        } else if (kind == "area counter") {
            // The same for area texts: a text at the largest ID leaves none for a new text.
            Database::open(path)->exec(
                QStringLiteral("INSERT INTO Bereiche(ID, Bereich_Text) VALUES(2147483647, 'last')"));
        }
        const QByteArray fileBefore = Fixtures::fileBytes(path);
        Liste* l = openFilledList(path);
        QVERIFY(l);
        FlexGrid& g = *l->MSFlexGrid1;
        // Long area texts, so that the writes need new pages of the file.
        auto areasOf = [](int row) {
            // Four texts per row, each made of the row, its index and 40 copies of one letter; row
            // 1 gives "1-0-" followed by 40 'a', then "1-1-" followed by 40 'b', and so on.
            QString text;
            for (int k = 0; k < 4; ++k)
                text += QStringLiteral("%1-%2-").arg(row).arg(k) + QString(40, QLatin1Char('a' + k)) + ';';
            return text;
        };
        // The counter case uses only new rows, 101 of them; the other cases edit rows 1 to 40 and
        // delete 30 rows.
        if (kind != "counter") {
            for (int r = 1; r <= 40; ++r)
                edit(l, r, ListCol::Bereich, areasOf(r));
            // Each deletion removes row 41 and the next row moves up, so entries 41 to 70 are
            // deleted.
            for (int i = 0; i < 30; ++i)
                deleteRow(l, 41);
        }
        // Each new row is the grid's last row and gets a main text and four long area texts.
        for (int i = 0; i < (kind == "counter" ? 101 : 31); ++i) {
            l->Command3_Click();
            g.setTextMatrix(g.Rows() - 1, ListCol::Spanisch_Main, QStringLiteral("new%1").arg(i));
            g.setTextMatrix(g.Rows() - 1, ListCol::Bereich, areasOf(100 + i));
        }
        const int lfd = l->lfd, delLfd = l->DelLfd, addLfd = l->AddLfd;
        // Every case has 101 pending rows, whatever their mix.
        QCOMPARE(lfd + delLfd + addLfd, 101);
        const QStringList before = applytest::dump(db());
        // Caps the file at its current page count, so the first write that needs a new page fails
        // as a full disk.
        if (kind == "full")
            db().exec(QStringLiteral("PRAGMA max_page_count = %1")
                          .arg(db().scalar(QStringLiteral("PRAGMA page_count")).toLongLong()));

        l->Command2_Click();
        // One message for the whole command, not one per row.
        QCOMPARE(h.messageTexts(), QStringList{errorBox(message)});
        QCOMPARE(l->lfd, lfd);
        QCOMPARE(l->DelLfd, delLfd);
        QCOMPARE(l->AddLfd, addLfd);
        // Nothing the command wrote remains and every counter is as before.
        QCOMPARE(applytest::dump(db()), before);
        Forms::form1()->clsdb.CloseAllDBObjects();
        if (kind != "full")
            QCOMPARE(Fixtures::fileBytes(path), fileBefore);
        LXB_VERIFY_HOST(h);
    }

    // An entry deleted behind the list's back: its changed row is reported and skipped, no other
    // record is written in its place, the other rows are written.
    void changedEntryGoneIsSkipped() {
        ScriptedHost h;
        h.messageAnswers = {MsgAnswer::Ok};
        Liste* l = openList({dated("a", "A"), dated("b", "B"), dated("c", "C")});
        QVERIFY(l);
        edit(l, 1, ListCol::Beispielsatz, "one");
        edit(l, 2, ListCol::Beispielsatz, "two");
        edit(l, 3, ListCol::Beispielsatz, "three");
        // The record is deleted directly in the file, so the list still holds its changed row.
        db().exec(QStringLiteral("DELETE FROM Vokabular WHERE ID = ?"), {ids[1]});
        const QStringList before = applytest::dump(db());
        l->Command2_Click();
        // The missing entry is reported with an exclamation box.
        QCOMPARE(h.messageTexts(), QStringList{"Row not found in database!"});
        QCOMPARE(h.messages[0].style, MsgStyle::Exclamation);
        QCOMPARE(field(db(), "Beispielsatz", ids[0]), QStringLiteral("one"));
        QCOMPARE(field(db(), "Beispielsatz", ids[2]), QStringLiteral("three"));
        // The lost edit is not written into any other record.
        QCOMPARE(count(db(), "SELECT count(*) FROM Vokabular WHERE Beispielsatz = 'two'"), 0);
        // The record count is unchanged, so no record was inserted in place of the missing one.
        QCOMPARE(before.size(), applytest::dump(db()).size());
        QCOMPARE(l->lfd, 0); // nothing left that could ever be written
        LXB_VERIFY_HOST(h);
    }

    // Apply writes a changed entry from the row whose ID cell is exactly the entry's number; a cell
    // that only reads as that number names no row.
    void rowOfAChangedEntry_data() {
        // The ID cell is rewritten from this pattern, with %1 as the entry's ID; "%1%1" gives a
        // different number that starts with the ID.
        QTest::addColumn<QString>("cell"); // %1: the entry ID
        QTest::addColumn<bool>("found");
        QTest::newRow("the number") << "%1" << true;
        QTest::newRow("leading zero") << "0%1" << false;
        QTest::newRow("plus sign") << "+%1" << false;
        QTest::newRow("blank after") << "%1 " << false;
        QTest::newRow("another number") << "%1%1" << false;
    }
    void rowOfAChangedEntry() {
        QFETCH(QString, cell);
        QFETCH(bool, found);
        ScriptedHost h;
        Liste* l = openList({dated("a", "A"), dated("b", "B")});
        QVERIFY(l);
        // The edit is recorded under the true ID before the cell is changed, so Apply has to find
        // the row again by its ID cell.
        edit(l, 2, ListCol::Beispielsatz, "phrase");
        l->MSFlexGrid1->setTextMatrix(2, ListCol::ID, cell.arg(ids[1]));
        // An answer is only scripted for the cases where a message is expected.
        if (!found)
            h.messageAnswers = {MsgAnswer::Ok};
        l->Command2_Click();
        QCOMPARE(field(db(), "Beispielsatz", ids[1]) == QLatin1String("phrase"), found);
        QCOMPARE(h.messageTexts(), found ? QStringList{} : QStringList{"Row not found in the list!"});
        // In every case the change leaves the pending list after Apply, whether it was written or
        // not.
        QCOMPARE(l->lfd, 0);
        LXB_VERIFY_HOST(h);
    }

    // The row-to-entry lookup reads the ID cell as a number and looks it up by ID.
    void rowToEntry_data() {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<bool>("found");
        QTest::newRow("the ID") << "ID" << true;
        QTest::newRow("new row") << "*" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("text") << "abc" << false;
        QTest::newRow("pattern") << "1*" << false;
        QTest::newRow("quote") << "1'" << false;
        QTest::newRow("fraction") << "1.0" << false;
        QTest::newRow("no such entry") << "99999" << false;
        // Cut to 32 bits, this text would read as 1.
        QTest::newRow("beyond 32 bits") << "4294967297" << false;
    }
    void rowToEntry() {
        QFETCH(QString, cell);
        QFETCH(bool, found);
        ScriptedHost h;
        Liste* l = openList({dated("a", "A")});
        QVERIFY(l);
        // "ID" stands for the entry's real ID, which is known only once the file exists.
        const QString text = cell == "ID" ? QString::number(ids[0]) : cell;
        l->MSFlexGrid1->setTextMatrix(1, ListCol::ID, text);
        // The lookup returns the entry's ID, or -1 when the cell names no stored entry.
        QCOMPARE(l->RowPos_To_RecPos(1), found ? qint32(ids[0]) : -1);
        // A "*" row is a new row and is silent; every other unmatched cell raises a message.
        if (!found && cell != "*")
            h.messageAnswers = {MsgAnswer::Ok};
        l->ZeileGeaendert(1);
        // Only a row whose entry is found is recorded as changed.
        QCOMPARE(l->lfd, found ? 1 : 0);
        if (!found && cell != "*")
            QCOMPARE(h.messageTexts(), QStringList{"Row not found in database!"});
        QVERIFY(l->Command2->isEnabled()); // enabled whatever was recorded
        LXB_VERIFY_HOST(h);
    }

    // ---- Clean-up

    void cleanUpOnlyAfterDeletions() {
        ScriptedHost h;
        Liste* l = openList({dated("a", "A"), dated("b", "B")});
        QVERIFY(l);
        // An area text no entry uses, inserted behind the list's back.
        db().exec(QStringLiteral("INSERT INTO Bereiche(Bereich_Text) VALUES('unused')"));
        edit(l, 1, ListCol::Beispielsatz, "changed");
        l->Command2_Click();
        // An Apply with only changes leaves unused texts in place.
        QCOMPARE(count(db(), "SELECT count(*) FROM Bereiche"), 1);
        deleteRow(l, 2);
        l->Command2_Click();
        // An Apply with a deletion runs the clean-up, which also removes this older unused text.
        QCOMPARE(count(db(), "SELECT count(*) FROM Bereiche"), 0);
        LXB_VERIFY_HOST(h);
    }

    // A clean-up that fails stops Apply: the deletions made stay, nothing else is written, all stays
    // pending; the next Apply finds the entries gone and cleans up again.
    void failedCleanUpStopsApply() {
        ScriptedHost h;
        h.messageAnswers = {MsgAnswer::Ok};
        FixtureEntry a = dated("a", "A");
        a.bereiche = {"onlyA"};
        Liste* l = openList({a, dated("b", "B")});
        QVERIFY(l);
        edit(l, 2, ListCol::Quelle, "changed");
        deleteRow(l, 1);
        CDBHandler& handler = Forms::form1()->clsdb;
        // Closing the synonyms recordset makes the clean-up after the deletion fail with a
        // closed-object error.
        handler.rsSynonyme->Close();
        l->Command2_Click();
        QCOMPARE(h.messageTexts(), QStringList{errorBox(EngineError::objectClosed().description)});
        // The deletion stays done although Apply failed.
        QCOMPARE(count(db(), "SELECT count(*) FROM Vokabular WHERE ID = ?", {ids[0]}), 0);
        QCOMPARE(count(db(), "SELECT count(*) FROM Bereiche"), 1); // not cleaned yet
        // The changed row was not written, because the failed clean-up stopped Apply before it.
        QCOMPARE(field(db(), "Quelle", ids[1]), QString());
        QCOMPARE(l->lfd, 1);
        QCOMPARE(l->DelLfd, 1);
        QVERIFY(!l->lblProgress->isVisible());

        // With the recordset open again, the next Apply finds the deleted entry already gone, runs
        // the clean-up and writes the pending change.
        handler.rsSynonyme = db().openTable(QStringLiteral("Synonyme"));
        l->Command2_Click();
        QCOMPARE(count(db(), "SELECT count(*) FROM Bereiche"), 0);
        QCOMPARE(field(db(), "Quelle", ids[1]), QStringLiteral("changed"));
        QCOMPARE(l->lfd + l->DelLfd + l->AddLfd, 0);
        LXB_VERIFY_HOST(h);
    }

    // ---- New Row, Delete and the counters

    void commands_data() {
        QTest::addColumn<QStringList>("ops");     // new, del@r, edit@r, cur@r (make row r current)
        QTest::addColumn<QList<int>>("expected"); // lfd, DelLfd, AddLfd, Rows, row-1 height 0, beeps
        QTest::newRow("new row") << QStringList{"new"} << QList<int>{0, 0, 1, 5, 0, 0};
        QTest::newRow("new row deleted") << QStringList{"new", "del@4"} << QList<int>{0, 0, 0, 4, 0, 0};
        QTest::newRow("edit twice") << QStringList{"edit@2", "edit@2"} << QList<int>{1, 0, 0, 4, 0, 0};
        QTest::newRow("edit and delete") << QStringList{"edit@2", "del@2"} << QList<int>{1, 1, 0, 3, 0, 0};
        QTest::newRow("edit new row") << QStringList{"new", "edit@4"} << QList<int>{0, 0, 1, 5, 0, 0};
        QTest::newRow("header row current") << QStringList{"del@0"} << QList<int>{0, 0, 0, 4, 0, 1};
        QTest::newRow("delete all") << QStringList{"del@3", "del@2", "del@1"} << QList<int>{0, 3, 0, 2, 1, 0};
        QTest::newRow("delete all, new reuses row 1")
            << QStringList{"del@3", "del@2", "del@1", "new"} << QList<int>{0, 3, 1, 2, 0, 0};
    }
    void commands() {
        QFETCH(QStringList, ops);
        QFETCH(QList<int>, expected);
        ScriptedHost h;
        Liste* l = openList({dated("a", "A"), dated("b", "B"), dated("c", "C")});
        QVERIFY(l);
        l->ConditionToUI();
        Trainer* t = Forms::trainer();
        FlexGrid& g = *l->MSFlexGrid1;
        for (const QString& op : ops) {
            // The row after '@'; for "new" this gives 0 and is not used.
            const int r = op.section('@', 1).toInt();
            if (op == "new")
                l->Command3_Click();
            else if (op.startsWith("del"))
                deleteRow(l, r);
            else if (op.startsWith("edit"))
                edit(l, r, ListCol::Quelle, op);
            if (op == "new") {
                // A new row is made the current row, shows "*" as its ID, gets the txtSpanisch
                // column and is stored as previousRow.
                QCOMPARE(g.Row(), g.Rows() - 1);
                QCOMPARE(g.TextMatrix(g.Row(), ListCol::ID), QStringLiteral("*"));
                QCOMPARE(g.Col(), l->txtSpanisch);
                QCOMPARE(l->previousRow, g.Row());
            }
            // New Row and Delete start the trainer's sequence again over the rows now there.
            if (op == "new" || (op.startsWith("del") && r > 0))
                QCOMPARE(t->sequence().AnzahlVokabeln, g.Rows() - 1);
        }
        QCOMPARE(l->lfd, expected[0]);
        QCOMPARE(l->DelLfd, expected[1]);
        QCOMPARE(l->AddLfd, expected[2]);
        QCOMPARE(g.Rows(), expected[3]);
        // Deleting every row leaves row 1 hidden with height 0; a new row reuses it and shows it
        // again.
        QCOMPARE(g.RowHeight(1) == 0, expected[4] == 1);
        QCOMPARE(h.beeps, expected[5]);
        const int pending = expected[0] + expected[1] + expected[2];
        // Apply and the save menu are enabled exactly when something is pending.
        QCOMPARE(l->Command2->isEnabled(), pending > 0);
        QCOMPARE(l->mnSpeichern->isEnabled(), pending > 0);
        // The main form counts the list as empty only when the one row left is hidden.
        QCOMPARE(Forms::form1()->ListeNichtLeer, !(g.Rows() == 2 && g.RowHeight(1) == 0));
        LXB_VERIFY_HOST(h);
    }

    // ---- References

    void referencesOnStoredRowOpensTheWindow() {
        ScriptedHost h;
        Liste* l = openList({dated("a", "A")});
        QVERIFY(l);
        l->MSFlexGrid1->setRow(1);
        l->SetzeMarke();
        qint32 shownFor = 0;
        // The script records which entry the relations window was opened for and closes it with 0.
        h.dialogScripts.push_back([&](QDialog& d) {
            shownFor = qobject_cast<Relationen*>(&d)->entryId();
            return 0;
        });
        l->mnReferenzen->trigger();
        QCOMPARE(shownFor, qint32(ids[0]));
        QCOMPARE(h.dialogsShown, QStringList{"Relationen"});
        // The window is not left loaded once it has closed.
        QVERIFY(!Forms::loaded<Relationen>());
        LXB_VERIFY_HOST(h);
    }

    void referencesOnNewRowAsksFirst_data() {
        QTest::addColumn<int>("answer");
        QTest::newRow("no") << int(MsgAnswer::No);
        QTest::newRow("yes") << int(MsgAnswer::Yes);
    }
    void referencesOnNewRowAsksFirst() {
        QFETCH(int, answer);
        ScriptedHost h;
        Liste* l = openList({dated("a", "A")});
        QVERIFY(l);
        FlexGrid& g = *l->MSFlexGrid1;
        // A change and a new row are pending, and the current column is Quelle, to show that the
        // question keeps the column.
        edit(l, 1, ListCol::Quelle, "changed");
        l->Command3_Click();
        g.setTextMatrix(2, ListCol::Spanisch_Main, QStringLiteral("new"));
        g.setCol(l->txtQuelle);
        // The answer to the question whether to save first.
        h.messageAnswers = {answer};
        if (answer == MsgAnswer::Yes)
            h.dialogScripts.push_back([](QDialog&) { return 0; });
        l->mnReferenzen->trigger();
        QCOMPARE(h.messages.size(), 1);
        QCOMPARE(h.messages[0].text,
                 QStringLiteral(
                     "The References can only be processed, after the vocab entry has been saved to the "
                     "database.\rShall the data of the current row as well as possible further changes "
                     "be saved now?"));
        // The question is a Yes/No box with the exclamation style.
        QCOMPARE(h.messages[0].style, MsgStyle::YesNo | MsgStyle::Exclamation);
        QCOMPARE(g.Col(), l->txtQuelle);
        if (answer == MsgAnswer::No) {
            QCOMPARE(g.TextMatrix(2, ListCol::ID), QStringLiteral("*"));
            // Answered No: nothing is saved, both pending rows remain and no window opens.
            QCOMPARE(l->lfd + l->AddLfd, 2);
            QVERIFY(h.dialogsShown.isEmpty());
        } else {
            // Every pending change was saved, then the window opened.
            QVERIFY(g.TextMatrix(2, ListCol::ID).toInt() > 0);
            // Answered Yes: Apply ran for every pending change and the new row has a real ID.
            QCOMPARE(field(db(), "Quelle", ids[0]), QStringLiteral("changed"));
            QCOMPARE(l->lfd + l->AddLfd, 0);
            QCOMPARE(h.dialogsShown, QStringList{"Relationen"});
        }
        LXB_VERIFY_HOST(h);
    }

    // The relations window of a row not yet stored says so and closes without showing.
    void relationsWindowOnNewRow() {
        ScriptedHost h;
        h.messageAnswers = {MsgAnswer::Ok};
        Liste* l = openList({dated("a", "A")});
        QVERIFY(l);
        // The new row becomes current, so the relations window has no stored entry to show.
        l->Command3_Click();
        Relationen::zeigeModal();
        QCOMPARE(h.messageTexts(), QStringList{"This entry has not yet been saved to the database"});
        QCOMPARE(h.messages[0].style, MsgStyle::Critical);
        QVERIFY(h.dialogsShown.isEmpty());
        QVERIFY(!Forms::loaded<Relationen>());
        LXB_VERIFY_HOST(h);
    }

    // The German texts: the question is one text there, the messages their own.
    void germanTexts() {
        ScriptedHost h;
        Liste* l = openList({dated("a", "A")});
        QVERIFY(l);
        SetUILanguage(QStringLiteral("De"));
        // An ID cell of "0" names no entry, so the change notice reports it.
        l->MSFlexGrid1->setTextMatrix(1, ListCol::ID, QStringLiteral("0"));
        // Answers in order: Ok for the row not found, No for the references question, Ok for the
        // relations window's message.
        h.messageAnswers = {MsgAnswer::Ok, MsgAnswer::No, MsgAnswer::Ok};
        l->ZeileGeaendert(1);
        l->Command3_Click();
        l->mnReferenzen->trigger();
        Relationen::zeigeModal();
        QCOMPARE(
            h.messageTexts(),
            (QStringList{"Zeile nicht in Datenbank gefunden!",
                         "Die Referenzen können erst dann bearbeitet werden, wenn der Vokabeleintrag in die "
                         "Datenbank zurückgeschrieben wurde. Sollen die Daten der aktuellen Zeile, sowie "
                         "eventuelle weitere gemachte Änderungen jetzt gesichert werden?",
                         "Dieser Eintrag ist noch nicht in die Datenbank zurückgeschrieben"}));
        // The new row gets a main text so that Apply has something to store and shows its progress
        // label.
        l->MSFlexGrid1->setTextMatrix(2, ListCol::Spanisch_Main, QStringLiteral("neu"));
        l->Command2_Click();
        QCOMPARE(l->lblProgress->text(), QStringLiteral("Änderungen werden zurückgeschrieben"));
        // English is restored because the other tests expect English texts.
        SetUILanguage(QStringLiteral("En"));
        LXB_VERIFY_HOST(h);
    }

    // ---- The expression dialog's result

    void expressionDialogResult_data() {
        QTest::addColumn<int>("col");
        QTest::addColumn<QStringList>("parts");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("changed");
        // The parts are prefix, main, suffix and comment; the shown text joins them trimmed, e.g.
        // " the " + "house" + "(n)" gives "the house (n)".
        QTest::newRow("new text") << int(ListCol::Spanisch) << QStringList{" the ", "house", "", "n"}
                                  << "the house (n)" << true;
        // The parts are what Apply stores: a new split of the same text is a change.
        QTest::newRow("same text, other split")
            << int(ListCol::Deutsch) << QStringList{"das", "Haus", "", ""} << "das Haus" << true;
        QTest::newRow("same text, comment moved into the suffix")
            << int(ListCol::Spanisch) << QStringList{"", "house", "(n)", ""} << "house (n)" << true;
        // Parts that trim to the stored ones are not a change.
        QTest::newRow("nothing changed")
            << int(ListCol::Deutsch) << QStringList{" ", " das Haus ", "", ""} << "das Haus" << false;
    }
    void expressionDialogResult() {
        QFETCH(int, col);
        QFETCH(QStringList, parts);
        QFETCH(QString, shown);
        QFETCH(bool, changed);
        ScriptedHost h;
        FixtureEntry e = dated("house", "Haus");
        // The fixture shows "house (n)" on one side and "das Haus" on the other, so each data row
        // can repeat or re-split the same text.
        e.lang1Kommentar = QStringLiteral("n");
        e.lang2Main = QStringLiteral("das Haus");
        Liste* l = openList({e});
        QVERIFY(l);
        FlexGrid& g = *l->MSFlexGrid1;
        g.setRow(1);
        g.setCol(col);
        // The dialog's result is applied to the current cell, with the row and column set above.
        l->AusdruckDialogOK(parts[0], parts[1], parts[2], parts[3]);
        QCOMPARE(g.TextMatrix(1, col), shown);
        const int first = col == ListCol::Spanisch ? ListCol::Spanisch_Prefix : ListCol::Deutsch_Prefix;
        for (int i = 0; i < 4; ++i)
            QCOMPARE(g.TextMatrix(1, first + i), extract(parts[i]));
        // Only a real change records the row.
        QCOMPARE(l->lfd, changed ? 1 : 0);
        QCOMPARE(g.Row(), 1);
        QCOMPARE(g.Col(), col);
        // After Apply the file holds the parts as the dialog split them.
        l->Command2_Click();
        const QString side = col == ListCol::Spanisch ? QStringLiteral("Lang1_") : QStringLiteral("Lang2_");
        QStringList stored;
        for (const char* part : {"Prefix", "Main", "Suffix", "Kommentar"})
            stored << field(db(), side + QLatin1String(part), ids[0]);
        QStringList expected;
        for (const QString& p : parts)
            expected << extract(p);
        QCOMPARE(stored, expected);
        // The change date moves to today only when the dialog changed the parts.
        QCOMPARE(field(db(), "Aenderungsdatum", ids[0]), changed ? kTodayStored : QStringLiteral("20200202"));
        LXB_VERIFY_HOST(h);
    }
};

LXB_REGISTER_TEST(TestApply);

#include "tst_apply.moc"
