/*
 * Exercises the trainer's options window through its real controls: how each caller opens it, the
 * rules that tie the test boxes to each other and to the order, how activation re-reads the
 * trainer, the ways of applying and closing, tab cycling, its texts in English and German, caption
 * cutting and F1 help. The helpers in the anonymous namespace turn the window's state into short
 * strings such as "shuffle/2 XOXOO", which the data rows compare against. A ScriptedHost in each
 * test supplies the answers to message boxes and scripts for modal dialogs, and LXB_VERIFY_HOST
 * checks it at the end. init and cleanup delete the application's settings and forget the last
 * active window, so every test starts from default trainer options and an empty "List" section.
 */
#include "../core/OptionNames.h"
#include "ScriptedHost.h"
#include "TestMain.h"

#include "core/Global.h"
#include "list/Liste.h"
#include "platform/AppPaths.h"
#include "platform/Settings.h"
#include "platform/grid/FlexGrid.h"
#include "platform/widgets/ActivationService.h"
#include "shell/Form1.h"
#include "shell/Forms.h"
#include "shell/Help.h"
#include "trainer/Trainer.h"
#include "trainer/frmOptions.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QtTest>

using namespace optionnames;

namespace {

// The five test boxes, top to bottom, one letter each: X ticked, x ticked but disabled, O cleared,
// o cleared and disabled.
QString testBoxes(const frmOptions* o) {
    // The letters follow the fixed order Selbsttest, Schleife, Schreiben, FehlerBestaetigen,
    // MainOnly. For example, "XOXOO" means test and write are ticked, loop is cleared but enabled,
    // and confirm and main part are cleared but enabled.
    QString s;
    // Enabled as the box itself is, whether or not its tab is the one shown.
    for (const QCheckBox* b : {o->Selbsttest, o->Schleife, o->Schreiben, o->FehlerBestaetigen, o->MainOnly}) {
        // Enabled-ness is measured up to the test tab's page, not absolutely. Pages that are not
        // the current tab are disabled, so isEnabled() alone would report every box as disabled
        // while another tab is shown.
        const bool enabled = b->isEnabledTo(o->picOptions[1]);
        s += b->isChecked() ? (enabled ? 'X' : 'x') : (enabled ? 'O' : 'o');
    }
    return s;
}

// The chosen order and language: "seq", "shuffle" or "random", then "/1" or "/2".
QString orderAndLanguage(const frmOptions* o) {
    // "none" and "/0" appear only if no radio button of the group is checked, which makes such a
    // state show up in a comparison.
    const QString order = o->Reihenfolge_sequentiell->isChecked() ? "seq"
                          : o->Reihenfolge_shuffle->isChecked()   ? "shuffle"
                          : o->Reihenfolge_random->isChecked()    ? "random"
                                                                  : "none";
    const QString lang = o->Sprache_spanisch->isChecked()  ? "/1"
                         : o->Sprache_deutsch->isChecked() ? "/2"
                                                           : "/0";
    return order + lang;
}

// Sets the trainer's options (as the options window applies them) from a list of the names that are on; order
// and language default to sequential and language 1 unless named.
void setTrainerOptions(const QStringList& on) {
    // The names are joined with spaces into the one string that optionsFrom parses, for example
    // {"shuffle", "lang2"} becomes "shuffle lang2".
    Forms::trainer()->applyOptions(optionsFrom(on.join(u' ')));
}

// The names of the trainer's options that are on; as the expectations show, order and language are
// always named too, so defaults read {"seq", "lang1"}.
QStringList trainerOptions() {
    return namesOn(Forms::trainer()->options(), true);
}

// Opens the window the way the list's Options entry does and waits until it is the active window,
// so that its activation has run.
frmOptions* openModeless() {
    // NoTab leaves the tab choice to the window; Modeless returns at once with the window open, so
    // it is fetched afterwards from Forms.
    frmOptions::showFrom(Forms::liste(), frmOptions::NoTab, frmOptions::Display::Modeless);
    frmOptions* o = Forms::loaded<frmOptions>();
    // A window that never becomes active yields null, and callers stop with QVERIFY. Waiting
    // matters because the window fills its tabs from the trainer on activation.
    if (o && !QTest::qWaitForWindowActive(o))
        return nullptr;
    return o;
}

// Clicks a control of the window by its name, as the user would.
void click(frmOptions* o, const QString& name) {
    // A missing name is recorded as a failure and returns from this helper only; the calling test
    // goes on but is marked failed.
    auto* w = o->findChild<QAbstractButton*>(name);
    QVERIFY2(w, qPrintable(name));
    // The tab holding the control is selected first, because only the current tab's page is
    // visible and enabled and a click elsewhere would not land. Only tabs 0 and 1 are told apart,
    // which covers every control these tests click.
    o->selectTab(o->picOptions[0]->isAncestorOf(w) ? 0 : 1);
    // x = 8 puts the click on the check or radio indicator rather than its text, vertically
    // centred on the control.
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2)); // on the indicator
}

