#include "TestMain.h"

#include "core/TrainingSequence.h"

#include <QtTest>
#include <deque>
#include <numeric>

namespace {

// Runs a script of moves over a list of `entries` rows and writes what each move showed:
// "Q<row>" a question, "A<row>" question and answer, "E" end of sequence, "B" beginning,
// "-" nothing. Moves: S step, F one forward, K one back, H to the beginning, N to the end,
// R restart, L the entry on screen is learned (loop), o switch to sequential order.
struct Runner {
    TrainingOptions opt;
    std::deque<quint32> draws; // random answers (0-based), cycled
    TrainingSequence seq{opt, [this](quint32 bound) {
                             const quint32 v = draws.empty() ? 0 : draws.front();
                             if (!draws.empty()) {
                                 draws.push_back(draws.front());
                                 draws.pop_front();
                             }
                             return v % bound;
                         }};
    QVector<int> order; // the shuffled order to take at a restart
    int rows = 0;
    bool emptied = false; // the one row is the hidden blank row of an emptied list
    QList<int> wraps;

    Runner() {
        seq.onLoopWrap = [this](int remaining) { wraps << remaining; };
    }

    void restart() { seq.restart(rows, opt.shuffle ? order : QVector<int>{}, emptied); }

    static QString token(const TrainingSequence::Move& m) {
        switch (m.message) {
        case TrainingSequence::Message::EndOfSequence:
            return QStringLiteral("E");
        case TrainingSequence::Message::Beginning:
            return QStringLiteral("B");
        case TrainingSequence::Message::None:
            break;
        }
        if (m.row == 0)
            return QStringLiteral("-");
        return (m.answer ? QStringLiteral("A") : QStringLiteral("Q")) + QString::number(m.row);
    }

    QString run(const QString& script) {
        QStringList out;
        for (const QChar c : script) {
            switch (c.unicode()) {
            case 'S':
                out << token(seq.step(rows));
                break;
            case 'F':
                out << token(seq.oneForward(rows));
                break;
            case 'K':
                out << token(seq.oneBack(rows));
                break;
            case 'H':
                out << token(seq.toBeginning(rows));
                break;
            case 'N':
                out << token(seq.toEnd(rows));
                break;
            case 'R':
                restart();
                break;
            case 'L':
                seq.markLearned();
                break;
            case 'o':
                opt.sequentiell = true;
                opt.shuffle = opt.random = false;
                break;
            default:
                break;
            }
        }
        return out.join(u' ');
    }
};

} // namespace

