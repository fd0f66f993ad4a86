// The pattern matcher and the selection's query builder and search on a fixed vocabulary,
// compared with a small reference matcher written here from the pattern language's rules.
//
// Input: byte 0 and 1 choose the fields of two patterns, byte 2 the language boxes, word classes
// and areas, byte 3 the score bounds; the rest is "pattern A \0 pattern B \0 free text" (UTF-8).
#include "FuzzDriver.h"

#include "fixtures/Fixtures.h"
#include "list/ListColumns.h"
#include "list/Liste.h"
#include "platform/LxbError.h"
#include "platform/db/Database.h"
#include "platform/db/JetLike.h"
#include "platform/grid/FlexGrid.h"
#include "selection/CQuery.h"
#include "selection/Form2.h"
#include "selection/SelectionSearch.h"
#include "shell/Form1.h"
#include "shell/Forms.h"

#include <QTemporaryDir>
#include <algorithm>
#include <optional>
#include <set>

namespace {

// ---- Reference matcher: '*' any run, '?' one character, '#' one digit, "[...]" one character of
// a list of characters and ascending ranges ("!" first negates; '-' first or last is itself;
// "[]" is the empty string); everything else is itself; the whole text must match; case is folded
// one code point to one; an unterminated '[' or a descending range is an error.

std::u32string folded(const QString& s) {
    std::u32string out;
    for (char32_t c : s.toUcs4())
        out.push_back(QChar::toCaseFolded(c));
    // Each code point folds to exactly one code point, so "Maße" folds to "maße" and "MASSE" to
    // "masse": the two never compare equal here.
    return out;
}

// One parsed pattern element: Char uses ch, List uses ranges and negated, and Star is consumed by
// refMatch itself rather than by accepts.
struct RefToken {
    enum Kind { Char, Star, Any, Digit, List } kind = Char;
    char32_t ch = 0;
    bool negated = false;
    std::vector<std::pair<char32_t, char32_t>> ranges;

