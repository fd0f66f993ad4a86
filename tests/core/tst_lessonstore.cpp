#include "ScriptedCoreHost.h"
#include "TestMain.h"

#include "core/Global.h"
#include "core/LessonStore.h"
#include "platform/LxbError.h"
#include "platform/Settings.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

using Pairs = QList<QPair<QString, QString>>;

// The lessons in the settings store, without the selection window.
class TestLessonStore : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void initTestCase() { InitGlobals(); }
    void cleanup() { DeleteSetting(AppName, QStringLiteral("Queries")); }

    // A blank item of a list gets no key and its position number is skipped; loading reads on past
    // the gap. A list without items leaves its section empty.
    void blankItems() {
        ScriptedCoreHost h;
        LessonStore store(AppName, dir.filePath(QStringLiteral("lessons.lxb")));
        LessonData d;
        d.lists[0] = QStringList{"Book", "   ", "", "Atlas"};
        store.store(QStringLiteral("Gaps"), d);
        const QString lesson = store.MakeSubKey(QStringLiteral("Gaps"));
        QCOMPARE(GetAllSettings(AppName, lesson + "\\Quelle"), Pairs({{"I0", "Book"}, {"I3", "Atlas"}}));
        QCOMPARE(GetAllSettings(AppName, lesson + "\\Bereich"), Pairs());
        const auto back = store.load(QStringLiteral("Gaps"));
        QVERIFY(back);
        QCOMPARE(back->lists[0], (QStringList{"Book", "Atlas"}));
        QVERIFY(!store.load(QStringLiteral("gaps"))); // names compare exactly
        LXB_VERIFY_HOST(h);
    }

    // The store's messages under its own name, as the German interface shows them.
    void germanTexts_data() {
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("german");
        QTest::newRow("unwritable") << "The settings file %1 cannot be written."
                                    << "Die Einstellungsdatei %1 kann nicht geschrieben werden.";
        QTest::newRow("no name") << "A lesson needs a name."
                                 << "Eine Lektion braucht einen Namen.";
    }
    void germanTexts() {
        QFETCH(QString, english);
        QFETCH(QString, german);
        const QByteArray en = english.toUtf8();
        SetUILanguage(QStringLiteral("De"));
        QCOMPARE(QCoreApplication::translate("LessonStore", en.constData()), german);
        QString thrown;
        try {
            LessonStore(AppName, dir.filePath(QStringLiteral("lessons.lxb"))).store(QStringLiteral(" "), {});
        } catch (const LxbError& e) {
            thrown = e.description;
        }
        SetUILanguage(QStringLiteral("En"));
        QCOMPARE(QCoreApplication::translate("LessonStore", en.constData()), english);
        QCOMPARE(thrown, QStringLiteral("Eine Lektion braucht einen Namen."));
    }
};
LXB_REGISTER_TEST(TestLessonStore);
#include "tst_lessonstore.moc"
