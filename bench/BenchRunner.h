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
    std::function<void()> setUp;
    std::function<void()> run;
    std::function<void()> tearDown;
    // The floor for the same result read with the SQLite C API alone; empty where none makes sense.
    std::function<void()> baseline;
    std::function<void()> baselineSetUp;
    std::function<void()> baselineTearDown;
};

// Runs named operations and prints one line each:  name  entries  ms  baseline_ms  peak_rss_mb
// ms is the median of three runs; peak_rss_mb is the process's peak resident set size during the
// timed runs (its high-water mark is reset before each run; without a reset it is the peak so far).
class BenchRunner {
public:
    explicit BenchRunner(int entries) : m_entries(entries) {}
    void add(BenchOperation op) { m_ops.push_back(std::move(op)); }
    // Called after every step of every run; throws when something went wrong unnoticed (e.g. a
    // message the database layer reported instead of throwing).
    void setCheck(std::function<void()> check) { m_check = std::move(check); }
    bool has(const QString& name) const;
    QStringList names() const;
    // Runs every operation (or only the one named); false when one failed.
    bool runAll(const QString& only);

    static double peakRssMb();
    // Makes the peak resident set size start again from the current size; false where unsupported.
    static bool resetPeakRss();

private:
    // peakMb, when given, receives the highest peak resident set size of the timed runs.
    double medianMs(const std::function<void()>& setUp, const std::function<void()>& fn,
                    const std::function<void()>& tearDown, double* peakMb, int runs = 3);
    void check();

    int m_entries;
    std::vector<BenchOperation> m_ops;
    std::function<void()> m_check;
};
