/*
 * The trainer window: a four-row grid shows one list entry as question and answer, beside a
 * details panel with three tabs. Stepping and navigation go through Seq, a TrainingSequence: each
 * call returns a Move, and perform turns it into a message or a ZeigeVokabel call. Command3 also
 * starts the judging of self-test and write mode. Options can only change through applyOptions or
 * OptionRules::change from the toolbar. OptionsToUI and RowPositionToUI mirror the options and the
 * position onto buttons, menus and toolbar. restart rebuilds the sequence from the list window's
 * grid, whose row 0 is a heading. It runs at load, after option changes and when the list changes.
 * m_shownId holds column 1 of the row on display, so a list that changed before the answer was
 * shown can be detected.
 */
#include "Trainer.h"

#include "SynonymSpin.h"
#include "core/Expression.h"
#include "core/Global.h"
#include "core/Shuffle.h"
#include "list/Liste.h"
#include "platform/Host.h"
#include "platform/LxbError.h"
#include "platform/Twips.h"
#include "platform/grid/FlexGrid.h"
#include "platform/widgets/ActivationService.h"
#include "platform/widgets/Named.h"
#include "shell/ErrorHandling.h"
#include "shell/Form1.h"
#include "shell/Messages.h"
#include "shell/Progress.h"
#include "shell/frmSplash.h"
#include "trainer/frmOptions.h"

#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

namespace {

// A small picture for a toolbar button: a glyph drawn in the palette's text colour.
QIcon glyphIcon(const QString& glyph, bool bold = true) {
    // A 20×20 transparent picture. Glyphs longer than two characters, such as "123" or "mix", are
    // drawn at 9 pixels so that they fit; shorter ones are drawn at 13.
    QPixmap pm(20, 20);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QFont f = QApplication::font();
    f.setPixelSize(glyph.size() > 2 ? 9 : 13);
    f.setBold(bold);
    p.setFont(f);
    p.setPen(QApplication::palette().color(QPalette::ButtonText));
    p.drawText(pm.rect(), Qt::AlignCenter, glyph);
    return QIcon(pm);
}

QLineEdit* detailField(QWidget* parent, const char* name) {
    auto* e = named<QLineEdit>(name, parent);
    e->setReadOnly(true);
    return e;
}

QListWidget* detailList(QWidget* parent, const char* name) {
    auto* l = named<QListWidget>(name, parent);
    l->setSelectionMode(QAbstractItemView::NoSelection);
    l->setFocusPolicy(Qt::NoFocus);
    return l;
}

QPushButton* button(QWidget* parent, const char* name) {
    auto* b = named<QPushButton>(name, parent);
    b->setAutoDefault(false);
    return b;
}

QString placeholderIfEmpty(const QString& s) {
    // Empty detail fields show KeinEintrag instead of staying blank.
    return s.isEmpty() ? KeinEintrag : s;
}

// The empty list keeps one hidden blank row; it is no entry.
bool listIsEmpty(const FlexGrid& g) {
    // Row 0 of the list grid is the heading. Fewer than two rows, or exactly two with row 1 at
    // height zero, means no entries: Rows() = 2 with RowHeight(1) = 0 is empty.
    return g.Rows() < 2 || (g.Rows() == 2 && g.RowHeight(1) == 0);
}

} // namespace

