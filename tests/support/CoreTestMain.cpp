#include "TestMain.h"

#include <QCoreApplication>

// The main of the test binaries without windows: no production host is installed, so a test that
// reaches the host without installing a ScriptedCoreHost stops the run.
int main(int argc, char** argv) {
    return lxbtest::run(argc, argv,
                        [](int& c, char** v) { return std::make_unique<QCoreApplication>(c, v); });
}
