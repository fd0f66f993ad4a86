#pragma once

#include "Forms.h"
#include "core/Exceptions.h"
#include "database/DBCreator.h"
#include "database/DBHandler.h"

#include <QMainWindow>
#include <functional>
#include <memory>

class CConverter;
class QAction;
class QLabel;
class QMenu;
class QPushButton;

// The main window. It holds the state the windows share (the handler of the open database, its
// path, language and field names, three flags), shows the open database, runs the database file
// commands and opens the other windows.
class Form1 : public QMainWindow {
    Q_OBJECT
public:
    Form1();
    ~Form1() override;
    // Set-up on first use: texts, state defaults, the database layer's error box.
    void Form_Load();
    // The start-up sequence: opens the database used last (the sample at the very first start),
    // loads the list, the trainer and the selection window hidden and refreshes the controls,
    // reporting its progress in the start-up window. Runs once, before the window is shown.
    void StartUp();
    void SetUserInterfaceProperties();

    // Shows the error message box for the current LetzterFehler; errmsg is not used.
    void FehlerAusgabe(const QString& errmsg);

    // ---- State the windows share. Set by the start-up and the database file commands.
    QString DBName;        // path of the open database; empty: none open
    int NumExceptions = 0; // character-exception pairs in force (0 to 10)
    QString Marke_bmp;     // path of the row-marker picture
    QString lang1;         // names of the two languages of the open database
    QString lang2;
    QString lang1_prefix; // names of the eight expression-part fields
    QString lang1_main;
    QString lang1_suffix;
    QString lang1_comment;
    QString lang2_prefix;
    QString lang2_main;
    QString lang2_suffix;
    QString lang2_comment;
    bool DBEmpty = false;        // the open database holds no entries
    bool DBChanged = false;      // another database was opened since the last refresh
    bool ListeNichtLeer = false; // the vocabulary list holds entry rows
    QString TextThatHasFocus;    // the selection window's text field that got the focus last
    CDBHandler clsdb;            // the handler of the open database
    bool bLoading = false;       // the start-up sequence is running
    int DruckRand = 100;         // print margin
    QString HelpFile;            // the help file of the interface language

    // ---- Refresh.
    // Enables the Selection, List and Trainer commands and Print by the database state.
    void GreyOut();
    // Writes the language names into the selection window and the list's headers and sort menus.
    void UpdateLanguageFields();
    // Writes the database, language and entry-count labels.
    void SetzeAnzeigen();
    // The whole refresh; clears the list when no database is open (except during start-up), when
    // another database was opened, or when the database is empty and the list holds no entries.
    // GetProperties also refills the value lists from the database.
    void ConditionToUI(bool GetProperties);

    // ---- Database file commands.
    // True when the open file's format version is below the current one. Throws when the version
    // cannot be read (kSilentError when that was reported already).
    bool IsOldVersion();
    // Offers to convert the open file of the older format; true when a new file was written (its
    // path is then in m_convertedFile).
    bool ConvertDueToOldVersion();
    // Copies the handler's language and field names; false (nothing copied) when the file has no
    // valid language information.
    bool SetLanguageSettings();
    void Datei_Open_Click();
    void Menu_Datei_Neu_Click();
    void Datei_Beispiel_Click();
    // Quit. True when the program ends; false when the user kept the unsaved list changes.
    bool Command4_Click();

    // ---- Windows.
    void Command1_Click(); // selection window
    void Command2_Click(); // trainer
    void Grid_Click();     // vocabulary list
    void Optionen_Click(); // options window, modal
    void Sonderzeichen_Click();

    // ---- Value lists of the list and selection windows (see ValueLists.h).
    bool ClearComboBoxes(const QString& Typ);
    void AddToComboBoxes(QString& str, const QString& Typ);

    // ---- Character-exception pairs.
    void GetExceptions();
    QString WorkInException(const QString& str) const;
    QString ReturnIteExceptionL(int i) const;
    QString ReturnIteExceptionR(int i) const;

    // Ends the program (after quit has closed the database and hidden the windows). Tests
    // replace it.
    static std::function<void()>& EndProgram();

    // ---- Controls.
    QLabel* Lang1Label = nullptr;
    QLabel* Lang2Label = nullptr;
    QLabel* DBAnzeige = nullptr;
    QLabel* AnzahlLabel = nullptr;
    QLabel* Label1 = nullptr;        // "Help: F1"
    QPushButton* Command1 = nullptr; // Selection
    QPushButton* Grid = nullptr;     // List
    QPushButton* Command2 = nullptr; // Trainer
    QPushButton* Command4 = nullptr; // Quit

    QMenu* Menu_Datei = nullptr;
    QAction* Menu_Datei_Neu = nullptr;
    QAction* Datei_Open = nullptr;
    QAction* Datei_Beispiel = nullptr;
    QAction* Datei_Drucken = nullptr;
    QAction* Menu_Datei_Beenden = nullptr;
    QMenu* Menu_Ansicht = nullptr;
    QAction* Menu_Ansicht_Auswahl = nullptr;
    QAction* Menu_Auswahl_Liste = nullptr;
    QAction* Menu_Ansicht_Vokabeltrainer = nullptr;
    QAction* Sonderzeichen = nullptr;
    QAction* Optionen = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuHelpInhalt = nullptr;
    QAction* mnuHelpSuchen = nullptr;
    QAction* mnuHelpInfo = nullptr;
    QAction* mnWeb = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void buildMenus();
    void Form_Activate();
    // The screen check; false when the screen is too small and the program was ended.
    bool PruefeBildschirmAufloesung();
    void OeffneBeispielDB();

    // Opens the file with the engine and hands it to the handler (nothing else may be open).
    void openDatabaseFile(const QString& path);
    // Closes the handler's recordsets and database; safe when nothing is open.
    void closeDatabase();
    // Forgets the open database after a failure: closes it, empties DBName and refreshes.
    void dropDatabase(bool getProperties);
    // The question about unsaved list changes; false when the user said No (the list is shown).
    bool askPendingChanges(const QString& question);
    // The same before the open database is replaced (Open, New, Open Example).
    bool askBeforeReplacingDatabase();
    // The question on pending changes, then the file dialog of Open or New; empty when the user
    // declined or cancelled.
    QString chooseDatabaseFile(const QString& title, bool forSave);
    // The not-a-language-database ending of the file commands.
    void notALanguageDatabase();
    // Opens the shared recordsets of the file just opened, lays out the list and tests for
    // emptiness (steps common to open and sample); false when the recordsets cannot be opened
    // (reported; the database is then forgotten).
    bool openRecordsetsAndCheck();
    // Remembers the file, refreshes and resets the selection window (end of open and sample).
    // Languages, recordsets and refresh of a file just opened (the shared end of open and sample).
    void takeOpenedDatabase();
    void finishOpen();
    // Runs the conversion of the open old-format file; true with the new file's path.
    bool runConverter(QString& newFile);

    CharExceptions m_exceptions;
    CDBCreator clsCreator;
    std::unique_ptr<CConverter> clsConverter; // made on first use
    QString m_lastDialogFile;                 // the file chosen last in a file dialog, proposed by the next
    QString m_convertedFile;
    bool m_ending = false;
};

// What the start-up window's tick does in the program: loads the main window, runs its start-up
// sequence and shows it (unless the sequence ended the program).
void ShowMainWindowAtStartUp();

namespace Forms {
inline Form1* form1() {
    return get<Form1>();
}
} // namespace Forms
