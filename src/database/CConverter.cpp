#include "database/CConverter.h"

#include "database/DBCreator.h"
#include "database/DBHandler.h"
#include "database/DbErrors.h"
#include "platform/Host.h"
#include "platform/db/Database.h"
#include "platform/db/EngineErrors.h"
#include "platform/db/Recordset.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <optional>

namespace {

// The copied fields of an entry, in the order they are copied.
const char* const kScalarFields[] = {
    "Quelle",       "Eingabedatum", "Aenderungsdatum", "Beispielsatz",   "Lang1_Prefix",
    "Lang1_Main",   "Lang1_Suffix", "Lang1_Kommentar", "Lang2_Prefix",   "Lang2_Main",
    "Lang2_Suffix", "Lang2_Kommentar", "Score",        "Wortart",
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

bool isDateField(const QString& str) {
    return str == QLatin1String("Eingabedatum") || str == QLatin1String("Aenderungsdatum");
}

// Only the space character is trimmed, as the program trims all its texts.
QString trimBlanks(const QString& s) {
    qsizetype b = 0, e = s.size();
    while (b < e && s.at(b) == QLatin1Char(' '))
        ++b;
    while (e > b && s.at(e - 1) == QLatin1Char(' '))
        --e;
    return s.mid(b, e - b);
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

bool sameFile(const QString& a, const QString& b) {
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

LxbError notDeleted(const QString& path) {
    return {75, QCoreApplication::translate("CConverter", "The file '%1' could not be deleted.").arg(path)};
}

} // namespace

CConverter::CConverter() = default;
CConverter::~CConverter() = default;

bool CConverter::Convert(CDBHandler& clsdb, const QString& DBName, const QString& lang1, const QString& lang2,
                         ConverterUi& ui) {
    m_old = &clsdb;
    m_ui = &ui;
    m_DBName = DBName;
    if (!creator)
        creator = std::make_unique<CDBCreator>();
    if (!handler)
        handler = std::make_unique<CDBHandler>();

    // The new file is closed on every way out, and nothing of this run stays referenced.
    struct Finish {
        CConverter& c;
        ~Finish() {
            c.handler->CloseAllDBObjects();
            c.m_old = nullptr;
            c.m_ui = nullptr;
            c.m_defaults.clear();
        }
    } finish{*this};

    const int version = clsdb.GetDBVersion();
    if (version < 0)
        return false;

    try {
        std::unique_ptr<Database> target = createTarget(lang1, lang2);
        if (!target)
            return false;
        handler->dbKopieren = std::move(target);
    } catch (const LxbError& e) {
        DbErrors::reportAlways(e);
        return false;
    }
    if (!handler->OpenAllRecordsets())
        return false; // reported
    return copyEntries(version);
}

std::unique_ptr<Database> CConverter::createTarget(const QString& lang1, const QString& lang2) {
    const QString source =
        m_old->dbKopieren && m_old->dbKopieren->isOpen() ? m_old->dbKopieren->path() : m_DBName;
    for (;;) {
        strNewDB = NewDBName();
        if (strNewDB.isEmpty())
            return nullptr;
        // Replacing the file that is being read would destroy the only copy of the vocabulary.
        if (sameFile(strNewDB, source)) {
            m_ui->RefuseSource(strNewDB);
            continue;
        }
        const bool existed = QFileInfo::exists(strNewDB) || QFileInfo(strNewDB).isSymLink();
        std::unique_ptr<Database> db = creator->CreateNewDatabase(strNewDB, false, lang1, lang2);
        if (db)
            return db;
        // The creation of a file that did not exist failed: its error has been shown; asking
        // whether to overwrite a file that is not there would only mislead.
        if (!existed)
            return nullptr;
        const int answer = m_ui->AskOverwrite(strNewDB);
        if (answer == MsgAnswer::No)
            continue;
        if (answer != MsgAnswer::Yes)
            return nullptr;
        if (!Database::removeFileWithCompanions(strNewDB))
            throw notDeleted(strNewDB);
        // A failure of this creation has been shown by the creator.
        return creator->CreateNewDatabase(strNewDB, false, lang1, lang2);
    }
}

QString CConverter::NewDBName() {
    if (!m_ui)
        return QString();
    const QString proposed = m_DBName.left(qMax<qsizetype>(0, m_DBName.size() - 4)) + QStringLiteral(".lxb");
    return m_ui->NewDBName(proposed);
}

void CConverter::readDefaults() {
    m_defaults.clear();
    handler->dbKopieren->forEachRow(QStringLiteral("SELECT name, dflt_value FROM pragma_table_info(?)"),
                                    {handler->rsKopieren->tableName()}, [this](const Database::Row& row) {
                                        m_defaults.insert(row.text(0), defaultValue(row.value(1)));
                                        return true;
                                    });
}

bool CConverter::copyEntries(int version) {
    std::optional<LxbError> failure;
    bool progressShown = false;
    try {
        // Replaces whatever selection the main handler held.
        m_old->rsKopieren.reset();
        m_old->rsKopieren = m_old->dbKopieren->openRecordset(QStringLiteral("SELECT * FROM Vokabular"));
        Recordset& old = *m_old->rsKopieren;
        old.MoveFirst();
        if (old.IsEOF())
            return true; // a new file without entries

        readDefaults();
        Database& target = *handler->dbKopieren;
        Recordset& rsNew = *handler->rsKopieren;
        m_ui->ShowProgress(old.RecordCount());
        progressShown = true;

        // One transaction for the whole copy: one sync instead of one per entry. It is committed
        // also after a failing entry, whose own savepoint is rolled back, so that the entries
        // copied before it stay.
        Transaction t(target);
        CDBHandler::ArrayLookupScope areas(*handler);
        while (!old.IsEOF()) {
            m_ui->UpdateProgress(old.AbsolutePosition(), old.RecordCount());
            failure = target.tryRow([&] {
                rsNew.AddNew();
                for (const char* field : kScalarFields)
                    CopyOneScalar(QString::fromLatin1(field), version);
                rsNew.Update();
                rsNew.SetBookmark(rsNew.LastModified());
                ConvertScalarToNDim(QStringLiteral("Bereiche"));
            });
            if (failure) {
                if (rsNew.EditMode() != Recordset::EditNone)
                    rsNew.CancelUpdate();
                break;
            }
            old.MoveNext();
        }
        t.commit();
    } catch (const LxbError& e) {
        failure = e;
    }
    if (progressShown)
        m_ui->HideProgress();
    if (failure) {
        handler->CloseAllDBObjects(); // the new file is complete on disk before the user reads the box
        DbErrors::reportAlways(*failure);
        return false;
    }
    return true;
}

void CConverter::CopyOneScalar(const QString& str, int DBVersion) {
    if (!m_old || !m_ui || !m_old->rsKopieren || !handler || !handler->rsKopieren)
        throw EngineError::objectClosed();
    const QVariant value = m_old->rsKopieren->value(oldFieldName(str, DBVersion));
    Recordset& rsNew = *handler->rsKopieren;
    if (value.isNull() || value.toString().isEmpty())
        rsNew.setField(str, m_defaults.value(str, QString()));
    else if (isDateField(str))
        rsNew.setField(str, m_ui->ConvertOldDate(value.toString()));
    else
        rsNew.setField(str, value);
}

void CConverter::ConvertScalarToNDim(const QString& mode) {
    if (mode != QLatin1String("Bereiche"))
        return;
    if (!m_old || !m_old->rsKopieren || !handler || !handler->rsKopieren)
        throw EngineError::objectClosed();
    // "a@b@" becomes the multi-value text "a;b;".
    const QString text = trimBlanks(m_old->rsKopieren->text(QStringLiteral("Bereich"))).replace('@', ';');
    handler->SchreibeArrayToDB(text, *handler->rsBereiche, *handler->rsBereiche_Zwischen, *handler->rsKopieren);
}
