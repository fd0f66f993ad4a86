/*
 * Drives the trainer's walk over list rows 1..rows-1. restart resets the counters and loop marks.
 * step alternates question and answer, and the four navigation moves show both halves at once
 * through showPosition and showAt. rowOf maps Position through the shuffled order when shuffle is
 * on. Random mode draws a fresh position at each move. Loop mode skips positions marked -1 in
 * Schleife.
 */
#include "core/TrainingSequence.h"

#include <utility>

TrainingSequence::TrainingSequence(const TrainingOptions& options, Random random)
    : m_opt(options), m_random(std::move(random)) {}

void TrainingSequence::restart(int rows, QVector<int> order, bool emptied) {
    SequenzAmAnfang = true;
    // One grid row is not a position: rows = 5 gives n = 4, and rows of 0 or 1 give none.
    AnzahlVokabeln = qMax(rows - 1, 0);
    m_emptied = emptied;
    if (!order.isEmpty()) {
        m_sequenz = std::move(order);
        m_sequenzDrawn = true;
    }
    // The loop marks are sized to the list at every restart, so that a mark is never written
    // outside it.
    Schleife.resize(AnzahlVokabeln);
    for (int i = 0; i < AnzahlVokabeln; ++i)
        Schleife[i] = i + 1;
    Phase = StepPhase::Question;
    Position = 0;
    AnzahlImDurchlauf = 0;
    AnzahlGelernt = 0;
    shownRow = 0;
}

int TrainingSequence::draw() const {
    const int n = AnzahlVokabeln;
    if (n < 1)
        return 1;
    // random(n) yields 0..n-1, so n = 4 gives positions 1 to 4.
    return int(m_random(quint32(n))) + 1;
}

int TrainingSequence::rowOf(int position) const {
    if (position < 1)
        return 0;
    // Positions beyond a shorter drawn order fall back to the identity mapping.
    if (m_opt.shuffle && m_sequenzDrawn && position <= m_sequenz.size())
        return m_sequenz[position - 1];
    return position;
}

int TrainingSequence::sequenzAt(int i) const {
    if (!m_sequenzDrawn || i < 1 || i > m_sequenz.size())
        return 0;
    return m_sequenz[i - 1];
}

int TrainingSequence::shownNumber() const {
    // In loop mode Position jumps over learned entries, so the number of entries asked in this
    // pass is shown instead.
    return m_opt.test && m_opt.schleife ? AnzahlImDurchlauf : Position;
}

TrainingSequence::Move TrainingSequence::showAt(int row, int rows) {
    Move m;
    if (row < 1 || row >= rows)
        return m;
    Phase = StepPhase::Answer;
    shownRow = row;
    m.row = row;
    m.answer = true;
    return m;
}

// Shows the entry at Position, or in random order a fresh draw, which then becomes the position.
TrainingSequence::Move TrainingSequence::showPosition(bool moved, int rows) {
    Move m = showAt(m_opt.random ? draw() : rowOf(Position), rows);
    m.positionMoved = moved;
    if (m.row && m_opt.random)
        Position = m.row;
    return m;
}

TrainingSequence::Move TrainingSequence::step(int rows) {
    SequenzAmAnfang = false;
    Move m;
    if (Phase == StepPhase::Answer) {
        // The answer belongs to the entry whose question is on screen.
        Phase = StepPhase::Question;
        // shownRow is checked again because the list may have shrunk since the question was shown.
        if (shownRow >= 1 && shownRow < rows) {
            m.row = shownRow;
            m.answer = true;
            m.judgeAsked = true;
        }
        return m;
    }
    if (m_opt.random) {
        Position = draw();
    } else {
        ++Position;
        // False ends the sequence at once and leaves Position where the search stopped.
        if (m_opt.test && m_opt.schleife && !SetIndexAccordingToSchleife()) {
            m.message = Message::EndOfSequence;
            return m;
        }
        m.positionMoved = true;
    }
    if (Position >= 1 && Position < rows) {
        const int row = rowOf(Position);
        if (row >= 1 && row < rows) {
            shownRow = row;
            Phase = StepPhase::Answer;
            m.row = row;
            m.judgeTyped = true;
            return m;
        }
    }
    // Past the last position: every further step reports the end again until a restart.
    m.message = Message::EndOfSequence;
    // Example: with rows = 5, Position 4 is raised to 5, fails the check and drops back to 4, so
    // the next step raises it to 5 and reports the end again.
    Position -= 1;
    return m;
}

