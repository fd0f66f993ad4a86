#pragma once

#include "platform/db/Database.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <functional>
#include <memory>

class CDBCreator;
class CDBHandler;

// What the windows provide for a conversion: the questions to the user, the progress display and
// the program's reading of old date texts. The converter itself shows only its error box (DbErrors).
class ConverterUi {
public:
    virtual ~ConverterUi() = default;

    // Asks for the name of the new file, proposing `proposed`; "" when the user cancelled.
    virtual QString NewDBName(const QString& proposed) = 0;
    // The chosen file exists: MsgAnswer::Yes replaces it, No asks for the name again, Cancel stops.
    virtual int AskOverwrite(const QString& path) = 0;
    // The chosen file is the file being converted: it is never replaced, the name is asked again.
    virtual void RefuseSource(const QString& path) = 0;

    // The progress of the copy: shown before the first entry, updated before an entry with the
    // entry's position (from 0) and the number of entries (for every percent of the entries and at
    // least every 100 ms), hidden at the end or before an error is reported.
    virtual void ShowProgress(int maximum) = 0;
    virtual void UpdateProgress(int value, int maximum) = 0;
    virtual void HideProgress() = 0;

    // An old date text "dd.mm.yy" as "yyyymmdd"; throws LxbError when it cannot be read.
    virtual QString ConvertOldDate(const QString& d) = 0;
};

// Converts a vocabulary file of an older format (DBVersion below 3: one table Vokabular with the
// areas as one text "a@b@") into a new file of the current format. The old file is only read.
//
// The main window keeps one instance (clsConverter); the creator and handler of the new file are
// made on first use and kept. Typical use, with the old file open in clsdb:
//     ConversionDialogs ui;
//     if (clsConverter.Convert(clsdb, DBName, lang1, lang2, ui)) open clsConverter.strNewDB
class CConverter {
public:
    CConverter();
    ~CConverter();
    CConverter(const CConverter&) = delete;
    CConverter& operator=(const CConverter&) = delete;

    // Full path of the new file, as the user chose it; set by Convert.
    QString strNewDB;

    // The whole conversion of the file open in clsdb (its path DBName). The new file's property
    // Languages gets lang1 and lang2. True when a new file was written; it is closed again then.
    //
    // The new file is written under a hidden working name beside the chosen one (see workingName)
    // and moved into place only at the end, so a killed conversion or a full disk leaves nothing
    // under the chosen name, and an existing file the user agreed to replace stays as it was
    // until then.
    //
    // False without a message when the old file has no readable DBVersion or the user cancels the
    // name or the overwrite question. Any other failure is reported once through DbErrors and
    // gives false. When the old file fails (it cannot be read on, a field is missing, a value is
    // refused by the new file), the entries copied before the failing one are moved into place
    // before the report; a field that fails leaves nothing of its entry. When the new file fails
    // (disk full, I/O, the folder), nothing is moved and the working file is removed.
    // Afterwards clsdb.rsKopieren is a new recordset over all old entries; the new file's handler
    // is closed on every way out.
    bool Convert(CDBHandler& clsdb, const QString& DBName, const QString& lang1, const QString& lang2,
                 ConverterUi& ui);

    // The name under which the new file for `target` is written until it is complete: hidden, in
    // the same folder (so the final move is one rename) and not ending in ".lxb", so neither the
    // file dialog nor any open path takes it for a database. A stale one is removed when the next
    // conversion to the same name starts.
    static QString workingName(const QString& target);

    // Steps of a conversion at which tests stop or provoke it: the working file has been created
    // (with the schema; target is the new database), `entries` entries have been written, or the
    // working file is complete and closed and is about to be moved (target null).
    enum class Step { Created, EntryWritten, BeforeMove };
    static std::function<void(Step, int entries, Database* target)>& stepHook();

    // The fields of the old entry table that a conversion of a file of version DBVersion reads:
    // the key, the copied fields under their old names and the areas. The open check asks an older
    // file for exactly these, so that the two cannot drift apart.
    static QStringList oldFieldsRead(int DBVersion);

    // The following work on the conversion that Convert is running.

    // Asks for the new file's name (see proposedName); "" when cancelled.
    QString NewDBName();
    // The name the dialog proposes: the old name with its last four characters replaced by ".lxb"
    // (Vok.mdb -> Vok.lxb). When that is the file being converted (an old file named Vok.lxb), the
    // first of "Vok (converted).lxb", "Vok (converted 2).lxb", ... that does not exist.
    QString proposedName() const;
    // For mode "Bereiche": links the new entry to the areas of the old entry's text "a@b@"
    // (text after the last "@" is no item), each text stored once in the new file, found without
    // regard to case. A refused area is reported and the entry keeps no area links; the copy goes
    // on. Any other mode does nothing. Reading the old field may throw.
    void ConvertScalarToNDim(const QString& mode);
    // Copies the old entry's field for the new field str into the new entry's values; below
    // version 2 the expression fields are read as Spanisch_* and Deutsch_*. Null or "" gives the new
    // field's default; dates are converted. Throws LxbError (missing field, unreadable date).
    void CopyOneScalar(const QString& str, int DBVersion);

private:
    bool chooseTarget();
    bool createWorkingFile(const QString& lang1, const QString& lang2);
    bool copyEntries(int version);
    void copyEntry(const Database::Row& row, int version);
    void discardWorkingFile();
    void readDefaults();
    int oldField(const QString& name) const;

    std::unique_ptr<CDBCreator> creator;
    std::unique_ptr<CDBHandler> handler;

    // Valid while Convert runs.
    CDBHandler* m_old = nullptr;
    ConverterUi* m_ui = nullptr;
    QString m_DBName;
    QString m_source;                    // the file being converted, as the handler opened it
    QString m_working;                   // the working file of this run, until it is moved or removed
    QHash<QString, QVariant> m_defaults; // new field -> its default value
    QVariantList m_entry;                // the new entry's copied fields, in copy order
    static constexpr int kCopiedFields = 14;
    std::array<int, kCopiedFields> m_oldIndex{}; // positions of the copied fields in the old table
    int m_bereichIndex = -1;
    QHash<QString, int> m_oldColumns;        // folded old field name -> column
    const Database::Row* m_oldRow = nullptr; // the old entry being copied
    qint64 m_newId = 0;                      // the new entry being written
    QHash<QString, qint64> m_areaKeys;       // folded area text -> key in the new file
};
