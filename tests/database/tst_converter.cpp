#include "DbTestSupport.h"
#include "ScriptedHost.h"
#include "TestMain.h"
#include "database/CConverter.h"
#include "database/DbErrors.h"
#include "fixtures/Fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <deque>

namespace {

// Answers the converter's questions from queues and records what it showed.
class FakeUi : public ConverterUi {
public:
    std::deque<QString> names; // answers of the name dialog ("" cancels)
    std::deque<int> overwrite; // answers of the overwrite question
    QStringList proposed, asked, refused;
    QList<int> shownMaximum;
    int updates = 0;
    int lastValue = -1;
    bool visible = false;
    QStringList dates; // texts given to ConvertOldDate

    QString NewDBName(const QString& p) override {
        proposed << p;
        if (names.empty())
            return QString();
        const QString n = names.front();
        names.pop_front();
        return n;
    }
    int AskOverwrite(const QString& path) override {
        asked << path;
        const int a = overwrite.empty() ? MsgAnswer::Cancel : overwrite.front();
        if (!overwrite.empty())
            overwrite.pop_front();
        return a;
    }
    void RefuseSource(const QString& path) override { refused << path; }
    void ShowProgress(int maximum) override {
        shownMaximum << maximum;
        visible = true;
    }
    void UpdateProgress(int value, int maximum) override {
        QVERIFY(visible);
        QCOMPARE(maximum, shownMaximum.value(0));
        QVERIFY(value > lastValue); // positions in walk order
        QVERIFY(value < maximum);
        lastValue = value;
        ++updates;
    }
    void HideProgress() override { visible = false; }
    // Marks the value, so that the test sees which fields went through the date conversion.
    QString ConvertOldDate(const QString& d) override {
        dates << d;
        if (d == QLatin1String("ab.cd.ef"))
            throw LxbError(13, QStringLiteral("bad date"));
        return QStringLiteral("D") + d;
    }
};

OldFixtureEntry oldEntry(const QString& main1, const QString& main2, const QVariant& bereich = QVariant()) {
    OldFixtureEntry e;
    e.main1 = main1;
    e.main2 = main2;
    e.bereich = bereich;
    return e;
}

// The old file opened as the main window holds it.
std::unique_ptr<CDBHandler> openOld(const QString& path) {
    auto h = std::make_unique<CDBHandler>();
    h->dbKopieren = Database::open(path);
    return h;
}

QStringList areasOf(Database& db, qint64 id) {
    return dbtest::column(db,
                          "SELECT b.Bereich_Text FROM Bereiche_Zwischen z JOIN Bereiche b ON b.ID = z.ID "
                          "WHERE z.IDV = ? ORDER BY z.rowid",
                          {id});
}

int count(Database& db, const QString& sql) {
    return db.scalar(sql).toInt();
}

} // namespace

class TestConverter : public QObject {
    Q_OBJECT

private slots:
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
    }
    void cleanup() { DbErrors::setReporter({}); }

    void convertsEntries_data();
    void convertsEntries();
    void emptyOldFile();
    void oldFileWithoutVersion();
    void failingEntry_data();
    void failingEntry();
    void nameChoice();

private:
    QString path(const QString& name) const { return dir->filePath(name); }
    std::unique_ptr<QTemporaryDir> dir; // a fresh folder per case
};

void TestConverter::convertsEntries_data() {
    QTest::addColumn<int>("version");
    QTest::newRow("version 1 (Spanisch_/Deutsch_ fields)") << 1;
    QTest::newRow("version 2 (Lang1_/Lang2_ fields)") << 2;
}

