/*
 * Data-driven tests of the text and character helpers from core/Utilities. They cover stored and
 * old date formats, single-digit parsing, cutting and fitting text, character classes, the check
 * for internal characters, and IsArrayEmpty. initTestCase calls InitGlobals before the first case.
 * The internal-character case runs inside a ScriptedCoreHost, which answers the message box and
 * records it, and LXB_VERIFY_HOST checks that host at the end.
 */
#include "ScriptedCoreHost.h"
#include "TestMain.h"

#include "core/Global.h"
#include "core/Utilities.h"
#include "platform/LxbError.h"

#include <QTest>

class TestUtilities : public QObject {
    Q_OBJECT
private slots:
    // Runs once before any case, so every helper below is called with the globals already set up.
    void initTestCase() { InitGlobals(); }

    void formatDBDate_data() {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        // An eight-character yyyymmdd text becomes dd.mm.yy. The rows with seven, nine or zero
        // characters come back unchanged.
        QTest::newRow("stored date") << "20001224"
                                     << "24.12.00";
        QTest::newRow("7 characters") << "2000122"
                                      << "2000122";
        QTest::newRow("9 characters") << "200012245"
                                      << "200012245";
        QTest::newRow("empty") << ""
                               << "";
    }
    void formatDBDate() {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(FormatDBDate(in), out);
    }

    void convertOldDate_data() {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("1999") << "24.12.99"
                              << "19991224";
        QTest::newRow("2003") << "01.02.03"
                              << "20030201";
        // The two-digit year is split at 90: 90 and below gets 20 in front (03 gives 2003, 90
        // gives 2090), and 91 and above gets 19 (99 gives 1999).
        QTest::newRow("90 is 2090") << "31.12.90"
                                    << "20901231";
        QTest::newRow("91 is 1991") << "01.01.91"
                                    << "19910101";
        // Only the digit positions are read, so whatever stands at the third and sixth characters
        // is ignored: 01x02y03 still gives 20030201.
        QTest::newRow("separators not looked at") << "01x02y03"
                                                  << "20030201";
        // Input that is not exactly eight characters long is returned as it is.
        QTest::newRow("not 8 characters") << "1.1.99"
                                          << "1.1.99";
        QTest::newRow("empty") << ""
                               << "";
    }
    void convertOldDate() {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(ConvertOldDate(in), out);
    }
    // A year that is not a number throws LxbError. The test only requires the error description to
    // contain the input text.
    void convertOldDateYearNotANumber() {
        try {
            ConvertOldDate(QStringLiteral("24.12.ab"));
            QFAIL("no error");
        } catch (const LxbError& e) {
            QVERIFY(e.description.contains(QStringLiteral("24.12.ab")));
        }
    }

    void myStoI_data() {
        QTest::addColumn<QString>("in");
        QTest::addColumn<int>("out");
        QTest::newRow("7") << "7" << 7;
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("9") << "9" << 9;
        // Only a single character counts as a number: two digits give 0, just like a letter or
        // empty input.
        QTest::newRow("12") << "12" << 0;
        QTest::newRow("x") << "x" << 0;
        QTest::newRow("empty") << "" << 0;
        // These two rows sit at the code points on either side of the '0' to '9' range.
        QTest::newRow("'/' just below '0'") << "/" << 0;
        QTest::newRow("':' just above '9'") << ":" << 0;
        // A digit outside ASCII is not accepted and gives 0.
        QTest::newRow("Arabic-Indic digit") << QString(QChar(0x0667)) << 0;
    }
    void myStoI() {
        QFETCH(QString, in);
        QFETCH(int, out);
        QCOMPARE(MyStoI(in), out);
    }

    void cutToLength_data() {
        QTest::addColumn<QString>("in");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("out");
        const QString s120 = QString(100, 'a') + QString(20, 'b');
        QTest::newRow("120 to 100") << s120 << 100 << QString(100, 'a');
        QTest::newRow("exactly 100") << QString(100, 'a') << 100 << QString(100, 'a');
        QTest::newRow("shorter") << "abc" << 100 << "abc";
        // The cut length is above 65535, so a count held in 16 bits would give a different result.
        QTest::newRow("beyond 16 bits") << QString(70000, 'x') << 65536 << QString(65536, 'x');
        // The emoji takes UTF-16 units 2 and 3. Cutting at 3 would split the pair, so the whole
        // pair is dropped and "ab" remains.
        QTest::newRow("pair not split") << QString::fromUtf8("ab😀c") << 3 << "ab";
        QTest::newRow("zero") << "abc" << 0 << "";
    }
    void cutToLength() {
        QFETCH(QString, in);
        QFETCH(int, n);
        QFETCH(QString, out);
        QCOMPARE(CutToLength(in, n), out);
    }

