#pragma once

#include <QString>
#include <memory>

class Database;

// The one way the program opens a vocabulary file it is asked to use (start-up, Open, Sample, the
// file a conversion wrote): the engine's probe and then check(), before anything can write to the
// file, so that a damaged file never reaches the orphan clean-up.
namespace VocabularyFile {

// Opens the file (see Database::open) and checks it; a file that fails is closed again untouched.
std::unique_ptr<Database> open(const QString& path);

// Throws 3343 ("... is not a Lexiqo database or is damaged.") when SQLite's integrity_check finds
// damage, or when the file lacks what the program reads at its format version:
//  - version 3 and later: the nine tables (not views) with the fields the program reads, the
//    fields it reads by position at their positions, keys that are the tables' counters, every key
//    within 1..kMaxCounter and every stored counter within 0..kMaxCounter;
//  - versions 0 to 2: the entry table with the fields the conversion reads.
// A file without a readable, non-negative version is left to the later steps and their messages.
void check(Database& db);

} // namespace VocabularyFile