void TestConverter::convertsEntries() {
    QFETCH(int, version);
    ScriptedHost h;
    const QString oldPath = path("Vok.mdb");

    OldFixtureEntry full;
    full.quelle = "book";
    full.eingabedatum = "24.12.99";
    full.aenderungsdatum = "01.02.03";
    full.beispielsatz = "El perro duerme.";
    full.prefix1 = "el";
    full.main1 = "perro";
    full.suffix1 = "s";
    full.kommentar1 = "animal";
    full.prefix2 = "der";
    full.main2 = "Hund";
    full.suffix2 = "e";
    full.kommentar2 = "Tier";
    full.score = 3;
    full.wortart = "noun";
    full.bereich = " noun@verb@ ";

    OldFixtureEntry gone = oldEntry("gone", "weg", "gone@");

    // Nulls and empty texts: the new field's default.
    OldFixtureEntry sparse = oldEntry("gato", "Katze", "Verb@adjective@");
    sparse.eingabedatum = "";
    sparse.prefix1 = "";

    OldFixtureEntry noFinalAt = oldEntry("casa", "Haus", "noun@verb");
    OldFixtureEntry noAreas = oldEntry("sol", "Sonne", "");

    Fixtures::createOld(oldPath, OldFormat{version, QStringLiteral("Lang1=Spanish@Lang2=German"), {}, {}},
                        {full, gone, sparse, noFinalAt, noAreas});
    {
        // Old IDs with a gap: the new file numbers the entries afresh.
        auto db = Database::open(oldPath);
        db->exec("DELETE FROM Vokabular WHERE ID = 2");
    }
    const QByteArray before = Fixtures::fileBytes(oldPath);

    auto old = openOld(oldPath);
    old->rsKopieren = old->dbKopieren->openRecordset("SELECT * FROM Vokabular WHERE ID = 3");
    FakeUi ui;
    const QString newPath = path("Vok.lxb");
    ui.names = {newPath};
    CConverter c;
    QVERIFY(c.Convert(*old, oldPath, "Spanish", "German", ui));
    QCOMPARE(c.strNewDB, newPath);
    QCOMPARE(ui.proposed, QStringList{newPath});
    QVERIFY(ui.asked.isEmpty());
    QCOMPARE(ui.shownMaximum, QList<int>{4});
    QCOMPARE(ui.updates, 4);
    QVERIFY(!ui.visible);
    QCOMPARE(ui.dates, (QStringList{"24.12.99", "01.02.03"}));
    LXB_VERIFY_HOST(h);

    // The main handler's selection now walks the whole old table and has passed its end.
    QCOMPARE(old->rsKopieren->RecordCount(), 4);
    QVERIFY(old->rsKopieren->IsEOF());
    old->dbKopieren->close();
    QCOMPARE(Fixtures::fileBytes(oldPath), before);

    auto db = Database::open(newPath);
    QCOMPARE(db->getProperty("Vokabular", "Languages").value_or("?"), QString("Lang1=Spanish@Lang2=German"));
    QCOMPARE(db->getProperty("Vokabular", "DBVersion").value_or("?"), QString("3"));
    QCOMPARE(dbtest::column(*db, "SELECT ID || ':' || Lang1_Main FROM Vokabular ORDER BY ID"),
             (QStringList{"1:perro", "2:gato", "3:casa", "4:sol"}));

    const auto row = db->query("SELECT Quelle, Eingabedatum, Aenderungsdatum, Beispielsatz, Lang1_Prefix, "
                               "Lang1_Main, Lang1_Suffix, Lang1_Kommentar, Lang2_Prefix, Lang2_Main, "
                               "Lang2_Suffix, Lang2_Kommentar, Score, Zusatzinfo, Wortart "
                               "FROM Vokabular WHERE ID = 1")
                         .at(0);
    QCOMPARE(row, (QVariantList{"book", "D24.12.99", "D01.02.03", "El perro duerme.", "el", "perro", "s",
                                "animal", "der", "Hund", "e", "Tier", qint64(3), QVariant(), "noun"}));

    // Null and "" become the empty text, Score 6; Zusatzinfo is never written.
    const auto sparseRow =
        db->query("SELECT Quelle, Eingabedatum, Lang1_Prefix, Score, Zusatzinfo FROM Vokabular WHERE ID = 2")
            .at(0);
    QCOMPARE(sparseRow, (QVariantList{"", "", "", qint64(6), QVariant()}));

    // Areas: one row per text regardless of case, reused by later entries.
    QCOMPARE(dbtest::column(*db, "SELECT Bereich_Text FROM Bereiche ORDER BY ID"),
             (QStringList{"noun", "verb", "adjective"}));
    QCOMPARE(areasOf(*db, 1), (QStringList{"noun", "verb"}));
    QCOMPARE(areasOf(*db, 2), (QStringList{"verb", "adjective"}));
    QCOMPARE(areasOf(*db, 3), QStringList{"noun"}); // text after the last "@" is no area
    QVERIFY(areasOf(*db, 4).isEmpty());
    QCOMPARE(count(*db, "SELECT count(*) FROM GrammatikalischeAttribute_Zwischen") +
                 count(*db, "SELECT count(*) FROM FunktionaleAttribute_Zwischen") +
                 count(*db, "SELECT count(*) FROM Synonyme") + count(*db, "SELECT count(*) FROM Referenzen"),
             0);
}

