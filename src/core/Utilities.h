#pragma once

#include <QString>
#include <functional>
#include <iterator>

// Measures the width of a text, in the same units as the width it is fitted to.
using TextMeasure = std::function<int(const QString&)>;

// The digit's value for a text of exactly one character "0".."9"; 0 for any other text.
int MyStoI(const QString& str);

// 0 when str holds neither "@" nor ";" (they separate the items of multi-value texts); otherwise
// shows a message and returns the position (from 1) of the first such character.
int CheckForInternalCharacters(const QString& str);

// Older "dd.mm.yy" to stored "yyyymmdd"; years above 90 are 19xx, the others 20xx. A text that is
// not 8 characters long comes back unchanged; a year that is not a number throws LxbError.
QString ConvertOldDate(const QString& d);

// Stored "yyyymmdd" to shown "dd.mm.yy"; a text that is not 8 characters long comes back unchanged.
QString FormatDBDate(const QString& d);

// True when a list (for example the result of GetAllSettings) holds nothing.
template <class C> bool IsArrayEmpty(const C& c) {
    return std::size(c) == 0;
}

// The first n characters when text is longer than n, else text. A surrogate pair is never split.
QString CutToLength(const QString& text, int n);

// The text, shortened at its end with "..." until its measured width is at most width. At least
// the first character stays, so a shortened text is that character and "..." even when too wide.
QString FitTextToWidth(const QString& text, int width, const TextMeasure& measure);

// Tests of one character: a text of any other length is never a letter, digit or word character.
bool IsDigitCharacter(const QString& c);
bool IsAsciiLetter(const QString& c);
bool IsLatin1Letter(const QString& c); // ISO 8859-1 codes 191..255 except 215 and 247, and 161
bool IsWordCharacter(const QString& c);
