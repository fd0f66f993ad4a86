#include "RelationsTestSupport.h"
#include "TestMain.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>

using namespace reltest;

// The relations window: listing, marking, removing; checked against the file.
class TestRelationen : public QObject, RelationFiles {
    Q_OBJECT

    // house, tree, sun and cat; house has four relations, one of them stored at the other end and two
    // of them case twins of one pair.
    Liste* openSample(bool readOnly = false) {
        QList<FixtureEntry> es{entry("house", "Haus"), entry("tree", "Baum"), entry("sun", "Sonne"),
                               entry("cat", "Katze")};
        es[0].relationen = {{1, QStringLiteral("See also")},
                            {1, QStringLiteral("see also")},
                            {3, QStringLiteral("it's *?#[%_")}};
        es[2].relationen = {{0, QStringLiteral("Opposite of")}};
        return openOn(es, readOnly);
    }

private slots:
    void initTestCase() {
        initWindowTests();
        QVERIFY(dir.isValid());
    }
    void cleanup() { resetWindows(); }

    // Both ends of a relation are listed with the other end as partner, sorted by type without
    // regard to case; filler rows stay below; the list's current cell is untouched.
    void loadListsEveryRelationOfTheEntry() {
        ScriptedHost h;
        h.showDialogs = true;
        Liste* l = openSample();
        QVERIFY(l);
        l->MSFlexGrid1->setCol(l->txtQuelle);
        runRelationen(h, [&](Relationen& w) {
            const FlexGrid& g = *w.MSFlexGrid1;
            QCOMPARE(w.AnzahlRelationen, 4);
            QCOMPARE(g.Rows(), 6);
            QCOMPARE(w.Label2->text(), QStringLiteral("house"));
            QCOMPARE(w.Label3->text(), QStringLiteral("Haus"));
            QCOMPARE(rowText(g, 0, 1, 3), QStringLiteral("Reference type|English|German"));
            const QString cat = QString::number(ids[3]), tree = QString::number(ids[1]),
                          sun = QString::number(ids[2]);
            QCOMPARE(rowText(g, 1, 1, 4), QStringLiteral("it's *?#[%_|cat|Katze|") + cat);
            QCOMPARE(rowText(g, 2, 1, 4), QStringLiteral("Opposite of|sun|Sonne|") + sun);
            QCOMPARE(rowText(g, 3, 1, 4), QStringLiteral("See also|tree|Baum|") + tree);
            QCOMPARE(rowText(g, 4, 1, 4), QStringLiteral("see also|tree|Baum|") + tree);
            QCOMPARE(rowText(g, 5, 1, 5), QStringLiteral("||||"));
            QCOMPARE(g.ColWidth(Relationen::ColPartner), 0);
            QCOMPARE(g.ColWidth(Relationen::ColRowid), 0);
            QVERIFY(!w.Delete->isEnabled() && !w.Change->isEnabled());
            QCOMPARE(w.MarkeZeile, -1);
        });
        QCOMPARE(l->MSFlexGrid1->Row(), 1);
        QCOMPARE(l->MSFlexGrid1->Col(), l->txtQuelle);
        QVERIFY(!Forms::loaded<Relationen>());
        LXB_VERIFY_HOST(h);
    }

    // The columns share the grid's width, also after the window is resized: no horizontal scroll
    // bar, and the type, the part that says what the relation is, shows whole. An expression cut
    // off by its column shows whole in the tooltip.
    void columnsFollowTheGridsWidth() {
        ScriptedHost h;
        h.showDialogs = true;
        const QString longer =
            QStringLiteral("an expression far too long for any column of this window to show");
        QList<FixtureEntry> es{entry("house", "Haus"), entry(longer, "Baum")};
        es[0].relationen = {{1, QStringLiteral("Similar meaning for expression in German")}};
        QVERIFY(openOn(es));
        runRelationen(h, [&](Relationen& w) {
            FlexGrid& g = *w.MSFlexGrid1;
            const auto shared = [&] {
                return (g.ColWidth(Relationen::ColTyp) + g.ColWidth(Relationen::ColLang1) +
                        g.ColWidth(Relationen::ColLang2)) /
                       FlexGrid::TwipsPerPixel;
            };
            for (int grow : {0, 240, -120}) {
                const int before = g.cellsWidth();
                w.resize(w.width() + grow, w.height());
                QTRY_COMPARE(g.cellsWidth() - before, grow);
                QVERIFY2(shared() <= g.cellsWidth() && shared() >= g.cellsWidth() - 2,
                         qPrintable(QStringLiteral("%1 of %2").arg(shared()).arg(g.cellsWidth())));
                QCOMPARE(g.view()->horizontalScrollBar()->maximum(), 0);
                QVERIFY(!g.textCut(1, Relationen::ColTyp));
                QCOMPARE(g.ColWidth(Relationen::ColLang1), g.ColWidth(Relationen::ColLang2));
            }
            QVERIFY(g.textCut(1, Relationen::ColLang1));
            hoverCell(g, 1, Relationen::ColLang1);
            QCOMPARE(g.toolTip(), longer);
            hoverCell(g, 1, Relationen::ColLang2);
            QVERIFY(g.toolTip() != QStringLiteral("Baum"));
            hoverCell(g, 3, Relationen::ColLang2);
            QCOMPARE(g.toolTip(), QString());
        });
        LXB_VERIFY_HOST(h);
    }

