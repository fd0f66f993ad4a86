#include "ApplyChanges.h"

#include "ListColumns.h"
#include "core/Global.h"
#include "database/DBHandler.h"
#include "database/DbErrors.h"
#include "platform/Host.h"
#include "platform/db/Database.h"
#include "platform/db/EngineErrors.h"
#include "platform/db/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "shell/ErrorHandling.h"
#include "shell/Messages.h"

#include <QCoreApplication>
#include <QSet>
#include <algorithm>
#include <limits>
#include <optional>

int FlexGridRows::rowCount() const {
    return g.Rows();
}

QString FlexGridRows::cell(int row, int col) const {
    return g.TextMatrix(row, col);
}

QStringView FlexGridRows::cellView(int row, int col) const {
    return g.cellView(row, col);
}

void FlexGridRows::setCell(int row, int col, const QString& text) {
    g.setTextMatrix(row, col, text);
}

namespace {

// A cell holding the placeholder of an empty value stores "".
QString valueOf(const QString& cell) {
    return cell == KeinEintrag ? QString(QLatin1String("")) : cell;
}

// The entry ID of which the cell is exactly the decimal text (a "-" the only sign, no leading
// zero, no blank). Parsed by hand: the list's every row is read.
std::optional<qint32> exactId(QStringView cell) {
    const bool negative = cell.startsWith(u'-');
    const QStringView digits = cell.mid(negative ? 1 : 0);
    if (digits.isEmpty() || digits.size() > 10 || (digits[0] == u'0' && (negative || digits.size() > 1)))
        return std::nullopt;
    qint64 v = 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        v = v * 10 + (c.unicode() - u'0');
    }
    v = negative ? -v : v;
    if (v < std::numeric_limits<qint32>::min() || v > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint32(v);
}

void notFound(const char* text) {
    ZeigeMeldung(QCoreApplication::translate("Liste", text), MsgStyle::OkOnly | MsgStyle::Exclamation);
}

} // namespace

ApplyChanges::ApplyChanges(CDBHandler& handler, ListRows& r, QDate d)
    : h(handler), rows(r), todayShown(d.toString(QStringLiteral("dd.MM.yy"))),
      todayStored(d.toString(QStringLiteral("yyyyMMdd"))) {}

std::function<void(int)>& ApplyChanges::rowWrittenHook() {
    static std::function<void(int)> hook;
    return hook;
}

Database& ApplyChanges::database() const {
    return h.db();
}

Recordset& ApplyChanges::vokabular() const {
    return CDBHandler::need(h.rsVokabular);
}

void ApplyChanges::setCell(int row, int col, const QString& text) {
    m_cells.append({row, col, rows.cell(row, col)});
    rows.setCell(row, col, text);
}

void ApplyChanges::undoCells(int from) {
    for (int i = int(m_cells.size()) - 1; i >= from; --i)
        rows.setCell(m_cells[i].row, m_cells[i].col, m_cells[i].before);
    m_cells.resize(from);
}

QVector<int> ApplyChanges::newRows() const {
    QVector<int> out;
    for (int r = rows.rowCount() - 1; r >= 1; --r)
        if (rows.cellView(r, ListCol::ID) == ChangeTracking::NewRowId)
            out.append(r);
    return out;
}

int ApplyChanges::rowOfId(qint32 id) {
    if (!m_rowMapBuilt) {
        // The first row whose ID cell holds the ID; one pass instead of a walk per changed row.
        m_rowOfId.clear();
        m_rowOfId.reserve(rows.rowCount());
        for (int r = rows.rowCount() - 1; r >= 1; --r) {
            // Only a cell that is exactly the number's decimal text names the entry.
            if (const std::optional<qint32> id = exactId(rows.cellView(r, ListCol::ID)))
                m_rowOfId.insert(*id, r); // the topmost row wins
        }
        m_rowMapBuilt = true;
    }
    return m_rowOfId.value(id, -1);
}

