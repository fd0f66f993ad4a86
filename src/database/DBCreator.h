#pragma once

#include <QString>
#include <memory>

class Database;

// Creates new vocabulary files with the complete schema: nine tables, their indexes, the three
// (unenforced) relations and the table properties Languages and DBVersion.
class CDBCreator {
public:
    // Creates DBName (full path) with the schema, all in one transaction, and returns it open.
    // Returns nothing when the path exists (the file stays untouched; a warning is shown only with
    // bExistNotify) or when any step fails (reported once; the new file stays empty). lang1 and
    // lang2 go into the property Languages. The caller's expression field names become
    // Schema::currentPartFieldNames() whatever the outcome.
    std::unique_ptr<Database> CreateNewDatabase(const QString& DBName, bool bExistNotify,
                                                const QString& lang1, const QString& lang2);

    // The steps of CreateNewDatabase. Each link table carries its relation to Vokabular.
    void CreateTableVokabular(Database& db);
    void CreateTableBereiche(Database& db);
    void CreateTableBereiche_Zwischen(Database& db);
    void CreateTableGrammatikalischeAttribute(Database& db);
    void CreateTableGrammatikalischeAttribute_Zwischen(Database& db);
    void CreateTableFunktionaleAttribute(Database& db);
    void CreateTableFunktionaleAttribute_Zwischen(Database& db);
    void CreateTableRelations(Database& db);
    void CreateTableSynonym(Database& db);
};
