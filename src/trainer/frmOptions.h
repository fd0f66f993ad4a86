#pragma once

#include "core/TrainingOptions.h"
#include "list/ListColumns.h"
#include "shell/Forms.h"

#include <QDialog>
#include <QList>
#include <array>

class ExceptionPairsEditor;
class QCheckBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabBar;

// The options window. Tabs 1 and 2 are a working copy of the trainer's order, language and test
// options: each activation fills them from the trainer, Apply writes them back. The fourth tab holds
// the ten check boxes of the list's optional columns, which the list reads and toggles also while
// the window is not shown (the first use loads it hidden, and the load fills the boxes from the
// settings section "List").
class frmOptions : public QDialog {
    Q_OBJECT
public:
    enum class Display { Modal, Modeless };
    static constexpr int NoTab = -1;

    // The one way to open the window, used by all its places: the main window's Options
    // (showFrom(mainWindow, NoTab, Modal)), the trainer's Order and Test Options
    // (showFrom(trainer, 0 or 1, Modal)), the list's Columns > Options (showFrom(list, 3, Modeless))
    // and the list's Options (showFrom(list, NoTab, Modeless)). It selects the tab (0-based; NoTab
    // keeps the current one) and then shows the window; a modal window is owned by the opener and
    // runs through the host, so the call returns once it is closed.
    static void showFrom(QWidget* opener, int tab, Display display);

    frmOptions();
    void Form_Load();
    void SetUserInterfaceProperties();
    // Every time the window becomes the active one of our windows (not after a message box): the
    // language captions, then GetOptions.
    void Form_Activate();

    // Sets the controls of tabs 1 and 2 from the trainer's options; the rules run as they change.
    void GetOptions();

    // Ticks or clears the ten column boxes from the settings section "List", in table order. A value
    // that is not 0, 1 or 2 throws: that box and the ones after it keep the state they had.
    void SetListColVisibility();
    // Writes the ten column boxes into the section "List" ("1" ticked, "0" cleared).
    void SaveColsSettings();
    // Copies the options into their users: tabs 1 and 2 into the trainer (a box counts as ticked
    // also while disabled), which then starts its sequence again; the list's columns, then the
    // section "List".
    void SetOptions();
    // The options as tabs 1 and 2 show them, over `base` for what they do not show.
    TrainingOptions chosenOptions(TrainingOptions base = {}) const;

    // The message of an option rule, for the options window and the trainer's toolbar alike.
    static void showRuleMessage(OptionRules::Message m);

    // Selects tab n (0-based): shows and enables its panel, hides and disables the others.
    void selectTab(int n);

    QTabBar* tbsOptions = nullptr;
    QStackedWidget* picStack = nullptr;
    QList<QWidget*> picOptions; // the panels of the four tabs
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdApply = nullptr;
    QLabel* Label3 = nullptr; // "Help: F1"

    // Tab 1, order and language.
    QGroupBox* fraSample1 = nullptr;
    QRadioButton* Reihenfolge_sequentiell = nullptr;
    QRadioButton* Reihenfolge_shuffle = nullptr;
    QRadioButton* Reihenfolge_random = nullptr;
    QGroupBox* Frame1 = nullptr;
    QRadioButton* Sprache_spanisch = nullptr; // language 1 is asked first
    QRadioButton* Sprache_deutsch = nullptr;
    QLabel* Erklaerung_Reihenfolge = nullptr; // explanation of the option under the mouse

    // Tab 2, test options.
    QGroupBox* fraSample2 = nullptr;
    QCheckBox* Selbsttest = nullptr;
    QCheckBox* Schleife = nullptr;
    QCheckBox* Schreiben = nullptr;
    QCheckBox* FehlerBestaetigen = nullptr;
    QCheckBox* MainOnly = nullptr;
    QLabel* KommentarLabel = nullptr; // explanation of the option under the mouse

    // Tab 3, the character-exception pairs.
    ExceptionPairsEditor* exceptionPairs = nullptr;
    void PrepareExceptionsOptions();
    void SetExceptions();

    // Tab 4, the list columns.
    QGroupBox* Frame2 = nullptr;
    QLabel* Label4 = nullptr;
    QCheckBox* chkWortart = nullptr;
    QCheckBox* chkGrammatikalischeAttribute = nullptr;
    QCheckBox* chkFunktionaleAttribute = nullptr;
    QCheckBox* chkBereich = nullptr;
    QCheckBox* chkBeispielsatz = nullptr;
    QCheckBox* chkZusatzinfo = nullptr;
    QCheckBox* chkQuelle = nullptr;
    QCheckBox* chkEingabedatum = nullptr;
    QCheckBox* chkAenderungsdatum = nullptr;
    QCheckBox* chkScore = nullptr;

    // The ten boxes in the order of kOptionalColumns; a box's value is 0 cleared, 1 ticked,
    // 2 greyed.
    std::array<QCheckBox*, 10> columnBoxes() const;
    QCheckBox* columnBox(int col) const;
    static int value(const QCheckBox* box);
    static void setValue(QCheckBox* box, int v);
    ColumnStates columnStates() const;

    void cmdApply_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // One builder per tab; the third is the exception pairs' editor.
    void buildOrderTab(QWidget* panel);
    void buildTestTab(QWidget* panel);
    void buildColumnsTab(QWidget* panel);
    // OK, Cancel and Apply with the help hint, as the row below the tabs.
    QHBoxLayout* buildButtons();
    // The rule of an option whose control changed, by a click or by code: it shows its message,
    // sets the boxes that follow (whose own rules then run inside it) and which boxes can be used.
    // So the rules also run inside GetOptions.
    void runRule(OptionRules::Option option, bool on);
    void explain(QObject* control);
    void setLanguageCaptions();
};

namespace Forms {
inline ::frmOptions* frmOptions() {
    return get<::frmOptions>();
}
} // namespace Forms
