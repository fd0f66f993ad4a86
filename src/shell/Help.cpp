/*
 * Shows the program's HTML help in a single HelpViewer window. Every help command goes through
 * runHelp, which takes the help file from the main window and has the viewer load that file's
 * folder into a HelpIndex: the contents page, the pages it links to, their titles and their
 * keywords. runHelp then shows the requested tab or page and sets the window's modality. A load
 * error or an exception becomes a message box. The viewer's list items store page file names under
 * Qt::UserRole, and every click or search result is opened through showPage.
 */
#include "Help.h"

#include "Form1.h"
#include "Forms.h"
#include "core/Global.h"
#include "platform/Host.h"
#include "platform/LxbError.h"

#include <QApplication>
#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// A missing or unreadable file gives an empty string, which load() treats as a missing page.
QString readPage(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

// Captures the first title element, non-greedy and across lines, with whitespace runs collapsed; a
// page without a title gets an empty title.
QString pageTitle(const QString& html) {
    static const QRegularExpression re(QStringLiteral("<title>(.*?)</title>"),
                                       QRegularExpression::CaseInsensitiveOption |
                                           QRegularExpression::DotMatchesEverythingOption);
    return re.match(html).captured(1).simplified();
}

// The keywords meta tag must have name before content; its content is split on semicolons, so
// "noun; verb;" gives noun and verb, and empty pieces are dropped.
QStringList pageKeywords(const QString& html) {
    static const QRegularExpression re(QStringLiteral("<meta\\s+name=\"keywords\"\\s+content=\"([^\"]*)\""),
                                       QRegularExpression::CaseInsensitiveOption);
    QStringList words;
    for (const QString& w : re.match(html).captured(1).split(QLatin1Char(';')))
        if (!w.trimmed().isEmpty())
            words << w.trimmed();
    return words;
}

// Help without a help file set shows this message; a failure to show help shows its description
// (runHelp). Both come in a message box, not in the help window.
void reportNoHelpFile() {
    const Form1* f = Forms::loaded<Form1>();
    host().messageBox(QCoreApplication::translate("Help", "Help content could not be displayed. No help file "
                                                          "assigned to this application."),
                      MsgStyle::Information, f ? f->windowTitle() : ProgramTitle());
}

// show runs after openHelpFile, so it works on the index of the current file; once any step
// throws, the steps after it are skipped and only the message box appears.
template <class F> void runHelp(F&& show) {
    const QString file = Help::currentHelpFile();
    if (file.isEmpty()) {
        reportNoHelpFile();
        return;
    }
    try {
        // The viewer is created on first use and reused afterwards, so its tab and page stay
        // between commands.
        HelpViewer* v = Forms::get<HelpViewer>();
        v->openHelpFile(file);
        show(*v);
        // Qt blocks every other window while a modal dialog waits: help asked for from such a
        // dialog comes up modal above it, so that it can be read and scrolled; otherwise it is an
        // ordinary window beside the program's. Modality only changes while a window is hidden.
        if (QWidget* modal = QApplication::activeModalWidget(); modal != v) {
            // For example, help asked for from a modal options dialog gives wanted
            // ApplicationModal; a viewer that was NonModal is hidden, switched and then shown
            // again below.
            const Qt::WindowModality wanted = modal ? Qt::ApplicationModal : Qt::NonModal;
            if (v->windowModality() != wanted) {
                v->hide();
                v->setWindowModality(wanted);
            }
        }
        // Showing, raising and activating also brings an already open viewer to the front.
        v->show();
        v->raise();
        v->activateWindow();
    } catch (const LxbError& e) {
        host().messageBox(e.description, MsgStyle::OkOnly, ProgramTitle());
    } catch (const std::exception& e) {
        host().messageBox(QString::fromLocal8Bit(e.what()), MsgStyle::OkOnly, ProgramTitle());
    }
}

} // namespace

