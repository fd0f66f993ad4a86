/*
 * Tests the scripted host used by other tests: message box answers handed out in order and
 * recorded, random numbers kept in range, nested hosts, and dialogs run by a script instead of a
 * user. Constructing a ScriptedHost makes host() return it until it is destroyed, when the
 * enclosing host is restored.
 */
#include "ScriptedHost.h"
#include "TestMain.h"

#include "platform/widgets/ActivationService.h"

#include <QDialog>
#include <QLineEdit>
#include <QTest>

class TestScriptedHost : public QObject {
    Q_OBJECT
private slots:
    void answersInOrderAndRecords() {
        ScriptedHost h;
        h.messageAnswers = {MsgAnswer::Yes, MsgAnswer::No};
        QCOMPARE(host().messageBox("a", 292, "Lexiqo"), MsgAnswer::Yes);
        QCOMPARE(host().messageBox("b", 4, "Lexiqo"), MsgAnswer::No);
        QCOMPARE(h.messageTexts(), QStringList({"a", "b"}));
        // The style is recorded as the raw number passed, not as mapped buttons.
        QCOMPARE(h.messages[0].style, 292);
        LXB_VERIFY_HOST(h);
    }
    void randomStaysInRange() {
        ScriptedHost h;
        // Every one of 1000 draws must lie below the bound passed.
        for (int i = 0; i < 1000; ++i)
            QVERIFY(host().random(7) < 7);
    }
    void nestedHostsRestoreTheOuterOne() {
        ScriptedHost outer;
        {
            ScriptedHost inner;
            QCOMPARE(&host(), static_cast<Host*>(&inner));
        }
        QCOMPARE(&host(), static_cast<Host*>(&outer));
    }

    // A dialog script gets the dialog itself, fills its fields and gives the result code.
    void dialogScriptFillsTheDialog() {
        ScriptedHost h;
        QDialog dialog;
        dialog.setObjectName(QStringLiteral("SprachenEingabe"));
        auto* edit = new QLineEdit(&dialog);
        edit->setObjectName(QStringLiteral("Sprache1"));
        h.dialogScripts.push_back([](QDialog& d) {
            d.findChild<QLineEdit*>(QStringLiteral("Sprache1"))->setText(QStringLiteral("Deutsch"));
            return int(QDialog::Accepted);
        });
        // runDialog hands the dialog to the first script and returns that script's code; the
        // dialog is recorded by object name and ends hidden.
        QCOMPARE(host().runDialog(dialog), int(QDialog::Accepted));
        QCOMPARE(edit->text(), QStringLiteral("Deutsch"));
        QCOMPARE(h.dialogsShown, QStringList({"SprachenEingabe"}));
        QVERIFY(!dialog.isVisible());
        LXB_VERIFY_HOST(h);
    }

    // With showDialogs the dialog is on screen and active while its script runs, so its Activate
    // logic has run as in production; it is hidden afterwards.
    void shownDialogIsActivatedFirst() {
        ScriptedHost h;
        h.showDialogs = true;
        // Clears any last active window left by earlier cases, so this dialog's activation is the
        // first one the service sees.
        ActivationService::instance().forgetLastActive();
        QDialog dialog;
        int activations = 0;
        ActivationService::onActivate(&dialog, [&] { ++activations; });
        bool visibleInScript = false;
        // Starts at -1, so a script that never ran fails the comparison with 1.
        int activationsInScript = -1;
        h.dialogScripts.push_back([&](QDialog& d) {
            visibleInScript = d.isVisible();
            activationsInScript = activations;
            return int(QDialog::Rejected);
        });
        QCOMPARE(host().runDialog(dialog), int(QDialog::Rejected));
        QVERIFY(visibleInScript);
        QCOMPARE(activationsInScript, 1);
        QVERIFY(!dialog.isVisible());
        // With no object name set, the recorded name is QDialog.
        QCOMPARE(h.dialogsShown, QStringList({"QDialog"}));
        LXB_VERIFY_HOST(h);
    }
};
LXB_REGISTER_TEST(TestScriptedHost);
#include "tst_host.moc"
