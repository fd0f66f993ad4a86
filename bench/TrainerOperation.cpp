#include "BenchContext.h"
#include "Operations.h"
#include "TrainerSetup.h"
#include "trainer/Trainer.h"

#include <QPushButton>

namespace {

using TrainerSetup::Order;

// One question and its answer of the entry at position `position` in sequential order.
BenchOperation stepAt(BenchContext& ctx, const QString& name, std::function<int(int)> position) {
    BenchOperation op;
    op.name = name;
    op.group = QStringLiteral("trainer");
    op.setUp = [&ctx, position] {
        Trainer* t = TrainerSetup::prepare(ctx, Order::Sequential);
        TrainerSetup::placeBeforeRow(*t, position(t->sequence().AnzahlVokabeln));
    };
    op.run = [] {
        Trainer* t = Forms::trainer();
        t->ui().Command3->click();
        t->ui().Command3->click();
    };
    op.tearDown = [position] {
        Trainer* t = Forms::trainer();
        const int want = position(t->sequence().AnzahlVokabeln);
        if (t->sequence().shownRow != want || t->sequence().Phase != StepPhase::Question)
            throw BenchFailure(
                QStringLiteral("the step showed row %1, expected %2").arg(t->sequence().shownRow).arg(want));
    };
    return op;
}

} // namespace

// restart_shuffle: the trainer's restart in shuffled order over the filled list (a new order of
// every row, drawn through the program's random source).
BenchOperation restartShuffleOperation(BenchContext& ctx) {
    BenchOperation op;
    op.name = QStringLiteral("restart_shuffle");
    op.group = QStringLiteral("trainer");
    op.setUp = [&ctx] { TrainerSetup::prepare(ctx, Order::Shuffled); };
    op.run = [] { Forms::trainer()->restart(); };
    op.tearDown = [&ctx] {
        Trainer* t = Forms::trainer();
        const int n = ctx.stats().entries;
        if (t->sequence().AnzahlVokabeln != n || t->sequence().sequenzAt(n) < 1 ||
            t->sequence().sequenzAt(n + 1) != 0)
            throw BenchFailure(QStringLiteral("no order of %1 rows was drawn").arg(n));
        TrainerSetup::applyOrder(*t, Order::Sequential);
    };
    return op;
}

// step: one question and its answer at the last row of the list; step_row10 the same at row 10.
BenchOperation stepLastOperation(BenchContext& ctx) {
    return stepAt(ctx, QStringLiteral("step"), [](int n) { return n; });
}

BenchOperation stepRow10Operation(BenchContext& ctx) {
    return stepAt(ctx, QStringLiteral("step_row10"), [](int n) { return std::min(10, n); });
}
