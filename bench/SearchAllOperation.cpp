#include "BenchContext.h"
#include "CApi.h"
#include "ListFill.h"
#include "Operations.h"
#include "list/Liste.h"
#include "platform/grid/FlexGrid.h"
#include "selection/Form2.h"
#include "shell/Form1.h"

#include <memory>

namespace {

// The vocabulary as the main window's database and the selection window reset for it (not timed).
Form2* prepareSelection(BenchContext& ctx) {
    const QString path = ctx.cleanFile();
    if (!ListFill::isOpenInForm1(path))
        ListFill::openInForm1(path);
    // What the main window's open command copies from the handler and resets for the file.
    Form1* f = Forms::form1();
    const CDBHandler& h = f->clsdb;
    if (f->lang1_main != h.lang1_main) {
        f->lang1_prefix = h.lang1_prefix;
        f->lang1_main = h.lang1_main;
        f->lang1_suffix = h.lang1_suffix;
        f->lang1_comment = h.lang1_comment;
        f->lang2_prefix = h.lang2_prefix;
        f->lang2_main = h.lang2_main;
        f->lang2_suffix = h.lang2_suffix;
        f->lang2_comment = h.lang2_comment;
        Forms::liste()->GetProperties();
        Forms::form2()->initialisiere();
    }
    return Forms::form2();
}

} // namespace

// search_all: the selection's search without criteria (Select All, then Search): the query over
// every entry, the selection recordset, one query per kind of link and the bulk fill of the list.
BenchOperation searchAllOperation(BenchContext& ctx) {
    BenchOperation op;
    op.name = QStringLiteral("search_all");
    op.group = QStringLiteral("search");
    op.setUp = [&ctx] {
        Form2* f = prepareSelection(ctx);
        f->Command2_Click();
        ListFill::clearList();
    };
    op.run = [] { Forms::form2()->Command4_Click(); };
    op.tearDown = [&ctx] {
        const Form2* f = Forms::form2();
        const int rows = Forms::liste()->MSFlexGrid1->Rows() - 1;
        if (f->lastSearch.outcome != SelectionSearch::Outcome::Found || rows != ctx.entries() ||
            !Forms::form1()->ListeNichtLeer)
            throw BenchFailure(
                QStringLiteral("search_all listed %1 of %2 entries").arg(rows).arg(ctx.entries()));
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
