#pragma once

#include "shell/Forms.h"

#include <QMainWindow>
#include <QString>
#include <QVector>
#include <functional>

class QPushButton;

// The test window. It walks through the rows of the vocabulary list in sequential, shuffled or
// random order. Loaded hidden at start-up and kept for the whole run.
class Trainer : public QMainWindow {
    Q_OBJECT
public:
    Trainer();
    void Form_Load();
    void SetUserInterfaceProperties();

    // ---- Options (not stored; every start begins with these defaults). Exactly one order option
    // and one language option is true.
    bool OptSequentiell = true;
    bool OptShuffle = false;
    bool OptRandom = false;
    bool OptSpanisch1st = true; // language 1 is asked
    bool OptDeutsch1st = false;
    bool OptTest = false;
    bool OptSchleife = false;
    bool OptSchreiben = false;
    bool OptFehlerBestaetigen = false;
    bool OptMainOnly = false;
    bool OptDetails = true;
    int TbIndMainOnly = 12;
    QString EingabeWert;

    // Starts the sequence again from its first position over the list's current rows; in shuffled
    // order a new order is drawn.
    void Command6_Click();
    // The list row at position i (from 1) of the shuffled order drawn last. A position outside
    // that order, or any position before an order was drawn, is reported and gives 0.
    int returnSequenz(int i);

    // A random order of the rows 1..n (Fisher-Yates); random(b) draws uniformly from [0, b).
    // progress(i) is told each slot filled, from 1 to n.
    static QVector<int> shuffledRows(int n, const std::function<quint32(quint32)>& random,
                                     const std::function<void(int)>& progress = {});

    QPushButton* Command6; // Restart

    // Sequence state.
    int AnzahlVokabeln = 0;
    int Position = 0;
    int Phase = 0;
    bool SequenzAmAnfang = true;
    QString SynonymFilter[2];
    int AnzahlGelernt = 0;
    int AnzahlImDurchlauf = 0;
    QVector<int> Schleife; // index 0 is position 1; -1 once learned

private:
    void MischeVokabeln();
    void initialisiereSchleife();

    QVector<int> Sequenz; // index 0 is position 1
    bool m_sequenzDrawn = false;
};

namespace Forms {
inline Trainer* trainer() {
    return get<Trainer>();
}
} // namespace Forms
