/*
 * A modal dialog that either creates a relation between the list's current entry and a partner
 * picked from its own grid, or changes the type of the relation marked in the Relationen window.
 * createMode decides on each call from whether Relationen is loaded and its RelationNeu flag;
 * Form_Load and every activation through ActivationService reapply the mode. In create mode the
 * grid is filled once from RelationStore, a click marks a row (MarkeZeile) and copies its texts
 * into Text3 and Text4. In change mode the panel is hidden and Command1 needs a type other than
 * AlterTyp.
 */
#include "NeueRelation.h"

#include "Relationen.h"
#include "core/Expression.h"
#include "core/Global.h"
#include "core/RelationStore.h"
#include "database/DBHandler.h"
#include "database/Schema.h"
#include "list/ListColumns.h"
#include "list/Liste.h"
#include "list/frmSuchen.h"
#include "platform/Host.h"
#include "platform/Twips.h"
#include "platform/db/Database.h"
#include "platform/grid/FlexGrid.h"
#include "platform/widgets/ActivationService.h"
#include "platform/widgets/Named.h"
#include "selection/LstFkt.h"
#include "shell/ErrorHandling.h"
#include "shell/Form1.h"
#include "shell/Messages.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Reads column col of the list's current row; the header row or a row past the end gives an empty
// string, so entryId then yields 0.
QString listeCell(int col) {
    const FlexGrid& g = *Forms::liste()->MSFlexGrid1;
    return g.Row() >= 1 && g.Row() < g.Rows() ? g.TextMatrix(g.Row(), col) : QString();
}

// Read-only and without focus, so keyboard navigation skips these fields that only show the vocab.
QLineEdit* display(QWidget* parent, const char* name) {
    auto* e = named<QLineEdit>(name, parent);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}
} // namespace

NeueRelation::NeueRelation() {
    setObjectName(QStringLiteral("NeueRelation"));
    setModal(true);
    setWindowTitle(QStringLiteral("Neue Referenz"));

    Label1 = new QLabel(QStringLiteral("Neue Referenz"), this);
    QFont big = Label1->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 2);
    Label1->setFont(big);

    Frame1 = new QGroupBox(this);
    Text1 = display(Frame1, "Text1");
    Text2 = display(Frame1, "Text2");
    auto* f1 = new QHBoxLayout(Frame1);
    f1->addWidget(Text1);
    f1->addWidget(Text2);

    Frame2 = new QGroupBox(this);
    Combo1 = named<QComboBox>("Combo1", Frame2);
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    (new QHBoxLayout(Frame2))->addWidget(Combo1);

    Frame3 = new QGroupBox(this);
    Text3 = display(Frame3, "Text3");
    Text4 = display(Frame3, "Text4");
    auto* f3 = new QHBoxLayout(Frame3);
    f3->addWidget(Text3);
    f3->addWidget(Text4);

    Label2 = new QLabel(this);
    Label2->setWordWrap(true);

    Command1 = named<QPushButton>("Command1", this);
    // With autoDefault off only Command1 is the default, so Enter presses Create or Change and
    // never a button that merely had the focus.
    Command1->setAutoDefault(false);
    Command1->setDefault(true);
    Command2 = named<QPushButton>("Command2", this);
    Command2->setAutoDefault(false);

    m_partnerPanel = new QWidget(this);
    cmdSuchen = named<QPushButton>("cmdSuchen", m_partnerPanel);
    cmdSuchen->setAutoDefault(false);
    MSFlexGrid1 = named<FlexGrid>("MSFlexGrid1", m_partnerPanel);
    MSFlexGrid1->setCols(4);
    MSFlexGrid1->setRows(1);
    MSFlexGrid1->setFixedRows(1);
    MSFlexGrid1->setFixedCols(1);
    MSFlexGrid1->setMinimumHeight(240);
    auto* pp = new QVBoxLayout(m_partnerPanel);
    pp->setContentsMargins(0, 0, 0, 0);
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(cmdSuchen);
    searchRow->addStretch(1);
    pp->addLayout(searchRow);
    pp->addWidget(MSFlexGrid1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Label2, 1);
    auto* col = new QVBoxLayout;
    col->addWidget(Command1);
    col->addWidget(Command2);
    col->addStretch(1);
    buttons->addLayout(col);

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(Label1);
    lay->addWidget(Frame1);
    lay->addWidget(Frame2);
    lay->addWidget(Frame3);
    lay->addLayout(buttons);
    // Only the partner panel takes stretch, so hiding it in change mode lets the window shrink to
    // the rest.
    lay->addWidget(m_partnerPanel, 1);
    resize(560, 560);

    connect(Combo1, &QComboBox::editTextChanged, this, [this] { Combo1_Change(); });
    connect(Combo1, &QComboBox::activated, this, [this] { checkComboValue(); });
    connect(Command1, &QPushButton::clicked, this, &NeueRelation::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    connect(cmdSuchen, &QPushButton::clicked, this, &NeueRelation::cmdSuchen_Click);
    connect(MSFlexGrid1, &FlexGrid::MouseDown, this, [this] { MSFlexGrid1_MouseDown(); });
    connect(MSFlexGrid1, &FlexGrid::Click, this, [this] { MSFlexGrid1_Click(); });
    connect(MSFlexGrid1, &FlexGrid::MouseMove, this,
            [this](int, int, int, int y) { MSFlexGrid1_MouseMove(y); });
    connect(MSFlexGrid1, &FlexGrid::CellsResized, this, [this] { fitColumns(); });
    // The mode is applied when the focus comes back from our own windows (the search window among
    // them), never after one of our message boxes, which would empty the type field.
    ActivationService::onActivate(this, [this] { Form_Activate(); });
}

