/*
 * Rates every vocabulary entry against a typed word and returns the hits, best first. search reads
 * all eight expression fields of each row in one query and builds the answer-language expression
 * from its prefix, main part and suffix. It maps and trims that expression as the typed word was,
 * then rates it with rate. Each hit keeps both expressions, with their comments, for display.
 */
#include "WordSearch.h"

#include "database/DBHandler.h"
#include "platform/db/Database.h"
#include "platform/db/EngineErrors.h"
#include "shell/Expression.h"

#include <algorithm>

// The checks run from strictest to loosest, so the first match sets the rating; e.g. word "casa",
// full "la casa", main "casa": not equal to full, not equal ignoring case, equal to main, so 90.
int WordSearch::rate(const QString& word, const QString& full, const QString& main) {
    if (word == full)
        return 100;
    const QString upperWord = word.toUpper();
    const QString upperFull = full.toUpper();
    if (upperWord == upperFull)
        return 95;
    if (word == main)
        return 90;
    if (upperWord == main.toUpper())
        return 85;
    if (upperFull.contains(upperWord))
        return 80;
    return 0;
}

QVector<WordSearchHit> WordSearch::search(CDBHandler& h, const QString& word, bool lang1Asked,
                                          const Mapping& map) {
    // Without the open database no query can run, so the call throws a closed-object error instead
    // of returning no hits.
    if (!h.dbKopieren)
        throw EngineError::objectClosed();
    const QStringList fields{h.lang1_prefix, h.lang1_main, h.lang1_suffix, h.lang1_comment,
                             h.lang2_prefix, h.lang2_main, h.lang2_suffix, h.lang2_comment};
    QStringList quoted;
    for (const QString& f : fields)
        quoted << Database::quoteName(f);
    const QString sql =
        QStringLiteral("SELECT %1 FROM Vokabular ORDER BY ID").arg(quoted.join(QStringLiteral(", ")));
    // Fields 0 to 3 are language 1's prefix, main, suffix and comment, 4 to 7 language 2's; q is
    // the first field of the asked language.
    const int a = lang1Asked ? 4 : 0; // first field of the answer language
    const int q = lang1Asked ? 0 : 4;
    QVector<WordSearchHit> hits;
    h.dbKopieren->forEachRow(sql, {}, [&](const Database::Row& r) {
        const QString prefix = r.text(a), main = r.text(a + 1), suffix = r.text(a + 2);
        // Mapped, then trimmed, as the typed word was.
        const QString full = extract(map(generiereAusdruck(prefix, main, suffix, QString())));
        // The main part is rated after the same mapping and trimming, so the 90 and 85 cases
        // compare like with like.
        const int rating = rate(word, full, extract(map(main)));
        if (rating > 0)
            hits.push_back(
                {extract(generiereAusdruck(prefix, main, suffix, r.text(a + 3))),
                 extract(generiereAusdruck(r.text(q), r.text(q + 1), r.text(q + 2), r.text(q + 3))), rating});
        return true;
    });
    // A stable sort keeps equal ratings in the ID order the query returned.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const WordSearchHit& x, const WordSearchHit& y) { return x.rating > y.rating; });
    return hits;
}
