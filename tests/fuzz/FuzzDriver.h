#pragma once

#include "platform/Host.h"

#include <QString>
#include <cstddef>
#include <cstdint>
#include <deque>

// The shared half of the fuzz targets. Each target defines the two libFuzzer entry points; under
// libFuzzer they are driven by the fuzzer, in the normal test build by FuzzReplay.cpp, which feeds
// them every file of the folders it is given.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fuzz {

// The application under the offscreen platform, with settings, configuration and data folders of
// the run (never the user's), and the program's globals. Safe to call more than once.
void initApplication();

// True when LEXIQO_FUZZ_VERBOSE is set: Qt's messages are shown and each input is summarised.
bool verbose();

// Names the input being run, for the report of fail().
void setCurrentInput(const QString& name);
// Ends the run with a report that names the input: a finding of an oracle, not of a sanitizer.
[[noreturn]] void fail(const QString& what);

// A host that answers every interaction at once, as a user who always goes on would: Yes to a
// question, OK to a notice, the queued names to file dialogs (then Cancel), Cancel to dialogs.
class AnsweringHost final : public Host {
public:
    AnsweringHost();
    ~AnsweringHost() override;
    AnsweringHost(const AnsweringHost&) = delete;
    AnsweringHost& operator=(const AnsweringHost&) = delete;

    std::deque<QString> fileAnswers;
    int messages = 0;
    QString lastMessage;

    int messageBox(const QString& text, int style, const QString& title) override;
    int runDialog(QDialog& dialog) override;
    QString fileDialog(const FileDialogRequest& request) override;
    bool printerDialog(QPrinter&, QWidget*) override { return false; }
    void beep() override {}
    void setClipboardText(const QString& text) override { m_clipboard = text; }
    QString clipboardText() override { return m_clipboard; }
    UrlOpenResult openUrl(const QString&) override { return UrlOpenResult::Failed; }
    QRect screenWorkArea() override { return {0, 0, 1920, 1040}; }
    QDate today() override { return {2026, 12, 14}; }
    quint32 random(quint32 bound) override;
    void processEvents() override;

private:
    Host* m_previous = nullptr;
    QString m_clipboard;
    quint64 m_seed = 0x2545F4914F6CDD1DULL;
};

} // namespace fuzz
