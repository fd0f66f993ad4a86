#include "GridTestSupport.h"
#include "TestMain.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <functional>

// The grid driven through its widget: keys, mouse, focus and the events the windows hook.
class TestGridInput : public QObject {
    Q_OBJECT

private slots:
    void dragSelectsFromTheAnchorAndClicks() {
        GridWindow w;
        EventLog log(w.grid);
        QTest::mousePress(w.cells(), Qt::LeftButton, {}, w.at(2, 2));
        QTest::mouseMove(w.cells(), w.at(3, 3));
        QTest::mouseMove(w.cells(), w.at(4, 3));
        QTest::mouseRelease(w.cells(), Qt::LeftButton, {}, w.at(4, 3));
        QCOMPARE(w.grid->Row(), 2);
        QCOMPARE(w.grid->Col(), 2);
        QCOMPARE(w.grid->RowSel(), 4);
        QCOMPARE(w.grid->ColSel(), 3);
        QCOMPARE(log.take(), QStringList({"LeaveCell 1,1", "MouseDown 1 0 at 2,2", "MouseUp 1", "Click"}));

        // Shift extends from the anchor, by key and by click; a plain key collapses.
        QTest::keyClick(w.grid->view(), Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(w.grid->RowSel(), 5);
        QCOMPARE(w.grid->Row(), 2);
        QTest::mouseClick(w.cells(), Qt::LeftButton, Qt::ShiftModifier, w.at(1, 4));
        QCOMPARE(w.grid->Row(), 2);
        QCOMPARE(w.grid->RowSel(), 1);
        QCOMPARE(w.grid->ColSel(), 4);
        QVERIFY(w.grid->isSelected(1, 3));
        QVERIFY(!w.grid->isSelected(1, 1));
        QTest::keyClick(w.grid->view(), Qt::Key_Down);
        QCOMPARE(w.grid->Row(), 3);
        QCOMPARE(w.grid->RowSel(), 3);
        QCOMPARE(w.grid->ColSel(), 2);
    }

    void leaveCellComesBeforeMoves_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QStringList>("expected"); // LeaveCell events, with the cell they saw
        const QStringList once{"LeaveCell 2,2"};
        const QStringList none;
        QTest::newRow("setRow") << "setRow" << once;
        QTest::newRow("setCol") << "setCol" << once;
        QTest::newRow("setRow to the same row") << "setRowSame" << none;
        QTest::newRow("setRowSel") << "setRowSel" << none;
        QTest::newRow("key Down") << "keyDown" << once;
        QTest::newRow("key Right") << "keyRight" << once;
        QTest::newRow("key Up on the first row") << "keyUpAtTop" << none;
        QTest::newRow("Shift+Down") << "shiftDown" << none;
        QTest::newRow("mouse on another cell") << "click" << once;
        QTest::newRow("mouse on the same cell") << "clickSame" << none;
        QTest::newRow("header press") << "header" << once;
        QTest::newRow("fixed column press") << "fixedCol" << once;
        QTest::newRow("Sort") << "sort" << none;
        QTest::newRow("RemoveItem of the current row") << "remove" << none;
        QTest::newRow("AddItem") << "add" << none;
        QTest::newRow("Rows smaller than Row") << "rows" << none;
        QTest::newRow("fill") << "fill" << none;
        QTest::newRow("Clear") << "clear" << none;
        QTest::newRow("TopRow") << "topRow" << none;
    }
    void leaveCellComesBeforeMoves() {
        QFETCH(QString, operation);
        QFETCH(QStringList, expected);
        GridWindow w(30, 5);
        FlexGrid* g = w.grid;
        g->setRow(2);
        g->setCol(2);
        const QHash<QString, std::function<void()>> ops{
            {"setRow", [&] { g->setRow(3); }},
            {"setCol", [&] { g->setCol(3); }},
            {"setRowSame", [&] { g->setRow(2); }},
            {"setRowSel", [&] { g->setRowSel(4); }},
            {"keyDown", [&] { QTest::keyClick(g->view(), Qt::Key_Down); }},
            {"keyRight", [&] { QTest::keyClick(g->view(), Qt::Key_Right); }},
            {"keyUpAtTop",
             [&] {
                 g->setRow(1);
                 g->setCol(2);
                 QTest::keyClick(g->view(), Qt::Key_Up);
             }},
            {"shiftDown", [&] { QTest::keyClick(g->view(), Qt::Key_Down, Qt::ShiftModifier); }},
            {"click", [&] { QTest::mouseClick(w.cells(), Qt::LeftButton, {}, w.at(4, 3)); }},
            {"clickSame", [&] { QTest::mouseClick(w.cells(), Qt::LeftButton, {}, w.at(2, 2)); }},
            {"header", [&] { QTest::mouseClick(w.header(), Qt::LeftButton, {}, w.headerAt(3)); }},
            {"fixedCol",
             [&] {
                 QWidget* marker = g->view()->verticalHeader()->viewport();
                 QTest::mouseClick(marker, Qt::LeftButton, {},
                                   marker->mapFrom(g, g->cellRect(4, 0).center()));
             }},
            {"sort", [&] { g->Sort(FlexGrid::SortStringNoCaseAscending, 3); }},
            {"remove", [&] { g->RemoveItem(2); }},
            {"add", [&] { g->AddItem("\tnew", 1); }},
            {"rows", [&] { g->setRows(2); }},
            {"fill",
             [&] {
                 g->beginFill();
                 g->appendRow({u"", u"a"});
                 g->endFill();
             }},
            {"clear", [&] { g->Clear(); }},
            {"topRow", [&] { g->setTopRow(10); }},
        };
        const bool keyUpAtTop = operation == "keyUpAtTop";
        EventLog log(g);
        ops.value(operation)();
        QStringList seen = log.only("LeaveCell");
        if (keyUpAtTop)
            seen.removeFirst(); // the set-up's own move to row 1
        QCOMPARE(seen, expected);
    }

