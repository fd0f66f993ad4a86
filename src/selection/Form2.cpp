/*
 * The selection window: it builds a tab bar of nine criteria tabs over four panels (value-list
 * pairs, word parts, error score, dates and texts), a menu and command buttons, and turns what the
 * user sets there into a search. Every edit of a criterion sets Changes, which OK reads to decide
 * whether to search again. The score texts and sliders keep each other in step through
 * CheckScoreValues, and typed dates are checked by the two date setters once their three fields
 * are left. A search collects the controls through criteria() and hands them with the CQuery to
 * SelectionSearch::run. Lessons go through a CSelection made on first use. Form_Load must run
 * after construction, and closing only hides the window.
 */
#include "Form2.h"

#include "CQuery.h"
#include "CSelection.h"
#include "LstFkt.h"
#include "UpDown.h"
#include "core/Global.h"
#include "core/Utilities.h"
#include "frmSelectAuswahl.h"
#include "list/Liste.h"
#include "platform/Host.h"
#include "platform/widgets/Named.h"
#include "shell/ErrorHandling.h"
#include "shell/Form1.h"
#include "shell/Messages.h"
#include "shell/ValueLists.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QVBoxLayout>
#include <utility>

namespace {

// Lists allow one selected item at a time, so the move buttons move one value per click. The
// source pair is built unsorted and every other pair sorted (see buildListPanel), which decides
// where a moved value lands.
QListWidget* makeList(QWidget* parent, const char* name, bool sorted) {
    auto* l = named<QListWidget>(name, parent);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    LstFkt::setSortedList(l, sorted);
    return l;
}

// A field as wide as `digits` digits and the cursor need inside its frame, as QLineEdit sizes itself.
int widthForDigits(const QLineEdit* e, int digits) {
    // Content width is the digits as zeros, plus half a zero for the cursor, plus QLineEdit's side
    // margins and any text margins. For example, a zero 7 px wide, 2 digits and no text margins
    // give 14 + 3 + 4 = 21 px. The style then adds its frame.
    const QFontMetrics fm = e->fontMetrics();
    const QMargins tm = e->textMargins();
    constexpr int sideMargin = 2; // QLineEdit's own margin left and right of the text
    const QSize text(fm.horizontalAdvance(QString(digits, u'0')) + fm.horizontalAdvance(u'0') / 2 +
                         2 * sideMargin + tm.left() + tm.right(),
                     fm.height());
    // The option is filled as a line edit fills it for its own size hint (default frame width,
    // sunken), so the style adds the same frame it draws.
    QStyleOptionFrame opt;
    opt.initFrom(e);
    opt.lineWidth = e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e);
    opt.state |= QStyle::State_Sunken;
    return e->style()->sizeFromContents(QStyle::CT_LineEdit, &opt, text, e).width();
}

// With autoDefault off, focusing a button does not make it the dialog's default, so Command1 stays
// the default button.
QPushButton* makeButton(QWidget* parent, const char* name, const QString& text = {}) {
    auto* b = named<QPushButton>(name, text, parent);
    b->setAutoDefault(false);
    return b;
}

// Tabs of tbsOptions (1..9): caption, the pair shown on a list tab ("" otherwise) and the panel.
struct TabInfo {
    // The caption is a translation key, looked up by SetUserInterfaceProperties.
    const char* caption = nullptr;
    // A key for pairByKey; "" on the tabs without a pair, which makes pairOfTab return an empty
    // Pair.
    const char* pair = nullptr;
    // Index into picOptions: 0 list pairs, 1 word parts, 2 error score, 3 dates and texts.
    int panel;
};
// Index is tab number minus one. The menu's tab numbers in buildMenus and CSelection's kPairTabs
// (tabs 1, 2, 3, 5, 6, 8 hold pairs) rely on this order, so a reordering must change them too.
constexpr TabInfo kTabs[9] = {
    {QT_TRANSLATE_NOOP("Form2", "Source"), "Quelle", 0},
    {QT_TRANSLATE_NOOP("Form2", "Area"), "Bereich", 0},
    {QT_TRANSLATE_NOOP("Form2", "Part of Speech"), "Wortart", 0},
    {QT_TRANSLATE_NOOP("Form2", "Error Score"), "", 2},
    {QT_TRANSLATE_NOOP("Form2", "Grammar Attributes"), "Grammatikalisch", 0},
    {QT_TRANSLATE_NOOP("Form2", "Functional Attributes"), "Funktional", 0},
    {QT_TRANSLATE_NOOP("Form2", "Wordparts"), "", 1},
    {QT_TRANSLATE_NOOP("Form2", "References"), "Referenzen", 0},
    {QT_TRANSLATE_NOOP("Form2", "Miscellaneous"), "", 3},
};

// Tabs with half the style's side padding: the nine captions need the width of the window.
class CompactTabStyle final : public QProxyStyle {
public:
    // Only the horizontal padding inside each tab is halved, with integer division (24 px becomes
    // 12, 25 becomes 12). Every other metric comes from the base style.
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        const int v = QProxyStyle::pixelMetric(metric, option, widget);
        return metric == PM_TabBarTabHSpace ? v / 2 : v;
    }
};

// Shows every caption of the bar whole within width pixels: when the window's font is too wide,
// the bar's font is made smaller in half points, down to 7 points (below that the bar's scroll
// arrows take over).
void fitTabs(QTabBar* bar, int width) {
    // The bar's font is reset to the parent's first, so a second call (after tabs are added)
    // starts again from full size instead of shrinking further. For example, a 9-point font that
    // is too wide at 9 and 8.5 but fits at 8 takes two steps. A font sized in pixels has
    // pointSizeF() of -1, so the loop does not run.
    QFont font = bar->parentWidget()->font();
    bar->setFont(font);
    while (bar->sizeHint().width() > width && font.pointSizeF() > 7.0) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
        bar->setFont(font);
    }
}

} // namespace

