// lexiqo-samplegen SOURCE OUTDIR
// Builds the sample databases from their text source into OUTDIR (the program folder). Each file
// is written under a temporary name and replaces the old one only when it is complete, so a failed
// run never leaves a half-written sample behind. Exit code 0 on success, 1 on any failure.

#include "SampleSource.h"
#include "SampleWriter.h"

#include "platform/db/Database.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

void say(const QString& text) {
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        say(QStringLiteral("usage: lexiqo-samplegen SOURCE OUTDIR"));
        return 1;
    }
    const QString sourcePath = args[1];
    const QDir outDir(args[2]);

    const samplegen::ParseResult parsed = samplegen::parseFile(sourcePath);
    for (const samplegen::ParseError& e : parsed.errors)
        say(QStringLiteral("%1:%2: error: %3").arg(sourcePath).arg(e.line).arg(e.message));
    if (!parsed.ok()) {
        say(QStringLiteral("lexiqo-samplegen: %1 error(s) in the sample source; no sample database written")
                .arg(parsed.errors.size()));
        return 1;
    }
    if (!outDir.exists() && !QDir().mkpath(outDir.absolutePath())) {
        say(QStringLiteral("lexiqo-samplegen: cannot create the folder %1").arg(outDir.absolutePath()));
        return 1;
    }

    for (const samplegen::SampleTarget& target : samplegen::sampleTargets()) {
        const QString finalPath = outDir.absoluteFilePath(target.fileName);
        const QString partPath = finalPath + QStringLiteral(".part");
        Database::removeFileWithCompanions(partPath); // left over by an interrupted run
        QString error;
        if (!samplegen::writeSampleDatabase(parsed.source, target, partPath, &error)) {
            say(QStringLiteral("lexiqo-samplegen: cannot write %1: %2").arg(finalPath, error));
            return 1;
        }
        if (!Database::removeFileWithCompanions(finalPath) || !QFile::rename(partPath, finalPath)) {
            Database::removeFileWithCompanions(partPath);
            say(QStringLiteral("lexiqo-samplegen: cannot replace %1").arg(finalPath));
            return 1;
        }
        say(QStringLiteral("lexiqo-samplegen: wrote %1 (%2 entries)")
                .arg(finalPath)
                .arg(parsed.source.entries.size()));
    }
    return 0;
}
