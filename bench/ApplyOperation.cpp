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
#include <vector>

namespace {

// The list's rows in memory: what Apply reads and writes, without a window.
class Rows final : public ListRows {
public:
    std::vector<QStringList> cells;
    int rowCount() const override { return int(cells.size()); }
    QString cell(int row, int col) const override { return cells[size_t(row)][col]; }
    void setCell(int row, int col, const QString& text) override { cells[size_t(row)][col] = text; }
};

constexpr int kChanged = 10000;

} // namespace

// apply_10k: Apply of 10,000 changed list rows (a new sample phrase and one more area each; fewer
// when the vocabulary is smaller) on a fresh copy of the vocabulary, in one transaction. Copying,
// opening and reading the rows are set-up. Afterwards every changed entry must carry its new
// phrase, its new area link and today's change date, and nothing may be left pending.
BenchOperation applyOperation(BenchContext& ctx) {
    struct State {
        QString copy;
        std::unique_ptr<CDBHandler> h;
        Rows rows;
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
        // The rows as the search writes them, read through a grid filled the way it fills it.
        FlexGrid grid;
        ListFill::fillGrid(*s->h->dbKopieren, grid);
        s->rows.cells.assign(1, QStringList(ListCol::Count));
        s->pending = {};
        s->lfd = s->DelLfd = s->AddLfd = 0;
        s->changed = std::min(kChanged, grid.Rows() - 1);
        for (int r = 1; r < grid.Rows(); ++r) {
            QStringList cells;
            for (int c = 0; c < ListCol::Count; ++c)
                cells << grid.TextMatrix(r, c);
            if (r <= s->changed) {
                cells[ListCol::Beispielsatz] = QStringLiteral("bench ") + cells[ListCol::ID];
                cells[ListCol::Bereich] += QStringLiteral(" bench area;");
                ChangeTracking::append(s->pending.Indices, s->lfd, cells[ListCol::ID].toInt());
            }
            s->rows.cells.push_back(cells);
        }
    };
    op.run = [s] {
        ApplyChanges apply(*s->h, s->rows, QDate(2026, 12, 14));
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
        s->h->CloseAllDBObjects();
        s->h.reset();
        Database::removeFileWithCompanions(s->copy);
        if (phrases != s->changed || links != s->changed)
            throw BenchFailure(QStringLiteral("%1 phrases and %2 area links written, expected %3")
                                   .arg(phrases)
                                   .arg(links)
                                   .arg(s->changed));
    };
    // The floor: the same phrases and dates written by one UPDATE through the C API.
    auto raw = std::make_shared<std::unique_ptr<RawDb>>();
    op.baselineSetUp = [&ctx, s, raw] {
        BenchContext::copyFile(ctx.cleanFile(), s->copy);
        *raw = std::make_unique<RawDb>(s->copy, false);
    };
    op.baseline = [s, raw] {
        (*raw)->stepAll(
            QStringLiteral("UPDATE Vokabular SET Beispielsatz = 'bench ' || ID, Aenderungsdatum = "
                           "'20261214' WHERE ID IN (SELECT ID FROM Vokabular ORDER BY ID LIMIT %1)")
                .arg(kChanged));
    };
    op.baselineTearDown = [s, raw] {
        raw->reset();
        Database::removeFileWithCompanions(s->copy);
    };
    return op;
}
