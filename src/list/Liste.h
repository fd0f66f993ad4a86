#pragma once

#include "ChangeTracking.h"
#include "ListColumns.h"
#include "shell/Forms.h"

#include <QMainWindow>
#include <QPoint>
#include <array>
#include <functional>

class FlexGrid;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;

// The vocabulary list: the grid of the current selection (one row per entry, the 24 columns of
// ListColumns.h), with its headers, optional columns, sorting, row marker, caption and the enabling
// of its commands. Loaded hidden at start-up and kept for the whole run; shown maximised.
class Liste : public QMainWindow {
    Q_OBJECT
public:
    Liste();
    // The grid's signals must not reach the window while its base class tears its children down.
    ~Liste() override;
    void Form_Load();
    void SetUserInterfaceProperties();

    // ---- Column numbers of the list row, set by the load and never changed.
    int txtSpanisch = 0, txtDeutsch = 0, txtWortart = 0, txtGrammatikalischeAttribute = 0,
        txtFunktionaleAttribute = 0, txtBereich = 0, txtBeispielsatz = 0, txtZusatzinfo = 0, txtQuelle = 0,
        txtEingabedatum = 0, txtAenderungsdatum = 0, txtScore = 0, txtSpanisch_Prefix = 0,
        txtSpanisch_Main = 0, txtSpanisch_Suffix = 0, txtSpanisch_Kommentar = 0, txtDeutsch_Prefix = 0,
        txtDeutsch_Main = 0, txtDeutsch_Suffix = 0, txtDeutsch_Kommentar = 0, txtEingabe_mod = 0,
        txtAenderung_mod = 0;

    // ---- Pending changes (changed, deleted, added rows) and the marked row. Row numbers and
    // counters are 32-bit: a list may hold more than 32767 rows.
    int lfd = 0;
    int DelLfd = 0;
    int AddLfd = 0;
    int previousRow = 0; // the row that carries the marker; 0: none
    int previousCol = 0; // the column clicked last
    bool bPaste = false; // the cell editor's paste mark
    // The recorded grid selection of the cell editing: anchor row and the other end row (equal for
    // a single row, -1 once a range has been committed).
    int ListeRow = 0;
    int ListeRowSel = 0;

    // Widths of columns 2..13 at load (twips); a column shown again returns to its width here.
    std::array<int, 12> SavedWidths{};
    // W, the unit of the column widths at load (twips): fits the headers of the one-unit columns.
    int UnitWidth = 960;
    bool FirstAdjust = true;
    int GridLeft = 0;

    // ---- Controls.
    FlexGrid* MSFlexGrid1 = nullptr;
    QPushButton* Command3 = nullptr;   // New Row
    QPushButton* Command4 = nullptr;   // Delete
    QPushButton* Command5 = nullptr;   // OK
    QPushButton* Command1 = nullptr;   // Close
    QPushButton* Command2 = nullptr;   // Apply
    QPushButton* Referenzen = nullptr; // never visible; the menu reaches the command
    QPushButton* Command6 = nullptr;   // special characters; never visible
    QLabel* Label1 = nullptr;          // "Help: F1"
    QLineEdit* txtEdit = nullptr;
    QLineEdit* txtAusdruckEdit = nullptr;
    QComboBox* WortartBox = nullptr;
    QComboBox* QuelleBox = nullptr;
    QComboBox* BereichBox = nullptr;
    QComboBox* GrammatikalischBox = nullptr;
    QComboBox* FunktionalesBox = nullptr;
    QLabel* lblProgress = nullptr;
    QProgressBar* ProgressBar1 = nullptr;

    // ---- Menus.
    QMenu* mnDatei = nullptr;
    QAction* mnNeueZeile = nullptr;
    QAction* mnZeileLöschen;
    QAction* mnDrucken = nullptr;
    QAction* mnSpeichern = nullptr;
    QAction* mnSuchen = nullptr;
    QAction* mnSchließen;
    QMenu* WordSort = nullptr;
    QMenu* mnSpanisch = nullptr;
    QAction* WordSortByAll = nullptr;
    QAction* WordSortByPrefix = nullptr;
    QAction* WordSortByMain = nullptr;
    QAction* WordSortBySuffix = nullptr;
    QMenu* mnDeutsch = nullptr;
    QAction* mnGesamt = nullptr;
    QAction* mnPrefix = nullptr;
    QAction* mnHaupt = nullptr;
    QAction* mnSuffix = nullptr;
    QAction* mnWortart = nullptr;
    QAction* mnBereich = nullptr;
    QAction* mnBeispielsatz = nullptr;
    QAction* mnQuelle = nullptr;
    QAction* mnEingabedatum = nullptr;
    QAction* mnAenderungsdatum = nullptr;
    QAction* mnScore = nullptr;
    QMenu* mnAnsicht = nullptr;
    QMenu* mnSpalten = nullptr;
    std::array<QAction*, 10> mnAnsichtSpalte{}; // in the order of kOptionalColumns
    QAction* mnAnsichtOptionen = nullptr;
    QAction* mnReferenzen = nullptr;
    QAction* mnSonderzeichen = nullptr;
    QAction* mnOptionen = nullptr;

