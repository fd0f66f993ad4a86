#pragma once

#include "CoreTestSupport.h"

// The file of the answer tests, with the answer check alone and through the trainer's windows.
namespace answerfixture {

inline const QString kSimilar = QStringLiteral("Similar meaning for expression in English");
inline const QString kDifferent = QStringLiteral("Different meaning for expression in English");

// Entry 0 "casa" / "das Haus (Gebäude)", score 3, synonym "Heim" (German side) and "hogar" on the
// English side; a similar-meaning relation 0 -> 1 ("Zuhause", whose synonym is "Daheim"); a
// different-meaning relation 2 -> 0 ("Hund"), so entry 0 is its "nach" end; a "See also" relation
// 0 -> 3 ("Katze"), which is no alternative answer.
inline QList<FixtureEntry> entries() {
    FixtureEntry e0 = coretest::entry(QStringLiteral("casa"), QStringLiteral("Haus"));
    e0.lang2Prefix = QStringLiteral("das");
    e0.lang2Kommentar = QStringLiteral("Gebäude");
    e0.score = 3;
    e0.synonyme = {{2, {}, QStringLiteral("Heim"), {}, {}}, {1, {}, QStringLiteral("hogar"), {}, {}}};
    e0.relationen = {{1, kSimilar}, {3, QStringLiteral("See also")}};
    FixtureEntry e1 = coretest::entry(QStringLiteral("hogar"), QStringLiteral("Zuhause"));
    e1.synonyme = {{2, {}, QStringLiteral("Daheim"), {}, {}}};
    FixtureEntry e2 = coretest::entry(QStringLiteral("perro"), QStringLiteral("Hund"));
    e2.relationen = {{0, kDifferent}};
    FixtureEntry e3 = coretest::entry(QStringLiteral("gato"), QStringLiteral("Katze"));
    return {e0, e1, e2, e3};
}

} // namespace answerfixture
