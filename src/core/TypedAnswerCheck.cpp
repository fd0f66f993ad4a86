/*
 * Runs the checks of a typed answer in order and returns at the first hit: exact equality with the
 * expected text, a synonym on the answer side, then a related entry; only when all miss does
 * confirmErrors choose the finding.
 */
#include "TypedAnswerCheck.h"

#include "core/AnswerCheck.h"
#include "core/SynonymFilter.h"

TypedAnswerResult checkTypedAnswer(const AnswerCheck& check, const TypedAnswer& answer) {
    TypedAnswerResult r;
    // A plain comparison that respects case: "haus" typed for "Haus" goes on to the synonym check.
    if (answer.expected == answer.typed) {
        r.finding = AnswerFinding::Exact;
        return r;
    }
    const SynonymCriterion synonyms = SetzeSynonymFilter(answer.idCell, check.answerSide());
    if (check.IsSynonym(synonyms, answer.typed)) {
        r.finding = AnswerFinding::Synonym;
        return r;
    }
    r.relationType = check.CheckForSpecialRelation(answer.idCell, answer.similarType, answer.differentType,
                                                   answer.typed, &r.partnerMissing);
    if (!r.relationType.isEmpty()) {
        r.finding = AnswerFinding::Relation;
        return r;
    }
    r.finding = answer.confirmErrors ? AnswerFinding::Confirmation : AnswerFinding::Wrong;
    return r;
}
