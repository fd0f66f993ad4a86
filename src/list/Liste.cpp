/*
 * Runs the vocabulary list window: a FlexGrid of 24 columns per entry, with buttons and menus
 * around it to add, delete, sort, find, print and apply rows. Form_Load must run first. It sets
 * the public column index variables, widths and hidden columns, reads the value lists of the open
 * database, and leaves the grid header-only. Edits reach ZeileGeaendert, which records them in
 * m_pending. The counters lfd (changed), DelLfd (deleted) and AddLfd (added) are summed by
 * enableFromState for the Apply state and handed to ApplyChanges by Command2_Click. Most handlers
 * run their work as guarded steps, so a failing Continue step is reported and the next step still
 * runs.
 */
#include "Liste.h"

#include "ApplyChanges.h"
#include "ListLogic.h"
#include "core/Expression.h"
#include "core/Global.h"
#include "database/DBHandler.h"
#include "database/EntryFacts.h"
#include "frmSuchen.h"
#include "platform/Host.h"
#include "platform/LxbError.h"
#include "platform/db/Database.h"
#include "platform/db/EngineErrors.h"
#include "platform/db/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "platform/widgets/ActivationService.h"
#include "platform/widgets/Named.h"
#include "relations/Relationen.h"
#include "selection/Form2.h"
#include "shell/ErrorHandling.h"
#include "shell/FontHelp.h"
#include "shell/Form1.h"
#include "shell/Help.h"
#include "shell/Messages.h"
#include "shell/Printing.h"
#include "shell/Progress.h"
#include "shell/ValueLists.h"
#include "shell/clsCursor.h"
#include "shell/frmSplash.h"
#include "trainer/Trainer.h"
#include "trainer/frmOptions.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QElapsedTimer>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

QPushButton* makeButton(QWidget* parent, const char* name, const QString& text = {}) {
    auto* b = named<QPushButton>(name, text, parent);
    // No button takes part in default-button handling, including the OK button.
    b->setAutoDefault(false);
    return b;
}

QComboBox* makeBox(QWidget* parent, const char* name) {
    auto* b = named<QComboBox>(name, parent);
    b->setEditable(true);
    // Text typed into the combo is never added to its list. The list holds only the values filled
    // in by GetProperties and AddStdToComboBoxes.
    b->setInsertPolicy(QComboBox::NoInsert);
    b->hide();
    return b;
}

// The texts come from SetUserInterfaceProperties.
QAction* makeAction(QMenu* menu, const char* name, const QKeySequence& key = {}) {
    QAction* a = menu->addAction(QString());
    a->setObjectName(QString::fromUtf8(name));
    if (!key.isEmpty())
        a->setShortcut(key);
    return a;
}

} // namespace

Liste::Liste() {
    setObjectName(QStringLiteral("Liste"));
    Help::installHelpKey(this, Help::TopicList);
    auto* central = new QWidget(this);
    setCentralWidget(central);

    MSFlexGrid1 = named<FlexGrid>("MSFlexGrid1", central);
    // The grid starts with a header row and one data row. The first row and the marker column are
    // fixed.
    MSFlexGrid1->setRows(2);
    MSFlexGrid1->setCols(ListCol::Count);
    MSFlexGrid1->setFixedRows(1);
    MSFlexGrid1->setFixedCols(1);
    MSFlexGrid1->setFillStyle(FlexGrid::FillRepeat);

    Command3 = makeButton(central, "Command3");
    Command4 = makeButton(central, "Command4");
    Command5 = makeButton(central, "Command5", QStringLiteral("OK"));
    Command1 = makeButton(central, "Command1");
    Command2 = makeButton(central, "Command2");
    // Two hidden buttons of the design that no interface language names.
    Referenzen = makeButton(central, "Referenzen", QStringLiteral("Referenzen..."));
    Command6 = makeButton(central, "Command6", QStringLiteral("Zeichen..."));
    Referenzen->hide();
    Command6->hide();
    Label1 = named<QLabel>("Label1", central);

    txtEdit = named<QLineEdit>("txtEdit", MSFlexGrid1);
    txtEdit->hide();
    txtAusdruckEdit = named<QLineEdit>("txtAusdruckEdit", MSFlexGrid1);
    txtAusdruckEdit->hide();
    WortartBox = makeBox(MSFlexGrid1, "WortartBox");
    QuelleBox = makeBox(MSFlexGrid1, "QuelleBox");
    BereichBox = makeBox(central, "BereichBox");
    GrammatikalischBox = makeBox(central, "GrammatikalischBox");
    FunktionalesBox = makeBox(central, "FunktionalesBox");
    lblProgress = named<QLabel>("lblProgress", central);
    lblProgress->hide();
    ProgressBar1 = named<QProgressBar>("ProgressBar1", central);
    ProgressBar1->hide();

    // Label1 at the top right, the grid below, the button row at the bottom: New Row and Delete at
    // the left, OK, Close and Apply at the right.
    auto* top = new QHBoxLayout;
    top->addStretch(1);
    top->addWidget(Label1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Command3);
    bottom->addWidget(Command4);
    bottom->addWidget(Referenzen);
    bottom->addWidget(Command6);
    bottom->addStretch(1);
    bottom->addWidget(lblProgress);
    bottom->addWidget(ProgressBar1);
    bottom->addStretch(1);
    bottom->addWidget(Command5);
    bottom->addWidget(Command1);
    bottom->addWidget(Command2);
    auto* lay = new QVBoxLayout(central);
    lay->addLayout(top);
    lay->addWidget(MSFlexGrid1, 1);
    lay->addLayout(bottom);

    buildMenus();

    connect(Command1, &QPushButton::clicked, this, &Liste::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Liste::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Liste::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Liste::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Liste::Command5_Click);
    connect(Referenzen, &QPushButton::clicked, this, &Liste::mnReferenzen_Click);
    connect(MSFlexGrid1, &FlexGrid::MouseDown, this, &Liste::MSFlexGrid1_MouseDown);
    connect(MSFlexGrid1, &FlexGrid::MouseMove, this, &Liste::MSFlexGrid1_MouseMove);
    // Each activation resets HeaderClicked and refreshes enabling and caption through
    // Form_Activate.
    ActivationService::onActivate(this, [this] { Form_Activate(); });

    // Cell editing (ListeEditing.cpp): the grid's events, the editors' keys and the combos' length.
    connect(MSFlexGrid1, &FlexGrid::MouseDown, this, [this] { m_pressRow = MSFlexGrid1->MouseRow(); });
    connect(MSFlexGrid1, &FlexGrid::MouseUp, this, &Liste::MSFlexGrid1_MouseUp);
    connect(MSFlexGrid1, &FlexGrid::Click, this, &Liste::MSFlexGrid1_Click);
    connect(MSFlexGrid1, &FlexGrid::GotFocus, this, &Liste::MSFlexGrid1_GotFocus);
    // The paste mark belongs to the next character typed on the grid: leaving the grid ends it.
    connect(MSFlexGrid1, &FlexGrid::LostFocus, this, [this] { bPaste = false; });
    connect(MSFlexGrid1, &FlexGrid::KeyDown, this, &Liste::MSFlexGrid1_KeyDown);
    connect(MSFlexGrid1, &FlexGrid::KeyPress, this, &Liste::MSFlexGrid1_KeyPress);
    connect(MSFlexGrid1, &FlexGrid::KeyUp, this, &Liste::MSFlexGrid1_KeyUp);
    connect(MSFlexGrid1, &FlexGrid::LeaveCell, this, &Liste::MSFlexGrid1_LeaveCell);
    connect(MSFlexGrid1, &FlexGrid::Scroll, this, &Liste::MSFlexGrid1_Scroll);
    txtEdit->installEventFilter(this);
    for (QComboBox* box : {WortartBox, QuelleBox, BereichBox})
        box->installEventFilter(this); // an editable combo keeps the focus itself, not its line edit
    txtEdit->setFrame(false);
    for (QComboBox* box : {WortartBox, QuelleBox}) {
        box->setFrame(false);
        box->setCompleter(nullptr); // its completion would change the case of what is typed
    }
    connect(WortartBox, &QComboBox::editTextChanged, this,
            [this] { comboTextChanged(WortartBox, MaxLenWortart); });
    connect(QuelleBox, &QComboBox::editTextChanged, this,
            [this] { comboTextChanged(QuelleBox, MaxLenQuelle); });
    ActivationService::onDeactivate(this, [this] { Form_Deactivate(); });

    // QMenu::exec returns the chosen action, or null when the menu is dismissed.
    // SortAccordingToCol calls the menu only through this member.
    popupMenu = [](QMenu* menu, const QPoint& pos) { return menu->exec(pos); };

    // The list exists maximised from the start, so that its first layout runs at load.
    setWindowState(windowState() | Qt::WindowMaximized);
}