void TestConverter::emptyOldFile() {
    ScriptedHost h;
    const QString oldPath = path("empty.lxb");
    Fixtures::createOld(oldPath, OldFormat{2, QStringLiteral("Lang1=A@Lang2=B"), {}, {}});
    auto old = openOld(oldPath);
    FakeUi ui;
    ui.names = {path("new.lxb")};
    CConverter c;
    QVERIFY(c.Convert(*old, oldPath, "A", "B", ui));
    QVERIFY(ui.shownMaximum.isEmpty());
    LXB_VERIFY_HOST(h);

    auto db = Database::open(path("new.lxb"));
    QCOMPARE(db->tableNames().size(), 9);
    QCOMPARE(count(*db, "SELECT count(*) FROM Vokabular"), 0);
    QCOMPARE(db->getProperty("Vokabular", "DBVersion").value_or("?"), QString("3"));
}

void TestConverter::oldFileWithoutVersion() {
    ScriptedHost h; // any dialog or message fails the test
    const QString oldPath = path("noversion.mdb");
    Fixtures::createOld(oldPath, OldFormat{std::nullopt, QStringLiteral("Lang1=A@Lang2=B"), {}, {}},
                        {oldEntry("a", "b")});
    auto old = openOld(oldPath);
    FakeUi ui;
    ui.names = {path("noversion.lxb")};
    CConverter c;
    QVERIFY(!c.Convert(*old, oldPath, "A", "B", ui));
    QVERIFY(ui.proposed.isEmpty());
    QVERIFY(!QFileInfo::exists(path("noversion.lxb")));
    LXB_VERIFY_HOST(h);
}

void TestConverter::failingEntry_data() {
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("side1"); // field-name prefix of side 1 in the old file
    QTest::addColumn<QString>("field"); // what is wrong in entry 3 of 5
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("entries"); // entries in the new file afterwards
    QTest::addColumn<QString>("message");

    QTest::newRow("version 1 named after other languages")
        << 1 << "Englisch"
        << "" << QVariant() << false << 0 << "Spanisch_Prefix";
    QTest::newRow("over-long source") << 2 << ""
                                      << "quelle" << QVariant(QString(51, 'q')) << false << 2 << "Quelle";
    QTest::newRow("unreadable old date")
        << 2 << ""
        << "eingabedatum" << QVariant("ab.cd.ef") << false << 2 << "bad date";
    QTest::newRow("score out of range") << 2 << ""
                                        << "score" << QVariant(99999) << false << 2 << "Score";
    // A refused area is reported by the area writer; the entry stays without areas and the rest follow.
    QTest::newRow("over-long area") << 2 << ""
                                    << "bereich" << QVariant("area1@fresh@" + QString(51, 'b') + "@") << true
                                    << 5 << "Bereich_Text";
}

