/*
 * Options tab for the character pairs that answer checking treats as equal. The grid has four
 * columns: 0 is a fixed column for the marker picture, then the left character, the "AND" word and
 * the right character. Two one-character boxes name a pair. Add_Click and Remove_Click act on the
 * pair in the boxes, and AddRemoveToUI enables the two buttons after every change of the boxes.
 * The last pair is never removed as a row: the row is kept with height zero, counts as no pair,
 * and the next Add shows it again. PrepareExceptionsOptions fills the grid through the boxes and
 * Add_Click, and SetExceptions writes the grid back to the settings.
 */
#include "ExceptionPairsEditor.h"

#include "core/Global.h"
#include "platform/LxbError.h"
#include "platform/Settings.h"
#include "platform/Twips.h"
#include "platform/grid/FlexGrid.h"
#include "platform/widgets/Named.h"
#include "shell/ErrorHandling.h"
#include "shell/Form1.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Grid columns of a pair. Column 0 is the fixed column that carries the marker picture.
constexpr int kLeft = 1;
constexpr int kAnd = 2;
constexpr int kRight = 3;

// Keeps the box at one character: a code point, so a character outside the BMP stays whole.
void limitToOneCharacter(QLineEdit* box) {
    // On each change only the last code point stays. With "a" in the box, typing "b" gives "ab",
    // which becomes "b"; a pasted "xyz" becomes "z". The setText fires textChanged again with one
    // code point, which then returns at once.
    QObject::connect(box, &QLineEdit::textChanged, box, [box](const QString& text) {
        const QList<uint> cps = text.toUcs4();
        if (cps.size() <= 1)
            return;
        const char32_t last = cps.last();
        box->setText(QString::fromUcs4(&last, 1));
    });
}

} // namespace

QString MyItoS(int i) {
    // Goes through qint16, so only values from -32768 to 32767 come out unchanged.
    return QString::number(qint16(i));
}