    // Tells whether this token consumes one folded character; Star returns false because refMatch
    // handles it separately.
    bool accepts(char32_t c) const {
        switch (kind) {
        case Char:
            return c == ch;
        case Any:
            return true;
        case Digit:
            return c >= U'0' && c <= U'9';
        case List: {
            const bool in = std::any_of(ranges.begin(), ranges.end(),
                                        [c](const auto& r) { return r.first <= c && c <= r.second; });
            // Membership XOR negation: for "[!x-z]" on 'y', in is true and negated is true, so the
            // character is refused.
            return in != negated;
        }
        case Star:
            break;
        }
        return false;
    }
};

// nullopt: the pattern is malformed.
std::optional<std::vector<RefToken>> refParse(const QString& pattern) {
    // The pattern is folded before parsing, so literals and range ends compare with folded text;
    // "[A-C]" behaves as "[a-c]".
    const std::u32string p = folded(pattern);
    std::vector<RefToken> out;
    for (size_t i = 0; i < p.size(); ++i) {
        RefToken t;
        switch (p[i]) {
        case U'*':
            t.kind = RefToken::Star;
            break;
        case U'?':
            t.kind = RefToken::Any;
            break;
        case U'#':
            t.kind = RefToken::Digit;
            break;
        case U'[': {
            // The first ']' after '[' closes the list, so a list can never contain ']'; "[]]"
            // parses as an empty list followed by a literal ']' and matches "]".
            const size_t end = p.find(U']', i + 1);
            if (end == std::u32string::npos)
                return std::nullopt;
            std::u32string body = p.substr(i + 1, end - i - 1);
            i = end;
            // Skipping push_back leaves no token at all, so "a[]b" matches exactly "ab".
            if (body.empty())
                continue; // matches the empty string
            t.kind = RefToken::List;
            // Only a leading '!' negates; "[!]" leaves an empty negated list, which accepts any
            // one character.
            if (body[0] == U'!') {
                t.negated = true;
                body.erase(0, 1);
            }
            for (size_t k = 0; k < body.size();) {
                // A range needs a character after the '-', so in "[a-]" and "[-a]" the '-' stays a
                // single character of its own.
                const bool range = k + 2 < body.size() && body[k + 1] == U'-';
                const char32_t lo = body[k], hi = range ? body[k + 2] : body[k];
                // Single characters have hi == lo and pass; only a range such as "[z-a]" makes the
                // pattern malformed.
                if (hi < lo)
                    return std::nullopt;
                t.ranges.emplace_back(lo, hi);
                k += range ? 3 : 1;
            }
            break;
        }
        default:
            // Anything else is a literal, including ']' or '!' outside a list.
            t.ch = p[i];
        }
        out.push_back(std::move(t));
    }
    return out;
}

// Whole-text match by dynamic programming over (token, character) positions.
bool refMatch(const std::vector<RefToken>& tokens, const QString& text) {
    // row[j] is true when the tokens consumed so far match exactly the first j folded characters.
    const std::u32string s = folded(text);
    std::vector<char> row(s.size() + 1, 0), next(s.size() + 1);
    row[0] = 1; // no token matches the empty prefix only
    for (const RefToken& t : tokens) {
        // Cleared for each token because a non-Star token never sets next[0] and leaves earlier
        // values behind otherwise.
        std::fill(next.begin(), next.end(), 0);
        for (size_t j = 0; j <= s.size(); ++j) {
            // A star either takes nothing (row[j]) or one more character (next[j-1], already final
            // because j runs upward); "*" on "ab" turns row [1,0,0] into [1,1,1].
            if (t.kind == RefToken::Star)
                next[j] = row[j] || (j > 0 && next[j - 1]);
            else if (j > 0)
                next[j] = row[j - 1] && t.accepts(s[j - 1]);
        }
        // After the swap, row holds this token's results and next is scratch space for the next
        // token.
        row.swap(next);
    }
    // Only the last column counts, so the whole text must match; an empty token list matches only
    // the empty text.
    return row[s.size()];
}

// Used for word classes and areas: plain folded equality, so the "n*un" word class and the "n*"
// area match only those literal texts.
bool foldEqual(const QString& a, const QString& b) {
    return folded(a) == folded(b);
}

// ---- The fixed vocabulary

const QStringList kPool{QStringLiteral("house"),  QStringLiteral("HOUSEBOAT"), QStringLiteral("Maße"),
                        QStringLiteral("MASSE"),  QStringLiteral("straße"),    QStringLiteral("STRASSE"),
                        QStringLiteral("ǅemal"),  QStringLiteral("İstanbul"),  QStringLiteral("istanbul"),
                        QStringLiteral("ΣΑΣ"),    QStringLiteral("σας"),       QStringLiteral("123"),
                        QStringLiteral("a1b2"),   QStringLiteral("[x]"),       QStringLiteral("*star*"),
                        QStringLiteral("50%"),    QStringLiteral("a_b"),       QString(),
                        QStringLiteral("😀x"),     QStringLiteral("ﬀ"),         QStringLiteral("Éclair"),
                        QStringLiteral("éclair"), QStringLiteral("q?"),        QStringLiteral("#1"),
                        QStringLiteral("a-b"),    QStringLiteral("!"),         QStringLiteral("Ÿ"),
                        QStringLiteral("ÿ z"),    QStringLiteral(" padded "),  QStringLiteral("ab\u0301"),
                        QStringLiteral("]"),      QStringLiteral("x y z")};
// The empty word class is never chosen by decode, which picks indexes 0 to 3; it exists only as an
// entry's value.
const QStringList kWordClasses{QStringLiteral("noun"), QStringLiteral("Noun"), QStringLiteral("verb"),
                               QStringLiteral("n*un"), QString()};
// makeEntries stores these upper-cased for every third entry, so matching areas depends on case
// folding.
const QStringList kAreas{QStringLiteral("food"), QStringLiteral("Travel"), QStringLiteral("n*")};
// Score bounds as typed, and their value (nullopt: not a whole number).
const std::vector<std::pair<QString, std::optional<int>>> kScores{{QStringLiteral("1"), 1},
                                                                  {QStringLiteral("6"), 6},
                                                                  {QStringLiteral("2"), 2},
                                                                  {QStringLiteral("5"), 5},
                                                                  {QStringLiteral(" 3 "), 3},
                                                                  {QStringLiteral("0"), 0},
                                                                  {QStringLiteral("7"), 7},
                                                                  {QString(), std::nullopt},
                                                                  {QStringLiteral("x"), std::nullopt},
                                                                  {QStringLiteral("2.5"), std::nullopt}};
// With 32 pool words, i / n is 0 for entries 0 to 31 and 1 for entries 32 to 39, which shifts the
// later entries' picks.
constexpr int kEntries = 40;
constexpr int kFields = 10;   // 8 expression parts, sample phrase, additional information
constexpr int kNullEntry = 3; // its language 1 comment is NULL

// A fixture entry together with the ID the database gave it.
struct Entry {
    qint64 id = 0;
    FixtureEntry e;
    // Field numbers 0 to 9 follow the same order as decode's setField and expected's terms; there
    // is no bounds check, so f must be below kFields.
    QString field(int f) const {
        const QString* parts[kFields] = {&e.lang1Prefix,  &e.lang1Main, &e.lang1Suffix, &e.lang1Kommentar,
                                         &e.lang2Prefix,  &e.lang2Main, &e.lang2Suffix, &e.lang2Kommentar,
                                         &e.beispielsatz, &e.zusatzinfo};
        return *parts[f];
    }
    // Only field 3 of entry kNullEntry is NULL in the file; a NULL field fails every non-empty
    // pattern, even "*".
    bool isNull(int f, int index) const { return index == kNullEntry && f == 3; }
};

// Filled once in LLVMFuzzerInitialize; position i is the entry's creation index, and id is the
// database ID copied from createCurrent's result.
std::vector<Entry> g_entries;
// Points at the function-static directory from LLVMFuzzerInitialize.
QTemporaryDir* g_dir = nullptr;

std::vector<Entry> makeEntries() {
    std::vector<Entry> out;
    const int n = int(kPool.size());
    for (int i = 0; i < kEntries; ++i) {
        Entry x;
        // Example: entry 0, field 1 picks index 11 % 32 = 11, "123"; entry 33, field 0 picks (231
        // + 1) % 32 = 8, "istanbul".
        auto pick = [&](int f) { return kPool[(i * 7 + f * 11 + i / n) % n]; };
        x.e.lang1Prefix = pick(0);
        x.e.lang1Main = pick(1);
        x.e.lang1Suffix = pick(2);
        x.e.lang1Kommentar = pick(3);
        x.e.lang2Prefix = pick(4);
        x.e.lang2Main = pick(5);
        x.e.lang2Suffix = pick(6);
        x.e.lang2Kommentar = pick(7);
        x.e.beispielsatz = pick(8);
        x.e.zusatzinfo = pick(9);
        x.e.wortart = kWordClasses[i % kWordClasses.size()];
        // Scores cycle through 1 to 6; entry 5 gets 6 and entry 6 gets 1.
        x.e.score = 1 + i % 6;
        x.e.eingabedatum = x.e.aenderungsdatum = QStringLiteral("20260101");
        // Bits 0 to 2 of i choose the areas; entry 5 (binary 101) gets "food" and "n*", and entry
        // 3 gets "FOOD" and "TRAVEL".
        for (int a = 0; a < kAreas.size(); ++a)
            if ((i >> a) & 1)
                x.e.bereiche << (i % 3 == 0 ? kAreas[a].toUpper() : kAreas[a]);
        out.push_back(x);
    }
    return out;
}

// ---- One input

struct Input {
    SelectionCriteria c;
    // Pattern A and the free text are kept for checkMatcher; pattern B only reaches the criteria.
    QString patternA, freeText;
};

Input decode(const uint8_t* data, size_t size) {
    uint8_t head[4] = {0, 0, 0, 0};
    // A shorter input leaves the remaining header bytes at 0; a missing part after the split
    // becomes an empty string through value().
    std::copy_n(data, std::min<size_t>(size, 4), head);
    const QByteArray rest =
        size > 4 ? QByteArray(reinterpret_cast<const char*>(data) + 4, qsizetype(size - 4)) : QByteArray();
    const QList<QByteArray> parts = rest.split('\0');
    Input in;
    // Each text is capped at 64 UTF-16 units.
    in.patternA = QString::fromUtf8(parts.value(0)).left(64);
    const QString patternB = QString::fromUtf8(parts.value(1)).left(64);
    in.freeText = QString::fromUtf8(parts.value(2)).left(64);
    // Fields 0 to 3 go to language 1, 4 to 7 to language 2, 8 to the sample sentence and 9 to the
    // additional information.
    auto setField = [&](int f, const QString& p) {
        if (f < 4)
            in.c.lang1[size_t(f)] = p;
        else if (f < 8)
            in.c.lang2[size_t(f - 4)] = p;
        else if (f == 8)
            in.c.beispielsatz = p;
        else
            in.c.zusatzinfo = p;
    };
    setField(head[0] % kFields, in.patternA);
    // When both header bytes pick the same field, pattern B overwrites pattern A, although
    // checkMatcher still tests pattern A.
    setField(head[1] % kFields, patternB);
    // A clear bit checks the box, so an all-zero header searches both languages.
    in.c.lang1Check = !(head[2] & 1);
    in.c.lang2Check = !(head[2] & 2);
    // Bits 2 to 4 choose word classes; the high bit of byte 1 moves the window from {noun, Noun,
    // verb} to {Noun, verb, n*un}.
    for (int w = 0; w < 3; ++w)
        if ((head[2] >> (2 + w)) & 1)
            in.c.wortart << kWordClasses[w + (head[1] & 0x80 ? 1 : 0)];
    for (int a = 0; a < 3; ++a)
        if ((head[2] >> (5 + a)) & 1)
            in.c.bereich << kAreas[a];
    // Each nibble is reduced mod 10; 0x01 gives the bounds "1" to "6", which expected treats as no
    // score filter.
    in.c.minScore = kScores[(head[3] >> 4) % kScores.size()].first;
    in.c.maxScore = kScores[(head[3] & 15) % kScores.size()].first;
    return in;
}

// Maps typed bound text back to its value; text that is not a whole number, or is not in the
// table, gives nullopt.
std::optional<int> scoreOf(const QString& typed) {
    for (const auto& [text, value] : kScores)
        if (text == typed)
            return value;
    return std::nullopt;
}

// The IDs the reference selects, in ID order; nullopt when the search must refuse the criteria.
std::optional<QList<qint64>> expected(const SelectionCriteria& c) {
    struct Term {
        int field;
        std::vector<RefToken> tokens;
    };
    std::vector<Term> terms;
    // An empty pattern adds no term, so it does not even exclude the NULL field; a malformed
    // pattern returns false.
    auto add = [&](int field, const QString& p) {
        if (p.isEmpty())
            return true;
        auto tokens = refParse(p);
        if (!tokens)
            return false;
        terms.push_back({field, std::move(*tokens)});
        return true;
    };
    bool ok = true;
    // The patterns of an unchecked language are skipped entirely, so a malformed pattern there
    // does not refuse the criteria.
    for (int k = 0; k < 4; ++k) {
        if (c.lang1Check)
            ok = add(k, c.lang1[size_t(k)]) && ok;
        if (c.lang2Check)
            ok = add(4 + k, c.lang2[size_t(k)]) && ok;
    }
    // The sample sentence and the additional information apply whatever the language boxes say.
    ok = add(8, c.beispielsatz) && ok;
    ok = add(9, c.zusatzinfo) && ok;
    std::optional<std::pair<int, int>> score;
    // Bounds filter only when both are non-empty and are not exactly "1" and "6"; an empty minimum
    // with maximum "x" gives no filter, while " 3 " and "x" are refused.
    if (!(c.minScore == QLatin1String("1") && c.maxScore == QLatin1String("6")) && !c.minScore.isEmpty() &&
        !c.maxScore.isEmpty()) {
        const auto lo = scoreOf(c.minScore), hi = scoreOf(c.maxScore);
        if (!lo || !hi)
            return std::nullopt;
        score = std::make_pair(*lo, *hi);
    }
    if (!ok)
        return std::nullopt;
    QList<qint64> ids;
    for (size_t i = 0; i < g_entries.size(); ++i) {
        const Entry& x = g_entries[i];
        bool match = true;
        // All terms must hold; a term on the NULL field fails.
        for (const Term& t : terms)
            match = match && !x.isNull(t.field, int(i)) && refMatch(t.tokens, x.field(t.field));
        // Any selected word class that folds equal to the entry's passes; entries with an empty
        // word class fail whenever classes are selected.
        if (!c.wortart.isEmpty())
            match = match && std::any_of(c.wortart.begin(), c.wortart.end(),
                                         [&](const QString& w) { return foldEqual(w, x.e.wortart); });
        // At least one selected area must fold equal to one of the entry's areas; entries whose i
        // has bits 0 to 2 clear have none and fail.
        if (!c.bereich.isEmpty())
            match = match && std::any_of(c.bereich.begin(), c.bereich.end(), [&](const QString& a) {
                        return std::any_of(x.e.bereiche.begin(), x.e.bereiche.end(),
                                           [&](const QString& b) { return foldEqual(a, b); });
                    });
        if (score)
            match = match && x.e.score >= score->first && x.e.score <= score->second;
        if (match)
            ids << x.id;
    }
    return ids;
}

QString describe(const SelectionCriteria& c) {
    QStringList parts;
    for (int k = 0; k < 4; ++k)
        parts << QStringLiteral("l1[%1]=%2").arg(k).arg(c.lang1[size_t(k)])
              << QStringLiteral("l2[%1]=%2").arg(k).arg(c.lang2[size_t(k)]);
    parts << QStringLiteral("sample=") + c.beispielsatz << QStringLiteral("info=") + c.zusatzinfo
          << QStringLiteral("checks=%1%2").arg(c.lang1Check).arg(c.lang2Check)
          << QStringLiteral("wortart=") + c.wortart.join(QLatin1Char(','))
          << QStringLiteral("areas=") + c.bereich.join(QLatin1Char(','))
          << QStringLiteral("score=%1..%2").arg(c.minScore, c.maxScore);
    return parts.join(QLatin1Char(' '));
}

QString idsText(const QList<qint64>& ids) {
    QStringList s;
    for (qint64 id : ids)
        s << QString::number(id);
    return s.join(QLatin1Char(','));
}

// First both matchers must agree on whether the pattern is valid; then they must agree on every
// pool word, the free text and the pattern itself as text.
void checkMatcher(const QString& pattern, const QString& freeText) {
    const auto tokens = refParse(pattern);
    // A non-empty text from jetPatternError counts as invalid; this is compared with the
    // reference's failure to parse.
    if (!jetPatternError(pattern).isEmpty() != !tokens)
        fuzz::fail(
            QStringLiteral("pattern '%1': the matcher and the reference disagree on whether it is valid")
                .arg(pattern));
    QStringList texts = kPool;
    // Using the pattern as its own text is a case where the two differ: "[x]" matches "x" but not
    // "[x]".
    texts << freeText << pattern;
    for (const QString& t : texts) {
        bool got = false;
        try {
            got = jetLike(t, pattern);
        } catch (const LxbError& e) {
            // An error is accepted only when the reference also rejects the pattern and the number
            // is 3075.
            if (tokens || e.number != 3075)
                fuzz::fail(QStringLiteral("pattern '%1' on '%2': error %3 %4")
                               .arg(pattern, t)
                               .arg(e.number)
                               .arg(e.description));
            continue;
        }
        if (!tokens)
            fuzz::fail(QStringLiteral("malformed pattern '%1' matched without an error").arg(pattern));
        // When the two disagree, the reference result is simply !got.
        if (got != refMatch(*tokens, t))
            fuzz::fail(QStringLiteral("pattern '%1' on '%2': matcher %3, reference %4")
                           .arg(pattern, t)
                           .arg(got)
                           .arg(!got));
    }
}

// Row 0 is the header and rows with zero height are hidden by the search; the IDs are sorted so
// list order does not matter.
QList<qint64> listedIds() {
    QList<qint64> ids;
    const FlexGrid& g = *Forms::liste()->MSFlexGrid1;
    for (int r = 1; r < g.Rows(); ++r)
        if (g.RowHeight(r) > 0)
            ids << g.TextMatrix(r, ListCol::ID).toLongLong();
    std::sort(ids.begin(), ids.end());
    return ids;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::initApplication();
    // Static, so the directory and its file survive across all inputs.
    static QTemporaryDir dir;
    g_dir = &dir;
    const QString path = dir.filePath(QStringLiteral("query.lxb"));
    g_entries = makeEntries();
    QList<FixtureEntry> entries;
    for (const Entry& x : g_entries)
        entries << x.e;
    const QList<qint64> ids =
        Fixtures::createCurrent(path, QStringLiteral("English"), QStringLiteral("German"), entries);
    // createCurrent returns IDs in entry order, and they are copied onto g_entries by position.
    for (size_t i = 0; i < g_entries.size(); ++i)
        g_entries[i].id = ids[qsizetype(i)];
    // Turns entry kNullEntry's language 1 comment into NULL, which is the case Entry::isNull
    // models.
    Database::open(path)->exec(QStringLiteral("UPDATE Vokabular SET Lang1_Kommentar = NULL WHERE ID = ?"),
                               {g_entries[kNullEntry].id});

    // The file as the main window's database, with the selection window set up for it.
    Form1* f = Forms::form1();
    f->clsdb.dbKopieren = Database::open(path);
    if (!f->clsdb.OpenAllRecordsets() || !f->SetLanguageSettings())
        fuzz::fail(QStringLiteral("the query fixture does not open"));
    f->DBName = path;
    Forms::liste()->GetProperties();
    Forms::form2()->initialisiere();
    return 0;
}

// Each input runs three checks: the matcher against the reference, the query builder against the
// reference, and the selection's search into the list against the reference.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Input in = decode(data, size);
    checkMatcher(in.patternA, in.freeText);

