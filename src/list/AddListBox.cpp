#include "AddListBox.h"

#include "DialogKeys.h"
#include "Liste.h"
#include "core/Expression.h"
#include "core/Utilities.h"
#include "database/ArrayListe.h"
#include "platform/Host.h"
#include "platform/Twips.h"
#include "platform/grid/FlexGrid.h"
#include "platform/widgets/DialogFrame.h"
#include "platform/widgets/Named.h"
#include "selection/LstFkt.h"
#include "shell/ErrorHandling.h"
#include "shell/FontHelp.h"
#include "shell/Form1.h"
#include "shell/Help.h"
#include "shell/Messages.h"
#include "shell/clsCursor.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>
#include <memory>

namespace {

// What a mode chooses: the list window's value list, the caption and the kind of AddToComboBoxes.
struct ModeInfo {
    const char* mode = nullptr;
    QComboBox* Liste::*valueList = nullptr;
    const char* caption = nullptr;
    const char* kind = nullptr;
};

const ModeInfo kModes[] = {
    {"Bereich", &Liste::BereichBox, QT_TRANSLATE_NOOP("AddListBox", "Edit section"), "Bereich"},
    {"GrammatikalischeAttribute", &Liste::GrammatikalischBox,
     QT_TRANSLATE_NOOP("AddListBox", "Edit grammar attributes"), "Grammatikalisch"},
    {"FunktionaleAttribute", &Liste::FunktionalesBox,
     QT_TRANSLATE_NOOP("AddListBox", "Edit functional attributes"), "Funktionales"},
};

const ModeInfo* modeInfo(const QString& mode) {
    for (const ModeInfo& m : kModes)
        if (mode == QLatin1String(m.mode))
            return &m;
    return nullptr;
}

QPushButton* makeButton(QWidget* parent, const char* name) {
    auto* b = named<QPushButton>(name, parent);
    b->setAutoDefault(false);
    return b;
}

// Both lists keep their items in the program's text order (LstFkt's sorted list: case-insensitive
// and accent-aware, the order of the value lists they come from), so "Noun" stands beside "noun".
QListWidget* makeList(QWidget* parent, const char* name) {
    auto* l = named<QListWidget>(name, parent);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    l->setFixedSize(twipsToPixels(2655), twipsToPixels(3180));
    LstFkt::setSortedList(l, true);
    return l;
}

// Adds text at its sorted place unless an exactly equal item (case counts) is in the list. Items
// that differ only in case sort equal, so the whole list is looked at, not only up to the first
// item that sorts after text.
bool addUnique(QListWidget* list, const QString& text) {
    if (LstFkt::IsInListbox(list, text))
        return false;
    LstFkt::addItem(list, text);
    return true;
}

// Removes every item exactly equal to text; true when there was one.
bool removeAll(QListWidget* list, const QString& text) {
    bool removed = false;
    for (int i = list->count() - 1; i >= 0; --i)
        if (list->item(i)->text() == text) {
            delete list->takeItem(i);
            removed = true;
        }
    return removed;
}

} // namespace

