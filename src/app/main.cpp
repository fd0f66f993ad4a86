#include "platform/widgets/QtHost.h"
#include "shell/Form1.h"
#include "shell/Forms.h"
#include "shell/frmSplash.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("LXB"));
    installQtHost();
    if (!StartProgram())
        return 1;
    // The start-up window's tick runs the main window's start-up sequence, then shows it.
    Forms::splash()->ShowMainWindow = ShowMainWindowAtStartUp;
    const int rc = QApplication::exec();
    Forms::reset();
    return rc;
}
