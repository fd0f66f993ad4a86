#include "MainWindowTestSupport.h"
#include "TestMain.h"

#include "database/VocabularyFile.h"
#include "platform/AppPaths.h"
#include "platform/db/Database.h"
#include "selection/Form2.h"
#include "shell/Help.h"
#include "trainer/Trainer.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

using namespace mwtest;

namespace {
const QString kWelcome = QStringLiteral("Welcome to Lexiqo!\r\rThe program has opened the sample "
                                        "database.\rThe sample database consists of German and "
                                        "English vocabulary.You can use this database in order to get "
                                        "familiar with the features of Lexiqo,\ror you can "
                                        "create your own database or open an already existing one.");

// Rows that no entry owns any longer: an area text no link uses, a link row, a synonym and a
// relation of an entry that is gone. Written on a connection of its own.
void seedOrphans(const QString& path) {
    auto db = Database::open(path);
    db->exec(QStringLiteral("INSERT INTO Bereiche(Bereich_Text) VALUES('unused')"));
    db->exec(QStringLiteral(
        "INSERT INTO Bereiche_Zwischen(IDV, ID) VALUES(9999, (SELECT min(ID) FROM Bereiche))"));
    db->exec(QStringLiteral("INSERT INTO Synonyme(VID, Sprache, Main) VALUES(9999, 1, 'lost')"));
    db->exec(QStringLiteral(
        "INSERT INTO Referenzen(von, nach, Typ) VALUES(9999, (SELECT min(ID) FROM Vokabular), 't')"));
}

int orphansIn(const QString& path) {
    auto db = Database::open(path);
    const QString gone = QStringLiteral("NOT EXISTS(SELECT 1 FROM Vokabular v WHERE v.ID = %1)");
    return db
        ->scalar(QStringLiteral("SELECT (SELECT count(*) FROM Bereiche t WHERE NOT EXISTS(SELECT 1 FROM "
                                "Bereiche_Zwischen z WHERE z.ID = t.ID)) + "
                                "(SELECT count(*) FROM Bereiche_Zwischen z WHERE %1) + "
                                "(SELECT count(*) FROM Synonyme s WHERE %2) + "
                                "(SELECT count(*) FROM Referenzen r WHERE %3 OR %4)")
                     .arg(gone.arg("z.IDV"), gone.arg("s.VID"), gone.arg("r.von"), gone.arg("r.nach")))
        .toInt();
}
} // namespace

