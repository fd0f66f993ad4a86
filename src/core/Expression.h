#pragma once

#include <QString>

// The display text of one language side: the non-empty parts joined by single blanks, the comment
// in parentheses. The parts are used as they are (not trimmed); a blank is added only between a
// non-empty text and a non-empty next part, and only when the text does not already end in one.
QString generiereAusdruck(const QString& s1, const QString& s2, const QString& s3, const QString& s4);

// The text without leading and trailing blanks (only the space character counts as a blank).
QString extract(const QString& str);