AddListBox::AddListBox(QWidget* parent) : QDialog(parent, DialogFrame::closeOnly()) {
    setObjectName(QStringLiteral("AddListBox"));
    setWindowTitle(QStringLiteral("Bereiche verwalten"));
    Help::installHelpKey(this, Help::TopicCellEditing);

    Frame1 = named<QGroupBox>("Frame1", this);
    Label1 = named<QLabel>("Label1", Frame1);
    LbAvailable = makeList(Frame1, "LbAvailable");
    Label5 = named<QLabel>("Label5", Frame1);
    txtSelected = named<QLineEdit>("txtSelected", Frame1);
    txtSelected->setMinimumWidth(twipsToPixels(2175));
    Add = makeButton(Frame1, "Add");
    Remove = makeButton(Frame1, "Remove");
    for (QPushButton* b : {Add, Remove})
        b->setMinimumWidth(twipsToPixels(1215));
    Label3 = named<QLabel>("Label3", Frame1);
    LbSelected = makeList(Frame1, "LbSelected");
    cmdFont = makeButton(this, "cmdFont");
    cmClose = makeButton(this, "cmClose");
    OK = makeButton(this, "OK");
    OK->setText(QStringLiteral("OK"));
    OK->setDefault(true);
    for (QPushButton* b : {cmdFont, cmClose, OK})
        b->setMinimumWidth(twipsToPixels(1575));
    Label4 = named<QLabel>("Label4", this);

    // The left list, the text box with Add and Remove between the lists, the right list.
    auto* grid = new QGridLayout(Frame1);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(LbAvailable, 1, 0);
    auto* middle = new QVBoxLayout;
    middle->addWidget(txtSelected);
    middle->addSpacing(twipsToPixels(285));
    middle->addWidget(Add, 0, Qt::AlignHCenter);
    middle->addSpacing(twipsToPixels(105));
    middle->addWidget(Remove, 0, Qt::AlignHCenter);
    middle->addStretch(1);
    grid->addWidget(Label5, 0, 1);
    grid->addLayout(middle, 1, 1);
    grid->addWidget(Label3, 0, 2);
    grid->addWidget(LbSelected, 1, 2);
    grid->setHorizontalSpacing(twipsToPixels(120));

    auto* top = new QHBoxLayout;
    top->addStretch(1);
    top->addWidget(Label4);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(cmdFont);
    bottom->addStretch(1);
    bottom->addWidget(cmClose);
    bottom->addWidget(OK);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(twipsToPixels(120), 0, twipsToPixels(120), twipsToPixels(75));
    outer->addLayout(top);
    outer->addWidget(Frame1);
    outer->addSpacing(twipsToPixels(120));
    outer->addLayout(bottom);
    outer->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(LbAvailable, txtSelected);
    setTabOrder(txtSelected, Add);
    setTabOrder(Add, Remove);
    setTabOrder(Remove, LbSelected);
    setTabOrder(LbSelected, cmdFont);
    setTabOrder(cmdFont, cmClose);
    setTabOrder(cmClose, OK);

    connect(LbAvailable, &QListWidget::itemClicked, this, &AddListBox::LbAvailable_Click);
    // A move by the keyboard selects like a click; moves made by the program do not.
    connect(LbAvailable, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* current) {
        if (current && current->isSelected() && LbAvailable->hasFocus() && !m_changingLists)
            LbAvailable_Click(current);
    });
    connect(LbAvailable, &QListWidget::itemDoubleClicked, this, &AddListBox::LbAvailable_DblClick);
    connect(LbSelected, &QListWidget::itemClicked, this, [this] { LbSelected_Click(); });
    connect(LbSelected, &QListWidget::itemSelectionChanged, this,
            [this] { Remove->setEnabled(!LbSelected->selectedItems().isEmpty()); });
    connect(LbSelected, &QListWidget::itemDoubleClicked, this, [this] { LbSelected_DblClick(); });
    connect(txtSelected, &QLineEdit::textChanged, this, &AddListBox::txtSelected_Change);
    connect(Add, &QPushButton::clicked, this, &AddListBox::Add_Click);
    connect(Remove, &QPushButton::clicked, this, &AddListBox::Remove_Click);
    connect(OK, &QPushButton::clicked, this, &AddListBox::OK_Click);
    connect(cmClose, &QPushButton::clicked, this, &AddListBox::cmClose_Click);
    connect(cmdFont, &QPushButton::clicked, this, &AddListBox::cmdFont_Click);

    // Enter performs OK and Escape Cancel, in the window and in every control.
    DialogKeys::install(
        this, [this] { OK_Click(); }, [this] { cmClose_Click(); });
}

void AddListBox::zeigeModal(const QString& mode) {
    const auto dlg = std::make_unique<AddListBox>(Forms::liste());
    dlg->mode = mode;
    dlg->Form_Load();
    host().runDialog(*dlg);
}