// Without a Relationen window the dialog always creates; otherwise that window's RelationNeu flag
// decides.
bool NeueRelation::createMode() const {
    const Relationen* r = Forms::loaded<Relationen>();
    return !r || r->RelationNeu;
}

qint64 NeueRelation::entryId() const {
    return listeCell(ListCol::ID).toLongLong();
}

void NeueRelation::Form_Load() {
    guarded(HandlerMode::Leave, [&] {
        // Resets the mark, the fill flag and the old type so that the grid is filled afresh and no
        // partner counts as chosen; the height taken here is the one create mode returns to.
        MarkeZeile = -1;
        m_stdHoehe = height();
        GridGefuellt = false;
        AlterTyp.clear();
        KopfzeileGeklickt = false;
        Liste* l = Forms::liste();
        Text1->setText(listeCell(l->txtSpanisch));
        Text2->setText(listeCell(l->txtDeutsch));
        InitialisiereComboxBox();
        // The texts come first: the change mode sizes the window to them.
        SetUserInterfaceProperties();
        if (createMode())
            SetAsCreate();
        else
            SetAsChange();
    });
}

// Reapplies the mode each time focus comes back from another window of ours, for instance after
// Relationen changed its RelationNeu flag.
void NeueRelation::Form_Activate() {
    guarded(HandlerMode::Leave, [&] {
        if (createMode())
            SetAsCreate();
        else
            SetAsChange();
    });
}

void NeueRelation::SetUserInterfaceProperties() {
    Command2->setText(tr("Close"));
    cmdSuchen->setText(tr("Search"));
    Frame2->setTitle(tr("Reference Type"));
}

void NeueRelation::InitialisiereComboxBox() {
    AddAllReferenzartenToCtrl(Combo1);
}

void NeueRelation::SetAsCreate() {
    guarded(HandlerMode::Leave, [&] {
        setWindowTitle(tr("New Reference"));
        m_partnerPanel->setVisible(true);
        // Undoes the shrink of SetAsChange; a height not yet stored leaves the size as it is.
        if (m_stdHoehe > 0)
            resize(width(), m_stdHoehe);
        Command1->setText(tr("Create"));
        Label2->setText(tr("Select a vocab from the list. Select the Reference type from the combo box or "
                           "type in a new Reference type. Then activate button 'Create'."));
        // The grid is read from the database only once; later activations just refresh the partner
        // fields from the kept mark.
        if (GridGefuellt)
            Set2ndVoc();
        else
            InitialisiereFlexGrid();
        // The partner fields are white in create mode.
        Text3->setBackgroundRole(QPalette::Base);
        Text4->setBackgroundRole(QPalette::Base);
        Text3->setEnabled(true);
        Text4->setEnabled(true);
        // Each entry into create mode empties the type, so Create stays disabled until a type and
        // a partner are chosen.
        Combo1->setEditText(QString());
        checkComboValue();
    });
}