bool ApplyChanges::writeRow(const std::function<void()>& body) {
    const int mark = int(m_cells.size());
    // A failure of the file itself passes on and ends the command, whose rollback undoes the cells.
    const std::optional<LxbError> failed = database().tryRow([&] {
        try {
            body();
        } catch (...) {
            Recordset& rs = vokabular();
            if (rs.EditMode() != Recordset::EditNone)
                rs.CancelUpdate();
            throw;
        }
    });
    if (failed) {
        undoCells(mark);
        if (m_lookups) {
            m_lookups.reset();
            m_lookups.emplace(h);
        }
        LetzterFehler = failed->description;
        if (failed->number != kSilentError)
            FehlerAusgabe(failed->description);
        return false;
    }
    ++m_written;
    if (rowWrittenHook())
        rowWrittenHook()(m_written);
    return true;
}

ApplyChanges::Outcome ApplyChanges::run(PendingChanges& pending, int& lfd, int& DelLfd, int& AddLfd) {
    m_cells.clear();
    m_rowMapBuilt = false;
    m_written = 0;
    try {
        Database& db = database();
        // Nothing can be written: say so once and keep everything pending.
        if (db.isReadOnly())
            throw EngineError::readOnly();
        // Counters set from outside never reach past what the lists hold.
        lfd = std::clamp(lfd, 0, int(pending.Indices.size()));
        DelLfd = std::clamp(DelLfd, 0, int(pending.DelIndices.size()));
        ChangeTracking::CheckIndices(pending.Indices, lfd, pending.DelIndices, DelLfd);
        const int maximum = DelLfd + lfd + int(newRows().size());
        int value = 0;
        auto step = [&] {
            ++value;
            if (progress)
                progress(value, maximum);
        };

        Transaction command(db);
        m_lookups.emplace(h);

        QVector<qint32> delPending;
        for (int i = 0; i < DelLfd; ++i) {
            step();
            const qint32 R = pending.DelIndices[i];
            if (!writeRow([&] { DeleteOneRow(R); }))
                delPending.append(R);
        }
        if (DelLfd > 0 && !h.BereinigeDB()) {
            // The deletions made are kept; the next Apply finds them gone and cleans up again.
            m_lookups.reset();
            command.commit();
            return Outcome::CleanUpStopped;
        }

        QVector<qint32> changedPending;
        QSet<qint32> deleted;
        for (int i = 0; i < DelLfd; ++i)
            deleted.insert(pending.DelIndices[i]);
        for (int i = 0; i < lfd; ++i) {
            step();
            const qint32 R = pending.Indices[i];
            if (deleted.contains(R))
                continue;
            if (!writeRow([&] { UpdateOneRow(R, ChangeTracking::linkKindsToWrite(pending, R)); }))
                changedPending.append(R);
        }

        AddNewRows(step);

        m_lookups.reset();
        command.commit();
        pending.DelIndices = delPending;
        DelLfd = int(delPending.size());
        QHash<qint32, quint8> kindsPending;
        for (qint32 R : std::as_const(changedPending))
            if (auto it = pending.linkKinds.constFind(R); it != pending.linkKinds.constEnd())
                kindsPending.insert(R, *it);
        pending.linkKinds = kindsPending;
        pending.Indices = changedPending;
        lfd = int(changedPending.size());
        AddLfd = int(newRows().size());
        return Outcome::Done;
    } catch (...) {
        m_lookups.reset();
        undoCells(0);
        handleError(HandlerMode::Leave);
        return Outcome::Failed;
    }
}

qint32 ApplyChanges::DeleteOneRow(qint32 R) {
    Recordset& rs = vokabular();
    rs.FindFirst(QStringLiteral("ID = ?"), {R});
    if (rs.NoMatch())
        return 0;
    // The entry goes only once its links and relations are gone (the helper reports its failure).
    if (!h.DeleteRelationalEntriesForID(R))
        throw LxbError(kSilentError, DbErrors::LetzterFehler());
    rs.Delete();
    return R;
}

qint32 ApplyChanges::UpdateOneRow(qint32 R, quint8 links) {
    Recordset& rs = vokabular();
    rs.FindFirst(QStringLiteral("ID = ?"), {R});
    if (rs.NoMatch()) {
        notFound(QT_TRANSLATE_NOOP("Liste", "Row not found in database!"));
        return 0;
    }
    const int row = rowOfId(R);
    if (row < 1) {
        notFound(QT_TRANSLATE_NOOP("Liste", "Row not found in the list!"));
        return 0;
    }
    rs.Edit();
    schreibeGridToDB(row, links);
    setzeZeit(QStringLiteral("Aenderungsdatum"), ListCol::Aenderungsdatum, row);
    rs.Update();
    return R;
}

