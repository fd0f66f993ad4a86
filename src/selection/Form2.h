#pragma once

#include "SelectionSearch.h"
#include "clsDateEinsteller.h"
#include "shell/Forms.h"

#include <QWidget>
#include <array>
#include <memory>

class CQuery;
class CSelection;
class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
class QSlider;
class QStatusBar;
class QTabBar;
class UpDown;

// The selection window: criteria over all fields of an entry, spread over four panels that a tab
// strip of nine tabs switches, and the search that fills the vocabulary list. Loaded hidden at
// start-up and kept for the whole run; closing it only hides it, so the criteria survive.
class Form2 : public QWidget {
    Q_OBJECT
public:
    Form2();
    ~Form2() override;
    void Form_Load();
    void SetUserInterfaceProperties();

    // True when the criteria or the data changed since the last search that found entries; OK
    // searches only then.
    bool Changes = true;
    clsDateEinsteller EingEinsteller; // entry-date range
    clsDateEinsteller AendEinsteller; // change-date range

    // Resets the window for a newly opened database: lesson names, date limits, all criteria,
    // Changes True and "0 entries selected".
    void initialisiere();
    // Empties and refills the six pairs: every value of a source in its left list.
    void InitialisiereSelectionboxes();
    void SetScrollbarsToAllSelectionBoxes();
    // Empties the vocabulary list to its header row and writes its headers and layout.
    void initialisiereListe();
    // True when a pair puts no condition on its kind (either list empty, or one value in all).
    bool AllSelected(const QListWidget* l1, const QListWidget* l2) const;

    // Panels and pairs.
    void HidePictureBoxes();
    void PositioniereListboxes(const QString& mode);
    void HideSelectionboxes();
    void SetTabToStandard();
    void SetTabToAdvanced();
    // Keeps the error-score texts and sliders consistent: "MinText", "MaxText", "MinSlider",
    // "MaxSlider".
    void CheckScoreValues(const QString& mode);
    // Sets a date range back to its limits.
    void SetzeEingabeDatum();
    void SetzeAenderungsDatum();

    // Commands.
    void Command1_Click(); // OK: searches when Changes, then hides
    void Command2_Click(); // Select All: resets every criterion
    void Command3_Click(); // Close: hides
    void Command4_Click(); // Search
    void cmdAdd_Click();
    void cmdRemove_Click();
    void cmdAddAll_Click();
    void cmdRemoveAll_Click();
    void cmdFont_Click();

    // Lessons.
    // Refills the lesson box with the names stored for the open database.
    void InitialisiereAuswahlBox();
    // The lesson box's text changed (typed or set by the program): a text over the name limit is
    // cut (with a beep), then the name is loaded when it is a stored lesson.
    void cmbName_Change();
    // A name was chosen from the lesson box's list: loaded as above, without the cut.
    void cmbName_Click();
    void cmdSpeichern_Click(); // also the menu's Save Lesson
    void cmdLoeschen_Click();  // also the menu's Delete Lesson
    CSelection& selection();

    // The criteria as the controls hold them.
    SelectionCriteria criteria() const;
    // The outcome of the last search (Declined when none ran).
    SelectionSearch::Result lastSearch;

    // ---- Controls.
    QMenuBar* menuBar = nullptr;
    QTabBar* tbsOptions = nullptr;
    QTabBar* TabStrip1 = nullptr;
    QLabel* Label32 = nullptr;
    QLabel* Label39 = nullptr;
    QComboBox* cmbName = nullptr;
    QPushButton* cmdSpeichern = nullptr;
    QPushButton* cmdLoeschen = nullptr;
    QPushButton* cmdFont = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    std::array<QWidget*, 4> picOptions{};

    // List panel.
    QGroupBox* frmListboxes = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdRemove = nullptr;
    QPushButton* cmdAddAll = nullptr;
    QPushButton* cmdRemoveAll = nullptr;
    QLabel* Label18 = nullptr;
    QLabel* Label19 = nullptr;
    QGroupBox* fraSample1 = nullptr;
    // Value lists shared with the vocabulary list (hidden): they show the list window's models.
    QComboBox* WortartBox = nullptr;
    QComboBox* BereichBox = nullptr;
    QComboBox* QuelleBox = nullptr;
    QListWidget* lstWortartLinks = nullptr;
    QListWidget* lstWortartRechts = nullptr;
    QListWidget* lstGrammatikalischLinks = nullptr;
    QListWidget* lstGrammatikalischRechts = nullptr;
    QListWidget* lstFunktionalLinks = nullptr;
    QListWidget* lstFunktionalRechts = nullptr;
    QListWidget* lstBereichLinks = nullptr;
    QListWidget* lstBereichRechts = nullptr;
    QListWidget* lstQuelleLinks = nullptr;
    QListWidget* lstQuelleRechts = nullptr;
    QListWidget* lstReferenzenLinks = nullptr;
    QListWidget* lstReferenzenRechts = nullptr;

    // Expression-part panel.
    QGroupBox* fraSample2 = nullptr;
    QGroupBox* Language1Frame = nullptr;
    QGroupBox* Language2Frame = nullptr;
    QLineEdit* Lang1Prefix = nullptr;
    QLineEdit* Lang1Main = nullptr;
    QLineEdit* Lang1Suffix = nullptr;
    QLineEdit* Lang1Kommentar = nullptr;
    QLineEdit* Lang2Prefix = nullptr;
    QLineEdit* Lang2Main = nullptr;
    QLineEdit* Lang2Suffix = nullptr;
    QLineEdit* Lang2Kommentar = nullptr;
    std::array<QLabel*, 8> partLabels{}; // Label4..Label7, Label12..Label15

