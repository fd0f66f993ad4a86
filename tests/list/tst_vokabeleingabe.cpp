/*
 * Drives the expression dialog with its synonym panel, and the synonym dialog, through real clicks
 * and keys, over a list opened from a fixture file written into a temporary directory. A
 * ScriptedHost stands in for modal loops and message boxes: a test queues a function in
 * dialogScripts for each modal dialog it expects, and answers in messageAnswers for each message,
 * and each test ends by checking the host with LXB_VERIFY_HOST. runDialog presets the part boxes
 * from the grid row the way cell editing does, runs the test's script while the dialog is modal,
 * and checks afterwards that the dialog was deleted. The results are checked against the Synonyme
 * and Vokabular tables through db(), the grid cells and the list's pending counters.
 */
#include "ListTestSupport.h"
#include "ScriptedHost.h"
#include "TestMain.h"

#include "core/Global.h"
#include "list/AusdruckForm.h"
#include "list/TypingLimit.h"
#include "list/frmVokabelEingabe.h"
#include "shell/FontHelp.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

using namespace listtest;

namespace {

QString errorBox(const QString& description) {
    // The expected error box text: a fixed lead, a carriage return (character 13) and then the
    // description, compared whole with the text of the message.
    return QStringLiteral("The following error occured: ") + QChar(13) + description;
}

// The second message after a failed synonym write, shown after the error box.
const QString kSynonymError = QStringLiteral("Error occured while processing synonyms!");

// The four boxes of a dialog as one list.
template <class D> QStringList boxes(const D& d) {
    // Prefix, main, suffix, comment: the same order as every parts list in these tests.
    return {d.txtPrefix->text(), d.txtMain->text(), d.txtSuffix->text(), d.txtComment->text()};
}

// Replaces the text of a box the way the user does (select all, then type or paste).
void typeInto(QLineEdit* box, const QString& text) {
    // Selecting first makes the insert replace the whole text in one edit, so no old text is left
    // next to the new.
    box->selectAll();
    box->insert(text);
}

template <class D> void typeParts(D& d, const QStringList& parts) {
    // value() gives an empty string past the end, so a shorter list clears the remaining boxes.
    typeInto(d.txtPrefix, parts.value(0));
    typeInto(d.txtMain, parts.value(1));
    typeInto(d.txtSuffix, parts.value(2));
    typeInto(d.txtComment, parts.value(3));
}

// A script for the synonym dialog: records its preset, types the parts and closes it with OK (or
// Cancel when ok is false).
std::function<int(QDialog&)> synonymScript(const QStringList& parts, bool ok = true,
                                           QStringList* preset = nullptr) {
    // Captures by copy because the script runs later, from the host's modal loop; the preset
    // pointer is copied too, so its target must outlive that run.
    return [=](QDialog& dlg) {
        auto* a = qobject_cast<AusdruckForm*>(&dlg);
        // QVERIFY and QCOMPARE return from the enclosing function on failure, so they sit in a
        // void lambda, and the outer one can still return the dialog's result.
        [&] {
            QVERIFY(a);
            // The synonym dialog must open with the focus in its main box.
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(a->txtMain));
            if (preset)
                *preset = boxes(*a);
            typeParts(*a, parts);
            QTest::mouseClick(ok ? a->cmdOK : a->cmdCancel, Qt::LeftButton);
            // The click must have closed the dialog before control goes back to the host.
            QVERIFY(!a->isVisible());
        }();
        // Accepted after OK and Rejected after Cancel; read after the close, when the result is
        // set.
        return dlg.result();
    };
}

} // namespace

