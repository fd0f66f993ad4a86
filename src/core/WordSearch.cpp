/*
 * Finds the entries whose answer-language expression resembles a typed word: search walks the
 * entries, rate scores each one, and each hit is appended to WordSearchHits. WordSearchHits copies
 * the two texts of a hit into shared blocks obtained through room, and sortBestFirst orders the
 * hits at the end. Every hit points into those blocks, so the views it hands out are valid only
 * while the WordSearchHits object lives.
 */
#include "core/WordSearch.h"

#include "core/EntryExpressions.h"
#include "core/Expression.h"
#include "database/DBHandler.h"
#include "platform/db/Database.h"

#include <algorithm>

char16_t* WordSearchHits::room(qsizetype n) {
    if (n > kBlockSize / 4) {
        // The current block keeps its free room for the hits that follow.
        m_blocks.push_back(std::make_unique_for_overwrite<char16_t[]>(size_t(n)));
        return m_blocks.back().get();
    }
    // A small hit that does not fit abandons the rest of the current block and starts a fresh one.
    // Since kBlockSize is 16384, a hit of 4096 units still comes here, while one of 4097 takes a
    // block of its own above.
    if (n > m_freeSize) {
        m_blocks.push_back(std::make_unique_for_overwrite<char16_t[]>(size_t(kBlockSize)));
        m_free = m_blocks.back().get();
        m_freeSize = kBlockSize;
    }
    char16_t* at = m_free;
    m_free += n;
    m_freeSize -= n;
    return at;
}

void WordSearchHits::append(QStringView answer, QStringView asked, int rating) {
    Hit h;
    h.answerSize = answer.size();
    h.askedSize = asked.size();
    h.rating = rating;
    // An empty pair takes no room and keeps a null text, which the views in the header turn into
    // empty views.
    if (const qsizetype n = h.answerSize + h.askedSize; n > 0) {
        char16_t* at = room(n);
        std::copy_n(answer.utf16(), h.answerSize, at);
        std::copy_n(asked.utf16(), h.askedSize, at + h.answerSize);
        h.text = at;
    }
    m_hits.push_back(h);
}

void WordSearchHits::sortBestFirst() {
    std::stable_sort(m_hits.begin(), m_hits.end(),
                     [](const Hit& x, const Hit& y) { return x.rating > y.rating; });
}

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
    // Reached only when neither the whole expression nor its main part matched: "haus" inside "Das
    // Haus" rates 80.
    if (upperFull.contains(upperWord))
        return 80;
    return 0;
}

WordSearchHits WordSearch::search(CDBHandler& h, const QString& word, bool lang1Asked, const Mapping& map) {
    Database& db = h.db();
    const int a = lang1Asked ? 2 : 1; // the answer language
    WordSearchHits hits;
    EntryExpressions::forEach(db, ExpressionFields(h), QString(), {}, [&](qint64, const EntryRow& r) {
        const QString main = r.part(a, ExpressionFields::Main);
        // Mapped, then trimmed, as the typed word was.
        const QString full = extract(map(generiereAusdruck(r.part(a, ExpressionFields::Prefix), main,
                                                           r.part(a, ExpressionFields::Suffix), QString())));
        const int rating = rate(word, full, extract(map(main)));
        if (rating > 0)
            hits.append(r.expression(a), r.expression(3 - a), rating);
        return true;
    });
    hits.sortBestFirst();
    return hits;
}
