#include "database/VocabularyFile.h"

#include "database/CConverter.h"
#include "database/Schema.h"
#include "platform/db/Database.h"
#include "platform/db/EngineErrors.h"

#include <QHash>
#include <QStringList>
#include <initializer_list>
#include <optional>

namespace {

// What the program reads of one table of a current file. The first `byPosition` fields are
// addressed by their position (keys, texts and link fields), the others by name.
struct TableNeeds {
    const char* name = nullptr;
    std::initializer_list<const char*> fields;
    int byPosition;
    bool counted; // field 0 is the table's counter
};

const TableNeeds kCurrent[] = {
    {"Vokabular",
     {"ID", "Quelle", "Eingabedatum", "Aenderungsdatum", "Beispielsatz", "Lang1_Prefix", "Lang1_Main",
      "Lang1_Suffix", "Lang1_Kommentar", "Lang2_Prefix", "Lang2_Main", "Lang2_Suffix", "Lang2_Kommentar",
      "Score", "Zusatzinfo", "Wortart"},
     1,
     true},
    {"Bereiche", {"ID", "Bereich_Text"}, 2, true},
    {"Bereiche_Zwischen", {"IDV", "ID"}, 2, false},
    {"GrammatikalischeAttribute", {"IDA", "Attribut_Text"}, 2, true},
    {"GrammatikalischeAttribute_Zwischen", {"IDV", "ID"}, 2, false},
    {"FunktionaleAttribute", {"IDA", "Attribut_Text"}, 2, true},
    {"FunktionaleAttribute_Zwischen", {"IDV", "ID"}, 2, false},
    {"Referenzen", {"von", "nach", "Typ"}, 0, false},
    {"Synonyme", {"ID", "VID", "Sprache", "Prefix", "Main", "Suffix", "Kommentar"}, 1, true},
};

struct Table {
    QStringList columns; // folded, in declared order
    int keys = 0;        // columns of the primary key
    int keyColumn = -1;
    bool integerKey = false;
    bool withoutRowid = false;
    // The counter is the rowid itself: field 0 as the single INTEGER primary key of a rowid table.
    bool counterKey() const { return keys == 1 && keyColumn == 0 && integerKey && !withoutRowid; }
};

// Every ordinary table of the file with its columns, in one statement.
QHash<QString, Table> readLayout(Database& db) {
    QHash<QString, Table> tables;
    db.forEachRow(QStringLiteral("SELECT t.name, t.wr, p.name, p.type, p.pk FROM pragma_table_list t, "
                                 "pragma_table_info(t.name) p WHERE t.schema = 'main' AND t.type = 'table' "
                                 "ORDER BY t.name, p.cid"),
                  {}, [&](const Database::Row& r) {
                      Table& t = tables[r.text(0).toLower()];
                      t.withoutRowid = r.integer(1) != 0;
                      if (r.integer(4) > 0) {
                          ++t.keys;
                          t.keyColumn = int(t.columns.size());
                          t.integerKey =
                              r.text(3).compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0;
                      }
                      t.columns << r.text(2).toLower();
                      return true;
                  });
    return tables;
}

bool hasFields(const Table& t, const QStringList& fields, int byPosition) {
    for (int i = 0; i < fields.size(); ++i) {
        const QString f = fields[i].toLower();
        if (i < byPosition ? t.columns.value(i) != f : !t.columns.contains(f))
            return false;
    }
    return true;
}

// The version as the program reads it, when the file has one it can read.
std::optional<int> formatVersion(Database& db) {
    try {
        const std::optional<QString> text = db.getProperty(Schema::PropertyTable, Schema::DBVersionProperty);
        if (!text)
            return std::nullopt;
        const int v = Schema::versionNumber(*text);
        return v < 0 ? std::nullopt : std::optional<int>(v);
    } catch (const LxbError&) {
        return std::nullopt; // the version check says why
    }
}

bool currentLayoutSound(Database& db) {
    const QHash<QString, Table> tables = readLayout(db);
    for (const TableNeeds& need : kCurrent) {
        const auto t = tables.constFind(QString::fromLatin1(need.name).toLower());
        QStringList fields;
        for (const char* f : need.fields)
            fields << QString::fromLatin1(f);
        if (t == tables.constEnd() || !hasFields(*t, fields, need.byPosition) ||
            (need.counted && !t->counterKey()))
            return false;
    }
    // Keys the program reads as 32-bit numbers, and the counters that hand out the next ones.
    const QVariantList range = {1, EngineError::kMaxCounter};
    for (const TableNeeds& need : kCurrent) {
        if (!need.counted)
            continue;
        const QString key = Database::quoteName(QString::fromLatin1(*need.fields.begin()));
        // Two look-ups at the ends of the key; min() and max() in one SELECT would read every row.
        const QString sql = QStringLiteral("SELECT coalesce((SELECT min(%1) FROM %2) < ?1, 0) OR "
                                           "coalesce((SELECT max(%1) FROM %2) > ?2, 0)")
                                .arg(key, Database::quoteName(QString::fromLatin1(need.name)));
        if (db.scalar(sql, range).toBool())
            return false;
    }
    // A stored counter may be 0: SQLite stores that for an insert of no rows into an empty table.
    if (db.hasTable(QStringLiteral("sqlite_sequence")) &&
        db.scalar(QStringLiteral("SELECT count(*) FROM sqlite_sequence WHERE typeof(seq) <> 'integer' "
                                 "OR seq < 0 OR seq > ?"),
                  {EngineError::kMaxCounter})
                .toLongLong() > 0)
        return false;
    return true;
}

bool oldLayoutSound(Database& db, int version) {
    const QHash<QString, Table> tables = readLayout(db);
    const auto t = tables.constFind(QStringLiteral("vokabular"));
    return t != tables.constEnd() && hasFields(*t, CConverter::oldFieldsRead(version), 0);
}

// SQLite's check of every page of the file and of every index against its table. The indexes are
// part of it although that doubles the time: a key that differs in an index alone (one flipped
// bit) leaves every page well formed, and the clean-up, which looks the links up through that
// index, would then delete area and attribute texts that entries still use. The values' CHECK
// constraints (the field lengths) are left out: a text too long is no damage, and they would
// cost a third of the time.
bool integrityCheck(Database& db) {
    struct ChecksBack {
        Database& db;
        ~ChecksBack() {
            try {
                db.exec(QStringLiteral("PRAGMA ignore_check_constraints = OFF"));
            } catch (const LxbError&) {
                db.close(); // never left writing without its checks
            }
        }
    };
    db.exec(QStringLiteral("PRAGMA ignore_check_constraints = ON"));
    const ChecksBack back{db};
    return db.scalar(QStringLiteral("PRAGMA integrity_check(1)")).toString() == QLatin1String("ok");
}

} // namespace

namespace VocabularyFile {

std::unique_ptr<Database> open(const QString& path) {
    return Database::open(path, false, check);
}

void check(Database& db) {
    bool sound = false;
    try {
        sound = integrityCheck(db);
        if (sound) {
            const std::optional<int> version = formatVersion(db);
            if (version)
                sound = *version >= Schema::CurrentDBVersion ? currentLayoutSound(db)
                                                             : oldLayoutSound(db, *version);
        }
    } catch (const LxbError& e) {
        // The file could not be read now (in use, I/O): say that, not that it is damaged.
        switch (e.number) {
        case EngineError::Locked:
        case EngineError::DiskIo:
        case EngineError::CannotOpen:
            throw;
        default:
            sound = false;
        }
    }
    if (!sound)
        throw EngineError::notADatabase(db.path());
}

} // namespace VocabularyFile
