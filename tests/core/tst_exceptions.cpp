/*
 * Tests the character-exception pairs kept in the settings section "Exceptions" under the keys
 * Exc_1, Exc_2 and so on. writePairs replaces the whole section, and PairsInForce reads it with
 * GetExceptions and keeps the count, which every mapping and look-up call takes, as the main
 * window does. The tests cover how many keys are read, the pairs written at first start, how a
 * text is mapped character by character, and the look-ups by index with their error messages in
 * two UI languages.
 */
#include "ScriptedCoreHost.h"
#include "TestMain.h"

#include "core/Exceptions.h"
#include "core/Global.h"
#include "platform/Settings.h"

#include <QTest>

namespace {
using Pairs = QMap<int, QString>;
// Deleting the section first means no key from an earlier test survives beside the new ones.
void writePairs(const Pairs& pairs) {
    DeleteSetting(AppName, QStringLiteral("Exceptions"));
    for (auto it = pairs.cbegin(); it != pairs.cend(); ++it)
        SaveSetting(AppName, QStringLiteral("Exceptions"), QStringLiteral("Exc_%1").arg(it.key()),
                    it.value());
}
// The pairs as the main window keeps them: the mapping and the number of pairs in force.
struct PairsInForce {
    CharExceptions exceptions;
    int NumExceptions = 0;
    // The count comes from the read's return value, and the other three calls apply only that many
    // pairs.
    void GetExceptions() { NumExceptions = exceptions.GetExceptions(); }
    QString WorkInException(const QString& s) const { return exceptions.WorkInException(s, NumExceptions); }
    QString ReturnIteExceptionL(int i) const { return exceptions.ReturnIteExceptionL(i, NumExceptions); }
    QString ReturnIteExceptionR(int i) const { return exceptions.ReturnIteExceptionR(i, NumExceptions); }
};
} // namespace

class TestCharExceptions : public QObject {
    Q_OBJECT
    PairsInForce inForce;

private slots:
    void initTestCase() { InitGlobals(); }
    // Each test starts with an empty section and a fresh mapping with count 0.
    void cleanup() {
        DeleteSetting(AppName, QStringLiteral("Exceptions"));
        inForce = PairsInForce{};
    }

    void keyCounting_data() {
        QTest::addColumn<Pairs>("pairs");
        QTest::addColumn<int>("count");
        // Ten consecutive keys with values "ab" to "ak" ('a' + 1 to 'a' + 10 as the second
        // character).
        Pairs ten, twelve;
        for (int n = 1; n <= 10; ++n)
            ten[n] = QStringLiteral("a") + QChar('a' + n);
        twelve = ten;
        twelve[11] = QStringLiteral("xy");
        twelve[12] = QStringLiteral("zw");
        QTest::newRow("none") << Pairs{} << 0;
        QTest::newRow("1 to 10") << ten << 10;
        // Keys 11 and 12 are ignored: at most ten are read.
        QTest::newRow("1 to 12: only ten read") << twelve << 10;
        // Counting stops at the first missing key, so key 3 is never reached.
        QTest::newRow("gap at 2") << Pairs{{1, "!¡"}, {3, "?¿"}} << 1;
        QTest::newRow("starts at 2") << Pairs{{2, "?¿"}} << 0;
        QTest::newRow("empty value stops") << Pairs{{1, "!¡"}, {2, ""}, {3, "?¿"}} << 1;
        // A stored value equal to the read's default counts as missing and stops the count, like
        // the empty value above.
        QTest::newRow("read default stops") << Pairs{{1, "!¡"}, {2, "~äü"}, {3, "?¿"}} << 1;
    }
    void keyCounting() {
        QFETCH(Pairs, pairs);
        QFETCH(int, count);
        writePairs(pairs);
        PairsInForce* f = &inForce;
        // Starting from 7 shows the read replaces the count rather than keeping it when fewer keys
        // exist.
        f->NumExceptions = 7; // stale value from an earlier read
        f->GetExceptions();
        QCOMPARE(f->NumExceptions, count);
    }

    // What the very first start writes makes the inverted marks count as the plain ones.
    void firstStartPairs() {
        PairsInForce* f = &inForce;
        f->GetExceptions();
        QCOMPARE(f->NumExceptions, 0);
        QCOMPARE(f->WorkInException(QStringLiteral("¿Qué?")), QStringLiteral("¿Qué?"));
        SaveDefaultExceptions();
        QCOMPARE(GetSetting(AppName, "Exceptions", "Exc_1"), QStringLiteral("!¡"));
        QCOMPARE(GetSetting(AppName, "Exceptions", "Exc_2"), QStringLiteral("?¿"));
        f->GetExceptions();
        QCOMPARE(f->NumExceptions, 2);
        // Pair "?¿" maps its first character to its last: each "?" becomes "¿", and a "¿" already
        // there stays.
        QCOMPARE(f->WorkInException(QStringLiteral("¿Qué?")), QStringLiteral("¿Qué¿"));
        QCOMPARE(f->WorkInException(QStringLiteral("¡Hola!")), QStringLiteral("¡Hola¡"));
    }

