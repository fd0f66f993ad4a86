#include "RelationsTestSupport.h"
#include "TestMain.h"

#include "core/Global.h"
#include "list/frmSuchen.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTableView>

using namespace reltest;

// The relation dialog: the partner grid, creating and retyping relations; checked against the file.
class TestNeueRelation : public QObject, RelationFiles {
    Q_OBJECT

    // house (the list's current entry) with relations to tree ("See also", stored at tree as
    // "see also" too) and entries sun and cat without any.
    Liste* openSample(bool readOnly = false) {
        QList<FixtureEntry> es{entry("house", "Haus"), entry("tree", "Baum"), entry("sun", "Sonne"),
                               entry("cat", "Katze")};
        es[0].relationen = {{1, QStringLiteral("See also")}};
        es[1].relationen = {{0, QStringLiteral("see also")}};
        return openOn(es, readOnly);
    }
    // The partner grid's row of the entry with this language-1 expression.
    static int rowOf(const FlexGrid& g, const QString& lang1) {
        return int(column(g, NeueRelation::ColLang1).indexOf(lang1)) + 1;
    }
    static void typeInto(NeueRelation& d, const QString& text) {
        d.Combo1->lineEdit()->selectAll();
        QTest::keyClicks(d.Combo1->lineEdit(), text);
    }

private slots:
    void initTestCase() {
        initWindowTests();
        QVERIFY(dir.isValid());
    }
    void cleanup() { resetWindows(); }

    // Both windows name their controls in the interface language; the German texts come from the
    // catalogues. The relation dialog's caption is the same design text in both languages until the
    // create mode names it.
    void textsFollowTheInterface_data() {
        QTest::addColumn<QString>("ui");
        QTest::addColumn<QStringList>("relationen"); // caption, Add, Change, Remove, Close
        QTest::addColumn<QStringList>("dialog");     // caption, Create, Close, Search, type frame
        QTest::newRow("English") << "En"
                                 << QStringList{"References", "Add...", "Change...", "Remove", "Close"}
                                 << QStringList{"New Reference", "Create", "Close", "Search",
                                                "Reference Type"};
        QTest::newRow("German") << "De"
                                << QStringList{"Referenzen", "Hinzufügen...", "Ändern...", "Löschen",
                                               "Schließen"}
                                << QStringList{"Neue Referenz", "Erzeugen", "Schließen", "Suchen...",
                                               "Referenzart"};
    }
    void textsFollowTheInterface() {
        QFETCH(QString, ui);
        QFETCH(QStringList, relationen);
        QFETCH(QStringList, dialog);
        SetUILanguage(ui);
        const auto restore = qScopeGuard([] { SetUILanguage(QStringLiteral("En")); });
        ScriptedHost h;
        h.showDialogs = true;
        QVERIFY(openSample());
        QStringList seen, seenDialog;
        runRelationen(h, [&](Relationen& w) {
            seen =
                QStringList{w.windowTitle(), w.Add->text(), w.Change->text(), w.Delete->text(), w.OK->text()};
            onNeueRelation(h, [&](NeueRelation& d) {
                seenDialog = QStringList{d.windowTitle(), d.Command1->text(), d.Command2->text(),
                                         d.cmdSuchen->text(), d.Frame2->title()};
            });
            QTest::mouseClick(w.Add, Qt::LeftButton);
        });
        QCOMPARE(seen, relationen);
        QCOMPARE(seenDialog, dialog);
        LXB_VERIFY_HOST(h);
    }