Liste::~Liste() {
    // The grid's signals to this window are cut here. While the child widgets, the grid among
    // them, are destroyed afterwards, no grid event can reach a slot of this half-destroyed
    // window.
    disconnect(MSFlexGrid1, nullptr, this, nullptr);
}

void Liste::buildMenus() {
    QMenuBar* bar = menuBar();
    mnDatei = bar->addMenu(QString());
    mnDatei->setObjectName(QStringLiteral("mnDatei"));
    mnNeueZeile = makeAction(mnDatei, "mnNeueZeile", QKeySequence(Qt::CTRL | Qt::Key_N));
    mnZeileLöschen = makeAction(mnDatei, "mnZeileLöschen", QKeySequence(Qt::CTRL | Qt::Key_D));
    mnDatei->addSeparator();
    mnDrucken = makeAction(mnDatei, "mnDrucken", QKeySequence(Qt::CTRL | Qt::Key_P));
    mnSpeichern = makeAction(mnDatei, "mnSpeichern", QKeySequence(Qt::CTRL | Qt::Key_S));
    mnDatei->addSeparator();
    mnSuchen = makeAction(mnDatei, "mnSuchen", QKeySequence(Qt::CTRL | Qt::Key_F));
    mnDatei->addSeparator();
    mnSchließen = makeAction(mnDatei, "mnSchließen", QKeySequence(Qt::CTRL | Qt::Key_X));

    WordSort = bar->addMenu(QString());
    WordSort->setObjectName(QStringLiteral("WordSort"));
    mnSpanisch = WordSort->addMenu(QString());
    mnSpanisch->setObjectName(QStringLiteral("mnSpanisch"));
    WordSortByAll = makeAction(mnSpanisch, "WordSortByAll");
    mnSpanisch->addSeparator();
    WordSortByPrefix = makeAction(mnSpanisch, "WordSortByPrefix");
    WordSortByMain = makeAction(mnSpanisch, "WordSortByMain");
    WordSortBySuffix = makeAction(mnSpanisch, "WordSortBySuffix");
    mnDeutsch = WordSort->addMenu(QString());
    mnDeutsch->setObjectName(QStringLiteral("mnDeutsch"));
    mnGesamt = makeAction(mnDeutsch, "mnGesamt");
    mnDeutsch->addSeparator();
    mnPrefix = makeAction(mnDeutsch, "mnPrefix");
    mnHaupt = makeAction(mnDeutsch, "mnHaupt");
    mnSuffix = makeAction(mnDeutsch, "mnSuffix");
    WordSort->addSeparator();
    mnWortart = makeAction(WordSort, "mnWortart");
    mnBereich = makeAction(WordSort, "mnBereich");
    mnBeispielsatz = makeAction(WordSort, "mnBeispielsatz");
    mnQuelle = makeAction(WordSort, "mnQuelle");
    WordSort->addSeparator();
    mnEingabedatum = makeAction(WordSort, "mnEingabedatum");
    mnAenderungsdatum = makeAction(WordSort, "mnAenderungsdatum");
    WordSort->addSeparator();
    mnScore = makeAction(WordSort, "mnScore");

    mnAnsicht = bar->addMenu(QString());
    mnAnsicht->setObjectName(QStringLiteral("mnAnsicht"));
    mnSpalten = mnAnsicht->addMenu(QString());
    mnSpalten->setObjectName(QStringLiteral("mnSpalten"));
    // Entries are added in menu order but stored by table index. mnAnsichtSpalte[i] therefore
    // always matches kOptionalColumns[i] and states[i]. Example: the sixth menu entry is Source,
    // table index 6.
    for (int i : kColumnsMenuOrder) {
        const OptionalColumn& oc = kOptionalColumns[size_t(i)];
        QAction* a = makeAction(mnSpalten, oc.menuEntry);
        a->setCheckable(true);
        mnAnsichtSpalte[size_t(i)] = a;
        const int col = oc.col;
        // The column number is captured, not the index. mnAnsichtSpalte_Click looks up the check
        // box from it.
        connect(a, &QAction::triggered, this, [this, col] { mnAnsichtSpalte_Click(col); });
    }
    mnSpalten->addSeparator();
    mnAnsichtOptionen = makeAction(mnSpalten, "mnAnsichtOptionen");
    mnAnsicht->addSeparator();
    mnReferenzen = makeAction(mnAnsicht, "mnReferenzen", QKeySequence(Qt::CTRL | Qt::Key_R));
    mnAnsicht->addSeparator();
    mnSonderzeichen = makeAction(mnAnsicht, "mnSonderzeichen", QKeySequence(Qt::CTRL | Qt::Key_Z));
    mnOptionen = makeAction(mnAnsicht, "mnOptionen", QKeySequence(Qt::CTRL | Qt::Key_E));

    connect(mnNeueZeile, &QAction::triggered, this, &Liste::Command3_Click);
    connect(mnZeileLöschen, &QAction::triggered, this, &Liste::Command4_Click);
    connect(mnDrucken, &QAction::triggered, this, &Liste::mnDrucken_Click);
    connect(mnSpeichern, &QAction::triggered, this, &Liste::Command2_Click);
    connect(mnSuchen, &QAction::triggered, this, &Liste::mnSuchen_Click);
    connect(mnSchließen, &QAction::triggered, this, &Liste::Command1_Click);
    connect(WordSortByAll, &QAction::triggered, this, [this] {
        // SortWord sorts the current column, so the language column is made current before the
        // sort runs.
        guarded(HandlerMode::Leave, [&] { MSFlexGrid1->setCol(txtSpanisch); });
        SortByAll();
    });
    connect(WordSortByPrefix, &QAction::triggered, this, [this] {
        guarded(HandlerMode::Leave, [&] { MSFlexGrid1->setCol(txtSpanisch); });
        SortByPrefix();
    });
    connect(WordSortByMain, &QAction::triggered, this, [this] {
        guarded(HandlerMode::Leave, [&] { MSFlexGrid1->setCol(txtSpanisch); });
        SortByMain();
    });
    connect(WordSortBySuffix, &QAction::triggered, this, [this] {
        guarded(HandlerMode::Leave, [&] { MSFlexGrid1->setCol(txtSpanisch); });
        SortBySuffix();
    });
    connect(mnGesamt, &QAction::triggered, this, [this] {
        guarded(HandlerMode::Leave, [&] { MSFlexGrid1->setCol(txtDeutsch); });
        SortByAll();
    });
    connect(mnPrefix, &QAction::triggered, this, [this] {
        guarded(HandlerMode::Leave, [&] { MSFlexGrid1->setCol(txtDeutsch); });
        SortByPrefix();
    });
    connect(mnHaupt, &QAction::triggered, this, [this] {
        guarded(HandlerMode::Leave, [&] { MSFlexGrid1->setCol(txtDeutsch); });
        SortByMain();
    });
    connect(mnSuffix, &QAction::triggered, this, [this] {
        guarded(HandlerMode::Leave, [&] { MSFlexGrid1->setCol(txtDeutsch); });
        SortBySuffix();
    });
    // The single-column entries make their column current (a date its stored key) and sort by it.
    const std::pair<QAction*, int> single[] = {{mnWortart, ListCol::Wortart},
                                               {mnBereich, ListCol::Bereich},
                                               {mnBeispielsatz, ListCol::Beispielsatz},
                                               {mnQuelle, ListCol::Quelle},
                                               {mnEingabedatum, ListCol::Eingabe_mod},
                                               {mnAenderungsdatum, ListCol::Aenderung_mod},
                                               {mnScore, ListCol::Score}};
    for (const auto& [action, col] : single) {
        const int c = col;
        connect(action, &QAction::triggered, this, [this, c] {
            // The date entries set their key column 11 or 12 directly. headerKeyColumn leaves it
            // unchanged, so the sort runs on the "yyyymmdd" text.
            guarded(HandlerMode::Leave, [&] {
                MSFlexGrid1->setCol(c);
                SortAccordingToCol();
            });
        });
    }
    connect(mnAnsichtOptionen, &QAction::triggered, this, &Liste::mnAnsichtOptionen_Click);
    connect(mnReferenzen, &QAction::triggered, this, &Liste::mnReferenzen_Click);
    connect(mnSonderzeichen, &QAction::triggered, this, &Liste::mnSonderzeichen_Click);
    connect(mnOptionen, &QAction::triggered, this, &Liste::mnOptionen_Click);
}