// Shows, raises and waits for the widget to become active; a timeout fails the calling test.
void activate(QWidget* w) {
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
}

// The exact English texts the window shows for the two conflicts between Random and Loop; rules
// and activation tests compare messages against them.
const QString kLoopOff = "The option 'Loop'is being deactivated in order to set option 'Random'.";
const QString kLoopRefused = "This option can not be chosen, because the option 'Random' is set.";

} // namespace

class TestOptions : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // Closing the last window of a test must not end the application while further tests run.
        QGuiApplication::setQuitOnLastWindowClosed(false);
        InitGlobals();
    }
    void init() {
        // With the application's whole settings deleted, every test sees default trainer options
        // and counts the "List" section from zero.
        DeleteSetting(AppName, QString(), QString());
        // No window active in an earlier test is remembered as the last active one.
        ActivationService::instance().forgetLastActive();
        Form1* f = Forms::form1();
        // These names feed the language captions, for example "Spanish first" and "German first"
        // in the texts test.
        f->lang1 = QStringLiteral("Spanish");
        f->lang2 = QStringLiteral("German");
    }
    void cleanup() {
        // Tests that switch the interface to German (texts) are put back to English here, so later
        // tests compare English texts.
        Forms::reset();
        if (!IsEnglishUI())
            SetUILanguage(QStringLiteral("En"));
        ActivationService::instance().forgetLastActive();
        DeleteSetting(AppName, QString(), QString());
    }

    // Each place opens the window on its tab, modal and owned by its opener or modeless; the
    // activation fills tabs 1 and 2 from the trainer.
    void opensFromEachPlace_data() {
        // place picks the opener; tab is the expected current tab; modal whether the window runs
        // as a modal dialog; owner the object name of its parent widget, checked only for modal
        // rows.
        QTest::addColumn<QString>("place");
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("modal");
        QTest::addColumn<QString>("owner");
        QTest::newRow("main window Options") << "main" << 0 << true << "Form1";
        QTest::newRow("trainer Order") << "trainer order" << 0 << true << "Trainer";
        QTest::newRow("trainer Test Options") << "trainer test" << 1 << true << "Trainer";
        // Columns > Options opens on tab 3 and modeless, so no owner is compared.
        QTest::newRow("list Columns > Options") << "list columns" << 3 << false << "";
        QTest::newRow("list Options") << "list options" << 0 << false << "";
    }
    void opensFromEachPlace() {
        QFETCH(QString, place);
        QFETCH(int, tab);
        QFETCH(bool, modal);
        QFETCH(QString, owner);
        ScriptedHost h;
        // The modal rows need the dialog to appear, so that the script below runs on it and its
        // name lands in dialogsShown.
        h.showDialogs = true;
        // These options give "shuffle/2 XOXOO": test and write ticked, loop cleared but enabled,
        // and confirm and main part enabled because write is on.
        setTrainerOptions({"shuffle", "lang2", "test", "write"});
        Form1* f = Forms::form1();
        Trainer* t = Forms::trainer();
        Liste* l = Forms::liste();

        bool wasModal = false;
        int shownTab = -1;
        QString shownOwner, shown;
        // The window's state is recorded while it is up. For the modal rows this has to happen
        // inside the dialog script, since Cancel unloads the window before the opening call
        // returns.
        auto look = [&](frmOptions& o) {
            wasModal = QApplication::activeModalWidget() == &o;
            shownTab = o.tbsOptions->currentIndex();
            shownOwner = o.parentWidget() ? o.parentWidget()->objectName() : QString();
            shown = orderAndLanguage(&o) + " " + testBoxes(&o);
            // The page of the shown tab must be both visible and enabled; the other pages are
            // neither.
            QVERIFY(o.picOptions[shownTab]->isVisibleTo(&o) && o.picOptions[shownTab]->isEnabled());
        };
        if (modal)
            h.dialogScripts = {[&](QDialog& d) {
                look(static_cast<frmOptions&>(d));
                static_cast<frmOptions&>(d).cmdCancel->click();
                return d.result();
            }};
        if (place == "main")
            f->Optionen->trigger();
        else if (place == "trainer order")
            frmOptions::showFrom(t, 0, frmOptions::Display::Modal);
        else if (place == "trainer test")
            frmOptions::showFrom(t, 1, frmOptions::Display::Modal);
        else if (place == "list columns")
            l->mnAnsichtOptionen->trigger();
        else
            l->mnOptionen->trigger();
        // A modeless window is still open after the call; waiting for it to become active lets its
        // fill from the trainer run before it is inspected.
        if (!modal) {
            frmOptions* o = Forms::loaded<frmOptions>();
            QVERIFY(o && o->isVisible());
            QVERIFY(QTest::qWaitForWindowActive(o));
            QVERIFY(!o->isModal());
            look(*o);
        }
        LXB_VERIFY_HOST(h);
        // Only modal openings pass through the host as dialogs; modeless ones leave the list
        // empty.
        QCOMPARE(h.dialogsShown, modal ? QStringList{"frmOptions"} : QStringList{});
        QCOMPARE(wasModal, modal);
        QCOMPARE(shownTab, tab);
        if (modal) {
            QCOMPARE(shownOwner, owner);
            QVERIFY(!Forms::loaded<frmOptions>()); // Cancel unloads it
        }
        // Whatever the place or tab, the window shows the trainer's options as set above.
        QCOMPARE(shown, QStringLiteral("shuffle/2 XOXOO"));
    }

    // The rules between the options, driven by clicks on the real controls.
    void rules_data() {
        // clicks lists object names of buttons clicked in order; boxes is the expected testBoxes
        // string; messages the texts of the expected message boxes in order.
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("boxes");
        QTest::addColumn<QStringList>("messages");
        const QString seq = "Reihenfolge_sequentiell", shuffle = "Reihenfolge_shuffle",
                      random = "Reihenfolge_random", test = "Selbsttest", loop = "Schleife",
                      write = "Schreiben", confirm = "FehlerBestaetigen", main = "MainOnly";
        // With settings deleted, test is off, so loop, write, confirm and main part are all
        // cleared and disabled.
        QTest::newRow("fresh: test off, the four disabled") << QStringList{} << "Ooooo" << QStringList{};
        QTest::newRow("test on enables loop and write") << QStringList{test} << "XOOoo" << QStringList{};
        QTest::newRow("write on enables confirm and main part")
            << QStringList{test, write} << "XOXOO" << QStringList{};
        // Unticking write disables confirm and main part but leaves the ticks the user gave them,
        // hence lower-case "x".
        QTest::newRow("write off disables confirm and main part, keeps their ticks")
            << QStringList{test, write, confirm, main, write} << "XOOxx" << QStringList{};
        // The second click on test clears the four ticks, not just disables them.
        QTest::newRow("test off clears and disables the four")
            << QStringList{test, loop, write, confirm, main, test} << "Ooooo" << QStringList{};
        // Trace: test on, write on, confirm on, test off (clears all four), test on; write is now
        // cleared, so confirm stays disabled and only loop and write are enabled.
        QTest::newRow("test on again: write cleared keeps confirm disabled")
            << QStringList{test, write, confirm, test, test} << "XOOoo" << QStringList{};
        // Loop was ticked, so choosing Random clears and disables it with kLoopOff; write stays
        // ticked and keeps confirm and main part enabled.
        QTest::newRow("random with loop ticked clears and disables loop")
            << QStringList{test, loop, write, random} << "XoXOO" << QStringList{kLoopOff};
        // Loop comes back enabled under Sequential but stays cleared; the message counted is the
        // one from choosing Random.
        QTest::newRow("sequential after random enables loop again")
            << QStringList{test, loop, random, seq} << "XOOoo" << QStringList{kLoopOff};
        QTest::newRow("shuffle after random enables loop again")
            << QStringList{test, random, shuffle} << "XOOoo" << QStringList{};
        // Leaving Random re-enables loop only when test is on.
        QTest::newRow("shuffle after random without test keeps loop disabled")
            << QStringList{random, shuffle} << "Ooooo" << QStringList{};
        QTest::newRow("test on under random keeps loop disabled")
            << QStringList{random, test} << "XoOoo" << QStringList{};
        // The click on the disabled loop is ignored and brings no kLoopRefused message.
        QTest::newRow("a disabled loop takes no click under random")
            << QStringList{random, test, loop} << "XoOoo" << QStringList{};
    }
    void rules() {
        QFETCH(QStringList, clicks);
        QFETCH(QString, boxes);
        QFETCH(QStringList, messages);
        ScriptedHost h;
        // One scripted Ok answer is given for each expected message.
        h.messageAnswers.assign(messages.size(), MsgAnswer::Ok);
        frmOptions* o = openModeless();
        QVERIFY(o);
        for (const QString& c : clicks)
            click(o, c);
        QCOMPARE(testBoxes(o), boxes);
        QCOMPARE(h.messageTexts(), messages);
        for (const ScriptedHost::Message& m : h.messages)
            QCOMPARE(m.style, m.text == kLoopOff ? MsgStyle::Information : MsgStyle::Exclamation);
        LXB_VERIFY_HOST(h);
    }

    // Each activation sets tabs 1 and 2 from the trainer's options; the rules bring options that
    // do not go together into line.
    void activationReadsTheTrainer_data() {
        QTest::addColumn<QStringList>("trainer");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("messages");
        // Default trainer options read as sequential, language 1, all test boxes off.
        QTest::newRow("defaults") << QStringList{} << "seq/1 Ooooo" << QStringList{};
        QTest::newRow("shuffle, language 2, loop and write")
            << QStringList{"shuffle", "lang2", "test", "loop", "write", "confirm"} << "shuffle/2 XXXXO"
            << QStringList{};
        // Confirm and main part on with write off show as ticked but disabled.
        QTest::newRow("confirm and main part kept with write off")
            << QStringList{"test", "confirm", "main"} << "seq/1 XOOxx" << QStringList{};
        QTest::newRow("random with test")
            << QStringList{"random", "test"} << "random/1 XoOoo" << QStringList{};
        // The trainer holds Random and Loop together; activation refuses Loop with kLoopRefused
        // and shows it cleared and disabled.
        QTest::newRow("random and loop together: loop refused")
            << QStringList{"random", "test", "loop"} << "random/1 XoOoo" << QStringList{kLoopRefused};
    }
    void activationReadsTheTrainer() {
        QFETCH(QStringList, trainer);
        QFETCH(QString, shown);
        QFETCH(QStringList, messages);
        ScriptedHost h;
        h.messageAnswers.assign(messages.size(), MsgAnswer::Ok);
        setTrainerOptions(trainer);
        frmOptions* o = openModeless();
        QVERIFY(o);
        QCOMPARE(orderAndLanguage(o) + " " + testBoxes(o), shown);
        QCOMPARE(h.messageTexts(), messages);
        LXB_VERIFY_HOST(h);
        // Apply writes what the window shows: loop off after it was refused.
        if (!messages.isEmpty()) {
            // Apply copies the shown state, so the refused loop also goes off in the trainer.
            o->cmdApply->click();
            QVERIFY(!Forms::trainer()->options().schleife);
        }
    }

    // Only a change of our own windows re-reads the trainer: coming back from a window that is
    // not ours (as a message box) keeps what was typed; coming back from the list loses the
    // unapplied changes of tabs 1 and 2 but keeps those of the column boxes.
    void activationOnlyBetweenOurWindows() {
        ScriptedHost h;
        frmOptions* o = openModeless();
        QVERIFY(o);
        // Unapplied changes on tab 0 and tab 1 that read "shuffle/1 XXOoo" below.
        click(o, "Reihenfolge_shuffle");
        click(o, "Selbsttest");
        click(o, "Schleife");
        o->selectTab(3);
        // The column box on tab 3 is flipped from whatever it shows, so that keeping the change
        // can be checked whatever its start.
        o->chkScore->setChecked(!o->chkScore->isChecked());
        const bool score = o->chkScore->isChecked();

        // A bare QWidget that is not one of the application's forms, standing for another window.
        QWidget foreign; // not one of our windows
        activate(&foreign);
        activate(o);
        // Switching to the foreign window and back left the unapplied changes in place.
        QCOMPARE(orderAndLanguage(o) + " " + testBoxes(o), QStringLiteral("shuffle/1 XXOoo"));

        // The trainer's toolbar chooses Random meanwhile; the loop still ticked here is cleared
        // with the message, and the test box follows the trainer.
        setTrainerOptions({"random", "test"});
        h.messageAnswers = {MsgAnswer::Ok};
        // Going through the list, one of our windows, makes the options window re-read the
        // trainer. Its loop is still ticked from the click above, so Random clears it with
        // kLoopOff rather than kLoopRefused.
        activate(Forms::liste());
        activate(o);
        QCOMPARE(h.messageTexts(), QStringList{kLoopOff});
        QCOMPARE(orderAndLanguage(o) + " " + testBoxes(o), QStringLiteral("random/1 XoOoo"));
        // The column box on tab 3 keeps its unapplied change through the re-read.
        QCOMPARE(o->chkScore->isChecked(), score);
        LXB_VERIFY_HOST(h);
    }

    // Apply copies the controls into the trainer, the list's columns and the section "List", and
    // restarts the sequence; OK applies and closes; Cancel, Esc and the close box close without
    // applying; Enter applies and keeps the window open.
    void applyAndClose_data() {
        // way picks how the window is left or applied; applied whether the trainer, columns and
        // settings changed; open whether the window is still loaded.
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("applied");
        QTest::addColumn<bool>("open");
        QTest::newRow("Apply") << "apply" << true << true;
        QTest::newRow("Enter") << "enter" << true << true;
        QTest::newRow("OK") << "ok" << true << false;
        QTest::newRow("Cancel") << "cancel" << false << false;
        QTest::newRow("Esc") << "esc" << false << false;
        QTest::newRow("close box") << "close" << false << false;
    }
    void applyAndClose() {
        QFETCH(QString, way);
        QFETCH(bool, applied);
        QFETCH(bool, open);
        ScriptedHost h;
        Liste* l = Forms::liste();
        // Six grid rows give the trainer something to sequence; the sequence is then placed at 3
        // in the answer phase so that a restart by Apply is visible.
        l->MSFlexGrid1->setRows(6);
        Trainer* t = Forms::trainer();
        t->restart();
        t->placeAt(3, StepPhase::Answer);
        frmOptions* o = openModeless();
        QVERIFY(o);
        // Write is clicked twice: on, so confirm can be ticked, then off, leaving confirm ticked
        // but disabled.
        for (const char* c : {"Reihenfolge_shuffle", "Sprache_deutsch", "Selbsttest", "Schreiben",
                              "FehlerBestaetigen", "Schreiben"})
            click(o, c);
        o->selectTab(3);
        // Score on and area off; after Apply the area column gets width 0.
        o->chkScore->setChecked(true);
        o->chkBereich->setChecked(false);
        if (way == "apply")
            QTest::mouseClick(o->cmdApply, Qt::LeftButton);
        else if (way == "enter")
            QTest::keyClick(o->Selbsttest, Qt::Key_Return);
        else if (way == "ok")
            QTest::mouseClick(o->cmdOK, Qt::LeftButton);
        else if (way == "cancel")
            QTest::mouseClick(o->cmdCancel, Qt::LeftButton);
        else if (way == "esc")
            QTest::keyClick(o->Selbsttest, Qt::Key_Escape);
        else
            o->close();
        QCOMPARE(Forms::loaded<frmOptions>() != nullptr, open);
        if (open)
            QVERIFY(o->isVisible());

        // A disabled box still counts: confirm errors stays on with write off.
        const QStringList expected =
            applied ? QStringList{"shuffle", "lang2", "test", "confirm"} : QStringList{"seq", "lang1"};
        QCOMPARE(trainerOptions(), expected);
        // Apply restarts the sequence at position 0 in the question phase; otherwise it stays at
        // 3, answer.
        QCOMPARE(t->sequence().Position, applied ? 0 : 3);
        QCOMPARE(t->sequence().Phase, applied ? StepPhase::Question : StepPhase::Answer);
        if (applied) {
            QVector<int> order;
            // With six grid rows the sequence holds entries 1 to 5; sorting checks that the
            // shuffled order is a permutation of them.
            for (int i = 1; i <= 5; ++i)
                order << t->returnSequenz(i);
            std::sort(order.begin(), order.end());
            QCOMPARE(order, (QVector<int>{1, 2, 3, 4, 5}));
        }
        // The area box was cleared, so its column is hidden (width 0) only when applied.
        QCOMPARE(l->MSFlexGrid1->ColWidth(ListCol::Bereich) == 0, applied);
        // Apply writes ten values into the section "List"; without it the section stays empty,
        // since init deleted all settings.
        QCOMPARE(GetAllSettings(AppName, QStringLiteral("List")).size(), applied ? 10 : 0);
        LXB_VERIFY_HOST(h);
    }

    // Apply without a change still writes the section "List" and restarts the sequence; Cancel
    // after Apply undoes nothing.
    void cancelAfterApplyKeepsWhatApplyDid() {
        ScriptedHost h;
        Forms::liste()->MSFlexGrid1->setRows(4);
        Trainer* t = Forms::trainer();
        t->placeAt(2);
        frmOptions* o = openModeless();
        QVERIFY(o);
        // Apply with nothing changed still writes the ten values and moves the sequence from 2
        // back to 0.
        o->cmdApply->click();
        QCOMPARE(GetAllSettings(AppName, QStringLiteral("List")).size(), 10);
        QCOMPARE(t->sequence().Position, 0);
        click(o, "Reihenfolge_random");
        o->cmdApply->click();
        // The sequence is moved again after the second Apply, so a restart by Cancel would show as
        // position 0.
        t->placeAt(2);
        o->cmdCancel->click();
        QVERIFY(!Forms::loaded<frmOptions>());
        // Cancel does not undo the applied Random.
        QCOMPARE(trainerOptions(), (QStringList{"random", "lang1"}));
        QCOMPARE(t->sequence().Position, 2);
        LXB_VERIFY_HOST(h);
    }

    // Ctrl+Tab selects the next tab from anywhere in the window and wraps from the last to the
    // first; Tab and Ctrl+Shift+Tab do not change the tab.
    void ctrlTabCyclesTheTabs() {
        ScriptedHost h;
        frmOptions* o = openModeless();
        QVERIFY(o);
        QCOMPARE(o->tbsOptions->currentIndex(), 0);
        // Starting on tab 0, five presses visit 1, 2, 3, 0, 1, so the step from tab 3 wraps to tab
        // 0.
        for (int expected : {1, 2, 3, 0, 1}) {
            // The key goes to whatever has focus, which must be inside the window, to show that
            // Ctrl+Tab works from any control.
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus && focus->window() == o);
            QTest::keyClick(focus, Qt::Key_Tab, Qt::ControlModifier);
            QCOMPARE(o->tbsOptions->currentIndex(), expected);
            for (int i = 0; i < 4; ++i) {
                // After each step only the current tab's page is enabled and visible.
                QCOMPARE(o->picOptions[i]->isEnabled(), i == expected);
                QCOMPARE(o->picOptions[i]->isVisibleTo(o), i == expected);
            }
        }
        o->Selbsttest->setFocus();
        // Neither Ctrl+Shift+Tab nor a plain Tab after it moves off tab 1.
        QTest::keyClick(o->Selbsttest, Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(o->tbsOptions->currentIndex(), 1);
        LXB_VERIFY_HOST(h);
    }

    // The texts of the window in both interface languages: captions, the explanations under the
    // mouse and the two messages of the rules; the German ones come from the catalogues.
    void texts_data() {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("german");
        // The tag doubles as the key that texts() reads; the expected strings are UTF-8 because
        // the German ones contain umlauts.
        auto row = [](const char* what, const char* en, const char* de) {
            QTest::newRow(what) << QString::fromLatin1(what) << QString::fromUtf8(en)
                                << QString::fromUtf8(de);
        };
        row("title", "Optionen", "Optionen");
        row("tab 0", "Trainer: Order", "Trainer: Reihenfolge");
        row("tab 1", "Test Options", "Testoptionen");
        row("tab 2", "Exceptions Characters", "Ausnahmen Zeichen");
        row("tab 3", "List: Columns", "Liste: Spalten");
        row("tip 0", "Settings for the Trainer", "Einstellungen für den Vokabeltrainer");
        row("tip 1", "Settings for the Vocab Test", "Einstellungen für den Vokabeltest");
        row("tip 2", "Settings for Characters to be treated as equal",
            "Einstellungen für gleichzubehandelnde Zeichen");
        row("tip 3", "Settings for the Vocab List", "Einstellungen für die Vokabelliste");
        row("cmdOK", "&OK", "&OK");
        row("cmdCancel", "Cancel", "&Abbrechen");
        row("cmdApply", "Apply", "Über&nehmen");
        row("Label3", "Help: F1", "Hilfe: F1");
        row("fraSample1", "Vocabulary", "Vokabeln");
        row("Reihenfolge_sequentiell", "Sequential", "Seqentiell");
        row("Reihenfolge_shuffle", "Shuffle", "Gemischt");
        row("Reihenfolge_random", "Random", "Random");
        row("Frame1", "Languages", "Sprachen");
        row("Sprache_spanisch", "Spanish first", "Spanish zuerst");
        row("Sprache_deutsch", "German first", "German zuerst");
        row("fraSample2", "Vocab Test", "Vokabeltest");
        row("Selbsttest", "Vocab Test", "Vokabeltest aktiviert");
        row("Schleife", "Loop", "Schleife");
        row("Schreiben", "Write", "Schreiben");
        row("FehlerBestaetigen", "Confirm Error", "Fehler bestätigen");
        row("MainOnly", "Compare with Main Part only", "Vergleich nur mit Hauptausdruck");
        row("fraSample3", "Characters to be treated equal", "Gleich zu behandelnde Buchstaben");
        row("Erklaerung_Zeichen",
            "The pairs of characters, that shall be treated as equal, can be edited here.",
            "Die Zeichenpaare, die von der Anwendung als gleichwertig behandelt werden sollen, können hier "
            "verwaltet werden. ");
        row("Add", "Add", "Hinzufügen");
        row("Remove", "Remove", "Entfernen");
        row("Label1", "AND", "UND");
        row("Frame2", "Following columns shall be displayed", "Folgende Spalten sollen angezeigt werden:");
        row("Label4", "Specify here, which columns shall be displayed or hidden in the Vocab List.",
            "Geben Sie hier an, welche Spalten in der Vokabelliste angezeigt werden sollen, und welche "
            "Spalten "
            "ausgeblendet werden sollen.");
        row("chkBereich", "Area", "Bereich");
        row("chkAenderungsdatum", "Changedate", "Änderungsdatum");
        row("chkScore", "Error Score", "Fehlerscore");
        // Both explanation labels are empty until the mouse moves over a control.
        row("Erklaerung_Reihenfolge", "", "");
        row("KommentarLabel", "", "");
        row("mouse Reihenfolge_sequentiell",
            "Option 'Sequential': The vocabulary will be displayed in the same order, as in the current "
            "Vocab "
            "List.",
            "Option 'Sequentiell': Die Vokabeln werden in der Reihenfolge angezeigt, die sie in der "
            "Vokabelliste "
            "haben.");
        row("mouse Reihenfolge_shuffle",
            "Option 'Shuffled': The vocabulary will be shuffled prior to each start of the sequence.",
            "Option 'Gemischt': Die Vokabeln werden vor jedem Durchgang gemischt.");
        row("mouse Reihenfolge_random",
            "Option 'Random': There will not be a sequence created, but the vocabulary will be selected "
            "randomly. This option can not be combined with option 'Loop'.",
            "Option 'Random': Es wird keine Sequenz erzeugt, sondern die Vokabeln werden zufällig "
            "ausgewählt. "
            "Diese Option geht nicht zusammen mit der Option 'Schleife'.");
        row("mouse Sprache_spanisch",
            "Option 'Spanish first': The expression in Spanish will be displayed first.",
            "Option 'Spanish zuerst': Der Ausdruck in Spanish wird als erstes angezeigt.");
        row("mouse Sprache_deutsch",
            "Option 'German first': The expression in German will be displayed first.",
            "Option 'German zuerst': Der Ausdruck in German wird als erstes angezeigt.");
        row("mouse Selbsttest",
            "Option 'Vocab Test': Switch vocab test on/off. The settings for the vocab test are determined "
            "with "
            "the subsequent options.",
            "Option 'Vokabeltest aktiviert': Ein-/Ausschalten des Vokabeltest. Die Einstellungen für den "
            "Vokabeltest werden mit den nachfolgenden Optionen bestimmt.");
        row("mouse Schleife",
            "Option 'Loop': Switch Loop option for the vocab test on/off. When the Loop option is set, all "
            "expressions of the sequence, that were not translated correctly by the user, will be repeated "
            "in "
            "the test, until they are translated correctly.",
            "Option 'Schleife': Ein-/Ausschalten der Schleifenoption für den Vokabeltest. Bei aktivierter "
            "Schleifenoption werden alle nicht korrekt erkannte Vokabeln einer Sequenz so lange im "
            "Vokabeltest "
            "wiederholt, bis sie korrekt erkannt worden sind.");
        row("mouse Schreiben",
            "Option 'Write': Switch Write option for the vocab test on/off. If Write is activated, on each "
            "vocabulary of a sequence a window comes up, where the translation of the expression shall be "
            "entered. The input will be compared with the respective expression stored in the data base.",
            "Option 'Schreiben': Ein-/Ausschalten der Schreiben-Einstellung für den Vokabeltest. Ist "
            "Schreiben "
            "aktiviert, erscheint für jede zu erkennende Vokabel einer Sequenz ein Fenster, in dem die "
            "Vokabel "
            "einzugeben ist. Die Eingabe wird mit dem in der Datenbank enthaltenen Ausdruck verglichen.");
        row("mouse FehlerBestaetigen",
            "Option 'Confirm Error': Switch error confirmation mode on/off for the vocab test in write-mode. "
            "When "
            "this option is set, the user can revise the decision of the program, if it judges an entry as "
            "false.",
            "Option 'Fehler bestätigen': Ein-/Ausschalten der Fehlerbestätigungsoption für den Vokabeltest "
            "im "
            "Schreiben-Modus. Bei aktivierter Fehlerbstätigungsoption kann der Benutzer die Entscheidung des "
            "Programms, eine Eingabe sei nicht zutreffend, revidieren.");
        row("mouse MainOnly",
            "Option 'Compare with main part only on/off': When this option is not set, the Trainer compares "
            "the "
            "expression entered by the user, with the entire expression stored in the data base(excluding "
            "the "
            "comment). When this option is set, only the main part of the stored expression is compared with "
            "the user input.",
            "Option 'Vergleich nur mit Hauptausdruck': In nicht eingeschaltetem Zustand vergleicht der "
            "Vokabeltrainer die Benutzereingabe mit dem gesamten Ausdruck (ohne den Kommentar), bei "
            "eingeschaltetem Zustand wird nur der als Hauptausdruck gespeicherte Bereich mit der "
            "Benutzereingabe "
            "verglichen.");
        row("message random", "The option 'Loop'is being deactivated in order to set option 'Random'.",
            "Die Option 'Schleife' wird zur Aktivierung von 'random' zurückgesetzt.");
        row("message loop", "This option can not be chosen, because the option 'Random' is set.",
            "Diese Option kann nicht gewählt werden, da als Wortreihenfolge 'random' eingestellt ist.");
    }
    void texts() {
        QFETCH(QString, what);
        QFETCH(QString, english);
        QFETCH(QString, german);
        // Each row is checked first in English, then in German. Forms are reset and init is rerun
        // so each language gets a new window built in that language and fresh settings.
        for (const auto& [language, expected] : {std::pair{"En", english}, std::pair{"De", german}}) {
            Forms::reset();
            init();
            SetUILanguage(QString::fromLatin1(language));
            ScriptedHost h;
            // Only a trainer holding Random and Loop together makes activation show the refusal
            // message.
            if (what == "message loop")
                setTrainerOptions({"random", "test", "loop"});
            // Both message rows expect exactly one message box, answered with Ok.
            if (what.startsWith("message"))
                h.messageAnswers = {MsgAnswer::Ok};
            frmOptions* o = openModeless();
            QVERIFY(o);
            QString actual;
            if (what == "title") {
                actual = o->windowTitle();
            } else if (what.startsWith("tab ")) {
                // "tab 2" reads the text of tab index 2, and so on.
                actual = o->tbsOptions->tabText(what.mid(4).toInt());
            } else if (what.startsWith("tip ")) {
                actual = o->tbsOptions->tabToolTip(what.mid(4).toInt());
            } else if (what.startsWith("mouse ")) {
                auto* c = o->findChild<QWidget*>(what.mid(6));
                QVERIFY(c);
                // Controls on page 0 explain themselves in Erklaerung_Reihenfolge, those on page 1
                // in KommentarLabel.
                const bool order = o->picOptions[0]->isAncestorOf(c);
                o->selectTab(order ? 0 : 1);
                QCoreApplication::processEvents(); // lays out the tab just shown
                QTest::mouseMove(o->cmdOK);        // from elsewhere, so that the move below is one
                QTest::mouseMove(c, QPoint(8, c->height() / 2));
                QLabel* label = order ? o->Erklaerung_Reihenfolge : o->KommentarLabel;
                // The explanation arrives through events after the move, so the label is polled
                // until it is filled.
                QTRY_VERIFY(!label->text().isEmpty());
                actual = label->text();
            } else if (what == "message random") {
                // Loop must be on before Random to bring up kLoopOff.
                for (const char* c : {"Selbsttest", "Schleife", "Reihenfolge_random"})
                    click(o, c);
                // value(0) yields an empty message when none came, so the comparison fails rather
                // than reading out of range.
                actual = h.messages.value(0).text;
            } else if (what == "message loop") {
                // The refusal message was already shown during activation in openModeless.
                actual = h.messages.value(0).text;
            } else if (auto* b = o->findChild<QAbstractButton*>(what)) {
                actual = b->text();
            } else if (auto* g = o->findChild<QGroupBox*>(what)) {
                actual = g->title();
            } else if (auto* l = o->findChild<QLabel*>(what)) {
                actual = l->text();
            } else {
                QFAIL(qPrintable("no control " + what));
            }
            QCOMPARE(actual, expected);
            LXB_VERIFY_HOST(h);
        }
    }

    // A language name too long for its button is cut to 80 % of the button's width and ends in
    // "..."; the explanation keeps the whole name.
    void longLanguageNameIsCut() {
        ScriptedHost h;
        // Sixty 'W' characters are far too wide for the language button.
        const QString name = QString(60, QLatin1Char('W'));
        Forms::form1()->lang2 = name;
        frmOptions* o = openModeless();
        QVERIFY(o);
        const QString caption = o->Sprache_deutsch->text();
        QVERIFY2(caption.endsWith("...") && caption.size() < name.size(), qPrintable(caption));
        // The cut caption measured in the window's font must fit in 80 % of the button's width,
        // rounded.
        QVERIFY(o->fontMetrics().horizontalAdvance(caption) <= qRound(0.8 * o->Sprache_deutsch->width()));
        // The other language's caption is left whole.
        QCOMPARE(o->Sprache_spanisch->text(), QStringLiteral("Spanish first"));
        QTest::mouseMove(o->Sprache_deutsch);
        // The explanation under the mouse uses the full, uncut name.
        QTRY_VERIFY(o->Erklaerung_Reihenfolge->text().contains(name));
        LXB_VERIFY_HOST(h);
    }

    // F1 in the window opens its help page.
    void helpKeyOpensThePage() {
        ScriptedHost h;
        // A help file must be set on the main window for F1 to find the page.
        Forms::form1()->HelpFile = Help::helpFileFor(AppPaths::programFolder(), true);
        frmOptions* o = openModeless();
        QVERIFY(o);
        // F1 pressed on an ordinary control of the window, not on the window itself.
        QTest::keyClick(o->Selbsttest, Qt::Key_F1);
        HelpViewer* v = Forms::loaded<HelpViewer>();
        QVERIFY(v);
        QCOMPARE(v->currentPage(), QStringLiteral("options.html"));
        LXB_VERIFY_HOST(h);
    }
};
// Registers the class with the test runner from TestMain.h.
LXB_REGISTER_TEST(TestOptions);

#include "tst_options.moc"
