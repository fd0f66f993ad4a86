#pragma once

#include "../list/ListTestSupport.h"
#include "ScriptedHost.h"

#include "core/Global.h"
#include "platform/Settings.h"
#include "selection/Form2.h"

#include <QListWidget>
#include <QTemporaryDir>

// Helpers of the selection tests: a fixture file opened as the main window's database, with the
// list's value lists and the selection window set up as the main window's open command leaves them.
namespace seltest {

using listtest::entry;

class Env {
public:
    QTemporaryDir dir;
    int fileNo = 0;

    // Writes the entries into a new file, opens it and resets the selection window for it.
    Form2* open(const QList<FixtureEntry>& entries, QList<qint64>* ids = nullptr) {
        const QString path = dir.filePath(QStringLiteral("sel%1.lxb").arg(++fileNo));
        const QList<qint64> written =
            Fixtures::createCurrent(path, QStringLiteral("English"), QStringLiteral("German"), entries);
        if (ids)
            *ids = written;
        if (!listtest::openInForm1(path))
            return nullptr;
        if (!Forms::form1()->SetLanguageSettings())
            return nullptr;
        Forms::liste()->GetProperties();
        Form2* f2 = Forms::form2();
        f2->initialisiere();
        return f2;
    }
    Database& db() { return *Forms::form1()->clsdb.dbKopieren; }
};

// The IDs in column 1 of the list, top to bottom.
inline QList<qint64> listedIds() {
    QList<qint64> ids;
    const FlexGrid& g = *Forms::liste()->MSFlexGrid1;
    for (int r = 1; r < g.Rows(); ++r)
        ids << g.TextMatrix(r, ListCol::ID).toLongLong();
    return ids;
}

inline QStringList items(const QListWidget* l) {
    QStringList out;
    for (int i = 0; i < l->count(); ++i)
        out << l->item(i)->text();
    return out;
}

// Moves the values to the right list of their pair.
inline void choose(QListWidget* left, QListWidget* right, const QStringList& values) {
    for (const QString& v : values) {
        const auto found = left->findItems(v, Qt::MatchExactly);
        if (found.isEmpty())
            right->addItem(v);
        else
            right->addItem(left->takeItem(left->row(found.first())));
    }
}

// The start of a test class: the window tests' start, and the folder for the fixture files.
inline void initCase(const Env& env) {
    listtest::initWindowTests();
    QVERIFY(env.dir.isValid());
}

// After each case: the windows' reset, and no exception pairs left from the case.
inline void cleanupCase() {
    listtest::resetWindows();
    DeleteSetting(AppName, QStringLiteral("Exceptions"));
}

} // namespace seltest
