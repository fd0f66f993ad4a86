/*
 * Shows and edits the relations of the list's current entry in a grid. Form_Load fills the labels
 * and headers, then AktualisiereListe reads the stored relations through RelationStore, and
 * AddOneRow writes each one into a filler row or an appended row. After every sort,
 * LeereZeilenNachHinten moves the filler rows behind the relations, so the relations sit in rows
 * 1..AnzahlRelationen. A click marks one of those rows (MarkeZeile) with a picture and enables
 * Change and Delete, while a header click sorts and drops the mark. Delete removes the stored row
 * by the rowid kept in the hidden column, and Add and Change open the relation dialog.
 */
#include "Relationen.h"

#include "NeueRelation.h"
#include "core/RelationStore.h"
#include "list/ListColumns.h"
#include "list/Liste.h"
#include "platform/Host.h"
#include "platform/Twips.h"
#include "platform/grid/FlexGrid.h"
#include "platform/widgets/Named.h"
#include "shell/ErrorHandling.h"
#include "shell/Form1.h"
#include "shell/Messages.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// A cell of the list's current row; the list's current row and column stay as they were.
QString listeCell(int col) {
    const FlexGrid& g = *Forms::liste()->MSFlexGrid1;
    // Row 0 is the header, so a current row outside 1..Rows-1 yields an empty text instead of
    // reading the header or past the last row.
    return g.Row() >= 1 && g.Row() < g.Rows() ? g.TextMatrix(g.Row(), col) : QString();
}
} // namespace

Relationen::Relationen() {
    setObjectName(QStringLiteral("Relationen"));
    setModal(true);
    resize(640, 400);

    Frame1 = new QGroupBox(this);
    Label1 = new QLabel(Frame1);
    Label2 = named<QLabel>("Label2", Frame1);
    Label3 = named<QLabel>("Label3", Frame1);
    auto* f1 = new QGridLayout(Frame1);
    f1->addWidget(Label1, 0, 0, 2, 1, Qt::AlignTop);
    f1->addWidget(Label2, 0, 1);
    f1->addWidget(Label3, 1, 1);
    f1->setColumnStretch(1, 1);
    QFont bold = Label2->font();
    bold.setBold(true);
    Label2->setFont(bold);
    Label3->setFont(bold);

    Label4 = new QLabel(this);
    Label4->setWordWrap(true);

    MSFlexGrid1 = named<FlexGrid>("MSFlexGrid1", this);
    // The six columns are the marker, the type, the two expressions, the partner id and the rowid;
    // row 0 and column 0 stay fixed.
    MSFlexGrid1->setCols(6);
    MSFlexGrid1->setRows(StdNumRows);
    MSFlexGrid1->setFixedRows(1);
    MSFlexGrid1->setFixedCols(1);

    auto button = [this](const char* name) {
        auto* b = named<QPushButton>(name, this);
        // With autoDefault off, a focused button does not take over Enter, which stays with OK,
        // the one default button.
        b->setAutoDefault(false);
        return b;
    };
    Add = button("Add");
    Change = button("Change");
    Delete = button("Delete");
    OK = button("OK");
    OK->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Add);
    buttons->addWidget(Change);
    buttons->addWidget(Delete);
    buttons->addStretch(1);
    buttons->addWidget(OK);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(Frame1);
    lay->addWidget(Label4);
    lay->addWidget(MSFlexGrid1, 1);
    lay->addLayout(buttons);

    connect(Add, &QPushButton::clicked, this, &Relationen::Add_Click);
    connect(Change, &QPushButton::clicked, this, &Relationen::Change_Click);
    connect(Delete, &QPushButton::clicked, this, &Relationen::Delete_Click);
    // done ends the modal run started by zeigeModal.
    connect(OK, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    connect(MSFlexGrid1, &FlexGrid::MouseDown, this, [this] { MSFlexGrid1_MouseDown(); });
    connect(MSFlexGrid1, &FlexGrid::Click, this, [this] { MSFlexGrid1_Click(); });
    connect(MSFlexGrid1, &FlexGrid::MouseMove, this,
            [this](int, int, int, int y) { MSFlexGrid1_MouseMove(y); });
    // Keeps the type/expression split in step with the grid's width.
    connect(MSFlexGrid1, &FlexGrid::CellsResized, this, [this] { fitColumns(); });
}

void Relationen::setMarkButtons(bool on) {
    Delete->setEnabled(on);
    Change->setEnabled(on);
}

