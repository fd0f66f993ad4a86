#include "BenchContext.h"
#include "Operations.h"
#include "TrainerSetup.h"
#include "core/AnswerCheck.h"
#include "core/Global.h"
#include "core/TypedAnswerCheck.h"
#include "core/WordSearch.h"
#include "list/Liste.h"
#include "platform/db/Database.h"
#include "platform/grid/FlexGrid.h"
#include "shell/Form1.h"
#include "trainer/Bedeutung.h"
#include "trainer/Trainer.h"

#include <QPushButton>
#include <memory>

namespace {

// The list row of an entry with synonyms on the answer side and relations at either end.
int rowWithSynonymsAndRelations() {
    Database& db = *Forms::form1()->clsdb.dbKopieren;
    const QString id =
        db.scalar(
              QStringLiteral("SELECT v.ID FROM Vokabular v WHERE EXISTS (SELECT 1 FROM Synonyme s WHERE "
                             "s.VID = v.ID AND s.Sprache = 2) AND EXISTS (SELECT 1 FROM Referenzen r WHERE "
                             "r.von = v.ID OR r.nach = v.ID) ORDER BY v.ID LIMIT 1"))
            .toString();
    const FlexGrid& g = *Forms::liste()->MSFlexGrid1;
    for (int r = 1; r < g.Rows(); ++r)
        if (g.TextMatrix(r, 1) == id)
            return r;
    throw BenchFailure(QStringLiteral("no entry with synonyms and relations"));
}

const QString kNoMatch = QStringLiteral("no such answer anywhere");

} // namespace

// answer_check: one write-mode verdict on an entry with synonyms and relations, for a typed text that
// matches nothing that would ask: the exact comparison, the synonym and the relation look-ups, then
// the score write (the answer window and the questions are not part of it).
BenchOperation answerCheckOperation(BenchContext& ctx) {
    BenchOperation op;
    op.name = QStringLiteral("answer_check");
    op.group = QStringLiteral("trainer");
    auto row = std::make_shared<int>(0);
    op.setUp = [&ctx, row] {
        Trainer* t = TrainerSetup::prepare(ctx, TrainerSetup::Order::Sequential);
        *row = rowWithSynonymsAndRelations();
        TrainerSetup::placeBeforeRow(*t, *row);
        t->ui().Command3->click(); // the question of that entry
    };
    op.run = [] {
        Trainer* t = Forms::trainer();
        Liste* l = Forms::liste();
        Form1* f = Forms::form1();
        FlexGrid& g = *l->MSFlexGrid1;
        Database& db = *f->clsdb.dbKopieren;
        const int r = t->sequence().shownRow;
        const AnswerCheck check(
            db, [f](const QString& s) { return f->WorkInException(s); }, t->options().mainOnly, true);
        TypedAnswer answer;
        answer.typed = kNoMatch;
        answer.expected =
            check.expected(g.TextMatrix(r, l->txtDeutsch_Prefix), g.TextMatrix(r, l->txtDeutsch_Main),
                           g.TextMatrix(r, l->txtDeutsch_Suffix));
        answer.idCell = g.TextMatrix(r, 1);
        answer.similarType = RefTypAehnlicheBedeutung + f->lang1;
        answer.differentType = RefTypAndereBedeutung + f->lang1;
        const bool right = checkTypedAnswer(check, answer).finding != AnswerFinding::Wrong;
        // The score into the record, then into the list, as the trainer writes it.
        const int score =
            scoreAfterVerdict(g.TextMatrix(r, l->txtScore), right ? Verdict::Richtig : Verdict::Falsch);
        writeScore(db, answer.idCell.toLongLong(), score);
        g.setTextMatrix(r, l->txtScore, QString::number(score));
    };
    op.tearDown = [row] {
        Trainer* t = Forms::trainer();
        Liste* l = Forms::liste();
        if (t->sequence().shownRow != *row)
            throw BenchFailure(
                QStringLiteral("the check judged row %1, expected %2").arg(t->sequence().shownRow).arg(*row));
        const qint64 id = l->MSFlexGrid1->TextMatrix(*row, 1).toLongLong();
        const QString stored =
            Forms::form1()
                ->clsdb.dbKopieren->scalar(QStringLiteral("SELECT Score FROM Vokabular WHERE ID = ?"), {id})
                .toString();
        if (stored != l->MSFlexGrid1->TextMatrix(*row, l->txtScore))
            throw BenchFailure(QStringLiteral("the score in the file differs from the list"));
    };
    return op;
}

namespace {

// One word search over the whole database with its result grid filled.
BenchOperation wordSearchAt(BenchContext& ctx, const QString& name, const QString& word) {
    BenchOperation op;
    op.name = name;
    op.group = QStringLiteral("trainer");
    auto hits = std::make_shared<int>(0);
    op.setUp = [&ctx] { TrainerSetup::overFilledList(ctx); };
    op.run = [word, hits] {
        const WordSearchHits found =
            WordSearch::search(Forms::form1()->clsdb, word, true,
                               [](const QString& s) { return Forms::form1()->WorkInException(s); });
        *hits = int(found.size());
        if (!found.isEmpty()) {
            Bedeutung* b = Forms::bedeutung();
            b->fill(found, QStringLiteral("German"), QStringLiteral("English"), word);
            Forms::unload(b);
        }
    };
    op.notes = [hits] { return QStringLiteral("hits %1").arg(*hits); };
    return op;
}

} // namespace

// word_search: a word that no entry holds (the whole scan, no grid); word_search_many: a single
// letter that tens of thousands of entries contain, with the result grid filled.
BenchOperation wordSearchOperation(BenchContext& ctx) {
    return wordSearchAt(ctx, QStringLiteral("word_search"), QStringLiteral("qqqxz"));
}

BenchOperation wordSearchManyOperation(BenchContext& ctx) {
    return wordSearchAt(ctx, QStringLiteral("word_search_many"), QStringLiteral("e"));
}
