#include "ListTestSupport.h"
#include "ScriptedHost.h"
#include "TestMain.h"

#include "core/Global.h"
#include "list/frmSuchen.h"
#include "platform/Settings.h"
#include "platform/widgets/TitleWidth.h"
#include "shell/SprachenEingabe.h"
#include "shell/ValueLists.h"
#include "shell/frmSplash.h"
#include "trainer/frmOptions.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

using namespace listtest;

// The list window with a fixture database opened in the main window.
class TestListe : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    int fileNo = 0;

    // A fixture file with the entries, opened as the main window's database, and the list loaded.
    Liste* openList(const QList<FixtureEntry>& entries, const QString& lang1 = QStringLiteral("English"),
                    const QString& lang2 = QStringLiteral("German")) {
        const QString path = dir.filePath(QStringLiteral("list%1.lxb").arg(++fileNo));
        Fixtures::createCurrent(path, lang1, lang2, entries);
        return openListOn(path);
    }

    // Six entries whose texts exercise the text order; optional filler rows after them.
    static QList<FixtureEntry> sortEntries(int fillers = 0) {
        struct E {
            const char *main1 = nullptr, *prefix2 = nullptr, *main2 = nullptr, *eingabe = nullptr,
                       *score = nullptr, *wortart = nullptr;
        };
        const E es[] = {
            {"Zug", "the", "train", "19991231", "6", "noun"},
            {"Äpfel", "", "apples", "20000101", "1", "noun"},
            {"Apfel", "an", "apple", "", "3", "noun"},
            {"house", "", "Haus", "20260101", "2", "verb"},
            {"Haus", "a", "house", "19990101", "5", "adjective"},
            {"Hotel", "", "hotel", "20000102", "4", ""},
        };
        QList<FixtureEntry> out;
        for (const E& e : es) {
            FixtureEntry f = entry(QString::fromUtf8(e.main1), QString::fromUtf8(e.main2));
            f.lang2Prefix = QString::fromUtf8(e.prefix2);
            f.eingabedatum = QString::fromLatin1(e.eingabe);
            f.aenderungsdatum = QString::fromLatin1(e.eingabe);
            f.score = QString::fromLatin1(e.score).toInt();
            f.wortart = QString::fromLatin1(e.wortart);
            out << f;
        }
        for (int i = 1; i <= fillers; ++i)
            out << entry(QStringLiteral("Zz%1").arg(i, 2, 10, QLatin1Char('0')),
                         QStringLiteral("Zz%1").arg(i, 2, 10, QLatin1Char('0')));
        return out;
    }

    static void pressCell(FlexGrid& g, int r, int c, Qt::MouseButton b = Qt::LeftButton) {
        const QPoint p = g.cellRect(r, c).center();
        QWidget* w = g.childAt(p);
        QVERIFY(w);
        QTest::mouseClick(w, b, {}, w->mapFrom(&g, p));
    }

    // The offscreen screen is 800 pixels wide: narrows the shown data columns so that all fit on it.
    static void narrowShownColumns(FlexGrid& g) {
        for (int c = ListCol::Spanisch; c < g.Cols(); ++c)
            if (g.ColWidth(c) > 0)
                g.setColWidth(c, 900);
    }

    static void showList(Liste* l) {
        l->show();
        QVERIFY(QTest::qWaitForWindowExposed(l));
    }

    // A fixture file with the entries, listed as the search lists them, the list shown.
    Liste* openShownList(const QList<FixtureEntry>& entries) {
        Liste* l = openList(entries);
        fillList();
        showList(l);
        return l;
    }