void Relationen::Form_Load() {
    guarded(HandlerMode::Leave, [&] {
        MarkeZeile = -1;
        setMarkButtons(false);
        AnzahlRelationen = 0;
        // The constructor sized the grid to StdNumRows, so this count becomes the minimum that
        // MakeStdNumRows restores after a deletion.
        StdNumRows = MSFlexGrid1->Rows();
        KopfzeileGeklickt = false;

        FlexGrid& g = *MSFlexGrid1;
        // setColWidth takes twips, as the pixelsToTwips conversions in fitColumns show.
        g.setColWidth(ColMarke, 300);
        // A width of 0 hides the partner id and rowid, but Delete still reads the rowid from its
        // cell.
        g.setColWidth(ColPartner, 0);
        g.setColWidth(ColRowid, 0);

        Form1* f = Forms::form1();
        g.setTextMatrix(0, ColTyp, tr("Reference type"));
        g.setTextMatrix(0, ColLang1, f->lang1);
        g.setTextMatrix(0, ColLang2, f->lang2);

        Liste* l = Forms::liste();
        Label2->setText(listeCell(l->txtSpanisch));
        Label3->setText(listeCell(l->txtDeutsch));

        if (AktualisiereListe()) {
            RelationNeu = true;
            SetUserInterfaceProperties();
            fitColumns();
        } else {
            // The entry is unsaved or loading failed, so zeigeModal does not show the window.
            m_closedAtLoad = true;
        }
    });
}

void Relationen::fitColumns() {
    guarded(HandlerMode::Leave, [&] {
        // The type says what a relation is: its column is as wide as its longest text, between a
        // third and a half of the grid's width; the two expressions share the rest. A text cut off
        // shows whole in the grid's tooltip.
        FlexGrid& g = *MSFlexGrid1;
        const int cells = g.cellsWidth();
        const QFontMetrics fm(g.view()->font());
        int typ = 0;
        // Row 0 is included, so the column is never narrower than its header text.
        for (int r = 0; r < g.Rows(); ++r)
            typ = std::max(typ, fm.horizontalAdvance(g.TextMatrix(r, ColTyp)));
        // The outer max keeps the upper bound from dropping below the lower one, which std::clamp
        // requires. Example: cells 600 and a longest type of 150 px give bounds 200..300, so the
        // type gets 200 and each expression (600-200)/2 = 200.
        typ = std::clamp(typ + 2 * FlexGrid::CellTextMargin + 1, cells / 3, std::max(cells / 3, cells / 2));
        // Halving rounds down, so an odd remainder leaves one pixel unused.
        const int side = (cells - typ) / 2;
        g.setColWidth(ColTyp, pixelsToTwips(typ));
        g.setColWidth(ColLang1, pixelsToTwips(side));
        g.setColWidth(ColLang2, pixelsToTwips(side));
    });
}

void Relationen::zeigeModal() {
    // The QPointer becomes null if the window is deleted while the dialog runs, so the unload
    // below is skipped.
    QPointer<Relationen> w = Forms::relationen();
    if (!w->m_closedAtLoad)
        host().runDialog(*w);
    // The relation dialog lives only as long as this window.
    Forms::unload<NeueRelation>();
    if (w)
        Forms::unload(w);
}

bool Relationen::AktualisiereListe() {
    bool result = false;
    guarded(HandlerMode::Leave, [&] {
        AnzahlRelationen = 0;
        const QString cell = listeCell(ListCol::ID);
        // An ID cell of "*" marks a list row that is not in the database yet, as the message says.
        if (cell == QLatin1String("*")) {
            ZeigeMeldung(tr("This entry has not yet been saved to the database"), MsgStyle::Critical);
            return;
        }
        m_id = cell.toInt();
        Form1* f = Forms::form1();
        for (const RelationStore::Relation& r : RelationStore::relationsOf(f->clsdb.db(), m_id))
            AddOneRow(r.partner, r.typ, r.rowid);
        FlexGrid& g = *MSFlexGrid1;
        g.setCol(ColTyp);
        // Filler rows have an empty type and so sort before all relations; the next call moves
        // them back behind.
        g.Sort(FlexGrid::SortStringNoCaseAscending, ColTyp);
        LeereZeilenNachHinten();
        result = true;
    });
    return result;
}

