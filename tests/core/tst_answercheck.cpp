/*
 * Tests the answer check against a fixture file with four entries, without windows. Before every
 * test function and every data row, init writes a fresh numbered file and opens it, so rows that
 * delete entries or add synonyms never affect the next row. lookups builds a TypedAnswer for entry
 * 0, runs checkTypedAnswer and turns the finding into a verdict string to compare with the row.
 * relationTypesAndMissingPartners renames relation types in the file to text with quote and
 * pattern characters. scoreRule checks scoreAfterVerdict against a table of cells and verdicts.
 */
#include "AnswerFixture.h"
#include "TestMain.h"

#include "core/AnswerCheck.h"
#include "core/SynonymFilter.h"
#include "core/TypedAnswerCheck.h"

#include <QTemporaryDir>
#include <QTest>

using namespace coretest;
using namespace answerfixture;

// The answer check on its own: the look-ups against a fixture file and the score rule.
class TestAnswerCheck : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    // Counts up in init, so each row gets a new file name ("a1.lxb", "a2.lxb", ...) instead of
    // reusing a file an earlier row changed.
    int fileNo = 0;
    // The IDs of the four fixture entries in fixture order: [0] casa/Haus, [1] hogar/Zuhause, [2]
    // perro/Hund, [3] gato/Katze.
    QList<qint64> ids;
    std::unique_ptr<Database> db;

