// In-place editing of the list's cells: the editors laid over the current cell, the two commits
// that take an edit into the grid, and the dialogs of the expression and multi-value columns.

#include "Liste.h"

#include "AddListBox.h"
#include "TypingLimit.h"
#include "core/Expression.h"
#include "core/Global.h"
#include "frmVokabelEingabe.h"
#include "platform/Host.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/GridKeys.h"
#include "platform/widgets/ScreenPlacement.h"
#include "selection/LstFkt.h"
#include "shell/ErrorHandling.h"
#include "shell/Form1.h"
#include "shell/Messages.h"
#include "shell/clsCursor.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QList>
#include <QScopedValueRollback>
#include <QTableView>
#include <algorithm>

namespace {

// An editor counts as shown while its own visibility flag is set, also while the window is hidden.
bool shown(const QWidget* editor) {
    return editor && !editor->isHidden();
}

QLineEdit* lineEditOf(QWidget* editor) {
    if (auto* box = qobject_cast<QComboBox*>(editor))
        return box->lineEdit();
    return qobject_cast<QLineEdit*>(editor);
}

QString editorText(const QWidget* editor) {
    if (const auto* box = qobject_cast<const QComboBox*>(editor))
        return box->currentText();
    if (const auto* edit = qobject_cast<const QLineEdit*>(editor))
        return edit->text();
    return QString();
}

void setEditorText(QWidget* editor, const QString& text) {
    if (auto* box = qobject_cast<QComboBox*>(editor))
        box->setEditText(text);
    else if (auto* edit = qobject_cast<QLineEdit*>(editor))
        edit->setText(text);
}

// The caret at a position; past the end puts it at the end.
void setCaret(QWidget* editor, int pos) {
    if (QLineEdit* edit = lineEditOf(editor))
        edit->setCursorPosition(std::min(pos, int(edit->text().size())));
}

// Backspace, Enter, Ctrl with a letter and the like type nothing into a cell.
bool isControlChar(int keyAscii) {
    return keyAscii < 32 || keyAscii == 127;
}

QString typedText(int keyAscii) {
    const char32_t c = char32_t(keyAscii);
    return QString::fromUcs4(&c, 1);
}

} // namespace

// ---- Recording the selection

void Liste::SetMehrfachParameter() {
    const FlexGrid& g = *MSFlexGrid1;
    ListeRow = g.Row();
    const int c = g.Col();
    // The expression, date and score columns are never edited as a range.
    if (c == txtSpanisch || c == txtDeutsch || c == txtEingabedatum || c == txtAenderungsdatum ||
        c == txtScore)
        ListeRowSel = ListeRow;
    else
        ListeRowSel = g.RowSel();
}

void Liste::forgetRange() {
    if (ListeRowSel != -1)
        ListeRowSel = ListeRow;
}

// ---- Grid events

void Liste::MSFlexGrid1_KeyDown(int KeyCode, int Shift) {
    guarded(HandlerMode::Leave, [&] {
        if (KeyCode == VK::Control && Shift == GridShift::Ctrl)
            bPaste = true;
    });
}

void Liste::MSFlexGrid1_KeyUp(int KeyCode, int) {
    // A key that went down and up on the grid without typing there (a navigation key, or a shortcut
    // such as Ctrl+F or Ctrl+P) ends the paste mark; the modifier keys themselves do not.
    if (KeyCode != 0 && KeyCode != VK::Control && KeyCode != VK::Shift && KeyCode != VK::Menu &&
        KeyCode != VK::Capital)
        bPaste = false;
    guarded(HandlerMode::Leave, [&] { SetMehrfachParameter(); });
}

void Liste::MSFlexGrid1_MouseUp(int, int, int, int) {
    guarded(HandlerMode::Leave, [&] { SetMehrfachParameter(); });
}

