/*
 * Holds the tables of the vocabulary list's columns: the translated headers, the widths at load,
 * and the unit width derived from the header font. ColumnVisibility maps the ten optional columns'
 * check-box states to and from the settings section "List". It also decides whether a header
 * border may be dragged. Everything here works on plain column numbers and ColumnStates arrays, so
 * the list window and the options window share one set of rules.
 */
#include "ListColumns.h"

#include "core/Global.h"
#include "platform/Settings.h"
#include "platform/grid/FlexGrid.h"

#include <QCoreApplication>
#include <algorithm>

QString listHeader(int col) {
    switch (col) {
    case ListCol::Wortart:
        return QCoreApplication::translate("Liste", "Part of Speech");
    case ListCol::GrammatikalischeAttribute:
        return QCoreApplication::translate("Liste", "Grammar Attributes");
    case ListCol::FunktionaleAttribute:
        return QCoreApplication::translate("Liste", "Functional Attributes");
    case ListCol::Bereich:
        return QCoreApplication::translate("Liste", "Area");
    case ListCol::Beispielsatz:
        return QCoreApplication::translate("Liste", "Sample Phrase");
    case ListCol::Zusatzinfo:
        return QCoreApplication::translate("Liste", "Additional Info");
    case ListCol::Quelle:
        return QCoreApplication::translate("Liste", "Source");
    case ListCol::Eingabedatum:
        return QCoreApplication::translate("Liste", "Creationdate");
    case ListCol::Aenderungsdatum:
        return QCoreApplication::translate("Liste", "Changedate");
    case ListCol::Score:
        return QCoreApplication::translate("Liste", "Error Score");
    default:
        return QString();
    }
}

double listWidthFactor(int col) {
    switch (col) {
    case ListCol::Marker:
        return 1.0 / 3.0;
    case ListCol::Spanisch:
    case ListCol::Deutsch:
    case ListCol::Bereich:
    case ListCol::Beispielsatz:
    case ListCol::Zusatzinfo:
        return 2.0;
    default:
        // This covers columns 4..13 that are not named above. The ID column (1) and the key
        // columns 14..23 get 0, so they have no width.
        return col >= ListCol::Wortart && col <= ListCol::Score ? 1.0 : 0.0;
    }
}

int listUnitWidth(const std::function<int(const QString&)>& textPx) {
    constexpr int kPaddingPx = 16; // the header's margins and its sort arrow's room
    int widest = 0;
    for (int c = ListCol::Wortart; c <= ListCol::Score; ++c)
        if (listWidthFactor(c) == 1.0)
            widest = std::max(widest, textPx(listHeader(c)) + kPaddingPx);
    // Example: a widest header of 100 px plus 16 padding gives 116 px. This is converted to twips
    // by TwipsPerPixel and then held between DefaultColWidth and twice DefaultColWidth.
    return std::clamp(widest * FlexGrid::TwipsPerPixel, FlexGrid::DefaultColWidth,
                      2 * FlexGrid::DefaultColWidth);
}

namespace ColumnVisibility {

Stored read(const ColumnStates& start) {
    Stored r;
    r.states = start;
    for (size_t i = 0; i < kOptionalColumns.size(); ++i) {
        const OptionalColumn& oc = kOptionalColumns[i];
        // A missing key yields its default as text, so it passes the same check as a stored value.
        const QString v = GetSetting(AppName, QStringLiteral("List"), QString::fromLatin1(oc.settingsKey),
                                     QString::number(oc.defaultValue));
        bool ok = false;
        const int n = v.trimmed().toInt(&ok);
        // Example: "x" stored under the third key. States 0 and 1 take their stored values, and
        // states 2..9 keep their values in start.
        if (!ok || n < 0 || n > 2) {
            r.badIndex = int(i);
            r.badValue = v;
            break;
        }
        r.states[i] = n;
    }
    return r;
}

void write(const ColumnStates& states) {
    for (size_t i = 0; i < kOptionalColumns.size(); ++i)
        SaveSetting(AppName, QStringLiteral("List"), QString::fromLatin1(kOptionalColumns[i].settingsKey),
                    QString::number(states[i]));
}

ColumnStates designState() {
    ColumnStates s{};
    for (size_t i = 0; i < kOptionalColumns.size(); ++i) {
        const int c = kOptionalColumns[i].col;
        // This differs from the keys' defaultValue. A missing key reads as its default, not as
        // this state.
        s[i] = c == ListCol::Wortart || c == ListCol::Bereich || c == ListCol::Quelle ? 1 : 0;
    }
    return s;
}

int optionalIndex(int col) {
    for (size_t i = 0; i < kOptionalColumns.size(); ++i)
        if (kOptionalColumns[i].col == col)
            return int(i);
    return -1;
}

bool isShown(const ColumnStates& states, int col) {
    const int i = optionalIndex(col);
    // A state of 2 (greyed) counts as shown, like 1.
    return i >= 0 && states[size_t(i)] != 0;
}

int toggled(int state) {
    return state == 0 ? 1 : 0;
}

bool colIsHidden(int col, const ColumnStates& states) {
    // Columns 0, 1 and 2, the part and key columns 14..23, and 24 never allow a drag.
    if (col <= ListCol::Spanisch || col >= ListCol::Spanisch_Prefix)
        return true;
    for (size_t i = 0; i < kOptionalColumns.size(); ++i) {
        const int c = kOptionalColumns[i].col;
        // The border test covers the column right of a hidden one too. Example: with Area (7)
        // hidden, both 7 and 8 return true.
        if (states[i] == 0 && (col == c || col == c + 1))
            return true;
    }
    return false;
}

} // namespace ColumnVisibility
