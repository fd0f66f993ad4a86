/*
 * Checks how one entry becomes a list row: RowWriter::write fills the cells of each column from an
 * EntryRecord, and MultiValue::append and finish join link texts into one multi-value text. The
 * CQuery GetAll readers are compared with the grid cells that a search through the selection
 * window's OK writes. SetzeAusdruckAusDBinGrid is checked as it copies one language side of the
 * current rsKopieren record into the grid's current row. Each slot opens its own fixture through
 * env, and cleanupCase runs after every slot.
 */
#include "SelectionTestSupport.h"
#include "TestMain.h"

#include "platform/db/Recordset.h"
#include "selection/CQuery.h"
#include "selection/RowWriter.h"

using namespace seltest;

// The list row of one entry, and the multi-value texts of its links.
class TestRowWriter : public QObject {
    Q_OBJECT

    Env env;

private slots:
    void initTestCase() { initCase(env); }
    // Qt Test calls cleanup after every slot, so each env.open starts without the previous slot's
    // state.
    void cleanup() { cleanupCase(); }

    // Texts trimmed and cut to their field limits; parts cut but not trimmed; dates in both forms;
    // a score without value reads 6.
    void cells_data() {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("expected");
        const QString p120 = QString(120, QLatin1Char('p'));
        QTest::newRow("id") << int(ListCol::ID) << "42";
        // Prefix " the" and main "house " are trimmed and joined; the comment follows in
        // parentheses, and the empty suffix adds nothing.
        QTest::newRow("expression 1") << int(ListCol::Spanisch) << "the house (a building)";
        // The part cell keeps the leading blank of " the", while the expression above trims it.
        QTest::newRow("part not trimmed") << int(ListCol::Spanisch_Prefix) << " the";
        QTest::newRow("empty part") << int(ListCol::Spanisch_Suffix) << "";
        // The 120-character main part is cut to 100 characters.
        QTest::newRow("long part cut") << int(ListCol::Deutsch_Main) << QString(100, QLatin1Char('p'));
        // The expression is built from the already cut part, so it is 100 characters too.
        QTest::newRow("expression of cut part") << int(ListCol::Deutsch) << QString(100, QLatin1Char('p'));
        QTest::newRow("word class") << int(ListCol::Wortart) << "noun";
        // The 60-character source is cut to 50.
        QTest::newRow("source cut") << int(ListCol::Quelle) << QString(50, QLatin1Char('q'));
        QTest::newRow("sample phrase") << int(ListCol::Beispielsatz) << "It is big.";
        QTest::newRow("additional info") << int(ListCol::Zusatzinfo) << "";
        // The stored "20011231" is shown as day.month.two-digit year, and the key column below
        // keeps the stored form.
        QTest::newRow("entry date shown") << int(ListCol::Eingabedatum) << "31.12.01";
        QTest::newRow("entry date key") << int(ListCol::Eingabe_mod) << "20011231";
        // "1.1.99" is not in the eight-digit stored form, so the shown and key columns both carry
        // it unchanged.
        QTest::newRow("odd change date") << int(ListCol::Aenderungsdatum) << "1.1.99";
        QTest::newRow("odd change date key") << int(ListCol::Aenderung_mod) << "1.1.99";
        // r.score is never set, and the cell reads "6".
        QTest::newRow("score without value") << int(ListCol::Score) << "6";
        QTest::newRow("areas") << int(ListCol::Bereich) << "home; city;";
        QTest::newRow("marker") << int(ListCol::Marker) << "";
    }
    void cells() {
        QFETCH(int, col);
        QFETCH(QString, expected);
        EntryRecord r;
        r.id = 42;
        r.lang1 = {QStringLiteral(" the"), QStringLiteral("house "), QString(), QStringLiteral("a building")};
        r.lang2 = {QString(), QString(120, QLatin1Char('p')), QString(), QString()};
        r.wortart = QStringLiteral("  noun ");
        r.quelle = QString(60, QLatin1Char('q'));
        r.beispielsatz = QStringLiteral(" It is big. ");
        r.eingabedatum = QStringLiteral("20011231");
        r.aenderungsdatum = QStringLiteral("1.1.99");
        r.bereiche = QStringLiteral("home; city;");
        ListRowCells cells;
        // Filling every cell with "stale" first proves that write overwrites each column,
        // including those expected empty.
        cells.fill(QStringLiteral("stale"));
        RowWriter::write(r, cells);
        QCOMPARE(cells[size_t(col)], expected);
    }

