#pragma once

#include <QString>
#include <QStringList>

// The multi-value text through which areas and attributes are edited: every item is followed by
// ";" ("a;b;" or "a; b;"). Blanks around an item do not belong to it; text after the last ";" is
// not an item.
namespace ArrayListe {

QStringList items(const QString& text);
// True when both texts hold the same items, each compared exactly: the order and repeats do not
// count, as the file keeps an entry's values as links without an order.
bool sameItems(const QString& a, const QString& b);

} // namespace ArrayListe