    // nullopt means the criteria must be refused.
    const std::optional<QList<qint64>> want = expected(in.c);
    Form1* f = Forms::form1();
    // The database column names of the eight expression parts, in Entry::field order, for
    // buildQuery.
    const QStringList partFields{f->lang1_prefix, f->lang1_main, f->lang1_suffix, f->lang1_comment,
                                 f->lang2_prefix, f->lang2_main, f->lang2_suffix, f->lang2_comment};

    // The query builder, run on the engine directly.
    std::optional<QList<qint64>> built;
    try {
        CQuery q;
        SelectionSearch::buildQuery(
            q, in.c, [](const QString& s) { return s; }, partFields);
        QList<qint64> ids;
        for (const QVariantList& row :
             f->clsdb.dbKopieren->query(q.selectSql(QStringLiteral("Vokabular.ID")), q.whereValues()))
            ids << row.value(0).toLongLong();
        built = ids;
    } catch (const LxbError& e) {
        // built stays nullopt only on error number 3075; any other number fails.
        if (e.number != 3075)
            fuzz::fail(QStringLiteral("the query builder failed with %1 %2 on %3")
                           .arg(e.number)
                           .arg(e.description, describe(in.c)));
    }
    // Two nullopts compare equal, so a refusal on both sides passes.
    if (built != want)
        fuzz::fail(QStringLiteral("query on %1: found %2, reference %3")
                       .arg(describe(in.c), built ? idsText(*built) : QStringLiteral("an error"),
                            want ? idsText(*want) : QStringLiteral("an error")));

    // The selection's search into the list.
    fuzz::AnsweringHost host;
    CQuery q;
    const SelectionSearch::Result r = SelectionSearch::run(q, in.c, Forms::form2());
    // Only Failed counts as refusing the criteria.
    const bool refused = r.outcome == SelectionSearch::Outcome::Failed;
    // host.lastMessage carries what the search showed the user.
    if (refused != !want)
        fuzz::fail(QStringLiteral("search on %1: %2").arg(describe(in.c), host.lastMessage));
    if (want && listedIds() != *want)
        fuzz::fail(QStringLiteral("search on %1: listed %2, reference %3")
                       .arg(describe(in.c), idsText(listedIds()), idsText(*want)));
    return 0;
}
