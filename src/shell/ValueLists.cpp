#include "ValueLists.h"

#include "ErrorHandling.h"
#include "core/Expression.h"
#include "core/Global.h"
#include "list/Liste.h"
#include "platform/LxbError.h"
#include "platform/TextOrder.h"
#include "selection/Form2.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QSet>
#include <algorithm>

namespace {

struct Targets {
    QComboBox* leading = nullptr; // searched; its positions serve both lists
    QComboBox* second = nullptr;
};

// The selection window's own list of a kind. Its word-class, area and source boxes show the list
// window's models (Form2::shareValueLists), so they follow the leading list without a second
// list; only the lesson names live in the selection window alone.
QComboBox* selectionBox(const QString& kind) {
    if (kind == QLatin1String("Auswahl"))
        return Forms::form2()->cmbName;
    return nullptr;
}

// The lists of a kind as AddToComboBoxes names it; ok false for an unknown kind.
Targets addTargets(const QString& Typ, bool& ok) {
    ok = true;
    if (Typ == QLatin1String("Wortart"))
        return {Forms::liste()->WortartBox, selectionBox(Typ)};
    if (Typ == QLatin1String("Bereich"))
        return {Forms::liste()->BereichBox, selectionBox(Typ)};
    if (Typ == QLatin1String("Quelle"))
        return {Forms::liste()->QuelleBox, selectionBox(Typ)};
    if (Typ == QLatin1String("Grammatikalisch"))
        return {Forms::liste()->GrammatikalischBox, nullptr};
    if (Typ == QLatin1String("Funktionales"))
        return {Forms::liste()->FunktionalesBox, nullptr};
    if (Typ == QLatin1String("Auswahl"))
        return {selectionBox(Typ), nullptr};
    ok = false;
    return {};
}

// The value lists of kind Typ; an unknown kind is a program error, raised silently.
Targets knownTargets(const QString& Typ) {
    bool ok = false;
    const Targets t = addTargets(Typ, ok);
    if (!ok)
        throw LxbError(kSilentError, QStringLiteral("AddToComboBoxes: %1").arg(Typ));
    return t;
}

int compareEntries(const QString& a, const QString& b) {
    const int c = TextOrder::compare(a, b);
    return c;
}

void removeNeighbourDuplicates(const Targets& t) {
    QComboBox* lead = t.leading;
    int i = 0;
    int last = lead->count() - 2;
    while (i <= last) {
        if (lead->itemText(i) == lead->itemText(i + 1)) {
            lead->removeItem(i + 1);
            if (t.second)
                t.second->removeItem(i + 1);
            --last;
        }
        ++i;
    }
}

} // namespace

namespace ValueLists {

int insertSorted(QComboBox* box, const QString& text) {
    // Upper bound by binary search: the first entry that sorts after text.
    int lo = 0;
    int hi = box->count();
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (compareEntries(box->itemText(mid), text) <= 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    box->insertItem(lo, text);
    return lo;
}

QStringList items(const QComboBox* box) {
    QStringList l;
    for (int i = 0; i < box->count(); ++i)
        l.append(box->itemText(i));
    return l;
}

bool ClearComboBoxes(const QString& Typ) {
    if (Typ == QLatin1String("Wortart") || Typ == QLatin1String("Bereich") ||
        Typ == QLatin1String("Quelle")) {
        bool ok = false;
        const Targets t = addTargets(Typ, ok);
        t.leading->clear();
        if (t.second)
            t.second->clear();
        return true;
    }
    if (Typ == QLatin1String("GrammatikalischBox")) {
        Forms::liste()->GrammatikalischBox->clear();
        return true;
    }
    if (Typ == QLatin1String("FunktionalesBox")) {
        Forms::liste()->FunktionalesBox->clear();
        return true;
    }
    LetzterFehler = QCoreApplication::translate("Form1", "Error in ClearComboBoxes!");
    FehlerAusgabe(LetzterFehler);
    return false;
}

void AddToComboBoxes(QString& str, const QString& Typ) {
    str = extract(str);
    if (str.isEmpty())
        return;
    const Targets t = knownTargets(Typ);
    if (!t.leading)
        return;
    // The value is looked for in the whole list: the list is in the program's text order, not in
    // character-code order, so a search that stops at the first larger code could miss it.
    if (t.leading->findText(str, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) {
        insertSorted(t.leading, str);
        if (t.second)
            insertSorted(t.second, str);
    }
    removeNeighbourDuplicates(t);
    if (Typ == QLatin1String("Auswahl"))
        t.leading->setCurrentText(str);
}

void AddAllToComboBoxes(const QStringList& values, const QString& Typ) {
    const Targets t = knownTargets(Typ);
    if (!t.leading)
        return;
    QSet<QString> seen;
    for (const QString& it : items(t.leading))
        seen.insert(it);
    QStringList fresh;
    for (const QString& v : values) {
        const QString s = extract(v);
        if (s.isEmpty() || seen.contains(s))
            continue;
        seen.insert(s);
        fresh.append(s);
    }
    if (fresh.isEmpty())
        return;
    // Merge in order: equal-sorting entries keep the order in which they were added.
    QStringList merged = items(t.leading);
    std::stable_sort(fresh.begin(), fresh.end(),
                     [](const QString& a, const QString& b) { return compareEntries(a, b) < 0; });
    QStringList out;
    out.reserve(merged.size() + fresh.size());
    std::merge(merged.begin(), merged.end(), fresh.begin(), fresh.end(), std::back_inserter(out),
               [](const QString& a, const QString& b) { return compareEntries(a, b) < 0; });
    for (QComboBox* b : {t.leading, t.second}) {
        if (!b)
            continue;
        b->clear();
        b->addItems(out);
    }
    removeNeighbourDuplicates(t);
}

} // namespace ValueLists
