#include "DbTestSupport.h"
#include "ScriptedHost.h"
#include "TestMain.h"
#include "database/KnownFiles.h"
#include "database/VocabularyFile.h"
#include "fixtures/Fixtures.h"
#include "platform/Settings.h"
#include "platform/db/Database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

QList<FixtureEntry> entries() {
    QList<FixtureEntry> out;
    for (int i = 1; i <= 4; ++i) {
        FixtureEntry e;
        e.lang1Main = QStringLiteral("word%1").arg(i);
        e.lang2Main = QStringLiteral("Wort%1").arg(i);
        e.bereiche = {QStringLiteral("area%1").arg(i)};
        out << e;
    }
    return out;
}

// Sets the file's modification time back to t, as a program that hides its write would.
void setModified(const QString& path, const timespec& t) {
    const timespec times[2] = {{0, UTIME_OMIT}, t};
    QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0);
}

timespec modifiedOf(const QString& path) {
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st.st_mtim;
}

// Overwrites bytes of the file in place; its size stays.
void overwrite(const QString& path, qint64 at, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.seek(at));
    QCOMPARE(f.write(bytes), bytes.size());
}

// The system's status change time counts in its clock's steps: a change right after the record
// must fall into a later step to be told apart.
void nextTick() {
    QThread::msleep(20);
}

} // namespace

// Which files the program takes as known at open: only a file that lies exactly as the program
// closed it cleanly. Everything that can happen to a file between two runs makes it new again.
class TestKnownFiles : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    int counter = 0;

