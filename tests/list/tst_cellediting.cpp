/*
 * Drives in-place editing of the vocabulary list window through its real FlexGrid, editors and
 * dialogs, and checks what each edit leaves in the grid, in the list's recorded rows and in the
 * database. Each case gets a fresh ScriptedHost in init(). The host answers message boxes,
 * dialogs, printer prompts and the grid's clipboard from scripts and counts beeps, and cleanup()
 * fails the case on anything left unanswered or unused. A case opens a new fixture file through
 * openList(), then types or clicks on the grid's view or on the editor that opened. Finally it
 * compares cell texts, editor placement and focus, the recorded IDs and the stored fields.
 */
#include "ListTestSupport.h"
#include "RecordingPrintSurface.h"
#include "ScriptedHost.h"
#include "TestMain.h"

#include "core/Global.h"
#include "list/AddListBox.h"
#include "list/frmSuchen.h"
#include "list/frmVokabelEingabe.h"
#include "platform/Settings.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/GridKeys.h"
#include "platform/widgets/ActivationService.h"
#include "selection/Form2.h"
#include "shell/Printing.h"
#include "shell/ValueLists.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <optional>

using namespace listtest;

namespace {

// Which editor a step should leave shown.
enum class Ed { None, Text, Wortart, Quelle };

// Both combo editors are editable boxes whose text lives in their line edit, and the text editor
// is itself a line edit; any other widget gives nullptr.
QLineEdit* lineOf(QWidget* editor) {
    if (auto* box = qobject_cast<QComboBox*>(editor))
        return box->lineEdit();
    return qobject_cast<QLineEdit*>(editor);
}

// Only for the three editors, since lineOf() is dereferenced without a check.
QString textOf(QWidget* editor) {
    return lineOf(editor)->text();
}

} // namespace

// Registers Ed with the meta-type system so it can be a QTest data column and be read back with
// QFETCH.
Q_DECLARE_METATYPE(Ed)

// Editing the list's cells in place, through the real grid and editors.
class TestCellEditing : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    // Numbers the fixture files across the whole run, so every openList() call writes a fresh file
    // and no case sees another case's edits.
    int fileNo = 0;
    // Each case's host: made before the case and checked after it, so that every case answers all
    // that it opens and uses up all that it scripts.
    std::optional<ScriptedHost> h;

    // Entry i (1-based): "w<i>" / "W<i>" with the prefix "the" on language 1, word class "noun",
    // source "src<i>", sample phrase "sample <i>", additional info "info <i>", dated, score 3.
    static FixtureEntry numbered(int i) {
        FixtureEntry e = entry(QStringLiteral("w%1").arg(i), QStringLiteral("W%1").arg(i));
        e.lang1Prefix = QStringLiteral("the");
        e.wortart = QStringLiteral("noun");
        e.quelle = QStringLiteral("src%1").arg(i);
        e.beispielsatz = QStringLiteral("sample %1").arg(i);
        e.zusatzinfo = QStringLiteral("info %1").arg(i);
        e.eingabedatum = QStringLiteral("20200101");
        e.aenderungsdatum = QStringLiteral("20200202");
        e.score = 3;
        return e;
    }

    // A list of n numbered entries (see numbered(); `adjust` may change them), filled, shown and
    // active, with the grid focused. Areas and grammar attributes are hidden and the sample phrase
    // and the additional info shown, so that the columns used fit into the window.
    Liste* openList(int n = 8, const std::function<void(QList<FixtureEntry>&)>& adjust = {}) {
        QList<FixtureEntry> entries;
        for (int i = 1; i <= n; ++i)
            entries << numbered(i);
        // adjust sees the finished list before it is written, so it can change any entry; index 1
        // is entry 2.
        if (adjust)
            adjust(entries);
        const QString path = dir.filePath(QStringLiteral("edit%1.lxb").arg(++fileNo));
        Fixtures::createCurrent(path, QStringLiteral("English"), QStringLiteral("German"), entries);
        // A failure to open is passed on as nullptr, which every case checks with QVERIFY.
        Liste* l = openFilledList(path);
        if (!l)
            return nullptr;
        // Each trigger toggles one column's menu entry from its state at opening: grammar
        // attributes and areas go hidden, sample phrase and additional info come into view.
        // Triggering again, as keysPassHiddenColumns does, toggles back.
        for (int c : {ListCol::GrammatikalischeAttribute, ListCol::Bereich, ListCol::Beispielsatz,
                      ListCol::Zusatzinfo})
            l->columnEntry(c)->trigger();
        // Done after the toggles, since the columns just shown bring their own widths.
        narrowColumns(l);
        l->show();
        // Keys and focus changes only behave as for a user once the window is active.
        if (!QTest::qWaitForWindowActive(l))
            return nullptr;
        // Cases start with the grid focused, as after a user clicks into it.
        l->MSFlexGrid1->setFocus();
        return l;
    }

    // Shown columns at most 80 pixels wide, so that they all fit into the window.
    static void narrowColumns(Liste* l) {
        FlexGrid& g = *l->MSFlexGrid1;
        // Widths are kept in twips, so 80 pixels is converted with TwipsPerPixel; narrower columns
        // keep their width, and a hidden column of width 0 stays at 0.
        for (int c = ListCol::Spanisch; c <= ListCol::Score; ++c)
            g.setColWidth(c, std::min(g.ColWidth(c), 80 * FlexGrid::TwipsPerPixel));
    }

    // Key events go to the grid's view widget, where the grid reads them.
    static QWidget* gridKeys(Liste* l) { return l->MSFlexGrid1->view(); }

    // Makes (r, c) the current cell and types on the grid; what follows the first character goes
    // where the focus then is (the editor that it opened).
    static void typeOn(Liste* l, int r, int c, const QString& typed) {
        FlexGrid& g = *l->MSFlexGrid1;
        g.setRow(r);
        g.setCol(c);
        // Only the first character goes to the grid, which opens the editor and puts the character
        // into it. When it opens nothing, as on the dates and the score, the rest goes to
        // whichever widget then holds the focus.
        QTest::keyClicks(gridKeys(l), typed.left(1));
        if (typed.size() > 1)
            QTest::keyClicks(QApplication::focusWidget(), typed.mid(1));
    }

    static void keyOn(Liste* l, int r, int c, Qt::Key key, Qt::KeyboardModifiers mods = {}) {
        FlexGrid& g = *l->MSFlexGrid1;
        g.setRow(r);
        g.setCol(c);
        QTest::keyClick(gridKeys(l), key, mods);
    }

    // A left press and release on a cell; with Shift it extends the selection.
    static void clickCell(FlexGrid& g, int r, int c, Qt::KeyboardModifiers mods = {}) {
        // The click goes to the child widget under the cell's centre, with the point mapped into
        // that child, as a real mouse click would.
        const QPoint p = g.cellRect(r, c).center();
        QWidget* w = g.childAt(p);
        // A failed QVERIFY here returns only from this helper; openWithRange() checks
        // currentTestFailed() for that reason.
        QVERIFY(w);
        QTest::mouseClick(w, Qt::LeftButton, mods, w->mapFrom(&g, p));
    }

    static QList<qint32> recorded(Liste* l) {
        // Only the first lfd IDs of the pending indices count as recorded, in recording order.
        // Fixture IDs run 1 to n in row order, so until a sort, delete or new row the expected IDs
        // equal row numbers.
        return QList<qint32>(l->pending().Indices.begin(), l->pending().Indices.begin() + l->lfd);
    }

    // The link kinds Apply rewrites for each recorded row.
    static QList<int> linksToWrite(Liste* l) {
        QList<int> out;
        // One value per recorded ID, in recording order, so the result lines up with recorded().
        for (qint32 id : recorded(l))
            out << ChangeTracking::linkKindsToWrite(l->pending(), id);
        return out;
    }

    static QList<QWidget*> shownEditors(Liste* l) {
        QList<QWidget*> out;
        // Tests isHidden() rather than isVisible(), so an editor counts as shown by its own flag.
        // The order is fixed (text, word class, source), and cases compare against one-element
        // lists, so two shown editors fail every check.
        for (QWidget* w : {static_cast<QWidget*>(l->txtEdit), static_cast<QWidget*>(l->WortartBox),
                           static_cast<QWidget*>(l->QuelleBox)})
            if (!w->isHidden())
                out << w;
        return out;
    }

    static QWidget* editorOf(Liste* l, Ed e) {
        switch (e) {
        case Ed::Text:
            return l->txtEdit;
        case Ed::Wortart:
            return l->WortartBox;
        case Ed::Quelle:
            return l->QuelleBox;
        // None maps to nullptr, which typingOnACell takes as "expect no editor".
        case Ed::None:
            break;
        }
        return nullptr;
    }

    // The editor lies over the cell, leaving its grid lines, and has the focus.
    static void verifyOverCell(Liste* l, QWidget* editor, int r, int c) {
        const FlexGrid& g = *l->MSFlexGrid1;
        QCOMPARE(shownEditors(l), QList<QWidget*>{editor});
        QCOMPARE(editor->parentWidget(), l->MSFlexGrid1);
        const QRect cell = g.cellRect(r, c);
        // A cell in a hidden column has width 0, and its editor must then be 0 wide too, as with
        // the part and prefix columns.
        if (cell.width() == 0)
            QCOMPARE(editor->width(), 0);
        else
            QCOMPARE(editor->geometry(), cell.adjusted(0, 0, -1, -1));
        QCOMPARE(QApplication::focusWidget(), editor);
    }

    // Rows 3 to 7 selected with the mouse over the sample phrase and the additional info.
    static void selectRange(Liste* l) {
        FlexGrid& g = *l->MSFlexGrid1;
        // Click, then Shift-click: the current cell becomes row 3, and the selection reaches row 7
        // over two columns. The list's own ListeRow and ListeRowSel must follow the grid.
        clickCell(g, 3, ListCol::Beispielsatz);
        clickCell(g, 7, ListCol::Zusatzinfo, Qt::ShiftModifier);
        QCOMPARE(g.Row(), 3);
        QCOMPARE(g.RowSel(), 7);
        QCOMPARE(g.ColSel(), int(ListCol::Zusatzinfo));
        QCOMPARE(l->ListeRow, 3);
        QCOMPARE(l->ListeRowSel, 7);
    }

    // A field of the stored entry id.
    static QString stored(const char* field, qint64 id) {
        // Read through the main window's dbKopieren database, with the field name quoted and the
        // ID bound; the cases expect an empty string for an ID with no row.
        return Forms::form1()
            ->clsdb.dbKopieren
            ->scalar(QStringLiteral("SELECT %1 FROM Vokabular WHERE ID = ?")
                         .arg(Database::quoteName(QString::fromLatin1(field))),
                     {id})
            .toString();
    }

    // The grid row of entry id; 0 when no row holds it.
    static int rowOf(Liste* l, qint64 id) {
        // column() starts at row 1, so index 0 is row 1; indexOf gives -1 for a missing ID, which
        // becomes 0.
        return int(column(*l->MSFlexGrid1, ListCol::ID).indexOf(QString::number(id))) + 1;
    }

    // The list of openList() with the range of selectRange(); nullptr when either failed.
    Liste* openWithRange() {
        Liste* l = openList();
        if (l)
            selectRange(l);
        // A failed check inside selectRange() only returned from that helper, so the failure is
        // looked up here.
        return QTest::currentTestFailed() ? nullptr : l;
    }

