#pragma once

#include "core/Global.h"
#include "shell/Forms.h"

#include <QGuiApplication>

// The start and the reset of the window tests, shared by the shell's and (through ListTestSupport.h)
// the list's tests.
namespace shelltest {

// The start of a test class: closing the last window does not end the test, the globals are set.
inline void initWindowTests() {
    QGuiApplication::setQuitOnLastWindowClosed(false);
    InitGlobals();
}

// After each case: every window unloaded and the English interface again.
inline void resetWindows() {
    Forms::reset();
    if (!IsEnglishUI())
        SetUILanguage(QStringLiteral("En"));
}

} // namespace shelltest