ExceptionPairsEditor::ExceptionPairsEditor(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ExceptionPairsEditor"));
    fraSample3 = named<QGroupBox>("fraSample3", this);
    Erklaerung_Zeichen = named<QLabel>("Erklaerung_Zeichen", fraSample3);
    Erklaerung_Zeichen->setWordWrap(true);
    MSFlexGrid1 = new FlexGrid(fraSample3);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1->setCols(4);
    MSFlexGrid1->setFixedRows(0);
    MSFlexGrid1->setFixedCols(1);
    MSFlexGrid1->setRows(0);
    Text1 = new QLineEdit(fraSample3);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text2 = new QLineEdit(fraSample3);
    Text2->setObjectName(QStringLiteral("Text2"));
    // Both boxes hold one character each, and every change in them updates the buttons.
    for (QLineEdit* box : {Text1, Text2}) {
        box->setMaximumWidth(48);
        limitToOneCharacter(box);
        connect(box, &QLineEdit::textChanged, this, [this] { AddRemoveToUI(); });
    }
    Label1 = named<QLabel>("Label1", fraSample3);
    Add = named<QPushButton>("Add", fraSample3);
    // Neither button takes Enter from the boxes as an auto-default button.
    Add->setAutoDefault(false);
    Remove = named<QPushButton>("Remove", fraSample3);
    Remove->setAutoDefault(false);

    auto* boxes = new QHBoxLayout;
    boxes->addWidget(Text1);
    boxes->addWidget(Label1);
    boxes->addWidget(Text2);
    boxes->addStretch(1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(Add);
    buttons->addWidget(Remove);
    buttons->addStretch(1);
    auto* body = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(MSFlexGrid1, 1);
    left->addLayout(boxes);
    body->addLayout(left, 1);
    body->addLayout(buttons);
    auto* frame = new QVBoxLayout(fraSample3);
    frame->addWidget(Erklaerung_Zeichen);
    frame->addLayout(body, 1);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(fraSample3);

    connect(Add, &QPushButton::clicked, this, [this] { Add_Click(); });
    connect(Remove, &QPushButton::clicked, this, [this] { Remove_Click(); });
    connect(MSFlexGrid1, &FlexGrid::Click, this, [this] { MSFlexGrid1_Click(); });
    SetUserInterfaceProperties();
    // With both boxes empty at first, Add and Remove both start disabled.
    AddRemoveToUI();
}

void ExceptionPairsEditor::SetUserInterfaceProperties() {
    fraSample3->setTitle(tr("Characters to be treated equal"));
    Add->setText(tr("Add"));
    Remove->setText(tr("Remove"));
    Label1->setText(andWord());
    Erklaerung_Zeichen->setText(
        tr("The pairs of characters, that shall be treated as equal, can be edited here."));
}

QString ExceptionPairsEditor::andWord() const {
    return tr("AND");
}

bool ExceptionPairsEditor::hiddenRow() const {
    // Exactly one row with height zero: the row that Remove_Click hid after the last pair went.
    return MSFlexGrid1->Rows() == 1 && MSFlexGrid1->RowHeight(0) == 0;
}

int ExceptionPairsEditor::pairCount() const {
    // The hidden row counts as zero pairs; otherwise each row is one pair.
    return hiddenRow() ? 0 : MSFlexGrid1->Rows();
}

int ExceptionPairsEditor::rowOf(const QString& left, const QString& right) const {
    // The hidden row holds cleared texts and must never match a pair.
    if (hiddenRow())
        return -1;
    const FlexGrid& g = *MSFlexGrid1;
    // Linear search comparing the left and right columns; the first matching row wins.
    for (int r = 0; r < g.Rows(); ++r)
        if (g.TextMatrix(r, kLeft) == left && g.TextMatrix(r, kRight) == right)
            return r;
    return -1;
}

void ExceptionPairsEditor::Add_Click() {
    guarded(HandlerMode::Continue, [&] {
        FlexGrid& g = *MSFlexGrid1;
        const QString l = Text1->text(), r = Text2->text();
        // Both characters are needed. A half-filled pair is ignored without a message.
        if (l.isEmpty() || r.isEmpty())
            return;
        // Three cases. An empty grid gets its first row. A hidden row gets its saved height back
        // and is reused. Otherwise a pair that already exists is only selected, a full grid of
        // MaxPairs stays as it is, and a new row is appended.
        if (g.Rows() == 0) {
            g.setRows(1);
        } else if (hiddenRow()) {
            // ZeilenHoehe holds the height that Remove_Click saved before it hid the row.
            g.setRowHeight(0, ZeilenHoehe);
        } else {
            if (const int found = rowOf(l, r); found >= 0) {
                g.setRow(found);
                return;
            }
            if (g.Rows() >= MaxPairs)
                return;
            g.setRows(g.Rows() + 1);
        }
        // In all three cases the pair goes into the last row. For a reused hidden row, Rows() is
        // 1, so the row is 0.
        const int last = g.Rows() - 1;
        g.setTextMatrix(last, kLeft, l);
        g.setBoldAt(last, kLeft, true);
        g.setTextMatrix(last, kAnd, andWord());
        g.setTextMatrix(last, kRight, r);
        g.setBoldAt(last, kRight, true);
        // Selecting first matters: MarkiereZeile marks the grid's current row. It writes the same
        // texts back into the boxes and moves the marker picture to this row.
        g.setRow(last);
        MarkiereZeile();
        // The boxes now match a row, so Remove becomes enabled and Add disabled.
        AddRemoveToUI();
    });
}

void ExceptionPairsEditor::Remove_Click() {
    guarded(HandlerMode::Continue, [&] {
        FlexGrid& g = *MSFlexGrid1;
        // The pair typed in the boxes decides which row goes, not the grid's selection.
        const int r = rowOf(Text1->text(), Text2->text());
        if (r < 0)
            return;
        if (g.Rows() == 1) {
            // The grid keeps its last row: hidden, without a pair.
            ZeilenHoehe = g.RowHeight(0);
            g.setRowHeight(0, 0);
            g.setTextMatrix(0, kLeft, QString());
            g.setTextMatrix(0, kRight, QString());
            g.setPictureAt(0, 0, QPixmap());
            MarkierteZeile = -1;
        } else {
            // Keeps the marker index on the same row. With row 4 marked, removing row 2 makes it
            // 3; removing the marked row itself drops the mark.
            g.RemoveItem(r);
            if (MarkierteZeile == r)
                MarkierteZeile = -1;
            else if (MarkierteZeile > r)
                --MarkierteZeile;
        }
        // Clearing fires textChanged, which also updates the buttons.
        Text1->clear();
        Text2->clear();
    });
    // Outside guarded, so the buttons are updated even when the removal failed.
    AddRemoveToUI();
}

void ExceptionPairsEditor::MSFlexGrid1_Click() {
    // Marks the clicked row and copies its pair into the boxes, then updates the buttons for that
    // pair.
    guarded(HandlerMode::Continue, [&] { MarkiereZeile(); });
    AddRemoveToUI();
}

void ExceptionPairsEditor::MarkiereZeile() {
    FlexGrid& g = *MSFlexGrid1;
    // No rows, or only the hidden row, means there is nothing to mark.
    if (g.Rows() == 0 || hiddenRow())
        return;
    const int r = g.Row();
    // The old picture is cleared only while its index is still inside the grid.
    if (MarkierteZeile >= 0 && MarkierteZeile < g.Rows())
        g.setPictureAt(MarkierteZeile, 0, QPixmap());
    MarkierteZeile = r;
    // Setting the boxes fires textChanged, and so updates the buttons.
    Text1->setText(g.TextMatrix(r, kLeft));
    Text2->setText(g.TextMatrix(r, kRight));
    // The marker picture is loaded from the main window's Marke_bmp each time. If it fails to
    // load, error 53 is thrown after the mark index and the boxes have already changed.
    const QPixmap marker(Forms::form1()->Marke_bmp);
    if (marker.isNull())
        throw LxbError(53, QCoreApplication::translate("ErrorHandling", "File not found"));
    g.setPictureAt(r, 0, marker);
}

void ExceptionPairsEditor::AddRemoveToUI() {
    const QString l = Text1->text(), r = Text2->text();
    const bool matches = rowOf(l, r) >= 0;
    Remove->setEnabled(matches);
    // Add needs a new pair, both characters and a free place among the MaxPairs rows. Remove needs
    // an exact match.
    Add->setEnabled(!matches && !l.isEmpty() && !r.isEmpty() && pairCount() < MaxPairs);
}

void ExceptionPairsEditor::PrepareExceptionsOptions() {
    guarded(HandlerMode::Continue, [&] {
        const Form1* f = Forms::form1();
        // Numbered from 1. Each pair goes through the boxes and Add_Click, so a pair already in
        // the grid is only selected and the ten-pair limit holds. The boxes end up holding the
        // last pair.
        for (int i = 1; i <= f->NumExceptions; ++i) {
            Text1->setText(f->ReturnIteExceptionL(i));
            Text2->setText(f->ReturnIteExceptionR(i));
            Add_Click();
        }
    });
}

void ExceptionPairsEditor::setColumnWidths() {
    FlexGrid& g = *MSFlexGrid1;
    const int w = pixelsToTwips(g.width());
    // With w = 1000 twips, columns 0, 1 and 3 get 200 each and the "AND" column gets 900 - 600 =
    // 300. The last tenth of the width stays free.
    const int fifth = qRound(w / 5.0);
    g.setColWidth(0, fifth);
    g.setColWidth(kLeft, fifth);
    g.setColWidth(kRight, fifth);
    g.setColWidth(kAnd, qRound(w - w / 10.0) - 3 * fifth);
}

void ExceptionPairsEditor::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // The grid has its final width only once the window is laid out.
    setColumnWidths();
}

void ExceptionPairsEditor::finishLoad() {
    setColumnWidths();
    // The current row becomes the marked row, but no picture is drawn here.
    MarkierteZeile = MSFlexGrid1->Rows() > 0 ? MSFlexGrid1->Row() : -1;
    AddRemoveToUI();
}

void ExceptionPairsEditor::SetExceptions() {
    const QString section = QStringLiteral("Exceptions");
    try {
        // DeleteSetting may throw; the keys written below still replace the values of the same
        // name.
        DeleteSetting(AppName, section);
    } catch (...) {
        // A section that cannot be deleted is written over below.
    }
    const FlexGrid& g = *MSFlexGrid1;
    // Each row is written in its own guarded call, so one failing key does not stop the rest. Keys
    // run Exc_1, Exc_2, and so on, and each value joins the two characters: "a" and "b" give "ab".
    for (int r = 0; r < g.Rows(); ++r)
        guarded(HandlerMode::Continue, [&] {
            SaveSetting(AppName, section, QStringLiteral("Exc_") + MyItoS(r + 1),
                        g.TextMatrix(r, kLeft) + g.TextMatrix(r, kRight));
        });
}
