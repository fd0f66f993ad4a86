#pragma once

#include "core/AnswerCheck.h"
#include "core/RelationBrowser.h"
#include "core/TrainingOptions.h"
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
struct TypedAnswerResult;

// The controls of the trainer window, by their names, and the state of its view. Only the window
// changes them; tests reach them through Trainer::ui().
struct TrainerControls {
    // The toolbar's buttons by index; 4 and 7 are separators.
    enum ToolbarIndex {
        TbIndSequentiell = 1,
        TbIndShuffle = 2,
        TbIndRandom = 3,
        TbIndLang1Asked = 5,
        TbIndLang2Asked = 6,
        TbIndTest = 8,
        TbIndSchleife = 9,
        TbIndSchreiben = 10,
        TbIndFehlerBestaetigen = 11,
        TbIndMainOnly = 12,
    };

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

    int VolleBreite = 0;          // the window's width with the details panel
    bool ReferenzenAktiv = false; // the relations tab is the selected one
};

// The test window. It walks through the rows of the vocabulary list in sequential, shuffled or
// random order, shows one language side and then the other, with the entry's details beside it.
// Loaded hidden at start-up and kept for the whole run.
//
// Other windows tell it what happened (the list changed, its new rows were stored, a database was
// opened) and hand it new options; everything else it does on its own controls.
class Trainer : public QMainWindow, private TrainerControls {
    Q_OBJECT
public:
    Trainer();
    void Form_Load();

    // The list's rows changed (a search filled it, a row was added or deleted): the sequence starts
    // again over the rows now there.
    void listChanged();
    // The list's Apply gave its new rows their IDs, each in its place: the entry on screen, stored
    // now, is still the same entry.
    void rowsStored();
    // The main window opened, created or dropped a database: the language names follow it, and
    // without one the word search has nothing to search.
    void DatabaseToUI();

    // The options in force.
    const TrainingOptions& options() const { return Options; }
    // New options (the options window's Apply): the controls follow them and the sequence starts
    // again.
    void applyOptions(const TrainingOptions& o);

    // Starts the sequence again from its first position over the list's current rows; in shuffled
    // order a new order is drawn (the Restart command, and the printout before it prints in that
    // order).
    void restart();
    // The list row at position i (from 1) of the shuffled order drawn last. A position outside
    // that order, or any position before an order was drawn, is reported and gives 0.
    int returnSequenz(int i);

    // ---- What tests and the benchmark read, and the one state they set up directly.
    const TrainingSequence& sequence() const { return Seq; }
    const TrainerControls& ui() const { return *this; }
    const QString& eingabeWert() const { return EingabeWert; } // the last typed answer
    bool detailsShown() const { return m_detailsShown; }
    // Puts the sequence at `position` with `phase` due next, as if the user had stepped there.
    void placeAt(int position, StepPhase phase = StepPhase::Question);

    // The items of a list cell: one per ";"-separated part.
    static QStringList listItems(const QString& cell);
    static QString BereichAufbereiten(const QString& str);

    // The relations of the entry on screen and the one shown; an empty type is listed as KeinEintrag.
    const RelationBrowser& relations() const { return m_relations; }

private:
    void Form_Activate();
    void SetUserInterfaceProperties();
    void buildToolbar();
    void buildDetails();
    void buildMenus();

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
    void refButtonsToUI(); // back and forward enabled where the browser can move
    bool bSetzeRefCombo = false;

    // ---- Options (not stored; every start begins with the defaults). The order and test options
    // by their names; the asked language is Options.lang1Asked.
    TrainingOptions Options;
    bool& OptSequentiell = Options.sequentiell;
    bool& OptShuffle = Options.shuffle;
    bool& OptRandom = Options.random;
    bool& OptTest = Options.test;
    bool& OptSchleife = Options.schleife;
    bool& OptSchreiben = Options.schreiben;
    bool& OptFehlerBestaetigen = Options.fehlerBestaetigen;
    bool& OptMainOnly = Options.mainOnly;
    QString EingabeWert; // the last typed answer, shown by the word search's window

    // ---- The sequence.
    TrainingSequence Seq;
    int& AnzahlVokabeln = Seq.AnzahlVokabeln;
    int& Position = Seq.Position;
    StepPhase& Phase = Seq.Phase;
    bool& SequenzAmAnfang = Seq.SequenzAmAnfang;
    int& AnzahlGelernt = Seq.AnzahlGelernt;
    QString SynonymFilter[2];

    void Command3_Click(); // the step: question, then answer
    void back_Click();     // to the beginning
    void Command1_Click(); // one back
    void Command2_Click(); // one forward
    void ToEnd_Click();    // to the end
    void Command4_Click(); // close (hides)
    void InitStatusBar();
    // A shuffled order of the list's rows, drawn with the progress window; empty for an empty list.
    QVector<int> MischeVokabeln();

    // ---- Controls from the options and the position.
    void OptionsToUI();
    // The names of the asked and the other language over question and answer, from the open
    // database (none without one).
    void LanguageNamesToUI();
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
    // Fills a list from the cell of list row `row`, column `col`: one item per ";"-separated part.
    void SetzeFeldVonGridInListbox(QListWidget* ctr, int row, int col);
    void TabStrip1_Click();
    void VokabelnGrid_Click();

    // ---- View and settings menus.
    void menDetailsjanein_Click();
    void menAttribute_Click();
    void menDetails_Click();
    void menReferenzen_Click();
    void menMain_Click();
    void menTestoptionen_Click();
    void selectDetailTab(int index);

    // ---- Answer checking and error score (self-test).
    // After a question: in write mode the typed answer is judged. After an answer: in self-test
    // without write mode the user judges it.
    void DoFehlerhandlingMitSchreiben();
    void DoFehlerhandlingOhneSchreiben();
    // Whether the user takes what the checks of a typed answer found as right.
    bool acceptsFinding(const TypedAnswerResult& r, const QString& wert);
    // Moves the score of the shown row by the verdict, in the list and in its record.
    void ChangeErrorCount(Verdict verdict);
    // Finds the last typed answer among all entries of the database and lists the likely ones.
    void Suche_Click();
    // The synonym criterion of side SprachNr (1, 2) of the shown entry, into SynonymFilter.
    void SetzeSynonymFilter(int SprachNr);

    // ---- Synonym walk: the spin buttons step through the synonyms of the asked (UpDown1) and the
    // other language (UpDown2), and back to the entry's own expression after the last.
    void UpDown1_Click(bool up);
    void UpDown2_Click(bool up);

    void ZeigeSynonymKnoepfe();
    void hideIndicators();
    void placeIndicators();
    void layoutEntryGrid();
    void setDetailsShown(bool shown);
    void perform(const TrainingSequence::Move& m);
    // A move of the navigation buttons, shown, with the synonym buttons enabled.
    void navigate(TrainingSequence::Move (TrainingSequence::*move)(int rows));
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
    void writeShownScore(Verdict verdict);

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
