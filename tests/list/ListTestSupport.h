#pragma once

#include "../core/CoreTestSupport.h"
#include "../shell/WindowTestSupport.h"
#include "core/Expression.h"
#include "core/Utilities.h"
#include "fixtures/Fixtures.h"
#include "list/ListColumns.h"
#include "list/Liste.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "platform/widgets/ActivationService.h"
#include "shell/Form1.h"

#include <QStringList>
#include <QTest>
#include <vector>

// Helpers of the list tests: start and reset the windows, open a fixture file in the main window's
// state, and fill the list the way the selection's search does (that search is not part of the
// program yet).
namespace listtest {

using shelltest::initWindowTests;

// After each case: the windows' reset, and no window remembered as the last active one.
inline void resetWindows() {
    shelltest::resetWindows();
    ActivationService::instance().forgetLastActive();
}

// An entry with the two expressions given by their main parts.
using coretest::entry;

// Opens the file as the main window's database: handler, recordsets, language and field names.
inline bool openInForm1(const QString& path, bool readOnly = false) {
    Form1* f = Forms::form1();
    f->clsdb.dbKopieren = Database::open(path, readOnly);
    if (!f->clsdb.OpenAllRecordsets() || !f->clsdb.GetLanguages())
        return false;
    f->DBName = path;
    f->lang1 = f->clsdb.lang1;
    f->lang2 = f->clsdb.lang2;
    return true;
}

// The items of one entry's links, in link order, each followed by "; " but the last by ";".
inline QString multiValue(Database& db, const QString& linkTable, const QString& textTable,
                          const QString& key, const QString& textField, qint64 id) {
    QStringList items;
    for (const QVariantList& row : db.query(
             QStringLiteral("SELECT t.%1 FROM %2 z JOIN %3 t ON t.%4 = z.ID WHERE z.IDV = ? ORDER BY z.rowid")
                 .arg(textField, linkTable, textTable, key),
             {id}))
        items << row.value(0).toString() + QLatin1Char(';');
    return items.join(QLatin1Char(' '));
}

// The 24 cells of the list row of every entry in ID order (the list row as the search writes it).
inline std::vector<QStringList> listRows(Database& db) {
    std::vector<QStringList> rows;
    const auto entries = db.query(QStringLiteral(
        "SELECT ID, Lang1_Prefix, Lang1_Main, Lang1_Suffix, Lang1_Kommentar, Lang2_Prefix, Lang2_Main, "
        "Lang2_Suffix, "
        "Lang2_Kommentar, Wortart, Beispielsatz, Zusatzinfo, Quelle, Eingabedatum, Aenderungsdatum, Score "
        "FROM Vokabular ORDER BY ID"));
    for (const QVariantList& e : entries) {
        auto t = [&](int i) { return e.value(i).toString(); };
        const qint64 id = e.value(0).toLongLong();
        QStringList cells(ListCol::Count);
        cells[ListCol::ID] = QString::number(id);
        cells[ListCol::Spanisch] = generiereAusdruck(t(1), t(2), t(3), t(4));
        cells[ListCol::Deutsch] = generiereAusdruck(t(5), t(6), t(7), t(8));
        cells[ListCol::Wortart] = t(9);
        cells[ListCol::GrammatikalischeAttribute] =
            multiValue(db, QStringLiteral("GrammatikalischeAttribute_Zwischen"),
                       QStringLiteral("GrammatikalischeAttribute"), QStringLiteral("IDA"),
                       QStringLiteral("Attribut_Text"), id);
        cells[ListCol::FunktionaleAttribute] = multiValue(
            db, QStringLiteral("FunktionaleAttribute_Zwischen"), QStringLiteral("FunktionaleAttribute"),
            QStringLiteral("IDA"), QStringLiteral("Attribut_Text"), id);
        cells[ListCol::Bereich] =
            multiValue(db, QStringLiteral("Bereiche_Zwischen"), QStringLiteral("Bereiche"),
                       QStringLiteral("ID"), QStringLiteral("Bereich_Text"), id);
        cells[ListCol::Beispielsatz] = t(10);
        cells[ListCol::Zusatzinfo] = t(11);
        cells[ListCol::Quelle] = t(12);
        cells[ListCol::Eingabedatum] = FormatDBDate(t(13));
        cells[ListCol::Aenderungsdatum] = FormatDBDate(t(14));
        cells[ListCol::Score] = t(15);
        for (int i = 0; i < 4; ++i) {
            cells[ListCol::Spanisch_Prefix + i] = t(1 + i);
            cells[ListCol::Deutsch_Prefix + i] = t(5 + i);
        }
        cells[ListCol::Eingabe_mod] = t(13);
        cells[ListCol::Aenderung_mod] = t(14);
        rows.push_back(cells);
    }
    return rows;
}

// Fills the list with every entry of the main window's database, as a search that finds them all:
// header-only first, then one row per entry; the marker and the change count start at 0.
inline void fillList() {
    Liste* l = Forms::liste();
    Form1* f = Forms::form1();
    l->initialisiereListe();
    FlexGrid& g = *l->MSFlexGrid1;
    const auto rows = listRows(*f->clsdb.dbKopieren);
    g.beginFill(int(rows.size()));
    for (const QStringList& r : rows)
        g.appendRow(r);
    g.endFill();
    l->SetzeStatus();
    l->lfd = 0;
    l->previousRow = 0;
    f->ListeNichtLeer = g.Rows() > 1;
}

// The picture that marks the list's current row, from the source tree.
inline QString markerPath() {
    return QFINDTESTDATA("../../resources/marke.gif");
}

// Opens the file as the main window's database and gives the list its row marker; the list window,
// not yet filled, or nullptr when the file does not open.
inline Liste* openListOn(const QString& path, bool readOnly = false) {
    if (!openInForm1(path, readOnly))
        return nullptr;
    Forms::form1()->Marke_bmp = markerPath();
    return Forms::liste();
}

// As openListOn, with the list filled with every entry of the file.
inline Liste* openFilledList(const QString& path, bool readOnly = false) {
    Liste* l = openListOn(path, readOnly);
    if (l)
        fillList();
    return l;
}

// The texts of column col of the data rows, top to bottom.
inline QStringList column(const FlexGrid& g, int col) {
    QStringList out;
    for (int r = 1; r < g.Rows(); ++r)
        out << g.TextMatrix(r, col);
    return out;
}

// Rows that carry a picture in column 0.
inline QList<int> markedRows(const FlexGrid& g) {
    QList<int> out;
    for (int r = 0; r < g.Rows(); ++r)
        if (!g.pictureAt(r, 0).isNull())
            out << r;
    return out;
}

} // namespace listtest
