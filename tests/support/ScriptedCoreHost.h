#pragma once

#include "platform/Host.h"

#include <QList>
#include <QStringList>
#include <deque>
#include <functional>

// A host for tests: records what the program showed and answers from queued scripts.
// A message box or file dialog with no queued answer is a test failure. Without windows there is
// no dialog to drive, so every dialog is a failure here; ScriptedHost answers dialogs from scripts.
class ScriptedCoreHost : public Host {
public:
    struct Message {
        QString text;
        int style = 0;
        QString title;
    };

    // Installs itself as the program's host; the destructor restores the previous one.
    ScriptedCoreHost();
    ~ScriptedCoreHost() override;
    ScriptedCoreHost(const ScriptedCoreHost&) = delete;
    ScriptedCoreHost& operator=(const ScriptedCoreHost&) = delete;

    // --- scripts
    std::deque<int> messageAnswers;           // answers to message boxes, in order
    std::deque<QString> fileAnswers;          // "" = cancel
    std::function<quint32(quint32)> randomFn; // default: a fixed-seed generator
    UrlOpenResult urlResult = UrlOpenResult::Opened;
    QRect workArea{0, 0, 1920, 1040};
    QDate date{2026, 12, 14};
    // Called when a message box is shown, before it is answered (e.g. to look at the windows).
    std::function<void(const Message&)> onMessage;

    // --- records
    QList<Message> messages;
    QList<FileDialogRequest> fileRequests;
    QStringList urls;
    QString clipboard;
    int beeps = 0;
    QStringList unexpected; // interactions that had no script

    // Texts of the recorded messages.
    QStringList messageTexts() const;
    // Empty when every interaction was scripted and every script was used; else what went wrong.
    virtual QString problems() const;

    // Host
    int messageBox(const QString& text, int style, const QString& title) override;
    int runDialog(QDialog& dialog) override;
    QString fileDialog(const FileDialogRequest& request) override;
    bool printerDialog(QPrinter& printer, QWidget* parent) override;
    void beep() override { ++beeps; }
    void setClipboardText(const QString& text) override { clipboard = text; }
    QString clipboardText() override { return clipboard; }
    UrlOpenResult openUrl(const QString& url) override;
    QRect screenWorkArea() override { return workArea; }
    QDate today() override { return date; }
    quint32 random(quint32 bound) override;
    void processEvents() override;

protected:
    void fail(const QString& what);

private:
    Host* m_previous = nullptr;
    quint64 m_seed = 0x2545F4914F6CDD1DULL;
};

// Fails the current test when the host saw an unscripted interaction or kept an unused script.
#define LXB_VERIFY_HOST(h) QVERIFY2((h).problems().isEmpty(), qPrintable((h).problems()))
