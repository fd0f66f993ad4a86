#pragma once

#include <QString>
#include <QStringView>
#include <functional>
#include <memory>
#include <vector>

class CDBHandler;

// The hits of a word search: for each, the expression in the answer language with its comment, the
// asked expression and the rating. A search for a common letter finds most of a database, so the
// texts share large blocks instead of taking one string each.
class WordSearchHits {
public:
    qsizetype size() const { return qsizetype(m_hits.size()); }
    bool isEmpty() const { return m_hits.empty(); }
    QStringView answerExpression(qsizetype i) const {
        const Hit& h = m_hits[size_t(i)];
        return QStringView(h.text, h.answerSize);
    }
    QStringView askedExpression(qsizetype i) const {
        const Hit& h = m_hits[size_t(i)];
        return QStringView(h.text ? h.text + h.answerSize : nullptr, h.askedSize);
    }
    int rating(qsizetype i) const { return m_hits[size_t(i)].rating; }

    void append(QStringView answer, QStringView asked, int rating);
    // Best first; equal ratings keep their order.
    void sortBestFirst();

    // Code units per block; a hit longer than a quarter of it gets a block of its own.
    static constexpr qsizetype kBlockSize = 16 * 1024;

private:
    struct Hit {
        const char16_t* text = nullptr; // the answer expression, the asked one right after it
        qsizetype answerSize = 0;
        qsizetype askedSize = 0;
        int rating = 0;
    };
    char16_t* room(qsizetype n);

    std::vector<Hit> m_hits;
    std::vector<std::unique_ptr<char16_t[]>> m_blocks; // never move, so the hits may point into them
    char16_t* m_free = nullptr;                        // the unused end of the current block
    qsizetype m_freeSize = 0;
};

// The search for a typed word among all entries of the database: each entry's expression in the
// answer language is rated by how closely it resembles the word. One query, values bound.
class WordSearch {
public:
    using Mapping = std::function<QString(const QString&)>;

    // 100 equal, 95 equal ignoring case, 90 equal to the main part, 85 that ignoring case, 80 the
    // whole expression contains the word ignoring case; 0 no hit. full and main are mapped and
    // trimmed already.
    static int rate(const QString& word, const QString& full, const QString& main);

    // Every entry that is a hit, best first (equal ratings in ID order). lang1Asked: the answer
    // language is language 2. Failures of the file, and a handler without a database, are thrown
    // (LxbError).
    static WordSearchHits search(CDBHandler& h, const QString& word, bool lang1Asked, const Mapping& map);
};
