#pragma once

#include <QString>

class AnswerCheck;

// What the checks of a typed answer found. They run in this order and stop at the first hit: the
// exact comparison with the expected text, the entry's synonyms on the answer side, the entries
// related to it by a similar or a different meaning of the asked expression; when none matched,
// error confirmation (when on) lets the user overrule the verdict.
enum class AnswerFinding {
    Exact,        // right
    Synonym,      // one of the entry's synonyms: the user decides whether it counts
    Relation,     // a related entry (relationType): the user decides whether it counts
    Confirmation, // nothing matched: the user confirms the error or overrules it
    Wrong,        // nothing matched
};

// The shown entry and the typed answer, as the checks take them.
struct TypedAnswer {
    QString typed;    // mapped and trimmed, as the answer window leaves it
    QString expected; // AnswerCheck::expected of the entry's answer side
    QString idCell;   // the entry's ID cell in the list, "*" for a row not yet stored
    // The relation types that count, both for the asked language.
    QString similarType;
    QString differentType;
    bool confirmErrors = false;
};

struct TypedAnswerResult {
    AnswerFinding finding = AnswerFinding::Wrong;
    QString relationType; // the type of the relation that matched (Relation)
    // A related entry is gone from the file; the relation check skipped it.
    bool partnerMissing = false;
};

TypedAnswerResult checkTypedAnswer(const AnswerCheck& check, const TypedAnswer& answer);
