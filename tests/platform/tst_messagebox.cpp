/*
 * Tests the message boxes the production host builds: how a style number becomes buttons, icon,
 * default and Escape answer, what the shown QMessageBox looks like and how it answers keys, how
 * wide it is for its title, and where it is placed. The helpers messageBoxStyle, widthForTitle,
 * centredInside and messageBoxAnchor are checked against tables. The production cases call
 * host().messageBox, which blocks in the box's modal loop. Each case therefore first arms
 * withNextBox to inspect the box and close it from inside that loop, and compares the stored
 * values after messageBox returns.
 */
#include "TestMain.h"
#include "platform/Host.h"
#include "platform/widgets/MessageBoxPlacement.h"
#include "platform/widgets/MessageBoxStyle.h"
#include "platform/widgets/TitleWidth.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>

// Lets MessageBoxStyle be a column type in the data tables below.
Q_DECLARE_METATYPE(MessageBoxStyle)

namespace {

// Waits (in the modal loop of the box) until a message box is the active modal widget, then hands
// it to f. f must end the box, or the test blocks until the CTest timeout.
void withNextBox(std::function<void(QMessageBox*)> f) {
    // No parent: once it has found a box, the timer deletes itself with deleteLater.
    auto* timer = new QTimer;
    timer->setInterval(10);
    // Polls every 10 ms because the box appears only after messageBox has been called and is
    // blocking; f is moved into the lambda, which owns it for the timer's life.
    QObject::connect(timer, &QTimer::timeout, [timer, f = std::move(f)] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Skips ticks until a box is the active modal widget and visible, so f never gets a box
        // that is still being set up.
        if (!box || !box->isVisible())
            return;
        // Stopped before f runs, so a later tick cannot hand a box to f a second time while f is
        // still working on this one.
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
        // Answers are plain ints in the button list and the Escape answer, so the table compares
        // numbers.
        const int ok = MsgAnswer::Ok, cancel = MsgAnswer::Cancel, yes = MsgAnswer::Yes, no = MsgAnswer::No;
        // Fields are buttons, icon, index of the default button and the answer Escape gives. An
        // Escape answer of 0 appears only for the Yes/No sets, whose boxes productionBox and
        // yesNoRefusesClose show refusing Escape and close.
        QTest::newRow("0 OK") << 0 << MessageBoxStyle{A{ok}, MsgIcon::None, 0, ok};
        QTest::newRow("1 OK/Cancel") << 1 << MessageBoxStyle{A{ok, cancel}, MsgIcon::None, 0, cancel};
        QTest::newRow("16 stop") << 16 << MessageBoxStyle{A{ok}, MsgIcon::Stop, 0, ok};
        QTest::newRow("48 warning") << 48 << MessageBoxStyle{A{ok}, MsgIcon::Warning, 0, ok};
        QTest::newRow("64 information") << 64 << MessageBoxStyle{A{ok}, MsgIcon::Information, 0, ok};
        QTest::newRow("35 Yes/No/Cancel question")
            << 35 << MessageBoxStyle{A{yes, no, cancel}, MsgIcon::Question, 0, cancel};
        QTest::newRow("36 Yes/No question") << 36 << MessageBoxStyle{A{yes, no}, MsgIcon::Question, 0, 0};
        // 292 is 36 plus 256, and 291 is 35 plus 256: the added 256 moves the default to the
        // second button, No, and leaves the Escape answer unchanged.
        QTest::newRow("292 Yes/No question, No default")
            << 292 << MessageBoxStyle{A{yes, no}, MsgIcon::Question, 1, 0};
        QTest::newRow("52 Yes/No warning") << 52 << MessageBoxStyle{A{yes, no}, MsgIcon::Warning, 0, 0};
        QTest::newRow("291 Yes/No/Cancel, No default")
            << 291 << MessageBoxStyle{A{yes, no, cancel}, MsgIcon::Question, 1, cancel};
        // With only one button there is no second one, so 256 + 16 keeps the default index at 0.
        QTest::newRow("256 on one button stays on it")
            << 256 + 16 << MessageBoxStyle{A{ok}, MsgIcon::Stop, 0, ok};
        QTest::newRow("unknown set 2 falls back to OK") << 2 << MessageBoxStyle{A{ok}, MsgIcon::None, 0, ok};
        // Unknown values fall back: an unknown button set gives a single OK, and an unknown icon
        // value gives no icon.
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
        // Columns: the keys pressed in order, the standard button the box must mark as default,
        // its QMessageBox icon, its number of buttons and the answer messageBox returns.
        QTest::newRow("292 Enter = No") << 292 << QList<int>{enter} << int(QMessageBox::No)
                                        << int(QMessageBox::Question) << 2 << MsgAnswer::No;
        QTest::newRow("36 Enter = Yes") << 36 << QList<int>{enter} << int(QMessageBox::Yes)
                                        << int(QMessageBox::Question) << 2 << MsgAnswer::Yes;
        // Escape then Enter: the box must still be open after Escape, and the Enter that follows
        // picks the default, No.
        QTest::newRow("292 Escape is ignored") << 292 << QList<int>{esc, enter} << int(QMessageBox::No)
                                               << int(QMessageBox::Question) << 2 << MsgAnswer::No;
        QTest::newRow("35 Enter = Yes") << 35 << QList<int>{enter} << int(QMessageBox::Yes)
                                        << int(QMessageBox::Question) << 3 << MsgAnswer::Yes;
        // Escape on a box with Cancel gives Cancel, not the Yes default.
        QTest::newRow("35 Escape = Cancel") << 35 << QList<int>{esc} << int(QMessageBox::Yes)
                                            << int(QMessageBox::Question) << 3 << MsgAnswer::Cancel;
        // On a single-button box Escape gives OK.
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
        // An active window is there before the box, as when the program asks a question.
        QWidget owner;
        owner.show();
        owner.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&owner));

