#include "ScriptedHost.h"
#include "TestMain.h"
#include "WindowTestSupport.h"

#include "core/Global.h"
#include "list/Liste.h"
#include "platform/AppPaths.h"
#include "selection/Form2.h"
#include "shell/FontHelp.h"
#include "shell/Form1.h"
#include "shell/Forms.h"
#include "shell/Help.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

namespace {

// The pad's characters row by row as code points, and the buttons that carry them.
const QList<QList<ushort>> kRows = {
    {0xE1, 0xE0, 0xE2, 0xE3, 0xE5, 0xE6, 0xE4, 0xE9, 0xE8},
    {0xEA, 0xEB, 0xED, 0xEC, 0xEE, 0xEF, 0xF3, 0xF2, 0xF4},
    {0xF5, 0xF8, 0xF6, 0xFA, 0xF9, 0xFB, 0xFC, 0xFD, 0xFF},
    {0xFE, 0xE7, 0xF0, 0xF1, 0xDF, 0xC1, 0xC0, 0xC2, 0xC3},
    {0xC5, 0xC6, 0xC4, 0xC9, 0xC8, 0xCA, 0xCB, 0xCC, 0xCD},
    {0xCE, 0xCF, 0xD2, 0xD3, 0xD4, 0xD5, 0xD8, 0xD6, 0xD9},
    {0xDA, 0xDB, 0xDC, 0xDD, 0xD0, 0xDE, 0xC7, 0xD1},
    {0xBF, 0xA1},
};

struct Key {
    QString name; // Command1..Command65 without Command9
    QString character;
    int row;
    int column;
};

QList<Key> allKeys() {
    QList<Key> keys;
    int number = 1;
    for (int r = 0; r < kRows.size(); ++r)
        for (int c = 0; c < kRows[r].size(); ++c) {
            if (number == 9)
                ++number;
            keys.push_back({QStringLiteral("Command%1").arg(number++), QString(QChar(kRows[r][c])), r, c});
        }
    return keys;
}

const QString kEnglishHelp = QStringLiteral(
    "This window enables you to insert characters, that might not be available on your key board. Press "
    "the button, that displays the character you wish to insert. The characters gets then copied "
    "automatically into the clip board. You can insert this character in any field you like. To do so, "
    "activate the respective field and then press <CTRL> V, or open the popup menu, by pressing the right "
    "mouse button, and select the entry 'Insert'.");

// Shows the pad modeless and waits until it can take keys.
FontHelp* showPad() {
    FontHelp::zeige();
    FontHelp* pad = Forms::loaded<FontHelp>();
    if (pad && !QTest::qWaitForWindowActive(pad))
        return nullptr;
    return pad;
}

QPushButton* button(QWidget* pad, const QString& name) {
    return pad->findChild<QPushButton*>(name);
}

bool unloaded(const QPointer<FontHelp>& pad) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return pad.isNull() && !Forms::loaded<FontHelp>();
}

} // namespace

