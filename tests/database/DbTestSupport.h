#pragma once

#include "database/DBHandler.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

// Small helpers shared by the database tests.
namespace dbtest {

// A handler on an opened file with its recordsets open.
inline std::unique_ptr<CDBHandler> openHandler(const QString& path, bool readOnly = false) {
    auto h = std::make_unique<CDBHandler>();
    h->dbKopieren = Database::open(path, readOnly);
    if (!h->OpenAllRecordsets())
        return nullptr;
    return h;
}

// First column of every row, as text.
inline QStringList column(Database& db, const QString& sql, const QVariantList& values = {}) {
    QStringList out;
    for (const QVariantList& row : db.query(sql, values))
        out << row.value(0).toString();
    return out;
}

inline QString repeat(int n, QChar c = QLatin1Char('x')) {
    return QString(n, c);
}

// The error box of the database layer for a description.
inline QString errorBox(const QString& description) {
    return QStringLiteral("The following error occured: \r") + description;
}

} // namespace dbtest
