/*
 * Three modal dialogs of the trainer: the write-mode answer window, the self-test yes/no question
 * and the error confirmation that sets the typed expression beside the stored one. Each
 * constructor builds the widgets and layouts and wires the buttons, and SetUserInterfaceProperties
 * sets the translatable texts. Each dialog is then shown through its ask method, which resets the
 * result field, runs the dialog through host().runDialog and returns that field. The button
 * handlers fill the field just before accept. The two questions take their owner as parent and
 * centre themselves over it when shown. The answer window moves to the point it was given each
 * time it is shown, and it passes its toggle on as a signal.
 */
#include "AnswerDialogs.h"

#include "core/Expression.h"
#include "platform/Host.h"
#include "platform/widgets/DialogFrame.h"
#include "platform/widgets/Named.h"
#include "platform/widgets/ScreenPlacement.h"
#include "shell/ErrorHandling.h"
#include "shell/FontHelp.h"
#include "shell/Form1.h"
#include "shell/Help.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

// ---- Answer window

InputFenster::InputFenster() : QDialog(nullptr, DialogFrame::closeOnly()) {
    // Built once with no parent and a frame with a close button only. The texts are set later by
    // SetUserInterfaceProperties, which Form_Load calls.
    setObjectName(QStringLiteral("InputFenster"));
    setModal(true);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setToolTip(QStringLiteral("Hier die Übersetzung für den angezeigten Ausdruck eingeben"));
    Toolbar1 = new QToolButton(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    // The checked state is set by ask from the trainer's option. Toolbar1_ButtonClick reads it
    // after each click and sends it out at once.
    Toolbar1->setCheckable(true);
    Toolbar1->setText(QStringLiteral("M"));
    Command1 = new QPushButton(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    // Without auto-default, this button does not take Enter from the answer field while it has
    // focus, so Enter stays with OK.
    Command1->setAutoDefault(false);
    OK = new QPushButton(this);
    OK->setObjectName(QStringLiteral("OK"));
    // As the default button, OK is pressed by Enter in Text1. That is the usual way an answer is
    // confirmed.
    OK->setDefault(true);
    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));

    auto* row = new QHBoxLayout;
    row->addWidget(Toolbar1);
    row->addWidget(Text1, 1);
    row->addWidget(OK);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Command1);
    bottom->addStretch(1);
    bottom->addWidget(Label3);
    auto* v = new QVBoxLayout(this);
    v->addWidget(Label1);
    v->addLayout(row);
    v->addLayout(bottom);
    // Fixed to its layout: resizable, a window manager draws a resize border under the buttons.
    v->setSizeConstraint(QLayout::SetFixedSize);
    Text1->setMinimumWidth(220);

    // Each handler runs inside guarded, so an exception in a handler does not go beyond the
    // dialog's event handling.
    connect(OK, &QPushButton::clicked, this, [this] { OK_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Toolbar1, &QToolButton::clicked, this, [this] { Toolbar1_ButtonClick(); });
    Help::installHelpKey(this, Help::TopicTrainer);
}

void InputFenster::SetUserInterfaceProperties() {
    setWindowTitle(tr("Please enter expression"));
    Label1->setText(tr("Please enter expression", "prompt"));
    Label3->setText(tr("Help: F1"));
    Command1->setText(tr("Special Characters"));
    Toolbar1->setToolTip(tr("Compare with main part only on/off"));
    OK->setText(tr("OK"));
}

QString InputFenster::ask(bool mainOnly, std::optional<QPoint> over) {
    // A display that ends without OK is an empty answer, never the previous one.
    Wert.clear();
    Text1->clear();
    Toolbar1->setChecked(mainOnly);
    // Kept for Form_Activate, which runs on every show. An empty optional leaves the window where
    // it is.
    m_over = over;
    host().runDialog(*this);
    // Read after runDialog returns: it holds what OK_Click stored during the display, or the empty
    // string set above.
    return Wert;
}

void InputFenster::OK_Click() {
    guarded(HandlerMode::Continue, [&] {
        // The character-exception mapping of the main window runs first and extract runs last. If
        // the mapping throws, the lambda ends before accept and the window stays open with the
        // typed text.
        Wert = extract(Forms::form1()->WorkInException(Text1->text()));
        Text1->clear();
        accept();
    });
}

void InputFenster::Command1_Click() {
    guarded(HandlerMode::Continue, [&] {
        // The special-characters pad opens modal over this window. Form_Activate then places the
        // window again and gives the answer field back its focus.
        FontHelp::zeigeModal(this);
        Form_Activate();
    });
}

void InputFenster::Toolbar1_ButtonClick() {
    // The checked state has already changed when clicked fires, so the signal carries the new
    // state.
    guarded(HandlerMode::Continue, [&] { emit mainOnlyToggled(Toolbar1->isChecked()); });
}

void InputFenster::Form_Activate() {
    guarded(HandlerMode::Continue, [&] {
        // Placing is guarded on its own, so the focus below is still set when moving the window
        // fails.
        if (m_over)
            ScreenPlacement::moveOnScreen(this, *m_over);
    });
    Text1->setFocus();
}

void InputFenster::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Runs on every show, also one the window system starts. This differs from the two questions
    // below, which skip spontaneous shows.
    Form_Activate();
}

