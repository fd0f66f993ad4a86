/*
 * Checks how the main window refreshes itself from the database state, and how its language dialog
 * takes names. GreyOut and ConditionToUI are driven with flags set by hand, sometimes without any
 * file. The count line is followed through list edits and through changes made by a second
 * connection to the same file. Further tests cover label shortening, texts and shortcuts, the
 * buttons, and the value lists the main window keeps alike in the list and the selection window.
 * TestSprachenEingabe tests the dialog alone: its character filter, length limit, layout, OK,
 * Enter and Escape.
 */
#include "MainWindowTestSupport.h"
#include "TestMain.h"

#include "list/ListColumns.h"
#include "platform/TextOrder.h"
#include "platform/db/Database.h"
#include "selection/Form2.h"
#include "shell/SprachenEingabe.h"
#include "shell/ValueLists.h"
#include "trainer/Trainer.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

using namespace mwtest;

class TestMainWindowRefresh : public QObject {
    Q_OBJECT

    Form1* startWith(Env& env, const QString& l1 = QStringLiteral("Spanish"),
                     const QString& l2 = QStringLiteral("German"),
                     const QString& name = QStringLiteral("vocab.lxb")) {
        // Unlike startWith in the commands tests, the list stays empty, and the languages and file
        // name can be chosen, down to a path inside deep folders.
        setRecentDB(env.makeDatabase(name, l1, l2));
        // Takes only the startup's messages.
        ScriptedHost h;
        StartUpRun run;
        return run.run();
    }

private slots:
    void initTestCase() { shelltest::initWindowTests(); }
    void cleanup() { Forms::reset(); }

    // Enabling of the three windows' commands and Print by the database state.
    void greyOut_data() {
        // The rows give the rule. Selection needs an open database with entries. List needs an
        // open database that is either empty or has a filled list. Trainer and Print need entries
        // and a filled list.
        QTest::addColumn<bool>("open");
        QTest::addColumn<bool>("empty");
        QTest::addColumn<bool>("listFilled");
        QTest::addColumn<bool>("selection");
        QTest::addColumn<bool>("list");
        QTest::addColumn<bool>("trainer");
        QTest::newRow("no database") << false << false << false << false << false << false;
        // The database name alone decides: without one, stale empty and list flags enable nothing.
        QTest::newRow("no database, stale flags") << false << true << true << false << false << false;
        QTest::newRow("empty database") << true << true << false << false << true << false;
        QTest::newRow("entries, list empty") << true << false << false << true << false << false;
        QTest::newRow("entries, list filled") << true << false << true << true << true << true;
    }
    void greyOut() {
        QFETCH(bool, open);
        QFETCH(bool, empty);
        QFETCH(bool, listFilled);
        QFETCH(bool, selection);
        QFETCH(bool, list);
        QFETCH(bool, trainer);
        // No Env here: the flags are set directly, so no file need exist; DBName is cleared at the
        // end for the next test.
        Form1* f = Forms::form1();
        f->DBName = open ? QStringLiteral("/x/vocab.lxb") : QString();
        f->DBEmpty = empty;
        f->ListeNichtLeer = listFilled;
        f->GreyOut();
        QCOMPARE(f->Command1->isEnabled(), selection);
        QCOMPARE(f->Menu_Ansicht_Auswahl->isEnabled(), selection);
        QCOMPARE(f->Grid->isEnabled(), list);
        QCOMPARE(f->Menu_Auswahl_Liste->isEnabled(), list);
        QCOMPARE(f->Command2->isEnabled(), trainer);
        QCOMPARE(f->Menu_Ansicht_Vokabeltrainer->isEnabled(), trainer);
        QCOMPARE(f->Datei_Drucken->isEnabled(), trainer);
        // The menus themselves and the other commands stay enabled.
        for (QAction* a : {f->Menu_Ansicht->menuAction(), f->Menu_Datei->menuAction(), f->Datei_Open,
                           f->Menu_Datei_Neu, f->Datei_Beispiel, f->Optionen})
            QVERIFY(a->isEnabled());
        QVERIFY(f->Command4->isEnabled());
        f->DBName.clear();
    }

