#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

class CQuery;
class QWidget;

// The criteria of one search as the selection window holds them.
struct SelectionCriteria {
    bool lang1Check = true; // the four part patterns of a language count only while its box is checked
    bool lang2Check = true;
    std::array<QString, 4> lang1; // patterns for prefix, main part, suffix, comment
    std::array<QString, 4> lang2;
    // Chosen values of the pairs that restrict the search (empty: no condition on the kind).
    QStringList bereich, grammatikalisch, funktional, referenzen, wortart, quelle;
    QString beispielsatz, zusatzinfo; // patterns
    // The two date ranges as typed ("yyyy" + "mm" + "dd") and the limits of the date setters; a
    // range equal to the limits adds no condition.
    QString eingabeVon, eingabeBis, aenderungVon, aenderungBis;
    QString iMin, iMax;
    QString minScore = QStringLiteral("1"), maxScore = QStringLiteral("6");
};

namespace SelectionSearch {

// True when a value-list pair puts no condition on its kind: either list is empty (none or every
// value chosen), or the two together hold a single value.
bool AllSelected(int leftCount, int rightCount);

// A typed pattern with map (the character-exception pairs) applied to its literal characters only:
// "*", "?", "#" and a set's brackets with its leading "!" and its "-" keep their meaning, so that
// "Ha?s" still finds "Haus" (and "Ha¿s") while "?" is paired with "¿". A literal that maps to a
// pattern character is put in brackets to stay literal.
QString mapPattern(const QString& pattern, const std::function<QString(const QString&)>& map);

// Builds the query: link values, then the find criterion in the order patterns of language 1 and
// 2, word class, sample phrase, additional information, source, entry date, change date, score.
// Typed patterns pass through mapPattern first; chosen values do not.
// partFields: the eight part-field names (language 1 prefix..comment, then language 2). Throws
// LxbError on a malformed pattern, a score that is not a number or an unknown field.
void buildQuery(CQuery& q, const SelectionCriteria& c, const std::function<QString(const QString&)>& map,
                const QStringList& partFields);

enum class Outcome {
    Declined,  // the user kept the unsaved list changes; nothing happened
    Found,     // the list holds the entries found
    NoneFound, // "There were no entries found."; the list is empty
    Failed     // reported; the list keeps its rows when the failure came before it was cleared
};
struct Result {
    Outcome outcome = Outcome::Failed;
    int rows = 0; // rows now in the list
};

// The search: asks about unsaved list changes, builds the query, opens it as the new selection
// recordset, fills the list with one row per entry found, and brings the list's caption, counters,
// marker, the main window's flags and commands and the trainer's sequence in line with the list.
// A failed search keeps the previous selection recordset. owner gets the busy pointer.
Result run(CQuery& q, const SelectionCriteria& c, QWidget* owner);

// The status text after a search that found n entries.
QString statusText(int n);

} // namespace SelectionSearch
