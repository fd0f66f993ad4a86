#include "BenchRunner.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <exception>
#include <malloc.h>
#include <time.h>

#include "platform/LxbError.h"

void BenchRunner::check() {
    if (m_check)
        m_check();
}

namespace {
// CPU time of this thread in ms: on a busy machine it varies far less than the elapsed time. The
// thread's CPU clock counts to the nanosecond, where the usage counters step by a scheduler tick.
double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}
} // namespace

double BenchRunner::median(std::vector<double> v) {
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double BenchRunner::medianMs(const std::function<void()>& setUp, const std::function<void()>& fn,
                             const std::function<void()>& tearDown, double* peakMb, double* cpuMs, int runs) {
    std::vector<double> times, cpu;
    for (int i = 0; i < runs; ++i) {
        if (setUp)
            setUp();
        check();
        // What earlier runs and operations freed is given back first: the peak counts what is in
        // use when the run starts and what the run adds, not the allocator's leftovers.
        trimHeap();
        resetPeakRss();
        QElapsedTimer t;
        const double cpu0 = threadCpuMs();
        t.start();
        fn();
        times.push_back(double(t.nsecsElapsed()) / 1e6);
        cpu.push_back(threadCpuMs() - cpu0);
        if (peakMb)
            *peakMb = std::max(*peakMb, peakRssMb());
        check();
        if (tearDown)
            tearDown();
        deleteUnloadedWindows();
        check();
    }
    if (cpuMs)
        *cpuMs = median(cpu);
    return median(times);
}

void BenchRunner::deleteUnloadedWindows() {
    // No event loop runs here, so nothing else would delete them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

namespace {
// A "Name:   1234 kB" line of /proc/self/status in MB; -1 where there is none.
double statusMb(const QByteArray& name) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (line.startsWith(name)) {
            QByteArray kb = line.mid(name.size()).trimmed();
            kb.chop(3); // " kB"
            return kb.trimmed().toDouble() / 1024.0;
        }
    }
    return -1;
}
} // namespace

double BenchRunner::peakRssMb() {
    // VmHWM is the process's peak resident set size.
    return statusMb("VmHWM:");
}

double BenchRunner::currentRssMb() {
    return statusMb("VmRSS:");
}

double BenchRunner::heapInUseMb() {
    const struct mallinfo2 mi = mallinfo2();
    return double(mi.uordblks + mi.hblkhd) / (1024.0 * 1024.0);
}

void BenchRunner::trimHeap() {
    malloc_trim(0);
}

bool BenchRunner::resetPeakRss() {
    // Writing 5 to clear_refs resets VmHWM to the current RSS (Linux 4.0 and later).
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
}

bool BenchRunner::has(const QString& name) const {
    return std::any_of(m_ops.begin(), m_ops.end(),
                       [&](const BenchOperation& op) { return op.name == name || op.group == name; });
}

QStringList BenchRunner::names() const {
    QStringList out;
    for (const auto& op : m_ops) {
        out << op.name;
        if (!op.group.isEmpty() && !out.contains(op.group))
            out << op.group;
    }
    return out;
}

bool BenchRunner::runAll(const QString& only) {
    bool ok = true;
    std::printf("%-16s %8s %10s %10s %12s %12s  %s\n", "name", "entries", "ms", "cpu_ms", "baseline_ms",
                "peak_rss_mb", "notes");
    std::fflush(stdout);
    for (const auto& op : m_ops) {
        if (!only.isEmpty() && op.name != only && op.group != only)
            continue;
        bool failed = false;
        try {
            double peak = -1, cpu = -1;
            const double ms = medianMs(op.setUp, op.run, op.tearDown, &peak, &cpu);
            QString base = QStringLiteral("-");
            if (op.baseline)
                base = QString::number(medianMs(op.baselineSetUp ? op.baselineSetUp : op.setUp, op.baseline,
                                                op.baselineTearDown ? op.baselineTearDown : op.tearDown,
                                                nullptr, nullptr),
                                       'f', 1);
            const QString notes = op.notes ? op.notes() : QString();
            std::printf("%-16s %8d %10.1f %10.1f %12s %12.1f  %s\n", qPrintable(op.name), m_entries, ms, cpu,
                        qPrintable(base), peak, qPrintable(notes));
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
