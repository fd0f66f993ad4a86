/*
 * Parses the line-based sample vocabulary source into a Source of declared languages, labels and
 * entries, and collects every problem as a numbered ParseError instead of stopping at the first.
 * run walks the lines once. It hands language, label and entry lines to declaration, and hands
 * "name: value" lines to field, which fills the entry that current points to. finishEntry checks
 * an entry for missing expressions and dates when the next declaration or the end of the text
 * closes it. checkRelations runs last, once every key is known, so a relation may name an entry
 * defined further down.
 */
#include "SampleSource.h"

#include "database/Schema.h"

#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

namespace samplegen {

// Linear search in source order; the parser refuses duplicate keys, so at most one entry can
// match.
int Source::indexOf(const QString& key) const {
    for (int i = 0; i < entries.size(); ++i)
        if (entries[i].key == key)
            return i;
    return -1;
}

namespace {

// Pattern for keys of entries, languages and labels, built once on first use; its character set
// has no newline, which checkRelations relies on as a separator.
const QRegularExpression& keyPattern() {
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9_-]+$"));
    return re;
}

// Language names go into the Languages property ("Lang1=...@Lang2=..."), where the program
// accepts only word characters.
bool isLanguageName(const QString& s) {
    // An empty name is refused, and so is any space or punctuation.
    if (s.isEmpty())
        return false;
    for (const QChar c : s)
        if (!c.isLetterOrNumber())
            return false;
    return true;
}

// Parser keeps all its state in fields, so each Parser runs over one text only; parse builds a
// fresh one for every call.
class Parser {
public:
    ParseResult run(const QString& text);

private:
    void declaration(const QString& line);
    void field(const QString& name, const QString& value);
    void finishEntry();
    void checkRelations();

    void error(const QString& message) { result.errors.append({lineNo, message}); }
    void errorAt(int line, const QString& message) { result.errors.append({line, message}); }

    bool parseTexts(const QString& pair, Texts& out, const char* what);
    bool parseExpression(const QString& value, Expression& out);
    bool checkLength(const QString& text, int max, const char* what);
    bool labelList(const QString& value, QStringList& out, int maxLen, const char* what);
    bool label(const QString& value, QString& out, int maxLen, const char* what);
    bool language(const QString& code);
    bool once(const QString& name);