QAction* Liste::columnEntry(int col) const {
    const int i = ColumnVisibility::optionalIndex(col);
    // Returns null for a column that is not optional.
    return i < 0 ? nullptr : mnAnsichtSpalte[size_t(i)];
}

void Liste::Form_Load() {
    // With FirstAdjust true, AdjustControls takes the grid's offset once, at the first maximised
    // layout.
    FirstAdjust = true;
    bPaste = false;
    // Every step is reported on failure and the load goes on with the next.
    auto step = [](auto&& f) { guarded(HandlerMode::Continue, f); };
    step([&] {
        // These public index variables are read by SetHeaders, SaveColWidths, SortWord and the
        // sort menus. They must hold their numbers before any later step runs.
        txtSpanisch = ListCol::Spanisch;
        txtDeutsch = ListCol::Deutsch;
        txtWortart = ListCol::Wortart;
        txtGrammatikalischeAttribute = ListCol::GrammatikalischeAttribute;
        txtFunktionaleAttribute = ListCol::FunktionaleAttribute;
        txtBereich = ListCol::Bereich;
        txtBeispielsatz = ListCol::Beispielsatz;
        txtZusatzinfo = ListCol::Zusatzinfo;
        txtQuelle = ListCol::Quelle;
        txtEingabedatum = ListCol::Eingabedatum;
        txtAenderungsdatum = ListCol::Aenderungsdatum;
        txtScore = ListCol::Score;
        txtSpanisch_Prefix = ListCol::Spanisch_Prefix;
        txtSpanisch_Main = ListCol::Spanisch_Main;
        txtSpanisch_Suffix = ListCol::Spanisch_Suffix;
        txtSpanisch_Kommentar = ListCol::Spanisch_Kommentar;
        txtDeutsch_Prefix = ListCol::Deutsch_Prefix;
        txtDeutsch_Main = ListCol::Deutsch_Main;
        txtDeutsch_Suffix = ListCol::Deutsch_Suffix;
        txtDeutsch_Kommentar = ListCol::Deutsch_Kommentar;
        txtEingabe_mod = ListCol::Eingabe_mod;
        txtAenderung_mod = ListCol::Aenderung_mod;
    });
    step([&] { SplashProgress(65); });
    step([&] {
        FlexGrid& g = *MSFlexGrid1;
        const QFontMetrics fm(g.font());
        // The unit width is measured in the grid's own font. Example: factor 2 gives twice
        // UnitWidth, and the marker's factor 1/3 is rounded by lround below.
        UnitWidth = listUnitWidth([&](const QString& t) { return fm.horizontalAdvance(t); });
        g.setColAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
    });
    step([&] {
        FlexGrid& g = *MSFlexGrid1;
        for (int c = 0; c < ListCol::Count; ++c)
            g.setColWidth(c, int(std::lround(UnitWidth * listWidthFactor(c))));
    });
    step([&] {
        // Widths are saved before hiding. HideColsAccordingToOptions gives a shown column its
        // saved width, so saving after hiding would store 0, and a column shown later would stay
        // invisible.
        SaveColWidths();
        HideColsAccordingToOptions();
    });
    step([&] { SplashProgress(68); });
    step([&] {
        FlexGrid& g = *MSFlexGrid1;
        g.setRowHeight(1, 0);
        g.setRow(0);
        // Column 0 keeps its vertically centred alignment. Every data and key column is aligned
        // top-left.
        for (int c = 1; c < g.Cols(); ++c)
            g.setColAlignment(c, Qt::AlignLeft | Qt::AlignTop);
    });
    step([&] {
        txtEdit->clear();
        // No changes, deletions or marker are pending after load.
        lfd = 0;
        DelLfd = 0;
        previousRow = 0;
        previousCol = 0;
    });
    step([&] {
        for (QComboBox* b : {WortartBox, BereichBox, GrammatikalischBox, FunktionalesBox, QuelleBox})
            b->setEditText(QString());
    });
    step([&] { SplashProgress(70); });
    // Does nothing while no database is open. The combos then keep the empty text set above.
    step([&] { GetProperties(); });
    step([&] { SplashProgress(75); });
    step([&] {
        Form1* f = Forms::form1();
        // The sort submenus carry Form1's language names, the same names SetHeaders writes into
        // the header row.
        mnSpanisch->setTitle(f->lang1);
        mnDeutsch->setTitle(f->lang2);
    });
    step([&] { SplashProgress(77); });
    // The grid is left header-only (Rows 1), with its headers and caption set.
    step([&] { initialisiereListe(); });
    step([&] { SplashProgress(78); });
    step([&] { SetUserInterfaceProperties(); });
}