void TestConverter::failingEntry() {
    QFETCH(int, version);
    QFETCH(QString, side1);
    QFETCH(QString, field);
    QFETCH(QVariant, value);
    QFETCH(bool, result);
    QFETCH(int, entries);
    QFETCH(QString, message);

    ScriptedHost h;
    h.messageAnswers = {MsgAnswer::Ok};
    bool progressVisibleAtMessage = true;
    FakeUi ui;
    h.onMessage = [&](const ScriptedHost::Message&) { progressVisibleAtMessage = ui.visible; };

    QList<OldFixtureEntry> list;
    for (int i = 1; i <= 5; ++i)
        list << oldEntry(QString::number(i), QString::number(i), QString("area%1@").arg(i));
    OldFixtureEntry& bad = list[2];
    if (field == "quelle")
        bad.quelle = value;
    else if (field == "eingabedatum")
        bad.eingabedatum = value;
    else if (field == "score")
        bad.score = value;
    else if (field == "bereich")
        bad.bereich = value;
    const QString oldPath = path("bad.mdb");
    Fixtures::createOld(oldPath,
                        OldFormat{version, QStringLiteral("Lang1=A@Lang2=B"), side1,
                                  side1.isEmpty() ? QString() : QStringLiteral("Franzoesisch")},
                        list);
    const QByteArray before = Fixtures::fileBytes(oldPath);

    auto old = openOld(oldPath);
    ui.names = {path("bad.lxb")};
    CConverter c;
    QCOMPARE(c.Convert(*old, oldPath, "A", "B", ui), result);
    QCOMPARE(h.messages.size(), 1);
    QVERIFY2(h.messages[0].text.contains(message), qPrintable(h.messages[0].text));
    QVERIFY(!ui.visible);
    if (!result)
        QVERIFY(!progressVisibleAtMessage); // hidden before the error is shown
    LXB_VERIFY_HOST(h);

    old->dbKopieren->close();
    QCOMPARE(Fixtures::fileBytes(oldPath), before);
    auto db = Database::open(path("bad.lxb"));
    QCOMPARE(count(*db, "SELECT count(*) FROM Vokabular"), entries);
    // Nothing of the failing entry is left: its areas were not written either.
    QCOMPARE(dbtest::column(*db, "SELECT Bereich_Text FROM Bereiche ORDER BY ID").join(','),
             entries == 5   ? QString("area1,area2,area4,area5")
             : entries == 2 ? QString("area1,area2")
                            : QString());
    // Only the links of the entries kept: entry 3's links and its new text "fresh" are undone.
    QCOMPARE(count(*db, "SELECT count(*) FROM Bereiche_Zwischen"), entries == 5 ? 4 : entries);

    // The converter is used again for the next file, with its own creator and handler.
    Fixtures::createOld(path("next.mdb"), OldFormat{2, QStringLiteral("Lang1=A@Lang2=B"), {}, {}},
                        {oldEntry("x", "y")});
    auto next = openOld(path("next.mdb"));
    FakeUi nextUi;
    nextUi.names = {path("next.lxb")};
    QVERIFY(c.Convert(*next, path("next.mdb"), "A", "B", nextUi));
}

void TestConverter::nameChoice() {
    ScriptedHost h;
    const QString oldPath = path("same.lxb");
    Fixtures::createOld(oldPath, OldFormat{2, QStringLiteral("Lang1=A@Lang2=B"), {}, {}},
                        {oldEntry("a", "b")});
    const QByteArray before = Fixtures::fileBytes(oldPath);
    auto old = openOld(oldPath);
    CConverter c;

    // Cancel: nothing is created.
    {
        FakeUi ui;
        QVERIFY(!c.Convert(*old, oldPath, "A", "B", ui));
        QCOMPARE(ui.proposed, QStringList{oldPath});
    }

    // The proposed name is the open file itself (an old file named *.lxb): refused without the
    // overwrite question, however it is spelled; the name is asked again.
    const QString target = path("target.lxb");
    Fixtures::createTextFile(target);
    QFile::link(oldPath, path("link.lxb"));
    {
        FakeUi ui;
        ui.names = {oldPath, path("sub/../same.lxb"), path("link.lxb"), target};
        ui.overwrite = {MsgAnswer::Yes};
        QFile::copy(target, target + "-journal"); // a stale companion goes with the file
        QDir().mkpath(path("sub"));
        QVERIFY(c.Convert(*old, oldPath, "A", "B", ui));
        QCOMPARE(ui.refused, (QStringList{oldPath, path("sub/../same.lxb"), path("link.lxb")}));
        QCOMPARE(ui.asked, QStringList{target});
        QCOMPARE(ui.proposed.size(), 4);
        QVERIFY(!QFileInfo::exists(target + "-journal"));
        auto db = Database::open(target);
        QCOMPARE(count(*db, "SELECT count(*) FROM Vokabular"), 1);
    }
    old->dbKopieren->close();
    QCOMPARE(Fixtures::fileBytes(oldPath), before);

    // A folder that cannot hold the new file: the creation error alone, no overwrite question.
    {
        auto again = openOld(oldPath);
        FakeUi ui;
        ui.names = {path("missing/folder/x.lxb")};
        h.messageAnswers = {MsgAnswer::Ok};
        QVERIFY(!c.Convert(*again, oldPath, "A", "B", ui));
        QVERIFY(ui.asked.isEmpty());
        QCOMPARE(h.messages.size(), 1);
    }
    LXB_VERIFY_HOST(h);
}

LXB_REGISTER_TEST(TestConverter);
#include "tst_converter.moc"
