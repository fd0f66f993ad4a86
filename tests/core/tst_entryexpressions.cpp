/*
 * Tests EntryExpressions, which reads an entry's prefix, main, suffix and comment for both
 * languages and builds the two expressions from them. The fixture helper turns an eight-item Parts
 * list into a FixtureEntry. newFile writes one numbered file per call, and openHandler gives a
 * handler with the file's field names. The tests cover how the parts are joined, lookups by ID,
 * forEach with a bound condition and early stop, count, a file whose columns are named after its
 * languages, and the synonym texts of one side.
 */
#include "CoreTestSupport.h"
#include "TestMain.h"

#include "core/EntryExpressions.h"
#include "core/SynonymFilter.h"

#include <QTemporaryDir>
#include <QTest>

using namespace coretest;

namespace {
using Parts = QStringList; // prefix, main, suffix, comment of language 1, then of language 2

// QList::value gives an empty string for a missing index, so a short list leaves the later parts
// empty.
FixtureEntry fixture(const Parts& p) {
    FixtureEntry e;
    e.lang1Prefix = p.value(0), e.lang1Main = p.value(1), e.lang1Suffix = p.value(2);
    e.lang1Kommentar = p.value(3);
    e.lang2Prefix = p.value(4), e.lang2Main = p.value(5), e.lang2Suffix = p.value(6);
    e.lang2Kommentar = p.value(7);
    return e;
}
} // namespace

// The one query of the eight expression fields and the expressions built from them.
class TestEntryExpressions : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    int fileNo = 0;

    // Each call writes a new file; the IDs of the written entries, in the order given, go to *ids
    // when it is not null.
    QString newFile(const QList<FixtureEntry>& entries, QList<qint64>* ids = nullptr) {
        const QString path = dir.filePath(QStringLiteral("e%1.lxb").arg(++fileNo));
        const QList<qint64> written =
            Fixtures::createCurrent(path, QStringLiteral("English"), QStringLiteral("German"), entries);
        if (ids)
            *ids = written;
        return path;
    }