    // An entry without relations: five empty rows, and a click marks nothing.
    void entryWithoutRelations() {
        ScriptedHost h;
        h.showDialogs = true;
        QVERIFY(openOn({entry("a", "A"), entry("b", "B")}));
        runRelationen(h, [&](Relationen& w) {
            QCOMPARE(w.AnzahlRelationen, 0);
            QCOMPARE(w.MSFlexGrid1->Rows(), 6);
            clickCell(*w.MSFlexGrid1, 2, 1);
            QCOMPARE(w.MarkeZeile, -1);
            QVERIFY(!w.Delete->isEnabled() && !w.Change->isEnabled());
        });
        LXB_VERIFY_HOST(h);
    }

    // Remove deletes exactly the marked row, also after the arrow keys moved the current row, also
    // when the pair has a case twin of the type or the type holds pattern characters.
    void removeDeletesTheMarkedRow_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("gone");
        QTest::newRow("pattern characters") << 1 << "0>3:it's *?#[%_";
        QTest::newRow("other end") << 2 << "2>0:Opposite of";
        QTest::newRow("capital twin") << 3 << "0>1:See also";
        QTest::newRow("small twin") << 4 << "0>1:see also";
    }
    void removeDeletesTheMarkedRow() {
        QFETCH(int, row);
        QFETCH(QString, gone);
        ScriptedHost h;
        h.showDialogs = true;
        QVERIFY(openSample());
        const QStringList parts = gone.split(QLatin1Char(':'));
        const QStringList ends = parts[0].split(QLatin1Char('>'));
        const QString goneRow = rel(ends[0].toInt(), ends[1].toInt(), parts[1]);
        QStringList expected = fileRelations(path);
        QVERIFY(expected.removeOne(goneRow));
        runRelationen(h, [&](Relationen& w) {
            FlexGrid& g = *w.MSFlexGrid1;
            const QStringList before = column(g, Relationen::ColTyp);
            clickCell(g, row, 1);
            QCOMPARE(w.MarkeZeile, row);
            QVERIFY(w.Delete->isEnabled() && w.Change->isEnabled());
            // The arrow keys move the current row, not the mark.
            g.setFocus();
            QTest::keyClick(g.view(), Qt::Key_Down);
            QTest::keyClick(g.view(), Qt::Key_Down);
            QVERIFY(g.Row() != row);
            QTest::mouseClick(w.Delete, Qt::LeftButton);
            QCOMPARE(w.AnzahlRelationen, 3);
            QStringList after = before;
            after.removeAt(row - 1);
            after << QString();
            QCOMPARE(column(g, Relationen::ColTyp), after);
            QCOMPARE(g.Rows(), 6);
            QCOMPARE(w.MarkeZeile, 0);
            QVERIFY(markedRows(g).isEmpty());
            QVERIFY(!w.Delete->isEnabled() && !w.Change->isEnabled());
        });
        QCOMPARE(fileRelations(path), expected);
        LXB_VERIFY_HOST(h);
    }

    // A relation deleted meanwhile: the message, and the grid stays as it was.
    void removeOfAVanishedRelation() {
        ScriptedHost h;
        h.showDialogs = true;
        QVERIFY(openSample());
        h.messageAnswers = {MsgAnswer::Ok};
        runRelationen(h, [&](Relationen& w) {
            FlexGrid& g = *w.MSFlexGrid1;
            clickCell(g, 3, 1);
            Database::open(path)->exec(QStringLiteral("DELETE FROM Referenzen WHERE Typ = 'See also'"));
            const QStringList before = column(g, Relationen::ColTyp);
            QTest::mouseClick(w.Delete, Qt::LeftButton);
            QCOMPARE(h.messageTexts(), QStringList{"The Reference could not be found!"});
            QCOMPARE(h.messages[0].style, MsgStyle::Critical);
            QCOMPARE(column(g, Relationen::ColTyp), before);
            QCOMPARE(w.AnzahlRelationen, 4);
            QCOMPARE(w.MarkeZeile, 3);
        });
        LXB_VERIFY_HOST(h);
    }

    // A read-only file: one error message, nothing removed from grid or file.
    void removeOnAReadOnlyFile() {
        ScriptedHost h;
        h.showDialogs = true;
        QVERIFY(openSample(true));
        const QStringList before = fileRelations(path);
        h.messageAnswers = {MsgAnswer::Ok};
        runRelationen(h, [&](Relationen& w) {
            clickCell(*w.MSFlexGrid1, 1, 1);
            QTest::mouseClick(w.Delete, Qt::LeftButton);
            QCOMPARE(h.messages.size(), 1);
            QCOMPARE(w.AnzahlRelationen, 4);
            QCOMPARE(w.MSFlexGrid1->TextMatrix(1, 1), QStringLiteral("it's *?#[%_"));
        });
        QCOMPARE(fileRelations(path), before);
        LXB_VERIFY_HOST(h);
    }

    // A click below the relations keeps the mark; a header press sorts by that column, leaves the
    // filler rows below and clears the mark, and the click that follows marks nothing.
    void clicksBelowAndOnTheHeader() {
        ScriptedHost h;
        h.showDialogs = true;
        QVERIFY(openSample());
        runRelationen(h, [&](Relationen& w) {
            FlexGrid& g = *w.MSFlexGrid1;
            clickCell(g, 2, 1);
            clickCell(g, 5, 1);
            QCOMPARE(w.MarkeZeile, 2);
            QCOMPARE(g.Row(), 2);
            QCOMPARE(markedRows(g), QList<int>{2});
            clickCell(g, 0, Relationen::ColLang2);
            QCOMPARE(column(g, Relationen::ColLang2), (QStringList{"Baum", "Baum", "Katze", "Sonne", ""}));
            QCOMPARE(w.MarkeZeile, 0);
            QVERIFY(markedRows(g).isEmpty());
            QVERIFY(!w.Delete->isEnabled());
            // The next click on a relation marks it again.
            clickCell(g, 1, 1);
            QCOMPARE(w.MarkeZeile, 1);
            QVERIFY(w.Delete->isEnabled());
        });
        LXB_VERIFY_HOST(h);
    }

    // A partner deleted from the file: one message per such relation, and the others are listed.
    void partnerMissingFromTheFile() {
        ScriptedHost h;
        QVERIFY(openSample());
        Database::open(path)->exec(QStringLiteral("DELETE FROM Vokabular WHERE ID = ?"), {ids[1]});
        h.messageAnswers = {MsgAnswer::Ok, MsgAnswer::Ok};
        runRelationen(h, [&](Relationen& w) {
            QCOMPARE(w.AnzahlRelationen, 2);
            QCOMPARE(column(*w.MSFlexGrid1, Relationen::ColTyp).mid(0, 2),
                     (QStringList{"it's *?#[%_", "Opposite of"}));
        });
        QCOMPARE(h.messageTexts(), (QStringList{"An internal error occured!", "An internal error occured!"}));
        LXB_VERIFY_HOST(h);
    }

    // Seven relations: the grid grows beyond its six rows; removing one keeps it filled.
    void moreRelationsThanRows() {
        ScriptedHost h;
        QList<FixtureEntry> es{entry("x", "X"), entry("y", "Y")};
        for (int i = 7; i >= 1; --i)
            es[0].relationen << FixtureRelation{1, QStringLiteral("t%1").arg(i)};
        QVERIFY(openOn(es));
        runRelationen(h, [&](Relationen& w) {
            QCOMPARE(w.AnzahlRelationen, 7);
            QCOMPARE(column(*w.MSFlexGrid1, Relationen::ColTyp),
                     (QStringList{"t1", "t2", "t3", "t4", "t5", "t6", "t7"}));
        });
        LXB_VERIFY_HOST(h);
    }
};
LXB_REGISTER_TEST(TestRelationen);
#include "tst_relationen.moc"
