#include "SprachenEingabe.h"

#include "Help.h"

#include "ErrorHandling.h"
#include "core/Expression.h"
#include "core/Global.h"
#include "core/Utilities.h"
#include "platform/Host.h"
#include "platform/widgets/DialogFrame.h"
#include "platform/widgets/Named.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kMaxLength = 30;
}

SprachenEingabe::SprachenEingabe() : QDialog(nullptr, DialogFrame::closeOnly()) {
    setObjectName(QStringLiteral("SprachenEingabe"));
    setModal(true);
    Help::installHelpKey(this, Help::TopicLanguages);

    Label1 = named<QLabel>("Label1", this);
    // One line across the top: wrapped, it made the dialog too narrow for its own caption.
    Label1->setWordWrap(false);
    Label4 = named<QLabel>("Label4", this);
    Frame1 = named<QGroupBox>("Frame1", this);
    Label2 = named<QLabel>("Label2", Frame1);
    Label3 = named<QLabel>("Label3", Frame1);
    Sprache1 = named<QLineEdit>("Sprache1", Frame1);
    Sprache2 = named<QLineEdit>("Sprache2", Frame1);
    for (QLineEdit* e : {Sprache1, Sprache2}) {
        e->setMaxLength(kMaxLength);
        connect(e, &QLineEdit::textChanged, this,
                [this, e] { guarded(HandlerMode::Continue, [&] { CheckInput(e); }); });
    }
    OK = named<QPushButton>("OK", QStringLiteral("OK"), this);
    OK->setDefault(true);
    cmdCancel = named<QPushButton>("cmdCancel", this);
    cmdCancel->setAutoDefault(false);
    connect(OK, &QPushButton::clicked, this, [this] { OK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

    auto* grid = new QGridLayout(Frame1);
    grid->addWidget(Label2, 0, 0);
    grid->addWidget(Sprache1, 0, 1);
    grid->addWidget(Label3, 1, 0);
    grid->addWidget(Sprache2, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OK);
    buttons->addWidget(cmdCancel);
    // The hint has a line of its own at the top right; beside the wrapped prompt it ran into it.
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(Label4, 0, Qt::AlignRight);
    lay->addWidget(Label1);
    lay->addWidget(Frame1);
    lay->addLayout(buttons);
    // A fixed dialog, as its layout is: resizable, a window manager drew a resize border under
    // the buttons.
    lay->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(Sprache1, Sprache2);
    setTabOrder(Sprache2, OK);
    setTabOrder(OK, cmdCancel);
}

void SprachenEingabe::Form_Load() {
    SetUserInterfaceProperties();
    bCancel = false;
}

void SprachenEingabe::SetUserInterfaceProperties() {
    setWindowTitle(tr("Please Enter Languages"));
    Label1->setText(tr("Please enter the two languages, that the database shall contain."));
    Label2->setText(tr("Language 1"));
    Label3->setText(tr("Language 2"));
    cmdCancel->setText(tr("Cancel"));
    Label4->setText(tr("Help: F1"));
}

QString SprachenEingabe::filtered(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        // One character is one code point; a surrogate pair is never a word character.
        const qsizetype len =
            (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) ? 2 : 1;
        const QString c = text.mid(i, len);
        if (IsWordCharacter(c))
            out += c;
        i += len;
    }
    return out;
}

bool SprachenEingabe::CheckInput(QLineEdit* str) {
    try {
        const QString text = str->text();
        if (text.isEmpty())
            return true;
        const QString kept = filtered(text);
        if (kept.size() == text.size())
            return true;
        host().messageBox(tr("Language must not contain this character!"), MsgStyle::Exclamation,
                          ProgramTitle());
        // The caret stays after the characters that were before it and are kept.
        const int caret = int(filtered(text.left(str->cursorPosition())).size());
        str->setText(kept);
        str->setCursorPosition(caret);
        return true;
    } catch (...) {
        handleError(HandlerMode::Raise);
    }
    return true;
}

void SprachenEingabe::OK_Click() {
    guarded(HandlerMode::Continue, [&] {
        Sprache1->setText(extract(Sprache1->text()));
        Sprache2->setText(extract(Sprache2->text()));
        if (Sprache1->text().isEmpty() || Sprache2->text().isEmpty()) {
            host().messageBox(tr("A language has to be specified!"), MsgStyle::Exclamation, ProgramTitle());
            (Sprache1->text().isEmpty() ? Sprache1 : Sprache2)->setFocus();
        } else {
            lang1 = Sprache1->text();
            lang2 = Sprache2->text();
            valid = true;
            done(QDialog::Accepted);
        }
    });
    bCancel = false;
}

void SprachenEingabe::cmdCancel_Click() {
    bCancel = true;
    done(QDialog::Rejected);
}

void SprachenEingabe::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    valid = false;
    Sprache1->setFocus();
}

void SprachenEingabe::closeEvent(QCloseEvent* e) {
    // The close box cancels and unloads the dialog: the next use starts with empty boxes.
    bCancel = true;
    e->accept();
    done(QDialog::Rejected);
    Forms::unload(this);
}