private slots:
    void expressions_data() {
        QTest::addColumn<Parts>("parts");
        QTest::addColumn<QString>("lang1");
        QTest::addColumn<QString>("lang2");
        QTest::newRow("main parts") << Parts{"", "house", "", "", "", "Haus", "", ""} << "house"
                                    << "Haus";
        // Non-empty parts are joined with single blanks, the comment is put in parentheses, and a
        // suffix that already has parentheses is kept as it is.
        QTest::newRow("all parts") << Parts{"to", "go", "out", "leave", "das", "Haus", "(n)", "building"}
                                   << "to go out (leave)"
                                   << "das Haus (n) (building)";
        // An empty prefix, main and suffix leave no leading blank before the comment, and a side
        // with no parts gives "".
        QTest::newRow("comment alone") << Parts{"", "", "", "note", "", "", "", ""} << "(note)"
                                       << "";
        // " a " and "b  " give "a b": the blanks at the edges of the parts do not widen the one
        // separating blank.
        QTest::newRow("blanks at the ends go, inner ones stay")
            << Parts{" a ", "b  ", "", "", "", " x", "", ""} << "a b"
            << "x";
        QTest::newRow("quotes and patterns are text")
            << Parts{"", "it's", "", "%_*", "", "[a]", "", "#"} << "it's (%_*)"
            << "[a] (#)";
    }
    // The expressions of one entry, of the handler's file, and nothing for an entry not stored.
    void expressions() {
        QFETCH(Parts, parts);
        QFETCH(QString, lang1);
        QFETCH(QString, lang2);
        QList<qint64> ids;
        auto h = openHandler(newFile({fixture(parts)}, &ids));
        QVERIFY(h);
        const auto got = EntryExpressions::of(*h->dbKopieren, ExpressionFields(*h), ids[0]);
        QVERIFY(got);
        QCOMPARE(got->first, lang1);
        QCOMPARE(got->second, lang2);
        // An ID 100 past the only stored entry finds nothing, so the optional is empty.
        QVERIFY(!EntryExpressions::of(*h->dbKopieren, ExpressionFields(*h), ids[0] + 100));
    }

    // The parts as stored, the condition bound, ID order, and a stop on request.
    void partsConditionAndOrder() {
        QList<qint64> ids;
        // The first entry has a distinct letter in every part, so each part read back can be told
        // apart.
        auto h = openHandler(newFile({fixture({"a", "b", "c", "d", "e", "f", "g", "h"}),
                                      fixture({"", "two", "", "", "", "zwei", "", ""}),
                                      fixture({"", "three", "", "", "", "drei", "", ""})},
                                     &ids));
        QVERIFY(h);
        Database& db = *h->dbKopieren;
        QStringList seen;
        // An empty condition visits every entry, in ID order; returning true asks for the next
        // row.
        EntryExpressions::forEach(db, ExpressionFields(*h), QString(), {}, [&](qint64 id, const EntryRow& r) {
            // For the first entry this gives language 1 prefix "a" and comment "d", then language
            // 2 main "f" and suffix "g", so "adfg".
            seen << QString::number(id) + QLatin1Char(':') + r.part(1, ExpressionFields::Prefix) +
                        r.part(1, ExpressionFields::Comment) + r.part(2, ExpressionFields::Main) +
                        r.part(2, ExpressionFields::Suffix);
            return true;
        });
        QCOMPARE(seen, (QStringList{QString::number(ids[0]) + ":adfg", QString::number(ids[1]) + ":zwei",
                                    QString::number(ids[2]) + ":drei"}));
        seen.clear();
        // The bound ID skips the first entry; returning false stops after the first row visited,
        // so only "zwei" is collected, which also shows the ID order.
        EntryExpressions::forEach(db, ExpressionFields(), QStringLiteral("ID <> ?"), {ids[0]},
                                  [&](qint64, const EntryRow& r) {
                                      seen << r.expression(2);
                                      return false;
                                  });
        QCOMPARE(seen, QStringList{"zwei"});
        QCOMPARE(EntryExpressions::count(db, QStringLiteral("ID <> ?"), {ids[0]}), 2);
        QCOMPARE(EntryExpressions::count(db, QString(), {}), 3);
        // The text is compared as a value against ID, so none of the three entries match.
        QCOMPARE(EntryExpressions::count(db, QStringLiteral("ID = ?"), {QStringLiteral("1 OR 1=1")}), 0);
    }

    // A file whose fields are named after its languages is read under those names.
    void namesOfTheHandlersFile() {
        const QString path = dir.filePath(QStringLiteral("named.lxb"));
        {
            // The block ends the creating handle before the file is opened again through the
            // handler.
            auto db = Database::create(path);
            db->exec(QStringLiteral("CREATE TABLE Vokabular (ID INTEGER PRIMARY KEY, Spanisch_Prefix TEXT, "
                                    "Spanisch_Main TEXT, Spanisch_Suffix TEXT, Spanisch_Kommentar TEXT, "
                                    "Deutsch_Prefix TEXT, Deutsch_Main TEXT, Deutsch_Suffix TEXT, "
                                    "Deutsch_Kommentar TEXT)"));
            // The NULL suffix and comment read as empty parts: the expected texts are "la casa
            // (hogar)" and "das Haus", with no extra blanks.
            db->exec(QStringLiteral("INSERT INTO Vokabular VALUES (7, 'la', 'casa', NULL, 'hogar', 'das', "
                                    "'Haus', NULL, NULL)"));
        }
        CDBHandler h;
        h.dbKopieren = Database::open(path);
        // The field names are set by hand instead of through GetLanguages, and ExpressionFields(h)
        // takes them from here.
        h.lang1_prefix = QStringLiteral("Spanisch_Prefix"), h.lang1_main = QStringLiteral("Spanisch_Main");
        h.lang1_suffix = QStringLiteral("Spanisch_Suffix"),
        h.lang1_comment = QStringLiteral("Spanisch_Kommentar");
        h.lang2_prefix = QStringLiteral("Deutsch_Prefix"), h.lang2_main = QStringLiteral("Deutsch_Main");
        h.lang2_suffix = QStringLiteral("Deutsch_Suffix"),
        h.lang2_comment = QStringLiteral("Deutsch_Kommentar");
        const auto got = EntryExpressions::of(*h.dbKopieren, ExpressionFields(h), 7);
        QVERIFY(got);
        QCOMPARE(got->first, QStringLiteral("la casa (hogar)"));
        QCOMPARE(got->second, QStringLiteral("das Haus"));
    }

    // The synonyms' texts of one side in storage order, untrimmed; none without a stored entry.
    void synonymTexts() {
        FixtureEntry e = fixture({"", "house", "", "", "", "Haus", "", ""});
        // Two synonyms on side 1 and one on side 2; the third, with a prefix and comment, reads
        // back as "the dwelling (formal)".
        e.synonyme = {{1, {}, QStringLiteral("home"), {}, {}},
                      {2, {}, QStringLiteral("Heim"), {}, {}},
                      {1, QStringLiteral("the"), QStringLiteral("dwelling"), {}, QStringLiteral("formal")}};
        QList<qint64> ids;
        auto h = openHandler(newFile({e}, &ids));
        QVERIFY(h);
        Database& db = *h->dbKopieren;
        const QString id = QString::number(ids[0]);
        // The filter selects one entry's synonyms on one side; side 1 comes back in storage order,
        // "home" before "the dwelling (formal)".
        QCOMPARE(synonymExpressions(db, SetzeSynonymFilter(id, 1)),
                 (QStringList{"home", "the dwelling (formal)"}));
        QCOMPARE(synonymExpressions(db, SetzeSynonymFilter(id, 2)), QStringList{"Heim"});
        QVERIFY(synonymExpressions(db, SetzeSynonymFilter(QStringLiteral("*"), 1)).isEmpty());
    }
};
LXB_REGISTER_TEST(TestEntryExpressions);
#include "tst_entryexpressions.moc"
