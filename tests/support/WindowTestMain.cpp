#include "TestMain.h"

#include "platform/widgets/QtHost.h"

#include <QApplication>

// The main of the window tests: a QApplication and the production host, which a test replaces with
// its ScriptedHost while it runs.
int main(int argc, char** argv) {
    return lxbtest::run(argc, argv, [](int& c, char** v) -> std::unique_ptr<QCoreApplication> {
        auto app = std::make_unique<QApplication>(c, v);
        installQtHost();
        return app;
    });
}