// The special-characters pad, driven through its real buttons and keys.
class TestFontHelp : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { shelltest::initWindowTests(); }
    void cleanup() { shelltest::resetWindows(); }

    // Each button carries its one character and offers exactly that character: selected in Text1,
    // which takes the focus, and on the clipboard.
    void characterButton_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("character");
        for (const Key& k : allKeys())
            QTest::addRow("%s %s", qPrintable(k.name), qPrintable(k.character)) << k.name << k.character;
    }
    void characterButton() {
        QFETCH(QString, name);
        QFETCH(QString, character);
        ScriptedHost h;
        h.clipboard = QStringLiteral("before");
        FontHelp* pad = showPad();
        QVERIFY(pad);
        QPushButton* b = button(pad, name);
        QVERIFY(b);
        QCOMPARE(b->text(), character);
        QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(h.clipboard, character);
        QCOMPARE(pad->Text1->text(), character);
        QCOMPARE(pad->Text1->selectedText(), character);
        QCOMPARE(pad->Text1->selectionStart(), 0);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(pad->Text1));
        QVERIFY(pad->isVisible());
        LXB_VERIFY_HOST(h);
    }

    // The buttons stand in the grid of eight rows: nine to a row, eight in row 7, two in row 8. No
    // other character button exists, and Command9 is Close.
    void characterGrid() {
        ScriptedHost h;
        FontHelp* pad = showPad();
        QVERIFY(pad);
        const QList<Key> keys = allKeys();
        QCOMPARE(keys.size(), 64);
        QCOMPARE(pad->characterButtons.size(), 64);
        QCOMPARE(pad->findChildren<QPushButton*>().size(), 65);
        QCOMPARE(button(pad, "Command9"), pad->Command9);
        QPushButton* first = button(pad, "Command1");
        QVERIFY(first);
        QList<int> rowTops;
        QList<int> columnLefts;
        for (const Key& k : keys) {
            QPushButton* b = button(pad, k.name);
            QVERIFY2(b, qPrintable(k.name));
            QCOMPARE(pad->characterButtons.value(int(&k - keys.data())), b);
            QCOMPARE(b->size(), first->size());
            if (k.column == 0)
                rowTops << b->y();
            if (k.row == 0)
                columnLefts << b->x();
            QCOMPARE(b->y(), rowTops.value(k.row));
            QCOMPARE(b->x(), columnLefts.value(k.column));
        }
        for (int i = 1; i < rowTops.size(); ++i)
            QVERIFY(rowTops[i] >= rowTops[i - 1] + first->height());
        for (int i = 1; i < columnLefts.size(); ++i)
            QVERIFY(columnLefts[i] >= columnLefts[i - 1] + first->width());
        // Help text above the grid, the selected character and Close below it.
        QVERIFY(pad->Text2->geometry().bottom() < rowTops.first());
        QVERIFY(pad->Text1->y() > rowTops.last() + first->height());
        QVERIFY(pad->Command9->x() > pad->Text1->x());
        QVERIFY(pad->Text2->isReadOnly());
        QVERIFY(pad->Text1->isReadOnly());
        QVERIFY(pad->Text1->alignment() & Qt::AlignHCenter);
        // The chosen character shows larger than on its button, and whole: the box is as tall as
        // its font needs and wider than every character.
        QVERIFY(pad->Text1->font().pointSizeF() > first->font().pointSizeF());
        QVERIFY(pad->Text1->height() >= pad->Text1->minimumSizeHint().height());
        const QFontMetrics shown(pad->Text1->font());
        for (const QPushButton* b : pad->characterButtons)
            QVERIFY2(shown.horizontalAdvance(b->text()) + 8 < pad->Text1->width(), qPrintable(b->text()));
        LXB_VERIFY_HOST(h);
    }

    // A second button replaces the first character in Text1 and on the clipboard.
    void secondPressReplacesFirst() {
        ScriptedHost h;
        FontHelp* pad = showPad();
        QVERIFY(pad);
        QTest::mouseClick(button(pad, "Command1"), Qt::LeftButton);
        QTest::mouseClick(button(pad, "Command33"), Qt::LeftButton); // ß
        QCOMPARE(pad->Text1->text(), QStringLiteral("ß"));
        QCOMPARE(pad->Text1->selectedText(), QStringLiteral("ß"));
        QCOMPARE(h.clipboard, QStringLiteral("ß"));
        LXB_VERIFY_HOST(h);
    }

    // Escape never closes the pad; Enter presses Close unless a character button has the focus,
    // which Enter presses instead (and the focus moves to Text1, so the next Enter closes).
    void keys_data() {
        QTest::addColumn<QString>("before"); // "": as opened; "click": a character clicked; "focus": a
                                             // character button focused
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QString>("text1");
        QTest::newRow("Escape as opened") << "" << int(Qt::Key_Escape) << false << "";
        QTest::newRow("Escape after a character") << "click" << int(Qt::Key_Escape) << false << "é";
        QTest::newRow("Escape on a character button") << "focus" << int(Qt::Key_Escape) << false << "";
        QTest::newRow("Enter as opened") << "" << int(Qt::Key_Return) << true << "";
        QTest::newRow("Enter after a character") << "click" << int(Qt::Key_Return) << true << "é";
        QTest::newRow("keypad Enter after a character") << "click" << int(Qt::Key_Enter) << true << "é";
        QTest::newRow("Enter on a character button") << "focus" << int(Qt::Key_Return) << false << "é";
    }
    void keys() {
        QFETCH(QString, before);
        QFETCH(int, key);
        QFETCH(bool, closes);
        QFETCH(QString, text1);
        ScriptedHost h;
        QPointer<FontHelp> pad = showPad();
        QVERIFY(pad);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(pad->Command9));
        QPushButton* e = button(pad, "Command8"); // é
        if (before == "click")
            QTest::mouseClick(e, Qt::LeftButton);
        else if (before == "focus")
            e->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        if (closes) {
            QVERIFY(unloaded(pad));
            // The next opening is a fresh pad.
            FontHelp* next = showPad();
            QVERIFY(next);
            QVERIFY(next->Text1->text().isEmpty());
        } else {
            QVERIFY(pad);
            QVERIFY(pad->isVisible());
            QCOMPARE(pad->Text1->text(), text1);
            QCOMPARE(h.clipboard, text1);
            if (before == "focus" && key == Qt::Key_Return) {
                // Enter chose the character; the focus now stands in Text1, so Enter closes.
                QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(pad->Text1));
                QTest::keyClick(pad->Text1, Qt::Key_Return);
                QVERIFY(unloaded(pad));
            }
        }
        LXB_VERIFY_HOST(h);
    }

    // Close and the close box unload the pad; it comes back fresh.
    void closing_data() {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Close button") << false;
        QTest::newRow("close box") << true;
    }
    void closing() {
        QFETCH(bool, closeBox);
        ScriptedHost h;
        QPointer<FontHelp> pad = showPad();
        QVERIFY(pad);
        QTest::mouseClick(button(pad, "Command1"), Qt::LeftButton);
        if (closeBox)
            QVERIFY(pad->close());
        else
            QTest::mouseClick(pad->Command9, Qt::LeftButton);
        QVERIFY(unloaded(pad));
        FontHelp* next = showPad();
        QVERIFY(next);
        QVERIFY(next->Text1->text().isEmpty());
        QCOMPARE(h.clipboard, QStringLiteral("á")); // closing leaves the clipboard alone
        LXB_VERIFY_HOST(h);
    }

    // The German interface keeps the design texts; the English one sets caption, help text, Close
    // and the label. The characters are the same in both.
    void texts_data() {
        QTest::addColumn<QString>("ui");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("close");
        QTest::addColumn<QString>("label");
        QTest::newRow("German") << "De"
                                << "Sonderzeichen"
                                << "Schließen"
                                << "Ausgewähltes Zeichen:";
        QTest::newRow("English") << "En"
                                 << "Special Characters"
                                 << "Close"
                                 << "Selected Character";
    }
    void texts() {
        QFETCH(QString, ui);
        QFETCH(QString, caption);
        QFETCH(QString, close);
        QFETCH(QString, label);
        SetUILanguage(ui);
        ScriptedHost h;
        FontHelp* pad = showPad();
        QVERIFY(pad);
        QCOMPARE(pad->windowTitle(), caption);
        QCOMPARE(pad->Command9->text(), close);
        QCOMPARE(pad->Label2->text(), label);
        const QString help = pad->Text2->toPlainText();
        if (ui == "En") {
            QCOMPARE(help, kEnglishHelp);
        } else {
            QVERIFY(help.contains(QStringLiteral("Zwischenablage")));
            QVERIFY(help.contains(QStringLiteral("<STRG> V")));
        }
        for (const Key& k : allKeys())
            QCOMPARE(button(pad, k.name)->text(), k.character);
        LXB_VERIFY_HOST(h);
    }

    // F1 opens the pad's help page.
    void helpKey() {
        Forms::form1()->HelpFile = Help::helpFileFor(AppPaths::programFolder(), true);
        ScriptedHost h;
        FontHelp* pad = showPad();
        QVERIFY(pad);
        QTest::keyClick(pad, Qt::Key_F1);
        HelpViewer* v = Forms::loaded<HelpViewer>();
        QVERIFY(v);
        QCOMPARE(v->currentPage(), QStringLiteral("specialchars.html"));
        LXB_VERIFY_HOST(h);
    }

    // The main window, the list and the selection window open the pad modeless; opening it again
    // while it is shown keeps it as it is.
    void openedModeless_data() {
        QTest::addColumn<QString>("opener");
        QTest::newRow("main window") << "Form1";
        QTest::newRow("list") << "Liste";
        QTest::newRow("selection window") << "Form2";
    }
    void openedModeless() {
        QFETCH(QString, opener);
        ScriptedHost h;
        auto open = [&] {
            if (opener == "Form1")
                Forms::form1()->Sonderzeichen->trigger();
            else if (opener == "Liste")
                Forms::liste()->mnSonderzeichen->trigger();
            else
                QTest::mouseClick(Forms::form2()->cmdFont, Qt::LeftButton);
        };
        open();
        QPointer<FontHelp> pad = Forms::loaded<FontHelp>();
        QVERIFY(pad);
        QVERIFY(pad->isVisible());
        QVERIFY(!pad->isModal());
        QVERIFY(QTest::qWaitForWindowActive(pad));
        QTest::mouseClick(button(pad, "Command34"), Qt::LeftButton); // Á
        open();
        QCOMPARE(Forms::loaded<FontHelp>(), pad.data());
        QCOMPARE(pad->Text1->text(), QStringLiteral("Á"));
        QVERIFY(h.dialogsShown.isEmpty());
        LXB_VERIFY_HOST(h);
    }

    // A dialog shows the pad modal: a pad shown modeless is unloaded first (a loaded but hidden
    // one is used as it is), the modal one works the same, and it is unloaded after.
    void openedModal_data() {
        QTest::addColumn<QString>("before");    // "", "shown" or "hidden"
        QTest::addColumn<QString>("closeWith"); // "Close" or "Enter"
        QTest::newRow("no pad") << ""
                                << "Close";
        QTest::newRow("pad shown modeless") << "shown"
                                            << "Enter";
        QTest::newRow("pad loaded hidden") << "hidden"
                                           << "Close";
    }
    void openedModal() {
        QFETCH(QString, before);
        QFETCH(QString, closeWith);
        ScriptedHost h;
        h.showDialogs = true;
        QPointer<FontHelp> earlier;
        if (!before.isEmpty()) {
            earlier = before == "shown" ? showPad() : Forms::fontHelp();
            QVERIFY(earlier);
            earlier->AddToActive(QStringLiteral("ñ"));
        }
        QPointer<FontHelp> modal;
        h.dialogScripts.push_back([&](QDialog& d) {
            modal = qobject_cast<FontHelp*>(&d);
            [&] {
                QVERIFY(modal);
                QCOMPARE(Forms::loaded<FontHelp>(), modal.data());
                if (before == "shown") {
                    QVERIFY(modal != earlier);
                    QVERIFY(!earlier || !earlier->isVisible());
                }
                QCOMPARE(modal->Text1->text(), before == "hidden" ? QStringLiteral("ñ") : QString());
                // Close has the focus, unless the pad was used before it was hidden.
                QCOMPARE(QApplication::focusWidget(), before == "hidden"
                                                          ? static_cast<QWidget*>(modal->Text1)
                                                          : static_cast<QWidget*>(modal->Command9));
                QTest::keyClick(modal->Text1, Qt::Key_Escape);
                QVERIFY(modal->isVisible());
                QTest::mouseClick(button(modal, "Command65"), Qt::LeftButton); // ¡
                QCOMPARE(modal->Text1->text(), QStringLiteral("¡"));
                if (closeWith == "Close")
                    QTest::mouseClick(modal->Command9, Qt::LeftButton);
                else
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                QVERIFY(!modal->isVisible());
            }();
            return d.result();
        });
        FontHelp::zeigeModal();
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(h.dialogsShown, QStringList{QStringLiteral("FontHelp")});
        QCOMPARE(h.clipboard, QStringLiteral("¡"));
        QVERIFY(unloaded(modal));
        if (before == "shown")
            QVERIFY(earlier.isNull());
        LXB_VERIFY_HOST(h);
    }
};
LXB_REGISTER_TEST(TestFontHelp);
#include "tst_fonthelp.moc"
