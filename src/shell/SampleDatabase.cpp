/*
 * Decides which sample database file to open. When the program folder cannot be written, it
 * prepares a copy in the user's data folder instead. The folder lookups and the writability test
 * go through a set of functions held in a function-local static. pathToOpen therefore uses
 * whatever resetProgramLocations or a caller assigned last.
 */
#include "SampleDatabase.h"

#include "platform/AppPaths.h"
#include "platform/LxbError.h"
#include "platform/db/Database.h"
#include "platform/db/EngineErrors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

ProgramLocations& programLocations() {
    static ProgramLocations l{&AppPaths::programFolder, &AppPaths::userDataFolder,
                              &AppPaths::isWritableFolder};
    return l;
}

void resetProgramLocations() {
    programLocations() = {&AppPaths::programFolder, &AppPaths::userDataFolder, &AppPaths::isWritableFolder};
}

namespace SampleDatabase {

QString fileName(bool englishInterface) {
    return englishInterface ? QStringLiteral("ExampleGerman.lxb") : QStringLiteral("Example.lxb");
}

QString pathToOpen(bool englishInterface) {
    const ProgramLocations& loc = programLocations();
    const QString programFolder = loc.programFolder();
    const QString original = QDir(programFolder).absoluteFilePath(fileName(englishInterface));
    // A writable program folder serves the file in place, and no copy is made.
    if (loc.isWritable(programFolder))
        return original;

    const QString userFolder = loc.userDataFolder();
    if (userFolder.isEmpty())
        throw LxbError(
            EngineError::CannotOpen,
            QCoreApplication::translate("Form1", "There is no folder for the copy of the sample database."));
    const QString copy = QDir(userFolder).absoluteFilePath(fileName(englishInterface));
    // An existing copy is returned as it is, even when the original is missing, so the user's
    // changes in it are kept.
    if (QFileInfo::exists(copy))
        return copy;
    if (!QFileInfo(original).isFile())
        throw EngineError::fileNotFound(original);
    // Copied under a temporary name, so that a failed copy never passes for the sample.
    const QString part = copy + QStringLiteral(".part");
    // Removes any leftover partial file first, because QFile::copy fails when its target already
    // exists.
    Database::removeFileWithCompanions(part);
    // Owner read and write are added so that the copy stays editable when the installed file is
    // read-only. If any of the three steps fails, the partial file is removed.
    if (!QFile::copy(original, part) ||
        !QFile::setPermissions(part, QFile::permissions(part) | QFile::ReadOwner | QFile::WriteOwner) ||
        !QFile::rename(part, copy)) {
        QFile::remove(part);
        throw LxbError(
            EngineError::CannotOpen,
            QCoreApplication::translate("Form1", "The sample database could not be copied to '%1'.")
                .arg(copy));
    }
    return copy;
}

} // namespace SampleDatabase
