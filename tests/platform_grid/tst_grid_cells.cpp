/*
 * Exercises FlexGrid's cell storage: texts, row and column counts, bulk filling, selection-driven
 * writes, pictures, bold, sorting, and sizes in twips. Each slot builds its own grid, or a shown
 * GridWindow when the view must be live, and checks the results through the grid's accessors and
 * its view's model. The checks show that model row and column indexes are one less than the
 * grid's, so grid cell (2,3) is model index (1,2) and header row 0 comes back as horizontal header
 * data. The sort tests pin the default locale to C and restore it before comparing.
 */
#include "GridTestSupport.h"
#include "TestMain.h"
#include "platform/TextOrder.h"

#include <QAbstractItemModel>
#include <QLocale>
#include <QPainter>
#include <QSignalSpy>
#include <numeric>

// Texts, rows, ranges, presentation and sorting of the grid.
class TestGridCells : public QObject {
    Q_OBJECT

    static QPixmap marker() {
        // Any non-null pixmap will do; the tests only check whether a cell holds a picture.
        QPixmap pm(8, 8);
        pm.fill(Qt::red);
        return pm;
    }
    static QStringList column(const FlexGrid& g, int c) {
        QStringList out;
        // Starts at FixedRows, so the header row is never part of the returned column.
        for (int r = g.FixedRows(); r < g.Rows(); ++r)
            out << g.TextMatrix(r, c);
        return out;
    }

private slots:
    void startsLikeTheOldControl() {
        FlexGrid g;
        QCOMPARE(g.Rows(), 2);
        QCOMPARE(g.Cols(), 2);
        QCOMPARE(g.FixedRows(), 1);
        QCOMPARE(g.FixedCols(), 1);
        QCOMPARE(g.Row(), 1);
        QCOMPARE(g.Col(), 1);
        // ColWidth reports twips, so the default width of 64 pixels comes back multiplied by
        // TwipsPerPixel.
        QCOMPARE(g.ColWidth(1), 64 * FlexGrid::TwipsPerPixel);
        QVERIFY(g.RowHeight(1) > 0);
        QCOMPARE(g.RowHeight(0), g.RowHeight(1)); // header and data rows alike
    }

    void shownTopLevelGridIsDestroyedCleanly() {
        // Its view must not read the cells while the grid is being torn down.
        auto g = std::make_unique<FlexGrid>();
        g->setCols(4);
        g->setTextMatrix(0, 1, "Head");
        g->setTextMatrix(1, 2, "x");
        g->show();
        QVERIFY(QTest::qWaitForWindowExposed(g.get()));
        // Destroys the grid while it is still shown; the test passes as long as this does not
        // crash.
        g.reset();
    }

    void textMatrixAndHeader() {
        FlexGrid g;
        g.setCols(4);
        g.setRows(3);
        g.setTextMatrix(0, 2, "English");
        g.setTextMatrix(2, 3, "Haus");
        QCOMPARE(g.TextMatrix(0, 2), QString("English"));
        // Header row 0 is served as horizontal header data, with grid column 2 at model column 1.
        QCOMPARE(g.view()->model()->headerData(1, Qt::Horizontal).toString(), QString("English"));
        QCOMPARE(g.TextMatrix(2, 3), QString("Haus"));
        // Grid cell (2,3) is model index (1,2).
        QCOMPARE(g.view()->model()->data(g.view()->model()->index(1, 2)).toString(), QString("Haus"));
        QCOMPARE(g.TextMatrix(1, 3), QString());
        // Overwriting one cell leaves its neighbours alone, also with an empty text.
        g.setTextMatrix(2, 2, "x");
        g.setTextMatrix(2, 3, "");
        g.setTextMatrix(2, 1, "y");
        QCOMPARE(g.TextMatrix(2, 1), QString("y"));
        QCOMPARE(g.TextMatrix(2, 2), QString("x"));
        QCOMPARE(g.TextMatrix(2, 3), QString());
        // Out of range reads are empty; writes change nothing.
        QCOMPARE(g.TextMatrix(9, 9), QString());
        // The warning must be announced before the call, and QTest fails the test if it is never
        // emitted.
        QTest::ignoreMessage(QtWarningMsg, "FlexGrid::setTextMatrix: no cell 9,1");
        g.setTextMatrix(9, 1, "lost");
        // An out-of-range write does not grow the grid.
        QCOMPARE(g.Rows(), 3);
    }

