#include "BenchRunner.h"

#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <exception>

#include "platform/LxbError.h"

void BenchRunner::check() {
    if (m_check)
        m_check();
}

double BenchRunner::medianMs(const std::function<void()>& setUp, const std::function<void()>& fn,
                             const std::function<void()>& tearDown, double* peakMb, int runs) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        if (setUp)
            setUp();
        check();
        resetPeakRss();
        QElapsedTimer t;
        t.start();
        fn();
        times.push_back(double(t.nsecsElapsed()) / 1e6);
        if (peakMb)
            *peakMb = std::max(*peakMb, peakRssMb());
        check();
        if (tearDown)
            tearDown();
        check();
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

double BenchRunner::peakRssMb() {
    // VmHWM is the process's peak resident set size.
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) {
            QByteArray kb = line.mid(6).trimmed();
            kb.chop(3); // " kB"
            return kb.trimmed().toDouble() / 1024.0;
        }
    }
    return -1;
}

bool BenchRunner::resetPeakRss() {
    // Writing 5 to clear_refs resets VmHWM to the current RSS (Linux 4.0 and later).
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
}

bool BenchRunner::has(const QString& name) const {
    return std::any_of(m_ops.begin(), m_ops.end(), [&](const BenchOperation& op) { return op.name == name; });
}

QStringList BenchRunner::names() const {
    QStringList out;
    for (const auto& op : m_ops)
        out << op.name;
    return out;
}

bool BenchRunner::runAll(const QString& only) {
    bool ok = true;
    std::printf("%-16s %8s %10s %12s %12s\n", "name", "entries", "ms", "baseline_ms", "peak_rss_mb");
    std::fflush(stdout);
    for (const auto& op : m_ops) {
        if (!only.isEmpty() && op.name != only)
            continue;
        bool failed = false;
        try {
            double peak = -1;
            const double ms = medianMs(op.setUp, op.run, op.tearDown, &peak);
            QString base = QStringLiteral("-");
            if (op.baseline)
                base = QString::number(medianMs(op.baselineSetUp ? op.baselineSetUp : op.setUp, op.baseline,
                                                op.baselineTearDown ? op.baselineTearDown : op.tearDown,
                                                nullptr),
                                       'f', 1);
            std::printf("%-16s %8d %10.1f %12s %12.1f\n", qPrintable(op.name), m_entries, ms,
                        qPrintable(base), peak);
        } catch (const LxbError& e) {
            std::fprintf(stderr, "%s failed: %d %s\n", qPrintable(op.name), e.number,
                         qPrintable(e.description));
            failed = true;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s failed: %s\n", qPrintable(op.name), e.what());
            failed = true;
        }
        if (failed) {
            ok = false;
            // What was recorded before the failure belongs to this operation, not to the next.
            try {
                check();
            } catch (const std::exception& e) {
                std::fprintf(stderr, "%s: %s\n", qPrintable(op.name), e.what());
            }
        }
        std::fflush(stdout);
        std::fflush(stderr);
    }
    return ok;
}
