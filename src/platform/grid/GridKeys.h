#pragma once

#include <Qt>

class QKeyEvent;

// The grid's key codes, shift states and mouse-button codes: the numbers the windows' key and mouse
// handlers compare against (Tab 9, Enter 13, Esc 27, arrows 37 to 40, Ctrl 17 ...).
namespace VK {
inline constexpr int Back = 8;
inline constexpr int Tab = 9;
inline constexpr int Return = 13;
inline constexpr int Shift = 16;
inline constexpr int Control = 17;
inline constexpr int Menu = 18; // Alt
inline constexpr int Pause = 19;
inline constexpr int Capital = 20;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int Prior = 33; // Page Up
inline constexpr int Next = 34;  // Page Down
inline constexpr int End = 35;
inline constexpr int Home = 36;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Insert = 45;
inline constexpr int Delete = 46;
inline constexpr int Numpad0 = 96;
inline constexpr int F1 = 112;
inline constexpr int F2 = 113;
} // namespace VK

// Shift-state bits of key and mouse events.
namespace GridShift {
inline constexpr int Shift = 1;
inline constexpr int Ctrl = 2;
inline constexpr int Alt = 4;
} // namespace GridShift

// Mouse-button bits.
namespace GridButton {
inline constexpr int Left = 1;
inline constexpr int Right = 2;
inline constexpr int Middle = 4;
} // namespace GridButton

namespace GridKeys {

// The grid's key code of a Qt key (US layout for punctuation; 0 when the key has none).
int keyCode(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Shift bits of the modifiers.
int shiftState(Qt::KeyboardModifiers modifiers);
// The shift state of a key press or release: a modifier key counts itself while it goes down and
// no longer once it is released.
int shiftState(const QKeyEvent& e);
// The character a key press types, as KeyPress passes it: 8, 9, 13 and 27 for
// Backspace, Tab, Enter and Esc, 1 to 26 for Ctrl with a letter, otherwise the Unicode code point of
// the typed text; 0 when the key types nothing (arrows, Delete, function keys, Alt combinations).
int keyAscii(const QKeyEvent& e);
int buttons(Qt::MouseButtons b);

} // namespace GridKeys