    void longRowsKeepEveryCell() {
        // Texts beyond 65535 characters in one row need wider cell offsets.
        FlexGrid g;
        g.setCols(4);
        const QString big(70000, QChar(u'ä'));
        g.setTextMatrix(1, 1, big);
        g.setTextMatrix(1, 3, "tail");
        QCOMPARE(g.TextMatrix(1, 1), big);
        QCOMPARE(g.TextMatrix(1, 3), QString("tail"));
        // Widening the grid rebuilds each row's layout; both the 70000-character text and the
        // later cell must survive it.
        g.setCols(6);
        QCOMPARE(g.TextMatrix(1, 1), big);
        QCOMPARE(g.TextMatrix(1, 3), QString("tail"));
        // Shrinking the long text must not shift where cell 3 starts.
        g.setTextMatrix(1, 1, "short");
        QCOMPARE(g.TextMatrix(1, 1), QString("short"));
        QCOMPARE(g.TextMatrix(1, 3), QString("tail"));
    }

    void rowsOneClearsToHeader() {
        FlexGrid g;
        g.setCols(3);
        g.setRows(4);
        g.setTextMatrix(0, 1, "Head");
        g.setTextMatrix(2, 1, "old");
        g.setBoldAt(2, 1, true);
        g.setPictureAt(2, 0, marker());
        // Height 0 hides the row; the checks below confirm that a recreated row 2 (view row 1) is
        // visible again.
        g.setRowHeight(2, 0);
        g.setRow(3);
        g.setRows(1);
        QCOMPARE(g.Rows(), 1);
        // The current row is clamped to the only remaining row, the header.
        QCOMPARE(g.Row(), 0);
        QCOMPARE(g.TextMatrix(0, 1), QString("Head"));
        QCOMPARE(g.view()->model()->rowCount(), 0);
        // Rows that come back are new and empty.
        g.setRows(3);
        QCOMPARE(g.TextMatrix(2, 1), QString());
        QVERIFY(!g.boldAt(2, 1));
        QVERIFY(g.pictureAt(2, 0).isNull());
        QVERIFY(g.RowHeight(2) > 0);
        QVERIFY(!g.view()->isRowHidden(1));
    }

    void clearEmptiesCellsAndKeepsRows() {
        FlexGrid g;
        g.setCols(3);
        g.setRows(5);
        g.setTextMatrix(0, 1, "Head");
        g.setTextMatrix(3, 2, "x");
        g.setPictureAt(3, 0, marker());
        g.setColWidth(2, 0);
        // Clear blanks every text, the header included, and every picture, but keeps the row count
        // and column widths.
        g.Clear();
        QCOMPARE(g.Rows(), 5);
        QCOMPARE(g.TextMatrix(0, 1), QString());
        QCOMPARE(g.TextMatrix(3, 2), QString());
        QVERIFY(g.pictureAt(3, 0).isNull());
        QCOMPARE(g.ColWidth(2), 0);
    }

