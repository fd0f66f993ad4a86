#include "../list/ListTestSupport.h"
#include "ScriptedHost.h"
#include "TestMain.h"
#include "TrainerTestSupport.h"

#include "core/Global.h"
#include "platform/Settings.h"
#include "trainer/AnswerDialogs.h"
#include "trainer/ExceptionPairsEditor.h"
#include "trainer/Trainer.h"
#include "trainer/frmOptions.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace listtest;
using namespace trainertest;

namespace {

const QString kSection = QStringLiteral("Exceptions");

void savePairs(const QStringList& pairs) {
    DeleteSetting(AppName, kSection);
    for (int i = 0; i < pairs.size(); ++i)
        SaveSetting(AppName, kSection, QStringLiteral("Exc_%1").arg(i + 1), pairs[i]);
    Forms::form1()->GetExceptions();
}

// The pairs of the grid as "left right", the hidden row left out.
QStringList gridPairs(const ExceptionPairsEditor* e) {
    QStringList out;
    const FlexGrid& g = *e->MSFlexGrid1;
    for (int r = 0; r < g.Rows(); ++r)
        if (g.RowHeight(r) > 0)
            out << g.TextMatrix(r, 1) + QLatin1Char(' ') + g.TextMatrix(r, 3);
    return out;
}

QStringList storedKeys() {
    QStringList out;
    for (int i = 1; i <= 12; ++i) {
        const QString v = GetSetting(AppName, kSection, QStringLiteral("Exc_%1").arg(i), QStringLiteral("-"));
        if (v == QLatin1String("-"))
            break;
        out << v;
    }
    return out;
}

// The options window on the pairs' tab.
frmOptions* options() {
    frmOptions* o = Forms::frmOptions();
    o->selectTab(2);
    return o;
}

void type(ExceptionPairsEditor* e, const QString& l, const QString& r) {
    e->Text1->setText(l);
    e->Text2->setText(r);
}

} // namespace

