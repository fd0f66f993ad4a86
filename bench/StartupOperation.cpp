#include "BenchContext.h"
#include "Operations.h"
#include "core/Global.h"
#include "database/KnownFiles.h"
#include "platform/Settings.h"
#include "platform/db/Database.h"
#include "shell/Form1.h"
#include "shell/Forms.h"
#include "shell/frmSplash.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTimer>
#include <memory>
#include <vector>

namespace {

// Every window unloaded, as before the program starts.
void unloadAll() {
    if (Form1* f = Forms::loaded<Form1>()) {
        f->clsdb.CloseAllDBObjects();
        f->clsdb.dbKopieren.reset();
        f->DBName.clear();
    }
    Forms::reset();
}

// The program's start as main() runs it: the start-up window, its wait of 2 s (in which it checks
// the file), its tick, the main window's start-up sequence and the shown main window. Returns the
// ms from the tick to the shown main window.
double startProgram() {
    if (!StartProgram())
        throw BenchFailure(QStringLiteral("the start-up window did not load"));
    QElapsedTimer sinceTick;
    Forms::splash()->ShowMainWindow = [&sinceTick] {
        sinceTick.start();
        ShowMainWindowAtStartUp();
    };
    // Waits as the program's event loop waits, without spending CPU time; the watchdog wakes it.
    QTimer watchdog;
    watchdog.start(1000);
    QElapsedTimer waited;
    waited.start();
    while (!(Forms::loaded<Form1>() && Forms::loaded<Form1>()->isVisible() && !Forms::loaded<frmSplash>())) {
        if (waited.elapsed() > 120000)
            throw BenchFailure(QStringLiteral("the main window was not shown within two minutes"));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return double(sinceTick.nsecsElapsed()) / 1e6;
}

// Quit, as the user ends the program: the clean-up, the file closed, the windows hidden.
void quitProgram() {
    if (Form1* f = Forms::loaded<Form1>())
        f->Command4_Click();
    Forms::reset();
}

} // namespace

// startup: the program's start with the vocabulary as the file last used, as Quit left it (the
// program's record of the file matches): from the start-up window to the shown main window, with
// the start-up window's 2-second wait and the main window's start-up sequence in between (open and
// check the file, languages, recordsets, clean-up, the list, trainer and selection windows loaded
// hidden, value lists). Only the loading of the program itself is left out. The note after_tick_ms
// is the median time from the tick to the shown main window: what the wait does not hide.
BenchOperation startupOperation(BenchContext& ctx) {
    struct State {
        QString path;
        std::vector<double> afterTick;
    };
    auto s = std::make_shared<State>();
    BenchOperation op;
    op.name = QStringLiteral("startup");
    op.setUp = [&ctx, s] {
        Form1::EndProgram() = [] {};
        unloadAll();
        if (s->path.isEmpty()) {
            s->path = QFileInfo(ctx.workPath(QStringLiteral("startup.lxb"))).absoluteFilePath();
            BenchContext::copyFile(ctx.cleanFile(), s->path);
        }
        SaveSetting(AppName, QStringLiteral("Parameters"), QStringLiteral("RecentDB"), s->path);
        if (!KnownFiles::lookUp(s->path)) {
            // The first start with the file, ended by Quit, records it.
            startProgram();
            quitProgram();
        }
        if (!KnownFiles::lookUp(s->path))
            throw BenchFailure(QStringLiteral("Quit did not record the file"));
    };
    op.run = [s] { s->afterTick.push_back(startProgram()); };
    op.notes = [s] {
        if (s->afterTick.empty())
            return QString();
        return QStringLiteral("after_tick_ms %1").arg(BenchRunner::median(s->afterTick), 0, 'f', 1);
    };
    op.tearDown = [s] {
        const Form1* f = Forms::loaded<Form1>();
        if (!f || f->DBName != s->path || !f->clsdb.dbKopieren)
            throw BenchFailure(QStringLiteral("the start did not open %1").arg(s->path));
        quitProgram();
    };
    return op;
}