class TestMainWindowStartUp : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { shelltest::initWindowTests(); }
    void cleanup() {
        Forms::reset();
        InitGlobals();
    }

    // The very first start stores the exception pairs, opens the sample, remembers it and greets
    // the user once the progress has reached 100; the next start opens it without a greeting.
    void firstAndSecondStart() {
        Env env;
        env.makeSample();
        {
            ScriptedHost h;
            h.messageAnswers = {MsgAnswer::Ok};
            int progressAtWelcome = -1;
            StartUpRun run;
            h.onMessage = [&](const ScriptedHost::Message&) { progressAtWelcome = run.current(); };
            Form1* f = run.run();
            LXB_VERIFY_HOST(h);
            QCOMPARE(h.messages.size(), 1);
            QCOMPARE(h.messages[0].text, kWelcome);
            QCOMPARE(h.messages[0].title, QStringLiteral("Welcome!"));
            QCOMPARE(h.messages[0].style, MsgStyle::Information);
            QCOMPARE(progressAtWelcome, 100);
            QCOMPARE(GetSetting(AppName, "Exceptions", "Exc_1"), QStringLiteral("!¡"));
            QCOMPARE(GetSetting(AppName, "Exceptions", "Exc_2"), QStringLiteral("?¿"));
            QCOMPARE(f->NumExceptions, 2);
            QCOMPARE(f->DBName, env.samplePath());
            QCOMPARE(recentDB(), env.samplePath());
            QVERIFY(f->clsdb.dbKopieren && f->clsdb.dbKopieren->isOpen());
            QVERIFY(!f->bLoading);
            QCOMPARE(f->Lang1Label->text(), QStringLiteral("German"));
            QCOMPARE(f->Lang2Label->text(), QStringLiteral("English"));
            QCOMPARE(f->AnzahlLabel->text(), QStringLiteral("Number of entries: 3"));
            QCOMPARE(f->Marke_bmp, QDir(env.programFolder).filePath("marke.gif"));
            QCOMPARE(f->HelpFile, Help::helpFileFor(env.programFolder, true));
            // The windows are loaded hidden; the value lists hold the sample's values.
            QVERIFY(Forms::loaded<Liste>() && !Forms::loaded<Liste>()->isVisible());
            QVERIFY(Forms::loaded<Trainer>() && !Forms::loaded<Trainer>()->isVisible());
            QVERIFY(Forms::loaded<Form2>() && !Forms::loaded<Form2>()->isVisible());
            QVERIFY(Forms::form2()->lstWortartLinks->findItems("verb", Qt::MatchExactly).size() == 1);
            QCOMPARE(Forms::form2()->Language1Frame->title(), QStringLiteral("German"));
        }
        Forms::reset();
        {
            ScriptedHost h;
            StartUpRun run;
            Form1* f = run.run();
            LXB_VERIFY_HOST(h);
            QCOMPARE(h.messages.size(), 0);
            QCOMPARE(f->DBName, env.samplePath());
            // A successful start with a current file passes every step in order.
            const QList<int> expected{5,  6,  10, 13, 20, 22, 25, 27, 30, 33, 35, 40, 42,
                                      45, 48, 50, 52, 55, 57, 60, 62, 65, 68, 70, 75, 77,
                                      78, 80, 81, 83, 85, 87, 89, 91, 93, 94, 95, 100};
            QCOMPARE(run.progress, expected);
        }
    }

    // Under the German interface the German-Spanish sample is opened and the texts are German.
    void germanInterface() {
        Env env;
        Fixtures::createCurrent(QDir(env.programFolder).filePath("Example.lxb"), "Deutsch", "Spanisch",
                                {entry("Hund", "perro")});
        Forms::splash()->Timer1->stop(); // its load sets the English globals
        SetUILanguage(QStringLiteral("De"));
        ScriptedHost h;
        h.messageAnswers = {MsgAnswer::Ok};
        Form1* f = StartUpRun().run();
        SetUILanguage(QStringLiteral("En"));
        LXB_VERIFY_HOST(h);
        QCOMPARE(f->DBName, QDir(env.programFolder).filePath("Example.lxb"));
        QCOMPARE(f->HelpFile, Help::helpFileFor(env.programFolder, false));
        QCOMPARE(h.messages[0].title, QStringLiteral("Willkommen!"));
        QVERIFY(h.messages[0].text.startsWith(QStringLiteral("Willkommen bei Lexiqo!\r\rDas Programm hat")));
        QVERIFY(h.messages[0].text.contains(QStringLiteral("deutsche und spanische Vokabeln.Sie können")));
        QCOMPARE(f->Command4->text(), QStringLiteral("Beenden"));
        QCOMPARE(f->AnzahlLabel->text(), QStringLiteral("Anzahl Einträge: 1"));
    }

    // The program's own sample, as the build generates it, opens at the first start.
    void realSampleOpens() {
        const QString real = QDir(AppPaths::programFolder()).filePath("ExampleGerman.lxb");
        if (!QFileInfo::exists(real))
            QSKIP("the sample databases are not built");
        Env env;
        QFile::copy(real, env.samplePath());
        ScriptedHost h;
        h.messageAnswers = {MsgAnswer::Ok};
        Form1* f = StartUpRun().run();
        LXB_VERIFY_HOST(h);
        QCOMPARE(f->DBName, env.samplePath());
        QVERIFY(!f->DBEmpty);
        QVERIFY(f->Command1->isEnabled());
    }

    // When the program folder is not writable, the sample is copied to the user's data folder
    // once and that copy is opened and remembered; a copy already there is kept as it is.
    void sampleCopiedWhenProgramFolderReadOnly() {
        Env env;
        env.makeSample();
        env.programWritable = false;
        const QString copy = QDir(env.userFolder).filePath("ExampleGerman.lxb");
        {
            ScriptedHost h;
            h.messageAnswers = {MsgAnswer::Ok};
            Form1* f = StartUpRun().run();
            LXB_VERIFY_HOST(h);
            QCOMPARE(f->DBName, copy);
            QCOMPARE(recentDB(), copy);
            QVERIFY(QFileInfo::exists(copy));
        }
        Forms::reset();
        // The user's copy is not replaced by the program folder's file.
        Fixtures::createCurrent(copy + ".new", "Mine", "Yours", {entry("a", "b")});
        QFile::remove(copy);
        QFile::rename(copy + ".new", copy);
        DeleteSetting(AppName, "Parameters", "RecentDB");
        {
            ScriptedHost h;
            h.messageAnswers = {MsgAnswer::Ok};
            Form1* f = StartUpRun().run();
            LXB_VERIFY_HOST(h);
            QCOMPARE(f->DBName, copy);
            QCOMPARE(f->lang1, QStringLiteral("Mine"));
        }
    }

    // First start without a sample: the error once, no database, no welcome, no screen check.
    void firstStartWithoutSample() {
        Env env;
        ScriptedHost h;
        h.messageAnswers = {MsgAnswer::Ok};
        h.workArea = QRect(0, 0, 100, 100); // would fail the screen check
        Form1* f = StartUpRun().run();
        LXB_VERIFY_HOST(h);
        QCOMPARE(h.messages.size(), 1);
        QVERIFY(h.messages[0].text.startsWith(errorText(QString())));
        QVERIFY(h.messages[0].text.contains("ExampleGerman.lxb"));
        QVERIFY(f->DBName.isEmpty());
        QCOMPARE(recentDB(), QString());
        QCOMPARE(env.programEnds, 0);
        QVERIFY(!f->bLoading);
        QVERIFY(!f->clsdb.dbKopieren);
    }

    // Remembered files that cannot be used: exactly the expected messages, then no database (or
    // the empty database), and "RecentDB" still names the file.
    void badRememberedFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QString>("firstMessage"); // "" = only check the count
        QTest::addColumn<bool>("opened");
        QTest::newRow("missing file") << "missing" << QList<int>{1} << QString() << false;
        QTest::newRow("text file") << "text" << QList<int>{1} << QString() << false;
        QTest::newRow("zero bytes") << "zero" << QList<int>{1} << QString() << false;
        QTest::newRow("foreign sqlite") << "foreign" << QList<int>{1} << QString() << false;
        QTest::newRow("damaged") << "damaged" << QList<int>{1} << QString() << false;
        // A page that hides some entries: opened, the clean-up would take the rows of the hidden ones.
        QTest::newRow("damaged page")
            << "damaged page" << QList<int>{1}
            << errorText("The file '%1' is not a Lexiqo database or is damaged.") << false;
        // An index garbled by the disk after the last clean close, so the record still matches:
        // the page check lets it pass, the clean-up verifies the index before deleting and refuses.
        QTest::newRow("garbled index, closed cleanly before")
            << "garbled" << QList<int>{1}
            << errorText("The file '%1' is not a Lexiqo database or is damaged.") << false;
        QTest::newRow("entry ID past the 32-bit counter")
            << "id past" << QList<int>{1}
            << errorText("The file '%1' is not a Lexiqo database or is damaged.") << false;
        QTest::newRow("no format version") << "noversion" << QList<int>{1} << QString() << false;
        QTest::newRow("languages unparsable")
            << "badlanguages" << QList<int>{1} << errorText("The file is not a valid language database.")
            << false;
        QTest::newRow("empty database")
            << "empty" << QList<int>{1} << QStringLiteral("The database is empty!") << true;
        QTest::newRow("old format, conversion declined")
            << "old" << QList<int>{MsgAnswer::No} << QStringLiteral("The file '%1' is in the old mdb-format.")
            << false;
        QTest::newRow("name with blanks and umlauts") << "odd name" << QList<int>{} << QString() << true;
    }
    void badRememberedFile() {
        QFETCH(QString, kind);
        QFETCH(QList<int>, answers);
        QFETCH(QString, firstMessage);
        QFETCH(bool, opened);
        Env env;
        QString p = env.path("remembered.lxb");
        if (kind == "missing") {
        } else if (kind == "text") {
            Fixtures::createTextFile(p, "Lexiqo? no.\n");
        } else if (kind == "zero") {
            Fixtures::createEmptyFile(p);
        } else if (kind == "foreign") {
            Fixtures::createForeignSqlite(p);
        } else if (kind == "damaged") {
            Fixtures::createDamaged(p);
        } else if (kind == "damaged page" || kind == "id past" || kind == "garbled") {
            QList<FixtureEntry> entries;
            for (int i = 0; i < 20; ++i) {
                FixtureEntry e = entry(QStringLiteral("w%1").arg(i), QStringLiteral("W%1").arg(i), "noun",
                                       {QStringLiteral("area%1").arg(i)});
                e.synonyme = {FixtureSynonym{1, "", QStringLiteral("s%1").arg(i), "", ""}};
                entries << e;
            }
            Fixtures::createCurrent(p, "Spanish", "German", entries);
            if (kind == "damaged page") {
                Fixtures::hideLastCells(p, "Vokabular", 3);
            } else if (kind == "garbled") {
                // The disk garbles the index while the program has the file open; then it closes
                // the file cleanly and records it so.
                std::unique_ptr<Database> db = VocabularyFile::open(p);
                const int key =
                    db->scalar(QStringLiteral("SELECT ID FROM Bereiche_Zwischen WHERE IDV = 2")).toInt();
                Fixtures::changeIndexKey(p, QStringLiteral("Bereiche_Zwischen_ID"), key, 99);
                db->close();
            } else {
                auto db = Database::open(p);
                db->exec(QStringLiteral("UPDATE Vokabular SET ID = 2147483648 WHERE ID = 20"));
            }
        } else if (kind == "noversion") {
            env.makeDatabase("remembered.lxb");
            Fixtures::setProperty(p, "DBVersion", std::nullopt);
        } else if (kind == "badlanguages") {
            env.makeDatabase("remembered.lxb");
            Fixtures::setProperty(p, "Languages", QStringLiteral("nonsense"));
        } else if (kind == "empty") {
            Fixtures::createCurrent(p, "Spanish", "German");
        } else if (kind == "old") {
            Fixtures::createOld(p, OldFormat{});
        } else if (kind == "odd name") {
            p = env.makeDatabase(QStringLiteral("Meine Wörter ñ 日本.lxb"));
        }
        const QByteArray before = Fixtures::fileBytes(p);
        setRecentDB(p);

        ScriptedHost h;
        h.messageAnswers.assign(answers.begin(), answers.end());
        Form1* f = StartUpRun().run();
        LXB_VERIFY_HOST(h);
        QCOMPARE(h.messages.size(), answers.size());
        if (!firstMessage.isEmpty())
            QVERIFY2(h.messages[0].text.startsWith(firstMessage.contains("%1") ? firstMessage.arg(p)
                                                                               : firstMessage),
                     qPrintable(h.messages[0].text));
        QCOMPARE(recentDB(), p);
        QCOMPARE(Fixtures::fileBytes(p), before); // nothing written, nothing created
        QCOMPARE(QFileInfo::exists(p), kind != "missing");
        QVERIFY(!f->bLoading);
        QCOMPARE(env.programEnds, 0);
        if (!opened) {
            QVERIFY(f->DBName.isEmpty());
            QVERIFY(!f->clsdb.dbKopieren);
            // The first activation brings the controls to the no-database state.
            f->ConditionToUI(false);
            QCOMPARE(f->DBAnzeige->text(), QStringLiteral("Database: <none>"));
            QCOMPARE(f->Lang1Label->text(), QStringLiteral("<none>"));
            QCOMPARE(f->Lang2Label->text(), QStringLiteral("<none>"));
            QCOMPARE(f->AnzahlLabel->text(), QStringLiteral("Number of Entries: <none>"));
            for (QWidget* w : {static_cast<QWidget*>(f->Command1), static_cast<QWidget*>(f->Grid),
                               static_cast<QWidget*>(f->Command2)})
                QVERIFY(!w->isEnabled());
        } else {
            QCOMPARE(f->DBName, p);
            QVERIFY(f->clsdb.dbKopieren && f->clsdb.dbKopieren->isOpen());
        }
        if (kind == "empty") {
            QVERIFY(f->DBEmpty);
            QVERIFY(!f->Command1->isEnabled());
            QVERIFY(f->Grid->isEnabled());
            QVERIFY(!f->Command2->isEnabled());
            QCOMPARE(f->AnzahlLabel->text(), QStringLiteral("Number of entries: 0"));
        }
    }

    // A remembered file of the older format converted on Yes: the new file is opened and only
    // then remembered.
    void rememberedOldFileConverted() {
        Env env;
        const QString old = env.path("alt.mdb");
        OldFixtureEntry e;
        e.main1 = QStringLiteral("gato");
        e.main2 = QStringLiteral("Katze");
        Fixtures::createOld(old, OldFormat{}, {e});
        setRecentDB(old);
        const QString converted = env.path("alt.lxb");
        ScriptedHost h;
        h.messageAnswers = {MsgAnswer::Yes};
        h.fileAnswers = {converted};
        Form1* f = StartUpRun().run();
        LXB_VERIFY_HOST(h);
        QCOMPARE(h.messages.size(), 1);
        QCOMPARE(f->DBName, converted);
        QCOMPARE(recentDB(), converted);
        QCOMPARE(f->clsdb.dbKopieren->path(), converted);
        QCOMPARE(f->AnzahlLabel->text(), QStringLiteral("Number of entries: 1"));
        QVERIFY(!f->bLoading);
    }

    // Orphan rows are deleted when the database is opened at start-up, and again at Quit (here
    // through the window's close box) for those that came about while it was open.
    void orphansRemoved_data() {
        QTest::addColumn<bool>("atQuit");
        QTest::newRow("opened at start-up") << false;
        QTest::newRow("at Quit") << true;
    }
    void orphansRemoved() {
        QFETCH(bool, atQuit);
        Env env;
        const QString p = env.makeDatabase(QStringLiteral("vocab.lxb"));
        setRecentDB(p);
        if (!atQuit) {
            seedOrphans(p);
            QCOMPARE(orphansIn(p), 4);
        }
        ScriptedHost h;
        Form1* f = StartUpRun().run();
        QVERIFY(f->clsdb.dbKopieren && f->clsdb.dbKopieren->isOpen());
        if (atQuit) {
            seedOrphans(p);
            QCOMPARE(orphansIn(p), 4);
            QVERIFY(f->close());
            QCOMPARE(env.programEnds, 1);
            QVERIFY(!f->clsdb.dbKopieren);
        }
        LXB_VERIFY_HOST(h);
        QCOMPARE(orphansIn(p), 0);
        // The entries and what they use stay.
        auto db = Database::open(p);
        QCOMPARE(db->scalar(QStringLiteral("SELECT count(*) FROM Vokabular")).toInt(), 3);
        QCOMPARE(db->scalar(QStringLiteral("SELECT group_concat(Bereich_Text) FROM Bereiche")).toString(),
                 QStringLiteral("animals"));
    }

    // The screen check compares the work area with the selection window in both directions; a
    // work area exactly as large passes.
    void screenCheck_data() {
        QTest::addColumn<int>("dw");
        QTest::addColumn<int>("dh");
        QTest::addColumn<bool>("passes");
        QTest::newRow("exactly as large") << 0 << 0 << true;
        QTest::newRow("too narrow") << -1 << 100 << false;
        QTest::newRow("too low") << 100 << -1 << false;
    }
    void screenCheck() {
        QFETCH(int, dw);
        QFETCH(int, dh);
        QFETCH(bool, passes);
        Env env;
        setRecentDB(env.makeDatabase("vocab.lxb"));
        const QSize need = Forms::form2()->size();
        ScriptedHost h;
        h.workArea = QRect(0, 0, need.width() + dw, need.height() + dh);
        if (!passes)
            h.messageAnswers = {MsgAnswer::Ok};
        QPointer<Form1> f = StartUpRun().run();
        LXB_VERIFY_HOST(h);
        if (passes) {
            QCOMPARE(h.messages.size(), 0);
            QCOMPARE(env.programEnds, 0);
            QCOMPARE(Forms::loaded<Form1>(), f.data());
        } else {
            QCOMPARE(h.messages[0].text,
                     QStringLiteral(
                         "The screen resolution is too low! Set the resolution of your screen to 800x600 "
                         "pixels or higher."));
            QCOMPARE(h.messages[0].style, MsgStyle::Exclamation);
            QCOMPARE(env.programEnds, 1);
            QVERIFY(!Forms::loaded<Form1>());
            QVERIFY(!f || !f->clsdb.dbKopieren);
        }
    }

    // The program's entry runs the sequence before the window is shown.
    void startUpFromTheStartWindow() {
        Env env;
        setRecentDB(env.makeDatabase("vocab.lxb"));
        ScriptedHost h;
        frmSplash* s = Forms::splash();
        s->Timer1->setInterval(10);
        s->ShowMainWindow = ShowMainWindowAtStartUp;
        QPointer<frmSplash> guard(s);
        s->show();
        QTRY_VERIFY(guard.isNull());
        LXB_VERIFY_HOST(h);
        Form1* f = Forms::loaded<Form1>();
        QVERIFY(f && f->isVisible());
        QCOMPARE(f->DBName, env.path("vocab.lxb"));
        QCOMPARE(f->windowTitle(), QStringLiteral("Lexiqo"));
    }
};
LXB_REGISTER_TEST(TestMainWindowStartUp);

#include "tst_mainwindow_startup.moc"
