#include "core/LessonStore.h"

#include "platform/Blanks.h"
#include "platform/LxbError.h"
#include "platform/Settings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

namespace {

const std::array<QString, 4> kFractionKeys{QStringLiteral("Prefix"), QStringLiteral("Main"),
                                           QStringLiteral("Suffix"), QStringLiteral("Comment")};
const std::array<QString, 6> kDateKeys{QStringLiteral("DayMin"),   QStringLiteral("MonthMin"),
                                       QStringLiteral("YearMin"),  QStringLiteral("DayMax"),
                                       QStringLiteral("MonthMax"), QStringLiteral("YearMax")};
// The marks of a bound that follows its limit: from-bound, to-bound.
const std::array<QString, 2> kAtLimitKeys{QStringLiteral("MinAtLimit"), QStringLiteral("MaxAtLimit")};

// The number n of a list item key "I" n; -1 for any other key.
int indexNumber(const QString& key) {
    if (key.size() < 2 || key[0] != QLatin1Char('I'))
        return -1;
    bool ok = false;
    const int n = QStringView(key).mid(1).toInt(&ok);
    return ok && n >= 0 && key[1].isDigit() ? n : -1;
}

// The number n of a lesson's index key, only in the form the program writes it: "I" and n from 1
// in decimal without leading zeros. A key edited by hand into another form ("I01", "Ix") is no
// index key: it is neither listed nor reused, and is left as it is.
int lessonNumber(const QString& key) {
    const int n = indexNumber(key);
    return n >= 1 && key == QStringLiteral("I%1").arg(n) ? n : -1;
}

[[noreturn]] void notWritable(const SettingsBatch& b) {
    throw LxbError(75, QCoreApplication::translate("LessonStore", "The settings file %1 cannot be written.")
                           .arg(b.fileName()));
}

} // namespace

const std::array<QString, 6> LessonStore::kListSections{
    QStringLiteral("Quelle"),          QStringLiteral("Bereich"),    QStringLiteral("Wortart"),
    QStringLiteral("Grammatikalisch"), QStringLiteral("Funktional"), QStringLiteral("Referenzen")};

LessonStore::LessonStore(const QString& appName, const QString& dbPath)
    : m_app(appName), m_file(settingsName(dbPath.isEmpty() ? QString() : QFileInfo(dbPath).fileName())) {}

QString LessonStore::MakeSubKey(const QString& name) const {
    QString key = QStringLiteral("Queries\\") + m_file;
    if (!name.isEmpty())
        key += QLatin1Char('\\') + settingsName(name);
    return key;
}

QStringList LessonStore::names() const {
    QStringList out;
    if (!hasFile())
        return out;
    for (const auto& [key, value] : SettingsBatch(m_app).all(MakeSubKey(QString())))
        if (lessonNumber(key) >= 1 && !trimBlanks(value).isEmpty())
            out << value;
    return out;
}

bool LessonStore::contains(const QString& name) const {
    return hasFile() && !name.isEmpty() && names().contains(name);
}

int LessonStore::PrepareAuswahl(SettingsBatch& batch, const QString& name) const {
    const QString fileKey = MakeSubKey(QString());
    // The index as the file holds it now: another copy of the program may have taken a number
    // since this one last read the file.
    const auto pairs = batch.allOnDisk(fileKey);
    // The lesson's own sections go whether or not the index lists it: sections left by a hand edit
    // must not mix with the new values.
    batch.remove(MakeSubKey(name));
    QSet<int> used;
    int own = -1;
    for (const auto& [key, value] : pairs) {
        const int n = lessonNumber(key);
        if (n < 1)
            continue;
        if (value == name) {
            // The name keeps its first number; a second index key of the same name goes.
            if (own < 0)
                own = n;
            else
                batch.remove(fileKey, key);
            continue;
        }
        used.insert(n);
    }
    if (own >= 1)
        return own;
    int n = 1;
    while (used.contains(n))
        ++n;
    return n;
}

std::function<void()>& LessonStore::indexReadHook() {
    static std::function<void()> hook;
    return hook;
}

int LessonStore::store(const QString& name, const LessonData& data) {
    // An empty name would make the file's index section the lesson's own section.
    if (!hasFile() || trimBlanks(name).isEmpty())
        throw LxbError(5, QCoreApplication::translate("LessonStore", "A lesson needs a name."));
    // Choosing the number and writing it are one turn of the settings file's lock, so that two
    // running copies never take the same free number.
    SettingsBatch b(m_app, SettingsBatch::Access::Exclusive);
    if (!b.isWritable())
        notWritable(b);
    const int n = PrepareAuswahl(b, name);
    if (indexReadHook())
        indexReadHook()();
    b.save(MakeSubKey(QString()), QStringLiteral("I%1").arg(n), name);
    const QString section = MakeSubKey(name);
    for (size_t k = 0; k < kListSections.size(); ++k) {
        const QString listSection = section + QLatin1Char('\\') + kListSections[k];
        const QStringList& items = data.lists[k];
        // A blank item gets no key; its position number is skipped.
        for (qsizetype i = 0; i < items.size(); ++i)
            if (!trimBlanks(items[i]).isEmpty())
                b.save(listSection, QStringLiteral("I%1").arg(i), items[i]);
    }
    const QString score = section + QStringLiteral("\\Score");
    b.save(score, QStringLiteral("Min"), data.minScore);
    b.save(score, QStringLiteral("Max"), data.maxScore);
    for (int lang = 1; lang <= 2; ++lang) {
        const auto& parts = lang == 1 ? data.lang1 : data.lang2;
        for (size_t i = 0; i < 4; ++i)
            b.save(section + QStringLiteral("\\lang%1").arg(lang), kFractionKeys[i], trimBlanks(parts[i]));
    }
    for (int range = 0; range < 2; ++range) {
        const auto& d = range == 0 ? data.eingabe : data.aenderung;
        const auto& atLimit = range == 0 ? data.eingabeAtLimit : data.aenderungAtLimit;
        const QString s =
            section + (range == 0 ? QStringLiteral("\\Eingabe") : QStringLiteral("\\Aenderung"));
        // A range at its limits has no keys: loaded, it is at the limits of that day.
        if (atLimit[0] && atLimit[1])
            continue;
        const int count = range == 0 ? data.eingabeCount : data.aenderungCount;
        for (int i = 0; i < std::clamp(count, 0, 6); ++i)
            b.save(s, kDateKeys[size_t(i)], d[size_t(i)]);
        // A bound at its limit keeps its date as shown, which a reader that knows no marks takes,
        // and its mark.
        for (size_t bound = 0; bound < 2; ++bound)
            if (atLimit[bound])
                b.save(s, kAtLimitKeys[bound], QStringLiteral("1"));
    }
    b.save(section + QStringLiteral("\\Msc"), QStringLiteral("Zusatz"), data.zusatz);
    b.save(section + QStringLiteral("\\Msc"), QStringLiteral("Beispielsatz"), data.beispielsatz);
    if (!b.commit())
        notWritable(b);
    return n;
}

