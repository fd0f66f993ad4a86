/*
 * Checks that an Apply run in a child process and killed partway leaves the vocabulary file
 * exactly as it was, and that the same run left alone writes every row. A 5000-entry fixture is
 * built once, and each case works on its own copy. A case dumps the copy, starts the child with
 * the copy's path and a row count, and waits for the child's report on stdout. It then kills the
 * child and reopens the copy, which must pass SQLite's integrity check and dump the same as before
 * the run.
 */
#include "ApplyTestSupport.h"
#include "TestMain.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// An Apply killed in the middle leaves the file as it was before the Apply: the whole command is one
// transaction, so whatever rows were written before the kill are rolled back at the next open.
class TestApplyCrash : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    // Built once in initTestCase and never written to; every case copies it, so one case's
    // interrupted run cannot leak into another.
    QString original;
    static constexpr int kEntries = 5000;

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        original = dir.filePath(QStringLiteral("original.lxb"));
        QList<FixtureEntry> entries;
        for (int i = 0; i < kEntries; ++i) {
            FixtureEntry e = listtest::entry(QStringLiteral("w%1").arg(i), QStringLiteral("v%1").arg(i));
            // Areas cycle over seven names: entry 10 gets "area3" (10 % 7).
            e.bereiche = {QStringLiteral("area%1").arg(i % 7)};
            e.eingabedatum = e.aenderungsdatum = QStringLiteral("20200101");
            entries << e;
        }
        Fixtures::createCurrent(original, QStringLiteral("English"), QStringLiteral("German"), entries);
    }

    void killedDuringApply_data() {
        QTest::addColumn<int>("k");
        QTest::newRow("after the first row") << 1;
        // 5000 / 2 is 2500, so the kill lands in the middle of the write.
        QTest::newRow("half way") << kEntries / 2;
        QTest::newRow("all but one") << kEntries - 1;
    }
    void killedDuringApply() {
        QFETCH(int, k);
        const QString path = dir.filePath(QStringLiteral("crash%1.lxb").arg(k));
        QVERIFY(QFile::copy(original, path));
        QStringList before;
        {
            auto db = Database::open(path);
            before = applytest::dump(*db);
        }
        // The copy must really hold all kEntries entries before the child touches it, or the
        // comparison after the kill would prove nothing.
        QCOMPARE(before.filter(QRegularExpression(QStringLiteral("^Vokabular\\|"))).size(), kEntries);

        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The child gets the copy's path and k, and reports "reached k" on stdout at that point;
        // the test expects it still to be running when it is killed.
        child.start(QStringLiteral(LXB_APPLY_CRASH_CHILD), {path, QString::number(k)});
        QVERIFY(child.waitForStarted());
        QByteArray out;
        // Reads until a full line has arrived or the child stops; a 120-second wait that times out
        // goes round again while the child still runs.
        while (!out.contains('\n') && child.state() == QProcess::Running)
            if (child.waitForReadyRead(120000))
                out += child.readAllStandardOutput();
        QCOMPARE(out.trimmed(), QByteArray("reached ") + QByteArray::number(k));
        child.kill(); // SIGKILL
        QVERIFY(child.waitForFinished());
        // CrashExit shows the child was killed and did not finish on its own.
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);

        auto db = Database::open(path);
        QCOMPARE(db->scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
        // The same dump as before the run: rows written before the kill must not be in the
        // reopened file.
        QCOMPARE(applytest::dump(*db), before);
    }

    // The same run left to finish writes every row.
    void finishedApplyWritesEverything() {
        const QString path = dir.filePath(QStringLiteral("finished.lxb"));
        QVERIFY(QFile::copy(original, path));
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // k = kEntries + 1 lies past the last row, so the child never stops at a kill point and
        // runs Apply to the end, printing "done".
        child.start(QStringLiteral(LXB_APPLY_CRASH_CHILD), {path, QString::number(kEntries + 1)});
        QVERIFY(child.waitForFinished(300000));
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(child.readAllStandardOutput().trimmed(), QByteArray("done"));
        auto db = Database::open(path);
        QCOMPARE(
            db->scalar(QStringLiteral("SELECT count(*) FROM Vokabular WHERE Beispielsatz LIKE 'changed *' "
                                      "AND Aenderungsdatum = '20261214' AND Lang1_Main LIKE 'w*'''"))
                .toInt(),
            kEntries);
        // Once the child's Apply has finished, there are twice as many area links as entries.
        QCOMPARE(db->scalar(QStringLiteral("SELECT count(*) FROM Bereiche_Zwischen")).toInt(), 2 * kEntries);
    }
};

LXB_REGISTER_TEST(TestApplyCrash);

#include "tst_applycrash.moc"
