#pragma once

#include "platform/Host.h"

#include <QStringList>

// The host of the benchmark: nobody is there to answer, so every interaction that would wait for
// a person (message box, dialog, file or printer dialog, web page) is recorded as a problem and
// answered with Cancel. Errors that the database layer reports through its error box are recorded
// the same way. While an instance lives it is the program's host and the database layer's reporter.
class BenchHost final : public Host {
public:
    BenchHost();
    ~BenchHost() override;
    BenchHost(const BenchHost&) = delete;
    BenchHost& operator=(const BenchHost&) = delete;

    // Throws BenchFailure naming what was recorded since the last call, and forgets it.
    void throwIfProblems();
    // What was recorded since the last call, forgotten afterwards.
    QStringList takeProblems();

    int messageBox(const QString& text, int style, const QString& title) override;
    int runDialog(QDialog& dialog) override;
    QString fileDialog(const FileDialogRequest& request) override;
    bool printerDialog(QPrinter& printer, QWidget* parent) override;
    void beep() override {}
    void setClipboardText(const QString& text) override { m_clipboard = text; }
    QString clipboardText() override { return m_clipboard; }
    UrlOpenResult openUrl(const QString& url) override;
    QRect screenWorkArea() override { return {0, 0, 1920, 1040}; }
    QDate today() override { return QDate(2026, 12, 14); }
    quint32 random(quint32 bound) override;
    void processEvents() override {}

private:
    QStringList m_problems;
    QString m_clipboard;
    quint64 m_random = 0x2545F4914F6CDD1DULL;
};