bool Relationen::AddOneRow(qint64 partner, const QString& typ, qint64 rowid) {
    bool added = false;
    // In Raise mode an error reaches the handler in AktualisiereListe, which then returns false.
    guarded(HandlerMode::Raise, [&] {
        const auto expr = RelationStore::expressions(Forms::form1()->clsdb, partner);
        if (!expr) {
            ZeigeMeldung(tr("An internal error occured!"), MsgStyle::Critical);
            return;
        }
        FlexGrid& g = *MSFlexGrid1;
        // The user's current row is kept so that it can be restored after ExtendRow moves Row.
        const int row = g.Row();
        ++AnzahlRelationen;
        ExtendRow();
        const int r = g.Row();
        g.setTextMatrix(r, ColLang1, expr->first);
        g.setTextMatrix(r, ColLang2, expr->second);
        g.setTextMatrix(r, ColPartner, QString::number(partner));
        g.setTextMatrix(r, ColRowid, QString::number(rowid));
        g.setTextMatrix(r, ColTyp, typ);
        // The arrow keys and the marker work on the row the user chose, not on the row filled here.
        g.setRow(row < g.Rows() ? row : 0);
        added = true;
        if (isVisible())
            fitColumns(); // a new type may be longer than those listed
    });
    return added;
}

void Relationen::ExtendRow() {
    FlexGrid& g = *MSFlexGrid1;
    // Rows 1..Rows-1 are data rows, so a filler row exists while the count fits. Example: 6 rows
    // and a third relation reuse row 3, while a sixth relation (6 > 5) appends row 6.
    if (AnzahlRelationen <= g.Rows() - 1) {
        g.setRow(AnzahlRelationen);
    } else {
        g.AddItem(QString());
        g.setRow(g.Rows() - 1);
    }
}

void Relationen::LeereZeilenNachHinten() {
    guarded(HandlerMode::Leave, [&] {
        if (AnzahlRelationen == 0)
            return;
        FlexGrid& g = *MSFlexGrid1;
        int moved = 0;
        // Filler rows have no rowid; a stored relation with an empty type stays where it sorted.
        int r = 1;
        // The scan stops at the first non-blank type, which after an ascending sort is where the
        // blank types end.
        while (r < g.Rows() && g.TextMatrix(r, ColTyp).trimmed().isEmpty()) {
            if (g.TextMatrix(r, ColRowid).isEmpty()) {
                g.RemoveItem(r);
                ++moved;
            } else {
                ++r;
            }
        }
        // Appending as many empty rows as were removed keeps the row count unchanged.
        for (int i = 0; i < moved; ++i)
            g.AddItem(QString());
        g.setCol(ColTyp);
        g.setRow(0);
    });
}

void Relationen::MakeStdNumRows() {
    guarded(HandlerMode::Leave, [&] {
        FlexGrid& g = *MSFlexGrid1;
        const int row = g.Row();
        while (g.Rows() < StdNumRows)
            g.AddItem(QString());
        // The saved row may be past the end if rows were removed since.
        g.setRow(row < g.Rows() ? row : 0);
    });
}

void Relationen::ResetMarke() {
    guarded(HandlerMode::Leave, [&] {
        FlexGrid& g = *MSFlexGrid1;
        // MarkeZeile is -1 right after load, so it is range-checked before its picture is cleared.
        if (MarkeZeile >= 0 && MarkeZeile < g.Rows())
            g.setPictureAt(MarkeZeile, ColMarke, QPixmap());
        g.setRow(0);
        MarkeZeile = 0;
        setMarkButtons(false);
    });
}

void Relationen::MarkiereZeile() {
    FlexGrid& g = *MSFlexGrid1;
    if (AnzahlRelationen == 0)
        return;
    const int r = g.Row();
    // Row 0 is the header and rows past AnzahlRelationen are fillers, so neither can be marked.
    if (r > AnzahlRelationen || r < 1) {
        // A click below the relations keeps the mark and makes its row current again.
        if (MarkeZeile >= 1)
            g.setRow(MarkeZeile);
        return;
    }
    // In Continue mode a failure to clear the old picture does not stop the new mark.
    guarded(HandlerMode::Continue, [&] {
        if (MarkeZeile >= 0 && MarkeZeile < g.Rows())
            g.setPictureAt(MarkeZeile, ColMarke, QPixmap());
    });
    guarded(HandlerMode::Continue, [&] {
        const QString path = Forms::form1()->Marke_bmp;
        QPixmap pic;
        if (!pic.load(path))
            throw LxbError(53, tr("File not found: %1").arg(path));
        g.setPictureAt(r, ColMarke, pic);
    });
    // The mark counts even when its picture could not be shown.
    MarkeZeile = r;
    setMarkButtons(true);
}