    // The menu entry of an optional column (mnAnsichtWortart ...), by column number.
    QAction* columnEntry(int col) const;

    // ---- Frame, headers, columns.
    void SetHeaders();
    void AdjustControls();
    void SaveColWidths();
    void HideColsAccordingToOptions();
    // Empties the grid to its header row and writes headers and layout (what the selection's
    // initialisiereListe does to this window).
    void initialisiereListe();

    // ---- Marker, clearing, enabling, caption.
    void SetzeMarke();
    void ResetMarke();
    void LoescheListe();
    void ConditionToUI();
    void SetzeStatus();

    // ---- Value lists.
    void GetProperties();
    void AddStdToComboBoxes();
    QString ArrayGetItes(const QString& str, int Ind, const QString& delim);

    // ---- Sorting.
    void SortByAll();
    void SortByPrefix();
    void SortByMain();
    void SortBySuffix();
    void SortWord(const QString& mode);
    void SortAccordingToCol();
    void SetColResize();
    bool ColIsHidden(int col);

    // ---- Pending changes.
    // Records row Row (a grid row number, not necessarily the current one) as changed in column Col
    // (-1 when the column is not known: Apply then rewrites all of the entry's links). A new row
    // records nothing (Apply stores it whole); a stored row whose entry is not found is reported.
    void ZeileGeaendert(int Row, int Col = -1);
    // The entry ID of the stored row Row, or -1 when its ID cell names no entry (a cell that is not
    // a number included).
    qint32 RowPos_To_RecPos(int Row);
    // Removes the IDs of deleted entries from the changed list.
    void CheckIndices();
    // The changed and deleted IDs; valid positions 1..lfd and 1..DelLfd.
    const PendingChanges& pending() const { return m_pending; }
    // Takes the four parts of the expression dialog (as typed; they are trimmed here) into the current
    // row's expression cell (column 2 or 3) and its hidden part cells; the row counts as changed
    // when the expression text or any of the four part cells changes.
    void AusdruckDialogOK(const QString& txtPrefix, const QString& txtMain, const QString& txtSuffix,
                          const QString& txtComment);

    // ---- Commands.
    void Command1_Click(); // Close
    void Command5_Click(); // OK
    void Command2_Click(); // Apply
    void Command3_Click(); // New Row
    void Command4_Click(); // Delete
    void mnSuchen_Click();
    void mnAnsichtSpalte_Click(int col);
    void mnAnsichtOptionen_Click();
    void mnOptionen_Click();
    void mnSonderzeichen_Click();
    void mnDrucken_Click();
    void mnReferenzen_Click();

    // Shows a popup menu at a global position and returns the entry picked (nullptr when it was
    // dismissed). Tests replace it, since a real popup waits for the user.
    std::function<QAction*(QMenu*, const QPoint&)> popupMenu;

    bool headerClicked() const { return HeaderClicked; }

    // ---- In-place cell editing (ListeEditing.cpp). An editor (txtEdit, WortartBox, QuelleBox) is
    // laid over the current cell; BereichBox, GrammatikalischBox and FunktionalesBox are never shown.
    // A commit writes the editor's text into the edited column of every selected row.

