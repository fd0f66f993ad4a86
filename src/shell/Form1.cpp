/*
 * The main window's behaviour: it builds its labels, buttons and menus, wires them to the click
 * handlers, runs the start-up sequence that opens the last database and loads the other windows,
 * and refreshes its controls from the shared state. DBName, DBEmpty, DBChanged and ListeNichtLeer
 * drive GreyOut and SetzeAnzeigen through ConditionToUI, which every activation of the window
 * calls. StartUp runs each step through guarded, so a failing step is reported and the next one
 * runs; failures to open, read the version, read the languages or open the recordsets end it
 * without a database. ShowMainWindowAtStartUp calls StartUp and shows the window only if the
 * screen check did not unload it.
 */
#include "Form1.h"

#include "ErrorHandling.h"
#include "FileCommands.h"
#include "FontHelp.h"
#include "Help.h"
#include "Messages.h"
#include "Printing.h"
#include "SampleDatabase.h"
#include "ValueLists.h"
#include "WebLauncher.h"
#include "core/Global.h"
#include "database/CConverter.h"
#include "database/DbErrors.h"
#include "database/EntryFacts.h"
#include "database/VocabularyFile.h"
#include "frmInfo.h"
#include "frmSplash.h"
#include "list/Liste.h"
#include "platform/Host.h"
#include "platform/Settings.h"
#include "platform/db/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "platform/widgets/ActivationService.h"
#include "platform/widgets/Named.h"
#include "platform/widgets/ScreenPlacement.h"
#include "selection/Form2.h"
#include "shell/WidgetText.h"
#include "trainer/Trainer.h"
#include "trainer/frmOptions.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

// The texts come from SetUserInterfaceProperties.
QAction* makeAction(QMenu* menu, const char* name, const QKeySequence& key = {}) {
    // The object name identifies the action. A default-constructed key sequence is empty, so the
    // help actions get no shortcut.
    QAction* a = menu->addAction(QString());
    a->setObjectName(QString::fromLatin1(name));
    if (!key.isEmpty())
        a->setShortcut(key);
    return a;
}

} // namespace

// A function-local static made on the first call and shared by every caller; assigning through the
// returned reference replaces the ending for all later calls.
std::function<void()>& Form1::EndProgram() {
    static std::function<void()> end = [] { QCoreApplication::quit(); };
    return end;
}

// Only the widgets and connections are built here; their texts are empty until
// SetUserInterfaceProperties runs from Form_Load or StartUp.
Form1::Form1() {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(ProgramTitle());
    Help::installHelpKey(this, Help::TopicMainWindow);
    auto* central = new QWidget(this);
    setCentralWidget(central);

    Label1 = named<QLabel>("Label1", central);
    Lang1Label = named<QLabel>("Lang1Label", QStringLiteral("Lang1"), central);
    Lang2Label = named<QLabel>("Lang2Label", QStringLiteral("Lang2"), central);
    QFont big(QStringLiteral("Arial"), 18);
    big.setBold(true);
    for (QLabel* l : {Lang1Label, Lang2Label}) {
        l->setFont(big);
        l->setAlignment(Qt::AlignCenter);
        // The Ignored horizontal policy keeps a long language name from widening the fixed-size
        // window; SetzeAnzeigen cuts the text to the label's width instead.
        l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }
    // SetzeAnzeigen fills these two.
    DBAnzeige = named<QLabel>("DBAnzeige", central);
    AnzahlLabel = named<QLabel>("AnzahlLabel", central);
    DBAnzeige->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    Command1 = named<QPushButton>("Command1", central);
    Grid = named<QPushButton>("Grid", central);
    Command2 = named<QPushButton>("Command2", central);
    Command4 = named<QPushButton>("Command4", central);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Grid, &QPushButton::clicked, this, [this] { Grid_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    // The Quit button only closes the window, so closeEvent decides through Command4_Click whether
    // the program really ends.
    connect(Command4, &QPushButton::clicked, this, [this] { close(); });

    auto* top = new QHBoxLayout;
    top->addStretch(1);
    top->addWidget(Label1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Command1, Grid, Command2, Command4})
        buttons->addWidget(b);
    auto* lay = new QVBoxLayout(central);
    lay->addLayout(top);
    lay->addWidget(Lang1Label);
    lay->addWidget(Lang2Label);
    lay->addSpacing(12);
    lay->addWidget(DBAnzeige);
    lay->addWidget(AnzahlLabel);
    lay->addStretch(1);
    lay->addLayout(buttons);

    buildMenus();
    // The width fixed here is the one SetzeAnzeigen measures when it cuts the database line.
    setFixedSize(560, 320);
    // Each activation runs the light refresh, which does not refill the value lists.
    ActivationService::onActivate(this, [this] { Form_Activate(); });
}

