/*
 * Builds and runs the options window: four tab panels for trainer order, test options, exception
 * characters and list columns, chosen through a tab bar, with OK, Cancel and Apply. Each
 * activation loads the trainer's options into the controls. Every change of an order button or a
 * ruled test box goes through runRule, which asks OptionRules for the consequences, shows its
 * message, and clears and disables dependent boxes. Apply writes exceptions, trainer options and
 * column states back; OK applies, then unloads; Cancel, Esc and closing only unload. An
 * application-wide event filter adds Ctrl+Tab switching and hover explanations.
 */
#include "frmOptions.h"
#include "ExceptionPairsEditor.h"

#include "Trainer.h"
#include "core/Global.h"
#include "list/Liste.h"
#include "platform/Host.h"
#include "platform/widgets/ActivationService.h"
#include "platform/widgets/DialogFrame.h"
#include "platform/widgets/Named.h"
#include "platform/widgets/ScreenPlacement.h"
#include "shell/ErrorHandling.h"
#include "shell/Form1.h"
#include "shell/Help.h"
#include "shell/Messages.h"
#include "shell/WidgetText.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

// A label that shows the explanation of the option under the mouse. Its height holds the longest
// explanation, so the window keeps its size whatever it shows.
QLabel* makeExplanationLabel(const char* name, QWidget* parent) {
    auto* l = named<QLabel>(name, parent);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setFrameShape(QFrame::StyledPanel);
    l->setMargin(4);
    // Seven lines of the font plus 10 pixels for margin and frame; e.g. a line spacing of 15 gives
    // 115 pixels.
    l->setFixedHeight(l->fontMetrics().lineSpacing() * 7 + 10);
    return l;
}

// Indents a dependent option under the option it depends on.
QHBoxLayout* indented(QWidget* w, int level) {
    auto* row = new QHBoxLayout;
    // Twenty pixels per level, so level 2 starts 40 pixels in.
    row->addSpacing(20 * level);
    row->addWidget(w);
    return row;
}

} // namespace

void frmOptions::showFrom(QWidget* opener, int tab, Display display) {
    QPointer<frmOptions> o = Forms::frmOptions();
    // NoTab leaves the tab the window shows as it is.
    if (tab != NoTab)
        o->selectTab(tab);
    if (display == Display::Modal) {
        // A window shown modeless takes a new owner and modality only when it is shown anew, so
        // it is hidden first; what was typed into it stays.
        if (o->isVisible())
            o->hide();
        // setParent keeps the current window flags, so the widget stays a dialog under its new
        // owner.
        if (opener && o->parentWidget() != opener)
            o->setParent(opener, o->windowFlags());
        o->setWindowModality(Qt::ApplicationModal);
        host().runDialog(*o);
        return;
    }
    // A window last shown modal is hidden before it loses its modality, for the same reason as
    // above.
    if (o->windowModality() != Qt::NonModal) {
        o->hide();
        o->setWindowModality(Qt::NonModal);
    }
    o->show();
    o->raise();
    o->activateWindow();
}

frmOptions::frmOptions() : QDialog(nullptr, DialogFrame::closeOnly()) {
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(QStringLiteral("Optionen")); // the same under both interface languages

    tbsOptions = new QTabBar(this);
    tbsOptions->setObjectName(QStringLiteral("tbsOptions"));
    // The tabs start without captions; SetUserInterfaceProperties fills them in the interface
    // language.
    for (int i = 0; i < 4; ++i)
        tbsOptions->addTab(QString());

    picStack = new QStackedWidget(this);
    // Panel i belongs to tab i; selectTab relies on the tab bar, picOptions and picStack all
    // holding these four in the same order.
    for (int i = 0; i < 4; ++i) {
        auto* panel = new QWidget(picStack);
        panel->setObjectName(QStringLiteral("picOptions_%1").arg(i));
        picOptions.append(panel);
        picStack->addWidget(panel);
    }
    buildOrderTab(picOptions[0]);
    buildTestTab(picOptions[1]);
    exceptionPairs = new ExceptionPairsEditor(picOptions[2]);
    (new QVBoxLayout(picOptions[2]))->addWidget(exceptionPairs);
    buildColumnsTab(picOptions[3]);

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(tbsOptions);
    lay->addWidget(picStack, 1);
    lay->addLayout(buildButtons());

    // Both a click on a tab and selectTab's own setCurrentIndex land here; the second pass finds
    // the index already set and does not loop.
    connect(tbsOptions, &QTabBar::currentChanged, this, [this](int i) { selectTab(i); });
    // Esc (QDialog's reject) closes like Cancel.
    connect(this, &QDialog::rejected, this, [this] { Forms::unload(this); });
    // The window sees keys (Ctrl+Tab) and the mouse over its options before its controls do.
    qApp->installEventFilter(this);
    ActivationService::onActivate(this, [this] { Form_Activate(); });
    Help::installHelpKey(this, Help::TopicOptions);
    // Hides and disables panels 1 to 3, so only the order tab is live at start.
    selectTab(0);
    // Before Form_Load fits the window to its contents.
    SetUserInterfaceProperties();
}