TrainingSequence::Move TrainingSequence::toBeginning(int rows) {
    Move m;
    if (!m_opt.random) {
        Position = 1;
        m.positionMoved = true;
    }
    if (Position > 0 && Position < rows) {
        m = showPosition(m.positionMoved, rows);
        if (m.row)
            SequenzAmAnfang = false;
    }
    return m;
}

TrainingSequence::Move TrainingSequence::oneBack(int rows) {
    Move m;
    if (!m_opt.random) {
        Position -= 1;
        m.positionMoved = true;
    }
    if (Position > 0 && Position < rows) {
        m = showPosition(m.positionMoved, rows);
        if (m.row)
            SequenzAmAnfang = false;
        return m;
    }
    m.message = Message::Beginning;
    Position = 1;
    return m;
}

TrainingSequence::Move TrainingSequence::oneForward(int rows) {
    Move m;
    if (!m_opt.random) {
        Position += 1;
        m.positionMoved = true;
    }
    SequenzAmAnfang = false;
    if (Position < rows) {
        return showPosition(m.positionMoved, rows);
    }
    m.message = Message::EndOfSequence;
    Position -= 1;
    return m;
}

TrainingSequence::Move TrainingSequence::toEnd(int rows) {
    Move m;
    if (!m_opt.random) {
        // rows - 1 is the last entry position. The navigation moves do not consult the loop marks,
        // so learned entries can still be reached this way.
        Position = rows - 1;
        m.positionMoved = true;
    }
    SequenzAmAnfang = false;
    if (Position > 0 && Position < rows) {
        m = showPosition(m.positionMoved, rows);
    }
    return m;
}

void TrainingSequence::loopWrap() {
    const int n = AnzahlVokabeln;
    Position = 1;
    // It reports only while some entries are unlearned: with n = 10 and 7 learned, onLoopWrap gets
    // 3.
    if (n != AnzahlGelernt && onLoopWrap)
        onLoopWrap(n - AnzahlGelernt);
    AnzahlImDurchlauf = 0;
}

bool TrainingSequence::SetIndexAccordingToSchleife() {
    const int n = AnzahlVokabeln;
    if (n < 1 || Schleife.size() != n)
        return false;
    if (Position > n) {
        // The blank row of an emptied list is asked once, as in every other order; it can never
        // be learned, and nothing is left to learn.
        if (m_emptied) {
            Position = n;
            return false;
        }
        loopWrap();
    }
    if (Position < 1)
        Position = 1;
    if (Schleife[Position - 1] != -1) {
        ++AnzahlImDurchlauf;
        return true;
    }
    const int start = Position;
    bool first = true;
    // The search stops after one full turn, because returning to start proves every mark is -1.
    // Example: n = 3, marks [-1, 2, -1], Position 3: position 3 is learned, the search wraps to 1
    // (learned), reaches 2 and asks it.
    while (Schleife[Position - 1] == -1) {
        if (!first && Position == start)
            return false; // every entry is learned
        first = false;
        ++Position;
        if (Position > n)
            loopWrap();
    }
    ++AnzahlImDurchlauf;
    return true;
}

void TrainingSequence::markLearned() {
    // A second call for the same position counts it only once, so AnzahlGelernt matches the number
    // of marks set.
    if (Position < 1 || Position > Schleife.size() || Schleife[Position - 1] == -1)
        return;
    Schleife[Position - 1] = -1;
    ++AnzahlGelernt;
}