// The expression dialog with its synonym panel, and the synonym dialog, driven through their real
// widgets over a list loaded from a fixture file.
class TestVokabelEingabe : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    // Numbers the fixture files expr1.lxb, expr2.lxb and so on, so no test reopens a file that an
    // earlier one changed in the shared directory.
    int fileNo = 0;
    // ids[row - 1] is the entry ID of list row row.
    QList<qint64> ids; // A, B, C in list rows 1, 2, 3

    // The database the list works on; tests read it, and they change it behind the dialog's back
    // to make writes fail.
    static Database& db() { return *Forms::form1()->clsdb.dbKopieren; }
    static FlexGrid& grid() { return *Forms::liste()->MSFlexGrid1; }

    // A: two synonyms on side 1, one on side 2. B: none. C: one on side 1.
    bool openList(bool readOnly = false) {
        // A's synonyms are inserted in the order side 1, side 2, side 1, so ORDER BY ID lists
        // "car" before "the motorcar" on side 1.
        FixtureEntry a = entry("automobile", "Auto");
        a.synonyme = {FixtureSynonym{1, "", "car", "", "colloq."}, FixtureSynonym{2, "der", "Wagen", "", ""},
                      FixtureSynonym{1, "the", "motorcar", "", ""}};
        FixtureEntry b = entry("tree", "Baum");
        FixtureEntry c = entry("oak", "Eiche");
        c.synonyme = {FixtureSynonym{1, "", "quercus", "", ""}};
        const QString path = dir.filePath(QStringLiteral("expr%1.lxb").arg(++fileNo));
        // createCurrent writes the file and returns the entry IDs in the order of the entries
        // passed.
        ids = Fixtures::createCurrent(path, QStringLiteral("English"), QStringLiteral("German"), {a, b, c});
        // A read-only open makes every synonym write fail, which the failure tests rely on.
        return openFilledList(path, readOnly) != nullptr;
    }

    // The synonyms of an entry's side as stored: "id|prefix|main|suffix|comment" in key order.
    static QStringList stored(qint64 vid, int sprache) {
        // One row per synonym, in ID order, which is also the order the panel is expected to show.
        QStringList out;
        for (const QVariantList& r : db().query(
                 QStringLiteral("SELECT ID, Prefix, Main, Suffix, Kommentar FROM Synonyme WHERE VID = ? "
                                "AND Sprache = ? ORDER BY ID"),
                 {vid, sprache})) {
            QStringList v;
            for (const QVariant& x : r)
                v << x.toString();
            // For example ID 7 with an empty prefix, main "Karre", an empty suffix and comment
            // "ugs." gives "7||Karre||ugs.".
            out << v.join(QLatin1Char('|'));
        }
        return out;
    }
    // Counts across all entries, so a test can prove that nothing was written anywhere.
    static int synonymCount() { return db().scalar(QStringLiteral("SELECT count(*) FROM Synonyme")).toInt(); }

    // The dialog's records in the same form; each list item must show its record.
    static QStringList shown(const frmVokabelEingabe& d) {
        QStringList out;
        // Wrapped so that a failed comparison leaves only this lambda and the partial list is
        // still returned.
        [&] {
            // The list widget and the dialog's records must have the same length before they are
            // compared item by item.
            QCOMPARE(d.lstSynonyme->count(), d.synonyms().size());
            for (int i = 0; i < d.synonyms().size(); ++i) {
                const Synonym& s = d.synonyms()[i];
                // Each item shows its record's anzeige() text, and the record goes out in the same
                // form as stored().
                QCOMPARE(d.lstSynonyme->item(i)->text(), s.anzeige());
                out << QStringList{QString::number(s.id), s.prefix, s.main, s.suffix, s.kommentar}.join('|');
            }
        }();
        return out;
    }
    static QStringList texts(const QListWidget* l) {
        QStringList out;
        for (int i = 0; i < l->count(); ++i)
            out << l->item(i)->text();
        return out;
    }
    static int selectedRow(const QListWidget* l) {
        const auto sel = l->selectedItems();
        // -1 when nothing is selected, else the row of the first selected item.
        return sel.isEmpty() ? -1 : l->row(sel.first());
    }
    static void select(QListWidget* l, int row) {
        // Clicks through the viewport at the item's centre, so the selection comes from a mouse
        // press as a user's would.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(row)).center());
    }

    // What the window system does when a modal dialog over d closes (the offscreen platform does
    // not): d becomes the active window again.
    static void reactivate(QDialog& d) {
        d.activateWindow();
        // Waits until the dialog is active again, so the focus check that follows sees what the
        // dialog does on reactivation.
        QVERIFY(QTest::qWaitForWindowActive(&d));
    }

    // Opens the expression dialog on a cell as the list's cell editing does (the boxes preset from
    // the row's part cells) and runs script while it is shown.
    static void runDialog(ScriptedHost& h, int row, int col,
                          const std::function<void(frmVokabelEingabe&)>& script) {
        // Selects the cell first, so the dialog works on this row and column.
        FlexGrid& g = grid();
        g.setRow(row);
        g.setCol(col);
        frmVokabelEingabe* d = Forms::vokabelEingabe();
        // The language-1 column takes its four parts from Spanisch_Prefix onward, any other column
        // from Deutsch_Prefix onward.
        const int base = col == ListCol::Spanisch ? ListCol::Spanisch_Prefix : ListCol::Deutsch_Prefix;
        d->txtPrefix->setText(g.TextMatrix(row, base));
        d->txtMain->setText(g.TextMatrix(row, base + 1));
        d->txtSuffix->setText(g.TextMatrix(row, base + 2));
        d->txtComment->setText(g.TextMatrix(row, base + 3));
        // Captures script by reference; that holds because zeigeModal runs the queued function
        // before runDialog returns.
        h.dialogScripts.push_back([&script](QDialog& dlg) {
            auto* v = qobject_cast<frmVokabelEingabe*>(&dlg);
            [&] {
                QVERIFY(v);
                script(*v);
            }();
            return dlg.result();
        });
        // The guarded pointer turns null once the dialog is deleted.
        QPointer<frmVokabelEingabe> p(d);
        d->zeigeModal();
        // Delivers pending deferred deletes, so a deleteLater from the close has taken effect
        // before the check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(p.isNull() && !Forms::loaded<frmVokabelEingabe>(), "the dialog unloads when it closes");
    }

