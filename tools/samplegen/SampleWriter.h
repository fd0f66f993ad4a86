#pragma once

#include "SampleSource.h"

#include <QList>
#include <QString>

namespace samplegen {

// One sample database: its file name in the program folder, the interface language it serves
// ("en" or "de") and the codes of its two languages.
struct SampleTarget {
    QString fileName;
    QString ui;
    QString lang1;
    QString lang2;
};

// The sample files the program opens: "ExampleGerman.lxb" under the English interface, German and
// English vocabulary; "Example.lxb" under the German interface, German and Spanish vocabulary, as
// the program's messages about the sample say.
const QList<SampleTarget>& sampleTargets();

// The text of a relation type as the program stores it under interface language ui;
// languageName completes the two meaning types.
QString relationTypeText(const QString& kind, const QString& languageName, const QString& ui);

// Writes the entries of source into a new database file at path (which must not exist) through
// the program's own database code, as the program itself stores entries, synonyms and relations.
// Returns true on success; otherwise *error says why and no file is left at path.
bool writeSampleDatabase(const Source& source, const SampleTarget& target, const QString& path,
                         QString* error);

} // namespace samplegen
