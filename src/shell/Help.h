#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextBrowser;

// The program's help: HTML pages of one folder per interface language in the program folder,
// shown in our help window. The help file is the contents page of that folder.
namespace Help {

// Help topics that windows open with F1.
inline constexpr int TopicMainWindow = 1001;
inline constexpr int TopicList = 1002;
inline constexpr int TopicCellEditing = 1003;
inline constexpr int TopicSelection = 1004;
inline constexpr int TopicSpecialCharacters = 1006;
inline constexpr int TopicOptions = 1007;
inline constexpr int TopicTrainer = 1008;
inline constexpr int TopicLanguages = 1013;

// The help file of the interface language in the given program folder.
QString helpFileFor(const QString& programFolder, bool englishInterface);
// The help file in force: the main window's setting; empty when the main window is not loaded.
QString currentHelpFile();
// The page file name of a topic; empty for a number without a page of its own.
QString topicPage(int topic);

// The help commands of the main window's Help menu: the contents, and the keyword search. With no
// help file set they say so; a help file that cannot be read is reported with its description.
void HelpContents();
void HelpSearch();
// F1 of a window: opens the topic's page (the contents for a number without one).
void ShowHelpTopic(int topic);
// Makes F1 anywhere in the window open the topic.
void installHelpKey(QWidget* window, int topic);

} // namespace Help

// The pages of one help folder: titles, the contents order and the keyword index.
class HelpIndex {
public:
    struct Keyword {
        QString word;
        QString page;
    };
    // Reads the folder of the contents page; throws LxbError when the contents page cannot be read.
    static HelpIndex load(const QString& contentsFile);

    QString folder;
    QString contentsPage;           // file name of the contents page
    QStringList pages;              // pages in the order the contents page names them
    QHash<QString, QString> titles; // file name -> page title
    QList<Keyword> keywords;        // sorted by word without regard to case
};

// The help window: a contents list, a keyword search and the page.
class HelpViewer : public QWidget {
    Q_OBJECT
public:
    HelpViewer();

    // Reads the help folder of the file; throws LxbError when it cannot be read.
    void openHelpFile(const QString& helpFile);
    void showContents();
    void showSearch();
    // Shows one page of the folder (file name); the contents page when there is no such page.
    void showPage(const QString& page);
    QString currentPage() const;
    const HelpIndex& index() const { return m_index; }

    QTabWidget* tabs = nullptr;
    QListWidget* lstContents = nullptr;
    QLineEdit* txtSearch = nullptr;
    QListWidget* lstKeywords = nullptr;
    QTextBrowser* browser = nullptr;

private:
    void fillKeywords(const QString& prefix);
    void SetUserInterfaceProperties();

    QString m_helpFile;
    HelpIndex m_index;
};