private slots:
    // Sets up the window environment once for the class; every test puts its fixture files in dir.
    void initTestCase() {
        initWindowTests();
        QVERIFY(dir.isValid());
    }
    // Resets the windows after every test, so the next one opens its own list and dialogs.
    void cleanup() { resetWindows(); }

    // ---- The panel

    // An entry without synonyms opens an empty panel; blank parts store nothing; the panel closes
    // again with its caption and height.
    void entryWithoutSynonyms() {
        ScriptedHost h;
        h.showDialogs = true;
        QVERIFY(openList());
        const int before = synonymCount();
        // Row 2 is entry B, which has no synonyms on either side.
        runDialog(h, 2, ListCol::Spanisch, [&](frmVokabelEingabe& d) {
            QVERIFY(!d.synonymeOffen());
            QVERIFY(!d.fraSynonyme->isVisible());
            QCOMPARE(d.cmdSynonyme->text(), QStringLiteral("Edit Synonyms"));
            // B's row holds only the main part "tree", so only the main box is preset.
            QCOMPARE(boxes(d), (QStringList{"", "tree", "", ""}));
            // Kept so that closing the panel can be checked to return the exact height.
            const int collapsed = d.height();

            QTest::mouseClick(d.cmdSynonyme, Qt::LeftButton);
            QVERIFY(d.synonymeOffen());
            QVERIFY(d.lblSynonyme->isVisible());
            QVERIFY(d.lstSynonyme->isVisible());
            QVERIFY(d.height() > collapsed);
            QCOMPARE(d.cmdSynonyme->text(), QStringLiteral("Hide synonyms"));
            QCOMPARE(d.cmdSynonyme->toolTip(), QStringLiteral("Hides the synonyms"));
            QCOMPARE(d.lstSynonyme->count(), 0);
            QVERIFY(!d.cmdChange->isEnabled());
            QVERIFY(!d.cmdDelete->isEnabled());

            // Blanks only leave the synonym dialog without a valid result, so nothing is added and
            // Change stays disabled.
            h.dialogScripts.push_back(synonymScript({"  ", "", " ", "   "}));
            QTest::mouseClick(d.cmdAdd, Qt::LeftButton);
            QCOMPARE(d.lstSynonyme->count(), 0);
            QVERIFY(!d.cmdChange->isEnabled());

            QTest::mouseClick(d.cmdSynonyme, Qt::LeftButton);
            QVERIFY(!d.synonymeOffen());
            QVERIFY(!d.lblSynonyme->isVisible());
            QVERIFY(!d.lstSynonyme->isVisible());
            QCOMPARE(d.height(), collapsed);
            QCOMPARE(d.cmdSynonyme->text(), QStringLiteral("Edit Synonyms"));
            QCOMPARE(d.cmdSynonyme->toolTip(), QStringLiteral("Shows the Synonyms"));
            // Cancel ends the expression dialog; the count check after it proves the panel wrote
            // no synonym.
            QTest::mouseClick(d.cmdCancel, Qt::LeftButton);
        });
        QCOMPARE(synonymCount(), before);
        // Exactly these two dialogs were shown, in this order.
        QCOMPARE(h.dialogsShown, (QStringList{"frmVokabelEingabe", "AusdruckForm"}));
        LXB_VERIFY_HOST(h);
    }

    // Only the synonyms of the edited entry and side are listed, in table order, as expressions.
    void listsTheEditedSide_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<QStringList>("expected");
        // Row 1 is entry A; its side-1 synonym with a comment shows the comment in parentheses.
        QTest::newRow("language 1") << 1 << ListCol::Spanisch << QStringList{"car (colloq.)", "the motorcar"};
        QTest::newRow("language 2") << 1 << ListCol::Deutsch << QStringList{"der Wagen"};
        QTest::newRow("other entry") << 3 << ListCol::Spanisch << QStringList{"quercus"};
    }
    void listsTheEditedSide() {
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(QStringList, expected);
        ScriptedHost h;
        h.showDialogs = true;
        QVERIFY(openList());
        runDialog(h, row, col, [&](frmVokabelEingabe& d) {
            QTest::mouseClick(d.cmdSynonyme, Qt::LeftButton);
            QCOMPARE(texts(d.lstSynonyme), expected);
            // Side 1 for the language-1 column, side 2 for the other, always for the edited entry
            // only.
            QCOMPARE(shown(d), stored(ids[row - 1], col == ListCol::Spanisch ? 1 : 2));
            // Nothing is selected when the panel opens, so Change is disabled.
            QCOMPARE(selectedRow(d.lstSynonyme), -1);
            QVERIFY(!d.cmdChange->isEnabled());
            // Escape in the list cancels the whole dialog.
            QTest::keyClick(d.lstSynonyme, Qt::Key_Escape);
        });
        // A failed check inside the script returns only from the script, so the test has to stop
        // here itself.
        QVERIFY(!QTest::currentTestFailed());
        LXB_VERIFY_HOST(h);
    }

    // Add, Change (also by double click) and Delete are written at once; Cancel of the expression
    // dialog afterwards keeps them but leaves the row as it was.
    void addChangeDeleteWriteAtOnce() {
        ScriptedHost h;
        h.showDialogs = true;
        QVERIFY(openList());
        // Kept to show later that Escape leaves the row's language-2 cell unchanged.
        const QString rowBefore = grid().TextMatrix(1, ListCol::Deutsch);
        runDialog(h, 1, ListCol::Deutsch, [&](frmVokabelEingabe& d) {
            // The dialog opens with the focus in its main box.
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(d.txtMain));
            QTest::mouseClick(d.cmdSynonyme, Qt::LeftButton);
            QCOMPARE(texts(d.lstSynonyme), QStringList{"der Wagen"});

            // "  Karre " is trimmed, and the comment shows in parentheses in the item.
            h.dialogScripts.push_back(synonymScript({"", "  Karre ", "", "ugs."}));
            QTest::mouseClick(d.cmdAdd, Qt::LeftButton);
            QCOMPARE(texts(d.lstSynonyme), (QStringList{"der Wagen", "Karre (ugs.)"}));
            // The new synonym is selected at once, which enables Change.
            QCOMPARE(selectedRow(d.lstSynonyme), 1);
            QVERIFY(d.cmdChange->isEnabled());
            QCOMPARE(shown(d), stored(ids[0], 2));
            // Two rows are stored on side 2 while the dialog is still open, so Add writes at once.
            QCOMPARE(stored(ids[0], 2).size(), 2);
            // Back from the synonym dialog, the focus is in the main part again.
            reactivate(d);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(d.txtMain));

            // Double click: the synonym dialog opens preset with the synonym's parts.
            QStringList preset;
            h.dialogScripts.push_back(synonymScript({"der", "Kombi", "", ""}, true, &preset));
            const QRect r = d.lstSynonyme->visualItemRect(d.lstSynonyme->item(0));
            // The single click selects item 0, so the double click that follows opens it for
            // Change.
            QTest::mouseClick(d.lstSynonyme->viewport(), Qt::LeftButton, {}, r.center());
            QTest::mouseDClick(d.lstSynonyme->viewport(), Qt::LeftButton, {}, r.center());
            // The synonym dialog is preset with the selected synonym's stored parts.
            QCOMPARE(preset, (QStringList{"der", "Wagen", "", ""}));
            QCOMPARE(texts(d.lstSynonyme), (QStringList{"der Kombi", "Karre (ugs.)"}));
            // The changed synonym stays at its place and stays selected.
            QCOMPARE(selectedRow(d.lstSynonyme), 0);
            QCOMPARE(shown(d), stored(ids[0], 2));
            reactivate(d);

            // Change cancelled in the synonym dialog: nothing changes.
            h.dialogScripts.push_back(synonymScript({"x", "y", "z", ""}, false, &preset));
            // Change works on the still-selected "der Kombi", which is why the preset shows its
            // parts.
            QTest::mouseClick(d.cmdChange, Qt::LeftButton);
            QCOMPARE(preset, (QStringList{"der", "Kombi", "", ""}));
            QCOMPARE(shown(d), stored(ids[0], 2));

            // Delete: no question, gone from list and database.
            QTest::mouseClick(d.cmdDelete, Qt::LeftButton);
            // Delete removes the selected item 0 without asking and clears the selection.
            QCOMPARE(texts(d.lstSynonyme), QStringList{"Karre (ugs.)"});
            QCOMPARE(selectedRow(d.lstSynonyme), -1);
            QVERIFY(!d.cmdChange->isEnabled());
            QVERIFY(!d.cmdDelete->isEnabled());
            QCOMPARE(shown(d), stored(ids[0], 2));

            // The typed main part is dropped by Escape; only the row is restored, not the
            // synonyms.
            typeInto(d.txtMain, QStringLiteral("Fahrzeug"));
            QTest::keyClick(d.txtMain, Qt::Key_Escape);
        });
        QVERIFY(!QTest::currentTestFailed());
        // The delete and the change stay in the database after Escape: one synonym is left, with
        // an empty prefix and suffix.
        QCOMPARE(stored(ids[0], 2).size(), 1);
        QVERIFY(stored(ids[0], 2).first().endsWith(QStringLiteral("||Karre||ugs.")));
        // Side 1 still has both of A's synonyms.
        QCOMPARE(stored(ids[0], 1).size(), 2); // the other side is untouched
        QCOMPARE(grid().TextMatrix(1, ListCol::Deutsch), rowBefore);
        QCOMPARE(grid().TextMatrix(1, ListCol::Deutsch_Main), QStringLiteral("Auto"));
        // lfd stays 0: no row change is pending, whereas an OK that changes a row sets it to 1
        // (see okAndCancel).
        QCOMPARE(Forms::liste()->lfd, 0);
        // No message was shown at any step.
        QVERIFY(h.messages.isEmpty());
        LXB_VERIFY_HOST(h);
    }

    // A write that fails shows the handler's message and then ours; the list then shows what the
    // database holds, so every item is a stored synonym with its own key.
    void failedWriteKeepsListAligned_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QStringList>("expected"); // list afterwards
        const QString notFound = QStringLiteral("Synonym not found in database!");
        const QString readOnlyText = QStringLiteral("Cannot update. Database or object is read-only.");
        QTest::newRow("change of a synonym deleted elsewhere")
            << "change" << false << notFound << QStringList{"the motorcar"};
        QTest::newRow("delete of a synonym deleted elsewhere")
            << "delete" << false << notFound << QStringList{"the motorcar"};
        QTest::newRow("add, read-only file")
            << "add" << true << readOnlyText << QStringList{"car (colloq.)", "the motorcar"};
        QTest::newRow("change, read-only file")
            << "change" << true << readOnlyText << QStringList{"car (colloq.)", "the motorcar"};
        QTest::newRow("delete, read-only file")
            << "delete" << true << readOnlyText << QStringList{"car (colloq.)", "the motorcar"};
    }
    void failedWriteKeepsListAligned() {
        QFETCH(QString, operation);
        QFETCH(bool, readOnly);
        QFETCH(QString, description);
        QFETCH(QStringList, expected);
        ScriptedHost h;
        h.showDialogs = true;
        QVERIFY(openList(readOnly));
        runDialog(h, 1, ListCol::Spanisch, [&](frmVokabelEingabe& d) {
            QTest::mouseClick(d.cmdSynonyme, Qt::LeftButton);
            // Entry A has two synonyms on side 1.
            QCOMPARE(d.synonyms().size(), 2);
            // With a writable file, the first synonym is deleted behind the dialog, so a change or
            // delete of item 0 finds no row; with a read-only file, every write fails anyway.
            if (!readOnly)
                db().exec(QStringLiteral("DELETE FROM Synonyme WHERE ID = ?"), {d.synonyms()[0].id});
            // One Ok for the error box and one for the synonym error that follows it.
            h.messageAnswers = {MsgAnswer::Ok, MsgAnswer::Ok};
            if (operation == "add") {
                h.dialogScripts.push_back(synonymScript({"", "auto", "", ""}));
                QTest::mouseClick(d.cmdAdd, Qt::LeftButton);
            } else {
                // Selects item 0, the synonym already deleted in the writable case.
                select(d.lstSynonyme, 0);
                QVERIFY(d.cmdChange->isEnabled());
                if (operation == "change") {
                    h.dialogScripts.push_back(synonymScript({"", "auto", "", ""}));
                    QTest::mouseClick(d.cmdChange, Qt::LeftButton);
                } else {
                    QTest::mouseClick(d.cmdDelete, Qt::LeftButton);
                }
            }
            // The list is reloaded from the database: in the writable case only "the motorcar" is
            // left.
            QCOMPARE(texts(d.lstSynonyme), expected);
            QCOMPARE(shown(d), stored(ids[0], 1));
            // A synonym that is still there stays selected.
            const bool keptSelection = readOnly && operation != "add";
            // Read-only change and delete keep item 0 selected; a failed add selects row 1; a
            // failed change or delete of a missing synonym leaves nothing selected.
            QCOMPARE(selectedRow(d.lstSynonyme), keptSelection ? 0 : operation == "add" ? 1 : -1);
            // Delete is enabled exactly when a row is selected.
            QCOMPARE(d.cmdDelete->isEnabled(), selectedRow(d.lstSynonyme) >= 0);
            QTest::mouseClick(d.cmdCancel, Qt::LeftButton);
        });
        QVERIFY(!QTest::currentTestFailed());
        // Both messages appear, in this order, and the last one is critical.
        QCOMPARE(h.messageTexts(), (QStringList{errorBox(description), kSynonymError}));
        QCOMPARE(h.messages.last().style, MsgStyle::Critical);
        LXB_VERIFY_HOST(h);
    }

    // A row not yet stored: the question first. No keeps the panel closed and the row new; Yes
    // takes the parts typed in the dialog into the row and applies all changes, after which the now
    // stored entry's synonyms can be edited; the stored entry is the one typed, also after Cancel.
    // When that Apply fails (a read-only file), the user is told once and the row stays new and
    // pending.
    void newRowAsksToSave_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("typed"); // the language-1 parts typed in the dialog, not in the row
        QTest::newRow("No") << MsgAnswer::No << false << false;
        QTest::newRow("Yes") << MsgAnswer::Yes << false << false;
        QTest::newRow("Yes, the parts typed in the dialog") << MsgAnswer::Yes << false << true;
        QTest::newRow("Yes, the Apply fails") << MsgAnswer::Yes << true << false;
    }
    void newRowAsksToSave() {
        QFETCH(int, answer);
        QFETCH(bool, readOnly);
        QFETCH(bool, typed);
        ScriptedHost h;
        h.showDialogs = true;
        QVERIFY(openList(readOnly));
        Liste* l = Forms::liste();
        // Starts a new, not yet stored row and makes it current; its ID cell reads "*" until it is
        // stored.
        l->Command3_Click();
        const int row = grid().Row();
        // Fills the shown and main cells of both languages; when typed is set, only language 2, so
        // the language-1 parts can only come from the dialog.
        for (auto [col, text] :
             {std::pair{ListCol::Spanisch, "novel"}, std::pair{ListCol::Spanisch_Main, "novel"},
              std::pair{ListCol::Deutsch, "Roman"}, std::pair{ListCol::Deutsch_Main, "Roman"}})
            if (!typed || col == ListCol::Deutsch || col == ListCol::Deutsch_Main)
                grid().setTextMatrix(row, col, QString::fromLatin1(text));
        const int before = synonymCount();
        const qint64 entries = db().scalar(QStringLiteral("SELECT count(*) FROM Vokabular")).toLongLong();
        // The first answer goes to the question; a read-only file adds an Ok for the error box of
        // the failed Apply.
        h.messageAnswers = {answer};
        if (readOnly)
            h.messageAnswers.push_back(MsgAnswer::Ok);
        qint64 id = 0;
        runDialog(h, row, ListCol::Spanisch, [&](frmVokabelEingabe& d) {
            if (typed) {
                // keyClicks appends to the preset boxes, which are empty here because the
                // language-1 cells were left blank.
                QTest::keyClicks(d.txtPrefix, QStringLiteral("a "));
                QTest::keyClicks(d.txtMain, QStringLiteral("novel"));
                QTest::keyClicks(d.txtComment, QStringLiteral("book"));
            }
            QTest::mouseClick(d.cmdSynonyme, Qt::LeftButton);
            // The question always comes first; a read-only file adds exactly one error box.
            QCOMPARE(h.messages.size(), readOnly ? 2 : 1);
            QCOMPARE(
                h.messages[0].text,
                QStringLiteral("Synonyms can only be edited, after the vocab entry has been saved to the "
                               "database. Shall the data of the current line as well as all other changes "
                               "be saved now?"));
            // The style is the sum of the Yes/No buttons and the exclamation icon.
            QCOMPARE(h.messages[0].style, MsgStyle::YesNo + MsgStyle::Exclamation);
            if (answer == MsgAnswer::No || readOnly) {
                if (readOnly)
                    QCOMPARE(h.messages[1].text, errorBox("Cannot update. Database or object is read-only."));
                QVERIFY(!d.synonymeOffen());
                QVERIFY(!d.lstSynonyme->isVisible());
                QCOMPARE(d.cmdSynonyme->text(), QStringLiteral("Edit Synonyms"));
                // The row stays new: its ID is still "*", AddLfd still counts it, and Command2
                // stays enabled.
                QCOMPARE(grid().TextMatrix(row, ListCol::ID), QStringLiteral("*"));
                QCOMPARE(l->AddLfd, 1);
                QVERIFY(l->Command2->isEnabled());
            } else {
                QVERIFY(d.synonymeOffen());
                QCOMPARE(d.cmdSynonyme->text(), QStringLiteral("Hide synonyms"));
                bool ok = false;
                // After Yes, the ID cell holds the stored entry's numeric ID.
                id = grid().TextMatrix(row, ListCol::ID).toLongLong(&ok);
                QVERIFY(ok);
                QCOMPARE(l->AddLfd, 0);
                QCOMPARE(d.lstSynonyme->count(), 0);
                h.dialogScripts.push_back(synonymScript({"", "romance", "", ""}));
                QTest::mouseClick(d.cmdAdd, Qt::LeftButton);
                QCOMPARE(texts(d.lstSynonyme), QStringList{"romance"});
                QCOMPARE(shown(d), stored(id, 1));
            }
            // The Cancel comes after the entry was stored, so it cannot undo the entry or the
            // synonym.
            QTest::mouseClick(d.cmdCancel, Qt::LeftButton);
        });
        QVERIFY(!QTest::currentTestFailed());
        const bool saved = answer == MsgAnswer::Yes && !readOnly;
        // One synonym and one entry are added only when Yes was answered and the file is writable.
        QCOMPARE(synonymCount(), before + (saved ? 1 : 0));
        QCOMPARE(db().scalar(QStringLiteral("SELECT count(*) FROM Vokabular")).toLongLong(),
                 entries + (saved ? 1 : 0));
        if (saved) {
            const auto rows =
                db().query(QStringLiteral("SELECT Lang1_Prefix, Lang1_Main, Lang1_Suffix, "
                                          "Lang1_Kommentar, Lang2_Main FROM Vokabular WHERE ID = ?"),
                           {id});
            QCOMPARE(rows.size(), size_t(1));
            QStringList entry;
            for (const QVariant& v : rows.front())
                entry << v.toString();
            // The typed "a " is stored trimmed as "a", and "book" lands in the comment.
            QCOMPARE(entry, typed ? (QStringList{"a", "novel", "", "book", "Roman"})
                                  : (QStringList{"", "novel", "", "", "Roman"}));
            // The shown cell is rebuilt from the parts: prefix, main, then the comment in
            // parentheses.
            QCOMPARE(grid().TextMatrix(row, ListCol::Spanisch),
                     typed ? QStringLiteral("a novel (book)") : QStringLiteral("novel"));
            // Nothing is left pending, because the row that was stored is the one the dialog left.
            QCOMPARE(l->lfd + l->AddLfd, 0); // the row as the dialog left it is stored
        }
        LXB_VERIFY_HOST(h);
    }

    // An ID cell that is not a number is an error of the panel command: it is reported, the panel
    // stays open and empty until the next click closes it, and no synonym can be stored for it.
    void idCellNotANumber() {
        ScriptedHost h;
        h.showDialogs = true;
        QVERIFY(openList());
        // Row 2's ID cell gets a value that does not parse as a number.
        grid().setTextMatrix(2, ListCol::ID, QStringLiteral("12x"));
        const int before = synonymCount();
        runDialog(h, 2, ListCol::Spanisch, [&](frmVokabelEingabe& d) {
            h.messageAnswers = {MsgAnswer::Ok};
            QTest::mouseClick(d.cmdSynonyme, Qt::LeftButton);
            // The panel command reports the bad ID as a type mismatch.
            QCOMPARE(h.messageTexts(), QStringList{errorBox("Type mismatch")});
            QVERIFY(d.synonymeOffen());
            QVERIFY(d.lstSynonyme->isVisible());
            QCOMPARE(d.lstSynonyme->count(), 0);
            // The panel is open but the button keeps its closed caption, so the next click toggles
            // it shut.
            QCOMPARE(d.cmdSynonyme->text(), QStringLiteral("Edit Synonyms"));

            h.messageAnswers = {MsgAnswer::Ok, MsgAnswer::Ok};
            h.dialogScripts.push_back(synonymScript({"", "x", "", ""}));
            QTest::mouseClick(d.cmdAdd, Qt::LeftButton);
            // Skips the first message, from opening the panel; the add fails the same way and adds
            // the synonym error.
            QCOMPARE(h.messageTexts().mid(1), (QStringList{errorBox("Type mismatch"), kSynonymError}));
            QCOMPARE(d.lstSynonyme->count(), 0);

            // This click closes the panel, matching the button's caption.
            QTest::mouseClick(d.cmdSynonyme, Qt::LeftButton);
            QVERIFY(!d.synonymeOffen());
            QVERIFY(!d.lstSynonyme->isVisible());
            QTest::mouseClick(d.cmdCancel, Qt::LeftButton);
        });
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(synonymCount(), before);
        LXB_VERIFY_HOST(h);
    }

    // ---- OK, Cancel and the keys

    // Enter anywhere performs OK, which writes the row through the list; Escape anywhere, Cancel and
    // the close box leave the row as it was. The dialog unloads either way.
    void okAndCancel_data() {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<int>("key"); // 0: click the widget; -1: close box
        QTest::addColumn<bool>("ok");
        QTest::newRow("click OK") << "cmdOK" << 0 << true;
        QTest::newRow("Return in txtPrefix") << "txtPrefix" << int(Qt::Key_Return) << true;
        QTest::newRow("Enter in txtComment") << "txtComment" << int(Qt::Key_Enter) << true;
        // Return performs OK even on the Cancel button and in the list.
        QTest::newRow("Return on cmdSynonyme") << "cmdSynonyme" << int(Qt::Key_Return) << true;
        QTest::newRow("Return on cmdCancel") << "cmdCancel" << int(Qt::Key_Return) << true;
        QTest::newRow("Return in lstSynonyme") << "lstSynonyme" << int(Qt::Key_Return) << true;
        QTest::newRow("click Cancel") << "cmdCancel" << 0 << false;
        QTest::newRow("Escape in txtSuffix") << "txtSuffix" << int(Qt::Key_Escape) << false;
        QTest::newRow("Escape on cmdAdd") << "cmdAdd" << int(Qt::Key_Escape) << false;
        QTest::newRow("close box") << "" << -1 << false;
    }
    void okAndCancel() {
        QFETCH(QString, widget);
        QFETCH(int, key);
        QFETCH(bool, ok);
        ScriptedHost h;
        h.showDialogs = true;
        QVERIFY(openList());
        const QStringList cellsBefore = {grid().TextMatrix(2, ListCol::Spanisch),
                                         grid().TextMatrix(2, ListCol::Spanisch_Prefix),
                                         grid().TextMatrix(2, ListCol::Spanisch_Main)};
        runDialog(h, 2, ListCol::Spanisch, [&](frmVokabelEingabe& d) {
            // Opens the panel first, so its buttons and list can receive the key or the click.
            QTest::mouseClick(d.cmdSynonyme, Qt::LeftButton); // the panel's controls are reachable
            // Outer blanks are trimmed, but the double blank inside the main part is kept.
            typeParts(d, {" the ", " oak  tree ", "", " bot. "});
            // Looks the widget up by object name; the close-box case needs none.
            auto* w = d.findChild<QWidget*>(widget);
            if (key == -1) {
                // close() stands for the close box; it must end the dialog like Cancel.
                d.close();
            } else {
                QVERIFY(w);
                if (key == 0)
                    QTest::mouseClick(w, Qt::LeftButton);
                else
                    QTest::keyClick(w, Qt::Key(key));
            }
            QVERIFY(!d.isVisible());
        });
        QVERIFY(!QTest::currentTestFailed());
        Liste* l = Forms::liste();
        if (ok) {
            // The shown cell combines the trimmed parts, with the comment in parentheses.
            QCOMPARE(grid().TextMatrix(2, ListCol::Spanisch), QStringLiteral("the oak  tree (bot.)"));
            QCOMPARE(grid().TextMatrix(2, ListCol::Spanisch_Prefix), QStringLiteral("the"));
            QCOMPARE(grid().TextMatrix(2, ListCol::Spanisch_Main), QStringLiteral("oak  tree"));
            QCOMPARE(grid().TextMatrix(2, ListCol::Spanisch_Kommentar), QStringLiteral("bot."));
            // One pending row, and its entry ID is B's, the entry in row 2.
            QCOMPARE(l->lfd, 1);
            QCOMPARE(l->pending().Indices.value(0), qint32(ids[1]));
        } else {
            QCOMPARE((QStringList{grid().TextMatrix(2, ListCol::Spanisch),
                                  grid().TextMatrix(2, ListCol::Spanisch_Prefix),
                                  grid().TextMatrix(2, ListCol::Spanisch_Main)}),
                     cellsBefore);
            QCOMPARE(l->lfd, 0);
        }
        LXB_VERIFY_HOST(h);
    }

    // OK with the expression unchanged records nothing.
    void okWithoutChangeRecordsNothing() {
        // Runs without showDialogs set.
        ScriptedHost h;
        QVERIFY(openList());
        // OK with nothing edited leaves lfd at 0.
        runDialog(h, 1, ListCol::Deutsch,
                  [&](frmVokabelEingabe& d) { QTest::mouseClick(d.cmdOK, Qt::LeftButton); });
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(grid().TextMatrix(1, ListCol::Deutsch), QStringLiteral("Auto"));
        QCOMPARE(Forms::liste()->lfd, 0);
        LXB_VERIFY_HOST(h);
    }

    // ---- The part boxes

    // The synonym dialog, placed at the expression dialog's left, has its labels and boxes where the
    // expression dialog has its own, collapsed or with the panel open; Tab goes through the boxes
    // from the prefix to the comment in both.
    void partBoxesLineUp() {
        ScriptedHost h;
        h.showDialogs = true;
        QVERIFY(openList());
        runDialog(h, 1, ListCol::Spanisch, [&](frmVokabelEingabe& d) {
            // The synonym dialog is only loaded here; activate() lays out its widgets without
            // showing it.
            AusdruckForm* a = Forms::ausdruckForm();
            a->layout()->activate();
            const auto row = [](const PartBoxes& p) {
                return QList<QWidget*>{p.Label1,    p.Label2,  p.Label3,    p.Label4,
                                       p.txtPrefix, p.txtMain, p.txtSuffix, p.txtComment};
            };
            for (bool open : {false, true}) {
                if (open)
                    QTest::mouseClick(d.cmdSynonyme, Qt::LeftButton);
                QCOMPARE(d.synonymeOffen(), open);
                // The eight widgets are compared pairwise, each geometry relative to its own
                // dialog.
                for (int i = 0; i < 8; ++i)
                    QCOMPARE(row(d)[i]->geometry(), row(*a)[i]->geometry());
            }
            // Both dialogs are used as PartBoxes, the base that holds the labels and boxes they
            // share.
            for (const PartBoxes* p : {static_cast<const PartBoxes*>(&d), static_cast<const PartBoxes*>(a)}) {
                // Tab moves from the prefix to the main, suffix and comment boxes in turn.
                QCOMPARE(p->txtPrefix->nextInFocusChain(), p->txtMain);
                QCOMPARE(p->txtMain->nextInFocusChain(), p->txtSuffix);
                QCOMPARE(p->txtSuffix->nextInFocusChain(), p->txtComment);
            }
            QTest::mouseClick(d.cmdCancel, Qt::LeftButton);
        });
        QVERIFY(!QTest::currentTestFailed());
        LXB_VERIFY_HOST(h);
    }

    // ---- Typing limit of the part boxes

    // Typing stops at 50 characters; text set by the program is not cut and can be shortened, but
    // typing never makes an over-long text longer.
    void typingLimit_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("preset");
        QTest::addColumn<int>("caret");     // -1: end
        QTest::addColumn<QString>("typed"); // "\b" = Backspace
        QTest::addColumn<bool>("paste");
        QTest::addColumn<QString>("expected");
        const QString s49 = QString(49, 'a');
        const QString s60 = QString(60, 'b');
        const QString s80 = QString(80, 'p');
        QTest::newRow("typing stops at 50") << "frmVokabelEingabe"
                                            << "txtMain" << s49 << -1 << "xyz" << false << s49 + "x";
        QTest::newRow("preset longer is kept") << "frmVokabelEingabe"
                                               << "txtPrefix" << s60 << -1 << "" << false << s60;
        // With the caret inside a 60-character text, every typed character is refused.
        QTest::newRow("preset longer: typing adds nothing")
            << "frmVokabelEingabe"
            << "txtComment" << s60 << 3 << "xy" << false << s60;
        // Two Backspaces shorten 60 to 58, and "q" is still refused, because 58 is over the limit.
        QTest::newRow("preset longer: Backspace shortens")
            << "frmVokabelEingabe"
            << "txtSuffix" << s60 << -1 << "\b\bq" << false << QString(58, 'b');
        // Ten characters leave room for 40 of the 80 pasted ones, which go in at the caret between
        // "01234" and "56789".
        QTest::newRow("paste keeps what fits")
            << "frmVokabelEingabe"
            << "txtMain"
            << "0123456789" << 5 << s80 << true << "01234" + QString(40, 'p') + "56789";
        QTest::newRow("synonym dialog") << "AusdruckForm"
                                        << "txtComment" << s49 << -1 << "xyz" << false << s49 + "x";
        QTest::newRow("synonym dialog, preset longer") << "AusdruckForm"
                                                       << "txtMain" << s60 << -1 << "x" << false << s60;
    }
    void typingLimit() {
        QFETCH(QString, dialog);
        QFETCH(QString, box);
        QFETCH(QString, preset);
        QFETCH(int, caret);
        QFETCH(QString, typed);
        QFETCH(bool, paste);
        QFETCH(QString, expected);
        QVERIFY(openList());
        // Each dialog is fetched through Forms without being shown.
        QDialog* d = dialog == "AusdruckForm" ? static_cast<QDialog*>(Forms::ausdruckForm())
                                              : static_cast<QDialog*>(Forms::vokabelEingabe());
        auto* e = d->findChild<QLineEdit*>(box);
        QVERIFY(e);
        // Every box checked has a limit of 50.
        QCOMPARE(TypingLimit::limitOf(e), 50);
        // setText bypasses the limit, so an over-long preset is kept whole.
        e->setText(preset);
        QCOMPARE(e->text(), preset);
        e->setCursorPosition(caret < 0 ? int(preset.size()) : caret);
        if (paste) {
            // insert() at the caret acts as a paste.
            e->insert(typed);
        } else {
            for (QChar c : typed) {
                if (c == '\b')
                    QTest::keyClick(e, Qt::Key_Backspace);
                else
                    QTest::keyClicks(e, QString(c));
            }
        }
        QCOMPARE(e->text(), expected);
    }

    // ---- The synonym dialog

    // OK returns the trimmed parts (blanks only: nothing); Cancel, Escape and the close box give
    // valid false and keep the texts of the last OK. Closing empties the boxes; the dialog stays
    // loaded.
    void synonymDialogResult_data() {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("close"); // "OK", "Cancel", "Return", "Escape", "close box"
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QStringList>("result"); // the four public texts afterwards
        const QStringList earlier{"a", "b", "c", "d"};
        QTest::newRow("parts trimmed") << QStringList{" the ", "  car  ", "", " colloq. "} << "OK" << true
                                       << QStringList{"the", "car", "", "colloq."};
        QTest::newRow("tab kept") << QStringList{"", "\tcar ", "", ""} << "OK" << true
                                  << QStringList{"", "\tcar", "", ""};
        QTest::newRow("blanks only") << QStringList{"  ", " ", "", "   "} << "OK" << false
                                     << QStringList{"", "", "", ""};
        QTest::newRow("Return in a box")
            << QStringList{"", "car", "", ""} << "Return" << true << QStringList{"", "car", "", ""};
        QTest::newRow("Cancel keeps earlier")
            << QStringList{"x", "y", "z", "w"} << "Cancel" << false << earlier;
        QTest::newRow("Escape keeps earlier")
            << QStringList{"x", "y", "z", "w"} << "Escape" << false << earlier;
        QTest::newRow("close box keeps earlier")
            << QStringList{"x", "y", "z", "w"} << "close box" << false << earlier;
    }
    void synonymDialogResult() {
        QFETCH(QStringList, typed);
        QFETCH(QString, close);
        QFETCH(bool, valid);
        QFETCH(QStringList, result);
        ScriptedHost h;
        h.showDialogs = true;
        // The synonym dialog is used on its own, without a list.
        AusdruckForm* a = Forms::ausdruckForm();
        // An earlier use that ended with OK.
        h.dialogScripts.push_back(synonymScript({"a", "b", "c", "d"}));
        a->zeigeModal();
        // The earlier OK leaves a valid result with the texts a, b, c and d.
        QVERIFY(a->valid);
        // Preset texts are shown; then the case's texts are typed.
        a->txtMain->setText(QStringLiteral("preset"));
        h.dialogScripts.push_back([&](QDialog&) {
            [&] {
                // The boxes were emptied when the first use closed, so only the new preset shows.
                QCOMPARE(boxes(*a), (QStringList{"", "preset", "", ""}));
                typeParts(*a, typed);
                if (close == "OK")
                    QTest::mouseClick(a->cmdOK, Qt::LeftButton);
                else if (close == "Cancel")
                    QTest::mouseClick(a->cmdCancel, Qt::LeftButton);
                else if (close == "Return")
                    QTest::keyClick(a->txtSuffix, Qt::Key_Return);
                else if (close == "Escape")
                    QTest::keyClick(a->cmdFont, Qt::Key_Escape);
                else
                    a->close();
                QVERIFY(!a->isVisible());
            }();
            return a->result();
        });
        a->zeigeModal();
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(a->valid, valid);
        // Prefix, Main, Suffix and Kommentar are the public results read after the dialog closes.
        QCOMPARE((QStringList{a->Prefix, a->Main, a->Suffix, a->Kommentar}), result);
        // Closing empties the boxes whatever the outcome.
        QCOMPARE(boxes(*a), (QStringList{"", "", "", ""}));
        // The same instance is still loaded afterwards.
        QCOMPARE(Forms::loaded<AusdruckForm>(), a);
        LXB_VERIFY_HOST(h);
    }

    // ---- Special characters, interface texts

    // The special-characters button of either dialog shows the pad modal and unloads it after.
    void fontButtonShowsPadModal() {
        ScriptedHost h;
        h.showDialogs = true;
        QVERIFY(openList());
        // Rejects the special-characters pad at once, so every run of it ends the same way.
        auto closePad = [](QDialog& d) {
            d.reject();
            return d.result();
        };
        runDialog(h, 1, ListCol::Spanisch, [&](frmVokabelEingabe& d) {
            h.dialogScripts.push_back(closePad);
            // The first pad comes from the expression dialog.
            QTest::mouseClick(d.cmdFont, Qt::LeftButton);
            // Back from the pad, the focus is in the main part, not on the button.
            reactivate(d);
            // Back from the pad, the focus is in the main box, not on the button.
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(d.txtMain));
            QTest::mouseClick(d.cmdSynonyme, Qt::LeftButton);
            h.dialogScripts.push_back([&](QDialog& dlg) {
                auto* a = qobject_cast<AusdruckForm*>(&dlg);
                [&] {
                    QVERIFY(a);
                    // Queued inside the synonym script, so it is the next script when that
                    // dialog's font button opens the pad.
                    h.dialogScripts.push_back(closePad);
                    QTest::mouseClick(a->cmdFont, Qt::LeftButton);
                    QTest::mouseClick(a->cmdCancel, Qt::LeftButton);
                }();
                return dlg.result();
            });
            QTest::mouseClick(d.cmdAdd, Qt::LeftButton);
            QTest::mouseClick(d.cmdCancel, Qt::LeftButton);
        });
        QVERIFY(!QTest::currentTestFailed());
        // Four modal dialogs, in the order they were opened.
        QCOMPARE(h.dialogsShown, (QStringList{"frmVokabelEingabe", "FontHelp", "AusdruckForm", "FontHelp"}));
        // Delivers pending deferred deletes so the pad's unloading can be checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!Forms::loaded<FontHelp>());
        LXB_VERIFY_HOST(h);
    }

    // German design texts, English ones when the interface is English; the texts set at run time
    // and the messages follow the interface language.
    void interfaceTexts_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("bothDialogs"); // caption, the four labels, OK, Cancel
        QTest::addColumn<QStringList>("expressionDialog");
        QTest::addColumn<QStringList>("synonymDialog");
        QTest::addColumn<QStringList>("runTime"); // open caption, closed caption, error message
        QTest::newRow("En") << "En" << QStringList{"Enter Vocabulary", "Prefix", "Main Part", "Suffix",
                                                   "Comment",          "OK",     "Cancel"}
                            << QStringList{"Special Characters...",
                                           "Opens the Special Characters window",
                                           "Edit Synonyms",
                                           "Synonyms",
                                           "Add",
                                           "Add a synonym",
                                           "Change",
                                           "Change selected synonym",
                                           "Delete",
                                           "Delete selected synonym"}
                            << QStringList{"Special Characters...", "Opens the Special Characters window"}
                            << QStringList{"Hide synonyms", "Edit Synonyms",
                                           "Error occured while processing synonyms!"};
        QTest::newRow("De") << "De" << QStringList{"Vokabel eingeben", "Präfix", "Hauptteil", "Suffix",
                                                   "Kommentar",        "OK",     "Abbrechen"}
                            << QStringList{"Sonderzeichen ...",
                                           "Öffnet das Sonderzeichenfenster",
                                           "Synonyme bearbeiten",
                                           "Synonyme",
                                           "Hinzufügen ...",
                                           "Ein Synonym hinzufügen",
                                           "Ändern ...",
                                           "Ausgewähltes Synonym ändern",
                                           "Löschen",
                                           "Ausgewähltes Synonym löschen"}
                            << QStringList{"Sonderzeichen...", "Öffnet das Sonderzeichenfenster"}
                            << QStringList{"Synonyme ausblenden", "Synonyme bearbeiten",
                                           "Fehler bei Bearbeitung der Synonyme!"};
    }
    void interfaceTexts() {
        QFETCH(QString, language);
        QFETCH(QStringList, bothDialogs);
        QFETCH(QStringList, expressionDialog);
        QFETCH(QStringList, synonymDialog);
        QFETCH(QStringList, runTime);
        // The language is set before the list and the dialogs are opened, so they are built with
        // it.
        SetUILanguage(language);
        ScriptedHost h;
        h.showDialogs = true;
        QVERIFY(openList());
        runDialog(h, 1, ListCol::Spanisch, [&](frmVokabelEingabe& d) {
            // Seventeen texts: the seven shared by both dialogs, then the ten that only the
            // expression dialog has.
            QCOMPARE((QStringList{d.windowTitle(), d.Label1->text(), d.Label2->text(), d.Label3->text(),
                                  d.Label4->text(), d.cmdOK->text(), d.cmdCancel->text(), d.cmdFont->text(),
                                  d.cmdFont->toolTip(), d.cmdSynonyme->text(), d.lblSynonyme->text(),
                                  d.cmdAdd->text(), d.cmdAdd->toolTip(), d.cmdChange->text(),
                                  d.cmdChange->toolTip(), d.cmdDelete->text(), d.cmdDelete->toolTip()}),
                     bothDialogs + expressionDialog);
            AusdruckForm* a = Forms::ausdruckForm();
            // The synonym dialog has the seven shared texts plus its special-characters button and
            // tooltip.
            QCOMPARE((QStringList{a->windowTitle(), a->Label1->text(), a->Label2->text(), a->Label3->text(),
                                  a->Label4->text(), a->cmdOK->text(), a->cmdCancel->text(),
                                  a->cmdFont->text(), a->cmdFont->toolTip()}),
                     bothDialogs + synonymDialog);
            QTest::mouseClick(d.cmdSynonyme, Qt::LeftButton);
            QCOMPARE(d.cmdSynonyme->text(), runTime[0]);
            // A synonym deleted elsewhere cannot be deleted here.
            db().exec(QStringLiteral("DELETE FROM Synonyme WHERE ID = ?"), {d.synonyms()[0].id});
            h.messageAnswers = {MsgAnswer::Ok, MsgAnswer::Ok};
            select(d.lstSynonyme, 0);
            QTest::mouseClick(d.cmdDelete, Qt::LeftButton);
            // The second message is the synonym error in that language.
            QCOMPARE(h.messageTexts().value(1), runTime[2]);
            QTest::mouseClick(d.cmdSynonyme, Qt::LeftButton);
            // Closing the panel restores the closed caption in the same language.
            QCOMPARE(d.cmdSynonyme->text(), runTime[1]);
            QTest::mouseClick(d.cmdCancel, Qt::LeftButton);
        });
        QVERIFY(!QTest::currentTestFailed());
        LXB_VERIFY_HOST(h);
    }
};
LXB_REGISTER_TEST(TestVokabelEingabe);

#include "tst_vokabeleingabe.moc"
