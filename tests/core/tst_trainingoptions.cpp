/*
 * Table-driven tests of OptionRules::change and OptionRules::available, run without any window.
 * Each rules row gives the options before, one option switched on or off, and the source of the
 * click. The test function calls change once for each source the row names and checks four
 * results: the options after, the message, whether the sequence restarts, and the options at
 * restart. Each availability row checks which of loop, write, confirm and main the returned
 * Availability marks usable, read in that fixed order.
 */
#include "OptionNames.h"
#include "TestMain.h"

#include "core/TrainingOptions.h"

#include <QHash>
#include <QTest>

// The rules between the training options, without a window.
using namespace optionnames;

class TestTrainingOptions : public QObject {
    Q_OBJECT

private slots:
    // The rules between the options, for the toolbar and the options window alike: what follows
    // from switching one, the message, and whether a toolbar click restarts the sequence (and under
    // which options). The one difference: write off on the toolbar also clears confirm and main.
    void optionRules_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("option");
        QTest::addColumn<bool>("on");
        QTest::addColumn<QString>("source"); // toolbar, window, or both
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("message");
        QTest::addColumn<bool>("restart");
        QTest::addColumn<QString>("atRestart"); // "" when the restart runs under `after`
        using M = OptionRules::Message;
        // The message column holds the enum as an int, and optionRules compares int(c.message)
        // against these three values.
        const int none = int(M::None), loopOff = int(M::LoopOffForRandom),
                  refused = int(M::LoopNotWithRandom);
        // atRestart defaults to the empty string, which optionRules reads as "the restart runs
        // under the same options as after".
        auto row = [](const char* name, const char* before, const char* option, bool on, const char* source,
                      const char* after, int message, bool restart, const char* atRestart = "") {
            QTest::newRow(name) << before << option << on << source << after << message << restart
                                << atRestart;
        };
        row("sequential", "shuffle", "seq", true, "both", "seq", none, false);
        row("sequential with loop", "shuffle test loop", "seq", true, "both", "seq test loop", none, true);
        row("shuffled draws a new order", "seq", "shuffle", true, "both", "shuffle", none, true);
        row("random", "seq", "random", true, "both", "random", none, false);
        // Switching to random removes loop and keeps test and write: the row expects the
        // LoopOffForRandom message and a restart.
        row("random with loop", "seq test loop write", "random", true, "both", "random test write", loopOff,
            true);
        row("an order is not left by itself", "shuffle", "seq", false, "both", "shuffle", none, false);
        row("language 2", "seq", "lang", false, "both", "seq lang2", none, false);
        row("language 1", "seq lang2 test loop", "lang", true, "both", "seq test loop", none, false);
        row("test on", "seq", "test", true, "both", "seq test", none, false);
        row("test on under random keeps loop off", "random loop", "test", true, "both", "random test",
            loopOff, true);
        row("test off clears four", "seq test write confirm main", "test", false, "both", "seq", none, false);
        // This is the only row whose restart sees other options than the result. The restart still
        // runs with loop and write, and only the final options lose them along with test.
        row("test off with loop restarts before the four go", "seq test loop write", "test", false, "both",
            "seq", none, true, "seq loop write");
        row("loop on", "seq test", "loop", true, "both", "seq test loop", none, true);
        row("loop off", "shuffle test loop", "loop", false, "both", "shuffle test", none, true);
        // Under random the loop request is refused: the options stay as they were, the
        // LoopNotWithRandom message is given, and the row still expects a restart.
        row("loop refused under random", "random test", "loop", true, "both", "random test", refused, true);
        row("write on", "seq test", "write", true, "both", "seq test write", none, false);
        // These two rows are the only ones bound to a single source. They show that write off
        // drops confirm and main only when it comes from the toolbar.
        row("write off on the toolbar clears two", "seq test write confirm main", "write", false, "toolbar",
            "seq test", none, false);
        row("write off in the window keeps them", "seq test write confirm main", "write", false, "window",
            "seq test confirm main", none, false);
        row("confirm", "seq test write", "confirm", true, "both", "seq test write confirm", none, false);
        row("main only", "seq test write", "main", true, "both", "seq test write main", none, false);
        row("main only off", "seq test write main", "main", false, "both", "seq test write", none, false);
    }
    void optionRules() {
        QFETCH(QString, before);
        QFETCH(QString, option);
        QFETCH(bool, on);
        QFETCH(QString, source);
        QFETCH(QString, after);
        QFETCH(int, message);
        QFETCH(bool, restart);
        QFETCH(QString, atRestart);
        using OptionRules::Option;
        // Maps the option column to an Option. A name missing from the hash would yield a
        // default-constructed Option through value().
        const QHash<QString, Option> options{
            {"seq", Option::Sequentiell}, {"shuffle", Option::Shuffle},
            {"random", Option::Random},   {"lang", Option::Language},
            {"test", Option::Test},       {"loop", Option::Schleife},
            {"write", Option::Schreiben}, {"confirm", Option::FehlerBestaetigen},
            {"main", Option::MainOnly}};
        // "both" puts both sources in the list, "toolbar" only Toolbar and "window" only
        // OptionsWindow, so the same expectations are checked once per listed source.
        QList<OptionRules::Source> sources;
        if (source != "window")
            sources << OptionRules::Source::Toolbar;
        if (source != "toolbar")
            sources << OptionRules::Source::OptionsWindow;
        for (OptionRules::Source src : sources) {
            const OptionRules::Change c =
                OptionRules::change(optionsFrom(before), options.value(option), on, src);
            QCOMPARE(namesOf(c.options), after);
            QCOMPARE(int(c.message), message);
            QCOMPARE(c.restart, restart);
            // An empty atRestart means the restart options must equal the final options.
            QCOMPARE(namesOf(c.atRestart), atRestart.isEmpty() ? after : atRestart);
        }
    }

    // Which options can be switched: loop with test unless random, write with test, confirm and
    // main part only with test and write.
    void optionAvailability_data() {
        QTest::addColumn<QString>("options");
        QTest::addColumn<QString>("usable");
        QTest::newRow("defaults") << "seq"
                                  << "";
        QTest::newRow("test") << "seq test"
                              << "loop write";
        QTest::newRow("test, shuffled") << "shuffle test"
                                        << "loop write";
        QTest::newRow("test under random") << "random test"
                                           << "write";
        QTest::newRow("test and write") << "seq test write"
                                        << "loop write confirm main";
        QTest::newRow("random, test and write") << "random test write"
                                                << "write confirm main";
        // Write and confirm are set here, but without test nothing is usable.
        QTest::newRow("write without test") << "seq write confirm"
                                            << "";
    }
    void optionAvailability() {
        QFETCH(QString, options);
        QFETCH(QString, usable);
        const OptionRules::Availability a = OptionRules::available(optionsFrom(options));
        QStringList got;
        // The array order fixes the order of names in got, so each usable string lists them in
        // this order, separated by blanks. An empty string means none is usable.
        const std::pair<bool, const char*> all[] = {{a.schleife, "loop"},
                                                    {a.schreiben, "write"},
                                                    {a.fehlerBestaetigen, "confirm"},
                                                    {a.mainOnly, "main"}};
        for (const auto& [value, name] : all)
            if (value)
                got << QString::fromLatin1(name);
        QCOMPARE(got.join(u' '), usable);
    }
};
LXB_REGISTER_TEST(TestTrainingOptions);
#include "tst_trainingoptions.moc"
