#include "../list/ListTestSupport.h"
#include "ScriptedHost.h"
#include "TestMain.h"
#include "TrainerTestSupport.h"

#include "trainer/SynonymSpin.h"
#include "trainer/Trainer.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace listtest;
using namespace trainertest;

// The trainer's relations panel and synonym walk over a fixture file.
class TestTrainerRelations : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    int fileNo = 0;
    QString path;
    QList<qint64> ids;

    // house (list row 1) has three relations, found in the order type B, type A, type A (the last
    // stored at the partner's end), and synonyms in both languages; tree has one in language 2.
    Trainer* openSample(bool lang1Asked = true) {
        QList<FixtureEntry> es{entry("house", "Haus"), entry("tree", "Baum"), entry("sun", "Sonne"),
                               entry("cat", "Katze"), entry("lonely", "einsam")};
        es[0].relationen = {{2, QStringLiteral("Typ B")}, {1, QStringLiteral("Typ A")}};
        es[3].relationen = {{0, QStringLiteral("Typ A")}};
        FixtureSynonym home{1, {}, QStringLiteral("home"), {}, {}};
        FixtureSynonym dwelling{1, QStringLiteral("the"), QStringLiteral("dwelling"), {}, {}};
        FixtureSynonym heim{2, {}, QStringLiteral("Heim"), {}, {}};
        es[0].synonyme = {home, heim, dwelling};
        es[1].synonyme = {{2, {}, QStringLiteral("Gehölz"), {}, {}}};
        return openOn(es, lang1Asked);
    }
    Trainer* openOn(const QList<FixtureEntry>& es, bool lang1Asked = true) {
        path = dir.filePath(QStringLiteral("tr%1.lxb").arg(++fileNo));
        ids = Fixtures::createCurrent(path, QStringLiteral("English"), QStringLiteral("German"), es);
        if (!openFilledList(path))
            return nullptr;
        Trainer* t = Forms::trainer();
        TrainingOptions o = t->options();
        o.lang1Asked = lang1Asked;
        t->applyOptions(o);
        return t;
    }
    // Steps to the answer of list row `row`.
    static void showAnswer(Trainer* t, int row) {
        for (int i = 0; i < row; ++i) {
            t->ui().Command3->click();
            t->ui().Command3->click();
        }
    }
    // Down in the list: its current row moves on by one, the trainer's entry stays.
    static void moveListDown() {
        FlexGrid& g = *Forms::liste()->MSFlexGrid1;
        const int before = g.Row();
        QTest::keyClick(g.view(), Qt::Key_Down);
        QCOMPARE(g.Row(), before + 1);
    }
    static QString shown(const Trainer* t) {
        const FlexGrid& g = *t->ui().MSFlexGrid1;
        return QStringList{g.TextMatrix(0, 0), g.TextMatrix(1, 0), g.TextMatrix(2, 0)}.join(QLatin1Char('|'));
    }
    static QStringList comboItems(const QComboBox* c) {
        QStringList out;
        for (int i = 0; i < c->count(); ++i)
            out << c->itemText(i);
        return out;
    }
    static void verifyNoRelationsLook(const Trainer* t) {
        QCOMPARE(t->ui().relationStack->currentWidget(), t->ui().frNoReferences);
        QCOMPARE(t->ui().ReferenzenCombo->count(), 0);
        QVERIFY(!t->ui().ReferenzenCombo->isEnabled());
        QVERIFY(!t->ui().cmdRefBack->isEnabled() && !t->ui().cmdRefForward->isEnabled());
    }