void NeueRelation::SetAsChange() {
    guarded(HandlerMode::Leave, [&] {
        // The window ends above the search button; the partner grid is out of sight.
        m_partnerPanel->setVisible(false);
        // activate() makes the layout drop the hidden panel before sizeHint is read; without it
        // the height would still include the grid.
        layout()->activate();
        resize(width(), sizeHint().height());
        Command1->setText(tr("Change"));
        Label2->setText(tr("Select the Reference type from the combo box or type in a new Reference type. "
                           "Then activate button 'Change'."));
        // The partner fields are grey in change mode.
        Text3->setEnabled(false);
        Text4->setEnabled(false);
        Relationen* r = Forms::loaded<Relationen>();
        // Texts and type are taken only from a marked data row of Relationen; otherwise the fields
        // keep what they showed.
        if (r && r->MarkeZeile >= 1 && r->MarkeZeile < r->MSFlexGrid1->Rows()) {
            const FlexGrid& g = *r->MSFlexGrid1;
            Text3->setText(g.TextMatrix(r->MarkeZeile, Relationen::ColLang1));
            Text4->setText(g.TextMatrix(r->MarkeZeile, Relationen::ColLang2));
            Combo1->setEditText(g.TextMatrix(r->MarkeZeile, Relationen::ColTyp));
            r->MSFlexGrid1->setCol(Relationen::ColTyp);
        }
        // The type shown on entering change mode is what checkComboValue compares against, and
        // Change starts disabled until the text differs.
        AlterTyp = Combo1->currentText();
        Command1->setEnabled(false);
    });
}

void NeueRelation::InitialisiereFlexGrid() {
    guarded(HandlerMode::Leave, [&] {
        FlexGrid& g = *MSFlexGrid1;
        fitColumns();
        Liste* l = Forms::liste();
        g.setTextMatrix(0, ColLang1, l->MSFlexGrid1->TextMatrix(0, l->txtSpanisch));
        g.setTextMatrix(0, ColLang2, l->MSFlexGrid1->TextMatrix(0, l->txtDeutsch));

        CDBHandler& h = Forms::form1()->clsdb;
        const qint64 self = entryId();
        // The rows are reserved at once: grown step by step they would keep up to twice the room.
        g.beginFill(int(RelationStore::partnerCount(h, self)));
        RelationStore::forEachPartner(h, self, [&](qint64 partner, const QString& l1, const QString& l2) {
            const QString id = QString::number(partner);
            // Each row holds an empty mark cell, both expressions and the partner id as text,
            // which CreateRelation reads back from ColId.
            g.appendRow({QStringView(), QStringView(l1), QStringView(l2), QStringView(id)});
        });
        g.endFill();
        GridGefuellt = true;
    });
    // The search needs at least one entry to search in.
    cmdSuchen->setEnabled(MSFlexGrid1->Rows() >= 2);
}

void NeueRelation::fitColumns() {
    // The two expressions share the width the grid has now, so that no horizontal scroll bar shows.
    FlexGrid& g = *MSFlexGrid1;
    // Example: a cells width of 500 pixels gives qRound(237.5) = 238 pixels per expression; the
    // mark column is a fixed 300 twips and the id column is hidden at width 0.
    const int side = qRound(0.95 * g.cellsWidth() / 2);
    g.setColWidth(ColMarke, 300);
    g.setColWidth(ColLang1, pixelsToTwips(side));
    g.setColWidth(ColLang2, pixelsToTwips(side));
    g.setColWidth(ColId, 0);
}

void NeueRelation::Combo1_Change() {
    guarded(HandlerMode::Leave, [&] {
        const QString text = Combo1->currentText();
        const QString cut = RelationStore::cutToCodePoints(text, Schema::MaxLenReferenzTyp);
        // A type longer than Schema::MaxLenReferenzTyp code points is cut and a beep sounds;
        // cursor placement and the button check are left to the call that setEditText triggers.
        if (cut != text) {
            host().beep();
            Combo1->setEditText(cut); // runs this handler once more, with the cut text
            return;
        }
        if (Combo1->lineEdit())
            Combo1->lineEdit()->setCursorPosition(int(text.size()));
        checkComboValue();
    });
}

void NeueRelation::checkComboValue() {
    const QString t = Combo1->currentText();
    // Create needs a type and a marked partner row (MarkeZeile -1 means none); Change needs a type
    // that differs from AlterTyp.
    if (createMode())
        Command1->setEnabled(!t.isEmpty() && MarkeZeile != -1);
    else
        Command1->setEnabled(!t.isEmpty() && t != AlterTyp);
}

