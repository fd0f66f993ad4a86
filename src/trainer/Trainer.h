#pragma once

#include "core/AnswerCheck.h"
#include "core/RelationBrowser.h"
#include "core/TrainingSequence.h"
#include "shell/Forms.h"

#include <QMainWindow>
#include <QString>
#include <QVector>
#include <array>
#include <functional>

class FlexGrid;
class QAction;
class QButtonGroup;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTabBar;
class QToolButton;
class QComboBox;
class SynonymSpin;

// The test window. It walks through the rows of the vocabulary list in sequential, shuffled or
// random order, shows one language side and then the other, with the entry's details beside it.
// Loaded hidden at start-up and kept for the whole run.
class Trainer : public QMainWindow {
    Q_OBJECT
public:
    Trainer();
    void Form_Load();
    void Form_Activate();
    void SetUserInterfaceProperties();

    // ---- Options (not stored; every start begins with these defaults).
    TrainerOptions Options;
    bool& OptSequentiell = Options.sequentiell;
    bool& OptShuffle = Options.shuffle;
    bool& OptRandom = Options.random;
    bool& OptSpanisch1st = Options.spanisch1st;
    bool& OptDeutsch1st = Options.deutsch1st;
    bool& OptTest = Options.test;
    bool& OptSchleife = Options.schleife;
    bool& OptSchreiben = Options.schreiben;
    bool& OptFehlerBestaetigen = Options.fehlerBestaetigen;
    bool& OptMainOnly = Options.mainOnly;
    bool& OptDetails = Options.details;
    int TbIndMainOnly = 12;
    QString EingabeWert;

    // ---- The sequence.
    TrainingSequence Seq;
    int& AnzahlVokabeln = Seq.AnzahlVokabeln;
    int& Position = Seq.Position;
    int& Phase = Seq.Phase;
    bool& SequenzAmAnfang = Seq.SequenzAmAnfang;
    int& AnzahlGelernt = Seq.AnzahlGelernt;
    int& AnzahlImDurchlauf = Seq.AnzahlImDurchlauf;
    QVector<int>& Schleife = Seq.Schleife;
    QString SynonymFilter[2];

    // Starts the sequence again from its first position over the list's current rows; in shuffled
    // order a new order is drawn.
    void Command6_Click();
    void Command3_Click(); // the step: question, then answer
    void back_Click();     // to the beginning
    void Command1_Click(); // one back
    void Command2_Click(); // one forward
    void ToEnd_Click();    // to the end
    void Command4_Click(); // close (hides)
    void InitStatusBar();
    // The list row at position i (from 1) of the shuffled order drawn last. A position outside
    // that order, or any position before an order was drawn, is reported and gives 0.
    int returnSequenz(int i);

    // A random order of the rows 1..n (Fisher-Yates); random(b) draws uniformly from [0, b).
    // progress(i) is told each slot filled, from 1 to n.
    static QVector<int> shuffledRows(int n, const std::function<quint32(quint32)>& random,
                                     const std::function<void(int)>& progress = {});

    // ---- Controls from the options and the position.
    void OptionsToUI();
    // The names of the asked and the other language over question and answer, from the open
    // database (none without one).
    void LanguageNamesToUI();
    // The main window opened, created or dropped a database: the language names follow it, and
    // without one the word search has nothing to search.
    void DatabaseToUI();
    // The list's Apply gave its new rows their IDs, each in its place: the entry on screen, stored
    // now, is still the same entry.
    void rowsStored();
    void RowPositionToUI();
    void Toolbar1_ButtonClick(int index);
    // The toolbar's tooltip for the pointer at x (toolbar coordinates); also sets it.
    QString Toolbar1_MouseMove(int x);
    void InvertVokabelnGrid();
    void InvertRelationGrid();
    void InitialisiereNoReferences();

    // ---- Display of the current entry.
    // Shows list row `row` (0: nothing): the question, and with `answer` also the answer and details.
    void ZeigeVokabel(int row, bool answer);
    void ClearDetails();
    // Fills a list from the list's current cell: one item per ";"-separated part.
    void SetzeFeldVonGridInListbox(QListWidget* ctr);
    static QStringList listItems(const QString& cell);
    static QString BereichAufbereiten(const QString& str);
    void TabStrip1_Click();
    void VokabelnGrid_Click();

    // ---- View and settings menus.
    void menDetailsjanein_Click();
    void menAttribute_Click();
    void menDetails_Click();
    void menReferenzen_Click();
    void menMain_Click();
    void menTestoptionen_Click();
    bool detailsShown() const { return m_detailsShown; }
    int VolleBreite = 0;

    // ---- Answer checking and error score (self-test).
    // After a question: in write mode the typed answer is judged. After an answer: in self-test
    // without write mode the user judges it.
    void DoFehlerhandlingMitSchreiben();
    void DoFehlerhandlingOhneSchreiben();
    bool IsSynonym(const QString& str1);
    QString CheckForSpecialRelation(const QString& str1);
    // Moves the score of the shown row by the verdict (ModusRichtig, ModusFalsch), in the list and
    // in its record.
    void ChangeErrorCount(int mode);
    // Finds the last typed answer among all entries of the database and lists the likely ones.
    void Suche_Click();
    // The synonym criterion of side SprachNr (1, 2) of the shown entry, into SynonymFilter.
    void SetzeSynonymFilter(int SprachNr);

