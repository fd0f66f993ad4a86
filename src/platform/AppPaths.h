#pragma once

#include <QString>

// Where the program finds its data files and where it may write its own.
namespace AppPaths {

// The folder with the program's data files (help, marker picture, sample databases): next to the
// binary in the build tree, <prefix>/share/lexiqo when installed as <prefix>/bin/lexiqo.
QString programFolder();
// The same decision for a given folder of the binary.
QString programFolderFor(const QString& binaryFolder);
// The user's data folder of the program, created on demand; empty when it cannot be created.
QString userDataFolder();
// True when a file can be created in the folder (tried, not guessed from permission bits).
bool isWritableFolder(const QString& path);

} // namespace AppPaths
