#pragma once

#include "ScriptedCoreHost.h"

// The test host of the window tests: as ScriptedCoreHost, and it also drives the modal dialogs and
// answers the printer dialog from queued scripts. A dialog with no queued script is a test failure.
class ScriptedHost : public ScriptedCoreHost {
public:
    // --- scripts
    std::deque<std::function<int(QDialog&)>> dialogScripts; // each drives one modal dialog
    std::deque<bool> printerAnswers;
    // When true, runDialog shows the dialog (modeless) and waits until it is the active window before
    // its script runs, so that its show and Activate logic runs as in production; a dialog the script
    // left open is hidden afterwards. When false, the script gets the dialog without it being shown.
    bool showDialogs = false;

    // --- records
    QStringList dialogsShown; // object names (or class names) of the dialogs run

    QString problems() const override;

    int runDialog(QDialog& dialog) override;
    bool printerDialog(QPrinter& printer, QWidget* parent) override;
};
