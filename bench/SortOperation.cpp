#include "BenchContext.h"
#include "ListFill.h"
#include "Operations.h"
#include "list/Liste.h"
#include "platform/TextOrder.h"
#include "platform/grid/FlexGrid.h"
#include "shell/Form1.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <algorithm>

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

} // namespace

// sort: the list's "Sort by entire Expression" of language 1 (the command of its Sort menu) on
// the filled list with a marked row; filling the list is set-up.
BenchOperation sortOperation(BenchContext& ctx) {
    BenchOperation op;
    op.name = QStringLiteral("sort");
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