void Liste::MSFlexGrid1_Click() {
    // A click that began on the header sorted (or showed the sort popup); it opens nothing.
    if (HeaderClicked || m_pressRow == 0) {
        HeaderClicked = false;
        return;
    }
    // The cleared list's hidden row is no entry: nothing to edit.
    if (!listHasEntries())
        return;
    auto step = [](auto&& f) { guarded(HandlerMode::Continue, f); };
    FlexGrid& g = *MSFlexGrid1;
    const int c = g.Col();
    if (c == txtWortart || c == txtQuelle) {
        QComboBox* box = c == txtWortart ? WortartBox : QuelleBox;
        step([&] { MSFlexGridMoveEditField(&g, box); });
        step([&] { box->setEditText(g.Text()); });
    } else if (c == txtGrammatikalischeAttribute || c == txtFunktionaleAttribute || c == txtBereich) {
        step([&] { showMultiValueEditor(c); });
    } else if (c == txtSpanisch || c == txtDeutsch) {
        step([&] { initialisiereAusdruckDialog(); });
        step([&] { MoveAusdruckDialog(); });
    }
}

void Liste::showMultiValueEditor(int col) {
    const QString mode = col == txtGrammatikalischeAttribute ? QStringLiteral("GrammatikalischeAttribute")
                         : col == txtFunktionaleAttribute    ? QStringLiteral("FunktionaleAttribute")
                                                             : QStringLiteral("Bereich");
    AddListBox::zeigeModal(mode);
}

void Liste::MSFlexGrid1_KeyPress(int KeyAscii) {
    const bool paste = bPaste;
    bPaste = false;
    FlexGrid& g = *MSFlexGrid1;
    if (g.Row() == 0 || g.Col() == ListCol::ID || !listHasEntries())
        return;
    if (MSFlexGrid_KeyPress_Standard(KeyAscii, txtEdit))
        return;
    auto step = [](auto&& f) { guarded(HandlerMode::Continue, f); };
    const int c = g.Col();
    if (c == txtWortart) {
        step([&] { MSFlexGridEdit(&g, WortartBox, KeyAscii, paste); });
    } else if (c == txtQuelle) {
        step([&] { MSFlexGridEdit(&g, QuelleBox, KeyAscii, paste); });
    } else if (c == txtGrammatikalischeAttribute || c == txtFunktionaleAttribute || c == txtBereich) {
        step([&] { showMultiValueEditor(c); });
    } else if (c == txtSpanisch || c == txtDeutsch) {
        // The character goes into the dialog's main part before the dialog shows.
        step([&] { initialisiereAusdruckDialog(); });
        step([&] { KeyPressAusdruckDialog(KeyAscii, paste); });
        step([&] { MoveAusdruckDialog(); });
    } else if (c == txtEingabedatum || c == txtAenderungsdatum || c == txtScore) {
        host().beep();
    } else {
        step([&] { MSFlexGridEdit(&g, txtEdit, KeyAscii, paste); });
    }
}

bool Liste::MSFlexGrid_KeyPress_Standard(int KeyAscii, QWidget* editor) {
    try {
        if (KeyAscii == VK::Escape) {
            hideEditor(editor);
            return true;
        }
        return KeyAscii == VK::Tab;
    } catch (...) {
        handleError(HandlerMode::Leave);
    }
    return false;
}

// ---- Opening an editor

void Liste::MSFlexGridEdit(FlexGrid* grid, QWidget* editor, int KeyAscii, bool paste) {
    try {
        if (KeyAscii == VK::Return) {
            MSFlexGridDoSonderzeichen(VK::Return, grid, editor);
            return;
        }
        QString text = grid->Text();
        if (paste)
            text += host().clipboardText();
        else if (!isControlChar(KeyAscii))
            text += typedText(KeyAscii);
        setEditorText(editor, text);
        MSFlexGridMoveEditField(grid, editor);
        setCaret(editor, 1000);
    } catch (...) {
        handleError(HandlerMode::Raise);
    }
}