void Liste::SetUserInterfaceProperties() {
    mnDatei->setTitle(tr("File"));
    mnNeueZeile->setText(tr("New Row"));
    mnZeileLöschen->setText(tr("Delete Row"));
    mnDrucken->setText(tr("Print..."));
    mnSpeichern->setText(tr("Save"));
    mnSuchen->setText(tr("Find in List..."));
    mnSchließen->setText(tr("Close"));
    WordSort->setTitle(tr("Sort"));
    WordSortByAll->setText(tr("Sort by entire Expression"));
    WordSortByPrefix->setText(tr("Sort by Prefix"));
    WordSortByMain->setText(tr("Sort by Main Part"));
    WordSortBySuffix->setText(tr("Sort by Suffix"));
    // The second language's entries copy the first's texts, so they must be set after them.
    mnGesamt->setText(WordSortByAll->text());
    mnPrefix->setText(WordSortByPrefix->text());
    mnHaupt->setText(WordSortByMain->text());
    mnSuffix->setText(WordSortBySuffix->text());
    mnWortart->setText(tr("by Part of Speech"));
    mnBereich->setText(tr("by Area"));
    mnBeispielsatz->setText(tr("by Sample Phrase"));
    mnQuelle->setText(tr("by Source"));
    mnEingabedatum->setText(tr("by Creationdate"));
    mnAenderungsdatum->setText(tr("by Changedate"));
    mnScore->setText(tr("by Error Score"));
    mnAnsicht->setTitle(tr("View"));
    mnSpalten->setTitle(tr("Columns"));
    for (size_t i = 0; i < kOptionalColumns.size(); ++i)
        mnAnsichtSpalte[i]->setText(tr(kOptionalColumns[i].caption));
    mnAnsichtOptionen->setText(tr("Options..."));
    mnReferenzen->setText(tr("References..."));
    mnSonderzeichen->setText(tr("Special Characters..."));
    mnOptionen->setText(tr("Options..."));
    Command3->setText(tr("New Row"));
    Command4->setText(tr("Delete"));
    Command1->setText(tr("Close"));
    Command2->setText(tr("Apply"));
    Label1->setText(tr("Help: F1"));
    Command3->setToolTip(tr("Adds a new row"));
    Command4->setToolTip(tr("Deletes the current row"));
    Command1->setToolTip(tr("Closes this window, changes can be saved later"));
    Command2->setToolTip(tr("Saves all changes"));
    Command5->setToolTip(tr("Saves all changes and closes this window"));
}

// ---- Headers, layout, columns

void Liste::SetHeaders() {
    FlexGrid& g = *MSFlexGrid1;
    Form1* f = Forms::form1();
    // The language columns carry the open database's languages; without one, the names last read
    // belong to no file.
    const bool open = databaseOpen();
    g.setTextMatrix(0, txtSpanisch, open ? f->lang1 : QString());
    g.setTextMatrix(0, txtDeutsch, open ? f->lang2 : QString());
    // Columns 4..13 get their fixed translated headers. Columns 0 and 1 keep what Clear left.
    for (int c = txtWortart; c <= txtScore; ++c)
        g.setTextMatrix(0, c, listHeader(c));
}

void Liste::AdjustControls() {
    guarded(HandlerMode::Leave, [&] {
        // This runs only once, and only while the window is maximised. Later calls do nothing.
        if (!isMaximized() || !FirstAdjust)
            return;
        // The layouts place the controls; only the grid's offset is remembered.
        GridLeft = MSFlexGrid1->x();
        FirstAdjust = false;
    });
}

void Liste::SaveColWidths() {
    for (int c = txtSpanisch; c <= txtScore; ++c)
        SavedWidths[size_t(c - txtSpanisch)] = MSFlexGrid1->ColWidth(c);
}

void Liste::HideColsAccordingToOptions() {
    // The states come from frmOptions' check boxes, not from the settings.
    const ColumnStates states = Forms::frmOptions()->columnStates();
    for (size_t i = 0; i < kOptionalColumns.size(); ++i) {
        const int c = kOptionalColumns[i].col;
        const bool shown = states[i] != 0;
        // A state of 2 counts as shown, with the width saved at load.
        MSFlexGrid1->setColWidth(c, shown ? SavedWidths[size_t(c - ListCol::Spanisch)] : 0);
        // Keys pass over a column the user hid, so that nothing is typed into it unseen; the part
        // and key columns, which are never shown, stay reachable.
        MSFlexGrid1->setColPassedByKeys(c, !shown);
        mnAnsichtSpalte[i]->setChecked(shown);
    }
}

void Liste::initialisiereListe() {
    // A recorded range no longer matches an emptied grid, so it is forgotten before the rows go.
    forgetRange();
    MSFlexGrid1->Clear();
    // Header-only: statusCaption gives the bare title, and ListRules enables neither Delete nor
    // Find.
    MSFlexGrid1->setRows(1);
    SetHeaders();
    AdjustControls();
    SetzeStatus(); // the caption follows the emptied list at once
}

// ---- Marker, clearing, enabling, caption

void Liste::SetzeMarke() {
    FlexGrid& g = *MSFlexGrid1;
    // A header-only grid has no row to mark.
    if (g.Rows() < 2)
        return;
    const int r = g.Row();
    auto step = [](auto&& f) { guarded(HandlerMode::Continue, f); };
    step([&] {
        // After rows were removed, the old marker row may no longer exist. Only an existing row is
        // cleared.
        if (previousRow < g.Rows())
            g.setPictureAt(previousRow, 0, QPixmap());
    });
    step([&] {
        if (r == 0)
            return;
        const QString path = Forms::form1()->Marke_bmp;
        QPixmap pic;
        // A missing bitmap raises error 53 inside this step. The step reports it, and previousRow
        // and enabling are still updated below.
        if (!pic.load(path))
            throw LxbError(53, tr("File not found: %1").arg(path));
        g.setPictureAt(r, 0, pic);
    });
    // previousRow 0 means no marker. This is also the result when the header row is current.
    previousRow = r;
    step([&] {
        mnReferenzen->setEnabled(previousRow > 0);
        Referenzen->setEnabled(previousRow > 0);
    });
    step([&] { ConditionToUI(); });
}