    ParseResult result;
    // src refers into result, so every declaration and entry written through it ends up in what
    // run returns.
    Source& src = result.source;
    int lineNo = 0;
    // Points into src.entries; it is null between entries and after an entry line that was
    // refused.
    Entry* current = nullptr;
    bool currentBroken = false; // the entry line itself was refused: its fields are skipped
    // Field names given in the current entry, including the bare language codes of expression
    // lines; finishEntry reads it to find missing expressions.
    QSet<QString> seenFields;
    bool haveDates = false;
};

ParseResult Parser::run(const QString& text) {
    QStringList lines = text.split(QLatin1Char('\n'));
    // A leading byte order mark would otherwise become part of the first word and hide a
    // declaration.
    if (!lines.isEmpty() && lines.first().startsWith(QChar(0xFEFF)))
        lines.first().remove(0, 1);
    for (int i = 0; i < lines.size(); ++i) {
        lineNo = i + 1;
        QString line = lines[i];
        // Lines ending in CR LF lose the CR, so Windows line ends parse like Unix ones.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QString t = line.trimmed();
        if (t.isEmpty() || t.startsWith(QLatin1Char('#')))
            continue;
        const QString word = t.section(QLatin1Char(' '), 0, 0);
        if (word == QLatin1String("language") || word == QLatin1String("label") ||
            word == QLatin1String("entry")) {
            declaration(t);
            continue;
        }
        const int colon = t.indexOf(QLatin1Char(':'));
        // A colon at position 0 means an empty field name, which is refused like a line with no
        // colon.
        if (colon <= 0) {
            error(QStringLiteral("expected \"field: value\", \"entry\", \"label\" or \"language\""));
            continue;
        }
        // Fields of a refused entry line are dropped silently, so one bad key gives one error
        // rather than one per field.
        if (!current) {
            if (!currentBroken)
                error(QStringLiteral("field outside an entry"));
            continue;
        }
        field(t.left(colon).trimmed(), t.mid(colon + 1).trimmed());
    }
    lineNo = lines.size();
    finishEntry();
    checkRelations();
    return result;
}

void Parser::declaration(const QString& t) {
    const QString word = t.section(QLatin1Char(' '), 0, 0);
    const QString rest = t.mid(word.size()).trimmed();
    // Closing the previous entry and clearing current before the append means current is never
    // left on an old element; currentBroken stays true until the key is accepted.
    if (word == QLatin1String("entry")) {
        finishEntry();
        current = nullptr;
        currentBroken = true;
        if (!keyPattern().match(rest).hasMatch()) {
            error(QStringLiteral("entry needs a key of letters, digits, \"_\" or \"-\""));
            return;
        }
        if (src.indexOf(rest) >= 0) {
            error(QStringLiteral("entry \"%1\" is defined twice").arg(rest));
            return;
        }
        src.entries.append(Entry{});
        current = &src.entries.last();
        currentBroken = false;
        current->key = rest;
        current->line = lineNo;
        // The duplicate-field and missing-field checks start afresh for each entry.
        seenFields.clear();
        haveDates = false;
        return;
    }
    // language and label declarations end the current entry, too.
    finishEntry();
    current = nullptr;
    // Unlike the fields of a refused entry line, fields that follow a language or label line are
    // reported as outside an entry.
    currentBroken = false;
    const int eq = rest.indexOf(QLatin1Char('='));
    // With no "=", left(-1) returns the whole rest, but the eq < 0 test refuses the line anyway.
    const QString key = rest.left(eq).trimmed();
    if (eq < 0 || !keyPattern().match(key).hasMatch()) {
        error(QStringLiteral("expected \"%1 KEY = English | German\"").arg(word));
        return;
    }
    Texts texts;
    if (word == QLatin1String("language")) {
        if (!parseTexts(rest.mid(eq + 1), texts, "language name"))
            return;
        if (!isLanguageName(texts.en) || !isLanguageName(texts.de)) {
            error(QStringLiteral("a language name holds only letters and digits"));
            return;
        }
        if (src.languages.contains(key)) {
            error(QStringLiteral("language \"%1\" is declared twice").arg(key));
            return;
        }
        src.languages.insert(key, texts);
    } else {
        if (!parseTexts(rest.mid(eq + 1), texts, "label text"))
            return;
        // A ";" would split the text in multi-value fields, which multiValue in the writer joins
        // with ";".
        for (const QString& s : {texts.en, texts.de})
            if (s.contains(QLatin1Char(';')) || s.contains(QLatin1Char('@'))) {
                error(QStringLiteral("a label text must not contain \";\" or \"@\""));
                return;
            }
        if (src.labels.contains(key)) {
            error(QStringLiteral("label \"%1\" is declared twice").arg(key));
            return;
        }
        src.labels.insert(key, texts);
    }
}

// Example: "German | Deutsch" gives en "German" and de "Deutsch"; "a | b | c" and "a |" are both
// refused.
bool Parser::parseTexts(const QString& pair, Texts& out, const char* what) {
    const QStringList parts = pair.split(QLatin1Char('|'));
    if (parts.size() != 2 || parts[0].trimmed().isEmpty() || parts[1].trimmed().isEmpty()) {
        error(QStringLiteral("expected an English and a German %1, separated by \"|\"")
                  .arg(QLatin1String(what)));
        return false;
    }
    out.en = parts[0].trimmed();
    out.de = parts[1].trimmed();
    return true;
}

bool Parser::checkLength(const QString& text, int max, const char* what) {
    if (text.size() <= max)
        return true;
    error(QStringLiteral("%1 is longer than %2 characters").arg(QLatin1String(what)).arg(max));
    return false;
}

// Example: "to | go" gives prefix "to" and main "go", and the missing suffix and comment stay
// empty; a bare "go" is refused because the main part is the second one.
bool Parser::parseExpression(const QString& value, Expression& out) {
    const QStringList parts = value.split(QLatin1Char('|'));
    if (parts.size() > 4) {
        error(QStringLiteral("an expression has at most four parts: prefix | main | suffix | comment"));
        return false;
    }
    QString p[4];
    // Lengths are checked before the main part, so an overlong part is reported instead of a
    // missing main part.
    for (int i = 0; i < parts.size(); ++i) {
        p[i] = parts[i].trimmed();
        if (!checkLength(p[i], Schema::MaxLenSprachteil, "an expression part"))
            return false;
    }
    if (parts.size() < 2 || p[1].isEmpty()) {
        error(QStringLiteral("an expression needs a main part: prefix | main | suffix | comment"));
        return false;
    }
    out = {p[0], p[1], p[2], p[3]};
    return true;
}

// Both interface texts are checked against maxLen because the writer stores whichever one the
// target's interface language picks.
bool Parser::label(const QString& value, QString& out, int maxLen, const char* what) {
    if (!src.labels.contains(value)) {
        error(QStringLiteral("unknown label \"%1\"").arg(value));
        return false;
    }
    const Texts& t = src.labels[value];
    if (!checkLength(t.en, maxLen, what) || !checkLength(t.de, maxLen, what))
        return false;
    out = value;
    return true;
}

// Empty items are skipped, so a trailing ";" is accepted; the first unknown or overlong key stops
// with one error, and out is replaced only when every key is valid.
bool Parser::labelList(const QString& value, QStringList& out, int maxLen, const char* what) {
    QStringList keys;
    for (const QString& item : value.split(QLatin1Char(';'))) {
        const QString key = item.trimmed();
        if (key.isEmpty())
            continue;
        QString k;
        if (!label(key, k, maxLen, what))
            return false;
        keys << k;
    }
    out = keys;
    return true;
}

bool Parser::language(const QString& code) {
    if (src.languages.contains(code))
        return true;
    error(QStringLiteral("unknown language \"%1\" (declare it with \"language\" first)").arg(code));
    return false;
}

bool Parser::once(const QString& name) {
    // Callers check the value only after this, so a bad line still counts as given and finishEntry
    // does not report it again as missing.
    if (seenFields.contains(name)) {
        error(QStringLiteral("field \"%1\" is given twice").arg(name));
        return false;
    }
    seenFields.insert(name);
    return true;
}

void Parser::field(const QString& name, const QString& value) {
    Entry& e = *current;
    const QString head = name.section(QLatin1Char('.'), 0, 0);
    // For "gram.de" head is "gram" and code is "de"; everything after the first "." is the code,
    // so "gram.a.b" gives "a.b", which language() refuses unless it was declared.
    const QString code = name.contains(QLatin1Char('.')) ? name.section(QLatin1Char('.'), 1) : QString();

    // A bare declared language code is an expression line; this test comes before the fixed field
    // names.
    if (!name.contains(QLatin1Char('.')) && src.languages.contains(name)) {
        Expression x;
        if (once(name) && parseExpression(value, x))
            e.expressions.insert(name, x);
    } else if (name == QLatin1String("class")) {
        if (once(name))
            label(value, e.wordClass, Schema::MaxLenWortart, "a word class");
    } else if (name == QLatin1String("source")) {
        if (once(name))
            label(value, e.source, Schema::MaxLenQuelle, "a source");
    } else if (name == QLatin1String("areas")) {
        if (once(name))
            labelList(value, e.areas, Schema::MaxLenBereich, "an area");
    } else if (name == QLatin1String("func")) {
        if (once(name))
            labelList(value, e.func, Schema::MaxLenAttribut, "an attribute");
    } else if (head == QLatin1String("gram") && !code.isEmpty()) {
        QStringList keys;
        if (once(name) && language(code) && labelList(value, keys, Schema::MaxLenAttribut, "an attribute"))
            e.gram.insert(code, keys);
    } else if (name == QLatin1String("score")) {
        bool ok = false;
        const int s = value.toInt(&ok);
        // once runs before the range test, so a second score line is reported as given twice even
        // when its value is also bad.
        if (!once(name))
            return;
        if (!ok || s < 1 || s > 6) {
            error(QStringLiteral("score must be a number from 1 to 6"));
            return;
        }
        e.score = s;
    } else if (name == QLatin1String("dates")) {
        if (!once(name))
            return;
        haveDates = true; // a bad value is reported once, not again as missing
        // A single date sets both entered and changed; "20200101 20210315" gives entered 20200101
        // and changed 20210315.
        const QStringList d = value.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        auto valid = [](const QString& s) {
            return s.size() == 8 && QDate::fromString(s, QStringLiteral("yyyyMMdd")).isValid();
        };
        if (d.isEmpty() || d.size() > 2 || !valid(d.first()) || !valid(d.last())) {
            error(QStringLiteral("dates must be one or two valid dates \"yyyymmdd\""));
            return;
        }
        // Fixed-width digit strings compare as text in date order.
        if (d.last() < d.first()) {
            error(QStringLiteral("the change date is before the entry date"));
            return;
        }
        e.entered = d.first();
        e.changed = d.last();
    } else if (head == QLatin1String("ex") && !code.isEmpty()) {
        if (once(name) && language(code) &&
            checkLength(value, Schema::MaxLenBeispielsatz, "an example sentence"))
            e.examples.insert(code, value);
    } else if (name == QLatin1String("info.en") || name == QLatin1String("info.de")) {
        // code is "en" or "de" here, the interface language key the writer looks info up by.
        if (once(name) && checkLength(value, Schema::MaxLenZusatzinfo, "additional information"))
            e.info.insert(code, value);
    } else if (head == QLatin1String("syn") && !code.isEmpty()) {
        Expression x;
        // Synonyms and relations do not go through once, so an entry may have any number of them.
        if (language(code) && parseExpression(value, x))
            e.synonyms.append({code, x, lineNo});
    } else if (name == QLatin1String("rel")) {
        const QStringList w = value.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (w.size() != 2) {
            error(QStringLiteral("expected \"rel: TYPE ENTRY\""));
            return;
        }
        // kind keeps the type word as given; for the meaning types it is replaced below by its
        // first half.
        Relation r{w[0], QString(), w[1], lineNo};
        // "similar-de" gives kind "similar" and lang "de"; the language must already be declared.
        static const QRegularExpression meaning(QStringLiteral("^(different|similar)-(.+)$"));
        const auto m = meaning.match(w[0]);
        if (m.hasMatch()) {
            r.kind = m.captured(1);
            r.lang = m.captured(2);
            if (!language(r.lang))
                return;
        } else if (w[0] != QLatin1String("derived") && w[0] != QLatin1String("opposite") &&
                   w[0] != QLatin1String("see-also")) {
            error(QStringLiteral("unknown relation type \"%1\" (derived, opposite, see-also, different-CODE, "
                                 "similar-CODE)")
                      .arg(w[0]));
            return;
        }
        // The target is not checked here because a later entry may define it.
        e.relations.append(r);
    } else {
        error(QStringLiteral("unknown field \"%1\"").arg(name));
    }
}

void Parser::finishEntry() {
    if (!current)
        return;
    // Only languages declared before the entry closes are required of it, because declaration
    // closes the entry before it inserts a new language.
    for (auto it = src.languages.cbegin(); it != src.languages.cend(); ++it)
        if (!seenFields.contains(it.key())) // a bad expression line was reported already
            errorAt(current->line,
                    QStringLiteral("entry \"%1\" has no expression \"%2:\"").arg(current->key, it.key()));
    if (!haveDates)
        errorAt(current->line, QStringLiteral("entry \"%1\" has no dates").arg(current->key));
}

void Parser::checkRelations() {
    // Runs after all lines, so every target key is already in src.entries.
    QSet<QString> seen;
    for (const Entry& e : src.entries)
        for (const Relation& r : e.relations) {
            if (src.indexOf(r.target) < 0) {
                errorAt(r.line, QStringLiteral("relation to unknown entry \"%1\"").arg(r.target));
                continue;
            }
            if (r.target == e.key) {
                errorAt(r.line, QStringLiteral("an entry cannot be related to itself"));
                continue;
            }
            // A relation is the pair in either order with its type.
            const QString a = qMin(e.key, r.target), b = qMax(e.key, r.target);
            // Example: entries cat and dog with opposite give "cat", newline, "dog", newline,
            // "opposite-"; the same relation given from dog's side yields the same id.
            const QString id =
                a + QLatin1Char('\n') + b + QLatin1Char('\n') + r.kind + QLatin1Char('-') + r.lang;
            // The first occurrence passes, and each later one is reported at its own line.
            if (seen.contains(id))
                errorAt(r.line, QStringLiteral("this relation is given twice"));
            seen.insert(id);
        }
}

} // namespace

ParseResult parse(const QString& text) {
    return Parser().run(text);
}

ParseResult parseFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        ParseResult r;
        r.errors.append({0, QStringLiteral("cannot read the file: %1").arg(f.errorString())});
        return r;
    }
    return parse(QString::fromUtf8(f.readAll()));
}

} // namespace samplegen
