/*
 * Checks the help commands and the shipped help pages. With no help file set, or one that cannot
 * be read, the contents and search commands show a message box instead of a viewer; with the
 * shipped index they open HelpViewer on the expected page and tab in English and German, and F1
 * topics map to their pages. Further tests drive F1 through installHelpKey in a plain widget, in
 * an application-modal dialog and in the program's windows, then test the keyword filter and the
 * main window's menu entries. The last test walks every page's title, keywords and links.
 * resetWindows after each test keeps a viewer from carrying over.
 */
#include "ScriptedHost.h"
#include "TestMain.h"
#include "WindowTestSupport.h"
#include "list/Liste.h"
#include "platform/grid/FlexGrid.h"
#include "shell/SprachenEingabe.h"

#include "core/Global.h"
#include "platform/AppPaths.h"
#include "shell/Form1.h"
#include "shell/Forms.h"
#include "shell/Help.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextBrowser>
#include <QtTest>

namespace {

// Resolves the shipped help index for the language from the program folder, the same path tests
// store in Form1's HelpFile.
QString helpFile(bool english) {
    return Help::helpFileFor(AppPaths::programFolder(), english);
}

// A file that cannot be opened yields an empty string, so a following contains() check fails
// rather than the test stopping on an error.
QString readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

// The help commands, F1 and the help pages themselves.
class TestHelp : public QObject {
    Q_OBJECT

    void runCommand(const QString& command) {
        // Any command string other than "contents" runs the search command.
        if (command == QLatin1String("contents"))
            Help::HelpContents();
        else
            Help::HelpSearch();
    }

private slots:
    void initTestCase() { shelltest::initWindowTests(); }
    void cleanup() { shelltest::resetWindows(); }

    // Without a help file both commands give the information message titled with the main
    // window's caption, and open nothing.
    void emptySetting_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("ui");
        QTest::addColumn<QString>("text");
        const QString en = "Help content could not be displayed. No help file assigned to this application.";
        const QString de = "Hilfeinhalt konnte nicht angezeigt werden. Dieser Anwendung ist keine Hilfedatei "
                           "zugeordnet.";
        QTest::newRow("contents") << "contents"
                                  << "En" << en;
        QTest::newRow("search") << "search"
                                << "En" << en;
        QTest::newRow("contents, German") << "contents"
                                          << "De" << de;
        QTest::newRow("search, German") << "search"
                                        << "De" << de;
    }
    void emptySetting() {
        QFETCH(QString, command);
        QFETCH(QString, ui);
        QFETCH(QString, text);
        SetUILanguage(ui);
        Form1* f = Forms::form1();
        // An empty HelpFile is the missing setting; the caption is set so the box title can be
        // compared with it.
        f->HelpFile.clear();
        f->setWindowTitle(QStringLiteral("Lexiqo"));
        ScriptedHost h;
        // One Ok answer for the single information box both commands are expected to show.
        h.messageAnswers.push_back(MsgAnswer::Ok);
        runCommand(command);
        LXB_VERIFY_HOST(h);
        QCOMPARE(h.messages.size(), 1);
        QCOMPARE(h.messages[0].text, text);
        QCOMPARE(h.messages[0].style, MsgStyle::Information);
        QCOMPARE(h.messages[0].title, f->windowTitle());
        // The missing setting must stop the command before any viewer is created.
        QVERIFY(!Forms::loaded<HelpViewer>());
    }

    // A help file that cannot be read: its description in a plain box with the program title.
    void unreadableHelpFile() {
        Form1* f = Forms::form1();
        // The file lies under a folder that does not exist in the temp directory, so opening it
        // fails.
        f->HelpFile = QDir::temp().filePath(QStringLiteral("no-such-folder/help/index.html"));
        ScriptedHost h;
        h.messageAnswers.push_back(MsgAnswer::Ok);
        Help::HelpContents();
        LXB_VERIFY_HOST(h);
        QCOMPARE(h.messages.size(), 1);
        QCOMPARE(h.messages[0].style, MsgStyle::OkOnly);
        QCOMPARE(h.messages[0].title, ProgramTitle());
        // The box names the file with native separators, e.g. backslashes on Windows, so the path
        // is converted before the comparison.
        QVERIFY(h.messages[0].text.contains(QDir::toNativeSeparators(f->HelpFile)));
    }