    // Error-score panel.
    QGroupBox* fraSample3 = nullptr;
    QLineEdit* MinScore = nullptr;
    QLineEdit* MaxScore = nullptr;
    QSlider* MinScoreSlider = nullptr;
    QSlider* MaxScoreSlider = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;

    // Miscellaneous panel.
    QGroupBox* fraSample4 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label11 = nullptr;
    QLineEdit* txtEingabeVonTag = nullptr;
    QLineEdit* txtEingabeVonMonat = nullptr;
    QLineEdit* txtEingabeVonJahr = nullptr;
    QLineEdit* txtEingabeBisTag = nullptr;
    QLineEdit* txtEingabeBisMonat = nullptr;
    QLineEdit* txtEingabeBisJahr = nullptr;
    QLineEdit* txtAenderungVonTag = nullptr;
    QLineEdit* txtAenderungVonMonat = nullptr;
    QLineEdit* txtAenderungVonJahr = nullptr;
    QLineEdit* txtAenderungBisTag = nullptr;
    QLineEdit* txtAenderungBisMonat = nullptr;
    QLineEdit* txtAenderungBisJahr = nullptr;
    std::array<UpDown*, 12> UpDowns{}; // UpDown1..UpDown12
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QLineEdit* Beispielsatz = nullptr;
    QLineEdit* Zusatzinfo = nullptr;
    QLabel* Label16 = nullptr;
    QLabel* Label20 = nullptr;
    QCheckBox* Lang1Check = nullptr;
    QCheckBox* Lang2Check = nullptr;
    std::array<QLabel*, 16> dateLabels{}; // from/to of both ranges, day/month/year of each end

    // ---- Menus.
    QMenu* mnDatei = nullptr;
    QAction* mnAuswahlNeu = nullptr;
    QAction* mnAuswahlOpen = nullptr;
    QAction* mnAuswahlSpeichern = nullptr;
    QAction* mnAuswahlDelete = nullptr;
    QAction* mnSuchen = nullptr;
    QAction* mnClose = nullptr;
    QMenu* mnBearbeiten = nullptr;
    QAction* mnChangeDatum = nullptr;
    QAction* mnBeispielsatz = nullptr;
    QAction* mnBereich = nullptr;
    QAction* mnEingabedatum = nullptr;
    QAction* mnFehlerscore = nullptr;
    QAction* mnFunktional = nullptr;
    QAction* mnGrammatikalisch = nullptr;
    QAction* mnQuelle = nullptr;
    QAction* mnRelationen = nullptr;
    QAction* mnWortart = nullptr;
    QAction* mnWortbestandteile = nullptr;
    QAction* mnZusatzinfo = nullptr;
    QAction* mnSelectAll = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    friend class CSelection;
    // Enables Save and Delete and their menu items.
    void setLessonControls(bool save, bool remove);
    void lessonNameChosen();
    void buildListPanel();
    void buildPartsPanel();
    void buildScorePanel();
    void buildMiscPanel();
    void buildMenus();
    void setToolTips();
    // Makes every caption of tbsOptions fit the window's width.
    void fitTabCaptions();
    void connectCriteria();
    // Gives the three shared boxes the list window's lists (once).
    void shareValueLists();
    // Shows the panel of tab index (1..9) of tbsOptions.
    void showTab(int tab);
    void selectTab(int tab);
    // The pair of the selected tab (nullptr left/right on the other tabs), its key and source.
    struct Pair {
        QString key;
        QListWidget* left = nullptr;
        QListWidget* right = nullptr;
    };
    Pair pairOfTab(int tab) const;
    Pair pairByKey(const QString& key) const;
    // Fills a list from the source of a pair.
    void fillFromSource(const QString& key, QListWidget* list);
    void scoreTextChanged(QLineEdit* box, QSlider* slider, const QString& mode);
    void dateChanged(clsDateEinsteller& s, const QString& mode, int range, QLineEdit* month, UpDown* day);
    std::array<QLineEdit*, 6> dateFields(int range) const;
    // Checks the date the user is still typing, as leaving it does.
    void finishTypedDate();
    // Whether o is one of the three fields of the date being typed.
    bool inTypedDate(const QObject* o) const;
    // A control of this window other than those fields and the menu bar gains the focus: the typed
    // date is checked.
    void endTypedDateOnFocus(const QObject* gaining);
    // The check of one end (0 from, 1 to) of a range (0 entry date, 1 change date) after a change
    // of its fields; withMonth: its day spinner's maximum follows its month too.
    void checkDateEnd(int range, int end, bool withMonth);

    std::unique_ptr<CQuery> m_query;
    std::unique_ptr<CSelection> m_selection;
    bool m_inNameChange = false;
    bool m_shared = false;
    bool m_standardTabs = false; // the four-tab view is in use
    // A typed date is checked as a whole, when the user leaves its three fields or a search or a
    // save reads it: checked field by field, a day typed before its month would be pulled into the
    // limits of the month it replaces.
    QLineEdit* m_keyedDate = nullptr; // the field whose change comes from the user's keys
    struct TypedDate {
        int range = -1; // -1: no date waits for its check
        int end = 0;
        bool month = false; // its month was typed
    };
    TypedDate m_typedDate; // the end of a range whose typed text waits for its check
};

namespace Forms {
inline Form2* form2() {
    return get<Form2>();
}
} // namespace Forms