QHBoxLayout* frmOptions::buildButtons() {
    cmdOK = named<QPushButton>("cmdOK", QStringLiteral("&OK"), this); // the same under both languages
    cmdCancel = named<QPushButton>("cmdCancel", this);
    cmdApply = named<QPushButton>("cmdApply", this);
    // Enter triggers Apply, not OK; the other two buttons do not become default when they take the
    // focus.
    cmdApply->setDefault(true);
    cmdOK->setAutoDefault(false);
    cmdCancel->setAutoDefault(false);
    Label3 = named<QLabel>("Label3", this);
    connect(cmdOK, &QPushButton::clicked, this, &frmOptions::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmOptions::cmdCancel_Click);
    connect(cmdApply, &QPushButton::clicked, this, &frmOptions::cmdApply_Click);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Label3);
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdApply);
    return buttons;
}

void frmOptions::buildOrderTab(QWidget* panel) {
    fraSample1 = named<QGroupBox>("fraSample1", panel);
    auto makeRadio = [](const char* name, QWidget* parent) {
        auto* b = named<QRadioButton>(name, parent);
        // Mouse tracking delivers MouseMove without a pressed button, which eventFilter turns into
        // an explanation.
        b->setMouseTracking(true);
        return b;
    };
    Reihenfolge_sequentiell = makeRadio("Reihenfolge_sequentiell", fraSample1);
    Reihenfolge_shuffle = makeRadio("Reihenfolge_shuffle", fraSample1);
    Reihenfolge_random = makeRadio("Reihenfolge_random", fraSample1);
    Reihenfolge_sequentiell->setChecked(true);
    auto* orderLay = new QVBoxLayout(fraSample1);
    for (QRadioButton* b : {Reihenfolge_sequentiell, Reihenfolge_shuffle, Reihenfolge_random})
        orderLay->addWidget(b);
    Frame1 = named<QGroupBox>("Frame1", panel);
    Sprache_spanisch = makeRadio("Sprache_spanisch", Frame1);
    Sprache_deutsch = makeRadio("Sprache_deutsch", Frame1);
    Sprache_spanisch->setChecked(true);
    auto* langLay = new QVBoxLayout(Frame1);
    for (QRadioButton* b : {Sprache_spanisch, Sprache_deutsch}) {
        // The caption is fitted to the button's width, so it must not widen the window.
        b->setSizePolicy(QSizePolicy::Ignored, b->sizePolicy().verticalPolicy());
        langLay->addWidget(b);
    }
    Erklaerung_Reihenfolge = makeExplanationLabel("Erklaerung_Reihenfolge", panel);
    auto* panelLay = new QVBoxLayout(panel);
    panelLay->addWidget(fraSample1);
    panelLay->addWidget(Frame1);
    panelLay->addWidget(Erklaerung_Reihenfolge);
    panelLay->addStretch(1);

    // An order's rule runs when it becomes the chosen one.
    using OptionRules::Option;
    const std::pair<QRadioButton*, Option> orders[] = {{Reihenfolge_sequentiell, Option::Sequentiell},
                                                       {Reihenfolge_shuffle, Option::Shuffle},
                                                       {Reihenfolge_random, Option::Random}};
    // toggled fires for the button switched off as well, so only the one switched on runs its
    // rule: one rule per change of order.
    for (const auto& [b, option] : orders)
        connect(b, &QRadioButton::toggled, this, [this, option = option](bool on) {
            if (on)
                runRule(option, true);
        });
}