    // Contents and search open the help window on their tab; F1 topics open their pages.
    void topicsAndCommands_data() {
        QTest::addColumn<bool>("english");
        // -1 and -2 are this test's own markers for the two commands, chosen so they cannot clash
        // with topic numbers.
        QTest::addColumn<int>("topic"); // -1 contents, -2 search
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("tab");
        for (bool en : {true, false}) {
            const char* lang = en ? "en" : "de";
            QTest::addRow("%s contents", lang) << en << -1 << "index.html" << 0;
            QTest::addRow("%s search", lang) << en << -2 << "index.html" << 1;
            QTest::addRow("%s 1001 main window", lang) << en << 1001 << "main.html" << 0;
            QTest::addRow("%s 1006 special characters", lang) << en << 1006 << "specialchars.html" << 0;
            QTest::addRow("%s 1013 languages", lang) << en << 1013 << "languages.html" << 0;
            QTest::addRow("%s 1002 list", lang) << en << 1002 << "list.html" << 0;
            QTest::addRow("%s 1003 cell editing", lang) << en << 1003 << "editing.html" << 0;
            QTest::addRow("%s 1004 selection", lang) << en << 1004 << "selection.html" << 0;
            // The options window's page exists in English only; German falls back to the contents.
            QTest::addRow("%s 1007 options", lang) << en << 1007 << (en ? "options.html" : "index.html") << 0;
            // A topic number with no page of its own falls back to the contents page on the first
            // tab.
            QTest::addRow("%s unknown topic", lang) << en << 4711 << "index.html" << 0;
        }
    }
    void topicsAndCommands() {
        QFETCH(bool, english);
        QFETCH(int, topic);
        QFETCH(QString, page);
        QFETCH(int, tab);
        Forms::form1()->HelpFile = helpFile(english);
        ScriptedHost h;
        if (topic == -1)
            Help::HelpContents();
        else if (topic == -2)
            Help::HelpSearch();
        else
            Help::ShowHelpTopic(topic);
        LXB_VERIFY_HOST(h);
        HelpViewer* v = Forms::loaded<HelpViewer>();
        QVERIFY(v);
        QVERIFY(v->isVisible());
        QCOMPARE(v->currentPage(), page);
        QCOMPARE(v->tabs->currentIndex(), tab);
        // More than 200 characters of text proves that a real page was loaded, not an empty
        // browser.
        QVERIFY(v->browser->toPlainText().size() > 200);
        QCOMPARE(v->lstContents->count(),
                 english ? 10 : 7); // the trainer, options and relations pages are English only
    }

    // F1 in a window that installed the help key opens its topic.
    void helpKey() {
        Forms::form1()->HelpFile = helpFile(true);
        ScriptedHost h;
        QWidget w;
        // installHelpKey binds F1 on w to the given topic, so the key needs no other code in the
        // widget.
        Help::installHelpKey(&w, Help::TopicSpecialCharacters);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(&w, Qt::Key_F1);
        HelpViewer* v = Forms::loaded<HelpViewer>();
        QVERIFY(v);
        QCOMPARE(v->currentPage(), QStringLiteral("specialchars.html"));
        LXB_VERIFY_HOST(h);
    }

