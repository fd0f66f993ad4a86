#include "ScriptedHost.h"
#include "TestMain.h"

#include "core/Global.h"
#include "database/CConverter.h"
#include "database/DBHandler.h"
#include "fixtures/Fixtures.h"
#include "platform/db/Database.h"
#include "platform/db/EngineErrors.h"
#include "shell/ConversionDialogs.h"
#include "shell/Forms.h"
#include "shell/Progress.h"

#include <QFileInfo>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>

namespace {

OldFixtureEntry entry(const QString& main1, const QVariant& bereich = QVariant()) {
    OldFixtureEntry e;
    e.main1 = main1;
    e.main2 = main1.toUpper();
    e.eingabedatum = QStringLiteral("24.12.99");
    e.aenderungsdatum = QStringLiteral("01.02.03");
    e.bereich = bereich;
    return e;
}

int entries(const QString& path) {
    auto db = Database::open(path);
    return db->scalar(QStringLiteral("SELECT count(*) FROM Vokabular")).toInt();
}

struct ProgressSeen {
    bool visible = false;
    QString title;
    int maximum = -1;
};

ProgressSeen progressNow() {
    ProgressSeen s;
    if (Progress* p = Forms::loaded<Progress>()) {
        s.visible = p->isVisible();
        s.title = p->windowTitle();
        s.maximum = p->ProgressBar1->maximum();
    }
    return s;
}

// Converts the old file with the program's own dialogs; the old file is closed afterwards.
bool convert(CConverter& c, const QString& source, const QString& lang1, const QString& lang2) {
    CDBHandler old;
    old.dbKopieren = Database::open(source);
    ConversionDialogs ui;
    const bool ok = c.Convert(old, source, lang1, lang2, ui);
    old.dbKopieren->close();
    return ok;
}

// The name dialog answered with the new file, the one message with OK; during is what the progress
// window showed when that message came.
void answerOneMessage(ScriptedHost& h, const QString& target, ProgressSeen& during) {
    h.fileAnswers = {target};
    h.messageAnswers = {MsgAnswer::Ok};
    h.onMessage = [&during](const ScriptedHost::Message&) { during = progressNow(); };
}

} // namespace

// The conversion with the program's own dialogs: the name dialog, the overwrite question, the
// refusal of the file being converted, the progress window and the reading of old dates.
class TestConversion : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InitGlobals(); }
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
    }
    void cleanup() {
        SetUILanguage(QStringLiteral("En"));
        Forms::reset();
    }

    void dialogScript_data();
    void dialogScript();
    void progressAndDates();
    void unreadableDate();
    void germanTexts();

private:
    QString path(const QString& name) const { return dir->filePath(name); }
    std::unique_ptr<QTemporaryDir> dir;
};

void TestConversion::dialogScript_data() {
    QTest::addColumn<QStringList>("names");  // answers of the name dialog: new, existing, source, the
                                             // proposed name, "" (cancel)
    QTest::addColumn<QList<int>>("answers"); // answers of the message boxes, in order
    QTest::addColumn<QString>("written");    // the file written, "" for none

    using L = QList<int>;
    QTest::newRow("cancel") << QStringList{""} << L{} << "";
    QTest::newRow("new name") << QStringList{"new"} << L{} << "new";
    QTest::newRow("the proposed name") << QStringList{"proposed"} << L{} << "proposed";
    QTest::newRow("existing, Yes") << QStringList{"existing"} << L{MsgAnswer::Yes} << "existing";
    QTest::newRow("existing, No, new name") << QStringList{"existing", "new"} << L{MsgAnswer::No} << "new";
    QTest::newRow("existing, No, cancel") << QStringList{"existing", ""} << L{MsgAnswer::No} << "";
    QTest::newRow("existing, Cancel") << QStringList{"existing"} << L{MsgAnswer::Cancel} << "";
    QTest::newRow("the file being converted, new name")
        << QStringList{"source", "new"} << L{MsgAnswer::Ok} << "new";
}