void Liste::ResetMarke() {
    guarded(HandlerMode::Leave, [&] {
        FlexGrid& g = *MSFlexGrid1;
        if (previousRow < g.Rows())
            g.setPictureAt(previousRow, 0, QPixmap());
        // With the header row current, ListRules disables Delete until a row is chosen again.
        g.setRow(0);
        previousRow = 0;
        ConditionToUI();
    });
}

void Liste::LoescheListe() {
    forgetRange();
    guarded(HandlerMode::Leave, [&] {
        FlexGrid& g = *MSFlexGrid1;
        // SetHeaders writes the header row again after Clear.
        g.Clear();
        SetHeaders();
        // This leaves the cleared list: two rows with row 1 at height 0. ListRules counts it as 0
        // entries, and Command3_Click reuses that row. A header-only grid stays at one row.
        if (g.Rows() > 2)
            g.setRows(2);
        if (g.Rows() == 2)
            g.setRowHeight(1, 0);
        // The next file's list starts at its first column, not where this one was scrolled to.
        g.setLeftCol(g.FixedCols());
        SetzeStatus(); // the caption follows the emptied list at once
    });
    // In its own guard, the trainer is restarted even when clearing failed.
    guarded(HandlerMode::Leave, [&] { restartTrainer(); });
}

void Liste::enableFromState() {
    const FlexGrid& g = *MSFlexGrid1;
    ListState s;
    s.rows = g.Rows();
    // -1 when there is no row 1.
    s.row1Height = g.Rows() >= 2 ? g.RowHeight(1) : -1;
    s.currentRow = g.Row();
    // Example: lfd 2, DelLfd 1, AddLfd 0 gives 3, so Apply is enabled.
    s.pending = lfd + DelLfd + AddLfd;
    s.previousRow = previousRow;
    s.listeNichtLeer = Forms::form1()->ListeNichtLeer;
    s.databaseOpen = databaseOpen();
    const ListEnabling e = ListRules::enabling(s);
    Command3->setEnabled(e.newRow);
    mnNeueZeile->setEnabled(e.newRow);
    Command4->setEnabled(e.del);
    mnZeileLöschen->setEnabled(e.del);
    Command2->setEnabled(e.apply);
    mnSpeichern->setEnabled(e.apply);
    mnReferenzen->setEnabled(e.references);
    Referenzen->setEnabled(e.references);
    mnSuchen->setEnabled(e.findAndSort);
    WordSort->setEnabled(e.findAndSort);
    // The menu and its menubar action are both set, so the title is greyed too.
    WordSort->menuAction()->setEnabled(e.findAndSort);
}

void Liste::ConditionToUI() {
    guarded(HandlerMode::Leave, [&] {
        enableFromState();
        SetzeStatus();
    });
}

void Liste::SetzeStatus() {
    const FlexGrid& g = *MSFlexGrid1;
    setWindowTitle(ListRules::statusCaption(g.Rows(), g.Rows() >= 2 ? g.RowHeight(1) : -1));
}

// ---- Value lists

void Liste::GetProperties() {
    Form1* f = Forms::form1();
    // Without a database the combos keep their current lists.
    if (f->DBName.isEmpty())
        return;
    guarded(HandlerMode::Leave, [&] {
        CDBHandler& h = f->clsdb;
        Database* db = h.dbKopieren.get();
        if (!db)
            throw LxbError(3420, tr("The database is not open."));
        auto column = [&](const QString& sql) {
            QStringList values;
            db->forEachRow(sql, {}, [&](const Database::Row& row) {
                values.append(row.text(0));
                return true;
            });
            return values;
        };
        // Word class and source come from the entries of the current selection: all entries as
        // long as the selection is the whole table, else the selection's rows one by one.
        auto fromSelection = [&](const char* field) {
            Recordset* rs = h.rsKopieren.get();
            // With no recordset, or a selection over the whole Vokabular table, the distinct
            // values come from the database. Otherwise the selection's non-null values are
            // gathered, and the recordset is left at its end.
            if (!rs || (rs->isTableRecordset() &&
                        rs->tableName().compare(QLatin1String("Vokabular"), Qt::CaseInsensitive) == 0))
                return EntryFacts::distinctValues(*db, QString::fromLatin1(field));
            QStringList values;
            for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext())
                if (!rs->isNull(QString::fromLatin1(field)))
                    values.append(rs->text(QString::fromLatin1(field)));
            return values;
        };

        // A false from ClearComboBoxes ends the fill. The lists not reached yet keep their old
        // values and get no standard values.
        if (!ValueLists::ClearComboBoxes(QStringLiteral("Wortart")))
            return;
        if (!ValueLists::ClearComboBoxes(QStringLiteral("GrammatikalischBox")))
            return;
        ValueLists::AddAllToComboBoxes(
            column(QStringLiteral(
                "SELECT Attribut_Text FROM GrammatikalischeAttribute WHERE Attribut_Text IS NOT NULL")),
            QStringLiteral("Grammatikalisch"));
        if (!ValueLists::ClearComboBoxes(QStringLiteral("FunktionalesBox")))
            return;
        ValueLists::AddAllToComboBoxes(
            column(QStringLiteral(
                "SELECT Attribut_Text FROM FunktionaleAttribute WHERE Attribut_Text IS NOT NULL")),
            QStringLiteral("Funktionales"));
        if (!ValueLists::ClearComboBoxes(QStringLiteral("Bereich")))
            return;
        ValueLists::AddAllToComboBoxes(
            column(QStringLiteral("SELECT Bereich_Text FROM Bereiche WHERE Bereich_Text IS NOT NULL")),
            QStringLiteral("Bereich"));
        if (!ValueLists::ClearComboBoxes(QStringLiteral("Quelle")))
            return;
        ValueLists::AddAllToComboBoxes(fromSelection("Quelle"), QStringLiteral("Quelle"));
        if (!ValueLists::ClearComboBoxes(QStringLiteral("Wortart")))
            return;
        ValueLists::AddAllToComboBoxes(fromSelection("Wortart"), QStringLiteral("Wortart"));
        // Standard values are added after the stored ones.
        AddStdToComboBoxes();
    });
}

