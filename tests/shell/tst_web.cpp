/*
 * Tests that the web command opens the address stored for the current interface language, or that
 * language's placeholder, and that LaunchWebBrowser reports an opener's failure with one
 * exclamation message and a false result. Each test installs a ScriptedHost, which records every
 * URL passed to openUrl and answers message boxes from its queue. LXB_VERIFY_HOST then fails the
 * test if any interaction had no script or any queued answer was left over. cleanup removes both
 * language settings and returns the interface to English, so no data row sees the settings or
 * language of the previous one.
 */
#include "ScriptedHost.h"
#include "TestMain.h"

#include "core/Global.h"
#include "platform/Settings.h"
#include "shell/WebLauncher.h"

#include <QtTest>

// The web command and LaunchWebBrowser with a scripted URL opener.
class TestWeb : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InitGlobals(); }
    void cleanup() {
        DeleteSetting(AppName, QStringLiteral("Parameters"), QLatin1String(WebPage::kKeyEnglish));
        DeleteSetting(AppName, QStringLiteral("Parameters"), QLatin1String(WebPage::kKeyGerman));
        // The language is switched back only when a German row changed it.
        if (!IsEnglishUI())
            SetUILanguage(QStringLiteral("En"));
    }

    // The address of the interface language, from its setting or the placeholder, with "http://".
    void addressByLanguage_data() {
        QTest::addColumn<QString>("ui");
        QTest::addColumn<QString>("stored"); // the setting of that language; empty: none
        QTest::addColumn<QString>("opened");
        QTest::newRow("English placeholder") << "En"
                                             << ""
                                             << "http://www.example.org/lexiqo/en";
        QTest::newRow("German placeholder") << "De"
                                            << ""
                                            << "http://www.example.org/lexiqo/de";
        QTest::newRow("English setting") << "En"
                                         << "vocab.example.net/start"
                                         << "http://vocab.example.net/start";
        QTest::newRow("German setting") << "De"
                                        << "vocab.example.net/de/start"
                                        << "http://vocab.example.net/de/start";
        // An address that already starts with a scheme is opened as stored, with no second prefix.
        QTest::newRow("setting with a scheme") << "En"
                                               << "https://vocab.example.net"
                                               << "https://vocab.example.net";
    }
    void addressByLanguage() {
        QFETCH(QString, ui);
        QFETCH(QString, stored);
        QFETCH(QString, opened);
        // The language is set before the settings are written and the command runs, because the
        // language decides which key is read.
        SetUILanguage(ui);
        // The other language's setting must not be taken.
        SaveSetting(AppName, QStringLiteral("Parameters"),
                    QLatin1String(ui == "En" ? WebPage::kKeyGerman : WebPage::kKeyEnglish),
                    QStringLiteral("wrong.example.com"));
        // An empty column means no setting is stored under this language's key, which is what
        // makes the placeholder rows take the placeholder.
        if (!stored.isEmpty())
            SaveSetting(AppName, QStringLiteral("Parameters"),
                        QLatin1String(ui == "En" ? WebPage::kKeyEnglish : WebPage::kKeyGerman), stored);
        // The host is installed only after the settings are written and stays in place until the
        // end of the row.
        ScriptedHost h;
        // One click must lead to exactly one opened URL.
        mnWeb_Click();
        QCOMPARE(h.urls, QStringList{opened});
        // With the host's default result, Opened, no message may appear.
        QVERIFY(h.messages.isEmpty());
        LXB_VERIFY_HOST(h);
    }

    // No URL opener, or one that fails: the message of each case (English only) and False.
    void launcherOutcome_data() {
        // The enum travels through the data table as an int and is cast back to UrlOpenResult in
        // the test.
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("ui");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        // An empty text means that no message is expected and LaunchWebBrowser must return true.
        QTest::newRow("opened") << int(UrlOpenResult::Opened) << "En"
                                << ""
                                << "";
        QTest::newRow("no browser") << int(UrlOpenResult::NoOpener) << "En"
                                    << "Could not find associated Browser"
                                    << "Browser Not Found";
        QTest::newRow("failed") << int(UrlOpenResult::Failed) << "En"
                                << "Web Page not Opened"
                                << "URL Failed";
        // A German interface still gets the English message and title.
        QTest::newRow("failed, German interface") << int(UrlOpenResult::Failed) << "De"
                                                  << "Web Page not Opened"
                                                  << "URL Failed";
    }
    void launcherOutcome() {
        QFETCH(int, result);
        QFETCH(QString, ui);
        QFETCH(QString, text);
        QFETCH(QString, title);
        SetUILanguage(ui);
        ScriptedHost h;
        h.urlResult = UrlOpenResult(result);
        // An Ok is queued only when a message is expected. A missing answer fails the test, and so
        // does an answer that is never used.
        if (!text.isEmpty())
            h.messageAnswers.push_back(MsgAnswer::Ok);
        QString url = QStringLiteral("www.example.org/page");
        // The result is true exactly in the row that expects no message.
        QCOMPARE(LaunchWebBrowser(url), text.isEmpty());
        QCOMPARE(h.urls, QStringList{"http://www.example.org/page"});
        QCOMPARE(url, QStringLiteral("www.example.org/page")); // the caller's address stays as it was
        if (text.isEmpty()) {
            QVERIFY(h.messages.isEmpty());
        } else {
            QCOMPARE(h.messages.size(), 1);
            QCOMPARE(h.messages[0].text, text);
            QCOMPARE(h.messages[0].title, title);
            QCOMPARE(h.messages[0].style, MsgStyle::Exclamation);
        }
        LXB_VERIFY_HOST(h);
    }
};
LXB_REGISTER_TEST(TestWeb);
#include "tst_web.moc"
