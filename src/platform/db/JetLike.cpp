/*
 * Implements the like() pattern language described in JetLike.h. Text and patterns are both turned
 * into sequences of case-folded code points by the same fold, so literals and set ranges compare
 * directly. The constructor compiles the folded pattern into tokens once; for a malformed pattern
 * it keeps a reason and no tokens. matchesFolded walks those tokens over folded text and throws
 * when the pattern was malformed. The free functions build a temporary JetPattern, or fold both
 * strings, on every call.
 */
#include "JetLike.h"

#include "EngineErrors.h"

#include <QChar>
#include <QCoreApplication>

namespace {
// ASCII takes a fast path in which only A-Z change, by adding 32; everything else goes through
// Qt's simple case folding, which maps one code point to one.
inline char32_t fold(char32_t c) {
    if (c < 0x80)
        return (c >= 'A' && c <= 'Z') ? c + 32 : c;
    return QChar::toCaseFolded(c);
}
} // namespace

// The lead byte sets how many continuation bytes follow (one to three) and which of its low bits
// it contributes: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9. Two cases produce U+FFFD and advance a
// single byte, so the following byte is examined afresh: a byte that cannot lead a sequence, and a
// sequence with a missing or wrong continuation byte.
void JetPattern::foldUtf8(const unsigned char* s, size_t n, std::u32string& out) {
    out.clear();
    out.reserve(n);
    size_t i = 0;
    while (i < n) {
        const unsigned char b = s[i];
        if (b < 0x80) {
            out.push_back(fold(b));
            ++i;
            continue;
        }
        int extra = 0;
        char32_t c = 0;
        if ((b & 0xE0) == 0xC0) {
            extra = 1;
            c = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            extra = 2;
            c = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            extra = 3;
            c = b & 0x07;
        } else {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            // A sequence cut off by the end of the buffer counts as malformed.
            if (i + k >= n || (s[i + k] & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            c = (c << 6) | (s[i + k] & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(fold(c));
        i += size_t(extra) + 1;
    }
}

void JetPattern::foldText(QStringView text, std::u32string& out) {
    out.clear();
    out.reserve(size_t(text.size()));
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = text[i].unicode();
        // Only a high surrogate directly followed by a low surrogate is combined; a lone surrogate
        // is folded and kept as its own code unit.
        if (QChar::isHighSurrogate(c) && i + 1 < n && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(char16_t(c), text[i + 1].unicode());
            ++i;
        }
        out.push_back(fold(c));
    }
}

// The pattern is folded before parsing, so "[A-C]" becomes the range a-c and matches folded text
// of either case.
JetPattern::JetPattern(QStringView pattern) {
    std::u32string p;
    foldText(pattern, p);
    auto tr = [](const char* s) { return QCoreApplication::translate("EngineErrors", s); };
    const size_t n = p.size();
    for (size_t i = 0; i < n; ++i) {
        const char32_t c = p[i];
        Token t;
        if (c == U'*') {
            // A run of '*' collapses into one token; this does not change what matches but keeps
            // the backtracking walk short.
            if (!tokens.empty() && tokens.back().kind == Token::Star)
                continue;
            t.kind = Token::Star;
        } else if (c == U'?') {
            t.kind = Token::One;
        } else if (c == U'#') {
            t.kind = Token::Digit;
        } else if (c == U'[') {
            // The first ']' after '[' closes the set, so ']' itself can never be a member.
            const size_t close = p.find(U']', i + 1);
            if (close == std::u32string::npos) {
                err = tr("Invalid pattern string '%1': a '[' is not closed by ']'.").arg(pattern);
                tokens.clear();
                return;
            }
            size_t k = i + 1;
            if (k < close && p[k] == U'!') {
                t.negate = true;
                ++k;
            }
            // "[]" adds no token at all, so "a[]b" matches exactly "ab".
            if (close == i + 1) { // "[]" is the empty string
                i = close;
                continue;
            }
            t.kind = Token::Set;
            while (k < close) {
                const char32_t lo = p[k];
                // A '-' makes a range only with a character on each side inside the brackets; at
                // the start or the end it is an ordinary member, so "[a-c-]" gives the ranges a..c
                // and -..-.
                if (k + 2 < close && p[k + 1] == U'-') {
                    const char32_t hi = p[k + 2];
                    if (hi < lo) {
                        err = tr("Invalid pattern string '%1': the range '%2-%3' is not in ascending order.")
                                  .arg(pattern, QString::fromUcs4(&lo, 1), QString::fromUcs4(&hi, 1));
                        tokens.clear();
                        return;
                    }
                    t.ranges.emplace_back(lo, hi);
                    k += 3;
                } else {
                    t.ranges.emplace_back(lo, lo);
                    ++k;
                }
            }
            i = close;
        } else {
            t.ch = c;
        }
        tokens.push_back(std::move(t));
    }
    // all is true only for a nonempty pattern made of stars. An empty pattern has no tokens and so
    // matches only empty text, and a failed parse leaves all false.
    all = !tokens.empty();
    for (const Token& t : tokens)
        all = all && t.kind == Token::Star;
}

bool JetPattern::matchOne(const Token& t, char32_t c) const {
    switch (t.kind) {
    case Token::Literal:
        return t.ch == c;
    case Token::One:
        return true;
    case Token::Digit:
        return c >= U'0' && c <= U'9';
    case Token::Set: {
        bool in = false;
        for (const auto& r : t.ranges) {
            if (c >= r.first && c <= r.second) {
                in = true;
                break;
            }
        }
        return in != t.negate;
    }
    case Token::Star:
        break;
    }
    return false;
}

// A malformed pattern throws here, at matching time, not in the constructor.
bool JetPattern::matchesFolded(const char32_t* text, size_t n) const {
    if (!err.isEmpty())
        throw EngineError::malformedPattern(err);
    if (all)
        return true;
    // Every token but '*' takes exactly one character, so the greedy walk with a return to the
    // last '*' finds a match whenever there is one.
    const size_t m = tokens.size();
    size_t ti = 0, pi = 0, starP = SIZE_MAX, starT = 0;
    while (ti < n) {
        if (pi < m && tokens[pi].kind != Token::Star && matchOne(tokens[pi], text[ti])) {
            ++pi;
            ++ti;
        } else if (pi < m && tokens[pi].kind == Token::Star) {
            // Records where the star sits and the text position it started at; on a later mismatch
            // the star absorbs one more character and matching resumes after it. For "a*c" on
            // "abxc", the star starts at 'b', then 'c' fails against 'b' and 'x' and succeeds at
            // the fourth character.
            starP = pi++;
            starT = ti;
        } else if (starP != SIZE_MAX) {
            pi = starP + 1;
            ti = ++starT;
        } else {
            return false;
        }
    }
    // Trailing stars match the empty rest of the text.
    while (pi < m && tokens[pi].kind == Token::Star)
        ++pi;
    return pi == m;
}

bool JetPattern::matches(QStringView text) const {
    std::u32string t;
    foldText(text, t);
    return matchesFolded(t.data(), t.size());
}

QString jetFold(QStringView text) {
    std::u32string t;
    JetPattern::foldText(text, t);
    return QString::fromUcs4(t.data(), qsizetype(t.size()));
}

QString jetPatternError(QStringView pattern) {
    return JetPattern(pattern).error();
}

bool jetLike(QStringView text, QStringView pattern) {
    return JetPattern(pattern).matches(text);
}

// After folding, u32string::compare orders by code point value, and a text that is a prefix of the
// other sorts first.
int jetCompareNoCase(QStringView a, QStringView b) {
    std::u32string fa, fb;
    JetPattern::foldText(a, fa);
    JetPattern::foldText(b, fb);
    return fa.compare(fb);
}
