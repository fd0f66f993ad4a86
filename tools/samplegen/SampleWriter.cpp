#include "SampleWriter.h"

#include "database/DBCreator.h"
#include "database/DBHandler.h"
#include "database/DbErrors.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include <QFileInfo>
#include <QHash>

namespace samplegen {

const QList<SampleTarget>& sampleTargets() {
    // Language 1 is the language being learnt, language 2 the user's own.
    static const QList<SampleTarget> targets = {
        {QStringLiteral("ExampleGerman.lxb"), QStringLiteral("en"), QStringLiteral("de"),
         QStringLiteral("en")},
        {QStringLiteral("Example.lxb"), QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("de")},
    };
    return targets;
}

QString relationTypeText(const QString& kind, const QString& languageName, const QString& ui) {
    // The program's predefined relation types. They are data in the file, so they are spelled
    // out here in both interface languages rather than taken from a translation.
    const bool en = ui != QLatin1String("de");
    if (kind == QLatin1String("derived"))
        return en ? QStringLiteral("Derived from") : QStringLiteral("Abgeleitet bzw. Grundform von");
    if (kind == QLatin1String("opposite"))
        return en ? QStringLiteral("Opposite of") : QStringLiteral("Gegenteil von");
    if (kind == QLatin1String("see-also"))
        return en ? QStringLiteral("See also") : QStringLiteral("Siehe auch");
    if (kind == QLatin1String("different"))
        return (en ? QStringLiteral("Different meaning for expression in ")
                   : QStringLiteral("Andere Bedeutung für Ausdruck auf ")) +
               languageName;
    if (kind == QLatin1String("similar"))
        return (en ? QStringLiteral("Similar meaning for expression in ")
                   : QStringLiteral("Ähnliche Bedeutung für Ausdruck auf ")) +
               languageName;
    return QString();
}

namespace {

// Collects what the database layer reports instead of showing a box: this runs at build time.
class ReportCapture {
public:
    ReportCapture() : previous(DbErrors::reporter()) {
        DbErrors::setReporter([this](const QString& description) {
            if (first.isEmpty())
                first = description;
        });
    }
    ~ReportCapture() { DbErrors::setReporter(previous); }
    ReportCapture(const ReportCapture&) = delete;
    ReportCapture& operator=(const ReportCapture&) = delete;

    QString message() const { return first.isEmpty() ? DbErrors::LetzterFehler() : first; }
    bool reported() const { return !first.isEmpty(); }

private:
    DbErrors::Reporter previous;
    QString first;
};

struct Failure {
    QString message;
};

// The multi-value text of a list of labels: every item followed by ";".
QString multiValue(const Source& src, const QStringList& keys, const QString& ui) {
    QString s;
    for (const QString& k : keys)
        s += src.labels.value(k).in(ui) + QLatin1Char(';');
    return s;
}

QString labelText(const Source& src, const QString& key, const QString& ui) {
    return key.isEmpty() ? QString() : src.labels.value(key).in(ui);
}

class Writer {
public:
    Writer(const Source& s, const SampleTarget& t, CDBHandler& h, ReportCapture& c)
        : src(s), target(t), h(h), cap(c) {}

    void run() {
        for (const Entry& e : src.entries)
            addEntry(e);
        for (const Entry& e : src.entries) {
            for (const Synonym& syn : e.synonyms)
                addSynonym(e, syn);
            for (const Relation& r : e.relations)
                addRelation(e, r);
        }
    }

private:
    bool hasLanguage(const QString& code) const { return code == target.lang1 || code == target.lang2; }

    QString languageName(const QString& code) const { return src.languages.value(code).in(target.ui); }

    void check(bool ok, const Entry& e) {
        if (!ok)
            throw Failure{QStringLiteral("entry \"%1\": %2").arg(e.key, cap.message())};
    }

