/*
 * Drives the selection window through its public members and click handlers to check several
 * behaviours: tab and panel switching, the flag that decides whether OK searches again, the
 * error-score boxes and sliders, moving values within list pairs, the relation-type list, and the
 * English and German texts. Each test creates a scripted host, opens the window over a two-entry
 * fixture through env, and acts on widgets directly. At the end each test passes the host to
 * LXB_VERIFY_HOST. The host answers message boxes from a queue and records messages and beeps.
 * Data-driven tests pair a _data function that adds rows with a body that reads them through
 * QFETCH.
 */
#include "SelectionTestSupport.h"
#include "TestMain.h"

#include "selection/LstFkt.h"
#include "selection/UpDown.h"

#include "shell/ValueLists.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>
#include <QTabBar>

using namespace seltest;

// The selection window: tabs and panels, the criteria-changed flag, OK, the error-score controls,
// the value-list pairs and the relation types.
class TestForm2 : public QObject {
    Q_OBJECT

    Env env;

    // Both texts passed to entry are the one given. Every entry gets the same fixed input date,
    // which is earlier than 2001, so a year range starting in 2001 finds nothing in changesAndOk.
    static FixtureEntry make(const QString& main1) {
        FixtureEntry e = entry(main1, main1);
        e.eingabedatum = QStringLiteral("20000312");
        return e;
    }

    // Gives the list pairs known contents. The areas become art, Food and travel, and only entry a
    // has a part of speech ("zebra"). Tests check the returned pointer before using it.
    Form2* openDefault() {
        FixtureEntry a = make("a");
        a.wortart = QStringLiteral("zebra");
        a.quelle = QStringLiteral("Zeitung");
        a.bereiche = QStringList{"travel", "Food"};
        FixtureEntry b = make("b");
        b.quelle = QStringLiteral("Atlas");
        b.bereiche = QStringList{"art"};
        return env.open({a, b});
    }

    // Reads the outcome of the last search the window ran, so a test can tell "no entries found"
    // apart from a search that did not run.
    static SelectionSearch::Outcome lastOutcome(const Form2* f) { return f->lastSearch.outcome; }
    // Converts the tab bar's zero-based index to the 1-based tab numbers used by the panel and
    // menu tables below.
    static int currentTab(Form2* f) { return f->tbsOptions->currentIndex() + 1; }
    // Returns the index (0 to 3) of the only panel not hidden, -1 when all four are hidden, and -2
    // as soon as a second shown panel turns up; e.g. panels 0 and 2 both shown return -2 at i = 2.
    static int visiblePanel(Form2* f) {
        int shown = -1;
        for (int i = 0; i < 4; ++i)
            if (!f->picOptions[size_t(i)]->isHidden()) {
                if (shown >= 0)
                    return -2; // more than one
                shown = i;
            }
        return shown;
    }

private slots:
    // Runs once before the first test function.
    void initTestCase() { initCase(env); }
    // Qt calls this after each test function, so every test runs cleanupCase before the next one
    // opens its window.
    void cleanup() { cleanupCase(); }

    // Each tab shows its panel and, on a list tab, only its own pair; menus select tabs.
    void tabsAndPanels() {
        // The host is created before the window opens, so it sees every message and beep from
        // opening onward.
        ScriptedHost h;
        Form2* f = openDefault();
        QVERIFY(f);
        QCOMPARE(f->tbsOptions->count(), 9);
        QCOMPARE(f->tbsOptions->tabText(3), QStringLiteral("Error Score"));
        QCOMPARE(currentTab(f), 1);
        QCOMPARE(visiblePanel(f), 0);
        QVERIFY(!f->lstQuelleLinks->isHidden());
        // Panel per tab number: the list tabs 1, 2, 3, 5, 6 and 8 share panel 0, tab 4 (Error
        // Score) shows panel 2, tab 7 shows panel 1 and tab 9 shows panel 3.
        const int panels[9] = {0, 0, 0, 2, 0, 0, 1, 0, 3};
        for (int tab = 1; tab <= 9; ++tab) {
            f->tbsOptions->setCurrentIndex(tab - 1);
            QCOMPARE(visiblePanel(f), panels[tab - 1]);
            if (panels[tab - 1] == 0) {
                // On a list tab the shared frame takes the tab's caption, and of all the list
                // widgets in it exactly two, the tab's own pair, must be left unhidden.
                QCOMPARE(f->frmListboxes->title(), f->tbsOptions->tabText(tab - 1));
                int shownLists = 0;
                for (QListWidget* l : f->frmListboxes->findChildren<QListWidget*>())
                    shownLists += l->isHidden() ? 0 : 1;
                QCOMPARE(shownLists, 2);
            }
        }
        // isHidden reads each widget's own flag, so the relations pair from tab 8 still reads as
        // shown after tab 9 hides panel 0 as a whole.
        QVERIFY(!f->lstReferenzenLinks->isHidden() && !f->lstReferenzenRechts->isHidden());
        // Menu-to-tab table: four menus lead to tab 9, whose panel holds the dates, the example
        // sentence and the additional information.
        const std::pair<QAction*, int> entries[] = {
            {f->mnQuelle, 1},           {f->mnBereich, 2},         {f->mnWortart, 3},
            {f->mnFehlerscore, 4},      {f->mnGrammatikalisch, 5}, {f->mnFunktional, 6},
            {f->mnWortbestandteile, 7}, {f->mnRelationen, 8},      {f->mnEingabedatum, 9},
            {f->mnChangeDatum, 9},      {f->mnBeispielsatz, 9},    {f->mnZusatzinfo, 9}};
        for (const auto& [a, tab] : entries) {
            // Going back to tab 1 before each trigger makes every check prove that the menu moved
            // the tab. The exception is mnQuelle, whose target is tab 1 itself.
            f->tbsOptions->setCurrentIndex(0);
            a->trigger();
            QCOMPARE(currentTab(f), tab);
        }
        LXB_VERIFY_HOST(h);
    }

