#include "database/Schema.h"

namespace Schema {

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
