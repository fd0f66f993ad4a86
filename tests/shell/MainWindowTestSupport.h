/*
 * Helpers for the main-window tests. Env gives each test its own program and user-data folders
 * under a temporary directory, points programLocations() at them, and replaces Form1::EndProgram
 * with a counter. On destruction it unloads all windows, calls resetProgramLocations and deletes
 * the AppName settings. makeSample and makeDatabase write small current-format databases through
 * Fixtures, built from entry(). StartUpRun drives Form1::StartUp with the splash timer stopped and
 * records every value the splash progress bar takes. fillList and listCleared prepare and check
 * the list window's grid, and errorText builds the expected text of an error message.
 */
#pragma once

#include "ScriptedHost.h"
#include "WindowTestSupport.h"
#include "fixtures/Fixtures.h"

#include "core/Global.h"
#include "list/Liste.h"
#include "platform/Settings.h"
#include "platform/grid/FlexGrid.h"
#include "shell/Form1.h"
#include "shell/Forms.h"
#include "shell/SampleDatabase.h"
#include "shell/frmSplash.h"

#include <QDir>
#include <QFileInfo>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace mwtest {

// Both dates are set to the same fixed value, so entries built here differ only in the four fields
// passed in.
inline FixtureEntry entry(const QString& l1, const QString& l2, const QString& wortart = {},
                          const QStringList& bereiche = {}) {
    FixtureEntry e;
    e.lang1Main = l1;
    e.lang2Main = l2;
    e.wortart = wortart;
    e.bereiche = bereiche;
    e.eingabedatum = QStringLiteral("20260101");
    e.aenderungsdatum = QStringLiteral("20260101");
    return e;
}

// A program folder and a user data folder of the test's own, with a small sample database, and a
// main window that ends the program by counting instead of quitting.
class Env {
public:
    QTemporaryDir dir;
    QString programFolder;
    QString userFolder;
    bool programWritable = true;
    int programEnds = 0;

    Env() {
        programFolder = dir.filePath(QStringLiteral("program"));
        userFolder = dir.filePath(QStringLiteral("user data"));
        QDir().mkpath(programFolder);
        QDir().mkpath(userFolder);
        // The lambdas capture this, so Env must outlive every call to the locations; that is also
        // why copying is deleted below. programWritable is read on each call, so a test can change
        // it after construction.
        programLocations() = {[this] { return programFolder; }, [this] { return userFolder; },
                              [this](const QString&) { return programWritable; }};
        // Ending the program only increments programEnds, so a test can count how often the end
        // was reached without the test process quitting.
        Form1::EndProgram() = [this] { ++programEnds; };
        // Each test starts from no saved settings, so a RecentDB left behind by an earlier case
        // cannot steer this one.
        DeleteSetting(AppName, QString(), QString());
    }
    ~Env() {
        // Windows are unloaded before the locations are reset, so none outlives the folders this
        // object hands out.
        Forms::reset();
        resetProgramLocations();
        Form1::EndProgram() = [] {};
        DeleteSetting(AppName, QString(), QString());
    }
    Env(const Env&) = delete;
    Env& operator=(const Env&) = delete;

    // The sample lives in the program folder, while makeDatabase writes straight into the
    // temporary directory.
    QString samplePath() const { return QDir(programFolder).filePath(QStringLiteral("ExampleGerman.lxb")); }
    void makeSample() {
        Fixtures::createCurrent(samplePath(), QStringLiteral("German"), QStringLiteral("English"),
                                {entry("Haus", "house", "noun", {"home"}), entry("gehen", "go", "verb"),
                                 entry("rot", "red", "adjective", {"colours"})});
    }
    // A database of the current format with three entries.
    QString makeDatabase(const QString& name, const QString& l1 = QStringLiteral("Spanish"),
                         const QString& l2 = QStringLiteral("German")) {
        const QString p = dir.filePath(name);
        Fixtures::createCurrent(p, l1, l2,
                                {entry("casa", "Haus", "noun"), entry("perro", "Hund", "noun", {"animals"}),
                                 entry("ir", "gehen", "verb")});
        return p;
    }
    QString path(const QString& name) const { return dir.filePath(name); }
};

inline QString recentDB() {
    return GetSetting(AppName, QStringLiteral("Parameters"), QStringLiteral("RecentDB"));
}

inline void setRecentDB(const QString& p) {
    SaveSetting(AppName, QStringLiteral("Parameters"), QStringLiteral("RecentDB"), p);
}

// Runs the start-up sequence with a start-up window that records its progress values.
class StartUpRun {
public:
    QList<int> progress;
    frmSplash* splash = nullptr;

    Form1* run() {
        splash = Forms::splash();
        splash->Timer1->stop(); // the sequence is run here, not by the tick
        // The connection is made before form1() and StartUp, so every value set during start-up is
        // recorded. It is removed afterwards, so later changes to the bar are not appended.
        const QMetaObject::Connection c = QObject::connect(splash->ProgressBar1, &QProgressBar::valueChanged,
                                                           [this](int v) { progress << v; });
        Form1* f = Forms::form1();
        f->StartUp();
        QObject::disconnect(c);
        return f;
    }
    // Gives -1 while run() has not been called.
    int current() const { return splash ? splash->ProgressBar1->value() : -1; }
};

// The list window's grid holds rows of an earlier search.
inline void fillList(int rows) {
    FlexGrid* g = Forms::liste()->MSFlexGrid1;
    // Row 0 is the header, so fillList(3) makes 4 grid rows. Row 1 gets the header's height
    // because listCleared treats a second row of height zero as empty.
    g->setRows(rows + 1);
    g->setRowHeight(1, g->RowHeight(0));
    for (int r = 1; r <= rows; ++r)
        g->setTextMatrix(r, 1, QStringLiteral("row %1").arg(r));
}

// True for a grid with only the header, or with one extra row hidden at height zero. After
// fillList(1), row 1 has the header's height, so the result is false.
inline bool listCleared() {
    const FlexGrid* g = Forms::liste()->MSFlexGrid1;
    return g->Rows() <= 1 || (g->Rows() == 2 && g->RowHeight(1) == 0);
}

inline QString errorText(const QString& description) {
    // QChar(13) is a carriage return between the fixed English prefix and the description, the
    // form the error messages are compared against.
    return QStringLiteral("The following error occured: ") + QChar(13) + description;
}

} // namespace mwtest
