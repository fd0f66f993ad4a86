/*
 * Sets up the trainer for the benchmark's trainer operations: overFilledList makes sure the clean
 * file is open and the list holds every entry, applyOrder puts back the start-up options with one
 * order flag set, prepare runs those two in turn, and placeBeforeRow moves the sequence to a row.
 */
#include "TrainerSetup.h"

#include "BenchContext.h"
#include "ListFill.h"
#include "list/Liste.h"
#include "platform/grid/FlexGrid.h"
#include "trainer/Trainer.h"

namespace TrainerSetup {

Trainer* overFilledList(BenchContext& ctx) {
    const QString path = ctx.cleanFile();
    if (!ListFill::isOpenInForm1(path))
        ListFill::openInForm1(path);
    // The list is refilled only when its entry count differs from the file's; one grid row is not
    // an entry, so 1000 entries show as 1001 rows.
    if (Forms::liste()->MSFlexGrid1->Rows() - 1 != ctx.stats().entries) {
        ListFill::clearList();
        ListFill::fillList();
    }
    return Forms::trainer();
}

void applyOrder(Trainer& t, Order order) {
    TrainingOptions o; // the options every start of the program begins with
    o.sequentiell = order == Order::Sequential;
    o.shuffle = order == Order::Shuffled;
    t.applyOptions(o);
}

Trainer* prepare(BenchContext& ctx, Order order) {
    Trainer* t = overFilledList(ctx);
    applyOrder(*t, order);
    return t;
}

// The sequence stands one row before the wanted one, so placeBeforeRow(t, 10) calls placeAt(9).
void placeBeforeRow(Trainer& t, int row) {
    t.placeAt(row - 1);
}

} // namespace TrainerSetup
