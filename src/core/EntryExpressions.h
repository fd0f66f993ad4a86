#pragma once

#include "platform/db/Database.h"

#include <QString>
#include <QVariantList>
#include <array>
#include <functional>
#include <optional>
#include <utility>

class CDBHandler;

// The eight expression fields of an entry: prefix, main part, suffix and comment of language 1,
// then of language 2. Files of the current format name them Lang1_Prefix .. Lang2_Kommentar;
// older ones after their languages, as the handler read them from the file.
class ExpressionFields {
public:
    enum Part { Prefix = 0, Main = 1, Suffix = 2, Comment = 3 };

    // The names of the current format.
    ExpressionFields();
    // The names of the handler's file.
    explicit ExpressionFields(const CDBHandler& h);

    // The quoted names, language 1's four then language 2's, for a SELECT list.
    QString selectList() const;

private:
    std::array<QString, 8> m_names;
};

// One entry of a query whose columns, from `first` on, are the eight fields in selectList()
// order. Valid only inside the query's callback; a part is read when asked for.
class EntryRow {
public:
    EntryRow(const Database::Row& row, int first) : m_row(row), m_first(first) {}

    // One stored part of language side 1 or 2 ("" for NULL).
    QString part(int side, ExpressionFields::Part p) const {
        return m_row.text(m_first + (side - 1) * 4 + p);
    }
    // The side's expression as the windows show it: the non-empty parts joined by blanks, the
    // comment in parentheses, no blanks at either end.
    QString expression(int side) const;

private:
    const Database::Row& m_row;
    int m_first = 0;
};

// The one query of entries' expressions. The condition and its values are bound as given.
namespace EntryExpressions {

// Calls fn with the ID and the fields of every entry of table Vokabular that meets condition (an
// SQL condition with placeholders; empty for all), in ID order, until fn returns false.
void forEach(Database& db, const ExpressionFields& fields, const QString& condition,
             const QVariantList& values, const std::function<bool(qint64 id, const EntryRow& row)>& fn);

// The number of entries that meet condition.
qint64 count(Database& db, const QString& condition, const QVariantList& values);

// The language-1 and language-2 expressions of one entry; nullopt when it is not stored.
std::optional<std::pair<QString, QString>> of(Database& db, const ExpressionFields& fields, qint64 id);

} // namespace EntryExpressions