private slots:
    void initTestCase() {
        initWindowTests();
        QVERIFY(dir.isValid());
    }
    // A new host per case, so scripts and counters never carry over.
    void init() { h.emplace(); }
    void cleanup() {
        // Problems are read first, then the host, the windows and the list's saved settings are
        // cleared, and only then is the verdict given, so a failing case still leaves nothing
        // behind for the next.
        const QString problems = h->problems();
        h.reset();
        resetWindows();
        DeleteSetting(AppName, QStringLiteral("List"));
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
    }

    // ---- Opening an editor

    void typingOnACell_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("typed"); // typed as characters; empty: the key below
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<int>("mods");
        QTest::addColumn<Ed>("editor");
        QTest::addColumn<QString>("added"); // to the cell's text
        QTest::addColumn<int>("beeps");
        // Placeholder for rows that type characters; the key column is read only when typed is
        // empty.
        const Qt::Key none = Qt::Key_unknown;
        QTest::newRow("word class") << 2 << 4 << "x" << none << 0 << Ed::Wortart << "x" << 0;
        QTest::newRow("source") << 2 << 10 << "Q" << none << 0 << Ed::Quelle << "Q" << 0;
        QTest::newRow("sample phrase") << 3 << 8 << "x" << none << 0 << Ed::Text << "x" << 0;
        QTest::newRow("additional info, (") << 3 << 9 << "(" << none << 0 << Ed::Text << "(" << 0;
        QTest::newRow("sample phrase, &") << 3 << 8 << "&" << none << 0 << Ed::Text << "&" << 0;
        // The prefix and date-key columns are always hidden, yet a character still opens the text
        // editor on them.
        QTest::newRow("hidden prefix column") << 3 << 14 << "x" << none << 0 << Ed::Text << "x" << 0;
        QTest::newRow("hidden date key") << 3 << 23 << "9" << none << 0 << Ed::Text << "9" << 0;
        // Backspace opens the editor with the cell's text and adds nothing.
        QTest::newRow("backspace opens on the text")
            << 3 << 8 << "" << Qt::Key_Backspace << 0 << Ed::Text << "" << 0;
        // Shift before Ctrl sets no paste mark (see pasteMark), so V opens the editor without
        // typing or pasting anything.
        QTest::newRow("Ctrl+Shift+letter adds nothing")
            << 3 << 8 << "" << Qt::Key_V << int(Qt::ShiftModifier | Qt::ControlModifier) << Ed::Text << ""
            << 0;
        // None of Enter, Esc or Tab opens an editor on the grid.
        QTest::newRow("enter starts no edit") << 3 << 8 << "" << Qt::Key_Return << 0 << Ed::None << "" << 0;
        QTest::newRow("esc") << 3 << 8 << "" << Qt::Key_Escape << 0 << Ed::None << "" << 0;
        QTest::newRow("tab") << 3 << 8 << "" << Qt::Key_Tab << 0 << Ed::None << "" << 0;
        // The date and score columns take no typing: one beep and no editor.
        QTest::newRow("entry date beeps") << 3 << 11 << "x" << none << 0 << Ed::None << "" << 1;
        QTest::newRow("change date beeps") << 3 << 12 << "x" << none << 0 << Ed::None << "" << 1;
        QTest::newRow("score beeps") << 3 << 13 << "x" << none << 0 << Ed::None << "" << 1;
        // The ID column and the header row ignore the key without a beep.
        QTest::newRow("ID column ignored") << 3 << 1 << "x" << none << 0 << Ed::None << "" << 0;
        QTest::newRow("header row ignored") << 0 << 8 << "x" << none << 0 << Ed::None << "" << 0;
    }
    void typingOnACell() {
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(QString, typed);
        QFETCH(Qt::Key, key);
        QFETCH(int, mods);
        QFETCH(Ed, editor);
        QFETCH(QString, added);
        QFETCH(int, beeps);
        Liste* l = openList();
        QVERIFY(l);
        FlexGrid& g = *l->MSFlexGrid1;
        const QStringList before = column(g, col);
        // An empty typed column means the row is about a single key with modifiers.
        if (typed.isEmpty())
            keyOn(l, row, col, key, Qt::KeyboardModifiers(mods));
        else
            typeOn(l, row, col, typed);
        // Whatever happened, the current cell must not have moved.
        QCOMPARE(g.Row(), row);
        QCOMPARE(g.Col(), col);
        QCOMPARE(h->beeps, beeps);
        if (QWidget* ed = editorOf(l, editor)) {
            verifyOverCell(l, ed, row, col);
            // The editor starts from the cell's text with the typed character appended and the
            // caret at the end, e.g. "sample 3" becomes "sample 3x".
            QCOMPARE(textOf(ed), g.TextMatrix(row, col) + added);
            QCOMPARE(lineOf(ed)->cursorPosition(), textOf(ed).size());
        } else {
            QCOMPARE(shownEditors(l), QList<QWidget*>{});
        }
        QCOMPARE(column(g, col), before); // nothing is written before a commit
        // lfd counts recorded rows; an editor that has only been opened records none.
        QCOMPARE(l->lfd, 0);
    }

    void clickOpensTheComboEditors() {
        Liste* l = openList();
        QVERIFY(l);
        FlexGrid& g = *l->MSFlexGrid1;
        // A click on a source cell opens the source box over it, filled with the cell's text.
        clickCell(g, 2, ListCol::Quelle);
        verifyOverCell(l, l->QuelleBox, 2, ListCol::Quelle);
        QCOMPARE(l->QuelleBox->currentText(), QStringLiteral("src2"));
        // The caret is at the end, so Z goes after "src2".
        QTest::keyClicks(l->QuelleBox, QStringLiteral("Z"));

        // Another cell: the source is committed first, then the word-class box opens there.
        clickCell(g, 3, ListCol::Wortart);
        QCOMPARE(g.TextMatrix(2, ListCol::Quelle), QStringLiteral("src2Z"));
        // The commit of row 2 records entry 2.
        QCOMPARE(recorded(l), QList<qint32>{2});
        verifyOverCell(l, l->WortartBox, 3, ListCol::Wortart);
        QCOMPARE(l->WortartBox->currentText(), QStringLiteral("noun"));
        // The committed new value joins the source box's value list at once.
        QVERIFY(ValueLists::items(l->QuelleBox).contains(QStringLiteral("src2Z")));

        // Cells without a click editor open nothing (and commit the open one).
        for (int c : {int(ListCol::Beispielsatz), int(ListCol::Eingabedatum)}) {
            clickCell(g, 4, c);
            QCOMPARE(shownEditors(l), QList<QWidget*>{});
        }
        // A press on a header sorts; its click opens nothing.
        clickCell(g, 0, ListCol::Wortart);
        QVERIFY(!l->headerClicked());
        QCOMPARE(shownEditors(l), QList<QWidget*>{});
    }

    void multiValueAndExpressionColumns() {
        Liste* l = openList();
        QVERIFY(l);
        FlexGrid& g = *l->MSFlexGrid1;
        // Row 1 at the top, so the cell rectangles used below lie inside the view.
        g.setTopRow(1);
        QStringList modes;
        // Records the mode of each multi-value dialog ("?" for any other dialog) and cancels it.
        auto multi = [&](QDialog& d) {
            auto* box = qobject_cast<AddListBox*>(&d);
            modes << (box ? box->mode : QStringLiteral("?"));
            return int(QDialog::Rejected);
        };
        // The areas column is hidden here: the editor opens by key as by click.
        h->dialogScripts = {multi, multi};
        // Grammatical attributes are shown again for the click; areas stay hidden and are reached
        // by key only.
        l->columnEntry(ListCol::GrammatikalischeAttribute)->trigger();
        narrowColumns(l);
        clickCell(g, 2, ListCol::GrammatikalischeAttribute);
        typeOn(l, 2, ListCol::Bereich, QStringLiteral("x"));
        // Click and key both opened the multi-value editor, each in its own column's mode.
        QCOMPARE(modes, (QStringList{"GrammatikalischeAttribute", "Bereich"}));

        // An expression cell: the dialog opens above the row with the four parts and the typed
        // character appended to the main part.
        QString main, prefix;
        QPoint at;
        // Captures what the expression dialog was filled with and where it stood, then cancels.
        auto expr = [&](QDialog& d) {
            auto* v = qobject_cast<frmVokabelEingabe*>(&d);
            if (v) {
                prefix = v->txtPrefix->text();
                main = v->txtMain->text();
                at = v->pos();
            }
            return int(QDialog::Rejected);
        };
        // Three expression dialogs follow: by key on row 1, by click on row 4, by key on row 3.
        h->dialogScripts = {expr, expr, expr};
        typeOn(l, 1, ListCol::Spanisch, QStringLiteral("x"));
        QCOMPARE(prefix, QStringLiteral("the"));
        // Prefix and main part come split: "the w1" plus the typed x gives prefix "the" and main
        // "w1x".
        QCOMPARE(main, QStringLiteral("w1x"));
        // The dialog's corner sits on the cell one row up; for row 1 that is the header cell.
        QCOMPARE(at, g.mapToGlobal(g.cellRect(0, ListCol::Spanisch).topLeft()));
        clickCell(g, 4, ListCol::Deutsch);
        // Language 2 has no prefix in the fixture and a click types nothing, so the main part is
        // the bare "W4".
        QCOMPARE(prefix, QString());
        QCOMPARE(main, QStringLiteral("W4"));
        QCOMPARE(at, g.mapToGlobal(g.cellRect(3, ListCol::Deutsch).topLeft()));
        // "&" shares its code with the Up key: it is typed, the row stays.
        typeOn(l, 3, ListCol::Spanisch, QStringLiteral("&"));
        QCOMPARE(main, QStringLiteral("w3&"));
        QCOMPARE(g.Row(), 3);
        // Every dialog was cancelled, so the cell keeps "the w1" and nothing is recorded.
        QCOMPARE(column(g, ListCol::Spanisch).first(), QStringLiteral("the w1")); // cancelled
        QCOMPARE(l->lfd, 0);
    }

    // ---- Paste mark and length limits

    void pasteMark_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("added");
        // Ctrl+V in one stroke: Ctrl goes down first and sets the mark, and the V is replaced by
        // the clipboard.
        QTest::newRow("Ctrl held, v") << "held"
                                      << " pasted"
                                      << " pasted";
        // Ctrl alone sets the mark; the next letter, whatever it is, is replaced by the clipboard.
        QTest::newRow("Ctrl pressed and released, then a") << "released"
                                                           << " pasted"
                                                           << " pasted";
        // With an empty clipboard the marked key adds nothing, but it still opens the editor.
        QTest::newRow("empty clipboard") << "held"
                                         << ""
                                         << "";
        // Shift held before Ctrl sets no mark, and Ctrl+Shift+V types nothing either.
        QTest::newRow("Shift before Ctrl is no mark") << "shifted"
                                                      << " pasted"
                                                      << "";
        // A key that types nothing on the grid, or the focus leaving it, ends the mark: the next
        // character is typed, not replaced by the clipboard.
        QTest::newRow("Ctrl+F, then x") << "find"
                                        << " pasted"
                                        << "x";
        QTest::newRow("Ctrl+P, then x") << "print"
                                        << " pasted"
                                        << "x";
        QTest::newRow("Ctrl alone, Down, then x") << "down"
                                                  << " pasted"
                                                  << "x";
        QTest::newRow("Ctrl alone, focus away and back, then x") << "focus"
                                                                 << " pasted"
                                                                 << "x";
    }
    void pasteMark() {
        QFETCH(QString, how);
        QFETCH(QString, clipboard);
        QFETCH(QString, added);
        // The host supplies the clipboard that the grid's own paste reads.
        h->clipboard = clipboard;
        Liste* l = openList();
        QVERIFY(l);
        FlexGrid& g = *l->MSFlexGrid1;
        // The sample phrase of row 2, "sample 2", is the cell that every variant ends up editing.
        g.setRow(2);
        g.setCol(ListCol::Beispielsatz);
        QWidget* keys = gridKeys(l);
        if (how == QLatin1String("held")) {
            QTest::keyClick(keys, Qt::Key_V, Qt::ControlModifier); // Ctrl goes down first
        } else if (how == QLatin1String("released")) {
            QTest::keyClick(keys, Qt::Key_Control);
            // The mark is set by the Ctrl key alone, before any letter.
            QVERIFY(l->bPaste);
            QTest::keyClick(keys, Qt::Key_A);
        } else if (how == QLatin1String("shifted")) {
            QTest::keyClick(keys, Qt::Key_V, Qt::ShiftModifier | Qt::ControlModifier);
        } else {
            if (how == QLatin1String("find")) {
                // Ctrl+F opens the search dialog, which is cancelled; only this one dialog may
                // show.
                h->dialogScripts = {[](QDialog&) { return int(QDialog::Rejected); }};
                QTest::keyClick(keys, Qt::Key_F, Qt::ControlModifier);
                QCOMPARE(h->dialogsShown, QStringList{"frmSuchen"});
            } else if (how == QLatin1String("print")) {
                h->messageAnswers = {MsgAnswer::No}; // the order of the printout is not confirmed
                QTest::keyClick(keys, Qt::Key_P, Qt::ControlModifier);
                QCOMPARE(h->messages.size(), 1);
            } else {
                QTest::keyClick(keys, Qt::Key_Control);
                QVERIFY(l->bPaste);
                if (how == QLatin1String("down")) {
                    QTest::keyClick(keys, Qt::Key_Down);
                } else {
                    // Focus goes to a button and back; QTRY waits because focus changes arrive as
                    // events.
                    l->Command3->setFocus();
                    QTRY_VERIFY(l->Command3->hasFocus());
                    keys->setFocus();
                    QTRY_VERIFY(keys->hasFocus());
                }
            }
            // Each of these ends the mark before the next letter arrives.
            QVERIFY(!l->bPaste);
            // Down moved the current row, so row 2 is made current again before x.
            g.setRow(2);
            g.setCol(ListCol::Beispielsatz);
            QTest::keyClick(keys, Qt::Key_X);
        }
        // Every variant ends with the mark cleared and the text editor open on row 2.
        QVERIFY(!l->bPaste);
        verifyOverCell(l, l->txtEdit, 2, ListCol::Beispielsatz);
        // E.g. "held" gives "sample 2 pasted", "shifted" the bare "sample 2", and "find" "sample
        // 2x".
        QCOMPARE(l->txtEdit->text(), QStringLiteral("sample 2") + added);
        QCOMPARE(l->txtEdit->cursorPosition(), l->txtEdit->text().size());
    }

    void comboLengthLimit() {
        // 48 n's and "ab": exactly 50 characters, the word class box's limit.
        const QString fifty = QString(48, QLatin1Char('n')) + QStringLiteral("ab");
        // es[1] is entry 2, so row 2 carries the 50-character word class.
        Liste* l = openList(4, [&](QList<FixtureEntry>& es) { es[1].wortart = fifty; });
        QVERIFY(l);
        QComboBox* box = l->WortartBox;
        // Filling the editor is a change too: the typed character is cut off with a beep.
        typeOn(l, 2, ListCol::Wortart, QStringLiteral("x"));
        // The appended x made 51 characters; the box cut it off and beeped once.
        QCOMPARE(h->beeps, 1);
        QCOMPARE(box->currentText(), fifty);
        QCOMPARE(box->lineEdit()->cursorPosition(), 50);
        // Typed in the middle: the first 50 characters stay, the caret goes to the end.
        box->lineEdit()->setCursorPosition(10);
        QTest::keyClicks(box, QStringLiteral("y"));
        QCOMPARE(h->beeps, 2);
        // With the caret at 10, y makes 51 characters. The final "b" is dropped: ten characters,
        // the y, then characters 10 to 48.
        QCOMPARE(box->currentText(), fifty.left(10) + QLatin1Char('y') + fifty.mid(10, 39));
        QCOMPARE(box->lineEdit()->cursorPosition(), 50);
        // Esc drops this edit so the next click starts afresh.
        QTest::keyClick(box, Qt::Key_Escape);

        // Within the limit typing goes where the caret is.
        clickCell(*l->MSFlexGrid1, 3, ListCol::Quelle);
        l->QuelleBox->lineEdit()->setCursorPosition(1);
        QTest::keyClicks(l->QuelleBox, QStringLiteral("zz"));
        // With the caret at 1 in "src3": "s" + "zz" + "rc3"; the caret follows the typed text to
        // 3, and there is no beep.
        QCOMPARE(l->QuelleBox->currentText(), QStringLiteral("szzrc3"));
        QCOMPARE(l->QuelleBox->lineEdit()->cursorPosition(), 3);
        QCOMPARE(h->beeps, 2);
    }

    void textEditorLimitsTypingOnly() {
        // 200 characters: at the text editor's typing limit.
        const QString full(200, QLatin1Char('s'));
        Liste* l = openList(4, [&](QList<FixtureEntry>& es) { es[0].beispielsatz = full; });
        QVERIFY(l);
        QLineEdit* ed = l->txtEdit;
        // The character typed on the grid is set by the program: not cut.
        typeOn(l, 1, ListCol::Beispielsatz, QStringLiteral("x"));
        // 201 characters: the program's own append is not cut.
        QCOMPARE(ed->text(), full + QLatin1Char('x'));
        QTest::keyClicks(ed, QStringLiteral("yz"));
        // Typing past the limit adds nothing.
        QCOMPARE(ed->text(), full + QLatin1Char('x'));
        QTest::keyClick(ed, Qt::Key_Backspace);
        QTest::keyClick(ed, Qt::Key_Backspace);
        QTest::keyClicks(ed, QStringLiteral("yz"));
        // Two backspaces leave 199 characters, all s, so y fits to make 200 and z is refused.
        QCOMPARE(ed->text(), full.left(199) + QLatin1Char('y'));
        QTest::keyClick(ed, Qt::Key_Escape);
        // The additional info has its own limit; a short text types freely.
        typeOn(l, 2, ListCol::Zusatzinfo, QStringLiteral("abc"));
        QTest::keyClicks(ed, QStringLiteral("def"));
        // A short text: all six typed characters follow "info 2".
        QCOMPARE(ed->text(), QStringLiteral("info 2abcdef"));
        // No beep in the whole case: unlike the combo boxes, the text editor refuses extra
        // characters silently.
        QCOMPARE(h->beeps, 0);
    }

    // ---- The focus commit

    void enterCommits_data() {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("typed"); // replaces the editor's text
        QTest::addColumn<QString>("cell");
        QTest::addColumn<bool>("changed");
        // Blanks at either end are trimmed at commit; a text equal to the cell after trimming is
        // no change.
        QTest::newRow("word class, blanks only") << 4 << "  noun "
                                                 << "noun" << false;
        // Case counts: "Noun" against "noun" is recorded.
        QTest::newRow("word class, case only") << 4 << "Noun"
                                               << "Noun" << true;
        QTest::newRow("word class, new") << 4 << " adverb"
                                         << "adverb" << true;
        QTest::newRow("source") << 10 << "Grammar book "
                                << "Grammar book" << true;
        QTest::newRow("sample phrase, blanks only") << 8 << " sample 3  "
                                                    << "sample 3" << false;
        QTest::newRow("additional info") << 9 << "other"
                                         << "other" << true;
        // An emptied cell is a change like any other.
        QTest::newRow("emptied") << 9 << ""
                                 << "" << true;
    }
    void enterCommits() {
        QFETCH(int, col);
        QFETCH(QString, typed);
        QFETCH(QString, cell);
        QFETCH(bool, changed);
        Liste* l = openList();
        QVERIFY(l);
        FlexGrid& g = *l->MSFlexGrid1;
        const QStringList before = column(g, col);
        // Backspace opens the editor on row 3 without adding a character.
        keyOn(l, 3, col, Qt::Key_Backspace);
        QWidget* ed = shownEditors(l).value(0);
        QVERIFY(ed);
        // The editor's text is replaced entirely by the typed one.
        lineOf(ed)->selectAll();
        QTest::keyClick(ed, Qt::Key_Delete);
        QTest::keyClicks(ed, typed);
        QTest::keyClick(ed, Qt::Key_Return);
        QCOMPARE(shownEditors(l), QList<QWidget*>{});
        QVERIFY(g.view()->hasFocus());
        // After Enter the grid has the focus and takes input again.
        QVERIFY(g.inputEnabled());
        QCOMPARE(g.TextMatrix(3, col), cell);
        // Only a real change records entry 3 and enables Apply.
        QCOMPARE(recorded(l), changed ? QList<qint32>{3} : QList<qint32>{});
        QCOMPARE(l->Command2->isEnabled(), changed);
        QCOMPARE(g.Row(), 3);
        QCOMPARE(g.Col(), col);
        // Row 3 alone is marked.
        QCOMPARE(markedRows(g), QList<int>{3});
        QStringList after = column(g, col);
        // Every row but row 3 (index 2) must be untouched.
        after[2] = before[2];
        QCOMPARE(after, before);
        // A new value of a combo joins the value lists of the list and the selection window.
        if (auto* box = qobject_cast<QComboBox*>(ed)) {
            QVERIFY(ValueLists::items(box).contains(cell));
            Form2* f = Forms::form2();
            const bool wortart = col == ListCol::Wortart;
            // The selection window keeps each value list as a left and a right list; the value may
            // land in either.
            QListWidget* left = wortart ? f->lstWortartLinks : f->lstQuelleLinks;
            QListWidget* right = wortart ? f->lstWortartRechts : f->lstQuelleRechts;
            QVERIFY(!left->findItems(cell, Qt::MatchExactly).isEmpty() ||
                    !right->findItems(cell, Qt::MatchExactly).isEmpty());
        }
    }

    void escKeepsTheCell() {
        Liste* l = openList();
        QVERIFY(l);
        FlexGrid& g = *l->MSFlexGrid1;
        // y opens the box with "nouny" and z makes "nounyz"; Esc then drops the edit.
        typeOn(l, 2, ListCol::Wortart, QStringLiteral("y"));
        QTest::keyClicks(l->WortartBox, QStringLiteral("z"));
        QTest::keyClick(l->WortartBox, Qt::Key_Escape);
        QCOMPARE(shownEditors(l), QList<QWidget*>{});
        QVERIFY(g.view()->hasFocus());
        QCOMPARE(g.TextMatrix(2, ListCol::Wortart), QStringLiteral("noun"));
        QCOMPARE(l->lfd, 0);
        // The abandoned text still joins the value lists.
        QVERIFY(ValueLists::items(l->WortartBox).contains(QStringLiteral("nounyz")));
        QVERIFY(!Forms::form2()
                     ->lstWortartLinks->findItems(QStringLiteral("nounyz"), Qt::MatchExactly)
                     .isEmpty());

        // Esc on the text editor also leaves "sample 2" and records nothing.
        typeOn(l, 2, ListCol::Beispielsatz, QStringLiteral("q"));
        QTest::keyClick(l->txtEdit, Qt::Key_Escape);
        QCOMPARE(g.TextMatrix(2, ListCol::Beispielsatz), QStringLiteral("sample 2"));
        QCOMPARE(shownEditors(l), QList<QWidget*>{});
        QCOMPARE(l->lfd, 0);
    }

    void newRowIsNotRecorded() {
        Liste* l = openList(3);
        QVERIFY(l);
        FlexGrid& g = *l->MSFlexGrid1;
        // With three entries, the new row becomes row 4 and the current row.
        l->Command3_Click();
        QCOMPARE(g.Row(), 4);
        typeOn(l, 4, ListCol::Beispielsatz, QStringLiteral("new"));
        QTest::keyClick(l->txtEdit, Qt::Key_Return);
        QCOMPARE(g.TextMatrix(4, ListCol::Beispielsatz), QStringLiteral("new"));
        // A new row counts in AddLfd, not among the recorded changes.
        QCOMPARE(l->lfd, 0);
        QCOMPARE(l->AddLfd, 1);
    }

    void hiddenPartColumnKeepsTheExpression() {
        Liste* l = openList(3);
        QVERIFY(l);
        FlexGrid& g = *l->MSFlexGrid1;
        // The main-part column of language 1 is hidden; its editor opens 0 wide holding "w2x".
        typeOn(l, 2, ListCol::Spanisch_Main, QStringLiteral("x"));
        QCOMPARE(l->txtEdit->width(), 0);
        QTest::keyClick(l->txtEdit, Qt::Key_Return);
        QCOMPARE(g.TextMatrix(2, ListCol::Spanisch_Main), QStringLiteral("w2x"));
        // The commit rebuilds the visible expression from prefix and main part: "the" + "w2x".
        QCOMPARE(g.TextMatrix(2, ListCol::Spanisch), QStringLiteral("the w2x"));
        QCOMPARE(recorded(l), QList<qint32>{2});
    }

    // ---- Keys of the editors

    void tabMovesRight() {
        Liste* l = openList(3);
        QVERIFY(l);
        FlexGrid& g = *l->MSFlexGrid1;
        // Tab commits and moves one column right, into the hidden columns too.
        typeOn(l, 2, ListCol::Zusatzinfo, QStringLiteral("!"));
        QTest::keyClick(l->txtEdit, Qt::Key_Tab);
        QCOMPARE(g.TextMatrix(2, ListCol::Zusatzinfo), QStringLiteral("info 2!"));
        // Source is the column right of the additional info.
        QCOMPARE(g.Col(), int(ListCol::Quelle));
        QCOMPARE(shownEditors(l), QList<QWidget*>{});
        QVERIFY(g.view()->hasFocus());
        // No character opens an editor on the score; one opened there by the program tabs on into
        // the hidden prefix column.
        g.setCol(ListCol::Score);
        // Called directly with the Backspace code, since no key opens an editor on the score.
        l->MSFlexGridEdit(&g, l->txtEdit, VK::Back, false);
        QTest::keyClick(l->txtEdit, Qt::Key_Tab);
        // Tab from the score lands in the always-hidden prefix column next to it.
        QCOMPARE(g.Col(), int(ListCol::Spanisch_Prefix));
        // The score's unchanged commit writes nothing and does not beep.
        QCOMPARE(g.TextMatrix(2, ListCol::Score), QStringLiteral("3"));
        QCOMPARE(h->beeps, 0);
        // From the last column: committed, a beep, the column stays.
        typeOn(l, 2, ListCol::Aenderung_mod, QStringLiteral("9"));
        QTest::keyClick(l->txtEdit, Qt::Key_Tab);
        QCOMPARE(h->beeps, 1);
        QCOMPARE(g.Col(), int(ListCol::Aenderung_mod));
        QCOMPARE(g.TextMatrix(2, ListCol::Aenderung_mod), QStringLiteral("202002029"));
        // Three commits on entry 2, one of them without change, record it once.
        QCOMPARE(recorded(l), QList<qint32>{2});
    }

    // Keys pass over the optional columns the user hid (here Functional Attributes, Source and
    // Error Score), never over the part and key columns, which are always hidden.
    void keysPassHiddenColumns_data() {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<int>("mods");
        QTest::addColumn<bool>("inEditor"); // the key goes to the editor opened on the cell
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("colSel");
        const int shift = int(Qt::ShiftModifier);
        // Column 6, between grammar attributes (5) and area (7), is hidden and skipped both ways.
        QTest::newRow("Right from Grammar Attributes")
            << Qt::Key_Right << 0 << false << 5 << int(ListCol::Bereich) << int(ListCol::Bereich);
        QTest::newRow("Left from Area") << Qt::Key_Left << 0 << false << 7 << 5 << 5;
        // With Shift the current cell stays at 5 while the selection reaches 7.
        QTest::newRow("Shift+Right from Grammar Attributes")
            << Qt::Key_Right << shift << false << 5 << 5 << 7;
        // Score (13) is hidden and skipped, but the always-hidden prefix column 14 is entered.
        QTest::newRow("Right from Changedate into the prefix column")
            << Qt::Key_Right << 0 << false << 12 << 14 << 14;
        QTest::newRow("Left from the prefix column") << Qt::Key_Left << 0 << false << 14 << 12 << 12;
        // Tab from the additional info (9) passes the hidden source (10) to column 11.
        QTest::newRow("Tab in the additional info's editor") << Qt::Key_Tab << 0 << true << 9 << 11 << 11;
        // In a part column Tab moves on to the next part column, 15.
        QTest::newRow("Tab in a part column's editor") << Qt::Key_Tab << 0 << true << 14 << 15 << 15;
    }
    void keysPassHiddenColumns() {
        QFETCH(Qt::Key, key);
        QFETCH(int, mods);
        QFETCH(bool, inEditor);
        QFETCH(int, from);
        QFETCH(int, col);
        QFETCH(int, colSel);
        Liste* l = openList(3);
        QVERIFY(l);
        FlexGrid& g = *l->MSFlexGrid1;
        // Grammar Attributes and Area shown again, Source hidden.
        for (int c : {ListCol::GrammatikalischeAttribute, ListCol::Bereich, ListCol::Quelle})
            l->columnEntry(c)->trigger();
        narrowColumns(l);
        g.setFocus();
        if (inEditor) {
            typeOn(l, 2, from, QStringLiteral("x"));
            QCOMPARE(shownEditors(l), QList<QWidget*>{l->txtEdit});
            QTest::keyClick(l->txtEdit, key);
            // The editor's x was committed before the key moved on.
            QCOMPARE(g.TextMatrix(2, from).right(1), QStringLiteral("x"));
        } else {
            keyOn(l, 2, from, key, Qt::KeyboardModifiers(mods));
        }
        QCOMPARE(g.Col(), col);
        QCOMPARE(g.ColSel(), colSel);
        QCOMPARE(g.Row(), 2);
        // Moving over hidden columns never beeps, and the row stays 2.
        QCOMPARE(h->beeps, 0);
    }

    void upAndDown_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<int>("after");
        // Up on the first data row and Down on the last stay put.
        QTest::newRow("up on row 1") << 1 << Qt::Key_Up << 1;
        QTest::newRow("up") << 3 << Qt::Key_Up << 2;
        QTest::newRow("down") << 3 << Qt::Key_Down << 4;
        QTest::newRow("down on the last row") << 5 << Qt::Key_Down << 5;
    }
    void upAndDown() {
        QFETCH(int, row);
        QFETCH(Qt::Key, key);
        QFETCH(int, after);
        Liste* l = openList(5);
        QVERIFY(l);
        FlexGrid& g = *l->MSFlexGrid1;
        clickCell(g, row, ListCol::Wortart);
        // The click opened the word class box; s is appended to "noun".
        QTest::keyClicks(l->WortartBox, QStringLiteral("s"));
        // The arrow commits before it moves.
        QTest::keyClick(l->WortartBox, key);
        QCOMPARE(g.TextMatrix(row, ListCol::Wortart), QStringLiteral("nouns"));
        QCOMPARE(recorded(l), QList<qint32>{row});
        QCOMPARE(g.Row(), after);
        QCOMPARE(g.Col(), int(ListCol::Wortart));
        QCOMPARE(markedRows(g), QList<int>{after});
        QCOMPARE(shownEditors(l), QList<QWidget*>{}); // the new cell's editor does not open
        QCOMPARE(h->beeps, 0);
    }

    // ---- Ranges

    void rangeRecording_data() {
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("rowSel");
        // Text and combo columns keep the whole range, rows 3 to 6.
        QTest::newRow("sample phrase") << int(ListCol::Beispielsatz) << 6;
        QTest::newRow("word class") << int(ListCol::Wortart) << 6;
        // Expression and date columns keep no range: ListeRowSel stays at the current row 3 while
        // the grid itself selects 3 to 6.
        QTest::newRow("expression") << int(ListCol::Spanisch) << 3;
        QTest::newRow("entry date") << int(ListCol::Eingabedatum) << 3;
    }
    void rangeRecording() {
        QFETCH(int, col);
        QFETCH(int, rowSel);
        if (col == ListCol::Spanisch) // each click opens the expression dialog
            h->dialogScripts = {[](QDialog&) { return int(QDialog::Rejected); },
                                [](QDialog&) { return int(QDialog::Rejected); }};
        Liste* l = openList();
        QVERIFY(l);
        FlexGrid& g = *l->MSFlexGrid1;
        clickCell(g, 3, col);
        if (col == ListCol::Wortart)
            QTest::keyClick(l->WortartBox, Qt::Key_Escape);
        clickCell(g, 6, col, Qt::ShiftModifier);
        // The grid's selection always reaches 6; only the list's own range differs by column.
        QCOMPARE(g.RowSel(), 6);
        QCOMPARE(l->ListeRow, 3);
        QCOMPARE(l->ListeRowSel, rowSel);
    }

    // An edit of the first cell of a range, ended by Enter, Tab or a click elsewhere (each gives the
    // grid the focus first): the question comes before anything is written; Yes writes and records
    // the whole range, No only the current cell. Either way the range is done.
    void rangeCommitAsks_data() {
        QTest::addColumn<int>("col");
        QTest::addColumn<bool>("byMouse"); // else Shift+Down on the grid
        QTest::addColumn<QString>("end");
        QTest::addColumn<int>("answer");
        const int phrase = ListCol::Beispielsatz, wortart = ListCol::Wortart;
        QTest::newRow("phrase, mouse, Enter, Yes") << phrase << true << "enter" << MsgAnswer::Yes;
        QTest::newRow("phrase, mouse, click elsewhere, No") << phrase << true << "click" << MsgAnswer::No;
        QTest::newRow("phrase, keys, Tab, Yes") << phrase << false << "tab" << MsgAnswer::Yes;
        QTest::newRow("word class, keys, Enter, No") << wortart << false << "enter" << MsgAnswer::No;
        QTest::newRow("word class, keys, Tab, No") << wortart << false << "tab" << MsgAnswer::No;
        QTest::newRow("word class, mouse, click elsewhere, Yes")
            << wortart << true << "click" << MsgAnswer::Yes;
    }
    void rangeCommitAsks() {
        QFETCH(int, col);
        QFETCH(bool, byMouse);
        QFETCH(QString, end);
        QFETCH(int, answer);
        Liste* l = openList();
        QVERIFY(l);
        FlexGrid& g = *l->MSFlexGrid1;
        if (byMouse) {
            clickCell(g, 3, col); // opens the word-class box, which the next press commits unchanged
            clickCell(g, 7, col, Qt::ShiftModifier);
        } else {
            g.setRow(3);
            g.setCol(col);
            // Four Shift+Down from row 3 select rows 3 to 7.
            for (int i = 0; i < 4; ++i)
                QTest::keyClick(gridKeys(l), Qt::Key_Down, Qt::ShiftModifier);
        }
        QCOMPARE(g.RowSel(), 7);
        QCOMPARE(l->ListeRow, 3);
        QCOMPARE(l->ListeRowSel, 7);
        const QStringList before = column(g, col);
        // Typed on whatever holds the focus; either way exactly one editor must open on row 3 with
        // x appended.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("x"));
        QCOMPARE(shownEditors(l),
                 QList<QWidget*>{editorOf(l, col == ListCol::Wortart ? Ed::Wortart : Ed::Text)});
        // E.g. "sample 3x", or "nounx" for the word class.
        const QString v = before[2] + QLatin1Char('x');
        QCOMPARE(textOf(shownEditors(l).first()), v);
        // Nothing is asked while the edit is still open.
        QCOMPARE(h->messages.size(), 0);
        h->messageAnswers = {answer};
        if (end == QLatin1String("enter"))
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        else if (end == QLatin1String("tab"))
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        else
            clickCell(g, 1, ListCol::Zusatzinfo);
        QCOMPARE(h->messageTexts(), QStringList{"Shall the changes be applied to all selected rows?"});
        QCOMPARE(h->messages[0].style, 36);
        QCOMPARE(shownEditors(l), QList<QWidget*>{});
        const bool yes = answer == MsgAnswer::Yes;
        QStringList expected = before;
        // Yes writes indices 2 to 6, rows 3 to 7; No only index 2, row 3.
        for (int i = 2; i < (yes ? 7 : 3); ++i)
            expected[i] = v;
        QCOMPARE(column(g, col), expected);
        QCOMPARE(recorded(l), yes ? (QList<qint32>{3, 4, 5, 6, 7}) : QList<qint32>{3});
        // Each row is recorded with the column written into it, which has no links to rewrite.
        QCOMPARE(linksToWrite(l), QList<int>(yes ? 5 : 1, 0));
        // The range is done: the next focus commit asks and records nothing more.
        l->Command1->setFocus();
        g.setFocus();
        QCOMPARE(recorded(l).size(), yes ? 5 : 1);
        QCOMPARE(h->messages.size(), 1);
    }

    // The endings of an edit over a range (the range question's Yes or No after a window switch,
    // a mouse wheel or Enter, Esc, the areas editor's No or Cancel, no edit at all): when the user
    // comes back to the grid and applies, exactly the rows whose text changed are recorded and get
    // today's change date; the other rows of the range keep theirs. The question is asked once,
    // also when the grid scrolls while it is open.
    void rangeEndingsStampOnlyChangedRows_data() {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<int>("answer");            // to the question; 0: no answer wanted
        QTest::addColumn<QList<qint32>>("changed"); // of entries 3 to 5, those recorded and stamped
        // Entry 3 alone, entries 3 to 5, or no entry.
        const QList<qint32> first{3}, all{3, 4, 5}, none;
        QTest::newRow("window switch, No") << "switch" << MsgAnswer::No << first;
        QTest::newRow("window switch, Yes") << "switch" << MsgAnswer::Yes << all;
        QTest::newRow("mouse wheel, No") << "wheel" << MsgAnswer::No << first;
        QTest::newRow("mouse wheel, Yes") << "wheel" << MsgAnswer::Yes << all;
        QTest::newRow("Enter, No, the grid scrolled during the question")
            << "enter" << MsgAnswer::No << first;
        QTest::newRow("Esc") << "esc" << 0 << none;
        QTest::newRow("areas editor, No") << "areas" << MsgAnswer::No << first;
        QTest::newRow("areas editor, Cancel") << "areas" << 0 << none;
        QTest::newRow("range left without an edit") << "none" << 0 << none;
    }
    void rangeEndingsStampOnlyChangedRows() {
        QFETCH(QString, ending);
        QFETCH(int, answer);
        QFETCH(QList<qint32>, changed);
        const bool areas = ending == QLatin1String("areas");
        // 40 entries, so the grid can scroll for the wheel and for the question that scrolls it.
        Liste* l = openList(40);
        QVERIFY(l);
        FlexGrid& g = *l->MSFlexGrid1;
        const int col = areas ? int(ListCol::Bereich) : int(ListCol::Wortart);
        if (areas) {
            l->columnEntry(ListCol::Bereich)->trigger(); // shown again
            narrowColumns(l);
        }
        // Rows 3 to 5 selected with Shift+Down.
        g.setRow(3);
        g.setCol(col);
        for (int i = 0; i < 2; ++i)
            QTest::keyClick(gridKeys(l), Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(l->ListeRow, 3);
        QCOMPARE(l->ListeRowSel, 5);
        // Answers are scripted only when a question is expected, so an unexpected question is left
        // unanswered and fails the case at cleanup.
        if (answer)
            h->messageAnswers = {answer};
        // A second window for the window-switch ending, tracked by ActivationService before it is
        // shown.
        QWidget other;
        if (areas) {
            // The areas editor: enter "nature" and add it, then OK, which leads to the question,
            // or close, which keeps nothing and asks nothing.
            h->dialogScripts = {[&](QDialog& d) {
                auto* box = qobject_cast<AddListBox*>(&d);
                box->txtSelected->setText(QStringLiteral("nature"));
                box->Add_Click();
                if (answer)
                    box->OK_Click();
                else
                    box->cmClose_Click();
                return d.result();
            }};
            QTest::keyClicks(gridKeys(l), QStringLiteral("x")); // opens the areas editor
        } else if (ending != QLatin1String("none")) {
            // v opens the word class box with "nounv".
            QTest::keyClicks(gridKeys(l), QStringLiteral("v"));
            QCOMPARE(shownEditors(l), QList<QWidget*>{l->WortartBox});
        }
        if (ending == QLatin1String("switch")) {
            ActivationService::instance().track(&other);
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
            l->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(l));
        } else if (ending == QLatin1String("wheel")) {
            QWidget* vp = g.view()->viewport();
            const QPointF at = vp->rect().center();
            // One notch down, -120 in angle units, sent straight to the view's viewport.
            QWheelEvent wheel(at, vp->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(vp, &wheel);
            // The wheel must really have scrolled, or this ending would test nothing.
            QVERIFY(g.TopRow() > 1);
        } else if (ending == QLatin1String("enter")) {
            // The grid scrolls while the question is open; the question must still be asked only
            // once.
            h->onMessage = [&](const ScriptedCoreHost::Message&) { g.setTopRow(10); };
            QTest::keyClick(l->WortartBox, Qt::Key_Return);
            h->onMessage = nullptr;
        } else if (ending == QLatin1String("esc")) {
            QTest::keyClick(l->WortartBox, Qt::Key_Escape);
        }
        const QString question = areas ? QStringLiteral("Process changes for all selected cells?")
                                       : QStringLiteral("Shall the changes be applied to all selected rows?");
        QCOMPARE(h->messageTexts(), answer ? QStringList{question} : QStringList{});
        QCOMPARE(shownEditors(l), QList<QWidget*>{});
        // The user comes back to the grid from elsewhere in the window.
        l->Command1->setFocus();
        g.setFocus();
        // -1: the range is done once the grid has the focus again.
        QCOMPARE(l->ListeRowSel, -1);
        QCOMPARE(recorded(l), changed);
        // numbered() gives entries no areas, so untouched area cells are empty; added areas read
        // "nature;".
        const QString before = areas ? QString() : QStringLiteral("noun");
        const QString after = areas ? QStringLiteral("nature;") : QStringLiteral("nounv");
        QStringList cells;
        for (qint32 id = 3; id <= 5; ++id)
            cells << (changed.contains(id) ? after : before);
        QCOMPARE(column(g, col).mid(2, 3), cells);
        // Apply writes the recorded rows and empties the record.
        l->Command2_Click();
        QCOMPARE(l->lfd, 0);
        // Only recorded rows get Apply's change date; the others keep the fixture's.
        for (qint64 id = 3; id <= 5; ++id)
            QCOMPARE(stored("Aenderungsdatum", id),
                     changed.contains(qint32(id)) ? QStringLiteral("20261214") : QStringLiteral("20200202"));
    }

    void rangeLeaveCellAsks_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("question");
        const QString en = QStringLiteral("Shall the changes be applied to all selected rows?");
        QTest::newRow("yes") << MsgAnswer::Yes << "En" << en;
        QTest::newRow("no") << MsgAnswer::No << "En" << en;
        QTest::newRow("German") << MsgAnswer::Yes << "De"
                                << "Änderungen für alle selektierten Zellen vornehmen?";
    }
    void rangeLeaveCellAsks() {
        QFETCH(int, answer);
        QFETCH(QString, language);
        QFETCH(QString, question);
        h->messageAnswers = {answer};
        // The language is set before the window opens; the German question has its own wording.
        SetUILanguage(language);
        Liste* l = openWithRange();
        QVERIFY(l);
        FlexGrid& g = *l->MSFlexGrid1;
        const QStringList info = column(g, ListCol::Zusatzinfo);
        // x on the grid at row 3's sample phrase, the current cell of the range.
        QTest::keyClicks(gridKeys(l), QStringLiteral("x"));
        // The blank is trimmed away at commit.
        QTest::keyClicks(l->txtEdit, QStringLiteral(" "));
        // A command moves the current cell while the editor is still open.
        g.setRow(1);
        QCOMPARE(h->messages.size(), 1);
        QCOMPARE(h->messages[0].text, question);
        QCOMPARE(h->messages[0].style, 36);
        QCOMPARE(shownEditors(l), QList<QWidget*>{});
        const QString v = QStringLiteral("sample 3x"); // the typed blank trimmed
        QStringList expected{"sample 1", "sample 2", v,          "sample 4",
                             "sample 5", "sample 6", "sample 7", "sample 8"};
        QList<qint32> rows{3};
        if (answer == MsgAnswer::Yes) {
            // Indices 3 to 6 are rows 4 to 7; row 3 already holds v.
            for (int i = 3; i < 7; ++i)
                expected[i] = v;
            rows = {3, 4, 5, 6, 7};
        }
        QCOMPARE(column(g, ListCol::Beispielsatz), expected);
        // The range covered the additional info too, but only the current column is written.
        QCOMPARE(column(g, ListCol::Zusatzinfo), info);
        QCOMPARE(recorded(l), rows);
        // The command's move to row 1 stands after the question.
        QCOMPARE(g.Row(), 1);
    }

    // ---- Commands with an open editor

    void commandsTakeTheOpenEditor_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("applies");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("other"); // another change is recorded first
        QTest::newRow("Apply button") << "apply" << true << false << true;
        QTest::newRow("Apply button, only the editor") << "apply" << true << false << false;
        QTest::newRow("Save menu") << "save" << true << false << true;
        QTest::newRow("Ctrl+S in the editor") << "ctrl+s" << true << false << false;
        QTest::newRow("OK, nothing else pending") << "ok" << true << true << false;
        QTest::newRow("Close button") << "close" << false << true << false;
        QTest::newRow("Close menu") << "close menu" << false << true << false;
    }
    void commandsTakeTheOpenEditor() {
        QFETCH(QString, command);
        QFETCH(bool, applies);
        QFETCH(bool, closes);
        QFETCH(bool, other);
        Liste* l = openList();
        QVERIFY(l);
        FlexGrid& g = *l->MSFlexGrid1;
        const bool enable = other;
        if (enable) {
            // A committed change to entry 1 first, so the command has something else recorded to
            // write.
            typeOn(l, 1, ListCol::Zusatzinfo, QStringLiteral("!"));
            QTest::keyClick(l->txtEdit, Qt::Key_Return);
            QCOMPARE(recorded(l), QList<qint32>{1});
        }
        // An open edit on entry 3: "sample 3" + "XYZ".
        typeOn(l, 3, ListCol::Beispielsatz, QStringLiteral("XYZ"));
        QCOMPARE(l->txtEdit->text(), QStringLiteral("sample 3XYZ"));
        // An open edit offers Apply and Save even when nothing is recorded yet.
        QVERIFY(l->Command2->isEnabled());
        QVERIFY(l->mnSpeichern->isEnabled());
        if (command == QLatin1String("apply"))
            QTest::mouseClick(l->Command2, Qt::LeftButton);
        else if (command == QLatin1String("save"))
            l->mnSpeichern->trigger();
        else if (command == QLatin1String("ctrl+s"))
            QTest::keyClick(l->txtEdit, Qt::Key_S, Qt::ControlModifier);
        else if (command == QLatin1String("ok"))
            QTest::mouseClick(l->Command5, Qt::LeftButton);
        else if (command == QLatin1String("close"))
            QTest::mouseClick(l->Command1, Qt::LeftButton);
        else
            l->mnSchließen->trigger();
        QCOMPARE(shownEditors(l), QList<QWidget*>{});
        // The entry's row is looked up by its ID rather than assumed.
        QCOMPARE(g.TextMatrix(rowOf(l, 3), ListCol::Beispielsatz), QStringLiteral("sample 3XYZ"));
        // Apply, Save, Ctrl+S and OK store the edit; the Close commands keep it in the grid only.
        QCOMPARE(stored("Beispielsatz", 3),
                 applies ? QStringLiteral("sample 3XYZ") : QStringLiteral("sample 3"));
        // A storing command leaves nothing recorded; Close leaves entry 3 recorded but not stored.
        QCOMPARE(recorded(l), applies ? QList<qint32>{} : QList<qint32>{3});
        if (enable)
            QCOMPARE(stored("Zusatzinfo", 1), QStringLiteral("info 1!"));
        // OK and the Close commands hide the window; Apply and Save keep it open.
        QCOMPARE(l->isVisible(), !closes);
    }

    // A word class taken by a command is stored and joins the value lists trimmed, as one taken by
    // the grid's focus.
    void commandFeedsTheValueLists() {
        Liste* l = openList(3);
        QVERIFY(l);
        // Typed on the grid, " adverb " is appended to "noun", and the commit trims the trailing
        // blank before storing.
        typeOn(l, 2, ListCol::Wortart, QStringLiteral(" adverb "));
        QTest::mouseClick(l->Command5, Qt::LeftButton);
        QCOMPARE(stored("Wortart", 2), QStringLiteral("noun adverb"));
        QVERIFY(ValueLists::items(l->WortartBox).contains(QStringLiteral("noun adverb")));
        QVERIFY(!Forms::form2()
                     ->lstWortartLinks->findItems(QStringLiteral("noun adverb"), Qt::MatchExactly)
                     .isEmpty());
    }

    void rangeTakenByACommand_data() {
        QTest::addColumn<int>("answer");
        QTest::newRow("yes") << MsgAnswer::Yes;
        QTest::newRow("no") << MsgAnswer::No;
    }
    void rangeTakenByACommand() {
        QFETCH(int, answer);
        h->messageAnswers = {answer};
        Liste* l = openWithRange();
        QVERIFY(l);
        FlexGrid& g = *l->MSFlexGrid1;
        // x opens the text editor on row 3's sample phrase; OK then takes the edit.
        QTest::keyClicks(gridKeys(l), QStringLiteral("x"));
        QTest::mouseClick(l->Command5, Qt::LeftButton);
        QCOMPARE(h->messageTexts(), QStringList{"Shall the changes be applied to all selected rows?"});
        QCOMPARE(shownEditors(l), QList<QWidget*>{});
        QStringList expected;
        for (qint64 id = 1; id <= 8; ++id)
            expected << ((id == 3 || (answer == MsgAnswer::Yes && id > 3 && id <= 7))
                             ? QStringLiteral("sample 3x")
                             : QStringLiteral("sample %1").arg(id));
        QStringList db;
        for (qint64 id = 1; id <= 8; ++id)
            db << stored("Beispielsatz", id);
        QCOMPARE(db, expected);
        QCOMPARE(column(g, ListCol::Beispielsatz), expected);
        QCOMPARE(l->lfd, 0);
        // OK has closed the window.
        QVERIFY(!l->isVisible());
        // The range is done: the grid's next focus records none of its rows again.
        l->show();
        QVERIFY(QTest::qWaitForWindowActive(l));
        l->Command1->setFocus();
        g.setFocus();
        QCOMPARE(l->lfd, 0);
    }

    void printTakesTheOpenEditor() {
        RecordingPrintSurface::Log log;
        // Pages go to a recording surface; the scope guard puts the printer surface back when the
        // case ends, passed or failed.
        printSurfaceFactory() = [&](QPrinter&) { return std::make_unique<RecordingPrintSurface>(log); };
        const auto restore =
            qScopeGuard([] { printSurfaceFactory() = [](QPrinter& p) { return makePrinterSurface(p); }; });
        // Yes to the printout's question, and the printer dialog accepted.
        h->messageAnswers = {MsgAnswer::Yes};
        h->printerAnswers = {true};
        Liste* l = openList(3);
        QVERIFY(l);
        // A hidden part column: its commit rebuilds the expression that the printout shows.
        typeOn(l, 2, ListCol::Spanisch_Main, QStringLiteral("x"));
        // Printing commits the open editor before the page is drawn.
        l->mnDrucken->trigger();
        QCOMPARE(shownEditors(l), QList<QWidget*>{});
        QCOMPARE(l->MSFlexGrid1->TextMatrix(2, ListCol::Spanisch), QStringLiteral("the w2x"));
        QCOMPARE(recorded(l), QList<qint32>{2});
        QVERIFY(log.ended);
        // The rebuilt expression, not the old one, is on page 1.
        QVERIFY(log.textsOnPage(1).contains(QStringLiteral("the w2x")));
    }

    void referencesTakeTheOpenEditor() {
        Liste* l = openList(3);
        QVERIFY(l);
        FlexGrid& g = *l->MSFlexGrid1;
        // A new row 4, then "new" typed into its sample phrase.
        QTest::mouseClick(l->Command3, Qt::LeftButton);
        typeOn(l, 4, ListCol::Beispielsatz, QStringLiteral("new"));
        h->messageAnswers = {MsgAnswer::Yes}; // store the new row first
        // The references dialog is cancelled at once; only the commit and store before it matter.
        h->dialogScripts = {[](QDialog&) { return int(QDialog::Rejected); }};
        QVERIFY(l->mnReferenzen->isEnabled());
        l->mnReferenzen->trigger();
        QCOMPARE(h->dialogsShown.size(), 1);
        QCOMPARE(shownEditors(l), QList<QWidget*>{});
        // Once stored, the new row carries a real ID, above the three fixture entries.
        const qint64 id = g.TextMatrix(4, ListCol::ID).toLongLong();
        QVERIFY(id > 3);
        QCOMPARE(stored("Beispielsatz", id), QStringLiteral("new"));
        // No new row is pending any more.
        QCOMPARE(l->AddLfd, 0);
    }

    void deleteDropsTheOpenEditor_data() {
        QTest::addColumn<int>("col");
        QTest::addColumn<bool>("menu");
        QTest::newRow("text editor, button") << int(ListCol::Beispielsatz) << false;
        QTest::newRow("text editor, menu") << int(ListCol::Beispielsatz) << true;
        QTest::newRow("word class, button") << int(ListCol::Wortart) << false;
    }
    void deleteDropsTheOpenEditor() {
        QFETCH(int, col);
        QFETCH(bool, menu);
        Liste* l = openList(5);
        QVERIFY(l);
        FlexGrid& g = *l->MSFlexGrid1;
        // The column's cells before the edit; entry 3's cell is later removed from this list.
        QStringList cells = column(g, col);
        clickCell(g, 3, col); // marks the row, which enables Delete
        // Either way exactly one editor is open afterwards.
        typeOn(l, 3, col, QStringLiteral("XYZ"));
        QCOMPARE(shownEditors(l).size(), 1);
        QVERIFY(l->Command4->isEnabled());
        if (menu)
            l->mnZeileLöschen->trigger();
        else
            QTest::mouseClick(l->Command4, Qt::LeftButton);
        QCOMPARE(shownEditors(l), QList<QWidget*>{});
        // Row 3 is gone; entries 4 and 5 moved up a row.
        QCOMPARE(column(g, ListCol::ID), (QStringList{"1", "2", "4", "5"}));
        cells.removeAt(2);
        QCOMPARE(column(g, col), cells);
        // Neither the grid's next focus nor Apply writes the dropped text into the entry moved up.
        l->Command1->setFocus();
        g.setFocus();
        // Apply after the focus commit: the deletion is written, and entry 4 keeps its own text.
        QTest::mouseClick(l->Command2, Qt::LeftButton);
        QCOMPARE(column(g, col), cells);
        // Entry 3 no longer exists in the database.
        QCOMPARE(stored("ID", 3), QString());
        QCOMPARE(stored(col == ListCol::Wortart ? "Wortart" : "Beispielsatz", 4), cells[2]);
        QCOMPARE(l->lfd + l->DelLfd, 0);
    }

    void clearedListOpensNothing_data() {
        QTest::addColumn<int>("col");
        QTest::newRow("sample phrase") << int(ListCol::Beispielsatz);
        QTest::newRow("word class") << int(ListCol::Wortart);
        QTest::newRow("expression") << int(ListCol::Spanisch);
        QTest::newRow("areas") << int(ListCol::Bereich);
        QTest::newRow("score") << int(ListCol::Score);
    }
    void clearedListOpensNothing() {
        QFETCH(int, col);
        Liste* l = openList(3);
        QVERIFY(l);
        FlexGrid& g = *l->MSFlexGrid1;
        l->LoescheListe(); // as the main window drops the list
        // Also cleared: the main window's flag that the list holds entries.
        Forms::form1()->ListeNichtLeer = false;
        g.setRow(0);
        g.setCol(col);
        // From the header, Down reaches row 1, the one row kept hidden after clearing.
        QTest::keyClick(gridKeys(l), Qt::Key_Down);
        QCOMPARE(g.Row(), 1); // the hidden row
        // On a cleared list no column opens an editor or a dialog, and nothing beeps, not even the
        // score.
        QTest::keyClicks(gridKeys(l), QStringLiteral("abc"));
        QCOMPARE(shownEditors(l), QList<QWidget*>{});
        QCOMPARE(h->dialogsShown, QStringList{});
        // Return goes to whatever has the focus; nothing is written into the hidden row.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(g.TextMatrix(1, col), QString());
        QCOMPARE(l->lfd, 0);
        QCOMPARE(h->beeps, 0);
        QCOMPARE(h->messages.size(), 0);
    }

    void newRowEmptiesTheHiddenRow() {
        Liste* l = openList(3);
        QVERIFY(l);
        FlexGrid& g = *l->MSFlexGrid1;
        l->LoescheListe();
        // Whatever was left in the hidden row does not come back with the new row.
        for (int c = ListCol::Spanisch; c < ListCol::Count; ++c)
            g.setTextMatrix(1, c, QStringLiteral("stale"));
        QTest::mouseClick(l->Command3, Qt::LeftButton);
        // The header and the one new row.
        QCOMPARE(g.Rows(), 2);
        // The hidden row is shown again as the new row.
        QVERIFY(g.RowHeight(1) > 0);
        QStringList row;
        for (int c = ListCol::ID; c < ListCol::Count; ++c)
            row << g.TextMatrix(1, c);
        // Count - 1 columns from ID on: all empty except the ID cell, which shows "*".
        QStringList expected(ListCol::Count - 1);
        expected[0] = QStringLiteral("*");
        QCOMPARE(row, expected);
    }

    // ---- The text editor's typing limit

    void textEditorLimit_data() {
        QTest::addColumn<int>("length");     // of the cell's text
        QTest::addColumn<QString>("opened"); // pasted on the grid to open the editor
        QTest::addColumn<bool>("paste");
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("after");
        const QString twenty(20, QLatin1Char('p'));
        const QString sixty(60, QLatin1Char('q'));
        // 190 + 20 = 210: the paste stops at 200, keeping the first 10 pasted characters.
        QTest::newRow("paste over the limit keeps what fits") << 190 << "" << true << twenty << 200;
        // 150 + 20 = 170, within the limit.
        QTest::newRow("paste within the limit") << 150 << "" << true << twenty << 170;
        // 198 + 6 typed: only "ab" fits.
        QTest::newRow("typing up to the limit") << 198 << "" << false << "abcdef" << 200;
        // 190 + 60 pasted on the grid = 250: the opening paste is kept whole, and later typing
        // adds nothing.
        QTest::newRow("opened past the limit: kept, typing adds nothing")
            << 190 << sixty << false << "abcdef" << 250;
        QTest::newRow("opened past the limit: kept, pasting adds nothing")
            << 190 << sixty << true << twenty << 250;
    }
    void textEditorLimit() {
        QFETCH(int, length);
        QFETCH(QString, opened);
        QFETCH(bool, paste);
        QFETCH(QString, input);
        QFETCH(int, after);
        // E.g. 190 s's plus 60 q's when the grid's paste opens the editor.
        const QString text = QString(length, QLatin1Char('s')) + opened;
        // Entry 2's stored text is only the s's; the opening paste adds the rest.
        Liste* l = openList(3, [&](QList<FixtureEntry>& es) { es[1].zusatzinfo = text.left(length); });
        QVERIFY(l);
        QLineEdit* ed = l->txtEdit;
        // An edit before, so that the limit is in place when the editor is filled.
        keyOn(l, 1, ListCol::Zusatzinfo, Qt::Key_Backspace);
        QTest::keyClick(ed, Qt::Key_Escape);
        // Without an opening paste, Backspace opens the editor with the text as stored.
        if (opened.isEmpty()) {
            keyOn(l, 2, ListCol::Zusatzinfo, Qt::Key_Backspace);
        } else {
            // Ctrl+V on the grid pastes the host's clipboard into the new editor.
            h->clipboard = opened;
            keyOn(l, 2, ListCol::Zusatzinfo, Qt::Key_V, Qt::ControlModifier);
        }
        QCOMPARE(ed->text(), text); // set by the program: not cut
        if (paste) {
            // The editor's own paste reads the system clipboard, not the host's.
            QGuiApplication::clipboard()->setText(input);
            QTest::keyClick(ed, Qt::Key_V, Qt::ControlModifier);
        } else {
            QTest::keyClicks(ed, input);
        }
        // E.g. 190 s's + 20 p's cut to 200; with 250 already, (text + input).left(250) is the text
        // unchanged.
        QCOMPARE(ed->text(), (text + input).left(after));
        // Shortened by one, a text at the limit takes one character again; one over it takes none.
        if (after == std::max<int>(text.size(), 200)) {
            QTest::keyClick(ed, Qt::Key_Backspace);
            QTest::keyClicks(ed, QStringLiteral("yz"));
            const QString shortened = (text + input).left(after - 1);
            // At 200, Backspace leaves 199 and y fits; at 250, 249 is still over the limit, so
            // nothing is added.
            QCOMPARE(ed->text(), after > 200 ? shortened : shortened + QLatin1Char('y'));
        }
        QTest::keyClick(ed, Qt::Key_Return);
        // Enter writes the editor's text, however long, into the cell.
        QCOMPARE(l->MSFlexGrid1->TextMatrix(2, ListCol::Zusatzinfo), ed->text());
    }

    // ---- A recorded range and the rows changing under it

    void rangeEndsWhenRowsChange_data() {
        QTest::addColumn<QString>("change");
        QTest::newRow("sorted") << "sort";
        QTest::newRow("cleared") << "clear";
        QTest::newRow("cleared and filled again") << "clear and fill";
        QTest::newRow("filled again") << "fill";
        QTest::newRow("a row deleted") << "delete";
    }
    void rangeEndsWhenRowsChange() {
        QFETCH(QString, change);
        // Sources in reverse order, so that sorting by them moves every entry.
        Liste* l = openList(8, [](QList<FixtureEntry>& es) {
            for (int i = 0; i < es.size(); ++i)
                es[i].quelle = QStringLiteral("src%1").arg(8 - i);
        });
        QVERIFY(l);
        FlexGrid& g = *l->MSFlexGrid1;
        selectRange(l);
        if (change == QLatin1String("sort")) {
            // Sorts by source, which puts entry 8 first.
            l->mnQuelle->trigger();
            QCOMPARE(column(g, ListCol::ID).first(), QStringLiteral("8"));
        } else if (change == QLatin1String("delete")) {
            // Deletes while the range is still selected.
            QTest::mouseClick(l->Command4, Qt::LeftButton);
        } else {
            // "clear and fill" matches both checks, so it clears and then fills; "fill" alone only
            // fills again.
            if (change.startsWith(QLatin1String("clear")))
                l->LoescheListe();
            if (change.endsWith(QLatin1String("fill")))
                fillList();
        }
        // The range is gone: ListeRowSel is back at the current row.
        QCOMPARE(l->ListeRowSel, l->ListeRow);
        // The grid's next focus records no row of the old range.
        l->Command1->setFocus();
        g.setFocus();
        QCOMPARE(recorded(l), QList<qint32>{});
        // No range question either.
        QCOMPARE(h->messages.size(), 0);
    }

    // ---- Closing an open editor (the text trimmed as by every commit)

    void closingTheEditor_data() {
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<bool>("closes");
        QTest::newRow("deactivation") << "deactivate" << true;
        QTest::newRow("scrolling") << "scroll" << true;
        QTest::newRow("grid search") << "search" << true;
        QTest::newRow("a message box is no deactivation") << "messagebox" << false;
    }
    void closingTheEditor() {
        QFETCH(QString, trigger);
        QFETCH(bool, closes);
        // 40 entries, so setTopRow(10) can scroll.
        Liste* l = openList(40);
        QVERIFY(l);
        FlexGrid& g = *l->MSFlexGrid1;
        clickCell(g, 2, ListCol::Wortart);
        // Everything is selected, so " verb  " replaces "noun".
        l->WortartBox->lineEdit()->selectAll();
        QTest::keyClicks(l->WortartBox, QStringLiteral(" verb  "));
        // Starts true, so the search case fails unless its dialog script ran and saw no editor.
        bool openInSearch = true;
        QWidget other;
        if (trigger == QLatin1String("deactivate")) {
            // Another window taking the activation closes the list's editor.
            ActivationService::instance().track(&other);
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
        } else if (trigger == QLatin1String("scroll")) {
            // Scrolling closes the editor too.
            g.setTopRow(10);
        } else if (trigger == QLatin1String("search")) {
            h->dialogScripts = {[&](QDialog&) {
                openInSearch = !shownEditors(l).isEmpty();
                return int(QDialog::Rejected);
            }};
            // The search commits the editor before its dialog shows.
            l->mnSuchen_Click();
            QVERIFY(!openInSearch);
        } else {
            // A message box owned by the list takes the activation and gives it back; that is no
            // deactivation, so the editor stays open.
            QMessageBox box(QMessageBox::Information, QStringLiteral("t"), QStringLiteral("m"),
                            QMessageBox::Ok, l);
            box.show();
            box.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&box));
            box.close();
            l->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(l));
        }
        // The grid search sorts the list: the entry's row is looked up by its ID.
        const int row = int(column(g, ListCol::ID).indexOf(QStringLiteral("2"))) + 1;
        if (closes) {
            QCOMPARE(shownEditors(l), QList<QWidget*>{});
            QCOMPARE(g.TextMatrix(row, ListCol::Wortart), QStringLiteral("verb")); // trimmed as every commit
            // Entry 2 is recorded whichever way the editor closed.
            QCOMPARE(recorded(l), QList<qint32>{2});
        } else {
            QCOMPARE(shownEditors(l), QList<QWidget*>{l->WortartBox});
            // Still open: the cell keeps "noun" and nothing is recorded yet.
            QCOMPARE(g.TextMatrix(row, ListCol::Wortart), QStringLiteral("noun"));
            QCOMPARE(l->lfd, 0);
        }
    }

    void closingWithoutChangeRecordsNothing() {
        Liste* l = openList(40);
        QVERIFY(l);
        FlexGrid& g = *l->MSFlexGrid1;
        // Backspace opens the editor with "sample 2" unchanged.
        keyOn(l, 2, ListCol::Beispielsatz, Qt::Key_Backspace);
        // The scroll closes the editor; with no change, nothing is recorded.
        g.setTopRow(10);
        QCOMPARE(shownEditors(l), QList<QWidget*>{});
        QCOMPARE(g.TextMatrix(2, ListCol::Beispielsatz), QStringLiteral("sample 2"));
        QCOMPARE(l->lfd, 0);
    }
};
LXB_REGISTER_TEST(TestCellEditing);

#include "tst_cellediting.moc"
