/*
 * Table-driven checks of two free functions: generiereAusdruck, which joins four text parts into
 * one display string, and extract, which strips blanks from both ends of a text.
 */
#include "TestMain.h"

#include "core/Expression.h"

#include <QTest>

class TestExpression : public QObject {
    Q_OBJECT
private slots:
    // Empty parts drop out along with their separator, and the fourth part is wrapped in
    // parentheses. A single blank goes between neighbours unless the earlier part already ends in
    // a U+0020 blank. A later part that starts with a blank still gets one, so "to" and " go" give
    // "to  go".
    void generiereAusdruck_data() {
        QTest::addColumn<QStringList>("parts");
        QTest::addColumn<QString>("expression");
        QTest::newRow("prefix main comment") << QStringList{"to", "go", "", "verb"} << "to go (verb)";
        QTest::newRow("comment only") << QStringList{"", "", "", "x"} << "(x)";
        QTest::newRow("all empty") << QStringList{"", "", "", ""} << "";
        QTest::newRow("prefix ends in a blank") << QStringList{"to ", "go", "", ""} << "to go";
        QTest::newRow("main begins with a blank") << QStringList{"to", " go", "", ""} << "to  go";
        QTest::newRow("prefix and suffix") << QStringList{"a", "", "b", ""} << "a b";
        QTest::newRow("suffix and comment") << QStringList{"", "", "b", "c"} << "b (c)";
        QTest::newRow("all four") << QStringList{"la", "casa", "blanca", "f"} << "la casa blanca (f)";
        QTest::newRow("trailing blank kept") << QStringList{"", "go ", "", ""} << "go ";
        QTest::newRow("tab is no blank") << QStringList{"to\t", "go", "", ""} << "to\t go";
    }
    void generiereAusdruck() {
        QFETCH(QStringList, parts);
        QFETCH(QString, expression);
        // Every row supplies exactly four parts, so indexes 0 to 3 are always in range.
        QCOMPARE(::generiereAusdruck(parts[0], parts[1], parts[2], parts[3]), expression);
    }

    // Only U+0020 is stripped: a tab or non-breaking space at an end survives, and blanks inside
    // the text are left as they are.
    void extract_data() {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("inner blanks stay") << "  a  b  "
                                           << "a  b";
        QTest::newRow("blanks only") << "   "
                                     << "";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("leading tab stays") << "\tx "
                                           << "\tx";
        QTest::newRow("one character") << "x"
                                       << "x";
        QTest::newRow("non-breaking space stays") << QString(QChar(0xA0)) + "x" << QString(QChar(0xA0)) + "x";
    }
    void extract() {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(::extract(in), out);
    }
};
LXB_REGISTER_TEST(TestExpression);
#include "tst_expression.moc"
