#pragma once

class BenchContext;
class Trainer;

// How the trainer operations prepare the trainer (not timed), so that every one of them measures
// under the same options: the vocabulary in the list, the trainer loaded over it, its options
// applied as the options window applies them, and the sequence placed before a row.
namespace TrainerSetup {

enum class Order { Sequential, Shuffled };

// The list filled with every entry of the clean file (opened as the main window's database first
// when it is not) and the trainer loaded over it; the trainer's options stay as they are.
Trainer* overFilledList(BenchContext& ctx);
// The options a start of the program begins with (language 1 asked, no test) in the order given,
// applied as the options window's Apply does it (which restarts the sequence).
void applyOrder(Trainer& t, Order order);
// Both of the above.
Trainer* prepare(BenchContext& ctx, Order order);
// Places the sequential sequence so that the next step asks the entry at list row `row`.
void placeBeforeRow(Trainer& t, int row);

} // namespace TrainerSetup
