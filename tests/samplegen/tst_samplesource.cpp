#include "SampleSource.h"
#include "TestMain.h"

#include <QTest>

using namespace samplegen;

namespace {

// Four lines of declarations; entries start at line 5.
const QStringList kHeader = {
    QStringLiteral("language de = German | Deutsch"),
    QStringLiteral("language en = English | Englisch"),
    QStringLiteral("label noun = noun | Substantiv"),
    QStringLiteral("label home = home | Wohnen"),
};

const QStringList kGoodEntry = {
    QStringLiteral("entry haus"),
    QStringLiteral("de: das | Haus | | pl. Häuser"),
    QStringLiteral("en: the | house"),
    QStringLiteral("dates: 20240105"),
};

QString text(const QStringList& body) {
    // Joined with bare newlines and no trailing one, so each list element is exactly one numbered
    // line.
    return (kHeader + body).join(QLatin1Char('\n'));
}

// Renders every error as "line: message" and joins them with "; ", so a failing check shows all
// errors at once.
QString describe(const QList<ParseError>& errors) {
    QStringList s;
    for (const ParseError& e : errors)
        s << QStringLiteral("%1: %2").arg(e.line).arg(e.message);
    return s.join(QLatin1String("; "));
}

} // namespace

class TestSampleSource : public QObject {
    Q_OBJECT
private slots:
    void parsesEntriesWithAllFields() {
        const QStringList body = {
            QStringLiteral("# a comment"),
            QStringLiteral(""),
            QStringLiteral("entry strasse"),
            QStringLiteral("  de:  die | Straße  "),
            QStringLiteral("en: the | street | | pl. streets"),
            QStringLiteral("class: noun"),
            QStringLiteral("areas: home; home;"),
            QStringLiteral("gram.de: noun"),
            QStringLiteral("func:"),
            QStringLiteral("source: home"),
            QStringLiteral("score: 2"),
            QStringLiteral("dates: 20240122 20240301"),
            QStringLiteral("ex.de: Die Straße: gesperrt."),
            QStringLiteral("info.de: Mit ß."),
            QStringLiteral("syn.de: die | Gasse"),
            QStringLiteral("syn.de: der | Weg"),
            QStringLiteral("rel: different-de haus"),
            QStringLiteral("rel: see-also haus"),
        };
        const ParseResult r = parse(text(body + kGoodEntry));
        QVERIFY2(r.ok(), qPrintable(describe(r.errors)));
        const Source& s = r.source;
        QCOMPARE(s.languages.value("de").de, QStringLiteral("Deutsch"));
        QCOMPARE(s.labels.value("home").in("de"), QStringLiteral("Wohnen"));
        QCOMPARE(s.entries.size(), 2);
        const Entry& e = s.entries[0];
        QCOMPARE(e.key, QStringLiteral("strasse"));
        // An entry records the number of its "entry" line, with comment and blank lines counted.
        QCOMPARE(e.line, 7);
        // "die | Straße" splits on "|" into prefix and main, with the surrounding spaces trimmed.
        QCOMPARE(e.expressions["de"].prefix, QStringLiteral("die"));
        QCOMPARE(e.expressions["de"].main, QStringLiteral("Straße"));
        QCOMPARE(e.expressions["en"].comment, QStringLiteral("pl. streets"));
        QCOMPARE(e.wordClass, QStringLiteral("noun"));
        // The repeated label is kept, while the empty item after the trailing ";" is not.
        QCOMPARE(e.areas, QStringList({"home", "home"}));
        QCOMPARE(e.gram.value("de"), QStringList({"noun"}));
        QVERIFY(e.func.isEmpty());
        QCOMPARE(e.score, 2);
        // Of the two dates, the first is the entry date and the second the change date.
        QCOMPARE(e.entered, QStringLiteral("20240122"));
        QCOMPARE(e.changed, QStringLiteral("20240301"));
        QCOMPARE(e.examples.value("de"), QStringLiteral("Die Straße: gesperrt."));
        QCOMPARE(e.info.value("de"), QStringLiteral("Mit ß."));
        QCOMPARE(e.synonyms.size(), 2);
        QCOMPARE(e.synonyms[1].expr.main, QStringLiteral("Weg"));
        QCOMPARE(e.relations.size(), 2);
        // "different-de" splits at the hyphen into the kind "different" and the language "de".
        QCOMPARE(e.relations[0].kind, QStringLiteral("different"));
        QCOMPARE(e.relations[0].lang, QStringLiteral("de"));
        QCOMPARE(e.relations[0].target, QStringLiteral("haus"));
        // Defaults: score 6, the change date is the entry date.
        QCOMPARE(s.entries[1].score, 6);
        QCOMPARE(s.entries[1].changed, QStringLiteral("20240105"));
    }

    void acceptsByteOrderMarkAndCrLf() {
        // A byte order mark before the text and CRLF line ends must parse like plain newlines.
        const QString t = QChar(0xFEFF) + text(kGoodEntry).replace(QLatin1Char('\n'), QLatin1String("\r\n"));
        const ParseResult r = parse(t);
        QVERIFY2(r.ok(), qPrintable(describe(r.errors)));
        QCOMPARE(r.source.entries[0].expressions["en"].main, QStringLiteral("house"));
    }

