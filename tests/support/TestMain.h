#pragma once

#include <QObject>
#include <functional>
#include <memory>

class QCoreApplication;

// Each test executable holds several QObject test classes; each registers itself with
// LXB_REGISTER_TEST and the shared main runs them all (or those named by LXB_TEST_CLASS).
namespace lxbtest {
using Factory = std::function<std::unique_ptr<QObject>()>;
bool registerTest(const char* name, Factory factory);
// The folder QSettings writes to during the tests (a temporary folder, never the user's).
QString settingsFolder();

// The shared main: prepares the environment, makes the application and runs the registered test
// classes. The test binaries without windows make a QCoreApplication (CoreTestMain.cpp), the others
// a QApplication with the production host (WindowTestMain.cpp).
using AppFactory = std::function<std::unique_ptr<QCoreApplication>(int& argc, char** argv)>;
int run(int& argc, char** argv, const AppFactory& makeApp);
} // namespace lxbtest

#define LXB_REGISTER_TEST(Cls)                                                                               \
    static const bool lxbRegistered_##Cls =                                                                  \
        lxbtest::registerTest(#Cls, [] { return std::make_unique<Cls>(); })