    void addAndRemoveItems() {
        FlexGrid g;
        g.setCols(4);
        g.setRows(1);
        // AddItem splits on tabs starting at column 0, so the leading tab leaves column 0 empty.
        // Without an index the row is appended; with one it is inserted before that row.
        g.AddItem("\tA\tB\tC");
        g.AddItem("\tfirst", 1);
        // Inserted at 2, pushing "A" to row 3. The empty field between two tabs leaves column 2
        // blank, and "x" lands in column 3.
        g.AddItem("\tmiddle\t\tx", 2);
        QCOMPARE(g.Rows(), 4);
        QCOMPARE(column(g, 1), QStringList({"first", "middle", "A"}));
        QCOMPARE(g.TextMatrix(2, 2), QString());
        QCOMPARE(g.TextMatrix(2, 3), QString("x"));
        QCOMPARE(g.TextMatrix(3, 3), QString("C"));
        g.setRow(3);
        g.RemoveItem(3);
        QCOMPARE(column(g, 1), QStringList({"first", "middle"}));
        QCOMPARE(g.Row(), 2); // clamped into the remaining rows
        // Row 0 is the header, so RemoveItem refuses it and warns.
        QTest::ignoreMessage(QtWarningMsg, "FlexGrid::RemoveItem: no data row 0");
        g.RemoveItem(0);
        QCOMPARE(g.Rows(), 3);
    }

    // GridWindow(3, 4) starts with a header plus 3 data rows. After the fill there are 501 rows,
    // so beginFill drops the old data rows and the 500 appended rows replace them.
    void bulkFillIsOneReset() {
        GridWindow w(3, 4);
        FlexGrid* g = w.grid;
        g->setRowHeight(1, 0); // the cleared list: row 1 hidden
        // Grid row 1 is view row 0.
        QVERIFY(g->view()->isRowHidden(0));
        QSignalSpy resets(g->view()->model(), &QAbstractItemModel::modelReset);
        QSignalSpy inserts(g->view()->model(), &QAbstractItemModel::rowsInserted);
        QSignalSpy scrolls(g, &FlexGrid::Scroll);
        g->beginFill(500);
        for (int i = 0; i < 500; ++i) {
            const QString id = QString::number(i);
            g->appendRow({u"", id, u"Wort", id + "x"});
        }
        // Cells can be read and written while filling.
        QCOMPARE(g->TextMatrix(500, 1), QString("499"));
        g->setTextMatrix(500, 2, "last");
        g->endFill();
        // The whole fill shows up as a single model reset, with no per-row inserts and no Scroll
        // signal.
        QCOMPARE(resets.count(), 1);
        QCOMPARE(inserts.count(), 0);
        QCOMPARE(scrolls.count(), 0);
        QCOMPARE(g->Rows(), 501);
        QCOMPARE(g->TextMatrix(0, 2), QString("H2"));
        QCOMPARE(g->TextMatrix(1, 1), QString("0"));
        QCOMPARE(g->TextMatrix(500, 2), QString("last"));
        QCOMPARE(g->TextMatrix(500, 3), QString("499x"));
        // The hidden state of the old row 1 does not carry over to the new one.
        QVERIFY(!g->view()->isRowHidden(0)); // a new row 1 is shown
        QCOMPARE(g->TopRow(), 1);
        g->setTopRow(400); // works right after a fill
        QCOMPARE(g->TopRow(), 400);
    }

    void fillStyleRepeatWritesTheSelection_data() {
        QTest::addColumn<int>("rowSel");
        // The selection end lies either below or above the current row 2.
        QTest::newRow("down") << 4;
        QTest::newRow("up") << 1;
    }
    void fillStyleRepeatWritesTheSelection() {
        QFETCH(int, rowSel);
        FlexGrid g;
        g.setCols(5);
        g.setRows(6);
        g.setRow(2);
        g.setCol(2);
        g.setRowSel(rowSel);
        g.setColSel(3);
        // For example, rowSel 1 gives rows 1..2 and rowSel 4 gives rows 2..4.
        const int r1 = std::min(2, rowSel), r2 = std::max(2, rowSel);

        // With the default fill style, only the current cell (2,2) is written.
        g.setText("single");
        for (int r = 1; r < 6; ++r)
            QCOMPARE(g.TextMatrix(r, 2), r == 2 ? QString("single") : QString());

        // FillRepeat writes the text into every cell of the selected rows and columns 2..3.
        g.setFillStyle(FlexGrid::FillRepeat);
        g.setText("all");
        for (int r = 1; r < 6; ++r) {
            for (int c = 1; c < 5; ++c) {
                const bool in = r >= r1 && r <= r2 && (c == 2 || c == 3);
                QCOMPARE(g.TextMatrix(r, c), in ? QString("all") : QString());
            }
        }
        // The range commit of the list writes the edited column only.
        g.setTextInSelectedRows("col");
        for (int r = 1; r < 6; ++r) {
            const bool in = r >= r1 && r <= r2;
            QCOMPARE(g.TextMatrix(r, 2), in ? QString("col") : QString());
            QCOMPARE(g.TextMatrix(r, 3), in ? QString("all") : QString());
        }
    }