// CustomizeWindowHint with only the title hint gives a title bar without the default window
// buttons. The query object exists for the window's whole life; the lesson helper is made only
// when needed.
Form2::Form2()
    : QWidget(nullptr,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      m_query(std::make_unique<CQuery>()) {
    setObjectName(QStringLiteral("Form2"));

    // buildMenus runs before the panels exist; its lambdas read Beispielsatz and Zusatzinfo only
    // when an action is triggered.
    menuBar = new QMenuBar(this);
    buildMenus();

    Label39 = named<QLabel>("Label39", this);
    cmbName = named<QComboBox>("cmbName", this);
    cmbName->setEditable(true);
    // The box keeps the stored names in the program's text order; a typed name is not added to
    // the list until it is saved, and is never completed to a stored one behind the user's back.
    cmbName->setInsertPolicy(QComboBox::NoInsert);
    cmbName->setCompleter(nullptr);
    cmdSpeichern = makeButton(this, "cmdSpeichern");
    cmdLoeschen = makeButton(this, "cmdLoeschen");
    // A hidden control of the design whose texts no interface language changes.
    TabStrip1 = named<QTabBar>("TabStrip1", this);
    TabStrip1->addTab(QStringLiteral("Normal"));
    TabStrip1->addTab(QStringLiteral("Alles anzeigen"));
    Label32 = named<QLabel>("Label32", QStringLiteral("Anzeige:"), this);
    Label32->hide();

    // NoFocus keeps the tab bar out of the focus chain; Ctrl+Tab is handled in eventFilter
    // instead.
    tbsOptions = named<QTabBar>("tbsOptions", this);
    tbsOptions->setFocusPolicy(Qt::NoFocus);
    // The proxy style is parented to the bar, so it is deleted with it.
    auto* tabStyle = new CompactTabStyle;
    tabStyle->setParent(tbsOptions);
    tbsOptions->setStyle(tabStyle);
    for (int i = 0; i < int(std::size(kTabs)); ++i)
        tbsOptions->addTab(QString()); // SetUserInterfaceProperties names them

    // Four panels, indexed by TabInfo::panel. They must exist before the build*Panel calls below,
    // which fill them.
    for (int i = 0; i < 4; ++i) {
        picOptions[size_t(i)] = new QWidget(this);
        picOptions[size_t(i)]->setObjectName(QStringLiteral("picOptions%1").arg(i));
    }
    buildListPanel();
    buildPartsPanel();
    buildScorePanel();
    buildMiscPanel();

    cmdFont = makeButton(this, "cmdFont");
    Command2 = makeButton(this, "Command2");
    Command4 = makeButton(this, "Command4");
    Command3 = makeButton(this, "Command3");
    Command1 = makeButton(this, "Command1", QStringLiteral("&OK"));
    Command1->setDefault(true);
    StatusBar1 = named<QStatusBar>("StatusBar1", this);
    StatusBar1->setSizeGripEnabled(false);

    // Only one panel is visible at a time (showTab hides the others), and the layout gives hidden
    // widgets no room, so the visible panel gets all the stretch.
    auto* top = new QHBoxLayout;
    top->addWidget(Label39);
    top->addWidget(cmbName, 1);
    top->addWidget(cmdSpeichern);
    top->addWidget(cmdLoeschen);
    top->addWidget(Label32);
    top->addWidget(TabStrip1);
    auto* panels = new QVBoxLayout;
    for (QWidget* p : picOptions)
        panels->addWidget(p);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdFont);
    buttons->addStretch(1);
    for (QPushButton* b : {Command2, Command4, Command3, Command1})
        buttons->addWidget(b);
    auto* lay = new QVBoxLayout(this);
    lay->setMenuBar(menuBar);
    lay->addLayout(top);
    lay->addWidget(tbsOptions);
    lay->addLayout(panels, 1);
    lay->addLayout(buttons);
    lay->addWidget(StatusBar1);

    // The lesson box starts empty, so neither Save nor Delete is offered.
    setLessonControls(false, false);

    // The window is laid out for an 800x600 screen; the main window's screen check compares this
    // size with the screen's work area. The size never changes.
    setFixedSize(780, 540);

    // Tabs are numbered from 1 elsewhere. When the last tab is removed the bar reports index -1,
    // which becomes tab 0, and showTab ignores it.
    connect(tbsOptions, &QTabBar::currentChanged, this, [this](int index) { showTab(index + 1); });
    // Index 0 of the hidden strip means the four standard tabs; any other index means all nine.
    connect(TabStrip1, &QTabBar::currentChanged, this, [this](int index) {
        if (index == 0)
            SetTabToStandard();
        else
            SetTabToAdvanced();
    });
    connect(Command1, &QPushButton::clicked, this, &Form2::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form2::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form2::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form2::Command4_Click);
    connect(cmdFont, &QPushButton::clicked, this, &Form2::cmdFont_Click);
    // textEdited comes only from the user's own typing. Code that sets the box text
    // (initialisiere, delete) calls cmbName_Change itself.
    connect(cmbName->lineEdit(), &QLineEdit::textEdited, this, &Form2::cmbName_Change);
    connect(cmbName, &QComboBox::activated, this, &Form2::cmbName_Click);
    connect(cmdSpeichern, &QPushButton::clicked, this, &Form2::cmdSpeichern_Click);
    connect(cmdLoeschen, &QPushButton::clicked, this, &Form2::cmdLoeschen_Click);
    connectCriteria();
    // An application-wide filter lets eventFilter see keys and focus changes of every widget
    // before they reach it. Events from other windows are skipped there by testing window().
    qApp->installEventFilter(this);
    // The first panel is shown before the captions exist; SetUserInterfaceProperties later gives
    // the list frame its title from the current tab.
    showTab(1);
}

Form2::~Form2() = default;

void Form2::buildListPanel() {
    QWidget* p = picOptions[0];
    frmListboxes = new QGroupBox(p);
    frmListboxes->setObjectName(QStringLiteral("frmListboxes"));
    // Source values keep the order of their value list, while the other pairs are sorted.
    lstQuelleLinks = makeList(frmListboxes, "lstQuelleLinks", false);
    lstQuelleRechts = makeList(frmListboxes, "lstQuelleRechts", false);
    lstBereichLinks = makeList(frmListboxes, "lstBereichLinks", true);
    lstBereichRechts = makeList(frmListboxes, "lstBereichRechts", true);
    lstWortartLinks = makeList(frmListboxes, "lstWortartLinks", true);
    lstWortartRechts = makeList(frmListboxes, "lstWortartRechts", true);
    lstGrammatikalischLinks = makeList(frmListboxes, "lstGrammatikalischLinks", true);
    lstGrammatikalischRechts = makeList(frmListboxes, "lstGrammatikalischRechts", true);
    lstFunktionalLinks = makeList(frmListboxes, "lstFunktionalLinks", true);
    lstFunktionalRechts = makeList(frmListboxes, "lstFunktionalRechts", true);
    lstReferenzenLinks = makeList(frmListboxes, "lstReferenzenLinks", true);
    lstReferenzenRechts = makeList(frmListboxes, "lstReferenzenRechts", true);
    cmdAdd = makeButton(frmListboxes, "cmdAdd", QStringLiteral(">"));
    cmdRemove = makeButton(frmListboxes, "cmdRemove", QStringLiteral("<"));
    cmdAddAll = makeButton(frmListboxes, "cmdAddAll", QStringLiteral(">>"));
    cmdRemoveAll = makeButton(frmListboxes, "cmdRemoveAll", QStringLiteral("<<"));
    Label18 = named<QLabel>("Label18", frmListboxes);
    Label19 = named<QLabel>("Label19", frmListboxes);

    // Stores of the word-class, area and source value lists; never shown.
    fraSample1 = new QGroupBox(frmListboxes);
    fraSample1->setObjectName(QStringLiteral("fraSample1"));
    WortartBox = named<QComboBox>("WortartBox", fraSample1);
    BereichBox = named<QComboBox>("BereichBox", fraSample1);
    QuelleBox = named<QComboBox>("QuelleBox", fraSample1);
    fraSample1->hide();

    // The four move buttons sit between two stretches, so they stay centred vertically beside the
    // lists.
    auto* middle = new QVBoxLayout;
    middle->addStretch(1);
    for (QPushButton* b : {cmdAdd, cmdRemove, cmdAddAll, cmdRemoveAll})
        middle->addWidget(b);
    middle->addStretch(1);
    auto* grid = new QGridLayout(frmListboxes);
    grid->addWidget(Label18, 0, 0);
    grid->addWidget(Label19, 0, 2);
    // Every pair stands at the place of the source pair; only the selected tab's pair is shown.
    const std::array<std::pair<QListWidget*, QListWidget*>, 6> pairs{{
        {lstQuelleLinks, lstQuelleRechts},
        {lstBereichLinks, lstBereichRechts},
        {lstWortartLinks, lstWortartRechts},
        {lstGrammatikalischLinks, lstGrammatikalischRechts},
        {lstFunktionalLinks, lstFunktionalRechts},
        {lstReferenzenLinks, lstReferenzenRechts},
    }};
    // All six pairs share grid cells (1,0) and (1,2). PositioniereListboxes shows one pair and
    // hides the rest.
    for (const auto& [l, r] : pairs) {
        grid->addWidget(l, 1, 0);
        grid->addWidget(r, 1, 2);
    }
    grid->addLayout(middle, 1, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);
    auto* lay = new QVBoxLayout(p);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(frmListboxes);

    connect(cmdAdd, &QPushButton::clicked, this, &Form2::cmdAdd_Click);
    connect(cmdRemove, &QPushButton::clicked, this, &Form2::cmdRemove_Click);
    connect(cmdAddAll, &QPushButton::clicked, this, &Form2::cmdAddAll_Click);
    connect(cmdRemoveAll, &QPushButton::clicked, this, &Form2::cmdRemoveAll_Click);
    // A double-click acts on the pair of the current tab through the move handlers. Only that pair
    // is visible, so it is the list that was clicked.
    for (const auto& [l, r] : pairs) {
        connect(l, &QListWidget::itemDoubleClicked, this, [this] { cmdAdd_Click(); });
        connect(r, &QListWidget::itemDoubleClicked, this, [this] { cmdRemove_Click(); });
    }
}

