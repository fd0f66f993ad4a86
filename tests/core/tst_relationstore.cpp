#include "CoreTestSupport.h"
#include "TestMain.h"

#include "core/RelationStore.h"

#include <QTest>

// The relation rows' helpers.
class TestRelationStore : public QObject {
    Q_OBJECT

private slots:
    // Types are cut by code point: a surrogate pair is never split.
    void cutToCodePoints_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("cut");
        const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
        QTest::newRow("short") << "abc" << 5 << "abc";
        QTest::newRow("exact") << "abcde" << 5 << "abcde";
        QTest::newRow("long") << "abcdef" << 5 << "abcde";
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
