#include "database/CConverter.h"

#include "database/ArrayListe.h"
#include "database/DBCreator.h"
#include "database/DBHandler.h"
#include "database/DbErrors.h"
#include "platform/Blanks.h"
#include "platform/Host.h"
#include "platform/db/Database.h"
#include "platform/db/EngineErrors.h"
#include "platform/db/JetLike.h"
#include "platform/db/Recordset.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <iterator>
#include <optional>

namespace {

// The copied fields of an entry, in the order they are copied.
const char* const kScalarFields[] = {
    "Quelle",       "Eingabedatum",    "Aenderungsdatum", "Beispielsatz", "Lang1_Prefix",
    "Lang1_Main",   "Lang1_Suffix",    "Lang1_Kommentar", "Lang2_Prefix", "Lang2_Main",
    "Lang2_Suffix", "Lang2_Kommentar", "Score",           "Wortart",
};

// Version-1 files named their expression fields after the languages of the first release.
QString oldFieldName(const QString& str, int DBVersion) {
    if (DBVersion >= 2)
        return str;
    if (str.startsWith(QLatin1String("Lang1_")))
        return QStringLiteral("Spanisch_") + str.mid(6);
    if (str.startsWith(QLatin1String("Lang2_")))
        return QStringLiteral("Deutsch_") + str.mid(6);
    return str;
}

constexpr int kFieldCount = int(std::size(kScalarFields));

int scalarIndex(const QString& str) {
    for (int i = 0; i < kFieldCount; ++i)
        if (str == QLatin1String(kScalarFields[i]))
            return i;
    return -1;
}

const QString& insertSql() {
    static const QString sql = [] {
        QStringList names, marks;
        for (const char* f : kScalarFields) {
            names << Database::quoteName(QString::fromLatin1(f));
            marks << QStringLiteral("?");
        }
        return QStringLiteral("INSERT INTO \"Vokabular\"(%1) VALUES(%2)")
            .arg(names.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
    }();
    return sql;
}

bool isDateField(const QString& str) {
    return str == QLatin1String("Eingabedatum") || str == QLatin1String("Aenderungsdatum");
}

// A declared default as SQLite reports it ("6", "'abc'"), as a value.
QVariant defaultValue(const QVariant& declared) {
    if (declared.isNull())
        return QString(); // no default: the empty text
    QString text = declared.toString().trimmed();
    if (text.size() >= 2 && text.startsWith(QLatin1Char('\'')) && text.endsWith(QLatin1Char('\'')))
        return text.mid(1, text.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
    bool ok = false;
    const qlonglong n = text.toLongLong(&ok);
    return ok ? QVariant(n) : QVariant(text);
}

// The engine refused a value (length, range, empty); other failures concern the file itself.
bool isRefusedValue(const LxbError& e) {
    using namespace EngineError;
    switch (e.number) {
    case FieldTooLong:
    case ZeroLength:
    case RequiredValue:
    case ValidationRule:
    case NumericOverflow:
    case DuplicateValue:
        return true;
    default:
        return false;
    }
}

bool sameFile(const QString& a, const QString& b) {
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

LxbError notDeleted(const QString& path) {
    return {75, QCoreApplication::translate("CConverter", "The file '%1' could not be deleted.").arg(path)};
}

// A failure of the new file (disk full, I/O, the folder), as opposed to one of the old file or of
// a value in it: nothing of the run may then reach the chosen name.
struct TargetFailure {
    LxbError error;
};

// Runs a write to the new file; a value it refuses counts as a failure of the old entry.
template <class F> void onTarget(F&& write) {
    try {
        write();
    } catch (const LxbError& e) {
        if (isRefusedValue(e))
            throw;
        throw TargetFailure{e};
    }
}

} // namespace

QStringList CConverter::oldFieldsRead(int DBVersion) {
    QStringList fields{QStringLiteral("ID")};
    for (const char* field : kScalarFields)
        fields << oldFieldName(QString::fromLatin1(field), DBVersion);
    fields << QStringLiteral("Bereich");
    return fields;
}

CConverter::CConverter() = default;
CConverter::~CConverter() = default;

std::function<void(CConverter::Step, int, Database*)>& CConverter::stepHook() {
    static std::function<void(Step, int, Database*)> hook;
    return hook;
}

QString CConverter::workingName(const QString& target) {
    const QFileInfo fi(target);
    return fi.absoluteDir().filePath(QLatin1Char('.') + fi.fileName() + QStringLiteral(".converting"));
}

bool CConverter::Convert(CDBHandler& clsdb, const QString& DBName, const QString& lang1, const QString& lang2,
                         ConverterUi& ui) {
    m_old = &clsdb;
    m_ui = &ui;
    m_DBName = DBName;
    m_source = clsdb.dbKopieren && clsdb.dbKopieren->isOpen() ? clsdb.dbKopieren->path() : DBName;
    m_working.clear();
    if (!creator)
        creator = std::make_unique<CDBCreator>();
    if (!handler)
        handler = std::make_unique<CDBHandler>();

    // The new file is closed on every way out, a working file that was not moved is removed, and
    // nothing of this run stays referenced.
    struct Finish {
        CConverter& c;
        ~Finish() {
            c.handler->CloseAllDBObjects();
            c.discardWorkingFile();
            c.m_old = nullptr;
            c.m_ui = nullptr;
            c.m_defaults.clear();
        }
    } finish{*this};

    const int version = clsdb.GetDBVersion();
    if (version < 0)
        return false;

    try {
        if (!chooseTarget() || !createWorkingFile(lang1, lang2))
            return false;
    } catch (const LxbError& e) {
        discardWorkingFile();
        DbErrors::reportAlways(e);
        return false;
    }
    if (stepHook())
        stepHook()(Step::Created, 0, handler->dbKopieren.get());
    if (!handler->OpenAllRecordsets())
        return false; // reported
    return copyEntries(version);
}

bool CConverter::chooseTarget() {
    for (;;) {
        strNewDB = NewDBName();
        if (strNewDB.isEmpty())
            return false;
        // Replacing the file that is being read would destroy the only copy of the vocabulary.
        if (sameFile(strNewDB, m_source)) {
            m_ui->RefuseSource(strNewDB);
            continue;
        }
        const QFileInfo target(strNewDB);
        if (!target.exists() && !target.isSymLink())
            return true;
        const int answer = m_ui->AskOverwrite(strNewDB);
        if (answer == MsgAnswer::No)
            continue;
        if (answer != MsgAnswer::Yes)
            return false;
        // The existing file is replaced only by the final move; a folder cannot be.
        if (target.isDir())
            throw notDeleted(strNewDB);
        return true;
    }
}

bool CConverter::createWorkingFile(const QString& lang1, const QString& lang2) {
    // Said of the chosen name: the user never sees the working one.
    if (!QFileInfo(QFileInfo(strNewDB).absolutePath()).isDir())
        throw EngineError::invalidPath(strNewDB);
    m_working = workingName(strNewDB);
    // Left by a conversion that was killed or lost its disk.
    if (!Database::removeFileWithCompanions(m_working))
        throw notDeleted(m_working);
    handler->dbKopieren = creator->CreateNewDatabase(m_working, false, lang1, lang2);
    return handler->dbKopieren != nullptr; // a failure has been shown by the creator
}

void CConverter::discardWorkingFile() {
    if (m_working.isEmpty())
        return;
    if (handler)
        handler->CloseAllDBObjects();
    Database::removeFileWithCompanions(m_working);
    m_working.clear();
}

QString CConverter::NewDBName() {
    if (!m_ui)
        return QString();
    return m_ui->NewDBName(proposedName());
}

QString CConverter::proposedName() const {
    const QString proposed = m_DBName.left(qMax<qsizetype>(0, m_DBName.size() - 4)) + QStringLiteral(".lxb");
    if (!sameFile(proposed, m_source))
        return proposed;
    // An old file that already carries the new extension would be offered itself, which is never
    // replaced: the first free name beside it instead ("Vok (converted).lxb", then
    // "Vok (converted 2).lxb", ...).
    const QString stem = proposed.chopped(4);
    const auto isFree = [](const QString& name) {
        const QFileInfo fi(name);
        return !fi.exists() && !fi.isSymLink();
    };
    QString name =
        QCoreApplication::translate("CConverter", "%1 (converted)").arg(stem) + QStringLiteral(".lxb");
    for (int n = 2; !isFree(name); ++n)
        name = QCoreApplication::translate("CConverter", "%1 (converted %2)").arg(stem).arg(n) +
               QStringLiteral(".lxb");
    return name;
}

void CConverter::readDefaults() {
    static_assert(kFieldCount == kCopiedFields);
    m_defaults.clear();
    m_oldIndex.fill(-1);
    m_bereichIndex = -1;
    m_entry = QVariantList(kFieldCount);
    m_areaKeys.clear();
    m_oldColumns.clear();
    handler->dbKopieren->forEachRow(
        QStringLiteral("SELECT name, dflt_value FROM pragma_table_info('Vokabular')"), {},
        [this](const Database::Row& row) {
            m_defaults.insert(row.text(0), defaultValue(row.value(1)));
            return true;
        });
}

int CConverter::oldField(const QString& name) const {
    const int i = m_oldColumns.value(name.toCaseFolded(), -1);
    if (i < 0)
        throw EngineError::itemNotFound(name);
    return i;
}

bool CConverter::copyEntries(int version) {
    std::optional<LxbError> sourceFailure; // the old file or one of its values failed
    std::optional<LxbError> targetFailure; // the new file failed
    bool progressShown = false;
    // Outside the try, so that a failure of the old file does not roll back what was copied.
    std::optional<Transaction> t;
    const auto hideProgress = [&] {
        if (progressShown)
            m_ui->HideProgress();
        progressShown = false;
    };
    try {
        // Replaces whatever selection the main handler held; it ends past the last entry.
        m_old->rsKopieren.reset();
        m_old->rsKopieren = m_old->dbKopieren->openRecordset(QStringLiteral("SELECT * FROM Vokabular"));
        Recordset& old = *m_old->rsKopieren;
        old.MoveFirst();
        if (!old.IsEOF()) {
            onTarget([&] { readDefaults(); });
            Database& target = *handler->dbKopieren;
            const int total = old.RecordCount();
            m_ui->ShowProgress(total);
            progressShown = true;

            // One transaction for the whole copy: one sync instead of one per entry. When the old
            // file fails, what was copied before is committed and kept. The old entries (those
            // with an ID, as the old walk found them) are read in one pass, in the recordset's order.
            onTarget([&] { t.emplace(target); });
            int position = 0;
            // A person sees no more than a redraw per percent or per tenth of a second.
            const int step = qMax(1, total / 100);
            QElapsedTimer sinceDraw;
            sinceDraw.start();
            m_old->dbKopieren->forEachRow(
                QStringLiteral("SELECT * FROM \"Vokabular\" WHERE \"ID\" IS NOT NULL ORDER BY rowid"), {},
                [&](const Database::Row& row) {
                    if (position % step == 0 || sinceDraw.elapsed() >= 100) {
                        m_ui->UpdateProgress(position, total);
                        sinceDraw.restart();
                    }
                    ++position;
                    try {
                        copyEntry(row, version);
                        if (stepHook())
                            stepHook()(Step::EntryWritten, position, &target);
                    } catch (const TargetFailure& f) {
                        targetFailure = f.error;
                    } catch (const LxbError& e) {
                        sourceFailure = e;
                    }
                    m_oldRow = nullptr;
                    return !sourceFailure && !targetFailure;
                });
            if (targetFailure)
                throw TargetFailure{*targetFailure};
            if (!sourceFailure) {
                old.MoveLast();
                old.MoveNext();
            }
        }
    } catch (const TargetFailure& f) {
        targetFailure = f.error;
    } catch (const LxbError& e) {
        // Reading the old file failed (a damaged page, an I/O error): the copy so far is kept.
        sourceFailure = e;
    }
    m_oldRow = nullptr;
    // Committed also after a failure of the old file; rolled back when the new file failed.
    if (t && t->isActive() && !targetFailure) {
        try {
            onTarget([&] { t->commit(); });
        } catch (const TargetFailure& f) {
            targetFailure = f.error;
        } catch (const LxbError& e) {
            targetFailure = e;
        }
    }
    t.reset();

    // The new file is complete (or holds what the old file gave) and closed before it is moved,
    // and in place before the user reads a box.
    if (!targetFailure) {
        try {
            handler->CloseAllDBObjects();
            if (stepHook())
                stepHook()(Step::BeforeMove, 0, nullptr);
            Database::moveIntoPlace(m_working, strNewDB);
            m_working.clear();
        } catch (const LxbError& e) {
            targetFailure = e;
        }
    }
    if (targetFailure) {
        discardWorkingFile();
        hideProgress();
        DbErrors::reportAlways(*targetFailure);
        return false;
    }
    hideProgress();
    if (sourceFailure) {
        DbErrors::reportAlways(*sourceFailure);
        return false;
    }
    return true;
}

void CConverter::copyEntry(const Database::Row& row, int version) {
    if (m_oldColumns.isEmpty())
        for (int i = 0; i < row.columnCount(); ++i)
            m_oldColumns.insert(row.columnName(i).toCaseFolded(), i);
    m_oldRow = &row;
    // Every field is read and converted before the entry's one INSERT, so a field that fails
    // leaves nothing of its entry behind.
    for (const char* field : kScalarFields)
        CopyOneScalar(QString::fromLatin1(field), version);
    if (m_bereichIndex < 0)
        m_bereichIndex = oldField(QStringLiteral("Bereich"));
    Database& target = *handler->dbKopieren;
    onTarget([&] {
        target.exec(insertSql(), m_entry); // the engine numbers the entries in walk order
        m_newId = target.lastInsertRowId();
    });
    // A refused area is handled there; what it throws is a failure of the new file.
    try {
        ConvertScalarToNDim(QStringLiteral("Bereiche"));
    } catch (const LxbError& e) {
        throw TargetFailure{e};
    }
}

void CConverter::CopyOneScalar(const QString& str, int DBVersion) {
    if (!m_oldRow || !m_ui)
        throw EngineError::noCurrentRecord();
    const int i = scalarIndex(str);
    if (i < 0)
        throw EngineError::itemNotFound(str);
    // The old field's position is looked up once per conversion; a missing field fails here.
    if (m_oldIndex[i] < 0)
        m_oldIndex[i] = oldField(oldFieldName(str, DBVersion));
    const QVariant value = m_oldRow->value(m_oldIndex[i]);
    QVariant& target = m_entry[i];
    if (value.isNull() || value.toString().isEmpty())
        target = m_defaults.value(str, QString());
    else if (isDateField(str))
        target = m_ui->ConvertOldDate(value.toString());
    else
        target = value;
}

void CConverter::ConvertScalarToNDim(const QString& mode) {
    if (mode != QLatin1String("Bereiche"))
        return;
    if (!m_oldRow || !handler || !handler->dbKopieren)
        throw EngineError::noCurrentRecord();
    if (m_bereichIndex < 0)
        m_bereichIndex = oldField(QStringLiteral("Bereich"));
    // "a@b@" becomes the multi-value text "a;b;".
    const QString text = trimBlanks(m_oldRow->text(m_bereichIndex)).replace('@', ';');
    const QStringList items = ArrayListe::items(text);
    if (items.isEmpty())
        return;

    // As the handler's SchreibeArrayToDB does for one entry: each text found without regard to
    // case (the smallest key wins) or added, then linked; all items or none. The keys come from a
    // map kept for the whole conversion, since the new file gets its areas only from here.
    Database& db = *handler->dbKopieren;
    QList<qint64> added;
    try {
        for (const QString& item : items) {
            const QString folded = jetFold(item);
            qint64 key = m_areaKeys.value(folded, -1);
            if (key < 0) {
                db.exec(QStringLiteral("INSERT INTO \"Bereiche\"(\"Bereich_Text\") VALUES(?)"), {item});
                key = db.lastInsertRowId();
                m_areaKeys.insert(folded, key);
                added << key;
            }
            db.exec(QStringLiteral("INSERT INTO \"Bereiche_Zwischen\"(\"IDV\", \"ID\") VALUES(?, ?)"),
                    {m_newId, key});
        }
    } catch (const LxbError& e) {
        if (!isRefusedValue(e))
            throw; // the file itself failed: the conversion ends
        // A refused text: undo this entry's links and new texts (cheaper than a savepoint per
        // entry, and only paid when a text is refused), report it and go on.
        db.exec(QStringLiteral("DELETE FROM \"Bereiche_Zwischen\" WHERE \"IDV\" = ?"), {m_newId});
        for (const qint64 key : added) {
            db.exec(QStringLiteral("DELETE FROM \"Bereiche\" WHERE \"ID\" = ?"), {key});
            for (auto it = m_areaKeys.begin(); it != m_areaKeys.end();)
                it = it.value() == key ? m_areaKeys.erase(it) : std::next(it);
        }
        DbErrors::report(e);
    }
}
