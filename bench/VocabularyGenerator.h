#pragma once

#include <QString>
#include <QtGlobal>

// A deterministic source of numbers (splitmix64): the same seed gives the same vocabulary on every
// machine and standard library.
class BenchRandom {
public:
    explicit BenchRandom(quint64 seed) : m_state(seed) {}
    quint64 next();
    // Uniform in [0, n); n > 0.
    int below(int n) { return int(next() % quint64(n)); }
    // True in percent of the draws.
    bool chance(int percent) { return below(100) < percent; }

private:
    quint64 m_state;
};

// What a generated file holds.
struct VocabularyStats {
    int entries = 0;
    int areaLinks = 0;
    int grammaticalLinks = 0;
    int functionalLinks = 0;
    int synonyms = 0;
    int relations = 0;
};

// Writes a realistic vocabulary of N entries into a new file through the program's own database
// code (EntryWriter: entries as the list's Apply adds them, synonyms and relations as their
// dialogs store them), all in one transaction with one text lookup map.
//
// Expressions are built from syllables (Spanish-like words with accents on side 1, German-like
// words with umlauts on side 2); 1-3 areas out of 200, 0-2 grammatical and 0-2 functional
// attributes, word classes and sources, dates over ten years, scores 1-6, synonyms for about 20%
// and relations for about 10% of the entries.
class VocabularyGenerator {
public:
    explicit VocabularyGenerator(int entries, quint64 seed = 0x4C65786971ULL);
    // Creates path (which must not exist) and writes the vocabulary. Throws BenchFailure or
    // LxbError; a failed file is removed.
    VocabularyStats write(const QString& path) const;

    static QString lang1() { return QStringLiteral("Spanisch"); }
    static QString lang2() { return QStringLiteral("Deutsch"); }

private:
    int m_entries;
    quint64 m_seed;
};
