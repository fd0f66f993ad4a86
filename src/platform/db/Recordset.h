#pragma once

#include "platform/LxbError.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <memory>

class Database;

// A cursor over SQLite (find, move, edit, add, delete). Opened by Database::openTable,
// Database::openQuery or Database::openRecordset, positioned on the first row. One current record
// (or none); every failure is thrown as LxbError. Using a recordset after Close() or after its
// database was closed -> 3420; a recordset may outlive its Database object safely.
//
// Table recordset: a live cursor by rowid over the rows that match the open criteria, in rowid
// order; rows added, changed or deleted through the same Database show up at once. Walks read
// rows ahead in batches; anything written through the Database drops what was read ahead, and
// the current row's values are read again when they are used after such a write.
// Query recordset: the keys of the result at open time in result order (rows deleted since then
// read as 3167 "Record is deleted."; rows added through it are appended), or a read-only copy of
// small results; see Database::openQuery. Bookmarks are rowids (keyset: the key; copy: the index).
class Recordset {
public:
    enum EditModeValue { EditNone = 0, EditInProgress = 1, EditAdd = 2 };

    ~Recordset();
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    // --- moving (a pending Edit/AddNew is cancelled) ---
    void MoveFirst();    // first row, or EOF and BOF when empty
    void MoveLast();     // last row, or EOF and BOF when empty
    void MoveNext();     // next row, or EOF after the last; 3021 when already at EOF
    void MovePrevious(); // previous row, or BOF before the first; 3021 when already at BOF
    bool IsEOF() const;  // after the last row (or the recordset is empty)
    bool IsBOF() const;  // before the first row (or the recordset is empty)

    // --- finding: criteria is an SQL condition over the fields with '?' placeholders bound to
    // values in order (e.g. "VID=? AND Sprache=?"). On a match the row becomes current and NoMatch
    // is false; otherwise NoMatch is true and the current row stays as it was, except when
    // there was none: then the recordset stays without a current record. Malformed pattern or
    // syntax -> 3075, unknown field -> 3070, values not matching the placeholders -> 3000.
    void FindFirst(const QString& criteria, const QVariantList& values = {});
    void FindLast(const QString& criteria, const QVariantList& values = {});
    // Searches after the current row (after the deleted row's place when it was just deleted;
    // from the start when BOF; no match at EOF).
    void FindNext(const QString& criteria, const QVariantList& values = {});
    // Searches before the current row (before the deleted row's place; from the end when EOF;
    // no match at BOF).
    void FindPrevious(const QString& criteria, const QVariantList& values = {});
    bool NoMatch() const; // result of the last Find

    // --- size and position ---
    int RecordCount();            // exact number of rows; cached, kept up to date on AddNew/Delete
    int AbsolutePosition();       // 0-based position of the current row, -1 when there is none
    bool hasCurrent() const;      // a current row exists (not EOF/BOF, not just deleted)
    qint64 Bookmark() const;      // key of the current row (rowid, or the key column); 3021 if none
    void SetBookmark(qint64 key); // makes the row with this key current; 3159 if it is not there
    qint64 LastModified() const;  // key of the row last added or changed here; 3021 if none

    // --- fields (declared order for a table, result order for a query) ---
    int fieldCount() const;
    QStringList fieldNames() const;
    QString fieldName(int index) const;        // 3265 when out of range
    int fieldIndex(const QString& name) const; // any case; 3265 "Item not found" when unknown
    bool hasField(const QString& name) const;
    // Values of the current row, or of the edit buffer during Edit/AddNew. No current row -> 3021.
    QVariant value(int index) const; // NULL as a null QVariant
    QVariant value(const QString& name) const;
    QString text(int index) const; // NULL as ""
    QString text(const QString& name) const;
    int integer(int index) const; // NULL as 0; text converted as by toInt()
    int integer(const QString& name) const;
    bool isNull(int index) const;
    bool isNull(const QString& name) const;

    // --- changing ---
    bool Updatable() const; // false for read-only files and read-only query recordsets
    int EditMode() const;   // EditNone, EditInProgress or EditAdd
    // Starts changing the current row (3021 without one; 3027 when not updatable).
    void Edit();
    // Starts a new row. The counter (INTEGER PRIMARY KEY AUTOINCREMENT) gets its value at once,
    // readable through its field before Update; the number is used up even if Update fails.
    // Other fields read their declared literal default, else NULL.
    void AddNew();
    // Sets a field in the edit buffer (3020 "Update without AddNew or Edit" outside Edit/AddNew).
    void setField(int index, const QVariant& value);
    void setField(const QString& name, const QVariant& value);
    // Writes the buffer. After AddNew the current row stays the one before AddNew; after Edit the
    // row stays current with its new values. LastModified is set. On failure the buffer is kept
    // (field too long 3163, zero-length 3315, required 3314, duplicate 3022, read-only 3027, ...).
    void Update();
    // Drops the edit buffer.
    void CancelUpdate();
    // Deletes the current row (3021 without one). Afterwards there is no current record; moving
    // or finding next/previous continues from the deleted row's place.
    void Delete();

    // Releases the statements; later use -> 3420. Idempotent.
    void Close();
    bool isOpen() const;
    bool isTableRecordset() const;
    QString tableName() const; // the table written to; empty for a read-only copy

    // Internal.
    struct Impl;

private:
    friend class Database;
    explicit Recordset(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> d;
};
