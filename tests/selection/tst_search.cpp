#include "SelectionTestSupport.h"
#include "TestMain.h"

#include "platform/db/Recordset.h"
#include "selection/CQuery.h"
#include "selection/SelectionSearch.h"
#include "shell/Progress.h"
#include "trainer/Trainer.h"

#include "list/ListLogic.h"

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>

using namespace seltest;

// The search, judged by the entries it lists on small fixtures.
class TestSearch : public QObject {
    Q_OBJECT

    Env env;

    static FixtureEntry make(const QString& main1, const QString& wortart = QString(), int score = 6) {
        FixtureEntry e = entry(main1, main1 + QStringLiteral("-de"));
        e.wortart = wortart;
        e.score = score;
        e.eingabedatum = QStringLiteral("20000115");
        e.aenderungsdatum = QStringLiteral("20000115");
        return e;
    }

    // Runs a search with the criteria (limits as the window has them) and returns the listed IDs.
    static QList<qint64> search(SelectionCriteria c) {
        Form2* f2 = Forms::form2();
        if (c.iMin.isEmpty()) {
            c.iMin = f2->EingEinsteller.IMin;
            c.iMax = f2->EingEinsteller.IMax;
        }
        if (c.eingabeVon.isEmpty()) {
            c.eingabeVon = c.aenderungVon = c.iMin;
            c.eingabeBis = c.aenderungBis = c.iMax;
        }
        CQuery q;
        const auto r = SelectionSearch::run(q, c, f2);
        if (r.outcome != SelectionSearch::Outcome::Found)
            return {};
        return listedIds();
    }

    static QList<qint64> pick(const QList<qint64>& ids, std::initializer_list<int> indexes) {
        QList<qint64> out;
        for (int i : indexes)
            out << ids[i];
        return out;
    }

    // Opens entries a and b and lists both through the window's OK.
    Form2* openListed() {
        if (!env.open({make("a"), make("b")}))
            return nullptr;
        Form2* f2 = Forms::form2();
        f2->Command4_Click();
        return f2;
    }

    // The list, its caption, the status line, the main window's flags and the trainer in line with
    // an empty list.
    static void verifyEmptyList() {
        Form1* f = Forms::form1();
        QCOMPARE(Forms::form2()->StatusBar1->currentMessage(), QStringLiteral("0 entries selected"));
        QCOMPARE(Forms::liste()->MSFlexGrid1->Rows(), 1);
        QCOMPARE(Forms::liste()->windowTitle(), ListRules::statusCaption(1, -1));
        QVERIFY(!f->ListeNichtLeer);
        QVERIFY(!f->Command2->isEnabled());
        QCOMPARE(Forms::trainer()->sequence().AnzahlVokabeln, 0);
    }

private slots:
    void initTestCase() { initCase(env); }
    void cleanup() { cleanupCase(); }

    // Language 1 main part house*, word classes noun and verb, score 2 to 6.
    void workedExampleOne() {
        ScriptedHost h;
        QList<qint64> ids;
        QVERIFY(
            env.open({make("house", "noun", 2), make("houses", "verb", 6), make("housework", "adjective", 3),
                      make("house", "noun", 1), make("mouse", "noun", 3), make("HOUSEBOAT", "NOUN", 4)},
                     &ids));
        SelectionCriteria c;
        c.lang1[1] = QStringLiteral("house*");
        c.wortart = QStringList{"noun", "verb"};
        c.minScore = QStringLiteral("2");
        QCOMPARE(search(c), pick(ids, {0, 1, 5}));
        LXB_VERIFY_HOST(h);
    }

