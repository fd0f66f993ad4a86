#pragma once

#include <QString>

// How many orphan rows addOrphans wrote, by kind.
struct OrphanPlan {
    int areaLinks = 0, grammaticalLinks = 0, functionalLinks = 0;
    int areaTexts = 0, grammaticalTexts = 0, functionalTexts = 0;
    int synonyms = 0, relations = 0;
    int total() const {
        return areaLinks + grammaticalLinks + functionalLinks + areaTexts + grammaticalTexts +
               functionalTexts + synonyms + relations;
    }
};

// Adds orphans to a generated vocabulary with plain SQL, about 1% of `entries` rows and at least
// one of each kind: link rows, synonyms and relations of entries that no longer exist, and area
// and attribute texts that no entry uses. The missing entries' numbers are used up in the
// counter, as if the entries had been deleted. Link rows point at texts that live entries use
// too, so the clean-up removes exactly the rows written here. Throws LxbError or BenchFailure.
OrphanPlan addOrphans(const QString& path, int entries, quint64 seed = 0x4F727068616EULL);
