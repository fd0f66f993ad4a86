/*
 * Tests the messages of the database layer. Each row of the first test switches the interface
 * language, then provokes two failures: creating over an existing file with notice, and deleting a
 * synonym. It compares the texts and styles of the two messages ScriptedHost collected. The second
 * test loads the main window, then creates over an existing file without notice. It checks that no
 * message appears, but that LetzterFehler matches DbErrors::LetzterFehler() and names the file.
 */
#include "MainWindowTestSupport.h"
#include "TestMain.h"

#include "database/DBCreator.h"
#include "database/DBHandler.h"
#include "database/DbErrors.h"
#include "platform/db/Database.h"

// Messages of the database layer in the interface language, and the program's last-error text
// for errors that layer handles without showing them.
class TestDatabaseTexts : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    // The file is created only on the first call, so every test and row shares one single-entry
    // database in the class's temporary directory.
    QString existingDatabase() {
        const QString p = dir.filePath(QStringLiteral("existing.lxb"));
        if (!QFileInfo::exists(p))
            Fixtures::createCurrent(p, QStringLiteral("English"), QStringLiteral("German"),
                                    {mwtest::entry(QStringLiteral("house"), QStringLiteral("Haus"))});
        return p;
    }

private slots:
    void cleanup() {
        SetUILanguage(QStringLiteral("En"));
        // Empties the reporter and rememberer so that whatever a test installed does not reach the
        // next case.
        DbErrors::setReporter({});
        DbErrors::setRememberer({});
    }

    void messagesFollowTheInterfaceLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("exists");
        QTest::addColumn<QString>("synonym");
        QTest::newRow("De") << "De"
                            << "Die Datei '%1' exisitert bereits."
                            << "Es trat folgender Fehler auf: \rSynonym nicht in Datenbank gefunden!";
        QTest::newRow("En") << "En"
                            << "The file '%1' already exists."
                            << "The following error occured: \rSynonym not found in database!";
    }

    void messagesFollowTheInterfaceLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, exists);
        QFETCH(QString, synonym);
        ScriptedHost h;
        // Two OK answers, one for each of the two messages the failures show.
        h.messageAnswers = {MsgAnswer::Ok, MsgAnswer::Ok};
        const QString p = existingDatabase();
        // The file is made before the switch, so only the two calls below run in the row's
        // language.
        SetUILanguage(language);

        CDBCreator creator;
        QVERIFY(!creator.CreateNewDatabase(p, true, QStringLiteral("A"), QStringLiteral("B")));
        CDBHandler handler;
        handler.dbKopieren = Database::open(p, false);
        QVERIFY(handler.OpenAllRecordsets());
        QVERIFY(!handler.DeleteSynonym(4711));
        SetUILanguage(QStringLiteral("En"));

        QCOMPARE(h.messages.size(), 2);
        QCOMPARE(h.messages[0].text, exists.arg(p));
        QCOMPARE(h.messages[0].style, MsgStyle::Exclamation);
        QCOMPARE(h.messages[1].text, synonym);
        QCOMPARE(h.messages[1].style, MsgStyle::Critical);
        LXB_VERIFY_HOST(h);
    }

    // Creating over an existing file without notice shows nothing, but the main window's error
    // text names the failure, as for every error the database layer stores.
    void silentErrorsReachTheProgramsLastError() {
        ScriptedHost h;
        mwtest::Env env;
        const QString p = existingDatabase();
        Form1* f = Forms::form1();
        f->Form_Load();
        // Cleared after Form_Load, so only the failed creation below can fill it.
        LetzterFehler.clear();
        CDBCreator creator;
        QVERIFY(!creator.CreateNewDatabase(p, false, QStringLiteral("A"), QStringLiteral("B")));
        // The text reaches LetzterFehler without any message being shown; h.messages stays empty
        // below.
        QVERIFY(!LetzterFehler.isEmpty());
        QCOMPARE(LetzterFehler, DbErrors::LetzterFehler());
        QVERIFY2(LetzterFehler.contains(p), qPrintable(LetzterFehler));
        QVERIFY(h.messages.isEmpty());
        LXB_VERIFY_HOST(h);
    }
};
LXB_REGISTER_TEST(TestDatabaseTexts);
#include "tst_database_texts.moc"
