/*
 * Turns engine and file-system failures into LxbError values, each pairing a number from
 * EngineErrors.h with a message translated in the "EngineErrors" context. The small factories fix
 * the number and the wording. fromCreateFailure maps an errno by its kind. fromSqlite maps a
 * SQLite result by its primary code, refines constraint failures by the connection's extended
 * code, and reads table, column or constraint names out of the engine's message. CHECK failures go
 * through checkFailed, which tries the named-constraint prefixes first and otherwise looks for a
 * length() call in the constraint text; isFileFailure then sorts numbers into failures of the
 * whole file and failures of one row.
 */
#include "EngineErrors.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>
#include <sqlite3.h>

namespace EngineError {

namespace {
// Every message here shares one context; the argument is the untranslated source text, and its %1
// placeholders are filled afterwards by arg().
QString tr(const char* text) {
    return QCoreApplication::translate("EngineErrors", text);
}

// The part of an engine message after "<prefix>", or an empty text.
QString after(const QString& message, const QString& prefix) {
    // Only a leading prefix counts, and the rest is trimmed: "NOT NULL constraint failed:
    // Words.Text" with that prefix gives "Words.Text". A message that does not start with the
    // prefix gives an empty text, which fromSqlite uses to move on to its next test.
    return message.startsWith(prefix) ? message.mid(prefix.size()).trimmed() : QString();
}

// "Table.Field" or "Field" -> "Field".
QString fieldOf(const QString& qualified) {
    // Splits at the last dot, so "main.Words.Text" also yields "Text"; a name without a dot comes
    // back whole, and an empty name stays empty.
    const int dot = qualified.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? qualified : qualified.mid(dot + 1);
}

// constraint is the text after "CHECK constraint failed:". For a named constraint SQLite reports
// the name, so "len:Words.Text" becomes fieldTooLong("Text") and "range:Words.Count" becomes
// numericOverflow("Count"). The prefixes are tested in the order length, non-empty, range, and the
// first that matches decides.
LxbError checkFailed(const QString& constraint) {
    if (constraint.startsWith(QLatin1String(kLengthCheckPrefix)))
        return fieldTooLong(fieldOf(constraint.mid(int(qstrlen(kLengthCheckPrefix)))));
    if (constraint.startsWith(QLatin1String(kNonEmptyCheckPrefix)))
        return zeroLength(fieldOf(constraint.mid(int(qstrlen(kNonEmptyCheckPrefix)))));
    if (constraint.startsWith(QLatin1String(kRangeCheckPrefix)))
        return numericOverflow(fieldOf(constraint.mid(int(qstrlen(kRangeCheckPrefix)))));
    // An unnamed length check still names its field.
    static const QRegularExpression lengthOf(
        QStringLiteral("length\\(\\s*[\"\\[`]?([A-Za-z0-9_]+)[\"\\]`]?\\s*\\)"),
        QRegularExpression::CaseInsensitiveOption);
    // Without a known prefix the text is taken as the CHECK expression. The pattern captures the
    // column inside length(...), allowing double quotes, brackets or backticks around it, so
    // "length([Text]) <= 50" yields "Text"; only the first length() call is used.
    const auto m = lengthOf.match(constraint);
    if (m.hasMatch()) {
        const QString field = m.captured(1);
        // A lower bound of 1 on the length (BETWEEN 1, >= 1, > 0) means the same check also
        // refuses empty text, and the message cannot tell which limit failed, so it names both: an
        // empty value under "length(Text) BETWEEN 1 AND 50" reports "empty or too long".
        const bool mayBeEmpty =
            constraint.contains(QRegularExpression(QStringLiteral("BETWEEN\\s+1\\b|>=\\s*1\\b|>\\s*0\\b"),
                                                   QRegularExpression::CaseInsensitiveOption));
        if (mayBeEmpty)
            return {FieldTooLong, tr("The text of field '%1' is empty or too long.").arg(field)};
        return fieldTooLong(field);
    }
    // Any other CHECK, including an empty constraint text, ends here with the constraint text
    // quoted in the message.
    return {ValidationRule,
            tr("One or more values are prohibited by the validation rule '%1'.").arg(constraint)};
}
} // namespace

LxbError fileNotFound(const QString& path) {
    return {FileNotFound, tr("Could not find file '%1'.").arg(path)};
}
LxbError notADatabase(const QString& path) {
    return {NotADatabase, tr("The file '%1' is not a Lexiqo database or is damaged.").arg(path)};
}
LxbError cannotOpen(const QString& path) {
    return {CannotOpen,
            tr("The file '%1' cannot be opened. It is in use, or you need permission to read it.").arg(path)};
}
LxbError alreadyExists(const QString& path) {
    return {AlreadyExists, tr("The file '%1' already exists.").arg(path)};
}
LxbError invalidPath(const QString& path) {
    return {InvalidPath, tr("'%1' is not a valid path.").arg(path)};
}
LxbError diskFull() {
    return {DiskFull, tr("Not enough space on disk.")};
}
// folderNotWritable and notReplaced both carry CannotOpen, so a caller testing the number treats
// them like a file that cannot be opened; only the wording differs.
LxbError folderNotWritable(const QString& folder) {
    return {CannotOpen, tr("The folder '%1' cannot be written.").arg(folder)};
}
LxbError notReplaced(const QString& path) {
    return {CannotOpen, tr("The file '%1' could not be replaced.").arg(path)};
}
// Permission and read-only errors name the folder, made absolute by QFileInfo: EACCES while
// creating "data/new.db" reports the absolute path of "data". Any errno not listed, including 0,
// becomes cannotOpen on the file itself.
LxbError fromCreateFailure(int err, const QString& path) {
    switch (err) {
    case EEXIST:
        return alreadyExists(path);
    case EACCES:
    case EPERM:
    case EROFS:
        return folderNotWritable(QFileInfo(path).absolutePath());
    case ENOSPC:
    case EDQUOT:
        return diskFull();
    case ENOENT:
    case ENOTDIR:
        return invalidPath(path);
    // The target name is already taken by a folder, so the file cannot take its place.
    case EISDIR:
        return notReplaced(path);
    default:
        return cannotOpen(path);
    }
}
LxbError fieldTooLong(const QString& field) {
    return {FieldTooLong, tr("The text is too long: the field '%1' is too small to accept the amount of data "
                             "you attempted to add.")
                              .arg(field)};
}
LxbError zeroLength(const QString& field) {
    return {ZeroLength, tr("Field '%1' cannot be a zero-length string.").arg(field)};
}
LxbError requiredValue(const QString& field) {
    return {RequiredValue, tr("Field '%1' cannot contain a Null value.").arg(field)};
}
LxbError numericOverflow(const QString& field) {
    return {NumericOverflow, tr("The value of field '%1' is outside the range the field allows.").arg(field)};
}
LxbError noCurrentRecord() {
    return {NoCurrentRecord, tr("No current record.")};
}
LxbError updateWithoutEdit() {
    return {UpdateWithoutEdit, tr("Update or CancelUpdate without AddNew or Edit.")};
}
LxbError recordDeleted() {
    return {RecordDeleted, tr("Record is deleted.")};
}
LxbError invalidBookmark() {
    return {InvalidBookmark, tr("Not a valid bookmark.")};
}
LxbError objectClosed() {
    return {ObjectClosed, tr("Object invalid or no longer set.")};
}
LxbError readOnly() {
    return {ReadOnly, tr("Cannot update. Database or object is read-only.")};
}
LxbError itemNotFound(const QString& name) {
    return {ItemNotFound, tr("Item '%1' not found in this collection.").arg(name)};
}
LxbError tableNotFound(const QString& name) {
    return {TableNotFound, tr("Cannot find the table or query '%1'.").arg(name)};
}
// The reason is used as it stands, with no translation here; JetPattern's reason is already
// translated and names the pattern.
LxbError malformedPattern(const QString& reason) {
    return {MalformedExpression, reason};
}
LxbError counterFull(const QString& table) {
    return {CounterFull, tr("No more records can be added to table '%1': its counter has reached its largest "
                            "value.")
                             .arg(table)};
}

// Only the eight listed numbers count as failures of the file. Row-level numbers such as
// DuplicateValue, FieldTooLong or RequiredValue, and any unlisted number, give false.
bool isFileFailure(const LxbError& e) {
    switch (e.number) {
    case DiskFull:
    case DiskIo:
    case ReadOnly:
    case NotADatabase:
    case Locked:
    case CannotOpen:
    case ObjectClosed:
    case CounterFull:
        return true;
    default:
        return false;
    }
}

// With a connection, the extended code and the message are the connection's latest ones. With db
// null, only rc's generic text is available, so the message tests below see that text. When path
// is empty and a connection exists, the file name falls back to the main database's file.
LxbError fromSqlite(sqlite3* db, int rc, const QString& path) {
    const int ext = db ? sqlite3_extended_errcode(db) : rc;
    const QString message =
        db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
    const QString file = path.isEmpty() && db ? QString::fromUtf8(sqlite3_db_filename(db, "main")) : path;
    // Masking to the low byte turns an extended code into its primary one, so rc may be passed in
    // either form; every SQLITE_IOERR_* variant lands in the SQLITE_IOERR case.
    switch (rc & 0xff) {
    case SQLITE_CONSTRAINT:
        switch (ext) {
        case SQLITE_CONSTRAINT_CHECK:
            return checkFailed(after(message, QStringLiteral("CHECK constraint failed:")));
        case SQLITE_CONSTRAINT_NOTNULL:
            return requiredValue(fieldOf(after(message, QStringLiteral("NOT NULL constraint failed:"))));
        case SQLITE_CONSTRAINT_UNIQUE:
        case SQLITE_CONSTRAINT_PRIMARYKEY:
        case SQLITE_CONSTRAINT_ROWID:
            // The text after the prefix is the engine's column list and stays qualified, e.g.
            // "Words.Text". The prefix is chosen by whether the message mentions UNIQUE; otherwise
            // the primary-key wording is assumed.
            return {DuplicateValue,
                    tr("The changes were not successful because they would create duplicate values in '%1'.")
                        .arg(after(message, message.contains(QLatin1String("UNIQUE"))
                                                ? QStringLiteral("UNIQUE constraint failed:")
                                                : QStringLiteral("PRIMARY KEY constraint failed:")))};
        default:
            // Other constraint kinds keep the engine's raw message after the fixed text.
            return {ValidationRule, tr("One or more values are prohibited: %1").arg(message)};
        }
    case SQLITE_READONLY:
        return readOnly();
    case SQLITE_FULL:
        return diskFull();
    case SQLITE_IOERR:
        return {DiskIo, tr("Disk or network error while accessing '%1'.").arg(file)};
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return notADatabase(file);
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return cannotOpen(file);
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return {Locked, tr("Could not update; currently locked.")};
    case SQLITE_NOMEM:
        return {EngineFailure, tr("Out of memory.")};
    case SQLITE_TOOBIG:
        return {FieldTooLong, tr("The amount of data you attempted to add is too large.")};
    case SQLITE_RANGE:
        return {EngineFailure, tr("Wrong number of values for the placeholders of a query.")};
    default:
        break;
    }
    // Messages of our own SQL functions carry their number.
    static const QString ownPrefix = QStringLiteral("LXB-3075:");
    // Reached only for primary codes without a case above. From here the message text is tested in
    // order and the first match decides; with the own prefix, the rest of the message becomes the
    // reason of a MalformedExpression.
    if (message.startsWith(ownPrefix))
        return malformedPattern(message.mid(ownPrefix.size()));
    QString rest = after(message, QStringLiteral("no such table:"));
    // fieldOf drops a qualifier: "no such table: main.Words" reports "Words".
    if (!rest.isEmpty())
        return tableNotFound(fieldOf(rest));
    rest = after(message, QStringLiteral("no such column:"));
    // Unlike a table name, the column text is reported as it stands, qualified or not.
    if (!rest.isEmpty())
        return {FieldNotValid, tr("'%1' is not a valid field name or expression.").arg(rest)};
    // Parser messages (a "syntax error" anywhere, or text starting with "near " or "unrecognized
    // token") become MalformedExpression with the engine's text; anything left is a generic
    // EngineFailure.
    if (message.contains(QLatin1String("syntax error")) || message.startsWith(QLatin1String("near ")) ||
        message.startsWith(QLatin1String("unrecognized token")))
        return {MalformedExpression, tr("Syntax error in query expression: %1").arg(message)};
    return {EngineFailure, tr("The database engine reported an error: %1").arg(message)};
}

} // namespace EngineError