    // Create: the partner grid offers every other entry; a new typed type is stored trimmed, shown in
    // the next free row of the relations window and joins the type list; the same relation again, or
    // in the other direction with another letter case, is refused.
    void createStoresTheRelation() {
        ScriptedHost h;
        h.showDialogs = true;
        QVERIFY(openSample());
        const QStringList before = fileRelations(path);
        runRelationen(h, [&](Relationen& w) {
            onNeueRelation(h, [&](NeueRelation& d) {
                FlexGrid& g = *d.MSFlexGrid1;
                QCOMPARE(column(g, NeueRelation::ColLang1), (QStringList{"tree", "sun", "cat"}));
                QCOMPARE(rowText(g, 0, 1, 2), QStringLiteral("English|German"));
                QCOMPARE(d.Text1->text(), QStringLiteral("house"));
                QCOMPARE(d.Command1->text(), QStringLiteral("Create"));
                QVERIFY(d.cmdSuchen->isEnabled());
                QVERIFY(!d.Command1->isEnabled());
                QVERIFY(d.Combo1->findText(QStringLiteral("Similar meaning for expression in German")) >= 0);
                QVERIFY(d.Combo1->findText(QStringLiteral("see also")) >= 0);

                // Marking sets the partner; the arrow keys then move only the current row.
                clickCell(g, rowOf(g, "cat"), 1);
                QCOMPARE(d.Text3->text(), QStringLiteral("cat"));
                QCOMPARE(d.Text4->text(), QStringLiteral("Katze"));
                g.setFocus();
                QTest::keyClick(g.view(), Qt::Key_Up);
                typeInto(d, QStringLiteral("  Homonym's [*] "));
                QVERIFY(d.Command1->isEnabled());
                h.messageAnswers = {MsgAnswer::Ok};
                QTest::mouseClick(d.Command1, Qt::LeftButton);
                QCOMPARE(h.messageTexts(), QStringList{"The Reference has been created"});
                QCOMPARE(h.messages[0].style, MsgStyle::Information);
                QCOMPARE(d.Combo1->currentText(), QStringLiteral("Homonym's [*]"));
                QVERIFY(d.Combo1->findText(QStringLiteral("Homonym's [*]")) >= 0);
                QVERIFY(d.Command1->isEnabled());

                // The same again, then the tree pair in small letters from this end.
                h.messageAnswers = {MsgAnswer::Ok};
                QTest::mouseClick(d.Command1, Qt::LeftButton);
                clickCell(g, rowOf(g, "tree"), 1);
                typeInto(d, QStringLiteral("SEE ALSO"));
                h.messageAnswers.push_back(MsgAnswer::Ok);
                QTest::mouseClick(d.Command1, Qt::LeftButton);
                QCOMPARE(h.messageTexts().mid(1),
                         (QStringList{"This Reference already exists.", "This Reference already exists."}));
                QCOMPARE(h.messages[2].style, MsgStyle::Exclamation);
                QTest::mouseClick(d.Command2, Qt::LeftButton);
            });
            QTest::mouseClick(w.Add, Qt::LeftButton);
            QCOMPARE(w.AnzahlRelationen, 3);
            QCOMPARE(rowText(*w.MSFlexGrid1, 3, 1, 4),
                     QStringLiteral("Homonym's [*]|cat|Katze|%1").arg(ids[3]));
        });
        QCOMPARE(fileRelations(path), before + QStringList{rel(0, 3, QStringLiteral("Homonym's [*]"))});
        LXB_VERIFY_HOST(h);
    }

    // A type of blanks only stores nothing and says nothing; a read-only file gives one error and no
    // success message; the relations window stays as it was.
    void createThatStoresNothing_data() {
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("typ");
        QTest::addColumn<int>("messages");
        QTest::newRow("blanks only") << false << "   " << 0;
        QTest::newRow("read-only file") << true << "Homonym" << 1;
    }
    void createThatStoresNothing() {
        QFETCH(bool, readOnly);
        QFETCH(QString, typ);
        QFETCH(int, messages);
        ScriptedHost h;
        h.showDialogs = true;
        QVERIFY(openSample(readOnly));
        const QStringList before = fileRelations(path);
        runRelationen(h, [&](Relationen& w) {
            onNeueRelation(h, [&](NeueRelation& d) {
                clickCell(*d.MSFlexGrid1, 2, 1);
                typeInto(d, typ);
                QVERIFY(d.Command1->isEnabled());
                for (int i = 0; i < messages; ++i)
                    h.messageAnswers.push_back(MsgAnswer::Ok);
                QTest::mouseClick(d.Command1, Qt::LeftButton);
                QCOMPARE(h.messages.size(), messages);
                if (messages)
                    QVERIFY(h.messages[0].text != QStringLiteral("The Reference has been created"));
                QTest::mouseClick(d.Command2, Qt::LeftButton);
            });
            QTest::mouseClick(w.Add, Qt::LeftButton);
            QCOMPARE(w.AnzahlRelationen, 2);
        });
        QCOMPARE(fileRelations(path), before);
        LXB_VERIFY_HOST(h);
    }

    // A 201st character: a beep, and the text is cut back to 200 code points.
    void typeFieldIsCutAt200() {
        ScriptedHost h;
        h.showDialogs = true;
        QVERIFY(openSample());
        runRelationen(h, [&](Relationen& w) {
            onNeueRelation(h, [&](NeueRelation& d) {
                const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
                d.Combo1->setEditText(QString(199, QLatin1Char('a')) + smile);
                QCOMPARE(h.beeps, 0);
                QTest::keyClick(d.Combo1->lineEdit(), Qt::Key_B);
                QCOMPARE(h.beeps, 1);
                QCOMPARE(d.Combo1->currentText(), QString(199, QLatin1Char('a')) + smile);
                QTest::mouseClick(d.Command2, Qt::LeftButton);
            });
            QTest::mouseClick(w.Add, Qt::LeftButton);
        });
        LXB_VERIFY_HOST(h);
    }

