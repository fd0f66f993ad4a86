#include "ScriptedHost.h"
#include "TestMain.h"

#include "platform/widgets/ScreenPlacement.h"

#include <QDialog>
#include <QMargins>
#include <QTest>

class TestScreenPlacement : public QObject {
    Q_OBJECT
private slots:
    // A window is moved (never resized) by as little as it takes to lie inside the work area; one
    // larger than the area keeps its top-left corner, with the title bar, inside.
    void keepOnScreen_data() {
        QTest::addColumn<QRect>("wanted");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("placed");
        const QRect screen(0, 0, 1280, 800);
        const QRect panelled(60, 30, 1220, 740); // panels at the left and the top
        QTest::newRow("inside stays") << QRect(100, 100, 300, 200) << screen << QPoint(100, 100);
        QTest::newRow("touching the corner stays") << QRect(980, 600, 300, 200) << screen << QPoint(980, 600);
        QTest::newRow("below the bottom") << QRect(100, 700, 300, 200) << screen << QPoint(100, 600);
        QTest::newRow("beyond the right edge") << QRect(1200, 100, 300, 200) << screen << QPoint(980, 100);
        QTest::newRow("beyond both") << QRect(1200, 790, 300, 200) << screen << QPoint(980, 600);
        QTest::newRow("above and left of the area")
            << QRect(-50, -20, 300, 200) << panelled << QPoint(60, 30);
        QTest::newRow("below in an area with an offset")
            << QRect(100, 700, 300, 200) << panelled << QPoint(100, 570);
        QTest::newRow("taller than the area") << QRect(100, 300, 300, 900) << screen << QPoint(100, 0);
        QTest::newRow("wider than the area") << QRect(400, 100, 1400, 200) << panelled << QPoint(60, 100);
        QTest::newRow("empty area leaves it") << QRect(100, 700, 300, 200) << QRect() << QPoint(100, 700);
    }
    void keepOnScreen() {
        QFETCH(QRect, wanted);
        QFETCH(QRect, available);
        QFETCH(QPoint, placed);
        const QRect r = ScreenPlacement::keepOnScreen(wanted, available);
        QCOMPARE(r.topLeft(), placed);
        QCOMPARE(r.size(), wanted.size());
    }

    // Where the window is moved so that its frame starts at the wanted place: the frame's position
    // once the window is framed; the client area's, inside the frame, while Qt places the client
    // area (a window that exists but was never framed: its first show). The whole frame stays on
    // the screen either way.
    void moveTarget_data() {
        QTest::addColumn<QPoint>("wanted");
        QTest::addColumn<bool>("clientPlaced");
        QTest::addColumn<QPoint>("target");
        QTest::addColumn<QPoint>("frameAt");
        QTest::newRow("framed") << QPoint(300, 466) << false << QPoint(300, 466) << QPoint(300, 466);
        QTest::newRow("first show") << QPoint(300, 466) << true << QPoint(301, 486) << QPoint(300, 466);
        QTest::newRow("framed, near the bottom")
            << QPoint(300, 750) << false << QPoint(300, 679) << QPoint(300, 679);
        QTest::newRow("first show, near the bottom")
            << QPoint(300, 750) << true << QPoint(301, 699) << QPoint(300, 679);
    }
    void moveTarget() {
        QFETCH(QPoint, wanted);
        QFETCH(bool, clientPlaced);
        QFETCH(QPoint, target);
        QFETCH(QPoint, frameAt);
        const QMargins frame(1, 20, 1, 1); // a title bar and thin borders
        const QSize client(360, 100);
        const QPoint got =
            ScreenPlacement::moveTarget(wanted, client, frame, clientPlaced, QRect(0, 0, 1280, 800));
        QCOMPARE(got, target);
        QCOMPARE(clientPlaced ? got - QPoint(frame.left(), frame.top()) : got, frameAt);
    }

    // A window centred over another has its frame in the middle, also when it is centred before the
    // window system framed it (the frame of a shown window stands in), and stays there when shown.
    void centreOverCountsTheFrame() {
        ScriptedHost h;
        h.workArea = QRect(0, 0, 1280, 800);
        QDialog shown;
        shown.resize(100, 50);
        shown.show();
        QVERIFY(QTest::qWaitForWindowExposed(&shown));
        const QSize frame = shown.frameGeometry().size() - shown.size();
        QDialog d;
        d.resize(200, 100);
        const QRect anchor(100, 100, 400, 300);
        ScreenPlacement::centreOver(&d, anchor);
        const QSize outer = d.size() + frame;
        const QPoint expected(anchor.x() + (anchor.width() - outer.width()) / 2,
                              anchor.y() + (anchor.height() - outer.height()) / 2);
        QCOMPARE(d.pos(), expected);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QCOMPARE(d.frameGeometry().topLeft(), expected);
        QCOMPARE(ScreenPlacement::framedSize(&d), d.frameGeometry().size());
    }

    // The work area comes from the host, so a window is kept on the screen the program runs on.
    void moveOnScreenUsesTheHostsWorkArea() {
        ScriptedHost h;
        h.workArea = QRect(0, 0, 640, 400);
        QDialog d;
        d.resize(200, 100);
        ScreenPlacement::moveOnScreen(&d, QPoint(500, 350));
        QCOMPARE(d.pos(), QPoint(440, 300));
        ScreenPlacement::moveOnScreen(&d, QPoint(20, 30));
        QCOMPARE(d.pos(), QPoint(20, 30));
    }
};
LXB_REGISTER_TEST(TestScreenPlacement);
#include "tst_screenplacement.moc"
