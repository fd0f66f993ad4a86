#include "database/DBCreator.h"

#include "database/DbErrors.h"
#include "database/Schema.h"
#include "platform/Host.h"
#include "platform/db/Database.h"
#include "platform/db/EngineErrors.h"

#include <QCoreApplication>

// Type mapping of the file format: 32-bit integer -> INTEGER; 16-bit integer -> INTEGER with a
// range check; text of n characters -> TEXT with a length check; "empty not allowed" -> a further
// check of length >= 1 (NULL passes both: a field may be left without a value); counter ->
// INTEGER PRIMARY KEY AUTOINCREMENT, so numbers are never reused. The checks are named so that the
// engine can name the field in its message. Only standard SQL: the file stays readable by any
// SQLite tool.

namespace {

QString q(const QString& name) {
    return Database::quoteName(name);
}

QString checkName(const char* prefix, const QString& table, const QString& field) {
    return q(QLatin1String(prefix) + table + QLatin1Char('.') + field);
}

QString counterColumn(const QString& field) {
    return q(field) + QStringLiteral(" INTEGER PRIMARY KEY AUTOINCREMENT");
}

QString longColumn(const QString& field) {
    return q(field) + QStringLiteral(" INTEGER");
}

QString shortColumn(const QString& table, const QString& field, int defaultValue) {
    return q(field) + QStringLiteral(" INTEGER DEFAULT %1 CONSTRAINT %2 CHECK(%3 BETWEEN -32768 AND 32767)")
                          .arg(defaultValue)
                          .arg(checkName(EngineError::kRangeCheckPrefix, table, field), q(field));
}

// defaultText: empty for none, so an empty default and no default are the same: no DEFAULT clause.
QString textColumn(const QString& table, const QString& field, int size, bool emptyAllowed,
                   const QString& defaultText = QString()) {
    QString col = q(field) + QStringLiteral(" TEXT");
    if (!defaultText.isEmpty())
        col += QStringLiteral(" DEFAULT '") + QString(defaultText).replace('\'', QStringLiteral("''")) + '\'';
    if (!emptyAllowed)
        col += QStringLiteral(" CONSTRAINT %1 CHECK(length(%2) >= 1)")
                   .arg(checkName(EngineError::kNonEmptyCheckPrefix, table, field), q(field));
    col += QStringLiteral(" CONSTRAINT %1 CHECK(length(%2) <= %3)")
               .arg(checkName(EngineError::kLengthCheckPrefix, table, field), q(field))
               .arg(size);
    return col;
}

// The relation of a link table to Vokabular, recorded but not enforced (foreign_keys stays off):
// link rows may outlive their entry until the clean-up removes them.
QString relation(const QString& name) {
    return QStringLiteral("CONSTRAINT %1 FOREIGN KEY(\"IDV\") REFERENCES \"Vokabular\"(\"ID\")").arg(q(name));
}

void createTable(Database& db, const QString& table, const QStringList& columns) {
    db.exec(
        QStringLiteral("CREATE TABLE %1 (\n  %2\n)").arg(q(table), columns.join(QStringLiteral(",\n  "))));
}

void createIndex(Database& db, const QString& table, const QString& name, const QStringList& fields) {
    QStringList quoted;
    for (const QString& f : fields)
        quoted << q(f);
    db.exec(
        QStringLiteral("CREATE INDEX %1 ON %2(%3)").arg(q(table + '_' + name), q(table), quoted.join(',')));
}

void createTextTable(Database& db, const QString& table, const QString& key, const QString& textField,
                     int size) {
    createTable(db, table, {counterColumn(key), textColumn(table, textField, size, false)});
}

void createLinkTable(Database& db, const QString& table, const QString& relationName) {
    createTable(db, table, {longColumn("IDV"), longColumn("ID"), relation(relationName)});
    // IDV finds an entry's links; ID lets the clean-up find whether a text is still used.
    createIndex(db, table, "IDV", {"IDV"});
    createIndex(db, table, "ID", {"ID"});
}

} // namespace

std::unique_ptr<Database> CDBCreator::CreateNewDatabase(const QString& DBName, bool bExistNotify,
                                                        const QString& lang1, const QString& lang2) {
    std::unique_ptr<Database> db;
    try {
        db = Database::create(DBName);
        {
            Transaction t(*db);
            CreateTableVokabular(*db);
            db->setProperty(Schema::PropertyTable, Schema::LanguagesProperty, Schema::PropTypeText,
                            QStringLiteral("Lang1=") + lang1 + QStringLiteral("@Lang2=") + lang2);
            db->setProperty(Schema::PropertyTable, Schema::DBVersionProperty, Schema::PropTypeInteger,
                            QString::number(Schema::CurrentDBVersion));
            CreateTableBereiche(*db);
            CreateTableBereiche_Zwischen(*db);
            CreateTableGrammatikalischeAttribute(*db);
            CreateTableGrammatikalischeAttribute_Zwischen(*db);
            CreateTableFunktionaleAttribute(*db);
            CreateTableFunktionaleAttribute_Zwischen(*db);
            CreateTableRelations(*db);
            CreateTableSynonym(*db);
            t.commit();
        }
        return db;
    } catch (const LxbError& e) {
        // The transaction has been rolled back: a file we created stays empty.
        if (db)
            db->close();
        if (e.number == EngineError::AlreadyExists) {
            DbErrors::remember(e);
            if (bExistNotify)
                host().messageBox(
                    QCoreApplication::translate("CDBCreator", "The file '%1' already exists.").arg(DBName),
                    MsgStyle::Exclamation, QStringLiteral("Lexiqo"));
        } else {
            DbErrors::reportAlways(e);
        }
        return nullptr;
    }
}

