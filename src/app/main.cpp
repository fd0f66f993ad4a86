#include "shell/Forms.h"
#include "shell/frmSplash.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("LXB"));
    if (!StartProgram())
        return 1;
    const int rc = QApplication::exec();
    Forms::reset();
    return rc;
}