void AddListBox::Form_Load() {
    Liste* l = Forms::liste();
    const ModeInfo* info = modeInfo(mode);
    guarded(HandlerMode::Continue, [&] {
        for (QComboBox* b : {l->BereichBox, l->GrammatikalischBox, l->FunktionalesBox})
            b->setVisible(false);
    });
    guarded(HandlerMode::Continue, [&] {
        LbAvailable->clear();
        LbSelected->clear();
        txtSelected->setText(QString());
    });
    guarded(HandlerMode::Continue, [&] {
        if (!info)
            return;
        setWindowTitle(tr(info->caption));
        const QComboBox* values = l->*(info->valueList);
        for (int i = 0; i < values->count(); ++i)
            LstFkt::addItem(LbAvailable, values->itemText(i));
    });
    guarded(HandlerMode::Continue, [&] {
        const QString cell = l->MSFlexGrid1->Text();
        for (int i = 1;; ++i) {
            const QString item = l->ArrayGetItes(cell, i, QStringLiteral(";"));
            if (item.isEmpty())
                break;
            addUnique(LbSelected, item);
            removeAll(LbAvailable, item);
        }
    });
    guarded(HandlerMode::Continue, [&] { setScrollbars(); });
    guarded(HandlerMode::Continue, [&] {
        Add->setEnabled(false);
        Remove->setEnabled(false);
    });
    guarded(HandlerMode::Continue, [&] { SetUserInterfaceProperties(); });
}

void AddListBox::SetUserInterfaceProperties() {
    cmdFont->setText(tr("Special Characters"));
    cmClose->setText(tr("Cancel"));
    Add->setText(tr("Add >>"));
    Remove->setText(tr("<< Remove"));
    Label4->setText(tr("Help: F1"));
    Label1->setText(tr("Not Assigned:"));
    Label3->setText(tr("Assigned:"));
    Label5->setText(tr("Selected or New:"));
    txtSelected->setToolTip(
        tr("Here the currently selected entry is displayed, or you can type in a new entry"));
    LbAvailable->setToolTip(tr("Click the entry that shall be assigned, then press button 'Add'"));
    LbSelected->setToolTip(tr("Click the entry that shall be removed, then press button 'Remove'"));
}

QString AddListBox::valueListKind() const {
    const ModeInfo* info = modeInfo(mode);
    return info ? QString::fromLatin1(info->kind) : QString();
}

void AddListBox::setScrollbars() {
    LstFkt::SetScrollbarToListbox(LbSelected);
    LstFkt::SetScrollbarToListbox(LbAvailable);
}

// ---- Lists and text box

void AddListBox::LbAvailable_Click(QListWidgetItem* item) {
    guarded(HandlerMode::Leave, [&] {
        if (!item)
            return;
        // Setting the same text again would drop the selection that the text check made.
        if (txtSelected->text() != item->text())
            txtSelected->setText(item->text());
        Remove->setEnabled(!LbSelected->selectedItems().isEmpty());
    });
}

void AddListBox::LbAvailable_DblClick(QListWidgetItem* item) {
    LbAvailable_Click(item);
    Add_Click();
}

void AddListBox::LbSelected_Click() {
    Remove->setEnabled(true);
}

void AddListBox::LbSelected_DblClick() {
    LbSelected_Click();
    Remove_Click();
}

void AddListBox::txtSelected_Change() {
    guarded(HandlerMode::Continue, [&] {
        const int pos = CheckForInternalCharacters(txtSelected->text());
        if (pos > 0) {
            txtSelected->setSelection(pos - 1, 1);
            Add->setEnabled(false);
            return;
        }
        Add->setEnabled(!txtSelected->text().isEmpty());
    });
}

// ---- Buttons

