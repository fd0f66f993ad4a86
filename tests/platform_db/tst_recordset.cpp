/*
 * Tests Recordset, the cursor of the db platform layer, over tables, keyed SQL queries and
 * read-only query copies. It covers navigation with BOF, EOF and AbsolutePosition, the Find
 * family, field access by name and index, the edit buffer of AddNew, Edit, Update and
 * CancelUpdate, Delete, bookmarks, the 32-bit counter limit, closing, and transactions. Each slot
 * builds a fresh TestDb. A plain TestDb starts with an empty Wort, and TestDb(n) fills it with IDs
 * 1..n, texts "w<ID>" and Score = ID % 6 + 1. Recordsets read rows live, so writes made by plain
 * SQL or by other recordsets show on the next read. Errors are checked by their EngineError
 * number.
 */
#include "DbTestSupport.h"
#include "TestMain.h"

#include "platform/db/EngineErrors.h"

#include <QTest>

class TestRecordset : public QObject {
    Q_OBJECT
private slots:
    // A walk keeps the count and the position without recounting; ends set EOF and BOF.
    void walkCountAndPosition_data() {
        // Scores run from 1 to 6, so over 40 rows "Score >= 4" keeps the IDs with ID % 6 in 3..5,
        // which is 20 rows, and "Score > 99" keeps none.
        QTest::addColumn<QString>("criteria");
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<int>("expected");
        QTest::newRow("all rows") << QString() << QVariantList{} << 40;
        QTest::newRow("criteria") << QStringLiteral("Score >= ?") << QVariantList{4} << 20;
        QTest::newRow("none") << QStringLiteral("Score > ?") << QVariantList{99} << 0;
    }
    void walkCountAndPosition() {
        QFETCH(QString, criteria);
        QFETCH(QVariantList, values);
        QFETCH(int, expected);
        TestDb t(40);
        auto rs = t.db->openTable(QStringLiteral("Wort"), criteria, values);
        QCOMPARE(rs->RecordCount(), expected);
        int seen = 0;
        qint64 lastId = 0;
        while (!rs->IsEOF()) {
            QCOMPARE(rs->AbsolutePosition(), seen);
            QVERIFY(rs->integer(0) > lastId); // rowid order
            lastId = rs->integer(QStringLiteral("id"));
            ++seen;
            rs->MoveNext();
        }
        QCOMPARE(seen, expected);
        // Past the last row the position reads -1, and moving further or reading a field throws
        // NoCurrentRecord. On an empty result the cursor is already at BOF.
        QCOMPARE(rs->AbsolutePosition(), -1);
        LXB_EXPECT_ERROR(rs->MoveNext(), EngineError::NoCurrentRecord);
        LXB_EXPECT_ERROR(rs->value(0), EngineError::NoCurrentRecord);
        if (expected == 0) {
            QVERIFY(rs->IsBOF());
            return;
        }
        rs->MoveLast();
        QCOMPARE(rs->AbsolutePosition(), expected - 1);
        int back = expected - 1;
        // The backward walk must report every position from expected - 1 down to 0 before BOF is
        // reached.
        while (!rs->IsBOF()) {
            QCOMPARE(rs->AbsolutePosition(), back--);
            rs->MovePrevious();
        }
        QCOMPARE(back, -1);
        rs->MoveNext(); // from BOF back to the first row
        QCOMPARE(rs->AbsolutePosition(), 0);
    }

    void findFamily() {
        // Score = 3 means ID % 6 == 2, which gives IDs 2, 8, 14, 20 and 26 among rows 1..30.
        TestDb t(30); // Score = ID % 6 + 1
        auto rs = t.db->openTable(QStringLiteral("Wort"));
        const QString crit = QStringLiteral("Score = ?");
        QList<int> forward;
        rs->FindFirst(crit, {3});
        while (!rs->NoMatch()) {
            forward << rs->integer(QStringLiteral("ID"));
            rs->FindNext(crit, {3});
        }
        QCOMPARE(forward, QList<int>({2, 8, 14, 20, 26}));
        // A failed find leaves the current record where it was.
        QCOMPARE(rs->integer(QStringLiteral("ID")), 26);
        QVERIFY(!rs->IsEOF());
        QList<int> backward;
        rs->FindLast(crit, {3});
        while (!rs->NoMatch()) {
            backward << rs->integer(0);
            rs->FindPrevious(crit, {3});
        }
        QCOMPARE(backward, QList<int>({26, 20, 14, 8, 2}));
        // The backward walk stops on ID 2, the second row, so its 0-based position is 1.
        QCOMPARE(rs->AbsolutePosition(), 1);
        rs->FindFirst(QStringLiteral("Score = ?"), {42});
        QVERIFY(rs->NoMatch());
        // A key look-up "ID LIKE '<n>'" (the integer matches as its decimal text) and a walk over
        // "ID LIKE '*'".
        rs->FindFirst(QStringLiteral("ID LIKE ?"), {QStringLiteral("17")});
        QVERIFY(!rs->NoMatch());
        QCOMPARE(rs->text(QStringLiteral("text")), QStringLiteral("w17"));
        // ID 17 is the seventeenth row in rowid order, so its 0-based position is 16.
        QCOMPARE(rs->AbsolutePosition(), 16);
        int walked = 0;
        rs->FindFirst(QStringLiteral("ID LIKE ?"), {QStringLiteral("*")});
        // With "*", every ID matches, so the walk visits all 30 rows in order and ends when no
        // match is left.
        while (!rs->IsEOF() && !rs->NoMatch()) {
            QCOMPARE(rs->AbsolutePosition(), walked++);
            rs->FindNext(QStringLiteral("ID LIKE ?"), {QStringLiteral("*")});
        }
        QCOMPARE(walked, 30);
        // Placeholders must match the values; unknown fields are reported.
        LXB_EXPECT_ERROR(rs->FindFirst(crit, {}), EngineError::EngineFailure);
        // A field name that does not exist fails as FieldNotValid.
        LXB_EXPECT_ERROR(rs->FindFirst(QStringLiteral("Nope = 1")), EngineError::FieldNotValid);
    }

