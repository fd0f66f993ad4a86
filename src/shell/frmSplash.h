#pragma once

#include "Forms.h"

#include <QWidget>
#include <functional>

class QFrame;
class QLabel;
class QProgressBar;
class QTimer;

// The start-up window: its load sets the globals; its first timer tick shows the main window,
// whose load reports its progress here, and then closes this window.
class frmSplash : public QWidget {
    Q_OBJECT
public:
    frmSplash();
    void Form_Load();
    void SetUserInterfaceProperties();

    QFrame* Frame1 = nullptr;
    QFrame* Frame2 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Label2 = nullptr;      // product line
    QLabel* lblPlatform = nullptr; // platform line
    QFrame* frmStatus = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QLabel* labStatus = nullptr;
    QTimer* Timer1 = nullptr;

    // Shows the main window (which runs its load); tests may put a stand-in here.
    std::function<void()> ShowMainWindow;

    // True when the load failed: the program ends without showing anything else.
    bool loadFailed() const { return m_loadFailed; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void Timer1_Timer();
    // Closes and unloads the window; while a tick is running (the main window's load may run
    // nested event loops), the close waits for the tick's end, so that nothing the tick still
    // uses is deleted under it.
    void closeSplash();

    bool m_ready = false;
    bool m_loadFailed = false;
    int m_tickDepth = 0;
};

namespace Forms {
inline frmSplash* splash() {
    return get<frmSplash>();
}
} // namespace Forms

// Progress reports of the loads that run during start-up. They write to the start-up window while
// it is open and do nothing once it has closed. A null status leaves the status text unchanged.
void SplashProgress(int value, const QString& status = QString());
void SplashStatus(const QString& status);
// Redraws the whole start-up window (after dialogs that covered it).
void SplashRedraw();

// Loads and shows the start-up window, the program's only entry. False when its load failed and
// the program is to end.
bool StartProgram();