class TestSequence : public QObject {
    Q_OBJECT
private slots:
    // What each step and navigation move shows, per order, on a small list.
    void moves_data() {
        QTest::addColumn<QString>("order"); // seq, shuf, rnd, loop, test; "emptied": an emptied list
        QTest::addColumn<int>("entries");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("position");

        // Sequential: question, answer, ...; after the last answer the end, again and again.
        QTest::newRow("seq steps to the end") << "seq" << 3 << "SSSSSSSS"
                                              << "Q1 A1 Q2 A2 Q3 A3 E E" << 3;
        QTest::newRow("seq restart starts over") << "seq" << 3 << "SSSR"
                                                 << "Q1 A1 Q2" << 0;
        QTest::newRow("seq restart then step") << "seq" << 2 << "SSSRS"
                                               << "Q1 A1 Q2 Q1" << 1;
        // The empty list's hidden blank row is one position: question, answer, end.
        QTest::newRow("empty list") << "seq" << 1 << "SSS"
                                    << "Q1 A1 E" << 1;
        QTest::newRow("no data row at all") << "seq" << 0 << "SS"
                                            << "E E" << 0;
        // Navigation shows question and answer; the next step shows that entry again, then moves on.
        QTest::newRow("forward then steps") << "seq" << 3 << "FSS"
                                            << "A1 A1 Q2" << 2;
        QTest::newRow("forward past the end") << "seq" << 2 << "FFF"
                                              << "A1 A2 E" << 2;
        QTest::newRow("to end, back, beginning") << "seq" << 3 << "NKH"
                                                 << "A3 A2 A1" << 1;
        QTest::newRow("one back at the start") << "seq" << 3 << "K"
                                               << "B" << 1;
        QTest::newRow("one back at position 1") << "seq" << 3 << "FK"
                                                << "A1 B" << 1;
        QTest::newRow("beginning after restart") << "seq" << 3 << "H"
                                                 << "A1" << 1;
        QTest::newRow("to end of empty-header list") << "seq" << 0 << "N"
                                                     << "-" << 0;
        // Shuffled order (3, 1, 2 drawn).
        QTest::newRow("shuf steps") << "shuf" << 3 << "SSSSSSS"
                                    << "Q3 A3 Q1 A1 Q2 A2 E" << 3;
        QTest::newRow("shuf to end") << "shuf" << 3 << "NK"
                                     << "A2 A1" << 2;
        // An order switch between question and answer keeps the answer with its question.
        QTest::newRow("order switch while answer pending") << "shuf" << 3 << "SoSS"
                                                           << "Q3 A3 Q2" << 2;
        // Random order (draws 2, 2, 0): a row may come twice; there is no end.
        QTest::newRow("rnd steps") << "rnd" << 3 << "SSSSSSSS"
                                   << "Q3 A3 Q3 A3 Q1 A1 Q3 A3" << 3;
        // The row a navigation move draws is the one whose answer the next step shows.
        QTest::newRow("rnd forward then step") << "rnd" << 3 << "FSS"
                                               << "A3 A3 Q3" << 3;
        QTest::newRow("rnd beginning at position 0") << "rnd" << 3 << "H"
                                                     << "-" << 0;
        QTest::newRow("rnd one back at position 0") << "rnd" << 3 << "K"
                                                    << "B" << 1;
        QTest::newRow("rnd one entry") << "rnd" << 1 << "SSSS"
                                       << "Q1 A1 Q1 A1" << 1;
        // Loop: the second entry learned in the first pass; the second pass asks 1 and 3 only.
        QTest::newRow("loop skips learned") << "loop" << 3 << "SSSLSSSSSSS"
                                            << "Q1 A1 Q2 A2 Q3 A3 Q1 A1 Q3 A3" << 3;
        // Every entry learned: the end, and it stays there.
        QTest::newRow("loop all learned") << "loop" << 2 << "SLSSLSSS"
                                          << "Q1 A1 Q2 A2 E E" << 2;
        // One left: it is asked again and again.
        QTest::newRow("loop one left") << "loop" << 2 << "SLSSSSSSS"
                                       << "Q1 A1 Q2 A2 Q2 A2 Q2 A2" << 2;
        // An emptied list's blank row is asked once, as without loop; then the end, with no wrap.
        QTest::newRow("loop emptied list") << "loop emptied" << 1 << "SSSS"
                                           << "Q1 A1 E E" << 1;
        QTest::newRow("test emptied list") << "test emptied" << 1 << "SSSS"
                                           << "Q1 A1 E E" << 1;
    }
    void moves() {
        QFETCH(QString, order);
        QFETCH(int, entries);
        QFETCH(QString, script);
        QFETCH(QString, shown);
        QFETCH(int, position);
        Runner r;
        r.rows = entries + 1;
        const QString kind = order.section(u' ', 0, 0);
        r.opt.sequentiell = kind == "seq" || kind == "loop" || kind == "test";
        r.opt.shuffle = kind == "shuf";
        r.opt.random = kind == "rnd";
        r.opt.test = kind == "loop" || kind == "test";
        r.opt.schleife = kind == "loop";
        r.emptied = order.endsWith(QLatin1String(" emptied"));
        r.order = {3, 1, 2};
        r.draws = {2, 2, 0};
        r.restart();
        QCOMPARE(r.run(script), shown);
        QCOMPARE(r.seq.Position, position);
        if (r.emptied)
            QVERIFY(r.wraps.isEmpty()); // the count of entries to learn stays 0
    }

    // Loop bookkeeping: the wrap reports the number still to learn and counts the pass anew.
    void loopWrapCounts() {
        Runner r;
        r.rows = 4;
        r.opt.test = r.opt.schleife = true;
        r.restart();
        r.run(QStringLiteral("SSSLSSS")); // 1, 2 (learned), 3
        QCOMPARE(r.seq.AnzahlImDurchlauf, 3);
        QCOMPARE(r.seq.AnzahlGelernt, 1);
        QVERIFY(r.wraps.isEmpty());
        r.run(QStringLiteral("S"));
        QCOMPARE(r.wraps, QList<int>{2});
        QCOMPARE(r.seq.AnzahlImDurchlauf, 1);
        QCOMPARE(r.seq.shownNumber(), 1);
        QCOMPARE(r.seq.Schleife, (QVector<int>{1, -1, 3}));
        // Learning the same entry twice counts once.
        r.run(QStringLiteral("LL"));
        QCOMPARE(r.seq.AnzahlGelernt, 2);
    }

    // The marks follow the list at every restart, and marks outside them are never written.
    void loopMarksFollowTheList() {
        Runner r;
        r.opt.test = r.opt.schleife = true;
        r.rows = 6;
        r.restart();
        QCOMPARE(r.seq.Schleife.size(), 5);
        r.run(QStringLiteral("NSSSSSSS")); // navigation is off in test mode, but the logic stays sound
        r.rows = 3;
        r.restart();
        QCOMPARE(r.seq.Schleife.size(), 2);
        r.seq.Position = 5; // a stale position
        r.seq.markLearned();
        QCOMPARE(r.seq.Schleife, (QVector<int>{1, 2}));
        QCOMPARE(r.seq.AnzahlGelernt, 0);
        r.rows = 1;
        r.restart();
        QVERIFY(r.seq.Schleife.isEmpty());
        QVERIFY(!r.seq.SetIndexAccordingToSchleife());
    }