void Liste::MSFlexGridMoveEditField(FlexGrid* grid, QWidget* editor) {
    try {
        // Over the current cell, scrolled into sight (a cell made current by the program may lie
        // outside), inside the cells' area, leaving the cell's grid lines visible.
        QTableView* view = grid->view();
        if (grid->Row() >= grid->FixedRows() && grid->Col() >= grid->FixedCols() &&
            grid->ColWidth(grid->Col()) > 0)
            view->scrollTo(
                view->model()->index(grid->Row() - grid->FixedRows(), grid->Col() - grid->FixedCols()));
        QRect cell = grid->cellRect(grid->Row(), grid->Col());
        const QWidget* vp = view->viewport();
        const QRect area(vp->mapTo(grid, QPoint(0, 0)), vp->size());
        if (view->showGrid()) {
            cell.setWidth(std::max(0, cell.width() - 1));
            cell.setHeight(std::max(0, cell.height() - 1));
        }
        const QRect visible = cell.intersected(area);
        editor->setGeometry(visible.isEmpty() ? QRect(cell.topLeft(), QSize(0, cell.height())) : visible);
        // Other columns keep the limit last set.
        if (editor == txtEdit) {
            const int c = grid->Col();
            if (c == txtBeispielsatz)
                TypingLimit::install(txtEdit, MaxLenBeispielsatz);
            else if (c == txtZusatzinfo)
                TypingLimit::install(txtEdit, MaxLenZusatzinfo);
        }
        editor->show();
        editor->raise();
        editor->setFocus(Qt::OtherFocusReason);
        // Apply takes the open editor's text first, so it is offered while an edit is open.
        enableApply();
    } catch (...) {
        handleError(HandlerMode::Raise);
    }
}

// ---- Keys of the editors

bool Liste::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() != QEvent::KeyPress)
        return QMainWindow::eventFilter(watched, e);
    QWidget* editor = nullptr;
    for (QWidget* w : {static_cast<QWidget*>(txtEdit), static_cast<QWidget*>(WortartBox),
                       static_cast<QWidget*>(QuelleBox), static_cast<QWidget*>(BereichBox)}) {
        if (watched == w)
            editor = w;
    }
    if (!editor)
        return QMainWindow::eventFilter(watched, e);
    const auto* ke = static_cast<QKeyEvent*>(e);
    const int code = GridKeys::keyCode(ke->key(), ke->modifiers());
    guarded(HandlerMode::Leave, [&] { EditKeyCode(MSFlexGrid1, editor, code, GridKeys::shiftState(*ke)); });
    // The navigation keys are the list's; the Enter character is dropped by the text editor and
    // the word-class box, the source box passes it on.
    if (code == VK::Tab || code == VK::Escape || code == VK::Up || code == VK::Down)
        return true;
    return GridKeys::keyAscii(*ke) == VK::Return && editor != QuelleBox;
}

void Liste::EditKeyCode(FlexGrid* grid, QWidget* editor, int KeyCode, int) {
    try {
        MSFlexGridDoSonderzeichen(KeyCode, grid, editor);
    } catch (...) {
        handleError(HandlerMode::Raise);
    }
}

bool Liste::MSFlexGridDoSonderzeichen(int KeyAscii, FlexGrid* grid, QWidget* editor) {
    try {
        switch (KeyAscii) {
        case VK::Tab: {
            focusGrid();
            host().processEvents();
            // The next column to the right, past the ones the user hid.
            const int next = grid->nextKeyCol(grid->Col(), 1);
            if (next >= 0)
                grid->setCol(next);
            else
                host().beep();
            return true;
        }
        case VK::Return:
            focusGrid();
            return true;
        case VK::Escape:
            // The editor's text is dropped; the grid gaining the focus runs its commit.
            if (hideEditor(editor))
                MSFlexGrid1_GotFocus();
            else
                focusGrid();
            return true;
        case VK::Up:
            focusGrid();
            host().processEvents();
            if (grid->Row() > grid->FixedRows())
                grid->setRow(grid->Row() - 1);
            SetzeMarke();
            return true;
        case VK::Down:
            focusGrid();
            host().processEvents();
            if (grid->Row() < grid->Rows() - 1)
                grid->setRow(grid->Row() + 1);
            SetzeMarke();
            return true;
        default:
            return false;
        }
    } catch (...) {
        handleError(HandlerMode::Raise);
    }
    return false;
}

void Liste::focusGrid() {
    if (!MSFlexGrid1->hasFocus())
        MSFlexGrid1->setFocus(Qt::OtherFocusReason);
}