    void leaveCellHandlerMovesWithoutRecursion() {
        GridWindow w;
        FlexGrid* g = w.grid;
        int raised = 0;
        connect(g, &FlexGrid::LeaveCell, g, [&] {
            ++raised;
            g->setCol(4); // a handler that reads by moving must not raise LeaveCell again
            g->setCol(2);
        });
        g->setRow(3);
        QCOMPARE(raised, 1);
        QCOMPARE(g->Row(), 3);
    }

    void zeroWidthColumnsAreReachedByKeys() {
        GridWindow w(4, 6);
        FlexGrid* g = w.grid;
        g->setColWidth(2, 0);
        g->setColWidth(3, 0);
        g->setRow(1);
        g->setCol(1);
        QTest::keyClick(g->view(), Qt::Key_Right);
        QCOMPARE(g->Col(), 2);
        QCOMPARE(g->CellWidth(), 0);
        QTest::keyClick(g->view(), Qt::Key_Right);
        QCOMPARE(g->Col(), 3);
        QTest::keyClick(g->view(), Qt::Key_Right);
        QCOMPARE(g->Col(), 4);
        QTest::keyClick(g->view(), Qt::Key_Left);
        QCOMPARE(g->Col(), 3);
        QTest::keyClick(g->view(), Qt::Key_End);
        QCOMPARE(g->Col(), 5);
        QTest::keyClick(g->view(), Qt::Key_Right); // the last column stays
        QCOMPARE(g->Col(), 5);
        // The mouse cannot land on them: the click right of column 1 hits column 4.
        const QRect c1 = g->cellRect(2, 1);
        QTest::mouseClick(w.cells(), Qt::LeftButton, {},
                          w.cells()->mapFrom(g, QPoint(c1.right() + 4, c1.center().y())));
        QCOMPARE(g->Col(), 4);

        // A column passed by keys is stepped over, also at the ends and by Shift; code still reaches it.
        g->setColPassedByKeys(3, true);
        g->setColPassedByKeys(5, true);
        QVERIFY(g->ColPassedByKeys(3));
        QCOMPARE(g->nextKeyCol(2, 1), 4);
        QCOMPARE(g->nextKeyCol(4, 1), -1);
        g->setCol(2);
        QTest::keyClick(g->view(), Qt::Key_Right);
        QCOMPARE(g->Col(), 4);
        QTest::keyClick(g->view(), Qt::Key_Right); // nothing reachable beyond: the column stays
        QCOMPARE(g->Col(), 4);
        QTest::keyClick(g->view(), Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(g->ColSel(), 2);
        QTest::keyClick(g->view(), Qt::Key_End);
        QCOMPARE(g->Col(), 4);
        g->setColPassedByKeys(1, true);
        QTest::keyClick(g->view(), Qt::Key_Home);
        QCOMPARE(g->Col(), 2);
        g->setCol(3);
        QCOMPARE(g->Col(), 3);
        g->setCols(4); // a column added again is reached
        g->setCols(6);
        QVERIFY(!g->ColPassedByKeys(5));
    }

    void keyCodes_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        const int none = Qt::NoModifier, shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier;
        QTest::newRow("Tab") << int(Qt::Key_Tab) << none << "\t"
                             << QStringList{"KeyDown 9 0", "KeyPress 9", "KeyUp 9 0"};
        QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << shift << ""
                                   << QStringList{"KeyDown 9 1", "KeyPress 9", "KeyUp 9 1"};
        QTest::newRow("Enter") << int(Qt::Key_Return) << none << "\r"
                               << QStringList{"KeyDown 13 0", "KeyPress 13", "KeyUp 13 0"};
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "\r"
                                      << QStringList{"KeyDown 13 0", "KeyPress 13", "KeyUp 13 0"};
        QTest::newRow("Esc") << int(Qt::Key_Escape) << none << "\x1b"
                             << QStringList{"KeyDown 27 0", "KeyPress 27", "KeyUp 27 0"};
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << none << "\b"
                                   << QStringList{"KeyDown 8 0", "KeyPress 8", "KeyUp 8 0"};
        QTest::newRow("Delete types nothing")
            << int(Qt::Key_Delete) << none << "\x7f" << QStringList{"KeyDown 46 0", "KeyUp 46 0"};
        QTest::newRow("F2") << int(Qt::Key_F2) << none << "" << QStringList{"KeyDown 113 0", "KeyUp 113 0"};
        QTest::newRow("Up") << int(Qt::Key_Up) << none << "" << QStringList{"KeyDown 38 0", "KeyUp 38 0"};
        QTest::newRow("letter") << int(Qt::Key_X) << none << "x"
                                << QStringList{"KeyDown 88 0", "KeyPress 120", "KeyUp 88 0"};
        QTest::newRow("capital") << int(Qt::Key_X) << shift << "X"
                                 << QStringList{"KeyDown 88 1", "KeyPress 88", "KeyUp 88 1"};
        QTest::newRow("umlaut") << int(Qt::Key_Adiaeresis) << none << "ä"
                                << QStringList{"KeyDown 222 0", "KeyPress 228", "KeyUp 222 0"};
        QTest::newRow("paren") << int(Qt::Key_ParenLeft) << shift << "("
                               << QStringList{"KeyDown 57 1", "KeyPress 40", "KeyUp 57 1"};
        QTest::newRow("Ctrl alone") << int(Qt::Key_Control) << none << ""
                                    << QStringList{"KeyDown 17 2", "KeyUp 17 0"};
        QTest::newRow("Ctrl+V") << int(Qt::Key_V) << ctrl << "v"
                                << QStringList{"KeyDown 86 2", "KeyPress 22", "KeyUp 86 2"};
    }
    void keyCodes() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        GridWindow w;
        FlexGrid* g = w.grid;
        g->setRow(2);
        g->setCol(2);
        EventLog log(g);
        const auto mods = Qt::KeyboardModifiers(modifiers);
        QKeyEvent press(QEvent::KeyPress, key, mods, text);
        QKeyEvent release(QEvent::KeyRelease, key, mods, text);
        QApplication::sendEvent(g->view(), &press);
        QApplication::sendEvent(g->view(), &release);
        QStringList got = log.take();
        got.removeIf([](const QString& e) { return e.startsWith("LeaveCell") || e == "Scroll"; });
        QCOMPARE(got, expected);
    }

    void tabStaysInTheGrid() {
        GridWindow w;
        FlexGrid* g = w.grid;
        g->setRow(2);
        g->setCol(2);
        QVERIFY(g->view()->hasFocus());
        EventLog log(g);
        QTest::keyClick(g->view(), Qt::Key_Tab);
        QTest::keyClick(g->view(), Qt::Key_Tab, Qt::ShiftModifier);
        QVERIFY(g->view()->hasFocus());
        QVERIFY(!w.edit->hasFocus());
        QCOMPARE(log.only("KeyDown 9"), QStringList({"KeyDown 9 0", "KeyDown 9 1"}));
        QCOMPARE(g->Row(), 2); // Tab moves nothing by itself
        QCOMPARE(g->Col(), 2);
    }

    void hiddenRowIsSkippedByTheMouse() {
        GridWindow w(4, 4);
        FlexGrid* g = w.grid;
        g->setRowHeight(1, 0);
        QCOMPARE(g->RowHeight(1), 0);
        QVERIFY(g->view()->isRowHidden(0));
        QCOMPARE(g->cellRect(1, 1).height(), 0);
        QCOMPARE(g->cellRect(1, 1).top(), g->cellRect(2, 1).top());
        const QRect first = g->cellRect(2, 1);
        QTest::mouseClick(w.cells(), Qt::LeftButton, {},
                          w.cells()->mapFrom(g, first.topLeft() + QPoint(3, 1)));
        QCOMPARE(g->MouseRow(), 2);
        QCOMPARE(g->Row(), 2);
        // Keys still reach it, as they reach zero-width columns.
        QTest::keyClick(g->view(), Qt::Key_Up);
        QCOMPARE(g->Row(), 1);

        // The cleared list (one hidden row): a press on the empty area hits no cell and clicks nothing.
        g->setRows(2);
        g->setRow(1);
        EventLog log(g);
        QTest::mouseClick(w.cells(), Qt::LeftButton, {}, QPoint(20, 10));
        QCOMPARE(g->MouseRow(), -1);
        QCOMPARE(log.take(), QStringList({"MouseDown 1 0 at -1,1", "MouseUp 1"}));
        QCOMPARE(g->Row(), 1);
    }

    void headerPressSelectsTheColumn() {
        GridWindow w(5, 5);
        FlexGrid* g = w.grid;
        g->setRow(3);
        g->setCol(1);
        EventLog log(g);
        QTest::mouseClick(w.header(), Qt::LeftButton, {}, w.headerAt(3));
        QCOMPARE(log.take(), QStringList({"LeaveCell 3,1", "MouseDown 1 0 at 0,3", "HeaderPressed 3",
                                          "MouseUp 1", "Click"}));
        QCOMPARE(g->Row(), 1);
        QCOMPARE(g->Col(), 3);
        QCOMPARE(g->RowSel(), 5);
        QCOMPARE(g->ColSel(), 3);

        // The fixed column selects the row.
        QWidget* marker = g->view()->verticalHeader()->viewport();
        QTest::mouseClick(marker, Qt::LeftButton, {}, marker->mapFrom(g, g->cellRect(4, 0).center()));
        QCOMPARE(g->Row(), 4);
        QCOMPARE(g->Col(), 1);
        QCOMPARE(g->ColSel(), 4);
        QCOMPARE(g->MouseCol(), 0);
    }

    void columnBorderResizesOnlyWhenAllowed() {
        GridWindow w(3, 4);
        FlexGrid* g = w.grid;
        const int before = g->ColWidth(1);
        const QRect c1 = g->cellRect(0, 1);
        const QPoint border = w.header()->mapFrom(g, QPoint(c1.right(), c1.center().y()));
        // Resizing forbidden: a press on the border is a header press.
        EventLog log(g);
        QTest::mouseClick(w.header(), Qt::LeftButton, {}, border);
        QCOMPARE(log.only("HeaderPressed").size(), 1);
        QCOMPARE(g->ColWidth(1), before);

        // Allowed: the press drags the border; no header press, no click.
        g->setAllowUserResizing(FlexGrid::ResizeColumns);
        log.take();
        QTest::mousePress(w.header(), Qt::LeftButton, {}, border);
        QTest::mouseMove(w.header(), border + QPoint(30, 0));
        QTest::mouseRelease(w.header(), Qt::LeftButton, {}, border + QPoint(30, 0));
        QCOMPARE(g->ColWidth(1), before + 30 * FlexGrid::TwipsPerPixel);
        QVERIFY(log.only("MouseDown").isEmpty());
        QVERIFY(log.only("Click").isEmpty());
        QVERIFY(log.only("HeaderPressed").isEmpty());
    }

    void doubleClickClicksOnce() {
        GridWindow w;
        EventLog log(w.grid);
        // What the window system sends: press, release, double-click press, release.
        QTest::mouseClick(w.cells(), Qt::LeftButton, {}, w.at(3, 3));
        QTest::mouseDClick(w.cells(), Qt::LeftButton, {}, w.at(3, 3));
        QTest::mouseRelease(w.cells(), Qt::LeftButton, {}, w.at(3, 3));
        QCOMPARE(log.only("MouseDown").size(), 1);
        QCOMPARE(log.only("Click").size(), 1);
        QCOMPARE(log.only("MouseUp").size(), 2);
    }

    void gotFocusAndDisabledInput() {
        GridWindow w;
        FlexGrid* g = w.grid;
        w.edit->setFocus(Qt::TabFocusReason);
        EventLog log(g);
        QTest::mouseClick(w.cells(), Qt::LeftButton, {}, w.at(2, 2));
        QCOMPARE(log.events.first(), QString("GotFocus")); // before the press moves the cell
        QCOMPARE(log.only("GotFocus").size(), 1);
        g->setFocus(Qt::OtherFocusReason); // already focused: nothing
        QCOMPARE(log.only("GotFocus").size(), 1);

        // During a commit the grid ignores input and raises no GotFocus.
        w.edit->setFocus(Qt::TabFocusReason);
        log.take();
        g->setInputEnabled(false);
        g->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(g->view(), Qt::Key_Down);
        QTest::mouseClick(w.cells(), Qt::LeftButton, {}, w.at(4, 4));
        QVERIFY(log.events.isEmpty());
        QCOMPARE(g->Row(), 2);
        QVERIFY(g->view()->hasFocus());
        g->setInputEnabled(true);
        QTest::keyClick(g->view(), Qt::Key_Down);
        QCOMPARE(g->Row(), 3);
    }

    void cellGeometryMatchesTheMouse() {
        GridWindow w(40, 6);
        FlexGrid* g = w.grid;
        g->setColWidth(1, 1500);
        g->setTopRow(20);
        QCOMPARE(g->TopRow(), 20);
        g->setRow(22);
        g->setCol(2);
        const QRect r(g->CellLeft(), g->CellTop(), g->CellWidth(), g->CellHeight());
        QVERIFY(g->rect().contains(r));
        QCOMPARE(r.width() * FlexGrid::TwipsPerPixel, g->ColWidth(2));
        QCOMPARE(r.height() * FlexGrid::TwipsPerPixel, g->RowHeight(22));
        // An editor placed at the cell's rectangle lies over that very cell.
        QTest::mouseClick(w.cells(), Qt::LeftButton, {}, w.cells()->mapFrom(g, r.center()));
        QCOMPARE(g->MouseRow(), 22);
        QCOMPARE(g->MouseCol(), 2);
        // The header row sits on top of the first shown row; the fixed column left of column 1.
        QCOMPARE(g->cellRect(0, 2).bottom() + 1, g->cellRect(20, 2).top());
        QVERIFY(g->cellRect(20, 0).right() < g->cellRect(20, 1).left());
    }

    // Any row can be made the top row, also one of the last rows; the empty space below them goes
    // as the user scrolls back up and never comes back by scrolling.
    void topRowAmongTheLastRows() {
        GridWindow w(60, 4);
        FlexGrid* g = w.grid;
        QScrollBar* vs = g->view()->verticalScrollBar();
        const int usualMax = vs->maximum();
        g->setTopRow(60);
        QCOMPARE(g->TopRow(), 60);
        QCOMPARE(g->cellRect(60, 1).top(), g->cellRect(0, 1).bottom() + 1);
        // Scrolling up by one row: the range ends there now.
        vs->triggerAction(QAbstractSlider::SliderSingleStepSub);
        QCOMPARE(g->TopRow(), 59);
        vs->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(g->TopRow(), 59);
        vs->triggerAction(QAbstractSlider::SliderToMaximum);
        QCOMPARE(g->TopRow(), 59);
        // Back within the usual range, the usual range holds again.
        vs->setValue(0);
        QCOMPARE(vs->maximum(), usualMax);
        // A relayout (a resize) keeps the top row.
        g->setTopRow(60);
        w.window.resize(520, 380);
        QTRY_COMPARE(w.window.size(), QSize(520, 380));
        QCOMPARE(g->TopRow(), 60);
        // Hidden rows do not count: row 60 is the top row still.
        g->setRowHeight(10, 0);
        g->setTopRow(60);
        QCOMPARE(g->TopRow(), 60);
        // Once rows are removed the grid scrolls as usual again: the last row ends at the bottom.
        g->setRows(41);
        vs->triggerAction(QAbstractSlider::SliderToMaximum);
        QVERIFY(g->TopRow() < 40);
        QVERIFY(g->cellRect(40, 1).bottom() < g->height());
    }

    // The columns scroll the ordinary way: the scroll bar at its start shows the first column, and
    // the further right the view is scrolled, the further right its thumb. LeftCol scrolls to a
    // column's left edge; the fixed column stays where it is.
    void leftColScrollsInTheOrdinaryDirection() {
        GridWindow w(10, 12);
        FlexGrid* g = w.grid;
        QScrollBar* hs = g->view()->horizontalScrollBar();
        QSignalSpy scrolls(g, &FlexGrid::Scroll);
        QCOMPARE(hs->value(), hs->minimum());
        QCOMPARE(g->LeftCol(), 1);
        QCOMPARE(g->cellRect(1, 1).left(), g->cellRect(1, 0).right() + 1);
        g->setLeftCol(4);
        QCOMPARE(g->LeftCol(), 4);
        QCOMPARE(g->cellRect(1, 4).left(), g->cellRect(1, 0).right() + 1);
        QCOMPARE(scrolls.count(), 1);
        const int atFour = hs->value();
        QVERIFY(atFour > hs->minimum());
        hs->triggerAction(QAbstractSlider::SliderSingleStepAdd); // the user scrolls on to the right
        QVERIFY(hs->value() > atFour);
        QVERIFY(g->cellRect(1, 4).left() < g->cellRect(1, 0).right() + 1);
        QCOMPARE(hs->isRightToLeft() || hs->invertedAppearance(), false);
        // As far as the columns reach: the last one ends at the right edge.
        g->setLeftCol(11);
        QCOMPARE(hs->value(), hs->maximum());
        QCOMPARE(g->cellRect(1, 11).right(),
                 g->view()->viewport()->mapTo(g, QPoint(g->view()->viewport()->width() - 1, 0)).x());
        // The fixed column (or any column before the first) is the first column again.
        g->setLeftCol(0);
        QCOMPARE(hs->value(), hs->minimum());
        QCOMPARE(g->LeftCol(), 1);
    }

    // The width the columns share follows the window, and a text wider than its cell counts as cut.
    void cellsWidthAndCutTexts() {
        GridWindow w(3, 3);
        FlexGrid* g = w.grid;
        QSignalSpy resized(g, &FlexGrid::CellsResized);
        const int before = g->cellsWidth();
        QCOMPARE(before, g->view()->viewport()->width());
        w.window.resize(w.window.width() + 60, w.window.height());
        QTRY_COMPARE(g->cellsWidth(), before + 60);
        QVERIFY(resized.count() >= 1);

        g->setColWidth(1, 40 * FlexGrid::TwipsPerPixel);
        g->setTextMatrix(1, 1, QStringLiteral("a text much wider than forty pixels"));
        g->setTextMatrix(2, 1, QStringLiteral("i"));
        QVERIFY(g->textCut(1, 1));
        QVERIFY(!g->textCut(2, 1));
        QVERIFY(!g->textCut(3, 1)); // empty
        g->setColWidth(1, 600 * FlexGrid::TwipsPerPixel);
        QVERIFY(!g->textCut(1, 1));
    }

    void scrollIsRaisedByScrollingOnly() {
        GridWindow w(60, 4);
        FlexGrid* g = w.grid;
        QSignalSpy scrolls(g, &FlexGrid::Scroll);
        g->setTopRow(30);
        QCOMPARE(g->TopRow(), 30);
        QCOMPARE(scrolls.count(), 1);
        // Keys keep the current cell in view.
        g->setRow(30);
        QTest::keyClick(g->view(), Qt::Key_Up);
        QCOMPARE(g->TopRow(), 29);
        QCOMPARE(scrolls.count(), 2);
        g->Sort(FlexGrid::SortStringNoCaseAscending, 1);
        QCOMPARE(g->TopRow(), 29); // a sort keeps the rows shown
        g->setRows(3);
        QCOMPARE(scrolls.count(), 2);
    }
};
LXB_REGISTER_TEST(TestGridInput);
#include "tst_grid_input.moc"
