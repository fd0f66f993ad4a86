// The main window's open path on any file: the input is written to a vocabulary file that the
// program opens at start-up and again through File > Open (check, version, conversion of an older
// file, languages, recordsets, clean-up); a file it accepts is then walked, searched, given a new
// entry and an edited cell, applied and closed by Quit. Each input runs twice: as a file new to the
// program, and as one the program has a matching record of (the reopen through File > Open of
// the first run takes that path too, with the record its own clean close wrote).
//
// Beyond the sanitizers the oracle is the user's data: a refused file is byte-identical
// afterwards; an accepted file that was sound still passes SQLite's integrity check, and every
// entry that an independent reader could read before, with its links, synonyms and relations, is
// still there unchanged, apart from the entry the run edited on purpose.
#include "FuzzDriver.h"

#include "core/Global.h"
#include "database/DBHandler.h"
#include "database/KnownFiles.h"
#include "list/ListColumns.h"
#include "list/Liste.h"
#include "platform/LxbError.h"
#include "platform/Settings.h"
#include "platform/db/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "selection/Form2.h"
#include "shell/Form1.h"
#include "shell/Forms.h"
#include "shell/SampleDatabase.h"
#include "shell/frmSplash.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSet>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <cstdio>
#include <sqlite3.h>

namespace {

// ---- An independent reader: the SQLite C API, read-only, nothing of the program's engine.

class Reader {
public:
    // immutable: the file is read as it lies, without locks or a journal look-up, so that reading
    // can never change it (the input is the program's to open first).
    Reader(const QString& path, bool immutable) {
        QByteArray uri = "file:" + QUrl::toPercentEncoding(path, "/");
        if (immutable)
            uri += "?immutable=1";
        if (sqlite3_open_v2(uri.constData(), &m_db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) !=
            SQLITE_OK) {
            sqlite3_close(m_db);
            m_db = nullptr;
        }
    }
    ~Reader() { sqlite3_close(m_db); }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    bool isOpen() const { return m_db != nullptr; }

    // Each row as "value|value|..." with its storage class, until the end or the first error;
    // the rows read before an error are kept. False on an error.
    bool rows(const char* sql, const std::function<void(sqlite3_stmt*, const QString&)>& fn) {
        if (!m_db)
            return false;
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(m_db, sql, -1, &st, nullptr) != SQLITE_OK) {
            sqlite3_finalize(st);
            return false;
        }
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            QString row;
            for (int i = 0; i < sqlite3_column_count(st); ++i) {
                const int type = sqlite3_column_type(st, i);
                row += QString::number(type) + QLatin1Char(':');
                if (type != SQLITE_NULL)
                    row += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)),
                                             sqlite3_column_bytes(st, i));
                row += QLatin1Char('|');
            }
            fn(st, row);
        }
        sqlite3_finalize(st);
        return rc == SQLITE_DONE;
    }

    QString integrity() {
        QStringList out;
        if (!rows("PRAGMA integrity_check(20)", [&](sqlite3_stmt* st, const QString&) {
                out << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
            }))
            out << QString::fromUtf8(m_db ? sqlite3_errmsg(m_db) : "cannot open");
        return out.join(QLatin1Char('\n'));
    }

private:
    sqlite3* m_db = nullptr;
};

// What the reader sees of the user's data: entries by ID, and the rows that hang on entries with
// the entries they hang on.
struct Snapshot {
    QHash<qint64, QString> entries;
    struct Dependent {
        QString table, row;
        qint64 entry1 = 0, entry2 = 0; // the entries the row needs (entry2 = entry1 for one)
        qint64 textKey = 0;            // for link rows: the key of their text
    };
    QList<Dependent> dependents;
    QHash<QString, QHash<qint64, QString>> texts; // text table -> key -> row

    static Snapshot read(Reader& r) {
        Snapshot s;
        r.rows("SELECT ID, * FROM Vokabular", [&](sqlite3_stmt* st, const QString& row) {
            s.entries.insert(sqlite3_column_int64(st, 0), row);
        });
        struct Link {
            const char *link = nullptr, *text = nullptr, *key = nullptr;
        };
        for (const Link& l : {Link{"Bereiche_Zwischen", "Bereiche", "ID"},
                              Link{"GrammatikalischeAttribute_Zwischen", "GrammatikalischeAttribute", "IDA"},
                              Link{"FunktionaleAttribute_Zwischen", "FunktionaleAttribute", "IDA"}}) {
            const QString table = QString::fromLatin1(l.link);
            r.rows(QStringLiteral("SELECT IDV, ID, * FROM %1").arg(table).toUtf8().constData(),
                   [&](sqlite3_stmt* st, const QString& row) {
                       const qint64 e = sqlite3_column_int64(st, 0);
                       s.dependents << Dependent{table, row, e, e, sqlite3_column_int64(st, 1)};
                   });
            auto& keys = s.texts[QString::fromLatin1(l.text)];
            r.rows(
                QStringLiteral("SELECT %1, * FROM %2")
                    .arg(QLatin1String(l.key), QLatin1String(l.text))
                    .toUtf8()
                    .constData(),
                [&](sqlite3_stmt* st, const QString& row) { keys.insert(sqlite3_column_int64(st, 0), row); });
        }
        r.rows("SELECT VID, * FROM Synonyme", [&](sqlite3_stmt* st, const QString& row) {
            const qint64 e = sqlite3_column_int64(st, 0);
            s.dependents << Dependent{QStringLiteral("Synonyme"), row, e, e, 0};
        });
        r.rows("SELECT von, nach, * FROM Referenzen", [&](sqlite3_stmt* st, const QString& row) {
            s.dependents << Dependent{QStringLiteral("Referenzen"), row, sqlite3_column_int64(st, 0),
                                      sqlite3_column_int64(st, 1), 0};
        });
        return s;
    }
};