bool Liste::hideEditor(QWidget* editor) {
    if (!editor)
        return false;
    // Hiding the focused editor would pass the focus down the window's tab chain; it goes to the
    // grid instead, without a commit of its own.
    const QWidget* focused = window()->focusWidget();
    bool gained = false;
    if (focused && (focused == editor || editor->isAncestorOf(focused))) {
        FlexGrid& g = *MSFlexGrid1;
        const bool enabled = g.inputEnabled();
        g.setInputEnabled(false);
        g.setFocus(Qt::OtherFocusReason);
        g.setInputEnabled(enabled);
        gained = g.hasFocus();
    }
    editor->hide();
    return gained;
}

void Liste::comboTextChanged(QComboBox* box, int limit) {
    guarded(HandlerMode::Leave, [&] {
        const QString text = box->currentText();
        if (text.size() <= limit)
            return;
        host().beep();
        box->setEditText(text.left(limit));
        setCaret(box, limit);
    });
}

// ---- The expression dialog

void Liste::initialisiereAusdruckDialog() {
    try {
        const FlexGrid& g = *MSFlexGrid1;
        const int r = g.Row();
        const int base = g.Col() == txtSpanisch ? txtSpanisch_Prefix : txtDeutsch_Prefix;
        frmVokabelEingabe* d = Forms::vokabelEingabe();
        d->txtPrefix->setText(g.TextMatrix(r, base));
        d->txtMain->setText(g.TextMatrix(r, base + 1));
        d->txtSuffix->setText(g.TextMatrix(r, base + 2));
        d->txtComment->setText(g.TextMatrix(r, base + 3));
    } catch (...) {
        handleError(HandlerMode::Raise);
    }
}

void Liste::MoveAusdruckDialog() {
    try {
        const FlexGrid& g = *MSFlexGrid1;
        // Left at the cell, top at the row above it (the header for row 1), in screen coordinates;
        // over a bottom row it is moved up so that it stays on the screen.
        const QRect above = g.cellRect(std::max(0, g.Row() - 1), g.Col());
        frmVokabelEingabe* d = Forms::vokabelEingabe();
        ScreenPlacement::moveOnScreen(d, g.mapToGlobal(above.topLeft()));
        d->zeigeModal();
    } catch (...) {
        handleError(HandlerMode::Raise);
    }
}

void Liste::KeyPressAusdruckDialog(int KeyAscii, bool paste) {
    try {
        frmVokabelEingabe* d = Forms::vokabelEingabe();
        // Only Enter is a navigation key here: "&" and "(" share their codes with Up and Down.
        if (KeyAscii == VK::Return) {
            MSFlexGridDoSonderzeichen(VK::Return, MSFlexGrid1, d->txtMain);
            d->txtMain->setVisible(true);
            return;
        }
        if (paste)
            d->txtMain->setText(d->txtMain->text() + host().clipboardText());
        else if (!isControlChar(KeyAscii))
            d->txtMain->setText(d->txtMain->text() + typedText(KeyAscii));
        if (d->isVisible()) {
            d->txtMain->setFocus();
            setCaret(d->txtMain, 1000);
        }
    } catch (...) {
        handleError(HandlerMode::Raise);
    }
}

// ---- The focus commit

void Liste::MSFlexGrid1_GotFocus() {
    if (m_inFocusCommit || ListeRowSel == -1)
        return;
    const QScopedValueRollback<bool> inCommit(m_inFocusCommit, true);
    FlexGrid& g = *MSFlexGrid1;
    auto step = [](auto&& f) { guarded(HandlerMode::Continue, f); };
    const int col = g.Col();
    const int row = g.Row();
    clsCursor cursor;
    step([&] { cursor.SetCursorToBusy(this); });
    const bool enabled = g.inputEnabled();
    g.setInputEnabled(false);
    // An editor whose text is about to go into several rows asks first; No leaves the other rows
    // of the range as they are.
    step([&] {
        if (shown(focusCommitEditor(col)))
            confirmRangeWrite();
    });
    if (row != 0) {
        step([&] {
            if (CheckIfEntryChanged())
                ZeileGeaendert(row, col);
        });
        // The range is done. Its other rows are recorded by the write below, each only when its
        // text changes: a range declined, dropped with Esc or never edited changes no entry.
        step([&] {
            if (ListeRowSel != ListeRow)
                ListeRowSel = -1;
        });
    }
    step([&] { FlexGridDoCell(); });
    step([&] { SetzeMarke(); });
    g.setInputEnabled(enabled);
    step([&] { cursor.RestoreCursor(this); });
    step([&] {
        g.setCol(col);
        g.setRow(row);
    });
    step([&] {
        if (isVisible())
            g.setFocus(Qt::OtherFocusReason);
    });
}

