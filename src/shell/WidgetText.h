#pragma once

#include "core/Utilities.h"

class QComboBox;
class QListWidget;
class QWidget;

// The text helpers that read controls; the text rules themselves are in core/Utilities.h.

// True when one of the entries of the control equals text exactly (case-sensitive).
bool IsInList(const QString& text, const QComboBox* list);
bool IsInList(const QString& text, const QListWidget* list);

// FitTextToWidth measured in pixels with the window's current font.
QString FitTextToWidth(const QString& text, int width, const QWidget* window);