    // Each case: lines after the header and the expected error (line number, part of the message).
    void reportsMalformedLine_data() {
        QTest::addColumn<QStringList>("body");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("message");
        const QStringList e = kGoodEntry;
        QTest::newRow("no colon") << (e + QStringList{"score 3"}) << 9 << "expected \"field: value\"";
        QTest::newRow("unknown field") << (e + QStringList{"colour: red"}) << 9 << "unknown field \"colour\"";
        QTest::newRow("field twice") << (e + QStringList{"dates: 20240106"}) << 9 << "given twice";
        QTest::newRow("unknown label")
            << (e + QStringList{"areas: home; garden"}) << 9 << "unknown label \"garden\"";
        QTest::newRow("score 7") << (e + QStringList{"score: 7"}) << 9 << "1 to 6";
        QTest::newRow("score text") << (e + QStringList{"score: two"}) << 9 << "1 to 6";
        QTest::newRow("no such day") << QStringList{"entry a", "de: | a", "en: | a", "dates: 20240230"} << 8
                                     << "valid dates";
        // 29 February 2024 is a valid leap day, but it lies before the entry date of 1 March.
        QTest::newRow("changed before entered")
            << QStringList{"entry a", "de: | a", "en: | a", "dates: 20240301 20240229"} << 8
            << "before the entry date";
        // Without "|" the single part does not count as the main part.
        QTest::newRow("no main part")
            << QStringList{"entry a", "de: der", "en: | a", "dates: 20240105"} << 6 << "needs a main part";
        QTest::newRow("five parts") << QStringList{"entry a", "de: a | b | c | d | e", "en: | a",
                                                   "dates: 20240105"}
                                    << 6 << "at most four parts";
        QTest::newRow("part too long")
            << (e + QStringList{"syn.de: | " + QString(101, QLatin1Char('x'))}) << 9 << "longer than 100";
        QTest::newRow("example too long")
            << (e + QStringList{"ex.de: " + QString(201, QChar(0xDF))}) << 9 << "longer than 200";
        QTest::newRow("unknown language")
            << (e + QStringList{"syn.fr: | maison"}) << 9 << "unknown language \"fr\"";
        // A missing expression is reported at the entry's own line, 5.
        QTest::newRow("missing language")
            << QStringList{"entry a", "de: | a", "dates: 20240105"} << 5 << "no expression \"en:\"";
        QTest::newRow("missing dates") << QStringList{"entry a", "de: | a", "en: | a"} << 5 << "has no dates";
        QTest::newRow("relation type")
            << (e + QStringList{"rel: cousin-of haus"}) << 9 << "unknown relation type \"cousin-of\"";
        QTest::newRow("relation target")
            << (e + QStringList{"rel: see-also hut"}) << 9 << "unknown entry \"hut\"";
        QTest::newRow("relation to itself") << (e + QStringList{"rel: opposite haus"}) << 9 << "itself";
        QTest::newRow("relation twice")
            << QStringList{"entry a", "de: | a", "en: | a", "dates: 20240105", "rel: see-also haus"} + e +
                   QStringList{"rel: see-also a"}
            << 14 << "given twice";
        // The duplicate is reported at the second "entry" line, 9.
        QTest::newRow("entry twice") << (e + QStringList{"entry haus"}) << 9 << "defined twice";
        QTest::newRow("field outside an entry") << QStringList{"de: | a"} << 5 << "outside an entry";
        // The label is declared in the body's first line, so the error is at 5 and the entry
        // follows at 6 to 9.
        QTest::newRow("label with separator")
            << (QStringList{"label x = a;b | c"} + e) << 5 << "\";\" or \"@\"";
        QTest::newRow("language with blank")
            << QStringList{"language fr = French | Fran zösisch"} << 5 << "only letters and digits";
    }
    void reportsMalformedLine() {
        QFETCH(QStringList, body);
        QFETCH(int, line);
        QFETCH(QString, message);
        const ParseResult r = parse(text(body));
        QVERIFY(!r.ok());
        // Each malformed line must produce exactly one error, with no follow-on errors.
        QCOMPARE(r.errors.size(), 1);
        QVERIFY2(r.errors[0].line == line && r.errors[0].message.contains(message),
                 qPrintable(describe(r.errors)));
    }

    // Every bad line is reported, not only the first, and the good entries around it are kept.
    void reportsEveryBadLine() {
        const ParseResult r = parse(text(kGoodEntry + QStringList{"score: 0", "class: verb", "entry b",
                                                                  "de: | b", "en: | b", "dates: 2024"}));
        QCOMPARE(r.errors.size(), 3);
        QCOMPARE(r.errors[0].line, 9);
        QCOMPARE(r.errors[1].line, 10);
        QCOMPARE(r.errors[2].line, 14);
        // Both entries are kept, b included, although its dates line is in error.
        QCOMPARE(r.source.entries.size(), 2);
    }

    void unreadableFileIsReported() {
        const ParseResult r = parseFile(QStringLiteral("/nonexistent/sample.txt"));
        QCOMPARE(r.errors.size(), 1);
        QCOMPARE(r.errors[0].line, 0);
    }
};
LXB_REGISTER_TEST(TestSampleSource);

#include "tst_samplesource.moc"