void frmOptions::buildTestTab(QWidget* panel) {
    // Each option that needs another one is indented under it.
    fraSample2 = named<QGroupBox>("fraSample2", panel);
    auto makeCheck = [this](const char* name) {
        auto* b = named<QCheckBox>(name, fraSample2);
        b->setMouseTracking(true);
        return b;
    };
    Selbsttest = makeCheck("Selbsttest");
    Schleife = makeCheck("Schleife");
    Schreiben = makeCheck("Schreiben");
    FehlerBestaetigen = makeCheck("FehlerBestaetigen");
    MainOnly = makeCheck("MainOnly");
    auto* testLay = new QVBoxLayout(fraSample2);
    testLay->addWidget(Selbsttest);
    testLay->addLayout(indented(Schleife, 1));
    testLay->addLayout(indented(Schreiben, 1));
    // Confirm Error and Main Part Only sit two levels deep, after Write.
    testLay->addLayout(indented(FehlerBestaetigen, 2));
    testLay->addLayout(indented(MainOnly, 2));
    KommentarLabel = makeExplanationLabel("KommentarLabel", panel);
    auto* panelLay = new QVBoxLayout(panel);
    panelLay->addWidget(fraSample2);
    panelLay->addWidget(KommentarLabel);
    panelLay->addStretch(1);

    // A box's rule runs whenever its tick changes, by a click or by code. Confirm errors and main
    // part only have none.
    using OptionRules::Option;
    const std::pair<QCheckBox*, Option> ruled[] = {
        {Selbsttest, Option::Test}, {Schreiben, Option::Schreiben}, {Schleife, Option::Schleife}};
    // Unlike the order buttons, these run their rule on untick too, with on false.
    for (const auto& [b, option] : ruled)
        connect(b, &QCheckBox::toggled, this, [this, option = option](bool on) { runRule(option, on); });
}

void frmOptions::buildColumnsTab(QWidget* panel) {
    Frame2 = named<QGroupBox>("Frame2", panel);
    auto makeBox = [this](const char* name) { return named<QCheckBox>(name, Frame2); };
    chkWortart = makeBox("chkWortart");
    chkGrammatikalischeAttribute = makeBox("chkGrammatikalischeAttribute");
    chkFunktionaleAttribute = makeBox("chkFunktionaleAttribute");
    chkBereich = makeBox("chkBereich");
    chkBeispielsatz = makeBox("chkBeispielsatz");
    chkZusatzinfo = makeBox("chkZusatzinfo");
    chkQuelle = makeBox("chkQuelle");
    chkEingabedatum = makeBox("chkEingabedatum");
    chkAenderungsdatum = makeBox("chkAenderungsdatum");
    chkScore = makeBox("chkScore");
    // On the tab, Source stands before Sample Phrase.
    auto* boxLay = new QVBoxLayout(Frame2);
    for (QCheckBox* b :
         {chkWortart, chkGrammatikalischeAttribute, chkFunktionaleAttribute, chkBereich, chkQuelle,
          chkBeispielsatz, chkZusatzinfo, chkEingabedatum, chkAenderungsdatum, chkScore})
        boxLay->addWidget(b);
    Label4 = named<QLabel>("Label4", panel);
    Label4->setWordWrap(true);
    auto* panelLay = new QVBoxLayout(panel);
    panelLay->addWidget(Frame2);
    panelLay->addWidget(Label4);
    panelLay->addStretch(1);
    // The boxes start at their design state, in the index order of ColumnStates;
    // SetListColVisibility later applies the stored settings over them.
    const ColumnStates design = ColumnVisibility::designState();
    const auto boxes = columnBoxes();
    for (size_t i = 0; i < boxes.size(); ++i)
        setValue(boxes[i], design[i]);
}