private slots:
    void cleanup() { DeleteSetting(KnownFiles::kSettingsApp, KnownFiles::kSection); }

    void rules_data() {
        QTest::addColumn<QString>("event");
        QTest::addColumn<bool>("known");
        QTest::newRow("closed cleanly") << "closed" << true;
        QTest::newRow("written and closed cleanly by the program") << "program wrote" << true;
        QTest::newRow("never opened by the program") << "never" << false;
        QTest::newRow("still open for writing") << "open" << false;
        QTest::newRow("program crashed after a write") << "crash" << false;
        QTest::newRow("hot journal beside it") << "journal" << false;
        QTest::newRow("WAL file beside it") << "wal" << false;
        QTest::newRow("written by another program") << "other writer" << false;
        QTest::newRow("written by another connection while open") << "writer while open" << false;
        QTest::newRow("rewritten in place, same size and modification time") << "rewritten" << false;
        QTest::newRow("change counter changed, modification time kept") << "counter" << false;
        QTest::newRow("replaced by a copy with the same size and times") << "replaced" << false;
        QTest::newRow("touched") << "touched" << false;
        QTest::newRow("permissions changed") << "chmod" << false;
        QTest::newRow("moved here from another name") << "moved" << false;
        QTest::newRow("record not readable") << "garbage" << false;
        QTest::newRow("file deleted") << "deleted" << false;
    }
    void rules() {
        QFETCH(QString, event);
        QFETCH(bool, known);
        ScriptedHost h;
        const QString p = dir.filePath(QStringLiteral("f%1.lxb").arg(++counter));
        Fixtures::createCurrent(p, "English", "German", entries());
        std::unique_ptr<Database> held;
        if (event == "moved") {
            // The record belongs to the old name; the file now lies under another.
            const QString old = dir.filePath(QStringLiteral("old%1.lxb").arg(counter));
            QVERIFY(QFile::rename(p, old));
            VocabularyFile::open(old)->close();
            QVERIFY(QFile::rename(old, p));
        } else if (event != "never") {
            std::unique_ptr<Database> db = VocabularyFile::open(p);
            if (event == "program wrote" || event == "crash")
                db->exec(QStringLiteral("UPDATE Vokabular SET Beispielsatz = 'x' WHERE ID = 1"));
            if (event == "writer while open") {
                std::unique_ptr<Database> other = Database::open(p);
                other->exec(QStringLiteral("UPDATE Vokabular SET Beispielsatz = 'y' WHERE ID = 2"));
            }
            // A crash leaves the settings as they are while the file is open: nothing of the
            // program runs after it.
            if (event == "open" || event == "crash")
                held = std::move(db);
            else
                db->close();
        }
        nextTick();
        const timespec recordedTime = modifiedOf(p);
        if (event == "journal" || event == "wal") {
            Fixtures::writeFileBytes(p + (event == "journal" ? "-journal" : "-wal"), QByteArray(512, 'j'));
        } else if (event == "other writer") {
            Database::open(p)->exec(QStringLiteral("UPDATE Vokabular SET Beispielsatz = 'z' WHERE ID = 3"));
        } else if (event == "rewritten") {
            // One byte of the last page changed, the modification time put back.
            overwrite(p, QFileInfo(p).size() - 1, QByteArray(1, '\x5a'));
            setModified(p, recordedTime);
        } else if (event == "counter") {
            overwrite(p, 24, QByteArray("\x7f\x7f\x7f\x7f", 4));
            setModified(p, recordedTime);
        } else if (event == "replaced") {
            const QString copy = dir.filePath(QStringLiteral("copy%1.lxb").arg(counter));
            QVERIFY(QFile::copy(p, copy));
            setModified(copy, recordedTime);
            QVERIFY(::rename(QFile::encodeName(copy).constData(), QFile::encodeName(p).constData()) == 0);
        } else if (event == "touched") {
            const timespec now[2] = {{0, UTIME_OMIT}, {0, UTIME_NOW}};
            QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(p).constData(), now, 0) == 0);
        } else if (event == "chmod") {
            QVERIFY(QFile::setPermissions(p, QFile::ReadOwner | QFile::WriteOwner));
        } else if (event == "garbage") {
            SaveSetting(KnownFiles::kSettingsApp, KnownFiles::kSection,
                        settingsName(QFileInfo(p).absoluteFilePath()), QStringLiteral("1 2 3"));
        } else if (event == "deleted") {
            QVERIFY(QFile::remove(p));
        }
        QCOMPARE(KnownFiles::lookUp(p).has_value(), known);
        held.reset();
        LXB_VERIFY_HOST(h);
    }

    // The record says whether the clean-up left nothing to delete: then the next run looks for no
    // orphans until something is written. A write, or a clean-up inside a command that could still
    // be rolled back, leaves the question open.
    void orphanFreeRecorded() {
        ScriptedHost h;
        const QString p = dir.filePath(QStringLiteral("orphans.lxb"));
        Fixtures::createCurrent(p, "English", "German", entries());
        Database::open(p)->exec(QStringLiteral("INSERT INTO Bereiche(Bereich_Text) VALUES('unused')"));
        auto open = [&] {
            auto handler = std::make_unique<CDBHandler>();
            handler->dbKopieren = VocabularyFile::open(p);
            return handler->OpenAllRecordsets() ? std::move(handler) : nullptr;
        };
        {
            auto handler = open();
            QVERIFY(handler && !VocabularyFile::knownOrphanFree(*handler->dbKopieren));
            QVERIFY(handler->BereinigeDB());
            QVERIFY(VocabularyFile::knownOrphanFree(*handler->dbKopieren));
        }
        QVERIFY(KnownFiles::lookUp(p) && KnownFiles::lookUp(p)->orphanFree);
        {
            auto handler = open();
            Database& db = *handler->dbKopieren;
            QVERIFY(VocabularyFile::knownOrphanFree(db));
            // A text that nobody uses any more: the clean-up looks again and finds it.
            db.exec(QStringLiteral("DELETE FROM Bereiche_Zwischen WHERE IDV = 1"));
            QVERIFY(!VocabularyFile::knownOrphanFree(db));
            {
                Transaction command(db);
                QVERIFY(handler->BereinigeDB());
                QVERIFY(!VocabularyFile::knownOrphanFree(db));
                command.commit();
            }
            QCOMPARE(dbtest::column(db, "SELECT Bereich_Text FROM Bereiche ORDER BY ID"),
                     QStringList({"area2", "area3", "area4"}));
        }
        QVERIFY(KnownFiles::lookUp(p) && !KnownFiles::lookUp(p)->orphanFree);
        LXB_VERIFY_HOST(h);
    }

    // The realistic way to a damaged file with a matching record: the disk garbles an index while
    // the program has the file open, and the program then closes it cleanly. The next open sees a
    // known file and checks its pages only; the clean-up, reading through the garbled index, would
    // take an area that an entry still uses for unused, but verifies the index first and refuses.
    void cleanUpRefusesAGarbledIndexOfAKnownFile() {
        const QString p = dir.filePath(QStringLiteral("garbled.lxb"));
        QList<FixtureEntry> list = entries();
        Fixtures::createCurrent(p, "English", "German", list);
        {
            std::unique_ptr<Database> db = VocabularyFile::open(p);
            const int key = int(
                db->scalar(QStringLiteral("SELECT ID FROM Bereiche_Zwischen WHERE IDV = 2")).toLongLong());
            // The area key of entry 2 says a key that no area has.
            Fixtures::changeIndexKey(p, QStringLiteral("Bereiche_Zwischen_ID"), key, 99);
            db->close();
        }
        const std::optional<KnownFiles::Record> record = KnownFiles::lookUp(p);
        QVERIFY(record && !record->orphanFree);
        const QByteArray before = Fixtures::fileBytes(p);
        ScriptedHost h;
        auto handler = std::make_unique<CDBHandler>();
        handler->dbKopieren = VocabularyFile::open(p); // known: the page check passes
        QVERIFY(handler->OpenAllRecordsets());
        h.messageAnswers = {MsgAnswer::Ok};
        QVERIFY(!handler->BereinigeDB());
        QCOMPARE(h.messages.size(), 1);
        QCOMPARE(h.messages[0].text,
                 dbtest::errorBox(QStringLiteral("The file '%1' is not a Lexiqo database or is damaged.")
                                      .arg(QFileInfo(p).absoluteFilePath())));
        QCOMPARE(dbtest::column(*handler->dbKopieren, "SELECT count(*) FROM Bereiche"), QStringList({"4"}));
        handler->CloseAllDBObjects();
        QCOMPARE(Fixtures::fileBytes(p), before);
        // The file is not recorded again: its next open compares the indexes and refuses it.
        QVERIFY(!KnownFiles::lookUp(p));
        QVERIFY_THROWS_EXCEPTION(LxbError, VocabularyFile::open(p));
        LXB_VERIFY_HOST(h);
    }
};

LXB_REGISTER_TEST(TestKnownFiles);

#include "tst_knownfiles.moc"
