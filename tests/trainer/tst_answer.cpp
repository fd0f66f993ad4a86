/*
 * Tests the trainer's answer checking through its windows against a real vocabulary file. Before
 * each test, init creates a new file of fixture entries, opens it in the list and reloads
 * exception pairs from emptied settings. The tests queue ScriptedHost scripts for the answer
 * window, the error confirmation and the self-test question, and then press the trainer's next
 * button. They compare the score in the list grid and in the file, the verdict labels and the
 * host's records. scoreInFile reads a score with SQL through the list's database connection, so it
 * shows what was stored and not what the grid shows.
 */
#include "../core/AnswerFixture.h"
#include "../list/ListTestSupport.h"
#include "ScriptedHost.h"
#include "TestMain.h"
#include "TrainerTestSupport.h"

#include "core/AnswerCheck.h"
#include "core/Global.h"
#include "core/TypedAnswerCheck.h"
#include "platform/AppPaths.h"
#include "platform/Settings.h"
#include "platform/db/EngineErrors.h"
#include "shell/FontHelp.h"
#include "shell/Help.h"
#include "trainer/AnswerDialogs.h"
#include "trainer/Bedeutung.h"
#include "trainer/ExceptionPairsEditor.h"
#include "trainer/Trainer.h"
#include "trainer/frmOptions.h"
#include <QGroupBox>
#include <QLabel>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace listtest;
using namespace trainertest;
using namespace answerfixture;

namespace {

int scoreInFile(qint64 id) {
    return Forms::form1()
        ->clsdb.dbKopieren->scalar(QStringLiteral("SELECT Score FROM Vokabular WHERE ID = ?"), {id})
        .toInt();
}

} // namespace

// dir lives as long as the test object, so every test's file goes into the same temporary folder.
class TestAnswer : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    // The IDs follow the order of the fixture entries; ids[0] is the first entry the trainer asks.
    QList<qint64> ids;
    QString path;