    void settingRowCollapsesTheSelection() {
        FlexGrid g;
        g.setCols(5);
        g.setRows(8);
        g.setFillStyle(FlexGrid::FillRepeat);
        g.setRow(2);
        g.setCol(2);
        g.setRowSel(6);
        g.setColSel(4);
        QCOMPARE(g.Row(), 2);
        QCOMPARE(g.RowSel(), 6);
        // Setting the row collapses the selection to the new current cell: RowSel becomes 3 and
        // ColSel becomes Col, which is 2.
        g.setRow(3);
        QCOMPARE(g.RowSel(), 3);
        QCOMPARE(g.ColSel(), 2);
        g.setRowSel(5);
        // setCol collapses as well, undoing setRowSel(5).
        g.setCol(3);
        QCOMPARE(g.RowSel(), 3);
        QCOMPARE(g.ColSel(), 3);
        // So cell-by-cell writes after moving touch one cell each, even with the repeat style.
        g.setText("one");
        QCOMPARE(g.TextMatrix(3, 3), QString("one"));
        QCOMPARE(g.TextMatrix(4, 3), QString());
    }

    void markerPictureOnOneRowOnly() {
        // The list's marker: clear the picture of the previous row, set it on the current one.
        FlexGrid g;
        g.setCols(4);
        g.setRows(5);
        g.setFillStyle(FlexGrid::FillRepeat);
        // Starting at 0 means the first call clears column 0 of the header row.
        int previous = 0;
        auto mark = [&](int target) {
            g.setRow(target);
            g.setRowSel(4); // a range is selected when the mark moves
            const int keepCol = g.Col();
            // setCol collapses the range selected above, so setCellPicture touches one cell even
            // under FillRepeat.
            g.setCol(0);
            // Skips clearing when the previous row no longer exists.
            if (previous < g.Rows()) {
                g.setRow(previous);
                g.setCellPicture(QPixmap());
            }
            g.setRow(target);
            g.setCellPicture(marker());
            g.setCol(keepCol);
            previous = target;
        };
        mark(2);
        mark(3);
        for (int r = 0; r < g.Rows(); ++r) {
            for (int c = 0; c < g.Cols(); ++c)
                QCOMPARE(!g.pictureAt(r, c).isNull(), r == 3 && c == 0);
        }
        g.setTextMatrix(3, 1, "marked");
        // Sorts on column 1. The empty rows come first, so "marked" ends up at the last row, and
        // its column-0 picture moves with it.
        g.Sort(FlexGrid::SortStringNoCaseAscending, 1);
        // The picture moved with its row to the end (the other rows are empty and sort first).
        QCOMPARE(g.TextMatrix(4, 1), QString("marked"));
        QVERIFY(!g.pictureAt(4, 0).isNull());
        QVERIFY(g.pictureAt(3, 0).isNull());
    }

    void boldCells() {
        FlexGrid g;
        g.setCols(3);
        g.setRows(4);
        g.setRow(1);
        g.setCol(1);
        // CellFontBold reads and writes the current cell; boldAt reads any cell by coordinates.
        g.setCellFontBold(true);
        QVERIFY(g.CellFontBold());
        g.setCol(2);
        QVERIFY(!g.CellFontBold());
        QVERIFY(g.boldAt(1, 1));
        QVERIFY(!g.boldAt(2, 1));
    }

