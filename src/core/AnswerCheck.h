#pragma once

#include "core/SynonymFilter.h"

#include <QString>
#include <functional>

class Database;

// The judgement of a typed answer against the shown entry, without any window: the exact
// comparison with the expected expression, then the entry's synonyms, then the entries related to
// it by a similar or different meaning. Every compared text passes through the character-exception
// mapping exactly once and is trimmed after it; the typed text arrives so prepared (the answer
// window does it). All look-ups bind their values.
class AnswerCheck {
public:
    using Mapping = std::function<QString(const QString&)>;

    AnswerCheck(Database& db, Mapping map, bool mainOnly, bool lang1Asked);

    // The language side (1 or 2) in which the answer is expected.
    int answerSide() const { return m_lang1Asked ? 2 : 1; }

    // The expected text from the answer side's parts of the list row: the main part alone, or the
    // three parts, each trimmed, joined without the comment; then mapped and trimmed.
    QString expected(const QString& prefix, const QString& main, const QString& suffix) const;

    // True when one of the entry's synonyms on the answer side equals the typed text, ignoring case.
    bool IsSynonym(const SynonymCriterion& c, const QString& typed) const;

    // The type of the first relation (of type t1 or t2, at either end of entry idCell) whose
    // partner, or one of the partner's synonyms, equals the typed text ignoring case; "" when none.
    // A partner that no longer exists is skipped; partnerMissing then becomes true.
    QString CheckForSpecialRelation(const QString& idCell, const QString& t1, const QString& t2,
                                    const QString& typed, bool* partnerMissing) const;

private:
    // A text as every comparison sees it: mapped, then trimmed.
    QString comparable(const QString& text) const;
    // A synonym or relation partner from its stored parts, built as the expected text is.
    QString candidate(const QString& prefix, const QString& main, const QString& suffix) const;
    bool anySynonymMatches(qint64 vid, int side, const QString& typedUpper) const;

    Database& m_db;
    Mapping m_map;
    bool m_mainOnly;
    bool m_lang1Asked;
};

// The verdict on an answer, as the score rule takes it.
enum class Verdict { Richtig, Falsch };

// The score after a verdict: a cell that is not "1".."6" counts as 6 (a new entry's score); right
// lowers it by one, wrong raises it by one, a value outside the two keeps it; the result stays in
// 1..6.
int scoreAfterVerdict(const QString& cell, Verdict verdict);

// Writes the score to the record ID = id. False when the table holds no such record; a failure of
// the file is thrown (LxbError).
bool writeScore(Database& db, qint64 id, int score);
