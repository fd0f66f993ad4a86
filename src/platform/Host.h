#pragma once

#include <QDate>
#include <QDateTime>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>

// Only declared: runDialog and printerDialog serve the windows. Code without Qt's widgets cannot make
// a dialog or printer to pass them, so the seam needs neither Qt's widgets nor GUI to build.
class QDialog;
class QPrinter;
class QWidget;

// Message-box style codes (a button set plus an icon plus 256 for the second button as default)
// and the answers messageBox() returns.
namespace MsgStyle {
inline constexpr int OkOnly = 0;
inline constexpr int OkCancel = 1;
inline constexpr int YesNoCancel = 3;
inline constexpr int YesNo = 4;
inline constexpr int Critical = 16;
inline constexpr int Question = 32;
inline constexpr int Exclamation = 48;
inline constexpr int Information = 64;
inline constexpr int DefaultButton2 = 256;
} // namespace MsgStyle

namespace MsgAnswer {
inline constexpr int Ok = 1;
inline constexpr int Cancel = 2;
inline constexpr int Yes = 6;
inline constexpr int No = 7;
} // namespace MsgAnswer

struct FileDialogRequest {
    QString title;
    QString filter; // Qt filter text, e.g. "Lexiqo database (*.lxb)"
    int filterIndex = 0;
    QString fileName; // preset name or path
    bool forSave = false;
};

enum class UrlOpenResult { Opened, NoOpener, Failed };

// Every interaction that blocks on the user or reaches outside the program passes through this
// one seam, so that tests can answer it from a script without a window ever waiting.
class Host {
public:
    virtual ~Host() = default;

    // A message box with a MsgStyle code (see messageBoxStyle()); returns 1 OK, 2 Cancel, 6 Yes, 7 No.
    // The production box carries the property "lexiqoMessageBox" so that the activation service can
    // tell it from our windows.
    virtual int messageBox(const QString& text, int style, const QString& title) = 0;
    // Runs one of our dialogs modal; returns QDialog's result code.
    virtual int runDialog(QDialog& dialog) = 0;
    // A file dialog; an empty result means the user cancelled.
    virtual QString fileDialog(const FileDialogRequest& request) = 0;
    // The printer dialog; false when cancelled.
    virtual bool printerDialog(QPrinter& printer, QWidget* parent) = 0;
    virtual void beep() = 0;
    virtual void setClipboardText(const QString& text) = 0;
    virtual QString clipboardText() = 0;
    virtual UrlOpenResult openUrl(const QString& url) = 0;
    // The screen's available work area in pixels.
    virtual QRect screenWorkArea() = 0;
    virtual QDate today() = 0;
    // A uniformly drawn integer in [0, bound); bound > 0.
    virtual quint32 random(quint32 bound) = 0;
    // Lets the event loop run pending events once (repaints, focus changes) before the caller goes on.
    virtual void processEvents() = 0;
};

// The host in use: the one a test or tool installed, else the production host. Calling it before
// the production host was registered is a fault of the program's start and aborts it.
Host& host();
// Installs a host (nullptr restores the production host) and returns the one it replaces (nullptr
// for the production host). The caller keeps ownership.
Host* setHost(Host* h);
// Registers the production host. It works through Qt's widgets, so this widget-free layer cannot
// make it itself: every program start installs it (installQtHost in platform/widgets/QtHost.h).
void setProductionHost(Host* h);