private slots:
    void initTestCase() {
        initWindowTests();
        QVERIFY(dir.isValid());
        QVERIFY(!markerPath().isEmpty());
    }
    void cleanup() {
        resetWindows();
        DeleteSetting(AppName, QStringLiteral("List"));
    }

    // ---- Load: columns, widths, headers, menus, value lists

    void loadSetsUpTheGrid() {
        ScriptedHost h;
        Liste* l = openList({entry("house", "Haus")});
        QVERIFY(l);
        const FlexGrid& g = *l->MSFlexGrid1;
        QCOMPARE(g.Cols(), 24);
        QCOMPARE(g.Rows(), 1); // header only
        QCOMPARE(g.FixedRows(), 1);
        QCOMPARE(g.FixedCols(), 1);
        const int idx[] = {l->txtSpanisch,
                           l->txtDeutsch,
                           l->txtWortart,
                           l->txtGrammatikalischeAttribute,
                           l->txtFunktionaleAttribute,
                           l->txtBereich,
                           l->txtBeispielsatz,
                           l->txtZusatzinfo,
                           l->txtQuelle,
                           l->txtEingabedatum,
                           l->txtAenderungsdatum,
                           l->txtScore,
                           l->txtSpanisch_Prefix,
                           l->txtSpanisch_Main,
                           l->txtSpanisch_Suffix,
                           l->txtSpanisch_Kommentar,
                           l->txtDeutsch_Prefix,
                           l->txtDeutsch_Main,
                           l->txtDeutsch_Suffix,
                           l->txtDeutsch_Kommentar,
                           l->txtEingabe_mod,
                           l->txtAenderung_mod};
        for (int i = 0; i < 22; ++i)
            QCOMPARE(idx[i], i + 2);

        // Headers: the language names, the English headers of 4..13, nothing elsewhere.
        QCOMPARE(g.TextMatrix(0, 2), QStringLiteral("English"));
        QCOMPARE(g.TextMatrix(0, 3), QStringLiteral("German"));
        const QStringList en{"Part of Speech", "Grammar Attributes", "Functional Attributes",
                             "Area",           "Sample Phrase",      "Additional Info",
                             "Source",         "Creationdate",       "Changedate",
                             "Error Score"};
        for (int c = 4; c <= 13; ++c)
            QCOMPARE(g.TextMatrix(0, c), en[c - 4]);
        for (int c : {0, 1, 14, 15, 20, 23})
            QCOMPARE(g.TextMatrix(0, c), QString());

        // W fits the headers of the one-unit columns, within one and two standard widths; the
        // default settings hide 6, 8, 9 and 13.
        const int W = l->UnitWidth;
        QVERIFY(W >= FlexGrid::DefaultColWidth && W <= 2 * FlexGrid::DefaultColWidth);
        const QFontMetrics fm(g.font());
        if (W < 2 * FlexGrid::DefaultColWidth)
            QVERIFY(fm.horizontalAdvance(QStringLiteral("Grammar Attributes")) < W / FlexGrid::TwipsPerPixel);
        QVERIFY(qAbs(g.ColWidth(0) - W / 3) <= FlexGrid::TwipsPerPixel);
        const int expected[24] = {-1, 0, 2 * W, 2 * W, W, W, 0, 2 * W, 0, 0, W, W,
                                  W,  0, 0,     0,     0, 0, 0, 0,     0, 0, 0, 0};
        for (int c = 1; c < 24; ++c)
            QCOMPARE(g.ColWidth(c), expected[c]);
        const std::array<int, 12> saved{2 * W, 2 * W, W, W, W, 2 * W, 2 * W, 2 * W, W, W, W, W};
        QVERIFY(l->SavedWidths == saved);

        // Menus: language names on the sort submenus, check marks as the columns.
        QCOMPARE(l->mnSpanisch->title(), QStringLiteral("English"));
        QCOMPARE(l->mnDeutsch->title(), QStringLiteral("German"));
        QCOMPARE(l->mnSuchen->text(), QStringLiteral("Find in List..."));
        QCOMPARE(l->mnZeileLöschen->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
        QCOMPARE(l->mnSonderzeichen->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(l->mnAnsichtOptionen->text(), QStringLiteral("Options..."));
        QCOMPARE(l->WordSortByMain->text(), QStringLiteral("Sort by Main Part"));
        QCOMPARE(l->mnHaupt->text(), QStringLiteral("Sort by Main Part"));
        for (const OptionalColumn& oc : kOptionalColumns) {
            QCOMPARE(l->columnEntry(oc.col)->isChecked(), g.ColWidth(oc.col) > 0);
            QCOMPARE(l->columnEntry(oc.col)->text(), QString::fromLatin1(oc.caption));
        }
        // The Columns menu lists Source before Sample Phrase.
        QStringList order;
        for (QAction* a : l->mnSpalten->actions())
            if (!a->isSeparator())
                order << a->objectName();
        QCOMPARE(order.mid(4, 3),
                 (QStringList{"mnAnsichtBeispielsatz", "mnAnsichtQuelle", "mnAnsichtZusatzinfo"}));

        // Buttons exist with their captions; the hidden ones stay hidden.
        QCOMPARE(l->Command3->text(), QStringLiteral("New Row"));
        QCOMPARE(l->Command4->text(), QStringLiteral("Delete"));
        QCOMPARE(l->Command5->text(), QStringLiteral("OK"));
        QCOMPARE(l->Command1->text(), QStringLiteral("Close"));
        QCOMPARE(l->Command2->text(), QStringLiteral("Apply"));
        QCOMPARE(l->Command2->toolTip(), QStringLiteral("Saves all changes"));
        QCOMPARE(l->Label1->text(), QStringLiteral("Help: F1"));
        QVERIFY(l->isMaximized());
        QVERIFY(!l->FirstAdjust);

        // Standard value lists without entries of their own in the file.
        QCOMPARE(ValueLists::items(l->WortartBox), (QStringList{"adjective", "noun", "verb"}));
        QCOMPARE(ValueLists::items(l->FunktionalesBox), (QStringList{"colloquial", "formal", "vulgar"}));

        // The header-only list: bare caption, Find and Sort disabled, the search does nothing.
        l->ConditionToUI();
        QCOMPARE(l->windowTitle(), QStringLiteral("Vocab List"));
        QVERIFY(!l->mnSuchen->isEnabled());
        QVERIFY(!l->WordSort->menuAction()->isEnabled());
        l->mnSuchen->trigger(); // no dialog: the host would fail on it
        LXB_VERIFY_HOST(h);
    }

    // At the first start, with no settings, the list shows the two expressions, the word class,
    // the grammar attributes, the area, the source and the two dates, in this order, and the
    // Columns menu checks exactly their entries.
    void firstStartShowsTheDefaultColumns() {
        ScriptedHost h;
        QVERIFY(GetAllSettings(AppName, QStringLiteral("List")).isEmpty());
        Liste* l = openShownList({entry("house", "Haus")});
        const QTableView* v = l->MSFlexGrid1->view();
        const QHeaderView* header = v->horizontalHeader();
        QStringList shown;
        for (int visual = 0; visual < header->count(); ++visual) {
            const int section = header->logicalIndex(visual);
            if (!header->isSectionHidden(section) && header->sectionSize(section) > 0)
                shown << v->model()->headerData(section, Qt::Horizontal).toString();
        }
        QCOMPARE(shown, (QStringList{"English", "German", "Part of Speech", "Grammar Attributes", "Area",
                                     "Source", "Creationdate", "Changedate"}));
        QStringList checked;
        for (QAction* a : l->mnSpalten->actions())
            if (a->isChecked())
                checked << a->text();
        QCOMPARE(checked, (QStringList{"Part of Speech", "Grammar Attributes", "Area", "Source",
                                       "Creationdate", "Changedate"}));
        LXB_VERIFY_HOST(h);
    }

    void loadReportsStartupProgress() {
        ScriptedHost h;
        frmSplash* splash = Forms::splash();
        splash->Timer1->stop(); // the main window is not shown here
        QList<int> values;
        connect(splash->ProgressBar1, &QProgressBar::valueChanged, this, [&](int v) { values << v; });
        QVERIFY(openList({entry("a", "b")}));
        QCOMPARE(values, (QList<int>{65, 68, 70, 75, 77, 78}));
        LXB_VERIFY_HOST(h);
    }

    void germanHeadersAndCaption() {
        ScriptedHost h;
        Liste* l = openList(sortEntries());
        fillList();
        SetUILanguage(QStringLiteral("De"));
        l->SetHeaders();
        const FlexGrid& g = *l->MSFlexGrid1;
        QCOMPARE(g.TextMatrix(0, 2), QStringLiteral("English"));
        QCOMPARE(g.TextMatrix(0, 4), QStringLiteral("Wortart"));
        QCOMPARE(g.TextMatrix(0, 12), QStringLiteral("Änderungsdatum"));
        QCOMPARE(g.TextMatrix(0, 13), QStringLiteral("Score"));
        l->SetzeStatus();
        QCOMPARE(l->windowTitle(), QStringLiteral("Vokabelliste - 6 Einträge"));
        LXB_VERIFY_HOST(h);
    }

    // ---- Column visibility through the Columns menu and the options window

    void columnEntryTogglesAndStores() {
        ScriptedHost h;
        Liste* l = openList({entry("a", "b")});
        FlexGrid& g = *l->MSFlexGrid1;
        QAction* area = l->columnEntry(ListCol::Bereich);
        QVERIFY(area->isChecked());
        area->trigger();
        QCOMPARE(g.ColWidth(ListCol::Bereich), 0);
        QVERIFY(!area->isChecked());
        QCOMPARE(frmOptions::value(Forms::frmOptions()->chkBereich), 0);
        // All ten keys are written, not only the toggled one.
        QCOMPARE(GetAllSettings(AppName, QStringLiteral("List")).size(), 10);
        QCOMPARE(GetSetting(AppName, "List", "Bereich"), QStringLiteral("0"));
        QCOMPARE(GetSetting(AppName, "List", "Funktional"), QStringLiteral("0"));
        QCOMPARE(GetSetting(AppName, "List", "Wortart"), QStringLiteral("1"));

        // A shown column that the user resized returns to its width at load.
        g.setColWidth(ListCol::Wortart, 3000);
        area->trigger();
        QCOMPARE(g.ColWidth(ListCol::Bereich), 2 * l->UnitWidth);
        QCOMPARE(g.ColWidth(ListCol::Wortart), l->UnitWidth);
        QVERIFY(area->isChecked());

        // Hidden optional columns survive a restart.
        l->columnEntry(ListCol::Score)->trigger();
        l->columnEntry(ListCol::Quelle)->trigger();
        Forms::reset();
        l = openList({entry("a", "b")});
        QCOMPARE(l->MSFlexGrid1->ColWidth(ListCol::Score), l->UnitWidth);
        QCOMPARE(l->MSFlexGrid1->ColWidth(ListCol::Quelle), 0);
        QVERIFY(l->columnEntry(ListCol::Score)->isChecked());
        QVERIFY(!l->columnEntry(ListCol::Quelle)->isChecked());
        LXB_VERIFY_HOST(h);
    }

    void optionsWindowAppliesColumns() {
        ScriptedHost h;
        SaveSetting(AppName, QStringLiteral("List"), QStringLiteral("Zusatzinfo"), QStringLiteral("2"));
        SaveSetting(AppName, QStringLiteral("List"), QStringLiteral("Quelle"), QStringLiteral("junk"));
        SaveSetting(AppName, QStringLiteral("List"), QStringLiteral("Score"), QStringLiteral("1"));
        h.messageAnswers = {MsgAnswer::Ok};
        Liste* l = openList({entry("a", "b")});
        frmOptions* o = Forms::frmOptions();
        QVERIFY(!o->isVisible()); // loaded hidden by the list
        QCOMPARE(o->windowTitle(), QStringLiteral("Optionen"));
        // The junk is reported; its box and the ones after it keep the design state (Source shown,
        // the dates and the score hidden), and the list shows its columns as the boxes say.
        QCOMPARE(h.messageTexts(),
                 QStringList{"The following error occured: \rThe value \"junk\" of the column setting "
                             "\"Quelle\" is not 0, 1 or 2. This column and the ones after it keep their "
                             "initial settings."});
        QCOMPARE(o->chkZusatzinfo->checkState(), Qt::PartiallyChecked);
        QCOMPARE(o->chkQuelle->checkState(), Qt::Checked);
        QCOMPARE(o->chkEingabedatum->checkState(), Qt::Unchecked);
        QCOMPARE(o->chkScore->checkState(), Qt::Unchecked);
        // A greyed box counts as shown.
        QCOMPARE(l->MSFlexGrid1->ColWidth(ListCol::Zusatzinfo), 2 * l->UnitWidth);
        QCOMPARE(l->MSFlexGrid1->ColWidth(ListCol::Quelle), l->UnitWidth);
        QCOMPARE(l->MSFlexGrid1->ColWidth(ListCol::Eingabedatum), 0);
        QVERIFY(l->columnEntry(ListCol::Quelle)->isChecked());
        QVERIFY(!l->columnEntry(ListCol::Eingabedatum)->isChecked());
        QCOMPARE(o->chkScore->text(), QStringLiteral("Error Score"));
        QCOMPARE(o->tbsOptions->tabText(3), QStringLiteral("List: Columns"));

        // The entry of the Columns menu opens the window modeless on the fourth tab.
        l->mnAnsichtOptionen->trigger();
        QVERIFY(o->isVisible());
        QVERIFY(!o->isModal());
        QCOMPARE(o->tbsOptions->currentIndex(), 3);
        QVERIFY(o->picOptions[3]->isEnabled());
        QVERIFY(!o->picOptions[0]->isEnabled());

        o->chkScore->setChecked(true);
        o->chkBereich->setChecked(false);
        QTest::mouseClick(o->cmdApply, Qt::LeftButton);
        QCOMPARE(l->MSFlexGrid1->ColWidth(ListCol::Score), l->UnitWidth);
        QCOMPARE(l->MSFlexGrid1->ColWidth(ListCol::Bereich), 0);
        QCOMPARE(GetSetting(AppName, "List", "Score"), QStringLiteral("1"));
        QCOMPARE(GetSetting(AppName, "List", "Quelle"), QStringLiteral("1"));
        QCOMPARE(GetSetting(AppName, "List", "Zusatzinfo"), QStringLiteral("2"));

        // Cancel unloads the window; the next use loads it afresh from the settings.
        QTest::mouseClick(o->cmdCancel, Qt::LeftButton);
        QVERIFY(!Forms::loaded<frmOptions>());
        QCOMPARE(frmOptions::value(Forms::frmOptions()->chkScore), 1);
        LXB_VERIFY_HOST(h);
    }

    // ---- Sorting

    void sortByMenu_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("readCol");
        QTest::addColumn<int>("currentCol");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("language 1, whole expression")
            << "WordSortByAll" << 2 << 2 << QStringList{"Apfel", "Äpfel", "Haus", "Hotel", "house", "Zug"};
        QTest::newRow("language 2, prefix: empty first")
            << "mnPrefix" << 18 << 3 << QStringList{"", "", "", "a", "an", "the"};
        QTest::newRow("language 2, main part")
            << "mnHaupt" << 19 << 3 << QStringList{"apple", "apples", "Haus", "hotel", "house", "train"};
        QTest::newRow("language 2, whole expression")
            << "mnGesamt" << 3 << 3
            << QStringList{"a house", "an apple", "apples", "Haus", "hotel", "the train"};
        QTest::newRow("creation date by its stored form")
            << "mnEingabedatum" << 11 << 22
            << QStringList{"", "01.01.99", "31.12.99", "01.01.00", "02.01.00", "01.01.26"};
        QTest::newRow("error score") << "mnScore" << 13 << 13 << QStringList{"1", "2", "3", "4", "5", "6"};
        QTest::newRow("part of speech, empty first")
            << "mnWortart" << 4 << 4 << QStringList{"", "adjective", "noun", "noun", "noun", "verb"};
    }
    void sortByMenu() {
        QFETCH(QString, action);
        QFETCH(int, readCol);
        QFETCH(int, currentCol);
        QFETCH(QStringList, expected);
        ScriptedHost h;
        Liste* l = openList(sortEntries());
        fillList();
        FlexGrid& g = *l->MSFlexGrid1;
        g.setRow(4);
        l->SetzeMarke();
        QCOMPARE(markedRows(g), QList<int>{4});

        l->findChild<QAction*>(action)->trigger();
        QCOMPARE(column(g, readCol), expected);
        // The marker is gone, row 1 is current, the sorted column stays current.
        QCOMPARE(markedRows(g), QList<int>{});
        QCOMPARE(l->previousRow, 0);
        QCOMPARE(g.Row(), 1);
        QCOMPARE(g.Col(), currentCol);
        QVERIFY(!l->mnReferenzen->isEnabled());
        QVERIFY(!l->Command4->isEnabled()); // enabling was set while the header row was current
        // Every row moved as a whole.
        for (int r = 1; r < g.Rows(); ++r)
            QCOMPARE(g.TextMatrix(r, 2), g.TextMatrix(r, 15));
        LXB_VERIFY_HOST(h);
    }

    void headerPressSorts() {
        ScriptedHost h;
        Liste* l = openShownList(sortEntries(40));
        FlexGrid& g = *l->MSFlexGrid1;
        // Room for the columns pressed below: show the score, hide three wide ones.
        for (int c : {ListCol::Score, ListCol::Wortart, ListCol::GrammatikalischeAttribute, ListCol::Bereich})
            l->columnEntry(c)->trigger();
        QCOMPARE(g.ColWidth(ListCol::Score), l->UnitWidth);
        narrowShownColumns(g);
        g.setTopRow(20);
        g.setRow(21);
        l->SetzeMarke();

        // Score: sorted by itself, scrolled to the top, row 1 current, no marker, the click consumed.
        pressCell(g, 0, ListCol::Score);
        QCOMPARE(column(g, ListCol::Score).mid(0, 6), (QStringList{"1", "2", "3", "4", "5", "6"}));
        QCOMPARE(g.TopRow(), 1);
        QCOMPARE(g.Row(), 1);
        QCOMPARE(markedRows(g), QList<int>{});
        QVERIFY(!l->headerClicked()); // the press's own click took the mark and opened nothing

        // Changedate: sorted by its stored key.
        pressCell(g, 0, ListCol::Aenderungsdatum);
        QCOMPARE(column(g, ListCol::Aenderung_mod).mid(41),
                 (QStringList{"19990101", "19991231", "20000101", "20000102", "20260101"}));

        // Language 1: the popup; a choice sorts, dismissing sorts nothing but goes to the top.
        QList<QMenu*> shown;
        QAction* pick = l->WordSortByAll;
        l->popupMenu = [&](QMenu* m, const QPoint&) {
            shown << m;
            return pick;
        };
        pressCell(g, 0, ListCol::Spanisch);
        QCOMPARE(shown, QList<QMenu*>{l->mnSpanisch});
        QCOMPARE(column(g, 2).mid(0, 6), (QStringList{"Apfel", "Äpfel", "Haus", "Hotel", "house", "Zug"}));
        QVERIFY(!l->headerClicked());

        pick = nullptr;
        const QStringList before = column(g, 3);
        g.setTopRow(10);
        g.setRow(12);
        pressCell(g, 0, ListCol::Deutsch);
        QCOMPARE(shown.last(), l->mnDeutsch);
        QCOMPARE(column(g, 3), before);
        QCOMPARE(g.TopRow(), 1);
        QCOMPARE(g.Row(), 1);
        LXB_VERIFY_HOST(h);
    }

    void headerPressOnHeaderOnlyListDoesNothing() {
        ScriptedHost h;
        Liste* l = openList({});
        showList(l);
        l->popupMenu = [](QMenu*, const QPoint&) -> QAction* {
            QTest::qFail("no popup expected", __FILE__, __LINE__);
            return nullptr;
        };
        pressCell(*l->MSFlexGrid1, 0, ListCol::Spanisch);
        QVERIFY(!l->headerClicked());
        QCOMPARE(l->MSFlexGrid1->Rows(), 1);
        LXB_VERIFY_HOST(h);
    }

    void resizingIsForbiddenAtHiddenColumns() {
        ScriptedHost h;
        Liste* l = openList({entry("a", "b")});
        l->columnEntry(ListCol::Bereich)->trigger(); // hide 7 (6, 8, 9 and 13 hidden by default)
        QVERIFY(l->ColIsHidden(7));
        QVERIFY(l->ColIsHidden(8));
        QVERIFY(!l->ColIsHidden(4));
        QVERIFY(!l->ColIsHidden(11));
        QVERIFY(l->ColIsHidden(2));
        QVERIFY(l->ColIsHidden(24));
        LXB_VERIFY_HOST(h);
    }

    void mouseOverTheHeader() {
        ScriptedHost h;
        Liste* l = openShownList({entry("a", "b")});
        FlexGrid& g = *l->MSFlexGrid1;
        l->columnEntry(ListCol::Wortart)->trigger(); // 5 lies right of a hidden column
        narrowShownColumns(g);
        auto moveTo = [&](int r, int c) {
            const QPoint p = g.cellRect(r, c).center();
            QWidget* w = g.childAt(p);
            QVERIFY(w);
            QTest::mouseMove(w, w->mapFrom(&g, p));
            QTRY_COMPARE(g.MouseCol(), c);
        };
        moveTo(0, ListCol::GrammatikalischeAttribute);
        QCOMPARE(g.AllowUserResizing(), int(FlexGrid::ResizeNone));
        QCOMPARE(g.toolTip(), QStringLiteral("Click to sort by this column"));
        moveTo(0, ListCol::Quelle); // right of the hidden additional info
        QCOMPARE(g.AllowUserResizing(), int(FlexGrid::ResizeNone));
        moveTo(0, ListCol::Eingabedatum);
        QCOMPARE(g.AllowUserResizing(), int(FlexGrid::ResizeColumns));
        moveTo(1, ListCol::Eingabedatum);
        QVERIFY(g.toolTip().startsWith(QStringLiteral("Click or press key to type in data.")));
        QCOMPARE(g.AllowUserResizing(), int(FlexGrid::ResizeColumns)); // kept from the header
        LXB_VERIFY_HOST(h);
    }

    void activationRefreshesEnabling() {
        ScriptedHost h;
        Liste* l = openList({entry("a", "b")});
        fillList();
        l->ConditionToUI();
        l->lfd = 1;
        QVERIFY(!l->Command2->isEnabled());
        showList(l);
        QTRY_VERIFY(l->Command2->isEnabled());
        QCOMPARE(l->windowTitle(), QStringLiteral("Vocab List - 1 entries"));
        LXB_VERIFY_HOST(h);
    }

    // ---- Marker, clearing, enabling

    void markerOnOneRowOnly() {
        ScriptedHost h;
        Liste* l = openShownList({entry("one", "eins"), entry("two", "zwei"), entry("three", "drei")});
        FlexGrid& g = *l->MSFlexGrid1;
        // A click on an expression cell opens the expression dialog; it is cancelled.
        auto cancel = [](QDialog&) { return int(QDialog::Rejected); };
        h.dialogScripts = {cancel, cancel};
        pressCell(g, 2, ListCol::Spanisch);
        QCOMPARE(markedRows(g), QList<int>{2});
        pressCell(g, 3, ListCol::Deutsch);
        QCOMPARE(markedRows(g), QList<int>{3});
        QCOMPARE(l->previousRow, 3);
        QVERIFY(l->mnReferenzen->isEnabled());
        QVERIFY(l->Command4->isEnabled());
        // The picture is the marker file's.
        QPixmap marker;
        QVERIFY(marker.load(markerPath()));
        QCOMPARE(g.pictureAt(3, 0).size(), marker.size());

        l->ResetMarke();
        QCOMPARE(markedRows(g), QList<int>{});
        QCOMPARE(g.Row(), 0);
        QVERIFY(!l->mnReferenzen->isEnabled());
        QVERIFY(!l->Command4->isEnabled()); // header row current
        LXB_VERIFY_HOST(h);
    }

    // A row marked by a click, the current row moved by the arrow keys, Delete: one marker only,
    // on the row that is current after the deletion.
    void deleteLeavesOneMarker_data() {
        QTest::addColumn<int>("marked");
        QTest::addColumn<int>("downs"); // Down (positive) or Up (negative) presses after the click
        QTest::addColumn<int>("markedAfter");
        QTest::newRow("marked above the deleted row") << 2 << 2 << 4;
        QTest::newRow("marked below the deleted row") << 5 << -3 << 2;
        QTest::newRow("the marked row deleted") << 3 << 0 << 3;
        QTest::newRow("the last row deleted") << 2 << 3 << 4;
    }
    void deleteLeavesOneMarker() {
        QFETCH(int, marked);
        QFETCH(int, downs);
        QFETCH(int, markedAfter);
        ScriptedHost h;
        Liste* l = openShownList({entry("one", "eins"), entry("two", "zwei"), entry("three", "drei"),
                                  entry("four", "vier"), entry("five", "fünf")});
        FlexGrid& g = *l->MSFlexGrid1;
        narrowShownColumns(g);
        // The creation date opens nothing on a click.
        pressCell(g, marked, ListCol::Eingabedatum);
        QCOMPARE(markedRows(g), QList<int>{marked});
        for (int i = 0; i < qAbs(downs); ++i)
            QTest::keyClick(g.view(), downs > 0 ? Qt::Key_Down : Qt::Key_Up);
        QCOMPARE(g.Row(), marked + downs);
        QTest::mouseClick(l->Command4, Qt::LeftButton);
        QCOMPARE(g.Rows(), 5);
        QCOMPARE(g.Row(), markedAfter);
        QCOMPARE(markedRows(g), QList<int>{markedAfter});
        QCOMPARE(l->previousRow, markedAfter);
        QCOMPARE(l->DelLfd, 1);
        LXB_VERIFY_HOST(h);
    }

    void missingMarkerFileIsReportedAndRowStillMarked() {
        ScriptedHost h;
        h.messageAnswers = {MsgAnswer::Ok};
        Liste* l = openList({entry("one", "eins"), entry("two", "zwei")});
        fillList();
        Forms::form1()->Marke_bmp = dir.filePath(QStringLiteral("nowhere/marke.gif"));
        l->MSFlexGrid1->setRow(2);
        l->SetzeMarke();
        QCOMPARE(h.messages.size(), 1);
        QVERIFY(h.messages[0].text.contains(QStringLiteral("nowhere/marke.gif")));
        QCOMPARE(h.messages[0].style & 16, 16);
        QCOMPARE(markedRows(*l->MSFlexGrid1), QList<int>{});
        QCOMPARE(l->previousRow, 2);
        QVERIFY(l->mnReferenzen->isEnabled());
        LXB_VERIFY_HOST(h);
    }

    void clearingLeavesOneHiddenRow() {
        ScriptedHost h;
        QList<FixtureEntry> many;
        for (int i = 0; i < 50; ++i)
            many << entry(QStringLiteral("w%1").arg(i), QStringLiteral("v%1").arg(i));
        Liste* l = openList(many);
        fillList();
        FlexGrid& g = *l->MSFlexGrid1;
        g.setRow(5);
        l->SetzeMarke();
        l->LoescheListe();
        QCOMPARE(g.Rows(), 2);
        QCOMPARE(g.RowHeight(1), 0);
        for (int c = 0; c < 24; ++c)
            QCOMPARE(g.TextMatrix(1, c), QString());
        QCOMPARE(g.TextMatrix(0, 2), QStringLiteral("English"));
        QCOMPARE(g.TextMatrix(0, 13), QStringLiteral("Error Score"));
        QCOMPARE(markedRows(g), QList<int>{});
        QCOMPARE(l->previousRow, 5); // left for the next mark or sort, which check it

        Forms::form1()->ListeNichtLeer = false;
        g.setRow(1);
        l->ConditionToUI();
        QCOMPARE(l->windowTitle(), QStringLiteral("Vocab List - 0 entries"));
        QVERIFY(!l->Command4->isEnabled()); // the hidden row cannot be deleted
        QVERIFY(!l->mnSuchen->isEnabled());
        QVERIFY(!l->WordSort->menuAction()->isEnabled());

        // Sorting and marking after the clear work and mark nothing that is gone.
        l->MSFlexGrid1->setCol(ListCol::Spanisch);
        l->SortByAll();
        g.setRow(1);
        l->SetzeMarke();
        QCOMPARE(markedRows(g), QList<int>{1});

        // A header-only list stays header-only.
        l->initialisiereListe();
        l->LoescheListe();
        QCOMPARE(g.Rows(), 1);
        QCOMPARE(g.TextMatrix(0, 3), QStringLiteral("German"));
        LXB_VERIFY_HOST(h);
    }

    // The main window's file commands empty the list while it is shown: its caption and its
    // commands follow at once, not at its next activation. Without a database nothing can be added
    // or applied, and the next command has no hidden changes to ask about.
    void fileCommandEmptiesTheShownList_data() {
        QTest::addColumn<bool>("failedOpen");
        QTest::addColumn<QString>("caption");
        QTest::newRow("failed open") << true << "Vocab List - 0 entries";
        QTest::newRow("new database") << false << "Vocab List";
    }
    void fileCommandEmptiesTheShownList() {
        QFETCH(bool, failedOpen);
        QFETCH(QString, caption);
        ScriptedHost h;
        Liste* l = openShownList(sortEntries());
        QCOMPARE(l->windowTitle(), QStringLiteral("Vocab List - 6 entries"));
        // Scrolled to its last columns, as the user left it.
        QScrollBar* hs = l->MSFlexGrid1->view()->horizontalScrollBar();
        QVERIFY(hs->maximum() > 0);
        hs->setValue(hs->maximum());
        QVERIFY(l->MSFlexGrid1->LeftCol() > ListCol::Spanisch);
        l->lfd = 1; // a change, dropped when the user agrees
        Form1* f = Forms::form1();
        h.messageAnswers = {MsgAnswer::Yes};
        if (failedOpen) {
            h.fileAnswers = {dir.filePath(QStringLiteral("no such file.lxb"))};
            h.messageAnswers.push_back(MsgAnswer::Ok); // the file cannot be opened
            f->Datei_Open_Click();
            QCOMPARE(h.messages.size(), 2);
            QCOMPARE(f->DBName, QString());
        } else {
            h.fileAnswers = {dir.filePath(QStringLiteral("new%1.lxb").arg(++fileNo))};
            h.dialogScripts = {[](QDialog& d) {
                auto& s = static_cast<SprachenEingabe&>(d);
                s.Sprache1->setText(QStringLiteral("Latin"));
                s.Sprache2->setText(QStringLiteral("Greek"));
                s.OK->click();
                return s.result();
            }};
            f->Menu_Datei_Neu_Click();
            QVERIFY(!f->DBName.isEmpty());
        }
        LXB_VERIFY_HOST(h);
        QCOMPARE(l->windowTitle(), caption);
        // The emptied list starts at its first column.
        QCOMPARE(hs->value(), 0);
        QCOMPARE(l->MSFlexGrid1->LeftCol(), ListCol::Spanisch);
        // The language columns are headed by the open database's languages, by none without one.
        QCOMPARE(l->MSFlexGrid1->TextMatrix(0, ListCol::Spanisch), failedOpen ? "" : "Latin");
        QCOMPARE(l->MSFlexGrid1->TextMatrix(0, ListCol::Deutsch), failedOpen ? "" : "Greek");
        QCOMPARE(l->lfd + l->DelLfd + l->AddLfd, 0);
        const bool open = !failedOpen;
        QCOMPARE(l->Command3->isEnabled(), open);
        QCOMPARE(l->mnNeueZeile->isEnabled(), open);
        for (QWidget* w : {static_cast<QWidget*>(l->Command2), static_cast<QWidget*>(l->Command4)})
            QVERIFY(!w->isEnabled());
        for (QAction* a : {l->mnSpeichern, l->mnZeileLöschen, l->mnReferenzen, l->mnSuchen})
            QVERIFY(!a->isEnabled());
        if (!failedOpen)
            return;

        // No database: New Row adds nothing, neither by its shortcut nor when called.
        const int rows = l->MSFlexGrid1->Rows();
        QTest::keyClick(l->MSFlexGrid1->view(), Qt::Key_N, Qt::ControlModifier);
        l->Command3_Click();
        QCOMPARE(l->AddLfd, 0);
        QCOMPARE(l->MSFlexGrid1->Rows(), rows);
        QVERIFY(!l->Command2->isEnabled());
        // The next Open asks nothing: its file dialog is cancelled.
        h.fileAnswers = {QString()};
        f->Datei_Open_Click();
        QCOMPARE(h.messages.size(), 2);
        LXB_VERIFY_HOST(h);
    }

    void enablingFollowsPendingChanges() {
        ScriptedHost h;
        Liste* l = openList(sortEntries());
        fillList();
        l->ConditionToUI();
        QCOMPARE(l->windowTitle(), QStringLiteral("Vocab List - 6 entries"));
        QVERIFY(!l->Command2->isEnabled());
        QVERIFY(!l->mnSpeichern->isEnabled());
        QVERIFY(l->mnSuchen->isEnabled());
        QVERIFY(l->WordSort->menuAction()->isEnabled());
        for (int* counter : {&l->lfd, &l->DelLfd, &l->AddLfd}) {
            *counter = 1;
            l->ConditionToUI();
            QVERIFY(l->Command2->isEnabled());
            QVERIFY(l->mnSpeichern->isEnabled());
            *counter = 0;
        }
        l->ConditionToUI();
        QVERIFY(!l->Command2->isEnabled());
        LXB_VERIFY_HOST(h);
    }

    void closeAndOkHide() {
        ScriptedHost h;
        Liste* l = openList({entry("a", "b")});
        showList(l);
        QTest::mouseClick(l->Command5, Qt::LeftButton);
        QVERIFY(!l->isVisible());
        QCOMPARE(Forms::loaded<Liste>(), l); // hidden, not unloaded
        showList(l);
        l->mnSchließen->trigger();
        QVERIFY(!l->isVisible());
        LXB_VERIFY_HOST(h);
    }

    void staysMaximised() {
        ScriptedHost h;
        Liste* l = openList({});
        showList(l);
        l->showNormal();
        QTRY_VERIFY(l->isMaximized());
        l->showMinimized();
        QTRY_VERIFY(!l->isMinimized());
        QVERIFY(l->isMaximized());
        LXB_VERIFY_HOST(h);
    }

    // ---- Value lists

    void valueListsFromTheDatabase() {
        ScriptedHost h;
        FixtureEntry a = entry("a", "b");
        a.wortart = QStringLiteral("noun");
        a.quelle = QStringLiteral("Book");
        a.bereiche = QStringList{"Zoo", "Äpfel"};
        a.grammatikalisch = QStringList{"plural", "Dativ"};
        FixtureEntry b = entry("c", "d");
        b.wortart = QStringLiteral("Verb");
        b.quelle = QStringLiteral("  ");
        b.bereiche = QStringList{"Apfel"};
        b.funktional = QStringList{"slang"};
        Liste* l = openList({a, b});
        QCOMPARE(ValueLists::items(l->WortartBox), (QStringList{"adjective", "noun", "Verb", "verb"}));
        QCOMPARE(ValueLists::items(l->QuelleBox), QStringList{"Book"});
        QCOMPARE(ValueLists::items(l->BereichBox), (QStringList{"Apfel", "Äpfel", "Zoo"}));
        QCOMPARE(ValueLists::items(l->GrammatikalischBox),
                 (QStringList{"Dativ", "feminine", "masculine", "neuter", "plural", "singular"}));
        QCOMPARE(ValueLists::items(l->FunktionalesBox),
                 (QStringList{"colloquial", "formal", "slang", "vulgar"}));

        // Word classes and sources come from the current selection when a search replaced it.
        Form1* f = Forms::form1();
        f->clsdb.rsKopieren = f->clsdb.dbKopieren->openQuery(
            QStringLiteral("SELECT * FROM Vokabular WHERE ID = ?"), {2}, QStringLiteral("ID"));
        l->GetProperties();
        QCOMPARE(ValueLists::items(l->QuelleBox), QStringList());
        QCOMPARE(ValueLists::items(l->WortartBox), (QStringList{"adjective", "noun", "Verb", "verb"}));
        QCOMPARE(l->BereichBox->count(), 3);

        // Without a database the lists stay as they are.
        Forms::form1()->DBName.clear();
        l->WortartBox->addItem(QStringLiteral("typed"));
        l->GetProperties();
        QCOMPARE(l->WortartBox->count(), 5);
        LXB_VERIFY_HOST(h);
    }

    void germanStandardEntries() {
        ScriptedHost h;
        SetUILanguage(QStringLiteral("De"));
        Liste* l = openList({});
        QCOMPARE(ValueLists::items(l->WortartBox), (QStringList{"Adjektiv", "Substantiv", "Verb"}));
        QCOMPARE(ValueLists::items(l->GrammatikalischBox),
                 (QStringList{"männlich", "Plural", "sächlich", "Singular", "weiblich"}));
        QCOMPARE(ValueLists::items(l->FunktionalesBox), (QStringList{"formell", "Umgangssprache", "vulgär"}));
        QCOMPARE(l->Command1->text(), QStringLiteral("Schließen"));
        QCOMPARE(l->mnSpalten->title(), QStringLiteral("Spalten"));
        LXB_VERIFY_HOST(h);
    }

    void addToComboBoxes() {
        ScriptedHost h;
        Liste* l = openList({});
        QComboBox* box = l->WortartBox;
        QString v = QStringLiteral("  adverb ");
        ValueLists::AddToComboBoxes(v, QStringLiteral("Wortart"));
        QCOMPARE(v, QStringLiteral("adverb"));
        QCOMPARE(ValueLists::items(box), (QStringList{"adjective", "adverb", "noun", "verb"}));
        v = QStringLiteral("   ");
        ValueLists::AddToComboBoxes(v, QStringLiteral("Wortart"));
        QCOMPARE(v, QString());
        QCOMPARE(box->count(), 4);
        v = QStringLiteral("noun");
        ValueLists::AddToComboBoxes(v, QStringLiteral("Wortart"));
        QCOMPARE(box->count(), 4);
        v = QStringLiteral("Noun");
        ValueLists::AddToComboBoxes(v, QStringLiteral("Wortart"));
        QCOMPARE(ValueLists::items(box), (QStringList{"adjective", "adverb", "noun", "Noun", "verb"}));

        // Neighbouring duplicates are taken out by the next call, one per neighbour pair.
        box->insertItem(4, QStringLiteral("verb"));
        box->insertItem(4, QStringLiteral("verb"));
        v = QStringLiteral("x");
        ValueLists::AddToComboBoxes(v, QStringLiteral("Quelle"));
        QCOMPARE(box->count(), 7);
        v = QStringLiteral("adverb");
        ValueLists::AddToComboBoxes(v, QStringLiteral("Wortart"));
        QCOMPARE(ValueLists::items(box),
                 (QStringList{"adjective", "adverb", "noun", "Noun", "verb", "verb"}));

        // Unknown kinds: reported by the clear, silent for the add.
        h.messageAnswers = {MsgAnswer::Ok};
        QVERIFY(!Forms::form1()->ClearComboBoxes(QStringLiteral("Grammatikalisch")));
        QCOMPARE(h.messages.size(), 1);
        QVERIFY(h.messages[0].text.endsWith(QStringLiteral("Error in ClearComboBoxes!")));
        QCOMPARE(box->count(), 6);
        v = QStringLiteral("x");
        try {
            Forms::form1()->AddToComboBoxes(v, QStringLiteral("GrammatikalischBox"));
            QFAIL("no error");
        } catch (const LxbError& e) {
            QCOMPARE(e.number, kSilentError);
        }
        QCOMPARE(h.messages.size(), 1);
        QVERIFY(ValueLists::ClearComboBoxes(QStringLiteral("GrammatikalischBox")));
        QCOMPARE(l->GrammatikalischBox->count(), 0);
        LXB_VERIFY_HOST(h);
    }

    void arrayGetItesRaisesSilently() {
        ScriptedHost h;
        Liste* l = openList({});
        QCOMPARE(l->ArrayGetItes(QStringLiteral("noun; verb;"), 2, QStringLiteral(";")),
                 QStringLiteral("verb"));
        h.messageAnswers = {MsgAnswer::Ok};
        try {
            l->ArrayGetItes(QStringLiteral("a;"), 1, QString());
            QFAIL("no error");
        } catch (const LxbError& e) {
            QCOMPARE(e.number, kSilentError);
        }
        QCOMPARE(h.messages.size(), 1);
        LXB_VERIFY_HOST(h);
    }

    // ---- Windows placed by the list stay inside the screen's work area

    // The expression dialog opened on the bottom row and the grid search (whose bottom meets the
    // Apply button's) would reach below a small work area; both are moved up just enough.
    void placedWindowsStayOnScreen_data() {
        QTest::addColumn<bool>("search");
        QTest::newRow("expression dialog on the bottom row") << false;
        QTest::newRow("grid search") << true;
    }
    void placedWindowsStayOnScreen() {
        QFETCH(bool, search);
        ScriptedHost h;
        Liste* l = openShownList(sortEntries(4));
        FlexGrid& g = *l->MSFlexGrid1;
        narrowShownColumns(g);
        const int last = g.Rows() - 1;
        QVERIFY(g.cellRect(last, ListCol::Spanisch).bottom() < g.height()); // the row is in sight
        // The area ends 40 pixels below where the window's top would be.
        const QPoint wanted = search
                                  ? QPoint(0, l->Command2->mapToGlobal(QPoint(0, l->Command2->height())).y() -
                                                  Forms::get<frmSuchen>()->height())
                                  : g.mapToGlobal(g.cellRect(last - 1, ListCol::Spanisch).topLeft());
        h.workArea = QRect(0, 0, 800, wanted.y() + 40);
        // Not shown yet, the window is placed with the frame that the shown list has.
        const QSize frame = l->frameGeometry().size() - l->size();
        QRect placed;
        h.dialogScripts = {[&](QDialog& d) {
            placed = QRect(d.pos(), d.size() + frame);
            return int(QDialog::Rejected);
        }};
        if (search) {
            l->mnSuchen->trigger();
        } else {
            g.setCol(ListCol::Spanisch);
            pressCell(g, last, ListCol::Spanisch);
        }
        LXB_VERIFY_HOST(h);
        QVERIFY2(h.workArea.contains(placed), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                             .arg(placed.x())
                                                             .arg(placed.y())
                                                             .arg(placed.width())
                                                             .arg(placed.height())));
        QVERIFY(placed.height() > 40);
        QCOMPARE(placed.bottom(), h.workArea.bottom()); // moved up no further than needed
        if (!search)
            QCOMPARE(placed.x(), wanted.x()); // still at the cell's left
    }

    // With room enough, the grid search's frame has its right edge on the list's and its bottom
    // edge on the bottom of the list's Apply button; its frame is counted before it is shown.
    void gridSearchMeetsTheApplyButton() {
        ScriptedHost h;
        Liste* l = openShownList(sortEntries(4));
        h.workArea = QRect(0, 0, 4000, 4000);
        const QSize frame = l->frameGeometry().size() - l->size();
        QVERIFY(!frame.isNull());
        QRect placed;
        h.dialogScripts = {[&](QDialog& d) {
            placed = QRect(d.pos(), d.size() + frame);
            return int(QDialog::Rejected);
        }};
        l->mnSuchen->trigger();
        LXB_VERIFY_HOST(h);
        const QPoint applyBottom = l->Command2->mapToGlobal(QPoint(0, l->Command2->height()));
        QCOMPARE(placed.y() + placed.height(), applyBottom.y());
        QCOMPARE(placed.x() + placed.width(), l->frameGeometry().x() + l->frameGeometry().width());
    }

    // ---- The grid search

    void gridSearch_data() {
        QTest::addColumn<bool>("language2");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("found"); // "" when nothing matches
        QTest::newRow("h finds the first in list order") << false << "h"
                                                         << "Haus";
        QTest::newRow("ho") << false << "ho"
                            << "Hotel";
        QTest::newRow("hou") << false << "HOU"
                             << "house";
        QTest::newRow("accented letter by its own upper case") << false << "äp"
                                                               << "Äpfel";
        QTest::newRow("blank counts") << false << "Haus "
                                      << "";
        QTest::newRow("language 2") << true << "ha"
                                    << "Haus";
        QTest::newRow("language 2, article first") << true << "house"
                                                   << "";
        // Among the last rows, which a grid scrolled to its end shows at the bottom.
        QTest::newRow("the last row") << false << "zz40"
                                      << "Zz40";
        QTest::newRow("a row near the end") << true << "zz3"
                                            << "Zz30";
    }
    void gridSearch() {
        QFETCH(bool, language2);
        QFETCH(QString, typed);
        QFETCH(QString, found);
        ScriptedHost h;
        h.showDialogs = true;
        Liste* l = openShownList(sortEntries(40));
        FlexGrid& g = *l->MSFlexGrid1;
        const int col = language2 ? ListCol::Deutsch : ListCol::Spanisch;
        h.dialogScripts.push_back([&](QDialog& d) {
            auto* s = qobject_cast<frmSuchen*>(&d);
            [&] {
                QVERIFY(s);
                QCOMPARE(s->windowTitle(), QStringLiteral("Search Expression"));
                QVERIFY(s->width() >= widthForTitle(s->windowTitle(), s->font())); // the caption whole
                QCOMPARE(s->Option1->text(), QStringLiteral("English"));
                QCOMPARE(s->Option2->text(), QStringLiteral("German"));
                QVERIFY(s->Option1->isChecked());
                // Opening sorted the list by the whole language-1 expression.
                QCOMPARE(column(g, 2).mid(0, 6),
                         (QStringList{"Apfel", "Äpfel", "Haus", "Hotel", "house", "Zug"}));
                if (language2) {
                    s->Option2->click();
                    QCOMPARE(g.Col(), int(ListCol::Deutsch));
                    QCOMPARE(column(g, 3).mid(0, 3), (QStringList{"a house", "an apple", "apples"}));
                }
                // Start from a known row: the search remembers it when nothing matches.
                g.setRow(2);
                // Typed one character at a time; each change searches from row 1 again.
                for (QChar ch : typed.chopped(1))
                    s->txtAusdruck->insert(QString(ch));
                const int rowBefore = g.Row();
                const int topBefore = g.TopRow();
                s->txtAusdruck->insert(typed.right(1));
                if (found.isEmpty()) {
                    QVERIFY(s->lblNicht->isVisible());
                    QCOMPARE(s->lblNicht->text(), QStringLiteral("Not found"));
                    QCOMPARE(g.Row(), rowBefore);
                    QCOMPARE(g.TopRow(), topBefore);
                } else {
                    QVERIFY(!s->lblNicht->isVisible());
                    QCOMPARE(g.TextMatrix(g.Row(), col), found);
                    QCOMPARE(g.TopRow(), g.Row());
                    QCOMPARE(markedRows(g), QList<int>{g.Row()});
                }
                const int row = g.Row();
                // Emptying the text marks the current row and scrolls it to the top.
                s->txtAusdruck->clear();
                QVERIFY(!s->lblNicht->isVisible());
                QCOMPARE(g.Row(), row);
                QCOMPARE(g.TopRow(), row);
                QCOMPARE(markedRows(g), QList<int>{row});
                // Enter closes the window.
                QTest::keyClick(s->txtAusdruck, Qt::Key_Return);
                QVERIFY(!s->isVisible());
            }();
            return int(QDialog::Rejected);
        });
        l->mnSuchen->trigger();
        QVERIFY(!Forms::loaded<frmSuchen>()); // unloaded on closing
        LXB_VERIFY_HOST(h);
    }

    void gridSearchLanguageSwitchEmptiesText() {
        ScriptedHost h;
        h.showDialogs = true;
        Liste* l = openShownList(sortEntries(40));
        FlexGrid& g = *l->MSFlexGrid1;
        h.dialogScripts.push_back([&](QDialog& d) {
            auto* s = static_cast<frmSuchen*>(&d);
            [&] {
                QTest::keyClicks(s->txtAusdruck, QStringLiteral("xyz"));
                QVERIFY(s->lblNicht->isVisible());
                s->Option2->click();
                QCOMPARE(s->txtAusdruck->text(), QString());
                QVERIFY(!s->lblNicht->isVisible());
                QCOMPARE(g.Col(), int(ListCol::Deutsch));
                QCOMPARE(g.Row(), 1); // the sort made row 1 current; the empty search marked it
                QCOMPARE(markedRows(g), QList<int>{1});
                QCOMPARE(g.TextMatrix(1, 3), QStringLiteral("a house"));
                QTest::keyClick(s->txtAusdruck, Qt::Key_Escape);
            }();
            return int(QDialog::Rejected);
        });
        l->mnSuchen->trigger();
        LXB_VERIFY_HOST(h);
    }

    void gridSearchOnClearedList() {
        ScriptedHost h;
        Liste* l = openList({entry("a", "b")});
        fillList();
        l->LoescheListe();
        bool notFound = false;
        h.dialogScripts.push_back([&](QDialog& d) {
            auto* s = static_cast<frmSuchen*>(&d);
            QTest::keyClicks(s->txtAusdruck, QStringLiteral("a"));
            notFound = s->lblNicht->isVisibleTo(s);
            return int(QDialog::Rejected);
        });
        l->mnSuchen_Click();
        QVERIFY(notFound);
        QCOMPARE(l->MSFlexGrid1->Rows(), 2);
        LXB_VERIFY_HOST(h);
    }
};
LXB_REGISTER_TEST(TestListe);
#include "tst_liste.moc"