void Form2::buildPartsPanel() {
    QWidget* p = picOptions[1];
    fraSample2 = new QGroupBox(p);
    fraSample2->setObjectName(QStringLiteral("fraSample2"));
    fraSample2->setFlat(true);
    Language1Frame = new QGroupBox(fraSample2);
    Language1Frame->setObjectName(QStringLiteral("Language1Frame"));
    Language2Frame = new QGroupBox(fraSample2);
    Language2Frame->setObjectName(QStringLiteral("Language2Frame"));
    Lang1Prefix = named<QLineEdit>("Lang1Prefix", Language1Frame);
    Lang1Main = named<QLineEdit>("Lang1Main", Language1Frame);
    Lang1Suffix = named<QLineEdit>("Lang1Suffix", Language1Frame);
    Lang1Kommentar = named<QLineEdit>("Lang1Kommentar", Language1Frame);
    Lang2Prefix = named<QLineEdit>("Lang2Prefix", Language2Frame);
    Lang2Main = named<QLineEdit>("Lang2Main", Language2Frame);
    Lang2Suffix = named<QLineEdit>("Lang2Suffix", Language2Frame);
    Lang2Kommentar = named<QLineEdit>("Lang2Kommentar", Language2Frame);
    // Labels of both sides in order: the four parts of language 1, then of language 2, matching
    // edits by index.
    const char* names[8] = {"Label4",  "Label5",  "Label6",  "Label7",
                            "Label12", "Label13", "Label14", "Label15"};
    QLineEdit* edits[8] = {Lang1Prefix, Lang1Main, Lang1Suffix, Lang1Kommentar,
                           Lang2Prefix, Lang2Main, Lang2Suffix, Lang2Kommentar};
    for (int side = 0; side < 2; ++side) {
        QGroupBox* frame = side == 0 ? Language1Frame : Language2Frame;
        auto* form = new QGridLayout(frame);
        for (int k = 0; k < 4; ++k) {
            const int i = side * 4 + k;
            partLabels[size_t(i)] = named<QLabel>(names[i], frame);
            // The length limit cuts longer texts set by code too. CSelection::toForm uses this to
            // report a stored text that no longer fits.
            edits[i]->setMaxLength(MaxLenSprachteil);
            form->addWidget(partLabels[size_t(i)], k, 0);
            form->addWidget(edits[i], k, 1);
        }
    }
    auto* inner = new QHBoxLayout(fraSample2);
    inner->addWidget(Language1Frame);
    inner->addWidget(Language2Frame);
    auto* lay = new QVBoxLayout(p);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(fraSample2);
    lay->addStretch(1);
}

void Form2::buildScorePanel() {
    QWidget* p = picOptions[2];
    fraSample3 = named<QGroupBox>("fraSample3", p);
    MinScore = named<QLineEdit>("MinScore", fraSample3);
    MaxScore = named<QLineEdit>("MaxScore", fraSample3);
    // These texts match the initial slider values below. The text-change connections are made
    // later in connectCriteria, so setting them here triggers no check.
    MinScore->setText(QStringLiteral("1"));
    MaxScore->setText(QStringLiteral("6"));
    // Sliders run 1..6 in steps of one. scoreTextChanged takes this range as the valid one for
    // typed scores. Mouse tracking makes MouseMove reach eventFilter even without a pressed
    // button.
    auto slider = [&](const char* name, int value) {
        auto* s = new QSlider(Qt::Horizontal, fraSample3);
        s->setObjectName(QString::fromLatin1(name));
        s->setRange(1, 6);
        s->setSingleStep(1);
        s->setPageStep(1);
        s->setTickPosition(QSlider::TicksBelow);
        s->setTickInterval(1);
        s->setValue(value);
        s->setMouseTracking(true);
        s->installEventFilter(this);
        return s;
    };
    MinScoreSlider = slider("MinScoreSlider", 1);
    MaxScoreSlider = slider("MaxScoreSlider", 6);
    Label8 = named<QLabel>("Label8", fraSample3);
    Label9 = named<QLabel>("Label9", fraSample3);
    auto* grid = new QGridLayout(fraSample3);
    grid->addWidget(Label8, 0, 0);
    grid->addWidget(MinScore, 0, 1);
    grid->addWidget(MinScoreSlider, 0, 2);
    grid->addWidget(Label9, 1, 0);
    grid->addWidget(MaxScore, 1, 1);
    grid->addWidget(MaxScoreSlider, 1, 2);
    grid->setColumnStretch(2, 1);
    auto* lay = new QVBoxLayout(p);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(fraSample3);
    lay->addStretch(1);
}

void Form2::buildMiscPanel() {
    QWidget* p = picOptions[3];
    fraSample4 = named<QGroupBox>("fraSample4", p);
    Label10 = named<QLabel>("Label10", fraSample4);
    Label11 = named<QLabel>("Label11", fraSample4);
    txtEingabeVonTag = named<QLineEdit>("txtEingabeVonTag", fraSample4);
    txtEingabeVonMonat = named<QLineEdit>("txtEingabeVonMonat", fraSample4);
    txtEingabeVonJahr = named<QLineEdit>("txtEingabeVonJahr", fraSample4);
    txtEingabeBisTag = named<QLineEdit>("txtEingabeBisTag", fraSample4);
    txtEingabeBisMonat = named<QLineEdit>("txtEingabeBisMonat", fraSample4);
    txtEingabeBisJahr = named<QLineEdit>("txtEingabeBisJahr", fraSample4);
    txtAenderungVonTag = named<QLineEdit>("txtAenderungVonTag", fraSample4);
    txtAenderungVonMonat = named<QLineEdit>("txtAenderungVonMonat", fraSample4);
    txtAenderungVonJahr = named<QLineEdit>("txtAenderungVonJahr", fraSample4);
    txtAenderungBisTag = named<QLineEdit>("txtAenderungBisTag", fraSample4);
    txtAenderungBisMonat = named<QLineEdit>("txtAenderungBisMonat", fraSample4);
    txtAenderungBisJahr = named<QLineEdit>("txtAenderungBisJahr", fraSample4);
    // Day, month, year of each end in the order of the spinners UpDown1..UpDown12.
    const std::array<QLineEdit*, 12> fields{txtEingabeVonTag,   txtEingabeVonMonat,   txtEingabeVonJahr,
                                            txtEingabeBisTag,   txtEingabeBisMonat,   txtEingabeBisJahr,
                                            txtAenderungVonTag, txtAenderungVonMonat, txtAenderungVonJahr,
                                            txtAenderungBisTag, txtAenderungBisMonat, txtAenderungBisJahr};
    // Day and month take two digits, the year four; each field is as wide as its digits.
    for (size_t i = 0; i < fields.size(); ++i) {
        // Positions 2, 5, 8 and 11 are years, with four digits; all others are days or months,
        // with two.
        const int digits = i % 3 == 2 ? 4 : 2;
        fields[i]->setMaxLength(digits);
        fields[i]->setFixedWidth(widthForDigits(fields[i], digits));
        // Each spinner is bound to its field; UpDowns uses the same index as fields, so
        // UpDown(i+1) belongs to fields[i].
        UpDowns[i] = new UpDown(fields[i], fraSample4);
        UpDowns[i]->setObjectName(QStringLiteral("UpDown%1").arg(i + 1));
    }
    // From/to of each range, then day, month, year of each end (entry from, entry to, change
    // from, change to).
    const char* labelNames[16] = {"Label21", "Label17", "Label29", "Label30", "Label22", "Label23",
                                  "Label24", "Label26", "Label27", "Label28", "Label33", "Label34",
                                  "Label35", "Label36", "Label37", "Label38"};
    for (int i = 0; i < 16; ++i)
        dateLabels[size_t(i)] = named<QLabel>(labelNames[i], fraSample4);
    auto* grid = new QGridLayout(fraSample4);
    // end runs 0..3 (entry from, entry to, change from, change to). Label, field and spinner of
    // part k are at label index 4 + end*3 + k and field index end*3 + k. For example, end 2, k 1
    // gives Label34, txtAenderungVonMonat and UpDown8.
    auto addEnd = [&](int row, int col, int end) {
        for (int k = 0; k < 3; ++k) {
            auto* cell = new QHBoxLayout;
            cell->setSpacing(2);
            cell->addWidget(dateLabels[size_t(4 + end * 3 + k)]);
            cell->addWidget(fields[size_t(end * 3 + k)]);
            cell->addWidget(UpDowns[size_t(end * 3 + k)]);
            grid->addLayout(cell, row, col + k);
        }
    };
    // Column 0 holds the range captions and the from/to labels, columns 1..3 the day, month and
    // year cells.
    grid->addWidget(Label10, 0, 0);
    grid->addWidget(dateLabels[0], 1, 0);
    addEnd(1, 1, 0);
    grid->addWidget(dateLabels[1], 2, 0);
    addEnd(2, 1, 1);
    grid->addWidget(Label11, 3, 0);
    grid->addWidget(dateLabels[2], 4, 0);
    addEnd(4, 1, 2);
    grid->addWidget(dateLabels[3], 5, 0);
    addEnd(5, 1, 3);
    // The fields keep their width; the room left over goes after them.
    grid->setColumnStretch(4, 1);

    Frame1 = new QGroupBox(p);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Beispielsatz = named<QLineEdit>("Beispielsatz", Frame1);
    Beispielsatz->setMaxLength(MaxLenBeispielsatz);
    Label16 = named<QLabel>("Label16", Frame1);
    auto* f1 = new QHBoxLayout(Frame1);
    f1->addWidget(Label16);
    f1->addWidget(Beispielsatz, 1);
    Frame2 = new QGroupBox(p);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Zusatzinfo = named<QLineEdit>("Zusatzinfo", Frame2);
    Zusatzinfo->setMaxLength(MaxLenZusatzinfo);
    Label20 = named<QLabel>("Label20", Frame2);
    auto* f2 = new QHBoxLayout(Frame2);
    f2->addWidget(Label20);
    f2->addWidget(Zusatzinfo, 1);

    // Both languages' text criteria always take part: the boxes stay checked, hidden and disabled.
    Lang1Check = new QCheckBox(p);
    Lang1Check->setObjectName(QStringLiteral("Lang1Check"));
    Lang2Check = new QCheckBox(p);
    Lang2Check->setObjectName(QStringLiteral("Lang2Check"));
    for (QCheckBox* c : {Lang1Check, Lang2Check}) {
        c->setChecked(true);
        c->setEnabled(false);
        c->hide();
    }
    auto* lay = new QVBoxLayout(p);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(fraSample4);
    lay->addWidget(Frame1);
    lay->addWidget(Frame2);
    lay->addStretch(1);
}