void ApplyChanges::AddNewRows(const std::function<void()>& beforeRow) {
    // Bottom up: of two new rows the lower one gets the smaller ID.
    for (int r : newRows()) {
        if (beforeRow)
            beforeRow();
        writeRow([&] { AddNewRow(r); });
    }
}

qint32 ApplyChanges::AddNewRow(int row) {
    Recordset& rs = vokabular();
    rs.AddNew();
    schreibeGridToDB(row);
    setzeZeit(QStringLiteral("Eingabedatum"), ListCol::Eingabedatum, row);
    setzeZeit(QStringLiteral("Aenderungsdatum"), ListCol::Aenderungsdatum, row);
    rs.Update();
    const qint32 id = qint32(rs.LastModified());
    setCell(row, ListCol::ID, QString::number(id));
    // The score is not written from the grid: the row shows the one the entry was stored with.
    setCell(row, ListCol::Score,
            database()
                .scalar(QStringLiteral("SELECT \"Score\" FROM \"Vokabular\" WHERE ID = ?"), {id})
                .toString());
    return id;
}

void ApplyChanges::setzeZeit(const QString& Field, int col, int row) {
    setCell(row, col, todayShown);
    setCell(row, Field == QLatin1String("Eingabedatum") ? ListCol::Eingabe_mod : ListCol::Aenderung_mod,
            todayStored);
    vokabular().setField(Field, todayStored);
}

void ApplyChanges::schreibeGridToDB(int row, quint8 links) {
    Recordset& rs = vokabular();
    const std::pair<const QString*, int> parts[] = {
        {&h.lang1_prefix, ListCol::Spanisch_Prefix}, {&h.lang1_main, ListCol::Spanisch_Main},
        {&h.lang1_suffix, ListCol::Spanisch_Suffix}, {&h.lang1_comment, ListCol::Spanisch_Kommentar},
        {&h.lang2_prefix, ListCol::Deutsch_Prefix},  {&h.lang2_main, ListCol::Deutsch_Main},
        {&h.lang2_suffix, ListCol::Deutsch_Suffix},  {&h.lang2_comment, ListCol::Deutsch_Kommentar}};
    // The parts are stored as they stand, the placeholder included.
    for (const auto& [field, col] : parts)
        rs.setField(*field, rows.cell(row, col));
    const std::pair<const char*, int> texts[] = {{"Wortart", ListCol::Wortart},
                                                 {"Beispielsatz", ListCol::Beispielsatz},
                                                 {"Zusatzinfo", ListCol::Zusatzinfo},
                                                 {"Quelle", ListCol::Quelle}};
    for (const auto& [field, col] : texts)
        rs.setField(QString::fromLatin1(field), valueOf(rows.cell(row, col)));
    struct Links {
        quint8 kind;
        int col;
        const std::unique_ptr<Recordset>& texts;
        const std::unique_ptr<Recordset>& links;
    };
    const Links multi[] = {{GrammatikalischeLinks, ListCol::GrammatikalischeAttribute,
                            h.rsGrammatikalischeAttribute, h.rsGrammatikalischeAttribute_Zwischen},
                           {FunktionaleLinks, ListCol::FunktionaleAttribute, h.rsFunktionaleAttribute,
                            h.rsFunktionaleAttribute_Zwischen},
                           {BereichLinks, ListCol::Bereich, h.rsBereiche, h.rsBereiche_Zwischen}};
    for (const Links& l : multi) {
        if (!(links & l.kind))
            continue;
        // No savepoint of its own: the row's savepoint takes the links back with the row when this
        // or anything after it fails.
        if (!h.SchreibeArrayToDB(valueOf(rows.cell(row, l.col)), CDBHandler::need(l.texts),
                                 CDBHandler::need(l.links), rs, CDBHandler::LinkWrite::InCallersSavepoint))
            throw LxbError(kSilentError, DbErrors::LetzterFehler()); // reported by the helper
    }
}
