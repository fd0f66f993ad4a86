/*
 * Keeps the list of test classes that LXB_REGISTER_TEST fills during static initialisation, and
 * runs them from lxbtest::run. run sets the offscreen platform unless one is already given and
 * supplies a runtime folder if none exists. It then makes the application, points QSettings and
 * the XDG folders at a temporary folder, and executes each class, or only the one named by
 * LXB_TEST_CLASS. It returns 1 if any class failed and 0 otherwise.
 */
#include "TestMain.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <vector>

namespace {
struct Entry {
    const char* name = nullptr;
    lxbtest::Factory factory;
};
// A function-local static is built on its first use, so registrations coming from other files'
// static initialisers find it ready whatever their order.
std::vector<Entry>& registry() {
    static std::vector<Entry> r;
    return r;
}
QString g_settingsFolder;
} // namespace

bool lxbtest::registerTest(const char* name, Factory factory) {
    registry().push_back({name, std::move(factory)});
    return true;
}

QString lxbtest::settingsFolder() {
    return g_settingsFolder;
}

int lxbtest::run(int& argc, char** argv, const AppFactory& makeApp) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    // A private runtime folder where the environment has none (CI, containers).
    QTemporaryDir runtimeDir;
    if (qgetenv("XDG_RUNTIME_DIR").isEmpty())
        qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit());
    // The application is made only after the environment variables are set, so that it reads them.
    const std::unique_ptr<QCoreApplication> app = makeApp(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("LXB"));

    // Settings go to a folder of the run, never to the user's configuration.
    QTemporaryDir settingsDir;
    // The temporary folder is removed when run returns, and g_settingsFolder names it only until
    // then.
    g_settingsFolder = settingsDir.path();
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, g_settingsFolder);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, g_settingsFolder);
    qputenv("XDG_CONFIG_HOME", g_settingsFolder.toLocal8Bit());
    qputenv("XDG_DATA_HOME", (g_settingsFolder + QStringLiteral("/data")).toLocal8Bit());

    const QByteArray only = qgetenv("LXB_TEST_CLASS");
    int failed = 0;
    for (auto& e : registry()) {
        if (!only.isEmpty() && only != e.name)
            continue;
        auto obj = e.factory();
        // A failing class is counted, and the classes after it still run.
        if (QTest::qExec(obj.get(), argc, argv) != 0)
            ++failed;
    }
    if (failed)
        std::fprintf(stderr, "%d test class(es) failed\n", failed);
    return failed ? 1 : 0;
}
