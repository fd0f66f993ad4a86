/*
 * Drives the main window's File and View commands end to end against real database files made in a
 * temporary environment. Every message box, file dialog and modal dialog is answered by a
 * ScriptedHost whose answer queues are filled before each command. Each test starts the program
 * through startWith, which opens a three-entry database and fills the list. It then checks the
 * window fields, the remembered "RecentDB" file, the trainer's language row and the bytes of the
 * files on disk. The helpers above the class supply scripts for the language dialog of New and
 * read back what a command left in a file.
 */
#include "MainWindowTestSupport.h"
#include "TestMain.h"

#include "platform/db/Database.h"
#include "selection/Form2.h"
#include "shell/SprachenEingabe.h"
#include "trainer/Trainer.h"
#include "trainer/frmOptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>

using namespace mwtest;

namespace {

// The question shown before Open, New or the sample command throws away unapplied list edits;
// kQuit is the same question as asked by Quit.
const QString kProceed = QStringLiteral("Not all changes have been saved! Do you really want to proceed?");
const QString kQuit = QStringLiteral("Not all changes have been saved! Do you really want to quit?");
// Style of that question: Yes and No buttons, the question icon, and the second button, No, as the
// default.
constexpr int kQuestionNo = MsgStyle::YesNo | MsgStyle::Question | MsgStyle::DefaultButton2;

// Fills the language dialog and presses OK.
std::function<int(QDialog&)> languages(const QString& l1, const QString& l2) {
    // Captures the names by value, since the script runs later, when New shows the dialog; it
    // returns the dialog's result so the caller sees how the dialog ended.
    return [l1, l2](QDialog& d) {
        auto& s = static_cast<SprachenEingabe&>(d);
        s.Sprache1->setText(l1);
        s.Sprache2->setText(l2);
        s.OK->click();
        return s.result();
    };
}

// Types names first so a test can show they are thrown away; the dialog is then left through the
// window's close box when closeBox is true, otherwise through its Cancel button.
std::function<int(QDialog&)> cancelLanguages(bool closeBox) {
    return [closeBox](QDialog& d) {
        auto& s = static_cast<SprachenEingabe&>(d);
        s.Sprache1->setText(QStringLiteral("Latin"));
        s.Sprache2->setText(QStringLiteral("Greek"));
        if (closeBox)
            s.close();
        else
            s.cmdCancel->click();
        return s.result();
    };
}

// The language names over the trainer's question and answer; they follow the open database at
// once, also while the trainer is hidden.
QStringList trainerLanguages() {
    // Rows 0 and 2 of the first column hold the two language names; a file that failed to open
    // leaves both empty.
    const FlexGrid& g = *Forms::trainer()->ui().VokabelnGrid;
    return {g.TextMatrix(0, 0), g.TextMatrix(2, 0)};
}

QString propertyOf(const QString& path, const QString& name) {
    // Uses a connection of its own, so the value read is what was written to the file, not what
    // the window holds; an absent property yields an empty string.
    auto db = Database::open(path);
    return db->getProperty(QStringLiteral("Vokabular"), name).value_or(QString());
}

} // namespace

// Each test builds its own Env and Form1, and cleanup resets all forms so no window state passes
// into the next test.
class TestMainWindowCommands : public QObject {
    Q_OBJECT

    // A started main window with a database of three entries and a filled list.
    Form1* startWith(Env& env, const QString& name = QStringLiteral("first.lxb")) {
        // Storing the file as the recent one makes the startup run open it.
        setRecentDB(env.makeDatabase(name));
        // This host takes only the startup's messages; problems there become warnings, not
        // failures, so the test still runs.
        ScriptedHost h;
        StartUpRun run;
        Form1* f = run.run();
        if (!h.problems().isEmpty())
            qWarning("%s", qPrintable(h.problems()));
        fillList(3);
        f->ListeNichtLeer = true;
        // Clears the selection window's flag so that a later true can only come from the command
        // under test.
        Forms::form2()->Changes = false;
        return f;
    }

