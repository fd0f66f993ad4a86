#pragma once

#include "core/RelationStore.h"

#include <QList>
#include <QString>
#include <QStringList>

// The relations of the entry on screen as the trainer's relations panel walks them: grouped by
// type, the types in the program's text order (types that sort equal in the order first met), the
// relations of one type in storage order; and a cursor on the one shown.
class RelationBrowser {
public:
    struct Item {
        qint64 partner = 0;
        QString typ; // trimmed; an empty type as the placeholder
    };

    // Takes the entry's relations in storage order, replacing the ones held. The cursor stands
    // before the first: nothing is shown yet.
    void load(const QList<RelationStore::Relation>& relations, const QString& placeholder);
    void clear();

    int count() const { return int(m_items.size()); }
    bool isEmpty() const { return m_items.isEmpty(); }
    // Each type once, in the order the panel lists them.
    const QStringList& types() const { return m_types; }

    // The relation shown, from 1; 0 before the first step.
    int position() const { return m_position; }
    // The relation at the cursor; only while position() is at least 1.
    const Item& current() const { return m_items.at(m_position - 1); }
    bool canGoBack() const { return m_position > 1; }
    bool canGoForward() const { return m_position < count(); }
    // One relation back or on; nothing at the ends.
    void back();
    void forward();
    // Moves to the first relation of the type; false, and the cursor stays, when no relation has it.
    bool showType(const QString& type);

private:
    QList<Item> m_items; // grouped by type, in the order of m_types
    QStringList m_types;
    int m_position = 0;
};
