// The trainer's answer checking and error score: the verdict of each test step and its record in
// the list and in the database.
#include "Trainer.h"

#include "core/AnswerCheck.h"
#include "core/Expression.h"
#include "core/Global.h"
#include "core/TypedAnswerCheck.h"
#include "core/WordSearch.h"
#include "list/Liste.h"
#include "platform/Host.h"
#include "platform/db/Database.h"
#include "platform/grid/FlexGrid.h"
#include "shell/ErrorHandling.h"
#include "shell/Form1.h"
#include "shell/Messages.h"
#include "shell/Progress.h"
#include "trainer/AnswerDialogs.h"
#include "trainer/Bedeutung.h"
#include <QProgressBar>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QToolButton>
#include <optional>

namespace {

Database& database() {
    return Forms::form1()->clsdb.db();
}

} // namespace

AnswerCheck Trainer::answerCheck() const {
    return AnswerCheck(
        database(), [](const QString& s) { return Forms::form1()->WorkInException(s); }, OptMainOnly,
        Options.lang1Asked);
}

QString Trainer::shownIdCell() const {
    return shownRowIsCurrent() ? m_shownId : QStringLiteral("*");
}

void Trainer::SetzeSynonymFilter(int SprachNr) {
    SynonymFilter[SprachNr - 1] = ::SetzeSynonymFilter(shownIdCell(), SprachNr).text();
}

void Trainer::ChangeErrorCount(Verdict verdict) {
    guarded(HandlerMode::Raise, [&] {
        // Only the row whose question is on screen is judged; a list changed under it is left alone.
        // Its score is saved first: a verdict the file did not take counts for nothing, so the
        // loop asks that entry again.
        if (shownRowIsCurrent())
            writeShownScore(verdict);
        // In the loop an entry counts as learned once, however often it is answered right.
        if (verdict == Verdict::Richtig) {
            if (OptSchleife)
                Seq.markLearned();
            else
                ++AnzahlGelernt;
        }
    });
}

void Trainer::writeShownScore(Verdict verdict) {
    Liste* l = Forms::liste();
    FlexGrid& g = *l->MSFlexGrid1;
    const int row = Seq.shownRow;
    const int score = scoreAfterVerdict(g.TextMatrix(row, l->txtScore), verdict);
    bool ok = false;
    const qint64 id = m_shownId.toLongLong(&ok);
    // The record first: when it cannot be written the cell keeps the score the file holds.
    // A list filled by hand without an open file has no records to write.
    if (ok && Forms::form1()->clsdb.dbKopieren) {
        try {
            writeScore(database(), id, score);
        } catch (const LxbError& e) {
            // One message per run and file is enough; the status bar keeps saying it.
            const QString file = Forms::form1()->DBName;
            const bool reported = m_scoresNotSaved && m_scoresNotSavedFile == file;
            m_scoresNotSaved = true;
            m_scoresNotSavedFile = file;
            // Short enough for the narrow window; the tooltip says why.
            ScoresNotSaved->setText(tr("Scores not saved"));
            ScoresNotSaved->setToolTip(e.description);
            ScoresNotSaved->show();
            if (reported)
                throw LxbError(kSilentError, e.description);
            throw;
        }
    }
    g.setTextMatrix(row, l->txtScore, QString::number(score));
}

void Trainer::DoFehlerhandlingOhneSchreiben() {
    if (!(OptTest && !OptSchreiben))
        return;
    guarded(HandlerMode::Raise, [&] {
        if (Forms::confirmDlg()->ask(this) == QLatin1String("Yes")) {
            ChangeErrorCount(Verdict::Richtig);
        } else {
            ChangeErrorCount(Verdict::Falsch);
        }
    });
}