    // ---- Relations panel: the entry's relations one at a time, grouped by type.
    bool LadeReferenzen();
    bool GetRelations();
    // Shows the relation at the browser's cursor.
    void DisplayRelation();
    void ClearRelationGrid();
    void SetRelationGridSettings();
    void ReferenzenCombo_Click();
    void cmdRefBack_Click();
    void cmdRefForward_Click();
    // The relations of the entry on screen and the one shown; an empty type is listed as KeinEintrag.
    const RelationBrowser& relations() const { return m_relations; }
    bool bSetzeRefCombo = false;

    // ---- Synonym walk: the spin buttons step through the synonyms of the asked (UpDown1) and the
    // other language (UpDown2), and back to the entry's own expression after the last.
    void UpDown1_Click(bool up);
    void UpDown2_Click(bool up);

    // ---- Controls.
    FlexGrid* VokabelnGrid = nullptr;
    QLineEdit* NichtWort = nullptr;
    QLineEdit* Richtig = nullptr;
    QPushButton* Suche = nullptr;
    QWidget* Toolbar1 = nullptr;
    std::array<QWidget*, 13> TbItems{};     // 1..12; 4 and 7 are separators
    std::array<QToolButton*, 13> Buttons{}; // 1..12; nullptr for the separators
    QPushButton* back = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* ToEnd = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command6 = nullptr; // Restart
    QPushButton* Command4 = nullptr; // Close
    QProgressBar* ProgressBar1 = nullptr;
    std::array<QLabel*, 5> StatusPanels{}; // 1..4
    QLabel* ScoresNotSaved = nullptr;      // in the status bar while the file takes no scores
    SynonymSpin* UpDown1 = nullptr;
    SynonymSpin* UpDown2 = nullptr;
    QFrame* Frame1 = nullptr;
    QTabBar* TabStrip1 = nullptr;
    QStackedWidget* detailStack = nullptr;
    QWidget* picAttribute = nullptr;
    QWidget* picDetails = nullptr;
    QWidget* picReferenzen = nullptr;
    QLineEdit* tWortart = nullptr;
    QListWidget* lbGrammatikalisch = nullptr;
    QListWidget* lbFunktional = nullptr;
    QLineEdit* tQuelle = nullptr;
    QListWidget* lbBereiche = nullptr;
    QLineEdit* tBsp = nullptr;
    QLineEdit* tZusatzinfo = nullptr;
    QLineEdit* tEingabedatum = nullptr;
    QLineEdit* tAenderungsdatum = nullptr;
    QLineEdit* tScore = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QComboBox* ReferenzenCombo = nullptr;
    QPushButton* cmdRefBack = nullptr;
    QPushButton* cmdRefForward = nullptr;
    QStackedWidget* relationStack = nullptr;
    FlexGrid* MSFlexGrid1 = nullptr; // the relation grid
    QFrame* frNoReferences = nullptr;
    QLabel* labNoReferences = nullptr;

    // Menus.
    QMenu* menDatei = nullptr;
    QMenu* menEinstellungen = nullptr;
    QMenu* menNavigieren = nullptr;
    QMenu* menAnsicht = nullptr;
    QMenu* menExtras = nullptr;
    QAction* menNeustart = nullptr;
    QAction* menClose = nullptr;
    QAction* menMain = nullptr;
    QAction* menTestoptionen = nullptr;
    QAction* menEinsWeiter = nullptr;
    QAction* menEinsZurueck = nullptr;
    QAction* menStep = nullptr;
    QAction* menAnfangSequenz = nullptr;
    QAction* menEndeSequenz = nullptr;
    QAction* menAttribute = nullptr;
    QAction* menDetails = nullptr;
    QAction* menReferenzen = nullptr;
    QAction* menDetailsjanein = nullptr;
    QAction* menSucheZuletzt = nullptr;

    bool ReferenzenAktiv = false;

private:
    void buildToolbar();
    void buildDetails();
    void buildMenus();
    void MischeVokabeln();
    void ZeigeSynonymKnoepfe();
    void hideIndicators();
    void placeIndicators();
    void layoutEntryGrid();
    void setDetailsShown(bool shown);
    void perform(const TrainingSequence::Move& m);
    void openOptions(int tab);
    bool shownRowIsCurrent() const;
    AnswerCheck answerCheck() const;
    QString shownIdCell() const; // the shown entry's ID, "*" when there is none
    void setStatusCount(int n);
    void ZeigeSynonym(int SprachNr, bool next);
    // Makes both synonym walks idle; the next one starts from the shown entry's first synonym.
    void endSynonymWalks();
    // The verdict's score into the record and the cell of the shown row; throws when the file does
    // not take it (reported at the first failure of a run only).
    void writeShownScore(int mode);

    // The synonym texts of a walk in progress, read when it started; the position shown (0: the
    // entry's own expression). Reading them once keeps the walk's order whatever else reads the
    // synonyms meanwhile.
    struct SynonymWalk {
        QStringList texts;
        int pos = 0;
        bool active = false;
    };
    SynonymWalk m_synonymWalk[2];
    RelationBrowser m_relations;

    // A score could not be saved in this run (since the last restart), and into which file.
    bool m_scoresNotSaved = false;
    QString m_scoresNotSavedFile;

    bool m_detailsShown = true;
    QString m_shownId; // the entry ID of the row on screen, to notice a list changed under it

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
};

namespace Forms {
inline Trainer* trainer() {
    return get<Trainer>();
}
} // namespace Forms
