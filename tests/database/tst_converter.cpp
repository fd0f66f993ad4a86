#include "DbTestSupport.h"
#include "ScriptedHost.h"
#include "TestMain.h"
#include "database/CConverter.h"
#include "database/DbErrors.h"
#include "fixtures/Fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <deque>
#include <fcntl.h>
#include <unistd.h>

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

// Every name in a folder, hidden ones too.
QStringList folderContents(const QString& folder) {
    QStringList names =
        QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

// Old entries "entry-0000" ... with an area each; the entries are numbered from 0.
QList<OldFixtureEntry> numberedEntries(int n) {
    QList<OldFixtureEntry> list;
    for (int i = 0; i < n; ++i) {
        OldFixtureEntry e;
        e.main1 = QStringLiteral("entry-%1").arg(i, 4, 10, QLatin1Char('0'));
        e.main2 = QStringLiteral("Eintrag %1 ").arg(i) + QString(60, QLatin1Char('t'));
        e.bereich = QStringLiteral("area%1@").arg(i % 5);
        list << e;
    }
    return list;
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
    void proposedName_data();
    void proposedName();
    void nameChoice();
    void damagedOldFileKeepsCopiedEntries();
    void newFileFails_data();
    void newFileFails();
    void unwritableFolder();
    void killedConversion_data();
    void killedConversion();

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

// The name the dialog proposes: the old name with ".lxb" for its last four characters, unless that
// is the file being converted; then the first free " (converted)" name beside it.
void TestConverter::proposedName_data() {
    QTest::addColumn<QString>("oldName");
    QTest::addColumn<QStringList>("taken"); // files beside it; "->" marks a link to nowhere
    QTest::addColumn<QString>("proposal");
    QTest::newRow("older extension") << "Vok.mdb" << QStringList{} << "Vok.lxb";
    QTest::newRow("older extension, new name exists (asked later)")
        << "Vok.mdb" << QStringList{"Vok.lxb"} << "Vok.lxb";
    QTest::newRow("other spelling of the extension is another file")
        << "Vok.LXB" << QStringList{} << "Vok.lxb";
    QTest::newRow("named .lxb") << "Vok.lxb" << QStringList{} << "Vok (converted).lxb";
    QTest::newRow("named .lxb, converted name taken")
        << "Vok.lxb" << QStringList{"Vok (converted).lxb"} << "Vok (converted 2).lxb";
    QTest::newRow("named .lxb, two taken, one by a dangling link")
        << "Vok.lxb" << QStringList{"Vok (converted).lxb", "->Vok (converted 2).lxb"}
        << "Vok (converted 3).lxb";
}

void TestConverter::proposedName() {
    QFETCH(QString, oldName);
    QFETCH(QStringList, taken);
    QFETCH(QString, proposal);
    const QString oldPath = path(oldName);
    Fixtures::createOld(oldPath, OldFormat{}, {oldEntry("a", "b")});
    for (const QString& t : taken) {
        if (t.startsWith("->"))
            QVERIFY(QFile::link(path("nowhere.lxb"), path(t.mid(2))));
        else
            Fixtures::createTextFile(path(t));
    }
    auto old = openOld(oldPath);
    FakeUi ui; // cancels the dialog
    CConverter c;
    QVERIFY(!c.Convert(*old, oldPath, "A", "B", ui));
    QCOMPARE(ui.proposed, QStringList{path(proposal)});
    // The proposal is offered, never refused, and converting into it leaves the old file alone.
    const QByteArray before = Fixtures::fileBytes(oldPath);
    ui.names = {path(proposal)};
    ui.overwrite = {MsgAnswer::Yes};
    QVERIFY(c.Convert(*old, oldPath, "A", "B", ui));
    QVERIFY(ui.refused.isEmpty());
    QCOMPARE(Fixtures::fileBytes(oldPath), before);
    auto db = Database::open(path(proposal));
    QCOMPARE(count(*db, "SELECT count(*) FROM Vokabular"), 1);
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
        QCOMPARE(ui.proposed, QStringList{path("same (converted).lxb")});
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
        QCOMPARE(h.messages[0].text,
                 dbtest::errorBox("'" + path("missing/folder/x.lxb") + "' is not a valid path."));
    }
    LXB_VERIFY_HOST(h);
}

// The old file turns out damaged while it is read (here: an overflow chain broken after it was
// opened, beyond what any check at open could see). The entries copied before the damaged one
// are in the file under the chosen name, and the damage is reported once.
void TestConverter::damagedOldFileKeepsCopiedEntries() {
    ScriptedHost h;
    h.messageAnswers = {MsgAnswer::Ok};
    const QString oldPath = path("Vok.mdb");
    QList<OldFixtureEntry> list = numberedEntries(6);
    list[3].beispielsatz = QString(10000, QLatin1Char('O')); // longer than two pages
    Fixtures::createOld(oldPath, OldFormat{}, list);
    auto old = openOld(oldPath);
    Fixtures::breakOverflowChain(oldPath, 'O');
    const QByteArray before = Fixtures::fileBytes(oldPath);

    FakeUi ui;
    const QString newPath = path("Vok.lxb");
    ui.names = {newPath};
    CConverter c;
    QVERIFY(!c.Convert(*old, oldPath, "A", "B", ui));
    QCOMPARE(h.messages.size(), 1);
    QVERIFY2(h.messages[0].text.contains("is not a Lexiqo database or is damaged"),
             qPrintable(h.messages[0].text));
    QVERIFY(!ui.visible);
    LXB_VERIFY_HOST(h);
    old->dbKopieren->close();
    QCOMPARE(Fixtures::fileBytes(oldPath), before);

    QCOMPARE(folderContents(dir->path()), (QStringList{"Vok.lxb", "Vok.mdb"}));
    auto db = Database::open(newPath);
    QCOMPARE(db->scalar("PRAGMA integrity_check").toString(), QString("ok"));
    QCOMPARE(dbtest::column(*db, "SELECT Lang1_Main FROM Vokabular ORDER BY ID"),
             (QStringList{"entry-0000", "entry-0001", "entry-0002"}));
    QCOMPARE(areasOf(*db, 3), QStringList{"area2"});
}

// The new file fails (here its disk fills up) in the middle of the copy: one message, nothing
// under the chosen name, no working file left, and a file the user agreed to replace unchanged.
void TestConverter::newFileFails_data() {
    QTest::addColumn<bool>("existing");
    QTest::newRow("new name") << false;
    QTest::newRow("agreed overwrite") << true;
}

void TestConverter::newFileFails() {
    QFETCH(bool, existing);
    ScriptedHost h;
    h.messageAnswers = {MsgAnswer::Ok};
    FakeUi ui;
    bool progressVisibleAtMessage = true;
    h.onMessage = [&](const ScriptedHost::Message&) { progressVisibleAtMessage = ui.visible; };
    const QString oldPath = path("Vok.mdb");
    Fixtures::createOld(oldPath, OldFormat{}, numberedEntries(400));
    const QString newPath = path("Vok.lxb");
    if (existing) {
        Fixtures::createCurrent(newPath);
        Fixtures::createTextFile(newPath + "-journal", "not ours to remove");
    }
    const QStringList contentsBefore = folderContents(dir->path());
    const QByteArray targetBefore = Fixtures::fileBytes(newPath);

    CConverter::stepHook() = [](CConverter::Step step, int, Database* target) {
        if (step == CConverter::Step::Created) // room for a few more pages only
            target->exec("PRAGMA max_page_count = " +
                         QString::number(target->scalar("PRAGMA page_count").toInt() + 3));
    };
    auto old = openOld(oldPath);
    ui.names = {newPath};
    ui.overwrite = {MsgAnswer::Yes};
    CConverter c;
    const bool ok = c.Convert(*old, oldPath, "A", "B", ui);
    CConverter::stepHook() = {};
    QVERIFY(!ok);
    QCOMPARE(ui.asked.size(), existing ? 1 : 0);
    QCOMPARE(h.messages.size(), 1);
    QCOMPARE(h.messages[0].text, dbtest::errorBox("Not enough space on disk."));
    QVERIFY(!progressVisibleAtMessage);
    LXB_VERIFY_HOST(h);

    QCOMPARE(folderContents(dir->path()), contentsBefore);
    QCOMPARE(Fixtures::fileBytes(newPath), targetBefore);

    // The next conversion to that name goes through.
    FakeUi again;
    again.names = {newPath};
    again.overwrite = {MsgAnswer::Yes};
    QVERIFY(c.Convert(*old, oldPath, "A", "B", again));
    auto db = Database::open(newPath);
    QCOMPARE(count(*db, "SELECT count(*) FROM Vokabular"), 400);
}

// A folder that does not take new files: the message says so, names the folder and nothing else
// follows. The superuser may write anywhere a permission bit forbids, but not into /sys.
void TestConverter::unwritableFolder() {
    QString folder = path("locked");
    if (::geteuid() == 0) {
        folder = QStringLiteral("/sys");
        const QByteArray probe = QFile::encodeName(folder + "/lxb-probe");
        const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        const int err = errno;
        if (fd >= 0) {
            ::close(fd);
            ::unlink(probe.constData());
        }
        if (fd >= 0 || (err != EACCES && err != EROFS && err != EPERM))
            QSKIP("no folder here refuses new files to the superuser");
    } else {
        QVERIFY(QDir().mkdir(folder));
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    }
    ScriptedHost h;
    h.messageAnswers = {MsgAnswer::Ok};
    const QString oldPath = path("Vok.mdb");
    Fixtures::createOld(oldPath, OldFormat{}, numberedEntries(2));
    auto old = openOld(oldPath);
    FakeUi ui;
    ui.names = {folder + "/Vok.lxb"};
    CConverter c;
    QVERIFY(!c.Convert(*old, oldPath, "A", "B", ui));
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(ui.asked.isEmpty());
    QCOMPARE(h.messages.size(), 1);
    QCOMPARE(h.messages[0].text, dbtest::errorBox("The folder '" + folder + "' cannot be written."));
    LXB_VERIFY_HOST(h);
    QVERIFY(!QFileInfo::exists(folder + "/Vok.lxb"));
}

// A conversion killed at any step leaves nothing under the chosen name (or the file the user
// agreed to replace, byte for byte) and nothing the program would open; the next conversion to
// that name clears what the killed one left.
void TestConverter::killedConversion_data() {
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("entries");
    QTest::addColumn<bool>("existing");
    QTest::newRow("schema written") << "created" << 0 << false;
    QTest::newRow("first entry") << "entry" << 1 << true;
    QTest::newRow("half way") << "entry" << 150 << false;
    QTest::newRow("half way, agreed overwrite") << "entry" << 150 << true;
    QTest::newRow("complete, before the move") << "move" << 0 << false;
    QTest::newRow("complete, before the move, agreed overwrite") << "move" << 0 << true;
}

void TestConverter::killedConversion() {
    QFETCH(QString, step);
    QFETCH(int, entries);
    QFETCH(bool, existing);
    const QString oldPath = path("Vok.mdb");
    Fixtures::createOld(oldPath, OldFormat{}, numberedEntries(300));
    const QString newPath = path("Vok.lxb");
    if (existing)
        Fixtures::createCurrent(newPath, "Old", "Target");
    const QByteArray targetBefore = Fixtures::fileBytes(newPath);

    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QStringLiteral(LXB_CONVERT_CRASH_CHILD), {oldPath, newPath, step, QString::number(entries)});
    QVERIFY(child.waitForStarted());
    QByteArray out;
    while (!out.contains('\n') && child.state() == QProcess::Running)
        if (child.waitForReadyRead(60000))
            out += child.readAllStandardOutput();
    QCOMPARE(out.trimmed(), QByteArray("reached"));
    child.kill(); // SIGKILL
    QVERIFY(child.waitForFinished());
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    QCOMPARE(Fixtures::fileBytes(newPath), targetBefore);
    QCOMPARE(QFileInfo::exists(newPath), existing);
    for (const QString& name : folderContents(dir->path())) {
        if (name == "Vok.mdb" || name == "Vok.lxb")
            continue;
        QVERIFY2(name.startsWith('.') && !name.endsWith(".lxb", Qt::CaseInsensitive), qPrintable(name));
    }

    ScriptedHost h;
    auto old = openOld(oldPath);
    FakeUi ui;
    ui.names = {newPath};
    ui.overwrite = {MsgAnswer::Yes};
    CConverter c;
    QVERIFY(c.Convert(*old, oldPath, "A", "B", ui));
    LXB_VERIFY_HOST(h);
    QCOMPARE(folderContents(dir->path()), (QStringList{"Vok.lxb", "Vok.mdb"}));
    auto db = Database::open(newPath);
    QCOMPARE(count(*db, "SELECT count(*) FROM Vokabular"), 300);
    QCOMPARE(db->getProperty("Vokabular", "Languages").value_or("?"), QString("Lang1=A@Lang2=B"));
}

LXB_REGISTER_TEST(TestConverter);
#include "tst_converter.moc"
