/*
 * Implements the vocabulary entry dialog opened over the list: the shared part boxes for one
 * expression plus a collapsible panel for editing that expression's synonyms. OK hands the four
 * parts to the list window and Cancel drops them; both close and unload the dialog. Opening the
 * panel reads the list's current row and column to fix the entry and side, saving a new row first
 * if the user agrees, and then loads the synonyms through a SynonymList. Add and Change collect
 * parts in the expression form, and each write refreshes the shown list from the SynonymList.
 */
#include "frmVokabelEingabe.h"

#include "AusdruckForm.h"
#include "DialogKeys.h"
#include "ListColumns.h"
#include "Liste.h"
#include "platform/Host.h"
#include "platform/Twips.h"
#include "platform/grid/FlexGrid.h"
#include "platform/widgets/ActivationService.h"
#include "platform/widgets/DialogFrame.h"
#include "platform/widgets/Named.h"
#include "platform/widgets/ScreenPlacement.h"
#include "selection/LstFkt.h"
#include "shell/ErrorHandling.h"
#include "shell/FontHelp.h"
#include "shell/Form1.h"
#include "shell/Messages.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

// QDialog is built before PartBoxes, so the part boxes can be made as its children; the synonym
// list works through the main form's database handler.
frmVokabelEingabe::frmVokabelEingabe()
    : QDialog(Forms::loaded<Liste>(), DialogFrame::closeOnly(Qt::Tool)), PartBoxes(this),
      m_synonyme(Forms::form1()->clsdb) {
    setObjectName(QStringLiteral("frmVokabelEingabe"));

    auto button = [](QWidget* parent, const char* name, int widthTwips) {
        auto* b = named<QPushButton>(name, parent);
        // No button takes Enter for itself when focused; the default OK button and the dialog keys
        // handle it.
        b->setAutoDefault(false);
        b->setMinimumWidth(twipsToPixels(widthTwips));
        return b;
    };

    cmdOK = button(this, "cmdOK", 1335);
    cmdOK->setText(QStringLiteral("OK"));
    cmdOK->setDefault(true);
    cmdCancel = button(this, "cmdCancel", 1335);
    cmdFont = button(this, "cmdFont", 1815);
    cmdSynonyme = button(this, "cmdSynonyme", 1815); // initializeForm names it

    fraSynonyme = named<QWidget>("fraSynonyme", this);
    lblSynonyme = named<QLabel>("lblSynonyme", fraSynonyme);
    QFont bold = lblSynonyme->font();
    bold.setBold(true);
    lblSynonyme->setFont(bold);
    lstSynonyme = named<QListWidget>("lstSynonyme", fraSynonyme);
    lstSynonyme->setSelectionMode(QAbstractItemView::SingleSelection);
    lstSynonyme->setMinimumWidth(twipsToPixels(7695));
    lstSynonyme->setFixedHeight(twipsToPixels(780));
    cmdDelete = button(fraSynonyme, "cmdDelete", 1335);
    cmdChange = button(fraSynonyme, "cmdChange", 1335);
    cmdAdd = button(fraSynonyme, "cmdAdd", 1335);

    auto* commands = new QHBoxLayout;
    commands->addWidget(cmdFont);
    commands->addWidget(cmdSynonyme);
    commands->addStretch(1);
    // The Special Characters and synonym buttons span all four columns in the row under the boxes.
    partGrid->addLayout(commands, 2, 0, 1, 4);
    auto* okCancel = new QVBoxLayout;
    okCancel->addWidget(cmdOK);
    okCancel->addWidget(cmdCancel);
    okCancel->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addLayout(partGrid, 1);
    top->addLayout(okCancel);

    auto* synButtons = new QVBoxLayout;
    synButtons->addWidget(cmdDelete);
    synButtons->addWidget(cmdChange);
    synButtons->addWidget(cmdAdd);
    synButtons->addStretch(1);
    auto* synRow = new QHBoxLayout;
    synRow->addWidget(lstSynonyme, 1);
    synRow->addLayout(synButtons);
    // The panel's layout has no margins of its own, so its contents sit flush with the frame's
    // edges.
    auto* panel = new QVBoxLayout(fraSynonyme);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->addWidget(lblSynonyme);
    panel->addLayout(synRow);

    auto* lay = new QVBoxLayout(this);
    lay->addLayout(top);
    lay->addWidget(fraSynonyme);
    // The window takes the height of what is shown: collapsed without the panel, full with it.
    lay->setSizeConstraint(QLayout::SetFixedSize);

    // The tab chain continues from the part boxes' chain, which ends at txtComment.
    setTabOrder(txtComment, cmdOK);
    setTabOrder(cmdOK, cmdCancel);
    setTabOrder(cmdCancel, cmdFont);
    setTabOrder(cmdFont, cmdSynonyme);
    setTabOrder(cmdSynonyme, lstSynonyme);
    setTabOrder(lstSynonyme, cmdDelete);
    setTabOrder(cmdDelete, cmdChange);
    setTabOrder(cmdChange, cmdAdd);

    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdFont, &QPushButton::clicked, this, [this] { cmdFont_Click(); });
    connect(cmdSynonyme, &QPushButton::clicked, this, [this] { cmdSynonyme_Click(); });
    connect(cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
    connect(cmdChange, &QPushButton::clicked, this, [this] { cmdChange_Click(); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { cmdDelete_Click(); });
    connect(lstSynonyme, &QListWidget::itemSelectionChanged, this, [this] { ConditionToUI(); });
    connect(lstSynonyme, &QListWidget::itemDoubleClicked, this, [this] { lstSynonyme_DblClick(); });
    // Enter performs OK and Escape Cancel, in the window and in every control.
    DialogKeys::install(
        this, [this] { cmdOK_Click(); }, [this] { cmdCancel_Click(); });
    ActivationService::onActivate(this, [this] { Form_Activate(); });
}

void frmVokabelEingabe::Form_Load() {
    // The panel is reset before the texts are set; initializeForm names the synonym button itself.
    initializeForm();
    SetUserInterfaceProperties();
}

void frmVokabelEingabe::SetUserInterfaceProperties() {
    setWindowTitle(tr("Enter Vocabulary"));
    setPartTexts();
    cmdCancel->setText(tr("Cancel"));
    cmdFont->setText(tr("Special Characters..."));
    cmdFont->setToolTip(tr("Opens the Special Characters window"));
    lblSynonyme->setText(tr("Synonyms"));
    cmdAdd->setText(tr("Add"));
    cmdAdd->setToolTip(tr("Add a synonym"));
    cmdChange->setText(tr("Change"));
    cmdChange->setToolTip(tr("Change selected synonym"));
    cmdDelete->setText(tr("Delete"));
    cmdDelete->setToolTip(tr("Delete selected synonym"));
}

void frmVokabelEingabe::initializeForm() {
    clearParts();
    SynonymeOffen = false;
    // The dialog opens collapsed, with SynonymeOffen and the panel in the same closed state.
    showPanel(false);
    cmdSynonyme->setText(tr("Edit Synonyms"));
    lblSynonyme->hide();
    update();
}

void frmVokabelEingabe::showPanel(bool open) {
    fraSynonyme->setVisible(open);
    // Activating the layout at once lets the fixed size constraint resize the window to the
    // panel's new visibility.
    layout()->activate();
}

void frmVokabelEingabe::zeigeModal() {
    // The guarded pointer lets the checks below skip a dialog that was deleted while it ran.
    QPointer<frmVokabelEingabe> self(this);
    host().runDialog(*this);
    // The dialog unloads whenever it closes, also when it was closed other than by its buttons.
    if (self && Forms::loaded<frmVokabelEingabe>() == self.data())
        Forms::unload(self.data());
}

void frmVokabelEingabe::Form_Activate() {
    ConditionToUI();
    txtMain->setFocus();
}

void frmVokabelEingabe::ConditionToUI() {
    // Change and Delete are usable only while a synonym is selected.
    const bool selected = !lstSynonyme->selectedItems().isEmpty();
    cmdChange->setEnabled(selected);
    cmdDelete->setEnabled(selected);
    LstFkt::SetScrollbarToListbox(lstSynonyme);
}

bool frmVokabelEingabe::InitSynonymeList() {
    Liste* l = Forms::liste();
    const FlexGrid& g = *l->MSFlexGrid1;
    // The side is "1" when the grid's current column is txtSpanisch, else "2".
    SpracheNr = g.Col() == l->txtSpanisch ? QStringLiteral("1") : QStringLiteral("2");
    VokabelID = g.TextMatrix(g.Row(), ListCol::ID);
    // An ID cell of "*" marks a row not yet stored, which has no key for synonyms to belong to.
    if (VokabelID == QLatin1String("*")) {
        const int answer = ZeigeMeldung(
            tr("Synonyms can only be edited, after the vocab entry has been saved to the database. Shall the "
               "data of the current line as well as all other changes be saved now?"),
            MsgStyle::YesNo + MsgStyle::Exclamation);
        // Declining returns false, and the caller toggles the panel closed again.
        if (answer != MsgAnswer::Yes)
            return false;
        // The row takes the parts typed here first, as OK does, so that Apply stores the entry the
        // user typed; Apply then writes its ID into the row's ID cell.
        l->AusdruckDialogOK(txtPrefix->text(), txtMain->text(), txtSuffix->text(), txtComment->text());
        l->Command2_Click();
        VokabelID = g.TextMatrix(g.Row(), ListCol::ID);
        // An Apply that failed has told the user why; the row stays new and pending, and no synonym
        // can belong to it yet.
        if (VokabelID == QLatin1String("*"))
            return false;
    }
    // setEntry empties the list, and showing it before load keeps the synonyms of an earlier entry
    // off screen if the load throws.
    m_synonyme.setEntry(VokabelID, SpracheNr);
    showSynonyms(-1);
    m_synonyme.load();
    showSynonyms(-1);
    return true;
}

// Rebuilds the list widget from the SynonymList in its order; an out-of-range select, for example
// 3 with three items, leaves no current row.
void frmVokabelEingabe::showSynonyms(int select) {
    lstSynonyme->clear();
    for (const Synonym& s : m_synonyme.items())
        lstSynonyme->addItem(s.anzeige());
    if (select >= 0 && select < lstSynonyme->count())
        lstSynonyme->setCurrentRow(select);
    else
        lstSynonyme->setCurrentRow(-1);
    ConditionToUI();
}

void frmVokabelEingabe::cmdSynonyme_Click() {
    guarded(HandlerMode::Leave, [&] {
        // The flag flips first, so the recursive call after a failed init flips it back and takes
        // the closing branch.
        SynonymeOffen = !SynonymeOffen;
        if (SynonymeOffen) {
            showPanel(true);
            if (!InitSynonymeList()) {
                cmdSynonyme_Click(); // closes the panel again
                return;
            }
            cmdSynonyme->setText(tr("Hide synonyms"));
            cmdSynonyme->setToolTip(tr("Hides the synonyms"));
            lblSynonyme->show();
        } else {
            showPanel(false);
            cmdSynonyme->setText(tr("Edit Synonyms"));
            cmdSynonyme->setToolTip(tr("Shows the Synonyms"));
            lblSynonyme->hide();
        }
    });
}

// Presets the expression form with preset's parts, places it at this dialog's x and at the height
// of the synonym list, and runs it modal; result gets the four parts only when the form reports
// valid, and its id is never touched.
bool frmVokabelEingabe::runAusdruckForm(const Synonym& preset, Synonym& result) {
    AusdruckForm* a = Forms::ausdruckForm();
    a->txtPrefix->setText(preset.prefix);
    a->txtMain->setText(preset.main);
    a->txtSuffix->setText(preset.suffix);
    a->txtComment->setText(preset.kommentar);
    ScreenPlacement::moveOnScreen(a,
                                  QPoint(pos().x(), pos().y() + lstSynonyme->mapTo(this, QPoint(0, 0)).y()));
    a->zeigeModal();
    if (!a->valid)
        return false;
    result.prefix = a->Prefix;
    result.main = a->Main;
    result.suffix = a->Suffix;
    result.kommentar = a->Kommentar;
    return true;
}

// keepSelected is a synonym key; after the reload the row with that key is selected, or none when
// it is gone or the key is -1.
void frmVokabelEingabe::synonymWriteFailed(qint64 keepSelected) {
    ZeigeMeldung(tr("Error occured while processing synonyms!"), MsgStyle::OkOnly + MsgStyle::Critical);
    // The write may have failed because the database changed behind the dialog (a synonym deleted
    // elsewhere); the list shows what is stored now.
    guarded(HandlerMode::Continue, [&] { m_synonyme.reload(); });
    showSynonyms(m_synonyme.indexOf(keepSelected));
}

void frmVokabelEingabe::cmdAdd_Click() {
    guarded(HandlerMode::Leave, [&] {
        Synonym s;
        // A cancelled form writes nothing; only a failed store shows the error.
        if (runAusdruckForm(Synonym{}, s) && !m_synonyme.add(s))
            synonymWriteFailed(-1);
    });
    // In every case the last synonym is selected.
    showSynonyms(m_synonyme.count() - 1);
}

void frmVokabelEingabe::cmdChange_Click() {
    guarded(HandlerMode::Leave, [&] {
        const QList<QListWidgetItem*> sel = lstSynonyme->selectedItems();
        if (sel.isEmpty())
            return;
        // The widget row equals the index in the SynonymList, since showSynonyms builds the one
        // from the other.
        const int i = lstSynonyme->row(sel.first());
        // A copy of the item is taken, as the list may be reloaded before the error path needs its
        // key.
        const Synonym old = m_synonyme.items().value(i);
        Synonym s;
        if (!runAusdruckForm(old, s))
            return;
        // On success the changed synonym stays selected.
        if (m_synonyme.change(i, s))
            showSynonyms(i);
        else
            synonymWriteFailed(old.id);
    });
    ConditionToUI();
}

void frmVokabelEingabe::cmdDelete_Click() {
    guarded(HandlerMode::Leave, [&] {
        const QList<QListWidgetItem*> sel = lstSynonyme->selectedItems();
        if (sel.isEmpty())
            return;
        const int i = lstSynonyme->row(sel.first());
        // The key is read before the removal so that a failure can select the same synonym again.
        const qint64 id = m_synonyme.items().value(i).id;
        if (m_synonyme.remove(i))
            showSynonyms(-1);
        else
            synonymWriteFailed(id);
    });
    ConditionToUI();
}

void frmVokabelEingabe::lstSynonyme_DblClick() {
    // The buttons are updated for the double-clicked selection before Change acts on it.
    ConditionToUI();
    cmdChange_Click();
}

void frmVokabelEingabe::cmdFont_Click() {
    guarded(HandlerMode::Leave, [&] { FontHelp::zeigeModal(); });
    // The pad is no window the activation service follows, so its closing raises no Activate here.
    if (isVisible())
        Form_Activate();
}

void frmVokabelEingabe::cmdOK_Click() {
    guarded(HandlerMode::Leave, [&] {
        // The list window takes the four typed parts; the dialog then closes accepted and unloads.
        Forms::liste()->AusdruckDialogOK(txtPrefix->text(), txtMain->text(), txtSuffix->text(),
                                         txtComment->text());
        done(QDialog::Accepted);
        Form_Unload();
    });
}

void frmVokabelEingabe::cmdCancel_Click() {
    done(QDialog::Rejected);
    Form_Unload();
}

// Closing by the window frame or by Escape goes the Cancel way, so the dialog is also unloaded
// then.
void frmVokabelEingabe::reject() {
    cmdCancel_Click();
}

void frmVokabelEingabe::Form_Unload() {
    // Pending events run before the form is unloaded.
    host().processEvents();
    Forms::unload(this);
}
