/*
 * Turns the stored format version text into a number within the 16-bit range, raising the
 * program's numbered errors. It also lists the fixed table names and the current expression field
 * names.
 */
#include "database/Schema.h"

#include "platform/LxbError.h"

#include <QCoreApplication>
#include <limits>

namespace Schema {

int versionNumber(const QString& text) {
    bool ok = false;
    // Blanks around the number are dropped, so " 3 " reads as 3. "3.0" or an empty text is no
    // integer and throws 13.
    const qlonglong v = text.trimmed().toLongLong(&ok);
    if (!ok)
        throw LxbError(13, QCoreApplication::translate("CDBHandler", "Type mismatch"));
    // The range is -32768 to 32767. For example, 40000 throws 6, while -1 passes here and is left
    // to callers to judge.
    if (v < std::numeric_limits<qint16>::min() || v > std::numeric_limits<qint16>::max())
        throw LxbError(6, QCoreApplication::translate("CDBHandler", "Overflow"));
    return int(v);
}

QStringList tableNames() {
    return {QStringLiteral("Vokabular"),
            QStringLiteral("Bereiche"),
            QStringLiteral("Bereiche_Zwischen"),
            QStringLiteral("GrammatikalischeAttribute"),
            QStringLiteral("GrammatikalischeAttribute_Zwischen"),
            QStringLiteral("FunktionaleAttribute"),
            QStringLiteral("FunktionaleAttribute_Zwischen"),
            QStringLiteral("Referenzen"),
            QStringLiteral("Synonyme")};
}

QStringList currentPartFieldNames() {
    return {QStringLiteral("Lang1_Prefix"), QStringLiteral("Lang1_Main"),
            QStringLiteral("Lang1_Suffix"), QStringLiteral("Lang1_Kommentar"),
            QStringLiteral("Lang2_Prefix"), QStringLiteral("Lang2_Main"),
            QStringLiteral("Lang2_Suffix"), QStringLiteral("Lang2_Kommentar")};
}

} // namespace Schema
