#include "TestMain.h"

#include "list/ChangeTracking.h"
#include "list/ListColumns.h"

#include <QTest>

using IdList = QList<qint32>;

// The record of pending changes, without a window.
class TestChangeTracking : public QObject {
    Q_OBJECT

    static QVector<qint32> vec(const IdList& l) { return QVector<qint32>(l.begin(), l.end()); }

private slots:
    void checkIndices_data() {
        QTest::addColumn<IdList>("indices");
        QTest::addColumn<int>("lfd");
        QTest::addColumn<IdList>("deleted");
        QTest::addColumn<int>("delLfd");
        QTest::addColumn<IdList>("expected");
        QTest::newRow("nothing deleted") << IdList{5, 3} << 2 << IdList{3} << 0 << IdList{5, 3};
        QTest::newRow("one deleted") << IdList{5, 3, 9} << 3 << IdList{3} << 1 << IdList{5, 9};
        QTest::newRow("all deleted, order kept") << IdList{1, 2} << 2 << IdList{2, 1, -1} << 3 << IdList{};
        // Positions above a counter are stale and never count.
        QTest::newRow("stale changed IDs") << IdList{5, 3, 7} << 1 << IdList{7} << 1 << IdList{5};
        QTest::newRow("stale deleted IDs") << IdList{5, 3} << 2 << IdList{9, 5} << 1 << IdList{5, 3};
    }
    void checkIndices() {
        QFETCH(IdList, indices);
        QFETCH(int, lfd);
        QFETCH(IdList, deleted);
        QFETCH(int, delLfd);
        QFETCH(IdList, expected);
        QVector<qint32> list = vec(indices);
        ChangeTracking::CheckIndices(list, lfd, vec(deleted), delLfd);
        QCOMPARE(lfd, int(expected.size()));
        QCOMPARE(IdList(list.begin(), list.begin() + lfd), expected);
    }

    // A counter set to 0 elsewhere: the next append overwrites position 1 and the old contents no
    // longer count.
    void appendAfterReset() {
        QVector<qint32> list;
        int n = 0;
        ChangeTracking::append(list, n, 4);
        ChangeTracking::append(list, n, 8);
        QVERIFY(ChangeTracking::contains(list, n, 8));
        n = 0;
        QVERIFY(!ChangeTracking::contains(list, n, 4));
        ChangeTracking::append(list, n, 6);
        QCOMPARE(n, 1);
        QCOMPARE(list, QVector<qint32>{6});
        QVERIFY(!ChangeTracking::contains(list, n, 8));
    }

    // Each edit of a stored row adds the link kind of its column to the kinds Apply rewrites for
    // the entry; a column not known (-1) counts as every kind.
    void recordChange_data() {
        QTest::addColumn<IdList>("ids");         // the edits, in order: entry ...
        QTest::addColumn<QList<int>>("cols");    // ... and column
        QTest::addColumn<IdList>("indices");     // the changed list afterwards
        QTest::addColumn<QList<int>>("written"); // the link kinds to write, per entry of indices
        const int a = ListCol::Bereich, g = ListCol::GrammatikalischeAttribute,
                  f = ListCol::FunktionaleAttribute, p = ListCol::Beispielsatz;
        QTest::newRow("phrase only") << IdList{5} << QList<int>{p} << IdList{5} << QList<int>{0};
        QTest::newRow("area, then phrase")
            << IdList{5, 5} << QList<int>{a, p} << IdList{5} << QList<int>{BereichLinks};
        QTest::newRow("phrase, then two kinds") << IdList{5, 5, 5} << QList<int>{p, a, g} << IdList{5}
                                                << QList<int>{BereichLinks | GrammatikalischeLinks};
        QTest::newRow("column not known")
            << IdList{5, 5} << QList<int>{p, -1} << IdList{5} << QList<int>{AllLinks};
        QTest::newRow("two entries") << IdList{5, 7, 5} << QList<int>{f, a, p} << IdList{5, 7}
                                     << QList<int>{FunktionaleLinks, BereichLinks};
    }
    void recordChange() {
        QFETCH(IdList, ids);
        QFETCH(QList<int>, cols);
        QFETCH(IdList, indices);
        QFETCH(QList<int>, written);
        PendingChanges p;
        int lfd = 0;
        for (int i = 0; i < ids.size(); ++i)
            ChangeTracking::recordChange(p, lfd, ids[i], cols[i]);
        QCOMPARE(IdList(p.Indices.begin(), p.Indices.begin() + lfd), indices);
        QList<int> kinds;
        for (qint32 id : indices)
            kinds << ChangeTracking::linkKindsToWrite(p, id);
        QCOMPARE(kinds, written);
    }

    // The kinds recorded before the counter was set to 0 elsewhere no longer count; an ID put in
    // the list without its kinds gets all its links rewritten, whatever is recorded later.
    void linkKindsOfAnEarlierRound() {
        PendingChanges p;
        int lfd = 0;
        ChangeTracking::recordChange(p, lfd, 5, ListCol::Bereich);
        lfd = 0;
        ChangeTracking::recordChange(p, lfd, 5, ListCol::Quelle);
        QCOMPARE(ChangeTracking::linkKindsToWrite(p, 5), quint8(0));
        ChangeTracking::append(p.Indices, lfd, 9);
        QCOMPARE(ChangeTracking::linkKindsToWrite(p, 9), quint8(AllLinks));
        ChangeTracking::recordChange(p, lfd, 9, ListCol::Quelle);
        QCOMPARE(lfd, 2);
        QCOMPARE(ChangeTracking::linkKindsToWrite(p, 9), quint8(AllLinks));
    }

    void idOfCell_data() {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<int>("id"); // 0: none
        QTest::newRow("number") << "42" << 42;
        QTest::newRow("new row") << "*" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("text") << "4a" << 0;
        QTest::newRow("too big") << "2147483648" << 0;
    }
    void idOfCell() {
        QFETCH(QString, cell);
        QFETCH(int, id);
        const std::optional<qint32> got = ChangeTracking::idOfCell(cell);
        QCOMPARE(got.has_value(), id != 0);
        if (got)
            QCOMPARE(*got, id);
    }
};

LXB_REGISTER_TEST(TestChangeTracking);

#include "tst_changetracking.moc"
