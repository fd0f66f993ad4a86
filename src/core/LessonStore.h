#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

class SettingsBatch;

// The criteria of one lesson as the settings hold them.
struct LessonData {
    // The chosen values of the six value-list pairs, in the order of kListSections, as the lists
    // show them.
    std::array<QStringList, 6> lists;
    QString minScore = QStringLiteral("1");
    QString maxScore = QStringLiteral("6");
    std::array<QString, 4> lang1; // prefix, main part, suffix, comment
    std::array<QString, 4> lang2;
    // Day, month, year of the from-date, then of the to-date. Only the first eingabeCount
    // (aenderungCount) keys are stored, or were present when read (the keys of a bound that
    // follows its limit count as present); the rest are empty.
    std::array<QString, 6> eingabe;
    std::array<QString, 6> aenderung;
    int eingabeCount = 6;
    int aenderungCount = 6;
    // Whether the from-bound and the to-bound of a range follow the range's limits (the earliest
    // entry date, today) when the lesson is loaded, instead of their stored dates: a bound that was
    // at its limit when the lesson was saved. A range with both bounds at their limits is stored
    // without keys. With one bound at its limit all six dates are stored as shown, and a key
    // "MinAtLimit" or "MaxAtLimit" with the value "1" marks the bound; a lesson without such a
    // key (saved before they existed) loads its dates as stored.
    std::array<bool, 2> eingabeAtLimit{};
    std::array<bool, 2> aenderungAtLimit{};
    QString zusatz;
    QString beispielsatz;

    bool operator==(const LessonData&) const = default;
};

// The lessons of one database file in the settings store, under "Queries\" and the file name:
// an index section listing the names as keys "I" n (n from 1, no leading zeros; keys of other forms
// are left alone), and one section per lesson with its criteria.
// The file name and the lesson name are escaped (settingsName) inside section names, so a "\" or
// "/" in either cannot nest sections; the index keeps the raw name. Every operation is one batch
// on one settings object, written once. Saving and deleting read the index from the file and write
// under the settings file's lock, so two running copies of the program never share an index number
// or delete each other's.
class LessonStore {
public:
    // The sections of the six value-list pairs, in the order LessonData::lists keeps them.
    static const std::array<QString, 6> kListSections;

    // dbPath: the open database's path; its file name, extension included, names the lessons'
    // section, so files of one name in different folders share their lessons.
    LessonStore(const QString& appName, const QString& dbPath);

    // False without a database file name: there is nowhere to keep lessons.
    bool hasFile() const { return !m_file.isEmpty(); }
    // "Queries\" F, and when name is not empty "\" and the escaped name.
    QString MakeSubKey(const QString& name) const;

    // The stored names in the order of their index keys; names that are empty without their blanks
    // are left out.
    QStringList names() const;
    bool contains(const QString& name) const;

    // Stores the lesson under name (not empty without its blanks, taken as it is): a lesson of the
    // same name is replaced and keeps its index number, a new one takes the lowest free number.
    // Only the lesson's own sections and index key change. Returns the number. Throws LxbError when
    // the settings file cannot be written; nothing is changed then.
    int store(const QString& name, const LessonData& data);
    // The lesson's criteria; nothing when the index holds no such name.
    std::optional<LessonData> load(const QString& name) const;

    enum class Removed { Done, NoLessons, NotFound };
    // Deletes the lesson's index key (both, when a hand edit listed it twice) and its sections,
    // nothing else. Throws LxbError when the settings file cannot be written.
    Removed remove(const QString& name);

    // Deletes the sections of the name and returns the number of its index key, or the lowest free
    // number when the index does not list it. The index is read from the file as it is now.
    int PrepareAuswahl(SettingsBatch& batch, const QString& name) const;

    // Called by store() and remove() while they hold the lock, after they read the index and before
    // they write: lets a test have another copy act at that moment. Empty in the program.
    static std::function<void()>& indexReadHook();

private:
    QString m_app;
    QString m_file; // escaped file name
};
