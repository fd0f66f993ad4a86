#pragma once

#include <QString>
#include <QStringView>
#include <string>
#include <vector>

// The pattern language of our SQL's like(): '*' any run, '?' one character, '#' one digit 0-9,
// "[abc]", "[a-z]", "[!abc]" (a '-' first or last in a list is literal, "[]" matches the empty
// string); '%' and '_' are ordinary characters. The whole text must match. Comparison folds case by
// simple Unicode case folding (one character to one, so "ß" stays one character).

// Simple case folding of every code point.
QString jetFold(QStringView text);
// Empty when the pattern is well-formed, else a readable reason (unterminated '[', descending
// range) that names the pattern.
QString jetPatternError(QStringView pattern);
// True when text matches pattern. A malformed pattern throws LxbError 3075.
bool jetLike(QStringView text, QStringView pattern);
// Case-insensitive three-way comparison by folded code points (the LXB_NOCASE collation):
// negative, 0 or positive.
int jetCompareNoCase(QStringView a, QStringView b);

// A pattern compiled once and matched against many texts (the SQL like()).
class JetPattern {
public:
    explicit JetPattern(QStringView pattern);
    bool isValid() const { return err.isEmpty(); }
    QString error() const { return err; } // as jetPatternError
    // Throws LxbError 3075 when the pattern is malformed.
    bool matches(QStringView text) const;
    // Matching on text already folded to code points (see foldUtf8/foldText).
    bool matchesFolded(const char32_t* text, size_t length) const;
    bool matchesEverything() const { return all; } // the pattern is only '*'s

    // Folds UTF-8 or UTF-16 text to code points into out (replacing its contents).
    static void foldUtf8(const unsigned char* text, size_t length, std::u32string& out);
    static void foldText(QStringView text, std::u32string& out);

private:
    struct Token {
        enum Kind : unsigned char { Literal, Star, One, Digit, Set } kind = Literal;
        bool negate = false;
        char32_t ch = 0;
        std::vector<std::pair<char32_t, char32_t>> ranges;
    };
    bool matchOne(const Token& t, char32_t c) const;
    std::vector<Token> tokens;
    QString err;
    bool all = false;
};
