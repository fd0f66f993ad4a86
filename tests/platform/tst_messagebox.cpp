#include "TestMain.h"
#include "platform/Host.h"
#include "platform/MessageBoxStyle.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

Q_DECLARE_METATYPE(MessageBoxStyle)

namespace {

// Waits (in the modal loop of the box) until a message box is the active modal widget, then hands
// it to f. f must end the box, or the test blocks until the CTest timeout.
void withNextBox(std::function<void(QMessageBox*)> f) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, f = std::move(f)] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        f(box);
    });
    timer->start();
}

} // namespace

class TestMessageBox : public QObject {
    Q_OBJECT
private slots:
    void styleMapping_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<MessageBoxStyle>("expected");
        using A = QList<int>;
        const int ok = MsgAnswer::Ok, cancel = MsgAnswer::Cancel, yes = MsgAnswer::Yes, no = MsgAnswer::No;
        QTest::newRow("0 OK") << 0 << MessageBoxStyle{A{ok}, MsgIcon::None, 0, ok};
        QTest::newRow("1 OK/Cancel") << 1 << MessageBoxStyle{A{ok, cancel}, MsgIcon::None, 0, cancel};
        QTest::newRow("16 stop") << 16 << MessageBoxStyle{A{ok}, MsgIcon::Stop, 0, ok};
        QTest::newRow("48 warning") << 48 << MessageBoxStyle{A{ok}, MsgIcon::Warning, 0, ok};
        QTest::newRow("64 information") << 64 << MessageBoxStyle{A{ok}, MsgIcon::Information, 0, ok};
        QTest::newRow("35 Yes/No/Cancel question")
            << 35 << MessageBoxStyle{A{yes, no, cancel}, MsgIcon::Question, 0, cancel};
        QTest::newRow("36 Yes/No question") << 36 << MessageBoxStyle{A{yes, no}, MsgIcon::Question, 0, 0};
        QTest::newRow("292 Yes/No question, No default")
            << 292 << MessageBoxStyle{A{yes, no}, MsgIcon::Question, 1, 0};
        QTest::newRow("52 Yes/No warning") << 52 << MessageBoxStyle{A{yes, no}, MsgIcon::Warning, 0, 0};
        QTest::newRow("291 Yes/No/Cancel, No default")
            << 291 << MessageBoxStyle{A{yes, no, cancel}, MsgIcon::Question, 1, cancel};
        QTest::newRow("256 on one button stays on it")
            << 256 + 16 << MessageBoxStyle{A{ok}, MsgIcon::Stop, 0, ok};
        QTest::newRow("unknown set 2 falls back to OK") << 2 << MessageBoxStyle{A{ok}, MsgIcon::None, 0, ok};
        QTest::newRow("unknown icon 80") << 80 << MessageBoxStyle{A{ok}, MsgIcon::None, 0, ok};
    }
    void styleMapping() {
        QFETCH(int, style);
        QFETCH(MessageBoxStyle, expected);
        const MessageBoxStyle got = messageBoxStyle(style);
        QCOMPARE(got.buttons, expected.buttons);
        QCOMPARE(int(got.icon), int(expected.icon));
        QCOMPARE(got.defaultIndex, expected.defaultIndex);
        QCOMPARE(got.escapeAnswer, expected.escapeAnswer);
    }

    // The production host builds a real QMessageBox from the style: look at the box, then answer it
    // by keys as a user would.
    void productionBox_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("defaultButton");
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("buttonCount");
        QTest::addColumn<int>("answer");
        const int enter = Qt::Key_Return, esc = Qt::Key_Escape;
        QTest::newRow("292 Enter = No") << 292 << QList<int>{enter} << int(QMessageBox::No)
                                        << int(QMessageBox::Question) << 2 << MsgAnswer::No;
        QTest::newRow("36 Enter = Yes") << 36 << QList<int>{enter} << int(QMessageBox::Yes)
                                        << int(QMessageBox::Question) << 2 << MsgAnswer::Yes;
        QTest::newRow("292 Escape is ignored") << 292 << QList<int>{esc, enter} << int(QMessageBox::No)
                                               << int(QMessageBox::Question) << 2 << MsgAnswer::No;
        QTest::newRow("35 Enter = Yes") << 35 << QList<int>{enter} << int(QMessageBox::Yes)
                                        << int(QMessageBox::Question) << 3 << MsgAnswer::Yes;
        QTest::newRow("35 Escape = Cancel") << 35 << QList<int>{esc} << int(QMessageBox::Yes)
                                            << int(QMessageBox::Question) << 3 << MsgAnswer::Cancel;
        QTest::newRow("16 Escape = OK") << 16 << QList<int>{esc} << int(QMessageBox::Ok)
                                        << int(QMessageBox::Critical) << 1 << MsgAnswer::Ok;
        QTest::newRow("0 Enter = OK") << 0 << QList<int>{enter} << int(QMessageBox::Ok)
                                      << int(QMessageBox::NoIcon) << 1 << MsgAnswer::Ok;
    }
    void productionBox() {
        QFETCH(int, style);
        QFETCH(QList<int>, keys);
        QFETCH(int, defaultButton);
        QFETCH(int, icon);
        QFETCH(int, buttonCount);
        QFETCH(int, answer);
        QWidget owner;
        owner.show();
        owner.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&owner));

        int seenDefault = -1, seenIcon = -1, seenButtons = -1, stillOpenAfterEscape = -1;
        bool marked = false;
        QString seenText, seenTitle;
        withNextBox([&](QMessageBox* box) {
            seenDefault = box->standardButton(box->defaultButton());
            seenIcon = box->icon();
            seenButtons = box->buttons().size();
            marked = box->property("lexiqoMessageBox").toBool();
            seenText = box->text();
            seenTitle = box->windowTitle();
            for (int k : keys) {
                // Keys go where a user's keys go: to the focused widget of the box.
                QWidget* target = box->focusWidget() ? box->focusWidget() : box;
                QTest::keyClick(target, Qt::Key(k));
                if (k == Qt::Key_Escape && keys.size() > 1)
                    stillOpenAfterEscape = box->isVisible();
            }
            if (box->isVisible()) // an unexpected state: end the box so the test reports instead of hanging
                box->done(0);
        });
        const int got = host().messageBox(QStringLiteral("Question?"), style, QStringLiteral("Lexiqo"));
        QCOMPARE(seenText, QStringLiteral("Question?"));
        QCOMPARE(seenTitle, QStringLiteral("Lexiqo"));
        QVERIFY(marked);
        QCOMPARE(seenDefault, defaultButton);
        QCOMPARE(seenIcon, icon);
        QCOMPARE(seenButtons, buttonCount);
        if (keys.size() > 1)
            QCOMPARE(stillOpenAfterEscape, 1);
        QCOMPARE(got, answer);
    }

    // A Yes/No question cannot be closed without an answer, as the old box could not.
    void yesNoRefusesClose() {
        bool closed = true;
        withNextBox([&](QMessageBox* box) {
            closed = box->close();
            const auto yes = box->button(QMessageBox::Yes);
            QTest::mouseClick(yes, Qt::LeftButton);
        });
        QCOMPARE(host().messageBox(QStringLiteral("Sure?"), 36, QStringLiteral("Lexiqo")), MsgAnswer::Yes);
        QVERIFY(!closed);
    }
};
LXB_REGISTER_TEST(TestMessageBox);
#include "tst_messagebox.moc"
