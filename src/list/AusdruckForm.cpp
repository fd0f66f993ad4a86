/*
 * Collects the four parts of a vocabulary expression (prefix, main part, suffix, comment) in a
 * small tool dialog. zeigeModal resets the result, runs the dialog and makes sure every ending
 * other than OK goes through Cancel. Both OK and Cancel end in CloseForm, which sets the dialog
 * result from valid and empties the boxes for the next showing.
 */
#include "AusdruckForm.h"

#include "DialogKeys.h"
#include "core/Expression.h"
#include "platform/Host.h"
#include "platform/Twips.h"
#include "platform/widgets/ActivationService.h"
#include "platform/widgets/DialogFrame.h"
#include "platform/widgets/Named.h"
#include "shell/ErrorHandling.h"
#include "shell/FontHelp.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

AusdruckForm::AusdruckForm() : QDialog(nullptr, DialogFrame::closeOnly(Qt::Tool)), PartBoxes(this) {
    setObjectName(QStringLiteral("AusdruckForm"));

    // Buttons are never auto-default, so Enter reaches OK through the default and DialogKeys
    // instead of through whichever button has focus; widths are given in twips.
    auto button = [this](const char* name, int widthTwips) {
        auto* b = named<QPushButton>(name, this);
        b->setAutoDefault(false);
        b->setMinimumWidth(twipsToPixels(widthTwips));
        return b;
    };
    cmdOK = button("cmdOK", 1335);
    cmdOK->setText(QStringLiteral("OK"));
    cmdOK->setDefault(true);
    cmdCancel = button("cmdCancel", 1335);
    cmdFont = button("cmdFont", 1815);

    partGrid->addWidget(cmdFont, 2, 0, 1, 2, Qt::AlignLeft);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    buttons->addStretch(1);
    auto* lay = new QHBoxLayout(this);
    lay->addLayout(partGrid, 1);
    lay->addLayout(buttons);
    // The window takes its layout's size and cannot be resized.
    lay->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(txtComment, cmdOK);
    setTabOrder(cmdOK, cmdCancel);
    setTabOrder(cmdCancel, cmdFont);

    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdFont, &QPushButton::clicked, this, [this] { cmdFont_Click(); });
    // Enter performs OK and Escape Cancel, in the window and in every control.
    DialogKeys::install(
        this, [this] { cmdOK_Click(); }, [this] { cmdCancel_Click(); });
    ActivationService::onActivate(this, [this] { Form_Activate(); });
}

void AusdruckForm::Form_Load() {
    SetUserInterfaceProperties();
}

void AusdruckForm::SetUserInterfaceProperties() {
    setWindowTitle(tr("Enter Vocabulary"));
    setPartTexts();
    cmdCancel->setText(tr("Cancel"));
    cmdFont->setText(tr("Special Characters..."));
    cmdFont->setToolTip(tr("Opens the Special Characters window"));
}

void AusdruckForm::zeigeModal() {
    // The guard lets the check after runDialog skip every member access if the dialog was deleted
    // while it ran.
    QPointer<AusdruckForm> self(this);
    valid = false;
    m_closed = false;
    host().runDialog(*this);
    // However the display ended, only OK leaves a valid result, and the boxes start empty next time.
    if (self && !m_closed)
        cmdCancel_Click();
}

void AusdruckForm::CloseForm() {
    m_closed = true;
    // The result is set before the boxes are cleared; Prefix, Main, Suffix and Kommentar keep what
    // OK read from them.
    done(valid ? QDialog::Accepted : QDialog::Rejected);
    clearParts();
}

void AusdruckForm::Form_Activate() {
    txtMain->setFocus();
}

void AusdruckForm::cmdOK_Click() {
    guarded(HandlerMode::Leave, [&] {
        Prefix = extract(txtPrefix->text());
        Main = extract(txtMain->text());
        Suffix = extract(txtSuffix->text());
        Kommentar = extract(txtComment->text());
        // With all four parts empty, valid stays false, so OK ends the dialog as Rejected, as
        // Cancel would.
        valid = Prefix.size() + Main.size() + Suffix.size() + Kommentar.size() != 0;
        CloseForm();
    });
}

void AusdruckForm::cmdCancel_Click() {
    valid = false;
    CloseForm();
}

// Escape and the window's close button both arrive here, so they also reset valid and clear the
// boxes.
void AusdruckForm::reject() {
    cmdCancel_Click();
}

void AusdruckForm::cmdFont_Click() {
    FontHelp::zeigeModal();
    // The pad is no window the activation service follows, so its closing raises no Activate here.
    if (isVisible())
        Form_Activate();
}