    // When the refresh clears the list.
    void conditionToUI_data() {
        QTest::addColumn<bool>("open");
        QTest::addColumn<bool>("loading");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<bool>("empty");
        QTest::addColumn<bool>("listFilled");
        QTest::addColumn<bool>("cleared");
        // A missing database during loading must change nothing, not even the flags; with no
        // database otherwise, or after another file was opened, the list is cleared.
        QTest::newRow("no database while loading: nothing")
            << false << true << false << false << true << false;
        QTest::newRow("no database") << false << false << false << false << true << true;
        QTest::newRow("another database opened") << true << false << true << false << true << true;
        // An empty database clears an empty list but keeps a filled one, as a search result in a
        // database with entries is kept.
        QTest::newRow("empty database, list empty") << true << false << false << true << false << true;
        QTest::newRow("empty database, list filled") << true << false << false << true << true << false;
        QTest::newRow("after a search") << true << false << false << false << true << false;
    }
    void conditionToUI() {
        QFETCH(bool, open);
        QFETCH(bool, loading);
        QFETCH(bool, changed);
        QFETCH(bool, empty);
        QFETCH(bool, listFilled);
        QFETCH(bool, cleared);
        Env env;
        Form1* f = startWith(env);
        const QString path = f->DBName;
        if (!open) {
            // Drops the database name and refreshes the labels, so the test starts from a window
            // with no file.
            f->DBName.clear();
            f->SetzeAnzeigen();
        }
        f->bLoading = loading;
        f->DBChanged = changed;
        f->DBEmpty = empty;
        f->ListeNichtLeer = listFilled;
        // Filled after the flags are set, so a clearing shows in the grid.
        fillList(2);
        const QString labelBefore = f->DBAnzeige->text();
        ScriptedHost h;
        f->ConditionToUI(false);
        LXB_VERIFY_HOST(h);
        QCOMPARE(listCleared(), cleared);
        if (cleared)
            QVERIFY(!f->ListeNichtLeer);
        if (!open && loading) {
            QCOMPARE(f->DBChanged, changed); // nothing at all happened
            QCOMPARE(f->DBAnzeige->text(), labelBefore);
        } else {
            // Every case that does anything resets DBChanged.
            QVERIFY(!f->DBChanged);
        }
        if (open) {
            QCOMPARE(f->DBAnzeige->text(), QStringLiteral("Database: ") + path);
            // Three entries, read from the file that startWith made.
            QCOMPARE(f->AnzahlLabel->text(), QStringLiteral("Number of entries: 3"));
        }
        f->bLoading = false;
    }

    // The count line tells the entries of the file, not those of the last search, and follows each
    // change of their number: Apply with a new or a deleted row, a deletion by another copy of the
    // program, also one that held the file locked during a refresh.
    void countIsTheFilesEntries() {
        Env env;
        Form1* f = startWith(env);
        // A mark image from the test data, which the list uses to mark its rows.
        f->Marke_bmp = QFINDTESTDATA("../../resources/marke.gif"); // the list marks its rows
        ScriptedHost h;
        QCOMPARE(f->AnzahlLabel->text(), QStringLiteral("Number of entries: 3"));
        Form2* f2 = Forms::form2();
        f2->Lang1Main->setText(QStringLiteral("casa"));
        f2->Command4_Click();
        Liste* l = Forms::liste();
        FlexGrid& g = *l->MSFlexGrid1;
        // The search for "casa" finds one entry: the grid's first row plus one.
        QCOMPARE(g.Rows(), 2);   // one entry found
        f->ConditionToUI(false); // as the main window's activation does
        // Still three, the file's count, not the single row found.
        QCOMPARE(f->AnzahlLabel->text(), QStringLiteral("Number of entries: 3"));
        // Command3 adds a row, and both Spanish columns get the new word before Command2 applies
        // it, which makes 4.
        l->Command3_Click();
        const int row = g.Rows() - 1;
        for (int c : {int(ListCol::Spanisch), int(ListCol::Spanisch_Main)})
            g.setTextMatrix(row, c, QStringLiteral("mesa"));
        l->Command2_Click();
        QCOMPARE(f->AnzahlLabel->text(), QStringLiteral("Number of entries: 4"));
        // Row 1 is selected, deleted by Command4 and applied, back to 3.
        g.setRow(1);
        l->Command4_Click();
        l->Command2_Click();
        QCOMPARE(f->AnzahlLabel->text(), QStringLiteral("Number of entries: 3"));
        // A second connection stands for another copy of the program.
        auto other = Database::open(f->DBName);
        other->exec(QStringLiteral("DELETE FROM Vokabular WHERE ID = 3"));
        f->ConditionToUI(false);
        QCOMPARE(f->AnzahlLabel->text(), QStringLiteral("Number of entries: 2"));
        // While the other copy holds the write lock the line keeps the count it read last; once
        // the lock is gone the next refresh reads the file again.
        other->exec(QStringLiteral("BEGIN EXCLUSIVE"));
        // The delete inside the held transaction is not yet visible, so the refresh keeps 2; after
        // COMMIT the next refresh reads 1.
        other->exec(QStringLiteral("DELETE FROM Vokabular WHERE ID = 2"));
        f->ConditionToUI(false);
        QCOMPARE(f->AnzahlLabel->text(), QStringLiteral("Number of entries: 2"));
        other->exec(QStringLiteral("COMMIT"));
        f->ConditionToUI(false);
        QCOMPARE(f->AnzahlLabel->text(), QStringLiteral("Number of entries: 1"));
        LXB_VERIFY_HOST(h);
    }

