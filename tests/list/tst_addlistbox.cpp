/*
 * Tests the multi-value editor AddListBox as it is opened over a cell of the list window, working
 * on fixture files with seven entries. Each test opens a fresh filled list with openList, makes
 * one cell current with setCurrent, and calls run. run queues a script on the ScriptedHost for the
 * dialog that zeigeModal shows, checks the dialog's parent and mode, and lets the test's body
 * drive it. After the editor closes, the test checks the grid cell, the ids recorded in the list's
 * pending changes, the value combo boxes and the host's messages. Data-driven tests pair each
 * _data method with rows read by QFETCH, and cleanup resets the windows after every test.
 */
#include "ListTestSupport.h"
#include "ScriptedHost.h"
#include "TestMain.h"

#include "core/Global.h"
#include "list/AddListBox.h"
#include "platform/AppPaths.h"
#include "selection/Form2.h"
#include "shell/FontHelp.h"
#include "shell/Help.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>

using namespace listtest;

namespace {

// The exact warning expected when '@' or ';' reaches the text box; separatorsAreRefused compares
// the single message it gets with this text.
const QString kSeparatorWarning =
    QStringLiteral("Die Zeichen '@' und ';' werden intern verwendet und dürfen nicht eingegeben werden!");

// Returns the texts in row order, so comparisons check the order the widget keeps (sorted in these
// tests) as well as the contents.
QStringList items(const QListWidget* l) {
    QStringList out;
    for (int i = 0; i < l->count(); ++i)
        out << l->item(i)->text();
    return out;
}

// Exact, case-sensitive match on the first item with this text; returns nullptr when none matches,
// which both callers turn into a failed QVERIFY2 naming the text.
QListWidgetItem* itemOf(QListWidget* l, const QString& text) {
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->text() == text)
            return l->item(i);
    return nullptr;
}

// Clicks with the real mouse at the centre of the item's rectangle after scrolling it into view,
// so the point lies on a visible row. With twice, a double click follows the single click, the
// same event order a user's double click produces. If the item is missing, QVERIFY2 records the
// failure and returns from this helper.
void clickItem(QListWidget* l, const QString& text, bool twice = false) {
    QListWidgetItem* it = itemOf(l, text);
    QVERIFY2(it, qPrintable(text));
    l->scrollToItem(it);
    const QPoint p = l->visualItemRect(it).center();
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, p);
    if (twice)
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, p);
}

// Selects an item of the right list by the keyboard's way (current and selected).
void selectItem(QListWidget* l, const QString& text) {
    QListWidgetItem* it = itemOf(l, text);
    QVERIFY2(it, qPrintable(text));
    l->setCurrentItem(it);
}

// Returns the combo box's texts in index order, so duplicates and order are both visible to
// QCOMPARE and count().
QStringList comboItems(const QComboBox* b) {
    QStringList out;
    for (int i = 0; i < b->count(); ++i)
        out << b->itemText(i);
    return out;
}

} // namespace

// The multi-value editor, run through the list's current cell on a fixture database.
class TestAddListBox : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    // Counter that gives each openList call its own file name (addlist1.lxb, addlist2.lxb, ...),
    // so no test opens a file an earlier test wrote.
    int fileNo = 0;
    // Ids returned for the last fixture, in entry order; the tests take ids[row - 1] as the id of
    // the grid's row row.
    QList<qint64> ids;

    // Seven entries: the areas noun, adjective and verb (and one area with "@", as a foreign file may
    // hold) and the grammatical attribute "plural"; the list filled with them all.
    Liste* openList() {
        // The pre-increment makes the first file addlist1.lxb.
        const QString path = dir.filePath(QStringLiteral("addlist%1.lxb").arg(++fileNo));
        QList<FixtureEntry> entries;
        // Entries w1..w7 with translations W1..W7; only the areas and grammar attributes set below
        // differ between them.
        for (int i = 1; i <= 7; ++i)
            entries << entry(QStringLiteral("w%1").arg(i), QStringLiteral("W%1").arg(i));
        // Row 1 holds "noun" and "verb". Together with the areas below, the areas value list
        // becomes adjective, mail@home, noun, verb, which is the left list the tests expect when a
        // cell assigns nothing.
        entries[0].bereiche = QStringList{"noun", "verb"};
        entries[1].bereiche = QStringList{"adjective"};
        entries[1].grammatikalisch = QStringList{"plural"};
        // An area that contains the separator '@', used to check that picking it from the left
        // list is refused.
        entries[6].bereiche = QStringList{"mail@home"};
        // The ids are kept so recordedIds can be compared with the entries of specific rows.
        ids = Fixtures::createCurrent(path, QStringLiteral("English"), QStringLiteral("German"), entries);
        return openFilledList(path);
    }

    // Makes a cell of the list current as the cell editing leaves it when it opens the editor.
    static void setCurrent(Liste* l, int row, int col, const QString& text) {
        // Writes the cell text directly into the grid, so the editor reads exactly the string the
        // test supplies.
        FlexGrid& g = *l->MSFlexGrid1;
        g.setTextMatrix(row, col, text);
        g.setRow(row);
        g.setCol(col);
        // Setting ListeRow and ListeRowSel to the same row makes the recorded range a single row;
        // tests that want a range set ListeRowSel again afterwards.
        l->ListeRow = row;
        l->ListeRowSel = row;
    }

    // Opens the editor through zeigeModal and lets body drive it.
    static void run(ScriptedHost& h, const QString& mode, const std::function<void(AddListBox*)>& body) {
        // The script captures mode and body by reference. This is valid because zeigeModal runs
        // the dialog, and with it the script, before run returns.
        h.dialogScripts.push_back([&](QDialog& d) {
            auto* dlg = qobject_cast<AddListBox*>(&d);
            // QVERIFY and QCOMPARE return from the function they are written in. Wrapping them in
            // this void lambda lets a failure stop the checks while the outer script still returns
            // a result code to the host.
            [&] {
                QVERIFY(dlg);
                QCOMPARE(dlg->parentWidget(), static_cast<QWidget*>(Forms::liste()));
                QCOMPARE(dlg->mode, mode);
                body(dlg);
            }();
            // The dialog's own result is returned, so OK_Click or cmClose_Click inside body
            // decides what zeigeModal receives; if the cast failed, Rejected is returned.
            return dlg ? dlg->result() : int(QDialog::Rejected);
        });
        AddListBox::zeigeModal(mode);
    }

    // Only the first lfd slots of pending().Indices count as recorded, so the copy stops at lfd.
    // An empty list means no row was recorded.
    QList<qint32> recordedIds(Liste* l) const {
        return QList<qint32>(l->pending().Indices.begin(), l->pending().Indices.begin() + l->lfd);
    }

