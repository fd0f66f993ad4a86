/*
 * Builds the about box: a banner, the bold program title and version side by side, and an OK
 * button, in a fixed-size layout. The constructor fills in the texts itself by calling Form_Load,
 * so a box is complete as soon as it is built. mnuHelpInfo_Click creates one on the stack with
 * Forms::loaded<Form1>() as parent and runs it through the host. The box is destroyed when that
 * call returns, so every display builds a fresh box.
 */
#include "frmInfo.h"

#include "Form1.h"
#include "Forms.h"
#include "core/Global.h"
#include "platform/Host.h"
#include "platform/widgets/DialogFrame.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

frmInfo::frmInfo(QWidget* owner) : QDialog(owner, DialogFrame::closeOnly()) {
    setObjectName(QStringLiteral("frmInfo"));
    lblTitle = new QLabel(this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    Label5 = new QLabel(this);
    Label5->setObjectName(QStringLiteral("Label5"));
    for (QLabel* l : {lblTitle, Label5}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(QPixmap(QStringLiteral(":/images/banner.png")));
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // Default button: Enter presses it; QDialog turns Escape into reject(), which closes the box too.
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(lblTitle);
    titleRow->addWidget(Label5);
    titleRow->addStretch(1);
    auto* okRow = new QHBoxLayout;
    okRow->addStretch(1);
    okRow->addWidget(cmdOK);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(Image1);
    lay->addLayout(titleRow);
    lay->addLayout(okRow);
    lay->setSizeConstraint(QLayout::SetFixedSize);
    Form_Load();
}

void frmInfo::Form_Load() {
    // The caption is the program title with "-Info" appended; a title "X" gives "X-Info".
    setWindowTitle(ProgramTitle() + QStringLiteral("-Info"));
    lblTitle->setText(ProgramTitle());
    Label5->setText(QStringLiteral("V") + ProgrammVersion);
}

void mnuHelpInfo_Click() {
    frmInfo box(Forms::loaded<Form1>());
    host().runDialog(box);
}