void AddListBox::Add_Click() {
    // Add is enabled only for a text without "@" and ";"; a double click on the left list runs
    // this action also when the check of the clicked item refused it.
    if (!Add->isEnabled())
        return;
    guarded(HandlerMode::Continue, [&] { txtSelected->setText(extract(txtSelected->text())); });
    guarded(HandlerMode::Continue, [&] {
        const QString text = txtSelected->text();
        // A value of blanks only would enter the cell as an empty item, and Apply would then take
        // every value of this kind from the entry: it is not added.
        if (text.isEmpty() || !addUnique(LbSelected, text))
            return;
        QScopedValueRollback<bool> changing(m_changingLists, true);
        // Once its item is gone, no item of the available list is current (not a neighbour).
        if (removeAll(LbAvailable, text))
            LbAvailable->setCurrentItem(nullptr);
        const QString kind = valueListKind();
        if (!kind.isEmpty()) {
            QString value = text;
            Forms::form1()->AddToComboBoxes(value, kind);
        }
    });
    guarded(HandlerMode::Continue, [&] {
        setScrollbars();
        txtSelected->setText(QString());
    });
}

void AddListBox::Remove_Click() {
    guarded(HandlerMode::Leave, [&] {
        const QList<QListWidgetItem*> selected = LbSelected->selectedItems();
        if (selected.isEmpty())
            return;
        const QString text = selected.first()->text();
        QScopedValueRollback<bool> changing(m_changingLists, true);
        LstFkt::addItem(LbAvailable, text);
        delete LbSelected->takeItem(LbSelected->row(selected.first()));
        // After a removal no item is selected, so Remove stays off until the user picks one.
        LbSelected->setCurrentRow(-1);
        LbSelected->clearSelection();
        Remove->setEnabled(!LbSelected->selectedItems().isEmpty());
        setScrollbars();
    });
}

void AddListBox::OK_Click() {
    clsCursor cursor;
    cursor.SetCursorToBusy(this);
    Liste* l = Forms::liste();
    FlexGrid& g = *l->MSFlexGrid1;
    guarded(HandlerMode::Continue, [&] {
        resultText.clear();
        for (int i = 0; i < LbSelected->count(); ++i)
            resultText += LbSelected->item(i)->text() + QLatin1Char(';');
    });
    guarded(HandlerMode::Continue, [&] {
        // The same values in another form (the search's blank after each ";", another order) are
        // no change: the row would be stamped as changed with nothing new to store.
        if (ArrayListe::sameItems(resultText, g.Text()))
            return;
        l->ZeileGeaendert(g.Row(), g.Col());
        // Only the current cell: a range still selected in the grid gets the text through
        // DoSelectedRows, which asks first and records each row it changes.
        g.setTextMatrix(g.Row(), g.Col(), resultText);
    });
    guarded(HandlerMode::Continue, [&] { DoSelectedRows(); });
    cursor.RestoreCursor(this);
    accept();
}

void AddListBox::DoSelectedRows() {
    Liste* l = Forms::liste();
    FlexGrid& g = *l->MSFlexGrid1;
    const int end = l->ListeRowSel;
    const int anchor = l->ListeRow;
    if (end < 1 || end == anchor)
        return;
    if (ZeigeMeldung(tr("Process changes for all selected cells?"), MsgStyle::YesNo | MsgStyle::Question) !=
        MsgAnswer::Yes)
        return;
    const int first = end > anchor ? anchor + 1 : end;
    const int last = end > anchor ? end : anchor - 1;
    const int savedRow = g.Row();
    const int col = g.Col();
    for (int r = first; r <= last; ++r) {
        if (r >= g.Rows()) // a range recorded before rows were deleted
            break;
        g.setRow(r);
        if (ArrayListe::sameItems(resultText, g.TextMatrix(r, col)))
            continue;
        l->ZeileGeaendert(r, col);
        g.setTextMatrix(r, col, resultText);
    }
    if (savedRow < g.Rows())
        g.setRow(savedRow);
}

void AddListBox::cmClose_Click() {
    guarded(HandlerMode::Continue, [&] {
        reject();
        if (Liste* l = Forms::loaded<Liste>())
            l->MSFlexGrid1->update();
    });
}

void AddListBox::cmdFont_Click() {
    FontHelp::zeigeModal();
}
