/*
 * Helpers that read Qt controls. Both IsInList overloads scan every entry in order and return
 * false for a null control. FitTextToWidth measures widths with the given window's current font.
 */
#include "WidgetText.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QListWidget>
#include <QWidget>

bool IsInList(const QString& text, const QComboBox* list) {
    if (!list)
        return false;
    for (int i = 0; i < list->count(); ++i)
        if (list->itemText(i) == text)
            return true;
    return false;
}

bool IsInList(const QString& text, const QListWidget* list) {
    if (!list)
        return false;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text() == text)
            return true;
    return false;
}

QString FitTextToWidth(const QString& text, int width, const QWidget* window) {
    // Unlike the lists of IsInList, window is dereferenced without a null check.
    const QFontMetrics fm(window->font());
    return FitTextToWidth(text, width, [&fm](const QString& s) { return fm.horizontalAdvance(s); });
}
