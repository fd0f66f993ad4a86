#include "BenchContext.h"
#include "CApi.h"
#include "Operations.h"
#include "database/DBHandler.h"
#include "database/DbErrors.h"
#include "database/VocabularyFile.h"
#include "platform/db/Database.h"

#include <memory>

// clean_orphans: BereinigeDB on a fresh copy of the vocabulary with 1% orphan rows; the copy and
// the opening of the file are set-up. Afterwards the copy must hold exactly the clean file's rows.
BenchOperation cleanOrphansOperation(BenchContext& ctx) {
    struct State {
        QString copy;
        std::unique_ptr<CDBHandler> h;
    };
    auto s = std::make_shared<State>();
    s->copy = ctx.workPath(QStringLiteral("clean-orphans.lxb"));
    BenchOperation op;
    op.name = QStringLiteral("clean_orphans");
    op.setUp = [&ctx, s] {
        BenchContext::copyFile(ctx.orphanFile(), s->copy);
        s->h = std::make_unique<CDBHandler>();
        // Opened as the program opens a file: a copy is new to it, so it is checked in full.
        s->h->dbKopieren = VocabularyFile::open(s->copy);
        if (!s->h->OpenAllRecordsets())
            throw BenchFailure(QStringLiteral("OpenAllRecordsets failed: ") + DbErrors::LetzterFehler());
    };
    op.run = [s] {
        if (!s->h->BereinigeDB())
            throw BenchFailure(QStringLiteral("BereinigeDB failed: ") + DbErrors::LetzterFehler());
    };
    op.tearDown = [&ctx, s] {
        s->h->CloseAllDBObjects();
        s->h.reset();
        BenchContext::expectCounts(BenchContext::tableCounts(s->copy), ctx.cleanCounts(),
                                   QStringLiteral("after BereinigeDB"));
        Database::removeFileWithCompanions(s->copy);
    };
    // The same orphan rows found with the C API: the selects of the clean-up, stepped.
    auto raw = std::make_shared<std::unique_ptr<RawDb>>();
    op.baselineSetUp = [&ctx, s, raw] {
        BenchContext::copyFile(ctx.orphanFile(), s->copy);
        *raw = std::make_unique<RawDb>(s->copy, false);
    };
    op.baseline = [&ctx, raw] {
        qint64 found = 0;
        for (const QString& sql : orphanSelects())
            found += (*raw)->stepAll(sql);
        if (found != ctx.orphans().total())
            throw BenchFailure(QStringLiteral("baseline found %1 orphans, expected %2")
                                   .arg(found)
                                   .arg(ctx.orphans().total()));
    };
    op.baselineTearDown = [s, raw] {
        raw->reset();
        Database::removeFileWithCompanions(s->copy);
    };
    return op;
}
