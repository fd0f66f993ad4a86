#include "BenchContext.h"
#include "CApi.h"
#include "ListFill.h"
#include "Operations.h"
#include "list/ListLogic.h"
#include "list/Liste.h"
#include "platform/TextOrder.h"
#include "platform/db/Database.h"
#include "platform/grid/FlexGrid.h"
#include "shell/Form1.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <algorithm>
#include <memory>
#include <vector>

namespace {

// The vocabulary as the main window's database and the list window loaded on it (not timed).
Liste* prepareList(BenchContext& ctx) {
    const QString path = ctx.cleanFile();
    if (!ListFill::isOpenInForm1(path)) {
        ListFill::openInForm1(path);
        Forms::form1()->Marke_bmp =
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("marke.gif"));
    }
    return Forms::liste();
}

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
    const int linkCols[] = {ListCol::GrammatikalischeAttribute, ListCol::FunktionaleAttribute,
                            ListCol::Bereich};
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
            items[k] += g.cellView(r, linkCols[k]).count(u';');
    }
    for (int k = 0; k < 3; ++k)
        if (items[k] != expected[k])
            throw BenchFailure(QStringLiteral("column %1 lists %2 items, expected %3")
                                   .arg(linkCols[k])
                                   .arg(items[k])
                                   .arg(expected[k]));
}

// Throws unless every multi-value cell holds what a join of the link and text tables gives, in
// link order (the fill reads the links without a join).
void checkLinkCells() {
    const FlexGrid& g = *Forms::liste()->MSFlexGrid1;
    Database& db = *Forms::form1()->clsdb.dbKopieren;
    const int linkCols[] = {ListCol::GrammatikalischeAttribute, ListCol::FunktionaleAttribute,
                            ListCol::Bereich};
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
            if (g.cellView(r, linkCols[k]) != want)
                throw BenchFailure(QStringLiteral("row %1, column %2: \"%3\", the join gives \"%4\"")
                                       .arg(r)
                                       .arg(linkCols[k])
                                       .arg(g.TextMatrix(r, linkCols[k]), want));
        }
    }
}

} // namespace

// fill_sort: the search's fill of the vocabulary list (the rows read with one query over the
// entries and one per kind of link, written into the list's grid in one bulk fill). The line
// gives the fill; its notes the growth of the resident size and of the heap that the filled
// model keeps. The sort is the next operation of the group.
BenchOperation fillSortOperation(BenchContext& ctx) {
    struct State {
        double rssBefore = 0, heapBefore = 0;
        std::vector<double> rssGrowth, heapGrowth;
        bool linksChecked = false;
    };
    auto s = std::make_shared<State>();
    BenchOperation op;
    op.name = QStringLiteral("fill_sort");
    op.group = QStringLiteral("fill_sort");
    op.setUp = [&ctx, s] {
        prepareList(ctx);
        ListFill::clearList();
        BenchRunner::trimHeap();
        s->rssBefore = BenchRunner::currentRssMb();
        s->heapBefore = BenchRunner::heapInUseMb();
    };
    op.run = [] { ListFill::fillList(); };
    op.tearDown = [&ctx, s] {
        s->rssGrowth.push_back(BenchRunner::currentRssMb() - s->rssBefore);
        s->heapGrowth.push_back(BenchRunner::heapInUseMb() - s->heapBefore);
        checkFilled(ctx);
        if (!s->linksChecked) {
            checkLinkCells();
            s->linksChecked = true;
        }
        ListFill::clearList();
    };
    op.notes = [s] {
        return QStringLiteral("model_mb %1 (heap %2)")
            .arg(BenchRunner::median(s->rssGrowth), 0, 'f', 1)
            .arg(BenchRunner::median(s->heapGrowth), 0, 'f', 1);
    };
    // The same rows with the C API: the entries' fields, and for each kind of link its texts and
    // its link rows, every value decoded into a string.
    auto raw = std::make_shared<std::unique_ptr<RawDb>>();
    op.baselineSetUp = [&ctx, raw] { *raw = std::make_unique<RawDb>(ctx.cleanFile()); };
    op.baseline = [&ctx, raw] {
        const qint64 rows = (*raw)->stepAll(ListFill::entriesSql());
        qint64 links = 0;
        for (const ListFill::LinkKind& kind : ListFill::linkKinds()) {
            (*raw)->stepAll(kind.textsSql());
            links += (*raw)->stepAll(kind.linksSql());
        }
        const VocabularyStats& st = ctx.stats();
        if (rows != st.entries || links != st.areaLinks + st.grammaticalLinks + st.functionalLinks)
            throw BenchFailure(QStringLiteral("baseline read %1 entries and %2 links").arg(rows).arg(links));
    };
    op.baselineTearDown = [raw] { raw->reset(); };
    return op;
}

// sort: the list's "Sort by entire Expression" of language 1 (the command of its Sort menu) on
// the filled list with a marked row; the fill is set-up.
BenchOperation sortOperation(BenchContext& ctx) {
    BenchOperation op;
    op.name = QStringLiteral("sort");
    op.group = QStringLiteral("fill_sort");
    op.setUp = [&ctx] {
        Liste* l = prepareList(ctx);
        ListFill::fillList();
        FlexGrid& g = *l->MSFlexGrid1;
        g.setRow(std::max(1, g.Rows() / 2));
        l->SetzeMarke();
        if (l->previousRow != g.Row())
            throw BenchFailure(QStringLiteral("no row was marked"));
    };
    op.run = [] { Forms::liste()->WordSortByAll->trigger(); };
    op.tearDown = [&ctx] {
        const Liste* l = Forms::liste();
        const FlexGrid& g = *l->MSFlexGrid1;
        if (g.Rows() - 1 != ctx.entries() || l->previousRow != 0 || g.Row() != 1 || g.Col() != l->txtSpanisch)
            throw BenchFailure(QStringLiteral("after the sort: %1 rows, marker on %2, current cell %3/%4")
                                   .arg(g.Rows() - 1)
                                   .arg(l->previousRow)
                                   .arg(g.Row())
                                   .arg(g.Col()));
        for (int r = 2; r < g.Rows(); ++r)
            if (TextOrder::compare(g.cellView(r - 1, l->txtSpanisch), g.cellView(r, l->txtSpanisch)) > 0)
                throw BenchFailure(QStringLiteral("rows %1 and %2 are out of order").arg(r - 1).arg(r));
        ListFill::clearList();
    };
    return op;
}