    // The restart: one call puts the sequence at its start over the list as it is now, whatever
    // the run before left, with the order drawn for the new run or, when none was drawn, the last.
    void restart_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QVector<int>>("previous"); // the order drawn at the restart before
        QTest::addColumn<QVector<int>>("order");    // the order drawn for this one
        QTest::addColumn<bool>("emptied");
        QTest::addColumn<QVector<int>>("sequenz"); // the order in force afterwards
        QTest::addColumn<QString>("first");        // what the first steps show
        using V = QVector<int>;
        QTest::newRow("first order") << 4 << V{} << V{3, 1, 2} << false << V{3, 1, 2} << "Q3 A3 Q1";
        QTest::newRow("a new order replaces the last")
            << 4 << V{2, 3, 1} << V{1, 3, 2} << false << V{1, 3, 2} << "Q1 A1 Q3";
        QTest::newRow("none drawn: the last stays")
            << 4 << V{2, 3, 1} << V{} << false << V{2, 3, 1} << "Q2 A2 Q3";
        QTest::newRow("never drawn: list order") << 4 << V{} << V{} << false << V{} << "Q1 A1 Q2";
        QTest::newRow("the list grew")
            << 6 << V{2, 3, 1} << V{5, 4, 3, 2, 1} << false << V{5, 4, 3, 2, 1} << "Q5 A5 Q4";
        QTest::newRow("the list shrank, none drawn")
            << 3 << V{2, 3, 1} << V{} << false << V{2, 3, 1} << "Q2 A2 E";
        QTest::newRow("empty list") << 1 << V{2, 3, 1} << V{} << false << V{2, 3, 1} << "E E E";
        QTest::newRow("emptied list") << 2 << V{} << V{1} << true << V{1} << "Q1 A1 E";
    }
    void restart() {
        QFETCH(int, rows);
        QFETCH(QVector<int>, previous);
        QFETCH(QVector<int>, order);
        QFETCH(bool, emptied);
        QFETCH(QVector<int>, sequenz);
        QFETCH(QString, first);
        Runner r;
        r.opt.sequentiell = false;
        r.opt.shuffle = r.opt.test = r.opt.schleife = true;
        // A run under way: positions moved, an entry learned, a pass counted.
        r.rows = 4;
        r.seq.restart(r.rows, previous);
        r.run(QStringLiteral("SSLSSF"));
        QVERIFY(r.seq.Position > 0 && r.seq.AnzahlGelernt == 1);

        r.rows = rows;
        r.seq.restart(rows, order, emptied);
        const int n = qMax(rows - 1, 0);
        QCOMPARE(r.seq.AnzahlVokabeln, n);
        QCOMPARE(r.seq.Position, 0);
        QCOMPARE(r.seq.Phase, StepPhase::Question);
        QCOMPARE(r.seq.shownRow, 0);
        QCOMPARE(r.seq.AnzahlGelernt, 0);
        QCOMPARE(r.seq.AnzahlImDurchlauf, 0);
        QVERIFY(r.seq.SequenzAmAnfang);
        QVector<int> marks(n);
        std::iota(marks.begin(), marks.end(), 1);
        QCOMPARE(r.seq.Schleife, marks);
        QVector<int> drawn;
        for (int i = 1; r.seq.sequenzAt(i) != 0; ++i)
            drawn << r.seq.sequenzAt(i);
        QCOMPARE(drawn, sequenz);
        QCOMPARE(r.run(QStringLiteral("SSS")), first);
    }

    // The beginning flag: cleared by every move that shows an entry, set by the restart.
    void beginningFlag_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("atBeginning");
        QTest::newRow("restart") << "R" << true;
        QTest::newRow("step") << "RS" << false;
        QTest::newRow("forward") << "RF" << false;
        QTest::newRow("to end") << "RN" << false;
        QTest::newRow("beginning shows an entry") << "RH" << false;
        QTest::newRow("one back shows an entry") << "RFFRFK" << false;
        QTest::newRow("one back shows nothing") << "RK" << true;
    }
    void beginningFlag() {
        QFETCH(QString, script);
        QFETCH(bool, atBeginning);
        Runner r;
        r.rows = 4;
        r.run(script);
        QCOMPARE(r.seq.SequenzAmAnfang, atBeginning);
    }

    // Positions are not limited to 16 bits.
    void largeList() {
        Runner r;
        r.rows = 100001;
        r.restart();
        QCOMPARE(r.run(QStringLiteral("NS")), QStringLiteral("A100000 A100000"));
        QCOMPARE(r.run(QStringLiteral("S")), QStringLiteral("E"));
        QCOMPARE(r.seq.Position, 100000);
        QCOMPARE(r.seq.shownRow, 100000);
    }

    // A remembered row that no longer lies in the list is never handed out as an answer.
    void staleRowIsNotShown() {
        Runner r;
        r.rows = 6;
        r.restart();
        QCOMPARE(r.run(QStringLiteral("N")), QStringLiteral("A5"));
        r.seq.Phase = StepPhase::Answer;
        r.rows = 3; // the list shrank without a restart
        QCOMPARE(r.run(QStringLiteral("S")), QStringLiteral("-"));
        QCOMPARE(r.seq.Phase, StepPhase::Question);
    }
};
LXB_REGISTER_TEST(TestSequence);

#include "tst_sequence.moc"