    void fieldsByNameAndIndex() {
        TestDb t;
        t.db->exec(QStringLiteral("INSERT INTO Wort(Text, Pflicht, Score) VALUES(NULL, 'p', 3)"));
        auto rs = t.db->openTable(QStringLiteral("Wort"));
        // fieldIndex ignores case: "PFLICHT" resolves to column 2.
        QCOMPARE(rs->fieldNames(), QStringList({"ID", "Text", "Pflicht", "Score"}));
        QCOMPARE(rs->fieldIndex(QStringLiteral("PFLICHT")), 2);
        QVERIFY(rs->isNull(QStringLiteral("Text")));
        QVERIFY(rs->value(1).isNull());
        QCOMPARE(rs->text(1), QString());
        QCOMPARE(rs->integer(QStringLiteral("score")), 3);
        QCOMPARE(rs->value(QStringLiteral("Score")), QVariant(3));
        QVERIFY(!rs->hasField(QStringLiteral("Lang1_Main")));
        const LxbError e = lxbErrorOf([&] { rs->value(QStringLiteral("Lang1_Main")); });
        QCOMPARE(e.number, EngineError::ItemNotFound);
        QVERIFY(e.description.contains(QStringLiteral("Lang1_Main")));
        // Index 4 is one past the four fields, so it fails like an unknown name.
        LXB_EXPECT_ERROR(rs->value(4), EngineError::ItemNotFound);
    }

    // AddNew hands out the counter at once; Update keeps the record that was current.
    void addNewAndLastModified() {
        TestDb t(5);
        auto rs = t.db->openTable(QStringLiteral("Wort"));
        // The cursor is placed on ID 3 so the test can show that Update returns to it rather than
        // to the new row.
        rs->FindFirst(QStringLiteral("ID = ?"), {3});
        QCOMPARE(rs->RecordCount(), 5);
        rs->AddNew();
        QCOMPARE(rs->EditMode(), int(Recordset::EditAdd));
        // With IDs 1..5 present, AddNew assigns 6 at once, before the row is written.
        QCOMPARE(rs->integer(QStringLiteral("ID")), 6);
        QCOMPARE(rs->integer(QStringLiteral("Score")), 6); // the declared default
        QVERIFY(rs->isNull(QStringLiteral("Text")));
        // Link rows can use the number before the entry is written.
        t.db->exec(QStringLiteral("INSERT INTO Link VALUES(?, 1)"), {rs->integer(0)});
        rs->setField(QStringLiteral("Text"), QStringLiteral("neu"));
        rs->Update();
        QCOMPARE(rs->EditMode(), int(Recordset::EditNone));
        QCOMPARE(rs->integer(QStringLiteral("ID")), 3); // as before AddNew
        QCOMPARE(rs->RecordCount(), 6);
        QCOMPARE(rs->LastModified(), qint64(6));
        // Moving to the new row goes through its bookmark, which LastModified gives as the ID 6.
        // That row is the sixth, so its position is 5.
        rs->SetBookmark(rs->LastModified());
        QCOMPARE(rs->text(QStringLiteral("Text")), QStringLiteral("neu"));
        QCOMPARE(rs->integer(QStringLiteral("Score")), 6);
        QCOMPARE(rs->AbsolutePosition(), 5);
        // Another recordset on the table sees the new row at once.
        auto other = t.db->openTable(QStringLiteral("Wort"));
        other->MoveLast();
        QCOMPARE(other->integer(0), 6);
        // No row has ID 99, so the bookmark is refused.
        LXB_EXPECT_ERROR(rs->SetBookmark(99), EngineError::InvalidBookmark);
    }