void CDBCreator::CreateTableVokabular(Database& db) {
    const QString t = QStringLiteral("Vokabular");
    createTable(db, t,
                {counterColumn("ID"), textColumn(t, "Quelle", Schema::MaxLenQuelle, true),
                 textColumn(t, "Eingabedatum", Schema::MaxLenDatum, true),
                 textColumn(t, "Aenderungsdatum", Schema::MaxLenDatum, true),
                 textColumn(t, "Beispielsatz", Schema::MaxLenBeispielsatz, true),
                 textColumn(t, "Lang1_Prefix", Schema::MaxLenSprachteil, true),
                 textColumn(t, "Lang1_Main", Schema::MaxLenSprachteil, true),
                 textColumn(t, "Lang1_Suffix", Schema::MaxLenSprachteil, true),
                 textColumn(t, "Lang1_Kommentar", Schema::MaxLenSprachteil, true),
                 textColumn(t, "Lang2_Prefix", Schema::MaxLenSprachteil, true),
                 textColumn(t, "Lang2_Main", Schema::MaxLenSprachteil, true),
                 textColumn(t, "Lang2_Suffix", Schema::MaxLenSprachteil, true),
                 textColumn(t, "Lang2_Kommentar", Schema::MaxLenSprachteil, true), shortColumn(t, "Score", 6),
                 textColumn(t, "Zusatzinfo", Schema::MaxLenZusatzinfo, true),
                 textColumn(t, "Wortart", Schema::MaxLenWortart, true)});
}

void CDBCreator::CreateTableBereiche(Database& db) {
    createTextTable(db, "Bereiche", "ID", "Bereich_Text", Schema::MaxLenBereich);
}

void CDBCreator::CreateTableBereiche_Zwischen(Database& db) {
    createLinkTable(db, "Bereiche_Zwischen", "VokabularBereiche_Z");
}

void CDBCreator::CreateTableGrammatikalischeAttribute(Database& db) {
    createTextTable(db, "GrammatikalischeAttribute", "IDA", "Attribut_Text", Schema::MaxLenAttribut);
}

void CDBCreator::CreateTableGrammatikalischeAttribute_Zwischen(Database& db) {
    createLinkTable(db, "GrammatikalischeAttribute_Zwischen", "VokabularGrammatikalischeAttribute_Z");
}

void CDBCreator::CreateTableFunktionaleAttribute(Database& db) {
    createTextTable(db, "FunktionaleAttribute", "IDA", "Attribut_Text", Schema::MaxLenAttribut);
}

void CDBCreator::CreateTableFunktionaleAttribute_Zwischen(Database& db) {
    createLinkTable(db, "FunktionaleAttribute_Zwischen", "VokabularFunktionaleAttribute_Z");
}

void CDBCreator::CreateTableRelations(Database& db) {
    const QString t = QStringLiteral("Referenzen");
    const QString unknown = QStringLiteral("unbekannte Referenz");
    createTable(db, t,
                {longColumn("von"), longColumn("nach"),
                 textColumn(t, "Typ", Schema::MaxLenReferenzTyp, false, unknown),
                 textColumn(t, "SubTyp", Schema::MaxLenReferenzTyp, false, unknown)});
    // Relations are looked up from either end.
    createIndex(db, t, "von", {"von"});
    createIndex(db, t, "nach", {"nach"});
}

void CDBCreator::CreateTableSynonym(Database& db) {
    const QString t = QStringLiteral("Synonyme");
    createTable(db, t,
                {counterColumn("ID"), longColumn("VID"), longColumn("Sprache"),
                 textColumn(t, "Prefix", Schema::MaxLenSprachteil, true),
                 textColumn(t, "Main", Schema::MaxLenSprachteil, true),
                 textColumn(t, "Suffix", Schema::MaxLenSprachteil, true),
                 textColumn(t, "Kommentar", Schema::MaxLenSprachteil, true)});
    // The synonyms of one side of an entry are read by VID and Sprache.
    createIndex(db, t, "VID", {"VID", "Sprache"});
}