    void mapping_data() {
        QTest::addColumn<Pairs>("pairs");
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        const Pairs chain{{1, "ab"}, {2, "bc"}};
        // "ab" with pairs a→b and b→c gives "bc", not "cc": each character is mapped once, never
        // through a second pair.
        QTest::newRow("each character once") << chain << "ab"
                                             << "bc";
        QTest::newRow("unchanged without left characters") << chain << "xyz"
                                                           << "xyz";
        QTest::newRow("empty text") << chain << ""
                                    << "";
        // Two pairs with the same left character: the first one decides.
        QTest::newRow("first pair wins") << Pairs{{1, "ax"}, {2, "ay"}} << "aa"
                                         << "xx";
        // Only the first and last characters of a value count, so "xyz" maps x to z.
        QTest::newRow("middle characters ignored") << Pairs{{1, "xyz"}} << "xyx"
                                                   << "zyz";
        QTest::newRow("one character maps to itself") << Pairs{{1, "q"}} << "qq"
                                                      << "qq";
        QTest::newRow("case-exact") << Pairs{{1, "ae"}} << "Aa"
                                    << "Ae";
        // The pair's first character is one code point above 16 bits, and it is still mapped as a
        // single character.
        QTest::newRow("code points beyond 16 bits")
            << Pairs{{1, QString::fromUtf8("😀x")}} << QString::fromUtf8("a😀b") << "axb";
        QTest::newRow("no pairs") << Pairs{} << "ab"
                                  << "ab";
    }
    void mapping() {
        QFETCH(Pairs, pairs);
        QFETCH(QString, in);
        QFETCH(QString, out);
        writePairs(pairs);
        PairsInForce* f = &inForce;
        f->GetExceptions();
        QCOMPARE(f->WorkInException(in), out);
    }

    // The arrays keep entries of an earlier, longer read; only the pairs in force apply.
    void shorterReadLeavesOldPairsUnused() {
        PairsInForce* f = &inForce;
        // The first read stores two pairs and the second only one; the stored second pair stays
        // but is out of range.
        writePairs({{1, "ax"}, {2, "by"}});
        f->GetExceptions();
        writePairs({{1, "ax"}});
        f->GetExceptions();
        QCOMPARE(f->NumExceptions, 1);
        QCOMPARE(f->WorkInException(QStringLiteral("ab")), QStringLiteral("xb"));
        // One Ok answer is queued for the one message box the out-of-range index raises.
        ScriptedCoreHost h;
        h.messageAnswers = {MsgAnswer::Ok};
        QCOMPARE(f->ReturnIteExceptionR(2), QStringLiteral(" "));
        LXB_VERIFY_HOST(h);
    }

    void returnIte_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QStringList>("messages");
        // After SaveDefaultExceptions, index 1 gives "!" and "¡", index 2 gives "?" and "¿"; index
        // 0 or the count plus one gives " " from each call, each with its own message, in the UI
        // language.
        QTest::newRow("first") << "En" << 1 << "!"
                               << "¡" << QStringList{};
        QTest::newRow("last") << "En" << 2 << "?"
                              << "¿" << QStringList{};
        QTest::newRow("zero") << "En" << 0 << " "
                              << " "
                              << QStringList{"ERROR in ReturnIteExceptionL", "ERROR in ReturnIteExceptionR"};
        QTest::newRow("count + 1") << "En" << 3 << " "
                                   << " "
                                   << QStringList{"ERROR in ReturnIteExceptionL",
                                                  "ERROR in ReturnIteExceptionR"};
        QTest::newRow("German") << "De" << 3 << " "
                                << " "
                                << QStringList{"FEHLER in ReturnIteExceptionL",
                                               "FEHLER in ReturnIteExceptionR"};
    }
    void returnIte() {
        QFETCH(QString, language);
        QFETCH(int, index);
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(QStringList, messages);
        SetUILanguage(language);
        SaveDefaultExceptions();
        PairsInForce* f = &inForce;
        f->GetExceptions();
        ScriptedCoreHost h;
        // One Ok answer for each message the row expects.
        for (int i = 0; i < messages.size(); ++i)
            h.messageAnswers.push_back(MsgAnswer::Ok);
        QCOMPARE(f->ReturnIteExceptionL(index), left);
        QCOMPARE(f->ReturnIteExceptionR(index), right);
        QCOMPARE(h.messageTexts(), messages);
        // Every message uses style 0 and the application's title.
        for (const auto& m : h.messages) {
            QCOMPARE(m.style, 0);
            QCOMPARE(m.title, QStringLiteral("Lexiqo"));
        }
        // Resets the UI language so that later tests see English messages.
        SetUILanguage(QStringLiteral("En"));
        LXB_VERIFY_HOST(h);
    }
};
LXB_REGISTER_TEST(TestCharExceptions);
#include "tst_exceptions.moc"
