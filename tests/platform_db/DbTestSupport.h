/*
 * Shared fixtures for the database tests: TestDb makes a fresh database file with fixed tables in
 * its own temporary folder, and LXB_EXPECT_ERROR and lxbErrorOf turn a thrown LxbError into a
 * number and description a test can compare.
 */
#pragma once

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include <QTemporaryDir>
#include <QTest>
#include <memory>

// A small database of our own in a temporary folder: Wort (entries with a counter and checked
// texts), Link (link rows without a key) and Bereich (an unnamed combined length check).
struct TestDb {
    // Declared first, so it is destroyed last: db closes its file before the folder holding it is
    // removed.
    QTemporaryDir dir;
    QString path;
    std::unique_ptr<Database> db;

    // Fills Wort with texts w1 to wN and Score i % 6 + 1, so scores run 1 to 6; for example i = 5
    // gives 6 and i = 6 gives 1.
    explicit TestDb(int words = 0) {
        path = dir.filePath(QStringLiteral("test.lxb"));
        db = Database::create(path);
        // The named constraints use the form kind:Table.Column while Bereich's check has no name,
        // so the tests can check the field names in messages for both kinds.
        db->execScript(QStringLiteral(
            "CREATE TABLE Wort(ID INTEGER PRIMARY KEY AUTOINCREMENT,"
            " Text TEXT CONSTRAINT \"len:Wort.Text\" CHECK(length(Text) <= 10),"
            " Pflicht TEXT CONSTRAINT \"nonempty:Wort.Pflicht\" CHECK(length(Pflicht) >= 1)"
            "   CONSTRAINT \"len:Wort.Pflicht\" CHECK(length(Pflicht) <= 5),"
            " Score INTEGER DEFAULT 6 CONSTRAINT \"range:Wort.Score\" CHECK(Score BETWEEN -32768 AND 32767));"
            "CREATE TABLE Link(IDV INTEGER, ID INTEGER);"
            "CREATE INDEX Link_IDV ON Link(IDV);"
            "CREATE TABLE Bereich(ID INTEGER PRIMARY KEY AUTOINCREMENT,"
            " Name TEXT CHECK(length(Name) BETWEEN 1 AND 8));"));
        // All rows go in under one transaction.
        Transaction fill(*db);
        for (int i = 1; i <= words; ++i)
            db->exec(QStringLiteral("INSERT INTO Wort(Text, Score) VALUES(?, ?)"),
                     {QStringLiteral("w%1").arg(i), i % 6 + 1});
        fill.commit();
    }
};

// Runs a statement and checks it throws LxbError with the number; returns the error.
#define LXB_EXPECT_ERROR(statement, num)                                                                     \
    do {                                                                                                     \
        bool lxbThrown = false;                                                                              \
        try {                                                                                                \
            statement;                                                                                       \
        } catch (const LxbError& lxbE) {                                                                     \
            lxbThrown = true;                                                                                \
            if (lxbE.number != (num))                                                                        \
                QFAIL(qPrintable(QStringLiteral("error %1 (%2), expected %3")                                \
                                     .arg(lxbE.number)                                                       \
                                     .arg(lxbE.description)                                                  \
                                     .arg(num)));                                                            \
        }                                                                                                    \
        QVERIFY2(lxbThrown, "no LxbError thrown by " #statement);                                            \
    } while (false)

// The error a statement throws (number 0 when none).
template <class F> LxbError lxbErrorOf(F&& f) {
    // Any exception other than LxbError passes through to the caller.
    try {
        f();
    } catch (const LxbError& e) {
        return e;
    }
    return {};
}
