/*
 * Holds one open vocabulary file in dbKopieren and the state read from it. Every access goes
 * through db(), and recordsets through need(), so a missing or closed file always fails as "object
 * closed". OpenAllRecordsets needs dbKopieren already set. CloseAllDBObjects releases every
 * recordset before it closes the database. GetLanguages reads the Languages and DBVersion
 * properties and sets the expression field names the rest of the handler uses. Failures are
 * reported through DbErrors and come back as false or -99.
 */
#include "database/DBHandler.h"

#include "database/DbErrors.h"
#include "database/Schema.h"
#include "platform/Blanks.h"
#include "platform/db/Database.h"
#include "platform/db/EngineErrors.h"
#include "platform/db/Recordset.h"

CDBHandler::CDBHandler() = default;
CDBHandler::~CDBHandler() = default;

Database& CDBHandler::db() {
    if (!dbKopieren || !dbKopieren->isOpen())
        throw EngineError::objectClosed();
    return *dbKopieren;
}

bool CDBHandler::OpenAllRecordsets() {
    const struct {
        std::unique_ptr<Recordset> CDBHandler::*member = nullptr;
        const char* sql = nullptr;
    } recordsets[] = {
        {&CDBHandler::rsKopieren, "SELECT * FROM Vokabular"},
        {&CDBHandler::rsVokabular, "SELECT * FROM Vokabular"},
        {&CDBHandler::rsSuche, "SELECT * FROM Vokabular"},
        {&CDBHandler::rsVerweise, "SELECT * FROM Referenzen"},
        {&CDBHandler::rsGrammatikalischeAttribute, "SELECT * FROM GrammatikalischeAttribute"},
        {&CDBHandler::rsGrammatikalischeAttribute_Zwischen,
         "SELECT * FROM GrammatikalischeAttribute_Zwischen"},
        {&CDBHandler::rsFunktionaleAttribute, "SELECT * FROM FunktionaleAttribute"},
        {&CDBHandler::rsFunktionaleAttribute_Zwischen, "SELECT * FROM FunktionaleAttribute_Zwischen"},
        {&CDBHandler::rsBereiche, "SELECT * FROM Bereiche"},
        {&CDBHandler::rsBereiche_Zwischen, "SELECT * FROM Bereiche_Zwischen"},
        {&CDBHandler::rsSynonyme, "SELECT * FROM Synonyme"},
    };
    // The text-key cache holds keys of the previously open file; dropping it keeps
    // SchreibeArrayToDB from linking keys that mean other texts here.
    m_textKeys.clear();
    try {
        Database& d = db();
        // A throwing open leaves the loop at once, so only the members before the failing one are
        // replaced.
        for (const auto& r : recordsets)
            this->*r.member = d.openRecordset(QString::fromLatin1(r.sql));
        return true;
    } catch (const LxbError& e) {
        DbErrors::reportAlways(e);
        return false;
    }
}

void CDBHandler::CloseAllDBObjects() {
    // rsVokabular is closed last, directly before the database.
    std::unique_ptr<Recordset> CDBHandler::*const order[] = {
        &CDBHandler::rsKopieren,
        &CDBHandler::rsVerweise,
        &CDBHandler::rsSuche,
        &CDBHandler::rsGrammatikalischeAttribute,
        &CDBHandler::rsGrammatikalischeAttribute_Zwischen,
        &CDBHandler::rsFunktionaleAttribute,
        &CDBHandler::rsFunktionaleAttribute_Zwischen,
        &CDBHandler::rsBereiche,
        &CDBHandler::rsBereiche_Zwischen,
        &CDBHandler::rsSynonyme,
        &CDBHandler::rsVokabular,
    };
    // A recordset that was never opened has nothing to close; reporting it would only repeat one
    // failure of the open as ten messages.
    for (auto member : order) {
        try {
            if (this->*member)
                (this->*member)->Close();
        } catch (const LxbError& e) {
            DbErrors::reportAlways(e);
        }
        // Released, so that no recordset outlives the database it was opened on.
        (this->*member).reset();
    }
    // The database is closed even when recordset closes failed, since each failure was caught
    // above.
    try {
        if (dbKopieren)
            dbKopieren->close();
    } catch (const LxbError& e) {
        DbErrors::reportAlways(e);
    }
    // Cleared again so that no text keys outlive the closed file.
    m_textKeys.clear();
}

