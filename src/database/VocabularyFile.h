#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class Database;

// The one way the program opens a vocabulary file it is asked to use (start-up, Open, Sample, the
// file a conversion wrote): the engine's probe and then check(), before anything can write to the
// file, so that a damaged file never reaches the orphan clean-up.
namespace VocabularyFile {

// Opens the file (see Database::open) and checks it; a file that fails is closed again untouched.
// A file that lies as the program last closed it cleanly (KnownFiles) gets the page check instead
// of the comparison of every index with its table. While the file is open for writing it has no
// record, so a file the program did not close cleanly is checked in full next time; a clean close
// records it again, unless another connection wrote it meanwhile or damage was found.
std::unique_ptr<Database> open(const QString& path);

// Checks the file as open() would, on a read-only connection that is closed again, while the
// program has time to spare: the start-up window checks the file the main window is about to open
// while it waits for its tick. The next open() of the file needs no check of its own while the file
// still lies as it was checked. Shows nothing: a file that fails is left to open() and its message.
void checkAhead(const QString& path);

// Throws 3343 ("... is not a Lexiqo database or is damaged.") when SQLite's integrity_check finds
// damage, or when the file lacks what the program reads at its format version:
//  - version 3 and later: the nine tables (not views) with the fields the program reads, the
//    fields it reads by position at their positions, keys that are the tables' counters, every key
//    within 1..kMaxCounter and every stored counter within 0..kMaxCounter;
//  - versions 0 to 2: the entry table with the fields the conversion reads.
// A file without a readable, non-negative version is left to the later steps and their messages.
// With deep false, quick_check takes the place of integrity_check: every page is read and checked,
// but the indexes are not compared with their tables.
void check(Database& db, bool deep = true);

// Makes sure that the indexes of the tables agree with the tables, with integrity_check on each
// table not yet checked on this connection (a file opened with the full check has them all).
// Throws 3343 naming the file when they do not; the file is then not recorded at its close.
void verifyTables(Database& db, const QStringList& tables);

// True when verifyTables() would not need to check any of the tables.
bool tablesVerified(Database& db, const QStringList& tables);

// True when the file holds no orphans as far as this connection knows: the clean-up found none, or
// the file was recorded so at its last clean close, and nothing was written on the connection since.
bool knownOrphanFree(Database& db);
// Notes that the clean-up has just left the file without orphans.
void markOrphanFree(Database& db);

// True when verifyTables found damage on this connection.
bool foundDamaged(Database& db);

} // namespace VocabularyFile