void Liste::AddStdToComboBoxes() {
    // Standard values are data (they are stored with the entries), so they are chosen by the
    // interface language but never translated.
    const bool en = IsEnglishUI();
    const QStringList wortart =
        en ? QStringList{QStringLiteral("noun"), QStringLiteral("adjective"), QStringLiteral("verb")}
           : QStringList{QStringLiteral("Substantiv"), QStringLiteral("Adjektiv"), QStringLiteral("Verb")};
    const QStringList gram =
        en ? QStringList{QStringLiteral("masculine"), QStringLiteral("feminine"), QStringLiteral("neuter"),
                         QStringLiteral("singular"), QStringLiteral("plural")}
           : QStringList{QStringLiteral("männlich"), QStringLiteral("weiblich"), QStringLiteral("sächlich"),
                         QStringLiteral("Singular"), QStringLiteral("Plural")};
    const QStringList funk =
        en ? QStringList{QStringLiteral("colloquial"), QStringLiteral("formal"), QStringLiteral("vulgar")}
           : QStringList{QStringLiteral("Umgangssprache"), QStringLiteral("formell"),
                         QStringLiteral("vulgär")};
    // Each value goes through AddToComboBoxes for the named list. The language is picked once
    // above, by IsEnglishUI.
    for (QString v : wortart)
        ValueLists::AddToComboBoxes(v, QStringLiteral("Wortart"));
    for (QString v : gram)
        ValueLists::AddToComboBoxes(v, QStringLiteral("Grammatikalisch"));
    for (QString v : funk)
        ValueLists::AddToComboBoxes(v, QStringLiteral("Funktionales"));
}

QString Liste::ArrayGetItes(const QString& str, int Ind, const QString& delim) {
    try {
        // Only a one-character delimiter is accepted. Any other raises error 5, which handleError
        // raises again to the caller.
        if (delim.size() != 1)
            throw LxbError(5, tr("Invalid procedure call or argument"));
        return ::ArrayGetItes(str, Ind, delim.at(0));
    } catch (...) {
        handleError(HandlerMode::Raise);
    }
    return QString();
}

// ---- Sorting

void Liste::sortRows(int keyCol) {
    // A recorded range names rows, which the sort moves, so it is forgotten first.
    forgetRange();
    // Whole rows move in ascending order, compared case-insensitively on the key column's text.
    MSFlexGrid1->Sort(FlexGrid::SortStringNoCaseAscending, keyCol);
    // The trainer's positions name rows; after a sort they name other entries.
    restartTrainer();
}

void Liste::SortByAll() {
    ResetMarke();
    SortWord(QStringLiteral("All"));
}

void Liste::SortByPrefix() {
    ResetMarke();
    SortWord(QStringLiteral("Prefix"));
}

void Liste::SortByMain() {
    ResetMarke();
    SortWord(QStringLiteral("Main"));
}

void Liste::SortBySuffix() {
    ResetMarke();
    SortWord(QStringLiteral("Suffix"));
}

void Liste::SortWord(const QString& mode) {
    guarded(HandlerMode::Leave, [&] {
        FlexGrid& g = *MSFlexGrid1;
        const int c = g.Col();
        // Column 0 (the marker) sorts nothing.
        if (c == 0)
            return;
        // Example: current column 2 with "Suffix" sorts by column 16. With "All" it sorts by
        // column 2 itself.
        sortRows(ListSort::keyColumn(c, mode));
        // The user's column is made current again after the sort and row 1 is selected, so the
        // list shows its first entry.
        g.setCol(c);
        g.setRow(1);
    });
}

void Liste::SortAccordingToCol() {
    guarded(HandlerMode::Leave, [&] {
        FlexGrid& g = *MSFlexGrid1;
        const int c = g.Col();
        if (c == txtSpanisch || c == txtDeutsch) {
            // The expression columns ask how to sort through their language's submenu at the
            // cursor.
            QMenu* menu = c == txtSpanisch ? mnSpanisch : mnDeutsch;
            // The picked entry sorts through its own handler; dismissing sorts nothing.
            if (QAction* a = popupMenu(menu, QCursor::pos()))
                a->trigger();
            // The header press counts as handled once the menu has closed.
            HeaderClicked = false;
        } else if (c != 0) {
            const int key = ListSort::headerKeyColumn(c);
            // ResetMarke clears the marker and makes row 0 current before rows move. The marker
            // would otherwise stay on a row that now holds another entry.
            ResetMarke();
            sortRows(key);
            if (g.Col() != c)
                g.setCol(c);
        }
        // Both branches end with the first row at the top and current.
        g.setTopRow(1);
        g.setRow(1);
    });
}

void Liste::SetColResize() {
    // Dragging is allowed only at borders of visible columns, checked for the column under the
    // mouse.
    MSFlexGrid1->setAllowUserResizing(ColIsHidden(MSFlexGrid1->MouseCol()) ? FlexGrid::ResizeNone
                                                                           : FlexGrid::ResizeColumns);
}

bool Liste::ColIsHidden(int col) {
    return ColumnVisibility::colIsHidden(col, Forms::frmOptions()->columnStates());
}

void Liste::MSFlexGrid1_MouseDown(int, int, int, int) {
    guarded(HandlerMode::Leave, [&] {
        FlexGrid& g = *MSFlexGrid1;
        // A header-only grid ignores presses.
        if (g.Rows() == 1)
            return;
        // A press on a data row moves the marker there.
        if (g.MouseRow() != 0) {
            SetzeMarke();
            return;
        }
        // g.Col() is the column current after the press. The ID column sorts nothing.
        if (g.Col() != ListCol::ID) {
            HeaderClicked = true;
            SortAccordingToCol();
        }
    });
}

void Liste::MSFlexGrid1_MouseMove(int, int, int, int) {
    guarded(HandlerMode::Leave, [&] {
        // On the header row the resize mode is set per column as the mouse moves, ready for the
        // next press.
        if (MSFlexGrid1->MouseRow() == 0) {
            MSFlexGrid1->setToolTip(tr("Click to sort by this column"));
            SetColResize();
        } else {
            MSFlexGrid1->setToolTip(
                tr("Click or press key to type in data. To get to a cell, click on the cell or "
                   "use arrow keys"));
        }
    });
}

// ---- Window events

void Liste::Form_Activate() {
    guarded(HandlerMode::Leave, [&] {
        HeaderClicked = false;
        ConditionToUI();
        // The list is kept maximised on every activation, like changeEvent does for state changes.
        if (!isMaximized())
            setWindowState(windowState() | Qt::WindowMaximized);
    });
}

void Liste::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    // The list cannot be restored or minimised: every change of its state maximises it again.
    // Deferred, so that the change under way (showMinimized, showNormal) has ended first.
    if (e->type() == QEvent::WindowStateChange && windowState() != Qt::WindowMaximized)
        QMetaObject::invokeMethod(
            this, [this] { setWindowState(Qt::WindowMaximized); }, Qt::QueuedConnection);
}

// ---- Commands

void Liste::Command1_Click() {
    // Text still in an editor is committed first, so it stays pending and can be applied later.
    commitOpenEditor();
    hide();
}

void Liste::Command5_Click() {
    // An edit still in its editor counts as pending.
    commitOpenEditor();
    // Apply runs only when something is pending. Closing then follows either way.
    if (lfd + DelLfd + AddLfd > 0)
        Command2_Click();
    Command1_Click();
}

