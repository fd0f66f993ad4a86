#pragma once

// The trainer's options for one run (never stored): every start of the program begins with these
// defaults. Exactly one order is on; loop goes only with test and never with random, write only with
// test. The toolbar and the options window keep this through OptionRules.
struct TrainingOptions {
    bool sequentiell = true;
    bool shuffle = false;
    bool random = false;
    bool lang1Asked = true; // language 1 is asked and language 2 is the answer; else the other way
    bool test = false;
    bool schleife = false;          // loop
    bool schreiben = false;         // write the answer
    bool fehlerBestaetigen = false; // confirm errors (write mode)
    bool mainOnly = false;          // compare with the main part only (write mode)
    bool details = true;            // set at load; nothing reads it

    bool operator==(const TrainingOptions&) const = default;
};

// The rules between the options, for both places that switch them: the trainer's toolbar and the
// options window.
namespace OptionRules {

enum class Option {
    Sequentiell,
    Shuffle,
    Random,
    Language, // on: language 1 is asked
    Test,
    Schleife,
    Schreiben,
    FehlerBestaetigen,
    MainOnly,
};

// Where an option is switched. The one difference: switching write off on the toolbar also
// switches confirm errors and main part only off; the options window keeps their ticks and only
// disables them, so its Apply can leave them on while write is off.
enum class Source { Toolbar, OptionsWindow };

// The message a change shows before it takes effect.
enum class Message {
    None,
    LoopOffForRandom,  // random chosen while loop is on: loop goes off (information)
    LoopNotWithRandom, // loop switched on while random is chosen: refused (exclamation)
};

struct Change {
    TrainingOptions options; // after the change and all that follows from it
    Message message = Message::None;
    // A toolbar click that makes this change starts the sequence again (the options window
    // restarts it at Apply, whatever changed).
    bool restart = false;
    // The options the restart runs under: test switched off restarts before the four options that
    // need it go off.
    TrainingOptions atRestart;
};

// Option `option` switched on or off (an order or a language is only ever chosen, on).
Change change(const TrainingOptions& before, Option option, bool on, Source source);

// Which of the options that depend on others can be switched: loop with test unless random, write
// with test, confirm errors and main part only with test and write.
struct Availability {
    bool schleife = false;
    bool schreiben = false;
    bool fehlerBestaetigen = false;
    bool mainOnly = false;
};
Availability available(const TrainingOptions& o);

} // namespace OptionRules
