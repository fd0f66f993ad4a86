#pragma once

#include <QString>
#include <QStringList>

// The character-exception pairs: before a typed text is compared with a stored one, every left
// character is replaced by its right character. The pairs live in the settings section
// "Exceptions" under the keys "Exc_1" .. "Exc_10". A character is one Unicode code point.
class CharExceptions {
public:
    // Reads the keys "Exc_1" .. "Exc_10" until the first one that is missing, empty or the read
    // default "~äü", and returns the number of pairs now in force (0 to 10).
    int GetExceptions();
    // The text with each character replaced at most once, by the first pair (1..count) whose left
    // character it is.
    QString WorkInException(const QString& str, int count) const;
    // The left or right character of pair i (1..count); outside that range the message
    // "ERROR in ReturnIteExceptionL" (or ...R) is shown and one blank is returned.
    QString ReturnIteExceptionL(int i, int count) const;
    QString ReturnIteExceptionR(int i, int count) const;

private:
    // Index 0 holds pair 1. Entries beyond the count in force are kept but never read.
    QStringList ExceptionL;
    QStringList ExceptionR;
};

// Writes the two pairs of the very first start: "!" counts as "¡" and "?" as "¿".
void SaveDefaultExceptions();
