#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// Comparing every index of a file with its table takes two thirds of opening a large vocabulary.
// It only finds what changed since the file was last known sound, so the program remembers, per
// file and in the settings store (never in the file), the state in which it last closed the file
// cleanly: a file that still lies exactly so needs the cheaper page check only.
//
// What "exactly so" means is the fingerprint below. The status change time is its strongest part:
// the system sets it on every write, truncation, rename and permission change, and no program can
// set it back (unlike the modification time, which any program can restore), so another program
// that rewrites the file with the same size and modification time still changes it. The inode and
// device tell a file copied or moved over the old one, whatever its times; SQLite's change counter
// in the header changes with every commit of any SQLite writer, also where the file system keeps
// coarse times. A journal or WAL file beside the file means an unfinished transaction of someone
// (a crash, or a writer right now): such a file is never taken as known.
//
// Only two things pass unseen: damage that the disk itself does to a file at rest, and a writer
// that changes the system clock back. Against the first, the orphan clean-up checks the indexes it
// reads before it deletes anything (VocabularyFile::verifyTables), and the page check at every open
// still finds damaged pages.
struct FileFingerprint {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0; // status change time
    quint32 changeCounter = 0;

    bool operator==(const FileFingerprint&) const = default;

    // The file as it lies now; nullopt when it cannot be read or when a journal or WAL file lies
    // beside it.
    static std::optional<FileFingerprint> of(const QString& path);
};

namespace KnownFiles {

// The application name of the settings store, as the program's globals name it.
inline const QString kSettingsApp = QStringLiteral("LXB");
// The settings section of the records, one key per file path.
inline const QString kSection = QStringLiteral("CheckedFiles");

struct Record {
    FileFingerprint fingerprint;
    // The orphan clean-up had nothing left to delete when the file was closed.
    bool orphanFree = false;

    QString toText() const;
    // nullopt for a text that is not a record of this form.
    static std::optional<Record> fromText(const QString& text);
};

// The record of the file at path when the file still lies as recorded; nullopt for a file never
// recorded, changed or replaced since, or with a journal or WAL file beside it.
std::optional<Record> lookUp(const QString& path);
// Records the file as it lies now. When it cannot be read or has a journal beside it, any old
// record goes instead.
void remember(const QString& path, bool orphanFree);
// Removes the record: the file is taken as new at its next open. Writes the store only when there
// was a record.
void forget(const QString& path);

} // namespace KnownFiles
