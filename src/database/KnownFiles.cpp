/*
 * Decides whether a vocabulary file still lies exactly as it was when last recorded, so that its
 * full check can be skipped. FileFingerprint::of reads the file's status and SQLite header through
 * one descriptor, Record pairs that fingerprint with the orphan flag and turns it into a line of
 * text, and the KnownFiles functions keep one such line per absolute path in the settings store.
 * lookUp compares the stored fingerprint with a fresh one, remember stores a fresh one, and forget
 * drops the record.
 */
#include "database/KnownFiles.h"

#include "platform/Settings.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// First field of every record; fromText rejects text that starts with any other value, so records
// of another layout are ignored.
constexpr char kFormat[] = "1";

QString absolute(const QString& path) {
    return QFileInfo(path).absoluteFilePath();
}

// Built from the absolute path, so a relative and an absolute name of the same path share one
// record.
QString keyOf(const QString& path) {
    return settingsName(absolute(path));
}

bool hasCompanion(const QString& path) {
    for (const char* suffix : {"-journal", "-wal"}) {
        const QString f = path + QLatin1String(suffix);
        // The symlink test also catches a dangling link, which exists() does not report because it
        // follows the link.
        if (QFileInfo::exists(f) || QFileInfo(f).isSymLink())
            return true;
    }
    return false;
}

qint64 nanoseconds(const timespec& t) {
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

} // namespace

std::optional<FileFingerprint> FileFingerprint::of(const QString& path) {
    const QString abs = absolute(path);
    if (hasCompanion(abs))
        return std::nullopt;
    const int fd = ::open(QFile::encodeName(abs).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    // Status and header from the same open file, so that both describe one file.
    struct stat st {};
    unsigned char header[28] = {};
    // A file shorter than the 28 header bytes, or one that is not a regular file, gets no
    // fingerprint.
    const bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
                    ::pread(fd, header, sizeof header, 0) == ssize_t(sizeof header);
    ::close(fd);
    if (!ok)
        return std::nullopt;
    FileFingerprint f;
    f.device = quint64(st.st_dev);
    f.inode = quint64(st.st_ino);
    f.size = qint64(st.st_size);
    f.modifiedNs = nanoseconds(st.st_mtim);
    f.changedNs = nanoseconds(st.st_ctim);
    // Bytes 24 to 27: the file change counter, big-endian.
    f.changeCounter = quint32(header[24]) << 24 | quint32(header[25]) << 16 | quint32(header[26]) << 8 |
                      quint32(header[27]);
    return f;
}

namespace KnownFiles {

QString Record::toText() const {
    const FileFingerprint& f = fingerprint;
    return QStringList{
        QLatin1String(kFormat),           QString::number(f.device),
        QString::number(f.inode),         QString::number(f.size),
        QString::number(f.modifiedNs),    QString::number(f.changedNs),
        QString::number(f.changeCounter), orphanFree ? QStringLiteral("1") : QStringLiteral("0")}
        .join(QLatin1Char(' '));
}

std::optional<Record> Record::fromText(const QString& text) {
    const QStringList parts = text.split(QLatin1Char(' '));
    // Example of a valid record: "1 2049 1234 8192 … 5 1", with eight fields separated by single
    // blanks.
    if (parts.size() != 8 || parts[0] != QLatin1String(kFormat))
        return std::nullopt;
    bool ok[7] = {};
    Record r;
    FileFingerprint& f = r.fingerprint;
    f.device = parts[1].toULongLong(&ok[0]);
    f.inode = parts[2].toULongLong(&ok[1]);
    f.size = parts[3].toLongLong(&ok[2]);
    f.modifiedNs = parts[4].toLongLong(&ok[3]);
    f.changedNs = parts[5].toLongLong(&ok[4]);
    f.changeCounter = parts[6].toUInt(&ok[5]);
    const int flag = parts[7].toInt(&ok[6]);
    // A single field that fails to parse rejects the whole record.
    for (bool b : ok)
        if (!b)
            return std::nullopt;
    if (flag != 0 && flag != 1)
        return std::nullopt;
    r.orphanFree = flag == 1;
    return r;
}

std::optional<Record> lookUp(const QString& path) {
    const QString stored = GetSetting(kSettingsApp, kSection, keyOf(path));
    if (stored.isEmpty())
        return std::nullopt;
    const std::optional<Record> r = Record::fromText(stored);
    const std::optional<FileFingerprint> now = FileFingerprint::of(path);
    // A stored text that does not parse counts as no record, but it stays in the store until
    // remember or forget replaces it.
    if (!r || !now || *now != r->fingerprint)
        return std::nullopt;
    return r;
}

void remember(const QString& path, bool orphanFree) {
    const std::optional<FileFingerprint> now = FileFingerprint::of(path);
    // An unreadable file, or one with a journal beside it, keeps no stale record.
    if (!now) {
        forget(path);
        return;
    }
    SaveSetting(kSettingsApp, kSection, keyOf(path), Record{*now, orphanFree}.toText());
}

void forget(const QString& path) {
    const QString key = keyOf(path);
    // Reading first means the store is written only when there is something to delete.
    if (!GetSetting(kSettingsApp, kSection, key).isEmpty())
        DeleteSetting(kSettingsApp, kSection, key);
}

} // namespace KnownFiles
