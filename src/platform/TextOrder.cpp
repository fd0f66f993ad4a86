#include "TextOrder.h"

#include <QLocale>
#include <QString>

namespace TextOrder {

const QCollator& collator() {
    static const QCollator c = [] {
        QCollator col(QLocale(QLocale::English, QLocale::UnitedStates));
        col.setCaseSensitivity(Qt::CaseInsensitive);
        col.setNumericMode(false);
        col.setIgnorePunctuation(false);
        return col;
    }();
    return c;
}

QCollatorSortKey sortKey(QStringView text) {
    // The collator reads the characters in place; no copy of the text is made.
    return collator().sortKey(QString::fromRawData(text.data(), text.size()));
}

int compare(QStringView a, QStringView b) {
    return collator().compare(a, b);
}

} // namespace TextOrder
