/*
 * Builds the relations panel's walk from one entry's relations. load notes each distinct type,
 * sorts the types, then copies the items type by type, so m_items is grouped in m_types order and
 * keeps storage order within a type. The cursor counts from 1, and 0 means nothing is shown yet.
 */
#include "core/RelationBrowser.h"

#include "core/Expression.h"
#include "platform/TextOrder.h"

#include <algorithm>

void RelationBrowser::load(const QList<RelationStore::Relation>& relations, const QString& placeholder) {
    // Clearing first also puts the cursor back to 0, so a fresh load shows nothing until a move.
    clear();
    QList<Item> stored;
    for (const RelationStore::Relation& r : relations) {
        const QString t = extract(r.typ);
        Item item{r.partner, t.isEmpty() ? placeholder : t};
        if (!m_types.contains(item.typ))
            m_types << item.typ;
        stored << item;
    }
    // Types differing only in letter case or accents sort together but stay apart, in the order met.
    std::stable_sort(m_types.begin(), m_types.end(),
                     [](const QString& a, const QString& b) { return TextOrder::lessThan(a, b); });
    // Each type rescans every stored item, which is what keeps the storage order inside each
    // group.
    for (const QString& type : m_types)
        for (const Item& item : stored)
            if (item.typ == type)
                m_items << item;
}

void RelationBrowser::clear() {
    m_items.clear();
    m_types.clear();
    m_position = 0;
}

void RelationBrowser::back() {
    if (canGoBack())
        --m_position;
}

void RelationBrowser::forward() {
    if (canGoForward())
        ++m_position;
}

bool RelationBrowser::showType(const QString& type) {
    for (int i = 0; i < count(); ++i)
        if (m_items.at(i).typ == type) {
            // i counts from 0 in m_items while the cursor counts from 1, so the first item sets
            // position 1.
            m_position = i + 1;
            return true;
        }
    return false;
}