void Form2::buildMenus() {
    // The texts come from SetUserInterfaceProperties.
    auto action = [](QMenu* m, const char* name) {
        QAction* a = m->addAction(QString());
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    mnDatei = menuBar->addMenu(QString());
    mnDatei->setObjectName(QStringLiteral("mnDatei"));
    mnAuswahlNeu = action(mnDatei, "mnAuswahlNeu");
    mnAuswahlOpen = action(mnDatei, "mnAuswahlOpen");
    mnDatei->addSeparator();
    mnAuswahlSpeichern = action(mnDatei, "mnAuswahlSpeichern");
    mnAuswahlDelete = action(mnDatei, "mnAuswahlDelete");
    mnDatei->addSeparator();
    mnSuchen = action(mnDatei, "mnSuchen");
    mnDatei->addSeparator();
    mnClose = action(mnDatei, "mnClose");
    mnBearbeiten = menuBar->addMenu(QString());
    mnBearbeiten->setObjectName(QStringLiteral("mnBearbeiten"));
    mnChangeDatum = action(mnBearbeiten, "mnChangeDatum");
    mnBeispielsatz = action(mnBearbeiten, "mnBeispielsatz");
    mnBereich = action(mnBearbeiten, "mnBereich");
    mnEingabedatum = action(mnBearbeiten, "mnEingabedatum");
    mnFehlerscore = action(mnBearbeiten, "mnFehlerscore");
    mnFunktional = action(mnBearbeiten, "mnFunktional");
    mnGrammatikalisch = action(mnBearbeiten, "mnGrammatikalisch");
    mnQuelle = action(mnBearbeiten, "mnQuelle");
    mnRelationen = action(mnBearbeiten, "mnRelationen");
    mnWortart = action(mnBearbeiten, "mnWortart");
    mnWortbestandteile = action(mnBearbeiten, "mnWortbestandteile");
    mnZusatzinfo = action(mnBearbeiten, "mnZusatzinfo");
    mnBearbeiten->addSeparator();
    mnSelectAll = action(mnBearbeiten, "mnSelectAll");

    // New and Open both open the same lesson chooser.
    connect(mnAuswahlNeu, &QAction::triggered, this, [] { frmSelectAuswahl::zeige(); });
    connect(mnAuswahlOpen, &QAction::triggered, this, [] { frmSelectAuswahl::zeige(); });
    connect(mnAuswahlSpeichern, &QAction::triggered, this, &Form2::cmdSpeichern_Click);
    connect(mnAuswahlDelete, &QAction::triggered, this, &Form2::cmdLoeschen_Click);
    connect(mnSuchen, &QAction::triggered, this, &Form2::Command4_Click);
    connect(mnClose, &QAction::triggered, this, &Form2::Command3_Click);
    connect(mnSelectAll, &QAction::triggered, this, &Form2::Command2_Click);
    // Numbers are tab positions in kTabs. Both date entries go to tab 9, whose panel holds both
    // ranges.
    const std::pair<QAction*, int> tabEntries[] = {
        {mnChangeDatum, 9}, {mnBereich, 2},         {mnEingabedatum, 9}, {mnFehlerscore, 4},
        {mnFunktional, 6},  {mnGrammatikalisch, 5}, {mnQuelle, 1},       {mnRelationen, 8},
        {mnWortart, 3},     {mnWortbestandteile, 7}};
    for (const auto& [a, tab] : tabEntries)
        connect(a, &QAction::triggered, this, [this, tab = tab] { selectTab(tab); });
    connect(mnBeispielsatz, &QAction::triggered, this, [this] {
        selectTab(9);
        Beispielsatz->setFocus();
    });
    connect(mnZusatzinfo, &QAction::triggered, this, [this] {
        selectTab(9);
        Zusatzinfo->setFocus();
    });
}

void Form2::connectCriteria() {
    // Every change of a text criterion, typed or set by code, calls for a new search.
    for (QLineEdit* e : {Lang1Prefix, Lang1Main, Lang1Suffix, Lang1Kommentar, Lang2Prefix, Lang2Main,
                         Lang2Suffix, Lang2Kommentar, Beispielsatz, Zusatzinfo}) {
        // The filter gives these fields' FocusIn to eventFilter, which records the focused field
        // in Form1's TextThatHasFocus.
        connect(e, &QLineEdit::textChanged, this, [this] { Changes = true; });
        e->installEventFilter(this);
    }
    MinScore->installEventFilter(this);
    MaxScore->installEventFilter(this);
    // A text change checks the new value against the slider range and the other bound; see
    // scoreTextChanged.
    connect(MinScore, &QLineEdit::textChanged, this,
            [this] { scoreTextChanged(MinScore, MinScoreSlider, QStringLiteral("MinText")); });
    connect(MaxScore, &QLineEdit::textChanged, this,
            [this] { scoreTextChanged(MaxScore, MaxScoreSlider, QStringLiteral("MaxText")); });
    // The texts follow both sliders whatever moves them (mouse, keys or code).
    connect(MinScoreSlider, &QSlider::valueChanged, this, [this] {
        CheckScoreValues(QStringLiteral("MinSlider"));
        // The score controls are not among the text fields recorded as focused, so the record is
        // cleared.
        Forms::form1()->TextThatHasFocus.clear();
    });
    connect(MaxScoreSlider, &QSlider::valueChanged, this, [this] {
        CheckScoreValues(QStringLiteral("MaxSlider"));
        Forms::form1()->TextThatHasFocus.clear();
    });

    // The twelve date fields: day, month, year of the from-date, then of the to-date, of each range.
    for (int range = 0; range < 2; ++range) {
        const auto fields = dateFields(range);
        for (int i = 0; i < 6; ++i) {
            QLineEdit* field = fields[size_t(i)];
            // end 0 is the from-date and 1 the to-date. Within an end, i % 3 gives day 0, month 1,
            // year 2.
            const int end = i / 3;
            const bool month = i % 3 == 1;
            // Emitted just before textChanged, for the user's own edits only.
            connect(field, &QLineEdit::textEdited, this, [this, field] { m_keyedDate = field; });
            // m_keyedDate is cleared by exchange here, so a later change set by code is not taken
            // as typed.
            connect(field, &QLineEdit::textChanged, this, [this, field, range, end, month] {
                // A changed date range calls for a new search, as every other criterion does.
                Changes = true;
                if (std::exchange(m_keyedDate, nullptr) == field) {
                    // Typed: the date is checked as a whole once the user leaves its three fields
                    // (or a search or a save reads it), never while its fields are being typed.
                    const bool sameEnd = m_typedDate.range == range && m_typedDate.end == end;
                    // monthTyped stays true once the month of this end was typed, so the final
                    // check includes the month check. For example, typing the day and then the
                    // month of the entry from-date first stores {0, 0, false}, then {0, 0, true};
                    // leaving the fields calls checkDateEnd(0, 0, true).
                    const bool monthTyped = month || (sameEnd && m_typedDate.month);
                    // Typing into another end first checks the end typed before, so a typed date
                    // is never left unchecked.
                    if (!sameEnd)
                        finishTypedDate();
                    m_typedDate = {range, end, monthTyped};
                    return;
                }
                // A text set by code or a spinner is checked at once; a date typed in the same range
                // is checked first, as a whole.
                if (m_typedDate.range == range)
                    finishTypedDate();
                // While a setter is initialising, dateChanged returns at once, so texts set by
                // setRangeToLimits or toForm are not checked here.
                checkDateEnd(range, end, month);
            });
        }
    }
}

// ---- Load and reset

void Form2::Form_Load() {
    // Each step is a separate guarded call with HandlerMode::Continue. The date setters are
    // initialised before initialisiere, whose reset sets the date fields to their limits. Captions
    // are set before fitTabCaptions measures them.
    auto step = [](auto&& f) { guarded(HandlerMode::Continue, f); };
    step([&] { EingEinsteller.SetInitialisierung(true); });
    step([&] {
        EingEinsteller.init();
        AendEinsteller.init();
    });
    step([&] { SetUserInterfaceProperties(); });
    step([&] { initialisiere(); });
    step([&] {
        // Selecting index 1 asks for the nine-tab layout through the strip's connection; the strip
        // is then hidden for good.
        TabStrip1->setCurrentIndex(1);
        TabStrip1->hide();
    });
    step([&] { fitTabCaptions(); });
    step([&] { EingEinsteller.SetInitialisierung(false); });
    // The window starts with no lesson chosen, so the lesson commands stay disabled.
    step([&] {
        cmdSpeichern->setEnabled(false);
        mnAuswahlSpeichern->setEnabled(false);
        cmdLoeschen->setEnabled(false);
        mnAuswahlDelete->setEnabled(false);
    });
}

// The tooltips have no German design texts: both interface languages take them from the
// catalogue.
void Form2::setToolTips() {
    tbsOptions->setToolTip(tr("Click on tab to edit selection parameter"));
    cmdAdd->setToolTip(tr("Add entry"));
    cmdRemove->setToolTip(tr("Remove entry"));
    cmdAddAll->setToolTip(tr("Add all entries"));
    cmdRemoveAll->setToolTip(tr("Remove all entries"));
    cmbName->setToolTip(
        tr("Type in a name for the current lesson, or select the name of an existing lesson"));
    const QString typeIn =
        tr("Type in a word or phrase, or parts of a word or phrase in the respective field");
    Language1Frame->setToolTip(typeIn);
    Language2Frame->setToolTip(typeIn);
    fraSample3->setToolTip(tr("Specify the range of error scores"));
    fraSample4->setToolTip(tr("Set a time range"));
    Frame1->setToolTip(tr("Type in a sample phrase or parts of a sample phrase"));
    cmdSpeichern->setToolTip(tr("Saves the current settings as Lesson"));
    cmdLoeschen->setToolTip(tr("Deletes the current Lesson"));
    Command2->setToolTip(tr("Clears all settings and sets default values"));
    cmdFont->setToolTip(tr("Opens the Special Characters window"));
    Command1->setToolTip(
        tr("Starts the query as defined by the selection parameters and closes this window"));
    Command3->setToolTip(tr("Closes this window without starting a query"));
    Command4->setToolTip(tr("Starts the query as defined by the selection parameters"));
}

void Form2::SetUserInterfaceProperties() {
    setToolTips();
    setWindowTitle(tr("Selection"));
    // Bounded by both counts: in the four-tab layout only the present tabs get captions.
    for (int i = 0; i < tbsOptions->count() && i < int(std::size(kTabs)); ++i)
        tbsOptions->setTabText(i, tr(kTabs[i].caption));
    mnDatei->setTitle(tr("&File"));
    mnAuswahlNeu->setText(tr("&New Lesson..."));
    mnAuswahlOpen->setText(tr("&Open Lesson..."));
    mnAuswahlSpeichern->setText(tr("&Save Lesson"));
    mnAuswahlDelete->setText(tr("&Delete Lesson"));
    mnSuchen->setText(tr("&Search"));
    mnClose->setText(tr("&Close"));
    mnBearbeiten->setTitle(tr("&Edit"));
    mnChangeDatum->setText(tr("&Changedate"));
    mnBeispielsatz->setText(tr("&Sample Phrase"));
    mnBereich->setText(tr("&Area"));
    mnEingabedatum->setText(tr("Creation&date"));
    mnFehlerscore->setText(tr("&Error Score"));
    mnFunktional->setText(tr("&Functional Attributes"));
    mnGrammatikalisch->setText(tr("&Grammar Attributes"));
    mnQuelle->setText(tr("S&ource"));
    mnRelationen->setText(tr("&References"));
    mnWortart->setText(tr("&Part of speech"));
    mnWortbestandteile->setText(tr("Wordparts"));
    mnZusatzinfo->setText(tr("Additional &Info"));
    mnSelectAll->setText(tr("Se&lect All"));

    Command2->setText(tr("Select &All"));
    Command3->setText(tr("&Close", "button"));
    Command4->setText(tr("S&earch"));
    cmdFont->setText(tr("&Special Characters"));
    cmdSpeichern->setText(tr("Save"));
    cmdLoeschen->setText(tr("Delete"));
    Label39->setText(tr("Lesson:"));
    Label18->setText(tr("Do not search for:"));
    Label19->setText(tr("Search for:"));
    static const char* const parts[4] = {QT_TR_NOOP("Prefix"), QT_TR_NOOP("Main Part"), QT_TR_NOOP("Suffix"),
                                         QT_TR_NOOP("Comment")};
    // The same four part captions serve both languages: i % 4 picks prefix, main part, suffix or
    // comment.
    for (int i = 0; i < 8; ++i)
        partLabels[size_t(i)]->setText(tr(parts[i % 4]));
    fraSample3->setTitle(tr("Error Score"));
    Label8->setText(tr("Minimum Score"));
    Label9->setText(tr("Maximum Score"));
    fraSample4->setTitle(tr("Date"));
    Label10->setText(tr("Creationdate:"));
    Label11->setText(tr("Changedate:"));
    static const char* const dateParts[3] = {QT_TR_NOOP("day"), QT_TR_NOOP("month"), QT_TR_NOOP("year")};
    // Entries 0..3 alternate "from:" and "to:". From 4 on, (i - 4) % 3 cycles day, month, year, so
    // 4 is day, 6 is year and 7 is day again.
    for (int i = 0; i < 16; ++i)
        dateLabels[size_t(i)]->setText(i < 4 ? (i % 2 == 0 ? tr("from:") : tr("to:"))
                                             : tr(dateParts[(i - 4) % 3]));
    Label16->setText(tr("Sample Phrase"));
    Label20->setText(tr("Additional Info"));
    // After a language change the list frame keeps the caption of the tab now selected.
    if (tbsOptions->currentIndex() >= 0)
        frmListboxes->setTitle(tbsOptions->tabText(tbsOptions->currentIndex()));
}

void Form2::shareValueLists() {
    // The models are shared only once. This reads the list window, which must exist when the
    // selection boxes are first filled.
    if (m_shared)
        return;
    // The list window keeps the lists; this window shows the same models, so an entry added or
    // removed there is here too, at the same position.
    Liste* l = Forms::liste();
    WortartBox->setModel(l->WortartBox->model());
    BereichBox->setModel(l->BereichBox->model());
    QuelleBox->setModel(l->QuelleBox->model());
    m_shared = true;
}

void Form2::initialisiere() {
    // Lessons belong to a database file: the box offers those of the file now open.
    cmbName->clear();
    InitialisiereAuswahlBox();
    // The refilled box shows no name (adding to an empty box would show the first).
    cmbName->setCurrentIndex(-1);
    cmbName->setEditText(QString());
    // With the box text now empty, this disables Save and Delete through lessonNameChosen.
    cmbName_Change();
    // Setters are initialised before Command2_Click, which sets both date ranges to their limits.
    EingEinsteller.init();
    AendEinsteller.init();
    Command2_Click();
    // Set again after the reset, so the first OK always searches.
    Changes = true;
    StatusBar1->showMessage(tr("0 entries selected"));
}

// Resets every criterion to its default. Each text set here emits its change, so Changes ends true
// either way.
void Form2::Command2_Click() {
    guarded(HandlerMode::Leave, [&] {
        Changes = true;
        for (QLineEdit* e : {Lang1Prefix, Lang1Main, Lang1Suffix, Lang1Kommentar, Lang2Prefix, Lang2Main,
                             Lang2Suffix, Lang2Kommentar, Beispielsatz, Zusatzinfo})
            e->setText(QString());
        SetzeEingabeDatum();
        SetzeAenderungsDatum();
        // 1 and 6 are the ends of the range, so CheckScoreValues never refuses them, whatever the
        // previous bounds were.
        MinScore->setText(QStringLiteral("1"));
        MaxScore->setText(QStringLiteral("6"));
        MinScoreSlider->setValue(1);
        MaxScoreSlider->setValue(6);
        // Every pair is rebuilt with all values on the left, i.e. nothing chosen.
        InitialisiereSelectionboxes();
        Forms::form1()->TextThatHasFocus.clear();
    });
}

// ---- Value-list pairs

Form2::Pair Form2::pairByKey(const QString& key) const {
    if (key == QLatin1String("Quelle"))
        return {key, lstQuelleLinks, lstQuelleRechts};
    if (key == QLatin1String("Bereich"))
        return {key, lstBereichLinks, lstBereichRechts};
    if (key == QLatin1String("Wortart"))
        return {key, lstWortartLinks, lstWortartRechts};
    if (key == QLatin1String("Grammatikalisch"))
        return {key, lstGrammatikalischLinks, lstGrammatikalischRechts};
    if (key == QLatin1String("Funktional"))
        return {key, lstFunktionalLinks, lstFunktionalRechts};
    if (key == QLatin1String("Referenzen"))
        return {key, lstReferenzenLinks, lstReferenzenRechts};
    return {};
}

// A tab number outside the bar is refused too: in the four-tab layout, tabs 5..9 have no pair.
Form2::Pair Form2::pairOfTab(int tab) const {
    if (tab < 1 || tab > 9 || tab > tbsOptions->count())
        return {};
    return pairByKey(QString::fromLatin1(kTabs[tab - 1].pair));
}

// Areas, word classes and sources come from the shared value-list models. Grammatical and
// functional attributes are copied from the list window's boxes, and reference kinds come from
// AddAllReferenzartenToCtrl. An unknown key fills nothing.
void Form2::fillFromSource(const QString& key, QListWidget* list) {
    if (key == QLatin1String("Quelle"))
        LstFkt::CopyListbox(QuelleBox, list);
    else if (key == QLatin1String("Bereich"))
        LstFkt::CopyListbox(BereichBox, list);
    else if (key == QLatin1String("Wortart"))
        LstFkt::CopyListbox(WortartBox, list);
    else if (key == QLatin1String("Grammatikalisch"))
        LstFkt::CopyListbox(Forms::liste()->GrammatikalischBox, list);
    else if (key == QLatin1String("Funktional"))
        LstFkt::CopyListbox(Forms::liste()->FunktionalesBox, list);
    else if (key == QLatin1String("Referenzen"))
        AddAllReferenzartenToCtrl(list);
}

// All pairs are cleared before any is filled.
void Form2::InitialisiereSelectionboxes() {
    shareValueLists();
    for (const char* key : {"Quelle", "Bereich", "Wortart", "Grammatikalisch", "Funktional", "Referenzen"}) {
        const Pair p = pairByKey(QString::fromLatin1(key));
        LstFkt::ClearListboxPair(p.left, p.right);
    }
    for (const char* key : {"Quelle", "Bereich", "Wortart", "Grammatikalisch", "Funktional", "Referenzen"}) {
        const Pair p = pairByKey(QString::fromLatin1(key));
        fillFromSource(p.key, p.left);
    }
    SetScrollbarsToAllSelectionBoxes();
}

void Form2::SetScrollbarsToAllSelectionBoxes() {
    for (QListWidget* l :
         {lstWortartLinks, lstWortartRechts, lstGrammatikalischLinks, lstGrammatikalischRechts,
          lstFunktionalLinks, lstFunktionalRechts, lstBereichLinks, lstBereichRechts, lstQuelleLinks,
          lstQuelleRechts, lstReferenzenLinks, lstReferenzenRechts})
        LstFkt::SetScrollbarToListbox(l);
}

void Form2::HideSelectionboxes() {
    for (QListWidget* l :
         {lstWortartLinks, lstWortartRechts, lstGrammatikalischLinks, lstGrammatikalischRechts,
          lstFunktionalLinks, lstFunktionalRechts, lstBereichLinks, lstBereichRechts, lstQuelleLinks,
          lstQuelleRechts, lstReferenzenLinks, lstReferenzenRechts})
        l->setVisible(false);
}

// All twelve lists are hidden first; an unknown mode leaves all hidden.
void Form2::PositioniereListboxes(const QString& mode) {
    HideSelectionboxes();
    const Pair p = pairByKey(mode);
    if (!p.left)
        return;
    p.left->setVisible(true);
    p.right->setVisible(true);
}

bool Form2::AllSelected(const QListWidget* l1, const QListWidget* l2) const {
    return SelectionSearch::AllSelected(l1->count(), l2->count());
}

// A value moved between the lists of a pair changes the criteria, so OK searches again.
void Form2::cmdAdd_Click() {
    // Changes is set only when a value really moved, so a click with nothing selected changes
    // nothing.
    const Pair p = pairOfTab(tbsOptions->currentIndex() + 1);
    if (!p.left)
        return;
    const int before = p.right->count();
    LstFkt::MoveSelectedItem(p.left, p.right);
    if (p.right->count() != before)
        Changes = true;
}

void Form2::cmdRemove_Click() {
    const Pair p = pairOfTab(tbsOptions->currentIndex() + 1);
    if (!p.left)
        return;
    const int before = p.left->count();
    LstFkt::MoveSelectedItem(p.right, p.left);
    if (p.left->count() != before)
        Changes = true;
}

// Choosing all rebuilds the right list from the source instead of moving items one by one; the
// left list ends empty.
void Form2::cmdAddAll_Click() {
    const Pair p = pairOfTab(tbsOptions->currentIndex() + 1);
    if (!p.left)
        return;
    LstFkt::ClearListboxPair(p.left, p.right);
    fillFromSource(p.key, p.right);
    LstFkt::SetScrollbarToListbox(p.right);
    Changes = true;
}

// Mirror of cmdAddAll_Click: every value goes back to the left, rebuilt from the source.
void Form2::cmdRemoveAll_Click() {
    const Pair p = pairOfTab(tbsOptions->currentIndex() + 1);
    if (!p.left)
        return;
    LstFkt::ClearListboxPair(p.left, p.right);
    fillFromSource(p.key, p.left);
    LstFkt::SetScrollbarToListbox(p.left);
    Changes = true;
}

// ---- Panels and tabs

void Form2::HidePictureBoxes() {
    for (QWidget* p : picOptions)
        p->setVisible(false);
}

void Form2::showTab(int tab) {
    if (tab < 1 || tab > 9)
        return;
    // Every panel is hidden first, so only the panel of this tab stays visible.
    HidePictureBoxes();
    const TabInfo& t = kTabs[tab - 1];
    if (t.panel == 0) {
        // Only list tabs set the frame title, taken from the tab's current caption.
        PositioniereListboxes(QString::fromLatin1(t.pair));
        frmListboxes->setTitle(tbsOptions->tabText(tab - 1));
    }
    picOptions[size_t(t.panel)]->setVisible(true);
}

void Form2::selectTab(int tab) {
    if (tab < 1 || tab > tbsOptions->count())
        return;
    // setCurrentIndex on the tab already current emits no signal, so the panel is shown directly.
    // This way a menu entry still works, and can move the focus, when its tab is already selected.
    if (tbsOptions->currentIndex() == tab - 1)
        showTab(tab);
    else
        tbsOptions->setCurrentIndex(tab - 1);
}

void Form2::SetTabToStandard() {
    if (m_standardTabs)
        return;
    // Removing tab index 4 up to five times leaves tabs 1..4 (source, area, word class, error
    // score). A selected tab beyond 4 falls back to tab 1.
    const int selected = tbsOptions->currentIndex() + 1;
    for (int i = 0; i < 5 && tbsOptions->count() > 4; ++i)
        tbsOptions->removeTab(4);
    selectTab(selected <= 4 ? selected : 1);
    m_standardTabs = true;
}

// The five tabs come back with fixed German captions, not through the catalogue, and the bar's
// font is then refitted to the longer row.
void Form2::SetTabToAdvanced() {
    if (!m_standardTabs)
        return;
    const char* captions[5] = {"Grammatikalische Attribute", "Funktionale Attribute", "Wortbestandteile",
                               "Referenzen", "Sonstiges"};
    for (const char* c : captions)
        tbsOptions->addTab(QString::fromUtf8(c));
    m_standardTabs = false;
    fitTabCaptions();
}

void Form2::fitTabCaptions() {
    // The window has a fixed width of 780, so the room is known before the window is shown. For
    // example, margins of 9 px on each side leave 762 px for the bar.
    const QMargins m = layout()->contentsMargins();
    fitTabs(tbsOptions, width() - m.left() - m.right());
}

// ---- Error-score range

void Form2::scoreTextChanged(QLineEdit* box, QSlider* slider, const QString& mode) {
    // A value outside the slider's range is refused with a message, and the text is set back to
    // the slider's value. That change comes here again and passes. For example, typing 7 into the
    // maximum with its slider at 6 shows the message, then sets "6".
    const int v = MyStoI(box->text());
    if (v > slider->maximum() || v < slider->minimum()) {
        ZeigeMeldung(tr("The value must lie between 1 and 6!"), MsgStyle::Exclamation | MsgStyle::OkOnly);
        box->setText(QString::number(slider->value()));
    } else {
        CheckScoreValues(mode);
    }
    Changes = true;
}

// mode names the control that changed. A typed bound moves its slider when the bounds stay
// ordered; otherwise it beeps and the text goes back to the slider. A moved slider writes its
// text, or, when it passes the other bound, both it and its text are put at that bound. For
// example, dragging the minimum slider to 5 with maximum 3 beeps, sets MinScore to "3" and the
// slider to 3.
void Form2::CheckScoreValues(const QString& mode) {
    const int min = MyStoI(MinScore->text());
    const int max = MyStoI(MaxScore->text());
    // Writing only real differences avoids a textChanged that would set Changes and start the
    // check again.
    auto setText = [](QLineEdit* e, const QString& t) {
        if (e->text() != t)
            e->setText(t);
    };
    if (mode == QLatin1String("MinText")) {
        if (min <= max) {
            MinScoreSlider->setValue(min);
        } else {
            host().beep();
            setText(MinScore, QString::number(MinScoreSlider->value()));
        }
    } else if (mode == QLatin1String("MaxText")) {
        if (max >= min) {
            MaxScoreSlider->setValue(max);
        } else {
            host().beep();
            setText(MaxScore, QString::number(MaxScoreSlider->value()));
        }
    } else if (mode == QLatin1String("MinSlider")) {
        if (MinScoreSlider->value() <= max) {
            setText(MinScore, QString::number(MinScoreSlider->value()));
        } else {
            host().beep();
            setText(MinScore, MaxScore->text());
            MinScoreSlider->setValue(MaxScoreSlider->value());
        }
    } else if (mode == QLatin1String("MaxSlider")) {
        if (MaxScoreSlider->value() >= min) {
            setText(MaxScore, QString::number(MaxScoreSlider->value()));
        } else {
            host().beep();
            setText(MaxScore, MinScore->text());
            MaxScoreSlider->setValue(MinScoreSlider->value());
        }
    }
}

// ---- Date ranges

std::array<QLineEdit*, 6> Form2::dateFields(int range) const {
    // Day, month and year of the from-date, then of the to-date. Range 0 is the entry date; any
    // other value gives the change date.
    if (range == 0)
        return {txtEingabeVonTag, txtEingabeVonMonat, txtEingabeVonJahr,
                txtEingabeBisTag, txtEingabeBisMonat, txtEingabeBisJahr};
    return {txtAenderungVonTag, txtAenderungVonMonat, txtAenderungVonJahr,
            txtAenderungBisTag, txtAenderungBisMonat, txtAenderungBisJahr};
}

bool Form2::inTypedDate(const QObject* o) const {
    // No date is being typed while range is negative.
    if (!o || m_typedDate.range < 0)
        return false;
    const auto f = dateFields(m_typedDate.range);
    const size_t first = size_t(m_typedDate.end * 3);
    return o == f[first] || o == f[first + 1] || o == f[first + 2];
}

void Form2::endTypedDateOnFocus(const QObject* gaining) {
    // Leaving the three fields of the date being typed for another control of this window ends its
    // typing, also by way of the menu bar. Moving between them does not, nor does the focus going
    // for a while to the menu bar (Alt, a menu's access key), a popup or another window: it comes
    // back to the field.
    const auto* w = qobject_cast<const QWidget*>(gaining);
    if (m_typedDate.range >= 0 && w && w->window() == this && !inTypedDate(w) &&
        !qobject_cast<const QMenuBar*>(w))
        finishTypedDate();
}

void Form2::finishTypedDate() {
    // Nothing is pending when range is negative.
    if (m_typedDate.range < 0)
        return;
    // The pending date is cleared before the check, so texts the check sets do not find it still
    // pending and check it again.
    const TypedDate typed = std::exchange(m_typedDate, {});
    checkDateEnd(typed.range, typed.end, typed.month);
}

void Form2::checkDateEnd(int range, int end, bool withMonth) {
    const auto f = dateFields(range);
    // The day spinner of the end: UpDown1, UpDown4 (entry date), UpDown7, UpDown10 (change date).
    UpDown* day = UpDowns[size_t(range * 6 + end * 3)];
    // The month field and day spinner are passed only when the month was typed, so the month check
    // runs only then.
    dateChanged(range == 0 ? EingEinsteller : AendEinsteller,
                end == 0 ? QStringLiteral("von") : QStringLiteral("bis"), range,
                withMonth ? f[size_t(end * 3 + 1)] : nullptr, withMonth ? day : nullptr);
}

void Form2::dateChanged(clsDateEinsteller& s, const QString& mode, int range, QLineEdit* month, UpDown* day) {
    // No check while the setter is initialising: texts set as a whole block would otherwise be
    // judged field by field.
    if (s.Initialisierung)
        return;
    const auto f = dateFields(range);
    // Plausis gets all six fields of the range and "von" or "bis" to say which end changed.
    s.Plausis(mode, f[0], f[1], f[2], f[3], f[4], f[5]);
    if (month && day)
        s.MonthPlausi(month, day);
}

namespace {
void setRangeToLimits(clsDateEinsteller& s, const std::array<QLineEdit*, 6>& f, UpDown* const* ud) {
    // The spinners are configured for their parts first, then the six texts are set under the
    // setter's guard so the text handlers do not check them one by one. The month checks run once
    // the guard is lifted, for the from-date (day spinner ud[0]) and the to-date (ud[3]).
    const char* modes[6] = {"day", "month", "year", "day", "month", "year"};
    for (int i = 0; i < 6; ++i)
        s.SetBuddyParams(ud[i], QString::fromLatin1(modes[i]));
    s.SetInitialisierung(true);
    f[0]->setText(s.DayMin());
    f[1]->setText(s.MonthMin());
    f[2]->setText(s.YearMin());
    f[3]->setText(s.DayMax());
    f[4]->setText(s.MonthMax());
    f[5]->setText(s.YearMax());
    s.SetInitialisierung(false);
    s.MonthPlausi(f[1], ud[0]);
    s.MonthPlausi(f[4], ud[3]);
}
} // namespace

void Form2::SetzeEingabeDatum() {
    // &UpDowns[0] and &UpDowns[6] are the first of the six spinners of each range.
    setRangeToLimits(EingEinsteller, dateFields(0), &UpDowns[0]);
}

void Form2::SetzeAenderungsDatum() {
    setRangeToLimits(AendEinsteller, dateFields(1), &UpDowns[6]);
}

// ---- Commands

SelectionCriteria Form2::criteria() const {
    SelectionCriteria c;
    c.lang1Check = Lang1Check->isChecked();
    c.lang2Check = Lang2Check->isChecked();
    c.lang1 = {Lang1Prefix->text(), Lang1Main->text(), Lang1Suffix->text(), Lang1Kommentar->text()};
    c.lang2 = {Lang2Prefix->text(), Lang2Main->text(), Lang2Suffix->text(), Lang2Kommentar->text()};
    // A pair whose values AllSelected judges as all chosen yields an empty list; otherwise the
    // right list's values in their order.
    auto chosen = [this](const QListWidget* l, const QListWidget* r) {
        QStringList values;
        if (!AllSelected(l, r))
            for (int i = 0; i < r->count(); ++i)
                values << r->item(i)->text();
        return values;
    };
    c.bereich = chosen(lstBereichLinks, lstBereichRechts);
    c.grammatikalisch = chosen(lstGrammatikalischLinks, lstGrammatikalischRechts);
    c.funktional = chosen(lstFunktionalLinks, lstFunktionalRechts);
    c.referenzen = chosen(lstReferenzenLinks, lstReferenzenRechts);
    c.wortart = chosen(lstWortartLinks, lstWortartRechts);
    c.quelle = chosen(lstQuelleLinks, lstQuelleRechts);
    c.beispielsatz = Beispielsatz->text();
    c.zusatzinfo = Zusatzinfo->text();
    // Each date is the text of year, month and day joined in that order (YYYYMMDD when the fields
    // are full), so texts of equal length compare in date order.
    c.eingabeVon = txtEingabeVonJahr->text() + txtEingabeVonMonat->text() + txtEingabeVonTag->text();
    c.eingabeBis = txtEingabeBisJahr->text() + txtEingabeBisMonat->text() + txtEingabeBisTag->text();
    c.aenderungVon = txtAenderungVonJahr->text() + txtAenderungVonMonat->text() + txtAenderungVonTag->text();
    c.aenderungBis = txtAenderungBisJahr->text() + txtAenderungBisMonat->text() + txtAenderungBisTag->text();
    // Both ranges are given the entry setter's limits.
    c.iMin = EingEinsteller.IMin;
    c.iMax = EingEinsteller.IMax;
    c.minScore = MinScore->text();
    c.maxScore = MaxScore->text();
    return c;
}

void Form2::Command4_Click() {
    // A date still being typed is checked before the fields are read.
    finishTypedDate();
    lastSearch = SelectionSearch::run(*m_query, criteria(), this);
    switch (lastSearch.outcome) {
    case SelectionSearch::Outcome::Found:
        StatusBar1->showMessage(SelectionSearch::statusText(lastSearch.rows));
        // Only a search that found entries clears Changes; after any other outcome OK searches
        // again.
        Changes = false;
        break;
    case SelectionSearch::Outcome::NoneFound:
        StatusBar1->showMessage(tr("0 entries selected"));
        break;
    case SelectionSearch::Outcome::Failed:
        // The list may have been emptied by the failure.
        if (lastSearch.rows == 0)
            StatusBar1->showMessage(tr("0 entries selected"));
        break;
    case SelectionSearch::Outcome::Declined:
        break;
    }
}

void Form2::Command1_Click() {
    // Searches only when a criterion changed since the last search that found entries, then hides
    // the window.
    if (Changes)
        Command4_Click();
    Command3_Click();
}

void Form2::Command3_Click() {
    hide();
}

void Form2::cmdFont_Click() {
    Forms::form1()->Sonderzeichen_Click();
}

// ---- Lessons

CSelection& Form2::selection() {
    if (!m_selection)
        m_selection = std::make_unique<CSelection>(*this);
    return *m_selection;
}

void Form2::InitialisiereAuswahlBox() {
    selection().AddAllAuswahlToCtrl(Forms::form1()->DBName, cmbName);
}

void Form2::setLessonControls(bool save, bool remove) {
    cmdSpeichern->setEnabled(save);
    mnAuswahlSpeichern->setEnabled(save);
    cmdLoeschen->setEnabled(remove);
    mnAuswahlDelete->setEnabled(remove);
}

void Form2::cmbName_Change() {
    // The guard keeps a nested call from running while the box text is being cut.
    if (m_inNameChange)
        return;
    m_inNameChange = true;
    const QString text = cmbName->currentText();
    // A name over MaxLenAuswahlName beeps and is cut to that length, with the cursor at its end.
    if (text.size() > MaxLenAuswahlName) {
        host().beep();
        const QString cut = CutToLength(text, MaxLenAuswahlName);
        cmbName->setEditText(cut);
        cmbName->lineEdit()->setCursorPosition(int(cut.size()));
    }
    m_inNameChange = false;
    // Every edit tries the text as a lesson, so typing a listed name loads that lesson at once.
    lessonNameChosen();
}

void Form2::cmbName_Click() {
    lessonNameChosen();
}

void Form2::lessonNameChosen() {
    // An empty name offers neither command.
    if (cmbName->currentText().isEmpty()) {
        setLessonControls(false, false);
        return;
    }
    bool loaded = false;
    guarded(HandlerMode::Leave, [&] { loaded = selection().SetAllFromRegistryToForm2(); });
    // Any name can be saved; Delete is offered only when the name loaded a stored lesson.
    setLessonControls(true, loaded);
}

void Form2::cmdSpeichern_Click() {
    finishTypedDate();
    guarded(HandlerMode::Leave, [&] {
        CSelection& s = selection();
        if (!s.readyToStore())
            return;
        // The name is taken as typed, blanks included, for the question and the listed test.
        QString name = cmbName->currentText();
        if (ZeigeMeldung(
                tr("Shall the current settings really be saved as a lesson with name '%1'?").arg(name),
                MsgStyle::YesNo | MsgStyle::Question) != MsgAnswer::Yes)
            return;
        // A listed name is stored as listed and stays in the box as it is.
        const bool listed = cmbName->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0;
        if (!s.StoreFromForm2ToRegistry())
            return;
        if (!listed)
            ValueLists::AddToComboBoxes(name, QStringLiteral("Auswahl"));
        setLessonControls(true, true);
    });
}

void Form2::cmdLoeschen_Click() {
    guarded(HandlerMode::Leave, [&] {
        // After confirmation, DeleteRegistryEntry reports a failed delete itself and then leaves
        // the box text as it was.
        const QString name = cmbName->currentText();
        if (ZeigeMeldung(tr("Shall the lesson '%1' really be deleted?").arg(name),
                         MsgStyle::YesNo | MsgStyle::Question) != MsgAnswer::Yes)
            return;
        selection().DeleteRegistryEntry(name);
        // A deleted lesson empties the box, which disables the lesson commands.
        if (cmbName->currentText().isEmpty())
            cmbName_Change();
    });
}

void Form2::initialisiereListe() {
    Forms::liste()->initialisiereListe();
}

// ---- Events

bool Form2::eventFilter(QObject* watched, QEvent* e) {
    // Keys and focus reach this filter for every widget of the application; each case checks
    // whether the widget belongs to this window where that matters.
    switch (e->type()) {
    case QEvent::KeyPress: {
        // The window sees its keys before its controls: Ctrl+Tab selects the next tab.
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w || w->window() != this)
            break;
        auto* k = static_cast<QKeyEvent*>(e);
        // Ctrl+Tab steps to the next tab and wraps. For example, on the last of nine tabs (index
        // 8), next is 9, which is not below the count, so tab 1 is selected.
        if (k->key() == Qt::Key_Tab && k->modifiers() == Qt::ControlModifier) {
            const int next = tbsOptions->currentIndex() + 1;
            selectTab(next >= tbsOptions->count() ? 1 : next + 1);
            return true;
        }
        // Enter is OK and Esc is Close from anywhere in the window; a focused button takes Enter
        // itself.
        if (k->modifiers() == Qt::NoModifier || k->modifiers() == Qt::KeypadModifier) {
            if (k->key() == Qt::Key_Escape) {
                Command3_Click();
                return true;
            }
            // A focused button is left to handle Enter itself, so Enter on Close or Search does
            // that button's action, not OK.
            if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !qobject_cast<QPushButton*>(w)) {
                Command1_Click();
                return true;
            }
        }
        break;
    }
    case QEvent::FocusIn: {
        // Every focus change first ends a typed date that is being left.
        endTypedDateOnFocus(watched);
        if (watched == MinScore || watched == MaxScore) {
            Forms::form1()->TextThatHasFocus.clear();
        } else if (auto* edit = qobject_cast<QLineEdit*>(watched); edit && edit->window() == this) {
            // Only the ten text criteria are recorded as focused. Other line edits, such as the
            // date fields or the lesson box, leave the record as it was.
            for (QLineEdit* f : {Lang1Prefix, Lang1Main, Lang1Suffix, Lang1Kommentar, Lang2Prefix, Lang2Main,
                                 Lang2Suffix, Lang2Kommentar, Beispielsatz, Zusatzinfo})
                if (f == edit)
                    Forms::form1()->TextThatHasFocus = edit->objectName();
        }
        break;
    }
    case QEvent::MouseMove:
        // The texts are brought in line with the slider while the mouse moves over it, besides the
        // check on each value change.
        if (watched == MinScoreSlider || watched == MaxScoreSlider) {
            CheckScoreValues(watched == MinScoreSlider ? QStringLiteral("MinSlider")
                                                       : QStringLiteral("MaxSlider"));
            Forms::form1()->TextThatHasFocus.clear();
        }
        break;
    default:
        break;
    }
    // Apart from the keys taken above, every event goes on to its target.
    return QWidget::eventFilter(watched, e);
}

void Form2::closeEvent(QCloseEvent* e) {
    // The window is only hidden, so its criteria survive.
    e->ignore();
    hide();
}
