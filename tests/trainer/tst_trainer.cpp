/*
 * Tests for the trainer's default options, the row shuffle, and the range guard on reading the
 * drawn order. Two helpers size the list grid and switch the trainer between shuffled and
 * sequential order through applyOptions, as the options window does. shuffledRows is exercised
 * directly, with injected random sources and a progress callback, and also through
 * Trainer::restart, which draws through the scripted host's generator. Messages the trainer raises
 * are answered from the host's scripted answers and then checked. cleanup calls Forms::reset after
 * each test so the next one starts from the defaults.
 */
#include "ScriptedHost.h"
#include "TestMain.h"

#include "core/Global.h"
#include "core/Shuffle.h"
#include "list/Liste.h"
#include "platform/grid/FlexGrid.h"
#include "shell/Forms.h"
#include "shell/Progress.h"
#include "trainer/Trainer.h"

#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QtTest>
#include <algorithm>

namespace {
// True when v holds each of 1..n exactly once: a sorted copy must read 1, 2, ..., n. The size
// check runs first, so the loop never indexes past the copy, and an empty vector passes for n = 0.
// Example: {3,1,2} with n = 3 sorts to {1,2,3} and passes; {1,1,3} fails at i = 1.
bool isPermutation(const QVector<int>& v, int n) {
    if (v.size() != n)
        return false;
    QVector<int> s = v;
    std::sort(s.begin(), s.end());
    for (int i = 0; i < n; ++i)
        if (s[i] != i + 1)
            return false;
    return true;
}

// Gives the list grid one header row plus `entries` data rows, so setListRows(6) sets 7 rows,
// which restartShuffles later reads back as AnzahlVokabeln = 6.
void setListRows(int entries) {
    FlexGrid* g = Forms::liste()->MSFlexGrid1;
    g->setRows(entries + 1);
}

// Shuffled or sequential order, as the options window applies it.
void setShuffled(Trainer* t, bool shuffle) {
    // Copies the current options so only the two order flags change; the flags are always set
    // opposite to each other.
    TrainingOptions o = t->options();
    o.sequentiell = !shuffle;
    o.shuffle = shuffle;
    t->applyOptions(o);
}
} // namespace

