#include "ScriptedCoreHost.h"
#include "TestMain.h"

#include "core/Global.h"
#include "core/LessonStore.h"
#include "platform/LxbError.h"
#include "platform/Settings.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <memory>
#include <utility>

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

    // Two running copies of the program save and delete lessons of one database file at the same
    // moment: the second copy runs its commands while the first holds the index it has just read.
    // No lesson loses its index key to the other copy, and no lesson's sections are left without
    // one.
    void twoCopies_data() {
        QTest::addColumn<QStringList>("before"); // commands run first: "+N" saves N, "-N" deletes N
        QTest::addColumn<QString>("firstCopy");  // the command the second copy interrupts
        QTest::addColumn<QStringList>("secondCopy");
        QTest::addColumn<Pairs>("index"); // the file's index afterwards
        QTest::newRow("two new lessons")
            << QStringList() << "+B" << QStringList{"+A"} << Pairs({{"I1", "B"}, {"I2", "A"}});
        QTest::newRow("a deleted lesson's number taken meanwhile")
            << QStringList{"+A"} << "-A" << QStringList{"-A", "+C"} << Pairs({{"I1", "C"}});
    }
    void twoCopies() {
        QFETCH(QStringList, before);
        QFETCH(QString, firstCopy);
        QFETCH(QStringList, secondCopy);
        QFETCH(Pairs, index);
        ScriptedCoreHost h;
        const QString db = dir.filePath(QStringLiteral("shared.lxb"));
        LessonStore first(AppName, db);
        LessonStore second(AppName, db);
        // Each copy's lesson holds its name as a pattern, so that a lesson shows whose it is.
        auto run = [](LessonStore& store, const QString& command) {
            const QString name = command.mid(1);
            try {
                if (command.startsWith(QLatin1Char('+'))) {
                    LessonData d;
                    d.lang1[1] = name;
                    store.store(name, d);
                } else {
                    store.remove(name);
                }
            } catch (const LxbError& e) {
                return e.description;
            }
            return QString();
        };
        for (const QString& c : before)
            QCOMPARE(run(first, c), QString());

        bool interrupted = false;
        QStringList secondErrors;
        std::unique_ptr<QThread> other;
        LessonStore::indexReadHook() = [&] {
            if (std::exchange(interrupted, true))
                return;
            other.reset(QThread::create([&] {
                for (const QString& c : secondCopy)
                    secondErrors << run(second, c);
            }));
            other->start();
            // A second copy that does not wait for the first is done long before this.
            other->wait(QDeadlineTimer(300));
        };
        const QString firstError = run(first, firstCopy);
        const bool otherDone = interrupted && other->wait(QDeadlineTimer(20000));
        LessonStore::indexReadHook() = nullptr;
        QVERIFY(interrupted);
        QVERIFY(otherDone);
        QCOMPARE(firstError, QString());
        QCOMPARE(secondErrors, QStringList(secondCopy.size(), QString()));

        const QString fileSection = first.MakeSubKey(QString());
        QCOMPARE(GetAllSettings(AppName, fileSection), index);
        QStringList listed;
        for (const auto& [key, name] : index) {
            const auto lesson = first.load(name);
            QVERIFY2(lesson, qPrintable(name));
            QCOMPARE(lesson->lang1[1], name);
            listed << name;
        }
        QSettings s(QSettings::IniFormat, QSettings::UserScope, AppName, AppName);
        s.beginGroup(QString(fileSection).replace(QLatin1Char('\\'), QLatin1Char('/')));
        QStringList sections = s.childGroups();
        sections.sort();
        listed.sort();
        QCOMPARE(sections, listed);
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