// Seq gets the options and a random source that draws from host().random(bound) for a given bound.
Trainer::Trainer() : Seq(Options, [](quint32 bound) { return host().random(bound); }) {
    setObjectName(QStringLiteral("Trainer"));
    setWindowTitle(QStringLiteral("Trainer"));
    auto* central = new QWidget(this);
    setCentralWidget(central);

    buildMenus();
    buildToolbar();

    // Entry grid: language name, question, language name, answer.
    VokabelnGrid = new FlexGrid(central);
    VokabelnGrid->setObjectName(QStringLiteral("VokabelnGrid"));
    VokabelnGrid->setFixedRows(0);
    VokabelnGrid->setFixedCols(0);
    VokabelnGrid->setCols(1);
    // Rows 0 and 2 hold the language names, and rows 1 and 3 the question and the answer.
    VokabelnGrid->setRows(4);
    VokabelnGrid->setMinimumSize(400, 210);
    connect(VokabelnGrid, &FlexGrid::Click, this, [this] { VokabelnGrid_Click(); });
    VokabelnGrid->installEventFilter(this); // the rows follow the grid's height

    // The three answer marks are children of the grid; placeIndicators lays them over the answer
    // row.
    NichtWort = new QLineEdit(VokabelnGrid);
    NichtWort->setObjectName(QStringLiteral("NichtWort"));
    NichtWort->setReadOnly(true);
    NichtWort->setStyleSheet(QStringLiteral("color: #b00000;"));
    Richtig = new QLineEdit(QStringLiteral("OK"), VokabelnGrid);
    Richtig->setObjectName(QStringLiteral("Richtig"));
    Richtig->setReadOnly(true);
    Richtig->setStyleSheet(QStringLiteral("color: #006000;"));
    Suche = button(VokabelnGrid, "Suche");

    UpDown1 = new SynonymSpin(central);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    UpDown2 = new SynonymSpin(central);
    UpDown2->setObjectName(QStringLiteral("UpDown2"));
    connect(UpDown1, &SynonymSpin::clicked, this, [this](bool up) { UpDown1_Click(up); });
    connect(UpDown2, &SynonymSpin::clicked, this, [this](bool up) { UpDown2_Click(up); });

    ProgressBar1 = new QProgressBar(central);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setMaximumHeight(14);

    auto* st = style();
    back = button(central, "back");
    back->setIcon(st->standardIcon(QStyle::SP_MediaSkipBackward));
    Command1 = button(central, "Command1");
    Command1->setIcon(st->standardIcon(QStyle::SP_MediaSeekBackward));
    Command2 = button(central, "Command2");
    Command2->setIcon(st->standardIcon(QStyle::SP_MediaSeekForward));
    ToEnd = button(central, "ToEnd");
    ToEnd->setIcon(st->standardIcon(QStyle::SP_MediaSkipForward));
    Command3 = button(central, "Command3");
    Command3->setText(QStringLiteral("Step")); // the same under both interface languages
    // Enter in the window steps on.
    Command3->setDefault(true);
    Command6 = button(central, "Command6");
    Command4 = button(central, "Command4");
    connect(back, &QPushButton::clicked, this, [this] { back_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(ToEnd, &QPushButton::clicked, this, [this] { ToEnd_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Suche, &QPushButton::clicked, this, [this] { Suche_Click(); });
    connect(Command6, &QPushButton::clicked, this, [this] { restart(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });

    buildDetails();

    // Left: the entry with its spin buttons, the progress and the buttons; right: the details.
    auto* spins = new QVBoxLayout;
    spins->addStretch(1);
    spins->addWidget(UpDown1);
    spins->addStretch(2);
    spins->addWidget(UpDown2);
    spins->addStretch(1);
    auto* entry = new QHBoxLayout;
    entry->setSpacing(4);
    entry->addWidget(VokabelnGrid, 1);
    entry->addLayout(spins);
    auto* nav = new QHBoxLayout;
    for (QPushButton* b : {back, Command1, Command2, ToEnd})
        nav->addWidget(b);
    nav->addSpacing(12);
    nav->addWidget(Command3, 1);
    auto* closeRow = new QHBoxLayout;
    closeRow->addWidget(Command6);
    closeRow->addStretch(1);
    closeRow->addWidget(Command4);
    auto* left = new QVBoxLayout;
    left->addLayout(entry, 1);
    left->addWidget(ProgressBar1);
    left->addLayout(nav);
    left->addLayout(closeRow);
    auto* main = new QHBoxLayout(central);
    main->setContentsMargins(8, 8, 8, 8);
    main->setSpacing(10);
    main->addLayout(left, 0);
    main->addWidget(Frame1, 1);

    auto* sb = statusBar();
    sb->setSizeGripEnabled(false);
    for (int i = 1; i <= 4; ++i) {
        // Panels 1 and 3 are captions, 2 and 4 the count and the number.
        auto* l = new QLabel(i == 2 ? QStringLiteral("0") : QString(), sb);
        l->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        l->setFrameShape(QFrame::StyledPanel);
        l->setFrameShadow(QFrame::Sunken);
        l->setMinimumWidth(i % 2 ? 0 : 50);
        StatusPanels[size_t(i)] = l;
        sb->addWidget(l, i % 2 ? 0 : 1);
    }
    // Hidden until a score is not saved. restart hides it again and clears m_scoresNotSaved.
    ScoresNotSaved = new QLabel(sb);
    ScoresNotSaved->setObjectName(QStringLiteral("ScoresNotSaved"));
    ScoresNotSaved->setStyleSheet(QStringLiteral("color: #b00000;"));
    ScoresNotSaved->hide();
    sb->addPermanentWidget(ScoresNotSaved);

    // At a wrap of the loop the progress and the count show the entries still to learn.
    Seq.onLoopWrap = [this](int remaining) {
        ProgressBar1->setMaximum(remaining);
        setStatusCount(remaining);
    };
    // Each activation mirrors options and position again, since the options window or the list may
    // have changed them.
    ActivationService::onActivate(this, [this] { Form_Activate(); });
    SetUserInterfaceProperties();
}

void Trainer::buildMenus() {
    auto* bar = menuBar();
    // Helpers that create a named menu or action and add it in order. The names are used to find
    // the objects later.
    auto menu = [bar](const char* name) {
        QMenu* m = named<QMenu>(name, bar);
        bar->addMenu(m);
        return m;
    };
    auto act = [](QMenu* m, const char* name) {
        QAction* a = named<QAction>(name, m);
        m->addAction(a);
        return a;
    };
    menDatei = menu("menDatei");
    menNeustart = act(menDatei, "menNeustart");
    menDatei->addSeparator();
    menClose = act(menDatei, "menClose");
    menEinstellungen = menu("menEinstellungen");
    menMain = act(menEinstellungen, "menMain");
    menTestoptionen = act(menEinstellungen, "menTestoptionen");
    menNavigieren = menu("menNavigieren");
    menEinsWeiter = act(menNavigieren, "menEinsWeiter");
    menEinsZurueck = act(menNavigieren, "menEinsZurueck");
    menStep = act(menNavigieren, "menStep");
    menNavigieren->addSeparator();
    menAnfangSequenz = act(menNavigieren, "menAnfangSequenz");
    menEndeSequenz = act(menNavigieren, "menEndeSequenz");
    menAnsicht = menu("menAnsicht");
    menAttribute = act(menAnsicht, "menAttribute");
    menDetails = act(menAnsicht, "menDetails");
    menReferenzen = act(menAnsicht, "menReferenzen");
    // The three View entries carry check marks for the tab shown.
    for (QAction* a : {menAttribute, menDetails, menReferenzen})
        a->setCheckable(true);
    menAnsicht->addSeparator();
    menDetailsjanein = act(menAnsicht, "menDetailsjanein");
    menExtras = menu("menExtras");
    menSucheZuletzt = act(menExtras, "menSucheZuletzt");

    connect(menNeustart, &QAction::triggered, this, [this] { restart(); });
    connect(menClose, &QAction::triggered, this, [this] { Command4_Click(); });
    connect(menMain, &QAction::triggered, this, [this] { menMain_Click(); });
    connect(menTestoptionen, &QAction::triggered, this, [this] { menTestoptionen_Click(); });
    connect(menEinsWeiter, &QAction::triggered, this, [this] { Command2_Click(); });
    connect(menEinsZurueck, &QAction::triggered, this, [this] { Command1_Click(); });
    connect(menStep, &QAction::triggered, this, [this] { Command3_Click(); });
    connect(menSucheZuletzt, &QAction::triggered, this, [this] { Suche_Click(); });
    connect(menAnfangSequenz, &QAction::triggered, this, [this] { back_Click(); });
    connect(menEndeSequenz, &QAction::triggered, this, [this] { ToEnd_Click(); });
    // A checkable entry toggles its mark on a click; the handlers set the marks themselves.
    connect(menAttribute, &QAction::triggered, this, [this] { menAttribute_Click(); });
    connect(menDetails, &QAction::triggered, this, [this] { menDetails_Click(); });
    connect(menReferenzen, &QAction::triggered, this, [this] { menReferenzen_Click(); });
    connect(menDetailsjanein, &QAction::triggered, this, [this] { menDetailsjanein_Click(); });
}

void Trainer::buildToolbar() {
    auto* tb = addToolBar(QStringLiteral("Toolbar1"));
    tb->setObjectName(QStringLiteral("Toolbar1Bar"));
    // The toolbar is fixed in place and left out of the context menu.
    tb->setMovable(false);
    tb->setFloatable(false);
    tb->toggleViewAction()->setVisible(false);
    Toolbar1 = new QWidget(tb);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    // The container, each button and each separator track the mouse and send their events to
    // eventFilter, so the tooltip follows the pointer across the whole toolbar.
    Toolbar1->setMouseTracking(true);
    Toolbar1->installEventFilter(this);
    auto* lay = new QHBoxLayout(Toolbar1);
    lay->setContentsMargins(2, 1, 2, 1);
    lay->setSpacing(1);
    // Indexed 1 to 12 like the buttons. Slot 0 and the separator slots 4 and 7 are unused.
    const char* glyphs[13] = {"", "123", "mix", "?", "", "1", "2", "", "T", "\u21BB", "\u270E", "!", "M"};
    // Buttons 1 to 3, the order, and 5 to 6, the asked language, form two exclusive groups: only
    // one in each is checked at a time. Buttons 8 to 12 toggle on their own.
    auto* order = new QButtonGroup(this);
    auto* lang = new QButtonGroup(this);
    for (int i = 1; i <= 12; ++i) {
        if (i == 4 || i == 7) {
            auto* sep = new QFrame(Toolbar1);
            sep->setFrameShape(QFrame::VLine);
            sep->setFrameShadow(QFrame::Sunken);
            sep->setFixedWidth(8);
            sep->setMouseTracking(true);
            sep->installEventFilter(this);
            // Separators sit in TbItems but not in Buttons, so Toolbar1_MouseMove can test every
            // slot's geometry.
            TbItems[size_t(i)] = sep;
            lay->addWidget(sep);
            continue;
        }
        auto* b = new QToolButton(Toolbar1);
        b->setObjectName(QStringLiteral("Toolbar1_%1").arg(i));
        b->setCheckable(true);
        b->setAutoRaise(true);
        b->setFixedSize(26, 24);
        b->setIcon(glyphIcon(QString::fromUtf8(glyphs[i])));
        b->setIconSize(QSize(20, 20));
        b->setMouseTracking(true);
        b->installEventFilter(this);
        if (i <= 3)
            order->addButton(b);
        else if (i <= 6)
            lang->addButton(b);
        // The slot index is captured by value, so each button reports its own index.
        connect(b, &QToolButton::clicked, this, [this, i] { Toolbar1_ButtonClick(i); });
        Buttons[size_t(i)] = b;
        TbItems[size_t(i)] = b;
        lay->addWidget(b);
    }
    lay->addStretch(1);
    tb->addWidget(Toolbar1);
}

void Trainer::buildDetails() {
    Frame1 = new QFrame(centralWidget());
    Frame1->setObjectName(QStringLiteral("Frame1"));
    TabStrip1 = new QTabBar(Frame1);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    TabStrip1->setExpanding(false);
    TabStrip1->setDrawBase(false);
    for (int i = 0; i < 3; ++i)
        TabStrip1->addTab(QString());
    detailStack = new QStackedWidget(Frame1);
    detailStack->setObjectName(QStringLiteral("detailStack"));
    detailStack->setFrameShape(QFrame::StyledPanel);

    picAttribute = new QWidget(detailStack);
    picAttribute->setObjectName(QStringLiteral("picAttribute"));
    Label1 = named<QLabel>("Label1", picAttribute);
    tWortart = detailField(picAttribute, "tWortart");
    Label12 = named<QLabel>("Label12", picAttribute);
    lbGrammatikalisch = detailList(picAttribute, "lbGrammatikalisch");
    Label13 = named<QLabel>("Label13", picAttribute);
    lbFunktional = detailList(picAttribute, "lbFunktional");
    Label3 = named<QLabel>("Label3", picAttribute);
    tQuelle = detailField(picAttribute, "tQuelle");
    auto* a = new QVBoxLayout(picAttribute);
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, tWortart, Label12, lbGrammatikalisch, Label13,
                                                      lbFunktional, Label3, tQuelle})
        a->addWidget(w);

    picDetails = new QWidget(detailStack);
    picDetails->setObjectName(QStringLiteral("picDetails"));
    Label14 = named<QLabel>("Label14", picDetails);
    lbBereiche = detailList(picDetails, "lbBereiche");
    Label6 = named<QLabel>("Label6", picDetails);
    tBsp = detailField(picDetails, "tBsp");
    Label5 = named<QLabel>("Label5", picDetails);
    tZusatzinfo = detailField(picDetails, "tZusatzinfo");
    Label8 = named<QLabel>("Label8", picDetails);
    tEingabedatum = detailField(picDetails, "tEingabedatum");
    Label9 = named<QLabel>("Label9", picDetails);
    tAenderungsdatum = detailField(picDetails, "tAenderungsdatum");
    Label10 = named<QLabel>("Label10", picDetails);
    tScore = detailField(picDetails, "tScore");
    auto* d = new QGridLayout(picDetails);
    d->addWidget(Label14, 0, 0, 1, 3);
    d->addWidget(lbBereiche, 1, 0, 1, 3);
    d->addWidget(Label6, 2, 0, 1, 3);
    d->addWidget(tBsp, 3, 0, 1, 3);
    d->addWidget(Label5, 4, 0, 1, 3);
    d->addWidget(tZusatzinfo, 5, 0, 1, 3);
    d->addWidget(Label8, 6, 0);
    d->addWidget(Label9, 6, 1);
    d->addWidget(Label10, 6, 2);
    d->addWidget(tEingabedatum, 7, 0);
    d->addWidget(tAenderungsdatum, 7, 1);
    d->addWidget(tScore, 7, 2);
    d->setColumnStretch(0, 2);
    d->setColumnStretch(1, 2);
    d->setColumnStretch(2, 1);

    picReferenzen = new QWidget(detailStack);
    picReferenzen->setObjectName(QStringLiteral("picReferenzen"));
    Label11 = named<QLabel>("Label11", picReferenzen);
    Label11->hide(); // the relations panel's caption, used once relations are shown
    ReferenzenCombo = new QComboBox(picReferenzen);
    ReferenzenCombo->setObjectName(QStringLiteral("ReferenzenCombo"));
    relationStack = new QStackedWidget(picReferenzen);
    MSFlexGrid1 = new FlexGrid(relationStack);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    frNoReferences = new QFrame(relationStack);
    frNoReferences->setObjectName(QStringLiteral("frNoReferences"));
    frNoReferences->setFrameShape(QFrame::StyledPanel);
    labNoReferences = named<QLabel>("labNoReferences", frNoReferences);
    labNoReferences->setAlignment(Qt::AlignCenter);
    auto* nr = new QVBoxLayout(frNoReferences);
    nr->addWidget(labNoReferences);
    // The references page shows either the relation grid or the "no references" frame.
    relationStack->addWidget(MSFlexGrid1);
    relationStack->addWidget(frNoReferences);
    cmdRefBack = new QPushButton(QStringLiteral("<"), picReferenzen);
    cmdRefBack->setObjectName(QStringLiteral("cmdRefBack"));
    cmdRefForward = new QPushButton(QStringLiteral(">"), picReferenzen);
    cmdRefForward->setObjectName(QStringLiteral("cmdRefForward"));
    for (QPushButton* b : {cmdRefBack, cmdRefForward}) {
        b->setAutoDefault(false);
        // Width is one and a half times the button's height hint: a hint of 24 gives 36.
        b->setFixedWidth(b->sizeHint().height() * 3 / 2);
    }
    // activated fires only on a user's choice, not when the program changes the index.
    connect(ReferenzenCombo, &QComboBox::activated, this, [this] { ReferenzenCombo_Click(); });
    connect(cmdRefBack, &QPushButton::clicked, this, [this] { cmdRefBack_Click(); });
    connect(cmdRefForward, &QPushButton::clicked, this, [this] { cmdRefForward_Click(); });
    auto* typeRow = new QHBoxLayout;
    typeRow->addWidget(ReferenzenCombo, 1);
    typeRow->addWidget(cmdRefBack);
    typeRow->addWidget(cmdRefForward);
    auto* r = new QVBoxLayout(picReferenzen);
    r->addLayout(typeRow);
    r->addWidget(relationStack, 1);

    detailStack->addWidget(picAttribute);
    detailStack->addWidget(picDetails);
    detailStack->addWidget(picReferenzen);
    auto* f = new QVBoxLayout(Frame1);
    f->setContentsMargins(0, 0, 0, 0);
    f->setSpacing(0);
    f->addWidget(TabStrip1);
    f->addWidget(detailStack, 1);
    Frame1->setMinimumWidth(300);
    // Every tab change runs TabStrip1_Click, which switches the page and the View marks.
    connect(TabStrip1, &QTabBar::currentChanged, this, [this] { TabStrip1_Click(); });
}

// ---- Load and activation

void Trainer::Form_Load() {
    guarded(HandlerMode::Leave, [&] {
        SequenzAmAnfang = true;
        AnzahlGelernt = 0;
        ReferenzenAktiv = false;
        InitialisiereNoReferences();
        menAttribute->setChecked(true);
        // Reports load progress to the start-up window from 83 to 94. Once that window has closed,
        // the reports do nothing.
        SplashProgress(83);
        layoutEntryGrid();
        SplashProgress(85);
        SetRelationGridSettings();
        hideIndicators();
        SplashProgress(87);
        // Options go back to the defaults before restart, so the first sequence is built from
        // them.
        Options = TrainingOptions{};
        SplashProgress(89);
        ProgressBar1->setRange(0, 1);
        SynonymFilter[0].clear();
        SynonymFilter[1].clear();
        SplashProgress(91);
        restart();
        SplashProgress(93);
        ClearRelationGrid();
        ReferenzenCombo->setEnabled(false);
        OptionsToUI();
        RowPositionToUI();
        SplashProgress(94);
        VokabelnGrid->setRow(1);
        VokabelnGrid->setCol(0);
        // The full width is at least 760 and is kept in VolleBreite, so showing the details again
        // can return to it.
        VolleBreite = qMax(sizeHint().width(), 760);
        resize(VolleBreite, 460);
        // The menu still has its design caption, so this hides the details and clears the marks.
        menDetailsjanein_Click();
        // No answer from an earlier display is carried into the first question.
        EingabeWert.clear();
        SetUserInterfaceProperties();
    });
}

void Trainer::Form_Activate() {
    guarded(HandlerMode::Continue, [&] {
        OptionsToUI();
        RowPositionToUI();
    });
    guarded(HandlerMode::Continue, [&] {
        // A window parked at x ≤ -10000 twips is moved back to x = 675 twips, keeping its y.
        if (pixelsToTwips(x()) <= -10000)
            move(twipsToPixels(675), y());
    });
}

void Trainer::layoutEntryGrid() {
    FlexGrid& g = *VokabelnGrid;
    // The one column fills the grid less 4 pixels, but is never narrower than 100 pixels.
    g.setColWidth(0, pixelsToTwips(qMax(g.width() - 4, 100)));
    // The name rows are 0.75 times the mark's height hint, at least 14. The rest goes to the two
    // text rows: a 210-pixel grid with 18-pixel names leaves 170, giving 85 and 85. A rest of 171
    // gives 85 to the question and 86 to the answer.
    const int caption = qMax(int(0.75 * NichtWort->sizeHint().height()), 14);
    const int rest = qMax(g.height() - 2 * caption - 4, 60);
    const int pix[4] = {caption, rest / 2, caption, rest - rest / 2};
    QFont big(QStringLiteral("Arial"));
    big.setPointSize(16);
    big.setBold(true);
    QFont small(QStringLiteral("Arial"));
    small.setPointSize(8);
    small.setItalic(true);
    // The cell format calls act on the current cell, so the loop moves the row and the old row is
    // restored afterwards.
    const int keepRow = g.Row();
    for (int r = 0; r < 4; ++r) {
        g.setRowHeight(r, pixelsToTwips(pix[r]));
        g.setRow(r);
        g.setCol(0);
        const bool name = r % 2 == 0;
        g.setCellFont(name ? small : big);
        g.setCellAlignment(name ? (Qt::AlignLeft | Qt::AlignVCenter) : Qt::AlignCenter);
        g.setCellBackColor(name ? palette().color(QPalette::Button) : QColor());
    }
    g.setRow(keepRow >= 0 && keepRow < 4 ? keepRow : 1);
    // The marks follow the answer row, whose height has just changed.
    placeIndicators();
}

void Trainer::placeIndicators() {
    const QRect cell = VokabelnGrid->cellRect(3, 0);
    const int h = NichtWort->sizeHint().height();
    const int w = cell.width() - cell.width() / 80;
    // A mark h pixels high sits near the bottom of the answer cell, h/5 above its bottom edge. It
    // is as wide as the cell less 1/80. Richtig takes the same place, and Find sits at the right
    // end, 0.8·h high and h/10 lower.
    NichtWort->setGeometry(cell.left(), cell.bottom() - h / 5 - h, w, h);
    Richtig->setGeometry(NichtWort->geometry());
    const int sh = int(0.8 * h);
    const int sw = Suche->sizeHint().width();
    Suche->setGeometry(NichtWort->geometry().right() - sw, NichtWort->y() + h / 10, sw, sh);
}

void Trainer::hideIndicators() {
    NichtWort->hide();
    NichtWort->clear();
    Richtig->hide();
    Suche->hide();
    // The Tools menu search goes away together with the Find button.
    menSucheZuletzt->setEnabled(false);
}

void Trainer::InitialisiereNoReferences() {
    guarded(HandlerMode::Leave, [&] { relationStack->setCurrentWidget(MSFlexGrid1); });
}

void Trainer::SetUserInterfaceProperties() {
    Command6->setText(tr("Restart"));
    Command4->setText(tr("Close"));
    Suche->setText(tr("Find"));
    Label1->setText(tr("Part of Speech"));
    Label12->setText(tr("Grammar Attributes"));
    Label13->setText(tr("Functional Attributes"));
    Label14->setText(tr("Areas"));
    Label3->setText(tr("Source"));
    Label11->setText(tr("Source"));
    Label5->setText(tr("Additional Info"));
    Label6->setText(tr("Sample Phrase"));
    Label8->setText(tr("Creationdate"));
    Label9->setText(tr("Changedate"));
    labNoReferences->setText(tr("<no References>"));
    Label10->setText(tr("Score"));
    Command6->setToolTip(tr("Restarts the sequence"));
    back->setToolTip(tr("Jumps to 1st vocab of the sequence"));
    Command1->setToolTip(tr("One vocab back"));
    Command2->setToolTip(tr("One vocab forward"));
    ToEnd->setToolTip(tr("Jumps to last vocab of the sequence"));
    Command3->setToolTip(tr("Proceeds to next step"));
    Command4->setToolTip(tr("Closes this window"));
    VokabelnGrid->setToolTip(tr("Change row height with mouse"));
    UpDown1->setToolTip(tr("Displays synonym if any"));
    UpDown2->setToolTip(tr("Displays synonym if any"));
    Suche->setToolTip(tr("Searches the entered expression in the data base"));
    TabStrip1->setTabText(0, tr("Attributes1"));
    TabStrip1->setTabText(1, tr("Attributes2"));
    TabStrip1->setTabText(2, tr("References"));
    StatusPanels[1]->setText(tr("Number of vocabs"));
    StatusPanels[3]->setText(tr("Vocab no."));
    menDatei->setTitle(tr("&File"));
    menNeustart->setText(tr("&Restart"));
    menClose->setText(tr("&Close"));
    menEinstellungen->setTitle(tr("&Settings"));
    menMain->setText(tr("&Order..."));
    menTestoptionen->setText(tr("&Test Options..."));
    menNavigieren->setTitle(tr("&Navigate"));
    menEinsWeiter->setText(tr("One Vocab &Forward"));
    menEinsZurueck->setText(tr("One Vocab &Back"));
    menStep->setText(tr("Proceed to Next &Step"));
    menAnfangSequenz->setText(tr("Be&ginning of Sequence"));
    menEndeSequenz->setText(tr("&End of Sequence"));
    menAnsicht->setTitle(tr("&View"));
    menAttribute->setText(tr("Attributes&1"));
    menDetails->setText(tr("Attributes&2"));
    menReferenzen->setText(tr("&References"));
    menDetailsjanein->setText(m_detailsShown ? tr("Hide details") : tr("Show &Details"));
    menExtras->setTitle(tr("Tools"));
    menSucheZuletzt->setText(tr("&Search last"));
}

// ---- Sequence

void Trainer::restart() {
    // Each part of the restart is guarded on its own, so a failure in one still lets the later
    // parts run.
    auto step = [](auto&& f) { guarded(HandlerMode::Continue, f); };
    step([&] {
        SequenzAmAnfang = true;
        endSynonymWalks();
        UpDown1->setEnabled(false);
        UpDown2->setEnabled(false);
        // A new run: the first score the file does not take is reported again.
        m_scoresNotSaved = false;
        ScoresNotSaved->hide();
    });
    QVector<int> order;
    // The order stays empty unless shuffle is on.
    if (OptShuffle)
        step([&] { order = MischeVokabeln(); });
    step([&] {
        const FlexGrid& g = *Forms::liste()->MSFlexGrid1;
        // Seq gets the list's row count with its heading, the shuffled order and whether the list
        // is empty. m_shownId is cleared, so no row counts as shown until ZeigeVokabel runs.
        Seq.restart(g.Rows(), std::move(order), listIsEmpty(g));
        m_shownId.clear();
    });
    // Random order has no position to show on the progress bar.
    step([&] { ProgressBar1->setEnabled(!OptRandom); });
    step([&] {
        RowPositionToUI();
        // Row 0 clears the question, the answer and the details.
        ZeigeVokabel(0, false);
        InitStatusBar();
        // The marks of the last answer belong to an entry of the old sequence: they go, also in
        // write mode.
        hideIndicators();
    });
}

void Trainer::listChanged() {
    restart();
}

void Trainer::applyOptions(const TrainingOptions& o) {
    // The options are stored first, because restart builds the sequence from them.
    Options = o;
    guarded(HandlerMode::Continue, [&] { OptionsToUI(); });
    restart();
}

void Trainer::placeAt(int position, StepPhase phase) {
    Position = position;
    Phase = phase;
}

void Trainer::setStatusCount(int n) {
    StatusPanels[2]->setText(QString::number(n));
}

void Trainer::InitStatusBar() {
    const FlexGrid& g = *Forms::liste()->MSFlexGrid1;
    const bool empty = listIsEmpty(g);
    // The count leaves out the heading row: 11 grid rows give 10 entries.
    setStatusCount(empty ? 0 : g.Rows() - 1);
    // An emptied list shows entry number 0 at once, as every step over it does; random order
    // shows no number.
    StatusPanels[4]->setText(empty && !OptRandom ? QStringLiteral("0") : QString());
}

QVector<int> Trainer::MischeVokabeln() {
    // The number of entries, without the heading. With none, the order is empty and no progress
    // window opens.
    const int n = Forms::liste()->MSFlexGrid1->Rows() - 1;
    if (n < 1)
        return {};
    Progress* p = nullptr;
    // A progress window that cannot be shown does not stop the shuffle.
    try {
        p = Forms::progress();
        p->setWindowTitle(tr("Shuffeling vocabulary ..."));
        p->ProgressBar1->setRange(0, n);
        p->ProgressBar1->setValue(0);
        p->show();
        p->refresh();
    } catch (...) {
        p = nullptr;
    }
    QElapsedTimer shown;
    shown.start();
    // Progress is redrawn at most every 100 ms, and once more when i reaches n so that the bar
    // ends full.
    QVector<int> order = shuffledRows(
        n, [](quint32 bound) { return host().random(bound); },
        [&](int i) {
            if (!p || (shown.elapsed() < 100 && i != n))
                return;
            p->ProgressBar1->setValue(i);
            p->refresh();
            shown.restart();
        });
    // The controls are refreshed once the progress window has run its events.
    OptionsToUI();
    RowPositionToUI();
    if (p)
        p->hide();
    return order;
}

int Trainer::returnSequenz(int i) {
    int row = 0;
    guarded(HandlerMode::Leave, [&] {
        // Row 0 means position i has no row in the sequence; it is reported as error 9.
        row = Seq.sequenzAt(i);
        if (row == 0)
            throw LxbError(9, QCoreApplication::translate("ErrorHandling", "Subscript out of range"));
    });
    return row;
}

void Trainer::rowsStored() {
    const FlexGrid& g = *Forms::liste()->MSFlexGrid1;
    const int r = Seq.shownRow;
    // When m_shownId holds "*", it takes the id now stored in column 1 of the shown row, so
    // shownRowIsCurrent matches that row again.
    if (m_shownId == QLatin1String("*") && r >= 1 && r < g.Rows())
        m_shownId = g.TextMatrix(r, 1);
}

bool Trainer::shownRowIsCurrent() const {
    const FlexGrid& g = *Forms::liste()->MSFlexGrid1;
    const int r = Seq.shownRow;
    // Current means the shown row still exists and still holds the id it had when shown.
    return r >= 1 && r < g.Rows() && g.TextMatrix(r, 1) == m_shownId;
}

void Trainer::perform(const TrainingSequence::Move& m) {
    // The position buttons are updated before any message, so they are right while the message is
    // open.
    if (m.positionMoved)
        RowPositionToUI();
    switch (m.message) {
    case TrainingSequence::Message::EndOfSequence:
        ZeigeMeldung(tr("End of sequence."), MsgStyle::OkOnly);
        return;
    case TrainingSequence::Message::Beginning:
        // One text in both languages.
        host().messageBox(QStringLiteral("Beginning"), MsgStyle::OkOnly, ProgramTitle());
        return;
    case TrainingSequence::Message::None:
        break;
    }
    // No row means nothing to show, for example on an empty sequence.
    if (m.row == 0)
        return;
    ZeigeVokabel(m.row, m.answer);
}

void Trainer::Command3_Click() {
    guarded(HandlerMode::Continue, [&] {
        const FlexGrid& g = *Forms::liste()->MSFlexGrid1;
        // The list changed under a pending answer without telling: start again rather than show
        // another entry's answer.
        if (Phase == StepPhase::Answer && !shownRowIsCurrent()) {
            restart();
            return;
        }
        // The step gets the list's current row count, heading included.
        const TrainingSequence::Move m = Seq.step(g.Rows());
        perform(m);
        // The hidden blank row of an empty list is never judged.
        const bool judge = !(OptTest && listIsEmpty(g));
        // A new question, with no answer yet, enables the synonym buttons and starts judging with
        // the answer window. A shown answer that Seq marks for judging of the asked entry starts
        // judging without writing.
        if (m.row && !m.answer) {
            ZeigeSynonymKnoepfe();
            if (judge)
                DoFehlerhandlingMitSchreiben();
        } else if (m.row && m.judgeAsked && judge) {
            DoFehlerhandlingOhneSchreiben();
        }
    });
}

// Takes a member pointer, so the four navigation buttons and their menu entries share one path.
// The synonym buttons are enabled after each move.
void Trainer::navigate(TrainingSequence::Move (TrainingSequence::*move)(int)) {
    guarded(HandlerMode::Continue, [&] {
        perform((Seq.*move)(Forms::liste()->MSFlexGrid1->Rows()));
        ZeigeSynonymKnoepfe();
    });
}

void Trainer::back_Click() {
    navigate(&TrainingSequence::toBeginning);
}

void Trainer::Command1_Click() {
    navigate(&TrainingSequence::oneBack);
}

void Trainer::Command2_Click() {
    navigate(&TrainingSequence::oneForward);
}

void Trainer::ToEnd_Click() {
    navigate(&TrainingSequence::toEnd);
}

void Trainer::Command4_Click() {
    // Close only hides the window; the sequence and the options stay.
    hide();
}

void Trainer::ZeigeSynonymKnoepfe() {
    UpDown1->setEnabled(true);
    UpDown2->setEnabled(true);
}

// ---- Controls from options and position

void Trainer::OptionsToUI() {
    guarded(HandlerMode::Raise, [&] {
        // Self-test disables all navigation. Without self-test, loop, write, error-confirmation
        // and main-only are disabled. With it, loop needs non-random order, and error confirmation
        // and main-only need write mode.
        const std::initializer_list<QWidget*> navButtons{back, Command1, Command2, ToEnd};
        const std::initializer_list<QAction*> navMenus{menAnfangSequenz, menEinsZurueck, menEinsWeiter,
                                                       menEndeSequenz};
        for (QWidget* w : navButtons)
            w->setEnabled(!OptTest);
        for (QAction* a : navMenus)
            a->setEnabled(!OptTest);
        if (!OptTest) {
            for (int i : {TbIndSchleife, TbIndSchreiben, TbIndFehlerBestaetigen, TbIndMainOnly})
                Buttons[size_t(i)]->setEnabled(false);
        } else {
            Buttons[TbIndSchleife]->setEnabled(!OptRandom);
            Buttons[TbIndSchreiben]->setEnabled(true);
            Buttons[TbIndFehlerBestaetigen]->setEnabled(OptSchreiben);
            Buttons[size_t(TbIndMainOnly)]->setEnabled(OptSchreiben);
        }
        // Random order disables going back and to the end; one step forward stays. It also clears
        // the entry number. Outside self-test those controls are enabled again here.
        if (OptRandom) {
            for (QWidget* w : {back, Command1, ToEnd})
                w->setEnabled(false);
            for (QAction* a : {menAnfangSequenz, menEinsZurueck, menEndeSequenz})
                a->setEnabled(false);
            StatusPanels[4]->setText(QString());
        } else if (!OptTest) {
            for (QWidget* w : {back, Command1, ToEnd})
                w->setEnabled(true);
            for (QAction* a : {menAnfangSequenz, menEinsZurueck, menEndeSequenz})
                a->setEnabled(true);
        }
        // At most one order button is checked: the first of Sequentiell, Shuffle and Random that
        // is set.
        if (OptSequentiell)
            Buttons[TbIndSequentiell]->setChecked(true);
        else if (OptShuffle)
            Buttons[TbIndShuffle]->setChecked(true);
        else if (OptRandom)
            Buttons[TbIndRandom]->setChecked(true);
        Buttons[Options.lang1Asked ? TbIndLang1Asked : TbIndLang2Asked]->setChecked(true);
        LanguageNamesToUI();
        Buttons[TbIndTest]->setChecked(OptTest);
        Buttons[TbIndSchleife]->setChecked(OptSchleife);
        Buttons[TbIndSchreiben]->setChecked(OptSchreiben);
        Buttons[TbIndFehlerBestaetigen]->setChecked(OptFehlerBestaetigen);
        Buttons[size_t(TbIndMainOnly)]->setChecked(OptMainOnly);
    });
}

void Trainer::LanguageNamesToUI() {
    const Form1* f1 = Forms::form1();
    const bool lang1Asked = Options.lang1Asked;
    // The name rows follow the asked language: with language 1 asked, row 0 names language 1 and
    // row 2 names language 2.
    VokabelnGrid->setTextMatrix(0, 0, lang1Asked ? f1->lang1 : f1->lang2);
    VokabelnGrid->setTextMatrix(2, 0, lang1Asked ? f1->lang2 : f1->lang1);
}

void Trainer::DatabaseToUI() {
    guarded(HandlerMode::Leave, [&] {
        LanguageNamesToUI();
        // While the database is not being copied, the marks of the last answer are hidden.
        if (!Forms::form1()->clsdb.dbKopieren)
            hideIndicators();
    });
}

void Trainer::RowPositionToUI() {
    guarded(HandlerMode::Raise, [&] {
        // At position 1 or less, back and to-start are always disabled. Further on they are
        // enabled only outside self-test, where OptionsToUI has left them disabled.
        const bool atStart = Position <= 1;
        if (atStart || !OptTest) {
            for (QWidget* w : {Command1, back})
                w->setEnabled(!atStart);
            for (QAction* a : {menEinsZurueck, menAnfangSequenz})
                a->setEnabled(!atStart);
        }
    });
}

void Trainer::Toolbar1_ButtonClick(int index) {
    guarded(HandlerMode::Continue, [&] {
        using OptionRules::Option;
        // Read after the click has already toggled the button, so pressed is the state the user
        // asked for.
        const bool pressed = Buttons[size_t(index)] && Buttons[size_t(index)]->isChecked();
        // The order and the language buttons choose; the others switch on and off.
        Option option = Option::Sequentiell;
        bool on = true;
        switch (index) {
        case TbIndSequentiell:
            option = Option::Sequentiell;
            break;
        case TbIndShuffle:
            option = Option::Shuffle;
            break;
        case TbIndRandom:
            option = Option::Random;
            break;
        case TbIndLang1Asked:
        case TbIndLang2Asked:
            option = Option::Language;
            on = index == TbIndLang1Asked;
            break;
        case TbIndTest:
            option = Option::Test;
            on = pressed;
            break;
        case TbIndSchleife:
            option = Option::Schleife;
            on = pressed;
            break;
        case TbIndSchreiben:
            option = Option::Schreiben;
            on = pressed;
            break;
        case TbIndFehlerBestaetigen:
            option = Option::FehlerBestaetigen;
            on = pressed;
            break;
        case TbIndMainOnly:
            option = Option::MainOnly;
            on = pressed;
            break;
        default:
            return;
        }
        // The rules give the new options, a message and whether a restart is needed. On a restart,
        // the options meant for it are stored first, so the sequence is built from them, and the
        // final options follow.
        const OptionRules::Change c = OptionRules::change(Options, option, on, OptionRules::Source::Toolbar);
        frmOptions::showRuleMessage(c.message);
        if (c.restart) {
            Options = c.atRestart;
            restart();
        }
        Options = c.options;
        // Question and answer swap on every click of a language button.
        if (option == Option::Language) {
            // Both grids swap their rows, so the entry shown turns round without a new step.
            InvertVokabelnGrid();
            InvertRelationGrid();
        }
    });
    // Runs after every click, so the toolbar always shows Options, whatever the click's result.
    guarded(HandlerMode::Continue, [&] { OptionsToUI(); });
}

QString Trainer::Toolbar1_MouseMove(int x) {
    QString tip =
        tr("Buttons for setting options for the Trainer. Settings can also be changed in the options "
           "window.");
    guarded(HandlerMode::Leave, [&] {
        // Slots 4 and 7, the separators, fall to default and keep the general text. Both edges are
        // exclusive, so a pointer on a slot's left edge also gets the general text.
        for (int i = 1; i <= TbIndMainOnly; ++i) {
            const QRect r = TbItems[size_t(i)]->geometry();
            if (r.left() < x && x < r.left() + r.width()) {
                Form1* f1 = Forms::form1();
                switch (i) {
                case 1:
                    tip = tr("Vocabulary in sequential order");
                    break;
                case 2:
                    tip = tr("Vocabulary shuffled");
                    break;
                case 3:
                    tip = tr("Vocabulary selected randomly");
                    break;
                case 5:
                    tip = f1->lang1 + tr(" first");
                    break;
                case 6:
                    tip = f1->lang2 + tr(" first");
                    break;
                case 8:
                    tip = tr("Switch self-test on/off");
                    break;
                case 9:
                    tip = tr("Switch loop-mode on/off");
                    break;
                case 10:
                    tip = tr("Switch write-mode on/off");
                    break;
                case 11:
                    tip = tr("Switch error confirmation mode on/off");
                    break;
                case 12:
                    tip = tr("Compare with main part only on/off");
                    break;
                default:
                    break;
                }
                break;
            }
        }
    });
    // The tip is set on the container, which shows it wherever the pointer is over the toolbar.
    Toolbar1->setToolTip(tip);
    return tip;
}

bool Trainer::eventFilter(QObject* watched, QEvent* e) {
    // The row heights follow each resize of the entry grid.
    if (watched == VokabelnGrid && e->type() == QEvent::Resize)
        layoutEntryGrid();
    if (e->type() == QEvent::MouseMove || e->type() == QEvent::ToolTip) {
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && (w == Toolbar1 || w->parentWidget() == Toolbar1)) {
            // x is measured in the container's coordinates: the child's offset plus the event
            // position. A button at 56 with the pointer at 10 gives 66.
            const QPoint p = w->mapTo(Toolbar1, QPoint(0, 0));
            int x = p.x();
            if (e->type() == QEvent::MouseMove)
                x += static_cast<QMouseEvent*>(e)->position().toPoint().x();
            else
                x += static_cast<QHelpEvent*>(e)->pos().x();
            Toolbar1_MouseMove(x);
        }
    }
    // Events are passed on to the base class, so the buttons still get them.
    return QMainWindow::eventFilter(watched, e);
}

void Trainer::InvertVokabelnGrid() {
    guarded(HandlerMode::Continue, [&] {
        // Swaps the texts of the question and answer rows; the name rows change when OptionsToUI
        // calls LanguageNamesToUI.
        const QString q = VokabelnGrid->TextMatrix(1, 0);
        VokabelnGrid->setTextMatrix(1, 0, VokabelnGrid->TextMatrix(3, 0));
        VokabelnGrid->setTextMatrix(3, 0, q);
        VokabelnGrid->setRow(1);
        hideIndicators();
    });
}

// ---- Display

void Trainer::ZeigeVokabel(int row, bool answer) {
    guarded(HandlerMode::Raise, [&] {
        // In write mode the marks of the last answer stay until they are cleared elsewhere.
        if (!OptSchreiben)
            hideIndicators();
        endSynonymWalks();
        if (row == 0) {
            VokabelnGrid->setTextMatrix(1, 0, QString());
            VokabelnGrid->setTextMatrix(3, 0, QString());
            ClearDetails();
            // The range is the entry count, or 1 when there are none.
            ProgressBar1->setRange(0, AnzahlVokabeln > 0 ? AnzahlVokabeln : 1);
            ProgressBar1->setValue(0);
            UpDown1->setEnabled(false);
            UpDown2->setEnabled(false);
            return;
        }
        Liste* l = Forms::liste();
        FlexGrid& g = *l->MSFlexGrid1;
        g.setRow(row);
        // Stored for shownRowIsCurrent, which compares it before showing this row's answer.
        m_shownId = g.TextMatrix(row, 1);
        // The asked and answered columns of the list depend on which language is asked.
        const int q = Options.lang1Asked ? l->txtSpanisch : l->txtDeutsch;
        const int a = Options.lang1Asked ? l->txtDeutsch : l->txtSpanisch;
        VokabelnGrid->setTextMatrix(1, 0, g.TextMatrix(row, q));
        // Question only: the answer row, the details and the marks are cleared.
        if (!answer) {
            VokabelnGrid->setTextMatrix(3, 0, QString());
            ClearDetails();
            hideIndicators();
        } else {
            VokabelnGrid->setTextMatrix(3, 0, g.TextMatrix(row, a));
            tWortart->setText(placeholderIfEmpty(g.TextMatrix(row, l->txtWortart)));
            SetzeFeldVonGridInListbox(lbBereiche, row, l->txtBereich);
            SetzeFeldVonGridInListbox(lbGrammatikalisch, row, l->txtGrammatikalischeAttribute);
            SetzeFeldVonGridInListbox(lbFunktional, row, l->txtFunktionaleAttribute);
            tBsp->setText(placeholderIfEmpty(g.TextMatrix(row, l->txtBeispielsatz)));
            tQuelle->setText(placeholderIfEmpty(g.TextMatrix(row, l->txtQuelle)));
            tZusatzinfo->setText(placeholderIfEmpty(g.TextMatrix(row, l->txtZusatzinfo)));
            tEingabedatum->setText(g.TextMatrix(row, l->txtEingabedatum));
            tAenderungsdatum->setText(g.TextMatrix(row, l->txtAenderungsdatum));
            tScore->setText(g.TextMatrix(row, l->txtScore));
            // References are loaded only while the references tab is active; TabStrip1_Click loads
            // them when the tab is chosen.
            if (ReferenzenAktiv) {
                if (LadeReferenzen()) {
                    relationStack->setCurrentWidget(MSFlexGrid1);
                    ReferenzenCombo_Click();
                } else {
                    ClearRelationGrid();
                }
            }
        }
        if (!OptRandom) {
            // The emptied list's hidden row is no entry: nothing to count.
            const int n = listIsEmpty(g) ? 0 : Seq.shownNumber();
            ProgressBar1->setValue(qMin(n, ProgressBar1->maximum()));
            StatusPanels[4]->setText(QString::number(n));
        }
        VokabelnGrid->setRow(1);
        VokabelnGrid->setCol(0);
    });
}

void Trainer::ClearDetails() {
    for (QLineEdit* e : {tWortart, tBsp, tQuelle, tZusatzinfo})
        e->clear();
    for (QListWidget* lb : {lbBereiche, lbGrammatikalisch, lbFunktional})
        lb->clear();
    for (QLineEdit* e : {tEingabedatum, tAenderungsdatum, tScore})
        e->clear();
    ClearRelationGrid();
}

QStringList Trainer::listItems(const QString& cell) {
    QStringList items;
    // A cell that is blank after extract gives KeinEintrag first. Each ';' closes one item, even
    // an empty one: "a;;b" gives "a", "" and "b". The piece after the last ';' is added only when
    // it is not empty, so "a;" gives "a".
    if (extract(cell).isEmpty())
        items << KeinEintrag;
    QString item;
    for (const QChar c : cell) {
        if (c == u';') {
            items << extract(item);
            item.clear();
        } else {
            item += c;
        }
    }
    if (!extract(item).isEmpty())
        items << extract(item);
    return items;
}

void Trainer::SetzeFeldVonGridInListbox(QListWidget* ctr, int row, int col) {
    guarded(HandlerMode::Leave, [&] {
        ctr->clear();
        FlexGrid& g = *Forms::liste()->MSFlexGrid1;
        // Sets the list grid's current column.
        g.setCol(col);
        ctr->addItems(listItems(g.TextMatrix(row, col)));
    });
}

QString Trainer::BereichAufbereiten(const QString& str) {
    QString s = str;
    // "x;y;" becomes "x, y, ", and the trailing ", " is removed to give "x, y".
    s.replace(u';', QStringLiteral(", "));
    if (s.endsWith(QStringLiteral(", ")))
        s.chop(2);
    return extract(s);
}

void Trainer::TabStrip1_Click() {
    guarded(HandlerMode::Leave, [&] {
        // The tab index is counted from 1; anything outside 1 to 3 is reported as an internal
        // error.
        const int index = TabStrip1->currentIndex() + 1;
        if (index < 1 || index > 3) {
            ZeigeMeldung(tr("An internal error occured!"), MsgStyle::Critical);
            return;
        }
        // Remembered so that ZeigeVokabel loads references only while this tab is shown.
        ReferenzenAktiv = index == 3;
        detailStack->setCurrentIndex(index - 1);
        if (index == 3) {
            if (LadeReferenzen()) {
                relationStack->setCurrentWidget(MSFlexGrid1);
                ReferenzenCombo_Click();
            } else {
                ClearRelationGrid();
            }
        }
        // The View marks always follow the tab.
        menAttribute->setChecked(index == 1);
        menDetails->setChecked(index == 2);
        menReferenzen->setChecked(index == 3);
    });
}

void Trainer::VokabelnGrid_Click() {
    // A click anywhere keeps the current cell on the question.
    VokabelnGrid->setRow(1);
    VokabelnGrid->setCol(0);
}

// ---- View and settings menus

void Trainer::setDetailsShown(bool shown) {
    m_detailsShown = shown;
    Frame1->setVisible(shown);
    if (shown) {
        menDetailsjanein->setText(tr("Hide details"));
        // Showing the details returns to at least the full width.
        resize(qMax(VolleBreite, width()), height());
    } else {
        menDetailsjanein->setText(tr("Show details"));
        // The layout is activated first, so its minimum width already leaves out the hidden panel.
        // The minimum width is dropped so the window can shrink to it.
        centralWidget()->layout()->activate();
        const int narrow = centralWidget()->layout()->minimumSize().width();
        setMinimumWidth(0);
        resize(qMax(narrow, minimumSizeHint().width()), height());
    }
}

void Trainer::menDetailsjanein_Click() {
    // Hiding clears all three View marks; showing marks the entry of the current tab.
    if (m_detailsShown) {
        menAttribute->setChecked(false);
        menDetails->setChecked(false);
        menReferenzen->setChecked(false);
        setDetailsShown(false);
    } else {
        const int t = TabStrip1->currentIndex();
        menAttribute->setChecked(t == 0);
        menDetails->setChecked(t == 1);
        menReferenzen->setChecked(t == 2);
        setDetailsShown(true);
    }
}

// The View entries select a tab; the tab's click sets the panel and the check marks.
void Trainer::selectDetailTab(int index) {
    // The same index fires no currentChanged, so the click handler is called directly.
    if (TabStrip1->currentIndex() == index)
        TabStrip1_Click();
    else
        TabStrip1->setCurrentIndex(index);
}

void Trainer::menAttribute_Click() {
    guarded(HandlerMode::Leave, [&] {
        selectDetailTab(0);
        setDetailsShown(true);
    });
}

void Trainer::menDetails_Click() {
    guarded(HandlerMode::Leave, [&] {
        selectDetailTab(1);
        setDetailsShown(true);
    });
}

void Trainer::menReferenzen_Click() {
    guarded(HandlerMode::Leave, [&] {
        selectDetailTab(2);
        setDetailsShown(true);
    });
}

void Trainer::openOptions(int tab) {
    // Opens the options window modal at the given tab: 0 for the order, 1 for the test options.
    frmOptions::showFrom(this, tab, frmOptions::Display::Modal);
}

void Trainer::menMain_Click() {
    guarded(HandlerMode::Leave, [&] { openOptions(0); });
}

void Trainer::menTestoptionen_Click() {
    guarded(HandlerMode::Leave, [&] { openOptions(1); });
}

// ---- Relation grid

void Trainer::InvertRelationGrid() {
    guarded(HandlerMode::Continue, [&] {
        FlexGrid& g = *MSFlexGrid1;
        // Needs rows 1 and 2, and swaps them only in the grid's current column.
        if (g.Rows() < 3)
            return;
        const int c = g.Col();
        const QString t = g.TextMatrix(1, c);
        g.setTextMatrix(1, c, g.TextMatrix(2, c));
        g.setTextMatrix(2, c, t);
    });
}
