#pragma once

#include <QString>
#include <functional>

// Where the program finds its own files. The program uses AppPaths; tests point these elsewhere.
struct ProgramLocations {
    std::function<QString()> programFolder;
    std::function<QString()> userDataFolder;
    std::function<bool(const QString&)> isWritable;
};
// The locations in force (the AppPaths ones until replaced).
ProgramLocations& programLocations();
// Puts the AppPaths locations back.
void resetProgramLocations();

namespace SampleDatabase {

// The sample for the interface language: German-English under the English interface,
// German-Spanish under the German one.
QString fileName(bool englishInterface);

// The path of the sample to open. It is the program folder's file, unless that folder is not
// writable: then it is a copy in the user's data folder, made from the program folder's file when
// no copy exists there yet (a copy the user has worked with is kept). Throws LxbError when the
// sample is missing or no copy can be made.
QString pathToOpen(bool englishInterface);

} // namespace SampleDatabase
