/*
 * Benchmark operations for the relation windows, each run over the filled list with row 1 current.
 * The set-ups open the clean file only when needed, refill the list only when its length is wrong,
 * and unload the search, dialog and relations windows so that the timed call loads one anew
 * through Forms. The tear-downs read the result and unload again before they check it, so a failed
 * check leaves no window loaded.
 */
#include "BenchContext.h"
#include "ListFill.h"
#include "Operations.h"
#include "database/DBHandler.h"
#include "list/ListColumns.h"
#include "list/Liste.h"
#include "list/frmSuchen.h"
#include "platform/db/Database.h"
#include "platform/grid/FlexGrid.h"
#include "relations/NeueRelation.h"
#include "relations/Relationen.h"
#include "shell/Form1.h"

#include <QLabel>
#include <QLineEdit>

namespace {

// The number of relations added to the first entry for relations_window; its check expects at
// least this many to be listed.
constexpr int kRelations = 1000;

// The vocabulary in the list with row 1 current (not timed).
void prepareList(BenchContext& ctx) {
    const QString path = ctx.cleanFile();
    if (!ListFill::isOpenInForm1(path))
        ListFill::openInForm1(path);
    Liste* l = Forms::liste();
    // Rows() counts the header row too. A list of the right length is kept, because refilling is
    // not what these operations time.
    if (l->MSFlexGrid1->Rows() - 1 != ctx.stats().entries) {
        ListFill::clearList();
        ListFill::fillList();
    }
    l->MSFlexGrid1->setRow(1);
}

// The main window's open database, which is valid only after prepareList has opened it.
Database& db() {
    return *Forms::form1()->clsdb.dbKopieren;
}

qint64 firstId() {
    return Forms::liste()->MSFlexGrid1->TextMatrix(1, ListCol::ID).toLongLong();
}

// Unloading makes the next Forms call load each window anew.
void unloadRelationWindows() {
    Forms::unload<frmSuchen>();
    Forms::unload<NeueRelation>();
    Forms::unload<Relationen>();
}

} // namespace

// relation_dialog: the load of the relation dialog in create mode, whose partner grid is filled
// with every other entry (InitialisiereFlexGrid).
BenchOperation relationDialogOperation(BenchContext& ctx) {
    BenchOperation op;
    op.name = QStringLiteral("relation_dialog");
    op.group = QStringLiteral("relations");
    op.setUp = [&ctx] {
        prepareList(ctx);
        unloadRelationWindows();
    };
    op.run = [] { Forms::neueRelation(); };
    op.tearDown = [&ctx] {
        const int rows = Forms::neueRelation()->MSFlexGrid1->Rows() - 1;
        unloadRelationWindows();
        // Every entry except the current one is a partner, so 10,000 entries give 9,999 rows.
        if (rows != ctx.stats().entries - 1)
            throw BenchFailure(QStringLiteral("the partner grid holds %1 entries").arg(rows));
    };
    return op;
}

// relation_search: one keystroke of the grid search over the partner grid, for a text that no entry
// begins with (every row is read).
BenchOperation relationSearchOperation(BenchContext& ctx) {
    BenchOperation op;
    op.name = QStringLiteral("relation_search");
    op.group = QStringLiteral("relations");
    op.setUp = [&ctx] {
        prepareList(ctx);
        unloadRelationWindows();
        Forms::neueRelation();
        frmSuchen* f = Forms::get<frmSuchen>();
        f->mode = QStringLiteral("NeueRelation");
        f->Laden();
        // Four marks are in place now, and the run's single keystroke adds the fifth.
        f->txtAusdruck->setText(QStringLiteral("~~~~"));
    };
    op.run = [] { Forms::get<frmSuchen>()->txtAusdruck->insert(QStringLiteral("~")); };
    op.tearDown = [] {
        const bool notFound = !Forms::get<frmSuchen>()->lblNicht->isHidden();
        unloadRelationWindows();
        if (!notFound)
            throw BenchFailure(QStringLiteral("the search text was found"));
    };
    return op;
}

// relations_window: the load of the relations window (AktualisiereListe) of an entry with 1,000
// relations, which the operation adds before and removes after.
BenchOperation relationsWindowOperation(BenchContext& ctx) {
    BenchOperation op;
    op.name = QStringLiteral("relations_window");
    op.group = QStringLiteral("relations");
    // The first rowid the set-up inserts, and the tear-down deletes from there on. If Referenzen
    // holds rows up to 500, the added rows start at 501.
    auto firstAdded = std::make_shared<qint64>(0);
    op.setUp = [&ctx, firstAdded] {
        prepareList(ctx);
        unloadRelationWindows();
        Database& d = db();
        const qint64 id = firstId();
        *firstAdded =
            d.scalar(QStringLiteral("SELECT coalesce(max(rowid), 0) + 1 FROM Referenzen")).toLongLong();
        // When there are fewer than 1,000 partners, i % size reuses them in turn. Odd rows point
        // from the entry, and even rows point to it.
        const auto partners = d.query(
            QStringLiteral("SELECT ID FROM Vokabular WHERE ID <> ? ORDER BY ID LIMIT ?"), {id, kRelations});
        // One transaction holds all 1,000 inserts.
        d.exec(QStringLiteral("BEGIN"));
        for (int i = 0; i < kRelations; ++i)
            d.exec(QStringLiteral("INSERT INTO Referenzen (von, nach, Typ) VALUES (?, ?, ?)"),
                   {i % 2 ? QVariant(id) : partners[i % partners.size()].value(0),
                    i % 2 ? partners[i % partners.size()].value(0) : QVariant(id),
                    QStringLiteral("bench type %1").arg(i % 37)});
        d.exec(QStringLiteral("COMMIT"));
    };
    op.run = [] { Forms::relationen(); };
    op.tearDown = [firstAdded] {
        const int listed = Forms::relationen()->AnzahlRelationen;
        unloadRelationWindows();
        db().exec(QStringLiteral("DELETE FROM Referenzen WHERE rowid >= ?"), {*firstAdded});
        // After the delete only the entry's own relations remain, and the window must have listed
        // exactly those plus the 1,000 added.
        const qint64 stored =
            db().scalar(QStringLiteral("SELECT count(*) FROM Referenzen WHERE von = ? OR nach = ?"),
                        {firstId(), firstId()})
                .toLongLong();
        if (listed < kRelations || listed != kRelations + stored)
            throw BenchFailure(QStringLiteral("the window listed %1 relations").arg(listed));
    };
    return op;
}