namespace Help {

// The result is absolute within the folder: an English interface in folder /opt/x gives
// /opt/x/help/en/index.html.
QString helpFileFor(const QString& programFolder, bool englishInterface) {
    return QDir(programFolder)
        .absoluteFilePath(englishInterface ? QStringLiteral("help/en/index.html")
                                           : QStringLiteral("help/de/index.html"));
}

QString currentHelpFile() {
    const Form1* f = Forms::loaded<Form1>();
    return f ? f->HelpFile : QString();
}

// Any number not listed gives an empty name, and ShowHelpTopic then shows the contents.
QString topicPage(int topic) {
    switch (topic) {
    case TopicMainWindow:
        return QStringLiteral("main.html");
    case TopicList:
        return QStringLiteral("list.html");
    case TopicCellEditing:
        return QStringLiteral("editing.html");
    case TopicSelection:
        return QStringLiteral("selection.html");
    case TopicSpecialCharacters:
        return QStringLiteral("specialchars.html");
    case TopicOptions:
        return QStringLiteral("options.html");
    case TopicLanguages:
        return QStringLiteral("languages.html");
    case TopicTrainer:
        return QStringLiteral("trainer.html");
    default:
        return QString();
    }
}

void HelpContents() {
    runHelp([](HelpViewer& v) { v.showContents(); });
}

void HelpSearch() {
    runHelp([](HelpViewer& v) { v.showSearch(); });
}

void ShowHelpTopic(int topic) {
    runHelp([topic](HelpViewer& v) {
        const QString page = topicPage(topic);
        if (page.isEmpty())
            v.showContents();
        else
            v.showPage(page);
    });
}

void installHelpKey(QWidget* window, int topic) {
    // The shortcut is a child of the window, so it is deleted together with it.
    auto* key = new QShortcut(QKeySequence(Qt::Key_F1), window);
    // WindowShortcut makes F1 fire while focus is anywhere inside this window, including child
    // widgets, but not in other windows.
    key->setContext(Qt::WindowShortcut);
    QObject::connect(key, &QShortcut::activated, window, [topic] { ShowHelpTopic(topic); });
}

} // namespace Help

// Reads the contents page, collects each linked page once, in the order of its first link, then
// reads every page for its title and keywords.
HelpIndex HelpIndex::load(const QString& contentsFile) {
    HelpIndex idx;
    const QFileInfo info(contentsFile);
    const QString contents = readPage(contentsFile);
    // A path that is not a file and an empty contents page both throw, before any page is read.
    if (!info.isFile() || contents.isEmpty())
        throw LxbError(53, QCoreApplication::translate("Help", "The help file %1 could not be read.")
                               .arg(QDir::toNativeSeparators(contentsFile)));
    idx.folder = info.absolutePath();
    idx.contentsPage = info.fileName();
    idx.titles.insert(idx.contentsPage, pageTitle(contents));

    // Only plain relative names count: href="list.html" does, while "list.html#a", "http:…" and
    // "sub/x.html" contain an excluded character and are skipped.
    static const QRegularExpression link(QStringLiteral("href=\"([^\"#:/]+\\.html)\""));
    for (auto it = link.globalMatch(contents); it.hasNext();) {
        const QString page = it.next().captured(1);
        // Duplicate links and links back to the contents page are added only once or not at all.
        if (!idx.pages.contains(page) && page != idx.contentsPage)
            idx.pages << page;
    }
    QStringList all = idx.pages;
    all << idx.contentsPage;
    for (const QString& page : all) {
        // The contents page comes last in the list and reuses the text already read.
        const QString html = page == idx.contentsPage ? contents : readPage(QDir(idx.folder).filePath(page));
        if (html.isEmpty()) { // a page the contents names but that is missing stays out of the lists
            idx.pages.removeAll(page);
            continue;
        }
        idx.titles.insert(page, pageTitle(html));
        for (const QString& w : pageKeywords(html))
            idx.keywords.append({w, page});
    }
    // The comparison is English collation without case; stable_sort keeps equal words in page
    // order, with the contents page's keywords last.
    QCollator order{QLocale(QLocale::English)};
    order.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(idx.keywords.begin(), idx.keywords.end(),
                     [&](const Keyword& a, const Keyword& b) { return order.compare(a.word, b.word) < 0; });
    return idx;
}