QString textTableOf(const QString& linkTable) {
    return linkTable.left(linkTable.size() - int(qstrlen("_Zwischen")));
}

// Everything readable before must still be there, unless it belongs to the edited entry.
void verifyKept(const Snapshot& before, const Snapshot& after, qint64 edited) {
    for (auto it = before.entries.cbegin(); it != before.entries.cend(); ++it) {
        if (it.key() == edited)
            continue;
        const auto now = after.entries.constFind(it.key());
        if (now == after.entries.cend())
            fuzz::fail(QStringLiteral("entry %1 was lost").arg(it.key()));
        if (*now != *it)
            fuzz::fail(QStringLiteral("entry %1 changed: %2 -> %3").arg(it.key()).arg(*it, *now));
    }
    QSet<QString> rowsAfter;
    for (const auto& d : after.dependents)
        rowsAfter.insert(d.table + QLatin1Char('#') + d.row);
    for (const auto& d : before.dependents) {
        const bool kept = before.entries.contains(d.entry1) && before.entries.contains(d.entry2) &&
                          d.entry1 != edited && d.entry2 != edited;
        if (!kept)
            continue;
        if (!rowsAfter.contains(d.table + QLatin1Char('#') + d.row))
            fuzz::fail(
                QStringLiteral("a row of %1 of entry %2 was lost: %3").arg(d.table).arg(d.entry1).arg(d.row));
        if (!d.table.endsWith(QLatin1String("_Zwischen")))
            continue;
        const QString textTable = textTableOf(d.table);
        const QString text = before.texts.value(textTable).value(d.textKey);
        if (!text.isEmpty() && after.texts.value(textTable).value(d.textKey) != text)
            fuzz::fail(QStringLiteral("text %1 of %2, used by entry %3, was lost or changed")
                           .arg(d.textKey)
                           .arg(textTable)
                           .arg(d.entry1));
    }
}

void verifySound(const QString& path, const QString& what) {
    Reader r(path, false);
    const QString result = r.integrity();
    if (result != QLatin1String("ok"))
        fuzz::fail(what + QStringLiteral(" fails the integrity check: ") + result);
}

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ---- Driving the windows

// Reads every field of every row of the handler's recordsets (a bounded number of rows each).
void walk(CDBHandler& h) {
    for (auto* rs :
         {&h.rsKopieren, &h.rsVokabular, &h.rsVerweise, &h.rsGrammatikalischeAttribute,
          &h.rsGrammatikalischeAttribute_Zwischen, &h.rsFunktionaleAttribute,
          &h.rsFunktionaleAttribute_Zwischen, &h.rsBereiche, &h.rsBereiche_Zwischen, &h.rsSynonyme}) {
        if (!*rs)
            continue;
        try {
            Recordset& r = **rs;
            r.MoveFirst();
            for (int n = 0; n < 300 && !r.IsEOF(); ++n) {
                for (int i = 0; i < r.fieldCount(); ++i) {
                    r.value(i);
                    r.text(i);
                }
                r.MoveNext();
            }
            r.RecordCount();
        } catch (const LxbError&) {
            // The engine's refusal of a damaged row is an answer, not a finding.
        }
    }
}

// Types text on the list's cell through the grid and the editor it opens, and commits it.
void typeInto(Liste* l, int row, int col, const QString& text) {
    FlexGrid& g = *l->MSFlexGrid1;
    if (row >= g.Rows())
        return;
    g.setRow(row);
    g.setCol(col);
    QTest::keyClicks(g.view(), text.left(1));
    if (!l->txtEdit->isHidden()) {
        QTest::keyClicks(l->txtEdit, text.mid(1));
        QTest::keyClick(l->txtEdit, Qt::Key_Return);
    }
}

// Search, new entry, edited cell, Apply; returns the entry whose cell was edited (0: none).
qint64 useTheList() {
    Form2* f2 = Forms::form2();
    f2->Command4_Click(); // search with every criterion open: the whole vocabulary
    Liste* l = Forms::liste();
    l->show();
    FlexGrid& g = *l->MSFlexGrid1;
    qint64 edited = 0;
    if (g.Rows() > 1 && g.RowHeight(1) > 0) {
        edited = g.TextMatrix(1, ListCol::ID).toLongLong();
        typeInto(l, 1, ListCol::Beispielsatz, QStringLiteral("edited"));
    }
    l->Command3_Click();
    typeInto(l, g.Rows() - 1, ListCol::Spanisch_Main, QStringLiteral("neu"));
    typeInto(l, g.Rows() - 1, ListCol::Deutsch_Main, QStringLiteral("new"));
    l->Command2_Click();
    return edited;
}