    // Texts too wide for their labels end in "...".
    void longNamesShortened() {
        Env env;
        const QString longName = QStringLiteral("Altgriechischwissenschaftssprachedeslangenjahrhunderts");
        // Six copies of a long folder name make the path wider than the window.
        const QString deep = QStringLiteral("a very long folder name/").repeated(6);
        QDir().mkpath(env.path(deep));
        Form1* f = startWith(env, longName, QStringLiteral("Latein"), deep + QStringLiteral("vocab.lxb"));
        QVERIFY(f->DBName.endsWith("vocab.lxb"));
        const QString line = f->DBAnzeige->text();
        QVERIFY2(line.endsWith("..."), qPrintable(line));
        QVERIFY(line.startsWith("Database: "));
        // Cut at the window's width less six times the line's left margin, as long as that allows.
        const QFontMetrics fm(f->DBAnzeige->font());
        // For example, a window 600 pixels wide whose line starts 10 pixels from its left edge
        // gives a limit of 600 − 60 = 540 pixels.
        const int limit = f->width() - 6 * f->DBAnzeige->mapTo(f, QPoint(0, 0)).x();
        const QString full = QStringLiteral("Database: ") + f->DBName;
        // The part of the full text that was kept, without the "...".
        const QString kept = line.chopped(3);
        QVERIFY(full.startsWith(kept));
        QVERIFY2(fm.horizontalAdvance(line) <= limit,
                 qPrintable(QString::number(fm.horizontalAdvance(line))));
        // One more character plus "..." would pass the limit, so the cut keeps as much as fits.
        QVERIFY(fm.horizontalAdvance(full.left(kept.size() + 1) + "...") > limit);
        QVERIFY(f->Lang1Label->text().endsWith("..."));
        // The language label is cut the same way, and only the long name; "Latein" fits whole.
        QVERIFY(longName.startsWith(f->Lang1Label->text().chopped(3)));
        QCOMPARE(f->Lang2Label->text(), QStringLiteral("Latein"));
        QCOMPARE(f->Lang1Label->font().family(), QStringLiteral("Arial"));
        QCOMPARE(f->Lang1Label->font().pointSize(), 18);
        QVERIFY(f->Lang1Label->font().bold());
        QCOMPARE(f->Lang1Label->alignment(), Qt::AlignCenter);
    }

