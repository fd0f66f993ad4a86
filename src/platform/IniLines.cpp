/*
 * Parses an INI file's bytes by hand into a flat map from full key paths to value texts.
 * readIniLines cuts the data into logical lines and tracks the current section, the first unquoted
 * "=" and where a comment begins. It sends each key and section name through unescapeKey and each
 * value through unescapeValue. The section "general" adds no prefix, and "%general" adds the
 * literal prefix "general/".
 */
#include "IniLines.h"

#include <QByteArrayView>
#include <QFile>
#include <algorithm>

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// Returns -1 for a non-hex character, and callers use that as their stop test.
int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A key or section name of the file: "\" nests, "%XX" and "%UXXXX" are escaped characters.
QString unescapeKey(QByteArrayView raw) {
    const QString in = QString::fromUtf8(raw);
    QString out;
    for (qsizetype i = 0; i < in.size();) {
        const QChar c = in[i];
        if (c == QLatin1Char('\\')) {
            out += QLatin1Char('/');
            ++i;
            continue;
        }
        // A "%" that is not followed by enough valid hex digits (2, or "U" and 4) falls through
        // and is kept as written.
        if (c == QLatin1Char('%') && i + 1 < in.size()) {
            const bool wide = in[i + 1] == QLatin1Char('U');
            const qsizetype first = i + (wide ? 2 : 1), digits = wide ? 4 : 2;
            bool ok = false;
            // toUShort leaves ok false for non-hex digits, so the whole escape is then kept as
            // written.
            const ushort v = first + digits <= in.size() ? in.sliced(first, digits).toUShort(&ok, 16) : 0;
            if (ok) {
                out += QChar(v);
                i = first + digits;
                continue;
            }
        }
        out += c;
        ++i;
    }
    return out;
}

// The value after "=" as one text: blanks before it and unquoted blanks after it dropped, quotes
// removed, escapes (\n, \x41, \101, a line continuation ...) resolved, commas kept.
QString unescapeValue(QByteArrayView s) {
    QString out;
    QByteArray run; // raw UTF-8 bytes not yet decoded
    auto flush = [&] {
        out += QString::fromUtf8(run);
        run.clear();
    };
    qsizetype i = 0;
    const qsizetype n = s.size();
    // Marks the end of text that the final blank trimming may not cut: everything up to a quote or
    // an escape is kept.
    qsizetype chopLimit = 0;
    bool inQuotes = false, quoted = false;
    while (i < n && isBlank(s[i]))
        ++i;
    while (i < n) {
        const char c = s[i++];
        if (c == '"') {
            flush();
            inQuotes = !inQuotes;
            quoted = true;
            // Blanks right after a closing quote are skipped, so a quoted value keeps no padding
            // that follows it.
            if (!inQuotes)
                while (i < n && isBlank(s[i]))
                    ++i;
            chopLimit = out.size();
            continue;
        }
        if (c != '\\') {
            run += c;
            continue;
        }
        flush();
        // A backslash as the last byte is dropped.
        if (i >= n)
            break;
        const char e = s[i++];
        static const char codes[][2] = {{'a', '\a'}, {'b', '\b'},  {'f', '\f'}, {'n', '\n'},
                                        {'r', '\r'}, {'t', '\t'},  {'v', '\v'}, {'"', '"'},
                                        {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
        bool done = false;
        for (const auto& code : codes)
            if (e == code[0]) {
                out += QLatin1Char(code[1]);
                done = true;
                break;
            }
        // "\x" takes every hex digit that follows, not just two, and the value wraps at 16 bits;
        // for example "\x41" gives 0x41.
        if (!done && e == 'x' && i < n && hexValue(s[i]) >= 0) {
            char16_t v = 0;
            while (i < n && hexValue(s[i]) >= 0)
                v = char16_t((v << 4) + hexValue(s[i++]));
            out += QChar(v);
        } else if (!done && e >= '0' && e <= '7') {
            char16_t v = char16_t(e - '0');
            while (i < n && s[i] >= '0' && s[i] <= '7')
                v = char16_t((v << 3) + (s[i++] - '0'));
            out += QChar(v);
        } else if (!done && (e == '\n' || e == '\r')) {
            if (i < n && (s[i] == '\n' || s[i] == '\r') && s[i] != e)
                ++i; // a continued line
        }
        chopLimit = out.size();
    }
    flush();
    // Once any quote appeared, no trailing blanks are chopped at all.
    if (!quoted)
        while (out.size() > chopLimit && (out.back() == QLatin1Char(' ') || out.back() == QLatin1Char('\t')))
            out.chop(1);
    return out;
}

} // namespace

QHash<QString, QString> readIniLines(const QString& fileName) {
    QHash<QString, QString> lines;
    QFile f(fileName);
    // An unreadable file gives an empty map.
    if (!f.open(QIODevice::ReadOnly))
        return lines;
    QByteArray data = f.readAll();
    // Drops a UTF-8 byte order mark so it does not become part of the first key.
    if (data.startsWith("\xef\xbb\xbf"))
        data.remove(0, 3);
    const qsizetype n = data.size();
    QString section;
    qsizetype pos = 0;
    while (pos < n) {
        // One logical line: ends at a line break outside quotes; "\" escapes the next character
        // (also a line break); ";" outside quotes begins a comment.
        while (pos < n && (isBlank(data[pos]) || data[pos] == '\n' || data[pos] == '\r'))
            ++pos;
        const qsizetype start = pos;
        qsizetype equals = -1, end = -1;
        bool inQuotes = false;
        while (pos < n) {
            const char c = data[pos];
            // A line break inside quotes does not end the line.
            if ((c == '\n' || c == '\r') && !inQuotes)
                break;
            if (c == ';' && !inQuotes) {
                end = pos;
                while (pos < n && data[pos] != '\n' && data[pos] != '\r')
                    ++pos;
                break;
            }
            // Jumping two bytes keeps an escaped quote, ";" or "=" from counting. When the escaped
            // byte is a line break, its CR/LF partner is skipped too.
            if (c == '\\') {
                pos += 2;
                if (pos < n && (data[pos] == '\n' || data[pos] == '\r') && data[pos] != data[pos - 1] &&
                    (data[pos - 1] == '\n' || data[pos - 1] == '\r'))
                    ++pos;
                continue;
            }
            if (c == '"')
                inQuotes = !inQuotes;
            else if (c == '=' && !inQuotes && equals < 0)
                equals = pos;
            ++pos;
        }
        if (end < 0)
            end = std::min(pos, n);
        const QByteArrayView line = QByteArrayView(data).sliced(start, end - start);
        if (line.startsWith('[')) {
            qsizetype close = line.indexOf(']');
            // A header with no "]" takes the rest of the line as its name.
            if (close < 0)
                close = line.size();
            const QByteArrayView name = line.sliced(1, close - 1).trimmed();
            if (name.compare("general", Qt::CaseInsensitive) == 0)
                section.clear();
            else if (name.compare("%general", Qt::CaseInsensitive) == 0)
                section = QString::fromLatin1(name.sliced(1)) + QLatin1Char('/');
            else
                section = unescapeKey(name) + QLatin1Char('/');
        } else if (equals >= 0 && equals < end) {
            const QByteArrayView key = QByteArrayView(data).sliced(start, equals - start).trimmed();
            lines.insert(section + unescapeKey(key),
                         unescapeValue(QByteArrayView(data).sliced(equals + 1, end - equals - 1)));
        }
    }
    return lines;
}
