#include "SelectionSearch.h"

#include "CQuery.h"
#include "RowWriter.h"
#include "core/Expression.h"
#include "core/Utilities.h"
#include "list/Liste.h"
#include "platform/Host.h"
#include "platform/LxbError.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "shell/ErrorHandling.h"
#include "shell/Form1.h"
#include "shell/Messages.h"
#include "shell/Progress.h"
#include "shell/clsCursor.h"
#include "trainer/Trainer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QLineEdit>
#include <QProgressBar>
#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace SelectionSearch {

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("Form2", text);
}

// The multi-value cells of one kind for the entries found. The texts are read once (each trimmed
// and cut once). The links come either all at once, as pairs of numbers in link order sorted by
// entry (one scan, cheaper when many entries were found), or entry by entry through the link
// table's entry index (cheaper when few were found). Entries are asked for in ascending ID order.
class LinkCells {
public:
    void read(Database& db, int kind, bool perEntry) {
        m_maxLen = CQuery::maxLen(kind);
        db.forEachRow(CQuery::textsSql(kind), {}, [this](const Database::Row& row) {
            const QString stored = row.text(1);
            m_texts.insert(row.integer(0), Text{stored.isEmpty(), CutToLength(extract(stored), m_maxLen)});
            return true;
        });
        if (perEntry) {
            m_db = &db;
            m_entrySql = CQuery::entryLinksSql(kind);
            return;
        }
        // Every link: one scan of two numbers costs less than finding the entries' links again.
        db.forEachRow(CQuery::linksSql(kind), {}, [this](const Database::Row& row) {
            addLink(row.integer(0), row.integer(1));
            return true;
        });
        // By entry, keeping the link order within an entry.
        std::stable_sort(m_links.begin(), m_links.end(),
                         [](const Link& a, const Link& b) { return a.entry < b.entry; });
    }
    QString cellOf(qint64 id) {
        if (m_db) {
            m_links.clear();
            m_next = 0;
            m_db->forEachRow(m_entrySql, {id}, [&](const Database::Row& row) {
                addLink(id, row.integer(0));
                return true;
            });
        }
        while (m_next < m_links.size() && m_links[m_next].entry < id)
            ++m_next;
        QString cell;
        for (; m_next < m_links.size() && m_links[m_next].entry == id; ++m_next) {
            // As MultiValue::append, with the text trimmed and cut beforehand.
            const Text& t = *m_links[m_next].text;
            if (!cell.isEmpty() && !t.storedEmpty)
                cell += QStringLiteral("; ");
            cell += t.shown;
        }
        MultiValue::finish(cell);
        return cell;
    }

private:
    struct Text {
        bool storedEmpty;
        QString shown;
    };
    struct Link {
        qint64 entry;
        const Text* text = nullptr;
    };
    void addLink(qint64 entry, qint64 text) {
        const auto it = m_texts.constFind(text);
        if (it != m_texts.cend()) // a link whose text row is gone shows nothing
            m_links.push_back({entry, &*it});
    }

    int m_maxLen = 0;
    Database* m_db = nullptr; // set when the links are read entry by entry
    QString m_entrySql;
    QHash<qint64, Text> m_texts;
    std::vector<Link> m_links;
    size_t m_next = 0;
};

// The progress window of the search, redrawn at most every 100 ms.
class SearchProgress {
public:
    SearchProgress() : p(Forms::progress()) {
        p->setWindowTitle(tr("Creating Vocab List"));
        p->ProgressBar1->setMinimum(0);
        p->ProgressBar1->setValue(0);
        p->show();
        p->refresh();
        clock.start();
    }
    ~SearchProgress() {
        p->hide();
        p->txtStatus->clear();
        p->setWindowTitle(QString());
    }
    void setMaximum(int n) { p->ProgressBar1->setMaximum(std::max(n, 1)); }
    void position(int pos, bool force = false) {
        if (!force && clock.elapsed() < 100)
            return;
        clock.restart();
        p->ProgressBar1->setValue(std::max(pos, p->ProgressBar1->minimum()));
        p->txtStatus->setText(tr("Number of entries: ") + QString::number(pos));
        p->refresh();
    }
    void done(int count) {
        p->ProgressBar1->setValue(std::min(count, p->ProgressBar1->maximum()));
        p->refresh();
    }

private:
    Progress* p = nullptr;
    QElapsedTimer clock;
};

