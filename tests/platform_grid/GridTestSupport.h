#pragma once

#include "platform/grid/FlexGrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStringList>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>

// A shown, active window with a grid and a line edit (somewhere else for the focus to be).
struct GridWindow {
    QWidget window;
    FlexGrid* grid = nullptr;
    QLineEdit* edit = nullptr;

    // rows data rows and cols columns; cell (r, c) holds "r,c", the header "Hc".
    GridWindow(int rows = 6, int cols = 5) {
        window.resize(500, 400);
        auto* layout = new QVBoxLayout(&window);
        grid = new FlexGrid(&window);
        edit = new QLineEdit(&window);
        layout->addWidget(grid);
        layout->addWidget(edit);
        grid->setCols(cols);
        grid->setRows(rows + 1);
        for (int c = 0; c < cols; ++c)
            grid->setTextMatrix(0, c, QStringLiteral("H%1").arg(c));
        for (int r = 1; r <= rows; ++r) {
            for (int c = 0; c < cols; ++c)
                grid->setTextMatrix(r, c, QStringLiteral("%1,%2").arg(r).arg(c));
        }
        window.show();
        QApplication::setActiveWindow(&window);
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        grid->setFocus(Qt::OtherFocusReason);
    }

    QWidget* cells() const { return grid->view()->viewport(); }
    QWidget* header() const { return grid->view()->horizontalHeader()->viewport(); }
    // The centre of a data cell in the viewport's coordinates.
    QPoint at(int r, int c) const { return cells()->mapFrom(grid, grid->cellRect(r, c).center()); }
    // The centre of a column's header in the header viewport's coordinates.
    QPoint headerAt(int c) const { return header()->mapFrom(grid, grid->cellRect(0, c).center()); }
};

// Records the grid's events in order, with the current cell at the time of LeaveCell.
struct EventLog {
    QStringList events;

    explicit EventLog(FlexGrid* g) {
        QObject::connect(g, &FlexGrid::LeaveCell, g, [this, g] {
            events << QStringLiteral("LeaveCell %1,%2").arg(g->Row()).arg(g->Col());
        });
        QObject::connect(g, &FlexGrid::GotFocus, g, [this] { events << "GotFocus"; });
        QObject::connect(g, &FlexGrid::KeyDown, g,
                         [this](int k, int s) { events << QStringLiteral("KeyDown %1 %2").arg(k).arg(s); });
        QObject::connect(g, &FlexGrid::KeyPress, g,
                         [this](int k) { events << QStringLiteral("KeyPress %1").arg(k); });
        QObject::connect(g, &FlexGrid::KeyUp, g,
                         [this](int k, int s) { events << QStringLiteral("KeyUp %1 %2").arg(k).arg(s); });
        QObject::connect(g, &FlexGrid::MouseDown, g, [this, g](int b, int s, int, int) {
            events << QStringLiteral("MouseDown %1 %2 at %3,%4")
                          .arg(b)
                          .arg(s)
                          .arg(g->MouseRow())
                          .arg(g->MouseCol());
        });
        QObject::connect(g, &FlexGrid::MouseUp, g,
                         [this](int b, int, int, int) { events << QStringLiteral("MouseUp %1").arg(b); });
        QObject::connect(g, &FlexGrid::Click, g, [this] { events << "Click"; });
        QObject::connect(g, &FlexGrid::HeaderPressed, g,
                         [this](int c) { events << QStringLiteral("HeaderPressed %1").arg(c); });
        QObject::connect(g, &FlexGrid::Scroll, g, [this] { events << "Scroll"; });
    }
    QStringList take() {
        QStringList e = events;
        events.clear();
        return e;
    }
    QStringList only(const QString& prefix) const { return events.filter(QRegularExpression("^" + prefix)); }
};