void Liste::Command2_Click() {
    // Without a database nothing can be stored, and the progress bar is not shown.
    if (!databaseOpen())
        return;
    commitOpenEditor();
    clsCursor cursor;
    cursor.SetCursorToBusy(this);
    Form1* f = Forms::form1();
    auto step = [](auto&& fn) { return guarded(HandlerMode::Continue, fn); };
    step([&] {
        if (Form2* selection = Forms::loaded<Form2>())
            selection->Changes = true; // its OK button searches again
    });
    step([&] {
        lblProgress->setText(tr("Changes are being saved"));
        // At least 1, so the bar never gets the range 0..0, which QProgressBar shows as a busy
        // indicator.
        ProgressBar1->setRange(0, std::max(1, lfd + DelLfd + AddLfd));
        ProgressBar1->setValue(0);
        lblProgress->show();
        ProgressBar1->show();
    });
    auto hideProgress = [&] {
        lblProgress->hide();
        ProgressBar1->hide();
        ProgressBar1->setValue(0);
    };

    FlexGridRows rows(*MSFlexGrid1);
    // ApplyChanges gets the database handler, the grid's rows and host().today().
    ApplyChanges apply(f->clsdb, rows, host().today());
    // No event loop runs during Apply: the bar is repainted by hand, at most every 100 ms.
    QElapsedTimer shown;
    shown.start();
    apply.progress = [&](int value, int maximum) {
        ProgressBar1->setMaximum(std::max(1, maximum));
        ProgressBar1->setValue(value);
        // Example: callbacks every 20 ms repaint about every fifth call, and always at the final
        // value.
        if (shown.elapsed() >= 100 || value == maximum) {
            lblProgress->repaint();
            ProgressBar1->repaint();
            shown.restart();
        }
    };
    // Apply writes cells by number: the grid's current cell stays where it was.
    const ApplyChanges::Outcome outcome = apply.run(m_pending, lfd, DelLfd, AddLfd);
    // CleanUpStopped returns at once. The progress window, trainer, Form1 and enabling are left as
    // they are.
    if (outcome == ApplyChanges::Outcome::CleanUpStopped) {
        hideProgress();
        cursor.RestoreCursor(this);
        return;
    }
    step([&] {
        if (Progress* p = Forms::loaded<Progress>())
            p->hide();
        hideProgress();
    });
    // New rows keep their places: the trainer goes on with the entry it shows.
    step([&] {
        if (Trainer* t = Forms::loaded<Trainer>())
            t->rowsStored();
    });
    step([&] {
        // DBEmpty is recomputed only after Done: true when Vokabular holds no row, false without a
        // database.
        if (outcome == ApplyChanges::Outcome::Done) {
            Database* db = f->clsdb.dbKopieren.get();
            f->DBEmpty =
                db && !db->scalar(QStringLiteral("SELECT EXISTS(SELECT 1 FROM \"Vokabular\")")).toBool();
        }
        f->ConditionToUI(false);
    });
    // Enabling and caption are recomputed last, after Apply has reset the counters it uses.
    step([&] { ConditionToUI(); });
    cursor.RestoreCursor(this);
}

bool Liste::databaseOpen() const {
    return !Forms::form1()->DBName.isEmpty();
}

bool Liste::listHasEntries() const {
    const FlexGrid& g = *MSFlexGrid1;
    // The same rule as ListRules::entryCount: the header-only and cleared lists have no entries.
    return !(g.Rows() < 2 || (g.Rows() == 2 && g.RowHeight(1) == 0));
}

void Liste::enableApply() {
    Command2->setEnabled(true);
    mnSpeichern->setEnabled(true);
}

void Liste::restartTrainer() {
    if (Trainer* t = Forms::loaded<Trainer>())
        t->listChanged();
}

void Liste::Command3_Click() {
    // A row added without a database could never be stored.
    if (!databaseOpen())
        return;
    commitOpenEditor();
    clsCursor cursor;
    cursor.SetCursorToBusy(this);
    FlexGrid& g = *MSFlexGrid1;
    auto step = [](auto&& fn) { guarded(HandlerMode::Continue, fn); };
    step([&] {
        // A header-only grid gets a new row with the header's height.
        if (g.Rows() < 2) {
            g.AddItem(QString());
            g.setRowHeight(g.Rows() - 1, g.RowHeight(0));
        } else if (g.Rows() == 2 && g.RowHeight(1) == 0) {
            // The cleared list's hidden row is used again, emptied of anything left in it.
            g.setRowCells(1, QStringList());
            g.setRowHeight(1, g.RowHeight(0));
        } else {
            // A list that already shows rows gets one more row appended.
            g.AddItem(QString());
        }
    });
    step([&] {
        g.setRow(g.Rows() - 1);
        // AddLfd counts new rows. The "*" written next makes ZeileGeaendert skip the row, since
        // Apply stores it whole.
        ++AddLfd;
    });
    step([&] {
        g.setTextMatrix(g.Row(), ListCol::ID, ChangeTracking::NewRowId);
        g.setCol(txtSpanisch);
    });
    // The new row is scrolled to the top of the view.
    step([&] { g.setTopRow(g.Row()); });
    step([&] { restartTrainer(); });
    step([&] {
        g.setFocus();
        SetzeMarke();
    });
    step([&] {
        Form1* f = Forms::form1();
        // Form1's flag follows whether the list now shows an entry.
        f->ListeNichtLeer = listHasEntries();
        f->ConditionToUI(false);
    });
    step([&] {
        // Apply is enabled at once. ConditionToUI then recomputes it from the counters, now with
        // AddLfd of at least 1.
        enableApply();
        ConditionToUI();
    });
    cursor.RestoreCursor(this);
}

void Liste::Command4_Click() {
    FlexGrid& g = *MSFlexGrid1;
    // With the header row current, or no row current, nothing can be deleted.
    if (g.Row() < 1) {
        host().beep();
        return;
    }
    clsCursor cursor;
    cursor.SetCursorToBusy(this);
    // The column is kept so the cursor stays in it after the row goes.
    const int col = g.Col();
    auto step = [](auto&& fn) { guarded(HandlerMode::Continue, fn); };
    // An open editor edits the current row, the one going: its text is dropped. Removing the row
    // raises no leave-cell commit, so it would otherwise stay over the next entry and be written
    // into it. A recorded range no longer matches the rows moved up.
    discardOpenEditor();
    forgetRange();
    step([&] {
        // The marked row loses its marker before rows move up; the marker then goes to the row that
        // is current after the deletion, and to no other.
        if (previousRow >= 1 && previousRow < g.Rows())
            g.setPictureAt(previousRow, 0, QPixmap());
    });
    step([&] {
        // A changed row stays in Indices; the next Apply's CheckIndices takes it out.
        if (g.TextMatrix(g.Row(), ListCol::ID) != ChangeTracking::NewRowId)
            ChangeTracking::append(m_pending.DelIndices, DelLfd, RowPos_To_RecPos(g.Row()));
        else
            --AddLfd;
    });
    step([&] {
        // With the only data row gone, the list becomes the cleared list, which Command3_Click
        // reuses.
        if (g.Rows() == 2) {
            // The only data row: the list becomes the cleared list.
            g.setRowHeight(1, 0);
            for (int c = 1; c < g.Cols(); ++c)
                g.setTextMatrix(1, c, QString());
            g.setPictureAt(1, 0, QPixmap());
        } else {
            // Otherwise the row is removed, and the rows below move up one place.
            g.RemoveItem(g.Row());
        }
    });
    step([&] {
        SetzeStatus();
        g.setCol(col);
        // previousRow 0 keeps SetzeMarke from clearing an index that now names another entry.
        previousRow = 0;
    });
    step([&] {
        Form1* f = Forms::form1();
        f->ListeNichtLeer = listHasEntries();
        f->ConditionToUI(false);
    });
    step([&] { restartTrainer(); });
    step([&] {
        enableApply();
        // SetzeMarke puts the marker on the row current after the deletion.
        SetzeMarke();
        ConditionToUI();
    });
    cursor.RestoreCursor(this);
}

