#pragma once

#include "platform/LxbError.h"

#include <QString>

struct sqlite3;

// Error numbers of our engine layer and their descriptions. Callers test for some of the numbers,
// so a number never changes its meaning.
namespace EngineError {
inline constexpr int NoCurrentRecord = 3021;     // "No current record."
inline constexpr int UpdateWithoutEdit = 3020;   // "Update or CancelUpdate without AddNew or Edit."
inline constexpr int DuplicateValue = 3022;      // unique index or primary key violated
inline constexpr int FileNotFound = 3024;        // "Could not find file '<path>'."
inline constexpr int DiskFull = 3026;            // "Not enough space on disk."
inline constexpr int CounterFull = 3036;         // a counter would pass kMaxCounter
inline constexpr int ReadOnly = 3027;            // "Cannot update. Database or object is read-only."
inline constexpr int DiskIo = 3043;              // disk or network error
inline constexpr int InvalidBookmark = 3159;     // "Not a valid bookmark."
inline constexpr int InvalidPath = 3044;         // "'<path>' is not a valid path."
inline constexpr int CannotOpen = 3051;          // no permission or locked
inline constexpr int FieldNotValid = 3070;       // unknown name in an expression
inline constexpr int MalformedExpression = 3075; // syntax error or malformed pattern in a criterion
inline constexpr int TableNotFound = 3078;       // "Cannot find the table or query '<name>'."
inline constexpr int FieldTooLong = 3163;        // text longer than the field allows
inline constexpr int RecordDeleted = 3167;       // "Record is deleted."
inline constexpr int AlreadyExists = 3204;       // "The file '<path>' already exists."
inline constexpr int Locked = 3218;              // "Could not update; currently locked."
inline constexpr int ItemNotFound = 3265;        // unknown field name
inline constexpr int RequiredValue = 3314;       // NULL in a NOT NULL field
inline constexpr int ZeroLength = 3315;          // "Field '<name>' cannot be a zero-length string."
inline constexpr int ValidationRule = 3317;      // other CHECK constraint
inline constexpr int NotADatabase = 3343;        // not a database, or damaged
inline constexpr int NumericOverflow = 3349;     // value outside a numeric field's range
inline constexpr int ObjectClosed = 3420;        // "Object invalid or no longer set."
inline constexpr int EngineFailure = 3000;       // anything else the engine reports

// The largest counter value: the program keeps entry IDs and other keys as 32-bit integers.
// A table whose next number would pass it takes no more rows.
inline constexpr qint64 kMaxCounter = 2147483647;

// Names of CHECK constraints that errors are mapped from: CONSTRAINT "len:Table.Field"
// (length(Field) <= n, or BETWEEN 1 AND n), "nonempty:Table.Field" (length(Field) >= 1) and
// "range:Table.Field" (numeric range). Unnamed or other CHECKs report ValidationRule.
inline constexpr char kLengthCheckPrefix[] = "len:";
inline constexpr char kNonEmptyCheckPrefix[] = "nonempty:";
inline constexpr char kRangeCheckPrefix[] = "range:";

// Readable descriptions (translated, context "EngineErrors").
LxbError fileNotFound(const QString& path);
LxbError notADatabase(const QString& path);
LxbError cannotOpen(const QString& path);
LxbError alreadyExists(const QString& path);
LxbError invalidPath(const QString& path);
LxbError diskFull();
LxbError folderNotWritable(const QString& folder);
LxbError notReplaced(const QString& path);
LxbError fieldTooLong(const QString& field);
LxbError zeroLength(const QString& field);
LxbError requiredValue(const QString& field);
LxbError numericOverflow(const QString& field);
LxbError noCurrentRecord();
LxbError updateWithoutEdit();
LxbError recordDeleted();
LxbError invalidBookmark();
LxbError objectClosed();
LxbError readOnly();
LxbError itemNotFound(const QString& name);
LxbError tableNotFound(const QString& name);
LxbError malformedPattern(const QString& pattern);
LxbError counterFull(const QString& table);

// A failure of the file itself (read-only, full, I/O, damaged, locked, closed, a counter at its end)
// rather than of one row's values: it ends a command that writes many rows, with one message.
bool isFileFailure(const LxbError& e);

// Maps the errno of a failed creation of the file `path` (or of a move to it): a folder that
// refuses the new name is named as the folder, not as the file that could not be made.
LxbError fromCreateFailure(int err, const QString& path);

// Maps the connection's last error (result code rc) to an LxbError; path names the file in
// file-level errors. A CHECK failure on a named constraint names the field.
LxbError fromSqlite(sqlite3* db, int rc, const QString& path = QString());
} // namespace EngineError