// The eight part-field names as columns of Vokabular, quoted.
QStringList partColumns(Database& db, const QStringList& names) {
    QStringList cols;
    for (const QString& n : names) {
        const QString c = db.matchColumn(QStringLiteral("Vokabular"), n);
        if (c.isEmpty())
            throw LxbError(3070, tr("The field '%1' is not a field of the vocabulary.").arg(n));
        cols << QStringLiteral("Vokabular.") + Database::quoteName(c);
    }
    return cols;
}

QStringList partFieldNames(const Form1* f) {
    return {f->lang1_prefix, f->lang1_main, f->lang1_suffix, f->lang1_comment,
            f->lang2_prefix, f->lang2_main, f->lang2_suffix, f->lang2_comment};
}

// True when the links of count entries are cheaper to look up entry by entry than to read in one
// scan of the link table: an indexed look-up costs about as much as scanning a dozen link rows.
bool fewFound(Database& db, int kind, int count) {
    const qint64 linkRows = db.scalar(CQuery::linkRowsSql(kind)).toLongLong();
    return qint64(count) * 12 < linkRows;
}

// Writes the entries of the query into the grid (which the caller has emptied); returns the rows.
int fillList(Database& db, const CQuery& q, const QStringList& parts, int count, SearchProgress& progress) {
    const QVariantList values = q.whereValues();
    std::array<LinkCells, 3> links;
    for (int k = 0; k < 3; ++k)
        links[size_t(k)].read(db, k, fewFound(db, k, count));

    const QString columns =
        QStringLiteral("Vokabular.ID, ") + parts.join(QStringLiteral(", ")) +
        QStringLiteral(", Vokabular.Wortart, Vokabular.Beispielsatz, Vokabular.Zusatzinfo, "
                       "Vokabular.Quelle, Vokabular.Eingabedatum, "
                       "Vokabular.Aenderungsdatum, Vokabular.Score");
    FlexGrid& g = *Forms::liste()->MSFlexGrid1;
    g.beginFill(count);
    EntryRecord rec;
    ListRowCells cells;
    std::array<QStringView, ListCol::Count> views{};
    int rows = 0;
    try {
        db.forEachRow(q.selectSql(columns), values, [&](const Database::Row& row) {
            rec.id = row.integer(0);
            for (int k = 0; k < 4; ++k) {
                rec.lang1[size_t(k)] = row.text(1 + k);
                rec.lang2[size_t(k)] = row.text(5 + k);
            }
            rec.wortart = row.text(9);
            rec.beispielsatz = row.text(10);
            rec.zusatzinfo = row.text(11);
            rec.quelle = row.text(12);
            rec.eingabedatum = row.text(13);
            rec.aenderungsdatum = row.text(14);
            rec.score = row.text(15);
            rec.grammatikalisch = links[CQuery::Grammatikalisch].cellOf(rec.id);
            rec.funktional = links[CQuery::Funktional].cellOf(rec.id);
            rec.bereiche = links[CQuery::Bereich].cellOf(rec.id);
            RowWriter::write(rec, cells);
            for (size_t i = 0; i < cells.size(); ++i)
                views[i] = cells[i];
            g.appendRow(std::span<const QStringView>(views.data(), views.size()));
            progress.position(rows++);
            return true;
        });
    } catch (...) {
        g.endFill();
        throw;
    }
    g.endFill();
    return rows;
}

// Brings everything that depends on the list's rows in line with them.
void syncWithList(int rows) {
    Liste* l = Forms::liste();
    Form1* f = Forms::form1();
    FlexGrid& g = *l->MSFlexGrid1;
    auto step = [](auto&& fn) { guarded(HandlerMode::Continue, fn); };
    step([&] {
        l->lfd = 0;
        l->previousRow = 0;
        g.setRow(0);
    });
    step([&] { Forms::trainer()->listChanged(); });
    step([&] {
        f->ListeNichtLeer = rows > 0;
        if (rows > 0) {
            g.setRow(1);
            g.setCol(1);
        }
    });
    step([&] { f->GreyOut(); });
    // The list's enabling and caption, also while it is shown behind the selection window.
    step([&] { l->ConditionToUI(); });
}