    // Areas food and travel, grammatical attribute plural, relation type See also, entry dates in
    // the first quarter of 2000. Relation types count at the relation's "von" end only; an entry
    // linked to two chosen areas is listed once.
    void workedExampleTwo() {
        ScriptedHost h;
        auto e = [](const char* name, QStringList areas, QStringList gram, const char* typ,
                    const char* date) {
            FixtureEntry f = make(QString::fromLatin1(name));
            f.bereiche = areas;
            f.grammatikalisch = gram;
            f.eingabedatum = QString::fromLatin1(date);
            if (typ)
                f.relationen << FixtureRelation{6, QString::fromLatin1(typ)};
            return f;
        };
        QList<FixtureEntry> es{
            e("a", {"food"}, {"plural"}, "See also", "20000101"),
            e("b", {"travel", "food"}, {"singular", "plural"}, "see also", "20000331"),
            e("c", {"food"}, {"plural"}, nullptr, "20000115"),
            e("d", {"food"}, {}, "See also", "20000115"),
            e("e", {"other"}, {"plural"}, "See also", "20000115"),
            e("f", {"food"}, {"plural"}, "See also", "20000401"),
            e("x", {}, {}, nullptr, "20000115"),
        };
        es[6].relationen << FixtureRelation{2, QStringLiteral("See also")}; // c is only the partner
        QList<qint64> ids;
        QVERIFY(env.open(es, &ids));
        SelectionCriteria c;
        c.bereich = QStringList{"food", "travel"};
        c.grammatikalisch = QStringList{"plural"};
        c.referenzen = QStringList{"See also"};
        c.iMin = QStringLiteral("19990101");
        c.iMax = QStringLiteral("20261214");
        c.eingabeVon = QStringLiteral("20000101");
        c.eingabeBis = QStringLiteral("20000331");
        c.aenderungVon = c.iMin;
        c.aenderungBis = c.iMax;
        QCOMPARE(search(c), pick(ids, {0, 1}));
        // The list row of b carries both its areas and attributes.
        const FlexGrid& g = *Forms::liste()->MSFlexGrid1;
        QCOMPARE(g.TextMatrix(2, ListCol::Bereich), QStringLiteral("travel; food;"));
        QCOMPARE(g.TextMatrix(2, ListCol::GrammatikalischeAttribute), QStringLiteral("singular; plural;"));
        LXB_VERIFY_HOST(h);
    }