void NeueRelation::Command1_Click() {
    guarded(HandlerMode::Leave, [&] {
        // The typed text is replaced by extract's result before either path reads the combo.
        Combo1->setEditText(extract(Combo1->currentText()));
        if (!createMode()) {
            // The dialog stays open with Change enabled, the relation still marked in the window.
            if (ChangeRelation()) {
                ZeigeMeldung(tr("The Reference has been modified"), MsgStyle::Information);
                AddTypToCombo();
                // The stored type becomes the new reference, so later edits are compared against
                // it.
                AlterTyp = Combo1->currentText();
            }
        } else if (CreateRelation()) {
            ZeigeMeldung(tr("The Reference has been created"), MsgStyle::Information);
            AddTypToCombo();
            AlterTyp = Combo1->currentText();
        }
    });
}

// Returns true only when a row was written; no marked partner or an empty type return false
// silently, a duplicate or a vanished partner with a message.
bool NeueRelation::CreateRelation() {
    bool ok = false;
    guarded(HandlerMode::Raise, [&] {
        const qint64 id = entryId();
        if (MarkeZeile < 1 || MarkeZeile >= MSFlexGrid1->Rows())
            return;
        const qint64 partner = MSFlexGrid1->TextMatrix(MarkeZeile, ColId).toLongLong();
        const QString t = Combo1->currentText();
        if (t.isEmpty())
            return;
        CDBHandler& h = Forms::form1()->clsdb;
        Database& db = h.db();
        if (RelationStore::find(db, id, partner, t)) {
            ZeigeMeldung(tr("This Reference already exists."), MsgStyle::Exclamation);
            return;
        }
        // A partner deleted since the grid was filled gets no relation.
        if (!RelationStore::expressions(h, partner)) {
            ZeigeMeldung(tr("An internal error occured!"), MsgStyle::Critical);
            return;
        }
        const qint64 rowid = RelationStore::create(db, id, partner, t);
        // A loaded Relationen window gets the new row with the returned rowid, without reloading
        // its grid.
        if (Relationen* r = Forms::loaded<Relationen>())
            r->AddOneRow(partner, t, rowid);
        ok = true;
    });
    return ok;
}

bool NeueRelation::ChangeRelation() {
    bool ok = false;
    guarded(HandlerMode::Raise, [&] {
        Relationen* r = Forms::loaded<Relationen>();
        // Only a data row of Relationen, 1 to AnzahlRelationen, can be changed; anything else
        // returns false without a message.
        if (!r || r->MarkeZeile < 1 || r->MarkeZeile > r->AnzahlRelationen)
            return;
        FlexGrid& g = *r->MSFlexGrid1;
        const int row = r->MarkeZeile;
        const qint64 id = entryId();
        const qint64 partner = g.TextMatrix(row, Relationen::ColPartner).toLongLong();
        const qint64 rowid = g.TextMatrix(row, Relationen::ColRowid).toLongLong();
        const QString neu = Combo1->currentText();
        Database& db = Forms::form1()->clsdb.db();
        // The same pair with the new type would duplicate an existing relation, so the change is
        // refused.
        if (RelationStore::find(db, id, partner, neu)) {
            ZeigeMeldung(tr("This Reference already exists."), MsgStyle::Exclamation);
            return;
        }
        if (!RelationStore::retype(db, rowid, neu)) {
            ZeigeMeldung(tr("The Reference could not be found!"), MsgStyle::Critical);
            return;
        }
        // The Relationen grid is updated and refitted only after the database accepted the new
        // type.
        g.setTextMatrix(row, Relationen::ColTyp, neu);
        r->fitColumns();
        ok = true;
    });
    return ok;
}

void NeueRelation::AddTypToCombo() {
    AddToCombo(Combo1->currentText());
}

void NeueRelation::AddToCombo(const QString& str) {
    guarded(HandlerMode::Leave, [&] {
        // The edit text is saved and put back around AddUniqueItem, so the combo keeps showing the
        // type just stored.
        const QString keep = Combo1->currentText();
        QString t = str;
        AddUniqueItem(t, Combo1);
        Combo1->setEditText(keep);
    });
}

