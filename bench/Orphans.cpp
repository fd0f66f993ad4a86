/*
 * Adds orphan rows to a generated vocabulary file and reports how many of each kind went in. It
 * sizes the set from the entry count and splits it among link rows, unused texts, synonyms and
 * relations. It then reserves a range of entry numbers past the last entry as the gone entries and
 * writes every row inside one transaction, so the file gets either all the orphans or none.
 */
#include "Orphans.h"

#include "VocabularyGenerator.h"
#include "platform/db/Database.h"

#include <algorithm>

OrphanPlan addOrphans(const QString& path, int entries, quint64 seed) {
    BenchRandom r(seed);
    // There are at least 16 in all. With 10,000 entries n is 100, which gives 50 links, 20 texts,
    // 15 synonyms and 15 relations.
    const int n = std::max(16, entries / 100);
    OrphanPlan plan;
    // Half are link rows, a fifth unused texts, the rest synonyms and relations.
    const int links = n / 2, texts = n / 5, synonyms = (n - links - texts) / 2;
    // Areas take what the two equal thirds leave. 50 links give 18 area, 16 grammatical and 16
    // functional rows; at n = 16 the 8 links give 4, 2 and 2, and the 3 texts give 1, 1 and 1.
    plan.areaLinks = links - 2 * (links / 3);
    plan.grammaticalLinks = plan.functionalLinks = links / 3;
    plan.areaTexts = texts - 2 * (texts / 3);
    plan.grammaticalTexts = plan.functionalTexts = texts / 3;
    plan.synonyms = synonyms;
    plan.relations = n - links - texts - synonyms;

    std::unique_ptr<Database> db = Database::open(path);
    Transaction t(*db);
    const qint64 maxId = db->scalar(QStringLiteral("SELECT max(ID) FROM Vokabular")).toLongLong();
    // The gone entries: numbers after the last entry, used up in the counter.
    const int gone = std::max(1, entries / 200);
    // The condition only raises the counter, so entries added later get numbers after the gone
    // ones, as after a real delete.
    db->exec(QStringLiteral("UPDATE sqlite_sequence SET seq = ? WHERE name = 'Vokabular' AND seq < ?"),
             {maxId + gone, maxId + gone});
    // Gone numbers start at maxId + 1 and are offset by a draw bounded by gone; live numbers start
    // at 1 and are bounded by maxId.
    auto goneId = [&] { return maxId + 1 + r.below(gone); };
    auto liveId = [&] { return qint64(1 + r.below(int(std::max<qint64>(1, maxId)))); };

    struct Kind {
        const char *links = nullptr, *texts = nullptr, *key = nullptr, *text = nullptr;
        int linkRows, textRows;
    } kinds[] = {
        {"Bereiche_Zwischen", "Bereiche", "ID", "Bereich_Text", plan.areaLinks, plan.areaTexts},
        {"GrammatikalischeAttribute_Zwischen", "GrammatikalischeAttribute", "IDA", "Attribut_Text",
         plan.grammaticalLinks, plan.grammaticalTexts},
        {"FunktionaleAttribute_Zwischen", "FunktionaleAttribute", "IDA", "Attribut_Text",
         plan.functionalLinks, plan.functionalTexts},
    };
    for (const Kind& k : kinds) {
        const QString links = Database::quoteName(QLatin1String(k.links));
        const QString texts = Database::quoteName(QLatin1String(k.texts));
        // Keys of texts that live entries use; without any, a key that no text has.
        const std::vector<QVariantList> used =
            db->query(QStringLiteral("SELECT DISTINCT ID FROM %1").arg(links));
        // A key 1000 past the highest text key, used by the link rows when no link row exists yet.
        const qint64 noText = db->scalar(QStringLiteral("SELECT coalesce(max(\"%1\"), 0) + 1000 FROM %2")
                                             .arg(QLatin1String(k.key), texts))
                                  .toLongLong();
        for (int i = 0; i < k.linkRows; ++i) {
            const QVariant key =
                used.empty() ? QVariant(noText) : used[size_t(r.below(int(used.size())))].at(0);
            db->exec(QStringLiteral("INSERT INTO %1(IDV, ID) VALUES(?, ?)").arg(links), {goneId(), key});
        }
        // These texts get only their text field, and no link row refers to them.
        for (int i = 0; i < k.textRows; ++i)
            db->exec(QStringLiteral("INSERT INTO %1(\"%2\") VALUES(?)").arg(texts, QLatin1String(k.text)),
                     {QStringLiteral("Verwaist %1 – früher benutzt").arg(i + 1)});
    }
    for (int i = 0; i < plan.synonyms; ++i)
        db->exec(QStringLiteral("INSERT INTO Synonyme(VID, Sprache, Prefix, Main, Suffix, Kommentar) "
                                "VALUES(?, ?, '', ?, '', '')"),
                 {goneId(), 1 + (i % 2), QStringLiteral("sinónimo perdido %1").arg(i + 1)});
    // Even rows point from a gone entry to a live one, and odd rows point the other way.
    for (int i = 0; i < plan.relations; ++i) {
        // Either end may be the one that is gone.
        const bool fromGone = i % 2 == 0;
        db->exec(QStringLiteral("INSERT INTO Referenzen(von, nach, Typ) VALUES(?, ?, 'Siehe auch')"),
                 {fromGone ? goneId() : liveId(), fromGone ? liveId() : goneId()});
    }
    t.commit();
    db->close();
    return plan;
}
