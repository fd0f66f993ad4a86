#include "BenchContext.h"
#include "ListFill.h"
#include "Operations.h"
#include "list/Liste.h"
#include "platform/grid/FlexGrid.h"
#include "shell/Form1.h"

#include <QAction>
#include <QCoreApplication>
#include <memory>

// rss: the whole life of a full list, for its peak resident size: open the vocabulary as the main
// window's database, reset the selection window for it, search every entry (which loads the list
// window and fills it), show the list (maximised, painted), sort it by the expression of language 1
// and paint again. The peak_rss_mb column is the answer; the notes give the resident size when the
// run began (the program without a database).
BenchOperation rssOperation(BenchContext& ctx) {
    struct State {
        QString path;
        double base = 0;
    };
    auto s = std::make_shared<State>();
    BenchOperation op;
    op.name = QStringLiteral("rss");
    op.setUp = [&ctx, s] {
        s->path = ctx.cleanFile();
        if (Forms::loaded<Liste>())
            ListFill::clearList();
        Forms::form1()->clsdb.CloseAllDBObjects();
        Forms::form1()->DBName.clear();
        BenchRunner::trimHeap();
        s->base = BenchRunner::currentRssMb();
    };
    op.run = [s] {
        ListFill::openForSearch(s->path);
        ListFill::searchAll();
        Liste* l = Forms::liste();
        l->show();
        QCoreApplication::processEvents();
        if (!l->isVisible())
            throw BenchFailure(QStringLiteral("the list window was not shown"));
        l->repaint();
        l->WordSortByAll->trigger();
        l->repaint();
        QCoreApplication::processEvents();
    };
    op.tearDown = [&ctx] {
        Liste* l = Forms::liste();
        const FlexGrid& g = *l->MSFlexGrid1;
        if (g.Rows() - 1 != ctx.entries())
            throw BenchFailure(QStringLiteral("the list has %1 rows").arg(g.Rows() - 1));
        l->hide();
        ListFill::clearList();
    };
    op.notes = [s] { return QStringLiteral("base_mb %1").arg(s->base, 0, 'f', 1); };
    return op;
}