private slots:
    void initTestCase() { initWindowTests(); }
    void init() {
        // The time in the name gives each test its own file.
        path = dir.filePath(QStringLiteral("a%1.lxb").arg(QDateTime::currentMSecsSinceEpoch()));
        ids = Fixtures::createCurrent(path, QStringLiteral("English"), QStringLiteral("German"), entries());
        // Exception pairs stored by an earlier test are removed. GetExceptions, after the list is
        // open, reloads the now empty set.
        DeleteSetting(AppName, QStringLiteral("Exceptions"));
        QVERIFY(openFilledList(path));
        Forms::form1()->GetExceptions();
    }
    void cleanup() { resetWindows(); }

    // Write mode through the windows: the typed answer, the questions asked and their answers, and
    // the verdict in the grid, in the file and on the trainer.
    void verdicts_data() {
        QTest::addColumn<QString>("typed"); // null: the answer window is closed
        QTest::addColumn<bool>("mainOnly");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<QList<int>>("answers");    // to the synonym or relation question
        QTest::addColumn<QString>("confirmButton"); // "" no error confirmation, "close" from the title bar
        QTest::addColumn<bool>("right");
        const QList<int> none;
        const QList<int> yes{MsgAnswer::Yes};
        const QList<int> no{MsgAnswer::No};
        // Leading and trailing blanks are ignored, so "das Haus" matches the stored "das Haus
        // (Gebäude)".
        QTest::newRow("exact with blanks") << "  das Haus  " << false << true << none << "" << true;
        // With main part only on, the main word "Haus" alone counts as right.
        QTest::newRow("main only") << "Haus" << true << true << none << "" << true;
        // Without main part only and without error confirmation, "Haus" alone is judged wrong.
        QTest::newRow("main only when whole") << "Haus" << false << false << none << "" << false;
        // Typing the part in parentheses as well makes the answer wrong.
        QTest::newRow("comment typed") << "das Haus (Gebäude)" << false << false << none << "" << false;
        // "heim" is found as a synonym, and the answer to the question decides the verdict.
        QTest::newRow("synonym yes") << "heim" << false << true << yes << "" << true;
        QTest::newRow("synonym no ends wrong") << "heim" << false << true << no << "" << false;
        // Typed in capitals, the relation partner is still found and asked about.
        QTest::newRow("relation yes") << "ZUHAUSE" << false << true << yes << "" << true;
        QTest::newRow("relation nach end no") << "hund" << false << true << no << "" << false;
        // "Hause" opens the error confirmation, and "Nein" (no error) turns the verdict into
        // right.
        QTest::newRow("confirmation no error") << "Hause" << false << true << none << "Nein" << true;
        QTest::newRow("confirmation error") << "Hause" << false << true << none << "Ja" << false;
        QTest::newRow("confirmation closed") << "Hause" << false << true << none << "close" << false;
        // A closed answer window goes on to the confirmation with an empty typed text, and "Ja"
        // confirms the error.
        QTest::newRow("window closed") << QString() << false << true << none << "Ja" << false;
        // Characters that mean something in SQL and wildcard patterns are judged as plain text:
        // wrong, with no question.
        QTest::newRow("special characters") << "'%_*?#[" << false << false << none << "" << false;
    }
    void verdicts() {
        QFETCH(QString, typed);
        QFETCH(bool, mainOnly);
        QFETCH(bool, confirm);
        QFETCH(QList<int>, answers);
        QFETCH(QString, confirmButton);
        QFETCH(bool, right);
        ScriptedHost h;
        Trainer* t = startTrainer(true, confirm);
        // The main-part button is clicked before the answer is asked for, so the check uses the
        // setting.
        if (mainOnly)
            t->ui().Buttons[TrainerControls::TbIndMainOnly]->click();
        // The answer window's script is queued first, and the confirmation's script after it, in
        // the order the windows open.
        h.dialogScripts.push_back(typeAnswer(typed));
        for (int a : answers)
            h.messageAnswers.push_back(a);
        QString typedShown, storedShown;
        // For "close" neither button is clicked, and the dialog's result is returned as it stands,
        // as when the title bar's close button is used.
        if (!confirmButton.isEmpty())
            h.dialogScripts.push_back([&](QDialog& d) {
                auto* f = qobject_cast<ConfirmForm*>(&d);
                typedShown = f->Typed->text();
                storedShown = f->Stored->text();
                if (confirmButton == QLatin1String("Ja"))
                    f->Ja->click();
                else if (confirmButton == QLatin1String("Nein"))
                    f->Nein->click();
                return f->result();
            });
        // In write mode one click asks for the answer and judges it.
        t->ui().Command3->click();
        LXB_VERIFY_HOST(h);
        // Exactly one message was shown for each scripted question answer.
        QCOMPARE(h.messages.size(), answers.size());
        QCOMPARE(t->ui().VokabelnGrid->TextMatrix(3, 0), QStringLiteral("das Haus (Gebäude)"));
        Liste* l = Forms::liste();
        // The first entry ends with score 2 after a right answer and 4 after a wrong one, both in
        // the grid and in the file.
        const int score = right ? 2 : 4;
        QCOMPARE(l->MSFlexGrid1->TextMatrix(1, l->txtScore), QString::number(score));
        QCOMPARE(scoreInFile(ids[0]), score);
        QCOMPARE(t->ui().Richtig->isVisibleTo(t), right);
        QCOMPARE(t->ui().NichtWort->isVisibleTo(t), !right);
        QCOMPARE(t->ui().Suche->isVisibleTo(t), !right);
        QCOMPARE(t->ui().menSucheZuletzt->isEnabled(), !right);
        // A wrong verdict beeps once, and a right one does not beep.
        QCOMPARE(h.beeps, right ? 0 : 1);
        if (!right)
            QCOMPARE(t->ui().NichtWort->text(), QStringLiteral("Not: ") + typed.trimmed());
        if (!confirmButton.isEmpty()) {
            // A null typed text appears as an empty field in the confirmation.
            QCOMPARE(typedShown, typed.isNull() ? QString() : typed);
            QCOMPARE(storedShown, QStringLiteral("das Haus (Gebäude)"));
        }
        // Only a right verdict counts the entry as learned.
        QCOMPARE(t->sequence().AnzahlGelernt, right ? 1 : 0);
    }

    // The answer window over the answer row: its toggle mirrors the trainer's main-part button both
    // ways, the pad keeps the typed text, Enter confirms, and the field is empty at the next display.
    void answerWindow() {
        ScriptedHost h;
        // The dialogs are really shown here, so their position, activation and focus can be
        // checked.
        h.showDialogs = true;
        Trainer* t = startTrainer(true);
        t->show();
        QVERIFY(QTest::qWaitForWindowExposed(t));
        QToolButton* main = t->ui().Buttons[TrainerControls::TbIndMainOnly];
        main->click(); // main part only on
        QPoint expected, placed;
        bool padRan = false, padOverAnswer = false;
        QWidget* padOwner = nullptr;
        h.dialogScripts.push_back([&](QDialog& d) {
            auto* w = qobject_cast<InputFenster*>(&d);
            // The expected place is the grid's left edge at the top of the answer row, in screen
            // coordinates.
            const QRect cell = t->ui().VokabelnGrid->cellRect(3, 0);
            expected = t->ui().VokabelnGrid->mapToGlobal(QPoint(0, cell.top()));
            placed = w->pos();
            // The checks run in a void lambda because QVERIFY and QCOMPARE return from the
            // function they are in, which the int-returning script could not do. The script still
            // reaches its return.
            [&] {
                QVERIFY(w->Toolbar1->isChecked());
                w->Toolbar1->click(); // main part off, here and in the trainer
                QVERIFY(!main->isChecked());
                QVERIFY(!t->options().mainOnly);
                QTest::keyClicks(w->Text1, QStringLiteral("  das Haus "));
                // This script is queued from inside the running script and drives the pad that
                // Command1 opens.
                h.dialogScripts.push_back([&](QDialog& pad) {
                    padRan = qobject_cast<FontHelp*>(&pad) != nullptr;
                    // Owned by the answer window, the pad opens over it.
                    padOwner = pad.parentWidget();
                    padOverAnswer = pad.frameGeometry().contains(w->frameGeometry().center());
                    return int(QDialog::Rejected);
                });
                w->Command1->click();
                QCOMPARE(w->Text1->text(), QStringLiteral("  das Haus "));
                // After the pad closes, the typed text is kept and the focus is back in the field.
                QCOMPARE(w->focusWidget(), static_cast<QWidget*>(w->Text1));
                // Enter held down from before: the repeats confirm nothing.
                QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
                QApplication::sendEvent(w->Text1, &repeat);
                QVERIFY(w->isVisible());
                // A real Return press confirms the answer and closes the window.
                QTest::keyClick(w->Text1, Qt::Key_Return);
            }();
            return w->result();
        });
        t->ui().Command3->click();
        LXB_VERIFY_HOST(h);
        QVERIFY(padRan);
        QCOMPARE(padOwner, static_cast<QWidget*>(Forms::inputFenster()));
        QVERIFY(padOverAnswer);
        QCOMPARE(placed, expected);
        InputFenster* w = Forms::inputFenster();
        // The value handed to the trainer is trimmed: "  das Haus " becomes "das Haus".
        QCOMPARE(w->Wert, QStringLiteral("das Haus"));
        QCOMPARE(t->eingabeWert(), QStringLiteral("das Haus"));
        QVERIFY(t->ui().Richtig->isVisibleTo(t));
        // Next display: empty field, toggle as the trainer's button stands.
        main->click();
        QVERIFY(main->isChecked() && t->options().mainOnly);
        h.dialogScripts.push_back([&](QDialog& d) {
            auto* w2 = qobject_cast<InputFenster*>(&d);
            placed = w2->pos(); // the frame at the answer row again
            [&] {
                QVERIFY(w2->Text1->text().isEmpty());
                QVERIFY(w2->Toolbar1->isChecked());
            }();
            w2->OK->click();
            return w2->result();
        });
        t->ui().Command3->click();
        LXB_VERIFY_HOST(h);
        QCOMPARE(placed, expected);
    }

    // The windows' and the checking's texts in both interface languages.
    void texts_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("expected");
        // The expected texts follow the order of got: widget texts first, then the two question
        // messages, the wrong-answer label and the search message.
        QTest::newRow("En") << "En"
                            << QStringList{
                                   "Please enter expression",
                                   "Please enter expression",
                                   "Help: F1",
                                   "Special Characters",
                                   "Compare with main part only on/off",
                                   "Is this the word you expected?",
                                   "No",
                                   "Is this really an error?",
                                   "Expression entered:",
                                   "Expression stored:",
                                   "Possible Meanings",
                                   "Possibly confused with:",
                                   "Characters to be treated equal",
                                   "The expression typed in, was recognized as Synonym for the required "
                                   "expression.\rShall the input be regarded as correct?",
                                   "The expression typed in, was recognized as the following Reference "
                                   "to the required expression: '" +
                                       kSimilar + ".\r'Shall the input be regarded as correct?",
                                   "Not: zuhause",
                                   "No entry found for expression."};
        QTest::newRow("De") << "De"
                            << QStringList{
                                   "Bitte Ausdruck eingeben",
                                   "Bitte Ausdruck eingeben:",
                                   "Hilfe: F1",
                                   "Sonderzeichen...",
                                   "Vergleich nur mit Hauptausdruck ein/aus",
                                   "Ist das das Wort, das erwartet wurde?",
                                   "Nein",
                                   "Ist das wirklich ein Fehler?",
                                   "Eingegebener Ausdruck:",
                                   "Gespeicherter Ausdruck:",
                                   "Mögliche Bedeutung",
                                   "Möglicherweise verwechselt mit:",
                                   "Gleich zu behandelnde Buchstaben",
                                   "Der eingegebene Ausdruck wurde in der Datenbank als Synonym für den "
                                   "angeforderten Ausdruck eingetragen.\rSoll die Eingabe als korrekt "
                                   "gewertet werden?",
                                   "Der eingegebene Ausdruck wurde in der Datenbank als folgende Referenz "
                                   "bzgl. des angeforderten Ausdrucks eingetragen: '" +
                                       QStringLiteral("Ähnliche Bedeutung für Ausdruck auf English") +
                                       ".\r'Soll die Eingabe als korrekt gewertet werden?",
                                   "Nicht: zuhause",
                                   "Zu dem eingegebenen Ausdruck konnte kein Eintrag gefunden werden."};
    }
    void texts() {
        QFETCH(QString, language);
        QFETCH(QStringList, expected);
        SetUILanguage(language);
        Forms::unload<frmOptions>(); // loaded by the list before the language changed
        Database& db = *Forms::form1()->clsdb.dbKopieren;
        // The relation type as this language names it.
        db.exec(QStringLiteral("UPDATE Referenzen SET Typ = ? WHERE Typ = ?"),
                {RefTypAehnlicheBedeutung + QStringLiteral("English"), kSimilar});
        ScriptedHost h;
        InputFenster* in = Forms::inputFenster();
        ConfirmDlg* dlg = Forms::confirmDlg();
        ConfirmForm* form = Forms::confirmForm();
        Bedeutung* b = Forms::bedeutung();
        // The window texts are read before any training step runs.
        QStringList got{in->windowTitle(),
                        in->Label1->text(),
                        in->Label3->text(),
                        in->Command1->text(),
                        in->Toolbar1->toolTip(),
                        dlg->Label1->text(),
                        dlg->NeinButton->text(),
                        form->Label1->text(),
                        form->Label2->text(),
                        form->Label3->text(),
                        b->windowTitle(),
                        b->Label1->text(),
                        Forms::frmOptions()->exceptionPairs->fraSample3->title()};
        Trainer* t = startTrainer(true);
        // "heim" raises the synonym question and "zuhause" the relation question. Both are
        // answered No, so "zuhause" ends wrong and fills NichtWort.
        for (const char* typed : {"heim", "zuhause"}) {
            h.dialogScripts.push_back(typeAnswer(QString::fromUtf8(typed)));
            h.messageAnswers.push_back(MsgAnswer::No);
            // restart makes the same first entry be asked again on the next click.
            t->restart();
            t->ui().Command3->click();
        }
        got << h.messageTexts() << t->ui().NichtWort->text();
        h.dialogScripts.push_back(typeAnswer(QStringLiteral("xyz")));
        t->restart();
        t->ui().Command3->click();
        // The Ok is for the "no entry found" message that searching for "xyz" shows.
        h.messageAnswers.push_back(MsgAnswer::Ok);
        t->ui().Suche->click();
        // Only the last message is taken, the one of the search.
        got << h.messageTexts().last();
        LXB_VERIFY_HOST(h);
        QCOMPARE(got, expected);
    }

    // F1 in the answer window and the error confirmation opens the trainer's page.
    void helpKey_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("answer window") << "InputFenster";
        QTest::newRow("error confirmation") << "ConfirmForm";
    }
    void helpKey() {
        QFETCH(QString, window);
        ScriptedHost h;
        // A help file is set so that F1 can open the viewer.
        Forms::form1()->HelpFile = Help::helpFileFor(AppPaths::programFolder(), true);
        QDialog* d = window == QLatin1String("InputFenster") ? static_cast<QDialog*>(Forms::inputFenster())
                                                             : Forms::confirmForm();
        d->show();
        // The window must be active for F1 to reach it.
        QVERIFY(QTest::qWaitForWindowActive(d));
        QTest::keyClick(d, Qt::Key_F1);
        // loaded returns the viewer only if F1 opened it.
        HelpViewer* v = Forms::loaded<HelpViewer>();
        QVERIFY(v);
        QCOMPARE(v->currentPage(), QStringLiteral("trainer.html"));
        LXB_VERIFY_HOST(h);
    }

    // Chained pairs a->b, b->c: the typed "a" and the stored "a" both become "b" (each mapped once).
    void chainedPairsMapOnce() {
        // Pair "ab" maps a to b, and pair "bc" maps b to c. Traced: typed "a" becomes "b" and not
        // "c", and the stored "a" also becomes "b", so the two match.
        SaveSetting(AppName, QStringLiteral("Exceptions"), QStringLiteral("Exc_1"), QStringLiteral("ab"));
        SaveSetting(AppName, QStringLiteral("Exceptions"), QStringLiteral("Exc_2"), QStringLiteral("bc"));
        Forms::form1()->GetExceptions();
        Database& db = *Forms::form1()->clsdb.dbKopieren;
        // The stored expression becomes just "a", with an empty prefix.
        db.exec(QStringLiteral("UPDATE Vokabular SET Lang2_Prefix = ?, Lang2_Main = ? WHERE ID = ?"),
                {QString(""), QStringLiteral("a"), ids[0]});
        db.exec(QStringLiteral("UPDATE Synonyme SET Main = ? WHERE VID = ? AND Sprache = 2"),
                {QStringLiteral("ab"), ids[0]});
        // The grid is filled again so that it shows the changed record.
        fillList();
        ScriptedHost h;
        Trainer* t = startTrainer(true);
        h.dialogScripts.push_back(typeAnswer(QStringLiteral("a")));
        t->ui().Command3->click();
        // A score of 2 means the plain "a" was judged right.
        QCOMPARE(scoreInFile(ids[0]), 2);
        // The synonym "ab" reads "bc"; typed "ab" becomes "bc" too: asked, answered yes.
        t->restart();
        h.messageAnswers.push_back(MsgAnswer::Yes);
        h.dialogScripts.push_back(typeAnswer(QStringLiteral("ab")));
        t->ui().Command3->click();
        LXB_VERIFY_HOST(h);
        QCOMPARE(h.messages.size(), 1);
        // The second right verdict lowers the score once more, from 2 to 1.
        QCOMPARE(scoreInFile(ids[0]), 1);
        DeleteSetting(AppName, QStringLiteral("Exceptions"));
    }

    // A pair that maps a letter to a blank: every compared text is mapped, then trimmed, so that
    // the stored expression, a synonym or a relation partner typed exactly is recognised.
    void letterToBlank_data() {
        QTest::addColumn<bool>("mainOnly");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("questions"); // the synonym or relation question, answered Yes
        QTest::newRow("expression") << false << "das Haus" << 0;
        QTest::newRow("main part") << true << "Haus" << 0;
        QTest::newRow("synonym") << false << "Heims" << 1;
        QTest::newRow("synonym, main part") << true << "Heims" << 1;
        QTest::newRow("relation partner") << false << "Zuhaus" << 1;
        QTest::newRow("partner's synonym, main part") << true << "Daheims" << 1;
    }
    void letterToBlank() {
        QFETCH(bool, mainOnly);
        QFETCH(QString, typed);
        QFETCH(int, questions);
        // Pair "s " maps the letter s to a blank.
        SaveSetting(AppName, QStringLiteral("Exceptions"), QStringLiteral("Exc_1"), QStringLiteral("s "));
        Forms::form1()->GetExceptions();
        Database& db = *Forms::form1()->clsdb.dbKopieren;
        // The synonyms become "Heims" and "Daheims". Traced: typed "Heims" maps to "Heim " and is
        // trimmed to "Heim", and the stored synonym gives the same.
        db.exec(QStringLiteral("UPDATE Synonyme SET Main = Main || 's' WHERE Main IN ('Heim', 'Daheim')"));
        // The second entry's main becomes "Zuhaus", which maps and trims to "Zuhau" whether typed
        // or stored.
        db.exec(QStringLiteral("UPDATE Vokabular SET Lang2_Main = 'Zuhaus' WHERE ID = ?"), {ids[1]});
        ScriptedHost h;
        Trainer* t = startTrainer(true);
        if (mainOnly)
            t->ui().Buttons[TrainerControls::TbIndMainOnly]->click();
        h.dialogScripts.push_back(typeAnswer(typed));
        for (int i = 0; i < questions; ++i)
            h.messageAnswers.push_back(MsgAnswer::Yes);
        t->ui().Command3->click();
        LXB_VERIFY_HOST(h);
        QCOMPARE(h.messages.size(), questions);
        QVERIFY(t->ui().Richtig->isVisibleTo(t));
        // Every row ends with the first entry judged right and scored 2.
        QCOMPARE(scoreInFile(ids[0]), 2);
    }

    // A file that takes no scores: the first failure of a run is reported, later ones only in the
    // status bar; an entry whose score was not saved is neither counted nor learned, so the loop
    // asks it again. A restart begins a new run.
    void unsavedScores_data() {
        QTest::addColumn<bool>("write");
        QTest::newRow("self-test") << false;
        QTest::newRow("write mode") << true;
    }
    void unsavedScores() {
        QFETCH(bool, write);
        resetWindows();
        // Write permission is removed before the file is opened again, so no score can be saved.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
        QVERIFY(openFilledList(path, true));
        ScriptedHost h;
        Trainer* t = startTrainer(write);
        TrainingOptions opts = t->options();
        opts.schleife = true;
        t->applyOptions(opts);
        // Every answer is right.
        const QStringList answers{"das Haus", "Zuhause", "Hund", "Katze"};
        // Write mode needs one click with the answer window. Self-test needs two clicks: the first
        // shows the entry and the second asks the yes/no question, which is answered "Ja".
        auto answerRight = [&](int entry) {
            if (write) {
                h.dialogScripts.push_back(typeAnswer(answers[entry]));
                t->ui().Command3->click();
            } else {
                t->ui().Command3->click();
                h.dialogScripts.push_back([](QDialog& d) {
                    d.findChild<QPushButton*>(QStringLiteral("JaButton"))->click();
                    return d.result();
                });
                t->ui().Command3->click();
            }
        };
        // One Ok only, because only the run's first failure shows a message.
        h.messageAnswers.push_back(MsgAnswer::Ok);
        for (int i = 0; i < 4; ++i)
            answerRight(i);
        // Four entries gave four failures, yet there was one message.
        QCOMPARE(h.messageTexts(), QStringList{QStringLiteral("The following error occured: \r") +
                                               EngineError::readOnly().description});
        QVERIFY(t->ui().ScoresNotSaved->isVisibleTo(t));
        QCOMPARE(t->ui().ScoresNotSaved->text(), QStringLiteral("Scores not saved"));
        QCOMPARE(t->ui().ScoresNotSaved->toolTip(), EngineError::readOnly().description);
        // No entry counts as learned, so the loop keeps all four positions.
        QCOMPARE(t->sequence().AnzahlGelernt, 0);
        QCOMPARE(t->sequence().Schleife, (QVector<int>{1, 2, 3, 4}));
        // The loop goes on with the first entry.
        answerRight(0);
        QCOMPARE(t->ui().VokabelnGrid->TextMatrix(1, 0), QStringLiteral("casa"));
        QCOMPARE(h.messages.size(), 1);
        // The file keeps its fixture scores: 3 for the first entry and 6 for the others.
        for (qint64 id : ids)
            QCOMPARE(scoreInFile(id), id == ids[0] ? 3 : 6);
        // After restart a new run begins, so the status label is hidden and the next failure is
        // reported again.
        t->restart();
        QVERIFY(!t->ui().ScoresNotSaved->isVisibleTo(t));
        h.messageAnswers.push_back(MsgAnswer::Ok);
        answerRight(0);
        QCOMPARE(h.messages.size(), 2);
        LXB_VERIFY_HOST(h);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    }

    // Self-test without write mode: the question after the answer, reset before each display.
    void selfTest_data() {
        QTest::addColumn<QString>("button"); // Ja, Nein, or "" for closing
        QTest::addColumn<int>("score");
        QTest::newRow("yes") << "JaButton" << 2;
        QTest::newRow("no") << "NeinButton" << 4;
        // Closing without a button gives the same score as "No".
        QTest::newRow("closed") << "" << 4;
    }
    void selfTest() {
        QFETCH(QString, button);
        QFETCH(int, score);
        ScriptedHost h;
        Trainer* t = startTrainer(false);
        // An earlier "Yes" never decides a later question.
        Forms::confirmDlg()->Reply = QStringLiteral("Yes");
        QWidget* owner = nullptr;
        h.dialogScripts.push_back([&](QDialog& d) {
            owner = d.parentWidget();
            if (!button.isEmpty())
                d.findChild<QPushButton*>(button)->click();
            return d.result();
        });
        // The first click only shows the entry, and no dialog opens yet.
        t->ui().Command3->click();
        // The question comes with the second click.
        QCOMPARE(h.dialogsShown.size(), 0);
        t->ui().Command3->click();
        LXB_VERIFY_HOST(h);
        QCOMPARE(h.dialogsShown, QStringList{"ConfirmDlg"});
        // The question is owned by the trainer.
        QCOMPARE(owner, static_cast<QWidget*>(t));
        Liste* l = Forms::liste();
        QCOMPARE(l->MSFlexGrid1->TextMatrix(1, l->txtScore), QString::number(score));
        QCOMPARE(scoreInFile(ids[0]), score);
        QVERIFY(!t->ui().Richtig->isVisibleTo(t));
    }

    // The yes/no question of self-test and the error confirmation of write mode open over the
    // trainer, wherever the trainer stands, not in the middle of the screen.
    void questionOverTheTrainer_data() {
        QTest::addColumn<bool>("write"); // a wrong typed answer with error confirmation on
        QTest::addColumn<QString>("button");
        QTest::newRow("yes/no question") << false << "JaButton";
        QTest::newRow("error confirmation") << true << "Ja";
    }
    void questionOverTheTrainer() {
        QFETCH(bool, write);
        QFETCH(QString, button);
        ScriptedHost h;
        h.showDialogs = true;
        Trainer* t = startTrainer(write, write);
        t->show();
        QVERIFY(QTest::qWaitForWindowExposed(t));
        const QRect screen = t->screen()->availableGeometry();
        // The trainer is moved to the corner of the screen, away from its centre.
        t->move(screen.topLeft());
        QTRY_COMPARE(t->frameGeometry().topLeft(), screen.topLeft());
        // At least 100 pixels between the trainer's centre and the screen's centre tell a question
        // over the trainer from one in the middle of the screen.
        QVERIFY((t->frameGeometry().center() - screen.center()).manhattanLength() > 100);
        QRect question, again;
        // One entry: in write mode one step asks for the answer and judges it, else two steps.
        auto askOnce = [&](QRect& at) {
            if (write)
                h.dialogScripts.push_back(typeAnswer(QStringLiteral("xyz")));
            h.dialogScripts.push_back([&](QDialog& d) {
                // The frame is recorded while the dialog is shown, before the button closes it.
                at = d.frameGeometry();
                d.findChild<QPushButton*>(button)->click();
                return d.result();
            });
            t->ui().Command3->click();
            if (!write)
                t->ui().Command3->click();
        };
        askOnce(question);
        LXB_VERIFY_HOST(h);
        // The next question opens at the very same place.
        askOnce(again);
        LXB_VERIFY_HOST(h);
        // Both questions must take the same frame.
        QCOMPARE(again, question);
        // The question's centre must lie within 50 pixels, counted as Manhattan distance, of the
        // trainer's centre.
        QVERIFY2((question.center() - t->frameGeometry().center()).manhattanLength() < 50,
                 qPrintable(QStringLiteral("question at %1,%2, trainer centre %3,%4")
                                .arg(question.center().x())
                                .arg(question.center().y())
                                .arg(t->frameGeometry().center().x())
                                .arg(t->frameGeometry().center().y())));
    }

    // The score goes to the row on screen: in shuffled order, for a row not yet stored (cell only),
    // for an entry deleted meanwhile (cell only), and not at all on a read-only file (one message).
    void scoreTarget_data() {
        QTest::addColumn<QString>("setup");
        QTest::newRow("shuffled") << "shuffled";
        QTest::newRow("not stored") << "star";
        QTest::newRow("record gone") << "gone";
        QTest::newRow("unreadable cell") << "cell";
        QTest::newRow("read-only") << "readonly";
    }
    void scoreTarget() {
        QFETCH(QString, setup);
        if (setup == QLatin1String("readonly")) {
            resetWindows();
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
            QVERIFY(openFilledList(path, true));
        }
        ScriptedHost h;
        Liste* l = Forms::liste();
        FlexGrid& g = *l->MSFlexGrid1;
        Trainer* t = Forms::trainer();
        TrainingOptions opts = t->options();
        opts.test = true;
        if (setup == QLatin1String("shuffled")) {
            opts.sequentiell = false;
            opts.shuffle = true;
            h.randomFn = [](quint32) { return 0u; }; // order 2, 3, 4, 1
        }
        t->applyOptions(opts);
        t->ui().Command3->click();
        // shownRow is the grid row of the entry on screen, which the score must go to.
        const int row = t->sequence().shownRow;
        QVERIFY(row >= 1);
        if (setup == QLatin1String("shuffled"))
            QVERIFY(row != t->sequence().Position);
        if (setup == QLatin1String("star")) {
            // Column 1 holds the record ID, as the deletion and shownId read it. A "*" there is no
            // stored ID.
            g.setTextMatrix(row, 1, QStringLiteral("*"));
            t->restart();
            t->ui().Command3->click();
        }
        if (setup == QLatin1String("gone"))
            Forms::form1()->clsdb.dbKopieren->exec(QStringLiteral("DELETE FROM Vokabular WHERE ID = ?"),
                                                   {g.TextMatrix(row, 1).toLongLong()});
        // A score cell that is not a number.
        if (setup == QLatin1String("cell"))
            g.setTextMatrix(row, l->txtScore, QStringLiteral("x"));
        // The cell's text before the verdict is the input of scoreAfterVerdict below.
        const QString before = g.TextMatrix(row, l->txtScore);
        h.dialogScripts.push_back([](QDialog& d) {
            d.findChild<QPushButton*>(QStringLiteral("NeinButton"))->click();
            return d.result();
        });
        // The scores of all records are taken before the verdict, to prove afterwards that no
        // other record changed.
        const QList<qint64> others = ids;
        QList<int> scoresBefore;
        for (qint64 id : others)
            scoresBefore << scoreInFile(id);
        if (setup == QLatin1String("readonly"))
            h.messageAnswers.push_back(MsgAnswer::Ok);
        t->ui().Command3->click();
        LXB_VERIFY_HOST(h);
        const QString after = g.TextMatrix(row, l->txtScore);
        const qint64 shownId = g.TextMatrix(row, 1).toLongLong();
        if (setup == QLatin1String("readonly")) {
            QCOMPARE(after, before);
            QCOMPARE(h.messages.size(), 1);
        } else {
            // The cell shows scoreAfterVerdict applied to its earlier text for a wrong answer, the
            // verdict the "NeinButton" gives.
            QCOMPARE(after, QString::number(scoreAfterVerdict(before, Verdict::Falsch)));
            QCOMPARE(h.messages.size(), 0);
        }
        // No other record changed; the shown one only when it is stored and writable.
        for (int i = 0; i < others.size(); ++i) {
            const bool changes =
                others[i] == shownId && setup != QLatin1String("readonly") && setup != QLatin1String("gone");
            // A record must hold the cell's new score if it changed, and its earlier score
            // otherwise.
            QCOMPARE(scoreInFile(others[i]), changes ? after.toInt() : scoresBefore[i]);
        }
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    }
};
LXB_REGISTER_TEST(TestAnswer);

#include "tst_answer.moc"