void Relationen::MSFlexGrid1_MouseDown() {
    guarded(HandlerMode::Leave, [&] {
        FlexGrid& g = *MSFlexGrid1;
        // Only a click on a header cell other than the marker column sorts, and only when the grid
        // has rows below the header.
        if (g.Rows() <= 1 || g.MouseRow() != 0 || g.MouseCol() == ColMarke)
            return;
        // The Click that follows this press must not mark a row, so MSFlexGrid1_Click checks this
        // flag.
        KopfzeileGeklickt = true;
        // Sorting moves the rows, so the marked row number would no longer point at the same
        // relation.
        ResetMarke();
        g.Sort(FlexGrid::SortStringNoCaseAscending, g.MouseCol());
        LeereZeilenNachHinten();
        g.setTopRow(1);
    });
}

void Relationen::MSFlexGrid1_Click() {
    // The flag is consumed by exactly one Click, the one that belongs to the header press.
    if (KopfzeileGeklickt) {
        KopfzeileGeklickt = false;
        return;
    }
    MarkiereZeile();
}

void Relationen::MSFlexGrid1_MouseMove(int y) {
    guarded(HandlerMode::Leave, [&] {
        const FlexGrid& g = *MSFlexGrid1;
        // A type or an expression cut off by its column shows whole.
        const int r = g.MouseRow(), c = g.MouseCol();
        if (r >= 1 && c >= ColTyp && c <= ColLang2 && g.textCut(r, c))
            MSFlexGrid1->setToolTip(g.TextMatrix(r, c));
        else
            MSFlexGrid1->setToolTip(y < g.height() / 6 ? tr("Click to sort by this column") : QString());
    });
}

void Relationen::SetUserInterfaceProperties() {
    setWindowTitle(tr("References"));
    Label1->setText(tr("References for:"));
    Label4->setText(tr("Select the reference, you want to remove/change. Then click the respective button. "
                       "Click 'Add...' to add a new reference."));
    Add->setText(tr("Add..."));
    Change->setText(tr("Change..."));
    Delete->setText(tr("Remove"));
    OK->setText(tr("Close"));
}

void Relationen::Add_Click() {
    guarded(HandlerMode::Leave, [&] {
        // The relation dialog reads RelationNeu to know whether it creates or changes a relation.
        RelationNeu = true;
        // The QPointer guards against the dialog being deleted during its modal run.
        QPointer<NeueRelation> d = Forms::neueRelation();
        d->SetAsCreate();
        host().runDialog(*d);
    });
}

void Relationen::Change_Click() {
    guarded(HandlerMode::Leave, [&] {
        // Change needs a marked relation row; 0 or -1 means nothing is marked.
        if (MarkeZeile < 1 || MarkeZeile > AnzahlRelationen)
            return;
        RelationNeu = false;
        QPointer<NeueRelation> d = Forms::neueRelation();
        d->SetAsChange();
        host().runDialog(*d);
    });
}

void Relationen::Delete_Click() {
    guarded(HandlerMode::Leave, [&] {
        FlexGrid& g = *MSFlexGrid1;
        const int r = MarkeZeile;
        if (r < 1 || r > AnzahlRelationen)
            return;
        // The hidden rowid names exactly one Referenzen row, even when another row has the same
        // pair.
        const qint64 rowid = g.TextMatrix(r, ColRowid).toLongLong();
        // The row leaves the grid only once it left the file.
        if (!RelationStore::remove(Forms::form1()->clsdb.db(), rowid)) {
            ZeigeMeldung(tr("The Reference could not be found!"), MsgStyle::Critical);
            return;
        }
        --AnzahlRelationen;
        // The picture is cleared before RemoveItem so that it does not stay on the row that moves
        // up into this place.
        g.setPictureAt(r, ColMarke, QPixmap());
        g.RemoveItem(r);
        // Puts back the filler row lost to RemoveItem, so the grid does not shrink below its
        // initial size.
        MakeStdNumRows();
        setMarkButtons(false);
        MarkeZeile = 0;
        // The current row may now lie past the last row.
        if (g.Row() >= g.Rows())
            g.setRow(0);
    });
}