// Empties the list after a failure that came after it was cleared.
void emptyList() {
    guarded(HandlerMode::Continue, [] { Forms::liste()->initialisiereListe(); });
    syncWithList(0);
}

} // namespace

bool AllSelected(int leftCount, int rightCount) {
    return !(leftCount > 0 && rightCount > 0 && leftCount + rightCount > 1);
}

QString mapPattern(const QString& pattern, const std::function<QString(const QString&)>& map) {
    const qsizetype n = pattern.size();
    // One character (code point) from i.
    auto at = [&](qsizetype i) {
        const bool pair = pattern[i].isHighSurrogate() && i + 1 < n && pattern[i + 1].isLowSurrogate();
        return pattern.mid(i, pair ? 2 : 1);
    };
    auto isOne = [](const QString& s, const char* chars) {
        return s.size() == 1 && s[0].unicode() < 0x80 && std::strchr(chars, s[0].toLatin1());
    };
    QString out;
    out.reserve(n);
    for (qsizetype i = 0; i < n;) {
        const QChar c = pattern[i];
        if (c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('#')) {
            out += c;
            ++i;
            continue;
        }
        if (c == QLatin1Char('[')) {
            const qsizetype close = pattern.indexOf(QLatin1Char(']'), i + 1);
            if (close < 0) { // malformed; the pattern check reports it as typed
                out += pattern.mid(i);
                break;
            }
            // Inside a set, a literal that would become "]", "!" or "-" keeps its typed form, which
            // the set can hold.
            auto member = [&](const QString& ch) {
                const QString m = map(ch);
                return isOne(m, "]!-") ? ch : m;
            };
            out += c;
            qsizetype k = i + 1;
            if (k < close && pattern[k] == QLatin1Char('!')) {
                out += pattern[k];
                ++k;
            }
            while (k < close) {
                const QString lo = at(k);
                k += lo.size();
                out += member(lo);
                if (k + 1 < close && pattern[k] == QLatin1Char('-')) {
                    const QString hi = at(k + 1);
                    out += QLatin1Char('-') + member(hi);
                    k += 1 + hi.size();
                }
            }
            out += QLatin1Char(']');
            i = close + 1;
            continue;
        }
        const QString ch = at(i);
        i += ch.size();
        const QString m = map(ch);
        out += isOne(m, "*?#[") ? QLatin1Char('[') + m + QLatin1Char(']') : m;
    }
    return out;
}

void buildQuery(CQuery& q, const SelectionCriteria& c, const std::function<QString(const QString&)>& map,
                const QStringList& partFields) {
    q.RelInitQuery();
    for (const QString& v : c.bereich)
        q.RelInsert(v, QStringLiteral("Bereich"));
    for (const QString& v : c.grammatikalisch)
        q.RelInsert(v, QStringLiteral("Grammatikalisch"));
    for (const QString& v : c.funktional)
        q.RelInsert(v, QStringLiteral("Funktional"));
    for (const QString& v : c.referenzen)
        q.RelInsert(v, QStringLiteral("Referenzen"));
    q.RelCreateQueryString();

    const QString vok = QStringLiteral("Vokabular");
    q.InitQuery();
    if (c.lang1Check)
        for (int k = 0; k < 4; ++k)
            q.ExtendQueryString(vok, partFields.value(k), mapPattern(c.lang1[size_t(k)], map), true);
    if (c.lang2Check)
        for (int k = 0; k < 4; ++k)
            q.ExtendQueryString(vok, partFields.value(4 + k), mapPattern(c.lang2[size_t(k)], map), true);
    auto section = [&](const QStringList& values, const QString& field) {
        if (values.isEmpty())
            return;
        q.StartSection();
        for (const QString& v : values)
            q.ExtendQueryStringByValue(vok, field, v, false);
        q.StopSection();
    };
    section(c.wortart, QStringLiteral("Wortart"));
    q.ExtendQueryString(vok, QStringLiteral("Beispielsatz"), mapPattern(c.beispielsatz, map), true);
    q.ExtendQueryString(vok, QStringLiteral("Zusatzinfo"), mapPattern(c.zusatzinfo, map), true);
    section(c.quelle, QStringLiteral("Quelle"));
    if (c.eingabeVon != c.iMin || c.eingabeBis != c.iMax)
        q.ExtendQueryStringByRegion(QStringLiteral("Eingabedatum"), c.eingabeVon, c.eingabeBis);
    if (c.aenderungVon != c.iMin || c.aenderungBis != c.iMax)
        q.ExtendQueryStringByRegion(QStringLiteral("Aenderungsdatum"), c.aenderungVon, c.aenderungBis);
    if (!(c.minScore == QLatin1String("1") && c.maxScore == QLatin1String("6")))
        q.ExtendQueryStringByScore(c.minScore, c.maxScore);
}