bool Liste::CheckIfEntryChanged() {
    try {
        const FlexGrid& g = *MSFlexGrid1;
        const int c = g.Col();
        QWidget* editor = focusCommitEditor(c);
        // Besides the word class, the source and the two long texts, the hidden columns that the
        // text editor reaches with Tab count too, so that an edit there is not lost on Apply.
        if (editor != WortartBox && editor != QuelleBox && editor != txtEdit)
            return false;
        return shown(editor) && extract(editorText(editor)) != extract(g.Text());
    } catch (...) {
        handleError(HandlerMode::Leave);
    }
    return false;
}

QWidget* Liste::focusCommitEditor(int col) const {
    if (col == txtSpanisch || col == txtDeutsch)
        return nullptr;
    if (col == txtWortart)
        return WortartBox;
    if (col == txtGrammatikalischeAttribute)
        return GrammatikalischBox;
    if (col == txtFunktionaleAttribute)
        return FunktionalesBox;
    if (col == txtBereich)
        return BereichBox;
    if (col == txtQuelle)
        return QuelleBox;
    return txtEdit;
}

QWidget* Liste::leaveCellEditor(int col) const {
    if (col == txtSpanisch || col == txtDeutsch)
        return txtEdit;
    return focusCommitEditor(col);
}

void Liste::FlexGridDoCell() {
    FlexGrid& g = *MSFlexGrid1;
    const int c = g.Col();
    QWidget* editor = focusCommitEditor(c);
    if (!editor)
        return;
    MSFlexGrid_GotFocus(&g, editor);
    // Also after Esc: the abandoned text of a combo still joins the value lists.
    if (auto* box = qobject_cast<QComboBox*>(editor))
        feedValueLists(c, box->currentText());
}

void Liste::feedValueLists(int col, QString value) {
    const QString kind = col == txtWortart                     ? QStringLiteral("Wortart")
                         : col == txtGrammatikalischeAttribute ? QStringLiteral("Grammatikalisch")
                         : col == txtFunktionaleAttribute      ? QStringLiteral("Funktionales")
                         : col == txtBereich                   ? QStringLiteral("Bereich")
                                                               : QStringLiteral("Quelle");
    Forms::form1()->AddToComboBoxes(value, kind);
    LstFkt::AddToSelectionboxes(value, kind);
}

void Liste::MSFlexGrid_GotFocus(FlexGrid* grid, QWidget* editor) {
    if (!shown(editor) || grid != MSFlexGrid1)
        return;
    guarded(HandlerMode::Continue, [&] { writeEditedCells(extract(editorText(editor)), false); });
    guarded(HandlerMode::Continue, [&] { hideEditor(editor); });
}

void Liste::confirmRangeWrite() {
    FlexGrid& g = *MSFlexGrid1;
    if (g.RowSel() == g.Row())
        return;
    const int answer = ZeigeMeldung(tr("Shall the changes be applied to all selected rows?"),
                                    MsgStyle::YesNo | MsgStyle::Question);
    if (answer == MsgAnswer::No)
        g.setRowSel(g.Row());
}

void Liste::writeEditorToSelection(QWidget* editor) {
    // A commit already taking the editor's text (this one, or the focus commit) lets events through
    // while it asks; a scroll among them must not ask a second time or write the text itself.
    if (m_writingEditor || m_inFocusCommit)
        return;
    const QScopedValueRollback<bool> writing(m_writingEditor, true);
    confirmRangeWrite();
    // Trimmed as every commit: a word class stored with a trailing blank looks the same as the
    // other but a search for it misses the entry.
    writeEditedCells(extract(editorText(editor)), true);
    hideEditor(editor);
}

