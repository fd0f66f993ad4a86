#pragma once

#include <QObject>
#include <functional>
#include <memory>

// Each test executable holds several QObject test classes; each registers itself with
// LXB_REGISTER_TEST and the shared main runs them all (or those named by LXB_TEST_CLASS).
namespace lxbtest {
using Factory = std::function<std::unique_ptr<QObject>()>;
bool registerTest(const char* name, Factory factory);
// The folder QSettings writes to during the tests (a temporary folder, never the user's).
QString settingsFolder();
} // namespace lxbtest

#define LXB_REGISTER_TEST(Cls)                                                                          \
    static const bool lxbRegistered_##Cls = lxbtest::registerTest(#Cls, [] { return std::make_unique<Cls>(); })