    // Typed patterns: the program's pattern language ("*", "?", "#", "[...]"), whole-text match,
    // without case; quotes, "%" and "_" are ordinary characters; nothing the user types reaches the
    // SQL as code. The first-start exception pairs ("!" as "¡", "?" as "¿") are in force: they apply
    // to the literal characters of a pattern, never to its pattern characters.
    void patterns_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QStringList>("expected");
        const QString sql = QStringLiteral("x' OR '1'='1");
        QTest::newRow("exact, no case") << "HOUSE" << QStringList{"house", "House"};
        QTest::newRow("no implicit star") << "hous" << QStringList{};
        QTest::newRow("star") << "hou*" << QStringList{"house", "House", "hou_se"};
        QTest::newRow("question mark") << "h?use" << QStringList{"house", "House", "h¿use"};
        QTest::newRow("question mark in a set") << "h[?]use" << QStringList{"h¿use"};
        QTest::newRow("question mark typed as stored") << "h¿use" << QStringList{"h¿use"};
        QTest::newRow("range") << "[g-i]??se" << QStringList{"house", "House", "h¿use"};
        QTest::newRow("underscore literal") << "hou_se" << QStringList{"hou_se"};
        QTest::newRow("percent literal") << "100%" << QStringList{"100%"};
        QTest::newRow("percent alone") << "%" << QStringList{};
        QTest::newRow("digit") << "#00%" << QStringList{"100%"};
        QTest::newRow("set") << "[hm]ouse" << QStringList{"house", "House", "mouse"};
        QTest::newRow("negated set") << "[!h]ouse" << QStringList{"mouse"};
        QTest::newRow("negated range") << "[!a-i]ouse" << QStringList{"mouse"};
        QTest::newRow("exclamation mark literal") << "?!" << QStringList{"o¡"};
        QTest::newRow("exclamation mark in a set") << "o[!!]" << QStringList{};
        QTest::newRow("exclamation mark later in a set") << "o[x!]" << QStringList{"o¡"};
        QTest::newRow("quote") << "it's" << QStringList{"it's"};
        QTest::newRow("injection text") << sql << QStringList{sql};
        QTest::newRow("injection star") << "x' OR '1'='1*" << QStringList{sql};
        QTest::newRow("sharp s one character") << "STRASSE" << QStringList{};
        QTest::newRow("sharp s") << "straße" << QStringList{"Straße"};
        QTest::newRow("umlaut case") << "äpfel" << QStringList{"ÄPFEL"};
        QTest::newRow("non-Latin") << "日本*" << QStringList{"日本語"};
        QTest::newRow("long") << QString(200, QLatin1Char('a')) << QStringList{};
        QTest::newRow("star skips NULL")
            << "*" << QStringList{"house",  "House", "mouse",  "hou_se", "100%", "it's", sql,
                                  "Straße", "ÄPFEL", "日本語", "h¿use",  "o¡",   ""};
    }
    void patterns() {
        QFETCH(QString, pattern);
        QFETCH(QStringList, expected);
        ScriptedHost h;
        const QString sql = QStringLiteral("x' OR '1'='1");
        QList<FixtureEntry> es;
        for (const QString& t :
             {QStringLiteral("house"), QStringLiteral("House"), QStringLiteral("mouse"),
              QStringLiteral("hou_se"), QStringLiteral("100%"), QStringLiteral("it's"), sql,
              QStringLiteral("Straße"), QStringLiteral("ÄPFEL"), QStringLiteral("日本語"),
              QStringLiteral("h¿use"), QStringLiteral("o¡"), QString(), QStringLiteral("nullmain")})
            es << make(t);
        QVERIFY(env.open(es));
        SaveDefaultExceptions();
        Forms::form1()->GetExceptions();
        env.db().exec(QStringLiteral("UPDATE Vokabular SET Lang1_Main = NULL WHERE Lang1_Main = 'nullmain'"));
        SelectionCriteria c;
        c.lang1[1] = pattern;
        if (expected.isEmpty())
            h.messageAnswers = {MsgAnswer::Ok};
        search(c);
        QCOMPARE(listtest::column(*Forms::liste()->MSFlexGrid1, ListCol::Spanisch_Main), expected);
        QCOMPARE(env.db().scalar(QStringLiteral("SELECT count(*) FROM Vokabular")).toInt(), 14);
        LXB_VERIFY_HOST(h);
    }

    // Each text criterion reaches its own field; the language parts go through the exception pairs.
    void textFields() {
        ScriptedHost h;
        FixtureEntry a = make("a");
        a.lang1Prefix = QStringLiteral("the");
        a.lang2Suffix = QStringLiteral("¡hola");
        a.beispielsatz = QStringLiteral("A sample");
        a.zusatzinfo = QStringLiteral("extra");
        FixtureEntry b = make("b");
        b.lang2Kommentar = QStringLiteral("informal");
        QList<qint64> ids;
        QVERIFY(env.open({a, b}, &ids));
        SaveDefaultExceptions();
        Forms::form1()->GetExceptions();
        SelectionCriteria c;
        c.lang2[2] = QStringLiteral("!hola");
        QCOMPARE(search(c), pick(ids, {0}));
        c = {};
        c.lang1[0] = QStringLiteral("THE");
        QCOMPARE(search(c), pick(ids, {0}));
        c = {};
        c.lang2[3] = QStringLiteral("inf*");
        QCOMPARE(search(c), pick(ids, {1}));
        c = {};
        c.beispielsatz = QStringLiteral("*sample");
        QCOMPARE(search(c), pick(ids, {0}));
        c = {};
        c.zusatzinfo = QStringLiteral("EXTRA");
        QCOMPARE(search(c), pick(ids, {0}));
        // An unchecked language box leaves its patterns out.
        c = {};
        c.lang1Check = false;
        c.lang1[1] = QStringLiteral("nothing");
        QCOMPARE(search(c), ids);
        LXB_VERIFY_HOST(h);
    }

    // Values chosen from a list match literally and without case: pattern characters in them are
    // ordinary. Values of one kind are alternatives; the kinds must all hold.
    void chosenValues() {
        ScriptedHost h;
        auto e = [](const char* name, const char* wortart, const char* quelle, QStringList areas,
                    QStringList funk) {
            FixtureEntry f = make(QString::fromLatin1(name), QString::fromUtf8(wortart));
            f.quelle = QString::fromUtf8(quelle);
            f.bereiche = areas;
            f.funktional = funk;
            return f;
        };
        QList<qint64> ids;
        QVERIFY(env.open({e("a", "noun", "Book [1]", {"Food"}, {"formal"}),
                          e("b", "n*", "book [1]", {"travel"}, {}),
                          e("c", "verb", "Book 1", {"food", "travel"}, {"formal", "vulgar"}),
                          e("d", "noun", "", {}, {"Vulgar"})},
                         &ids));
        SelectionCriteria c;
        c.wortart = QStringList{"N*"};
        QCOMPARE(search(c), pick(ids, {1}));
        c = {};
        c.quelle = QStringList{"BOOK [1]"};
        QCOMPARE(search(c), pick(ids, {0, 1}));
        c = {};
        c.bereich = QStringList{"food", "travel"};
        QCOMPARE(search(c), pick(ids, {0, 1, 2}));
        c.funktional = QStringList{"vulgar"};
        QCOMPARE(search(c), pick(ids, {2}));
        c = {};
        c.wortart = QStringList{"noun", "verb"};
        c.funktional = QStringList{"formal", "VULGAR"};
        QCOMPARE(search(c), pick(ids, {0, 2, 3}));
        LXB_VERIFY_HOST(h);
    }

    // Score and date ranges are closed; a range equal to its limits adds no condition, so entries
    // with dates outside any range (or none) are listed then.
    void ranges() {
        ScriptedHost h;
        auto e = [](const char* name, int score, const char* eingabe, const char* aenderung) {
            FixtureEntry f = make(QString::fromLatin1(name), QString(), score);
            f.eingabedatum = QString::fromLatin1(eingabe);
            f.aenderungsdatum = QString::fromLatin1(aenderung);
            return f;
        };
        QList<qint64> ids;
        QVERIFY(env.open({e("a", 1, "20000101", "20010101"), e("b", 3, "20000102", "20050101"),
                          e("c", 6, "20000103", ""), e("d", 4, "", "20000101")},
                         &ids));
        Form2* f2 = Forms::form2();
        QCOMPARE(f2->EingEinsteller.IMin, QStringLiteral("20000101"));
        SelectionCriteria c;
        QCOMPARE(search(c), ids);
        c.minScore = QStringLiteral("3");
        c.maxScore = QStringLiteral("4");
        QCOMPARE(search(c), pick(ids, {1, 3}));
        c.minScore = QStringLiteral(" 1 ");
        c.maxScore = QStringLiteral("1");
        QCOMPARE(search(c), pick(ids, {0}));
        c = {};
        c.iMin = f2->EingEinsteller.IMin;
        c.iMax = f2->EingEinsteller.IMax;
        c.eingabeVon = QStringLiteral("20000102");
        c.eingabeBis = c.iMax;
        c.aenderungVon = c.iMin;
        c.aenderungBis = c.iMax;
        QCOMPARE(search(c), pick(ids, {1, 2}));
        c.eingabeVon = c.iMin;
        c.aenderungVon = QStringLiteral("20000101");
        c.aenderungBis = QStringLiteral("20031231");
        QCOMPARE(search(c), pick(ids, {0, 3}));
        LXB_VERIFY_HOST(h);
    }

    // A score text that is not a whole number is refused before anything changes.
    void badScoreText_data() {
        QTest::addColumn<QString>("minScore");
        QTest::newRow("letter") << "a";
        QTest::newRow("injection") << "1) OR (1=1";
        QTest::newRow("fraction") << "1.5";
    }
    void badScoreText() {
        QFETCH(QString, minScore);
        ScriptedHost h;
        QVERIFY(env.open({make("a"), make("b")}));
        search({});
        QCOMPARE(listedIds().size(), 2);
        h.messageAnswers = {MsgAnswer::Ok};
        SelectionCriteria c;
        c.minScore = minScore;
        QCOMPARE(search(c), QList<qint64>{});
        QCOMPARE(h.messages.size(), 1);
        QCOMPARE(h.messages[0].style, MsgStyle::Critical);
        QCOMPARE(listedIds().size(), 2);
        LXB_VERIFY_HOST(h);
    }

    // The end of a search that finds entries: status, caption, counters, marker, flags, trainer.
    void foundPath() {
        ScriptedHost h;
        QList<qint64> ids;
        QVERIFY(env.open({make("a"), make("b"), make("c")}, &ids));
        Form2* f2 = Forms::form2();
        Liste* l = Forms::liste();
        Form1* f = Forms::form1();
        Recordset* before = f->clsdb.rsKopieren.get();
        l->previousRow = 2;
        f2->Lang1Main->setText(QStringLiteral("[ab]"));
        QVERIFY(f2->Changes);
        f2->Command4_Click();
        QCOMPARE(listedIds(), pick(ids, {0, 1}));
        QCOMPARE(f2->StatusBar1->currentMessage(), QStringLiteral("2 entries selected"));
        QCOMPARE(l->windowTitle(), ListRules::statusCaption(3, -1));
        QCOMPARE(l->previousRow, 0);
        QVERIFY(!f2->Changes);
        QVERIFY(f->ListeNichtLeer);
        QCOMPARE(l->MSFlexGrid1->Row(), 1);
        QCOMPARE(l->MSFlexGrid1->Col(), 1);
        QCOMPARE(Forms::trainer()->sequence().AnzahlVokabeln, 2);
        QVERIFY(f->Command2->isEnabled());
        QVERIFY(f->clsdb.rsKopieren.get() != before);
        QCOMPARE(f->clsdb.rsKopieren->RecordCount(), 2);
        QVERIFY(!Forms::progress()->isVisible());
        LXB_VERIFY_HOST(h);
    }

    // Nothing found: the message, "0 entries selected", and everything in line with the empty list;
    // Changes keeps its value so that OK searches again.
    void noneFound() {
        ScriptedHost h;
        Form2* f2 = openListed();
        QVERIFY(f2);
        Form1* f = Forms::form1();
        QVERIFY(f->ListeNichtLeer);
        f2->Lang1Main->setText(QStringLiteral("zzz"));
        h.messageAnswers = {MsgAnswer::Ok};
        f2->Command4_Click();
        QCOMPARE(h.messageTexts(), QStringList{"There were no entries found."});
        QCOMPARE(h.messages[0].style, MsgStyle::Exclamation);
        verifyEmptyList();
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(f2->Changes);
        QCOMPARE(f->clsdb.rsKopieren->RecordCount(), 0);
        LXB_VERIFY_HOST(h);
    }

    // A malformed pattern is reported once; the list keeps its rows and the previous selection
    // recordset stays open and usable.
    void malformedPatternKeepsList() {
        ScriptedHost h;
        Form2* f2 = openListed();
        QVERIFY(f2);
        Recordset* before = Forms::form1()->clsdb.rsKopieren.get();
        f2->Lang1Main->setText(QStringLiteral("a[b"));
        h.messageAnswers = {MsgAnswer::Ok};
        f2->Command4_Click();
        QCOMPARE(h.messages.size(), 1);
        QVERIFY(h.messages[0].text.contains(QStringLiteral("a[b")));
        QCOMPARE(listedIds().size(), 2);
        QVERIFY(f2->Changes);
        QCOMPARE(Forms::form1()->clsdb.rsKopieren.get(), before);
        QCOMPARE(before->RecordCount(), 2);
        before->MoveFirst();
        QCOMPARE(before->text(QStringLiteral("Lang1_Main")), QStringLiteral("a"));
        LXB_VERIFY_HOST(h);
    }

    // A failure after the list was emptied leaves the list, its caption, the main window's flags and
    // the trainer in line with the empty list, and the previous selection recordset usable.
    void failureAfterClearing() {
        ScriptedHost h;
        Form2* f2 = openListed();
        QVERIFY(f2);
        Form1* f = Forms::form1();
        QVERIFY(f->ListeNichtLeer);
        Recordset* before = f->clsdb.rsKopieren.get();
        env.db().exec(QStringLiteral("DROP TABLE FunktionaleAttribute"));
        h.messageAnswers = {MsgAnswer::Ok};
        f2->Command4_Click();
        QCOMPARE(h.messages.size(), 1);
        QCOMPARE(h.messages[0].style, MsgStyle::Critical);
        verifyEmptyList();
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(f->clsdb.rsKopieren.get(), before);
        QCOMPARE(before->RecordCount(), 2);
        QVERIFY(!Forms::progress()->isVisible());
        LXB_VERIFY_HOST(h);
    }

    // The list shown behind the selection window: its commands follow the rows a search leaves at
    // once, not only when the list is next activated. Find and Sort need rows, Delete a current
    // row, Apply pending changes (given up before the search).
    void listCommandsFollowTheSearch_data() {
        QTest::addColumn<bool>("listedBefore");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("found");
        QTest::newRow("entries found into an empty list") << false << "[ab]" << true;
        QTest::newRow("entries found into a filled list") << true << "a" << true;
        QTest::newRow("nothing found") << true << "zzz" << false;
    }
    void listCommandsFollowTheSearch() {
        QFETCH(bool, listedBefore);
        QFETCH(QString, pattern);
        QFETCH(bool, found);
        ScriptedHost h;
        Form2* f2 = listedBefore ? openListed() : env.open({make("a"), make("b")});
        QVERIFY(f2);
        Liste* l = Forms::liste();
        l->lfd = 1;
        l->ConditionToUI(); // as the list's activation leaves it
        QVERIFY(l->Command2->isEnabled());
        QCOMPARE(l->mnSuchen->isEnabled(), listedBefore);

        f2->Lang1Main->setText(pattern);
        h.messageAnswers = {MsgAnswer::Yes}; // give up the change
        if (!found)
            h.messageAnswers.push_back(MsgAnswer::Ok);
        f2->Command4_Click();
        LXB_VERIFY_HOST(h);
        QCOMPARE(listedIds().isEmpty(), !found);
        QCOMPARE(l->mnSuchen->isEnabled(), found);
        QCOMPARE(l->WordSort->menuAction()->isEnabled(), found);
        QCOMPARE(l->Command4->isEnabled(), found);
        QCOMPARE(l->mnZeileLöschen->isEnabled(), found);
        QVERIFY(!l->Command2->isEnabled());
        QVERIFY(!l->mnSpeichern->isEnabled());
        QVERIFY(!l->mnReferenzen->isEnabled());
    }

    // Unsaved list changes: No keeps everything and shows the list; Yes gives them up and searches.
    void pendingChanges_data() {
        QTest::addColumn<int>("answer");
        QTest::newRow("No") << int(MsgAnswer::No);
        QTest::newRow("Yes") << int(MsgAnswer::Yes);
    }
    void pendingChanges() {
        QFETCH(int, answer);
        ScriptedHost h;
        Form2* f2 = openListed();
        QVERIFY(f2);
        Liste* l = Forms::liste();
        f2->Lang1Main->setText(QStringLiteral("a"));
        l->lfd = 1;
        l->AddLfd = 2;
        l->DelLfd = 1;
        h.messageAnswers = {answer};
        f2->Command4_Click();
        QCOMPARE(h.messageTexts(),
                 QStringList{"Not all changes have been saved! Do you really want to proceed?"});
        QCOMPARE(h.messages[0].style, MsgStyle::YesNo | MsgStyle::Question | MsgStyle::DefaultButton2);
        if (answer == MsgAnswer::No) {
            QCOMPARE(listedIds().size(), 2);
            QCOMPARE(l->lfd + l->AddLfd + l->DelLfd, 4);
            QVERIFY(l->isVisible());
            QVERIFY(f2->Changes);
        } else {
            QCOMPARE(listedIds().size(), 1);
            QCOMPARE(l->lfd + l->AddLfd + l->DelLfd, 0);
            QVERIFY(!f2->Changes);
        }
        QCOMPARE(f2->cursor().shape(), Qt::ArrowCursor);
        LXB_VERIFY_HOST(h);
    }

    // Every cell of every row as the list shows an entry.
    void rowsMatchTheList() {
        ScriptedHost h;
        FixtureEntry a = make("house");
        a.lang1Prefix = QStringLiteral("the");
        a.lang1Kommentar = QStringLiteral("building");
        a.lang2Prefix = QStringLiteral("das");
        a.wortart = QStringLiteral("noun");
        a.bereiche = QStringList{"home", "city"};
        a.grammatikalisch = QStringList{"neuter"};
        a.funktional = QStringList{"formal"};
        a.beispielsatz = QStringLiteral("The house is big.");
        a.zusatzinfo = QStringLiteral("extra");
        a.quelle = QStringLiteral("Book");
        a.score = 3;
        a.eingabedatum = QStringLiteral("20011231");
        a.aenderungsdatum = QStringLiteral("20260102");
        QVERIFY(env.open({a, make("b"), make("c")}));
        Forms::form2()->Command4_Click();
        const auto expected = listtest::listRows(env.db());
        const FlexGrid& g = *Forms::liste()->MSFlexGrid1;
        QCOMPARE(g.Rows(), int(expected.size()) + 1);
        for (int r = 1; r < g.Rows(); ++r)
            for (int col = 1; col < ListCol::Count; ++col)
                QCOMPARE(g.TextMatrix(r, col), expected[size_t(r - 1)][col]);
        LXB_VERIFY_HOST(h);
    }

    // A pair restricts the search only when both its lists hold values.
    void allSelected_data() {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::addColumn<bool>("all");
        QTest::newRow("both empty") << 0 << 0 << true;
        QTest::newRow("none chosen") << 3 << 0 << true;
        QTest::newRow("all chosen") << 0 << 3 << true;
        QTest::newRow("one of two") << 1 << 1 << false;
        QTest::newRow("two of five") << 3 << 2 << false;
    }
    void allSelected() {
        QFETCH(int, left);
        QFETCH(int, right);
        QFETCH(bool, all);
        QCOMPARE(SelectionSearch::AllSelected(left, right), all);
    }

    // Through the window: every value of a kind chosen puts no condition on it, so entries without
    // any value of that kind are found too.
    void everyValueChosen() {
        ScriptedHost h;
        FixtureEntry a = make("a");
        a.bereiche = QStringList{"food"};
        FixtureEntry b = make("b");
        b.bereiche = QStringList{"travel"};
        QList<qint64> ids;
        Form2* f2 = env.open({a, b, make("c")}, &ids);
        QVERIFY(f2);
        f2->tbsOptions->setCurrentIndex(1); // Area
        f2->cmdAddAll_Click();
        QCOMPARE(items(f2->lstBereichRechts), (QStringList{"food", "travel"}));
        f2->Command4_Click();
        QCOMPARE(listedIds(), ids);
        f2->lstBereichRechts->setCurrentRow(1);
        f2->cmdRemove_Click();
        f2->Command4_Click();
        QCOMPARE(listedIds(), pick(ids, {0}));
        LXB_VERIFY_HOST(h);
    }
};

LXB_REGISTER_TEST(TestSearch);
#include "tst_search.moc"