void NeueRelation::SetzeMarke() {
    FlexGrid& g = *MSFlexGrid1;
    const int c = g.Col();
    const int r = g.Row();
    guarded(HandlerMode::Continue, [&] {
        // Clearing the old mark and drawing the new one run under separate guards, and the current
        // column read above is restored afterwards.
        if (MarkeZeile >= 0 && MarkeZeile < g.Rows())
            g.setPictureAt(MarkeZeile, ColMarke, QPixmap());
    });
    guarded(HandlerMode::Continue, [&] {
        if (r < 1)
            return;
        const QString path = Forms::form1()->Marke_bmp;
        QPixmap pic;
        if (!pic.load(path))
            throw LxbError(53, tr("File not found: %1").arg(path));
        g.setPictureAt(r, ColMarke, pic);
    });
    g.setCol(c);
    // A header row (r 0) leaves no mark, -1, which keeps Create disabled.
    MarkeZeile = r >= 1 ? r : -1;
    Set2ndVoc();
}

void NeueRelation::ResetMarke() {
    FlexGrid& g = *MSFlexGrid1;
    const int c = g.Col();
    if (MarkeZeile >= 0 && MarkeZeile < g.Rows())
        g.setPictureAt(MarkeZeile, ColMarke, QPixmap());
    g.setCol(c);
    // Row 0 is the header, so no data row stays current after the reset.
    g.setRow(0);
    MarkeZeile = -1;
    Set2ndVoc();
}

void NeueRelation::Set2ndVoc() {
    guarded(HandlerMode::Leave, [&] {
        const FlexGrid& g = *MSFlexGrid1;
        // No mark, or a mark beyond the grid's rows, clears the partner fields.
        if (MarkeZeile >= 1 && MarkeZeile < g.Rows()) {
            Text3->setText(g.TextMatrix(MarkeZeile, ColLang1));
            Text4->setText(g.TextMatrix(MarkeZeile, ColLang2));
        } else {
            Text3->clear();
            Text4->clear();
        }
        checkComboValue();
    });
}

void NeueRelation::SortGrid() {
    // The mark is dropped first, because its row moves with the sort while MarkeZeile would keep
    // the old index.
    ResetMarke();
    FlexGrid& g = *MSFlexGrid1;
    if (g.Rows() < 2)
        return;
    // A current column of 0 is replaced by ColLang1 as the sort key.
    g.Sort(FlexGrid::SortStringNoCaseAscending, g.Col() >= 1 ? g.Col() : ColLang1);
    g.setTopRow(1);
    g.setRow(1);
}

void NeueRelation::MSFlexGrid1_MouseDown() {
    guarded(HandlerMode::Leave, [&] {
        FlexGrid& g = *MSFlexGrid1;
        // Only a press on the header row sorts; KopfzeileGeklickt makes the Click that follows do
        // nothing, so sorting never also marks a row.
        if (g.MouseRow() != 0)
            return;
        KopfzeileGeklickt = true;
        // A press on an expression header makes that column the sort key; other header cells sort
        // by the current column.
        if (g.MouseCol() >= ColLang1 && g.MouseCol() <= ColLang2)
            g.setCol(g.MouseCol());
        SortGrid();
    });
}

void NeueRelation::MSFlexGrid1_Click() {
    if (KopfzeileGeklickt) {
        KopfzeileGeklickt = false;
        return;
    }
    if (MSFlexGrid1->Row() >= 1)
        SetzeMarke();
}

void NeueRelation::MSFlexGrid1_MouseMove(int y) {
    guarded(HandlerMode::Leave, [&] {
        const FlexGrid& g = *MSFlexGrid1;
        // An expression cut off by its column shows whole.
        const int r = g.MouseRow(), c = g.MouseCol();
        // Cut text shows whole; elsewhere the top ninth of the grid's height offers sorting, the
        // rest selecting (a 270-pixel grid switches at y 30).
        if (r >= 1 && c >= ColLang1 && g.textCut(r, c))
            MSFlexGrid1->setToolTip(g.TextMatrix(r, c));
        else
            MSFlexGrid1->setToolTip(y < g.height() / 9 ? tr("Click to sort by this column")
                                                       : tr("Click to select vocab for Reference"));
    });
}

void NeueRelation::cmdSuchen_Click() {
    // Opens the search window for this dialog, named by the string NeueRelation.
    frmSuchen::zeige(QStringLiteral("NeueRelation"));
}
