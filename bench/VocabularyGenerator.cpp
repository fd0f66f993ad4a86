/*
 * Writes a reproducible test vocabulary. BenchRandom yields the numbers, and the helper functions
 * turn them into expressions, sentences and multi-value texts. Writer draws every value of an
 * entry in a fixed order, stores it through EntryWriter, sometimes adds synonyms and relations,
 * and counts what it wrote into VocabularyStats. VocabularyGenerator::write creates the file,
 * opens its recordsets and languages, runs a Writer inside one transaction, and deletes the file
 * when any step throws.
 */
#include "VocabularyGenerator.h"

#include "BenchRunner.h"
#include "database/DBCreator.h"
#include "database/DBHandler.h"
#include "database/DbErrors.h"
#include "database/EntryWriter.h"
#include "database/Schema.h"
#include "platform/db/Database.h"

#include <QDate>
#include <QFileInfo>
#include <QStringList>
#include <QVector>
#include <initializer_list>

// The state grows by a fixed increment, wrapping modulo 2^64, and is then mixed by two
// xor-shift-multiply rounds; the code uses only unsigned 64-bit arithmetic, so every platform
// gives the same sequence.
quint64 BenchRandom::next() {
    quint64 z = (m_state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

namespace {

// The literals are UTF-8, so syllables such as "ño" or "schön" keep their accented characters.
QStringList list(std::initializer_list<const char*> items) {
    QStringList out;
    for (const char* s : items)
        out << QString::fromUtf8(s);
    return out;
}

// Each list is built once on first use; pick indexes by position, so reordering or adding
// syllables changes every file made from a given seed.
const QStringList& syllables1() {
    static const QStringList s =
        list({"ca", "ma", "so", "lé",  "ño",  "ar",  "bi",  "tu",  "rí", "de", "lo",  "pa",  "ci", "ón", "gu",
              "ra", "ve", "mí", "za",  "que", "chi", "llo", "bú",  "fe", "ga", "ná",  "pe",  "ró", "sí", "ta",
              "es", "ju", "ñi", "cua", "dré", "mon", "tal", "güe", "ri", "no", "sal", "ven", "có", "lu"});
    return s;
}

const QStringList& syllables2() {
    static const QStringList s =
        list({"ge",    "ber",   "schön", "häu",  "ser",    "zü",  "lich",  "keit", "über", "stra",
              "ße",    "mäd",   "chen",  "wald", "blü",    "te",  "grö",   "füh",  "ren",  "ach",
              "tung",  "kä",    "ö",     "fen",  "bau",    "men", "spiel", "zeug", "früh", "stück",
              "nacht", "licht", "wär",   "mer",  "sprach", "gü",  "tig",   "hof"});
    return s;
}

// Substantiv fills 5 of the 17 slots, so pick returns it about 29% of the time.
const QStringList& wordClasses() {
    // Weighted by repetition: nouns and verbs are most common.
    static const QStringList s =
        list({"Substantiv", "Substantiv", "Substantiv", "Substantiv", "Substantiv", "Verb", "Verb", "Verb",
              "Adjektiv", "Adjektiv", "Adverb", "Präposition", "Konjunktion", "Pronomen", "Interjektion",
              "Redewendung", "Numerale"});
    return s;
}

const QStringList& sources() {
    static const QStringList s =
        list({"Lehrbuch Band 1", "Lehrbuch Band 2", "Lehrbuch Band 3", "Kurs A1",           "Kurs A2",
              "Kurs B1",         "Kurs B2",         "Kurs C1",         "El País",           "Zeitung",
              "Roman",           "Radio",           "Película",        "Reise nach Málaga", "Gespräch",
              "Wörterbuch",      "Podcast",         "Canción",         "Fernsehen",         "Brief"});
    return s;
}

// someOf favours items near the front of the list, so the order here decides which attributes are
// common.
const QStringList& grammaticalAttributes() {
    static const QStringList s = list({"Maskulinum",
                                       "Femininum",
                                       "Neutrum",
                                       "Plural",
                                       "unregelmäßig",
                                       "regelmäßig",
                                       "reflexiv",
                                       "transitiv",
                                       "intransitiv",
                                       "trennbar",
                                       "Subjuntivo",
                                       "Indicativo",
                                       "Pretérito indefinido",
                                       "Imperativ",
                                       "Partizip",
                                       "Komparativ",
                                       "Superlativ",
                                       "unzählbar",
                                       "Diminutiv",
                                       "Augmentativ",
                                       "mit Dativ",
                                       "mit Akkusativ",
                                       "Verbo pronominal",
                                       "Gerundio",
                                       "Futuro"});
    return s;
}

const QStringList& functionalAttributes() {
    static const QStringList s =
        list({"förmlich", "umgangssprachlich", "vulgär", "veraltet", "gehoben", "Fachsprache", "regional",
              "Lateinamerika", "Spanien", "ironisch", "scherzhaft", "abwertend", "poetisch", "Jugendsprache",
              "Kindersprache"});
    return s;
}

// About 200 area names: topics with a few qualifiers.
QStringList makeAreas() {
    // The 40 topics and 5 qualifiers give 200 area names.
    const QStringList topics =
        list({"Küche",      "Reisen",   "Gesundheit", "Wirtschaft", "Natur",    "Straßenverkehr", "Familie",
              "Schule",     "Büro",     "Musik",      "Politik",    "Fútbol",   "Wetter",         "Kleidung",
              "Körper",     "Gefühle",  "Tiere",      "Pflanzen",   "Technik",  "Computer",       "Geld",
              "Einkaufen",  "Wohnen",   "Zeit",       "Farben",     "Zahlen",   "Berufe",         "Kunst",
              "Geschichte", "Religion", "Recht",      "Medizin",    "Essen",    "Getränke",       "Stadt",
              "Café",       "Meer",     "Gebirge",    "Feste",      "Literatur"});
    const QStringList qualifiers =
        list({"", " – Grundwortschatz", " (Aufbau)", " für Fortgeschrittene", ": Redewendungen"});
    QStringList out;
    // With the qualifier loop outermost, the first 40 names are the bare topics, and someOf's
    // skewed draw picks those most often.
    for (const QString& q : qualifiers)
        for (const QString& t : topics)
            out << t + q;
    return out;
}

const QStringList& relationTypes() {
    static const QStringList s =
        list({"Siehe auch", "Gegenteil von", "Abgeleitet bzw. Grundform von",
              "Andere Bedeutung für Ausdruck auf Spanisch", "Ähnliche Bedeutung für Ausdruck auf Deutsch"});
    return s;
}

// Index drawn uniformly; from must not be empty, because below needs n > 0.
QString pick(BenchRandom& r, const QStringList& from) {
    return from.at(r.below(int(from.size())));
}

// Only the first QChar is upper-cased, and s is changed in a copy.
QString capitalized(QString s) {
    if (!s.isEmpty())
        s[0] = s.at(0).toUpper();
    return s;
}

QString word(BenchRandom& r, const QStringList& syl, int minSyl, int maxSyl) {
    QString w;
    // For 2 to 4 syllables below(3) gives 0 to 2, so n lies in 2 to 4.
    const int n = minSyl + r.below(maxSyl - minSyl + 1);
    for (int i = 0; i < n; ++i)
        w += pick(r, syl);
    return w;
}

// One to three words, as a main part of an expression.
QString phrase(BenchRandom& r, const QStringList& syl) {
    const int roll = r.below(100);
    // A roll of 0-74 gives 1 word (75%), 75-94 gives 2 (20%) and 95-99 gives 3 (5%).
    const int words = roll < 75 ? 1 : roll < 95 ? 2 : 3;
    QStringList w;
    for (int i = 0; i < words; ++i)
        w << word(r, syl, 2, 4);
    return w.join(QLatin1Char(' '));
}

ExpressionParts expression1(BenchRandom& r, bool noun) {
    static const QStringList articles = list({"el", "la", "los", "las", "un", "una"});
    static const QStringList suffixes = list({"(se)", "-s", "-es", "(de)"});
    static const QStringList comments = list({"fam.", "Pl.", "fig.", "Am.", "Esp.", "ugs."});
    ExpressionParts e;
    // The && short-circuits, so a non-noun uses up one draw fewer; this is part of the fixed draw
    // order behind reproducible files.
    if (noun && r.chance(70))
        e.prefix = pick(r, articles);
    e.main = phrase(r, syllables1());
    if (r.chance(10))
        e.suffix = pick(r, suffixes);
    if (r.chance(15))
        e.comment = pick(r, comments);
    return e;
}

ExpressionParts expression2(BenchRandom& r, bool noun) {
    static const QStringList articles = list({"der", "die", "das"});
    static const QStringList suffixes = list({"(sich)", "-e", "-n", "-en", "(etw.)"});
    static const QStringList comments = list({"ugs.", "österr.", "südd.", "selten", "übertr.", "Pl."});
    ExpressionParts e;
    if (noun && r.chance(75))
        e.prefix = pick(r, articles);
    e.main = phrase(r, syllables2());
    // Only the first letter of the whole phrase is capitalised, and only for nouns.
    if (noun)
        e.main = capitalized(e.main);
    if (r.chance(10))
        e.suffix = pick(r, suffixes);
    if (r.chance(15))
        e.comment = pick(r, comments);
    return e;
}

QString sentence(BenchRandom& r) {
    // The sentence has 4 to 10 words of 1 to 3 syllables each, and the whole text is then cut to
    // Schema::MaxLenBeispielsatz characters.
    const int n = 4 + r.below(7);
    QStringList w;
    for (int i = 0; i < n; ++i)
        w << word(r, syllables1(), 1, 3);
    const bool question = r.chance(20);
    const QString s = (question ? QStringLiteral("¿") : QString()) + capitalized(w.join(QLatin1Char(' '))) +
                      (question ? QStringLiteral("?") : QStringLiteral("."));
    return s.left(Schema::MaxLenBeispielsatz);
}

// n different items as a multi-value text "a;b;".
QString someOf(BenchRandom& r, const QStringList& from, int n) {
    QStringList chosen;
    // Repeats until n distinct items are chosen, so n must not exceed from.size(); the callers ask
    // for at most 3.
    while (chosen.size() < n) {
        // Squared draw: the first items of a list are used more often, as in real files.
        const int u = r.below(1000);
        // Index = u²·size/10⁶, computed in 64 bits. For 25 items, u = 500 gives 6 and u = 900
        // gives 20; half of all draws land in the first quarter, and the index always stays below
        // size.
        const QString item = from.at(int(qint64(u) * u * from.size() / 1000000));
        if (!chosen.contains(item))
            chosen << item;
    }
    QString text;
    // Every item is followed by ';', so counting ';' gives the item count, which the stats rely
    // on; n = 0 gives an empty text.
    for (const QString& c : chosen)
        text += c + QLatin1Char(';');
    return text;
}

// 0, 1 or 2 attributes (40/40/20).
int attributeCount(BenchRandom& r) {
    const int roll = r.below(100);
    // A roll of 0-39 gives 0, 40-79 gives 1 and 80-99 gives 2.
    return roll < 40 ? 0 : roll < 80 ? 1 : 2;
}

// The handler's operations report their failures and return false; the description is then
// the layer's last error.
void require(bool ok, const char* what) {
    if (!ok)
        throw BenchFailure(
            QStringLiteral("%1 failed: %2").arg(QLatin1String(what), DbErrors::LetzterFehler()));
}

// Holds the handler, its own random source, and the ids of the entries written so far, in order;
// relations are drawn from these ids.
class Writer {
public:
    Writer(CDBHandler& handler, quint64 seed) : h(handler), r(seed) {}

    void run(int entries, VocabularyStats& stats) {
        const QStringList areas = makeAreas();
        const QDate first(2015, 1, 1);
        // From 2015-01-01 to 2024-12-31 is 3652 days, plus one to include the last day, giving
        // 3653 possible dates.
        const int days = int(first.daysTo(QDate(2024, 12, 31))) + 1;
        ids.reserve(entries);
        for (int i = 0; i < entries; ++i) {
            addEntry(areas, first, days, stats);
            // Synonyms and relations hang on the entry just written, so they come after addEntry.
            if (r.chance(20))
                addSynonyms(stats);
            // A relation needs an earlier entry, so it is tried only once at least two exist.
            if (ids.size() > 1 && r.chance(10))
                addRelation(stats);
        }
    }

private:
    // The values are drawn in a fixed order: the same seed gives the same file.
    void addEntry(const QStringList& areas, const QDate& first, int days, VocabularyStats& stats) {
        EntryValues v;
        v.wortart = pick(r, wordClasses());
        const bool noun = v.wortart == QLatin1String("Substantiv");
        v.lang1 = expression1(r, noun);
        v.lang2 = expression2(r, noun);
        const int entered = r.below(days);
        // Half the time the change date equals the entry date; otherwise it is entered +
        // below(days - entered). For entered = 3000 that is 3000 to 3652, never before the entry,
        // and days - entered is always at least 1.
        const int changed = r.chance(50) ? entered : entered + r.below(days - entered);
        // About 20% of entries have no source.
        v.quelle = r.chance(80) ? pick(r, sources()) : QString();
        v.eingabedatum = first.addDays(entered).toString(QStringLiteral("yyyyMMdd"));
        v.aenderungsdatum = first.addDays(changed).toString(QStringLiteral("yyyyMMdd"));
        v.beispielsatz = r.chance(30) ? sentence(r) : QString();
        // Scores run from 1 to 6.
        v.score = 1 + r.below(6);
        v.zusatzinfo = r.chance(10)
                           ? QStringLiteral("Lektion %1, S. %2").arg(1 + r.below(30)).arg(5 + r.below(300))
                           : QString();
        v.grammatikalischeAttribute = someOf(r, grammaticalAttributes(), attributeCount(r));
        v.funktionaleAttribute = someOf(r, functionalAttributes(), attributeCount(r));
        v.bereiche = someOf(r, areas, 1 + r.below(3));
        // Links are counted by their ';' terminators, one per chosen item.
        stats.grammaticalLinks += int(v.grammatikalischeAttribute.count(QLatin1Char(';')));
        stats.functionalLinks += int(v.funktionaleAttribute.count(QLatin1Char(';')));
        stats.areaLinks += int(v.bereiche.count(QLatin1Char(';')));
        // The new entry's id is kept so later synonyms and relations can point at it.
        ids << EntryWriter::addEntry(h, v);
        ++stats.entries;
    }

    void addSynonyms(VocabularyStats& stats) {
        // 75% get one synonym and 25% two; each is on side 1 or 2 with equal odds and is built as
        // a non-noun, so it has no article and no capital.
        const int n = r.chance(75) ? 1 : 2;
        for (int i = 0; i < n; ++i) {
            const bool side1 = r.chance(50);
            EntryWriter::addSynonym(h, ids.last(), side1 ? 1 : 2,
                                    side1 ? expression1(r, false) : expression2(r, false));
            ++stats.synonyms;
        }
    }

    // From the newest entry to an earlier one.
    void addRelation(VocabularyStats& stats) {
        // below(size - 1) gives indexes 0 to size - 2, so the target is never the newest entry
        // itself.
        const qint64 nach = ids.at(r.below(int(ids.size()) - 1));
        EntryWriter::addRelation(h, ids.last(), nach, pick(r, relationTypes()));
        ++stats.relations;
    }

    CDBHandler& h;
    BenchRandom r;
    QVector<qint64> ids;
};

} // namespace

VocabularyGenerator::VocabularyGenerator(int entries, quint64 seed) : m_entries(entries), m_seed(seed) {}

// The file must not exist yet; an existing path throws before anything is created.
VocabularyStats VocabularyGenerator::write(const QString& path) const {
    if (QFileInfo::exists(path))
        throw BenchFailure(QStringLiteral("%1 exists already").arg(path));
    VocabularyStats stats;
    try {
        CDBHandler h;
        CDBCreator creator;
        h.dbKopieren = creator.CreateNewDatabase(path, true, lang1(), lang2());
        require(h.dbKopieren != nullptr, "CreateNewDatabase");
        // Closer is declared before the Transaction and the lookup scope, so those are destroyed
        // first and the database objects are closed last, both on return and during unwinding.
        struct Closer {
            CDBHandler& h;
            ~Closer() { h.CloseAllDBObjects(); }
        } closer{h};
        require(h.OpenAllRecordsets(), "OpenAllRecordsets");
        require(h.GetLanguages(), "GetLanguages");
        Transaction t(*h.dbKopieren);
        CDBHandler::ArrayLookupScope lookups(h);
        Writer(h, m_seed).run(m_entries, stats);
        // Reached only after every entry was written, so a commit stores the whole vocabulary at
        // once.
        t.commit();
    } catch (...) {
        // The handler has closed the file: a half-written vocabulary is of no use.
        Database::removeFileWithCompanions(path);
        throw;
    }
    return stats;
}