class TestTrainer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QGuiApplication::setQuitOnLastWindowClosed(false);
        InitGlobals();
    }
    void cleanup() { Forms::reset(); }

    // The options every start begins with.
    void defaults() {
        Trainer* t = Forms::trainer();
        QVERIFY(t->options().sequentiell);
        QVERIFY(!t->options().shuffle);
        QVERIFY(!t->options().random);
        QVERIFY(t->options().lang1Asked);
        QVERIFY(!t->options().test);
        QVERIFY(!t->options().schleife);
        QVERIFY(!t->options().schreiben);
        QVERIFY(!t->options().fehlerBestaetigen);
        QVERIFY(!t->options().mainOnly);
        QVERIFY(t->options().details);
        // Buttons[12] is clicked as the main-only option in the window tests, so this index must
        // stay 12.
        QCOMPARE(int(TrainerControls::TbIndMainOnly), 12);
        QCOMPARE(t->sequence().Position, 0);
        QCOMPARE(t->sequence().Phase, StepPhase::Question);
        QVERIFY(t->sequence().SequenzAmAnfang);
        QCOMPARE(t->ui().Command6->text(), QStringLiteral("Restart"));
        QVERIFY(!t->isVisible());
    }

    // Every draw gives each row exactly once, for any source of random numbers.
    void shuffleIsPermutation_data() {
        QTest::addColumn<int>("n");
        // Modes 1 and 2 feed the two extremes of every draw's range, so an off-by-one at either
        // end breaks the permutation check.
        QTest::addColumn<int>("mode"); // 0 seeded, 1 always 0, 2 always the largest
        for (int n : {0, 1, 2, 3, 17, 1000, 40000})
            for (int mode : {0, 1, 2})
                QTest::addRow("n=%d mode=%d", n, mode) << n << mode;
    }
    void shuffleIsPermutation() {
        QFETCH(int, n);
        QFETCH(int, mode);
        quint64 state = 12345;
        auto rnd = [&](quint32 bound) -> quint32 {
            if (mode == 1)
                return 0;
            if (mode == 2)
                return bound - 1;
            // A linear congruential step on a seed fixed at 12345, so each run repeats. The upper
            // bits are taken and reduced modulo bound, which keeps each draw in [0, bound).
            state = state * 6364136223846793005ULL + 1442695040888963407ULL;
            return quint32((state >> 33) % bound);
        };
        QList<int> progress;
        const QVector<int> v = shuffledRows(n, rnd, [&](int i) { progress << i; });
        QVERIFY(isPermutation(v, n));
        // The callback must fire once per row and end with n: for n = 3 there are three calls and
        // the last passes 3. For n = 0 no call count is required.
        if (n >= 1) {
            QCOMPARE(progress.size(), n);
            QCOMPARE(progress.last(), n);
        }
    }

    // Each position takes each row about equally often (Fisher-Yates, not a biased swap).
    void shuffleIsUniform() {
        ScriptedHost h; // fixed-seed generator
        const int n = 4;
        const int runs = 24000;
        int counts[n][n] = {};
        for (int r = 0; r < runs; ++r) {
            const QVector<int> v = shuffledRows(n, [&](quint32 b) { return h.random(b); });
            for (int pos = 0; pos < n; ++pos)
                ++counts[pos][v[pos] - 1];
        }
        // With 24000 runs over 4 rows each cell expects 6000 hits, and the tolerance is 6000 / 10
        // = 600, so every one of the 16 counts must lie in 5401..6599.
        for (int pos = 0; pos < n; ++pos)
            for (int row = 0; row < n; ++row)
                QVERIFY2(
                    std::abs(counts[pos][row] - runs / n) < runs / n / 10,
                    qPrintable(QStringLiteral("pos %1 row %2: %3").arg(pos).arg(row).arg(counts[pos][row])));
    }

    // The restart in shuffled order draws a new order over the list's rows through the
    // program's random source, with the progress window, and returnSequenz reads it.
    void restartShuffles() {
        ScriptedHost h;
        setListRows(6);
        Trainer* t = Forms::trainer();
        setShuffled(t, true);
        int draws = 0;
        // Returning b - 1 picks the last candidate each time, which leaves every row in place.
        // Counting the calls shows that 6 rows take 5 draws, one per position except the last.
        h.randomFn = [&](quint32 b) {
            ++draws;
            return b - 1; // keeps every row in place
        };
        t->restart();
        QCOMPARE(draws, 5);
        QCOMPARE(t->sequence().AnzahlVokabeln, 6);
        for (int i = 1; i <= 6; ++i)
            QCOMPARE(t->returnSequenz(i), i);
        QCOMPARE(Forms::progress()->windowTitle(), QStringLiteral("Shuffeling vocabulary ..."));
        QCOMPARE(Forms::progress()->ProgressBar1->maximum(), 6);
        QVERIFY(!Forms::progress()->isVisible());
        // With randomFn emptied the order is no longer fixed, so only the permutation property is
        // checked.
        h.randomFn = {};
        t->restart();
        QVector<int> order;
        for (int i = 1; i <= 6; ++i)
            order << t->returnSequenz(i);
        QVERIFY(isPermutation(order, 6));
        LXB_VERIFY_HOST(h);
        // Sequential order draws nothing and keeps the last order.
        setShuffled(t, false);
        setListRows(2);
        t->restart();
        // Position 6 lies beyond the 2 rows now in the list, yet it still reads the earlier draw.
        // This shows that the sequential restart neither redraws nor resizes the order.
        QCOMPARE(t->returnSequenz(6), order[5]);
        QCOMPARE(t->sequence().Position, 0);
        QCOMPARE(t->sequence().Phase, StepPhase::Question);
    }

    // A position outside the drawn order, or before any order was drawn, is reported and gives 0.
    void returnSequenzGuardsItsRange_data() {
        QTest::addColumn<bool>("drawn");
        QTest::addColumn<int>("i");
        QTest::newRow("nothing drawn") << false << 1;
        QTest::newRow("zero") << true << 0;
        QTest::newRow("negative") << true << -3;
        QTest::newRow("one past the end") << true << 4;
        QTest::newRow("far out") << true << 32767;
    }
    void returnSequenzGuardsItsRange() {
        QFETCH(bool, drawn);
        QFETCH(int, i);
        ScriptedHost h;
        setListRows(3);
        Trainer* t = Forms::trainer();
        // Switching to shuffled draws an order over the 3 rows, so only positions 1..3 are valid.
        // Without the switch nothing has been drawn, and even position 1 is out of range.
        if (drawn)
            setShuffled(t, true);
        // One Ok answers the single critical message; the host verification then checks that no
        // other message was raised.
        h.messageAnswers = {MsgAnswer::Ok};
        QCOMPARE(t->returnSequenz(i), 0);
        LXB_VERIFY_HOST(h);
        QCOMPARE(h.messages.size(), 1);
        QCOMPARE(h.messages[0].text, QStringLiteral("The following error occured: \rSubscript out of range"));
        QCOMPARE(h.messages[0].style, MsgStyle::Critical);
    }

    // An empty list (header only) draws nothing.
    void emptyListDrawsNothing() {
        ScriptedHost h;
        // Only the header row remains. Switching to shuffled then draws no order, so position 1 is
        // already out of range and uses up the scripted Ok.
        setListRows(0);
        Trainer* t = Forms::trainer();
        setShuffled(t, true);
        QCOMPARE(t->sequence().AnzahlVokabeln, 0);
        h.messageAnswers = {MsgAnswer::Ok};
        QCOMPARE(t->returnSequenz(1), 0);
        LXB_VERIFY_HOST(h);
    }
};
LXB_REGISTER_TEST(TestTrainer);

#include "tst_trainer.moc"