private slots:
    void init() {
        const QString path = dir.filePath(QStringLiteral("a%1.lxb").arg(++fileNo));
        ids = Fixtures::createCurrent(path, QStringLiteral("English"), QStringLiteral("German"), entries());
        db = Database::open(path);
    }
    // Releases the handle after each row; the next init opens the next file.
    void cleanup() { db.reset(); }

    // The checks of a typed answer in their order, for entry 0, answer in German: exact, synonym,
    // relation, then confirmation when it is on. The first that matches decides.
    void lookups_data() {
        QTest::addColumn<bool>("mainOnly");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<QString>("setup"); // a German synonym added to entry 0, or "partner gone"
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("verdict"); // exact, synonym, the relation type, confirm; "" for none
        QTest::addColumn<bool>("missing");    // a related entry was gone
        // Most rows have confirmation off, no setup and no missing partner; only the rows written
        // out below vary these.
        auto row = [](const char* name, bool mainOnly, const QString& typed, const QString& verdict) {
            QTest::newRow(name) << mainOnly << false << QString() << typed << verdict << false;
        };
        row("whole", false, "das Haus", "exact");
        row("main only", true, "Haus", "exact");
        // With mainOnly off the expected text is the whole "das Haus", so the bare main part is no
        // exact match, and "Haus" is neither a synonym nor a partner.
        row("main when whole expected", false, "Haus", "");
        row("comment never expected", false, "das Haus (Gebäude)", "");
        row("case counts exactly", false, "das haus", "");
        row("synonym any case", false, "HEIM", "synonym");
        row("synonym of the other side", false, "hogar", "");
        // The partner is found in lower case, while "das haus" above fails the exact check, so
        // only the exact check counts case.
        row("relation partner", false, "zuhause", kSimilar);
        row("partner's synonym", true, "daheim", kSimilar);
        // Entry 0 is only the target of the relation from "Hund", and that end is searched too.
        row("relation at the nach end", false, "HUND", kDifferent);
        row("other relation types", false, "Katze", "");
        // Characters that have a meaning in SQL text or patterns must match nothing here.
        row("pattern characters", false, "%", "");
        row("quote", false, "'", "");
        row("empty", false, "", "");
        // The order: the first check that matches decides.
        QTest::newRow("exact before synonym") << false << false << "das Haus"
                                              << "das Haus"
                                              << "exact" << false;
        // The setup adds "Zuhause" as a German synonym of entry 0, so "zuhause" matches both the
        // synonym and the relation partner; "synonym" shows which check runs first.
        QTest::newRow("synonym before relation") << false << false << "Zuhause"
                                                 << "zuhause"
                                                 << "synonym" << false;
        // "Hütte" matches no check; with confirmation on, the finding is Confirmation rather than
        // Wrong.
        QTest::newRow("confirmation when nothing matched") << false << true << QString() << "Hütte"
                                                           << "confirm" << false;
        QTest::newRow("a match needs no confirmation") << false << true << QString() << "heim"
                                                       << "synonym" << false;
        QTest::newRow("exact needs no confirmation") << false << true << QString() << "das Haus"
                                                     << "exact" << false;
        // Entry 1 is deleted, so the similar-meaning partner is gone; "hund" still matches the
        // different-meaning relation, and partnerMissing reports the gap.
        QTest::newRow("partner gone, the next one examined") << false << false << "partner gone"
                                                             << "hund" << kDifferent << true;
        // With entry 1 deleted, "zuhause" matches nothing, so confirmation decides, and the
        // missing partner is still reported.
        QTest::newRow("partner gone, then confirmation") << false << true << "partner gone"
                                                         << "zuhause"
                                                         << "confirm" << true;
    }
    void lookups() {
        QFETCH(bool, mainOnly);
        QFETCH(bool, confirm);
        QFETCH(QString, setup);
        QFETCH(QString, typed);
        QFETCH(QString, verdict);
        QFETCH(bool, missing);
        if (setup == QLatin1String("partner gone"))
            db->exec(QStringLiteral("DELETE FROM Vokabular WHERE ID = ?"), {ids[1]});
        else if (!setup.isEmpty())
            db->exec(QStringLiteral("INSERT INTO Synonyme (VID, Sprache, Main) VALUES (?, 2, ?)"),
                     {ids[0], setup});
        AnswerCheck c(*db, identity, mainOnly, true);
        TypedAnswer answer;
        answer.typed = typed;
        // The parts are passed with blanks around them; the "whole" and "main only" rows show the
        // expected text comes out as "das Haus", or "Haus" under mainOnly.
        answer.expected = c.expected(QStringLiteral(" das "), QStringLiteral("Haus "), QString());
        answer.idCell = QString::number(ids[0]);
        answer.similarType = kSimilar;
        answer.differentType = kDifferent;
        answer.confirmErrors = confirm;
        const TypedAnswerResult r = checkTypedAnswer(c, answer);
        // A relation finding becomes its relation type, so a row can tell which of the two
        // relations matched; Wrong and any other finding become the empty string.
        const QString got = r.finding == AnswerFinding::Exact          ? QStringLiteral("exact")
                            : r.finding == AnswerFinding::Synonym      ? QStringLiteral("synonym")
                            : r.finding == AnswerFinding::Relation     ? r.relationType
                            : r.finding == AnswerFinding::Confirmation ? QStringLiteral("confirm")
                                                                       : QString();
        QCOMPARE(got, verdict);
        QCOMPARE(r.partnerMissing, missing);
        // A row not yet stored has neither synonyms nor relations.
        QVERIFY(!c.IsSynonym(SetzeSynonymFilter(QStringLiteral("*"), 2), typed));
        QCOMPARE(c.CheckForSpecialRelation(QStringLiteral("*"), kSimilar, kDifferent, typed, nullptr),
                 QString());
        // With "*" as the ID no synonym or relation can match, so only these three findings are
        // possible whatever the row typed.
        answer.idCell = QStringLiteral("*");
        const AnswerFinding unstored = checkTypedAnswer(c, answer).finding;
        QVERIFY(unstored == AnswerFinding::Exact || unstored == AnswerFinding::Confirmation ||
                unstored == AnswerFinding::Wrong);
    }

    // Relation types match exactly without regard to case, never as a pattern, whatever the language
    // name holds; a missing partner is skipped and the next relation still examined.
    void relationTypesAndMissingPartners() {
        // The text contains a quote, pattern characters and brackets; it is appended to both
        // relation type names in the file.
        const QString odd = QStringLiteral("O'Br#i*[e]%n");
        // The stored type now differs from t1 only in case, and the check returns the stored
        // spelling, as compared below.
        db->exec(QStringLiteral("UPDATE Referenzen SET Typ = ? WHERE Typ = ?"),
                 {QStringLiteral("similar MEANING for expression in ") + odd, kSimilar});
        // This type differs from t2 in one character ("_" where t2 has "#"), so it must not match
        // t2; "Hund" is therefore not found and no partner counts as missing.
        db->exec(QStringLiteral("UPDATE Referenzen SET Typ = ? WHERE Typ = ?"),
                 {QStringLiteral("Different meaning for expression in O'Br_i*[e]%n"), kDifferent});
        AnswerCheck c(*db, identity, false, true);
        const QString id = QString::number(ids[0]);
        const QString t1 = QStringLiteral("Similar meaning for expression in ") + odd;
        const QString t2 = QStringLiteral("Different meaning for expression in ") + odd;
        bool missing = false;
        QCOMPARE(c.CheckForSpecialRelation(id, t1, t2, QStringLiteral("Zuhause"), &missing),
                 QStringLiteral("similar MEANING for expression in ") + odd);
        QCOMPARE(c.CheckForSpecialRelation(id, t1, t2, QStringLiteral("Hund"), &missing), QString());
        QVERIFY(!missing);
        // The first partner gone: reported, and the search goes on.
        db->exec(QStringLiteral("UPDATE Referenzen SET Typ = ? WHERE nach = ?"), {t2, ids[3]});
        db->exec(QStringLiteral("UPDATE Referenzen SET Typ = ? WHERE von = ?"), {t2, ids[2]});
        db->exec(QStringLiteral("DELETE FROM Vokabular WHERE ID = ?"), {ids[3]});
        QCOMPARE(c.CheckForSpecialRelation(id, t1, t2, QStringLiteral("hund"), &missing), t2);
        QVERIFY(missing);
    }

    // Right lowers the score by one down to 1, wrong raises it by one up to 6. A cell that is not
    // a digit 1 to 6 (empty, "0", "7", "x", " 3", "33") gives 5 after right and 6 after wrong, the
    // same as a cell holding 6.
    void scoreRule_data() {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("score");
        QTest::newRow("1 right stays") << "1" << int(Verdict::Richtig) << 1;
        QTest::newRow("6 wrong stays") << "6" << int(Verdict::Falsch) << 6;
        QTest::newRow("3 right") << "3" << int(Verdict::Richtig) << 2;
        QTest::newRow("3 wrong") << "3" << int(Verdict::Falsch) << 4;
        // A mode value of 2 leaves the score of 3 unchanged.
        QTest::newRow("other mode") << "3" << 2 << 3;
        QTest::newRow("empty right") << "" << int(Verdict::Richtig) << 5;
        QTest::newRow("empty wrong") << "" << int(Verdict::Falsch) << 6;
        QTest::newRow("0") << "0" << int(Verdict::Richtig) << 5;
        QTest::newRow("7") << "7" << int(Verdict::Falsch) << 6;
        QTest::newRow("x") << "x" << int(Verdict::Richtig) << 5;
        QTest::newRow("blank before") << " 3" << int(Verdict::Richtig) << 5;
        QTest::newRow("two digits") << "33" << int(Verdict::Falsch) << 6;
    }
    void scoreRule() {
        QFETCH(QString, cell);
        QFETCH(int, mode);
        QFETCH(int, score);
        // The data column holds an int, so the verdict is cast back here.
        QCOMPARE(scoreAfterVerdict(cell, Verdict(mode)), score);
    }
};
LXB_REGISTER_TEST(TestAnswerCheck);
#include "tst_answercheck.moc"
