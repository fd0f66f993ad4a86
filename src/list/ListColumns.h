#pragma once

#include <QString>
#include <array>
#include <functional>

// The 24 columns of one row of the vocabulary list (Listenzeile). Column 0 carries the row marker,
// column 1 the entry ID ("*" for a row not yet stored); the others are named by the list's public
// index variables, which hold exactly these numbers.
namespace ListCol {
inline constexpr int Marker = 0;
inline constexpr int ID = 1;
inline constexpr int Spanisch = 2; // expression of language 1
inline constexpr int Deutsch = 3;  // expression of language 2
inline constexpr int Wortart = 4;
inline constexpr int GrammatikalischeAttribute = 5;
inline constexpr int FunktionaleAttribute = 6;
inline constexpr int Bereich = 7;
inline constexpr int Beispielsatz = 8;
inline constexpr int Zusatzinfo = 9;
inline constexpr int Quelle = 10;
inline constexpr int Eingabedatum = 11;    // shown "dd.mm.yy"
inline constexpr int Aenderungsdatum = 12; // shown "dd.mm.yy"
inline constexpr int Score = 13;
inline constexpr int Spanisch_Prefix = 14;
inline constexpr int Spanisch_Main = 15;
inline constexpr int Spanisch_Suffix = 16;
inline constexpr int Spanisch_Kommentar = 17;
inline constexpr int Deutsch_Prefix = 18;
inline constexpr int Deutsch_Main = 19;
inline constexpr int Deutsch_Suffix = 20;
inline constexpr int Deutsch_Kommentar = 21;
inline constexpr int Eingabe_mod = 22;   // entry date as stored, "yyyymmdd"
inline constexpr int Aenderung_mod = 23; // change date as stored
inline constexpr int Count = 24;
} // namespace ListCol

// The header of a column in the interface language: the fixed headers of columns 4 to 13 (through
// the translator of the context "Liste"); empty for the others (columns 2 and 3 carry the language
// names, which the window writes itself).
QString listHeader(int col);

// Width of a column after load, as a multiple of the grid's default width W: 1/3 for the marker,
// 0 for the ID and the hidden key columns, 2 for the expressions, the area, the sample phrase and
// the additional information, 1 for the rest.
double listWidthFactor(int col);

// The list's W in twips: wide enough for the widest header of the one-unit columns (textPx gives a
// text's width in pixels in the header font), but never below the grid's standard width nor above
// twice that, so that the default columns still fit a common screen.
int listUnitWidth(const std::function<int(const QString&)>& textPx);

// The ten columns that the user shows or hides. Each has its check box in the options window, its
// key in the settings section "List" with a default, and its entry in the list's Columns menu.
struct OptionalColumn {
    int col;
    const char* checkBox = nullptr;    // check box of frmOptions
    const char* settingsKey = nullptr; // key in the section "List"
    int defaultValue;                  // a missing key reads as this
    const char* menuEntry = nullptr;   // entry of the list's Columns menu
    const char* caption = nullptr;     // English caption of the menu entry and the check box
};

// In the order of the settings keys (the order in which they are read and written).
inline constexpr std::array<OptionalColumn, 10> kOptionalColumns{{
    {ListCol::Wortart, "chkWortart", "Wortart", 1, "mnAnsichtWortart", "Part of Speech"},
    {ListCol::GrammatikalischeAttribute, "chkGrammatikalischeAttribute", "Grammatikalisch", 1,
     "mnAnsichtGrammatikalisch", "Grammar Attributes"},
    {ListCol::FunktionaleAttribute, "chkFunktionaleAttribute", "Funktional", 0, "mnAnsichtFunktional",
     "Functional Attributes"},
    {ListCol::Bereich, "chkBereich", "Bereich", 1, "mnAnsichtBereich", "Area"},
    {ListCol::Beispielsatz, "chkBeispielsatz", "Beispielsatz", 0, "mnAnsichtBeispielsatz", "Sample Phrase"},
    {ListCol::Zusatzinfo, "chkZusatzinfo", "Zusatzinfo", 0, "mnAnsichtZusatzinfo", "Additional Info"},
    {ListCol::Quelle, "chkQuelle", "Quelle", 1, "mnAnsichtQuelle", "Source"},
    {ListCol::Eingabedatum, "chkEingabedatum", "Eingabedatum", 1, "mnAnsichtEingabedatum", "Creationdate"},
    {ListCol::Aenderungsdatum, "chkAenderungsdatum", "Aenderungsdatum", 1, "mnAnsichtAenderungsdatum",
     "Changedate"},
    {ListCol::Score, "chkScore", "Score", 0, "mnAnsichtScore", "Error Score"},
}};

// Menu order of the Columns entries: Source stands before Sample Phrase there.
inline constexpr std::array<int, 10> kColumnsMenuOrder{0, 1, 2, 3, 4, 6, 5, 7, 8, 9};

// The states of the ten check boxes, in the order of kOptionalColumns: 0 hidden, 1 shown, 2 (a
// greyed box) shown too.
using ColumnStates = std::array<int, 10>;

namespace ColumnVisibility {

// What the settings section "List" gives for the ten boxes.
struct Stored {
    ColumnStates states{};
    int badIndex = -1; // the first key whose value is not "0", "1" or "2"; -1 when all are
    QString badValue;  // that value as stored
};
// Reads the keys in table order over `start`: a missing key reads as its default. The reading
// stops at a value that is not "0", "1" or "2" (blanks around it aside): that key and the keys
// after it keep their state in `start`.
Stored read(const ColumnStates& start);
// Writes the ten states as "0"/"1" under their keys ("2" stays "2").
void write(const ColumnStates& states);
// The design state before the section is read: Part of Speech, Area and Source shown.
ColumnStates designState();
// True when column col is shown under the states (columns that are not optional: false).
bool isShown(const ColumnStates& states, int col);
// Index into kOptionalColumns of the optional column col, or -1.
int optionalIndex(int col);
// A toggle of a menu entry: 0 becomes 1, any other state becomes 0.
int toggled(int state);

// Whether dragging the border at column col would resize a hidden column: true for columns 0, 1,
// 2, 14..23 and 24 (one past the last), and for an optional column that is hidden or lies right of
// a hidden one.
bool colIsHidden(int col, const ColumnStates& states);

} // namespace ColumnVisibility
