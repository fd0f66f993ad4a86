/*
 * Widget-level tests of the trainer window: the details shown with an answer, the toolbar's option
 * rules and tooltips, the View and Settings menus, navigation, loop mode, activation, and the
 * texts in both interface languages. Most tests fill the list grid directly with fillList or open
 * a fixture file through the list support, then drive the trainer by clicking its controls, mainly
 * Command3, which steps from question to answer to the next question. The trainer reads its
 * entries from the list's rows, so tests that sort, clear, add, delete or search in the list check
 * that the sequence restarts. init names the two languages, and cleanup restores the English
 * interface and resets the forms.
 */
#include "../core/OptionNames.h"
#include "../list/ListTestSupport.h"
#include "ScriptedHost.h"
#include "TestMain.h"
#include "TrainerTestSupport.h"

#include "core/Global.h"
#include "list/Liste.h"
#include "platform/Twips.h"
#include "platform/grid/FlexGrid.h"
#include "platform/widgets/ActivationService.h"
#include "selection/Form2.h"
#include "shell/Form1.h"
#include "shell/Forms.h"
#include "trainer/SynonymSpin.h"
#include "trainer/Trainer.h"
#include "trainer/frmOptions.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace optionnames;

namespace {

// Moves the mouse to `at` (toolbar coordinates), over whatever the toolbar has there, and returns the
// toolbar's tooltip.
QString toolbarTipAt(const Trainer* t, QPoint at) {
    QWidget* bar = t->ui().Toolbar1;
    // childAt gives the widget under the point, or null over bare toolbar, in which case the
    // toolbar itself is the target. The point is mapped into the target's coordinates, and a
    // button-less move event is sent straight to it, so the tooltip updates without a real cursor.
    QWidget* w = bar->childAt(at);
    QWidget* target = w ? w : bar;
    const QPoint p = target->mapFrom(bar, at);
    QMouseEvent move(QEvent::MouseMove, p, target->mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    return bar->toolTip();
}

// The list with n entries: ID i, language 1 "q<i>", language 2 "a<i>", nothing else.
Liste* fillList(int n) {
    Liste* l = Forms::liste();
    FlexGrid& g = *l->MSFlexGrid1;
    // The grid is cut to its header row first and then grown to n + 1 rows; fillList(0) leaves the
    // header only.
    g.setRows(1);
    g.setRows(n + 1);
    for (int r = 1; r <= n; ++r) {
        // Column 1 holds the ID. For example, row 3 gets "3", question text "q3" and answer text
        // "a3".
        g.setTextMatrix(r, 1, QString::number(r));
        g.setTextMatrix(r, l->txtSpanisch, QStringLiteral("q%1").arg(r));
        g.setTextMatrix(r, l->txtDeutsch, QStringLiteral("a%1").arg(r));
    }
    return l;
}

QStringList items(const QListWidget* lb) {
    QStringList out;
    for (int i = 0; i < lb->count(); ++i)
        out << lb->item(i)->text();
    return out;
}

QString question(const Trainer* t) {
    // Row 1 of the vocabulary grid holds the asked expression and row 3 the answer; rows 0 and 2
    // carry the language names, as secondLanguageAsked checks.
    return t->ui().VokabelnGrid->TextMatrix(1, 0);
}
QString answer(const Trainer* t) {
    return t->ui().VokabelnGrid->TextMatrix(3, 0);
}

} // namespace

class TestTrainerWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QGuiApplication::setQuitOnLastWindowClosed(false);
        InitGlobals();
    }
    void init() {
        // These names appear in the grid's name rows and in the "English first" / "German first"
        // tooltips.
        Forms::form1()->lang1 = QStringLiteral("English");
        Forms::form1()->lang2 = QStringLiteral("German");
    }
    void cleanup() {
        // texts() switches the interface to German, so English is restored before the next test.
        SetUILanguage(QStringLiteral("En"));
        Forms::reset();
    }

    // The answer shows every detail of the row: placeholders for empty texts, the lists split at
    // ";", dates and score as they stand.
    void answerShowsTheDetails_data() {
        QTest::addColumn<QStringList>(
            "cells"); // word class, areas, grammar, functional, sample, source, info, dates, score
        QTest::addColumn<QStringList>(
            "fields"); // tWortart, tBsp, tQuelle, tZusatzinfo, tEingabedatum, tAenderungsdatum, tScore
        QTest::addColumn<QStringList>("areas");
        QTest::addColumn<QStringList>("grammar");
        QTest::addColumn<QStringList>("functional");
        // "a; b;" splits into "a" and "b": the trailing separator adds no empty item, and the
        // blank after ";" is dropped.
        QTest::newRow("filled") << QStringList{"noun", "a; b;", "plural;",  "formal;",  "s",
                                               "src",  "i",     "01.02.03", "04.05.06", "3"}
                                << QStringList{"noun", "s", "src", "i", "01.02.03", "04.05.06", "3"}
                                << QStringList{"a", "b"} << QStringList{"plural"} << QStringList{"formal"};
        QTest::newRow("empty")
            << QStringList{"", "", "", "", "", "", "", "", "", ""}
            << QStringList{"<no entry>", "<no entry>", "<no entry>", "<no entry>", "", "", ""}
            << QStringList{"<no entry>"} << QStringList{"<no entry>"} << QStringList{"<no entry>"};
        // A single blank counts as text for the line edits and is shown as it stands, while a
        // blank-only list cell gets the placeholder. Dates and score have no placeholder, so empty
        // stays empty.
        QTest::newRow("blanks and odd lists")
            << QStringList{" ", "a;;b", ";", "  ", " ", "", "", "", "", ""}
            << QStringList{" ", " ", "<no entry>", "<no entry>", "", "", ""} << QStringList{"a", "", "b"}
            << QStringList{""} << QStringList{"<no entry>"};
    }
    void answerShowsTheDetails() {
        QFETCH(QStringList, cells);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, areas);
        QFETCH(QStringList, grammar);
        QFETCH(QStringList, functional);
        ScriptedHost h;
        Liste* l = fillList(2);
        FlexGrid& g = *l->MSFlexGrid1;
        // Same order as the ten cells of each data row; only row 2 gets these details, while row 1
        // keeps just "q1" and "a1".
        const int cols[] = {l->txtWortart,
                            l->txtBereich,
                            l->txtGrammatikalischeAttribute,
                            l->txtFunktionaleAttribute,
                            l->txtBeispielsatz,
                            l->txtQuelle,
                            l->txtZusatzinfo,
                            l->txtEingabedatum,
                            l->txtAenderungsdatum,
                            l->txtScore};
        for (int i = 0; i < 10; ++i)
            g.setTextMatrix(2, cols[i], cells[i]);
        Trainer* t = Forms::trainer();
        t->restart();
        // ToEnd jumps to the last entry and shows both its question and its answer, which fills
        // the detail fields checked below.
        t->ui().ToEnd->click();
        QCOMPARE(question(t), QStringLiteral("q2"));
        QCOMPARE(answer(t), QStringLiteral("a2"));
        const QLineEdit* f[] = {t->ui().tWortart,    t->ui().tBsp,          t->ui().tQuelle,
                                t->ui().tZusatzinfo, t->ui().tEingabedatum, t->ui().tAenderungsdatum,
                                t->ui().tScore};
        for (int i = 0; i < 7; ++i)
            QCOMPARE(f[i]->text(), fields[i]);
        QCOMPARE(items(t->ui().lbBereiche), areas);
        QCOMPARE(items(t->ui().lbGrammatikalisch), grammar);
        QCOMPARE(items(t->ui().lbFunktional), functional);
        QCOMPARE(g.Row(), 2); // the shown entry is the list's current row
        // Status panel 4 and the progress bar both show the entry number, 2 of 2 here.
        QCOMPARE(t->ui().StatusPanels[4]->text(), QStringLiteral("2"));
        QCOMPARE(t->ui().ProgressBar1->value(), 2);
        // The question of the next entry clears every detail; the restart clears the display.
        t->ui().back->click();
        t->ui().Command3->click();
        t->ui().Command3->click();
        // After one step back and two steps forward, entry 2 is shown again as a question, so the
        // answer row and every detail are empty.
        QCOMPARE(question(t), QStringLiteral("q2"));
        QCOMPARE(answer(t), QString());
        QCOMPARE(t->ui().tWortart->text(), QString());
        QCOMPARE(t->ui().lbBereiche->count(), 0);
        QCOMPARE(t->ui().relationStack->currentWidget(), t->ui().frNoReferences);
        // Command6 is Restart; the bar's maximum stays at the 2 entries, and the synonym spin is
        // disabled while no answer is shown.
        t->ui().Command6->click();
        QCOMPARE(question(t), QString());
        QCOMPARE(t->ui().ProgressBar1->value(), 0);
        QCOMPARE(t->ui().ProgressBar1->maximum(), 2);
        QVERIFY(!t->ui().UpDown1->isEnabled());
        LXB_VERIFY_HOST(h);
    }

    void listItems_data() {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("two items") << "a; b;" << QStringList{"a", "b"};
        QTest::newRow("empty item") << "a;;b" << QStringList{"a", "", "b"};
        QTest::newRow("one") << "x" << QStringList{"x"};
        QTest::newRow("empty") << "" << QStringList{"<no entry>"};
        // Blank-only text gets the placeholder, but a lone ";" yields one empty item instead.
        QTest::newRow("blanks") << "   " << QStringList{"<no entry>"};
        QTest::newRow("separator only") << ";" << QStringList{""};
    }
    void listItems() {
        QFETCH(QString, cell);
        QFETCH(QStringList, expected);
        // A static helper, so no window or list is needed.
        QCOMPARE(Trainer::listItems(cell), expected);
    }

    void bereichAufbereiten_data() {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("two") << "home; work;"
                             << "home,  work";
        QTest::newRow("no separator") << "home"
                                      << "home";
        // The expected outputs match these steps: replace each ";" with ", ", drop the last two
        // characters, then trim. For example, "  home; " becomes "  home,  ", then "  home,", then
        // "home,". Text without ";" stays unchanged.
        QTest::newRow("blanks around") << "  home; "
                                       << "home,";
        QTest::newRow("separator only") << ";"
                                        << "";
    }
    void bereichAufbereiten() {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(Trainer::BereichAufbereiten(in), out);
    }

    // Language 2 asked: the question is language 2's expression, and the name rows follow.
    void secondLanguageAsked() {
        ScriptedHost h;
        fillList(3);
        Trainer* t = Forms::trainer();
        // The first step shows entry 1's question "q1" with no answer yet.
        t->ui().Command3->click();
        QCOMPARE(question(t), QStringLiteral("q1"));
        // Toolbar item 6 is "German first". The swap keeps position 1, so "q1" moves to the answer
        // row and the question row is empty.
        t->ui().Buttons[6]->click(); // swaps the shown sides at once, no restart
        QCOMPARE(question(t), QString());
        QCOMPARE(answer(t), QStringLiteral("q1"));
        QCOMPARE(t->ui().VokabelnGrid->TextMatrix(0, 0), QStringLiteral("German"));
        QCOMPARE(t->ui().VokabelnGrid->TextMatrix(2, 0), QStringLiteral("English"));
        QCOMPARE(t->sequence().Position, 1);
        // The same entry's answer step now shows language 2's "a1" as the question.
        t->ui().Command3->click(); // the answer of the same entry, now in language 1
        QCOMPARE(question(t), QStringLiteral("a1"));
        QCOMPARE(answer(t), QStringLiteral("q1"));
        t->ui().Command3->click();
        QCOMPARE(question(t), QStringLiteral("a2"));
        LXB_VERIFY_HOST(h);
    }

    // The toolbar's rules: which options a click sets, whether it restarts, and the loop message.
    void toolbarRules_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("restarted");
        QTest::addColumn<QString>("message");
        // The before and after strings are option names read by optionsFrom and written by
        // namesOn. Buttons follow the tooltip rows: 1 sequential, 2 shuffled, 3 random, 6 language
        // 2, 8 test, 9 loop, 10 write, 11 confirm, 12 main only.
        QTest::newRow("sequential") << "shuffle" << 1 << "seq lang1" << false << "";
        QTest::newRow("sequential with loop")
            << "shuffle test loop" << 1 << "seq lang1 test loop" << true << "";
        QTest::newRow("shufflefled") << "seq" << 2 << "shuffle lang1" << true << "";
        QTest::newRow("random") << "seq" << 3 << "random lang1" << false << "";
        QTest::newRow("random with loop")
            << "seq test loop" << 3 << "random lang1 test" << true
            << "The option 'Loop'is being deactivated in order to set option 'Random'.";
        QTest::newRow("test on") << "seq" << 8 << "seq lang1 test" << false << "";
        // Turning the test off also drops write, confirm and main only. Only the case with loop
        // set (the next row) restarts.
        QTest::newRow("test off clears four")
            << "seq test write confirm main" << 8 << "seq lang1" << false << "";
        QTest::newRow("test off with loop") << "seq test loop write" << 8 << "seq lang1" << true << "";
        QTest::newRow("loop on") << "seq test" << 9 << "seq lang1 test loop" << true << "";
        QTest::newRow("write off clears two")
            << "seq test write confirm main" << 10 << "seq lang1 test" << false << "";
        QTest::newRow("confirm") << "seq test write" << 11 << "seq lang1 test write confirm" << false << "";
        QTest::newRow("main only") << "seq test write" << 12 << "seq lang1 test write main" << false << "";
        QTest::newRow("language 2") << "seq" << 6 << "seq lang2" << false << "";
    }
    void toolbarRules() {
        QFETCH(QString, before);
        QFETCH(int, button);
        QFETCH(QString, after);
        QFETCH(bool, restarted);
        QFETCH(QString, message);
        ScriptedHost h;
        fillList(4);
        Trainer* t = Forms::trainer();
        t->applyOptions(optionsFrom(before));
        // Position 2 is set beforehand, so a Position of 0 after the click proves that the click
        // restarted the sequence.
        t->placeAt(2); // a restart sets it back to 0
        if (!message.isEmpty())
            h.messageAnswers = {MsgAnswer::Ok};
        t->ui().Buttons[size_t(button)]->click();
        QCOMPARE(namesOn(t->options(), true).join(u' '), after);
        QCOMPARE(t->sequence().Position == 0, restarted);
        QCOMPARE(h.messageTexts(), message.isEmpty() ? QStringList() : QStringList{message});
        LXB_VERIFY_HOST(h);
        // The buttons show the options; 9..12 are enabled as the options allow.
        QCOMPARE(t->ui().Buttons[8]->isChecked(), t->options().test);
        QCOMPARE(t->ui().Buttons[9]->isChecked(), t->options().schleife);
        // Loop needs test mode and no random order. Confirm and main only need both test and
        // write. Command2 is off in a test, and ToEnd is off in a test or in random order.
        QCOMPARE(t->ui().Buttons[9]->isEnabled(), t->options().test && !t->options().random);
        QCOMPARE(t->ui().Buttons[10]->isEnabled(), t->options().test);
        QCOMPARE(t->ui().Buttons[11]->isEnabled(), t->options().test && t->options().schreiben);
        QCOMPARE(t->ui().Buttons[12]->isEnabled(), t->options().test && t->options().schreiben);
        QCOMPARE(t->ui().Command2->isEnabled(), !t->options().test);
        QCOMPARE(t->ui().ToEnd->isEnabled(), !t->options().test && !t->options().random);
    }

    // The tooltip names the button under the pointer; between buttons and over a separator it is
    // the general text.
    void toolbarTooltip_data() {
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("offset"); // from the item's left edge; -1: its right edge + 1
        QTest::addColumn<QString>("tip");
        const QString general = QStringLiteral("Buttons for setting options for the Trainer. Settings can "
                                               "also be changed in the options window.");
        QTest::newRow("1") << 1 << 5 << "Vocabulary in sequential order";
        QTest::newRow("2") << 2 << 5 << "Vocabulary shuffled";
        QTest::newRow("3") << 3 << 5 << "Vocabulary selected randomly";
        // Items 4 and 7 are separators; the point 3 pixels into each must read the general text.
        QTest::newRow("separator 4") << 4 << 3 << general;
        QTest::newRow("5") << 5 << 5 << "English first";
        QTest::newRow("6") << 6 << 5 << "German first";
        QTest::newRow("separator 7") << 7 << 3 << general;
        QTest::newRow("8") << 8 << 5 << "Switch self-test on/off";
        QTest::newRow("9") << 9 << 5 << "Switch loop-mode on/off";
        QTest::newRow("10") << 10 << 5 << "Switch write-mode on/off";
        QTest::newRow("11") << 11 << 5 << "Switch error confirmation mode on/off";
        QTest::newRow("12") << 12 << 5 << "Compare with main part only on/off";
        QTest::newRow("left edge of 2") << 2 << 0 << general;
        // Offset -1 gives left + width, the first pixel past the item. For left 30 and width 24
        // that is x = 54, which expects the general text just as item 2's own left edge does.
        QTest::newRow("between 1 and 2") << 1 << -1 << general;
        QTest::newRow("after 12") << 12 << -1 << general;
    }
    void toolbarTooltip() {
        QFETCH(int, item);
        QFETCH(int, offset);
        QFETCH(QString, tip);
        Trainer* t = Forms::trainer();
        t->show();
        // Geometry and childAt only reflect the laid-out toolbar once the window is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(t));
        const QRect r = t->ui().TbItems[size_t(item)]->geometry();
        const int x = offset < 0 ? r.left() + r.width() : r.left() + offset;
        // Through the mouse, as the user moves over the toolbar.
        QCOMPARE(toolbarTipAt(t, QPoint(x, r.center().y())), tip);
    }

    // First display: details hidden; a View entry shows them with its tab; the toggle hides them.
    void viewMenu() {
        ScriptedHost h;
        Trainer* t = Forms::trainer();
        QVERIFY(!t->detailsShown());
        QVERIFY(!t->ui().Frame1->isVisibleTo(t));
        QCOMPARE(t->ui().menDetailsjanein->text(), QStringLiteral("Show &Details"));
        QVERIFY(!t->ui().menAttribute->isChecked() && !t->ui().menDetails->isChecked() &&
                !t->ui().menReferenzen->isChecked());
        // The hidden-details width is kept to check that hiding the details later returns to it.
        const int narrow = t->width();
        QVERIFY(narrow < t->ui().VolleBreite);

        // The Details entry selects tab 1, shows the details page and widens the window to
        // VolleBreite.
        t->ui().menDetails->trigger();
        QVERIFY(t->detailsShown());
        QVERIFY(t->ui().Frame1->isVisibleTo(t));
        QCOMPARE(t->ui().TabStrip1->currentIndex(), 1);
        QCOMPARE(t->ui().detailStack->currentWidget(), t->ui().picDetails);
        QCOMPARE(t->ui().menDetailsjanein->text(), QStringLiteral("Hide details"));
        QCOMPARE(t->width(), t->ui().VolleBreite);
        QVERIFY(t->ui().menDetails->isChecked() && !t->ui().menAttribute->isChecked());

        t->ui().TabStrip1->setCurrentIndex(2); // the tab's click moves the mark and loads relations
        QVERIFY(t->ui().ReferenzenAktiv);
        QCOMPARE(t->ui().detailStack->currentWidget(), t->ui().picReferenzen);
        QCOMPARE(t->ui().relationStack->currentWidget(), t->ui().frNoReferences);
        QCOMPARE(t->ui().labNoReferences->text(), QStringLiteral("<no References>"));
        QVERIFY(t->ui().menReferenzen->isChecked() && !t->ui().menDetails->isChecked());

        // The toggle hides the details, clears the tab marks and restores the narrow width.
        // Toggling again re-marks the tab selected before, References here.
        t->ui().menDetailsjanein->trigger();
        QVERIFY(!t->detailsShown());
        QCOMPARE(t->ui().menDetailsjanein->text(), QStringLiteral("Show details"));
        QVERIFY(!t->ui().menReferenzen->isChecked());
        QCOMPARE(t->width(), narrow);
        t->ui().menDetailsjanein->trigger();
        QVERIFY(t->detailsShown());
        QVERIFY(t->ui().menReferenzen->isChecked()); // the selected tab's entry
        // Choosing the tab already selected keeps its mark.
        t->ui().menReferenzen->trigger();
        QVERIFY(t->ui().menReferenzen->isChecked());
        LXB_VERIFY_HOST(h);
    }

    // The sequence starts again when the list's rows change under a pending answer.
    void restartsWhenTheListChanges_data() {
        QTest::addColumn<QString>("change");
        QTest::newRow("sort") << "sort";
        QTest::newRow("clear") << "clear";
        QTest::newRow("row removed behind the list's back") << "remove";
        QTest::newRow("row replaced behind the list's back") << "replace";
    }
    void restartsWhenTheListChanges() {
        QFETCH(QString, change);
        ScriptedHost h;
        Liste* l = fillList(3);
        FlexGrid& g = *l->MSFlexGrid1;
        Trainer* t = Forms::trainer();
        // Three steps show q1, a1, then q2's question, which leaves entry 2's answer pending.
        t->ui().Command3->click();
        t->ui().Command3->click();
        t->ui().Command3->click();
        QCOMPARE(question(t), QStringLiteral("q2"));
        if (change == "sort") {
            // "zz" moves the first entry to the end once the list sorts by its language-1 column.
            g.setTextMatrix(1, l->txtSpanisch, QStringLiteral("zz"));
            g.setCol(l->txtSpanisch);
            l->SortByAll();
        } else if (change == "clear") {
            l->LoescheListe();
        } else if (change == "remove") {
            g.RemoveItem(2);
        } else {
            g.setTextMatrix(2, 1, QStringLiteral("99"));
        }
        // A change the list did not report: the pending answer is not shown, the sequence starts again.
        if (change == "remove" || change == "replace")
            t->ui().Command3->click();
        QCOMPARE(t->sequence().Position, 0);
        QCOMPARE(t->sequence().Phase, StepPhase::Question);
        QCOMPARE(question(t), QString());
        QCOMPARE(answer(t), QString());
        t->ui().Command3->click();
        // After the restart, the first step shows the question of whatever row 1 now holds.
        QCOMPARE(question(t), g.TextMatrix(1, l->txtSpanisch));
        QCOMPARE(answer(t), QString());
        QCOMPARE(t->ui().StatusPanels[2]->text(),
                 change == "clear" ? QStringLiteral("0") : QString::number(g.Rows() - 1));
        // The emptied list's hidden row is no entry: number 0 and an empty bar, until the end.
        const int number = change == "clear" ? 0 : 1;
        QCOMPARE(t->ui().StatusPanels[4]->text(), QString::number(number));
        QCOMPARE(t->ui().ProgressBar1->value(), number);
        if (change == "clear") {
            // After a clear, the question step and the answer step of the hidden row both keep
            // number 0, and only the third step ends the sequence.
            t->ui().Command3->click();
            QCOMPARE(t->ui().StatusPanels[4]->text(), QStringLiteral("0"));
            QCOMPARE(t->ui().ProgressBar1->value(), 0);
            h.messageAnswers = {MsgAnswer::Ok};
            t->ui().Command3->click();
            QCOMPARE(h.messageTexts(), QStringList{"End of sequence."});
        }
        LXB_VERIFY_HOST(h);
    }

    // Adding or deleting a row in the list, or a search that finds entries, starts the sequence
    // again; the marks of a wrong typed answer ("Not: ...", Find) go with the old sequence.
    void restartsAfterAddAndDelete_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("write"); // a wrong typed answer before the change
        QTest::addColumn<int>("count");
        // count is the number of entries after the change: 3 + 1 after an add, 3 - 1 after a
        // delete, 1 for a search for "two".
        QTest::newRow("add") << "add" << false << 4;
        QTest::newRow("delete") << "delete" << false << 2;
        QTest::newRow("add, after a wrong typed answer") << "add" << true << 4;
        QTest::newRow("search that finds entries, after a wrong typed answer") << "search" << true << 1;
    }
    void restartsAfterAddAndDelete() {
        QFETCH(QString, change);
        QFETCH(bool, write);
        QFETCH(int, count);
        ScriptedHost h;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("t.lxb"));
        Fixtures::createCurrent(path, QStringLiteral("English"), QStringLiteral("German"),
                                {listtest::entry("one", "eins"), listtest::entry("two", "zwei"),
                                 listtest::entry("three", "drei")});
        Liste* l = listtest::openFilledList(path);
        QVERIFY(l);
        Trainer* t = Forms::trainer();
        if (write) {
            // Items 8 and 10 turn on test and write. The scripted dialog types "vier", a wrong
            // answer, so the "Not" word and the search button appear.
            t->ui().Buttons[8]->click();
            t->ui().Buttons[10]->click();
            h.dialogScripts.push_back(trainertest::typeAnswer(QStringLiteral("vier")));
            t->ui().Command3->click();
            QVERIFY(t->ui().NichtWort->isVisibleTo(t) && t->ui().Suche->isVisibleTo(t));
        } else {
            t->ui().Command3->click();
            t->ui().Command3->click();
            t->ui().Command3->click();
            // Three steps put the sequence at position 2, so a later Position of 0 proves the
            // restart.
            QCOMPARE(t->sequence().Position, 2);
        }
        QVERIFY(!question(t).isEmpty());
        if (change == "add") {
            l->Command3_Click();
        } else if (change == "delete") {
            l->Command4_Click(); // the row on screen
        } else {
            // The language settings, list properties and selection window are prepared as the main
            // window's open command leaves them, before the search runs with "two" as the
            // language-1 main text.
            QVERIFY(Forms::form1()->SetLanguageSettings());
            l->GetProperties();
            Form2* f2 = Forms::form2();
            f2->initialisiere();
            f2->Lang1Main->setText(QStringLiteral("two"));
            f2->Command4_Click();
        }
        QCOMPARE(t->sequence().Position, 0);
        QCOMPARE(t->sequence().Phase, StepPhase::Question);
        QCOMPARE(question(t), QString());
        QCOMPARE(t->ui().StatusPanels[2]->text(), QString::number(count));
        QVERIFY(!t->ui().NichtWort->isVisibleTo(t));
        QVERIFY(!t->ui().Suche->isVisibleTo(t));
        // The restart must also drop the last search, so the menu entry for searching the last
        // typed word is disabled.
        QVERIFY(!t->ui().menSucheZuletzt->isEnabled());
        LXB_VERIFY_HOST(h);
    }

    // A list emptied under the trainer, row by row or by a search that finds nothing, shows no
    // entry at once (0 entries, number 0, an empty bar, no mark of the last answer) and the
    // sequence ends, in every mode. The hidden blank row that deleting leaves is shown once.
    void emptiedListEnds_data() {
        QTest::addColumn<bool>("test");
        QTest::addColumn<bool>("loop");
        QTest::addColumn<bool>("write"); // a wrong typed answer before the list is emptied
        QTest::addColumn<bool>("search");
        QTest::addColumn<int>("ends"); // "End of sequence." in four steps
        QTest::newRow("browsing") << false << false << false << false << 2;
        QTest::newRow("test") << true << false << false << false << 2;
        QTest::newRow("test and loop") << true << true << false << false << 2;
        QTest::newRow("write") << true << false << true << false << 2;
        QTest::newRow("browsing, search finds nothing") << false << false << false << true << 4;
        QTest::newRow("write, search finds nothing") << true << false << true << true << 4;
    }
    void emptiedListEnds() {
        QFETCH(bool, test);
        QFETCH(bool, loop);
        QFETCH(bool, write);
        QFETCH(bool, search);
        QFETCH(int, ends);
        ScriptedHost h;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("t.lxb"));
        Fixtures::createCurrent(path, QStringLiteral("English"), QStringLiteral("German"),
                                {listtest::entry("one", "eins"), listtest::entry("two", "zwei")});
        Liste* l = listtest::openFilledList(path);
        QVERIFY(l);
        Trainer* t = Forms::trainer();
        if (test)
            t->ui().Buttons[8]->click();
        if (loop)
            t->ui().Buttons[9]->click();
        if (write)
            t->ui().Buttons[10]->click();
        QCOMPARE(t->options().schleife, loop);
        if (write) {
            // "drei" is wrong for the first entry, so the marks of a wrong typed answer are on
            // screen when the list is emptied.
            h.dialogScripts.push_back(trainertest::typeAnswer(QStringLiteral("drei")));
            t->ui().Command3->click();
            QVERIFY(t->ui().NichtWort->isVisibleTo(t) && t->ui().Suche->isVisibleTo(t));
        }
        if (search) {
            // The selection window as the main window's open command leaves it.
            QVERIFY(Forms::form1()->SetLanguageSettings());
            l->GetProperties();
            Form2* f2 = Forms::form2();
            f2->initialisiere();
            f2->Lang1Main->setText(QStringLiteral("zzz"));
            // The empty search reports with one message, which is cleared so that only the end
            // messages are counted below.
            h.messageAnswers = {MsgAnswer::Ok};
            f2->Command4_Click();
            QCOMPARE(h.messageTexts(), QStringList{"There were no entries found."});
            h.messages.clear();
        } else {
            for (int i = 0; i < 2; ++i) {
                // Command4_Click deletes the current row, so row 1 is made current before each of
                // the two deletions.
                l->MSFlexGrid1->setRow(1);
                l->Command4_Click();
            }
        }
        auto verifyNoEntry = [&] {
            QCOMPARE(question(t), QString());
            QCOMPARE(t->ui().StatusPanels[2]->text(), QStringLiteral("0"));
            QCOMPARE(t->ui().StatusPanels[4]->text(), QStringLiteral("0"));
            QCOMPARE(t->ui().ProgressBar1->value(), 0);
            QVERIFY(!t->ui().NichtWort->isVisibleTo(t));
            QVERIFY(!t->ui().Suche->isVisibleTo(t));
            QVERIFY(!t->ui().menSucheZuletzt->isEnabled());
        };
        verifyNoEntry();
        // The QCOMPARE calls in the lambda only return from the lambda, so this check stops the
        // test before further clicks run into unscripted messages.
        if (QTest::currentTestFailed())
            return;
        // One Ok is scripted per expected end. After row-by-row deletion, the hidden blank row
        // takes the first two steps and only steps 3 and 4 end the sequence; after an empty
        // search, all four steps end it.
        h.messageAnswers.assign(size_t(ends), MsgAnswer::Ok);
        for (int i = 0; i < 4; ++i) {
            t->ui().Command3->click();
            verifyNoEntry();
            if (QTest::currentTestFailed())
                return;
        }
        QCOMPARE(h.messageTexts(), QStringList(ends, QStringLiteral("End of sequence.")));
        LXB_VERIFY_HOST(h);
    }

    // Apply gives the list's new row its ID: the trainer goes on with the entry on screen, its
    // score goes to the new record, and in loop mode the entries learned stay learned.
    void applyKeepsTheSequence() {
        ScriptedHost h;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("t.lxb"));
        Fixtures::createCurrent(path, QStringLiteral("English"), QStringLiteral("German"),
                                {listtest::entry("one", "eins"), listtest::entry("two", "zwei")});
        Liste* l = listtest::openFilledList(path);
        QVERIFY(l);
        FlexGrid& g = *l->MSFlexGrid1;
        // The added row gets both its full and main texts in each language. Its ID stays "*" until
        // Apply stores it.
        l->Command3_Click();
        const int row = g.Rows() - 1;
        g.setTextMatrix(row, l->txtSpanisch, QStringLiteral("three"));
        g.setTextMatrix(row, ListCol::Spanisch_Main, QStringLiteral("three"));
        g.setTextMatrix(row, l->txtDeutsch, QStringLiteral("drei"));
        g.setTextMatrix(row, ListCol::Deutsch_Main, QStringLiteral("drei"));
        Trainer* t = Forms::trainer();
        t->ui().Buttons[8]->click();
        t->ui().Buttons[9]->click();
        // Queues a script that presses the named button in the next dialog. The script must be
        // queued before the click that opens the self-test dialog on the answer.
        auto verdict = [&](const char* button) {
            h.dialogScripts.push_back([button](QDialog& d) {
                d.findChild<QPushButton*>(QLatin1String(button))->click();
                return d.result();
            });
        };
        // Entry one is answered right and entry two wrong, so only entry one counts as learned
        // before the new row's question "three" is reached.
        t->ui().Command3->click();
        verdict("JaButton");
        t->ui().Command3->click();
        t->ui().Command3->click();
        verdict("NeinButton");
        t->ui().Command3->click();
        t->ui().Command3->click();
        QCOMPARE(question(t), QStringLiteral("three"));
        l->Command2_Click();
        LXB_VERIFY_HOST(h);
        // Apply must have replaced the row's "*" with a stored ID, and the trainer's position must
        // survive it.
        const QString id = g.TextMatrix(row, ListCol::ID);
        QVERIFY(id != QLatin1String("*"));
        verdict("JaButton");
        t->ui().Command3->click();
        QCOMPARE(answer(t), QStringLiteral("drei"));
        // Entries one and three are now learned. The score shown in the list row must equal the
        // score stored under the new ID.
        QCOMPARE(t->sequence().AnzahlGelernt, 2);
        const QString cell = g.TextMatrix(row, l->txtScore);
        QCOMPARE(
            Forms::form1()
                ->clsdb.dbKopieren->scalar(QStringLiteral("SELECT Score FROM Vokabular WHERE ID = ?"), {id})
                .toString(),
            cell);
        // The next pass asks the one entry still to learn.
        t->ui().Command3->click();
        // Loop mode skips the learned entries, so the next pass starts with "two".
        QCOMPARE(question(t), QStringLiteral("two"));
        LXB_VERIFY_HOST(h);
    }

    // Navigation messages and the enabling of the navigation controls by position.
    void navigationControls() {
        ScriptedHost h;
        fillList(2);
        Trainer* t = Forms::trainer();
        // At position 0 nothing lies behind, so the back controls start disabled.
        QVERIFY(!t->ui().back->isEnabled() && !t->ui().Command1->isEnabled());
        QVERIFY(t->ui().Command2->isEnabled() && t->ui().ToEnd->isEnabled());
        t->ui().ToEnd->click();
        QVERIFY(t->ui().back->isEnabled() && t->ui().Command1->isEnabled() &&
                t->ui().menEinsZurueck->isEnabled());
        QVERIFY(t->ui().UpDown1->isEnabled() && t->ui().UpDown2->isEnabled());
        h.messageAnswers = {MsgAnswer::Ok};
        // Stepping past the last entry gives the end message and leaves Position at 2.
        t->ui().menEinsWeiter->trigger();
        QCOMPARE(h.messageTexts(), QStringList{"End of sequence."});
        QCOMPARE(t->sequence().Position, 2);
        t->restart();
        QVERIFY(!t->ui().Command1->isEnabled());
        t->ui().Buttons[1]->click(); // a toolbar click enables all four, whatever the position
        QVERIFY(t->ui().Command1->isEnabled() && t->ui().back->isEnabled());
        h.messageAnswers = {MsgAnswer::Ok};
        // Back at position 0 gives the "Beginning" message, sets Position to 1 and shows nothing.
        t->ui().Command1->click(); // one back at position 0: the beginning, nothing shown
        QCOMPARE(h.messages.last().text, QStringLiteral("Beginning"));
        QCOMPARE(t->sequence().Position, 1);
        QCOMPARE(question(t), QString());
        // Random order leaves only one-forward enabled, and the status number stays empty.
        t->ui().Buttons[3]->click();
        QVERIFY(!t->ui().back->isEnabled() && !t->ui().Command1->isEnabled() && !t->ui().ToEnd->isEnabled());
        QVERIFY(t->ui().Command2->isEnabled());
        LXB_VERIFY_HOST(h);
    }

    // Loop mode in the test: at the wrap the progress and the count show the entries still to
    // learn, and the number shown counts the pass.
    void loopInTheWindow() {
        ScriptedHost h;
        fillList(3);
        Trainer* t = Forms::trainer();
        t->ui().Buttons[8]->click();
        t->ui().Buttons[9]->click();
        QVERIFY(t->options().test && t->options().schleife);
        // Self-test asks after each answer: the second entry is answered right, the others wrong.
        auto answer = [&](const char* button) {
            h.dialogScripts.push_back([button](QDialog& d) {
                d.findChild<QPushButton*>(QLatin1String(button))->click();
                return d.result();
            });
        };
        for (int i = 0; i < 3; ++i) {
            t->ui().Command3->click();
            answer(i == 1 ? "JaButton" : "NeinButton");
            t->ui().Command3->click();
        }
        QCOMPARE(t->ui().StatusPanels[2]->text(), QStringLiteral("3"));
        // This step wraps: only entries 1 and 3 are left to learn, so the bar's maximum and the
        // count drop to 2, and the number restarts at 1 for the pass.
        t->ui().Command3->click();
        QCOMPARE(question(t), QStringLiteral("q1"));
        QCOMPARE(t->ui().ProgressBar1->maximum(), 2);
        QCOMPARE(t->ui().StatusPanels[2]->text(), QStringLiteral("2"));
        QCOMPARE(t->ui().StatusPanels[4]->text(), QStringLiteral("1"));
        answer("NeinButton");
        t->ui().Command3->click();
        t->ui().Command3->click();
        // Entry 2 was learned in the first pass, so the step after entry 1 skips it and shows q3
        // as number 2 of the pass.
        QCOMPARE(question(t), QStringLiteral("q3"));
        QCOMPARE(t->ui().StatusPanels[4]->text(), QStringLiteral("2"));
        LXB_VERIFY_HOST(h);
    }

    // Activation goes through the activation service: options changed elsewhere show, and a window
    // left far off screen comes back.
    void activation() {
        ScriptedHost h;
        Trainer* t = Forms::trainer();
        TrainingOptions o = t->options();
        o.test = true;
        t->applyOptions(o);
        // Controls out of step with the options, as if changed behind the trainer's back.
        t->ui().Buttons[8]->setChecked(false);
        t->ui().Command2->setEnabled(true);
        t->move(twipsToPixels(-20000), 30); // far off screen to the left
        emit ActivationService::instance().activated(t);
        QVERIFY(t->ui().Buttons[8]->isChecked());
        QVERIFY(!t->ui().Command2->isEnabled());
        // The activation must bring the window back from the far-left position to x = 45.
        QCOMPARE(t->x(), 45);
        // The main window's trainer button shows it.
        t->hide();
        // The main window's trainer command shows the hidden window, and Command4 ("Closes this
        // window") hides it again.
        Forms::form1()->Command2_Click();
        QVERIFY(t->isVisible());
        t->ui().Command4->click();
        QVERIFY(!t->isVisible());
        LXB_VERIFY_HOST(h);
    }

    // The Settings menu opens the options window modal on its tab.
    void settingsMenuOpensOptions_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("tab");
        QTest::newRow("order") << "menMain" << 0;
        QTest::newRow("test options") << "menTestoptionen" << 1;
    }
    void settingsMenuOpensOptions() {
        QFETCH(QString, entry);
        QFETCH(int, tab);
        ScriptedHost h;
        Trainer* t = Forms::trainer();
        int seen = -1;
        Qt::WindowModality modality = Qt::NonModal;
        // The script reads the tab and modality the options window was opened with, then returns 0
        // as the dialog's result.
        h.dialogScripts.push_back([&](QDialog& d) {
            seen = static_cast<frmOptions&>(d).tbsOptions->currentIndex();
            modality = d.windowModality();
            return 0;
        });
        t->findChild<QAction*>(entry)->trigger();
        QCOMPARE(seen, tab);
        QCOMPARE(modality, Qt::ApplicationModal);
        LXB_VERIFY_HOST(h);
    }

    // The window's texts in both interface languages.
    void texts_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("En") << "En"
                            << QStringList{
                                   "Restart",
                                   "&View",
                                   "Show &Details",
                                   "References",
                                   "Number of vocabs",
                                   "<no References>",
                                   "Part of Speech",
                                   "Closes this window",
                                   "Vocab no.",
                                   "Proceed to Next &Step",
                                   "Searches the entered expression in the data base",
                                   "Switch self-test on/off",
                                   "English first",
                                   "Buttons for setting options for the Trainer. Settings can also be "
                                   "changed in the options window.",
                                   "End of sequence."};
        QTest::newRow("De") << "De"
                            << QStringList{
                                   "Neustart",
                                   "Ansicht",
                                   "Details anzeigen",
                                   "Referenzen",
                                   "Anzahl Vokabeln",
                                   "<keine Referenzen>",
                                   "Wortart",
                                   "Schließt dieses Fenster",
                                   "Vokabel Nr.",
                                   "Step - Geht 1 Schritt weiter",
                                   "Durchsucht die Datenbank nach dem Wort, das Sie zuletzt eingegeben haben",
                                   "Vokabeltest ein/ausschalten",
                                   "English zuerst",
                                   "Knöpfe zum Einstellen der Optionen für den Vokabeltrainer. Einstellungen "
                                   "können auch über das Optionenfenster vorgenommen werden.",
                                   "Die Sequenz ist beendet."};
    }
    void texts() {
        QFETCH(QString, language);
        QFETCH(QStringList, expected);
        SetUILanguage(language);
        ScriptedHost h;
        // An empty list makes the first step end the sequence at once, which supplies the last
        // expected text.
        fillList(0);
        Trainer* t = Forms::trainer();
        t->show();
        QVERIFY(QTest::qWaitForWindowExposed(t));
        // Toolbar geometry is read after exposure; x = -5 lies left of the toolbar, so no button
        // is hit and the general text is returned.
        const QRect b8 = t->ui().TbItems[8]->geometry();
        const QRect b5 = t->ui().TbItems[5]->geometry();
        QStringList got{t->ui().Command6->text(),
                        t->ui().menAnsicht->title(),
                        t->ui().menDetailsjanein->text(),
                        t->ui().TabStrip1->tabText(2),
                        t->ui().StatusPanels[1]->text(),
                        t->ui().labNoReferences->text(),
                        t->ui().Label1->text(),
                        t->ui().Command4->toolTip(),
                        t->ui().StatusPanels[3]->text(),
                        t->ui().menStep->text(),
                        t->ui().Suche->toolTip(),
                        toolbarTipAt(t, QPoint(b8.left() + 2, b8.center().y())),
                        toolbarTipAt(t, QPoint(b5.left() + 2, b5.center().y())),
                        toolbarTipAt(t, QPoint(-5, b8.center().y()))};
        h.messageAnswers = {MsgAnswer::Ok};
        t->ui().Command3->click();
        // value(0) gives an empty string when no message came, so a missing message fails the
        // comparison instead of indexing out of range.
        got << h.messageTexts().value(0);
        QCOMPARE(got, expected);
        LXB_VERIFY_HOST(h);
    }
};
LXB_REGISTER_TEST(TestTrainerWindow);

#include "tst_trainerwindow.moc"
