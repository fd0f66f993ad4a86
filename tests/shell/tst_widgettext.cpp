/*
 * Checks FitTextToWidth, IsInList and clsCursor against real Qt widgets made on the stack, with no
 * host installed.
 */
#include "TestMain.h"

#include "shell/WidgetText.h"
#include "shell/clsCursor.h"

#include <QComboBox>
#include <QListWidget>
#include <QTest>

// The text helpers that read controls, and the busy pointer.
class TestWidgetText : public QObject {
    Q_OBJECT
private slots:
    void fitTextToWidthWithWindowFont() {
        QWidget w;
        const QString path = QStringLiteral("/home/someone/vocabulary/a-very-long-folder-name/spanish.lxb");
        const QFontMetrics fm(w.font());
        // Half the width the full path needs forces FitTextToWidth to shorten it.
        const int width = fm.horizontalAdvance(path) / 2;
        const QString t = FitTextToWidth(path, width, &w);
        QVERIFY(t.endsWith(QStringLiteral("...")));
        QVERIFY(fm.horizontalAdvance(t) <= width);
        // The kept text without the three dots is a prefix of the path, so the cut is made at the
        // end.
        QVERIFY(path.startsWith(t.chopped(3)));
    }

    void isInList() {
        QComboBox combo;
        combo.addItems({"noun", "verb"});
        QListWidget list;
        list.addItems({"Lesson 1", "Lesson 2"});
        QVERIFY(IsInList(QStringLiteral("verb"), &combo));
        // The match is exact and case-sensitive, and an empty string is not found in the combo
        // box.
        QVERIFY(!IsInList(QStringLiteral("Verb"), &combo));
        QVERIFY(!IsInList(QStringLiteral(""), &combo));
        QVERIFY(IsInList(QStringLiteral("Lesson 2"), &list));
        QVERIFY(!IsInList(QStringLiteral("lesson 2"), &list));
    }

    void busyCursor() {
        QWidget w;
        clsCursor c;
        c.SetCursorToBusy(&w);
        QCOMPARE(w.cursor().shape(), Qt::WaitCursor);
        c.RestoreCursor(&w);
        QCOMPARE(w.cursor().shape(), Qt::ArrowCursor);

        // With an application-wide pointer in force, that one comes back.
        QGuiApplication::setOverrideCursor(Qt::CrossCursor);
        c.SetCursorToBusy(&w);
        QGuiApplication::restoreOverrideCursor();
        QCOMPARE(w.cursor().shape(), Qt::WaitCursor);
        c.RestoreCursor(&w);
        // RestoreCursor returns the override that was in force when the busy pointer was set, not
        // the plain arrow.
        QCOMPARE(w.cursor().shape(), Qt::CrossCursor);
    }
};
LXB_REGISTER_TEST(TestWidgetText);
#include "tst_widgettext.moc"
