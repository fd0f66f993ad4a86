#include "BenchContext.h"
#include "CApi.h"
#include "ListFill.h"
#include "Operations.h"
#include "database/DBHandler.h"
#include "database/DbErrors.h"
#include "list/ApplyChanges.h"
#include "list/ListColumns.h"
#include "platform/db/Database.h"
#include "platform/grid/FlexGrid.h"

#include <QDate>
#include <algorithm>
#include <memory>

namespace {

constexpr int kChanged = 10000;

// What Apply must leave as it was: the expressions' parts, the other texts of the entries and the
// links it does not add to. One row of sums, compared before and after.
QString untouchedSql() {
    return QStringLiteral(
        "SELECT (SELECT count(*) || '/' || total(length(Lang1_Prefix) + length(Lang1_Main) + "
        "length(Lang1_Suffix) + length(Lang1_Kommentar) + length(Lang2_Prefix) + length(Lang2_Main) + "
        "length(Lang2_Suffix) + length(Lang2_Kommentar) + length(Wortart) + length(Zusatzinfo) + "
        "length(Quelle) + length(Eingabedatum)) FROM Vokabular) || '/' || "
        "(SELECT count(*) FROM GrammatikalischeAttribute_Zwischen) || '/' || "
        "(SELECT count(*) FROM FunktionaleAttribute_Zwischen)");
}

} // namespace

