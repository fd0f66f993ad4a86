#pragma once

#include <QString>
#include <QVector>
#include <functional>

class CDBHandler;

// The search for a typed word among all entries of the database: each entry's expression in the
// answer language is rated by how closely it resembles the word. One query, values bound.
struct WordSearchHit {
    QString answerExpression; // with its comment
    QString askedExpression;
    int rating = 0;
};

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
    static QVector<WordSearchHit> search(CDBHandler& h, const QString& word, bool lang1Asked,
                                         const Mapping& map);
};
