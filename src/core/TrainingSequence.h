#pragma once

#include "core/TrainingOptions.h"

#include <QVector>
#include <functional>

// The half of an entry the next step shows: the question of the next entry, or the answer of the
// entry whose question is on screen.
enum class StepPhase { Question, Answer };

// Where the trainer stands in the list and what the next step shows, without any window: the
// trainer window feeds it the list's row count and acts on what each move returns.
//
// Positions, rows and counters are 32-bit. The row shown last is remembered, so that the answer of a
// step always belongs to the entry whose question is on screen, even when the order changes between
// question and answer. Every row handed out lies in 1..rows-1 of the list it was asked for.
class TrainingSequence {
public:
    using Random = std::function<quint32(quint32)>; // uniform in [0, bound)

    enum class Message { None, EndOfSequence, Beginning };
    // What a move asks the window to do: show `row` (question only, or with answer and details), or
    // show a message, or nothing.
    struct Move {
        int row = 0;         // 0: nothing to show
        bool answer = false; // with the answer and the details
        Message message = Message::None;
        bool judgeTyped = false;    // a question was shown: the typed answer is due (write mode)
        bool judgeAsked = false;    // an answer was shown: ask the user for the verdict
        bool positionMoved = false; // the window refreshes the navigation controls
    };

    TrainingSequence(const TrainingOptions& options, Random random);

    // Starts again over a list of `rows` grid rows (n = rows - 1 positions): at position 0 with the
    // question due, counters at 0, every entry still to learn. `order` is a shuffled order of the
    // rows 1..n drawn for this run; empty keeps the order drawn last. emptied: the list's only row is
    // the hidden blank row that an emptied list keeps, a position but no entry.
    void restart(int rows, QVector<int> order = {}, bool emptied = false);

    // The step (question, then answer).
    Move step(int rows);
    // The four navigation moves; each shows question and answer together.
    Move toBeginning(int rows);
    Move oneBack(int rows);
    Move oneForward(int rows);
    Move toEnd(int rows);

    // Loop mode: moves Position to the next position still to be learned (Position is already
    // raised by one); false when every entry is learned.
    bool SetIndexAccordingToSchleife();
    // Loop mode: the entry at Position was answered correctly.
    void markLearned();

    // The list row of a position in the current order; 0 when there is none.
    int rowOf(int position) const;
    // The shuffled order drawn last: the row at position i (from 1), or 0 when there is none.
    int sequenzAt(int i) const;
    // The number shown in the progress bar and the status bar for the current entry.
    int shownNumber() const;

    // Told when the loop wraps around with the number of entries still to learn.
    std::function<void(int remaining)> onLoopWrap;

    // State (read by the window and by the answer checking).
    int AnzahlVokabeln = 0;
    int Position = 0;
    StepPhase Phase = StepPhase::Question;
    bool SequenzAmAnfang = true;
    int AnzahlGelernt = 0;
    int AnzahlImDurchlauf = 0;
    QVector<int> Schleife; // index 0 is position 1; the position number, or -1 once learned
    int shownRow = 0;      // the list row on screen (question, or question and answer)

private:
    int draw() const; // a row in 1..n through the random source
    Move showAt(int row, int rows);
    Move showPosition(bool moved, int rows);
    void loopWrap();

    const TrainingOptions& m_opt;
    Random m_random;
    QVector<int> m_sequenz; // index 0 is position 1
    bool m_sequenzDrawn = false;
    bool m_emptied = false; // the one position holds no entry
};