    // The window counts as having a database only while its copy handle exists and is open; after
    // Quit or a failed open it is gone or closed.
    bool databaseOpen(Form1* f) { return f->clsdb.dbKopieren && f->clsdb.dbKopieren->isOpen(); }

private slots:
    void initTestCase() { shelltest::initWindowTests(); }
    void cleanup() { Forms::reset(); }

    // Open, New and Quit ask about unsaved list changes; No shows the list and changes nothing,
    // Yes drops the changes and goes on (here into a cancelled file dialog, or out of the program).
    void pendingChanges_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("answer");
        // Six rows in all: each of the three commands answered No and answered Yes.
        for (const char* c : {"open", "new", "quit"}) {
            QTest::addRow("%s, No", c) << QString::fromLatin1(c) << int(MsgAnswer::No);
            QTest::addRow("%s, Yes", c) << QString::fromLatin1(c) << int(MsgAnswer::Yes);
        }
    }
    void pendingChanges() {
        QFETCH(QString, command);
        QFETCH(int, answer);
        Env env;
        Form1* f = startWith(env);
        const QString first = f->DBName;
        Liste* l = Forms::liste();
        // Pending counters that sum to 4; Yes must reset all three to 0, while No leaves the sum
        // at 4.
        l->lfd = 1;
        l->AddLfd = 2;
        l->DelLfd = 1;
        ScriptedHost h;
        h.messageAnswers = {answer};
        const bool yes = answer == MsgAnswer::Yes;
        // Only Yes on Open or New reaches a file dialog, and a null answer cancels it, so the test
        // sees the state left by the question alone.
        if (yes && command != "quit")
            h.fileAnswers = {QString()}; // cancelled
        bool ended = false;
        if (command == "open")
            f->Datei_Open_Click();
        else if (command == "new")
            f->Menu_Datei_Neu_Click();
        else
            ended = f->Command4_Click();
        LXB_VERIFY_HOST(h);
        QCOMPARE(h.messages[0].text, command == "quit" ? kQuit : kProceed);
        QCOMPARE(h.messages[0].style, kQuestionNo);
        QCOMPARE(l->lfd + l->AddLfd + l->DelLfd, yes ? 0 : 4);
        QCOMPARE(l->isVisible(), !yes);
        if (command == "quit") {
            QCOMPARE(ended, yes);
            QCOMPARE(env.programEnds, yes ? 1 : 0);
            QCOMPARE(databaseOpen(f), !yes);
        } else {
            // A cancelled dialog leaves the old database open and the list as it was.
            QCOMPARE(f->DBName, first);
            QVERIFY(databaseOpen(f));
            // Four rows: the grid's first row plus the three filled ones; even after Yes they
            // stay, because the cancelled dialog opened nothing.
            QCOMPARE(l->MSFlexGrid1->Rows(), 4);
            QCOMPARE(Forms::form2()->Changes, yes);
            QCOMPARE(h.fileRequests.size(), yes ? 1 : 0);
        }
    }

    // Closing the main window is quitting; kept changes keep it open.
    void closeBoxRunsQuit() {
        Env env;
        Form1* f = startWith(env);
        Forms::liste()->lfd = 1;
        ScriptedHost h;
        // The first close is answered No, so the window stays and the program does not end; the
        // second is answered Yes, which ends it and closes the database.
        h.messageAnswers = {MsgAnswer::No, MsgAnswer::Yes};
        QVERIFY(!f->close());
        QCOMPARE(env.programEnds, 0);
        QVERIFY(f->close());
        QCOMPARE(env.programEnds, 1);
        QVERIFY(!databaseOpen(f));
        LXB_VERIFY_HOST(h);
    }

    // Opening another file replaces the database: the list is cleared, the value lists and
    // labels follow the new file, the selection window is reset, and the file is remembered.
    void openAnotherDatabase() {
        Env env;
        Form1* f = startWith(env);
        // A name with blanks and accents, and other languages than the first file, so every label
        // must show the new file's values rather than the old ones.
        const QString second = env.makeDatabase(QStringLiteral("zweite Datei äöü.lxb"),
                                                QStringLiteral("Français"), QStringLiteral("Dansk"));
        // Before the open, the trainer still shows the first file's languages.
        QCOMPARE(trainerLanguages(), (QStringList{"Spanish", "German"}));
        ScriptedHost h;
        h.fileAnswers = {second};
        f->Datei_Open_Click();
        LXB_VERIFY_HOST(h);
        QCOMPARE(trainerLanguages(), (QStringList{"Français", "Dansk"}));
        QCOMPARE(h.fileRequests[0].title, QStringLiteral("Open Database"));
        QCOMPARE(h.fileRequests[0].filter, QStringLiteral("LXB-files (*.lxb);;all files (*)"));
        QCOMPARE(f->DBName, second);
        QCOMPARE(recentDB(), second);
        QVERIFY(listCleared());
        QVERIFY(!f->ListeNichtLeer);
        QVERIFY(!f->DBChanged);
        QCOMPARE(f->lang1, QStringLiteral("Français"));
        QCOMPARE(f->Lang2Label->text(), QStringLiteral("Dansk"));
        // The header of the list's Spanish column carries the new file's first language.
        QCOMPARE(Forms::liste()->MSFlexGrid1->TextMatrix(0, Forms::liste()->txtSpanisch),
                 QStringLiteral("Français"));
        QCOMPARE(f->DBAnzeige->text(), QStringLiteral("Database: ") + second);
        QVERIFY(Forms::form2()->Changes);
        // The selection window is rebuilt from the new file: nothing is selected yet, and its
        // word-kind box offers the value "verb".
        QCOMPARE(Forms::form2()->StatusBar1->currentMessage(), QStringLiteral("0 entries selected"));
        QVERIFY(Forms::form2()->WortartBox->findText("verb") >= 0);
        QVERIFY(f->Command1->isEnabled());
        QVERIFY(!f->Grid->isEnabled());
        // The next dialog proposes the file chosen last.
        h.fileAnswers = {QString()};
        f->Datei_Open_Click();
        QCOMPARE(h.fileRequests[1].fileName, second);
        LXB_VERIFY_HOST(h);
    }

    // A file that cannot be used: exactly one message, then no database at all (the previous one
    // was closed), and "RecentDB" keeps the last file that opened.
    void openUnusableFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        // An empty message means only the number of messages is checked, not their text.
        QTest::newRow("missing") << "missing" << QString();
        QTest::newRow("text file") << "text" << QString();
        QTest::newRow("foreign sqlite") << "foreign" << QString();
        QTest::newRow("no format version") << "noversion" << QString();
        QTest::newRow("languages unparsable")
            << "badlanguages" << errorText("The file is not a valid language database.");
        QTest::newRow("old format declined") << "old" << QString();
        QTest::newRow("damaged page") << "damaged page" << QString();
        QTest::newRow("table missing") << "table missing" << QString();
    }
    void openUnusableFile() {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        Env env;
        Form1* f = startWith(env);
        const QString first = f->DBName;
        const QString p = env.path("other.lxb");
        if (kind == "text")
            Fixtures::createTextFile(p, "plain text");
        else if (kind == "foreign")
            Fixtures::createForeignSqlite(p);
        else if (kind == "noversion") {
            env.makeDatabase("other.lxb");
            // Removes the format version property from an otherwise valid database.
            Fixtures::setProperty(p, "DBVersion", std::nullopt);
        } else if (kind == "badlanguages") {
            env.makeDatabase("other.lxb");
            // Three languages where two are expected.
            Fixtures::setProperty(p, "Languages", QStringLiteral("Lang1=a@Lang2=b@Lang3=c@"));
        } else if (kind == "old") {
            Fixtures::createOld(p, OldFormat{});
        } else if (kind == "damaged page") {
            env.makeDatabase("other.lxb");
            // Hides cells of the entry table's last page, so the file can be opened but its data
            // cannot be read.
            Fixtures::hideLastCells(p, "Vokabular", 1);
        } else if (kind == "table missing") {
            env.makeDatabase("other.lxb");
            Database::open(p)->exec(QStringLiteral("DROP TABLE Synonyme"));
        }
        // Read before the open, so the test can show that a failed open writes nothing; for the
        // missing file both reads must give the same result.
        const QByteArray before = Fixtures::fileBytes(p);
        if (kind == "damaged page" || kind == "table missing")
            message =
                errorText(QStringLiteral("The file '%1' is not a Lexiqo database or is damaged.").arg(p));
        ScriptedHost h;
        h.fileAnswers = {p};
        // An old-format file asks whether to convert, and No declines, so that question is the
        // single message; every other kind answers its error message with OK.
        h.messageAnswers = {kind == "old" ? MsgAnswer::No : MsgAnswer::Ok};
        f->Datei_Open_Click();
        LXB_VERIFY_HOST(h);
        QCOMPARE(h.messages.size(), 1);
        if (!message.isEmpty())
            QCOMPARE(h.messages[0].text, message);
        QVERIFY(f->DBName.isEmpty());
        QVERIFY(!databaseOpen(f));
        // RecentDB keeps the file opened at startup, not the one that failed.
        QCOMPARE(recentDB(), first);
        QVERIFY(listCleared());
        QCOMPARE(f->DBAnzeige->text(), QStringLiteral("Database: <none>"));
        QCOMPARE(trainerLanguages(), (QStringList{"", ""}));
        QVERIFY(!f->Command1->isEnabled());
        // A failed open neither creates a missing file nor deletes an existing one.
        QCOMPARE(QFileInfo::exists(p), kind != "missing");
        QCOMPARE(Fixtures::fileBytes(p), before);
    }

    // An old file converted on Yes: the new file is opened and remembered.
    void openOldFileConverted() {
        Env env;
        Form1* f = startWith(env);
        const QString old = env.path("alt.mdb");
        OldFixtureEntry e;
        e.main1 = QStringLiteral("perro");
        e.main2 = QStringLiteral("Hund");
        e.eingabedatum = QStringLiteral("01.02.99");
        e.aenderungsdatum = QStringLiteral("01.02.99");
        e.score = 3;
        e.bereich = QStringLiteral("animals@");
        // One old-format entry with its dates, score and lesson, so the converted file must hold
        // exactly one entry.
        Fixtures::createOld(old, OldFormat{}, {e});
        const QString converted = env.path("alt.lxb");
        ScriptedHost h;
        // The first answer picks the old file to open; the second names the converted file in the
        // conversion's save dialog.
        h.fileAnswers = {old, converted};
        h.messageAnswers = {MsgAnswer::Yes};
        f->Datei_Open_Click();
        LXB_VERIFY_HOST(h);
        QVERIFY(h.messages[0].text.startsWith(QStringLiteral("The file '") + old +
                                              "' is in the old mdb-format."));
        QCOMPARE(h.messages[0].title, QStringLiteral("Konvertieren"));
        QCOMPARE(f->DBName, converted);
        QCOMPARE(recentDB(), converted);
        QVERIFY(databaseOpen(f));
        QCOMPARE(f->clsdb.dbKopieren->path(), converted);
        QCOMPARE(f->lang1, QStringLiteral("Spanish"));
        QCOMPARE(f->AnzahlLabel->text(), QStringLiteral("Number of entries: 1"));
        // The next file dialog proposes the name chosen last, in the conversion's dialog.
        h.fileAnswers = {QString()};
        f->Datei_Open_Click();
        // Three dialogs so far: Open, the conversion's save dialog, and this Open, which proposes
        // the converted name.
        QCOMPARE(h.fileRequests.size(), 3);
        QCOMPARE(h.fileRequests[2].fileName, converted);
        LXB_VERIFY_HOST(h);
    }

    // New: a fresh name is created and opened empty; an existing name is replaced only on Yes;
    // a creation that fails for another reason is reported once, without the overwrite question.
    void newDatabase_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("overwrite"); // answer to the overwrite question, 0 = not asked
        QTest::addColumn<bool>("created");
        QTest::newRow("new name with blanks and accents") << "fresh" << 0 << true;
        QTest::newRow("existing, Yes") << "existing" << int(MsgAnswer::Yes) << true;
        QTest::newRow("existing, No") << "existing" << int(MsgAnswer::No) << false;
        QTest::newRow("existing, Cancel") << "existing" << int(MsgAnswer::Cancel) << false;
        QTest::newRow("folder does not exist") << "nofolder" << 0 << false;
    }
    void newDatabase() {
        QFETCH(QString, kind);
        QFETCH(int, overwrite);
        QFETCH(bool, created);
        Env env;
        Form1* f = startWith(env);
        const QString first = f->DBName;
        // A name with blanks and non-ASCII letters, reused for the existing-file rows.
        QString p = env.path(QStringLiteral("Neue Wörter ñ ç.lxb"));
        if (kind == "existing") {
            env.makeDatabase(QStringLiteral("Neue Wörter ñ ç.lxb"), QStringLiteral("Old1"),
                             QStringLiteral("Old2"));
            // A stale journal beside the existing file must be gone once that file is replaced.
            Fixtures::createTextFile(p + "-journal", "stale journal");
        } else if (kind == "nofolder") {
            // A path inside a folder that does not exist, so creating the file fails.
            p = env.path(QStringLiteral("no such folder/new.lxb"));
        }
        // After No or Cancel on the overwrite question, the existing file's bytes must be
        // unchanged.
        const QByteArray before = Fixtures::fileBytes(p);
        ScriptedHost h;
        h.fileAnswers = {p};
        h.dialogScripts = {languages(QStringLiteral("Español"), QStringLiteral("Deutsch"))};
        // Queued only for an existing name; a fresh name must not ask.
        if (overwrite)
            h.messageAnswers = {overwrite};
        if (kind == "nofolder")
            h.messageAnswers = {MsgAnswer::Ok};
        f->Menu_Datei_Neu_Click();
        LXB_VERIFY_HOST(h);
        QCOMPARE(h.fileRequests[0].title, QStringLiteral("New Database"));
        QVERIFY(h.fileRequests[0].forSave);
        if (overwrite) {
            QCOMPARE(h.messages.size(), 1);
            QCOMPARE(h.messages[0].text,
                     QStringLiteral("File ") + p + QStringLiteral(" already exists. Overwrite file?"));
            QCOMPARE(h.messages[0].style, MsgStyle::YesNoCancel | MsgStyle::Question);
        }
        if (kind == "nofolder") {
            QCOMPARE(h.messages.size(), 1);
            QVERIFY(!h.messages[0].text.contains("Overwrite"));
        }
        if (created) {
            QCOMPARE(f->DBName, p);
            QCOMPARE(recentDB(), p);
            QVERIFY(databaseOpen(f));
            QVERIFY(f->DBEmpty);
            QVERIFY(listCleared());
            // A new database is empty: Selection and Trainer stay disabled while List is enabled.
            QVERIFY(!f->Command1->isEnabled());
            QVERIFY(f->Grid->isEnabled());
            QVERIFY(!f->Command2->isEnabled());
            QCOMPARE(f->Lang1Label->text(), QStringLiteral("Español"));
            QCOMPARE(trainerLanguages(), (QStringList{"Español", "Deutsch"}));
            QCOMPARE(f->AnzahlLabel->text(), QStringLiteral("Number of entries: 0"));
            QCOMPARE(f->lang1_main, QStringLiteral("Lang1_Main"));
            // Read from the file itself: the names are stored in the Languages property of the
            // entry table, joined by "=" and "@".
            QCOMPARE(propertyOf(p, "Languages"), QStringLiteral("Lang1=Español@Lang2=Deutsch"));
            QVERIFY(!QFileInfo::exists(p + "-journal"));
            QVERIFY(Forms::form2()->Changes);
        } else {
            QVERIFY(f->DBName.isEmpty());
            QVERIFY(!databaseOpen(f));
            QCOMPARE(recentDB(), first);
            QCOMPARE(Fixtures::fileBytes(p), before);
            QCOMPARE(f->DBAnzeige->text(), QStringLiteral("Database: <none>"));
            QCOMPARE(trainerLanguages(), (QStringList{"", ""}));
        }
    }
    void newDatabaseGetsExtension_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("created");
        // A typed name without an extension gets ".lxb"; a name with its own extension is kept as
        // typed.
        QTest::newRow("no extension") << "Mein Wörterbuch"
                                      << "Mein Wörterbuch.lxb";
        QTest::newRow("own extension kept") << "words.db"
                                            << "words.db";
    }
    void newDatabaseGetsExtension() {
        QFETCH(QString, typed);
        QFETCH(QString, created);
        Env env;
        Form1* f = startWith(env);
        ScriptedHost h;
        h.fileAnswers = {env.path(typed)};
        h.dialogScripts = {languages(QStringLiteral("Français"), QStringLiteral("Deutsch"))};
        f->Menu_Datei_Neu_Click();
        LXB_VERIFY_HOST(h);
        QCOMPARE(f->DBName, env.path(created));
        QVERIFY(QFileInfo::exists(env.path(created)));
        QCOMPARE(recentDB(), env.path(created));
    }

    // Cancelling the language dialog keeps the open database, also after an earlier New whose
    // names must not be taken for this one.
    void newCancelledInLanguageDialog_data() {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Cancel") << false;
        QTest::newRow("close box") << true;
    }
    void newCancelledInLanguageDialog() {
        QFETCH(bool, closeBox);
        Env env;
        Form1* f = startWith(env);
        const QString made = env.path("made.lxb");
        ScriptedHost h;
        // The second answer names a file that the cancelled New must never create.
        h.fileAnswers = {made, env.path("never.lxb")};
        // The first New fills the dialog with Italiano and English. The second types Latin and
        // Greek and then cancels, and must not fall back on the first call's names.
        h.dialogScripts = {languages("Italiano", "English"), cancelLanguages(closeBox)};
        // The OK for the warning that no languages were given.
        h.messageAnswers = {MsgAnswer::Ok};
        f->Menu_Datei_Neu_Click();
        QCOMPARE(f->DBName, made);
        f->Menu_Datei_Neu_Click();
        LXB_VERIFY_HOST(h);
        QCOMPARE(h.messages.size(), 1);
        QCOMPARE(h.messages[0].text,
                 QStringLiteral("The database can not be created, if there are no languages specified!"));
        QCOMPARE(h.messages[0].style, MsgStyle::Exclamation);
        QCOMPARE(f->DBName, made);
        QVERIFY(databaseOpen(f));
        // Still the languages of made.lxb, not the names typed into the cancelled dialog.
        QCOMPARE(f->lang1, QStringLiteral("Italiano"));
        QVERIFY(!QFileInfo::exists(env.path("never.lxb")));
        QCOMPARE(recentDB(), made);
    }

    // The sample command asks about unapplied list edits as Open and New do: No shows the list and
    // keeps the open database and every edit; Yes drops them, then the sample is announced and opened.
    void sampleCommand_data() {
        QTest::addColumn<bool>("pending");
        QTest::addColumn<int>("answer");
        // With nothing pending no question comes, so the single answer goes to the announcement.
        QTest::newRow("nothing pending") << false << int(MsgAnswer::Ok);
        QTest::newRow("pending edits, No") << true << int(MsgAnswer::No);
        QTest::newRow("pending edits, Yes") << true << int(MsgAnswer::Yes);
    }
    void sampleCommand() {
        QFETCH(bool, pending);
        QFETCH(int, answer);
        Env env;
        // Created before startup so the sample file exists when the command looks for it.
        env.makeSample();
        Form1* f = startWith(env);
        const QString first = f->DBName;
        Liste* l = Forms::liste();
        if (pending) {
            // An edited cell and a pending counter give the list unapplied edits.
            l->MSFlexGrid1->setTextMatrix(2, 1, QStringLiteral("row 2, edited"));
            l->lfd = 2;
        }
        ScriptedHost h;
        h.messageAnswers = {answer};
        // Yes needs a second answer, the OK for the announcement that follows the question.
        if (answer == MsgAnswer::Yes)
            h.messageAnswers.push_back(MsgAnswer::Ok);
        f->Datei_Beispiel_Click();
        LXB_VERIFY_HOST(h);
        // The two sentences of the announcement are joined by a carriage return.
        const QString announced = QStringLiteral("The sample database will be opened now.\rThis language "
                                                 "database consists of German and English vocabulary.");
        QStringList shown;
        if (pending)
            shown << kProceed;
        if (answer != MsgAnswer::No)
            shown << announced;
        QCOMPARE(h.messageTexts(), shown);
        if (pending)
            QCOMPARE(h.messages[0].style, kQuestionNo);
        if (answer == MsgAnswer::No) {
            QCOMPARE(l->lfd, 2);
            QCOMPARE(l->MSFlexGrid1->TextMatrix(2, 1), QStringLiteral("row 2, edited"));
            QVERIFY(l->isVisible());
            QCOMPARE(f->DBName, first);
            QVERIFY(databaseOpen(f));
            QCOMPARE(recentDB(), first);
            QCOMPARE(trainerLanguages(), (QStringList{"Spanish", "German"}));
            // After No the selection window's flag stays as startWith left it.
            QVERIFY(!Forms::form2()->Changes);
            return;
        }
        QCOMPARE(h.messages.last().style, MsgStyle::OkOnly);
        QCOMPARE(l->lfd, 0);
        QCOMPARE(f->DBName, env.samplePath());
        QCOMPARE(recentDB(), env.samplePath());
        QCOMPARE(trainerLanguages(), (QStringList{"German", "English"}));
        QVERIFY(listCleared());
        QVERIFY(Forms::form2()->Changes);
    }

    // A missing sample: one message and no database; the file opened before is closed.
    void sampleMissing() {
        Env env;
        Form1* f = startWith(env);
        const QString first = f->DBName;
        ScriptedHost h;
        // Two OKs: one for the announcement, one for the message about the missing file, which
        // names ExampleGerman.lxb.
        h.messageAnswers = {MsgAnswer::Ok, MsgAnswer::Ok};
        f->Datei_Beispiel_Click();
        LXB_VERIFY_HOST(h);
        QCOMPARE(h.messages.size(), 2);
        QVERIFY(h.messages[1].text.contains("ExampleGerman.lxb"));
        QVERIFY(f->DBName.isEmpty());
        QVERIFY(!databaseOpen(f));
        QCOMPARE(recentDB(), first);
    }

    // The options window opens modal from the View menu.
    void optionsMenu() {
        Env env;
        Form1* f = startWith(env);
        ScriptedHost h;
        // Leaves the dialog at once with its current result; only the dialog's name is checked.
        h.dialogScripts = {[](QDialog& d) { return d.result(); }};
        f->Optionen->trigger();
        LXB_VERIFY_HOST(h);
        QCOMPARE(h.dialogsShown, QStringList{QStringLiteral("frmOptions")});
    }

    // The main window's Options command is modal and owned by the main window, also when the
    // list already shows the window modeless; the settings typed there so far stay.
    void optionsMenuOverModelessWindow() {
        Env env;
        Form1* f = startWith(env);
        // The list's own menu first shows the options window modeless.
        Forms::liste()->mnAnsichtOptionen->trigger();
        frmOptions* o = Forms::frmOptions();
        QVERIFY(o->isVisible() && !o->isModal());
        o->chkScore->setChecked(!o->chkScore->isChecked());
        const bool typed = o->chkScore->isChecked();

        ScriptedHost h;
        // Really shows the dialog, so the script can check the active modal widget while the
        // dialog is open.
        h.showDialogs = true;
        bool modal = false, owned = false, kept = false;
        // The script runs while the dialog is up and records into flags captured by reference,
        // which are checked after the command returns.
        h.dialogScripts = {[&](QDialog& d) {
            modal = QApplication::activeModalWidget() == &d;
            owned = d.parentWidget() == f;
            kept = static_cast<frmOptions&>(d).chkScore->isChecked() == typed;
            // Cancel closes the dialog so that the command returns.
            static_cast<frmOptions&>(d).cmdCancel->click();
            return d.result();
        }};
        f->Optionen->trigger();
        LXB_VERIFY_HOST(h);
        QCOMPARE(h.dialogsShown, QStringList{QStringLiteral("frmOptions")});
        QVERIFY(modal);
        QVERIFY(owned);
        QVERIFY(kept);
        QVERIFY(!Forms::loaded<frmOptions>()); // Cancel unloads it, as from the list
    }
};
LXB_REGISTER_TEST(TestMainWindowCommands);

#include "tst_mainwindow_commands.moc"
