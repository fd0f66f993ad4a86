/*
 * Implements the list-box helpers of the selection window's value-list pairs and fills controls
 * with relation types. A list's sorted flag is kept as a dynamic property on the widget. addItem
 * reads that flag and either appends the text or searches for its sorted place with
 * TextOrder::compare. The copy, move and pair routines all add through addItem.
 * AddToSelectionboxes reaches the selection window through Forms::form2() and picks the pair by
 * its kind string. The relation-type procedures wrap a list box or a combo box in ListCtl, so one
 * path fills either: first the predefined types, then the Typ column of Referenzen, each through
 * addUnique's exact-text check.
 */
#include "LstFkt.h"

#include "Form2.h"
#include "core/Expression.h"
#include "core/Global.h"
#include "platform/TextOrder.h"
#include "platform/db/Database.h"
#include "shell/ErrorHandling.h"
#include "shell/Form1.h"
#include "shell/ValueLists.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QListWidget>
#include <QScrollBar>
#include <QSet>

namespace {
// A list that was never marked reads this property as false, so addItem appends to it.
constexpr char kSortedProperty[] = "lxbSorted";
}

namespace LstFkt {

void setSortedList(QListWidget* list, bool sorted) {
    list->setProperty(kSortedProperty, sorted);
}

bool isSortedList(const QListWidget* list) {
    return list->property(kSortedProperty).toBool();
}

int addItem(QListWidget* list, const QString& text) {
    if (!isSortedList(list)) {
        list->addItem(text);
        return list->count() - 1;
    }
    // After the items that sort equal, as a sorted list control inserts.
    int lo = 0, hi = list->count();
    // Finds the first row that sorts after text. For rows "a","b","b","c" and text "b": mid 2
    // gives "b" <= "b", so lo is 3; mid 3 gives "c", so hi is 3; the item goes to row 3, after
    // both equal rows.
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (TextOrder::compare(list->item(mid)->text(), text) <= 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    list->insertItem(lo, text);
    return lo;
}

void SetScrollbarToListbox(QListWidget* list) {
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The view measures its items itself; lay them out now so the range is current at once.
    list->doItemsLayout();
}

void ClearListbox(QListWidget* list) {
    list->clear();
    SetScrollbarToListbox(list);
}

void ClearListboxPair(QListWidget* first, QListWidget* second) {
    ClearListbox(first);
    ClearListbox(second);
}

void CopyListbox(const QComboBox* source, QListWidget* destination) {
    for (int i = 0; i < source->count(); ++i)
        addItem(destination, source->itemText(i));
}

void CopyListbox(const QListWidget* source, QListWidget* destination) {
    for (int i = 0; i < source->count(); ++i)
        addItem(destination, source->item(i)->text());
}

void MoveSelectedItem(QListWidget* source, QListWidget* destination) {
    const int index = source->currentRow();
    // The current row must also be selected, so a current row without a selection moves nothing.
    if (index < 0 || index >= source->count() || !source->item(index)->isSelected())
        return;
    const QString text = source->item(index)->text();
    addItem(destination, text);
    // SelectItem selects the first item with this text in destination, which need not be the row
    // addItem just used.
    SelectItem(text, destination);
    // takeItem hands the item back without deleting it, so it is deleted here; its text was copied
    // before.
    delete source->takeItem(index);
    // Leaving the source with no current row and no selection makes a second click move nothing.
    source->setCurrentRow(-1);
    source->clearSelection();
    SetScrollbarToListbox(source);
    SetScrollbarToListbox(destination);
}

void SelectItem(const QString& text, QListWidget* list) {
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text() == text) {
            list->setCurrentRow(i);
            list->item(i)->setSelected(true);
            return;
        }
}

bool IsInListbox(const QListWidget* list, const QString& text) {
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text() == text)
            return true;
    return false;
}

