#pragma once

#include "platform/LxbError.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <memory>
#include <utility>

class Database;
class Recordset;

// One open vocabulary file with the recordsets every window shares, the file's two language names
// and the names of its eight expression fields. The owner opens or creates the database and
// stores it in dbKopieren; the handler never opens a file itself.
//
// Failures are LxbError. Operations that handle their errors report them once through DbErrors
// (the program's error box) and return their result; the helpers they call let errors pass. A
// failure of the file itself (read-only, full, I/O, damaged, a counter at its end) while a command's
// transaction is open is thrown on instead, so that the command ends with one message.
class CDBHandler {
public:
    CDBHandler();
    ~CDBHandler();
    CDBHandler(const CDBHandler&) = delete;
    CDBHandler& operator=(const CDBHandler&) = delete;

    // Declared first so that it outlives the recordsets opened on it.
    std::unique_ptr<Database> dbKopieren;

    std::unique_ptr<Recordset> rsKopieren;  // the current selection; initially all entries
    std::unique_ptr<Recordset> rsVokabular; // single-entry writes
    std::unique_ptr<Recordset> rsVerweise;  // Referenzen
    std::unique_ptr<Recordset> rsGrammatikalischeAttribute;
    std::unique_ptr<Recordset> rsGrammatikalischeAttribute_Zwischen;
    std::unique_ptr<Recordset> rsFunktionaleAttribute;
    std::unique_ptr<Recordset> rsFunktionaleAttribute_Zwischen;
    std::unique_ptr<Recordset> rsBereiche;
    std::unique_ptr<Recordset> rsBereiche_Zwischen;
    std::unique_ptr<Recordset> rsSynonyme;
    std::unique_ptr<Recordset> rsSuche; // look-ups of other entries

    QString lang1;
    QString lang2;
    QString lang1_prefix;
    QString lang1_main;
    QString lang1_suffix;
    QString lang1_comment;
    QString lang2_prefix;
    QString lang2_main;
    QString lang2_suffix;
    QString lang2_comment;

    // --- open file ---

    // Opens the eleven recordsets on dbKopieren. The first failure is reported and ends the
    // operation (the later members keep what they held); false then.
    bool OpenAllRecordsets();
    // Closes the recordsets and dbKopieren (which closes rsVokabular with it). Each failing close is
    // reported and the next is still tried; members that were never opened are skipped.
    void CloseAllDBObjects();
    // Reads the property Languages (and DBVersion) and sets the language and expression field
    // names. A malformed text gives false silently; an engine failure is reported and gives false.
    bool GetLanguages();
    // The property DBVersion as a 16-bit integer, or -99 when it is missing or cannot be read
    // (the failure is reported).
    int GetDBVersion();

    // --- entry maintenance ---

    // How SchreibeArrayToDB keeps a failure from leaving half of an entry's links.
    enum class LinkWrite {
        // In a savepoint of its own: on failure the entry keeps the links it had.
        OwnSavepoint,
        // For a caller that writes the entry in a savepoint of its own and rolls it back when this
        // fails (Apply's rows, new entries): the links are half written until then. Each nested
        // savepoint makes the engine copy the pages it changes once more.
        InCallersSavepoint
    };