    // Records ListeRow and ListeRowSel from the grid's selection.
    void SetMehrfachParameter();
    // Starts an edit in a text or combo editor with the cell's text and the typed character (the
    // clipboard's text when paste is set; a control character adds nothing).
    void MSFlexGridEdit(FlexGrid* grid, QWidget* editor, int KeyAscii, bool paste);
    // Places the editor over the current cell, shows and focuses it.
    void MSFlexGridMoveEditField(FlexGrid* grid, QWidget* editor);
    // Tab, Enter, Esc, Up and Down (key codes) of an editor; true when the key was one of them.
    bool MSFlexGridDoSonderzeichen(int KeyAscii, FlexGrid* grid, QWidget* editor);
    void EditKeyCode(FlexGrid* grid, QWidget* editor, int KeyCode, int Shift);
    // Esc and Tab typed on the grid; true when handled.
    bool MSFlexGrid_KeyPress_Standard(int KeyAscii, QWidget* editor);
    // The expression dialog of the current row's expression column: fill, take the character
    // typed on the cell, place and show modal.
    void initialisiereAusdruckDialog();
    void MoveAusdruckDialog();
    void KeyPressAusdruckDialog(int KeyAscii, bool paste);
    // Whether the shown editor of the current column holds a changed (trimmed) value.
    bool CheckIfEntryChanged();
    // The focus commit's writing step: the current column's editor into the cells, and a combo's
    // value into the value lists.
    void FlexGridDoCell();
    // Writes a shown editor's trimmed text into the cells and hides it.
    void MSFlexGrid_GotFocus(FlexGrid* grid, QWidget* editor);
    // The commit before the current cell changes; a recorded range is offered with the question.
    void MSFlexGrid_LeaveCell(FlexGrid* grid, QWidget* editor);
    // Puts a shown editor's text into its cells (asking first when they lie in several rows) and
    // hides it (deactivation, scrolling, grid search).
    void closeCellEditor();
    // Before a command that reads or stores the grid: commits the current column's shown editor as
    // the leave-cell commit does (the question for a recorded range, which is then done; every
    // changed row recorded) and adds a combo's value to the value lists.
    void commitOpenEditor();
    // Hides a shown editor without writing it (before its row is deleted).
    void discardOpenEditor();

protected:
    void changeEvent(QEvent* e) override;
    // Key down and key press of the cell editors.
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // ---- Cell editing: grid and window events, helpers.
    void MSFlexGrid1_Click();
    void MSFlexGrid1_GotFocus();
    void MSFlexGrid1_KeyDown(int KeyCode, int Shift);
    void MSFlexGrid1_KeyPress(int KeyAscii);
    void MSFlexGrid1_KeyUp(int KeyCode, int Shift);
    void MSFlexGrid1_LeaveCell();
    void MSFlexGrid1_MouseUp(int button, int shift, int x, int y);
    void MSFlexGrid1_Scroll();
    void Form_Deactivate();
    // The length rule of a combo editor, after every change of its text.
    void comboTextChanged(QComboBox* box, int limit);
    // The editor of a column in the focus commit and in the leave-cell commit (nullptr: none).
    QWidget* focusCommitEditor(int col) const;
    QWidget* leaveCellEditor(int col) const;
    // Before an editor's text goes into the grid's selection: when that covers more than one row,
    // asks whether the change applies to all selected rows. No narrows the selection to the current
    // row.
    void confirmRangeWrite();
    // Puts a shown editor's trimmed text into the grid's selection (after the question when it
    // covers several rows), records the rows whose text changed and hides the editor.
    void writeEditorToSelection(QWidget* editor);
    // Writes text into the current column of the selected rows (and keeps an expression in step
    // with its parts). Each row whose text changed is recorded, the current row only when
    // recordCurrent is set.
    void writeEditedCells(const QString& text, bool recordCurrent);
    // Hides an editor. When it held the focus, the focus goes to the grid without a commit; returns
    // whether the grid gained it so.
    bool hideEditor(QWidget* editor);
    // The focus goes to the grid; its focus commit runs unless it had the focus already.
    void focusGrid();
    void showMultiValueEditor(int col);
    // AddToComboBoxes and AddToSelectionboxes with a combo column's value.
    void feedValueLists(int col, QString value);
    // A range recorded in the grid's rows no longer holds once they are reordered or replaced.
    void forgetRange();
    bool m_inFocusCommit = false;
    bool m_writingEditor = false; // writeEditorToSelection is running
    int m_pressRow = -1;          // the row of the last mouse press on the grid

    void buildMenus();
    void MSFlexGrid1_MouseDown(int button, int shift, int x, int y);
    void MSFlexGrid1_MouseMove(int button, int shift, int x, int y);
    void Form_Activate();
    void sortRows(int keyCol);
    void enableFromState();
    // False for the header-only and the cleared list.
    bool listHasEntries() const;
    // Whether the main window has a database open; without one the list holds nothing to store.
    bool databaseOpen() const;
    void enableApply();
    void restartTrainer();

    PendingChanges m_pending;

    bool HeaderClicked = false;
};

namespace Forms {
inline Liste* liste() {
    return get<Liste>();
}
} // namespace Forms