std::optional<LessonData> LessonStore::load(const QString& name) const {
    if (!hasFile() || name.isEmpty())
        return std::nullopt;
    SettingsBatch b(m_app);
    bool found = false;
    for (const auto& [key, value] : b.all(MakeSubKey(QString())))
        if (value == name && lessonNumber(key) >= 1) {
            found = true;
            break;
        }
    if (!found)
        return std::nullopt;
    LessonData d;
    const QString section = MakeSubKey(name);
    for (size_t k = 0; k < kListSections.size(); ++k) {
        // Every item key in the order of its number, so that a gap left by a blank item (or a key
        // deleted by hand) loses nothing after it.
        QList<QPair<int, QString>> items;
        for (const auto& [key, value] : b.all(section + QLatin1Char('\\') + kListSections[k]))
            if (const int n = indexNumber(key); n >= 0)
                items.append({n, value});
        std::stable_sort(items.begin(), items.end(),
                         [](const auto& x, const auto& y) { return x.first < y.first; });
        for (const auto& it : items)
            d.lists[k] << it.second;
    }
    const QString score = section + QStringLiteral("\\Score");
    d.minScore = b.get(score, QStringLiteral("Min"), QStringLiteral("1"));
    d.maxScore = b.get(score, QStringLiteral("Max"), QStringLiteral("6"));
    for (int lang = 1; lang <= 2; ++lang) {
        auto& parts = lang == 1 ? d.lang1 : d.lang2;
        for (size_t i = 0; i < 4; ++i)
            parts[i] = b.get(section + QStringLiteral("\\lang%1").arg(lang), kFractionKeys[i]);
    }
    for (int range = 0; range < 2; ++range) {
        auto& dates = range == 0 ? d.eingabe : d.aenderung;
        int& count = range == 0 ? d.eingabeCount : d.aenderungCount;
        auto& atLimit = range == 0 ? d.eingabeAtLimit : d.aenderungAtLimit;
        const QString s =
            section + (range == 0 ? QStringLiteral("\\Eingabe") : QStringLiteral("\\Aenderung"));
        for (size_t bound = 0; bound < 2; ++bound)
            atLimit[bound] = b.get(s, kAtLimitKeys[bound]) == QLatin1String("1");
        // The first missing key ends the range; a bound that follows its limit needs no dates.
        count = 0;
        while (count < 6 && (atLimit[size_t(count / 3)] || b.contains(s, kDateKeys[size_t(count)]))) {
            dates[size_t(count)] = b.get(s, kDateKeys[size_t(count)]);
            ++count;
        }
        // A range without dates and marks was at its limits when it was saved.
        if (count == 0 && !atLimit[0] && !atLimit[1])
            atLimit = {true, true};
    }
    d.zusatz = b.get(section + QStringLiteral("\\Msc"), QStringLiteral("Zusatz"));
    d.beispielsatz = b.get(section + QStringLiteral("\\Msc"), QStringLiteral("Beispielsatz"));
    return d;
}

LessonStore::Removed LessonStore::remove(const QString& name) {
    if (name.isEmpty())
        return Removed::NotFound;
    // What to delete is read from the file and deleted in one turn of its lock: only the keys that
    // still name the lesson go, never a number another copy has given to a lesson of its own since.
    SettingsBatch b(m_app, SettingsBatch::Access::Exclusive);
    const QString fileKey = MakeSubKey(QString());
    const auto pairs = hasFile() ? b.allOnDisk(fileKey) : QList<QPair<QString, QString>>();
    if (pairs.isEmpty())
        return Removed::NoLessons;
    QStringList keys;
    for (const auto& [key, value] : pairs)
        if (value == name && lessonNumber(key) >= 1)
            keys << key;
    if (keys.isEmpty())
        return Removed::NotFound;
    if (!b.isWritable())
        notWritable(b);
    if (indexReadHook())
        indexReadHook()();
    for (const QString& key : keys)
        b.remove(fileKey, key);
    b.remove(MakeSubKey(name));
    if (!b.commit())
        notWritable(b);
    return Removed::Done;
}