HelpViewer::HelpViewer() {
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowFlag(Qt::Window);
    tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("tabs"));
    lstContents = new QListWidget;
    lstContents->setObjectName(QStringLiteral("lstContents"));
    auto* searchPage = new QWidget;
    txtSearch = new QLineEdit;
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    lstKeywords = new QListWidget;
    lstKeywords->setObjectName(QStringLiteral("lstKeywords"));
    auto* searchLabel = new QLabel(tr("Type the first letters of the word you are looking for:"));
    searchLabel->setWordWrap(true);
    searchLabel->setBuddy(txtSearch);
    auto* searchLay = new QVBoxLayout(searchPage);
    searchLay->addWidget(searchLabel);
    searchLay->addWidget(txtSearch);
    searchLay->addWidget(lstKeywords);
    // Contents is tab 0 and Search is tab 1, the indices that showContents and showSearch select.
    tabs->addTab(lstContents, tr("Contents"));
    tabs->addTab(searchPage, tr("Search"));

    browser = new QTextBrowser;
    browser->setObjectName(QStringLiteral("browser"));
    // Links are followed inside the browser against its search path; they are not handed to the
    // desktop's browser.
    browser->setOpenExternalLinks(false);
    browser->setOpenLinks(true);

    auto* split = new QSplitter;
    split->addWidget(tabs);
    split->addWidget(browser);
    // The page side takes all extra width when the window grows.
    split->setStretchFactor(1, 1);
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(4, 4, 4, 4);
    lay->addWidget(split);
    resize(860, 600);

    // Both activation (Enter or double click) and a single click open the page.
    connect(lstContents, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { showPage(item->data(Qt::UserRole).toString()); });
    connect(lstContents, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { showPage(item->data(Qt::UserRole).toString()); });
    connect(txtSearch, &QLineEdit::textChanged, this, [this](const QString& t) { fillKeywords(t); });
    // Enter in the search field opens the first matching keyword.
    connect(txtSearch, &QLineEdit::returnPressed, this, [this] {
        if (lstKeywords->count() > 0)
            showPage(lstKeywords->item(0)->data(Qt::UserRole).toString());
    });
    connect(lstKeywords, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { showPage(item->data(Qt::UserRole).toString()); });
    connect(lstKeywords, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { showPage(item->data(Qt::UserRole).toString()); });
    SetUserInterfaceProperties();
}

void HelpViewer::SetUserInterfaceProperties() {
    setWindowTitle(tr("Lexiqo Help"));
}

void HelpViewer::openHelpFile(const QString& helpFile) {
    // The same file counts as loaded only if a load has succeeded, which leaves folder non-empty.
    if (helpFile == m_helpFile && !m_index.folder.isEmpty())
        return;
    // load() throws before any member changes, so a failed open keeps the previous index and
    // lists.
    m_index = HelpIndex::load(helpFile);
    m_helpFile = helpFile;
    // Relative links and images of the pages resolve against the help folder.
    browser->setSearchPaths({m_index.folder});
    lstContents->clear();
    // The contents page heads the list, followed by the pages in contents order.
    QStringList all{m_index.contentsPage};
    all << m_index.pages;
    for (const QString& page : all) {
        auto* item = new QListWidgetItem(m_index.titles.value(page), lstContents);
        item->setData(Qt::UserRole, page);
    }
    const QString title = m_index.titles.value(m_index.contentsPage);
    if (!title.isEmpty())
        setWindowTitle(title);
    // clear() emits textChanged only when there was text; the explicit fillKeywords call also
    // covers an empty field.
    txtSearch->clear();
    fillKeywords(QString());
}

// The prefix is trimmed, and an empty prefix matches every keyword. For example, "ve" matches
// "Verb" and "vessel", shown as "Verb – " followed by the page title.
void HelpViewer::fillKeywords(const QString& prefix) {
    lstKeywords->clear();
    for (const HelpIndex::Keyword& k : m_index.keywords) {
        if (!k.word.startsWith(prefix.trimmed(), Qt::CaseInsensitive))
            continue;
        auto* item = new QListWidgetItem(k.word + QStringLiteral(" \u2013 ") + m_index.titles.value(k.page),
                                         lstKeywords);
        item->setData(Qt::UserRole, k.page);
    }
    if (lstKeywords->count() > 0)
        lstKeywords->setCurrentRow(0);
}

void HelpViewer::showContents() {
    tabs->setCurrentIndex(0);
    showPage(m_index.contentsPage);
}

void HelpViewer::showSearch() {
    // The contents page is loaded only when nothing is shown yet; otherwise the current page
    // stays.
    tabs->setCurrentIndex(1);
    if (browser->source().isEmpty())
        showPage(m_index.contentsPage);
    txtSearch->setFocus();
    txtSearch->selectAll();
}

// Unknown names fall back to the contents page; titles holds the contents page and every page that
// could be read.
void HelpViewer::showPage(const QString& page) {
    QString name = page;
    if (!m_index.titles.contains(name))
        name = m_index.contentsPage;
    browser->setSource(QUrl::fromLocalFile(QDir(m_index.folder).filePath(name)));
    // Highlights the contents row of the shown page, so that list follows links clicked in the
    // page.
    for (int i = 0; i < lstContents->count(); ++i)
        if (lstContents->item(i)->data(Qt::UserRole).toString() == name)
            lstContents->setCurrentRow(i);
}

// Gives the file name of the shown page, or an empty string before any page is shown.
QString HelpViewer::currentPage() const {
    return QFileInfo(browser->source().toLocalFile()).fileName();
}