QString statusText(int n) {
    return tr("%1 entries selected").arg(n);
}

Result run(CQuery& q, const SelectionCriteria& c, QWidget* owner) {
    clsCursor cursor;
    cursor.SetCursorToBusy(owner);
    Liste* l = Forms::liste();
    Form1* f = Forms::form1();
    if (l->lfd + l->DelLfd + l->AddLfd >= 1) {
        const int answer = ZeigeMeldung(tr("Not all changes have been saved! Do you really want to proceed?"),
                                        MsgStyle::YesNo | MsgStyle::Question | MsgStyle::DefaultButton2);
        if (answer != MsgAnswer::Yes) {
            l->show();
            l->raise();
            l->activateWindow();
            l->setFocus();
            cursor.RestoreCursor(owner);
            return {Outcome::Declined, l->MSFlexGrid1->Rows() - 1};
        }
        l->lfd = 0;
        l->AddLfd = 0;
        l->DelLfd = 0;
    }

    Result result;
    {
        SearchProgress progress;
        std::unique_ptr<Recordset> rs;
        Database* db = f->clsdb.dbKopieren.get();
        QStringList parts;
        // Nothing has changed yet when the query cannot be built or opened: the list keeps its
        // rows and the previous selection stays open.
        const bool opened = guarded(HandlerMode::Leave, [&] {
            if (!db || !db->isOpen())
                throw LxbError(3420, tr("No database is open."));
            buildQuery(
                q, c, [f](const QString& s) { return f->WorkInException(s); }, partFieldNames(f));
            parts = partColumns(*db, partFieldNames(f));
            rs = db->openQuery(q.selectSql(), q.whereValues(), QStringLiteral("ID"));
        });
        if (!opened) {
            cursor.RestoreCursor(owner);
            return {Outcome::Failed, l->MSFlexGrid1->Rows() - 1};
        }
        const int count = rs->RecordCount();
        progress.setMaximum(count);
        progress.position(0, true);

        if (count == 0) {
            progress.done(count);
            emptyList();
            f->clsdb.rsKopieren = std::move(rs); // the new one is open; the old one closes now
            result = {Outcome::NoneFound, 0};
        } else {
            int rows = 0;
            const bool filled = guarded(HandlerMode::Leave, [&] {
                Forms::liste()->initialisiereListe();
                rows = fillList(*db, q, parts, count, progress);
            });
            if (!filled) {
                emptyList();
                cursor.RestoreCursor(owner);
                return {Outcome::Failed, 0};
            }
            progress.done(count);
            f->clsdb.rsKopieren = std::move(rs);
            syncWithList(rows);
            result = {Outcome::Found, rows};
        }
    }
    if (result.outcome == Outcome::NoneFound)
        ZeigeMeldung(tr("There were no entries found."), MsgStyle::Exclamation | MsgStyle::OkOnly);
    cursor.RestoreCursor(owner);
    return result;
}

} // namespace SelectionSearch
