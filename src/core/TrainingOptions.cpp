#include "TrainingOptions.h"

#include <optional>

namespace OptionRules {

Change change(const TrainingOptions& before, Option option, bool on, Source source) {
    Change c;
    TrainingOptions& o = c.options;
    o = before;
    // Loop never goes with random: choosing random (or the test that makes loop usable) under
    // random switches it off.
    auto loopOffUnderRandom = [&] {
        if (o.random && o.schleife) {
            c.message = Message::LoopOffForRandom;
            o.schleife = false;
        }
    };
    auto chooseOrder = [&](bool sequentiell, bool shuffle, bool random) {
        o.sequentiell = sequentiell;
        o.shuffle = shuffle;
        o.random = random;
    };
    std::optional<TrainingOptions> atRestart;
    switch (option) {
    case Option::Sequentiell:
    case Option::Shuffle:
    case Option::Random:
        if (!on)
            break; // an order is only ever chosen; leaving one is choosing another
        chooseOrder(option == Option::Sequentiell, option == Option::Shuffle, option == Option::Random);
        loopOffUnderRandom();
        // A new shuffled order is drawn at once; the loop's marks follow any other order.
        c.restart = option == Option::Shuffle || before.schleife;
        break;
    case Option::Language:
        o.lang1Asked = on;
        break;
    case Option::Test:
        o.test = on;
        c.restart = before.schleife;
        if (!on) {
            if (c.restart)
                atRestart = o;
            o.schleife = o.schreiben = o.fehlerBestaetigen = o.mainOnly = false;
        } else {
            loopOffUnderRandom();
        }
        break;
    case Option::Schleife:
        o.schleife = on;
        if (on && o.random) {
            c.message = Message::LoopNotWithRandom;
            o.schleife = false;
        }
        c.restart = true;
        break;
    case Option::Schreiben:
        o.schreiben = on;
        if (!on && source == Source::Toolbar)
            o.fehlerBestaetigen = o.mainOnly = false;
        break;
    case Option::FehlerBestaetigen:
        o.fehlerBestaetigen = on;
        break;
    case Option::MainOnly:
        o.mainOnly = on;
        break;
    }
    c.atRestart = atRestart.value_or(o);
    return c;
}

Availability available(const TrainingOptions& o) {
    Availability a;
    a.schleife = o.test && !o.random;
    a.schreiben = o.test;
    a.fehlerBestaetigen = a.mainOnly = o.test && o.schreiben;
    return a;
}

} // namespace OptionRules