    // The English texts and the shortcuts of the window.
    void textsAndShortcuts() {
        Form1* f = Forms::form1();
        QCOMPARE(f->Label1->text(), QStringLiteral("Help: F1"));
        QCOMPARE(f->Command1->text(), QStringLiteral("&Selection"));
        QCOMPARE(f->Grid->text(), QStringLiteral("&List"));
        QCOMPARE(f->Command2->text(), QStringLiteral("&Trainer"));
        QCOMPARE(f->Command4->text(), QStringLiteral("&Quit"));
        QCOMPARE(f->Command4->toolTip(), QStringLiteral("Terminates the Application"));
        QCOMPARE(f->Menu_Datei_Neu->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
        QCOMPARE(f->Datei_Open->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
        QCOMPARE(f->Datei_Beispiel->shortcut(), QKeySequence(QStringLiteral("Ctrl+B")));
        QCOMPARE(f->Datei_Drucken->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
        QCOMPARE(f->Menu_Datei_Beenden->shortcut(), QKeySequence(QStringLiteral("Shift+F4")));
        QCOMPARE(f->Menu_Ansicht_Auswahl->shortcut(), QKeySequence(QStringLiteral("Ctrl+A")));
        QCOMPARE(f->Menu_Auswahl_Liste->shortcut(), QKeySequence(QStringLiteral("Ctrl+L")));
        QCOMPARE(f->Menu_Ansicht_Vokabeltrainer->shortcut(), QKeySequence(QStringLiteral("Ctrl+T")));
        QCOMPARE(f->Sonderzeichen->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
        QCOMPARE(f->Optionen->shortcut(), QKeySequence(QStringLiteral("Ctrl+E")));
        QCOMPARE(f->Menu_Datei->actions().size(), 8); // five entries, three separators
        QCOMPARE(f->DBAnzeige->text(), QStringLiteral("Database: <none>"));
    }

    // The buttons show their windows.
    void buttonsShowWindows() {
        Env env;
        Form1* f = startWith(env);
        // Setting the list flag and refreshing enables List and Trainer; a click on a disabled
        // button would show nothing.
        f->ListeNichtLeer = true;
        f->GreyOut();
        QTest::mouseClick(f->Command1, Qt::LeftButton);
        QVERIFY(Forms::form2()->isVisible());
        QTest::mouseClick(f->Grid, Qt::LeftButton);
        QVERIFY(Forms::liste()->isVisible());
        f->Menu_Ansicht_Vokabeltrainer->trigger();
        QVERIFY(Forms::trainer()->isVisible());
    }

    // The value lists of the list and the selection window stay alike, sorted and free of
    // duplicates.
    void valueListsShared() {
        Env env;
        Form1* f = startWith(env);
        Form2* f2 = Forms::form2();
        Liste* l = Forms::liste();
        QString v = QStringLiteral("  adverb ");
        // v is trimmed in place.
        f->AddToComboBoxes(v, QStringLiteral("Wortart"));
        QCOMPARE(v, QStringLiteral("adverb"));
        // Both "noun" and "Noun" are kept, so duplicates are found case-sensitively.
        for (const char* s : {"noun", "Noun", "Ähre", "zebra", "apple"}) {
            QString x = QString::fromUtf8(s);
            f->AddToComboBoxes(x, QStringLiteral("Wortart"));
        }
        const QStringList words = ValueLists::items(l->WortartBox);
        QCOMPARE(ValueLists::items(f2->WortartBox), words);
        QCOMPARE(words.count("noun"), 1);
        QCOMPARE(words.count("Noun"), 1);
        QStringList sorted = words;
        // A stable sort by TextOrder leaves the list unchanged only if the boxes already keep that
        // order.
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const QString& a, const QString& b) { return TextOrder::lessThan(a, b); });
        QCOMPARE(words, sorted);
        QVERIFY(words.indexOf("Ähre") < words.indexOf("noun")); // accents sort with their letter
        // Clearing empties the selection window's box as well.
        QVERIFY(f->ClearComboBoxes(QStringLiteral("Wortart")));
        QCOMPARE(f2->WortartBox->count(), 0);
        // Lesson names go to the selection window only and become its text.
        QString lesson = QStringLiteral(" Lektion 1 ");
        f->AddToComboBoxes(lesson, QStringLiteral("Auswahl"));
        // Added twice but stored once, with its blanks trimmed.
        f->AddToComboBoxes(lesson, QStringLiteral("Auswahl"));
        QCOMPARE(ValueLists::items(f2->cmbName), QStringList{QStringLiteral("Lektion 1")});
        QCOMPARE(f2->cmbName->currentText(), QStringLiteral("Lektion 1"));
        // An unknown kind: reported by ClearComboBoxes, silent error from AddToComboBoxes.
        ScriptedHost h;
        h.messageAnswers = {MsgAnswer::Ok};
        // ClearComboBoxes reports the unknown kind in a message and returns false.
        QVERIFY(!f->ClearComboBoxes(QStringLiteral("Grammatikalisch")));
        QVERIFY(h.messages[0].text.endsWith("Error in ClearComboBoxes!"));
        QString bad = QStringLiteral("x");
        try {
            // AddToComboBoxes throws instead, with the silent error number.
            f->AddToComboBoxes(bad, QStringLiteral("GrammatikalischBox"));
            QFAIL("no error");
        } catch (const LxbError& e) {
            QCOMPARE(e.number, kSilentError);
        }
        LXB_VERIFY_HOST(h);
    }
};
LXB_REGISTER_TEST(TestMainWindowRefresh);

// The language dialog of a new database.
class TestSprachenEingabe : public QObject {
    Q_OBJECT
private slots:
    // Only the globals are set up; the dialog is tested without the main window.
    void initTestCase() { InitGlobals(); }
    void cleanup() { Forms::reset(); }

    void characterFilter_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // kept is what remains after the filter; any difference from typed means at least one
        // character was refused.
        QTest::newRow("plain") << "Spanish"
                               << "Spanish";
        QTest::newRow("digits") << "Latin2"
                                << "Latin2";
        QTest::newRow("n tilde, c cedilla") << "Español Français"
                                            << "EspañolFrançais";
        QTest::newRow("inverted question mark first") << "¿Qué¡"
                                                      << "¿Qué¡";
        QTest::newRow("y diaeresis, thorn") << "ÿþÞ"
                                            << "ÿþÞ";
        QTest::newRow("blank") << "New York"
                               << "NewYork";
        // "=" and "@" are refused because they separate the names in the Languages property, as in
        // Lang1=...@Lang2=....
        QTest::newRow("separators of the property") << "a=b@c"
                                                    << "abc";
        QTest::newRow("hyphen and apostrophe") << "Swiss-German's"
                                               << "SwissGermans";
        QTest::newRow("times and division sign") << "a×b÷c"
                                                 << "abc";
        // When every character is refused, the box stays empty.
        QTest::newRow("not Latin-1") << "Русский"
                                     << "";
        QTest::newRow("outside the basic plane") << "x😀y"
                                                 << "xy";
        QTest::newRow("inverted exclamation only") << "¡"
                                                   << "¡";
        QTest::newRow("section sign") << "§1"
                                      << "1";
    }
    void characterFilter() {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        SprachenEingabe* d = Forms::sprachenEingabe();
        ScriptedHost h;
        // A difference between typed and kept is what makes the test expect the warning.
        const bool refused = typed != kept;
        if (refused)
            h.messageAnswers = {MsgAnswer::Ok};
        d->Sprache1->setText(typed);
        LXB_VERIFY_HOST(h);
        QCOMPARE(d->Sprache1->text(), kept);
        QCOMPARE(h.messages.size(), refused ? 1 : 0); // one message however many were dropped
        if (refused) {
            QCOMPARE(h.messages[0].text, QStringLiteral("Language must not contain this character!"));
            QCOMPARE(h.messages[0].style, MsgStyle::Exclamation);
        }
    }

    // The help hint stands at the top right, on a line of its own above the prompt, which is shown
    // whole on one line.
    void hintClearOfPrompt() {
        SprachenEingabe* d = Forms::sprachenEingabe();
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d));
        const QRect hint = d->Label4->geometry();
        const QRect prompt = d->Label1->geometry();
        QCOMPARE(d->Label4->text(), QStringLiteral("Help: F1"));
        QVERIFY2(hint.bottom() < prompt.top(), "the hint shares a line with the prompt");
        // The hint's right edge is flush with the frame's.
        QCOMPARE(hint.right(), d->Frame1->geometry().right());
        QVERIFY(prompt.width() >= d->Label1->sizeHint().width());
        // A fixed dialog: a window manager gives it no resize border below its buttons.
        QCOMPARE(d->minimumSize(), d->size());
        QCOMPARE(d->maximumSize(), d->size());
        d->hide();
    }

    void thirtyCharactersAtMost() {
        SprachenEingabe* d = Forms::sprachenEingabe();
        // 40 characters typed are cut to 30.
        d->Sprache2->setText(QString(40, QLatin1Char('x')));
        QCOMPARE(d->Sprache2->text().size(), 30);
    }

    // OK needs both names; the focus goes to the first empty box.
    void okNeedsBothNames_data() {
        QTest::addColumn<QString>("one");
        QTest::addColumn<QString>("two");
        QTest::addColumn<QString>("focus");
        QTest::newRow("second empty") << "Spanish"
                                      << "   "
                                      << "Sprache2";
        QTest::newRow("both empty") << ""
                                    << ""
                                    << "Sprache1";
        QTest::newRow("first empty") << " "
                                     << "German"
                                     << "Sprache1";
    }
    void okNeedsBothNames() {
        QFETCH(QString, one);
        QFETCH(QString, two);
        QFETCH(QString, focus);
        SprachenEingabe* d = Forms::sprachenEingabe();
        ScriptedHost h;
        // Blanks typed into the boxes are refused by the filter and raise messages; these answers
        // and the clearing below drop them, so only the message from the OK press is checked.
        h.messageAnswers = {MsgAnswer::Ok, MsgAnswer::Ok, MsgAnswer::Ok};
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d));
        d->Sprache1->setText(one);
        d->Sprache2->setText(two);
        h.messageAnswers.clear();
        h.messages.clear();
        h.messageAnswers = {MsgAnswer::Ok};
        d->OK->click();
        LXB_VERIFY_HOST(h);
        QCOMPARE(h.messages.size(), 1);
        QCOMPARE(h.messages[0].text, QStringLiteral("A language has to be specified!"));
        // Neither valid nor cancelled, and the dialog stays open.
        QVERIFY(!d->valid);
        QVERIFY(!d->bCancel);
        QVERIFY(d->isVisible());
        // Blank-only names count as empty, and the focus goes to the first such box.
        QCOMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), focus);
        d->hide();
    }

    // Enter in a box acts as OK and trims the names; Escape does nothing.
    void enterIsOkEscapeNothing() {
        SprachenEingabe* d = Forms::sprachenEingabe();
        ScriptedHost h;
        // One answer for the refused blank after "Dutch"; the unused second is cleared before the
        // host is verified.
        h.messageAnswers = {MsgAnswer::Ok, MsgAnswer::Ok};
        d->show();
        QVERIFY(QTest::qWaitForWindowActive(d));
        QCOMPARE(d->Sprache1, QApplication::focusWidget());
        QTest::keyClicks(d->Sprache1, QStringLiteral("Dutch "));
        QTest::keyClicks(d->Sprache2, QStringLiteral("Frisian"));
        // Escape does nothing, and the dialog stays up.
        QTest::keyClick(d->Sprache2, Qt::Key_Escape);
        QVERIFY(d->isVisible());
        // Return in the second box acts as OK.
        QTest::keyClick(d->Sprache2, Qt::Key_Return);
        QVERIFY(!d->isVisible());
        QVERIFY(d->valid);
        QCOMPARE(d->lang1, QStringLiteral("Dutch"));
        QCOMPARE(d->lang2, QStringLiteral("Frisian"));
        QCOMPARE(h.messages.size(), 1); // the blank typed after "Dutch"
        h.messageAnswers.clear();
        LXB_VERIFY_HOST(h);
        // Shown again, it keeps the names and starts invalid.
        d->show();
        QVERIFY(!d->valid);
        QCOMPARE(d->Sprache1->text(), QStringLiteral("Dutch"));
        // Cancel sets bCancel and leaves valid false.
        d->cmdCancel->click();
        QVERIFY(d->bCancel);
        QVERIFY(!d->valid);
    }
};
LXB_REGISTER_TEST(TestSprachenEingabe);

#include "tst_mainwindow_refresh.moc"
