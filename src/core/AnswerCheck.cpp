/*
 * Judges a typed answer without any window: stored parts become comparable texts through the
 * mapping and a trim, and each is compared with the typed text ignoring case. IsSynonym looks
 * through the entry's synonym rows on the answer side. CheckForSpecialRelation looks through the
 * partners of the entry's relations of two given types, and through their synonyms. Rows are
 * gathered into vectors first and compared afterwards. The score rule and its write to the table
 * stand beside the class.
 */
#include "core/AnswerCheck.h"

#include "core/EntryExpressions.h"
#include "core/Expression.h"
#include "platform/db/Database.h"

#include <QVector>

AnswerCheck::AnswerCheck(Database& db, Mapping map, bool mainOnly, bool lang1Asked)
    : m_db(db), m_map(std::move(map)), m_mainOnly(mainOnly), m_lang1Asked(lang1Asked) {}

QString AnswerCheck::comparable(const QString& text) const {
    // Mapped first, then trimmed: a pair that maps a letter to a blank must not leave a blank at
    // an end of one text and not of the other.
    return extract(m_map(text));
}

QString AnswerCheck::expected(const QString& prefix, const QString& main, const QString& suffix) const {
    if (m_mainOnly)
        return comparable(main);
    // Each part is trimmed before the join, and the whole is trimmed again after the mapping:
    // prefix " to", main "go " and suffix "" give "to go".
    return comparable(generiereAusdruck(extract(prefix), extract(main), extract(suffix), QString()));
}

QString AnswerCheck::candidate(const QString& prefix, const QString& main, const QString& suffix) const {
    // Built exactly as the expected text is.
    return expected(prefix, main, suffix);
}

bool AnswerCheck::anySynonymMatches(qint64 vid, int side, const QString& typedUpper) const {
    // Read first, compare after: nothing else can move the rows under the comparison.
    QVector<QString> candidates;
    m_db.forEachRow(QStringLiteral("SELECT Prefix, Main, Suffix FROM Synonyme WHERE VID = ? AND Sprache = ? "
                                   "ORDER BY ID"),
                    {vid, side}, [&](const Database::Row& r) {
                        candidates << candidate(r.text(0), r.text(1), r.text(2));
                        return true;
                    });
    // typedUpper must arrive uppercased; only the candidate is uppercased here.
    for (const QString& c : candidates)
        if (c.toUpper() == typedUpper)
            return true;
    return false;
}

bool AnswerCheck::IsSynonym(const SynonymCriterion& c, const QString& typed) const {
    if (c.none)
        return false;
    return anySynonymMatches(c.vid, c.sprache, typed.toUpper());
}

QString AnswerCheck::CheckForSpecialRelation(const QString& idCell, const QString& t1, const QString& t2,
                                             const QString& typed, bool* partnerMissing) const {
    bool ok = false;
    const qint64 id = idCell.toLongLong(&ok);
    if (!ok)
        return QString(); // "*": not stored, no relations
    struct Rel {
        qint64 partner;
        QString typ;
    };
    QVector<Rel> rels;
    m_db.forEachRow(
        QStringLiteral("SELECT von, nach, Typ FROM Referenzen WHERE (von = ? OR nach = ?) AND "
                       "(Typ = ? COLLATE LXB_NOCASE OR Typ = ? COLLATE LXB_NOCASE) ORDER BY rowid"),
        {id, id, t1, t2}, [&](const Database::Row& r) {
            // The partner is the other end of the row: with id 12, a row with von 7 and nach 12
            // gives partner 7.
            rels.push_back({r.integer(0) == id ? r.integer(1) : r.integer(0), r.text(2)});
            return true;
        });
    const int side = answerSide();
    const QString typedUpper = typed.toUpper();
    for (const Rel& rel : rels) {
        std::optional<QString> partner;
        EntryExpressions::forEach(m_db, ExpressionFields(), QStringLiteral("ID = ?"), {rel.partner},
                                  [&](qint64, const EntryRow& p) {
                                      partner = candidate(p.part(side, ExpressionFields::Prefix),
                                                          p.part(side, ExpressionFields::Main),
                                                          p.part(side, ExpressionFields::Suffix));
                                      // Returning false stops the query after the first row; when
                                      // no row is found, partner stays empty.
                                      return false;
                                  });
        if (!partner) {
            // This is only ever set to true and never cleared, so the caller must start it at
            // false.
            if (partnerMissing)
                *partnerMissing = true;
            continue;
        }
        if (partner->toUpper() == typedUpper)
            return rel.typ;
        // Relations are tried in rowid order, and the first one whose partner or a partner's
        // synonym matches decides the returned type.
        if (anySynonymMatches(rel.partner, side, typedUpper))
            return rel.typ;
    }
    return QString();
}

int scoreAfterVerdict(const QString& cell, Verdict verdict) {
    int score = 6;
    if (cell.size() == 1 && cell[0] >= QLatin1Char('1') && cell[0] <= QLatin1Char('6'))
        score = cell[0].unicode() - '0';
    const int delta = verdict == Verdict::Richtig ? -1 : verdict == Verdict::Falsch ? 1 : 0;
    // Cell "3" with Falsch gives 4; "1" with Richtig gives 0, bounded to 1; an empty cell or a "7"
    // cell starts at 6.
    return qBound(1, score + delta, 6);
}

bool writeScore(Database& db, qint64 id, int score) {
    return db.exec(QStringLiteral("UPDATE Vokabular SET Score = ? WHERE ID = ?"), {score, id}) > 0;
}
