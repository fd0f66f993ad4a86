/*
 * Supplies the queries for the entries and the three kinds of link, puts a file into the main
 * window and its search, and fills the list window's grid. The fill reads each kind's texts into a
 * map and its link rows by a plain scan. It then streams the entries in ID order, building each
 * row from views into reused buffers. The grid takes all rows between beginFill and endFill.
 * fillList and clearList reset the list and main-window state around that fill.
 */
#include "ListFill.h"

#include "BenchRunner.h"
#include "core/Expression.h"
#include "core/Utilities.h"
#include "database/DbErrors.h"
#include "list/ListColumns.h"
#include "list/Liste.h"
#include "platform/db/Database.h"
#include "platform/grid/FlexGrid.h"
#include "selection/Form2.h"
#include "shell/Form1.h"

#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <array>
#include <vector>

namespace ListFill {

// fillGrid reads these 16 columns by position (f[0] to f[15]), so their order must not change
// without changing it there too.
QString entriesSql() {
    return QStringLiteral("SELECT ID, Lang1_Prefix, Lang1_Main, Lang1_Suffix, Lang1_Kommentar, Lang2_Prefix, "
                          "Lang2_Main, Lang2_Suffix, Lang2_Kommentar, Wortart, Beispielsatz, Zusatzinfo, "
                          "Quelle, Eingabedatum, Aenderungsdatum, Score FROM Vokabular ORDER BY ID");
}

// The order is grammatical, functional, areas; fillGrid and the checks pair each index with a
// fixed list column. The attribute tables are keyed by IDA, the area table by ID.
QList<LinkKind> linkKinds() {
    auto kind = [](const char* links, const char* texts, const char* key, const char* text) {
        return LinkKind{QString::fromLatin1(links), QString::fromLatin1(texts), QString::fromLatin1(key),
                        QString::fromLatin1(text)};
    };
    return {kind("GrammatikalischeAttribute_Zwischen", "GrammatikalischeAttribute", "IDA", "Attribut_Text"),
            kind("FunktionaleAttribute_Zwischen", "FunktionaleAttribute", "IDA", "Attribut_Text"),
            kind("Bereiche_Zwischen", "Bereiche", "ID", "Bereich_Text")};
}

// Without ORDER BY the rows come in storage order; IDV is the entry, ID the text's key.
QString LinkKind::linksSql() const {
    return QStringLiteral("SELECT IDV, ID FROM %1").arg(Database::quoteName(linkTable));
}

QString LinkKind::textsSql() const {
    return QStringLiteral("SELECT %1, %2 FROM %3")
        .arg(Database::quoteName(key), Database::quoteName(textField), Database::quoteName(textTable));
}

// Ordering by z.rowid inside each entry reproduces the link order that the unjoined fill keeps
// with its stable sort.
QString LinkKind::joinedSql() const {
    return QStringLiteral("SELECT z.IDV, t.%1 FROM %2 z JOIN %3 t ON t.%4 = z.ID ORDER BY z.IDV, z.rowid")
        .arg(Database::quoteName(textField), Database::quoteName(linkTable), Database::quoteName(textTable),
             Database::quoteName(key));
}

void openInForm1(const QString& path) {
    Form1* f = Forms::form1();
    // Whatever was open is closed and DBName is cleared first, so a failed open leaves
    // isOpenInForm1 false instead of naming the old file.
    f->clsdb.CloseAllDBObjects();
    f->DBName.clear();
    f->clsdb.dbKopieren = Database::open(path);
    if (!f->clsdb.OpenAllRecordsets() || !f->clsdb.GetLanguages())
        throw BenchFailure(
            QStringLiteral("cannot open %1 in the main window: %2").arg(path, DbErrors::LetzterFehler()));
    // The absolute path is stored, because isOpenInForm1 compares against the absolute form of the
    // path it is given.
    f->DBName = QFileInfo(path).absoluteFilePath();
    f->lang1 = f->clsdb.lang1;
    f->lang2 = f->clsdb.lang2;
}

bool isOpenInForm1(const QString& path) {
    const Form1* f = Forms::loaded<Form1>();
    return f && f->clsdb.dbKopieren && f->DBName == QFileInfo(path).absoluteFilePath();
}

Form2* openForSearch(const QString& path) {
    if (!isOpenInForm1(path))
        openInForm1(path);
    // What the main window's open command copies from the handler and resets for the file.
    Form1* f = Forms::form1();
    const CDBHandler& h = f->clsdb;
    // Only lang1_main is compared to decide whether the copy is needed; when it already matches,
    // the list and selection window are not set up again.
    if (f->lang1_main != h.lang1_main) {
        f->lang1_prefix = h.lang1_prefix;
        f->lang1_main = h.lang1_main;
        f->lang1_suffix = h.lang1_suffix;
        f->lang1_comment = h.lang1_comment;
        f->lang2_prefix = h.lang2_prefix;
        f->lang2_main = h.lang2_main;
        f->lang2_suffix = h.lang2_suffix;
        f->lang2_comment = h.lang2_comment;
        Forms::liste()->GetProperties();
        Forms::form2()->initialisiere();
    }
    return Forms::form2();
}

int searchAll() {
    Form2* f = Forms::form2();
    f->Command2_Click();
    f->Command4_Click();
    // Any outcome other than Found is a failure, reported with the last database error.
    if (f->lastSearch.outcome != SelectionSearch::Outcome::Found)
        throw BenchFailure(QStringLiteral("the search for every entry found none: ") +
                           DbErrors::LetzterFehler());
    return f->lastSearch.rows;
}

namespace {

// The multi-value cells of one kind of link. The link rows are read in storage order (an
// index-free scan of two integers) and the texts once into a map, instead of a join that looks
// up two rows for every link; the rows are then ordered by entry, keeping the link order within
// an entry.
class LinkCells {
public:
    void read(Database& db, const LinkKind& kind) {
        // The texts are loaded before the links, because each link is resolved against this map
        // while it is read.
        db.forEachRow(kind.textsSql(), {}, [this](const Database::Row& row) {
            m_texts.insert(row.integer(0), row.text(1));
            return true;
        });
        db.forEachRow(kind.linksSql(), {}, [this](const Database::Row& row) {
            const auto it = m_texts.constFind(row.integer(1));
            if (it != m_texts.cend()) // a link whose text is gone shows nothing, as with a join
                m_links.push_back({row.integer(0), &*it});
            return true;
        });
        // A stable sort keeps each entry's links in storage order; the same order is what
        // joinedSql gives by rowid.
        std::stable_sort(m_links.begin(), m_links.end(),
                         [](const Link& a, const Link& b) { return a.entry < b.entry; });
    }
    // The cell of entry id: its items, each followed by "; " but the last by ";". Entries are
    // asked for in ascending order; the text is valid until the next call.
    QStringView cellOf(qint64 id) {
        // Links of lower IDs that have no list row are skipped; this needs the ascending calls,
        // since m_next never moves back.
        while (m_next < m_links.size() && m_links[m_next].entry < id)
            ++m_next;
        m_cell.truncate(0); // keeps the buffer, unlike clear()
        // For example, links "x" and "y" of one entry give "x; y;", and an entry without links
        // gives an empty cell.
        for (; m_next < m_links.size() && m_links[m_next].entry == id; ++m_next) {
            if (!m_cell.isEmpty())
                m_cell += QLatin1Char(' ');
            m_cell += *m_links[m_next].text;
            m_cell += QLatin1Char(';');
        }
        // The view points into m_cell, which the next call overwrites.
        return m_cell;
    }

private:
    struct Link {
        qint64 entry;
        const QString* text = nullptr;
    };
    QHash<qint64, QString> m_texts;
    std::vector<Link> m_links;
    size_t m_next = 0;
    QString m_cell;
};

} // namespace

int fillGrid(Database& db, FlexGrid& grid) {
    std::array<LinkCells, 3> links;
    const QList<LinkKind> kinds = linkKinds();
    for (size_t k = 0; k < links.size(); ++k)
        links[k].read(db, kinds[qsizetype(k)]);
    constexpr int linkCols[] = {ListCol::GrammatikalischeAttribute, ListCol::FunktionaleAttribute,
                                ListCol::Bereich};

    // The entry count is passed to beginFill before any row is added.
    grid.beginFill(int(db.scalar(QStringLiteral("SELECT count(*) FROM Vokabular")).toLongLong()));
    int rows = 0;
    std::array<QString, 16> f;
    // Every cell is a view, either into f (fields shown as stored) or into owned (texts built
    // here); both are overwritten by the next row.
    std::array<QString, ListCol::Count> owned; // texts made here; the others are views of f
    std::array<QStringView, ListCol::Count> cells{};
    db.forEachRow(entriesSql(), {}, [&](const Database::Row& row) {
        for (int i = 0; i < 16; ++i)
            f[size_t(i)] = row.text(i);
        const qint64 id = row.integer(0);
        // Stores the built text in owned and points the cell at it, so the view outlives the
        // temporary.
        auto own = [&](int col, QString text) {
            owned[size_t(col)] = std::move(text);
            cells[size_t(col)] = owned[size_t(col)];
        };
        // The marker column is empty on a fresh fill.
        cells[ListCol::Marker] = {};
        cells[ListCol::ID] = f[0];
        own(ListCol::Spanisch, generiereAusdruck(f[1], f[2], f[3], f[4]));
        own(ListCol::Deutsch, generiereAusdruck(f[5], f[6], f[7], f[8]));
        cells[ListCol::Wortart] = f[9];
        for (size_t k = 0; k < links.size(); ++k)
            cells[size_t(linkCols[k])] = links[k].cellOf(id);
        cells[ListCol::Beispielsatz] = f[10];
        cells[ListCol::Zusatzinfo] = f[11];
        cells[ListCol::Quelle] = f[12];
        // The formatted dates are shown; the stored forms go to Eingabe_mod and Aenderung_mod
        // below.
        own(ListCol::Eingabedatum, FormatDBDate(f[13]));
        own(ListCol::Aenderungsdatum, FormatDBDate(f[14]));
        cells[ListCol::Score] = f[15];
        // The four parts of each expression go to adjacent columns starting at the prefix column,
        // e.g. i = 2 puts f[3] (Lang1_Suffix) into Spanisch_Prefix + 2.
        for (int i = 0; i < 4; ++i) {
            cells[size_t(ListCol::Spanisch_Prefix + i)] = f[size_t(1 + i)];
            cells[size_t(ListCol::Deutsch_Prefix + i)] = f[size_t(5 + i)];
        }
        cells[ListCol::Eingabe_mod] = f[13];
        cells[ListCol::Aenderung_mod] = f[14];
        grid.appendRow(std::span<const QStringView>(cells.data(), cells.size()));
        ++rows;
        return true;
    });
    grid.endFill();
    return rows;
}

void clearList() {
    // Empties the list and marks the main window's list as empty.
    Forms::liste()->initialisiereListe();
    Forms::form1()->ListeNichtLeer = false;
}

int fillList() {
    Liste* l = Forms::liste();
    Form1* f = Forms::form1();
    if (!f->clsdb.dbKopieren)
        throw BenchFailure(QStringLiteral("no database is open in the main window"));
    // The list is emptied before the fill, so the grid holds only this fill's rows.
    l->initialisiereListe();
    FlexGrid& g = *l->MSFlexGrid1;
    const int rows = fillGrid(*f->clsdb.dbKopieren, g);
    l->SetzeStatus();
    // After a fresh fill, lfd is reset and no row is marked (previousRow 0).
    l->lfd = 0;
    l->previousRow = 0;
    // Row 0 is the header, so the list counts as filled only when at least one entry row exists.
    f->ListeNichtLeer = g.Rows() > 1;
    return rows;
}

} // namespace ListFill