void Trainer::DoFehlerhandlingMitSchreiben() {
    if (!(OptTest && OptSchreiben))
        return;
    guarded(HandlerMode::Raise, [&] {
        InputFenster* input = Forms::inputFenster();
        // The answer window's toggle switches the comparison with the main part only at once.
        const QMetaObject::Connection follow =
            connect(input, &InputFenster::mainOnlyToggled, this, [this](bool on) {
                Buttons[TbIndMainOnly]->setChecked(on);
                OptMainOnly = on;
            });
        const auto unfollow = qScopeGuard([&] { disconnect(follow); });
        std::optional<QPoint> over;
        if (isVisible())
            over = VokabelnGrid->mapToGlobal(QPoint(0, VokabelnGrid->cellRect(3, 0).top()));
        const QString wert = input->ask(Buttons[TbIndMainOnly]->isChecked(), over);
        // The word search's window shows the answer the search is run for.
        EingabeWert = wert;
        Phase = StepPhase::Answer;
        Command3_Click();
        VokabelnGrid->setRow(3);
        // The answer was shown for the remembered row; without it (the list changed) there is
        // nothing to judge.
        if (!shownRowIsCurrent())
            return;
        Liste* l = Forms::liste();
        const FlexGrid& g = *l->MSFlexGrid1;
        const int row = Seq.shownRow;
        const AnswerCheck check = answerCheck();
        const bool lang2 = check.answerSide() == 2; // the answer is expected in language 2
        TypedAnswer answer;
        answer.typed = extract(wert);
        answer.expected =
            check.expected(g.TextMatrix(row, lang2 ? l->txtDeutsch_Prefix : l->txtSpanisch_Prefix),
                           g.TextMatrix(row, lang2 ? l->txtDeutsch_Main : l->txtSpanisch_Main),
                           g.TextMatrix(row, lang2 ? l->txtDeutsch_Suffix : l->txtSpanisch_Suffix));
        answer.idCell = shownIdCell();
        const QString asked = Options.lang1Asked ? Forms::form1()->lang1 : Forms::form1()->lang2;
        answer.similarType = RefTypAehnlicheBedeutung + asked;
        answer.differentType = RefTypAndereBedeutung + asked;
        answer.confirmErrors = OptFehlerBestaetigen;
        const TypedAnswerResult found = checkTypedAnswer(check, answer);
        // Past the exact comparison the check read the synonyms of the answer side.
        if (found.finding != AnswerFinding::Exact)
            SetzeSynonymFilter(check.answerSide());
        if (acceptsFinding(found, wert)) {
            ChangeErrorCount(Verdict::Richtig);
            Richtig->show();
        } else {
            ChangeErrorCount(Verdict::Falsch);
            host().beep();
            NichtWort->setText(tr("Not: ") + extract(wert));
            NichtWort->show();
            Suche->show();
            menSucheZuletzt->setEnabled(true);
        }
    });
}

bool Trainer::acceptsFinding(const TypedAnswerResult& r, const QString& wert) {
    if (r.partnerMissing)
        ZeigeMeldung(tr("Could not find vocabulary!"), MsgStyle::Critical);
    const int askStyle = MsgStyle::YesNo | MsgStyle::Question;
    switch (r.finding) {
    case AnswerFinding::Exact:
        return true;
    case AnswerFinding::Synonym:
        return ZeigeMeldung(tr("The expression typed in, was recognized as Synonym for the required "
                               "expression.") +
                                QLatin1Char('\r') + tr("Shall the input be regarded as correct?"),
                            askStyle) == MsgAnswer::Yes;
    case AnswerFinding::Relation:
        return ZeigeMeldung(tr("The expression typed in, was recognized as the following Reference to the "
                               "required expression: '") +
                                r.relationType + QLatin1Char('.') + QLatin1Char('\r') +
                                tr("'Shall the input be regarded as correct?"),
                            askStyle) == MsgAnswer::Yes;
    case AnswerFinding::Confirmation:
        return Forms::confirmForm()->ask(this, wert, VokabelnGrid->TextMatrix(3, 0)) == QLatin1String("Nein");
    case AnswerFinding::Wrong:
        break;
    }
    return false;
}

void Trainer::Suche_Click() {
    // Without a database there is nothing to search.
    if (!Forms::form1()->clsdb.dbKopieren)
        return;
    guarded(HandlerMode::Leave, [&] {
        // The typed answer as the answer window left it: trimmed and mapped once.
        const QString word = Forms::inputFenster()->Wert;
        Progress* p = Forms::progress();
        p->setWindowTitle(tr("Searching in database"));
        p->ProgressBar1->setRange(0, 0);
        p->show();
        p->refresh();
        WordSearchHits hits;
        try {
            hits = WordSearch::search(Forms::form1()->clsdb, word, Options.lang1Asked,
                                      [](const QString& s) { return Forms::form1()->WorkInException(s); });
        } catch (...) {
            p->hide();
            throw;
        }
        p->hide();
        if (hits.isEmpty()) {
            ZeigeMeldung(tr("No entry found for expression."), MsgStyle::Information);
            return;
        }
        Bedeutung* b = Forms::bedeutung();
        b->fill(hits, VokabelnGrid->TextMatrix(2, 0), VokabelnGrid->TextMatrix(0, 0), EingabeWert);
        host().runDialog(*b);
        Forms::unload(b);
    });
}
