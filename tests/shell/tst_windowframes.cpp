/*
 * Checks the title-bar buttons and resizability of each program window. windowNamed maps a row's
 * name to the window: most come from the Forms registry, and two are built here and owned by the
 * caller's unique_ptr. frames installs a ScriptedHost, shows the window, waits until it is
 * exposed, and then reads its window flags and its size limits. A fixed window must offer only the
 * close button and have minimum and maximum sizes equal to its size, while a resizable one keeps
 * the minimise and maximise buttons and has differing limits.
 */
#include "ScriptedHost.h"
#include "TestMain.h"
#include "WindowTestSupport.h"

#include "list/AddListBox.h"
#include "list/AusdruckForm.h"
#include "list/Liste.h"
#include "list/frmSuchen.h"
#include "selection/frmSelectAuswahl.h"
#include "shell/FontHelp.h"
#include "shell/Forms.h"
#include "shell/Help.h"
#include "shell/Progress.h"
#include "shell/SprachenEingabe.h"
#include "shell/frmInfo.h"
#include "trainer/AnswerDialogs.h"
#include "trainer/Trainer.h"
#include "trainer/frmOptions.h"

#include <QPointer>
#include <QtTest>
#include <memory>

namespace {

// The window of the given name as the program makes it; owned by the registry unless `own` holds it.
QWidget* windowNamed(const QString& name, std::unique_ptr<QWidget>& own) {
    if (name == "InputFenster")
        return Forms::inputFenster();
    if (name == "ConfirmDlg")
        return Forms::confirmDlg();
    if (name == "ConfirmForm")
        return Forms::confirmForm();
    if (name == "SprachenEingabe")
        return Forms::sprachenEingabe();
    if (name == "FontHelp")
        return Forms::fontHelp();
    if (name == "frmSelectAuswahl")
        return Forms::selectAuswahl();
    if (name == "frmSuchen")
        return Forms::get<frmSuchen>();
    if (name == "AusdruckForm")
        return Forms::ausdruckForm();
    if (name == "frmOptions")
        return Forms::frmOptions();
    if (name == "Progress")
        return Forms::progress();
    if (name == "Liste")
        return Forms::liste();
    if (name == "Trainer")
        return Forms::trainer();
    if (name == "HelpViewer")
        return Forms::get<HelpViewer>();
    // frmInfo and AddListBox are not taken from the registry. They are made without a parent, and
    // the caller's unique_ptr deletes them when the row ends.
    if (name == "frmInfo")
        own = std::make_unique<frmInfo>(nullptr);
    else if (name == "AddListBox")
        own = std::make_unique<AddListBox>(nullptr);
    // An unknown name leaves own empty, so nullptr is returned and QVERIFY(w) fails the row.
    return own.get();
}

} // namespace

// Message boxes (see the platform's tests) and the small dialogs of a fixed size offer only to be
// closed: no minimise or maximise button, and a size the user cannot change. The windows the user
// works in keep their buttons and can be resized.
class TestWindowFrames : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { shelltest::initWindowTests(); }
    void cleanup() { shelltest::resetWindows(); }

    void frames_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("fixed");
        // These windows are expected to offer only the close button and to keep one size.
        for (const char* name :
             {"InputFenster", "ConfirmDlg", "ConfirmForm", "SprachenEingabe", "FontHelp", "frmInfo",
              "frmSelectAuswahl", "frmSuchen", "AddListBox", "AusdruckForm", "frmOptions", "Progress"})
            QTest::newRow(name) << QString::fromLatin1(name) << true;
        // These windows are expected to keep their minimise and maximise buttons and to be
        // resizable.
        for (const char* name : {"Liste", "Trainer", "HelpViewer"})
            QTest::newRow(name) << QString::fromLatin1(name) << false;
    }
    void frames() {
        QFETCH(QString, window);
        QFETCH(bool, fixed);
        // With the scripted host in place, any message or dialog raised while the window opens
        // fails the row.
        ScriptedHost h;
        std::unique_ptr<QWidget> own;
        // The QPointer becomes null if the window is deleted, so the later calls never go to a
        // dead object.
        QPointer<QWidget> w = windowNamed(window, own);
        QVERIFY(w);
        w->show();
        // Flags and size limits are read only after the window is shown and exposed.
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const Qt::WindowFlags flags = w->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        if (fixed) {
            QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
            QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
            // Minimum and maximum both equal to the current size leave the user nothing to resize.
            QCOMPARE(w->minimumSize(), w->size());
            QCOMPARE(w->maximumSize(), w->size());
        } else {
            QVERIFY(flags & Qt::WindowMinimizeButtonHint);
            QVERIFY(flags & Qt::WindowMaximizeButtonHint);
            // Differing limits leave room for the user to resize the window.
            QVERIFY(w->minimumSize() != w->maximumSize());
        }
        // Registry windows outlive the row, so the window is hidden before the next row.
        w->hide();
    }
};

LXB_REGISTER_TEST(TestWindowFrames);
#include "tst_windowframes.moc"