class TestExceptionPairs : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initWindowTests(); }
    void init() {
        Forms::form1()->Marke_bmp = markerPath();
        savePairs({});
    }
    void cleanup() {
        resetWindows();
        DeleteSetting(AppName, kSection);
    }

    // Add and Remove follow the boxes: Add for a new pair, Remove for a pair in the grid, and the
    // marker moves with the pair added or clicked.
    void addAndRemoveRules() {
        ScriptedHost h;
        ExceptionPairsEditor* e = options()->exceptionPairs;
        QVERIFY(gridPairs(e).isEmpty());
        QVERIFY(!e->Add->isEnabled());
        QVERIFY(!e->Remove->isEnabled());
        type(e, QStringLiteral("ä"), QString());
        QVERIFY(!e->Add->isEnabled());
        type(e, QStringLiteral("ä"), QStringLiteral("a"));
        QVERIFY(e->Add->isEnabled());
        e->Add->click();
        QCOMPARE(gridPairs(e), QStringList{"ä a"});
        QCOMPARE(e->MSFlexGrid1->TextMatrix(0, 2), QStringLiteral("AND"));
        QVERIFY(e->MSFlexGrid1->boldAt(0, 1));
        QVERIFY(!e->MSFlexGrid1->pictureAt(0, 0).isNull());
        QVERIFY(!e->Add->isEnabled());
        QVERIFY(e->Remove->isEnabled());
        // Case counts: A / a is another pair.
        type(e, QStringLiteral("A"), QStringLiteral("a"));
        QVERIFY(e->Add->isEnabled());
        e->Add->click();
        type(e, QStringLiteral("o"), QStringLiteral("ö"));
        e->Add->click();
        QCOMPARE(gridPairs(e), (QStringList{"ä a", "A a", "o ö"}));
        QVERIFY(e->MSFlexGrid1->pictureAt(0, 0).isNull());
        QVERIFY(!e->MSFlexGrid1->pictureAt(2, 0).isNull());
        // A click marks the row and copies its pair; Remove deletes the pair in the boxes, even when
        // the grid's current row is another one.
        e->MSFlexGrid1->setRow(1);
        e->MSFlexGrid1_Click();
        QCOMPARE(e->Text1->text(), QStringLiteral("A"));
        e->MSFlexGrid1->setRow(0);
        e->Remove->click();
        QCOMPARE(gridPairs(e), (QStringList{"ä a", "o ö"}));
        QVERIFY(e->Text1->text().isEmpty());
        QVERIFY(!e->Remove->isEnabled());
        LXB_VERIFY_HOST(h);
    }

    // Removing the last pair hides its row; Apply then stores one empty key and the main window holds
    // no pair; a new Add shows the row again.
    void lastPairAndApply() {
        ScriptedHost h;
        savePairs({QStringLiteral("ßs")});
        frmOptions* o = options();
        ExceptionPairsEditor* e = o->exceptionPairs;
        QCOMPARE(gridPairs(e), QStringList{"ß s"});
        const int height = e->MSFlexGrid1->RowHeight(0);
        e->Remove->click();
        QVERIFY(gridPairs(e).isEmpty());
        QCOMPARE(e->MSFlexGrid1->Rows(), 1);
        o->cmdApply_Click();
        QCOMPARE(storedKeys(), QStringList{""});
        QCOMPARE(Forms::form1()->NumExceptions, 0);
        type(e, QStringLiteral("é"), QStringLiteral("e"));
        e->Add->click();
        QCOMPARE(e->MSFlexGrid1->RowHeight(0), height);
        QCOMPARE(gridPairs(e), QStringList{"é e"});
        LXB_VERIFY_HOST(h);
    }

    // Ten pairs at most: Add is off at ten, Apply stores "Exc_1".."Exc_10" and all ten are in force.
    void tenPairs() {
        ScriptedHost h;
        ExceptionPairsEditor* e = options()->exceptionPairs;
        QStringList expected;
        for (int i = 0; i < 10; ++i) {
            const QString l(QChar(u'a' + i));
            type(e, l, QStringLiteral("x"));
            QVERIFY(e->Add->isEnabled());
            e->Add->click();
            expected << l + QStringLiteral("x");
        }
        type(e, QStringLiteral("z"), QStringLiteral("x"));
        QVERIFY(!e->Add->isEnabled());
        e->Add_Click();
        QCOMPARE(gridPairs(e).size(), 10);
        options()->cmdApply_Click();
        QCOMPARE(storedKeys(), expected);
        QCOMPARE(Forms::form1()->NumExceptions, 10);
        QCOMPARE(Forms::form1()->WorkInException(QStringLiteral("abjz")), QStringLiteral("xxxz"));
        LXB_VERIFY_HOST(h);
    }

    // A box holds one character, counted as a code point.
    void oneCharacterPerBox_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("one") << "é"
                             << "é";
        QTest::newRow("two keep the last") << "ab"
                                           << "b";
        QTest::newRow("outside the BMP")
            << QString::fromUcs4(U"\U0001D538") << QString::fromUcs4(U"\U0001D538");
        QTest::newRow("two outside the BMP")
            << QString::fromUcs4(U"\U0001D538\U0001D539") << QString::fromUcs4(U"\U0001D539");
    }
    void oneCharacterPerBox() {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        ScriptedHost h;
        ExceptionPairsEditor* e = options()->exceptionPairs;
        e->Text1->setText(typed);
        QCOMPARE(e->Text1->text(), kept);
    }

    // A pair removed and not applied comes back at the next activation; one added stays.
    void activationMerges() {
        ScriptedHost h;
        savePairs({QStringLiteral("ßs")});
        frmOptions* o = options();
        ExceptionPairsEditor* e = o->exceptionPairs;
        e->Remove->click();
        type(e, QStringLiteral("ñ"), QStringLiteral("n"));
        e->Add->click();
        o->Form_Activate();
        QCOMPARE(gridPairs(e), (QStringList{"ñ n", "ß s"}));
        LXB_VERIFY_HOST(h);
    }

    // A pair edited and applied is used by the next answer check.
    void appliedPairJudgesTheNextAnswer() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("x.lxb"));
        Fixtures::createCurrent(path, QStringLiteral("English"), QStringLiteral("German"),
                                {entry(QStringLiteral("coffee"), QStringLiteral("Café"))});
        QVERIFY(openFilledList(path));
        ScriptedHost h;
        frmOptions* o = options();
        type(o->exceptionPairs, QStringLiteral("é"), QStringLiteral("e"));
        o->exceptionPairs->Add->click();
        o->cmdApply_Click();
        Trainer* t = startTrainer(true);
        h.dialogScripts.push_back(typeAnswer(QStringLiteral("Cafe")));
        t->ui().Command3->click();
        LXB_VERIFY_HOST(h);
        QCOMPARE(Forms::form1()->NumExceptions, 1);
        QCOMPARE(t->ui().NichtWort->text(), QString());
        QVERIFY(t->ui().Richtig->isVisibleTo(t));
    }

    void myItoS_data() {
        QTest::addColumn<int>("i");
        QTest::addColumn<QString>("text");
        QTest::newRow("1") << 1 << "1";
        QTest::newRow("12") << 12 << "12";
        QTest::newRow("-3") << -3 << "-3";
    }
    void myItoS() {
        QFETCH(int, i);
        QFETCH(QString, text);
        QCOMPARE(MyItoS(i), text);
    }
};
LXB_REGISTER_TEST(TestExceptionPairs);

#include "tst_exceptionpairs.moc"
