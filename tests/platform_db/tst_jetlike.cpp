/*
 * Tests the Jet-style text matching of the db platform layer: the one-shot jetLike, the compiled
 * JetPattern, jetPatternError, the LIKE operator inside SQL, and the LXB_NOCASE collation with
 * jetCompareNoCase and jetFold. Each data slot feeds the slot of the same name without "_data",
 * and QTest runs that slot once per row. Tests that touch SQL build their own TestDb. They check
 * that the pattern functions and the SQL operator follow the same rules for case, wildcards, NULL,
 * integers and malformed patterns.
 */
#include "DbTestSupport.h"
#include "TestMain.h"

#include "platform/db/EngineErrors.h"
#include "platform/db/JetLike.h"

#include <QTest>

class TestJetLike : public QObject {
    Q_OBJECT
private slots:
    // The pattern must match the whole text, and case is ignored. `*` matches any run of
    // characters, `?` matches exactly one character and `#` matches one digit. Brackets give a
    // set, a range or a `!` negation, and `*`, `?`, `#` and a leading `-` inside brackets are
    // literal. `%` and `_` are ordinary characters. ß counts as one character, so "STRASSE" does
    // not match "Straße".
    void matches_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("expected");
        auto row = [](const char* name, const QString& t, const QString& p, bool e) {
            QTest::newRow(name) << t << p << e;
        };
        row("exact, other case", "Haus", "hAUS", true);
        row("whole text only", "Haus", "Hau", false);
        row("star prefix", "HAUS", "h*", true);
        row("star inside", "Haustür", "h*t*r", true);
        // `*` cannot reorder text: "c" can only be matched after "a" has been consumed.
        row("star needs order", "abc", "*c*a*", false);
        row("umlaut folds", "Äpfel", "äpfel", true);
        row("umlaut in star", "äpfel", "Ä*", true);
        row("sharp s stays one char", "Straße", "STRASSE", false);
        row("sharp s itself", "Straße", "STRAßE", true);
        // U+1E9E, the capital sharp s, folds to ß, as the jetFold check in collation() also shows.
        row("capital sharp s folds", "Straße", QStringLiteral("STRA\u1E9EE"), true);
        row("sharp s is one ?", "ß", "?", true);
        row("ss is two chars", "ss", "?", false);
        row("question one char", "abc", "a?c", true);
        row("question not zero", "ac", "a?c", false);
        row("hash digit", "a1c", "a#c", true);
        row("hash not letter", "abc", "a#c", false);
        row("set member", "b", "[abc]", true);
        row("set non-member", "d", "[abc]", false);
        row("range", "m", "[a-z]", true);
        row("range folds case", "M", "[a-z]", true);
        row("negated set", "5", "[!a-z]", true);
        row("negated set miss", "m", "[!a-z]", false);
        row("hyphen first literal", "a-", "a[-x]", true);
        row("star in brackets literal", "x*", "x[*]", true);
        row("bracketed star not wild", "xy", "x[*]", false);
        row("question in brackets literal", "x?", "x[?]", true);
        row("hash in brackets literal", "#1", "[#]#", true);
        row("percent ordinary", "100%", "100%", true);
        row("percent not wild", "100x", "100%", false);
        row("underscore ordinary", "a_b", "a_b", true);
        row("underscore not wild", "axb", "a_b", false);
        row("empty text, star", "", "*", true);
        row("empty text, question", "", "?", false);
        // "a[]b" matches "ab", so an empty bracket pair consumes no character.
        row("empty brackets are nothing", "ab", "a[]b", true);
        // This emoji is two UTF-16 code units but one character, so a single `?` matches it.
        row("surrogate pair is one char", QStringLiteral("\U0001F600"), "?", true);
        row("apostrophe", "O'Brien", "o'brien", true);
    }
    // Each row is checked twice, once through jetLike and once through a compiled JetPattern, so
    // the two must agree. Every pattern in the table must also compile as valid.
    void matches() {
        QFETCH(QString, text);
        QFETCH(QString, pattern);
        QFETCH(bool, expected);
        QCOMPARE(jetLike(text, pattern), expected);
        JetPattern compiled(pattern);
        QVERIFY(compiled.isValid());
        QCOMPARE(compiled.matches(text), expected);
    }

    void malformed_data() {
        QTest::addColumn<QString>("pattern");
        QTest::newRow("unterminated") << "ab[c";
        QTest::newRow("only bracket") << "[";
        QTest::newRow("negated unterminated") << "[!a";
        // A range whose bounds are out of order counts as malformed, not as an empty set.
        QTest::newRow("descending range") << "[z-a]";
    }
    // A malformed pattern yields a non-empty error text that quotes the pattern. jetLike throws
    // MalformedExpression for it rather than returning false.
    void malformed() {
        QFETCH(QString, pattern);
        QVERIFY(!jetPatternError(pattern).isEmpty());
        QVERIFY(jetPatternError(pattern).contains(pattern));
        LXB_EXPECT_ERROR(jetLike(QStringLiteral("abc"), pattern), EngineError::MalformedExpression);
    }

    // The like() of the connection follows the same rules inside SQL.
    void likeInSql_data() {
        // A null expected value stands for an SQL NULL result, and 1 or 0 for true or false.
        // Integers compare as their decimal text, so 12 matches '1#', while 112 fails '12' because
        // the whole text must match.
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("case") << "SELECT 'Haus' LIKE 'HAUS'" << QVariant(1);
        QTest::newRow("doubled quote") << "SELECT 'O''Brien' LIKE 'o''b*'" << QVariant(1);
        QTest::newRow("integer as text") << "SELECT 12 LIKE '1#'" << QVariant(1);
        QTest::newRow("integer whole") << "SELECT 112 LIKE '12'" << QVariant(0);
        QTest::newRow("null never matches") << "SELECT NULL LIKE '*'" << QVariant();
        QTest::newRow("null pattern") << "SELECT 'a' LIKE NULL" << QVariant();
        QTest::newRow("empty text matches star") << "SELECT '' LIKE '*'" << QVariant(1);
        QTest::newRow("percent ordinary") << "SELECT 'abc' LIKE 'a%'" << QVariant(0);
        QTest::newRow("not like") << "SELECT 'abc' NOT LIKE 'x*'" << QVariant(1);
    }
    void likeInSql() {
        QFETCH(QString, sql);
        QFETCH(QVariant, expected);
        TestDb t;
        const QVariant v = t.db->scalar(sql);
        // Nullness is compared first because toInt() of a null QVariant is 0, which would hide a
        // NULL behind a false result.
        QCOMPARE(v.isNull(), expected.isNull());
        if (!expected.isNull())
            QCOMPARE(v.toInt(), expected.toInt());
    }

    void likeOverRows() {
        TestDb t;
        t.db->exec(QStringLiteral("INSERT INTO Wort(ID, Text) VALUES(5, NULL), (15, ''), (25, 'x')"));
        // NULL never matches, even '*'; the empty text does.
        QCOMPARE(t.db->scalar(QStringLiteral("SELECT count(*) FROM Wort WHERE Text LIKE '*'")).toInt(), 2);
        // An integer key compares as its decimal text, bound as text or as number.
        QCOMPARE(t.db->scalar(QStringLiteral("SELECT group_concat(ID) FROM Wort WHERE ID LIKE ?"), {"5"})
                     .toString(),
                 QStringLiteral("5"));
        // With IDs 5, 15 and 25, the pattern '5' bound as an integer matches only ID 5, and '*5'
        // matches all three.
        QCOMPARE(t.db->scalar(QStringLiteral("SELECT count(*) FROM Wort WHERE ID LIKE ?"), {5}).toInt(), 1);
        QCOMPARE(t.db->scalar(QStringLiteral("SELECT count(*) FROM Wort WHERE ID LIKE ?"), {"*5"}).toInt(),
                 3);
    }

    // A malformed pattern bound as a parameter fails the statement with MalformedExpression, and
    // the error quotes the pattern. The criteria of Recordset::FindFirst follow the same rule.
    void malformedPatternInSqlIsAnError() {
        TestDb t(3);
        const LxbError e = lxbErrorOf(
            [&] { t.db->scalar(QStringLiteral("SELECT count(*) FROM Wort WHERE Text LIKE ?"), {"w["}); });
        QCOMPARE(e.number, EngineError::MalformedExpression);
        QVERIFY2(e.description.contains(QStringLiteral("w[")), qPrintable(e.description));
        auto rs = t.db->openTable(QStringLiteral("Wort"));
        LXB_EXPECT_ERROR(rs->FindFirst(QStringLiteral("Text LIKE ?"), {"[a"}),
                         EngineError::MalformedExpression);
    }

    void collation() {
        TestDb t;
        for (const char* s : {"b", "A", "ä", "a", "B", "Z"})
            t.db->exec(QStringLiteral("INSERT INTO Wort(Text) VALUES(?)"), {QString::fromUtf8(s)});
        QStringList order;
        // Equal folded texts keep their insertion order through ID, so "A" (inserted before "a")
        // comes first and "b" comes before "B". "ä" sorts after "Z", so folding changes only case
        // and does not map an umlaut to its base letter.
        t.db->forEachRow(QStringLiteral("SELECT Text FROM Wort ORDER BY Text COLLATE LXB_NOCASE, ID"), {},
                         [&](const Database::Row& r) {
                             order << r.text(0);
                             return true;
                         });
        QCOMPARE(order, QStringList({"A", "a", "b", "B", "Z", QStringLiteral("ä")}));
        QCOMPARE(t.db->scalar(QStringLiteral("SELECT 'ÄPFEL' = 'äpfel' COLLATE LXB_NOCASE")).toInt(), 1);
        QCOMPARE(t.db->scalar(QStringLiteral("SELECT 'Straße' = 'STRASSE' COLLATE LXB_NOCASE")).toInt(), 0);
        // The six texts fold to four distinct values: a, b, z and ä.
        QCOMPARE(
            t.db->scalar(QStringLiteral("SELECT count(DISTINCT Text COLLATE LXB_NOCASE) FROM Wort")).toInt(),
            4);
        QVERIFY(jetCompareNoCase(u"Äpfel", u"äPFEL") == 0);
        QVERIFY(jetCompareNoCase(u"a", u"B") < 0);
        // Upper-case letters fold to lower case, and both ß and capital ẞ fold to ß.
        QCOMPARE(jetFold(u"ÄBß\u1E9E"), QStringLiteral("äbßß"));
    }
};

LXB_REGISTER_TEST(TestJetLike);
#include "tst_jetlike.moc"