void CDBHandler::setPartFieldNames(const QString& prefix1, const QString& prefix2) {
    lang1_prefix = prefix1 + QStringLiteral("Prefix");
    lang1_main = prefix1 + QStringLiteral("Main");
    lang1_suffix = prefix1 + QStringLiteral("Suffix");
    lang1_comment = prefix1 + QStringLiteral("Kommentar");
    lang2_prefix = prefix2 + QStringLiteral("Prefix");
    lang2_main = prefix2 + QStringLiteral("Main");
    lang2_suffix = prefix2 + QStringLiteral("Suffix");
    lang2_comment = prefix2 + QStringLiteral("Kommentar");
}

bool CDBHandler::GetLanguages() {
    try {
        lang1.clear();
        lang2.clear();
        Database& d = db();
        if (!d.hasTable(Schema::PropertyTable))
            throw EngineError::tableNotFound(Schema::PropertyTable);
        const QString text =
            d.getProperty(Schema::PropertyTable, Schema::LanguagesProperty).value_or(QString());

        if (text.isEmpty()) {
            // The first files carried no names: Spanish and German, fields named after them.
            lang1 = QStringLiteral("Spanisch");
            lang2 = QStringLiteral("Deutsch");
            setPartFieldNames(lang1 + '_', lang2 + '_');
            return true;
        }

        // "Lang1=<name>@Lang2=<name>": the keys are not examined; each "=" starts a value, each
        // "@" ends the value of the current count.
        int count = 0;
        // Example "Lang1=Spanisch@Lang2=Deutsch": the '=' at index 5 sets start 6 and count 1; the
        // '@' at 14 gives lang1 "Spanisch"; the second '=' sets count 2 and no '@' follows.
        qsizetype start = -1;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            if (c == QLatin1Char('=')) {
                start = i + 1;
                ++count;
            } else if (c == QLatin1Char('@')) {
                // An '@' before any '=' or after a third '=' makes the text malformed; lang1 may
                // already be set then.
                if (count == 1)
                    lang1 = text.mid(start, i - start);
                else if (count == 2)
                    lang2 = text.mid(start, i - start);
                else
                    return false;
            }
        }
        // With no '@' after the last value, the text from the last '=' to the end becomes lang2,
        // as "Deutsch" in the example above; with no '=' at all, the text is malformed.
        if (lang2.isEmpty()) {
            if (count == 0)
                return false;
            lang2 = text.mid(start);
        }
        lang1 = trimBlanks(lang1);
        lang2 = trimBlanks(lang2);

        // A missing DBVersion counts as 0. From version 2 the fields are fixed (Lang1_Main); older
        // files name them after the languages (Spanisch_Main).
        const auto version = d.getProperty(Schema::PropertyTable, Schema::DBVersionProperty);
        const int v = version ? Schema::versionNumber(*version) : 0;
        if (v >= 2)
            setPartFieldNames(QStringLiteral("Lang1_"), QStringLiteral("Lang2_"));
        else
            setPartFieldNames(lang1 + '_', lang2 + '_');
        return true;
    } catch (const LxbError& e) {
        // Unlike the other operations here, this uses report rather than reportAlways.
        DbErrors::report(e);
        return false;
    }
}

int CDBHandler::GetDBVersion() {
    try {
        Database& d = db();
        if (!d.hasTable(Schema::PropertyTable))
            throw EngineError::tableNotFound(Schema::PropertyTable);
        const auto version = d.getProperty(Schema::PropertyTable, Schema::DBVersionProperty);
        // -99 stands both for a missing property and, below, for a failure, so callers cannot tell
        // the two apart.
        return version ? Schema::versionNumber(*version) : -99;
    } catch (const LxbError& e) {
        DbErrors::reportAlways(e);
        return -99;
    }
}

// Static: it checks only the given pointer, not dbKopieren, so it also serves recordsets of other
// handlers.
Recordset& CDBHandler::need(const std::unique_ptr<Recordset>& rs) {
    if (!rs || !rs->isOpen())
        throw EngineError::objectClosed();
    return *rs;
}
