/*
 * Tests the about box through the real dialog. Each data row sets an interface language and a way
 * of closing, then opens the box twice through mnuHelpInfo_Click. Before each display a script is
 * queued on ScriptedHost, which shows dialogs. The script checks the box's texts, fonts, picture
 * and parent, closes it by key or click, and records whether it became hidden. Afterwards the test
 * checks that two boxes were shown and that none remains a child of the main window.
 */
#include "ScriptedHost.h"
#include "TestMain.h"
#include "WindowTestSupport.h"

#include "core/Global.h"
#include "shell/Form1.h"
#include "shell/Forms.h"
#include "shell/frmInfo.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

// The about box, run through the real dialog.
class TestAbout : public QObject {
    Q_OBJECT
private slots:
    // Runs once for the class: closing the last window must not quit the test application.
    void initTestCase() { shelltest::initWindowTests(); }
    // Unloads all windows after each row, so no box or main window carries over to the next row.
    void cleanup() { shelltest::resetWindows(); }

    // Caption, title, version and banner, in either interface language; Enter, Escape and the OK
    // button each close the box, and the next display is a fresh box.
    void showsAndCloses_data() {
        QTest::addColumn<QString>("ui");
        QTest::addColumn<int>("key"); // 0: click OK
        QTest::newRow("Enter") << "En" << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << "En" << int(Qt::Key_Enter);
        QTest::newRow("Escape") << "En" << int(Qt::Key_Escape);
        QTest::newRow("OK button") << "En" << 0;
        // The German row expects the same title, version and OK text as the English rows.
        QTest::newRow("German interface") << "De" << int(Qt::Key_Escape);
    }
    void showsAndCloses() {
        QFETCH(QString, ui);
        QFETCH(int, key);
        SetUILanguage(ui);
        Form1* main = Forms::form1();
        ScriptedHost h;
        h.showDialogs = true;
        QList<bool> closed;
        for (int run = 0; run < 2; ++run) {
            h.dialogScripts.push_back([&](QDialog& d) {
                // The checks sit in an inner lambda because QCOMPARE and QVERIFY return from the
                // function they are in. A failed check therefore skips only the checks, while the
                // box is still closed and a result is returned.
                [&] {
                    QCOMPARE(d.windowTitle(), QStringLiteral("Lexiqo-Info"));
                    QCOMPARE(d.parentWidget(), static_cast<QWidget*>(main));
                    QCOMPARE(d.findChild<QLabel*>("lblTitle")->text(), QStringLiteral("Lexiqo"));
                    QCOMPARE(d.findChild<QLabel*>("Label5")->text(), QStringLiteral("V3.1A"));
                    QVERIFY(d.findChild<QLabel*>("lblTitle")->font().bold());
                    QVERIFY(d.findChild<QLabel*>("Label5")->font().bold());
                    QVERIFY(!d.findChild<QLabel*>("Image1")->pixmap().isNull());
                    QCOMPARE(d.findChild<QPushButton*>("cmdOK")->text(), QStringLiteral("&OK"));
                }();
                if (key == 0)
                    QTest::mouseClick(d.findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
                else
                    QTest::keyClick(&d, Qt::Key(key));
                closed << !d.isVisible();
                // The dialog's result is handed back as the script's return value.
                return d.result();
            });
            mnuHelpInfo_Click();
            LXB_VERIFY_HOST(h);
            // A failure inside the script does not return from this function, so the loop stops
            // here after a failed first run.
            QVERIFY(!QTest::currentTestFailed());
        }
        QCOMPARE(h.dialogsShown, QStringList({"frmInfo", "frmInfo"}));
        QCOMPARE(closed, QList<bool>({true, true}));
        // Each display loads the box anew; none is left behind.
        QVERIFY(main->findChildren<frmInfo*>().isEmpty());
    }
};
LXB_REGISTER_TEST(TestAbout);
#include "tst_about.moc"