private slots:
    void initTestCase() {
        initWindowTests();
        QVERIFY(dir.isValid());
    }
    void cleanup() { resetWindows(); }

    // The type list holds each type once, sorted; the arrows walk all relations grouped by type, and
    // the list follows; choosing a type shows its first relation. Before the first step the tab
    // shows nothing.
    void browseRelationsByType() {
        ScriptedHost h;
        Trainer* t = openSample();
        QVERIFY(t);
        t->ui().TabStrip1->setCurrentIndex(2);
        verifyNoRelationsLook(t);
        showAnswer(t, 1);
        QCOMPARE(t->ui().relationStack->currentWidget(), t->ui().MSFlexGrid1);
        QCOMPARE(comboItems(t->ui().ReferenzenCombo), (QStringList{"Typ A", "Typ B"}));
        QCOMPARE(shown(t), QStringLiteral("Typ A|tree|Baum"));
        QVERIFY(!t->ui().cmdRefBack->isEnabled() && t->ui().cmdRefForward->isEnabled());
        t->ui().cmdRefForward->click();
        QCOMPARE(shown(t), QStringLiteral("Typ A|cat|Katze"));
        t->ui().cmdRefForward->click();
        QCOMPARE(shown(t), QStringLiteral("Typ B|sun|Sonne"));
        QCOMPARE(t->ui().ReferenzenCombo->currentText(), QStringLiteral("Typ B"));
        QVERIFY(t->ui().cmdRefBack->isEnabled() && !t->ui().cmdRefForward->isEnabled());
        t->ui().cmdRefBack->click();
        QCOMPARE(shown(t), QStringLiteral("Typ A|cat|Katze"));
        QCOMPARE(t->ui().ReferenzenCombo->currentText(), QStringLiteral("Typ A"));

        t->ui().ReferenzenCombo->setCurrentIndex(0);
        emit t->ui().ReferenzenCombo->activated(0);
        QCOMPARE(shown(t), QStringLiteral("Typ A|tree|Baum"));
        t->ui().ReferenzenCombo->setCurrentIndex(1);
        emit t->ui().ReferenzenCombo->activated(1);
        QCOMPARE(shown(t), QStringLiteral("Typ B|sun|Sonne"));
        QCOMPARE(t->relations().position(), 3);
        QVERIFY(t->ui().cmdRefBack->isEnabled() && !t->ui().cmdRefForward->isEnabled());

        // The next question clears the panel; the list of another entry is read anew.
        t->ui().Command3->click();
        verifyNoRelationsLook(t);
        t->ui().Command3->click();
        QCOMPARE(shown(t), QStringLiteral("Typ A|house|Haus"));
        QCOMPARE(t->relations().count(), 1);
        QVERIFY(!t->ui().cmdRefBack->isEnabled() && !t->ui().cmdRefForward->isEnabled());
        LXB_VERIFY_HOST(h);
    }

    // The References tab, opened on the answer of house: with language 2 asked, row 1 holds the
    // partner's language-2 expression; with the list's current row moved on to tree meanwhile, it
    // still lists house's relations.
    void partnerRows_data() {
        QTest::addColumn<bool>("lang1Asked");
        QTest::addColumn<bool>("moveList");
        QTest::addColumn<QString>("expected");
        QTest::newRow("language 2 asked") << false << false << "Typ A|Baum|tree";
        QTest::newRow("list row moved after the answer") << true << true << "Typ A|tree|Baum";
    }
    void partnerRows() {
        QFETCH(bool, lang1Asked);
        QFETCH(bool, moveList);
        QFETCH(QString, expected);
        ScriptedHost h;
        Trainer* t = openSample(lang1Asked);
        QVERIFY(t);
        showAnswer(t, 1);
        if (moveList)
            moveListDown();
        t->ui().TabStrip1->setCurrentIndex(2);
        QCOMPARE(shown(t), expected);
        QCOMPARE(t->relations().count(), 3);
        LXB_VERIFY_HOST(h);
    }

    // No relations, or a row not yet stored: the no-relations look.
    void withoutRelations_data() {
        QTest::addColumn<bool>("unsaved");
        QTest::newRow("entry without relations") << false;
        QTest::newRow("row not yet stored") << true;
    }
    void withoutRelations() {
        QFETCH(bool, unsaved);
        ScriptedHost h;
        Trainer* t = openSample();
        QVERIFY(t);
        if (unsaved)
            Forms::liste()->MSFlexGrid1->setTextMatrix(5, ListCol::ID, QStringLiteral("*"));
        t->ui().TabStrip1->setCurrentIndex(2);
        showAnswer(t, 5);
        QCOMPARE(t->ui().VokabelnGrid->TextMatrix(1, 0), QStringLiteral("lonely"));
        verifyNoRelationsLook(t);
        t->ui().UpDown1->up->click();
        QCOMPARE(t->ui().VokabelnGrid->TextMatrix(1, 0), QStringLiteral("lonely"));
        LXB_VERIFY_HOST(h);
    }

    // A stored empty type is shown under the placeholder; a partner gone from the file gives one
    // message when it comes on screen, and the grid keeps the partner shown before.
    void emptyTypeAndMissingPartner() {
        ScriptedHost h;
        QList<FixtureEntry> es{entry("house", "Haus"), entry("tree", "Baum"), entry("sun", "Sonne")};
        es[0].relationen = {{1, QStringLiteral("placeholder")}, {2, QStringLiteral("See also")}};
        Trainer* t = openOn(es);
        QVERIFY(t);
        // A type without a value, as a converted file can hold.
        auto db = Database::open(path);
        db->exec(QStringLiteral("UPDATE Referenzen SET Typ = NULL WHERE Typ = 'placeholder'"));
        db->exec(QStringLiteral("DELETE FROM Vokabular WHERE ID = ?"), {ids[2]});
        t->ui().TabStrip1->setCurrentIndex(2);
        showAnswer(t, 1);
        QCOMPARE(comboItems(t->ui().ReferenzenCombo), (QStringList{"<no entry>", "See also"}));
        QCOMPARE(shown(t), QStringLiteral("<no entry>|tree|Baum"));
        h.messageAnswers = {MsgAnswer::Ok};
        t->ui().cmdRefForward->click();
        QCOMPARE(h.messageTexts(), QStringList{"An internal error occured!"});
        QCOMPARE(shown(t), QStringLiteral("See also|tree|Baum"));
        LXB_VERIFY_HOST(h);
    }

    // The spin buttons walk the synonyms in storage order, then the entry's own expression, then
    // again; down starts with the last. What an answer check read before does not move the start.
    void synonymWalk_data() {
        QTest::addColumn<int>("spin");
        QTest::addColumn<bool>("lang1Asked");
        QTest::addColumn<bool>("checkedBefore");
        QTest::addColumn<bool>("moveList"); // the list's current row moves on before the walk
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("up wraps") << 1 << true << false << false << "uuuu" << 1
                                  << QStringList{"home", "the dwelling", "house", "home"};
        QTest::newRow("down starts at the last")
            << 1 << true << false << false << "ddd" << 1 << QStringList{"the dwelling", "home", "house"};
        QTest::newRow("up then down")
            << 1 << true << false << false << "uud" << 1 << QStringList{"home", "the dwelling", "home"};
        QTest::newRow("other language")
            << 2 << true << false << false << "uuu" << 3 << QStringList{"Heim", "Haus", "Heim"};
        QTest::newRow("language 2 asked")
            << 1 << false << false << false << "uu" << 1 << QStringList{"Heim", "Haus"};
        // The check of a typed answer reads the answer side's synonyms.
        QTest::newRow("after an answer check")
            << 2 << true << true << false << "uu" << 3 << QStringList{"Heim", "Haus"};
        QTest::newRow("list row moved meanwhile")
            << 1 << true << false << true << "uuu" << 1 << QStringList{"home", "the dwelling", "house"};
    }
    void synonymWalk() {
        QFETCH(int, spin);
        QFETCH(bool, lang1Asked);
        QFETCH(bool, checkedBefore);
        QFETCH(bool, moveList);
        QFETCH(QString, clicks);
        QFETCH(int, row);
        QFETCH(QStringList, texts);
        ScriptedHost h;
        Trainer* t = openSample(lang1Asked);
        QVERIFY(t);
        if (checkedBefore) {
            // A wrong typed answer: its check reads the synonyms, then the answer is shown.
            startTrainer(true);
            h.dialogScripts.push_back(typeAnswer(QStringLiteral("Wald")));
            t->ui().Command3->click();
            QCOMPARE(t->ui().VokabelnGrid->TextMatrix(3, 0), QStringLiteral("Haus"));
        } else {
            showAnswer(t, 1);
        }
        if (moveList)
            moveListDown();
        SynonymSpin* s = spin == 1 ? t->ui().UpDown1 : t->ui().UpDown2;
        QStringList seen;
        for (QChar c : clicks) {
            (c == u'u' ? s->up : s->down)->click();
            seen << t->ui().VokabelnGrid->TextMatrix(row, 0);
        }
        QCOMPARE(seen, texts);
        LXB_VERIFY_HOST(h);
    }

    // In write mode: a walk begun under one entry never goes on under the next, also after the
    // answer check read the next entry's synonyms; it starts from that entry's first synonym.
    void walkBelongsToTheShownEntry() {
        ScriptedHost h;
        Trainer* t = openSample();
        QVERIFY(t);
        startTrainer(true);
        auto type = [&](const QString& text) { h.dialogScripts.push_back(typeAnswer(text)); };
        type(QStringLiteral("Haus"));
        t->ui().Command3->click();
        t->ui().UpDown2->up->click();
        QCOMPARE(t->ui().VokabelnGrid->TextMatrix(3, 0), QStringLiteral("Heim"));
        type(QStringLiteral("Wald")); // wrong: the check looks at tree's synonyms
        t->ui().Command3->click();
        QCOMPARE(t->ui().VokabelnGrid->TextMatrix(1, 0), QStringLiteral("tree"));
        QStringList seen;
        for (int i = 0; i < 2; ++i) {
            t->ui().UpDown2->up->click();
            seen << t->ui().VokabelnGrid->TextMatrix(3, 0);
        }
        QCOMPARE(seen, (QStringList{"Gehölz", "Baum"}));
        LXB_VERIFY_HOST(h);
    }

    // A restart ends a walk: the next walk starts with the first synonym again.
    void displayEndsTheWalk() {
        ScriptedHost h;
        Trainer* t = openSample();
        QVERIFY(t);
        showAnswer(t, 1);
        t->ui().UpDown1->up->click();
        t->ui().UpDown1->up->click();
        t->restart();
        showAnswer(t, 1);
        t->ui().UpDown1->up->click();
        QCOMPARE(t->ui().VokabelnGrid->TextMatrix(1, 0), QStringLiteral("home"));
        LXB_VERIFY_HOST(h);
    }
};
LXB_REGISTER_TEST(TestTrainerRelations);
#include "tst_trainerrelations.moc"