void frmOptions::Form_Load() {
    guarded(HandlerMode::Continue, [&] {
        adjustSize();
        // The size is fixed once the contents are laid out; the fixed-height explanation labels
        // keep it valid whatever they show.
        setFixedSize(size());
        const QRect a = host().screenWorkArea();
        // Centred on the work area; e.g. a work area at x 0, 1920 wide, and a window 600 wide give
        // x = 660.
        ScreenPlacement::moveOnScreen(
            this, QPoint(a.x() + (a.width() - width()) / 2, a.y() + (a.height() - height()) / 2));
    });
    // The test box starts cleared: the four options that need it start disabled and cleared.
    runRule(OptionRules::Option::Test, Selbsttest->isChecked());
    PrepareExceptionsOptions();
    // Each step has its own guard, so a failure in one, such as a bad column setting thrown by
    // SetListColVisibility, does not skip the next.
    guarded(HandlerMode::Continue, [&] { exceptionPairs->finishLoad(); });
    guarded(HandlerMode::Continue, [&] { SetListColVisibility(); });
    exceptionPairs->AddRemoveToUI();
}

void frmOptions::PrepareExceptionsOptions() {
    exceptionPairs->PrepareExceptionsOptions();
}

void frmOptions::SetExceptions() {
    exceptionPairs->SetExceptions();
}

void frmOptions::Form_Activate() {
    // Captions and options are reloaded on each activation, so the controls show the trainer's
    // current options whenever the window comes to the front.
    guarded(HandlerMode::Continue, [&] { setLanguageCaptions(); });
    GetOptions();
    PrepareExceptionsOptions();
}

void frmOptions::setLanguageCaptions() {
    const Form1* f = Forms::form1();
    // The leading space separates the word from the language name it is appended to.
    const QString first = tr(" first");
    // The caption is fitted to 80 percent of the button's width; e.g. a 200-pixel button allows
    // 160 pixels of text.
    Sprache_spanisch->setText(
        FitTextToWidth(f->lang1 + first, qRound(0.8 * Sprache_spanisch->width()), this));
    Sprache_deutsch->setText(FitTextToWidth(f->lang2 + first, qRound(0.8 * Sprache_deutsch->width()), this));
}

void frmOptions::GetOptions() {
    guarded(HandlerMode::Continue, [&] {
        const TrainingOptions& t = Forms::trainer()->options();
        // Option buttons first, then the test box before the boxes that depend on it; the rules
        // run as the values change, so the window ends in a state that obeys them.
        Reihenfolge_sequentiell->setChecked(t.sequentiell);
        Reihenfolge_shuffle->setChecked(t.shuffle);
        Reihenfolge_random->setChecked(t.random);
        Sprache_spanisch->setChecked(t.lang1Asked);
        Sprache_deutsch->setChecked(!t.lang1Asked);
        Selbsttest->setChecked(t.test);
        Schleife->setChecked(t.schleife);
        Schreiben->setChecked(t.schreiben);
        FehlerBestaetigen->setChecked(t.fehlerBestaetigen);
        MainOnly->setChecked(t.mainOnly);
    });
}

TrainingOptions frmOptions::chosenOptions(TrainingOptions base) const {
    // base keeps every field the window does not show; only the order, language and test fields
    // are overwritten.
    base.sequentiell = Reihenfolge_sequentiell->isChecked();
    base.shuffle = Reihenfolge_shuffle->isChecked();
    base.random = Reihenfolge_random->isChecked();
    base.lang1Asked = Sprache_spanisch->isChecked();
    // A box counts as ticked also while it is disabled.
    base.test = Selbsttest->isChecked();
    base.schleife = Schleife->isChecked();
    base.schreiben = Schreiben->isChecked();
    base.fehlerBestaetigen = FehlerBestaetigen->isChecked();
    base.mainOnly = MainOnly->isChecked();
    return base;
}