    // Change works on the marked relation (a case twin here): disabled until the type differs; a
    // type the pair has already (any letter case) is refused; a new one rewrites exactly that row.
    void changeRetypesTheMarkedRow() {
        ScriptedHost h;
        h.showDialogs = true;
        QVERIFY(openSample());
        runRelationen(h, [&](Relationen& w) {
            FlexGrid& g = *w.MSFlexGrid1;
            QCOMPARE(column(g, Relationen::ColTyp).mid(0, 2), (QStringList{"See also", "see also"}));
            clickCell(g, 2, 1);
            g.setFocus();
            QTest::keyClick(g.view(), Qt::Key_Up);
            onNeueRelation(h, [&](NeueRelation& d) {
                QCOMPARE(d.Command1->text(), QStringLiteral("Change"));
                QVERIFY(!d.MSFlexGrid1->isVisible());
                QCOMPARE(d.Combo1->currentText(), QStringLiteral("see also"));
                QCOMPARE(d.Text3->text(), QStringLiteral("tree"));
                QVERIFY(!d.Command1->isEnabled());
                typeInto(d, QStringLiteral("See Also"));
                QVERIFY(d.Command1->isEnabled());
                h.messageAnswers = {MsgAnswer::Ok, MsgAnswer::Ok};
                QTest::mouseClick(d.Command1, Qt::LeftButton);
                typeInto(d, QStringLiteral("Homonym"));
                QTest::mouseClick(d.Command1, Qt::LeftButton);
                QCOMPARE(h.messageTexts(),
                         (QStringList{"This Reference already exists.", "The Reference has been modified"}));
                // Change stays enabled and the relation marked.
                QVERIFY(d.Command1->isEnabled());
                QCOMPARE(w.MarkeZeile, 2);
                QVERIFY(w.Change->isEnabled());
                QTest::mouseClick(d.Command2, Qt::LeftButton);
            });
            QTest::mouseClick(w.Change, Qt::LeftButton);
            QCOMPARE(markedRows(g), QList<int>{2});
            QCOMPARE(column(g, Relationen::ColTyp).mid(0, 2), (QStringList{"See also", "Homonym"}));
        });
        QCOMPARE(fileRelations(path), (QStringList{rel(0, 1, "See also"), rel(1, 0, "Homonym")}));
        LXB_VERIFY_HOST(h);
    }

    // Change of a relation deleted meanwhile: "could not be found", nothing written.
    void changeOfAVanishedRelation() {
        ScriptedHost h;
        h.showDialogs = true;
        QVERIFY(openSample());
        runRelationen(h, [&](Relationen& w) {
            clickCell(*w.MSFlexGrid1, 1, 1);
            onNeueRelation(h, [&](NeueRelation& d) {
                Database::open(path)->exec(QStringLiteral("DELETE FROM Referenzen WHERE Typ = 'See also'"));
                typeInto(d, QStringLiteral("Other"));
                h.messageAnswers = {MsgAnswer::Ok};
                QTest::mouseClick(d.Command1, Qt::LeftButton);
                QCOMPARE(h.messageTexts(), QStringList{"The Reference could not be found!"});
                QCOMPARE(h.messages[0].style, MsgStyle::Critical);
                QTest::mouseClick(d.Command2, Qt::LeftButton);
            });
            QTest::mouseClick(w.Change, Qt::LeftButton);
            QCOMPARE(w.MSFlexGrid1->TextMatrix(1, 1), QStringLiteral("See also"));
        });
        QCOMPARE(fileRelations(path), QStringList{rel(1, 0, "see also")});
        LXB_VERIFY_HOST(h);
    }

