// lexiqo-bench --entries N [--keep FILE] [--only NAME]
// Generates a vocabulary of N entries through the program's own database code and times the main
// operations on it, one line each (median of three runs). --only runs one operation or one group
// (search: the selection's search of every entry and of a typed pattern). Exit status 0 when every
// operation ran, 1 when one failed, 2 on a usage error.

#include "BenchContext.h"
#include "BenchHost.h"
#include "BenchRunner.h"
#include "Operations.h"
#include "core/Global.h"
#include "platform/LxbError.h"
#include "platform/widgets/QtHost.h"
#include "shell/Forms.h"

#include <QApplication>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>

namespace {

int usage(const QString& problem) {
    if (!problem.isEmpty())
        std::fprintf(stderr, "lexiqo-bench: %s\n", qPrintable(problem));
    std::fprintf(stderr, "usage: lexiqo-bench --entries N [--keep FILE] [--only NAME]\n");
    return 2;
}

} // namespace

int main(int argc, char* argv[]) {
    // No window is ever shown; the platform plugin is only there for operations that need widgets.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    installQtHost();
    // The windows read and write settings: into a scratch folder, never the user's.
    QTemporaryDir settingsDir;
    if (!settingsDir.isValid())
        return usage(QStringLiteral("cannot create a folder for the settings"));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());

    int entries = 0;
    QString keep, only;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (i + 1 >= args.size())
            return usage(QStringLiteral("%1 needs a value").arg(a));
        const QString value = args[++i];
        if (a == QLatin1String("--entries")) {
            bool ok = false;
            entries = value.toInt(&ok);
            if (!ok || entries < 1)
                return usage(QStringLiteral("--entries needs a positive number"));
        } else if (a == QLatin1String("--keep")) {
            keep = QFileInfo(value).absoluteFilePath();
        } else if (a == QLatin1String("--only")) {
            only = value;
        } else {
            return usage(QStringLiteral("unknown argument %1").arg(a));
        }
    }
    if (entries < 1)
        return usage(QStringLiteral("--entries is required"));
    if (!keep.isEmpty() && QFileInfo::exists(keep))
        return usage(QStringLiteral("%1 exists already; it is left alone").arg(keep));

    BenchHost host;
    InitGlobals();
    // The windows the operations loaded go before the host and the application do.
    struct UnloadWindows {
        ~UnloadWindows() { Forms::reset(); }
    } unloadWindows;
    try {
        BenchContext ctx(entries);
        BenchRunner runner(entries);
        for (BenchOperation& op : allOperations(ctx))
            runner.add(std::move(op));
        if (!only.isEmpty() && !runner.has(only))
            return usage(QStringLiteral("no operation %1 (there are: %2)")
                             .arg(only, runner.names().join(QStringLiteral(", "))));
        runner.setCheck([&host] { host.throwIfProblems(); });

        bool ok = runner.runAll(only);
        if (!keep.isEmpty()) {
            BenchContext::copyFile(ctx.orphanFile(), keep);
            host.throwIfProblems();
            std::printf("vocabulary with orphans kept in %s\n", qPrintable(keep));
        }
        return ok ? 0 : 1;
    } catch (const LxbError& e) {
        std::fprintf(stderr, "lexiqo-bench: %d %s\n", e.number, qPrintable(e.description));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "lexiqo-bench: %s\n", e.what());
    }
    for (const QString& p : host.takeProblems())
        std::fprintf(stderr, "lexiqo-bench: %s\n", qPrintable(p));
    return 1;
}
