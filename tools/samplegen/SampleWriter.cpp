/*
 * Writes a parsed Source into a new database file for one SampleTarget, through the program's
 * database handler and EntryWriter. writeSampleDatabase creates and opens the file, then runs a
 * Writer inside one transaction. The Writer adds every entry first and records its row id by key,
 * then adds synonyms and relations, which refer to entries through those ids. While it runs, a
 * ReportCapture takes the place of the usual DbErrors reporter and turns reports into an error
 * message. Any failure removes the file together with its companions.
 */
#include "SampleWriter.h"

#include "database/DBCreator.h"
#include "database/DBHandler.h"
#include "database/DbErrors.h"
#include "database/EntryWriter.h"
#include "platform/db/Database.h"

#include <QFileInfo>
#include <QHash>

namespace samplegen {

// Built once on first call; main writes the files in this order.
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
    // Installs itself as reporter for its lifetime and restores the previous reporter on
    // destruction; copying is refused because the lambda captures this.
    ReportCapture() : previous(DbErrors::reporter()) {
        DbErrors::setReporter([this](const QString& description) {
            // Only the first report is kept.
            if (first.isEmpty())
                first = description;
        });
    }
    ~ReportCapture() { DbErrors::setReporter(previous); }
    ReportCapture(const ReportCapture&) = delete;
    ReportCapture& operator=(const ReportCapture&) = delete;

    // Falls back to the handler's last error text when nothing was reported.
    QString message() const { return first.isEmpty() ? DbErrors::LetzterFehler() : first; }
    bool reported() const { return !first.isEmpty(); }

private:
    DbErrors::Reporter previous;
    QString first;
};

// Thrown inside Writer to carry a message naming the entry out to writeSampleDatabase.
struct Failure {
    QString message;
};

// The multi-value text of a list of labels: every item followed by ";".
QString multiValue(const Source& src, const QStringList& keys, const QString& ui) {
    // Example: keys whose texts are Noun and Plural give "Noun;Plural;"; an empty list gives an
    // empty string.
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

    // Two passes: every entry must have its id in ids before synonyms and relations look ids up,
    // since a relation may point to a later entry.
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
    // Synonyms and relations in a language the target does not hold are left out of its file.
    bool hasLanguage(const QString& code) const { return code == target.lang1 || code == target.lang2; }

    QString languageName(const QString& code) const { return src.languages.value(code).in(target.ui); }

    // A failure the handler has reported names the entry it concerns.
    template <class Write> void forEntry(const Entry& e, const Write& write) {
        try {
            write();
        } catch (const LxbError& x) {
            // Only silent errors have their text in the capture; any other error goes up
            // unchanged.
            if (x.number != kSilentError)
                throw;
            throw Failure{QStringLiteral("entry \"%1\": %2").arg(e.key, cap.message())};
        }
    }

    void addEntry(const Entry& e) {
        const QString& ui = target.ui;
        EntryValues v;
        v.quelle = labelText(src, e.source, ui);
        v.eingabedatum = e.entered;
        v.aenderungsdatum = e.changed;
        // The example sentence and grammatical attributes come from the learnt language only,
        // while info and label texts follow the interface language.
        v.beispielsatz = e.examples.value(target.lang1);
        v.lang1 = e.expressions.value(target.lang1);
        v.lang2 = e.expressions.value(target.lang2);
        v.score = e.score;
        v.zusatzinfo = e.info.value(ui);
        v.wortart = labelText(src, e.wordClass, ui);
        v.grammatikalischeAttribute = multiValue(src, e.gram.value(target.lang1), ui);
        v.funktionaleAttribute = multiValue(src, e.func, ui);
        v.bereiche = multiValue(src, e.areas, ui);
        forEntry(e, [&] { ids.insert(e.key, EntryWriter::addEntry(h, v)); });
    }

    void addSynonym(const Entry& e, const Synonym& syn) {
        if (!hasLanguage(syn.lang))
            return;
        // Side 1 is the learnt language, side 2 the user's own.
        const int side = syn.lang == target.lang1 ? 1 : 2;
        forEntry(e, [&] { EntryWriter::addSynonym(h, ids.value(e.key), side, syn.expr); });
    }

    // From the entry to its partner, with the type text of the interface language.
    void addRelation(const Entry& e, const Relation& r) {
        // Relations without a language are always written; for those types relationTypeText
        // ignores the empty language name. This call is not wrapped in forEntry, so a failure here
        // reaches writeSampleDatabase as an LxbError.
        if (!r.lang.isEmpty() && !hasLanguage(r.lang))
            return;
        EntryWriter::addRelation(h, ids.value(e.key), ids.value(r.target),
                                 relationTypeText(r.kind, languageName(r.lang), target.ui));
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
    // Checked before anything touches the disk.
    if (!source.languages.contains(target.lang1) || !source.languages.contains(target.lang2))
        return fail(QStringLiteral("the source does not declare the languages \"%1\" and \"%2\"")
                        .arg(target.lang1, target.lang2));
    if (QFileInfo::exists(path))
        return fail(QStringLiteral("the file '%1' already exists").arg(path));

    // Declared outside the block so it still collects reports made while the handler closes the
    // file.
    ReportCapture cap;
    bool ok = false;
    QString message;
    {
        // The handler and creator end with this block, before the file is removed below.
        CDBHandler h;
        CDBCreator creator;
        // The two language names are stored in the target's interface language.
        h.dbKopieren = creator.CreateNewDatabase(path, false, source.languages[target.lang1].in(target.ui),
                                                 source.languages[target.lang2].in(target.ui));
        if (!h.dbKopieren) {
            message = cap.message();
        } else if (!h.OpenAllRecordsets() || !h.GetLanguages()) {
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
        // Closed on every path where the file was opened, including after a failed write.
        if (h.dbKopieren)
            h.CloseAllDBObjects();
        if (cap.reported() && message.isEmpty()) {
            ok = false; // closing failed: the file may not be complete
            message = cap.message();
        }
    }
    if (ok)
        return true;
    // Removes the file's companions too, so a failed run leaves nothing at path.
    Database::removeFileWithCompanions(path);
    return fail(message.isEmpty() ? QStringLiteral("the database could not be written") : message);
}

} // namespace samplegen
