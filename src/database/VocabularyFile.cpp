#include "database/VocabularyFile.h"

#include "database/CConverter.h"
#include "database/EntryFacts.h"
#include "database/KnownFiles.h"
#include "database/Schema.h"
#include "platform/db/Database.h"
#include "platform/db/EngineErrors.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <initializer_list>
#include <optional>
#include <utility>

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

// Runs one of SQLite's checks; true when it answers "ok". The values' CHECK constraints (the field
// lengths) are left out: a text too long is no damage, and they would cost a third of the time.
bool pragmaCheck(Database& db, const QString& pragma) {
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
    return db.scalar(pragma).toString() == QLatin1String("ok");
}

// SQLite's check of every page of the file and of every index against its table. The indexes are
// part of it although that doubles the time: a key that differs in an index alone (one flipped
// bit) leaves every page well formed, and the clean-up, which looks the links up through that
// index, would then delete area and attribute texts that entries still use.
bool integrityCheck(Database& db) {
    return pragmaCheck(db, QStringLiteral("PRAGMA integrity_check(1)"));
}

// Every page read and checked, without the comparison of the indexes with their tables.
bool quickCheck(Database& db) {
    return pragmaCheck(db, QStringLiteral("PRAGMA quick_check(1)"));
}

// What the program knows of a file while it is open through open().
struct Session {
    bool allVerified = false; // the full check ran at open
    QSet<QString> verified;   // tables checked since, lower-case
    // When the file was known to hold no orphans; none while it is not known.
    std::optional<Database::ReadStamp> orphanFreeAt;
    qint64 dataVersion = 0; // commits of other connections change it
    bool damaged = false;
};

QHash<const Database*, Session>& sessions() {
    static QHash<const Database*, Session> s;
    return s;
}

qint64 dataVersion(Database& db) {
    return db.scalar(QStringLiteral("PRAGMA data_version")).toLongLong();
}

// The clean close: the file is recorded as it is left, when nothing else wrote it and nothing
// found it damaged while it was open; otherwise it is checked in full next time.
void recordAtClose(Database& db) {
    const auto it = sessions().constFind(&db);
    if (it == sessions().cend())
        return;
    const Session s = *it;
    sessions().erase(it);
    bool clean = false;
    bool orphanFree = false;
    try {
        clean =
            !s.damaged && !db.sawDamage() && db.transactionDepth() == 0 && dataVersion(db) == s.dataVersion;
        orphanFree = s.orphanFreeAt == db.readStamp();
    } catch (const LxbError&) {
        clean = false;
    }
    if (clean)
        KnownFiles::remember(db.path(), orphanFree);
    else
        KnownFiles::forget(db.path());
}

// A check that checkAhead() made, valid for the file as it lay before.
struct CheckedAhead {
    QString path;
    FileFingerprint fingerprint;
    bool deep = false;
    EntryFacts::Facts facts;
};

std::optional<CheckedAhead>& checkedAhead() {
    static std::optional<CheckedAhead> ahead;
    return ahead;
}

} // namespace

namespace VocabularyFile {

std::unique_ptr<Database> open(const QString& path) {
    const QString abs = QFileInfo(path).absoluteFilePath();
    std::optional<KnownFiles::Record> known = KnownFiles::lookUp(abs);
    const std::optional<CheckedAhead> ahead = std::exchange(checkedAhead(), std::nullopt);
    bool allVerified = false;
    bool checkedBefore = false;
    std::unique_ptr<Database> db = Database::open(abs, false, [&](Database& d) {
        // The probe may have rolled back a journal left beside the file, or someone may have written
        // the file since the look-up: then it is no longer the file recorded.
        const std::optional<FileFingerprint> now = FileFingerprint::of(abs);
        if (known && now != known->fingerprint)
            known.reset();
        // Checked ahead, at least as closely as it needs now, and still lying as it was then.
        if (ahead && ahead->path == abs && now == ahead->fingerprint && (ahead->deep || known)) {
            allVerified = ahead->deep;
            checkedBefore = true;
            return;
        }
        try {
            check(d, !known);
        } catch (const LxbError&) {
            KnownFiles::forget(abs);
            throw;
        }
        allVerified = !known;
    });
    if (checkedBefore)
        EntryFacts::adopt(*db, ahead->facts);
    Session s;
    s.allVerified = allVerified;
    if (known && known->orphanFree)
        s.orphanFreeAt = db->readStamp();
    s.dataVersion = dataVersion(*db);
    sessions().insert(db.get(), s);
    db->setBeforeClose(recordAtClose);
    // Until its clean close the file has no record: after a crash it is checked in full.
    if (!db->isReadOnly())
        KnownFiles::forget(abs);
    return db;
}

void checkAhead(const QString& path) {
    checkedAhead().reset();
    if (path.isEmpty())
        return;
    const QString abs = QFileInfo(path).absoluteFilePath();
    // Taken before the check: whatever changes the file after it makes the check void.
    const std::optional<FileFingerprint> before = FileFingerprint::of(abs);
    if (!before)
        return;
    const bool deep = !KnownFiles::lookUp(abs);
    EntryFacts::Facts facts;
    try {
        std::unique_ptr<Database> db = Database::open(abs, true, [&](Database& d) { check(d, deep); });
        // What the windows read of every entry at start-up, read while there is time.
        facts = EntryFacts::readAll(*db);
    } catch (const LxbError&) {
        return; // the open checks again and says why
    }
    checkedAhead() = CheckedAhead{abs, *before, deep, facts};
}

void check(Database& db, bool deep) {
    bool sound = false;
    try {
        sound = deep ? integrityCheck(db) : quickCheck(db);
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

void verifyTables(Database& db, const QStringList& tables) {
    Session* s = nullptr;
    if (auto it = sessions().find(&db); it != sessions().end())
        s = &*it;
    if (s && s->allVerified)
        return;
    for (const QString& table : tables) {
        const QString lower = table.toLower();
        if (s && s->verified.contains(lower))
            continue;
        bool sound = false;
        try {
            sound =
                pragmaCheck(db, QStringLiteral("PRAGMA integrity_check(%1)").arg(Database::quoteName(table)));
        } catch (const LxbError& e) {
            // The file could not be read now: say that, not that it is damaged.
            if (e.number == EngineError::Locked || e.number == EngineError::DiskIo ||
                e.number == EngineError::CannotOpen)
                throw;
        }
        if (!sound) {
            if (s)
                s->damaged = true;
            throw EngineError::notADatabase(db.path());
        }
        if (s)
            s->verified.insert(lower);
    }
}

bool tablesVerified(Database& db, const QStringList& tables) {
    const auto it = sessions().constFind(&db);
    if (it == sessions().cend())
        return false;
    if (it->allVerified)
        return true;
    for (const QString& table : tables)
        if (!it->verified.contains(table.toLower()))
            return false;
    return true;
}

bool knownOrphanFree(Database& db) {
    const auto it = sessions().constFind(&db);
    return it != sessions().cend() && it->orphanFreeAt == db.readStamp();
}

void markOrphanFree(Database& db) {
    if (auto it = sessions().find(&db); it != sessions().end())
        it->orphanFreeAt = db.readStamp();
}

bool foundDamaged(Database& db) {
    const auto it = sessions().constFind(&db);
    return it != sessions().cend() && it->damaged;
}

} // namespace VocabularyFile
