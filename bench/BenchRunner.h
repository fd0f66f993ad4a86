#pragma once

#include <QString>
#include <functional>
#include <stdexcept>
#include <vector>

// A check of the benchmark itself that failed (a wrong result, a message that would have been
// shown, a file that could not be prepared). Fails the operation like an LxbError does.
struct BenchFailure : std::runtime_error {
    explicit BenchFailure(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// One named operation. setUp and tearDown run around every timed run and are not timed; the
// baseline may bring its own pair (else it uses the operation's).
struct BenchOperation {
    QString name;
    // Operations that belong together share a group; --only runs a name or a whole group.
    QString group;
    std::function<void()> setUp;
    std::function<void()> run;
    std::function<void()> tearDown;
    // The floor for the same result read with the SQLite C API alone; empty where none makes sense.
    std::function<void()> baseline;
    std::function<void()> baselineSetUp;
    std::function<void()> baselineTearDown;
    // Extra figures of the last timed runs, appended to the operation's line (e.g. "model_mb 61.2").
    std::function<QString()> notes;
};

// Runs named operations and prints one line each:
//     name  entries  ms  cpu_ms  baseline_ms  peak_rss_mb  notes
// ms is the median of three runs (elapsed time), cpu_ms the median of their CPU time (this thread);
// peak_rss_mb is the process's peak resident set size during the timed runs (before each run the heap's
// free memory is given back and the high-water mark is reset; without a reset it is the peak so far).
class BenchRunner {
public:
    explicit BenchRunner(int entries) : m_entries(entries) {}
    void add(BenchOperation op) { m_ops.push_back(std::move(op)); }
    // Called after every step of every run; throws when something went wrong unnoticed (e.g. a
    // message the database layer reported instead of throwing).
    void setCheck(std::function<void()> check) { m_check = std::move(check); }
    bool has(const QString& name) const;
    QStringList names() const;
    // Runs every operation (or only those named or grouped as only); false when one failed.
    bool runAll(const QString& only);

    // The middle of the values (the upper one of the two middles of an even count); -1 when there
    // are none.
    static double median(std::vector<double> v);

    static double peakRssMb();
    // The process's resident set size now.
    static double currentRssMb();
    // Bytes the heap has handed out and not got back, in MB (what live objects occupy).
    static double heapInUseMb();
    // Gives the free memory at the top of the heap and in its free lists back to the system, so that
    // the resident size afterwards counts what is in use.
    static void trimHeap();
    // Deletes the windows that were unloaded (Forms::unload), as the program's event loop does once
    // the handler that unloaded them returns; else every run's windows would stay until the end.
    static void deleteUnloadedWindows();
    // Makes the peak resident set size start again from the current size; false where unsupported.
    static bool resetPeakRss();

private:
    // peakMb, when given, receives the highest peak resident set size of the timed runs; cpuMs the
    // median CPU time of this thread.
    double medianMs(const std::function<void()>& setUp, const std::function<void()>& fn,
                    const std::function<void()>& tearDown, double* peakMb, double* cpuMs, int runs = 3);
    void check();

    int m_entries;
    std::vector<BenchOperation> m_ops;
    std::function<void()> m_check;
};