    // Ctrl+Tab selects the next tab and wraps; Tab alone and Ctrl+Shift+Tab do not change it.
    void ctrlTab() {
        ScriptedHost h;
        Form2* f = openDefault();
        // Key clicks go straight to the widget given, but the window is shown and exposed first so
        // setFocus and the focus handling work on a real window.
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        f->Lang1Main->setFocus();
        // Starting on the last tab (index 8) lets the first Ctrl+Tab prove the wrap to tab 1.
        f->tbsOptions->setCurrentIndex(8);
        QTest::keyClick(f->Lang1Main, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(currentTab(f), 1);
        // This click goes to a list widget rather than the text field, showing that the shortcut
        // works from another child of the window.
        QTest::keyClick(f->lstQuelleLinks, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(currentTab(f), 2);
        QTest::keyClick(f->lstBereichLinks, Qt::Key_Tab);
        QCOMPARE(currentTab(f), 2);
        // Qt reports Shift+Tab as Key_Backtab, so this is the key event Ctrl+Shift+Tab really
        // produces.
        QTest::keyClick(f->lstBereichLinks, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(currentTab(f), 2);
        LXB_VERIFY_HOST(h);
    }

    // The flag: set by a value moved into "Search for" (button or double-click), a changed date,
    // every text criterion (the additional information included; the same text again is no change)
    // and the reset; not by a move with nothing selected; cleared by a search that finds entries.
    // OK (also Enter) searches only while it is set, and hides the window either way; Esc closes it.
    void changesAndOk() {
        ScriptedHost h;
        Form2* f = openDefault();
        f->show();
        // A freshly opened window has the flag set, so the first OK searches, lists both fixture
        // entries and then clears the flag.
        QVERIFY(f->Changes);
        f->Command1_Click();
        QVERIFY(f->isHidden());
        QCOMPARE(listedIds().size(), 2);
        QVERIFY(!f->Changes);
        // OK without changes only hides; the list keeps its rows.
        f->show();
        f->Command1_Click();
        QVERIFY(f->isHidden());
        QCOMPARE(listedIds().size(), 2);
        // A value moved into "Search for" (by button or double-click) or a changed date range is a
        // change: OK searches with it.
        f->tbsOptions->setCurrentIndex(1);
        // Only entry b has "art", so the search after this move lists 1 entry.
        f->lstBereichLinks->setCurrentRow(0); // "art"
        f->cmdAdd_Click();
        QVERIFY(f->Changes);
        f->show();
        f->Command1_Click();
        QCOMPARE(listedIds().size(), 1);
        QVERIFY(!f->Changes);
        // The double-click moves "art" back out of "Search for". With no area left to restrict the
        // search, both entries are listed again.
        emit f->lstBereichRechts->itemDoubleClicked(f->lstBereichRechts->item(0));
        QVERIFY(f->Changes);
        f->Command1_Click();
        QCOMPARE(listedIds().size(), 2);
        // Both entries were entered before 2001, so the search finds nothing and shows a message,
        // which the queued Ok answers.
        f->txtEingabeVonJahr->setText(QStringLiteral("2001"));
        QVERIFY(f->Changes);
        h.messageAnswers = {MsgAnswer::Ok}; // "There were no entries found."
        f->Command1_Click();
        QCOMPARE(lastOutcome(f), SelectionSearch::Outcome::NoneFound);
        // The reset puts the year back and sets the flag, so this OK searches again and lists both
        // entries.
        f->Command2_Click();
        f->Command1_Click();
        QCOMPARE(listedIds().size(), 2);
        f->Changes = false;
        f->cmdAdd_Click(); // nothing selected: nothing moves, nothing changes
        QVERIFY(!f->Changes);
        // Every one of these ten fields must set the flag. The flag is cleared before each setText
        // so that each field is tested on its own.
        for (QLineEdit* e :
             {f->Lang1Prefix, f->Lang1Main, f->Lang1Suffix, f->Lang1Kommentar, f->Lang2Prefix, f->Lang2Main,
              f->Lang2Suffix, f->Lang2Kommentar, f->Beispielsatz, f->Zusatzinfo}) {
            f->Changes = false;
            e->setText(QStringLiteral("x"));
            QVERIFY2(f->Changes, qPrintable(e->objectName()));
            f->Changes = false;
            // QLineEdit emits textChanged only when the text really differs, so setting the same
            // text twice changes nothing the second time.
            e->setText(QStringLiteral("x"));
            QVERIFY(!f->Changes); // the same text is no change
            // Clearing sets the flag again, but the next pass clears it before its first check.
            e->clear();
        }
        f->Changes = false;
        // The reset sets the flag even though every criterion is already back at its default here.
        f->Command2_Click();
        QVERIFY(f->Changes);
        f->Changes = false;
        // Close only hides the window: no search runs.
        f->mnClose->trigger();
        QVERIFY(f->isHidden());
        // Esc is Close; Enter is OK (here without a change: it only hides).
        f->show();
        QTest::keyClick(f->Lang1Main, Qt::Key_Escape);
        QVERIFY(f->isHidden());
        f->show();
        f->Changes = false;
        // Return in a line edit acts as OK. With the flag cleared it only hides the window, so the
        // list keeps its 2 rows.
        QTest::keyClick(f->Lang1Main, Qt::Key_Return);
        QVERIFY(f->isHidden());
        QCOMPARE(listedIds().size(), 2);
        LXB_VERIFY_HOST(h);
    }

    // The reset returns every criterion to its default and every value to the left lists.
    void reset() {
        ScriptedHost h;
        Form2* f = openDefault();
        // Moves several criteria away from their defaults: a suffix, the additional info, the
        // maximum score, the starting year, and "zebra" into the part-of-speech "Search for" list.
        f->Lang2Suffix->setText(QStringLiteral("s"));
        f->Zusatzinfo->setText(QStringLiteral("z"));
        f->MaxScore->setText(QStringLiteral("4"));
        f->txtEingabeVonJahr->setText(QStringLiteral("2010"));
        f->lstWortartLinks->setCurrentRow(0);
        f->tbsOptions->setCurrentIndex(2);
        f->cmdAdd_Click();
        QVERIFY(f->lstWortartRechts->count() == 1);
        // Records a focus name on the main form, so the test can check that the reset clears it.
        Forms::form1()->TextThatHasFocus = QStringLiteral("Lang1Main");
        // The Select All menu runs the same reset as the Command2 button ("Select &All").
        f->mnSelectAll->trigger();
        QCOMPARE(f->Lang2Suffix->text(), QString());
        QCOMPARE(f->Zusatzinfo->text(), QString());
        // Defaults after the reset: score range 1 to 6 with the slider agreeing, and starting year
        // 2000.
        QCOMPARE(f->MinScore->text(), QStringLiteral("1"));
        QCOMPARE(f->MaxScore->text(), QStringLiteral("6"));
        QCOMPARE(f->MaxScoreSlider->value(), 6);
        QCOMPARE(f->txtEingabeVonJahr->text(), QStringLiteral("2000"));
        QCOMPARE(f->lstWortartRechts->count(), 0);
        QVERIFY(f->lstWortartLinks->findItems("zebra", Qt::MatchExactly).size() == 1);
        QCOMPARE(Forms::form1()->TextThatHasFocus, QString());
        // Both language checkboxes end up checked; the first one is also disabled and hidden.
        QVERIFY(f->Lang1Check->isChecked() && f->Lang2Check->isChecked());
        QVERIFY(!f->Lang1Check->isEnabled() && f->Lang1Check->isHidden());
        LXB_VERIFY_HOST(h);
    }

    // A typed score: a text that is not one digit from 1 to 6 shows the range message and takes the
    // slider's value back; a minimum above the maximum (or the reverse) beeps and is put back.
    void scoreTexts_data() {
        // Which score box receives the typed text.
        QTest::addColumn<QString>("box"); // "min" or "max"
        // The maximum is typed first, so a row can narrow the range before its own input.
        QTest::addColumn<QString>("maxBefore");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("message");
        QTest::addColumn<int>("beeps");
        QTest::addColumn<QString>("minAfter");
        QTest::addColumn<QString>("maxAfter");
        // Rows with a single digit from 1 to 6 are accepted. Anything else, whether 0, 7, a
        // letter, two digits, empty or a quote, shows the message, and the box falls back to its
        // slider: 1 for the minimum, 6 for the maximum.
        QTest::newRow("min 3") << "min"
                               << "6"
                               << "3" << false << 0 << "3"
                               << "6";
        QTest::newRow("min 0") << "min"
                               << "6"
                               << "0" << true << 0 << "1"
                               << "6";
        QTest::newRow("min 7") << "min"
                               << "6"
                               << "7" << true << 0 << "1"
                               << "6";
        QTest::newRow("min letter") << "min"
                                    << "6"
                                    << "a" << true << 0 << "1"
                                    << "6";
        QTest::newRow("min two digits") << "min"
                                        << "6"
                                        << "12" << true << 0 << "1"
                                        << "6";
        QTest::newRow("min empty") << "min"
                                   << "6"
                                   << "" << true << 0 << "1"
                                   << "6";
        QTest::newRow("min quote") << "min"
                                   << "6"
                                   << "'" << true << 0 << "1"
                                   << "6";
        // With the maximum at 3, a minimum of 5 is a valid digit but lies above the maximum. So
        // there is one beep and no message, and the minimum goes back to 1.
        QTest::newRow("min above max") << "min"
                                       << "3"
                                       << "5" << false << 1 << "1"
                                       << "3";
        // A maximum of 2 is accepted because the minimum is still 1.
        QTest::newRow("max 2") << "max"
                               << "6"
                               << "2" << false << 0 << "1"
                               << "2";
        QTest::newRow("max 7") << "max"
                               << "6"
                               << "7" << true << 0 << "1"
                               << "6";
        QTest::newRow("max empty") << "max"
                                   << "6"
                                   << "" << true << 0 << "1"
                                   << "6";
    }
    void scoreTexts() {
        QFETCH(QString, box);
        QFETCH(QString, maxBefore);
        QFETCH(QString, typed);
        QFETCH(bool, message);
        QFETCH(int, beeps);
        QFETCH(QString, minAfter);
        QFETCH(QString, maxAfter);
        ScriptedHost h;
        Form2* f = openDefault();
        // Setting the maximum before the zero-beep check also shows that a valid maximum above the
        // minimum does not beep.
        f->MaxScore->setText(maxBefore);
        QCOMPARE(h.beeps, 0);
        // The flag is cleared here so the final check proves that the typed text sets it, even
        // when the text is rejected.
        f->Changes = false;
        // An answer is queued only for rows that expect the range message.
        if (message)
            h.messageAnswers = {MsgAnswer::Ok};
        (box == "min" ? f->MinScore : f->MaxScore)->setText(typed);
        QCOMPARE(h.messages.size(), message ? 1 : 0);
        if (message) {
            QCOMPARE(h.messages[0].text, QStringLiteral("The value must lie between 1 and 6!"));
            QCOMPARE(h.messages[0].style, MsgStyle::Exclamation);
        }
        QCOMPARE(h.beeps, beeps);
        QCOMPARE(f->MinScore->text(), minAfter);
        QCOMPARE(f->MaxScore->text(), maxAfter);
        // After a fallback the sliders must agree with the texts; toInt turns "1" or "6" into the
        // expected slider value.
        QCOMPARE(f->MinScoreSlider->value(), minAfter.toInt());
        QCOMPARE(f->MaxScoreSlider->value(), maxAfter.toInt());
        QVERIFY(f->Changes);
        LXB_VERIFY_HOST(h);
    }

    // Both sliders write their value into the text, however they move; a slider moved past the
    // other bound beeps and takes the other bound.
    void scoreSliders() {
        ScriptedHost h;
        Form2* f = openDefault();
        // setValue fires the same signals as a user's drag, so the text follows the slider.
        f->MaxScoreSlider->setValue(4);
        QCOMPARE(f->MaxScore->text(), QStringLiteral("4"));
        f->MinScoreSlider->setValue(3);
        QCOMPARE(f->MinScore->text(), QStringLiteral("3"));
        // With the minimum at 3, moving the maximum to 2 beeps once and sets the maximum to the
        // other bound, 3, both in the slider and in the text.
        f->MaxScoreSlider->setValue(2);
        QCOMPARE(h.beeps, 1);
        QCOMPARE(f->MaxScore->text(), QStringLiteral("3"));
        QCOMPARE(f->MaxScoreSlider->value(), 3);
        // With the maximum at 3, moving the minimum to 5 beeps a second time and leaves the
        // minimum at 3.
        f->MinScoreSlider->setValue(5);
        QCOMPARE(h.beeps, 2);
        QCOMPARE(f->MinScore->text(), QStringLiteral("3"));
        QCOMPARE(f->MinScoreSlider->value(), 3);
        // QSlider steps by 1 by default, so Right moves the maximum from 3 to 4.
        QTest::keyClick(f->MaxScoreSlider, Qt::Key_Right);
        QCOMPARE(f->MaxScore->text(), QStringLiteral("4"));
        Forms::form1()->TextThatHasFocus = QStringLiteral("Lang1Main");
        QTest::mouseMove(f->MinScoreSlider);
        // The move event, with no button held, is sent straight to the slider so it really
        // receives one. Just hovering over the minimum slider must clear the recorded focus name.
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(f->MinScoreSlider, &move);
        QCOMPARE(Forms::form1()->TextThatHasFocus, QString());
        LXB_VERIFY_HOST(h);
    }

    // The focused text field is recorded by name; the score boxes record the empty text.
    void focusRecord() {
        ScriptedHost h;
        Form2* f = openDefault();
        // Qt gives focus only inside the active window, so the window is activated before any
        // setFocus.
        f->show();
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        // Index 6 is tab 7, whose panel holds Lang2Kommentar, so the field can take focus.
        f->tbsOptions->setCurrentIndex(6);
        f->Lang2Kommentar->setFocus();
        QCOMPARE(Forms::form1()->TextThatHasFocus, QStringLiteral("Lang2Kommentar"));
        // The menu selects tab 9, focuses its field, and the focus-in records the field's name.
        f->mnZusatzinfo->trigger();
        QCOMPARE(currentTab(f), 9);
        QVERIFY(f->Zusatzinfo->hasFocus());
        QCOMPARE(Forms::form1()->TextThatHasFocus, QStringLiteral("Zusatzinfo"));
        f->mnBeispielsatz->trigger();
        QVERIFY(f->Beispielsatz->hasFocus());
        // The score boxes sit on the Error Score tab (index 3), and focusing one records an empty
        // name.
        f->tbsOptions->setCurrentIndex(3);
        f->MinScore->setFocus();
        QCOMPARE(Forms::form1()->TextThatHasFocus, QString());
        LXB_VERIFY_HOST(h);
    }

    // Moving values: one at a time to its sorted place (the source pair keeps the order of adding),
    // double-clicks, all at once; sources never change.
    void pairs() {
        ScriptedHost h;
        Form2* f = openDefault();
        // The left list sorts without regard to case, so "Food" comes between "art" and "travel".
        const QStringList areas = items(f->lstBereichLinks);
        QCOMPARE(areas, (QStringList{"art", "Food", "travel"}));
        // The source list copies the order of the QuelleBox value list.
        QCOMPARE(items(f->lstQuelleLinks), ValueLists::items(f->QuelleBox));
        f->tbsOptions->setCurrentIndex(1);
        // Row 2 is "travel". After the move nothing in the left list is selected, so the second
        // click moves nothing.
        f->lstBereichLinks->setCurrentRow(2);
        f->cmdAdd_Click();
        f->cmdAdd_Click(); // no selection left: nothing moves
        QCOMPARE(items(f->lstBereichRechts), QStringList{"travel"});
        f->lstBereichLinks->setCurrentRow(0);
        // "art" goes into its sorted place before "travel" and becomes the current item on the
        // right.
        f->cmdAdd_Click();
        QCOMPARE(items(f->lstBereichRechts), (QStringList{"art", "travel"}));
        QCOMPARE(f->lstBereichRechts->currentItem()->text(), QStringLiteral("art"));
        QVERIFY(f->lstBereichLinks->selectedItems().isEmpty());
        // After two moves, row 0 of the left list is "Food", which then lands between "art" and
        // "travel".
        f->lstBereichLinks->setCurrentRow(0);
        f->cmdAdd_Click();
        QCOMPARE(items(f->lstBereichRechts), (QStringList{"art", "Food", "travel"}));
        f->lstBereichRechts->setCurrentRow(1);
        // The double-click on item 1 ("Food") moves it back, leaving it as the only value on the
        // left.
        emit f->lstBereichRechts->itemDoubleClicked(f->lstBereichRechts->item(1));
        QCOMPARE(items(f->lstBereichLinks), QStringList{"Food"});
        QCOMPARE(items(f->lstBereichRechts), (QStringList{"art", "travel"}));
        // The source pair appends at the end.
        f->tbsOptions->setCurrentIndex(0);
        // The last source value is moved first and stays at index 0, because this pair appends in
        // the order of adding.
        f->lstQuelleLinks->setCurrentRow(f->lstQuelleLinks->count() - 1);
        f->cmdAdd_Click();
        f->lstQuelleLinks->setCurrentRow(0);
        f->cmdAdd_Click();
        const QStringList right = items(f->lstQuelleRechts);
        QCOMPARE(right.size(), 2);
        QCOMPARE(right[0], ValueLists::items(f->QuelleBox).last());
        // ">>" then "<<" is the state after a reset.
        f->tbsOptions->setCurrentIndex(1);
        // ">>" followed by "<<" restores the sorted left list, and the BereichBox value list is
        // left untouched by either move.
        f->cmdAddAll_Click();
        QCOMPARE(items(f->lstBereichRechts), areas);
        QCOMPARE(f->lstBereichLinks->count(), 0);
        f->cmdRemoveAll_Click();
        QCOMPARE(items(f->lstBereichLinks), areas);
        QCOMPARE(f->lstBereichRechts->count(), 0);
        QCOMPARE(ValueLists::items(f->BereichBox), areas);
        // On a panel without a pair the buttons do nothing.
        f->tbsOptions->setCurrentIndex(3);
        f->cmdAddAll_Click();
        QCOMPARE(f->lstBereichRechts->count(), 0);
        // On the areas tab both all-at-once moves set the flag.
        f->Changes = false;
        f->tbsOptions->setCurrentIndex(1);
        f->cmdAddAll_Click();
        QVERIFY(f->Changes);
        f->Changes = false;
        f->cmdRemoveAll_Click();
        QVERIFY(f->Changes);
        LXB_VERIFY_HOST(h);
    }

    // A value typed into the list is offered to its pair once: not when either list holds it.
    void addToSelectionboxes() {
        ScriptedHost h;
        Form2* f = openDefault();
        f->tbsOptions->setCurrentIndex(1);
        f->lstBereichLinks->setCurrentRow(0); // "art"
        f->cmdAdd_Click();
        // The value is trimmed in place through the reference. It is then not offered, because
        // "art" is already on the right.
        QString v = QStringLiteral("  art ");
        LstFkt::AddToSelectionboxes(v, QStringLiteral("Bereich"));
        QCOMPARE(v, QStringLiteral("art"));
        // "travel" is already in the left list, so it is not added a second time.
        v = QStringLiteral("travel");
        LstFkt::AddToSelectionboxes(v, QStringLiteral("Bereich"));
        QCOMPARE(items(f->lstBereichLinks), (QStringList{"Food", "travel"}));
        // A new value takes its sorted place, ahead of "Food".
        v = QStringLiteral("Cooking");
        LstFkt::AddToSelectionboxes(v, QStringLiteral("Bereich"));
        QCOMPARE(items(f->lstBereichLinks), (QStringList{"Cooking", "Food", "travel"}));
        // The check is case-sensitive, so "TRAVEL" is added and the left list holds 4 values.
        v = QStringLiteral("TRAVEL"); // differs in case: a value of its own
        LstFkt::AddToSelectionboxes(v, QStringLiteral("Bereich"));
        QCOMPARE(f->lstBereichLinks->count(), 4);
        // A value made only of spaces and a list name with no pair both add nothing; the count
        // stays 4.
        v = QStringLiteral("   ");
        LstFkt::AddToSelectionboxes(v, QStringLiteral("Bereich"));
        v = QStringLiteral("x");
        LstFkt::AddToSelectionboxes(v, QStringLiteral("Unknown"));
        QCOMPARE(f->lstBereichLinks->count(), 4);
        // The name "Funktionales" routes the value to the functional pair.
        v = QStringLiteral("informal");
        LstFkt::AddToSelectionboxes(v, QStringLiteral("Funktionales"));
        QVERIFY(LstFkt::IsInListbox(f->lstFunktionalLinks, QStringLiteral("informal")));
        // The source pair appends instead of sorting, so the new value comes last.
        v = QStringLiteral("Zz");
        LstFkt::AddToSelectionboxes(v, QStringLiteral("Quelle"));
        QCOMPARE(items(f->lstQuelleLinks).last(), QStringLiteral("Zz"));
        LXB_VERIFY_HOST(h);
    }

    // The relation types: seven predefined items, stored types once each (exactly equal after
    // trimming), types that differ in case apart; without a database the control is untouched.
    void relationTypes() {
        ScriptedHost h;
        FixtureEntry a = make("a");
        FixtureEntry b = make("b");
        // Four distinct types remain after trimming, but only 3 are added to the 7 predefined
        // items, so one of them matches a predefined item.
        a.relationen << FixtureRelation{1, QStringLiteral("See also")}
                     << FixtureRelation{1, QStringLiteral("see also")}
                     << FixtureRelation{1, QStringLiteral("  Antonym ")}
                     << FixtureRelation{1, QStringLiteral("Antonym")}
                     << FixtureRelation{1, QStringLiteral("x' OR '1'='1")};
        Form2* f = env.open({a, b});
        QVERIFY(f);
        const QStringList types = items(f->lstReferenzenLinks);
        QCOMPARE(types.count("See also"), 1);
        QCOMPARE(types.count("see also"), 1);
        QCOMPARE(types.count("Antonym"), 1);
        QVERIFY(types.contains("Different meaning for expression in English"));
        QVERIFY(types.contains("Similar meaning for expression in German"));
        QVERIFY(types.contains("x' OR '1'='1"));
        QCOMPARE(types.size(), 7 + 3);
        // The relation type counts at the entry that starts the relation.
        choose(f->lstReferenzenLinks, f->lstReferenzenRechts, {"x' OR '1'='1"});
        // Command4 ("S&earch") searches without closing the window.
        f->Command4_Click();
        QCOMPARE(listedIds().size(), 1);
        QCOMPARE(Forms::liste()->MSFlexGrid1->TextMatrix(1, ListCol::Spanisch), QStringLiteral("a"));
        // Without an open database nothing changes.
        Forms::form1()->DBName.clear();
        QListWidget other;
        other.addItem(QStringLiteral("kept"));
        AddAllReferenzartenToCtrl(&other);
        QCOMPARE(items(&other), QStringList{"kept"});
        LXB_VERIFY_HOST(h);
    }

    // Every tab caption is shown whole, without scroll arrows, in both interface languages, and the
    // window still fits the 800x600 screen that the screen check promises is enough.
    void allTabsVisible_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("En") << "En";
        QTest::newRow("De") << "De";
    }
    void allTabsVisible() {
        QFETCH(QString, language);
        ScriptedHost h;
        // The language is set before the window opens, so the captions are built in that language.
        SetUILanguage(language);
        Form2* f = openDefault();
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        QTabBar* bar = f->tbsOptions;
        QCOMPARE(bar->count(), 9);
        // A size hint no wider than the bar means all captions fit and no scroll buttons are
        // needed. The message gives both widths when the check fails.
        QVERIFY2(bar->sizeHint().width() <= bar->width(),
                 qPrintable(QStringLiteral("tabs need %1 px, the bar has %2")
                                .arg(bar->sizeHint().width())
                                .arg(bar->width())));
        // Each tab's rectangle must lie wholly inside the bar, so no caption is clipped.
        for (int i = 0; i < bar->count(); ++i)
            QVERIFY2(bar->rect().contains(bar->tabRect(i)), qPrintable(bar->tabText(i)));
        QVERIFY(f->width() <= 800 && f->height() <= 600);
        f->hide();
        LXB_VERIFY_HOST(h);
    }

    // The window's texts in English; the German texts are the controls' own.
    void interfaceTexts() {
        ScriptedHost h;
        Form2* f = openDefault();
        QCOMPARE(f->windowTitle(), QStringLiteral("Selection"));
        QCOMPARE(f->Command2->text(), QStringLiteral("Select &All"));
        QCOMPARE(f->Command4->text(), QStringLiteral("S&earch"));
        QCOMPARE(f->Label19->text(), QStringLiteral("Search for:"));
        QCOMPARE(f->mnZusatzinfo->text(), QStringLiteral("Additional &Info"));
        // At opening, the lesson name box and the open menu are enabled, while saving and deleting
        // are not.
        QVERIFY(f->cmbName->isEnabled() && f->mnAuswahlOpen->isEnabled());
        QVERIFY(!f->cmdSpeichern->isEnabled() && !f->mnAuswahlSpeichern->isEnabled());
        QVERIFY(!f->cmdLoeschen->isEnabled() && !f->mnAuswahlDelete->isEnabled());
        QVERIFY(f->TabStrip1->isHidden());
        // The open forms are reset so the German window is built anew instead of reusing the
        // English one.
        Forms::reset();
        SetUILanguage(QStringLiteral("De"));
        Form2* g = openDefault();
        QCOMPARE(g->windowTitle(), QStringLiteral("Auswahl"));
        QCOMPARE(g->tbsOptions->tabText(8), QStringLiteral("Sonstiges"));
        // The status bar counts selected entries: 0 at opening, 2 after a search over both fixture
        // entries.
        QCOMPARE(g->StatusBar1->currentMessage(), QStringLiteral("0 Vokabeln ausgewählt"));
        h.messageAnswers = {MsgAnswer::Ok};
        // 9 lies outside 1 to 6, so the range message appears, in German.
        g->MinScore->setText(QStringLiteral("9"));
        QCOMPARE(h.messageTexts(), QStringList{"Der Wert muß zwischen 1 und 6 liegen!"});
        g->Command4_Click();
        QCOMPARE(g->StatusBar1->currentMessage(), QStringLiteral("2 Vokabeln ausgewählt"));
        LXB_VERIFY_HOST(h);
    }

    // Every tooltip of the window in both interface languages.
    void toolTips_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("german");
        // Each row is named after its control. The texts are read as UTF-8 so the German umlauts
        // survive.
        const auto row = [](const char* control, const char* english, const char* german) {
            QTest::newRow(control) << QString::fromLatin1(control) << QString::fromUtf8(english)
                                   << QString::fromUtf8(german);
        };
        row("cmdAdd", "Add entry", "Eintrag hinzufügen");
        row("cmdRemove", "Remove entry", "Eintrag entfernen");
        row("cmdAddAll", "Add all entries", "Alle Einträge hinzufügen");
        row("cmdRemoveAll", "Remove all entries", "Alle Einträge entfernen");
        row("cmbName", "Type in a name for the current lesson, or select the name of an existing lesson",
            "Einen Namen für die aktuelle Auswahl eingeben, oder aus den vorhandenen wählen");
        row("tbsOptions", "Click on tab to edit selection parameter",
            "Auf Registerkarte klicken, um Auswahlpparameter zu bearbeiten");
        row("Language1Frame",
            "Type in a word or phrase, or parts of a word or phrase in the respective field",
            "Hier Wörter, Ausdrücke oder Teile davon in das entsprechende Feld eingeben");
        row("Language2Frame",
            "Type in a word or phrase, or parts of a word or phrase in the respective field",
            "Hier Wörter, Ausdrücke oder Teile davon in das entsprechende Feld eingeben");
        row("fraSample3", "Specify the range of error scores", "Hier den Bereich für die Scores eingeben");
        row("fraSample4", "Set a time range", "Hier den gewünschten Zeitbereich einstellen");
        row("Frame1", "Type in a sample phrase or parts of a sample phrase",
            "Hier einen Beispielsatz oder Teile davon eingeben");
        row("cmdSpeichern", "Saves the current settings as Lesson",
            "Speichert die aktuellen Einstellungen als Lektion");
        row("cmdLoeschen", "Deletes the current Lesson", "Aktuelle Lektion löschen");
        row("Command2", "Clears all settings and sets default values",
            "Löscht alle Eingaben bzw. setzt Standardwerte");
        row("cmdFont", "Opens the Special Characters window", "Öffnet das Sonderzeichenfenster");
        row("Command1", "Starts the query as defined by the selection parameters and closes this window",
            "Startet die Suche gemäß der angegebenen Parameter und schließt das Fenster");
        row("Command3", "Closes this window without starting a query",
            "Schließt das Fenster, ohne die Suche durchzuführen");
        row("Command4", "Starts the query as defined by the selection parameters",
            "Startet die Suche gemäß der angegebenen Parameter");
    }
    void toolTips() {
        QFETCH(QString, control);
        QFETCH(QString, english);
        QFETCH(QString, german);
        ScriptedHost h;
        // For each language the forms are reset and a new window opened, so every tooltip is read
        // from a window built in that language.
        for (const auto& [language, expected] : {std::pair{"En", english}, std::pair{"De", german}}) {
            Forms::reset();
            SetUILanguage(QString::fromLatin1(language));
            Form2* f = openDefault();
            // Controls are found by object name, which matches the row's first column.
            auto* w = f->findChild<QWidget*>(control);
            QVERIFY(w);
            QCOMPARE(w->toolTip(), expected);
        }
        LXB_VERIFY_HOST(h);
    }
};

LXB_REGISTER_TEST(TestForm2);
#include "tst_form2.moc"
