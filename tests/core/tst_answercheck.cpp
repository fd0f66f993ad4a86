#include "AnswerFixture.h"
#include "TestMain.h"

#include "core/AnswerCheck.h"

#include <QTemporaryDir>
#include <QTest>

using namespace coretest;
using namespace answerfixture;

// The answer check on its own: the look-ups against a fixture file and the score rule.
class TestAnswerCheck : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    int fileNo = 0;
    QList<qint64> ids;
    std::unique_ptr<Database> db;

private slots:
    void init() {
        const QString path = dir.filePath(QStringLiteral("a%1.lxb").arg(++fileNo));
        ids = Fixtures::createCurrent(path, QStringLiteral("English"), QStringLiteral("German"), entries());
        db = Database::open(path);
    }
    void cleanup() { db.reset(); }

    // The look-ups alone: exact, synonym and relation matches for entry 0, answer in German.
    void lookups_data() {
        QTest::addColumn<bool>("mainOnly");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("verdict"); // exact, synonym, or the relation type; "" for none
        QTest::newRow("whole") << false << "das Haus"
                               << "exact";
        QTest::newRow("main only") << true << "Haus"
                                   << "exact";
        QTest::newRow("main when whole expected") << false << "Haus"
                                                  << "";
        QTest::newRow("comment never expected") << false << "das Haus (Gebäude)"
                                                << "";
        QTest::newRow("case counts exactly") << false << "das haus"
                                             << "";
        QTest::newRow("synonym any case") << false << "HEIM"
                                          << "synonym";
        QTest::newRow("synonym of the other side") << false << "hogar"
                                                   << "";
        QTest::newRow("relation partner") << false << "zuhause" << kSimilar;
        QTest::newRow("partner's synonym") << true << "daheim" << kSimilar;
        QTest::newRow("relation at the nach end") << false << "HUND" << kDifferent;
        QTest::newRow("other relation types") << false << "Katze"
                                              << "";
        QTest::newRow("pattern characters") << false << "%"
                                            << "";
        QTest::newRow("quote") << false << "'"
                               << "";
        QTest::newRow("empty") << false << ""
                               << "";
    }
    void lookups() {
        QFETCH(bool, mainOnly);
        QFETCH(QString, typed);
        QFETCH(QString, verdict);
        AnswerCheck c(*db, identity, mainOnly, true);
        const QString id = QString::number(ids[0]);
        QString got;
        if (c.expected(QStringLiteral(" das "), QStringLiteral("Haus "), QString()) == typed)
            got = QStringLiteral("exact");
        else if (c.IsSynonym(SetzeSynonymFilter(id, 2), typed))
            got = QStringLiteral("synonym");
        else
            got = c.CheckForSpecialRelation(id, kSimilar, kDifferent, typed, nullptr);
        QCOMPARE(got, verdict);
        // A row not yet stored has neither synonyms nor relations.
        QVERIFY(!c.IsSynonym(SetzeSynonymFilter(QStringLiteral("*"), 2), typed));
        QCOMPARE(c.CheckForSpecialRelation(QStringLiteral("*"), kSimilar, kDifferent, typed, nullptr),
                 QString());
    }

    // Relation types match exactly without regard to case, never as a pattern, whatever the language
    // name holds; a missing partner is skipped and the next relation still examined.
    void relationTypesAndMissingPartners() {
        const QString odd = QStringLiteral("O'Br#i*[e]%n");
        db->exec(QStringLiteral("UPDATE Referenzen SET Typ = ? WHERE Typ = ?"),
                 {QStringLiteral("similar MEANING for expression in ") + odd, kSimilar});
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

    void scoreRule_data() {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("score");
        QTest::newRow("1 right stays") << "1" << ModusRichtig << 1;
        QTest::newRow("6 wrong stays") << "6" << ModusFalsch << 6;
        QTest::newRow("3 right") << "3" << ModusRichtig << 2;
        QTest::newRow("3 wrong") << "3" << ModusFalsch << 4;
        QTest::newRow("other mode") << "3" << 2 << 3;
        QTest::newRow("empty right") << "" << ModusRichtig << 5;
        QTest::newRow("empty wrong") << "" << ModusFalsch << 6;
        QTest::newRow("0") << "0" << ModusRichtig << 5;
        QTest::newRow("7") << "7" << ModusFalsch << 6;
        QTest::newRow("x") << "x" << ModusRichtig << 5;
        QTest::newRow("blank before") << " 3" << ModusRichtig << 5;
        QTest::newRow("two digits") << "33" << ModusFalsch << 6;
    }
    void scoreRule() {
        QFETCH(QString, cell);
        QFETCH(int, mode);
        QFETCH(int, score);
        QCOMPARE(scoreAfterVerdict(cell, mode), score);
    }
};
LXB_REGISTER_TEST(TestAnswerCheck);
#include "tst_answercheck.moc"
