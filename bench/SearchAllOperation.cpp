#include "BenchContext.h"
#include "CApi.h"
#include "ListFill.h"
#include "Operations.h"
#include "list/ListColumns.h"
#include "list/ListLogic.h"
#include "list/Liste.h"
#include "platform/db/Database.h"
#include "platform/grid/FlexGrid.h"
#include "selection/Form2.h"
#include "shell/Form1.h"

#include <QHash>
#include <memory>
#include <vector>

namespace {

// The list's multi-value columns, in the order of the link kinds and of the vocabulary's counts.
constexpr int kLinkCols[] = {ListCol::GrammatikalischeAttribute, ListCol::FunktionaleAttribute,
                             ListCol::Bereich};

// Throws unless the list holds one row per entry of the vocabulary, in ID order, with every link.
void checkFilled(BenchContext& ctx) {
    const Liste* l = Forms::liste();
    const FlexGrid& g = *l->MSFlexGrid1;
    const VocabularyStats& st = ctx.stats();
    if (g.Rows() - 1 != st.entries)
        throw BenchFailure(
            QStringLiteral("the list has %1 rows, expected %2").arg(g.Rows() - 1).arg(st.entries));
    if (ListRules::entryCount(g.Rows(), g.RowHeight(1)) != st.entries || !Forms::form1()->ListeNichtLeer)
        throw BenchFailure(
            QStringLiteral("the list does not count its entries: \"%1\"").arg(l->windowTitle()));
    // Every link item ends with ";" (the generated texts hold none themselves).
    const int expected[] = {st.grammaticalLinks, st.functionalLinks, st.areaLinks};
    qint64 items[3] = {0, 0, 0};
    qint64 lastId = 0;
    for (int r = 1; r < g.Rows(); ++r) {
        const qint64 id = g.cellView(r, ListCol::ID).toLongLong();
        if (id <= lastId || g.cellView(r, ListCol::Spanisch).isEmpty() ||
            g.cellView(r, ListCol::Deutsch).isEmpty())
            throw BenchFailure(QStringLiteral("list row %1 is not the entry after ID %2").arg(r).arg(lastId));
        lastId = id;
        for (int k = 0; k < 3; ++k)
            items[k] += g.cellView(r, kLinkCols[k]).count(u';');
    }
    for (int k = 0; k < 3; ++k)
        if (items[k] != expected[k])
            throw BenchFailure(QStringLiteral("column %1 lists %2 items, expected %3")
                                   .arg(kLinkCols[k])
                                   .arg(items[k])
                                   .arg(expected[k]));
}

// Throws unless every multi-value cell holds what a join of the link and text tables gives, in
// link order (the fill reads the links without a join).
void checkLinkCells() {
    const FlexGrid& g = *Forms::liste()->MSFlexGrid1;
    Database& db = *Forms::form1()->clsdb.dbKopieren;
    const QList<ListFill::LinkKind> kinds = ListFill::linkKinds();
    for (int k = 0; k < 3; ++k) {
        QHash<qint64, QString> expected;
        db.forEachRow(kinds[k].joinedSql(), {}, [&](const Database::Row& row) {
            QString& cell = expected[row.integer(0)];
            if (!cell.isEmpty())
                cell += QLatin1Char(' ');
            cell += row.text(1) + QLatin1Char(';');
            return true;
        });
        for (int r = 1; r < g.Rows(); ++r) {
            const QString want = expected.value(g.cellView(r, ListCol::ID).toLongLong());
            if (g.cellView(r, kLinkCols[k]) != want)
                throw BenchFailure(QStringLiteral("row %1, column %2: \"%3\", the join gives \"%4\"")
                                       .arg(r)
                                       .arg(kLinkCols[k])
                                       .arg(g.TextMatrix(r, kLinkCols[k]), want));
        }
    }
}

} // namespace

// search_all: the selection's search without criteria (Select All, then Search): the query over
// every entry, the selection recordset, one query per kind of link and the bulk fill of the list.
// This is the program's fill of the list; the notes give the growth of the resident size and of
// the heap that the filled list keeps.
BenchOperation searchAllOperation(BenchContext& ctx) {
    struct State {
        double rssBefore = 0, heapBefore = 0;
        std::vector<double> rssGrowth, heapGrowth;
        bool linksChecked = false;
    };
    auto s = std::make_shared<State>();
    BenchOperation op;
    op.name = QStringLiteral("search_all");
    op.group = QStringLiteral("search");
    op.setUp = [&ctx, s] {
        Form2* f = ListFill::openForSearch(ctx.cleanFile());
        f->Command2_Click();
        ListFill::clearList();
        BenchRunner::trimHeap();
        s->rssBefore = BenchRunner::currentRssMb();
        s->heapBefore = BenchRunner::heapInUseMb();
    };
    op.run = [] { Forms::form2()->Command4_Click(); };
    op.tearDown = [&ctx, s] {
        s->rssGrowth.push_back(BenchRunner::currentRssMb() - s->rssBefore);
        s->heapGrowth.push_back(BenchRunner::heapInUseMb() - s->heapBefore);
        if (Forms::form2()->lastSearch.outcome != SelectionSearch::Outcome::Found)
            throw BenchFailure(QStringLiteral("search_all found no entries"));
        checkFilled(ctx);
        if (!s->linksChecked) {
            checkLinkCells();
            s->linksChecked = true;
        }
    };
    op.notes = [s] {
        return QStringLiteral("model_mb %1 (heap %2)")
            .arg(BenchRunner::median(s->rssGrowth), 0, 'f', 1)
            .arg(BenchRunner::median(s->heapGrowth), 0, 'f', 1);
    };
    // The same rows with the C API: the entries' fields in ID order and every link with its text.
    auto raw = std::make_shared<std::unique_ptr<RawDb>>();
    op.baselineSetUp = [&ctx, raw] { *raw = std::make_unique<RawDb>(ctx.cleanFile()); };
    op.baseline = [&ctx, raw] {
        const qint64 rows = (*raw)->stepAll(ListFill::entriesSql());
        for (const ListFill::LinkKind& kind : ListFill::linkKinds())
            (*raw)->stepAll(kind.joinedSql());
        if (rows != ctx.entries())
            throw BenchFailure(QStringLiteral("baseline read %1 entries").arg(rows));
    };
    op.baselineTearDown = [raw] { raw->reset(); };
    return op;
}