// apply_10k: Apply of 10,000 changed list rows (a new sample phrase and one more area each; fewer
// when the vocabulary is smaller) on a fresh copy of the vocabulary, in one transaction. The rows
// are held as the list window holds them: a grid of the list's columns filled the way the search
// fills it, read and written by Apply through FlexGridRows. Copying, opening, filling and editing
// the rows are set-up. Afterwards every changed entry must carry its new phrase, its new area link
// and today's change date, everything else must be as it was, and nothing may be left pending.
BenchOperation applyOperation(BenchContext& ctx) {
    struct State {
        QString copy;
        std::unique_ptr<CDBHandler> h;
        std::unique_ptr<FlexGrid> grid;
        QString untouched;
        PendingChanges pending;
        int lfd = 0, DelLfd = 0, AddLfd = 0;
        int changed = 0;
    };
    auto s = std::make_shared<State>();
    s->copy = ctx.workPath(QStringLiteral("apply.lxb"));
    BenchOperation op;
    op.name = QStringLiteral("apply_10k");
    op.setUp = [&ctx, s] {
        BenchContext::copyFile(ctx.cleanFile(), s->copy);
        s->h = std::make_unique<CDBHandler>();
        s->h->dbKopieren = Database::open(s->copy);
        if (!s->h->OpenAllRecordsets() || !s->h->GetLanguages())
            throw BenchFailure(QStringLiteral("opening failed: ") + DbErrors::LetzterFehler());
        s->untouched = s->h->dbKopieren->scalar(untouchedSql()).toString();
        // The rows as the search writes them, in a grid shaped like the list window's.
        s->grid = std::make_unique<FlexGrid>();
        FlexGrid& grid = *s->grid;
        grid.setCols(ListCol::Count);
        ListFill::fillGrid(*s->h->dbKopieren, grid);
        s->pending = {};
        s->lfd = s->DelLfd = s->AddLfd = 0;
        s->changed = std::min(kChanged, grid.Rows() - 1);
        for (int r = 1; r <= s->changed; ++r) {
            const QString id = grid.TextMatrix(r, ListCol::ID);
            grid.setTextMatrix(r, ListCol::Beispielsatz, QStringLiteral("bench ") + id);
            grid.setTextMatrix(r, ListCol::Bereich,
                               grid.TextMatrix(r, ListCol::Bereich) + QStringLiteral(" bench area;"));
            // Recorded as the list's cell editors record their edits.
            ChangeTracking::recordChange(s->pending, s->lfd, id.toInt(), ListCol::Beispielsatz);
            ChangeTracking::recordChange(s->pending, s->lfd, id.toInt(), ListCol::Bereich);
        }
    };
    op.run = [s] {
        FlexGridRows rows(*s->grid);
        ApplyChanges apply(*s->h, rows, QDate(2026, 12, 14));
        if (apply.run(s->pending, s->lfd, s->DelLfd, s->AddLfd) != ApplyChanges::Outcome::Done || s->lfd != 0)
            throw BenchFailure(QStringLiteral("Apply left %1 rows pending: ").arg(s->lfd) +
                               DbErrors::LetzterFehler());
    };
    op.tearDown = [s] {
        Database& db = *s->h->dbKopieren;
        const int phrases = db.scalar(QStringLiteral("SELECT count(*) FROM Vokabular WHERE Beispielsatz = "
                                                     "'bench ' || ID AND Aenderungsdatum = '20261214'"))
                                .toInt();
        const int links =
            db.scalar(QStringLiteral("SELECT count(*) FROM Bereiche_Zwischen z JOIN Bereiche b ON "
                                     "b.ID = z.ID WHERE b.Bereich_Text = 'bench area'"))
                .toInt();
        const QString untouched = db.scalar(untouchedSql()).toString();
        s->grid.reset();
        s->h->CloseAllDBObjects();
        s->h.reset();
        Database::removeFileWithCompanions(s->copy);
        if (phrases != s->changed || links != s->changed)
            throw BenchFailure(QStringLiteral("%1 phrases and %2 area links written, expected %3")
                                   .arg(phrases)
                                   .arg(links)
                                   .arg(s->changed));
        if (untouched != s->untouched)
            throw BenchFailure(QStringLiteral("Apply changed what the rows did not: %1, before %2")
                                   .arg(untouched, s->untouched));
    };
    // The floor: what Apply writes, written through the C API in one transaction: the changed
    // entries' phrases and change dates, the new area text and one link from each changed entry
    // to it.
    auto raw = std::make_shared<std::unique_ptr<RawDb>>();
    op.baselineSetUp = [&ctx, s, raw] {
        BenchContext::copyFile(ctx.cleanFile(), s->copy);
        *raw = std::make_unique<RawDb>(s->copy, false);
    };
    op.baseline = [raw] {
        RawDb& db = **raw;
        const QString changed = QStringLiteral("SELECT ID FROM Vokabular ORDER BY ID LIMIT %1").arg(kChanged);
        db.stepAll(QStringLiteral("BEGIN IMMEDIATE"));
        db.stepAll(QStringLiteral("UPDATE Vokabular SET Beispielsatz = 'bench ' || ID, Aenderungsdatum = "
                                  "'20261214' WHERE ID IN (%1)")
                       .arg(changed));
        db.stepAll(QStringLiteral("INSERT INTO Bereiche(Bereich_Text) VALUES('bench area')"));
        db.stepAll(QStringLiteral("INSERT INTO Bereiche_Zwischen(IDV, ID) SELECT c.ID, (SELECT ID FROM "
                                  "Bereiche WHERE Bereich_Text = 'bench area') FROM (%1) c")
                       .arg(changed));
        db.stepAll(QStringLiteral("COMMIT"));
    };
    op.baselineTearDown = [&ctx, s, raw] {
        // The floor must have written what Apply writes, or the ratio compares unlike work.
        const QString written =
            (*raw)->scalarText(QStringLiteral("SELECT (SELECT count(*) FROM Vokabular WHERE Beispielsatz = "
                                              "'bench ' || ID AND Aenderungsdatum = '20261214') || '/' || "
                                              "(SELECT count(*) FROM Bereiche_Zwischen z JOIN Bereiche b ON "
                                              "b.ID = z.ID WHERE b.Bereich_Text = 'bench area')"));
        raw->reset();
        Database::removeFileWithCompanions(s->copy);
        const int expected = std::min(kChanged, ctx.entries());
        if (written != QStringLiteral("%1/%1").arg(expected))
            throw BenchFailure(QStringLiteral("the floor wrote %1 phrases/links, expected %2 each")
                                   .arg(written)
                                   .arg(expected));
    };
    return op;
}