    // Items of a multi-value text: trimmed, cut to the kind's limit, "; " between non-empty ones.
    void multiValueItems() {
        QString t;
        // " a " is trimmed to "a".
        MultiValue::append(t, QStringLiteral(" a "), 50);
        // 60 'x' are cut to the limit of 50.
        MultiValue::append(t, QString(60, QLatin1Char('x')), 50);
        // An empty item adds neither text nor a separator.
        MultiValue::append(t, QString(), 50);
        MultiValue::finish(t);
        QCOMPARE(t, QStringLiteral("a; ") + QString(50, QLatin1Char('x')) + QLatin1Char(';'));
        QString empty;
        // finish leaves an empty text empty, without a lone ";".
        MultiValue::finish(empty);
        QCOMPARE(empty, QString());
    }

    // The readers: link order (repeats kept), "; " between items and ";" at the end, items trimmed;
    // nothing for an entry without links.
    void multiValueReaders() {
        FixtureEntry a = entry(QStringLiteral("a"), QStringLiteral("a"));
        a.bereiche = QStringList{"travel", "  food ", "travel"};
        // 200 'g' come back uncut, so the grammatical kind's limit is not below 200.
        a.grammatikalisch = QStringList{QString(200, QLatin1Char('g'))};
        a.funktional = QStringList{"formal", "vulgar"};
        FixtureEntry b = entry(QStringLiteral("b"), QStringLiteral("b"));
        QList<qint64> ids;
        QVERIFY(env.open({a, b}, &ids));
        Database& db = env.db();
        QCOMPARE(CQuery::GetAllBereiche(db, ids[0]), QStringLiteral("travel; food; travel;"));
        QCOMPARE(CQuery::GetAllGrammatikalisch(db, ids[0]),
                 QString(200, QLatin1Char('g')) + QLatin1Char(';'));
        QCOMPARE(CQuery::GetAllFunktional(db, ids[0]), QStringLiteral("formal; vulgar;"));
        // Entry b has no links, so the reader returns a null text.
        QCOMPARE(CQuery::GetAllBereiche(db, ids[1]), QString());
        // The search's cells use the same rule.
        ScriptedHost h;
        // OK with no criteria lists a in row 1 and b in row 2.
        Forms::form2()->Command4_Click();
        const FlexGrid& g = *Forms::liste()->MSFlexGrid1;
        QCOMPARE(g.TextMatrix(1, ListCol::Bereich), CQuery::GetAllBereiche(db, ids[0]));
        QCOMPARE(g.TextMatrix(1, ListCol::GrammatikalischeAttribute),
                 CQuery::GetAllGrammatikalisch(db, ids[0]));
        QCOMPARE(g.TextMatrix(2, ListCol::FunktionaleAttribute), QString());
        LXB_VERIFY_HOST(h);
    }

    // One language side of the current selection record into the current row; the current column
    // stays the expression column.
    void expressionFromRecord() {
        FixtureEntry a = entry(QStringLiteral("house"), QStringLiteral("Haus"));
        a.lang1Prefix = QStringLiteral("the");
        a.lang2Prefix = QStringLiteral("das");
        a.lang2Kommentar = QStringLiteral("n");
        QVERIFY(env.open({a}));
        Form1* f = Forms::form1();
        // A NULL Lang1 comment must give no parentheses and an empty comment cell.
        env.db().exec(QStringLiteral("UPDATE Vokabular SET Lang1_Kommentar = NULL"));
        // The copy reads whichever record is current, so the cursor is placed on entry a first.
        f->clsdb.rsKopieren->MoveFirst();
        FlexGrid& g = *Forms::liste()->MSFlexGrid1;
        g.setRows(2);
        g.setRow(1);
        g.setCol(ListCol::Deutsch);
        // Side 2 is written while the current column is Deutsch.
        SetzeAusdruckAusDBinGrid(2);
        g.setCol(ListCol::Spanisch);
        SetzeAusdruckAusDBinGrid(1);
        // After side 1 is written, the current column is the expression column that was set before
        // the call.
        QCOMPARE(g.Col(), int(ListCol::Spanisch));
        QCOMPARE(g.Row(), 1);
        QCOMPARE(g.TextMatrix(1, ListCol::Spanisch), QStringLiteral("the house"));
        // Prefix, main part and comment give "das Haus (n)".
        QCOMPARE(g.TextMatrix(1, ListCol::Deutsch), QStringLiteral("das Haus (n)"));
        QCOMPARE(g.TextMatrix(1, ListCol::Spanisch_Kommentar), QString());
        QCOMPARE(g.TextMatrix(1, ListCol::Deutsch_Kommentar), QStringLiteral("n"));
        QCOMPARE(g.TextMatrix(1, ListCol::Deutsch_Prefix), QStringLiteral("das"));
    }
};

LXB_REGISTER_TEST(TestRowWriter);
#include "tst_rowwriter.moc"