    // As the list's Apply adds a row: the fields, then the attribute and area links while the row
    // is being added (its counter value is already assigned), then the row itself.
    void addEntry(const Entry& e) {
        Recordset& rs = *h.rsVokabular;
        rs.AddNew();
        ids.insert(e.key, rs.value(0).toLongLong());
        const Expression& x1 = e.expressions.value(target.lang1);
        const Expression& x2 = e.expressions.value(target.lang2);
        const QString ui = target.ui;
        rs.setField(QStringLiteral("Quelle"), labelText(src, e.source, ui));
        rs.setField(QStringLiteral("Eingabedatum"), e.entered);
        rs.setField(QStringLiteral("Aenderungsdatum"), e.changed);
        rs.setField(QStringLiteral("Beispielsatz"), e.examples.value(target.lang1));
        rs.setField(QStringLiteral("Lang1_Prefix"), x1.prefix);
        rs.setField(QStringLiteral("Lang1_Main"), x1.main);
        rs.setField(QStringLiteral("Lang1_Suffix"), x1.suffix);
        rs.setField(QStringLiteral("Lang1_Kommentar"), x1.comment);
        rs.setField(QStringLiteral("Lang2_Prefix"), x2.prefix);
        rs.setField(QStringLiteral("Lang2_Main"), x2.main);
        rs.setField(QStringLiteral("Lang2_Suffix"), x2.suffix);
        rs.setField(QStringLiteral("Lang2_Kommentar"), x2.comment);
        rs.setField(QStringLiteral("Score"), e.score);
        rs.setField(QStringLiteral("Zusatzinfo"), e.info.value(ui));
        rs.setField(QStringLiteral("Wortart"), labelText(src, e.wordClass, ui));
        check(h.SchreibeArrayToDB(multiValue(src, e.gram.value(target.lang1), ui),
                                  *h.rsGrammatikalischeAttribute, *h.rsGrammatikalischeAttribute_Zwischen,
                                  rs),
              e);
        check(h.SchreibeArrayToDB(multiValue(src, e.func, ui), *h.rsFunktionaleAttribute,
                                  *h.rsFunktionaleAttribute_Zwischen, rs),
              e);
        check(h.SchreibeArrayToDB(multiValue(src, e.areas, ui), *h.rsBereiche, *h.rsBereiche_Zwischen, rs),
              e);
        rs.Update();
    }

    // As the expression dialog stores a new synonym.
    void addSynonym(const Entry& e, const Synonym& syn) {
        if (!hasLanguage(syn.lang))
            return;
        const QString side = syn.lang == target.lang1 ? QStringLiteral("1") : QStringLiteral("2");
        QStringList ctr;
        check(h.StoreSynonyme(-1, QString::number(ids.value(e.key)), side, syn.expr.prefix, syn.expr.main,
                              syn.expr.suffix, syn.expr.comment, ctr),
              e);
    }

    // As the relation dialog stores a new relation: from the entry to its partner, with the type
    // text of the interface language; SubTyp keeps its default.
    void addRelation(const Entry& e, const Relation& r) {
        if (!r.lang.isEmpty() && !hasLanguage(r.lang))
            return;
        Recordset& rs = *h.rsVerweise;
        rs.AddNew();
        rs.setField(QStringLiteral("von"), ids.value(e.key));
        rs.setField(QStringLiteral("nach"), ids.value(r.target));
        rs.setField(QStringLiteral("Typ"), relationTypeText(r.kind, languageName(r.lang), target.ui));
        rs.Update();
    }

    const Source& src;
    const SampleTarget& target;
    CDBHandler& h;
    ReportCapture& cap;
    QHash<QString, qint64> ids; // entry key -> Vokabular.ID
};

} // namespace

bool writeSampleDatabase(const Source& source, const SampleTarget& target, const QString& path,
                         QString* error) {
    auto fail = [&](const QString& message) {
        if (error)
            *error = message;
        return false;
    };
    if (!source.languages.contains(target.lang1) || !source.languages.contains(target.lang2))
        return fail(QStringLiteral("the source does not declare the languages \"%1\" and \"%2\"")
                        .arg(target.lang1, target.lang2));
    if (QFileInfo::exists(path))
        return fail(QStringLiteral("the file '%1' already exists").arg(path));

    ReportCapture cap;
    bool ok = false;
    QString message;
    {
        CDBHandler h;
        CDBCreator creator;
        h.dbKopieren = creator.CreateNewDatabase(path, false, source.languages[target.lang1].in(target.ui),
                                                 source.languages[target.lang2].in(target.ui));
        if (!h.dbKopieren) {
            message = cap.message();
        } else if (!h.OpenAllRecordsets()) {
            message = cap.message();
        } else {
            try {
                // One transaction and one text lookup map for the whole file.
                Transaction t(*h.dbKopieren);
                CDBHandler::ArrayLookupScope lookups(h);
                Writer(source, target, h, cap).run();
                t.commit();
                ok = true;
            } catch (const Failure& f) {
                message = f.message;
            } catch (const LxbError& e) {
                message = e.description;
            }
        }
        if (h.dbKopieren)
            h.CloseAllDBObjects();
        if (cap.reported() && message.isEmpty()) {
            ok = false; // closing failed: the file may not be complete
            message = cap.message();
        }
    }
    if (ok)
        return true;
    Database::removeFileWithCompanions(path);
    return fail(message.isEmpty() ? QStringLiteral("the database could not be written") : message);
}

} // namespace samplegen