void frmOptions::runRule(OptionRules::Option option, bool on) {
    guarded(HandlerMode::Continue, [&] {
        // OptionRules gets the whole state as the window shows it, together with the option that
        // just changed and its new value.
        const OptionRules::Change c =
            OptionRules::change(chosenOptions(), option, on, OptionRules::Source::OptionsWindow);
        showRuleMessage(c.message);
        // A rule only ever clears these; each box that changes runs its own rule in turn.
        const TrainingOptions& o = c.options;
        const std::pair<QCheckBox*, bool> ticks[] = {{Schleife, o.schleife},
                                                     {Schreiben, o.schreiben},
                                                     {FehlerBestaetigen, o.fehlerBestaetigen},
                                                     {MainOnly, o.mainOnly}};
        // setChecked emits toggled only on a real change, so an untick here re-enters runRule; the
        // inner calls set availability for their state, and this call's availability, set below,
        // is applied last.
        for (const auto& [box, ticked] : ticks)
            box->setChecked(ticked);
        // Availability follows the options after the rule, not the ones before it.
        const OptionRules::Availability a = OptionRules::available(o);
        Schleife->setEnabled(a.schleife);
        Schreiben->setEnabled(a.schreiben);
        FehlerBestaetigen->setEnabled(a.fehlerBestaetigen);
        MainOnly->setEnabled(a.mainOnly);
    });
}

void frmOptions::showRuleMessage(OptionRules::Message m) {
    switch (m) {
    case OptionRules::Message::LoopOffForRandom:
        // Information for a rule that switched another option off; Exclamation for a choice that
        // was refused.
        ZeigeMeldung(tr("The option 'Loop'is being deactivated in order to set option 'Random'."),
                     MsgStyle::OkOnly + MsgStyle::Information);
        break;
    case OptionRules::Message::LoopNotWithRandom:
        ZeigeMeldung(tr("This option can not be chosen, because the option 'Random' is set."),
                     MsgStyle::OkOnly + MsgStyle::Exclamation);
        break;
    case OptionRules::Message::None:
        break;
    }
}

void frmOptions::explain(QObject* control) {
    const Form1* f = Forms::form1();
    // The order tab's label explains the order and language buttons, the test tab's label the test
    // boxes; any other control leaves both labels unchanged.
    if (control == Reihenfolge_sequentiell)
        Erklaerung_Reihenfolge->setText(tr("Option 'Sequential': The vocabulary will be displayed in the "
                                           "same order, as in the current Vocab "
                                           "List."));
    else if (control == Reihenfolge_shuffle)
        Erklaerung_Reihenfolge->setText(
            tr("Option 'Shuffled': The vocabulary will be shuffled prior to each start of the sequence."));
    else if (control == Reihenfolge_random)
        Erklaerung_Reihenfolge->setText(
            tr("Option 'Random': There will not be a sequence created, but the vocabulary will be selected "
               "randomly. This option can not be combined with option 'Loop'."));
    else if (control == Sprache_spanisch || control == Sprache_deutsch)
        Erklaerung_Reihenfolge->setText(tr("Option '%1 first': The expression in %1 will be displayed first.")
                                            .arg(control == Sprache_spanisch ? f->lang1 : f->lang2));
    else if (control == Selbsttest)
        KommentarLabel->setText(tr(
            "Option 'Vocab Test': Switch vocab test on/off. The settings for the vocab test are determined "
            "with the subsequent options."));
    else if (control == Schleife)
        KommentarLabel->setText(tr(
            "Option 'Loop': Switch Loop option for the vocab test on/off. When the Loop option is set, all "
            "expressions of the sequence, that were not translated correctly by the user, will be repeated "
            "in the test, until they are translated correctly."));
    else if (control == Schreiben)
        KommentarLabel->setText(tr(
            "Option 'Write': Switch Write option for the vocab test on/off. If Write is activated, on each "
            "vocabulary of a sequence a window comes up, where the translation of the expression shall be "
            "entered. The input will be compared with the respective expression stored in the data base."));
    else if (control == FehlerBestaetigen)
        KommentarLabel->setText(
            tr("Option 'Confirm Error': Switch error confirmation mode on/off for the vocab test in "
               "write-mode. When this option is set, the user can revise the decision of the program, if it "
               "judges an entry as false."));
    else if (control == MainOnly)
        KommentarLabel->setText(
            tr("Option 'Compare with main part only on/off': When this option is not set, the Trainer "
               "compares the expression entered by the user, with the entire expression stored in the data "
               "base(excluding the comment). When this option is set, only the main part of the stored "
               "expression is compared with the user input."));
}