    // A header press sorts the partner grid by that column and clears the mark; the grid search in
    // its mode for this dialog finds and marks a partner, case ignored.
    void sortAndSearchThePartnerGrid() {
        ScriptedHost h;
        h.showDialogs = true;
        QVERIFY(openSample());
        runRelationen(h, [&](Relationen& w) {
            onNeueRelation(h, [&](NeueRelation& d) {
                FlexGrid& g = *d.MSFlexGrid1;
                clickCell(g, 1, 1);
                typeInto(d, QStringLiteral("x"));
                QVERIFY(d.Command1->isEnabled());
                clickCell(g, 0, NeueRelation::ColLang2);
                QCOMPARE(column(g, NeueRelation::ColLang2), (QStringList{"Baum", "Katze", "Sonne"}));
                QCOMPARE(d.MarkeZeile, -1);
                QVERIFY(markedRows(g).isEmpty());
                QVERIFY(d.Text3->text().isEmpty());
                QVERIFY(!d.Command1->isEnabled());
                clickCell(g, 3, 1);
                QCOMPARE(d.Text3->text(), QStringLiteral("sun"));
                QCOMPARE(d.MarkeZeile, 3);
                clickCell(g, 0, NeueRelation::ColLang2);

                h.dialogScripts.push_back([&](QDialog& s) {
                    [&] {
                        auto& f = static_cast<frmSuchen&>(s);
                        // Opening sorts by language 1.
                        QCOMPARE(column(g, NeueRelation::ColLang1), (QStringList{"cat", "sun", "tree"}));
                        QTest::keyClicks(f.txtAusdruck, QStringLiteral("SU"));
                        QCOMPARE(d.MarkeZeile, 2);
                        QCOMPARE(d.Text3->text(), QStringLiteral("sun"));
                        QTest::keyClicks(f.txtAusdruck, QStringLiteral("x"));
                        QVERIFY(f.lblNicht->isVisible());
                        QCOMPARE(d.MarkeZeile, 2);
                        f.Option2->click();
                        QCOMPARE(column(g, NeueRelation::ColLang2), (QStringList{"Baum", "Katze", "Sonne"}));
                        QTest::keyClicks(f.txtAusdruck, QStringLiteral("kat"));
                        QCOMPARE(d.Text3->text(), QStringLiteral("cat"));
                        QTest::keyClick(f.txtAusdruck, Qt::Key_Return);
                    }();
                    return 0;
                });
                QTest::mouseClick(d.cmdSuchen, Qt::LeftButton);
                QCOMPARE(h.dialogsShown.last(), QStringLiteral("frmSuchen"));
                QCOMPARE(d.Text3->text(), QStringLiteral("cat"));
                QTest::mouseClick(d.Command2, Qt::LeftButton);
            });
            QTest::mouseClick(w.Add, Qt::LeftButton);
        });
        LXB_VERIFY_HOST(h);
    }

    // The two expressions share the partner grid's width (0.95 of half of it each), also after the
    // dialog is resized: no horizontal scroll bar. An expression cut off shows whole in the tooltip.
    void partnerColumnsFollowTheGridsWidth() {
        ScriptedHost h;
        h.showDialogs = true;
        const QString longer =
            QStringLiteral("an expression far too long for any column of this dialog to show");
        QVERIFY(openOn({entry("house", "Haus"), entry(longer, "Baum"), entry("sun", "Sonne")}));
        runRelationen(h, [&](Relationen& w) {
            onNeueRelation(h, [&](NeueRelation& d) {
                FlexGrid& g = *d.MSFlexGrid1;
                for (int grow : {0, -140, 300}) {
                    const int before = g.cellsWidth();
                    d.resize(d.width() + grow, d.height());
                    QTRY_COMPARE(g.cellsWidth() - before, grow);
                    const int side = qRound(0.95 * g.cellsWidth() / 2) * FlexGrid::TwipsPerPixel;
                    QCOMPARE(g.ColWidth(NeueRelation::ColLang1), side);
                    QCOMPARE(g.ColWidth(NeueRelation::ColLang2), side);
                    QCOMPARE(g.view()->horizontalScrollBar()->maximum(), 0);
                }
                QVERIFY(g.textCut(1, NeueRelation::ColLang1));
                hoverCell(g, 1, NeueRelation::ColLang1);
                QCOMPARE(g.toolTip(), longer);
                hoverCell(g, 2, NeueRelation::ColLang2);
                QCOMPARE(g.toolTip(), QStringLiteral("Click to select vocab for Reference"));
                QTest::mouseClick(d.Command2, Qt::LeftButton);
            });
            QTest::mouseClick(w.Add, Qt::LeftButton);
        });
        LXB_VERIFY_HOST(h);
    }

    // A file with one entry: the partner grid holds only its header, Search and Create stay off.
    void singleEntryHasNoPartner() {
        ScriptedHost h;
        h.showDialogs = true;
        QVERIFY(openOn({entry("only", "einzig")}));
        runRelationen(h, [&](Relationen& w) {
            onNeueRelation(h, [&](NeueRelation& d) {
                QCOMPARE(d.MSFlexGrid1->Rows(), 1);
                QVERIFY(!d.cmdSuchen->isEnabled());
                typeInto(d, QStringLiteral("See also"));
                QVERIFY(!d.Command1->isEnabled());
                QTest::mouseClick(d.Command2, Qt::LeftButton);
            });
            QTest::mouseClick(w.Add, Qt::LeftButton);
        });
        QVERIFY(fileRelations(path).isEmpty());
        LXB_VERIFY_HOST(h);
    }
};
LXB_REGISTER_TEST(TestNeueRelation);
#include "tst_neuerelation.moc"
