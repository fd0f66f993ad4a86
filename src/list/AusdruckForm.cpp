#include "AusdruckForm.h"

#include "TypingLimit.h"
#include "platform/ActivationService.h"
#include "platform/Host.h"
#include "shell/ErrorHandling.h"
#include "shell/Expression.h"
#include "shell/FontHelp.h"
#include "shell/Global.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kTwips = 15;    // per pixel
constexpr int kMaxTyped = 50; // characters the user may type into a part box

int keyAscii(const QKeyEvent* k) {
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
        return 13;
    if (k->key() == Qt::Key_Escape)
        return 27;
    return 0;
}

} // namespace

AusdruckForm::AusdruckForm() : QDialog(nullptr, Qt::Tool) {
    setObjectName(QStringLiteral("AusdruckForm"));
    setWindowTitle(QStringLiteral("Vokabel eingeben"));

    auto label = [this](const char* name, const QString& text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    Label1 = label("Label1", QStringLiteral("Präfix"));
    Label2 = label("Label2", QStringLiteral("Hauptteil"));
    Label3 = label("Label3", QStringLiteral("Suffix"));
    Label4 = label("Label4", QStringLiteral("Kommentar"));
    auto box = [this](const char* name, int widthTwips) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setMinimumWidth(widthTwips / kTwips);
        TypingLimit::install(e, kMaxTyped);
        return e;
    };
    txtPrefix = box("txtPrefix", 1335);
    txtMain = box("txtMain", 2655);
    txtSuffix = box("txtSuffix", 1335);
    txtComment = box("txtComment", 2415);
    auto button = [this](const char* name, const QString& text, int widthTwips) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        b->setMinimumWidth(widthTwips / kTwips);
        return b;
    };
    cmdOK = button("cmdOK", QStringLiteral("OK"), 1335);
    cmdOK->setDefault(true);
    cmdCancel = button("cmdCancel", QStringLiteral("Abbrechen"), 1335);
    cmdFont = button("cmdFont", QStringLiteral("Sonderzeichen..."), 1815);
    cmdFont->setToolTip(QStringLiteral("Öffnet das Sonderzeichenfenster"));

    auto* grid = new QGridLayout;
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Label2, 0, 1);
    grid->addWidget(Label3, 0, 2);
    grid->addWidget(Label4, 0, 3);
    grid->addWidget(txtPrefix, 1, 0);
    grid->addWidget(txtMain, 1, 1);
    grid->addWidget(txtSuffix, 1, 2);
    grid->addWidget(txtComment, 1, 3);
    grid->addWidget(cmdFont, 2, 0, 1, 2, Qt::AlignLeft);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    buttons->addStretch(1);
    auto* lay = new QHBoxLayout(this);
    lay->addLayout(grid, 1);
    lay->addLayout(buttons);
    lay->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(txtPrefix, txtMain);
    setTabOrder(txtMain, txtSuffix);
    setTabOrder(txtSuffix, txtComment);
    setTabOrder(txtComment, cmdOK);
    setTabOrder(cmdOK, cmdCancel);
    setTabOrder(cmdCancel, cmdFont);

    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdFont, &QPushButton::clicked, this, [this] { cmdFont_Click(); });
    for (QWidget* w :
         {static_cast<QWidget*>(txtPrefix), static_cast<QWidget*>(txtMain), static_cast<QWidget*>(txtSuffix),
          static_cast<QWidget*>(txtComment), static_cast<QWidget*>(cmdOK), static_cast<QWidget*>(cmdCancel),
          static_cast<QWidget*>(cmdFont)})
        w->installEventFilter(this);
    ActivationService::onActivate(this, [this] { Form_Activate(); });
}

void AusdruckForm::Form_Load() {
    SetUserInterfaceProperties();
}

void AusdruckForm::SetUserInterfaceProperties() {
    if (!IsEnglishUI())
        return;
    setWindowTitle(tr("Enter Vocabulary"));
    Label1->setText(tr("Prefix"));
    Label2->setText(tr("Main Part"));
    Label3->setText(tr("Suffix"));
    Label4->setText(tr("Comment"));
    cmdCancel->setText(tr("Cancel"));
    cmdFont->setText(tr("Special Characters..."));
    cmdFont->setToolTip(tr("Opens the Special Characters window"));
}

void AusdruckForm::zeigeModal() {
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
    done(valid ? QDialog::Accepted : QDialog::Rejected);
    txtPrefix->clear();
    txtMain->clear();
    txtSuffix->clear();
    txtComment->clear();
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
        valid = Prefix.size() + Main.size() + Suffix.size() + Kommentar.size() != 0;
        CloseForm();
    });
}

void AusdruckForm::cmdCancel_Click() {
    valid = false;
    CloseForm();
}

void AusdruckForm::reject() {
    cmdCancel_Click();
}

void AusdruckForm::cmdFont_Click() {
    FontHelp::zeigeModal();
    // The pad is no window the activation service follows, so its closing raises no Activate here.
    if (isVisible())
        Form_Activate();
}

bool AusdruckForm::KeyPressDialog(int keyAscii) {
    if (keyAscii == 13) {
        cmdOK_Click();
        return true;
    }
    if (keyAscii == 27) {
        cmdCancel_Click();
        return true;
    }
    return false;
}

bool AusdruckForm::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyPress && KeyPressDialog(keyAscii(static_cast<QKeyEvent*>(e))))
        return true;
    return QDialog::eventFilter(watched, e);
}

void AusdruckForm::keyPressEvent(QKeyEvent* e) {
    if (!KeyPressDialog(keyAscii(e)))
        QDialog::keyPressEvent(e);
}