bool frmOptions::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        auto* w = qobject_cast<QWidget*>(watched);
        auto* k = static_cast<QKeyEvent*>(e);
        // Only keys aimed at this window's widgets are taken; e.g. with four tabs and tab 3
        // current, (3 + 1) % 4 = 0 wraps to the first tab.
        if (w && w->window() == this && k->key() == Qt::Key_Tab && k->modifiers() == Qt::ControlModifier) {
            guarded(HandlerMode::Continue,
                    [&] { selectTab((tbsOptions->currentIndex() + 1) % tbsOptions->count()); });
            // Returning true consumes the key, so the focused control never sees the Ctrl+Tab.
            return true;
        }
    } else if (e->type() == QEvent::MouseMove || e->type() == QEvent::Enter) {
        // Only these ten option controls explain themselves; the column boxes and buttons do not.
        for (QWidget* c : std::initializer_list<QWidget*>{
                 Reihenfolge_sequentiell, Reihenfolge_shuffle, Reihenfolge_random, Sprache_spanisch,
                 Sprache_deutsch, Selbsttest, Schleife, Schreiben, FehlerBestaetigen, MainOnly})
            if (watched == c) {
                explain(c);
                break;
            }
    }
    // Every event not handled above goes on to its target.
    return QDialog::eventFilter(watched, e);
}

void frmOptions::SetUserInterfaceProperties() {
    tbsOptions->setTabText(0, tr("Trainer: Order"));
    tbsOptions->setTabText(1, tr("Test Options"));
    tbsOptions->setTabText(2, tr("Exceptions Characters"));
    tbsOptions->setTabText(3, tr("List: Columns"));
    tbsOptions->setTabToolTip(0, tr("Settings for the Trainer"));
    tbsOptions->setTabToolTip(1, tr("Settings for the Vocab Test"));
    tbsOptions->setTabToolTip(2, tr("Settings for Characters to be treated as equal"));
    tbsOptions->setTabToolTip(3, tr("Settings for the Vocab List"));
    fraSample1->setTitle(tr("Vocabulary"));
    Reihenfolge_sequentiell->setText(tr("Sequential"));
    Reihenfolge_shuffle->setText(tr("Shuffle"));
    Reihenfolge_random->setText(tr("Random"));
    Frame1->setTitle(tr("Languages"));
    fraSample2->setTitle(tr("Vocab Test"));
    // The "switch" context separates this box's caption from the group title "Vocab Test" above
    // it, so each can be translated on its own.
    Selbsttest->setText(tr("Vocab Test", "switch"));
    Schleife->setText(tr("Loop"));
    Schreiben->setText(tr("Write"));
    FehlerBestaetigen->setText(tr("Confirm Error"));
    MainOnly->setText(tr("Compare with Main Part only"));
    cmdCancel->setText(tr("Cancel"));
    cmdApply->setText(tr("Apply"));
    Label3->setText(tr("Help: F1"));
    Frame2->setTitle(tr("Following columns shall be displayed"));
    Label4->setText(tr("Specify here, which columns shall be displayed or hidden in the Vocab List."));
    chkWortart->setText(tr("Part of Speech"));
    chkGrammatikalischeAttribute->setText(tr("Grammar Attributes"));
    chkFunktionaleAttribute->setText(tr("Functional Attributes"));
    chkBereich->setText(tr("Area"));
    chkBeispielsatz->setText(tr("Sample Phrase"));
    chkZusatzinfo->setText(tr("Additional Info"));
    chkQuelle->setText(tr("Source"));
    chkEingabedatum->setText(tr("Creationdate"));
    chkAenderungsdatum->setText(tr("Changedate"));
    chkScore->setText(tr("Error Score"));
}

