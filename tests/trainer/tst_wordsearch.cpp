#include "../list/ListTestSupport.h"
#include "ScriptedHost.h"
#include "TestMain.h"

#include "platform/Settings.h"
#include "shell/Global.h"
#include "trainer/AnswerDialogs.h"
#include "trainer/Bedeutung.h"
#include "trainer/Trainer.h"
#include "trainer/WordSearch.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <numeric>

using namespace listtest;

namespace {

QString identity(const QString& s) {
    return s;
}

FixtureEntry entry3(const QString& prefix, const QString& main, const QString& kommentar,
                    const QString& asked) {
    FixtureEntry e = entry(asked, main);
    e.lang2Prefix = prefix;
    e.lang2Kommentar = kommentar;
    return e;
}

QStringList hitTexts(const WordSearchHits& hits) {
    QStringList out;
    for (qsizetype i = 0; i < hits.size(); ++i)
        out << QStringLiteral("%1|%2|%3")
                   .arg(hits.answerExpression(i), hits.askedExpression(i))
                   .arg(hits.rating(i));
    return out;
}

// The texts of hit i of the container test: its number, then letters up to the given sizes.
QString hitText(int i, int size, char16_t letter) {
    if (size == 0)
        return QString();
    QString t = QString::number(i) + QLatin1Char(':');
    t.resize(qMax(size, int(t.size())), QChar(letter));
    return t;
}

} // namespace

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

    void rating_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("full");
        QTest::addColumn<QString>("main");
        QTest::addColumn<int>("rating");
        QTest::newRow("equal") << "das Haus"
                               << "das Haus"
                               << "Haus" << 100;
        QTest::newRow("case") << "DAS haus"
                              << "das Haus"
                              << "Haus" << 95;
        QTest::newRow("main") << "Haus"
                              << "das Haus"
                              << "Haus" << 90;
        QTest::newRow("main case") << "haus"
                                   << "das Haus"
                                   << "Haus" << 85;
        QTest::newRow("contained") << "aus"
                                   << "das Haus"
                                   << "Haus" << 80;
        QTest::newRow("none") << "Maus"
                              << "das Haus"
                              << "Haus" << 0;
        QTest::newRow("empty word, empty entry") << ""
                                                 << ""
                                                 << "" << 100;
        QTest::newRow("empty word, empty main") << ""
                                                << "sich"
                                                << "" << 90;
        QTest::newRow("empty word") << ""
                                    << "das Haus"
                                    << "Haus" << 80;
        QTest::newRow("pattern characters are text") << "%"
                                                     << "das Haus"
                                                     << "Haus" << 0;
    }
    void rating() {
        QFETCH(QString, word);
        QFETCH(QString, full);
        QFETCH(QString, main);
        QFETCH(int, rating);
        QCOMPARE(WordSearch::rate(word, full, main), rating);
    }

    // The hit list keeps every text whole and in its hit, across its blocks and for texts larger
    // than a block, and orders best first with equal ratings in their order.
    void hitsKeepTheirTexts_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("answerSize");
        QTest::addColumn<int>("askedSize");
        QTest::addColumn<int>("longEvery"); // every n-th hit's answer is this long x the block size
        QTest::addColumn<double>("longFactor");
        constexpr int block = int(WordSearchHits::kBlockSize);
        QTest::newRow("none") << 0 << 10 << 10 << 0 << 0.0;
        QTest::newRow("empty texts") << 5 << 0 << 0 << 0 << 0.0;
        QTest::newRow("empty asked") << 5 << 12 << 0 << 0 << 0.0;
        QTest::newRow("many blocks") << 5000 << 30 << 25 << 0 << 0.0;
        QTest::newRow("exactly filling blocks") << 4 * block / 64 << 40 << 24 << 0 << 0.0;
        QTest::newRow("a quarter block") << 300 << 20 << 20 << 7 << 0.25;
        QTest::newRow("just over a quarter block") << 300 << 20 << 20 << 7 << 0.26;
        QTest::newRow("larger than a block") << 50 << 20 << 20 << 10 << 2.5;
        QTest::newRow("one long hit only") << 1 << 0 << 5 << 1 << 1.0;
    }
    void hitsKeepTheirTexts() {
        QFETCH(int, count);
        QFETCH(int, answerSize);
        QFETCH(int, askedSize);
        QFETCH(int, longEvery);
        QFETCH(double, longFactor);
        constexpr int ratings[] = {80, 100, 90, 80, 95, 85, 100};
        const auto answerOf = [&](int i) {
            const bool isLong = longEvery > 0 && i % longEvery == 0;
            return hitText(i, isLong ? int(longFactor * WordSearchHits::kBlockSize) : answerSize, u'a');
        };
        const auto askedOf = [&](int i) { return hitText(i, askedSize, u'q'); };
        WordSearchHits hits;
        for (int i = 0; i < count; ++i)
            hits.append(answerOf(i), askedOf(i), ratings[i % 7]);
        QCOMPARE(hits.size(), qsizetype(count));
        QCOMPARE(hits.isEmpty(), count == 0);
        for (int i = 0; i < count; ++i) {
            QCOMPARE(hits.answerExpression(i).toString(), answerOf(i));
            QCOMPARE(hits.askedExpression(i).toString(), askedOf(i));
            QCOMPARE(hits.rating(i), ratings[i % 7]);
        }
        // The expected order: by rating, then by number.
        QList<int> want(count);
        std::iota(want.begin(), want.end(), 0);
        std::stable_sort(want.begin(), want.end(),
                         [&](int x, int y) { return ratings[x % 7] > ratings[y % 7]; });
        hits.sortBestFirst();
        for (int k = 0; k < count; ++k) {
            const int i = want[k];
            QCOMPARE(hits.answerExpression(k).toString(), answerOf(i));
            QCOMPARE(hits.askedExpression(k).toString(), askedOf(i));
            QCOMPARE(hits.rating(k), ratings[i % 7]);
        }
    }

    // The whole database, best first, expressions with their comments, the asked side beside them;
    // the answer side follows the asked language.
    void searchesEveryEntry() {
        open({entry3("das", "Haus", "Gebäude", "house"), entry3("", "Hausaufgabe", "", "homework"),
              entry3("", "haus", "", "lower"), entry3("", "Katze", "", "cat"),
              entry3("", "Haus", "", "home")});
        CDBHandler& h = Forms::form1()->clsdb;
        QCOMPARE(hitTexts(WordSearch::search(h, QStringLiteral("Haus"), true, identity)),
                 (QStringList{"Haus|home|100", "haus|lower|95", "das Haus (Gebäude)|house|90",
                              "Hausaufgabe|homework|80"}));
        QCOMPARE(hitTexts(WordSearch::search(h, QStringLiteral("HOME"), false, identity)),
                 (QStringList{"home|Haus|95", "homework|Hausaufgabe|80"}));
        QCOMPARE(WordSearch::search(h, QString(), true, identity).size(), 5);
        QVERIFY(WordSearch::search(h, QStringLiteral("'%_*"), true, identity).isEmpty());
        // A pair that maps a letter to a blank: each text is mapped, then trimmed, as the typed
        // word was ("Haus" typed is "Hau").
        const auto sToBlank = [](const QString& s) { return QString(s).replace(u's', u' '); };
        QCOMPARE(hitTexts(WordSearch::search(h, QStringLiteral("Hau"), true, sToBlank)).value(0),
                 QStringLiteral("Haus|home|100"));
    }

    // A word search from the trainer when the answer window was closed: the search runs for the
    // empty answer, and its window shows that answer, not an older one.
    void closedAnswerWindow() {
        open({entry(QStringLiteral("w1"), QStringLiteral("Wort1")),
              entry(QStringLiteral("w2"), QStringLiteral("Wort2"))});
        ScriptedHost h;
        Trainer* t = Forms::trainer();
        TrainingOptions opts = t->options();
        opts.test = opts.schreiben = true;
        t->applyOptions(opts);
        h.dialogScripts.push_back([](QDialog& d) {
            auto* w = qobject_cast<InputFenster*>(&d);
            w->Text1->setText(QStringLiteral("x"));
            w->OK->click();
            return w->result();
        });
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
        Trainer* t = Forms::trainer();
        TrainingOptions opts = t->options();
        opts.test = opts.schreiben = true;
        t->applyOptions(opts);
        h.dialogScripts.push_back([](QDialog& d) {
            auto* w = qobject_cast<InputFenster*>(&d);
            w->Text1->setText(QStringLiteral("x"));
            w->OK->click();
            return w->result();
        });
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
        Trainer* t = Forms::trainer();
        TrainingOptions opts = t->options();
        opts.test = opts.schreiben = true;
        t->applyOptions(opts);
        h.dialogScripts.push_back([&](QDialog& d) {
            auto* w = qobject_cast<InputFenster*>(&d);
            w->Text1->setText(typed);
            w->OK->click();
            return w->result();
        });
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