void TestConversion::dialogScript() {
    QFETCH(QStringList, names);
    QFETCH(QList<int>, answers);
    QFETCH(QString, written);

    // An old file that already carries the new extension: the proposed name is a free one beside it.
    const QString source = path("Vok.lxb");
    const QString proposed = path("Vok (converted).lxb");
    Fixtures::createOld(source, OldFormat{}, {entry("perro", "animal@"), entry("gato", "animal@")});
    const QString existing = path("existing.lxb");
    Fixtures::createCurrent(existing);
    Fixtures::createTextFile(existing + "-journal", "stale journal");
    const QByteArray sourceBefore = Fixtures::fileBytes(source);
    const QByteArray existingBefore = Fixtures::fileBytes(existing);
    const QHash<QString, QString> files = {{"new", path("new.lxb")},
                                           {"existing", existing},
                                           {"source", source},
                                           {"proposed", proposed},
                                           {"", ""}};

    ScriptedHost h;
    for (const QString& n : names)
        h.fileAnswers.push_back(files.value(n));
    h.messageAnswers.assign(answers.begin(), answers.end());

    CConverter c;
    const bool ok = convert(c, source, "Spanish", "German");

    QCOMPARE(ok, !written.isEmpty());
    LXB_VERIFY_HOST(h);
    // The dialog is shown again after No and after a refusal, always proposing the same name.
    QCOMPARE(h.fileRequests.size(), names.size());
    for (const FileDialogRequest& r : h.fileRequests) {
        QCOMPARE(r.title, QStringLiteral("Name for Converted Database"));
        QCOMPARE(r.fileName, proposed);
        QVERIFY(r.forSave); // a name that does not exist yet can be typed
    }
    for (int i = 0; i < h.messages.size(); ++i) {
        const QString asked = files.value(names.at(i));
        if (asked == source) {
            QVERIFY(h.messages[i].text.contains(source));
            QCOMPARE(h.messages[i].style, MsgStyle::Exclamation);
        } else {
            QCOMPARE(h.messages[i].text, "File " + existing + " already exists. Overwrite file?");
            QCOMPARE(h.messages[i].style, MsgStyle::YesNoCancel | MsgStyle::Question);
        }
    }

    QCOMPARE(Fixtures::fileBytes(source), sourceBefore);
    if (!written.isEmpty()) {
        QCOMPARE(c.strNewDB, files.value(written));
        QCOMPARE(entries(c.strNewDB), 2);
    }
    if (written == "existing") {
        QVERIFY(!QFileInfo::exists(existing + "-journal"));
    } else {
        QCOMPARE(Fixtures::fileBytes(existing), existingBefore);
        QVERIFY(QFileInfo::exists(existing + "-journal"));
    }
    QVERIFY(!progressNow().visible);
}

void TestConversion::progressAndDates() {
    const QString source = path("Vok.mdb");
    // The last entry's area is too long for the new file: its message comes while the window is up.
    Fixtures::createOld(source, OldFormat{1, QStringLiteral("Lang1=Spanisch@Lang2=Deutsch"), {}, {}},
                        {entry("uno"), entry("dos"), entry("tres", QString(51, 'x') + "@")});
    ScriptedHost h;
    ProgressSeen during;
    answerOneMessage(h, path("Vok.lxb"), during);

    CConverter c;
    QVERIFY(convert(c, source, "Spanisch", "Deutsch"));
    LXB_VERIFY_HOST(h);
    QCOMPARE(h.fileRequests[0].fileName, path("Vok.lxb"));
    QVERIFY(during.visible);
    QCOMPARE(during.title, QStringLiteral("File is being converted ..."));
    QCOMPARE(during.maximum, 3);
    QVERIFY(!progressNow().visible);

    auto db = Database::open(path("Vok.lxb"));
    const auto rows =
        db->query("SELECT Lang1_Main, Eingabedatum, Aenderungsdatum FROM Vokabular ORDER BY ID");
    QCOMPARE(rows.size(), std::size_t(3));
    QCOMPARE(rows[0], (QVariantList{"uno", "19991224", "20030201"}));
}

void TestConversion::unreadableDate() {
    const QString source = path("Vok.mdb");
    OldFixtureEntry bad = entry("dos");
    bad.aenderungsdatum = QStringLiteral("ab.cd.ef");
    Fixtures::createOld(source, OldFormat{}, {entry("uno"), bad, entry("tres")});
    ScriptedHost h;
    ProgressSeen during;
    answerOneMessage(h, path("Vok.lxb"), during);

    CConverter c;
    QVERIFY(!convert(c, source, "Spanish", "German"));
    LXB_VERIFY_HOST(h);
    QCOMPARE(h.messages.size(), 1);
    QVERIFY2(h.messages[0].text.startsWith("The following error occured: \r"),
             qPrintable(h.messages[0].text));
    QVERIFY(h.messages[0].text.contains("ab.cd.ef"));
    QVERIFY(!during.visible); // hidden before the error is shown
    QCOMPARE(entries(path("Vok.lxb")), 1);
}

void TestConversion::germanTexts() {
    SetUILanguage(QStringLiteral("De"));
    const QString source = path("Vok.mdb");
    Fixtures::createOld(source, OldFormat{}, {entry("uno")});
    const QString existing = path("existing.lxb");
    Fixtures::createCurrent(existing);
    ScriptedHost h;
    h.fileAnswers = {existing, path("new.lxb")};
    h.messageAnswers = {MsgAnswer::No};

    CConverter c;
    QVERIFY(convert(c, source, "A", "B"));
    LXB_VERIFY_HOST(h);
    QCOMPARE(h.fileRequests[0].title, QStringLiteral("Name für die konvertierte Datenbank"));
    QCOMPARE(h.fileRequests[0].filter, QStringLiteral("LXB-Dateien (*.lxb);;Alle Dateien (*)"));
    QCOMPARE(h.messages[0].text, "Datei " + existing + " existiert bereits. Datei überschreiben?");
    QCOMPARE(Forms::progress()->windowTitle(), QStringLiteral("Datei wird konvertiert ..."));
    // The engine's texts of a new file that cannot be made or moved into place.
    QCOMPARE(EngineError::fromCreateFailure(EACCES, path("x.lxb")).description,
             "In den Ordner '" + dir->path() + "' kann nicht geschrieben werden.");
    QCOMPARE(EngineError::fromCreateFailure(EISDIR, path("x.lxb")).description,
             "Die Datei '" + path("x.lxb") + "' konnte nicht ersetzt werden.");
}

LXB_REGISTER_TEST(TestConversion);
#include "tst_conversion.moc"