    // Replaces the links of the entry on which rsVok stands (its field 0 is the entry ID, also
    // during AddNew) by the items of the multi-value text str ("a;b;"): each item is found in the
    // text table, without regard to case and literally, or added to it. On failure the error is
    // reported and the result is false (see LinkWrite for the links).
    bool SchreibeArrayToDB(const QString& str, Recordset& rsTabelle, Recordset& rsTabelle_Zwischen,
                           Recordset& rsVok, LinkWrite mode = LinkWrite::OwnSavepoint);
    // Removes every link row of the entry on which rsVok stands. Errors pass to the caller.
    bool EntferneAllArraysForCurrent(Recordset& rsTabelle_Zwischen, Recordset& rsVok);
    // Links one item (finds or adds its text row). Errors pass to the caller.
    void SchreibeArrayItemToDB(const QString& att, Recordset& rsTabelle, Recordset& rsTabelle_Zwischen,
                               Recordset& rsVok);
    // Removes the area and attribute links and every relation (at either end) of entry R, all or
    // nothing. A failure is reported and gives false; the caller must then keep the entry.
    bool DeleteRelationalEntriesForID(qint64 R);
    // Removes the rows of link table rs that belong to entry R. Errors pass to the caller.
    void DeleteEntryForID(qint64 R, Recordset& rs);
    // Deletes orphans: link rows, synonyms and relations of entries that no longer exist, and
    // area and attribute texts that no link row uses. A failure is reported and gives false.
    bool BereinigeDB();
    // Deletes the link rows of rs_Z whose entry is gone, then the texts of rs that no link row uses.
    void BereinigeRelationales(Recordset& rs_Z, Recordset& rs);
    // Deletes synonyms whose entry is gone.
    void BereinigeSynonyme();
    // True when a row of link table rs carries the key ID (decimal text).
    bool SearchAttribut_Z(const QString& ID, Recordset& rs);
    // Ind -1 adds a synonym of entry vid, side Sprache ("1" or "2"), and appends its new ID to ctr;
    // another Ind rewrites the four parts of that synonym (its entry and side stay). Failures,
    // "Synonym not found in database!" among them, are reported and give false.
    bool StoreSynonyme(qint64 Ind, const QString& vid, const QString& Sprache, const QString& Prefix,
                       const QString& Main, const QString& Suffix, const QString& Kommentar,
                       QStringList& ctr);
    // Deletes one synonym; a missing one is reported and gives false.
    bool DeleteSynonym(qint64 Ind);

    // While an instance lives, SchreibeArrayItemToDB looks area and attribute texts up in a map
    // (folded text -> key) read once per table, instead of scanning the table for every item.
    // A command that writes many entries (Apply, conversion) keeps one for its duration.
    class ArrayLookupScope {
    public:
        explicit ArrayLookupScope(CDBHandler& handler);
        ~ArrayLookupScope();
        ArrayLookupScope(const ArrayLookupScope&) = delete;
        ArrayLookupScope& operator=(const ArrayLookupScope&) = delete;

    private:
        CDBHandler& h;
        bool outer;
    };

    // The open recordset rs; "object closed" when it never opened or was closed.
    static Recordset& need(const std::unique_ptr<Recordset>& rs);

    // The open database; "object closed" (3420) when no file is open. Every caller that needs
    // the handler's database reaches it here, so all fail the same way without one.
    Database& db();

private:
    // Reports a failure that an operation handles itself, unless it is a failure of the file inside
    // a command's transaction: that one is thrown on, for the command to end with one message.
    void reportFailure(const LxbError& e);
    qint64 lookupText(Recordset& rsTabelle, const QString& att);
    // The parts of SchreibeArrayToDB, for the entry entryId (read from the recordset once: after
    // each write it would read its whole row again).
    // Makes the entry's link rows link the text keys in this order.
    void replaceLinks(Recordset& rsTabelle_Zwischen, const QVariant& entryId, const QVector<qint64>& keys);
    // The key of the text of one item, found without regard to case or added.
    qint64 textKey(const QString& att, Recordset& rsTabelle);
    void insertLink(Recordset& rsTabelle_Zwischen, const QVariant& entryId, qint64 key);
    void setPartFieldNames(const QString& prefix1, const QString& prefix2);
    // The SQL text of one kind of statement on one table, built once: Apply runs the same few
    // statements for every row, and quoting the names each time costs more than the writes.
    const QString& sqlFor(const char* kind, const QString& table, const std::function<QString()>& build);

    bool m_lookupActive = false;
    // Per text table: folded text -> smallest key with that text.
    QHash<QString, QHash<QString, qint64>> m_textKeys;
    // The database's rollback count when m_textKeys was last known to hold.
    quint64 m_textKeysRollbacks = 0;
    QHash<std::pair<const char*, QString>, QString> m_sql;
};
