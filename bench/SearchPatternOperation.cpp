#include "BenchContext.h"
#include "CApi.h"
#include "ListFill.h"
#include "Operations.h"
#include "list/Liste.h"
#include "platform/db/Database.h"
#include "platform/grid/FlexGrid.h"
#include "selection/Form2.h"
#include "selection/LstFkt.h"
#include "shell/Form1.h"

#include <QLineEdit>
#include <QListWidget>
#include <memory>

// search_pattern: the search for a typed pattern of the main part of language 1 ("*e*") plus one
// area criterion (the area with the most matches, moved to the chosen side of its value-list
// pair); the matching entries fill the list. Runs after search_all, which opened the vocabulary in
// the selection window.
BenchOperation searchPatternOperation(BenchContext& ctx) {
    struct State {
        int expected = -1;
        QString area;
    };
    auto s = std::make_shared<State>();
    BenchOperation op;
    op.name = QStringLiteral("search_pattern");
    op.group = QStringLiteral("search");
    op.setUp = [&ctx, s] {
        if (!ListFill::isOpenInForm1(ctx.cleanFile()))
            throw BenchFailure(QStringLiteral("search_pattern runs after search_all"));
        Form2* f = Forms::form2();
        f->Command2_Click();
        f->Lang1Main->setText(QStringLiteral("*e*"));
        Database& db = *Forms::form1()->clsdb.dbKopieren;
        if (s->area.isEmpty()) {
            // The area with the most entries the pattern matches (any file size has one).
            db.forEachRow(
                QStringLiteral("SELECT t.Bereich_Text, count(DISTINCT v.ID) AS n FROM Bereiche t JOIN "
                               "Bereiche_Zwischen z ON z.ID = t.ID JOIN Vokabular v ON v.ID = z.IDV "
                               "WHERE v.Lang1_Main LIKE '*e*' GROUP BY t.ID ORDER BY n DESC, t.ID "
                               "LIMIT 1"),
                {}, [&](const Database::Row& row) {
                    s->area = row.text(0);
                    s->expected = int(row.integer(1));
                    return false;
                });
            if (s->area.isEmpty())
                throw BenchFailure(QStringLiteral("search_pattern: no area has an entry matching *e*"));
        }
        // The area moved to the chosen side of its value-list pair, as the user does.
        LstFkt::SelectItem(s->area, f->lstBereichLinks);
        if (!f->lstBereichLinks->currentItem() || f->lstBereichLinks->currentItem()->text() != s->area)
            throw BenchFailure(QStringLiteral("search_pattern: the area \"%1\" is not offered").arg(s->area));
        LstFkt::MoveSelectedItem(f->lstBereichLinks, f->lstBereichRechts);
        ListFill::clearList();
    };
    op.run = [] { Forms::form2()->Command4_Click(); };
    op.tearDown = [s] {
        const int rows = Forms::liste()->MSFlexGrid1->Rows() - 1;
        if (Forms::form2()->lastSearch.outcome != SelectionSearch::Outcome::Found || rows != s->expected)
            throw BenchFailure(
                QStringLiteral("search_pattern listed %1 entries, expected %2").arg(rows).arg(s->expected));
    };
    // The floor: the same entries picked by SQLite's own GLOB (case-sensitive, so the letter is
    // given in both cases) and the area, their fields and the links of those entries read with the
    // C API.
    auto raw = std::make_shared<std::unique_ptr<RawDb>>();
    op.baselineSetUp = [&ctx, raw] { *raw = std::make_unique<RawDb>(ctx.cleanFile()); };
    op.baseline = [raw, s] {
        const QString found =
            QStringLiteral("Lang1_Main GLOB '*[eE]*' AND ID IN (SELECT z.IDV FROM Bereiche_Zwischen z JOIN "
                           "Bereiche t ON t.ID = z.ID WHERE t.Bereich_Text = '%1')")
                .arg(QString(s->area).replace(QLatin1Char('\''), QStringLiteral("''")));
        QString sql = ListFill::entriesSql();
        sql.replace(QStringLiteral(" ORDER BY ID"),
                    QStringLiteral(" WHERE ") + found + QStringLiteral(" ORDER BY ID"));
        const qint64 rows = (*raw)->stepAll(sql);
        for (const ListFill::LinkKind& kind : ListFill::linkKinds()) {
            QString links = kind.joinedSql();
            links.replace(QStringLiteral(" ORDER BY"),
                          QStringLiteral(" WHERE z.IDV IN (SELECT ID FROM Vokabular WHERE ") + found +
                              QStringLiteral(") ORDER BY"));
            (*raw)->stepAll(links);
        }
        if (s->expected >= 0 && rows != s->expected)
            throw BenchFailure(QStringLiteral("baseline read %1 entries").arg(rows));
    };
    op.baselineTearDown = [raw] { raw->reset(); };
    return op;
}
