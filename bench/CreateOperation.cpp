#include "BenchContext.h"
#include "Operations.h"
#include "platform/db/Database.h"

#include <memory>

// create: generates the vocabulary and writes it through the program's own database code. The
// first file written becomes the vocabulary of the later operations.
BenchOperation createOperation(BenchContext& ctx) {
    const QString path = ctx.workPath(QStringLiteral("create.lxb"));
    auto stats = std::make_shared<VocabularyStats>();
    BenchOperation op;
    op.name = QStringLiteral("create");
    op.setUp = [path] { Database::removeFileWithCompanions(path); };
    op.run = [&ctx, path, stats] { *stats = VocabularyGenerator(ctx.entries()).write(path); };
    op.tearDown = [&ctx, path, stats] {
        if (!ctx.adoptClean(path, *stats))
            Database::removeFileWithCompanions(path);
    };
    return op;
}
