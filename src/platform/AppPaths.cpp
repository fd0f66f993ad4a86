/*
 * Works out the program's data folder from where the binary lives, finds or creates the user's
 * data folder from the platform's standard paths, and tests whether a folder is writable by
 * actually creating a file in it.
 */
#include "AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace AppPaths {

QString programFolder() {
    return programFolderFor(QCoreApplication::applicationDirPath());
}

QString programFolderFor(const QString& binaryFolder) {
    const QDir bin(binaryFolder);
    if (bin.dirName() == QLatin1String("bin")) {
        // Example: a binary in /usr/bin gives /usr/share/lexiqo when that folder exists;
        // otherwise, or when the folder is not named bin, the cleaned binary folder itself.
        const QString shared = QDir::cleanPath(bin.absoluteFilePath(QStringLiteral("../share/lexiqo")));
        if (QFileInfo(shared).isDir())
            return shared;
    }
    return QDir::cleanPath(bin.absolutePath());
}

QString userDataFolder() {
    const QString path = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (path.isEmpty() || !QDir().mkpath(path))
        return QString();
    return path;
}

bool isWritableFolder(const QString& path) {
    if (path.isEmpty() || !QFileInfo(path).isDir())
        return false;
    // Permission bits say nothing about read-only mounts, ACLs or a process running as root.
    QTemporaryFile probe(QDir(path).filePath(QStringLiteral(".lexiqo-write-XXXXXX")));
    // The probe file is removed again when it goes out of scope.
    return probe.open();
}

} // namespace AppPaths
