/*
 * Tests RelationBrowser and RelationStore::cutToCodePoints. RelationBrowser takes relation rows
 * plus a placeholder text, groups the rows by trimmed type in text order, and moves a cursor over
 * them. A helper records a full walk, stepping forward from position 0 until canGoForward is
 * false.
 */
#include "CoreTestSupport.h"
#include "TestMain.h"

#include "core/RelationBrowser.h"
#include "core/RelationStore.h"

#include <QTest>

namespace {
using Rels = QList<QPair<qint64, QString>>; // partner, stored type

// Row ids are numbered 1, 2, 3 in list order, so storage order is the order given; {{3,"Typ
// B"},{2,"Typ A"}} yields rowids 1 and 2 for partners 3 and 2.
QList<RelationStore::Relation> relations(const Rels& rels) {
    QList<RelationStore::Relation> out;
    qint64 rowid = 0;
    for (const auto& r : rels)
        out << RelationStore::Relation{++rowid, r.first, r.second};
    return out;
}

// The relations as the browser walks them: "type:partner".
QStringList walked(const RelationBrowser& b) {
    QStringList out;
    // Walks a copy, so the browser passed in keeps its cursor.
    RelationBrowser walk = b;
    while (walk.canGoForward()) {
        walk.forward();
        out << QStringLiteral("%1:%2").arg(walk.current().typ).arg(walk.current().partner);
    }
    return out;
}
} // namespace

// The relation rows' helpers and the browsing of one entry's relations by type.
class TestRelationStore : public QObject {
    Q_OBJECT

private slots:
    void browsingOrder_data() {
        QTest::addColumn<Rels>("rels");
        QTest::addColumn<QStringList>("types");
        QTest::addColumn<QStringList>("walk");
        QTest::newRow("none") << Rels{} << QStringList{} << QStringList{};
        // Within one type, rows keep storage order: partners 2 and 4 of "Typ A" come as given,
        // before "Typ B".
        QTest::newRow("grouped by type, storage order within")
            << Rels{{3, "Typ B"}, {2, "Typ A"}, {4, "Typ A"}} << QStringList{"Typ A", "Typ B"}
            << QStringList{"Typ A:2", "Typ A:4", "Typ B:3"};
        // Code-point order would give Zug, apple, Äpfel. The expected order instead needs a
        // comparison where Ä sorts near a and capitals do not sort ahead of small letters.
        QTest::newRow("text order, not code order")
            << Rels{{1, "Zug"}, {2, "apple"}, {3, "Äpfel"}} << QStringList{"Äpfel", "apple", "Zug"}
            << QStringList{"Äpfel:3", "apple:2", "Zug:1"};
        QTest::newRow("case twins stay apart, in the order met")
            << Rels{{1, "see also"}, {2, "See also"}, {3, "see also"}} << QStringList{"see also", "See also"}
            << QStringList{"see also:1", "see also:3", "See also:2"};
        // Types are trimmed before grouping, so "  See also " joins "See also". An empty or
        // all-blank type is grouped under the placeholder passed to load.
        QTest::newRow("trimmed; an empty type under the placeholder")
            << Rels{{1, "  See also "}, {2, ""}, {3, "   "}, {4, "See also"}}
            << QStringList{"<no entry>", "See also"}
            << QStringList{"<no entry>:2", "<no entry>:3", "See also:1", "See also:4"};
    }
    void browsingOrder() {
        QFETCH(Rels, rels);
        QFETCH(QStringList, types);
        QFETCH(QStringList, walk);
        RelationBrowser b;
        b.load(relations(rels), QStringLiteral("<no entry>"));
        QCOMPARE(b.types(), types);
        QCOMPARE(b.count(), int(rels.size()));
        QCOMPARE(b.position(), 0);
        QCOMPARE(walked(b), walk);
    }

    // The cursor: nothing shown before the first step, the ends hold, a type jumps to its first
    // relation, an unknown type leaves the cursor where it was; a new load starts again.
    void cursor() {
        RelationBrowser b;
        b.load(relations({{3, "Typ B"}, {2, "Typ A"}, {4, "Typ A"}}), QStringLiteral("-"));
        QVERIFY(!b.canGoBack() && b.canGoForward());
        b.back();
        QCOMPARE(b.position(), 0);
        // Positions count from 1. With two "Typ A" rows ahead of it, the single "Typ B" row sits
        // at position 3.
        QVERIFY(b.showType(QStringLiteral("Typ B")));
        QCOMPARE(b.position(), 3);
        QCOMPARE(b.current().partner, 3);
        QVERIFY(b.canGoBack() && !b.canGoForward());
        b.forward();
        QCOMPARE(b.position(), 3);
        b.back();
        QCOMPARE(b.current().partner, 4);
        // Type names are matched case-sensitively. A miss returns false and leaves the cursor at
        // 2.
        QVERIFY(!b.showType(QStringLiteral("typ b")));
        QCOMPARE(b.position(), 2);
        QVERIFY(b.showType(QStringLiteral("Typ A")));
        QCOMPARE(b.position(), 1);
        b.load(relations({{9, "Other"}}), QStringLiteral("-"));
        QCOMPARE(b.position(), 0);
        QCOMPARE(b.types(), QStringList{"Other"});
        QVERIFY(b.canGoForward());
        b.clear();
        QVERIFY(b.isEmpty() && !b.canGoForward() && b.types().isEmpty());
    }

    // Types are cut by code point: a surrogate pair is never split.
    void cutToCodePoints_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("cut");
        const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
        QTest::newRow("short") << "abc" << 5 << "abc";
        QTest::newRow("exact") << "abcde" << 5 << "abcde";
        QTest::newRow("long") << "abcdef" << 5 << "abcde";
        // "abcd" plus the pair is five code points but six UTF-16 units, so the pair stays whole
        // rather than being split by a cut in units.
        QTest::newRow("pair at the end kept whole") << ("abcd" + smile + "x") << 5 << ("abcd" + smile);
        QTest::newRow("pair after the cut") << ("abcde" + smile) << 5 << "abcde";
    }
    void cutToCodePoints() {
        QFETCH(QString, text);
        QFETCH(int, n);
        QFETCH(QString, cut);
        QCOMPARE(RelationStore::cutToCodePoints(text, n), cut);
    }
};
LXB_REGISTER_TEST(TestRelationStore);
#include "tst_relationstore.moc"