    // F1 in a modal dialog opens help that can be used while the dialog waits (Qt blocks every
    // other window of ours then); opened later from an ordinary window it is ordinary again.
    void helpFromModalDialog() {
        Forms::form1()->HelpFile = helpFile(true);
        ScriptedHost h;
        QDialog d;
        Help::installHelpKey(&d, Help::TopicOptions);
        // Application modality blocks input to every other window, so the viewer opened from this
        // dialog must itself become modal to be usable.
        d.setWindowModality(Qt::ApplicationModal);
        d.show();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        QTest::keyClick(&d, Qt::Key_F1);
        HelpViewer* v = Forms::loaded<HelpViewer>();
        QVERIFY(v);
        QVERIFY(v->isVisible());
        // While the dialog waits the viewer is the active modal widget; closing it hands that role
        // back to the dialog.
        QCOMPARE(QApplication::activeModalWidget(), static_cast<QWidget*>(v));
        v->close();
        QCOMPARE(QApplication::activeModalWidget(), static_cast<QWidget*>(&d));
        d.hide();
        // Contents opened later with no modal dialog shows the same viewer non-modal again, and no
        // modal widget remains.
        Help::HelpContents();
        QVERIFY(v->isVisible());
        QCOMPARE(v->windowModality(), Qt::NonModal);
        QVERIFY(!QApplication::activeModalWidget());
        LXB_VERIFY_HOST(h);
    }