void frmOptions::selectTab(int n) {
    // Indexes outside the panels, e.g. -1, are ignored.
    if (n < 0 || n >= picOptions.size())
        return;
    if (tbsOptions->currentIndex() != n)
        tbsOptions->setCurrentIndex(n); // comes back here through currentChanged
    // Only the shown panel is enabled and visible; the others are disabled as well as hidden.
    for (int i = 0; i < picOptions.size(); ++i) {
        picOptions[i]->setEnabled(i == n);
        picOptions[i]->setVisible(i == n);
    }
    picStack->setCurrentIndex(n);
}

std::array<QCheckBox*, 10> frmOptions::columnBoxes() const {
    // The order of kOptionalColumns (the order of the settings keys).
    return {chkWortart,
            chkGrammatikalischeAttribute,
            chkFunktionaleAttribute,
            chkBereich,
            chkBeispielsatz,
            chkZusatzinfo,
            chkQuelle,
            chkEingabedatum,
            chkAenderungsdatum,
            chkScore};
}

QCheckBox* frmOptions::columnBox(int col) const {
    const int i = ColumnVisibility::optionalIndex(col);
    // A column without a box gives a negative index and so nullptr, which callers must check.
    return i < 0 ? nullptr : columnBoxes()[size_t(i)];
}

int frmOptions::value(const QCheckBox* box) {
    // 0 unchecked, 1 checked, 2 partly checked, the same codes setValue takes; setValue turns any
    // other value into unchecked.
    switch (box->checkState()) {
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    default:
        return 0;
    }
}

void frmOptions::setValue(QCheckBox* box, int v) {
    box->setCheckState(v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

ColumnStates frmOptions::columnStates() const {
    ColumnStates s{};
    const auto boxes = columnBoxes();
    for (size_t i = 0; i < boxes.size(); ++i)
        s[i] = value(boxes[i]);
    return s;
}

void frmOptions::SetListColVisibility() {
    // Over the boxes as they stand, at load their design state: a value that names no box state
    // leaves its box and the ones after it so, and is reported.
    const ColumnVisibility::Stored stored = ColumnVisibility::read(columnStates());
    const auto boxes = columnBoxes();
    for (size_t i = 0; i < boxes.size(); ++i)
        setValue(boxes[i], stored.states[i]);
    // The message names the value and the settings key of the first column that failed.
    if (stored.badIndex >= 0)
        throw LxbError(380,
                       tr("The value \"%1\" of the column setting \"%2\" is not 0, 1 or 2. This column "
                          "and the ones after it keep their initial settings.")
                           .arg(stored.badValue,
                                QString::fromLatin1(kOptionalColumns[size_t(stored.badIndex)].settingsKey)));
}

void frmOptions::SaveColsSettings() {
    ColumnVisibility::write(columnStates());
}

void frmOptions::SetOptions() {
    guarded(HandlerMode::Continue, [&] {
        Trainer* t = Forms::trainer();
        // The trainer's current options serve as the base, so the fields this window does not own
        // keep their values.
        t->applyOptions(chosenOptions(t->options()));
    });
    // The list hides its columns, then the states are saved; each step has its own guard, so a
    // failure does not stop the other.
    guarded(HandlerMode::Continue, [&] { Forms::liste()->HideColsAccordingToOptions(); });
    guarded(HandlerMode::Continue, [&] { SaveColsSettings(); });
}

void frmOptions::cmdApply_Click() {
    // The editor's pairs are set first, so Form1 reads them afterwards with its exception count
    // cleared.
    guarded(HandlerMode::Continue, [&] { SetExceptions(); });
    guarded(HandlerMode::Continue, [&] {
        Forms::form1()->NumExceptions = 0;
        Forms::form1()->GetExceptions();
    });
    SetOptions();
}

void frmOptions::cmdOK_Click() {
    // Each step of apply is guarded, so the window unloads even if part of the apply failed.
    cmdApply_Click();
    Forms::unload(this);
}

void frmOptions::cmdCancel_Click() {
    Forms::unload(this);
}

void frmOptions::closeEvent(QCloseEvent* e) {
    // Closing takes the same path as Cancel and applies nothing.
    e->accept();
    Forms::unload(this);
}
