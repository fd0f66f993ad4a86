#include "BenchContext.h"
#include "CApi.h"
#include "ListFill.h"
#include "Operations.h"
#include "list/Liste.h"
#include "platform/db/Database.h"
#include "platform/grid/FlexGrid.h"
#include "selection/Form2.h"
#include "shell/Form1.h"

#include <QLineEdit>
#include <memory>

// search_pattern: the search for a typed pattern of the main part of language 1 ("*e*"), which the
// engine's LIKE checks on every entry; the matching entries fill the list. Runs after search_all,
// which opened the vocabulary in the selection window.
BenchOperation searchPatternOperation(BenchContext& ctx) {
    struct State {
        int expected = -1;
    };
    auto s = std::make_shared<State>();
    BenchOperation op;
    op.name = QStringLiteral("search_pattern");
    op.group = QStringLiteral("search");
    op.setUp = [&ctx, s] {
        if (!ListFill::isOpenInForm1(ctx.cleanFile()))
            throw BenchFailure(QStringLiteral("search_pattern runs after search_all"));
        Form2* f = Forms::form2();
        f->Command2_Click();
        f->Lang1Main->setText(QStringLiteral("*e*"));
        ListFill::clearList();
        if (s->expected < 0)
            s->expected =
                Forms::form1()
                    ->clsdb.dbKopieren
                    ->scalar(QStringLiteral("SELECT count(*) FROM Vokabular WHERE Lang1_Main LIKE '*e*'"))
                    .toInt();
    };
    op.run = [] { Forms::form2()->Command4_Click(); };
    op.tearDown = [s] {
        const int rows = Forms::liste()->MSFlexGrid1->Rows() - 1;
        if (Forms::form2()->lastSearch.outcome != SelectionSearch::Outcome::Found || rows != s->expected)
            throw BenchFailure(
                QStringLiteral("search_pattern listed %1 entries, expected %2").arg(rows).arg(s->expected));
    };
    // The floor: the same entries picked by SQLite's own GLOB (case-sensitive, so the letter is
    // given in both cases), their fields and links read with the C API.
    auto raw = std::make_shared<std::unique_ptr<RawDb>>();
    op.baselineSetUp = [&ctx, raw] { *raw = std::make_unique<RawDb>(ctx.cleanFile()); };
    op.baseline = [raw, s] {
        QString sql = ListFill::entriesSql();
        sql.replace(QStringLiteral(" ORDER BY ID"),
                    QStringLiteral(" WHERE Lang1_Main GLOB '*[eE]*' ORDER BY ID"));
        const qint64 rows = (*raw)->stepAll(sql);
        for (const ListFill::LinkKind& kind : ListFill::linkKinds())
            (*raw)->stepAll(kind.joinedSql());
        if (s->expected >= 0 && rows < s->expected / 2)
            throw BenchFailure(QStringLiteral("baseline read %1 entries").arg(rows));
    };
    op.baselineTearDown = [raw] { raw->reset(); };
    return op;
}