struct Run {
    bool accepted = false;
    bool converted = false;
    QString finalPath;
    qint64 edited = 0;
};

Run runProgram(fuzz::AnsweringHost& host, const QString& input, const QString& convertedPath) {
    Run run;
    // Start-up opens the file last used, converting it into convertedPath when it is older.
    host.fileAnswers = {convertedPath};
    SaveSetting(AppName, QStringLiteral("Parameters"), QStringLiteral("RecentDB"), input);
    frmSplash* splash = Forms::splash();
    splash->Timer1->stop(); // the start-up sequence runs here, not from the splash's tick
    Form1* f = Forms::form1();
    f->StartUp();
    if (f->DBName.isEmpty() || !f->clsdb.dbKopieren)
        return run;
    run.accepted = true;
    run.converted = f->DBName != input;
    run.finalPath = f->DBName;

    // File > Open of the same file, as a user who opens it again.
    host.fileAnswers = {run.finalPath, convertedPath + QStringLiteral(".again.lxb")};
    f->Datei_Open_Click();
    if (f->DBName.isEmpty() || !f->clsdb.dbKopieren)
        return run;
    walk(f->clsdb);
    run.edited = useTheList();
    walk(f->clsdb);
    f->Command4_Click(); // Quit: the clean-up, then the file is closed
    return run;
}

QTemporaryDir* g_folders = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::initApplication();
    static QTemporaryDir folders;
    g_folders = &folders;
    const QString program = folders.filePath(QStringLiteral("program"));
    const QString user = folders.filePath(QStringLiteral("user"));
    QDir().mkpath(program);
    QDir().mkpath(user);
    // The list's row marker, as the program folder holds it.
    QFile::copy(QStringLiteral(LEXIQO_MARKER), program + QStringLiteral("/marke.gif"));
    programLocations() = {[program] { return program; }, [user] { return user; },
                          [](const QString&) { return true; }};
    Form1::EndProgram() = [] {};
    return 0;
}

namespace {

// One run of the program on the input. With recorded, the program finds a record of a clean
// close that matches the file, as if it had left the file so and the disk had changed it since:
// the file then gets the page check only, and the clean-up must not delete through an index that
// the full check would have refused.
void runOnce(const QByteArray& bytes, bool recorded) {
    // Every input in a folder of its own: no file, journal or converted copy of one input is
    // seen by the next.
    QTemporaryDir dir(g_folders->filePath(QStringLiteral("inputXXXXXX")));
    const QString input = dir.filePath(QStringLiteral("vocabulary.lxb"));
    const QString converted = dir.filePath(QStringLiteral("converted.lxb"));
    {
        QFile f(input);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            fuzz::fail(QStringLiteral("cannot write the input to ") + input);
    }
    Snapshot before;
    bool inputSound = false;
    {
        Reader r(input, true);
        before = Snapshot::read(r);
        inputSound = r.integrity() == QLatin1String("ok");
    }

    DeleteSetting(AppName, QString(), QString());
    if (recorded)
        KnownFiles::remember(input, false);
    fuzz::AnsweringHost host;
    const Run run = runProgram(host, input, converted);
    Forms::reset();
    DeleteSetting(AppName, QString(), QString());

    if (fuzz::verbose())
        std::fprintf(stderr, "%s: accepted %d, converted %d, edited entry %lld, %d message(s), last: %s\n",
                     recorded ? "recorded" : "new", run.accepted, run.converted,
                     static_cast<long long>(run.edited), host.messages, qPrintable(host.lastMessage));
    if (!run.accepted || run.converted) {
        // Refused, or only read by the conversion: the file is as it was.
        if (bytesOf(input) != bytes)
            fuzz::fail(run.accepted ? QStringLiteral("the converted source file was changed")
                                    : QStringLiteral("a refused file was changed"));
    }
    if (!run.accepted)
        return;
    // A recorded file damaged already can pass the page check; what it held must still be there,
    // but it stays as damaged as it came.
    if (!recorded || inputSound || run.converted)
        verifySound(run.finalPath, run.converted ? QStringLiteral("the converted file")
                                                 : QStringLiteral("the accepted file"));
    if (run.converted)
        return;
    Reader r(run.finalPath, false);
    const Snapshot after = Snapshot::read(r);
    if (fuzz::verbose())
        std::fprintf(stderr, "entries before %lld, after %lld\n",
                     static_cast<long long>(before.entries.size()),
                     static_cast<long long>(after.entries.size()));
    verifyKept(before, after, run.edited);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    runOnce(bytes, false);
    runOnce(bytes, true);
    return 0;
}
