#include "ScriptedHost.h"
#include "TestMain.h"

#include <QTest>

class TestScriptedHost : public QObject {
    Q_OBJECT
private slots:
    void answersInOrderAndRecords() {
        ScriptedHost h;
        h.messageAnswers = {MsgAnswer::Yes, MsgAnswer::No};
        QCOMPARE(host().messageBox("a", 292, "Lexiqo"), MsgAnswer::Yes);
        QCOMPARE(host().messageBox("b", 4, "Lexiqo"), MsgAnswer::No);
        QCOMPARE(h.messageTexts(), QStringList({"a", "b"}));
        QCOMPARE(h.messages[0].style, 292);
        LXB_VERIFY_HOST(h);
    }
    void randomStaysInRange() {
        ScriptedHost h;
        for (int i = 0; i < 1000; ++i)
            QVERIFY(host().random(7) < 7);
    }
};
LXB_REGISTER_TEST(TestScriptedHost);
#include "tst_host.moc"