    // A failed Update reports the field; its reserved number is never handed out again.
    void failedUpdate_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("number");
        // The 11-character text is over the limit of Text. Pflicht fails both when it is empty and
        // when it is too long, and Score fails for 40000, which is above the signed 16-bit maximum
        // of 32767. The Bereich rows check the same rules on a check that carries no name.
        QTest::newRow("too long, named check")
            << "Wort"
            << "Text" << QVariant("elf Zeichen") << EngineError::FieldTooLong;
        QTest::newRow("empty, named check") << "Wort"
                                            << "Pflicht" << QVariant("") << EngineError::ZeroLength;
        QTest::newRow("too long, second check")
            << "Wort"
            << "Pflicht" << QVariant("123456") << EngineError::FieldTooLong;
        QTest::newRow("16-bit range") << "Wort"
                                      << "Score" << QVariant(40000) << EngineError::NumericOverflow;
        QTest::newRow("too long, unnamed check")
            << "Bereich"
            << "Name" << QVariant("123456789") << EngineError::FieldTooLong;
        QTest::newRow("empty, unnamed check") << "Bereich"
                                              << "Name" << QVariant("") << EngineError::ZeroLength;
    }
    void failedUpdate() {
        QFETCH(QString, table);
        QFETCH(QString, field);
        QFETCH(QVariant, value);
        QFETCH(int, number);
        TestDb t;
        t.db->exec(QStringLiteral("INSERT INTO %1(ID) VALUES(1)").arg(table));
        auto rs = t.db->openTable(table);
        rs->AddNew();
        // The seeded row holds ID 1, so the reserved counter is 2. A Link row is attached to it
        // before the failing Update.
        const int reserved = rs->integer(QStringLiteral("ID"));
        QCOMPARE(reserved, 2);
        t.db->exec(QStringLiteral("INSERT INTO Link VALUES(?, 7)"), {reserved});
        rs->setField(field, value);
        const LxbError e = lxbErrorOf([&] { rs->Update(); });
        QCOMPARE(e.number, number);
        QVERIFY2(e.description.contains(QLatin1Char('\'') + field + QLatin1Char('\'')),
                 qPrintable(e.description));
        // The description names the field in quotes and must not show the raw check expression.
        QVERIFY2(!e.description.contains(QLatin1String("len:")) &&
                     !e.description.contains(QLatin1String("length(")),
                 qPrintable(e.description));
        if (number == EngineError::FieldTooLong)
            QVERIFY(e.description.contains(QLatin1String("too long")));
        // After the failure the record stays in add mode with its values, so the caller can
        // correct them or call CancelUpdate.
        QCOMPARE(rs->EditMode(), int(Recordset::EditAdd)); // the buffer is kept
        rs->CancelUpdate();
        QCOMPARE(rs->RecordCount(), 1);
        // The next entry gets a fresh number: the link row of the failed one never attaches to it.
        rs->AddNew();
        // ID 2 stays used even though its row was never written, so the orphan Link row with 2
        // cannot attach to the next entry, which gets 3. A plain insert then gets 4.
        QCOMPARE(rs->integer(QStringLiteral("ID")), 3);
        rs->Update();
        t.db->exec(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table));
        QCOMPARE(t.db->scalar(QStringLiteral("SELECT max(ID) FROM %1").arg(table)).toInt(), 4);
    }

    // Counters are 32-bit: a table whose next number would pass 2^31-1 takes no more
    // rows. AddNew says so and changes nothing, also when the stored numbers are far beyond.
    void addNewAtTheCounterEnd_data() {
        // 2147483647 is 2^31 - 1, the largest counter allowed. A table accepts a new row only if
        // the next number stays at or below it, whether the number comes from SQLite's
        // sqlite_sequence for AUTOINCREMENT tables or from the largest stored rowid for plain
        // tables.
        QTest::addColumn<QString>("table"); // Wort counts with AUTOINCREMENT, Plain by its rowid only
        QTest::addColumn<QString>("setUp");
        QTest::addColumn<bool>("fails");
        // With 2147483646 stored, the next number is 2147483647, which is still allowed.
        QTest::newRow("last number free") << "Wort"
                                          << "INSERT INTO Wort(ID) VALUES(2147483646)" << false;
        QTest::newRow("largest row") << "Wort"
                                     << "INSERT INTO Wort(ID) VALUES(2147483647)" << true;
        // The stored AUTOINCREMENT counter alone decides the case, even when no row holds that
        // number.
        QTest::newRow("stored counter at its end")
            << "Wort"
            << "UPDATE sqlite_sequence SET seq = 2147483647 WHERE name = 'Wort'" << true;
        QTest::newRow("stored counter at the 64-bit end")
            << "Wort"
            << "UPDATE sqlite_sequence SET seq = 9223372036854775807 WHERE name = 'Wort'" << true;
        QTest::newRow("row at the 64-bit end") << "Plain"
                                               << "INSERT INTO Plain(ID) VALUES(9223372036854775807)" << true;
        QTest::newRow("rowid table, last number free") << "Plain"
                                                       << "INSERT INTO Plain(ID) VALUES(2147483646)" << false;
    }
    void addNewAtTheCounterEnd() {
        QFETCH(QString, table);
        QFETCH(QString, setUp);
        QFETCH(bool, fails);
        TestDb t(1);
        t.db->exec(QStringLiteral("CREATE TABLE Plain(ID INTEGER PRIMARY KEY, Text TEXT)"));
        t.db->exec(setUp);
        // The state is a snapshot of every counter in sqlite_sequence and the row count and
        // largest ID of both tables, so comparing snapshots shows that a refused AddNew wrote
        // nothing.
        const auto state = [&] {
            return t.db->query(QStringLiteral("SELECT 'seq', name, seq FROM sqlite_sequence UNION ALL "
                                              "SELECT 'Wort', count(*), max(ID) FROM Wort UNION ALL "
                                              "SELECT 'Plain', count(*), max(ID) FROM Plain"));
        };
        const auto before = state();
        auto rs = t.db->openTable(table);
        if (!fails) {
            rs->AddNew();
            QCOMPARE(rs->value(QStringLiteral("ID")).toLongLong(), qint64(2147483647));
            rs->Update();
            QCOMPARE(rs->LastModified(), qint64(2147483647));
            return;
        }
        const LxbError e = lxbErrorOf([&] { rs->AddNew(); });
        QCOMPARE(e.number, EngineError::CounterFull);
        // The CounterFull error quotes the table name.
        QVERIFY2(e.description.contains(QLatin1Char('\'') + table + QLatin1Char('\'')),
                 qPrintable(e.description));
        QCOMPARE(rs->EditMode(), int(Recordset::EditNone));
        QCOMPARE(state(), before);
        // Inside a transaction, too, nothing is left behind.
        Transaction tr(*t.db);
        // Even inside a transaction that is then committed, the refused AddNew leaves the snapshot
        // unchanged.
        LXB_EXPECT_ERROR(rs->AddNew(), EngineError::CounterFull);
        tr.commit();
        QCOMPARE(state(), before);
    }

    void editAndCancel() {
        TestDb t(3);
        auto rs = t.db->openTable(QStringLiteral("Wort"));
        auto other = t.db->openTable(QStringLiteral("Wort"));
        // setField and Update both need a prior Edit or AddNew.
        LXB_EXPECT_ERROR(rs->setField(QStringLiteral("Text"), "x"), EngineError::UpdateWithoutEdit);
        LXB_EXPECT_ERROR(rs->Update(), EngineError::UpdateWithoutEdit);
        // MoveNext steps from ID 1 to ID 2, the row being edited.
        rs->MoveNext();
        rs->Edit();
        rs->setField(QStringLiteral("text"), QStringLiteral("zwei"));
        // Before Update, reads through rs return the buffered value.
        QCOMPARE(rs->text(QStringLiteral("Text")), QStringLiteral("zwei")); // the buffer
        QCOMPARE(other->text(1), QStringLiteral("w1"));
        rs->Update();
        QCOMPARE(rs->integer(0), 2);
        QCOMPARE(rs->text(1), QStringLiteral("zwei"));
        QCOMPARE(rs->LastModified(), qint64(2));
        other->MoveNext();
        // other steps onto ID 2 only after the Update and reads the stored value, not a copy it
        // held before.
        QCOMPARE(other->text(1), QStringLiteral("zwei")); // live, not a copy
        rs->Edit();
        rs->setField(1, QStringLiteral("drei"));
        // CancelUpdate drops the buffer, so the stored "zwei" reads again.
        rs->CancelUpdate();
        QCOMPARE(rs->text(1), QStringLiteral("zwei"));
        // A row changed elsewhere reads its new values.
        t.db->exec(QStringLiteral("UPDATE Wort SET Text='anders' WHERE ID=2"));
        QCOMPARE(rs->text(1), QStringLiteral("anders"));
        // Moving drops a pending edit.
        rs->Edit();
        rs->setField(1, QStringLiteral("weg"));
        // Moving away discards the pending edit and writes nothing, so ID 2 keeps "anders".
        rs->MoveFirst();
        QCOMPARE(rs->EditMode(), int(Recordset::EditNone));
        QCOMPARE(t.db->scalar(QStringLiteral("SELECT Text FROM Wort WHERE ID=2")).toString(),
                 QStringLiteral("anders"));
    }

    // Delete leaves no current record; the next find or move goes on from its place.
    void deleteThenFindNext() {
        TestDb t(12);
        auto rs = t.db->openTable(QStringLiteral("Wort"));
        QCOMPARE(rs->RecordCount(), 12);
        // Scores 2 and 3 mean ID % 6 is 1 or 2, which gives IDs 1, 2, 7 and 8 among rows 1..12.
        const QString crit = QStringLiteral("Score IN (?, ?)");
        QList<int> kept;
        rs->FindFirst(crit, {2, 3});
        while (!rs->NoMatch()) {
            const int id = rs->integer(0);
            const int pos = rs->AbsolutePosition();
            // The position equals the number of remaining rows with a smaller ID, so deleting 1
            // shifts ID 2 down to position 0.
            QCOMPARE(pos,
                     t.db->scalar(QStringLiteral("SELECT count(*) FROM Wort WHERE ID < ?"), {id}).toInt());
            if (id % 2 == 1) {
                // After Delete, reading, deleting again or editing each throws NoCurrentRecord
                // until the cursor moves. FindNext still goes on from where the deleted row stood.
                rs->Delete();
                QVERIFY(!rs->hasCurrent());
                LXB_EXPECT_ERROR(rs->value(0), EngineError::NoCurrentRecord);
                LXB_EXPECT_ERROR(rs->Delete(), EngineError::NoCurrentRecord);
                LXB_EXPECT_ERROR(rs->Edit(), EngineError::NoCurrentRecord);
            } else {
                kept << id;
            }
            rs->FindNext(crit, {2, 3});
        }
        // IDs with score 2 or 3: 1, 2, 7, 8; the odd ones are gone.
        QCOMPARE(kept, QList<int>({2, 8}));
        QCOMPARE(rs->RecordCount(), 10);
        QCOMPARE(t.db->scalar(QStringLiteral("SELECT count(*) FROM Wort")).toInt(), 10);
        // Moving on from a deleted row.
        rs->FindFirst(QStringLiteral("ID = ?"), {5});
        // The remaining IDs are 2, 3, 4, 5, 6, 8, 9, 10, 11 and 12, so ID 5 sits at position 3.
        QCOMPARE(rs->AbsolutePosition(), 3);
        rs->Delete();
        // MoveNext from the deleted ID 5 lands on ID 6, which takes over position 3.
        rs->MoveNext();
        QCOMPARE(rs->integer(0), 6);
        QCOMPARE(rs->AbsolutePosition(), 3);
        rs->FindFirst(QStringLiteral("ID = ?"), {9});
        rs->Delete();
        // MovePrevious from the deleted ID 9 lands on ID 8.
        rs->MovePrevious();
        QCOMPARE(rs->integer(0), 8);
        QCOMPARE(rs->AbsolutePosition(), 4); // 2, 3, 4, 6 before it
        QCOMPARE(rs->RecordCount(), 8);
    }

    void countFollowsOtherWriters() {
        TestDb t(4);
        auto rs = t.db->openTable(QStringLiteral("Wort"));
        QCOMPARE(rs->RecordCount(), 4);
        rs->MoveLast();
        QCOMPARE(rs->AbsolutePosition(), 3);
        // An outside delete of ID 1 lowers both the count and the position of the current last
        // row.
        t.db->exec(QStringLiteral("DELETE FROM Wort WHERE ID = 1"));
        QCOMPARE(rs->RecordCount(), 3);
        QCOMPARE(rs->AbsolutePosition(), 2);
        auto other = t.db->openTable(QStringLiteral("Wort"));
        other->AddNew();
        other->Update();
        QCOMPARE(rs->RecordCount(), 4);
        {
            Transaction tx(*t.db);
            t.db->exec(QStringLiteral("INSERT INTO Wort(Text) VALUES('x')"));
            // A row inserted inside an open transaction is counted at once, and the rollback
            // removes it from the count again.
            QCOMPARE(rs->RecordCount(), 5);
            tx.rollback();
        }
        QCOMPARE(rs->RecordCount(), 4);
    }

    // Deleting a row another recordset has deleted meanwhile is refused and changes nothing of
    // what this recordset counts.
    void deleteOfRowGoneElsewhere_data() {
        QTest::addColumn<bool>("keyed");
        QTest::newRow("table") << false;
        QTest::newRow("keyed query") << true;
    }

    void deleteOfRowGoneElsewhere() {
        QFETCH(bool, keyed);
        TestDb t(5);
        // A keyed query is opened with "ID" as its key column, and a table is opened plainly. Both
        // are opened twice so the two copies can work on the same row.
        auto open = [&] {
            return keyed ? t.db->openQuery(QStringLiteral("SELECT ID, Text FROM Wort ORDER BY ID"), {},
                                           QStringLiteral("ID"))
                         : t.db->openTable(QStringLiteral("Wort"));
        };
        auto a = open();
        auto b = open();
        a->FindFirst(QStringLiteral("ID = ?"), {3});
        b->FindFirst(QStringLiteral("ID = ?"), {3});
        b->Delete();
        const int before = a->RecordCount();
        // a still sits on ID 3, which b has deleted, so the delete fails as RecordDeleted and
        // leaves a's count as it was.
        LXB_EXPECT_ERROR(a->Delete(), EngineError::RecordDeleted);
        QCOMPARE(a->RecordCount(), before);
        QCOMPARE(t.db->scalar(QStringLiteral("SELECT count(*) FROM Wort")).toInt(), 4);
        // A table recordset counts live rows, so its count is already 4. A keyed query keeps the
        // key of the deleted row in its list.
        if (!keyed)
            QCOMPARE(a->RecordCount(), 4);
        // Its neighbours keep their places.
        a->FindFirst(QStringLiteral("ID = ?"), {5});
        const int pos = a->AbsolutePosition();
        // The keyed query still holds key 3, so ID 5 stays at position 4. The table has only four
        // rows left, so ID 5 is at position 3.
        QCOMPARE(pos, keyed ? 4 : 3);
        QCOMPARE(a->integer(0), 5);
    }

    // An SQL recordset over a join keeps its keys in result order and reads rows by key.
    void queryRecordsetOverJoin() {
        TestDb t(6);
        // Each of IDs 2, 4 and 5 gets two Link rows, so DISTINCT is needed to give three result
        // rows.
        for (int id : {2, 4, 5})
            t.db->exec(QStringLiteral("INSERT INTO Link VALUES(?, 9), (?, 9)"), {id, id});
        auto rs =
            t.db->openQuery(QStringLiteral("SELECT DISTINCT Wort.* FROM Wort, Link WHERE Link.IDV = Wort.ID "
                                           "AND Link.ID = ? ORDER BY Wort.Text DESC"),
                            {9}, QStringLiteral("ID"));
        QVERIFY(!rs->isTableRecordset());
        QCOMPARE(rs->tableName(), QStringLiteral("Wort"));
        QCOMPARE(rs->RecordCount(), 3);
        QCOMPARE(rs->fieldNames(), QStringList({"ID", "Text", "Pflicht", "Score"}));
        QList<int> ids;
        for (; !rs->IsEOF(); rs->MoveNext()) {
            QCOMPARE(rs->AbsolutePosition(), ids.size());
            ids << rs->integer(0);
        }
        // The order follows ORDER BY Wort.Text DESC: w5, w4, w2.
        QCOMPARE(ids, QList<int>({5, 4, 2}));
        // Rows are read when they become current, so a change made meanwhile shows.
        t.db->exec(QStringLiteral("UPDATE Wort SET Text = 'neu' WHERE ID = 4"));
        // ID 4 now reads 'neu', and "N*" ignores case. It is found at position 1 because only the
        // keys were fixed when the query opened.
        rs->FindFirst(QStringLiteral("Wort.[Text] LIKE ?"), {QStringLiteral("N*")});
        QVERIFY(!rs->NoMatch());
        QCOMPARE(rs->integer(QStringLiteral("ID")), 4);
        QCOMPARE(rs->AbsolutePosition(), 1);
        // FindNext searches forward from ID 4, so the next row with ID > 0 is ID 2. FindPrevious
        // then searches back from ID 2 to ID 5.
        rs->FindNext(QStringLiteral("ID > ?"), {0});
        QCOMPARE(rs->integer(0), 2);
        rs->FindPrevious(QStringLiteral("ID > ?"), {4});
        QCOMPARE(rs->integer(0), 5);
        // Updatable through its one table.
        QVERIFY(rs->Updatable());
        rs->Edit();
        rs->setField(QStringLiteral("Score"), 1);
        rs->Update();
        QCOMPARE(t.db->scalar(QStringLiteral("SELECT Score FROM Wort WHERE ID = 5")).toInt(), 1);
        // Deleting ID 5 removes its key and leaves the count at 2. MoveNext from there reaches ID
        // 4.
        rs->Delete();
        QCOMPARE(rs->RecordCount(), 2);
        rs->MoveNext();
        QCOMPARE(rs->integer(0), 4);
        // A row deleted elsewhere reads as deleted.
        t.db->exec(QStringLiteral("DELETE FROM Wort WHERE ID = 2"));
        // Key 2 is still in the list, but its row is gone, so reading it fails as RecordDeleted.
        rs->MoveNext();
        LXB_EXPECT_ERROR(rs->value(1), EngineError::RecordDeleted);
        // Rows added through it come at the end, with their counter known before Update.
        rs->AddNew();
        // IDs 1..6 were used, so the new row gets 7 before Update.
        QCOMPARE(rs->integer(QStringLiteral("ID")), 7);
        rs->setField(QStringLiteral("Text"), QStringLiteral("sieben"));
        rs->Update();
        // The count is 3 because it counts keys 4, 2 (deleted elsewhere) and 7, and the new key
        // goes at the end, position 2.
        QCOMPARE(rs->RecordCount(), 3);
        rs->SetBookmark(rs->LastModified());
        QCOMPARE(rs->AbsolutePosition(), 2);
        QCOMPARE(rs->text(QStringLiteral("Text")), QStringLiteral("sieben"));
    }

    // Columns of several tables give a read-only copy; "SELECT * FROM <table>" texts open as tables.
    void readOnlyQueryAndDynasetTexts() {
        TestDb t(3);
        t.db->exec(QStringLiteral("INSERT INTO Link VALUES(1, 7), (3, 8)"));
        // The columns come from two tables, so the result is a read-only copy. Find still works on
        // it, but Edit fails as ReadOnly.
        auto rs = t.db->openQuery(QStringLiteral(
            "SELECT Wort.Text, Link.ID AS Nr FROM Wort JOIN Link ON Link.IDV = Wort.ID ORDER BY Nr"));
        QCOMPARE(rs->RecordCount(), 2);
        QVERIFY(!rs->Updatable());
        QCOMPARE(rs->text(0), QStringLiteral("w1"));
        rs->FindFirst(QStringLiteral("Nr = ?"), {8});
        QCOMPARE(rs->text(QStringLiteral("Text")), QStringLiteral("w3"));
        LXB_EXPECT_ERROR(rs->Edit(), EngineError::ReadOnly);
        // The key column must be in the result, and "ID" is not, so the query fails as
        // ItemNotFound.
        LXB_EXPECT_ERROR(t.db->openQuery(QStringLiteral("SELECT Text FROM Wort"), {}, QStringLiteral("ID")),
                         EngineError::ItemNotFound);

        // A bare "SELECT * FROM" one table, even with a bracketed name, opens as a table
        // recordset.
        auto table = t.db->openRecordset(QStringLiteral("SELECT * FROM [Wort]"));
        QVERIFY(table->isTableRecordset());
        QCOMPARE(table->RecordCount(), 3);
        // DISTINCT with a WHERE clause gives an updatable query instead. Of the scores 2, 3 and 4
        // over rows 1..3, two are above 2.
        auto distinct = t.db->openRecordset(QStringLiteral("SELECT DISTINCT * FROM Wort WHERE Score > 2"));
        QVERIFY(!distinct->isTableRecordset());
        QVERIFY(distinct->Updatable());
        QCOMPARE(distinct->RecordCount(), 2);
    }

    void linkTableWithoutKey() {
        TestDb t;
        auto rs = t.db->openTable(QStringLiteral("Link"));
        // Link has no key column. When empty, it is at EOF and BOF at the same time.
        QVERIFY(rs->IsEOF() && rs->IsBOF());
        QCOMPARE(rs->RecordCount(), 0);
        for (int i = 1; i <= 3; ++i) {
            rs->AddNew();
            rs->setField(QStringLiteral("IDV"), 10);
            rs->setField(QStringLiteral("ID"), i);
            rs->Update();
        }
        QCOMPARE(rs->RecordCount(), 3);
        // Without a key, the row is found by both of its columns. After deleting (10, 2), only IDs
        // 1 and 3 remain for IDV 10.
        rs->FindFirst(QStringLiteral("IDV = ? AND ID = ?"), {10, 2});
        QVERIFY(!rs->NoMatch());
        rs->Delete();
        rs->FindFirst(QStringLiteral("IDV = ?"), {10});
        QCOMPARE(rs->integer(1), 1);
        rs->FindNext(QStringLiteral("IDV = ?"), {10});
        QCOMPARE(rs->integer(1), 3);
        QCOMPARE(rs->RecordCount(), 2);
    }

    // Recordsets of a closed database throw; destroying them later is safe (run under ASan).
    void closedDatabaseRecordsets() {
        TestDb t(5);
        auto table = t.db->openTable(QStringLiteral("Wort"));
        auto query = t.db->openQuery(QStringLiteral("SELECT * FROM Wort"), {}, QStringLiteral("ID"));
        auto copy = t.db->openQuery(QStringLiteral("SELECT count(*) AS n FROM Wort"));
        // The table recordset has a pending Edit when the database closes.
        table->Edit();
        t.db->close();
        // Every call on a recordset of a closed database throws ObjectClosed, except Close, which
        // must still succeed.
        for (Recordset* rs : {table.get(), query.get(), copy.get()}) {
            QVERIFY(!rs->isOpen());
            LXB_EXPECT_ERROR(rs->MoveNext(), EngineError::ObjectClosed);
            LXB_EXPECT_ERROR(rs->value(0), EngineError::ObjectClosed);
            LXB_EXPECT_ERROR(rs->FindFirst(QStringLiteral("1")), EngineError::ObjectClosed);
            LXB_EXPECT_ERROR(rs->RecordCount(), EngineError::ObjectClosed);
            LXB_EXPECT_ERROR(rs->AddNew(), EngineError::ObjectClosed);
            LXB_EXPECT_ERROR(rs->Update(), EngineError::ObjectClosed);
            LXB_EXPECT_ERROR(rs->IsEOF(), EngineError::ObjectClosed);
            rs->Close();
        }
        // The database object going first leaves the recordset closed, not dangling.
        TestDb u(2);
        auto survivor = u.db->openTable(QStringLiteral("Wort"));
        // Destroying the database object itself also leaves the recordset closed.
        u.db.reset();
        LXB_EXPECT_ERROR(survivor->MoveFirst(), EngineError::ObjectClosed);
        // A recordset closed on its own.
        TestDb v(2);
        auto rs = v.db->openTable(QStringLiteral("Wort"));
        rs->Close();
        LXB_EXPECT_ERROR(rs->MoveFirst(), EngineError::ObjectClosed);
        // Closing a recordset leaves the data untouched.
        QCOMPARE(v.db->scalar(QStringLiteral("SELECT count(*) FROM Wort")).toInt(), 2);
    }

    // Long walks read ahead; a write made meanwhile must still show in the rows that follow.
    void longWalksSeeWritesMadeMeanwhile_data() {
        QTest::addColumn<bool>("keyset");
        QTest::newRow("table") << false;
        QTest::newRow("keyset") << true;
    }
    void longWalksSeeWritesMadeMeanwhile() {
        QFETCH(bool, keyset);
        TestDb t(600);
        auto rs = keyset ? t.db->openQuery(QStringLiteral("SELECT * FROM Wort WHERE Score <> ?"), {99}, "ID")
                         : t.db->openTable(QStringLiteral("Wort"));
        QCOMPARE(rs->isTableRecordset(), !keyset);
        int n = 0;
        for (; !rs->IsEOF(); rs->MoveNext(), ++n) {
            // The table walk skips the deleted ID 302, so from n = 301 on it reads ID n + 2. The
            // keyset walk keeps reading ID n + 1.
            const int id = n + 1 + (!keyset && n >= 301 ? 1 : 0);
            QCOMPARE(rs->AbsolutePosition(), n);
            // Only the keyset walk can reach 302. The table walk jumps from 301 to 303.
            if (id == 302) { // only a keyset still holds the deleted row
                LXB_EXPECT_ERROR(rs->value(0), EngineError::RecordDeleted);
                continue;
            }
            QCOMPARE(rs->integer(0), id);
            // The writes happen in the middle of the walk, so rows already read ahead must not
            // hide them.
            if (id == 300) {
                t.db->exec(QStringLiteral("UPDATE Wort SET Text = 'geändert' WHERE ID = 301"));
                t.db->exec(QStringLiteral("DELETE FROM Wort WHERE ID = 302"));
            }
            QCOMPARE(rs->text(1), id == 301 ? QStringLiteral("geändert") : QStringLiteral("w%1").arg(id));
        }
        // The keyset still counts the deleted key, so it gives 600 rows. The table gives 599.
        QCOMPARE(n, keyset ? 600 : 599);
        // A find walk with positions, with rows the criteria skip.
        QList<int> positions;
        rs->FindFirst(QStringLiteral("Score = ?"), {1});
        while (!rs->NoMatch()) {
            positions << rs->AbsolutePosition();
            rs->FindNext(QStringLiteral("Score = ?"), {1});
        }
        QCOMPARE(positions.size(), 100);
        // Score 1 means ID % 6 == 0, which gives IDs 6..600 in steps of 6: 100 rows, the first at
        // position 5. ID 600 sits at position 599, or at 598 in the table, where ID 302 is gone.
        QCOMPARE(positions.first(), 5);
        QCOMPARE(positions.last(), keyset ? 599 : 598);
    }

    void recordsetInsideTransactions() {
        TestDb t(2);
        auto rs = t.db->openTable(QStringLiteral("Wort"));
        {
            Transaction command(*t.db);
            // tryRow returns the error of the failed Update instead of throwing, so the
            // transaction stays open. CancelUpdate clears the add before the second AddNew.
            const auto err = t.db->tryRow([&] {
                rs->AddNew();
                rs->setField(QStringLiteral("Text"), QStringLiteral("viel zu lang"));
                rs->Update();
            });
            QVERIFY(err.has_value());
            QCOMPARE(err->number, EngineError::FieldTooLong);
            rs->CancelUpdate();
            rs->AddNew();
            rs->setField(QStringLiteral("Text"), QStringLiteral("ok"));
            rs->Update();
            command.commit();
        }
        // Only the second add was committed, so two seeded rows plus "ok" give 3.
        QCOMPARE(rs->RecordCount(), 3);
        rs->MoveLast();
        QCOMPARE(rs->text(1), QStringLiteral("ok"));
    }
};

LXB_REGISTER_TEST(TestRecordset);
#include "tst_recordset.moc"