    void sort_data() {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("expected");
        const int text = FlexGrid::SortStringNoCaseAscending;
        QTest::newRow("case ignored")
            << QStringList{"house", "Hotel", "Haus"} << text << QStringList{"Haus", "Hotel", "house"};
        QTest::newRow("accent beside its letter") << QStringList{"Zug", "Äpfel", "Apfel", "zahm"} << text
                                                  << QStringList{"Apfel", "Äpfel", "zahm", "Zug"};
        QTest::newRow("empty first") << QStringList{"b", "", "a", ""} << text
                                     << QStringList{"", "", "a", "b"};
        // Input order is b, A, a, B. Ties keep that order, so the sort is stable.
        QTest::newRow("equal keys keep order")
            << QStringList{"b", "A", "a", "B"} << text << QStringList{"A", "a", "b", "B"};
        QTest::newRow("scores as text")
            << QStringList{"6", "1", "3", "2"} << text << QStringList{"1", "2", "3", "6"};
        QTest::newRow("stored dates")
            << QStringList{"20000101", "19991231"} << text << QStringList{"19991231", "20000101"};
        // The space in "der Hund" sorts before the letter "b".
        QTest::newRow("blank before letters")
            << QStringList{"derb", "der Hund"} << text << QStringList{"der Hund", "derb"};
        // Values are ordered numerically, surrounding spaces allowed, from 100 down to -1. The
        // non-numbers "", "abc" and "1e2x" follow in their input order.
        QTest::newRow("numeric descending")
            << QStringList{"95", "100", "", "80", "abc", "85", "7.5", " 90 ", "-1", "1e2x"}
            << int(FlexGrid::SortNumericDescending)
            << QStringList{"100", "95", " 90 ", "85", "80", "7.5", "-1", "", "abc", "1e2x"};
    }
    void sort() {
        QFETCH(QStringList, values);
        QFETCH(int, mode);
        QFETCH(QStringList, expected);
        // The order must not depend on the process locale (CI runs under LANG=C).
        const QLocale saved;
        // Restoring the locale before QCOMPARE matters: a failing QCOMPARE returns early and would
        // otherwise leave the default set to C for later tests.
        QLocale::setDefault(QLocale::c());
        FlexGrid g;
        g.setCols(3);
        g.setRows(1);
        for (int i = 0; i < values.size(); ++i)
            g.AddItem(QStringLiteral("\t%1\t%2").arg(values[i]).arg(i));
        g.setRow(2);
        g.setCol(1);
        g.setTopRow(1);
        // No column is given, so the sort uses the current column, set to 1 above.
        g.Sort(mode);
        QLocale::setDefault(saved);
        QCOMPARE(column(g, 1), expected);
        // Rows move whole: the tag column still belongs to its value.
        for (int r = 1; r < g.Rows(); ++r)
            QCOMPARE(g.TextMatrix(r, 1), values[g.TextMatrix(r, 2).toInt()]);
        // Row and Col stay at the same numbers even though the rows under them moved.
        QCOMPARE(g.Row(), 2); // the current cell keeps its numbers
        QCOMPARE(g.Col(), 1);
    }

