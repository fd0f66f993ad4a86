#pragma once

#include "database/EntryWriter.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// The text source of the sample databases (resources/sample/sample-vocabulary.txt) in memory, and
// its parser. The format is described at the top of that file. The parser is pure: it checks
// everything a database write could refuse (field sizes, dates, scores, names), so that a source
// that parses cleanly always writes cleanly.
namespace samplegen {

// A text in the two interface languages.
struct Texts {
    QString en;
    QString de;
    // The text for an interface language code ("en" or "de").
    QString in(const QString& ui) const { return ui == QLatin1String("de") ? de : en; }
};

using Expression = ExpressionParts;

struct Synonym {
    QString lang; // language code
    Expression expr;
    int line = 0;
};

struct Relation {
    QString kind;   // "derived", "opposite", "see-also", "different" or "similar"
    QString lang;   // language code of "different" and "similar", else empty
    QString target; // key of the partner entry
    int line = 0;
};

struct Entry {
    QString key;
    int line = 0;
    QMap<QString, Expression> expressions; // by language code
    QString wordClass;                     // label key, may be empty
    QStringList areas;                     // label keys
    QMap<QString, QStringList> gram;       // label keys by language code
    QStringList func;                      // label keys
    QString source;                        // label key, may be empty
    int score = 6;
    QString entered;                 // "yyyymmdd"
    QString changed;                 // "yyyymmdd", not before entered
    QMap<QString, QString> examples; // by language code
    QMap<QString, QString> info;     // by interface language code
    QList<Synonym> synonyms;
    QList<Relation> relations;
};

struct Source {
    QMap<QString, Texts> languages; // language names by code
    QMap<QString, Texts> labels;    // label texts by key
    QList<Entry> entries;           // in source order

    // Index of the entry with this key, or -1.
    int indexOf(const QString& key) const;
};

struct ParseError {
    int line = 0; // 1-based; 0 when the error concerns the whole file
    QString message;
};

struct ParseResult {
    Source source;
    QList<ParseError> errors;
    bool ok() const { return errors.isEmpty(); }
};

// Parses the text of a source file. Every malformed line is reported with its number; the
// source is only meant to be used when there is no error.
ParseResult parse(const QString& text);

// Reads the file (UTF-8) and parses it; an unreadable file is an error of line 0.
ParseResult parseFile(const QString& path);

} // namespace samplegen
