#include "../list/ListTestSupport.h"
#include "ScriptedHost.h"
#include "TestMain.h"
#include "TrainerTestSupport.h"

#include "core/Global.h"
#include "platform/Settings.h"
#include "trainer/AnswerDialogs.h"
#include "trainer/Bedeutung.h"
#include "trainer/Trainer.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace listtest;
using namespace trainertest;

class TestWordSearch : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    void open(const QList<FixtureEntry>& entries) {
        const QString path = dir.filePath(QStringLiteral("w%1.lxb").arg(QDateTime::currentMSecsSinceEpoch()));
        Fixtures::createCurrent(path, QStringLiteral("English"), QStringLiteral("German"), entries);
        QVERIFY(openFilledList(path));
        DeleteSetting(AppName, QStringLiteral("Exceptions"));
        Forms::form1()->GetExceptions();
    }

private slots:
    void initTestCase() { initWindowTests(); }
    void cleanup() { resetWindows(); }

    // A word search from the trainer when the answer window was closed: the search runs for the
    // empty answer, and its window shows that answer, not an older one.
    void closedAnswerWindow() {
        open({entry(QStringLiteral("w1"), QStringLiteral("Wort1")),
              entry(QStringLiteral("w2"), QStringLiteral("Wort2"))});
        ScriptedHost h;
        Trainer* t = startTrainer(true);
        h.dialogScripts.push_back(typeAnswer(QStringLiteral("x")));
        t->ui().Command3->click();
        h.dialogScripts.push_back([](QDialog&) { return int(QDialog::Rejected); });
        t->ui().Command3->click();
        QCOMPARE(t->eingabeWert(), QString());
        QString shownWord = QStringLiteral("not shown");
        int hits = 0;
        h.dialogScripts.push_back([&](QDialog& d) {
            auto* b = qobject_cast<Bedeutung*>(&d);
            shownWord = b->Text1->text();
            for (int r = 1; r < b->MSFlexGrid1->Rows(); ++r)
                hits += b->MSFlexGrid1->TextMatrix(r, 2).isEmpty() ? 0 : 1;
            return int(QDialog::Accepted);
        });
        t->ui().Suche->click();
        LXB_VERIFY_HOST(h);
        QCOMPARE(shownWord, QString());
        QCOMPARE(hits, 2); // the empty answer is contained in every entry
    }

    // With no database open (here after a file that could not be opened) Find is hidden, Search
    // last disabled, and either does nothing.
    void noDatabase() {
        open({entry(QStringLiteral("w1"), QStringLiteral("Wort1"))});
        ScriptedHost h;
        Trainer* t = startTrainer(true);
        h.dialogScripts.push_back(typeAnswer(QStringLiteral("x")));
        t->ui().Command3->click();
        QVERIFY(t->ui().Suche->isVisibleTo(t));
        const QString text = dir.filePath(QStringLiteral("text.lxb"));
        Fixtures::createTextFile(text, "plain text");
        h.fileAnswers = {text};
        h.messageAnswers = {MsgAnswer::Ok};
        Forms::form1()->Datei_Open_Click();
        QVERIFY(!Forms::form1()->clsdb.dbKopieren);
        QCOMPARE(h.messages.size(), 1);
        QVERIFY(!t->ui().Suche->isVisibleTo(t));
        QVERIFY(!t->ui().menSucheZuletzt->isEnabled());
        t->ui().Suche->click();
        t->ui().menSucheZuletzt->trigger();
        LXB_VERIFY_HOST(h);
        QCOMPARE(h.messages.size(), 1);
        QCOMPARE(h.dialogsShown.size(), 1); // the answer window only
    }

    // From a wrong answer: Find shows the hits with the languages as headings and the typed word,
    // the top row bold at 100; seven body rows at least, more for more hits; none: a message only.
    void fromTheTrainer_data() {
        QTest::addColumn<int>("entries");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("rows"); // 0: no window, the message
        QTest::newRow("four hits") << 3 << "wort" << 8;
        QTest::newRow("nine hits") << 8 << "wort" << 10;
        QTest::newRow("none") << 3 << "nichts" << 0;
    }
    void fromTheTrainer() {
        QFETCH(int, entries);
        QFETCH(QString, typed);
        QFETCH(int, rows);
        QList<FixtureEntry> list;
        for (int i = 1; i <= entries; ++i)
            list << entry(QStringLiteral("word%1").arg(i), QStringLiteral("Wort%1").arg(i));
        list << entry(QStringLiteral("w"), QStringLiteral("wort"));
        open(list);
        ScriptedHost h;
        Trainer* t = startTrainer(true);
        h.dialogScripts.push_back(typeAnswer(typed));
        t->ui().Command3->click();
        QVERIFY(t->ui().Suche->isVisibleTo(t));
        QVERIFY(t->ui().menSucheZuletzt->isEnabled());
        QStringList top, headings;
        int gridRows = 0;
        bool bold = false, secondBold = true;
        QString shownWord;
        if (rows) {
            h.dialogScripts.push_back([&](QDialog& d) {
                auto* b = qobject_cast<Bedeutung*>(&d);
                const FlexGrid& g = *b->MSFlexGrid1;
                gridRows = g.Rows();
                headings = {g.TextMatrix(0, 0), g.TextMatrix(0, 1)};
                top = {g.TextMatrix(1, 0), g.TextMatrix(1, 1), g.TextMatrix(1, 2)};
                bold = g.boldAt(1, 0);
                secondBold = g.boldAt(2, 0);
                shownWord = b->Text1->text();
                QTest::keyClick(b->MSFlexGrid1, Qt::Key_Escape);
                return b->result();
            });
        } else {
            h.messageAnswers.push_back(MsgAnswer::Ok);
        }
        t->ui().Suche->click();
        LXB_VERIFY_HOST(h);
        if (!rows) {
            QCOMPARE(h.messageTexts(), QStringList{"No entry found for expression."});
            return;
        }
        QCOMPARE(gridRows, rows);
        QCOMPARE(headings, (QStringList{"German", "English"}));
        QCOMPARE(top, (QStringList{"wort", "w", "100"}));
        QVERIFY(bold);
        QVERIFY(!secondBold);
        QCOMPARE(shownWord, typed);
        // The menu entry searches again, in a new window.
        h.dialogScripts.push_back([&](QDialog& d) {
            gridRows = qobject_cast<Bedeutung*>(&d)->MSFlexGrid1->Rows();
            return int(QDialog::Accepted);
        });
        t->ui().menSucheZuletzt->trigger();
        LXB_VERIFY_HOST(h);
        QCOMPARE(gridRows, rows);
    }
};
LXB_REGISTER_TEST(TestWordSearch);

#include "tst_wordsearch.moc"
