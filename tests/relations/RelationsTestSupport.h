#pragma once

#include "../list/ListTestSupport.h"
#include "ScriptedHost.h"
#include "relations/NeueRelation.h"
#include "relations/Relationen.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <functional>

namespace reltest {

using namespace listtest;

// The relation rows of the file, read over a connection of its own: "von>nach:Typ", by rowid.
inline QStringList fileRelations(const QString& path) {
    auto db = Database::open(path, true);
    QStringList out;
    for (const QVariantList& r :
         db->query(QStringLiteral("SELECT von, nach, Typ FROM Referenzen ORDER BY rowid")))
        out << QStringLiteral("%1>%2:%3")
                   .arg(r.value(0).toString(), r.value(1).toString(), r.value(2).toString());
    return out;
}

// Opens the relations window of the list's current row; body runs while the window is up.
inline void runRelationen(ScriptedHost& h, const std::function<void(Relationen&)>& body) {
    h.dialogScripts.push_back([body](QDialog& d) {
        body(*qobject_cast<Relationen*>(&d));
        return 0;
    });
    Relationen::zeigeModal();
}

// Queues the script of the relation dialog's next showing.
inline void onNeueRelation(ScriptedHost& h, const std::function<void(NeueRelation&)>& body) {
    h.dialogScripts.push_back([body](QDialog& d) {
        body(*qobject_cast<NeueRelation*>(&d));
        return 0;
    });
}

// A left click on a cell of a shown grid.
inline void clickCell(FlexGrid& g, int r, int c) {
    const QPoint p = g.cellRect(r, c).center();
    QWidget* w = g.childAt(p);
    QVERIFY(w);
    QTest::mouseClick(w, Qt::LeftButton, {}, w->mapFrom(&g, p));
}

// The pointer moved over a cell of a shown grid, no button down.
inline void hoverCell(FlexGrid& g, int r, int c) {
    const QPoint p = g.cellRect(r, c).center();
    QWidget* w = g.childAt(p);
    QVERIFY(w);
    const QPoint local = w->mapFrom(&g, p);
    QMouseEvent move(QEvent::MouseMove, local, w->mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

// The texts of columns from..to of row r, joined by "|".
inline QString rowText(const FlexGrid& g, int r, int from, int to) {
    QStringList cells;
    for (int c = from; c <= to; ++c)
        cells << g.TextMatrix(r, c);
    return cells.join(QLatin1Char('|'));
}

// The fixture files of a relations test: each openOn writes a new file of the given entries (the IDs
// in ids), opens it and fills the list with its current row on the first entry.
struct RelationFiles {
    QTemporaryDir dir;
    int fileNo = 0;
    QString path;
    QList<qint64> ids;

    Liste* openOn(const QList<FixtureEntry>& es, bool readOnly = false) {
        path = dir.filePath(QStringLiteral("rel%1.lxb").arg(++fileNo));
        ids = Fixtures::createCurrent(path, QStringLiteral("English"), QStringLiteral("German"), es);
        Liste* l = openFilledList(path, readOnly);
        if (l)
            l->MSFlexGrid1->setRow(1);
        return l;
    }
    // A relation as fileRelations lists it, between the entries of indexes from and to.
    QString rel(int from, int to, const QString& typ) const {
        return QStringLiteral("%1>%2:%3").arg(ids[from]).arg(ids[to]).arg(typ);
    }
};

} // namespace reltest