void Liste::writeEditedCells(const QString& text, bool recordCurrent) {
    FlexGrid& g = *MSFlexGrid1;
    const int row = g.Row();
    const int c = g.Col();
    const int r1 = std::min(row, g.RowSel());
    const int r2 = std::max(row, g.RowSel());
    QList<int> changed;
    for (int r = r1; r <= r2; ++r) {
        if (g.cellView(r, c) != text)
            changed << r;
    }
    // Only the edited column: a selection across columns must not overwrite dates, scores or IDs.
    g.setTextInSelectedRows(text);
    // An expression is built from its four hidden parts; a part edited in place rebuilds it.
    const int first = c >= txtSpanisch_Prefix && c <= txtSpanisch_Kommentar ? txtSpanisch_Prefix
                      : c >= txtDeutsch_Prefix && c <= txtDeutsch_Kommentar ? txtDeutsch_Prefix
                                                                            : -1;
    if (first != -1) {
        const int expr = first == txtSpanisch_Prefix ? txtSpanisch : txtDeutsch;
        for (int r : changed)
            g.setTextMatrix(r, expr,
                            generiereAusdruck(g.TextMatrix(r, first), g.TextMatrix(r, first + 1),
                                              g.TextMatrix(r, first + 2), g.TextMatrix(r, first + 3)));
    }
    for (int r : changed) {
        if (r != row || recordCurrent)
            ZeileGeaendert(r, c);
    }
}

// ---- The leave-cell commit

void Liste::MSFlexGrid1_LeaveCell() {
    MSFlexGrid_LeaveCell(MSFlexGrid1, leaveCellEditor(MSFlexGrid1->Col()));
}

void Liste::MSFlexGrid_LeaveCell(FlexGrid* grid, QWidget* editor) {
    guarded(HandlerMode::Leave, [&] {
        if (!shown(editor) || grid != MSFlexGrid1)
            return;
        // The recorded range is what the question offers.
        if (ListeRowSel >= 1 && ListeRowSel != ListeRow)
            grid->setRowSel(ListeRowSel);
        writeEditorToSelection(editor);
    });
}

// ---- Commands with an open editor

void Liste::commitOpenEditor() {
    guarded(HandlerMode::Leave, [&] {
        FlexGrid& g = *MSFlexGrid1;
        const int c = g.Col();
        QWidget* editor = leaveCellEditor(c);
        if (!shown(editor))
            return;
        const bool range = ListeRowSel >= 1 && ListeRowSel != ListeRow;
        MSFlexGrid_LeaveCell(&g, editor);
        // The range was asked for and its changed rows recorded: it is done.
        if (range && !shown(editor))
            ListeRowSel = -1;
        if (auto* box = qobject_cast<QComboBox*>(editor))
            feedValueLists(c, box->currentText());
    });
}

void Liste::discardOpenEditor() {
    guarded(HandlerMode::Leave, [&] {
        for (QWidget* editor : {static_cast<QWidget*>(txtEdit), static_cast<QWidget*>(WortartBox),
                                static_cast<QWidget*>(QuelleBox)}) {
            if (shown(editor))
                hideEditor(editor);
        }
    });
}

// ---- Closing an open editor

void Liste::closeCellEditor() {
    guarded(HandlerMode::Leave, [&] {
        const FlexGrid& g = *MSFlexGrid1;
        QWidget* editor = nullptr;
        if (shown(WortartBox) && g.Col() == txtWortart)
            editor = WortartBox;
        else if (shown(QuelleBox) && g.Col() == txtQuelle)
            editor = QuelleBox;
        else if (shown(txtEdit))
            editor = txtEdit;
        if (!editor)
            return;
        writeEditorToSelection(editor);
    });
}

void Liste::MSFlexGrid1_Scroll() {
    closeCellEditor();
}

void Liste::Form_Deactivate() {
    closeCellEditor();
}