    // F1 in the program's windows that show "Help: F1" opens the window's own page; in the list
    // the key reaches the window while the grid has the focus.
    void helpKeyOfTheWindows_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("page");
        QTest::newRow("main window") << "Form1"
                                     << "main.html";
        QTest::newRow("language dialog") << "SprachenEingabe"
                                         << "languages.html";
        QTest::newRow("vocabulary list") << "Liste"
                                         << "list.html";
    }
    void helpKeyOfTheWindows() {
        QFETCH(QString, window);
        QFETCH(QString, page);
        Forms::form1()->HelpFile = helpFile(true);
        ScriptedHost h;
        QWidget* w = window == "Form1"             ? static_cast<QWidget*>(Forms::form1())
                     : window == "SprachenEingabe" ? static_cast<QWidget*>(Forms::sprachenEingabe())
                                                   : static_cast<QWidget*>(Forms::liste());
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w));
        // In the list the focus is set on the grid first, so the F1 key event goes to MSFlexGrid1
        // and must still open the list's page.
        QWidget* target = window == "Liste" ? static_cast<QWidget*>(Forms::liste()->MSFlexGrid1) : w;
        if (window == "Liste")
            target->setFocus();
        QTest::keyClick(target, Qt::Key_F1);
        HelpViewer* v = Forms::loaded<HelpViewer>();
        QVERIFY(v);
        QCOMPARE(v->currentPage(), page);
        // The window is hidden again so that it is not left shown when the next row starts.
        w->hide();
        LXB_VERIFY_HOST(h);
    }

    // The keyword search narrows the index to words that begin with the typed letters; Enter shows
    // the page of the first.
    void keywordSearch() {
        Forms::form1()->HelpFile = helpFile(true);
        ScriptedHost h;
        Help::HelpSearch();
        HelpViewer* v = Forms::loaded<HelpViewer>();
        QVERIFY(v);
        const int all = v->lstKeywords->count();
        QVERIFY(all > 30);
        // Typing "synon" must filter the index; every remaining entry is checked against the
        // longer prefix "synonym", which holds only while no other keyword starts with "synon".
        QTest::keyClicks(v->txtSearch, QStringLiteral("synon"));
        QVERIFY(v->lstKeywords->count() >= 1 && v->lstKeywords->count() < all);
        for (int i = 0; i < v->lstKeywords->count(); ++i)
            QVERIFY(
                v->lstKeywords->item(i)->text().startsWith(QLatin1String("synonym"), Qt::CaseInsensitive));
        QTest::keyClick(v->txtSearch, Qt::Key_Return);
        // Enter on the search field opens the page that the first remaining entry stores in its
        // Qt::UserRole data.
        QCOMPARE(v->currentPage(), v->lstKeywords->item(0)->data(Qt::UserRole).toString());
        QVERIFY(v->browser->toPlainText().contains(QLatin1String("synonym"), Qt::CaseInsensitive));
        LXB_VERIFY_HOST(h);
    }

    // The main window's menu entries reach the help, about, web and print commands.
    void mainWindowMenus() {
        Form1* f = Forms::form1();
        f->HelpFile = helpFile(true);
        ScriptedHost h;
        h.showDialogs = true;
        // The search entry opens tab 1 and the contents entry switches the same viewer to tab 0.
        f->mnuHelpSuchen->trigger();
        QVERIFY(Forms::loaded<HelpViewer>());
        QCOMPARE(Forms::loaded<HelpViewer>()->tabs->currentIndex(), 1);
        f->mnuHelpInhalt->trigger();
        QCOMPARE(Forms::loaded<HelpViewer>()->tabs->currentIndex(), 0);
        // The dialog script rejects the about dialog at once, so trigger() returns and
        // dialogsShown records it as "frmInfo".
        h.dialogScripts.push_back([](QDialog& d) {
            d.reject();
            return d.result();
        });
        f->mnuHelpInfo->trigger();
        QCOMPARE(h.dialogsShown, QStringList{"frmInfo"});
        // The web entry opens one URL through the host, which records it in h.urls.
        f->mnWeb->trigger();
        QCOMPARE(h.urls.size(), 1);
        // The print command asks one question and gets No; the action is enabled first so that
        // trigger() reaches the command.
        h.messageAnswers.push_back(MsgAnswer::No); // the print command's question
        f->Datei_Drucken->setEnabled(true);
        f->Datei_Drucken->trigger();
        QCOMPARE(h.messages.size(), 1);
        LXB_VERIFY_HOST(h);
    }

    // Both languages have the same pages (newer windows have English pages only), each with a title
    // and keywords, and every link between pages leads to a page that exists.
    void pagesAreComplete() {
        // The English index defines the full list of 9 pages that both languages are compared
        // against.
        const QStringList pages = HelpIndex::load(helpFile(true)).pages;
        QCOMPARE(pages.size(), 9);
        const QStringList englishOnly{QStringLiteral("trainer.html"), QStringLiteral("options.html"),
                                      QStringLiteral("relations.html")};
        for (bool en : {true, false}) {
            const HelpIndex idx = HelpIndex::load(helpFile(en));
            QStringList expected = pages;
            // German expects the English list with the three English-only pages removed and the
            // order of the rest unchanged.
            if (!en)
                for (const QString& p : englishOnly)
                    expected.removeAll(p);
            QCOMPARE(idx.pages, expected);
            QSet<QString> withKeywords;
            for (const HelpIndex::Keyword& k : idx.keywords)
                withKeywords.insert(k.page);
            // The contents page is checked for a title and its links too, but it is not required
            // to carry keywords.
            QStringList all = idx.pages;
            all << idx.contentsPage;
            for (const QString& page : all) {
                QVERIFY2(!idx.titles.value(page).isEmpty(), qPrintable(page));
                if (page != idx.contentsPage)
                    QVERIFY2(withKeywords.contains(page), qPrintable(page));
                const QString html = readAll(QDir(idx.folder).filePath(page));
                // Group 1 is the target file before any '#', group 2 the optional anchor:
                // href="list.html#sort" gives target list.html and anchor "sort", which must
                // appear as name="sort" there; href="#top" has an empty group 1, so the page
                // itself is the target.
                static const QRegularExpression link(QStringLiteral("href=\"([^\"#]*)(#[^\"]*)?\""));
                for (auto it = link.globalMatch(html); it.hasNext();) {
                    const auto m = it.next();
                    const QString target = m.captured(1).isEmpty() ? page : m.captured(1);
                    QVERIFY2(QFile::exists(QDir(idx.folder).filePath(target)),
                             qPrintable(page + " -> " + target));
                    const QString anchor = m.captured(2).mid(1);
                    if (!anchor.isEmpty())
                        QVERIFY2(readAll(QDir(idx.folder).filePath(target))
                                     .contains(QStringLiteral("name=\"%1\"").arg(anchor)),
                                 qPrintable(page + " -> " + m.captured(0)));
                }
            }
        }
    }
};
LXB_REGISTER_TEST(TestHelp);
#include "tst_help.moc"
