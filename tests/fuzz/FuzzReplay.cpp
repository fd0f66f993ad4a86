// The fuzz targets as plain programs: each argument is a file or a folder, and every file in a
// folder (hidden files aside) is run once as an input, in name order. A finding aborts the
// program; the test then fails with the input's name in its output.
#include "FuzzDriver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

int main(int argc, char** argv) {
    LLVMFuzzerInitialize(&argc, &argv);
    QStringList inputs;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        const QFileInfo info(arg);
        if (info.isDir()) {
            for (const QFileInfo& f : QDir(arg).entryInfoList(QDir::Files, QDir::Name))
                inputs << f.absoluteFilePath();
        } else if (info.isFile()) {
            inputs << info.absoluteFilePath();
        } else {
            std::fprintf(stderr, "no such file or folder: %s\n", argv[i]);
            return 2;
        }
    }
    for (const QString& path : inputs) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
            return 2;
        }
        const QByteArray bytes = f.readAll();
        fuzz::setCurrentInput(path);
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
    }
    std::printf("%lld input(s) replayed\n", static_cast<long long>(inputs.size()));
    return 0;
}