Form1::~Form1() {
    // The handler's recordsets and database close with it; nothing may report into a window that
    // is going away.
    DbErrors::setReporter({});
    DbErrors::setRememberer({});
}

// The help menu's title is the literal "&?" and is never retranslated. The View actions run the
// same handlers as the three buttons, and Quit runs close, the same path as closing the window.
void Form1::buildMenus() {
    Menu_Datei = menuBar()->addMenu(QString());
    Menu_Datei->setObjectName(QStringLiteral("Menu_Datei"));
    Menu_Datei_Neu = makeAction(Menu_Datei, "Menu_Datei_Neu", QKeySequence(Qt::CTRL | Qt::Key_N));
    Datei_Open = makeAction(Menu_Datei, "Datei_Open", QKeySequence(Qt::CTRL | Qt::Key_O));
    Menu_Datei->addSeparator();
    Datei_Beispiel = makeAction(Menu_Datei, "Datei_Beispiel", QKeySequence(Qt::CTRL | Qt::Key_B));
    Menu_Datei->addSeparator();
    Datei_Drucken = makeAction(Menu_Datei, "Datei_Drucken", QKeySequence(Qt::CTRL | Qt::Key_P));
    Menu_Datei->addSeparator();
    Menu_Datei_Beenden = makeAction(Menu_Datei, "Menu_Datei_Beenden", QKeySequence(Qt::SHIFT | Qt::Key_F4));

    Menu_Ansicht = menuBar()->addMenu(QString());
    Menu_Ansicht->setObjectName(QStringLiteral("Menu_Ansicht"));
    Menu_Ansicht_Auswahl =
        makeAction(Menu_Ansicht, "Menu_Ansicht_Auswahl", QKeySequence(Qt::CTRL | Qt::Key_A));
    Menu_Auswahl_Liste = makeAction(Menu_Ansicht, "Menu_Auswahl_Liste", QKeySequence(Qt::CTRL | Qt::Key_L));
    Menu_Ansicht_Vokabeltrainer =
        makeAction(Menu_Ansicht, "Menu_Ansicht_Vokabeltrainer", QKeySequence(Qt::CTRL | Qt::Key_T));
    Menu_Ansicht->addSeparator();
    Sonderzeichen = makeAction(Menu_Ansicht, "Sonderzeichen", QKeySequence(Qt::CTRL | Qt::Key_Z));
    Optionen = makeAction(Menu_Ansicht, "Optionen", QKeySequence(Qt::CTRL | Qt::Key_E));

    mnuHelp = menuBar()->addMenu(QStringLiteral("&?"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuHelpInhalt = makeAction(mnuHelp, "mnuHelpInhalt");
    mnuHelpSuchen = makeAction(mnuHelp, "mnuHelpSuchen");
    mnuHelp->addSeparator();
    mnuHelpInfo = makeAction(mnuHelp, "mnuHelpInfo");
    mnuHelp->addSeparator();
    mnWeb = makeAction(mnuHelp, "mnWeb");
    // These handlers are static or free functions, so their lambdas capture nothing.
    connect(Datei_Drucken, &QAction::triggered, this, [] { Datei_Drucken_Click(); });
    connect(mnuHelpInhalt, &QAction::triggered, this, [] { Help::HelpContents(); });
    connect(mnuHelpSuchen, &QAction::triggered, this, [] { Help::HelpSearch(); });
    connect(mnuHelpInfo, &QAction::triggered, this, [] { mnuHelpInfo_Click(); });
    connect(mnWeb, &QAction::triggered, this, [] { mnWeb_Click(); });

    connect(Menu_Datei_Neu, &QAction::triggered, this, [this] { Menu_Datei_Neu_Click(); });
    connect(Datei_Open, &QAction::triggered, this, [this] { Datei_Open_Click(); });
    connect(Datei_Beispiel, &QAction::triggered, this, [this] { Datei_Beispiel_Click(); });
    connect(Menu_Datei_Beenden, &QAction::triggered, this, [this] { close(); });
    connect(Menu_Ansicht_Auswahl, &QAction::triggered, this, [this] { Command1_Click(); });
    connect(Menu_Auswahl_Liste, &QAction::triggered, this, [this] { Grid_Click(); });
    connect(Menu_Ansicht_Vokabeltrainer, &QAction::triggered, this, [this] { Command2_Click(); });
    connect(Sonderzeichen, &QAction::triggered, this, [this] { Sonderzeichen_Click(); });
    connect(Optionen, &QAction::triggered, this, [this] { Optionen_Click(); });
}

// The reporter stores the description in LetzterFehler and then shows the error box; the
// rememberer only stores it. Both are installed before SetzeAnzeigen, which reads from the
// database.
void Form1::Form_Load() {
    setWindowTitle(ProgramTitle());
    SetUserInterfaceProperties();
    // Failures that the database layer handles itself are reported like every other error.
    DbErrors::setReporter([](const QString& description) {
        LetzterFehler = description;
        ::FehlerAusgabe(description);
    });
    DbErrors::setRememberer([](const QString& description) { LetzterFehler = description; });
    SetzeAnzeigen();
    GreyOut();
}

// The menu's "&Trainer" carries the disambiguation "menu" so that it can be translated apart from
// the button's "&Trainer".
void Form1::SetUserInterfaceProperties() {
    Label1->setText(tr("Help: F1"));
    Command1->setText(tr("&Selection"));
    Command1->setToolTip(tr("Opens the Selection Window"));
    Grid->setText(tr("&List"));
    Grid->setToolTip(tr("Opens the Vocab List"));
    Command2->setText(tr("&Trainer"));
    Command2->setToolTip(tr("Opens the Trainer"));
    Command4->setText(tr("&Quit"));
    Command4->setToolTip(tr("Terminates the Application"));
    Menu_Datei->setTitle(tr("&File"));
    Menu_Datei_Neu->setText(tr("&New Vocab Database..."));
    Datei_Open->setText(tr("&Open Vocab Database..."));
    Datei_Beispiel->setText(tr("Open E&xample..."));
    Datei_Drucken->setText(tr("&Print..."));
    Menu_Datei_Beenden->setText(tr("&Quit"));
    Menu_Ansicht->setTitle(tr("&View"));
    Menu_Ansicht_Auswahl->setText(tr("&Selection"));
    Menu_Auswahl_Liste->setText(tr("Vocab &List"));
    Menu_Ansicht_Vokabeltrainer->setText(tr("&Trainer", "menu"));
    Sonderzeichen->setText(tr("Special &Characters"));
    Optionen->setText(tr("&Options..."));
    mnuHelpInhalt->setText(tr("&Content"));
    mnuHelpSuchen->setText(tr("&Search in Help"));
    mnuHelpInfo->setText(tr("&About Lexiqo"));
    mnWeb->setText(tr("Lexiqo in the &Web"));
}

// Forwards to the free function of the same name.
void Form1::FehlerAusgabe(const QString& errmsg) {
    ::FehlerAusgabe(errmsg);
}

// ---- Refresh

void Form1::GreyOut() {
    // Worked cases: with a file open and DBEmpty set, only List is enabled; with entries but an
    // empty list, only Selection is; with entries and list rows, all three are, and Print as well.
    // Without a file, all of them are disabled.
    const bool open = !DBName.isEmpty();
    const bool selection = open && !DBEmpty;
    const bool list = open && (DBEmpty || ListeNichtLeer);
    const bool trainer = open && !DBEmpty && ListeNichtLeer;
    Command1->setEnabled(selection);
    Menu_Ansicht_Auswahl->setEnabled(selection);
    Grid->setEnabled(list);
    Menu_Auswahl_Liste->setEnabled(list);
    Command2->setEnabled(trainer);
    Menu_Ansicht_Vokabeltrainer->setEnabled(trainer);
    Datei_Drucken->setEnabled(trainer);
}

// Row 0 of the grid holds the column headers; column txtSpanisch gets lang1 and txtDeutsch gets
// lang2, as do the two sort menus.
void Form1::UpdateLanguageFields() {
    Form2* f2 = Forms::form2();
    f2->Language1Frame->setTitle(lang1);
    f2->Language2Frame->setTitle(lang2);
    Liste* l = Forms::liste();
    l->MSFlexGrid1->setTextMatrix(0, l->txtSpanisch, lang1);
    l->MSFlexGrid1->setTextMatrix(0, l->txtDeutsch, lang2);
    l->mnSpanisch->setTitle(lang1);
    l->mnDeutsch->setTitle(lang2);
}

// With no database open, placeholders are shown and neither the layout nor the file is touched.
void Form1::SetzeAnzeigen() {
    if (DBName.isEmpty()) {
        DBAnzeige->setText(tr("Database: <none>"));
        Lang1Label->setText(tr("<none>"));
        Lang2Label->setText(tr("<none>"));
        AnzahlLabel->setText(tr("Number of Entries: <none>"));
        return;
    }
    // The labels' widths come from the layout, also while the window is hidden.
    if (layout())
        layout()->activate();
    if (centralWidget()->layout())
        centralWidget()->layout()->activate();
    // The database line is cut at the window's width less six times the line's left margin, so
    // that a long path ends well clear of the window's right edge.
    const int left = DBAnzeige->mapTo(this, QPoint(0, 0)).x();
    // Example: with a left margin of 9 pixels, the text is cut to 560 − 54 = 506 pixels.
    DBAnzeige->setText(FitTextToWidth(tr("Database: ") + DBName, width() - 6 * left, DBAnzeige));
    Lang1Label->setText(FitTextToWidth(lang1, Lang1Label->width(), Lang1Label));
    Lang2Label->setText(FitTextToWidth(lang2, Lang2Label->width(), Lang2Label));
    // The entries of the file, not of the current selection: a search replaces the handler's
    // entry recordset with its result. Every activation refreshes the line, so it never waits
    // for another copy of the program that holds the file locked: it keeps the count it last read
    // and reads it again at a later refresh.
    QString count;
    try {
        // No count and any exception both show 0, so the refresh always finishes.
        const std::optional<qint64> n = EntryFacts::entryCountWithoutWaiting(clsdb.db());
        count = QString::number(n.value_or(0));
    } catch (...) {
        count = QStringLiteral("0");
    }
    AnzahlLabel->setText(tr("Number of entries: ") + count);
}

// While bLoading is set, an empty DBName makes this return at once without touching any control.
void Form1::ConditionToUI(bool GetProperties) {
    bool cleared = false;
    if (DBName.isEmpty()) {
        if (bLoading)
            return;
        Forms::liste()->LoescheListe();
        ListeNichtLeer = false;
        // Changes without a database could never be stored.
        FileCommands::dropPendingChanges();
        cleared = true;
    }
    // DBChanged means another file was opened since the last refresh, so the rows read from the
    // old file must go.
    if (DBChanged || (DBEmpty && !ListeNichtLeer)) {
        Forms::liste()->LoescheListe();
        ListeNichtLeer = false;
        cleared = true;
    }
    GreyOut();
    if (!DBName.isEmpty()) {
        // GetProperties refills the value lists from the database, which the light refresh on
        // activation skips.
        if (GetProperties)
            Forms::liste()->GetProperties();
        UpdateLanguageFields();
    }
    SetzeAnzeigen();
    // The trainer, open or hidden, shows the languages of this database at once.
    if (Trainer* t = Forms::loaded<Trainer>())
        t->DatabaseToUI();
    // Reset only after the refresh, so the next activation does not clear the list again.
    DBChanged = false;
    // The emptied list's commands follow at once, also while it is shown behind this window.
    if (cleared)
        Forms::liste()->ConditionToUI();
}

// ---- Start-up

void Form1::StartUp() {
    // bLoading stays set through the sequence, so ConditionToUI does not clear the list while no
    // database is open yet.
    bLoading = true;
    bool firstStart = false;
    // Handling A: report and go on with the next step.
    auto A = [](auto&& f) { return guarded(HandlerMode::Continue, f); };
    // The endings without a database: the file is closed and forgotten.
    auto endWithoutDatabase = [&](bool screenCheck) {
        closeDatabase();
        DBName.clear();
        A([&] { ConditionToUI(true); });
        bLoading = false;
        if (screenCheck)
            PruefeBildschirmAufloesung();
    };

    A([&] { SplashProgress(5); });
    A([&] { setWindowTitle(ProgramTitle()); });
    // The help file depends on both the program folder and the interface language.
    A([&] { HelpFile = Help::helpFileFor(programLocations().programFolder(), IsEnglishUI()); });
    A([&] {
        SplashProgress(6);
        SplashProgress(10);
    });
    DruckRand = 100;
    A([&] { SetUserInterfaceProperties(); });
    DBEmpty = false;
    ListeNichtLeer = false;
    A([&] {
        Marke_bmp = QDir(programLocations().programFolder()).absoluteFilePath(QStringLiteral("marke.gif"));
    });
    // The RecentDB setting is empty at the very first start, which triggers the sample branch
    // below.
    A([&] { DBName = GetSetting(AppName, QStringLiteral("Parameters"), QStringLiteral("RecentDB")); });
    A([&] { SplashProgress(13); });

    // First start: the default exception pairs are saved and the sample is opened. If that leaves
    // DBName empty, the controls are refreshed and the sequence stops, with no screen check and no
    // welcome.
    if (DBName.isEmpty()) {
        firstStart = true;
        A([&] { SaveDefaultExceptions(); });
        A([&] { OeffneBeispielDB(); });
        if (DBName.isEmpty()) {
            A([&] { ConditionToUI(true); });
            bLoading = false;
            return;
        }
        A([&] { SplashRedraw(); });
    }
    A([&] { SplashProgress(20); });

    // Handling B: the file cannot be opened.
    const bool opened = guarded(HandlerMode::Continue, [&] {
        SplashProgress(22, tr("Opening database ..."));
        // The sample opened at the very first start is opened again here: close it first.
        closeDatabase();
        openDatabaseFile(DBName);
    });
    if (!opened) {
        endWithoutDatabase(true);
        return;
    }
    A([&] {
        for (int p : {25, 27, 30, 33, 35, 40})
            SplashProgress(p);
        SplashStatus(tr("Database is open ..."));
    });

    // A file whose format version cannot be read is not opened.
    bool old = false;
    // A version that cannot be read throws, so guarded returns false and the file is given up.
    if (!guarded(HandlerMode::Continue, [&] { old = IsOldVersion(); })) {
        endWithoutDatabase(true);
        return;
    }
    bool converted = false;
    if (old) {
        bool ok = false;
        // ok stays false when the conversion throws, just as when the user declines it.
        A([&] { ok = ConvertDueToOldVersion(); });
        if (!ok) {
            endWithoutDatabase(false);
            A([&] { SplashRedraw(); });
            return;
        }
        // The converted file replaces the old one as DBName and is opened in its place.
        const QString newFile = m_convertedFile;
        closeDatabase();
        DBName = newFile;
        if (!guarded(HandlerMode::Continue, [&] { openDatabaseFile(DBName); })) {
            endWithoutDatabase(true);
            return;
        }
        converted = true;
        A([&] { SplashRedraw(); });
    }

    A([&] {
        for (int p : {42, 45, 48, 50})
            SplashProgress(p);
        SplashStatus(tr("Retrieving languages ..."));
    });
    bool languages = false;
    // languages stays false when the call throws, so the same message is shown as for missing
    // language information.
    A([&] { languages = SetLanguageSettings(); });
    if (!languages) {
        MeldeFehler(tr("The file is not a valid language database."));
        endWithoutDatabase(true);
        return;
    }
    A([&] {
        SplashProgress(52);
        SplashProgress(55);
        SplashStatus(tr("Reading database ..."));
    });

    // Handling C: the recordsets cannot be opened (the handler has reported why).
    bool recordsets = false;
    guarded(HandlerMode::Continue, [&] { recordsets = clsdb.OpenAllRecordsets(); });
    if (!recordsets) {
        endWithoutDatabase(true);
        return;
    }
    // Only a file that opened completely is remembered.
    if (converted)
        A([&] { SaveSetting(AppName, QStringLiteral("Parameters"), QStringLiteral("RecentDB"), DBName); });

    A([&] {
        SplashProgress(57);
        SplashProgress(60);
    });
    A([&] {
        // A copy recordset at end of file right after opening means the file has no entries;
        // DBEmpty then steers GreyOut and ConditionToUI.
        if (clsdb.rsKopieren->IsEOF()) {
            SplashStatus(tr("Databse is empty"));
            ZeigeMeldung(tr("The database is empty!"), MsgStyle::OkOnly);
            DBEmpty = true;
        }
    });
    A([&] { SplashProgress(62); });
    A([&] { clsdb.BereinigeDB(); });
    // Indexes that the clean-up found out of step with their tables: the file is refused, as the
    // full check at open refuses it.
    if (clsdb.dbKopieren && VocabularyFile::foundDamaged(*clsdb.dbKopieren)) {
        endWithoutDatabase(true);
        return;
    }
    A([&] { SplashStatus(tr("Initializing Vocab List ...")); });
    // The call alone loads the list window, hidden, before its headers are set.
    A([&] { Forms::liste(); });
    A([&] { SplashProgress(80); });
    A([&] {
        Forms::liste()->SetHeaders();
        Forms::liste()->AdjustControls();
    });
    A([&] { SplashProgress(81); });
    A([&] { SplashStatus(tr("Initializing Trainer ...")); });
    A([&] { Forms::trainer(); });
    A([&] { SplashProgress(95); });
    // NumExceptions is reset first, so a failing read leaves no pairs in force.
    A([&] {
        NumExceptions = 0;
        GetExceptions();
    });
    A([&] { SplashProgress(95); });
    A([&] { ConditionToUI(true); });
    A([&] { SplashProgress(100); });
    A([&] { Forms::form2()->InitialisiereSelectionboxes(); });
    // On false the program is ending; the return skips the welcome, and bLoading was already
    // cleared by the check.
    if (!PruefeBildschirmAufloesung())
        return;
    if (firstStart) {
        A([&] {
            // Carriage returns break the welcome text into lines.
            const QString cr(QChar(13));
            host().messageBox(
                tr("Welcome to Lexiqo!") + cr + cr + tr("The program has opened the sample database.") + cr +
                    tr("The sample database consists of German and English vocabulary.") +
                    tr("You can use this database in order to get familiar with the features of "
                       "Lexiqo,") +
                    cr + tr("or you can create your own database or open an already existing one."),
                MsgStyle::Information, tr("Welcome!"));
        });
    }
    bLoading = false;
}

// The work area must be at least as tall and as wide as the selection window. Example: a 1024×600
// area with a 700×650 selection window fails on height.
bool Form1::PruefeBildschirmAufloesung() {
    bool ok = true;
    guarded(HandlerMode::Leave, [&] {
        const QRect area = host().screenWorkArea();
        Form2* f2 = Forms::form2();
        if (area.height() >= f2->height() && area.width() >= f2->width())
            return;
        ok = false;
        ZeigeMeldung(
            tr("The screen resolution is too low! Set the resolution of your screen to 800x600 pixels or "
               "higher."),
            MsgStyle::Exclamation);
        bLoading = false;
        // Unloading the main window runs quit, which ends the program.
        if (Command4_Click())
            Forms::unload(this);
    });
    return ok;
}

// The light refresh: GetProperties is false, so the value lists are not refilled on every
// activation.
void Form1::Form_Activate() {
    guarded(HandlerMode::Leave, [&] { ConditionToUI(false); });
}

// With m_ending set, the close is accepted without asking about unsaved changes again.
void Form1::closeEvent(QCloseEvent* e) {
    if (m_ending) {
        e->accept();
        return;
    }
    // Closing the main window is quitting; when the user keeps the unsaved changes it stays open.
    if (Command4_Click())
        e->accept();
    else
        e->ignore();
}

// ---- Windows

void Form1::Command1_Click() {
    // show, raise and activateWindow bring an already shown window to the front as well.
    Form2* f = Forms::form2();
    f->show();
    f->raise();
    f->activateWindow();
}

void Form1::Command2_Click() {
    Trainer* t = Forms::trainer();
    t->show();
    t->raise();
    t->activateWindow();
}

void Form1::Grid_Click() {
    Liste* l = Forms::liste();
    l->setVisible(true);
    l->raise();
    l->activateWindow();
}

void Form1::Optionen_Click() {
    // The options window opens modal with no particular tab chosen.
    frmOptions::showFrom(this, frmOptions::NoTab, frmOptions::Display::Modal);
}

void Form1::Sonderzeichen_Click() {
    // An error while showing the pad is handled by guarded in Leave mode.
    guarded(HandlerMode::Leave, [] { FontHelp::zeige(); });
}

// ---- Value lists and exception pairs

bool Form1::ClearComboBoxes(const QString& Typ) {
    // Forwards to ValueLists, which owns the combo-box contents of the list and selection windows.
    return ValueLists::ClearComboBoxes(Typ);
}

void Form1::AddToComboBoxes(QString& str, const QString& Typ) {
    ValueLists::AddToComboBoxes(str, Typ);
}

void Form1::GetExceptions() {
    // The count returned is the number of pairs that later lookups use.
    NumExceptions = m_exceptions.GetExceptions();
}

QString Form1::WorkInException(const QString& str) const {
    // NumExceptions is passed so that only the pairs in force are applied.
    return m_exceptions.WorkInException(str, NumExceptions);
}

QString Form1::ReturnIteExceptionL(int i) const {
    return m_exceptions.ReturnIteExceptionL(i, NumExceptions);
}

QString Form1::ReturnIteExceptionR(int i) const {
    return m_exceptions.ReturnIteExceptionR(i, NumExceptions);
}

void ShowMainWindowAtStartUp() {
    // The QPointer becomes null if StartUp's screen check deletes the window.
    QPointer<Form1> f = Forms::form1();
    f->StartUp();
    // The screen check may have ended the program and unloaded the window.
    if (f && Forms::loaded<Form1>() == f.data()) {
        // First shown in the middle of the screen, where the start-up window stood.
        const QRect area = host().screenWorkArea();
        // Subtracting the window's own centre from the area's centre gives its top-left corner.
        // Example: a 1920×1040 area at 0,0 has centre (959,519), the 560×320 window's centre is
        // (279,159), so it moves to (680,360).
        ScreenPlacement::moveOnScreen(f, area.center() - f->rect().center());
        f->show();
    }
}