void InputFenster::keyPressEvent(QKeyEvent* e) {
    // Only auto-repeated Return or Enter is dropped. A fresh press goes on to QDialog, which
    // presses the default button OK.
    if (e->isAutoRepeat() && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

// The two questions sit centred over their owner, or the screen without one, frame included: the
// same place on every display (the dialog's own centring puts the first one a title bar higher).
static void centreQuestion(QDialog* d) {
    // The owner is the top-level window of the parent. Without a parent, or when that window is
    // hidden, the screen's work area is the frame to centre in.
    const QWidget* owner = d->parentWidget() ? d->parentWidget()->window() : nullptr;
    ScreenPlacement::centreOver(d, owner && owner->isVisible() ? owner->frameGeometry()
                                                               : host().screenWorkArea());
}

// ---- Yes/no question

ConfirmDlg::ConfirmDlg() : QDialog(nullptr, DialogFrame::closeOnly()) {
    // Built with no parent; ask later reparents it to its owner.
    setObjectName(QStringLiteral("ConfirmDlg"));
    setModal(true);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    JaButton = new QPushButton(this);
    JaButton->setObjectName(QStringLiteral("JaButton"));
    // Yes is the default answer to Enter.
    JaButton->setDefault(true);
    NeinButton = new QPushButton(this);
    NeinButton->setObjectName(QStringLiteral("NeinButton"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(JaButton);
    buttons->addWidget(NeinButton);
    auto* v = new QVBoxLayout(this);
    v->addWidget(Label1);
    v->addLayout(buttons);
    v->setSizeConstraint(QLayout::SetFixedSize);
    // Reply is set before accept, so ask sees "Yes" or "No". Any other way of closing leaves the
    // empty string that ask stored.
    connect(JaButton, &QPushButton::clicked, this, [this] {
        Reply = QStringLiteral("Yes");
        accept();
    });
    connect(NeinButton, &QPushButton::clicked, this, [this] {
        Reply = QStringLiteral("No");
        accept();
    });
    Help::installHelpKey(this, Help::TopicTrainer);
}

void ConfirmDlg::SetUserInterfaceProperties() {
    setWindowTitle(tr("Confirm"));
    Label1->setText(tr("Is this the word you expected?"));
    JaButton->setText(tr("Yes"));
    NeinButton->setText(tr("No"));
}

void ConfirmDlg::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Spontaneous shows, such as a restore by the window system, keep the position the user may
    // have chosen. Only a show started by the program centres again.
    if (!e->spontaneous())
        centreQuestion(this);
}

QString ConfirmDlg::ask(QWidget* owner) {
    // Cleared so that a close without a button reads as "".
    Reply.clear();
    // Owned by the trainer, the question opens over it and stays above it.
    if (owner && parentWidget() != owner)
        setParent(owner, windowFlags());
    // The focus starts on Yes each time the question is asked.
    JaButton->setFocus();
    host().runDialog(*this);
    return Reply;
}

// ---- Error confirmation

ConfirmForm::ConfirmForm() : QDialog(nullptr, DialogFrame::closeOnly()) {
    // Same frame and modality as the other two. Its result is preset in ask, not here.
    setObjectName(QStringLiteral("ConfirmForm"));
    setModal(true);
    Label1 = named<QLabel>("Label1", this);
    Label2 = named<QLabel>("Label2", this);
    Label3 = named<QLabel>("Label3", this);
    Label4 = named<QLabel>("Label4", this);
    Typed = new QLineEdit(this);
    Typed->setObjectName(QStringLiteral("Typed"));
    // Both fields are read-only: they only show the two expressions for comparison.
    Typed->setReadOnly(true);
    Stored = new QLineEdit(this);
    Stored->setObjectName(QStringLiteral("Stored"));
    Stored->setReadOnly(true);
    Ja = new QPushButton(this);
    Ja->setObjectName(QStringLiteral("Ja"));
    Ja->setDefault(true);
    Nein = new QPushButton(this);
    Nein->setObjectName(QStringLiteral("Nein"));
    auto* grid = new QGridLayout;
    grid->addWidget(Label2, 0, 0);
    grid->addWidget(Typed, 0, 1);
    grid->addWidget(Label3, 1, 0);
    grid->addWidget(Stored, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Label4);
    buttons->addStretch(1);
    buttons->addWidget(Ja);
    buttons->addWidget(Nein);
    auto* v = new QVBoxLayout(this);
    v->addWidget(Label1);
    v->addLayout(grid);
    v->addLayout(buttons);
    v->setSizeConstraint(QLayout::SetFixedSize);
    Typed->setMinimumWidth(240);
    // Tab order starts at No, then Yes, then the two fields.
    setTabOrder(Nein, Ja);
    setTabOrder(Ja, Typed);
    setTabOrder(Typed, Stored);
    // Ja and Nein overwrite the preset result just before accept.
    connect(Ja, &QPushButton::clicked, this, [this] {
        Wert = QStringLiteral("Ja");
        accept();
    });
    connect(Nein, &QPushButton::clicked, this, [this] {
        Wert = QStringLiteral("Nein");
        accept();
    });
    Help::installHelpKey(this, Help::TopicTrainer);
}

void ConfirmForm::SetUserInterfaceProperties() {
    setWindowTitle(tr("Confirm"));
    Label1->setText(tr("Is this really an error?"));
    Label2->setText(tr("Expression entered:"));
    Label3->setText(tr("Expression stored:"));
    Label4->setText(tr("Help: F1"));
    Ja->setText(tr("Yes"));
    Nein->setText(tr("No"));
}

void ConfirmForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!e->spontaneous())
        centreQuestion(this);
}

QString ConfirmForm::ask(QWidget* owner, const QString& typed, const QString& stored) {
    // Owned by the trainer, the question opens over it and stays above it.
    if (owner && parentWidget() != owner)
        setParent(owner, windowFlags());
    // Preset to "Ja", so closing the window without a button counts as an error.
    Wert = QStringLiteral("Ja");
    Typed->setText(typed);
    // The stored expression is passed through extract before display; the typed one is shown
    // exactly as given.
    Stored->setText(extract(stored));
    // The focus starts on No, not on the default button Yes.
    Nein->setFocus();
    host().runDialog(*this);
    return Wert;
}