    // Each character is 10 units wide.
    void fitTextToWidth_data() {
        QTest::addColumn<QString>("in");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("out");
        QTest::newRow("fits") << "abcdef" << 60 << "abcdef";
        // The full text measures 100 and is too wide. "abcde..." is 8 characters, 80 units, and
        // fits exactly, so the ellipsis counts toward the width.
        QTest::newRow("shortened") << "abcdefghij" << 80 << "abcde...";
        // "abc..." would be 60 and too wide, so one more character goes and "ab..." at 50 is kept.
        QTest::newRow("one less than fits") << "abcdef" << 59 << "ab...";
        QTest::newRow("keeps the first character") << "abcdef" << 10 << "a...";
        // The first character is kept even when the result is wider than the width: "a..."
        // measures 40 against 5.
        QTest::newRow("one character too wide") << "a" << 5 << "a...";
        // Empty text with a negative width gives the ellipsis alone.
        QTest::newRow("empty text, negative width") << "" << -1 << "...";
        // The measure counts the emoji as one character. "😀..." is 40 wide, more than 25, but the
        // first character stays, and it stays whole with both surrogate units.
        QTest::newRow("pair kept whole") << QString::fromUtf8("😀bc") << 25 << QString::fromUtf8("😀...");
    }
    void fitTextToWidth() {
        QFETCH(QString, in);
        QFETCH(int, width);
        QFETCH(QString, out);
        // Counts code points through toUcs4, so a surrogate pair measures 10 like any other
        // character.
        auto measure = [](const QString& s) { return int(s.toUcs4().size()) * 10; };
        QCOMPARE(FitTextToWidth(in, width, measure), out);
    }
    void characterClasses_data() {
        QTest::addColumn<QString>("c");
        QTest::addColumn<bool>("digit");
        QTest::addColumn<bool>("ascii");
        QTest::addColumn<bool>("latin1");
        auto ch = [](int code) { return QString(QChar(code)); };
        // The rows sit at each edge of the accepted ranges. Digits are 48 to 57; ASCII letters are
        // 65 to 90 and 97 to 122; Latin-1 letters are true at 161, 191, 192 and 255 and false at
        // 160, 162, 190, 215, 247 and 256.
        QTest::newRow("'/' 47") << ch(47) << false << false << false;
        QTest::newRow("'0' 48") << ch(48) << true << false << false;
        QTest::newRow("'9' 57") << ch(57) << true << false << false;
        QTest::newRow("':' 58") << ch(58) << false << false << false;
        QTest::newRow("'@' 64") << ch(64) << false << false << false;
        QTest::newRow("'A' 65") << ch(65) << false << true << false;
        QTest::newRow("'Z' 90") << ch(90) << false << true << false;
        QTest::newRow("'[' 91") << ch(91) << false << false << false;
        QTest::newRow("'`' 96") << ch(96) << false << false << false;
        QTest::newRow("'a' 97") << ch(97) << false << true << false;
        QTest::newRow("'z' 122") << ch(122) << false << true << false;
        QTest::newRow("'{' 123") << ch(123) << false << false << false;
        QTest::newRow("160") << ch(160) << false << false << false;
        QTest::newRow("'¡' 161") << ch(161) << false << false << true;
        QTest::newRow("162") << ch(162) << false << false << false;
        QTest::newRow("190") << ch(190) << false << false << false;
        QTest::newRow("'¿' 191") << ch(191) << false << false << true;
        QTest::newRow("'À' 192") << ch(192) << false << false << true;
        QTest::newRow("'×' 215") << ch(215) << false << false << false;
        QTest::newRow("'÷' 247") << ch(247) << false << false << false;
        QTest::newRow("'ÿ' 255") << ch(255) << false << false << true;
        QTest::newRow("256") << ch(256) << false << false << false;
        QTest::newRow("blank") << " " << false << false << false;
        QTest::newRow("'-'") << "-" << false << false << false;
        QTest::newRow("'_'") << "_" << false << false << false;
        // Any text that is not exactly one character is false for every class, even two letters or
        // two digits.
        QTest::newRow("two characters") << "ab" << false << false << false;
        QTest::newRow("two digits") << "12" << false << false << false;
        QTest::newRow("empty") << "" << false << false << false;
    }
    void characterClasses() {
        QFETCH(QString, c);
        QFETCH(bool, digit);
        QFETCH(bool, ascii);
        QFETCH(bool, latin1);
        QCOMPARE(IsDigitCharacter(c), digit);
        QCOMPARE(IsAsciiLetter(c), ascii);
        QCOMPARE(IsLatin1Letter(c), latin1);
        // IsWordCharacter must agree with the union of the three other classes in every row.
        QCOMPARE(IsWordCharacter(c), digit || ascii || latin1);
    }

    void internalCharacters_data() {
        QTest::addColumn<QString>("in");
        QTest::addColumn<int>("pos");
        // pos is the one-based position of the first '@' or ';', and 0 when there is none: "abc;d"
        // gives 4 and "@b;" gives 1.
        QTest::newRow("semicolon") << "abc;d" << 4;
        QTest::newRow("at sign first") << "@b;" << 1;
        QTest::newRow("none") << "abc" << 0;
        QTest::newRow("empty") << "" << 0;
    }
    void internalCharacters() {
        QFETCH(QString, in);
        QFETCH(int, pos);
        ScriptedCoreHost h;
        // The Ok answer is queued only for rows where a message is expected.
        if (pos)
            h.messageAnswers = {MsgAnswer::Ok};
        QCOMPARE(CheckForInternalCharacters(in), pos);
        if (pos) {
            QCOMPARE(
                h.messageTexts(),
                QStringList{
                    "Die Zeichen '@' und ';' werden intern verwendet und dürfen nicht eingegeben werden!"});
            // The message is checked for style 0 and the title Lexiqo, besides its text.
            QCOMPARE(h.messages[0].style, 0);
            QCOMPARE(h.messages[0].title, QStringLiteral("Lexiqo"));
        }
        LXB_VERIFY_HOST(h);
    }

    void isArrayEmpty() {
        // A list without elements counts as empty.
        QVERIFY(IsArrayEmpty(QList<QPair<QString, QString>>{}));
        QVERIFY(!IsArrayEmpty(QStringList{QString()})); // one element, bounds 0 to 0
    }
};
LXB_REGISTER_TEST(TestUtilities);
#include "tst_utilities.moc"
