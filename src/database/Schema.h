#pragma once

#include <QString>
#include <QStringList>

// Fixed facts of the vocabulary file format that more than one class needs.
namespace Schema {

// Field sizes in characters; they are also the program's input limits.
inline constexpr int MaxLenQuelle = 50;
inline constexpr int MaxLenWortart = 50;
inline constexpr int MaxLenBereich = 50;
inline constexpr int MaxLenSprachteil = 100;
inline constexpr int MaxLenBeispielsatz = 200;
inline constexpr int MaxLenZusatzinfo = 200;
inline constexpr int MaxLenAttribut = 200;
inline constexpr int MaxLenReferenzTyp = 200;
// Size of the two date fields ("yyyymmdd" is stored).
inline constexpr int MaxLenDatum = 12;

// The format version written into new files; lower versions are converted.
inline constexpr int CurrentDBVersion = 3;

// The table that carries the table properties, and the property names and their type codes.
inline constexpr char PropertyTable[] = "Vokabular";
inline constexpr char LanguagesProperty[] = "Languages";
inline constexpr char DBVersionProperty[] = "DBVersion";
inline constexpr int PropTypeText = 10;
inline constexpr int PropTypeInteger = 3;

// The format version property read as a 16-bit integer (blanks around it ignored): a text that is
// no number throws 13 ("Type mismatch"), one beyond 16 bits 6 ("Overflow").
int versionNumber(const QString& text);

// The nine tables in creation order.
QStringList tableNames();

// Expression field names of a file of the current format: prefix, main part, suffix and comment
// of language 1, then of language 2.
QStringList currentPartFieldNames();

} // namespace Schema
