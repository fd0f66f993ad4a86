/*
 * Tests the Database layer on real files: opening and creating files in bad or existing states,
 * the connection settings of a new file, table properties, statements with bound values and how
 * their errors map to EngineError numbers and messages. Further tests cover a full disk, nested
 * transactions and per-row savepoints, read-only access, closed databases, and replacing or
 * removing a file together with the journal and WAL files SQLite keeps beside it. Most tests build
 * their database through TestDb; some use the raw sqlite3 API to make or inspect a file without
 * the wrapper. Failures are compared through lxbErrorOf and LXB_EXPECT_ERROR.
 */
#include "DbTestSupport.h"
#include "TestMain.h"

#include "platform/db/EngineErrors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <cerrno>
#include <sqlite3.h>
#include <unistd.h>

namespace {
// An unreadable or missing file gives an empty array, so a before-and-after compare also covers
// files that must stay absent.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
void writeAll(const QString& path, const QByteArray& data) {
    QFile f(path);
    // Truncate makes the file hold exactly data even when it already existed.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data);
}
// A real database file with some rows, closed again.
QString makeRealFile(const QString& dir, int rows = 200) {
    // TestDb's folder goes away when this function returns, so the database is closed and copied
    // into dir first.
    TestDb t(rows);
    const QString path = QDir(dir).filePath(QStringLiteral("real.lxb"));
    t.db->close();
    QFile::copy(t.path, path);
    return path;
}
} // namespace