    void sortManyRows_data() {
        QTest::addColumn<int>("distinctValues");
        QTest::newRow("mostly distinct") << 2500;
        QTest::newRow("few values repeated") << 7;
    }
    void sortManyRows() {
        // Beyond a thousand rows the sort changes its bookkeeping; the order must not change.
        QFETCH(int, distinctValues);
        const QStringList words{"Äpfel", "apfel", "Zug", "", "der Hund", "Haus", "hotel", "éclair", "Eclair"};
        QStringList values;
        for (int i = 0; i < 3000; ++i) {
            // Scatters values across the rows; for example, i = 1 gives k = 419 with 2500 distinct
            // values and k = 2 with 7. With 7 values, each of them repeats about 430 times.
            const int k = (i * 7919) % distinctValues;
            values << words[k % words.size()] + (distinctValues > 100 ? QString::number(k) : QString());
        }
        FlexGrid g;
        g.setCols(3);
        g.beginFill(values.size());
        for (int i = 0; i < values.size(); ++i)
            g.appendRow({QStringView(), values[i], QString::number(i)});
        g.endFill();
        g.Sort(FlexGrid::SortStringNoCaseAscending, 1);

        // Builds the expected order as input indexes stably sorted with TextOrder::lessThan. The
        // grid's sort must match it exactly, ties included.
        QList<int> expected(values.size());
        std::iota(expected.begin(), expected.end(), 0);
        std::stable_sort(expected.begin(), expected.end(),
                         [&](int a, int b) { return TextOrder::lessThan(values[a], values[b]); });
        for (int r = 1; r < g.Rows(); ++r)
            QCOMPARE(g.TextMatrix(r, 2).toInt(), expected[r - 1]);
    }

    void sortKeepsRowHeightsWithTheirRows() {
        FlexGrid g;
        g.setCols(2);
        g.setRows(1);
        for (const char* s : {"c", "a", "b"})
            g.AddItem(QStringLiteral("\t") + s);
        // Row 1 holds "c"; after sorting it is row 3 (view row 2) and must still have height 0.
        g.setRowHeight(1, 0); // "c" hidden
        g.Sort(FlexGrid::SortStringNoCaseAscending, 1);
        QCOMPARE(column(g, 1), QStringList({"a", "b", "c"}));
        QCOMPARE(g.RowHeight(3), 0);
        QVERIFY(g.RowHeight(1) > 0);
        QVERIFY(g.view()->isRowHidden(2));
        QVERIFY(!g.view()->isRowHidden(0));
    }

    void textOrderIgnoresTheProcessLocale() {
        const QLocale saved;
        QLocale::setDefault(QLocale::c());
        QVERIFY(TextOrder::lessThan(u"Äpfel", u"Zug"));
        QVERIFY(TextOrder::lessThan(u"Haus", u"house"));
        // Case is ignored, so compare returns 0, yet lessThan("Haus", "house") holds because a
        // comes before o.
        QCOMPARE(TextOrder::compare(u"Haus", u"haus"), 0);
        QLocale::setDefault(saved);
    }

    void widthsAndHeightsInTwips() {
        FlexGrid g;
        g.setCols(4);
        g.setRows(3);
        g.setColWidth(2, 1920);
        QCOMPARE(g.ColWidth(2), 1920);
        // 1920 twips show as 128 pixels in view column 1, which is grid column 2.
        QCOMPARE(g.view()->columnWidth(1), 128);
        g.setColWidth(0, 320); // W/3 of the list, rounded to whole pixels
        // 320 twips / 15 = 21.33, stored as 21 whole pixels.
        QCOMPARE(g.ColWidth(0), 21 * FlexGrid::TwipsPerPixel);
        g.setColWidth(3, 0);
        QCOMPARE(g.ColWidth(3), 0);
        // Column 3 is view column 2; width 0 leaves it unhidden.
        QVERIFY(!g.view()->isColumnHidden(2)); // kept in view at width 0, so the cell stays reachable
        g.setColWidth(3, -1);
        // A width of -1 restores the default of 64 pixels.
        QCOMPARE(g.ColWidth(3), 64 * FlexGrid::TwipsPerPixel);
        g.setRowHeight(1, g.RowHeight(0) * 2);
        QCOMPARE(g.RowHeight(1), g.RowHeight(0) * 2);
        // View row 0 is grid row 1; its pixel height times TwipsPerPixel gives back the twips that
        // were set.
        QCOMPARE(g.view()->rowHeight(0) * FlexGrid::TwipsPerPixel, g.RowHeight(1));
    }
};
LXB_REGISTER_TEST(TestGridCells);
#include "tst_grid_cells.moc"
