/*
 * Extends the core host with dialog and printer scripts. runDialog records the dialog's name,
 * takes the next script and runs it on the dialog, and it can first show the dialog and wait until
 * it is active. printerDialog pops a queued yes/no answer. problems() adds the counts of leftover
 * dialog and printer scripts to the base report.
 */
#include "ScriptedHost.h"

#include <QDialog>
#include <QTest>

QString ScriptedHost::problems() const {
    QStringList p;
    if (const QString base = ScriptedCoreHost::problems(); !base.isEmpty())
        p << base;
    if (!dialogScripts.empty())
        p << QStringLiteral("%1 dialog script(s) not used").arg(dialogScripts.size());
    if (!printerAnswers.empty())
        p << QStringLiteral("%1 printer answer(s) not used").arg(printerAnswers.size());
    return p.join(QLatin1Char('\n'));
}

int ScriptedHost::runDialog(QDialog& dialog) {
    // The object name is used when it is set, and the class name otherwise.
    QString name = dialog.objectName().isEmpty() ? QString::fromLatin1(dialog.metaObject()->className())
                                                 : dialog.objectName();
    dialogsShown << name;
    if (dialogScripts.empty()) {
        fail(QStringLiteral("unexpected dialog: ") + name);
        return QDialog::Rejected;
    }
    // The script is taken off the queue before it runs, so a script can queue the scripts of the
    // dialogs it opens itself.
    auto script = std::move(dialogScripts.front());
    dialogScripts.pop_front();
    if (!showDialogs)
        return script(dialog);
    dialog.show();
    dialog.activateWindow();
    // A dialog that never became active is recorded as a failure, but its script still runs.
    if (!QTest::qWaitForWindowActive(&dialog))
        fail(QStringLiteral("dialog did not become active: ") + name);
    const int result = script(dialog);
    // A dialog the script left open is hidden, so the next run of the same dialog starts hidden.
    if (dialog.isVisible())
        dialog.hide();
    return result;
}

bool ScriptedHost::printerDialog(QPrinter&, QWidget*) {
    if (printerAnswers.empty()) {
        fail(QStringLiteral("unexpected printer dialog"));
        return false;
    }
    bool answer = printerAnswers.front();
    printerAnswers.pop_front();
    return answer;
}