class TestDatabaseFile : public QObject {
    Q_OBJECT
private slots:
    // Every bad file fails at open with a clear message that names it.
    void openBadInput_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("number");
        // Each row pairs a way of making the file bad with the error number open must throw.
        QTest::newRow("missing") << "missing" << EngineError::FileNotFound;
        QTest::newRow("0-byte") << "empty" << EngineError::NotADatabase;
        QTest::newRow("text file") << "text" << EngineError::NotADatabase;
        QTest::newRow("header overwritten") << "header" << EngineError::NotADatabase;
        QTest::newRow("truncated") << "truncated" << EngineError::NotADatabase;
        QTest::newRow("folder") << "folder" << EngineError::CannotOpen;
    }
    void openBadInput() {
        QFETCH(QString, kind);
        QFETCH(int, number);
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("bad.lxb"));
        if (kind == QLatin1String("empty")) {
            writeAll(path, {});
        } else if (kind == QLatin1String("text")) {
            writeAll(path, "Lang1=English@Lang2=German\nnot a database at all\n");
        } else if (kind == QLatin1String("header") || kind == QLatin1String("truncated")) {
            // Starts from a real database file with 200 rows and damages a copy of its bytes.
            const QString real = makeRealFile(dir.path());
            QByteArray bytes = readAll(real);
            // The file must span more than 8192 bytes, so halving it leaves part of a real
            // database rather than nearly nothing.
            QVERIFY(bytes.size() > 8192);
            if (kind == QLatin1String("header"))
                bytes.replace(0, 16, QByteArray(16, 'x'));
            else
                bytes.truncate(bytes.size() / 2);
            writeAll(path, bytes);
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub.lxb")));
            path = dir.filePath(QStringLiteral("sub.lxb"));
        }
        const QByteArray before = readAll(path);
        const LxbError e = lxbErrorOf([&] { Database::open(path); });
        QCOMPARE(e.number, number);
        // The message must name the file by its absolute path.
        QVERIFY2(e.description.contains(QFileInfo(path).absoluteFilePath()), qPrintable(e.description));
        QCOMPARE(readAll(path), before); // nothing written, nothing created
        if (kind == QLatin1String("missing"))
            QVERIFY(!QFileInfo::exists(path));
    }

    // Any SQLite file opens; judging its layout is the callers' job.
    void foreignSqliteFileOpens() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("other.db"));
        sqlite3* raw = nullptr;
        // Made with the raw API, so the file holds only table Foo and nothing this layer adds.
        QCOMPARE(sqlite3_open(QFile::encodeName(path).constData(), &raw), SQLITE_OK);
        QCOMPARE(sqlite3_exec(raw, "CREATE TABLE Foo(a, b); INSERT INTO Foo VALUES(1, 2);", nullptr, nullptr,
                              nullptr),
                 SQLITE_OK);
        sqlite3_close(raw);
        auto db = Database::open(path);
        QCOMPARE(db->tableNames(), QStringList{"Foo"});
        QVERIFY(!db->hasTable(QStringLiteral("Vokabular")));
        // A file without a properties table gives no property rather than an error.
        QCOMPARE(db->getProperty(QStringLiteral("Vokabular"), QStringLiteral("DBVersion")), std::nullopt);
        LXB_EXPECT_ERROR(db->openTable(QStringLiteral("Vokabular")), EngineError::TableNotFound);
        // Table names match regardless of case: "foo" finds Foo.
        QCOMPARE(db->columnNames(QStringLiteral("foo")), QStringList({"a", "b"}));
        QCOMPARE(db->path(), QFileInfo(path).absoluteFilePath());
    }

    void relativePathBecomesAbsolute() {
        QTemporaryDir dir;
        const QString old = QDir::currentPath();
        // A relative name resolves against the current folder, here the temporary one; the old
        // folder is set back afterwards.
        QDir::setCurrent(dir.path());
        {
            auto db = Database::create(QStringLiteral("rel.lxb"));
            QCOMPARE(db->path(), QDir(dir.path()).absoluteFilePath(QStringLiteral("rel.lxb")));
        }
        QDir::setCurrent(old);
    }

    // Creating refuses every existing path and leaves it byte-identical.
    void createRefusesExisting_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("0-byte") << QByteArray();
        QTest::newRow("text") << QByteArray("hello\n");
        QTest::newRow("database") << QByteArray("real");
    }
    void createRefusesExisting() {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("x.lxb"));
        // The marker "real" stands for a full database file instead of writing the bytes
        // themselves.
        if (content == "real")
            path = makeRealFile(dir.path());
        else
            writeAll(path, content);
        const QByteArray before = readAll(path);
        const LxbError e = lxbErrorOf([&] { Database::create(path); });
        QCOMPARE(e.number, EngineError::AlreadyExists);
        // The message quotes the path as given.
        QCOMPARE(e.description, QStringLiteral("The file '%1' already exists.").arg(path));
        QCOMPARE(readAll(path), before);
        // A refused create leaves no journal beside the file.
        QVERIFY(!QFileInfo::exists(path + QStringLiteral("-journal")));
    }

    void createInMissingFolder() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("no/such/folder/x.lxb"));
        LXB_EXPECT_ERROR(Database::create(path), EngineError::InvalidPath);
        QVERIFY(!QFileInfo::exists(path));
    }

    // A new file is a plain SQLite file with the connection settings of every open.
    void createThenReopen() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("new.lxb"));
        {
            auto db = Database::create(path);
            QVERIFY(db->tableNames().isEmpty());
            db->exec(QStringLiteral("CREATE TABLE T(ID INTEGER PRIMARY KEY AUTOINCREMENT, x TEXT)"));
            // Sets property DBVersion of table T with type 3 and value "3".
            db->setProperty(QStringLiteral("T"), QStringLiteral("DBVersion"), 3, QStringLiteral("3"));
        }
        auto db = Database::open(path);
        // The settings are checked after a reopen: delete journal mode, synchronous 2 (FULL) and
        // foreign keys off.
        QCOMPARE(db->scalar(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("delete"));
        QCOMPARE(db->scalar(QStringLiteral("PRAGMA synchronous")).toInt(), 2);
        QCOMPARE(db->scalar(QStringLiteral("PRAGMA foreign_keys")).toInt(), 0);
        // tableNames leaves out the properties table even though hasTable finds it.
        QCOMPARE(db->tableNames(), QStringList{"T"});
        QVERIFY(db->hasTable(QStringLiteral("tableproperties")));
        QCOMPARE(db->getProperty(QStringLiteral("T"), QStringLiteral("DBVersion")),
                 std::optional<QString>("3"));
        db->close();
        // The stock engine without our functions reads it and finds it sound.
        sqlite3* raw = nullptr;
        // The stock SQLite library, opened read-only, checks the file without this layer's extra
        // functions.
        QCOMPARE(sqlite3_open_v2(QFile::encodeName(path).constData(), &raw, SQLITE_OPEN_READONLY, nullptr),
                 SQLITE_OK);
        sqlite3_stmt* st = nullptr;
        QCOMPARE(sqlite3_prepare_v2(raw, "PRAGMA integrity_check", -1, &st, nullptr), SQLITE_OK);
        QCOMPARE(sqlite3_step(st), SQLITE_ROW);
        // integrity_check answers a single row "ok" for a sound file.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))), QByteArray("ok"));
        sqlite3_finalize(st);
        sqlite3_close(raw);
    }

    void properties() {
        TestDb t;
        auto& db = *t.db;
        QCOMPARE(db.getProperty(QStringLiteral("Wort"), QStringLiteral("Languages")),
                 std::nullopt); // no table yet
        db.setProperty(QStringLiteral("Wort"), QStringLiteral("Languages"), 10,
                       QStringLiteral("Lang1=A@Lang2=B"));
        // A second set with the same table and name replaces the value instead of adding a row.
        db.setProperty(QStringLiteral("Wort"), QStringLiteral("Languages"), 10,
                       QStringLiteral("Lang1=C@Lang2=D"));
        QCOMPARE(db.getProperty(QStringLiteral("Wort"), QStringLiteral("Languages")).value(),
                 QStringLiteral("Lang1=C@Lang2=D"));
        // Names match exactly; other tables have their own properties.
        QCOMPARE(db.getProperty(QStringLiteral("Wort"), QStringLiteral("languages")), std::nullopt);
        QCOMPARE(db.getProperty(QStringLiteral("Link"), QStringLiteral("Languages")), std::nullopt);
        // The type given to setProperty is stored in PropType.
        QCOMPARE(db.scalar(QStringLiteral("SELECT PropType FROM TableProperties")).toInt(), 10);
        QVERIFY(!db.tableNames().contains(QStringLiteral("TableProperties")));
        db.deleteProperty(QStringLiteral("Wort"), QStringLiteral("Languages"));
        QCOMPARE(db.getProperty(QStringLiteral("Wort"), QStringLiteral("Languages")), std::nullopt);
    }

    void execBindsAndRefuses() {
        TestDb t;
        auto& db = *t.db;
        // Values are bound, never spliced.
        const QString nasty = QStringLiteral("x'); DROP TABLE Wort; --");
        // exec returns the number of rows changed; the text is bound as a value, so it is stored
        // as data and no statement inside it runs.
        QCOMPARE(db.exec(QStringLiteral("INSERT INTO Link(IDV, ID) VALUES(?, ?)"), {nasty, 2}), 1);
        QCOMPARE(db.scalar(QStringLiteral("SELECT IDV FROM Link")).toString(), nasty);
        QVERIFY(db.hasTable(QStringLiteral("Wort")));
        QCOMPARE(db.exec(QStringLiteral("UPDATE Link SET ID = ID + 1")), 1);
        // Two statements in one exec are refused before either runs, so the DELETE does not empty
        // Link, as the later query shows.
        LXB_EXPECT_ERROR(db.exec(QStringLiteral("DELETE FROM Link; DROP TABLE Wort")),
                         EngineError::MalformedExpression);
        QVERIFY(db.hasTable(QStringLiteral("Wort")));
        // A placeholder without a value fails as an engine failure.
        LXB_EXPECT_ERROR(db.exec(QStringLiteral("DELETE FROM Link WHERE ID = ?")),
                         EngineError::EngineFailure);
        // An unknown table maps to TableNotFound even in a SELECT.
        LXB_EXPECT_ERROR(db.exec(QStringLiteral("SELECT * FROM Nichts")), EngineError::TableNotFound);
        QCOMPARE(db.query(QStringLiteral("SELECT IDV, ID FROM Link")).size(), size_t(1));
        QCOMPARE(db.columnNames(QStringLiteral("wort")), QStringList({"ID", "Text", "Pflicht", "Score"}));
        // matchColumn finds a column regardless of case and returns its spelling in the table; an
        // unmatched name gives an empty string.
        QCOMPARE(db.matchColumn(QStringLiteral("Wort"), QStringLiteral("pflicht")),
                 QStringLiteral("Pflicht"));
        QCOMPARE(db.matchColumn(QStringLiteral("Wort"), QStringLiteral("x\"y")), QString());
        // quoteName doubles inner double quotes and wraps the name in double quotes.
        QCOMPARE(Database::quoteName(QStringLiteral("a\"b")), QStringLiteral("\"a\"\"b\""));
    }

    // Set-based writes name the failing field as recordset writes do.
    void execConstraintMessages() {
        TestDb t;
        const LxbError tooLong = lxbErrorOf([&] {
            // Eleven characters break the Text check of length at most 10.
            t.db->exec(QStringLiteral("INSERT INTO Wort(Text) VALUES(?)"), {QString(11, QLatin1Char('x'))});
        });
        QCOMPARE(tooLong.number, EngineError::FieldTooLong);
        QVERIFY2(tooLong.description.contains(QStringLiteral("'Text'")) &&
                     tooLong.description.contains("too long"),
                 qPrintable(tooLong.description));
        const LxbError empty =
            lxbErrorOf([&] { t.db->exec(QStringLiteral("INSERT INTO Wort(Pflicht) VALUES('')")); });
        QCOMPARE(empty.number, EngineError::ZeroLength);
        // The message names the field alone; the constraint's kind prefix must not show.
        QCOMPARE(empty.description, QStringLiteral("Field 'Pflicht' cannot be a zero-length string."));
        QVERIFY(!empty.description.contains(QStringLiteral("nonempty:")));
    }

    void execUnnamedLengthCheckNamesField() {
        TestDb t;
        // An empty Name breaks the unnamed BETWEEN 1 AND 8 check; it is reported as too long,
        // naming the field and not the raw expression.
        const LxbError e =
            lxbErrorOf([&] { t.db->exec(QStringLiteral("INSERT INTO Bereich(Name) VALUES('')")); });
        QCOMPARE(e.number, EngineError::FieldTooLong);
        QVERIFY2(e.description.contains(QStringLiteral("'Name'")), qPrintable(e.description));
        QVERIFY2(!e.description.contains(QStringLiteral("BETWEEN")), qPrintable(e.description));
    }

    // A full disk ends the command with one clear error; what was committed before stays.
    void diskFull() {
        TestDb t(3);
        auto& db = *t.db;
        // Caps the file at its current size plus two pages, so fifty rows with 3000-byte blobs run
        // out of room.
        const int pages = db.scalar(QStringLiteral("PRAGMA page_count")).toInt();
        db.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pages + 2));
        const LxbError e = lxbErrorOf([&] {
            Transaction tx(db);
            for (int i = 0; i < 50; ++i)
                db.exec(QStringLiteral("INSERT INTO Link VALUES(?, randomblob(3000))"), {i});
            tx.commit();
        });
        QCOMPARE(e.number, EngineError::DiskFull);
        // The failed command leaves no transaction open.
        QCOMPARE(db.transactionDepth(), 0);
        // With a savepoint per row, a full disk still ends the command instead of skipping rows.
        int tried = 0;
        const LxbError perRow = lxbErrorOf([&] {
            Transaction tx(db);
            for (int i = 0; i < 50; ++i) {
                ++tried;
                // tryRow reports row errors as its result; a full disk must instead be thrown out
                // of the loop, so no error may ever be returned here.
                const auto err = db.tryRow(
                    [&] { db.exec(QStringLiteral("INSERT INTO Link VALUES(?, randomblob(3000))"), {i}); });
                QVERIFY(!err.has_value());
            }
            tx.commit();
        });
        QCOMPARE(perRow.number, EngineError::DiskFull);
        // The command stopped at the first full disk instead of going on with the other rows.
        QVERIFY(tried < 50);
        QCOMPARE(db.transactionDepth(), 0);
        // Neither failed command left rows in Link, while the three Wort rows committed by TestDb
        // stay.
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Link")).toInt(), 0);
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Wort")).toInt(), 3);
        auto rs = db.openTable(QStringLiteral("Wort"));
        QCOMPARE(rs->RecordCount(), 3);
    }

    void nestedTransactions() {
        TestDb t;
        auto& db = *t.db;
        {
            Transaction outer(db);
            QVERIFY(outer.isOutermost());
            db.exec(QStringLiteral("INSERT INTO Link VALUES(1, 1)"));
            {
                Transaction inner(db);
                // Depth counts the nested scopes: outer plus inner is 2.
                QCOMPARE(db.transactionDepth(), 2);
                db.exec(QStringLiteral("INSERT INTO Link VALUES(2, 2)"));
                inner.rollback(); // only this scope
            }
            {
                Transaction inner(db);
                db.exec(QStringLiteral("INSERT INTO Link VALUES(3, 3)"));
                inner.commit();
            }
            {
                Transaction dropped(db); // no commit: rolled back by its destructor
                db.exec(QStringLiteral("INSERT INTO Link VALUES(4, 4)"));
            }
            outer.commit();
        }
        QCOMPARE(db.transactionDepth(), 0);
        // Only rows 1 and 3 remain: 2 was rolled back explicitly and 4 by its scope's destructor.
        QCOMPARE(db.scalar(QStringLiteral("SELECT group_concat(IDV) FROM Link")).toString(),
                 QStringLiteral("1,3"));
        {
            Transaction never(db);
            db.exec(QStringLiteral("INSERT INTO Link VALUES(5, 5)"));
        }
        // An outermost scope left without commit rolls back too, so the count stays at 2.
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Link")).toInt(), 2);
    }

    // One savepoint per row: the failing row alone is undone, the command goes on and commits.
    void savepointPerRow() {
        TestDb t;
        auto& db = *t.db;
        QList<int> failed;
        {
            Transaction command(db);
            // The middle text is longer than the 10 characters Text allows.
            const QStringList texts = {"ok1", "far too long text", "ok2"};
            for (int i = 0; i < texts.size(); ++i) {
                const auto err = db.tryRow([&] {
                    // Row 1's Link insert runs before its failing Wort insert and must be undone
                    // with it, which the "0,2" below checks.
                    db.exec(QStringLiteral("INSERT INTO Link VALUES(?, 0)"), {i});
                    db.exec(QStringLiteral("INSERT INTO Wort(Text) VALUES(?)"), {texts[i]});
                });
                if (err) {
                    QCOMPARE(err->number, EngineError::FieldTooLong);
                    failed << i;
                }
            }
            command.commit();
        }
        QCOMPARE(failed, QList<int>{1});
        QCOMPARE(db.scalar(QStringLiteral("SELECT group_concat(IDV) FROM Link")).toString(),
                 QStringLiteral("0,2"));
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Wort")).toInt(), 2);
    }

    // Opened read-only by request, or by SQLite itself because the header's write version is one it
    // cannot write: either way the database says so before the first write is tried.
    void readOnlyDatabase_data() {
        QTest::addColumn<bool>("requested");
        QTest::newRow("opened read-only") << true;
        QTest::newRow("header write version 3") << false;
    }
    void readOnlyDatabase() {
        QFETCH(bool, requested);
        QTemporaryDir dir;
        const QString path = makeRealFile(dir.path(), 5);
        if (!requested) {
            QByteArray bytes = readAll(path);
            // Byte 18 of the SQLite header is the file format write version; a value SQLite cannot
            // write makes it open the file read-only.
            bytes[18] = 3;
            writeAll(path, bytes);
        }
        const QByteArray before = readAll(path);
        // The second argument asks for read-only access; in the header row it is false.
        auto db = Database::open(path, requested);
        QVERIFY(db->isReadOnly());
        QCOMPARE(db->scalar(QStringLiteral("SELECT count(*) FROM Wort")).toInt(), 5);
        const LxbError e = lxbErrorOf([&] { db->exec(QStringLiteral("DELETE FROM Wort")); });
        QCOMPARE(e.number, EngineError::ReadOnly);
        QCOMPARE(e.description, QStringLiteral("Cannot update. Database or object is read-only."));
        auto rs = db->openTable(QStringLiteral("Wort"));
        QVERIFY(!rs->Updatable());
        LXB_EXPECT_ERROR(rs->Edit(), EngineError::ReadOnly);
        LXB_EXPECT_ERROR(rs->AddNew(), EngineError::ReadOnly);
        LXB_EXPECT_ERROR(rs->Delete(), EngineError::ReadOnly);
        LXB_EXPECT_ERROR(db->setProperty("Wort", "X", 10, "y"), EngineError::ReadOnly);
        // Reading through the recordset still works.
        QCOMPARE(rs->text(QStringLiteral("Text")), QStringLiteral("w1"));
        // Closing the database must leave the file unchanged and no journal behind.
        db.reset();
        QCOMPARE(readAll(path), before);
        QVERIFY(!QFileInfo::exists(path + QStringLiteral("-journal")));
    }

    void writeProtectedFile() {
        // The superuser can write even to a file without write permission, so the test would not
        // see a read-only open.
        if (::geteuid() == 0)
            QSKIP("file permissions do not bind the superuser");
        QTemporaryDir dir;
        const QString path = makeRealFile(dir.path(), 5);
        // Only the owner's read permission is left, so open must fall back to read-only.
        QFile::setPermissions(path, QFile::ReadOwner);
        auto db = Database::open(path);
        QVERIFY(db->isReadOnly());
        LXB_EXPECT_ERROR(db->exec(QStringLiteral("DELETE FROM Wort")), EngineError::ReadOnly);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    }

    void removeWithCompanions() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("gone.lxb"));
        // The main file plus the journal, WAL and shared-memory files SQLite keeps beside it.
        for (const char* suffix : {"", "-journal", "-wal", "-shm"})
            writeAll(path + QLatin1String(suffix), "x");
        // A file that merely begins with the same name is not a companion and must stay.
        writeAll(dir.filePath(QStringLiteral("gone.lxb.bak")), "keep");
        QVERIFY(Database::removeFileWithCompanions(path));
        for (const char* suffix : {"", "-journal", "-wal", "-shm"})
            QVERIFY(!QFileInfo::exists(path + QLatin1String(suffix)));
        QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("gone.lxb.bak"))));
        QVERIFY(Database::removeFileWithCompanions(path)); // nothing left to remove
    }

    // The working file of a command replaces a file in one step. A journal left beside the
    // replaced file (here a hot one, as a crash in the middle of a transaction leaves it) goes
    // too: the engine would otherwise roll its pages back into the file moved in.
    void moveIntoPlaceReplacesFileAndCompanions() {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("target.lxb"));
        {
            // With 2000 rows and a cache of one page, changed pages reach the file while the
            // transaction is still open, so the copies made inside it hold a hot journal.
            TestDb crashed(2000);
            crashed.db->exec(QStringLiteral("PRAGMA cache_size = 1")); // changed pages reach the file
            Transaction t(*crashed.db);
            crashed.db->exec(QStringLiteral("UPDATE Wort SET Text = 'changed'"));
            QVERIFY(QFile::copy(crashed.path, target));
            QVERIFY(
                QFile::copy(crashed.path + QStringLiteral("-journal"), target + QStringLiteral("-journal")));
        }
        writeAll(target + QStringLiteral("-wal"), "stale");
        writeAll(target + QStringLiteral("-shm"), "stale");
        // The file to move in holds five rows, w1 to w5.
        TestDb moved(5);
        moved.db->close();
        const QByteArray bytes = readAll(moved.path);

        Database::moveIntoPlace(moved.path, target);
        QVERIFY(!QFileInfo::exists(moved.path));
        // The target holds exactly the moved file's bytes and the source name is gone.
        QCOMPARE(readAll(target), bytes);
        {
            auto db = Database::open(target);
            QCOMPARE(db->scalar(QStringLiteral("SELECT group_concat(Text) FROM Wort")).toString(),
                     QStringLiteral("w1,w2,w3,w4,w5"));
            // Texts w1 to w5 and a sound file show that no stale journal was rolled into the moved
            // file.
            QCOMPARE(db->scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
        }
        for (const char* suffix : {"-journal", "-wal", "-shm"})
            QVERIFY(!QFileInfo::exists(target + QLatin1String(suffix)));
    }

    // Why a new file could not be made, as the user can act on it: a folder that refuses new
    // files is named as the folder.
    void createFailureMessages_data() {
        QTest::addColumn<int>("err");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("description");
        const QString folder = QStringLiteral("The folder '/data/words' cannot be written.");
        QTest::newRow("no permission") << EACCES << EngineError::CannotOpen << folder;
        QTest::newRow("not permitted") << EPERM << EngineError::CannotOpen << folder;
        QTest::newRow("read-only file system") << EROFS << EngineError::CannotOpen << folder;
        QTest::newRow("disk full") << ENOSPC << EngineError::DiskFull << "Not enough space on disk.";
        QTest::newRow("quota") << EDQUOT << EngineError::DiskFull << "Not enough space on disk.";
        QTest::newRow("exists") << EEXIST << EngineError::AlreadyExists
                                << "The file '/data/words/new.lxb' already exists.";
        QTest::newRow("folder missing")
            << ENOENT << EngineError::InvalidPath << "'/data/words/new.lxb' is not a valid path.";
        QTest::newRow("a folder of that name")
            << EISDIR << EngineError::CannotOpen << "The file '/data/words/new.lxb' could not be replaced.";
        QTest::newRow("other")
            << EIO << EngineError::CannotOpen
            << "The file '/data/words/new.lxb' cannot be opened. It is in use, or you need "
               "permission to read it.";
    }
    void createFailureMessages() {
        QFETCH(int, err);
        QFETCH(int, number);
        QFETCH(QString, description);
        // Maps an errno and a path to an error without touching the disk; the permission and
        // read-only cases name the folder, not the file.
        const LxbError e = EngineError::fromCreateFailure(err, QStringLiteral("/data/words/new.lxb"));
        QCOMPARE(e.number, number);
        QCOMPARE(e.description, description);
    }

    // Using a closed database is an error, never a crash.
    void closedDatabase() {
        TestDb t(3);
        t.db->close();
        QVERIFY(!t.db->isOpen());
        t.db->close(); // idempotent
        // Each use of a closed database throws ObjectClosed, including starting a transaction.
        LXB_EXPECT_ERROR(t.db->exec(QStringLiteral("SELECT 1")), EngineError::ObjectClosed);
        LXB_EXPECT_ERROR(t.db->openTable(QStringLiteral("Wort")), EngineError::ObjectClosed);
        LXB_EXPECT_ERROR(Transaction tx(*t.db), EngineError::ObjectClosed);
    }
};

// Registers the test class with the shared test main.
LXB_REGISTER_TEST(TestDatabaseFile);
#include "tst_database.moc"