void AddToSelectionboxes(QString& value, const QString& kind) {
    // The caller's string receives the extracted value even when the kind turns out to be unknown.
    value = extract(value);
    if (value.isEmpty())
        return;
    Form2* f = Forms::form2();
    QListWidget* left = nullptr;
    QListWidget* right = nullptr;
    if (kind == QLatin1String("Wortart")) {
        left = f->lstWortartLinks;
        right = f->lstWortartRechts;
    } else if (kind == QLatin1String("Grammatikalisch")) {
        left = f->lstGrammatikalischLinks;
        right = f->lstGrammatikalischRechts;
    } else if (kind == QLatin1String("Funktionales")) {
        left = f->lstFunktionalLinks;
        right = f->lstFunktionalRechts;
    } else if (kind == QLatin1String("Bereich")) {
        left = f->lstBereichLinks;
        right = f->lstBereichRechts;
    } else if (kind == QLatin1String("Quelle")) {
        left = f->lstQuelleLinks;
        right = f->lstQuelleRechts;
    } else if (kind == QLatin1String("Referenzen")) {
        left = f->lstReferenzenLinks;
        right = f->lstReferenzenRechts;
    } else {
        return;
    }
    // A value found in either list is skipped, so a value never appears twice across the pair;
    // only the left list gains new values.
    if (IsInListbox(right, value) || IsInListbox(left, value))
        return;
    addItem(left, value);
    SetScrollbarToListbox(left);
}

} // namespace LstFkt

namespace {

// The five operations the relation-type procedures use, over a list box or a combo box.
struct ListCtl {
    // Exactly one of the two pointers is set; each method takes the combo path whenever list is
    // null.
    QListWidget* list = nullptr;
    QComboBox* combo = nullptr;
    int count() const { return list ? list->count() : combo->count(); }
    QString item(int i) const { return list ? list->item(i)->text() : combo->itemText(i); }
    void add(const QString& t) const {
        if (list)
            LstFkt::addItem(list, t);
        else
            ValueLists::insertSorted(combo, t);
    }
    void remove(int i) const {
        if (list)
            delete list->takeItem(i);
        else
            combo->removeItem(i);
    }
    void clear() const {
        if (list)
            list->clear();
        else
            combo->clear();
    }
};

void addUnique(QString& text, const ListCtl& c) {
    guarded(HandlerMode::Leave, [&] {
        text = extract(text);
        if (text.isEmpty())
            return;
        // An exactly equal item may stand anywhere among the items that sort equal without case.
        for (int i = 0; i < c.count(); ++i)
            if (c.item(i) == text)
                return;
        c.add(text);
    });
}

void addAllTypes(const ListCtl& c) {
    Form1* f = Forms::form1();
    // With no database name the function returns before the clear, so the control keeps its items.
    if (f->DBName.isEmpty())
        return;
    guarded(HandlerMode::Leave, [&] {
        // The clear runs inside guarded, before the predefined types are added.
        c.clear();
        QStringList predefined{RefTypAbgeleitet,
                               RefTypGegenteil,
                               RefTypSieheAuch,
                               RefTypAndereBedeutung + f->lang1,
                               RefTypAndereBedeutung + f->lang2,
                               RefTypAehnlicheBedeutung + f->lang1,
                               RefTypAehnlicheBedeutung + f->lang2};
        for (QString& t : predefined)
            addUnique(t, c);
        Database* db = f->clsdb.dbKopieren.get();
        if (!db)
            throw LxbError(3420, QCoreApplication::translate("Form2", "No database is open."));
        // Each distinct stored text once; adding an exactly equal text again changes nothing.
        QSet<QString> seen;
        // seen skips repeated stored texts before addUnique's linear scan of the control, so each
        // distinct text is checked against the control only once.
        db->forEachRow(QStringLiteral("SELECT Typ FROM Referenzen WHERE Typ IS NOT NULL ORDER BY rowid"), {},
                       [&](const Database::Row& row) {
                           QString t = row.text(0);
                           if (!seen.contains(t)) {
                               seen.insert(t);
                               addUnique(t, c);
                           }
                           return true;
                       });
    });
}

} // namespace

// The four wrappers only choose which pointer of ListCtl is set.
void AddAllReferenzartenToCtrl(QListWidget* ctrl) {
    addAllTypes(ListCtl{ctrl, nullptr});
}
void AddAllReferenzartenToCtrl(QComboBox* ctrl) {
    addAllTypes(ListCtl{nullptr, ctrl});
}
void AddUniqueItem(QString& text, QListWidget* ctrl) {
    addUnique(text, ListCtl{ctrl, nullptr});
}
void AddUniqueItem(QString& text, QComboBox* ctrl) {
    addUnique(text, ListCtl{nullptr, ctrl});
}
