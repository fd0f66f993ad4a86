/*
 * Tests how AppPaths picks the program folder, where it puts the user's data and how it decides
 * that a folder is writable. The program folder cases build folder layouts under a temporary root
 * and compare cleaned paths, both with and without a trailing slash.
 */
#include "TestMain.h"
#include "platform/AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

class TestAppPaths : public QObject {
    Q_OBJECT
private slots:
    void programFolderFor_data() {
        QTest::addColumn<QString>("binary"); // folder of the binary, relative to a temporary root
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QString>("expected");
        // A binary in a folder named bin with share/lexiqo beside it gives that data folder. The
        // build tree row has only share, and the app row's folder is not named bin, so both keep
        // the binary's own folder.
        QTest::newRow("installed") << "usr/bin" << QStringList{"usr/bin", "usr/share/lexiqo"}
                                   << "usr/share/lexiqo";
        QTest::newRow("bin without data folder") << "opt/bin" << QStringList{"opt/bin"} << "opt/bin";
        QTest::newRow("build tree") << "build/bin" << QStringList{"build/bin", "build/share"} << "build/bin";
        QTest::newRow("not a bin folder") << "app" << QStringList{"app", "share/lexiqo"} << "app";
    }
    void programFolderFor() {
        QFETCH(QString, binary);
        QFETCH(QStringList, folders);
        QFETCH(QString, expected);
        QTemporaryDir root;
        for (const QString& f : folders)
            QVERIFY(QDir(root.path()).mkpath(f));
        QCOMPARE(AppPaths::programFolderFor(root.filePath(binary)), QDir::cleanPath(root.filePath(expected)));
        // A trailing slash on the binary's folder must not change the answer.
        QCOMPARE(AppPaths::programFolderFor(root.filePath(binary) + QLatin1Char('/')),
                 QDir::cleanPath(root.filePath(expected)));
    }

    void programFolderOfTheseTests() {
        // The tests run from the build tree, where the data files lie next to the binaries.
        QCOMPARE(AppPaths::programFolder(), QDir::cleanPath(QCoreApplication::applicationDirPath()));
    }

    void userDataFolderIsCreated() {
        const QString folder = AppPaths::userDataFolder();
        QVERIFY(!folder.isEmpty());
        // The folder must lie inside lxbtest::settingsFolder(); on failure the message prints the
        // folder actually returned.
        QVERIFY2(folder.startsWith(lxbtest::settingsFolder() + QLatin1Char('/')), qPrintable(folder));
        QVERIFY(QFileInfo(folder).isDir());
        QVERIFY(AppPaths::isWritableFolder(folder));
    }

    void writableFolder() {
        QTemporaryDir dir;
        QVERIFY(AppPaths::isWritableFolder(dir.path()));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList()); // the probe leaves nothing behind
        QVERIFY(!AppPaths::isWritableFolder(dir.filePath(QStringLiteral("missing"))));
        QVERIFY(!AppPaths::isWritableFolder(QString()));
        QFile file(dir.filePath(QStringLiteral("file")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(!AppPaths::isWritableFolder(file.fileName()));

        const QString ro = dir.filePath(QStringLiteral("ro"));
        QVERIFY(QDir().mkdir(ro));
        QFile::setPermissions(ro, QFile::ReadOwner | QFile::ExeOwner);
        const bool writable = AppPaths::isWritableFolder(ro);
        // Write permission is restored before the skip or the final check, so QTemporaryDir can
        // still remove the folder when the case ends.
        QFile::setPermissions(ro, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // A process running as root can write into the folder despite its permissions, so the
        // probe's answer proves nothing there.
        if (geteuid() == 0)
            QSKIP("root writes into read-only folders");
        QVERIFY(!writable);
    }
};
LXB_REGISTER_TEST(TestAppPaths);
#include "tst_apppaths.moc"
