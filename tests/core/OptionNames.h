#pragma once

#include "core/TrainingOptions.h"

#include <QString>
#include <QStringList>
#include <utility>

namespace optionnames {

// Options from the names that are on: "seq", "shuffle" or "random" (sequential unless named),
// "lang2", "test", "loop", "write", "confirm", "main"; and back.
inline TrainingOptions optionsFrom(const QString& names) {
    const QStringList on = names.split(u' ', Qt::SkipEmptyParts);
    TrainingOptions o;
    o.shuffle = on.contains("shuffle");
    o.random = on.contains("random");
    o.sequentiell = !o.shuffle && !o.random;
    o.lang1Asked = !on.contains("lang2");
    o.test = on.contains("test");
    o.schleife = on.contains("loop");
    o.schreiben = on.contains("write");
    o.fehlerBestaetigen = on.contains("confirm");
    o.mainOnly = on.contains("main");
    return o;
}

// The names of the options that are on, in the order above; "lang1" too when asked for.
inline QStringList namesOn(const TrainingOptions& o, bool withLang1 = false) {
    QStringList on;
    const std::pair<bool, const char*> all[] = {{o.sequentiell, "seq"},
                                                {o.shuffle, "shuffle"},
                                                {o.random, "random"},
                                                {withLang1 && o.lang1Asked, "lang1"},
                                                {!o.lang1Asked, "lang2"},
                                                {o.test, "test"},
                                                {o.schleife, "loop"},
                                                {o.schreiben, "write"},
                                                {o.fehlerBestaetigen, "confirm"},
                                                {o.mainOnly, "main"}};
    for (const auto& [value, name] : all)
        if (value)
            on << QString::fromLatin1(name);
    return on;
}

inline QString namesOf(const TrainingOptions& o) {
    return namesOn(o).join(u' ');
}

} // namespace optionnames