        // -1 marks a value the callback never set, so a box that never appeared fails the
        // comparisons.
        int seenDefault = -1, seenIcon = -1, seenButtons = -1, stillOpenAfterEscape = -1;
        bool marked = false;
        QString seenText, seenTitle;
        Qt::WindowFlags seenFlags;
        QSize seenMin, seenMax, seenSize;
        withNextBox([&](QMessageBox* box) {
            seenFlags = box->windowFlags();
            seenMin = box->minimumSize();
            seenMax = box->maximumSize();
            seenSize = box->size();
            seenDefault = box->standardButton(box->defaultButton());
            seenIcon = box->icon();
            seenButtons = box->buttons().size();
            // The production box carries the lexiqoMessageBox property, and this case requires it
            // to be true.
            marked = box->property("lexiqoMessageBox").toBool();
            seenText = box->text();
            seenTitle = box->windowTitle();
            for (int k : keys) {
                // Keys go where a user's keys go: to the focused widget of the box.
                QWidget* target = box->focusWidget() ? box->focusWidget() : box;
                QTest::keyClick(target, Qt::Key(k));
                // Recorded only when Escape is followed by more keys, which are the rows where the
                // box must survive Escape.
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
        // A fixed box with a close button only: no minimise or maximise offered.
        QVERIFY(seenFlags & Qt::WindowCloseButtonHint);
        QVERIFY(!(seenFlags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        // Minimum and maximum equal to the shown size mean the box cannot be resized.
        QCOMPARE(seenMin, seenSize);
        QCOMPARE(seenMax, seenSize);
        if (keys.size() > 1)
            QCOMPARE(stillOpenAfterEscape, 1);
        QCOMPARE(got, answer);
    }

    // A box is at least as wide as its title needs, however short its message: the title in bold
    // with room for the title bar's icon and three buttons.
    void productionBoxFitsItsTitle_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("program title, short message") << "Lexiqo"
                                                      << "End of sequence.";
        QTest::newRow("long title") << "A title far longer than the message it heads"
                                    << "OK?";
        QTest::newRow("long message") << "Lexiqo"
                                      << "A message that is much longer than any title of a box, so that the "
                                         "box is wide for its text.";
    }
    void productionBoxFitsItsTitle() {
        QFETCH(QString, title);
        QFETCH(QString, text);
        int width = 0, needed = 0;
        withNextBox([&](QMessageBox* box) {
            width = box->width();
            // Computed with the box's own font, so width and need are measured alike.
            needed = widthForTitle(title, box->font());
            box->button(QMessageBox::Ok)->click();
        });
        // Style 0 gives a single OK button, which the callback clicks.
        host().messageBox(text, 0, title);
        // On failure the message shows the actual width against the needed one.
        QVERIFY2(width >= needed, qPrintable(QStringLiteral("%1 < %2").arg(width).arg(needed)));
    }

    // What a title needs: more than its bold text, by at least an icon and three square buttons.
    void widthForTitleLeavesRoomForTheButtons() {
        const QFont f = QApplication::font();
        QFont bold(f);
        bold.setBold(true);
        const QFontMetrics fm(bold);
        for (const QString& title : {QStringLiteral("Lexiqo"), QStringLiteral("Search Expression")}) {
            // The text is measured in bold, and 4 * fm.height() is the room for the title bar's
            // icon and three square buttons, each taken as one bold line height.
            QVERIFY(widthForTitle(title, f) >= fm.horizontalAdvance(title) + 4 * fm.height());
        }
        // A longer title must need strictly more width, so the result is not just a fixed minimum.
        QVERIFY(widthForTitle(QStringLiteral("Search Expression"), f) >
                widthForTitle(QStringLiteral("Lexiqo"), f));
    }

    // A box is centred over its anchor and kept inside the work area.
    void centredInside_data() {
        QTest::addColumn<QRect>("anchor");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QPoint>("topLeft");
        const QRect area(0, 0, 1280, 800);
        // Worked: x = 400 + (600 − 200) / 2 = 600, y = 200 + (400 − 100) / 2 = 350.
        QTest::newRow("over a window") << QRect(400, 200, 600, 400) << QSize(200, 100) << QPoint(600, 350);
        QTest::newRow("over the work area") << area << QSize(300, 100) << QPoint(490, 350);
        // Centring gives x = −500 + (560 − 400) / 2 = −420, which is pulled in to 0; y = 300 +
        // (320 − 100) / 2 = 410 is already inside.
        QTest::newRow("window at the left edge")
            << QRect(-500, 300, 560, 320) << QSize(400, 100) << QPoint(0, 410);
        // Centring gives 1150, 790. The box must end by 1280 and 800, so x = 1280 − 300 = 980 and
        // y = 800 − 120 = 680.
        QTest::newRow("window at the bottom right")
            << QRect(1100, 700, 400, 300) << QSize(300, 120) << QPoint(980, 680);
        // A box larger than the area is put at the area's top-left corner.
        QTest::newRow("box larger than the area") << area << QSize(1400, 900) << QPoint(0, 0);
    }
    void centredInside() {
        QFETCH(QRect, anchor);
        QFETCH(QSize, box);
        QFETCH(QPoint, topLeft);
        QCOMPARE(::centredInside(box, anchor, QRect(0, 0, 1280, 800)), topLeft);
    }

    // The anchor is our active window, unless there is none, it was moved away or it is mostly
    // off screen: then the work area.
    void anchorOfActiveWindow_data() {
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<bool>("movedAway");
        QTest::addColumn<bool>("overWindow");
        QTest::newRow("on screen") << QRect(100, 100, 300, 200) << false << true;
        QTest::newRow("marked as moved away") << QRect(100, 100, 300, 200) << true << false;
        // Only 50 of the window's 300 pixels of width are on screen here, so the work area becomes
        // the anchor; with 150 of 300 on screen in the next row, the window stays the anchor.
        QTest::newRow("parked at the left edge") << QRect(-250, 100, 300, 200) << false << false;
        QTest::newRow("half on screen") << QRect(-150, 100, 300, 200) << false << true;
    }
    void anchorOfActiveWindow() {
        QFETCH(QRect, geometry);
        QFETCH(bool, movedAway);
        QFETCH(bool, overWindow);
        const QRect area(0, 0, 800, 600);
        QWidget w;
        w.setGeometry(geometry);
        // The property marks a window as moved away whatever its geometry.
        if (movedAway)
            w.setProperty(kMovedAwayProperty, true);
        QCOMPARE(messageBoxAnchor(&w, area), overWindow ? w.frameGeometry() : area);
        // With no active window the work area is the anchor.
        QCOMPARE(messageBoxAnchor(nullptr, area), area);
    }

    // The production box is centred over the active window, and over the work area when that
    // window was moved away (as the message helper does with the main window).
    void productionBoxPlacement_data() {
        QTest::addColumn<bool>("movedAway");
        QTest::newRow("over the active window") << false;
        QTest::newRow("main window moved away") << true;
    }
    void productionBoxPlacement() {
        QFETCH(bool, movedAway);
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget owner;
        // Placed near the top-left of the work area, so its centre differs from the area's and the
        // two rows tell the anchors apart.
        owner.setGeometry(area.left() + 40, area.top() + 60, 300, 200);
        owner.show();
        owner.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&owner));
        if (movedAway)
            owner.setProperty(kMovedAwayProperty, true);
        const QPoint expected = movedAway ? area.center() : owner.frameGeometry().center();
        QPoint centre;
        withNextBox([&](QMessageBox* box) {
            centre = box->frameGeometry().center();
            box->button(QMessageBox::Ok)->click();
        });
        QCOMPARE(host().messageBox(QStringLiteral("Where am I?"), 0, QStringLiteral("Lexiqo")),
                 MsgAnswer::Ok);
        // Up to 2 pixels of distance between the box centre and the expected one are allowed; the
        // message gives both centres so a failure shows how far off the box is.
        QVERIFY2((centre - expected).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("box centre %1,%2, expected %3,%4")
                                .arg(centre.x())
                                .arg(centre.y())
                                .arg(expected.x())
                                .arg(expected.y())));
    }

    // A Yes/No question cannot be closed without an answer: neither Escape nor the close box ends it.
    void yesNoRefusesClose() {
        // Starts true, so a callback that never ran fails the final check; close() returns false
        // when the box refuses to close.
        bool closed = true;
        withNextBox([&](QMessageBox* box) {
            closed = box->close();
            const auto yes = box->button(QMessageBox::Yes);
            // The box is then ended the only way it allows, with an answer, and messageBox must
            // return Yes.
            QTest::mouseClick(yes, Qt::LeftButton);
        });
        QCOMPARE(host().messageBox(QStringLiteral("Sure?"), 36, QStringLiteral("Lexiqo")), MsgAnswer::Yes);
        QVERIFY(!closed);
    }
};
LXB_REGISTER_TEST(TestMessageBox);
#include "tst_messagebox.moc"
