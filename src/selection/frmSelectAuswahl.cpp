/*
 * Lets the user pick a lesson name from a copy of the selection window's lesson box, or type a new
 * one of at most MaxLenAuswahlName characters. zeige runs the picker modally. OK stores the text
 * in chosen, and only an accepted run writes it into Form2's cmbName and calls that box's change
 * handler.
 */
#include "frmSelectAuswahl.h"

#include "Form2.h"
#include "core/Global.h"
#include "core/Utilities.h"
#include "platform/Host.h"
#include "platform/widgets/DialogFrame.h"
#include "platform/widgets/Named.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

frmSelectAuswahl::frmSelectAuswahl() : QDialog(nullptr, DialogFrame::closeOnly()) {
    setObjectName(QStringLiteral("frmSelectAuswahl"));
    Label1 = named<QLabel>("Label1", this);
    Label1->setWordWrap(true);
    Label2 = named<QLabel>("Label2", this);
    Combo1 = named<QComboBox>("Combo1", this);
    Combo1->setEditable(true);
    // The names stay in the lesson box's order, and a typed name is taken as typed.
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    // Without a completer the field does not fill in a stored name while the user types, so a
    // prefix of a stored name stays a new name.
    Combo1->setCompleter(nullptr);
    Combo1->setMinimumWidth(260);
    cmdClose = named<QPushButton>("cmdClose", QStringLiteral("OK"), this);
    cmdClose->setDefault(true);

    auto* lay = new QGridLayout(this);
    lay->addWidget(Label1, 0, 0, 1, 3);
    lay->addWidget(Label2, 1, 0);
    lay->addWidget(Combo1, 1, 1);
    lay->addWidget(cmdClose, 1, 2);
    lay->setColumnStretch(1, 1);
    // A fixed size from the layout, so that the wrapped first label is never cut off.
    Label1->setMinimumWidth(360);
    lay->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdClose, &QPushButton::clicked, this, &frmSelectAuswahl::cmdClose_Click);
    // textEdited fires only for the user's typing, so the setEditText in Combo1_Change does not
    // call the handler again.
    connect(Combo1->lineEdit(), &QLineEdit::textEdited, this, &frmSelectAuswahl::Combo1_Change);
}

void frmSelectAuswahl::Form_Load() {
    Combo1->clear();
    const QComboBox* names = Forms::form2()->cmbName;
    for (int i = 0; i < names->count(); ++i)
        Combo1->addItem(names->itemText(i));
    // No entry is selected and the field starts empty, so OK without a choice takes an empty name.
    Combo1->setCurrentIndex(-1);
    Combo1->setEditText(QString());
    SetUserInterfaceProperties();
}

void frmSelectAuswahl::SetUserInterfaceProperties() {
    setWindowTitle(tr("Name of Lesson"));
    Label1->setText(tr("Please select a name from the combo box, or type in a new name."));
    Label2->setText(tr("Lesson:"));
}

void frmSelectAuswahl::Combo1_Change() {
    const QString text = Combo1->currentText();
    if (text.size() <= MaxLenAuswahlName)
        return;
    // Beeps, shortens the text and puts the cursor at its end, where the typing left it.
    host().beep();
    const QString cut = CutToLength(text, MaxLenAuswahlName);
    Combo1->setEditText(cut);
    Combo1->lineEdit()->setCursorPosition(int(cut.size()));
}

void frmSelectAuswahl::cmdClose_Click() {
    chosen = Combo1->currentText();
    done(QDialog::Accepted);
}

void frmSelectAuswahl::zeige() {
    // The QPointer becomes null if the picker is destroyed during the modal run; the name is then
    // empty and no unload is attempted.
    QPointer<frmSelectAuswahl> p = Forms::selectAuswahl();
    const bool ok = host().runDialog(*p) == QDialog::Accepted;
    const QString name = p ? p->chosen : QString();
    if (p)
        Forms::unload(p);
    if (!ok)
        return;
    // The lesson box's own change handling loads a stored name or offers Save for a new one.
    Form2* f = Forms::form2();
    f->cmbName->setEditText(name);
    f->cmbName_Change();
}