private slots:
    void initTestCase() {
        // Prepares the window tests once; the temporary directory must be valid because every
        // fixture file is created in it.
        initWindowTests();
        QVERIFY(dir.isValid());
    }
    // Closes or resets the windows after each test, so the next openList starts from a new list
    // and no dialog is left over.
    void cleanup() { resetWindows(); }

    // ---- Load

    void loadSplitsCellAndValueList_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<QStringList>("right");
        QTest::addColumn<QString>("caption");
        // The complete, sorted areas value list; the left list shows it when the cell assigns none
        // of these values.
        const QStringList all{"adjective", "mail@home", "noun", "verb"};
        QTest::newRow("noun and verb assigned") << "Bereich"
                                                << "noun; verb;" << QStringList{"adjective", "mail@home"}
                                                << QStringList{"noun", "verb"} << "Edit section";
        // Reading stops at the first empty item: "noun;;verb;" assigns only noun, and verb stays
        // on the left.
        QTest::newRow("empty item stops reading")
            << "Bereich"
            << "noun;;verb;" << QStringList{"adjective", "mail@home", "verb"} << QStringList{"noun"}
            << "Edit section";
        // Text after the last ';' is not read: "verb; noun" assigns only verb, and noun stays on
        // the left.
        QTest::newRow("text after the last separator")
            << "Bereich"
            << "verb; noun" << QStringList{"adjective", "mail@home", "noun"} << QStringList{"verb"}
            << "Edit section";
        // Comparison is case-sensitive: "Noun" and "noun" are two items, and only lower-case noun
        // leaves the left list.
        QTest::newRow("case counts") << "Bereich"
                                     << "Noun;noun;" << QStringList{"adjective", "mail@home", "verb"}
                                     << QStringList{"Noun", "noun"} << "Edit section";
        QTest::newRow("repeated item once") << "Bereich"
                                            << "verb; verb;" << QStringList{"adjective", "mail@home", "noun"}
                                            << QStringList{"verb"} << "Edit section";
        // A value that is not in the value list still appears on the right, and the left list
        // stays complete.
        QTest::newRow("item outside the value list")
            << "Bereich"
            << "idiom;" << all << QStringList{"idiom"} << "Edit section";
        QTest::newRow("empty cell") << "Bereich"
                                    << "" << all << QStringList{} << "Edit section";
        // plural is the assigned grammar attribute, so it is absent from the left list; the other
        // four values come from the grammar value list.
        QTest::newRow("grammar") << "GrammatikalischeAttribute"
                                 << "plural;" << QStringList{"feminine", "masculine", "neuter", "singular"}
                                 << QStringList{"plural"} << "Edit grammar attributes";
        QTest::newRow("functional") << "FunktionaleAttribute"
                                    << "formal;" << QStringList{"colloquial", "vulgar"}
                                    << QStringList{"formal"} << "Edit functional attributes";
        // Another mode has no value list and keeps the design caption.
        QTest::newRow("unknown mode")
            << "Quelle"
            << "noun;" << QStringList{} << QStringList{"noun"} << "Bereiche verwalten";
    }
    void loadSplitsCellAndValueList() {
        QFETCH(QString, mode);
        QFETCH(QString, cell);
        QFETCH(QStringList, left);
        QFETCH(QStringList, right);
        QFETCH(QString, caption);
        ScriptedHost h;
        Liste* l = openList();
        QVERIFY(l);
        // Every mode other than the two attribute modes uses the area column, so the "Quelle" row
        // also edits txtBereich.
        const int col = mode == "GrammatikalischeAttribute" ? l->txtGrammatikalischeAttribute
                        : mode == "FunktionaleAttribute"    ? l->txtFunktionaleAttribute
                                                            : l->txtBereich;
        // Row 2 is used so the cell text comes only from the row's data and not from the fixture's
        // own areas.
        setCurrent(l, 2, col, cell);
        run(h, mode, [&](AddListBox* d) {
            // The text box starts empty and Add and Remove start disabled, because neither list
            // has a selection yet.
            QCOMPARE(items(d->LbAvailable), left);
            QCOMPARE(items(d->LbSelected), right);
            QCOMPARE(d->windowTitle(), caption);
            QCOMPARE(d->txtSelected->text(), QString());
            QVERIFY(!d->Add->isEnabled());
            QVERIFY(!d->Remove->isEnabled());
            QVERIFY(d->OK->isDefault());
            QCOMPARE(d->Label1->text(), QStringLiteral("Not Assigned:"));
            QCOMPARE(d->Label3->text(), QStringLiteral("Assigned:"));
            QCOMPARE(d->Label5->text(), QStringLiteral("Selected or New:"));
            QCOMPARE(d->Add->text(), QStringLiteral("Add >>"));
            QCOMPARE(d->Remove->text(), QStringLiteral("<< Remove"));
            QCOMPARE(d->cmdFont->text(), QStringLiteral("Special Characters"));
            QCOMPARE(d->cmClose->text(), QStringLiteral("Cancel"));
            QCOMPARE(d->Label4->text(), QStringLiteral("Help: F1"));
            // The list window's own value combo boxes must not be visible while the editor is
            // open.
            for (QComboBox* b : {l->BereichBox, l->GrammatikalischBox, l->FunktionalesBox})
                QVERIFY(!b->isVisibleTo(l));
            // Cancel must leave the cell and the recorded rows untouched, which the two checks
            // after run confirm.
            d->cmClose_Click();
        });
        QCOMPARE(l->MSFlexGrid1->TextMatrix(2, col), cell);
        QCOMPARE(l->lfd, 0);
        LXB_VERIFY_HOST(h);
    }

    // Under the German interface the captions come from the translation and the design texts stay.
    void germanInterface_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("caption");
        QTest::newRow("areas") << "Bereich"
                               << "Bereiche verwalten";
        QTest::newRow("grammar") << "GrammatikalischeAttribute"
                                 << "Grammatikalische Attribute verwalten";
        QTest::newRow("functional") << "FunktionaleAttribute"
                                    << "Funktionale Attribute verwalten";
    }
    void germanInterface() {
        QFETCH(QString, mode);
        QFETCH(QString, caption);
        // Switches the interface to German before the list and the editor are created, so their
        // texts are built in German.
        SetUILanguage(QStringLiteral("De"));
        ScriptedHost h;
        Liste* l = openList();
        QVERIFY(l);
        setCurrent(l, 1, l->txtBereich, QStringLiteral("noun;"));
        // Rows 1 to 3 form a range, so OK asks its question even though nothing changed; the
        // scripted No keeps the change to row 1.
        l->ListeRowSel = 3;
        h.messageAnswers = {MsgAnswer::No};
        run(h, mode, [&](AddListBox* d) {
            QCOMPARE(d->windowTitle(), caption);
            QCOMPARE(d->Label1->text(), QStringLiteral("Nicht zugewiesen:"));
            QCOMPARE(d->Label3->text(), QStringLiteral("Zugewiesen:"));
            QCOMPARE(d->Label5->text(), QStringLiteral("Ausgewählt bzw. neu:"));
            QCOMPARE(d->Add->text(), QStringLiteral("Hinzufügen >>"));
            QCOMPARE(d->Remove->text(), QStringLiteral("<< Entfernen"));
            QCOMPARE(d->cmdFont->text(), QStringLiteral("Sonderzeichen ..."));
            QCOMPARE(d->cmClose->text(), QStringLiteral("Abbrechen"));
            QCOMPARE(d->Label4->text(), QStringLiteral("Hilfe: F1"));
            QCOMPARE(d->txtSelected->toolTip(),
                     QStringLiteral("Hier wird der aktuell selektierte Eintrag angezeigt, oder ein neuer "
                                    "Eintrag eingegeben."));
            d->OK_Click();
        });
        // The question appears in German as well, once.
        QCOMPARE(h.messageTexts(),
                 QStringList{QStringLiteral("Änderungen für alle selektierten Zellen vornehmen?")});
        LXB_VERIFY_HOST(h);
    }

    // ---- OK and Cancel on one row

    void okWritesTheRightList_data() {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("written");
        QTest::addColumn<bool>("recorded");
        // The search writes a blank after each separator: the same values in that form are no
        // change, so the cell keeps its text and the row is not recorded.
        QTest::newRow("search fill, no change") << "noun; verb;"
                                                << "OK"
                                                << "noun; verb;" << false;
        QTest::newRow("own form, no change") << "noun;verb;"
                                             << "OK"
                                             << "noun;verb;" << false;
        // Leading and trailing blanks do not make the values different, so the original text,
        // blanks included, stays in the cell.
        QTest::newRow("blanks around the text") << "  noun;verb; "
                                                << "OK"
                                                << "  noun;verb; " << false;
        // Removing every value writes an empty cell, which is a change and records row 1.
        QTest::newRow("remove everything") << "noun; verb;"
                                           << "remove all"
                                           << "" << true;
        QTest::newRow("empty stays empty") << ""
                                           << "OK"
                                           << "" << false;
        // Adding a value and removing it again ends with the original values, so nothing is
        // recorded.
        QTest::newRow("moved over and back") << "noun;"
                                             << "add and remove adjective"
                                             << "noun;" << false;
        QTest::newRow("cancel after changes") << "noun; verb;"
                                              << "remove all, cancel"
                                              << "noun; verb;" << false;
    }
    void okWritesTheRightList() {
        QFETCH(QString, cell);
        QFETCH(QString, action);
        QFETCH(QString, written);
        QFETCH(bool, recorded);
        ScriptedHost h;
        Liste* l = openList();
        QVERIFY(l);
        setCurrent(l, 1, l->txtBereich, cell);
        run(h, QStringLiteral("Bereich"), [&](AddListBox* d) {
            // Removes item 0 until the right list is empty. Remove is enabled only while the right
            // list has a selection, and each removal clears that selection again.
            if (action.startsWith("remove all")) {
                while (d->LbSelected->count() > 0) {
                    selectItem(d->LbSelected, d->LbSelected->item(0)->text());
                    QVERIFY(d->Remove->isEnabled());
                    d->Remove_Click();
                    QVERIFY(!d->Remove->isEnabled());
                }
                // Every removed value returns to the left list in sorted position, which restores
                // the full value list.
                QCOMPARE(items(d->LbAvailable), (QStringList{"adjective", "mail@home", "noun", "verb"}));
            } else if (action == "add and remove adjective") {
                // Selecting in the left list and setting the text by hand reproduces what a click
                // does; Add_Click then takes the value from the text box.
                selectItem(d->LbAvailable, "adjective");
                d->txtSelected->setText("adjective");
                d->Add_Click();
                // The right list keeps its items sorted, so adjective comes before noun.
                QCOMPARE(items(d->LbSelected), (QStringList{"adjective", "noun"}));
                selectItem(d->LbSelected, "adjective");
                d->Remove_Click();
                QCOMPARE(items(d->LbAvailable), (QStringList{"adjective", "mail@home", "verb"}));
            }
            if (action.endsWith("cancel"))
                d->cmClose_Click();
            else
                d->OK_Click();
            // Both OK and Cancel hide the dialog.
            QVERIFY(d->isHidden());
        });
        QCOMPARE(l->MSFlexGrid1->TextMatrix(1, l->txtBereich), written);
        // Only row 1 was edited, so a recorded change can only be the id of entry 1.
        QCOMPARE(recordedIds(l), recorded ? QList<qint32>{qint32(ids[0])} : QList<qint32>{});
        LXB_VERIFY_HOST(h);
    }

    // ---- Add

    // A new value is trimmed, enters the right list and at once the kind's value lists of the list
    // window and of the selection window; the left list offers it only from the next opening on.
    void addFeedsTheValueLists_data() {
        QTest::addColumn<QString>("mode");
        // The object name of the list window's combo box for this kind, looked up with findChild.
        QTest::addColumn<QString>("box"); // the list window's value list
        QTest::newRow("areas") << "Bereich"
                               << "BereichBox";
        QTest::newRow("grammar") << "GrammatikalischeAttribute"
                                 << "GrammatikalischBox";
        QTest::newRow("functional") << "FunktionaleAttribute"
                                    << "FunktionalesBox";
    }
    void addFeedsTheValueLists() {
        QFETCH(QString, mode);
        QFETCH(QString, box);
        ScriptedHost h;
        Liste* l = openList();
        QVERIFY(l);
        // Fills the selection window's boxes first, so the later check on its BereichBox sees a
        // value the editor adds there.
        Forms::form2()->InitialisiereSelectionboxes();
        auto* values = l->findChild<QComboBox*>(box);
        QVERIFY(values);
        const int col = mode == "GrammatikalischeAttribute" ? l->txtGrammatikalischeAttribute
                        : mode == "FunktionaleAttribute"    ? l->txtFunktionaleAttribute
                                                            : l->txtBereich;
        // "zebra;" is not in any value list, so it stays on the right and is written back
        // unchanged.
        setCurrent(l, 1, col, QStringLiteral("zebra;"));
        run(h, mode, [&](AddListBox* d) {
            // Typing with blanks around the value checks that Add trims it before using it
            // anywhere.
            QTest::keyClicks(d->txtSelected, QStringLiteral("  idiom  "));
            QVERIFY(d->Add->isEnabled());
            QTest::mouseClick(d->Add, Qt::LeftButton);
            QCOMPARE(items(d->LbSelected), (QStringList{"idiom", "zebra"}));
            // A new value does not appear on the left in this opening, only from the next one on.
            QVERIFY(!items(d->LbAvailable).contains("idiom"));
            QCOMPARE(d->txtSelected->text(), QString());
            QVERIFY(!d->Add->isEnabled());
            QVERIFY(comboItems(values).contains("idiom"));
            // The combo box receives the trimmed form and never the typed form with blanks.
            QVERIFY(!comboItems(values).contains("  idiom  "));
            if (mode == "Bereich")
                QVERIFY(comboItems(Forms::form2()->BereichBox).contains("idiom"));
            // Removing it again keeps it in the value lists.
            selectItem(d->LbSelected, "idiom");
            d->Remove_Click();
            QVERIFY(items(d->LbAvailable).contains("idiom"));
            QVERIFY(comboItems(values).contains("idiom"));
            // The cell is back to its own values, so OK writes "zebra;" and records nothing.
            d->OK_Click();
        });
        QCOMPARE(l->MSFlexGrid1->TextMatrix(1, col), QStringLiteral("zebra;"));
        QCOMPARE(comboItems(values).count("idiom"), 1);
        // The second opening offers idiom on the left, because it now belongs to the value list.
        run(h, mode, [&](AddListBox* d) {
            QVERIFY(items(d->LbAvailable).contains("idiom"));
            d->txtSelected->setText(QStringLiteral("idiom"));
            d->Add_Click();
            d->OK_Click();
        });
        // Values are written in sorted order, each followed by ';' with no blank, so the cell
        // becomes "idiom;zebra;".
        QCOMPARE(l->MSFlexGrid1->TextMatrix(1, col), QStringLiteral("idiom;zebra;"));
        // Adding a value already in the value list does not add it a second time.
        QCOMPARE(comboItems(values).count("idiom"), 1);
        // Only the second opening changed the cell, so row 1 is recorded once.
        QCOMPARE(recordedIds(l), QList<qint32>{qint32(ids[0])});
        LXB_VERIFY_HOST(h);
    }

    void addKeepsTheListsExact_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("right");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QStringList>("areaList");
        const QStringList areas{"adjective", "mail@home", "noun", "verb"};
        // "Noun" differs from "noun" by case, so it becomes a second item. It sorts after noun on
        // the right and in the cell, and it is also added to the areas list.
        QTest::newRow("case differs: a second item")
            << "Noun" << QStringList{"noun", "Noun"} << "noun;Noun;"
            << QStringList{"adjective", "mail@home", "noun", "Noun", "verb"};
        // An exact duplicate adds nothing, so the cell is unchanged and nothing is recorded.
        QTest::newRow("exact duplicate") << "noun" << QStringList{"noun"} << "noun;" << areas;
        // " verb" is trimmed to verb, which is taken from the left list; the areas list does not
        // grow.
        QTest::newRow("value of the left list")
            << " verb" << QStringList{"noun", "verb"} << "noun;verb;" << areas;
        // Blanks only: nothing is added, so the cell cannot receive an empty item.
        QTest::newRow("blanks only") << "   " << QStringList{"noun"} << "noun;" << areas;
    }
    void addKeepsTheListsExact() {
        QFETCH(QString, typed);
        QFETCH(QStringList, right);
        QFETCH(QString, written);
        QFETCH(QStringList, areaList);
        ScriptedHost h;
        Liste* l = openList();
        QVERIFY(l);
        setCurrent(l, 1, l->txtBereich, QStringLiteral("noun;"));
        run(h, QStringLiteral("Bereich"), [&](AddListBox* d) {
            QTest::keyClicks(d->txtSelected, typed);
            // Add is enabled even for blanks only; the Add step itself decides that nothing is
            // added.
            QVERIFY(d->Add->isEnabled());
            d->Add_Click();
            QCOMPARE(items(d->LbSelected), right);
            // The trimmed value must not stay on the left in any case, whether it was moved over,
            // was a duplicate, or was empty.
            QVERIFY(!items(d->LbAvailable).contains(typed.trimmed()));
            QCOMPARE(d->txtSelected->text(), QString());
            QVERIFY(!d->Add->isEnabled());
            d->OK_Click();
        });
        QCOMPARE(l->MSFlexGrid1->TextMatrix(1, l->txtBereich), written);
        QCOMPARE(comboItems(l->BereichBox), areaList);
        // A row is recorded only when the written text differs from the cell's original "noun;".
        QCOMPARE(l->lfd, written == "noun;" ? 0 : 1);
        LXB_VERIFY_HOST(h);
    }

    // "@" and ";" are refused: the warning, the character selected, Add disabled.
    void separatorsAreRefused_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        // position is the index of the first separator in the text: "ab;" gives 2, "x@y;z" gives 1
        // because '@' comes before ';', ";" gives 0, and "mail@home" gives 4.
        QTest::newRow("typed ;") << "type"
                                 << "ab;" << 2;
        QTest::newRow("set @") << "set"
                               << "x@y;z" << 1;
        QTest::newRow("pasted ;") << "set"
                                  << ";" << 0;
        QTest::newRow("double click on an item with @") << "double click"
                                                        << "mail@home" << 4;
    }
    void separatorsAreRefused() {
        QFETCH(QString, how);
        QFETCH(QString, text);
        QFETCH(int, position);
        ScriptedHost h;
        // Only the double click needs the dialog shown, because it sends real mouse events to the
        // list's viewport.
        h.showDialogs = how == "double click";
        Liste* l = openList();
        QVERIFY(l);
        setCurrent(l, 1, l->txtBereich, QStringLiteral("noun;"));
        // One Ok answer is queued for the single warning box.
        h.messageAnswers = {MsgAnswer::Ok};
        run(h, QStringLiteral("Bereich"), [&](AddListBox* d) {
            if (how == "type")
                QTest::keyClicks(d->txtSelected, text);
            else if (how == "set")
                d->txtSelected->setText(text);
            else
                clickItem(d->LbAvailable, text, true);
            QCOMPARE(h.messages.size(), 1);
            QCOMPARE(h.messages[0].text, kSeparatorWarning);
            // The refused text stays as it is, and only its first separator is selected, so the
            // user sees the offending character.
            QCOMPARE(d->txtSelected->text(), text);
            QCOMPARE(d->txtSelected->selectionStart(), position);
            QCOMPARE(d->txtSelected->selectedText(), text.mid(position, 1));
            QVERIFY(!d->Add->isEnabled());
            // Add_Click is called even though Add is disabled, to check that a refused text cannot
            // reach the right list this way.
            d->Add_Click();
            QCOMPARE(items(d->LbSelected), QStringList{"noun"});
            d->OK_Click();
        });
        QCOMPARE(l->MSFlexGrid1->TextMatrix(1, l->txtBereich), QStringLiteral("noun;"));
        // The value list keeps exactly the four fixture areas, so the refused text did not enter
        // it.
        QCOMPARE(comboItems(l->BereichBox), (QStringList{"adjective", "mail@home", "noun", "verb"}));
        LXB_VERIFY_HOST(h);
    }

    // ---- Clicks and double clicks, with the real mouse

    void clicksMoveValues() {
        ScriptedHost h;
        // The real mouse and key events in this test need the dialog shown.
        h.showDialogs = true;
        Liste* l = openList();
        QVERIFY(l);
        setCurrent(l, 1, l->txtBereich, QStringLiteral("noun; verb;"));
        run(h, QStringLiteral("Bereich"), [&](AddListBox* d) {
            // A click on a left item fills the text box and enables Add. Remove stays disabled
            // while the right list has no selection.
            clickItem(d->LbAvailable, "adjective");
            QCOMPARE(d->txtSelected->text(), QStringLiteral("adjective"));
            QVERIFY(d->Add->isEnabled());
            QVERIFY(!d->Remove->isEnabled());
            clickItem(d->LbSelected, "verb");
            QVERIFY(d->Remove->isEnabled());
            // A click on the left list keeps Remove while the right list has a selection.
            h.messageAnswers = {MsgAnswer::Ok};
            // Picking mail@home causes the warning box and disables Add, but the selection on the
            // right keeps Remove enabled.
            clickItem(d->LbAvailable, "mail@home");
            QCOMPARE(h.messages.size(), 1);
            QVERIFY(!d->Add->isEnabled());
            QVERIFY(d->Remove->isEnabled());
            // A move with the keyboard picks the item as a click does.
            QTest::keyClick(d->LbAvailable, Qt::Key_Up);
            QCOMPARE(d->txtSelected->text(), QStringLiteral("adjective"));
            QVERIFY(d->Add->isEnabled());
            // Remove moves the selected verb back to the left, where it takes its sorted place.
            QTest::mouseClick(d->Remove, Qt::LeftButton);
            QCOMPARE(items(d->LbSelected), QStringList{"noun"});
            QCOMPARE(items(d->LbAvailable), (QStringList{"adjective", "mail@home", "verb"}));
            QVERIFY(!d->Remove->isEnabled());
            // With no selection on the right, Remove does nothing.
            d->Remove_Click();
            QCOMPARE(items(d->LbSelected), QStringList{"noun"});
            // A double click on a left item moves it to the right at once and clears the text box.
            clickItem(d->LbAvailable, "adjective", true);
            QCOMPARE(items(d->LbSelected), (QStringList{"adjective", "noun"}));
            QCOMPARE(items(d->LbAvailable), (QStringList{"mail@home", "verb"}));
            QCOMPARE(d->txtSelected->text(), QString());
            // A double click on a right item moves it back to the left and leaves no selection, so
            // Remove is disabled.
            clickItem(d->LbSelected, "noun", true);
            QCOMPARE(items(d->LbSelected), QStringList{"adjective"});
            QCOMPARE(items(d->LbAvailable), (QStringList{"mail@home", "noun", "verb"}));
            QVERIFY(!d->Remove->isEnabled());
            QTest::mouseClick(d->OK, Qt::LeftButton);
        });
        // The cell now holds only adjective, and row 1 is recorded.
        QCOMPARE(l->MSFlexGrid1->TextMatrix(1, l->txtBereich), QStringLiteral("adjective;"));
        QCOMPARE(recordedIds(l), QList<qint32>{qint32(ids[0])});
        LXB_VERIFY_HOST(h);
    }

    // ---- The recorded range

    void rangeOfRows_data() {
        QTest::addColumn<int>("anchor");
        QTest::addColumn<int>("end");
        // 0 means no question is expected, so no answer is queued.
        QTest::addColumn<int>("answer");        // 0: no question expected
        QTest::addColumn<QString>("row5");      // row 5 before
        QTest::addColumn<QStringList>("cells"); // rows 1..7 afterwards
        QTest::addColumn<QList<int>>("recordedRows");
        // The editor opened on row 3 ("noun;") adds verb, giving r. Opened on row 6
        // ("adjective;"), it gives a.
        const QString r = QStringLiteral("noun;verb;");
        const QString a = QStringLiteral("adjective;verb;");
        // Before: rows 1..7 = "", "", "noun;", "", row5, "adjective;", ""; the editor adds "verb" to
        // the cell it was opened on.
        QTest::newRow("3 to 6, Yes") << 3 << 6 << MsgAnswer::Yes << r << QStringList{"", "", r, r, r, r, ""}
                                     << QList<int>{3, 4, 6};
        // A row that holds the same values in the search's form, in another order, is left as it is.
        const QString searchForm = QStringLiteral("verb; noun;");
        // "verb; noun;" holds the same values as r, so row 5 keeps this text and is not recorded.
        QTest::newRow("3 to 6, Yes, a row in the search's form")
            << 3 << 6 << MsgAnswer::Yes << searchForm << QStringList{"", "", r, r, searchForm, r, ""}
            << QList<int>{3, 4, 6};
        // With No, only the anchor row 3 is written and recorded, and rows 4 to 6 keep their text.
        QTest::newRow("3 to 6, No") << 3 << 6 << MsgAnswer::No << r
                                    << QStringList{"", "", r, "", r, "adjective;", ""} << QList<int>{3};
        // Upward range: the anchor row 6 is recorded first, then rows 3, 4 and 5 in rising order.
        // Row 5 held r, which differs from a, so it is recorded too.
        QTest::newRow("6 up to 3, Yes")
            << 6 << 3 << MsgAnswer::Yes << r << QStringList{"", "", a, a, a, a, ""} << QList<int>{6, 3, 4, 5};
        QTest::newRow("6 up to 3, No")
            << 6 << 3 << MsgAnswer::No << r << QStringList{"", "", "noun;", "", r, a, ""} << QList<int>{6};
        // When end equals the anchor, there is one row and no question.
        QTest::newRow("single row") << 3 << 3 << 0 << r << QStringList{"", "", r, "", r, "adjective;", ""}
                                    << QList<int>{3};
        // An end of -1 means no range, so there is no question and only the anchor row is written.
        QTest::newRow("range done") << 3 << -1 << 0 << r << QStringList{"", "", r, "", r, "adjective;", ""}
                                    << QList<int>{3};
    }
    void rangeOfRows() {
        QFETCH(int, anchor);
        QFETCH(int, end);
        QFETCH(int, answer);
        QFETCH(QString, row5);
        QFETCH(QStringList, cells);
        QFETCH(QList<int>, recordedRows);
        ScriptedHost h;
        Liste* l = openList();
        QVERIFY(l);
        FlexGrid& g = *l->MSFlexGrid1;
        const int col = l->txtBereich;
        // Rows 1 to 7 get fixed area texts first, so the expected cells depend only on this table.
        const QStringList before{"", "", "noun;", "", row5, "adjective;", ""};
        for (int row = 1; row <= 7; ++row)
            g.setTextMatrix(row, col, before[row - 1]);
        // The grid keeps the user's selection while the editor is open.
        g.setRow(anchor);
        g.setCol(col);
        // setRowSel is called only for a real end row, so the grid's selection is not extended for
        // "range done".
        if (end > 0)
            g.setRowSel(end);
        l->ListeRow = anchor;
        l->ListeRowSel = end;
        // Because an answer is queued only when a question is expected, an unexpected question
        // would meet an empty answer list.
        if (answer)
            h.messageAnswers = {answer};
        run(h, QStringLiteral("Bereich"), [&](AddListBox* d) {
            // Every case adds verb to the values of the anchor row's cell.
            d->txtSelected->setText("verb");
            d->Add_Click();
            d->OK_Click();
        });
        QCOMPARE(column(g, col).mid(0, 7), cells);
        QList<qint32> expected;
        // The expected ids are built in recordedRows order, because the recording order is
        // compared as well.
        for (int row : recordedRows)
            expected << qint32(ids[row - 1]);
        QCOMPARE(recordedIds(l), expected);
        // Apply rewrites only their areas.
        for (qint32 id : expected)
            QCOMPARE(ChangeTracking::linkKindsToWrite(l->pending(), id), quint8(BereichLinks));
        // Closing the editor leaves the grid's current cell on the anchor row and area column.
        QCOMPARE(g.Row(), anchor);
        QCOMPARE(g.Col(), col);
        if (answer) {
            QCOMPARE(h.messages.size(), 1);
            QCOMPARE(h.messages[0].text, QStringLiteral("Process changes for all selected cells?"));
            // The range question is a Yes/No box with the question style.
            QCOMPARE(h.messages[0].style, MsgStyle::YesNo | MsgStyle::Question);
        }
        LXB_VERIFY_HOST(h);
    }

    // ---- Keys

    // Enter in any control is OK, Esc is Cancel, each once: a typed value is not added by Enter,
    // and a recorded range asks exactly one question.
    void enterAndEscape_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("key");
        QTest::newRow("Enter in the text box") << "txtSelected" << int(Qt::Key_Return);
        // Qt::Key_Enter is the keypad key, checked separately from Return.
        QTest::newRow("keypad Enter in the left list") << "LbAvailable" << int(Qt::Key_Enter);
        QTest::newRow("Enter in the right list") << "LbSelected" << int(Qt::Key_Return);
        QTest::newRow("Enter on OK") << "OK" << int(Qt::Key_Return);
        // Enter on the Add button still means OK, not Add.
        QTest::newRow("Enter on Add") << "Add" << int(Qt::Key_Return);
        QTest::newRow("Esc in the text box") << "txtSelected" << int(Qt::Key_Escape);
        QTest::newRow("Esc on OK") << "OK" << int(Qt::Key_Escape);
        QTest::newRow("Esc in the right list") << "LbSelected" << int(Qt::Key_Escape);
    }
    void enterAndEscape() {
        QFETCH(QString, control);
        QFETCH(int, key);
        // Both Return and keypad Enter count as Enter.
        const bool enter = key != Qt::Key_Escape;
        ScriptedHost h;
        h.showDialogs = true;
        Liste* l = openList();
        QVERIFY(l);
        setCurrent(l, 3, l->txtBereich, QStringLiteral("noun; verb;"));
        // Rows 3 to 4 form a range, so Enter's OK asks the single question; No keeps the change to
        // row 3.
        l->ListeRowSel = 4;
        if (enter)
            h.messageAnswers = {MsgAnswer::No};
        int finished = 0;
        int accepted = 0;
        run(h, QStringLiteral("Bereich"), [&](AddListBox* d) {
            // finished is counted for both keys. accepted is counted only for Enter, which
            // separates OK from Cancel.
            connect(d, &QDialog::finished, d, [&] { ++finished; });
            connect(d, &QDialog::accepted, d, [&] { ++accepted; });
            // A typed value and a selection on the right are left pending, to check that Enter
            // neither adds nor removes them.
            QTest::keyClicks(d->txtSelected, QStringLiteral("idiom"));
            selectItem(d->LbSelected, "noun");
            auto* w = d->findChild<QWidget*>(control);
            QVERIFY(w);
            w->setFocus();
            // The key goes to the focused control named in the row, and the dialog must be gone
            // afterwards.
            QTest::keyClick(w, Qt::Key(key));
            QVERIFY(!d->isVisible());
        });
        QCOMPARE(finished, 1);
        QCOMPARE(accepted, enter ? 1 : 0);
        // The typed value was not added: OK found the cell's own values and left it as it was.
        QCOMPARE(l->MSFlexGrid1->TextMatrix(3, l->txtBereich), QStringLiteral("noun; verb;"));
        QVERIFY(!comboItems(l->BereichBox).contains("idiom"));
        // Only Enter asks the range question, and only once.
        QCOMPARE(h.messages.size(), enter ? 1 : 0);
        LXB_VERIFY_HOST(h);
    }

    // ---- Special characters

    void specialCharactersPadRunsModalOverTheEditor() {
        ScriptedHost h;
        h.showDialogs = true;
        Liste* l = openList();
        QVERIFY(l);
        setCurrent(l, 1, l->txtBereich, QStringLiteral("noun;"));
        bool padRan = false;
        run(h, QStringLiteral("Bereich"), [&](AddListBox* d) {
            // A second script is queued from inside body; it handles the special-character pad
            // that the cmdFont click opens, and returning Rejected closes the pad.
            h.dialogScripts.push_back([&](QDialog& pad) {
                padRan = qobject_cast<FontHelp*>(&pad) != nullptr;
                return int(QDialog::Rejected);
            });
            QTest::mouseClick(d->cmdFont, Qt::LeftButton);
            QVERIFY(padRan);
            // The editor stays open after the pad closes.
            QVERIFY(d->isVisible());
            d->cmClose_Click();
        });
        // The host saw the editor first and then the pad over it.
        QCOMPARE(h.dialogsShown, (QStringList{"AddListBox", "FontHelp"}));
        LXB_VERIFY_HOST(h);
    }

    // F1 opens the help page of the cell editing, which describes this editor.
    void helpKey() {
        ScriptedHost h;
        h.showDialogs = true;
        Liste* l = openList();
        QVERIFY(l);
        // A help file must be set for F1 to open the viewer.
        Forms::form1()->HelpFile = Help::helpFileFor(AppPaths::programFolder(), true);
        setCurrent(l, 1, l->txtBereich, QStringLiteral("noun;"));
        run(h, QStringLiteral("Bereich"), [&](AddListBox* d) {
            d->txtSelected->setFocus();
            QTest::keyClick(d->txtSelected, Qt::Key_F1);
            // Looks up the help viewer that F1 opened.
            HelpViewer* v = Forms::loaded<HelpViewer>();
            QVERIFY(v);
            QCOMPARE(v->currentPage(), QStringLiteral("editing.html"));
            // The viewer is hidden before Cancel, so it does not stay open into the next test.
            v->hide();
            d->cmClose_Click();
        });
        LXB_VERIFY_HOST(h);
    }
};
// Registers the test class with the test runner; the moc include after it is needed because this
// Q_OBJECT class is declared in a .cpp file.
LXB_REGISTER_TEST(TestAddListBox);
#include "tst_addlistbox.moc"