// ---- Change tracking

void Liste::ZeileGeaendert(int Row, int Col) {
    guarded(HandlerMode::Leave, [&] {
        // Apply is enabled even for a new or unfound row.
        enableApply();
        const FlexGrid& g = *MSFlexGrid1;
        if (Row >= 1 && Row < g.Rows() && g.TextMatrix(Row, ListCol::ID) == ChangeTracking::NewRowId)
            return; // a new row is stored whole by Apply
        const qint32 id = RowPos_To_RecPos(Row);
        if (id == -1) { // never recorded, so never in the changed list
            ZeigeMeldung(tr("Row not found in database!"), MsgStyle::OkOnly | MsgStyle::Exclamation);
            return;
        }
        // Appends the ID unless it is listed already, and adds the column's link kind.
        ChangeTracking::recordChange(m_pending, lfd, id, Col);
    });
}

qint32 Liste::RowPos_To_RecPos(int Row) {
    try {
        const FlexGrid& g = *MSFlexGrid1;
        if (Row < 0 || Row >= g.Rows())
            return -1;
        // A "*" or any non-number returns -1 without a lookup.
        const std::optional<qint32> id = ChangeTracking::idOfCell(g.TextMatrix(Row, ListCol::ID));
        if (!id)
            return -1;
        Recordset* rs = Forms::form1()->clsdb.rsVokabular.get();
        if (!rs)
            throw EngineError::objectClosed();
        // Field 0 of the record found with that ID is returned. Example: cell "42" gives field 0
        // of the record with ID 42, or -1 when none matches.
        rs->FindFirst(QStringLiteral("ID = ?"), {*id});
        return rs->NoMatch() ? -1 : qint32(rs->value(0).toLongLong());
    } catch (...) {
        handleError(HandlerMode::Raise);
    }
    return -1;
}

void Liste::CheckIndices() {
    guarded(HandlerMode::Leave,
            [&] { ChangeTracking::CheckIndices(m_pending.Indices, lfd, m_pending.DelIndices, DelLfd); });
}

void Liste::AusdruckDialogOK(const QString& txtPrefix, const QString& txtMain, const QString& txtSuffix,
                             const QString& txtComment) {
    guarded(HandlerMode::Leave, [&] {
        FlexGrid& g = *MSFlexGrid1;
        const int r = g.Row();
        const int c = g.Col();
        // Each part passes through extract before it is compared and stored.
        const QString parts[4] = {extract(txtPrefix), extract(txtMain), extract(txtSuffix),
                                  extract(txtComment)};
        const QString ausdruck = generiereAusdruck(parts[0], parts[1], parts[2], parts[3]);
        // Any column other than the language-1 column is taken as the language-2 column. Its parts
        // go to 14..17 or 18..21.
        const int first = c == txtSpanisch ? txtSpanisch_Prefix : txtDeutsch_Prefix;
        // Apply stores the parts, not the shown text: a new split of the same text is a change too.
        bool changed = g.TextMatrix(r, c) != ausdruck;
        // Example: the same shown text with the prefix moved into the main part still counts as a
        // change.
        for (int i = 0; i < 4; ++i)
            changed = changed || g.TextMatrix(r, first + i) != parts[i];
        if (changed)
            ZeileGeaendert(r, c);
        g.setTextMatrix(r, c, ausdruck);
        for (int i = 0; i < 4; ++i)
            g.setTextMatrix(r, first + i, parts[i]);
    });
}

void Liste::mnSuchen_Click() {
    // A header-only grid has nothing to find.
    if (MSFlexGrid1->Rows() == 1)
        return;
    // The cell editor is closed before the search window opens.
    closeCellEditor();
    frmSuchen::zeige(QStringLiteral("Liste"));
}

void Liste::mnAnsichtSpalte_Click(int col) {
    guarded(HandlerMode::Leave, [&] {
        frmOptions* o = Forms::frmOptions();
        QCheckBox* box = o->columnBox(col);
        // The check box is the state: 0 becomes 1, and 1 or 2 becomes 0. The grid and the settings
        // then follow it.
        frmOptions::setValue(box, ColumnVisibility::toggled(frmOptions::value(box)));
        HideColsAccordingToOptions();
        o->SaveColsSettings();
    });
}

void Liste::mnAnsichtOptionen_Click() {
    // Options open modeless on tab 3.
    guarded(HandlerMode::Leave, [&] { frmOptions::showFrom(this, 3, frmOptions::Display::Modeless); });
}

void Liste::mnOptionen_Click() {
    guarded(HandlerMode::Leave,
            [&] { frmOptions::showFrom(this, frmOptions::NoTab, frmOptions::Display::Modeless); });
}

void Liste::mnSonderzeichen_Click() {
    guarded(HandlerMode::Leave, [] { FontHelp::zeige(); });
}

void Liste::mnDrucken_Click() {
    commitOpenEditor();
    Datei_Drucken_Click();
}

void Liste::mnReferenzen_Click() {
    commitOpenEditor();
    guarded(HandlerMode::Leave, [&] {
        FlexGrid& g = *MSFlexGrid1;
        const int r = g.Row();
        // A new row has no stored ID that references could name, so it must be saved first.
        if (r >= 1 && r < g.Rows() && g.TextMatrix(r, ListCol::ID) == ChangeTracking::NewRowId) {
            const int col = g.Col();
            const int answer = ZeigeMeldung(
                tr("The References can only be processed, after the vocab entry has been saved to the "
                   "database.\rShall the data of the current row as well as possible further changes be "
                   "saved now?"),
                MsgStyle::YesNo | MsgStyle::Exclamation);
            // The current column is set again after the message box.
            g.setCol(col);
            if (answer == MsgAnswer::No)
                return;
            // Yes applies every pending change, not only this row. Relationen then opens.
            Command2_Click();
        }
        Relationen::zeigeModal();
    });
}
