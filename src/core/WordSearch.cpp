#include "core/WordSearch.h"

#include "core/Expression.h"
#include "database/DBHandler.h"
#include "platform/db/Database.h"
#include "platform/db/EngineErrors.h"

#include <algorithm>

char16_t* WordSearchHits::room(qsizetype n) {
    if (n > kBlockSize / 4) {
        // The current block keeps its free room for the hits that follow.
        m_blocks.push_back(std::make_unique_for_overwrite<char16_t[]>(size_t(n)));
        return m_blocks.back().get();
    }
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
    if (upperFull.contains(upperWord))
        return 80;
    return 0;
}

WordSearchHits WordSearch::search(CDBHandler& h, const QString& word, bool lang1Asked, const Mapping& map) {
    if (!h.dbKopieren)
        throw EngineError::objectClosed();
    const QStringList fields{h.lang1_prefix, h.lang1_main, h.lang1_suffix, h.lang1_comment,
                             h.lang2_prefix, h.lang2_main, h.lang2_suffix, h.lang2_comment};
    QStringList quoted;
    for (const QString& f : fields)
        quoted << Database::quoteName(f);
    const QString sql =
        QStringLiteral("SELECT %1 FROM Vokabular ORDER BY ID").arg(quoted.join(QStringLiteral(", ")));
    const int a = lang1Asked ? 4 : 0; // first field of the answer language
    const int q = lang1Asked ? 0 : 4;
    WordSearchHits hits;
    h.dbKopieren->forEachRow(sql, {}, [&](const Database::Row& r) {
        const QString prefix = r.text(a), main = r.text(a + 1), suffix = r.text(a + 2);
        // Mapped, then trimmed, as the typed word was.
        const QString full = extract(map(generiereAusdruck(prefix, main, suffix, QString())));
        const int rating = rate(word, full, extract(map(main)));
        if (rating > 0)
            hits.append(extract(generiereAusdruck(prefix, main, suffix, r.text(a + 3))),
                        extract(generiereAusdruck(r.text(q), r.text(q + 1), r.text(q + 2), r.text(q + 3))),
                        rating);
        return true;
    });
    hits.sortBestFirst();
    return hits;
}
